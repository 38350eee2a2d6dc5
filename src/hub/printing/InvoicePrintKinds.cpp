/*
 * Holds the table of invoice kinds and the lookups over it. optionOf searches that table, while
 * sellerKindOf works from number ranges of its own, so a kind added to the table may need a change
 * there too.
 */
#include "hub/printing/InvoicePrintKinds.h"

using namespace Qt::Literals::StringLiterals;

const QList<InvoicePrintKinds::Option> &InvoicePrintKinds::options()
{
    // Built once and kept for the program's life, so pointers from optionOf stay valid. The values
    // follow the field order of Option.
    static const QList<Option> all{
        {u"Radio_Sale"_s, u"فروش"_s, 6, u"StrSaleStuff"_s, u"Sale"_s, u" - فروش "_s},
        {u"Radio_Buy"_s, u"خريد"_s, 7, u"StrBuyStuff"_s, u"Buy"_s, u" - خرید "_s},
        {u"Radio_ReSale"_s, u"برگشت فروش"_s, 15, u"StrReSaleStuff"_s, u"ReSale"_s, u" - برگشت از فروش"_s},
        {u"Radio_ReBuy"_s, u"برگشت خريد"_s, 16, u"StrReBuyStuff"_s, u"ReBuy"_s, u" - برگشت از خرید "_s},
        {u"Radio_PreSale"_s, u"پیش فاکتور فروش"_s, 62, u"StrPreSaleStuff"_s, u"PreSale"_s, u" - پیش فاکتور فروش"_s},
        {u"Radio_PreBuy"_s, u"پیش فاکتور خرید"_s, 72, u"StrPreBuyStuff"_s, u"PreBuy"_s, u" - پیش فاکتور خرید"_s},
        {u"Radio_OrderSale"_s, u"سفارش فروش"_s, 63, u"StrOrderSaleStuff"_s, u"OrderSale"_s, QString()},
        {u"Radio_OrderBuy"_s, u"سفارش خرید"_s, 73, u"StrOrderBuyStuff"_s, u"OrderBuy"_s, QString()}};
    return all;
}

const InvoicePrintKinds::Option *InvoicePrintKinds::optionOf(int kind)
{
    for (const Option &o : options())
        if (o.kind == kind)
            return &o;
    // Null means the kind is not offered; 60 ends here although sellerKindOf knows it.
    return nullptr;
}

int InvoicePrintKinds::sellerKindOf(int kind)
{
    // 6 and 15 lie outside the range and are named singly; 62 and 63 fall inside it and give 66,
    // as 72 and 73 give 76 below.
    if (kind == 6 || kind == 15 || (kind >= 60 && kind <= 65))
        return 66;
    if (kind == 7 || kind == 16 || (kind >= 70 && kind <= 75))
        return 76;
    return 0;
}
