/*
 * Turns a row's reference prices into the display lines of the price list and maps a chosen line
 * back to its field. The two are linked by position alone, so they must change together.
 */
#include "invoices/prices/PriceList.h"

#include "platform/data/MemoryTable.h"
#include "shared/TextNumberProcedures.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

QString grouped(qint64 value)
{
    return TextNumberProcedures::PRO_Bakhsh_Text(QString::number(value));
}

qint64 whole(double value)
{
    // Rounds halves away from zero, so 1250.5 shows as 1251; infinite or NaN prices show as 0.
    return std::isfinite(value) ? qint64(std::llround(value)) : 0;
}

} // namespace

PriceList::RowPrices PriceList::RowPrices::of(const MemoryTable &rows)
{
    RowPrices p;
    p.FeeLastSale = rows.value(u"FeeLastSale"_s).toDouble();
    // The index starts at 0 but the field names at 1: Fee4Lv[2] holds Fee4Lv3.
    for (int i = 0; i < 4; ++i)
        p.Fee4Lv[i] = rows.value(u"Fee4Lv"_s + QString::number(i + 1)).toLongLong();
    p.FeeLastBuy = rows.value(u"FeeLastBuy"_s).toDouble();
    p.FeeAVG = rows.value(u"FeeAVG"_s).toDouble();
    return p;
}

bool PriceList::opens(qint32 editFeeUnit01Setting, qint64 idStuff)
{
    return editFeeUnit01Setting == 11 && idStuff > 0;
}

QStringList PriceList::lines(const RowPrices &p)
{
    // The order must match fieldOfLine and kAveragePlusLine. The average keeps its decimals, up to
    // 15 significant digits, while the last sale and purchase prices are rounded.
    return {
        u"آخرین فروش: "_s + grouped(whole(p.FeeLastSale)),
        u"بهای 1:  "_s + grouped(p.Fee4Lv[0]),
        u"بهای 2:  "_s + grouped(p.Fee4Lv[1]),
        u"بهای 3:  "_s + grouped(p.Fee4Lv[2]),
        u"بهای 4:  "_s + grouped(p.Fee4Lv[3]),
        u"آخرین خرید: "_s + grouped(whole(p.FeeLastBuy)),
        u"میانگین خرید:  "_s + TextNumberProcedures::PRO_Bakhsh_Text(QString::number(p.FeeAVG, 'g', 15)),
        u"میانگین خرید +                %"_s,
    };
}

QString PriceList::fieldOfLine(int line)
{
    switch (line) {
    case 0: return u"FeeLastSale"_s;
    case 1: return u"Fee4Lv1"_s;
    case 2: return u"Fee4Lv2"_s;
    case 3: return u"Fee4Lv3"_s;
    case 4: return u"Fee4Lv4"_s;
    case 5: return u"FeeLastBuy"_s;
    case 6: return u"FeeAVG"_s;
    default: return QString();
    }
}
