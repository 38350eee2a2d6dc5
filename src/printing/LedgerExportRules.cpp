/*
 * Pure lookups from a list position to what the ledger needs. Season indexes 0 to 3 follow the
 * order of the season names and delimiter indexes 0 to 2 that of the delimiter names, so a list
 * and its switch must be reordered together.
 */
#include "printing/LedgerExportRules.h"

#include "platform/dates/SolarCalendar.h"

using namespace Qt::Literals::StringLiterals;

const QStringList &LedgerExportRules::seasonNames()
{
    static const QStringList names{u"بهار"_s, u"تابستان"_s, u"پاییز"_s, u"زمستان"_s};
    return names;
}

LedgerExportRules::Range LedgerExportRules::rangeOf(int season, const QString &today)
{
    const QString year = today.left(4);
    switch (season) {
    case 1: return {year + u"/04/01"_s, year + u"/06/31"_s};
    case 2: return {year + u"/07/01"_s, year + u"/09/30"_s};
    case 3: {
        bool ok = false;
        const int y = year.toInt(&ok);
        // A year that does not parse or is not supported falls back to 29, so the range still gets
        // an end date.
        const int last = ok && SolarCalendar::isSupportedYear(y) ? SolarCalendar::daysInMonth(y, 12) : 29;
        return {year + u"/10/01"_s, year + u"/12/"_s + QString::number(last)};
    }
    default: return {year + u"/01/01"_s, year + u"/03/31"_s};
    }
}

const QStringList &LedgerExportRules::delimiterNames()
{
    static const QStringList names{u"سمس کالن (;)"_s, u"دو نقطه (:)"_s, u"اسپیس (فاصله)"_s};
    return names;
}

QString LedgerExportRules::delimiterOf(int index)
{
    switch (index) {
    case 1: return u":"_s;
    case 2: return u" "_s;
    default: return u";"_s;
    }
}

QString LedgerExportRules::stemOf(const QString &from, const QString &to)
{
    return u"Electronics_Books_"_s + from + u"To"_s + to;
}
