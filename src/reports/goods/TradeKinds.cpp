/*
 * Holds the fixed table of invoice kinds and the lookups by kind number that the trade reports
 * build their radios, rights checks and texts on.
 */
#include "reports/goods/TradeKinds.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPurchaseSideUnit = 156;
constexpr int kSaleSideUnit = 157;

} // namespace

namespace TradeKinds {

// Built once and kept until the program ends, so pointers and references to its elements stay
// valid. TradeReportForm pairs its radios with this list by index.
const QList<Kind> &all()
{
    static const QList<Kind> kinds{
        {"RzRadio_TBuy", u"خرید"_s, 7, u"StrBuyStuff"_s, u"فاکتورهای خرید"_s, u"Buy"_s},
        {"RzRadio_TSale", u"فروش"_s, 6, u"StrSaleStuff"_s, u"فاکتورهای فروش"_s, u"Sale"_s},
        {"RzRadio_TReBuy", u"برگشت .خ"_s, 16, u"StrReBuyStuff"_s, u"فاکتورهای برگشت خرید"_s, u"ReBuy"_s},
        {"RzRadio_TReSale", u"برگشت. ف"_s, 15, u"StrReSaleStuff"_s, u"فاکتورهای برگشت فروش"_s, u"ReSale"_s},
        {"RzRadio_TPreBuy", u"پیش ف. خ"_s, 72, u"StrPreBuyStuff"_s, u"پیش فاکتورهای خرید"_s, u"PreBuy"_s},
        {"RzRadio_TPreSale", u"پیش ف. ف"_s, 62, u"StrPreSaleStuff"_s, u"پیش فاکتورهای فروش"_s, u"PreSale"_s},
    };
    return kinds;
}

const Kind *ofKind(int kind)
{
    // Iterates by reference because the address of the element itself is returned.
    for (const Kind &k : all())
        if (k.kind == kind)
            return &k;
    return nullptr;
}

int sideAccountUnit(int kind)
{
    // Whatever is not 7, 16 or 72 counts as the sale side, an unknown kind or 0 included.
    return kind == 7 || kind == 16 || kind == 72 ? kPurchaseSideUnit : kSaleSideUnit;
}

} // namespace TradeKinds
