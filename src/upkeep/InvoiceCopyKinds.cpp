/*
 * Holds the fixed table of invoice kinds that can be copied and maps a kind number to the source
 * of its marketers. The table is built on the first call and shared by reference afterwards.
 */
#include "upkeep/InvoiceCopyKinds.h"

using namespace Qt::Literals::StringLiterals;

const QList<InvoiceCopyKind> &InvoiceCopyKinds::all()
{
    static const QList<InvoiceCopyKind> kinds{
        {u"فروش"_s, 6, u"StrSaleStuff"_s, u"Sale"_s},
        {u"خريد"_s, 7, u"StrBuyStuff"_s, u"Buy"_s},
        {u"برگشت فروش"_s, 15, u"StrReSaleStuff"_s, u"ReSale"_s},
        {u"برگشت خريد"_s, 16, u"StrReBuyStuff"_s, u"ReBuy"_s},
        {u"پیش فاکتور فروش"_s, 62, u"StrPreSaleStuff"_s, u"PreSale"_s},
        {u"پیش فاکتور خرید"_s, 72, u"StrPreBuyStuff"_s, u"PreBuy"_s},
        {u"سفارش فروش"_s, 63, u"StrOrderSaleStuff"_s, u"OrderSale"_s},
        {u"سفارش خرید"_s, 73, u"StrOrderBuyStuff"_s, u"OrderBuy"_s},
    };
    return kinds;
}

int InvoiceCopyKinds::marketerSourceOf(int kind)
{
    // The ranges take in more numbers than the table offers: 62 and 63 give 66, but so does 60.
    if (kind == 6 || kind == 15 || (kind >= 60 && kind <= 65))
        return 66;
    if (kind == 7 || kind == 16 || (kind >= 70 && kind <= 75))
        return 76;
    return 0;
}
