#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// One declared input parameter of a catalogue template: its name with the
// "@" in front, its type and, for texts, its size.
struct CatalogueParam
{
    enum class Type { Int, Word, SmallInt, Int64, Text };

    QString name;
    Type type = Type::Int;
    int size = 0;   // characters, texts only

    // The value a freshly configured data set holds: a typed empty value.
    QVariant emptyValue() const
    {
        switch (type) {
        case Type::Int: return QVariant::fromValue(qint32(0));
        case Type::Word: return QVariant::fromValue(quint16(0));
        case Type::SmallInt: return QVariant::fromValue(qint16(0));
        case Type::Int64: return QVariant::fromValue(qint64(0));
        case Type::Text: return QVariant::fromValue(QString());
        }
        return {};
    }

    bool operator==(const CatalogueParam &other) const = default;
};
