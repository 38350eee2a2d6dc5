#pragma once

#include <QString>
#include <QVariant>

// How a value of an expression is written into a text object: "money"
// whole rials with "," separators, "number" separators and up to two
// decimals, "solar" a date as "yyyy/mm/dd" of the solar calendar (texts,
// already solar, pass unchanged); anything else plain.
class ReportValueFormat
{
public:
    static QString format(const QVariant &value, const QString &format);
};
