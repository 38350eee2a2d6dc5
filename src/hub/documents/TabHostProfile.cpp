/*
 * Looks up a host form's profile by class name in one table that is built on first use and then
 * kept. The goods hosts share a builder and differ just in their kind, while the order and voucher
 * hosts have builders of their own. A new tab's caption follows the family first, and for goods
 * the kind.
 */
#include "hub/documents/TabHostProfile.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

TabHostProfile goodsHost(int kind)
{
    // The family is not set here because a new profile already starts as Goods.
    TabHostProfile p;
    p.kind = kind;
    p.childClass = u"TForm_BasicWorkStuff"_s;
    p.detailChildClass = u"TForm_BasicWorkStuffNew"_s;
    p.childPrefix = u"FormSubSale_"_s;
    p.renameOnExit = {u"Ed_DescAcc"_s, u"Ed_Name"_s};
    p.renameOnChange = {u"Ed_Name"_s};
    return p;
}

TabHostProfile orderBuyHost()
{
    TabHostProfile p;
    p.family = TabHostProfile::Family::OrderBuy;
    p.kind = 73;
    p.childClass = u"TForm_BasicOrderBuy"_s;
    p.detailChildClass = u"TForm_BasicOrderBuy"_s;
    p.childPrefix = u"FormSubOrderBuy_"_s;
    p.renameOnExit = {u"Ed_NameSeller"_s};
    p.renameOnChange = {u"Ed_NameSeller"_s};
    return p;
}

TabHostProfile voucherHost()
{
    TabHostProfile p;
    p.family = TabHostProfile::Family::Voucher;
    // An unknown host's profile also has kind 0, so the kind alone does not identify a voucher
    // host; the family or childClass does.
    p.kind = 0;
    p.childClass = u"TForm_BasicWorkDoc"_s;
    p.detailChildClass = u"TForm_BasicWorkDocNew"_s;
    p.childPrefix = u"FormSubDoc_"_s;
    p.renameOnExit = {u"MaskDate"_s, u"Ed_IDDoc"_s};
    p.renameOnChange = {u"MaskDate"_s, u"Ed_IDDoc"_s};
    return p;
}

const QHash<QString, TabHostProfile> &profiles()
{
    static const QHash<QString, TabHostProfile> table{
        {u"TForm_MasterSaleStuff"_s, goodsHost(6)},       {u"TForm_MasterBuyStuff"_s, goodsHost(7)},
        {u"TForm_MasterReSaleStuff"_s, goodsHost(15)},    {u"TForm_MasterReBuyStuff"_s, goodsHost(16)},
        {u"TForm_MasterPreSaleStuff"_s, goodsHost(62)},   {u"TForm_MasterPreBuyStuff"_s, goodsHost(72)},
        {u"TForm_Master4ReceiptStore"_s, goodsHost(601702)}, {u"TForm_MasterOrderStore"_s, goodsHost(602701)},
        {u"TForm_MasterOrderBuy"_s, orderBuyHost()},      {u"TForm_MasterDoc"_s, voucherHost()},
    };
    return table;
}

} // namespace

TabHostProfile TabHostProfile::of(const QString &hostClass)
{
    // For an unlisted name value() answers a default profile, not an error; its family is Goods,
    // so test childClass before relying on it.
    return profiles().value(hostClass);
}

const QStringList &TabHostProfile::hostClasses()
{
    // QHash keeps no insertion order, so do not read a meaning into the order of these names.
    static const QStringList names = profiles().keys();
    return names;
}

QString TabHostProfile::goodsTabCaption(int kind)
{
    // Both ends of the range count: 601725 is captioned as a receipt, while 601710 falls through
    // to the invoice caption.
    if (kind == 601702 || (kind >= 601720 && kind <= 601729))
        return u"رسید انبار"_s;
    if (kind == 602701 || (kind >= 602720 && kind <= 602729))
        return u"حواله انبار"_s;
    return u"فاکتور"_s;
}

QString TabHostProfile::tabCaption() const
{
    switch (family) {
    case Family::OrderBuy:
        return u"سفارش"_s;
    case Family::Voucher:
        return u"سند حسابداری"_s;
    case Family::Goods:
        break;
    }
    return goodsTabCaption(kind);
}
