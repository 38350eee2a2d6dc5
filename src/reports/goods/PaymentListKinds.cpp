/*
 * Holds the fixed table of invoice kinds and sorts kind codes into a sale and a purchase side for
 * the marketer picker.
 */
#include "reports/goods/PaymentListKinds.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSaleSide = 66;
constexpr int kPurchaseSide = 76;

bool isSaleSide(int kind)
{
    return kind == 6 || kind == 15 || (kind >= 60 && kind <= 65);
}

bool isPurchaseSide(int kind)
{
    return kind == 7 || kind == 16 || (kind >= 70 && kind <= 75);
}

} // namespace

namespace PaymentListKinds {

const QList<Kind> &all()
{
    static const QList<Kind> kinds{
        {"Radio_TBuy", u"خرید"_s, 7, u"StrBuyStuff"_s, u" - خرید "_s, u"Buy"_s},
        {"Radio_TSale", u"فروش"_s, 6, u"StrSaleStuff"_s, u" - فروش "_s, u"Sale"_s},
        {"Radio_TReBuy", u"برگشت خرید"_s, 16, u"StrReBuyStuff"_s, u" - برگشت از خرید "_s, u"ReBuy"_s},
        {"Radio_TResale", u"برگشت فروش"_s, 15, u"StrReSaleStuff"_s, u" - برگشت از فروش"_s, u"Resale"_s},
    };
    return kinds;
}

int marketerPickerKind(int admittedKind, int tickedKind)
{
    // The admitted kind is tried first: 6 with 7 ticked gives 66, while 0 with 7 ticked gives 76.
    // When neither belongs to a side, the sale side is taken.
    for (const int kind : {admittedKind, tickedKind}) {
        if (isSaleSide(kind))
            return kSaleSide;
        if (isPurchaseSide(kind))
            return kPurchaseSide;
    }
    return kSaleSide;
}

} // namespace PaymentListKinds
