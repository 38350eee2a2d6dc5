/*
 * Answers three questions about a row of the goods details list: whether the filters keep it,
 * which font its tree level takes and whether a stock figure stands out. keeps tests the stock
 * rule first, then seven independent filters. No call changes any state, so order does not matter.
 */
#include "reports/goods/StuffDetailsRules.h"

using namespace Qt::Literals::StringLiterals;

namespace StuffDetailsRules {

namespace {

bool passes(Has has, bool present)
{
    // With No chosen and the value absent, false == false holds and the row stays.
    return has == Has::All || (has == Has::Yes) == present;
}

} // namespace

bool keeps(const Choice &choice, const Row &row)
{
    if (!StockRowRules::keeps(choice.stock, row.subStuff, row.stock01))
        return false;
    // Must follow the order of Group, because choice.has uses the same index. Zero and negative
    // amounts count as absent.
    const bool present[kGroups] = {row.barcode,     row.fee01 > 0, row.unit02 > 0,  row.seller > 0,
                                   row.sale > 0,    row.discount > 0, row.tax > 0};
    for (int g = 0; g < kGroups; ++g)
        if (!passes(choice.has[g], present[g]))
            return false;
    return true;
}

QString fieldOf(Group g)
{
    switch (g) {
    case Group::Barcode: return u"Barcode"_s;
    case Group::Fee: return u"FeeLv01"_s;
    case Group::Unit02: return u"id_stuffunit_02"_s;
    case Group::Seller: return u"SellerCent"_s;
    case Group::Sale: return u"ProfitCent"_s;
    case Group::Discount: return u"DiscountCent"_s;
    case Group::Tax: return u"TaxCent"_s;
    }
    return {};
}

GridRowLook levelLook(int level)
{
    struct Level
    {
        int size;
        QColor colour;
    };
    static const Level levels[] = {{13, QColor(Qt::black)},         {13, QColor(0x80, 0x00, 0x00)},
                                   {12, QColor(0x00, 0x00, 0x80)},   {11, QColor(0x00, 0x80, 0x80)},
                                   {10, QColor(0x80, 0x00, 0x80)},   {10, QColor(Qt::black)}};
    GridRowLook look;
    // A negative level, too, gets the untouched look.
    if (level < 0 || level >= int(std::size(levels)))
        return look;
    look.pointSize = levels[level].size;
    look.text = look.selectedText = levels[level].colour;
    return look;
}

bool marked(const QString &field, int service, double value)
{
    return service == 1 && value < 0
        && (field.compare(u"NowStoreUnit01"_s, Qt::CaseInsensitive) == 0
            || field.compare(u"NowStoreUnit02"_s, Qt::CaseInsensitive) == 0);
}

} // namespace StuffDetailsRules
