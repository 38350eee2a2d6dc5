/*
 * Builds the texts of the price list and maps a line index back to its price. Both methods rely on
 * one order, so they must change together: 0 to 3 sale prices, 4 the average, 5 the percentage
 * line.
 */
#include "goods/count/StockCountPriceList.h"

#include "platform/money/Rounding.h"
#include "shared/TextNumberProcedures.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

qint64 averageRials(double average)
{
    // NaN and infinity become 0; a half goes to the even neighbour, 2.5 to 2.
    return std::isfinite(average) ? Rounding::toRials(average, Rounding::Rule::HalfEven) : 0;
}

QString grouped(qint64 value)
{
    return TextNumberProcedures::PRO_Bakhsh_Text(QString::number(value));
}

} // namespace

QStringList StockCountPriceList::lines(const Prices &p)
{
    QStringList out;
    for (int i = 0; i < 4; ++i)
        out << u"فروش %1  :  "_s.arg(i + 1) + grouped(p.sale[i]);
    out << u"میانگین خرید  :  "_s + grouped(averageRials(p.average));
    out << u"میانگین خرید +                %"_s;
    return out;
}

std::optional<qint64> StockCountPriceList::priceOfLine(const Prices &p, int line)
{
    if (line >= 0 && line < 4)
        return p.sale[line];
    if (line == 4)
        return averageRials(p.average);
    return std::nullopt;
}
