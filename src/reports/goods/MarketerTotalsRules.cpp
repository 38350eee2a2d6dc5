/*
 * Checks the marketer totals' input, returning a verdict with any message for the user.
 */
#include "reports/goods/MarketerTotalsRules.h"

using namespace Qt::Literals::StringLiterals;

namespace MarketerTotalsRules {

Check numberRange(const QString &first, const QString &last)
{
    bool firstOk = false;
    bool lastOk = false;
    const qlonglong from = first.trimmed().toLongLong(&firstOk);
    const qlonglong to = last.trimmed().toLongLong(&lastOk);
    if (!firstOk || !lastOk)
        return {false, u"شماره فاکتور را وارد نمایید"_s};
    // 12 to 9 fails with an empty message; equal numbers hold.
    return {from <= to, QString()};
}

Check dateOrder(const QString &first, const QString &last)
{
    // Text order matches date order only for zero-padded year/month/day: 1402/09/30 sorts before
    // 1402/10/01.
    if (first > last)
        return {false, u"تاريخ فاکتور را وارد نمایید"_s};
    return {};
}

bool partyHolds(bool all, const QString &ids)
{
    return all || ids.size() > 1;
}

QString partyMessage()
{
    return u"طرف حساب و یازاریاب را مشخص نمایید"_s;
}

} // namespace MarketerTotalsRules
