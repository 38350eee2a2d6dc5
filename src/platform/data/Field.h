#pragma once

#include <QString>
#include <QVariant>

// One value of the current row of a data set, read the way forms read
// fields: as text, as integer, as 64-bit rials, as a flag. A number the
// asked type cannot hold raises AmountOutOfRange rather than wrapping.
class Field
{
public:
    Field() = default;
    Field(QString name, QVariant value) : m_name(std::move(name)), m_value(std::move(value)) {}

    QString FieldName() const { return m_name; }
    QVariant Value() const { return m_value; }
    bool IsNull() const { return m_value.isNull(); }

    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;      // rials and other 64-bit values
    double AsFloat() const;         // quantities and rates, never money
    bool AsBoolean() const;

private:
    QString m_name;
    QVariant m_value;
};
