/*
 * Turns a raw value from the engine into a QVariant of its declared type: whole numbers by type,
 * texts through RepeatedText, nulls as an empty QVariant.
 */
#include "EngineValue.h"

#include "RepeatedText.h"

QVariant EngineValue::made(const QVariant *above) const
{
    switch (kind) {
    case Kind::Whole:
        if (type == QMetaType::Int)
            return QVariant(int(whole));
        if (type == QMetaType::ULongLong)
            return QVariant(qulonglong(whole));
        return QVariant(qlonglong(whole));
    case Kind::Real:
        return QVariant(real);
    case Kind::Text:
        return RepeatedText::of(text, above);
    case Kind::Null:
    case Kind::Other:
        break;
    }
    return QVariant(QMetaType(type));
}
