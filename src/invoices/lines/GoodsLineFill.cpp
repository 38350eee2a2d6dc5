/*
 * Writes a goods item's values into the invoice row under the cursor. fill sets the whole row,
 * taking the price from PriceSource, tax from setTaxAndToll and, on sale kinds, discount, marketer
 * percent and serial from setSaleTerms. countUp instead raises the quantity of a row already
 * filled. Neither posts, so the caller must finish the edit.
 */
#include "invoices/lines/GoodsLineFill.h"

#include "invoices/prices/PriceSource.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint32 kYes = 11;
constexpr int kServiceSerialCaptionSet = 3;

} // namespace

bool GoodsLineFill::isStoreIssue(int kind)
{
    // The range includes both ends: 602720 and 602729 count, 602730 does not.
    return kind == 602701 || (kind >= 602720 && kind <= 602729);
}

bool GoodsLineFill::isSaleKind(int kind)
{
    return kind == 6 || kind == 15 || (kind >= 60 && kind <= 65);
}

void GoodsLineFill::fill(MemoryTable &rows, const Goods &goods, const Context &context)
{
    const TMain1Stuff &m = goods.main;
    const TDetails1Stuff &d = goods.details;
    // A row that is already being edited or inserted stays in that state.
    if (rows.state() == MemoryTable::State::Browse)
        rows.Edit();
    rows.setValue(u"Id_Stuff"_s, qint64(m.IDStuff));
    rows.setValue(u"Shakhes"_s, qint64(m.ShakhesStuff));
    rows.setValue(u"StuffDesc"_s, m.Nm4Stuff);
    rows.setValue(u"NameUnit01"_s, d.NameUnit01);
    rows.setValue(u"NameUnit02"_s, d.NameUnit02);
    // In the detail twin the row keeps the store it already has.
    if (!context.detailTwin) {
        rows.setValue(u"StoreKeyNum"_s, m.StoreKeyNum);
        rows.setValue(u"IDStore"_s, m.StoreKeyNum);
    }
    rows.setValue(u"Id_Unit01"_s, qint64(d.IdUnit01));
    rows.setValue(u"id_stuffunit_01"_s, qint64(d.IdUnit01));
    rows.setValue(u"Id_Unit02"_s, qint64(d.IdUnit02));
    rows.setValue(u"id_stuffunit_02"_s, qint64(d.IdUnit02));
    rows.setValue(u"RespectUnit"_s, d.RespectUnit);
    rows.setValue(u"Barcode"_s, d.Barcode);
    rows.setValue(u"Minus4ValueUnit01"_s, u"-"_s);
    rows.setValue(u"Pluss4ValueUnit01"_s, u"+"_s);

    // A booth label brings its own count or weight. Without one, the quantity becomes 1 for a
    // touch button or when setting 11 asks for it; otherwise the value already in the row stays.
    if (goods.boothId != 0)
        rows.setValue(u"ValueUnit01"_s, goods.countOrWeight);
    else if (context.autoPlussValued == kYes || goods.fromTouch)
        rows.setValue(u"ValueUnit01"_s, 1.0);

    // When the price source gives no value, Fee is left as it was.
    if (const auto fee = PriceSource::feeOnFill(context.autoFeeStuff == kYes, goods.fromTouch, context.accountLevel,
                                                context.whatLvFee4Stuff, d))
        rows.setValue(u"Fee"_s, *fee);

    rows.setValue(u"NowStoreUnit01"_s, d.NowStoreUn01);
    rows.setValue(u"NowStoreUnit02"_s, d.NowStoreUn02);
    setTaxAndToll(rows, goods, context);
    if (isSaleKind(context.kind))
        setSaleTerms(rows, goods, context);

    rows.setValue(u"Fee4Lv1"_s, d.Fee01);
    rows.setValue(u"Fee4Lv2"_s, d.Fee02);
    rows.setValue(u"Fee4Lv3"_s, d.Fee03);
    rows.setValue(u"Fee4Lv4"_s, d.Fee04);
    rows.setValue(u"FeeAVG"_s, d.AvgFee);
    rows.setValue(u"FeeLastSale"_s, d.LastFeeSale);
    rows.setValue(u"FeeLastBuy"_s, d.LastFeeBuy);
    rows.setValue(u"ID4_StuffService"_s, int(m.ID_StuffService));
    if (goods.boothId > 0) {
        rows.setValue(u"IDBooth"_s, goods.boothId);
        rows.setValue(u"BoothName"_s, goods.boothName);
    }
}

void GoodsLineFill::setTaxAndToll(MemoryTable &rows, const Goods &goods, const Context &context)
{
    const double tax = goods.details.TaxCent;
    // A percent that is zero or negative is stored as 0. With a tax of 9, kind 602725 gets 0 and
    // kind 60 gets 9.
    rows.setValue(u"Tax02"_s, isStoreIssue(context.kind) || !(tax > 0) ? 0.0 : tax);
    rows.setValue(u"Toll02"_s, 0.0);
}

void GoodsLineFill::setSaleTerms(MemoryTable &rows, const Goods &goods, const Context &context)
{
    const TDetails1Stuff &d = goods.details;
    // The counterparty's discount wins over the item's, even when it is smaller: 5 against 10
    // gives 5. When neither is positive, Discount02 is not touched.
    if (context.accountDiscount > 0)
        rows.setValue(u"Discount02"_s, context.accountDiscount);
    else if (d.DiscountCent > 0)
        rows.setValue(u"Discount02"_s, d.DiscountCent);
    if (d.SellerCent > 0)
        rows.setValue(u"SellerCent"_s, d.SellerCent);
    const bool service = goods.main.ID_StuffService == kServiceKind;
    // A new serial is asked for only while the row has none, so filling the same row again keeps
    // its serial.
    if (context.captionSet == kServiceSerialCaptionSet && service
        && rows.value(u"Serial"_s).toString().trimmed().isEmpty() && context.nextServiceSerial)
        rows.setValue(u"Serial"_s, context.nextServiceSerial());
}

void GoodsLineFill::countUp(MemoryTable &rows, const Goods &goods, const Context &context, bool withTax)
{
    if (rows.state() == MemoryTable::State::Browse)
        rows.Edit();
    rows.setValue(u"Shakhes"_s, qint64(goods.main.ShakhesStuff));
    rows.setValue(u"FeeAVG"_s, goods.details.AvgFee);
    // A row holding 2 becomes 3 for a plain choice, or 2.75 for a label weighing 0.75. Fee is not
    // changed here.
    const double step = goods.boothId != 0 ? goods.countOrWeight : 1.0;
    rows.setValue(u"ValueUnit01"_s, rows.value(u"ValueUnit01"_s).toDouble() + step);
    if (withTax)
        setTaxAndToll(rows, goods, context);
}
