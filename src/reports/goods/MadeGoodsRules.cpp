/*
 * Picks a made row's document kind from its bill id and composes the print title.
 */
#include "reports/goods/MadeGoodsRules.h"

using namespace Qt::Literals::StringLiterals;

namespace MadeGoodsRules {

namespace {
constexpr qint64 kNoBill = 2000000000;
}

int kindOf(qint64 bill)
{
    // 1999999999 is still kProduction; 2000000000 is the first without a bill.
    return bill >= kNoBill ? kProductionWithoutBill : kProduction;
}

QString printTitle(const QString &caption, const QString &from, const QString &to, const QString &choice,
                   const QString &today)
{
    return caption + u" از تاریخ "_s + from + u" تا "_s + to + u"\r\r"_s + choice + u"\r"_s + u"تاریخ گزارش: "_s
        + today;
}

} // namespace MadeGoodsRules
