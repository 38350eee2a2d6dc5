#pragma once

#include "RepeatedText.h"

#include <QByteArrayView>
#include <QMetaType>
#include <QVariant>

// A value of an answer's current row as the engine holds it, with the type
// the connection's Qt driver gives it: the driver's QVariant is made from it
// (made), at once or, once its text is copied elsewhere, later and on
// another thread than the statement's.
struct EngineValue
{
    enum class Kind : quint8
    {
        Null,    // a null of type
        Whole,   // whole, as type (int, qlonglong or qulonglong)
        Real,    // real, a double
        Text,    // text in UTF-8, a QString
        Other,   // any other kind, made by the statement itself
    };

    Kind kind = Kind::Null;
    int type = QMetaType::UnknownType;
    qint64 whole = 0;
    double real = 0;
    QByteArrayView text;

    static EngineValue null(int type) { return {Kind::Null, type, 0, 0, {}}; }
    static EngineValue wholeOf(qint64 n, int type) { return {Kind::Whole, type, n, 0, {}}; }
    static EngineValue realOf(double x) { return {Kind::Real, QMetaType::Double, 0, x, {}}; }
    static EngineValue textOf(QByteArrayView utf8) { return {Kind::Text, QMetaType::QString, 0, 0, utf8}; }
    static EngineValue other() { return {Kind::Other, QMetaType::UnknownType, 0, 0, {}}; }

    // The driver's value of any kind but Other. A text equal to above (the
    // column's value in the row before) is that one, shared (RepeatedText).
    // Made for every value of a long list, it is inline.
    QVariant made(const QVariant *above = nullptr) const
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
};
