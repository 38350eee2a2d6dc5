#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A JSON value as the tax texts need it: numbers keep the text they were
// written with (Qt's JSON turns them into doubles), members keep their
// order, and strings are written back with the tax system's escapes
// (\b \t \n \f \r \" \/ \\, every other character as it is).
class TaxJsonValue
{
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    TaxJsonValue() = default;
    static TaxJsonValue string(const QString &text);

    // Throws TaxDataError with the position of the first fault.
    static TaxJsonValue parse(const QString &text);

    Kind kind() const { return m_kind; }
    // The decoded text of a string, the written text of a number, "true" or
    // "false" of a boolean; empty for null, arrays and objects.
    const QString &text() const { return m_text; }
    const QList<TaxJsonValue> &items() const { return m_items; }
    const QList<QPair<QString, TaxJsonValue>> &members() const { return m_members; }
    // nullptr when this is no object or has no such member.
    const TaxJsonValue *member(const QString &name) const;
    // Walks "a.b[0].c"; throws TaxDataError naming the path when a step is missing.
    const TaxJsonValue &at(const QString &path) const;

    // No blanks or line breaks between tokens.
    QString compact() const;
    // Indented by four spaces a level, members one a line.
    QString indented() const;
    // A string in double quotes with the escapes above.
    static QString quoted(const QString &text);

private:
    class Reader;
    void write(QString &out, int indent, int level) const;

    Kind m_kind = Kind::Null;
    QString m_text;
    QList<TaxJsonValue> m_items;
    QList<QPair<QString, TaxJsonValue>> m_members;
};
