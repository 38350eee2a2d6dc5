/*
 * Decides from a row's plain values, with no state of its own, whether the chosen sign filter
 * keeps the row and which of its cells are highlighted. The same sign also gives the caption, the
 * sheet suffix and the print text, so these stay in step with the filter.
 */
#include "reports/goods/StockRowRules.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kGoods = 1;
constexpr int kItemRow = 1;

} // namespace

bool StockRowRules::keeps(Sign sign, int subStuff, double stock01)
{
    // Both parts must hold: under Sign::All a row whose subStuff is not 1 is still dropped, though
    // ofSign() alone would accept it.
    return subStuff == kItemRow && ofSign(sign, stock01);
}

bool StockRowRules::ofSign(Sign sign, double stock01)
{
    switch (sign) {
    case Sign::Zero: return stock01 == 0;
    case Sign::UpZero: return stock01 > 0;
    case Sign::DownZero: return stock01 < 0;
    case Sign::All: break;
    }
    return true;
}

QString StockRowRules::captionOf(Sign sign)
{
    switch (sign) {
    case Sign::Zero: return u"صفر"_s;
    case Sign::UpZero: return u"بیشتر از صفر"_s;
    case Sign::DownZero: return u"کمتر از صفر"_s;
    case Sign::All: break;
    }
    return u"همه کالا"_s;
}

QString StockRowRules::sheetSuffixOf(Sign sign)
{
    switch (sign) {
    case Sign::Zero: return u"Zero"_s;
    case Sign::UpZero: return u"UpZero"_s;
    case Sign::DownZero: return u"DownZero"_s;
    case Sign::All: break;
    }
    return u"All"_s;
}

QString StockRowRules::signText(Sign sign)
{
    return sign == Sign::All ? QString() : u"کالا با مانده:  "_s + captionOf(sign);
}

QString StockRowRules::placeText(const QString &store, const QString &group)
{
    return !store.isEmpty() ? u"انبار:  "_s + store : u"سرگروه:  "_s + group;
}

bool StockRowRules::marked(const QString &field, const Row &row)
{
    if (row.service != kGoods)
        return false;
    if (field == u"ValuesUnit02_InDate")
        return row.stock02 < 0;
    if (field == u"ValuesUnit01_InDate")
        return row.stock01 < 0;
    // The limits themselves are not marked: with a least of 5, a stock of 5 stays plain and 4 is
    // marked. The maximum below works the same way.
    if (field == u"MinStoreUnit01")
        return row.stock01 < row.least;
    if (field == u"MaxStoreUnit01")
        return row.stock01 > row.most;
    return false;
}
