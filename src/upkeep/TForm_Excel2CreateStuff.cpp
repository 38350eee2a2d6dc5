/*
 * Creates goods items from sheet rows in two stages. For each row importRow makes the item under
 * the chosen parent, then writes its details and price levels with the id it got back, and notes
 * that id in m_madeInBatch. finishBatch then has the stock of all noted items worked out in one
 * call and empties the list. Details and prices need an existing item, and the stock call needs
 * the opening figures from the details, so this order has to be kept.
 */
#include "upkeep/TForm_Excel2CreateStuff.h"

#include "database/vocabulary/GoodsTreeCodes.h"
#include "hub/HubEnvironment.h"
#include "shared/TAppDetail.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

// These keys tie the form's column choices to the reads below: whole, real and text are given the
// same key under which fields registered the column. The first eight characters must be RzCombo_.
const QString kName = u"RzCombo_ExcelCol4Name"_s;
const QString kCode = u"RzCombo_ExcelCol4Code"_s;
const QString kShakhes = u"RzCombo_ExcelCol4Shakhes"_s;
const QString kBarcode = u"RzCombo_ExcelCol4BarCode"_s;
const QString kTaxStuffId = u"RzCombo_ExcelCol4TaxStuffID"_s;
const QString kFirstFee = u"RzCombo_ExcelCol4FirstFee"_s;
const QString kFirstRemain = u"RzCombo_ExcelCol4FirstRemain"_s;
const QString kFee01 = u"RzCombo_ExcelCol4Fee01"_s;
const QString kFee02 = u"RzCombo_ExcelCol4Fee02"_s;

QList<SheetImportForm::Field> fields()
{
    const std::pair<QString, QString> all[] = {
        {kName, u"نام کالا"_s},           {kCode, u"کد کالا"_s},             {kShakhes, u"شاخص"_s},
        {kBarcode, u"بارکد"_s},           {kTaxStuffId, u"ش.سامانه مودیان"_s}, {kFirstFee, u"بهای اول دوره"_s},
        {kFirstRemain, u"موجودی اول"_s}, {kFee01, u"قیمت 1"_s},             {kFee02, u"قیمت 2"_s}};
    QList<SheetImportForm::Field> out;
    // Dropping the eight characters of RzCombo_ turns RzCombo_ExcelCol4Fee01 into
    // RzCheckBox_ExcelCol4Fee01, so a new column needs only a key and a caption in the list above.
    for (const auto &[combo, caption] : all)
        out.append({combo, u"RzCheckBox_"_s + combo.mid(8), caption});
    return out;
}

SheetImportForm::Texts texts()
{
    return {u"ورودی از اکسل به کالا"_s, u"انتقال کالاها به نرم افزار"_s,
            u"آیا جزئیات کالا را با ستون های جدول به درستی انتخاب کرده اید"_s,
            u"آیا ردیف های انتخاب شده جدول اکسل به کالا ها اضافه شود"_s, u"  کالا به درستی اضافه شد"_s};
}

} // namespace

TForm_Excel2CreateStuff::TForm_Excel2CreateStuff(Services services, QWidget *parent)
    : SheetParentImportForm(std::move(services), kSettingsKey, fields(), texts(), u"سرگروه :"_s,
                            {kName, kCode, kShakhes}, parent)
{
    setObjectName(className());
    // This relies on the base form having set a QHBoxLayout on the area, since a static_cast does
    // not check it. The stretch goes in last so that spare width gathers behind the labels and not
    // between them.
    auto *row = static_cast<QHBoxLayout *>(formArea()->layout());
    row->addWidget(new QLabel(u"* جزئیات کالا را با ستون های مشخص نمایید * تکراری وارد نمیشود  *"_s, formArea()));
    row->addWidget(new QLabel(u"* ردیف های انتخابی را تیک بزنید *"_s, formArea()));
    row->addStretch(1);
}

// The store of the new item is its parent's; the parent id goes whole.
void TForm_Excel2CreateStuff::importRow()
{
    Head head;
    if (!readHead(head))
        return;
    // Id 0 goes with the create code because the item does not exist yet. The parent's id is sent
    // twice, once as the node above the item and once as its store. Unlike the account import, the
    // code from the sheet is passed on without a 32-bit limit.
    const std::optional<DataSet> made = call(u"AA_CreateEdit_Stuff"_s, {{u"@Id_In"_s, 0},
                                                                       {u"@Shakhes_In"_s, head.shakhes},
                                                                       {u"@Code_In"_s, head.code},
                                                                       {u"@LvStuff_In"_s, 0},
                                                                       {u"@Name_In"_s, head.name},
                                                                       {u"@SubStuff_In"_s, 0},
                                                                       {u"@IDUp_In"_s, head.parent},
                                                                       {u"@IDStuffService_In"_s, 1},
                                                                       {u"@CodeAnbar4Stuff01"_s, head.parent},
                                                                       {u"@VisableRow_In"_s, 1},
                                                                       {u"@Desc01_In"_s, QString()},
                                                                       {u"@Desc02_In"_s, QString()},
                                                                       {u"@Desc03_In"_s, QString()},
                                                                       {u"@ID4FinalWorkedFee_In"_s, GoodsTreeCodes::kOneStoreCostMethod},
                                                                       {u"@Work_ID"_s, GoodsTreeCodes::kCreateNode}});
    // A call without a result is treated like one that returns 0: no item was made. The row then
    // adds nothing to the count, the details, the prices or the batch.
    const qint64 goods = made ? made->Expr1() : 0;
    if (goods == 0)
        return;
    ++CounterTrueStuffAdd;
    writeDetails(goods);
    writePrices(goods);
    // Noted after the details are written, because the opening stock they carry is what the later
    // stock call works from. The id is kept as text, ready to be joined.
    m_madeInBatch << QString::number(goods);
}

// The opening stock of the items made counts once their stock is worked out
// again, as after the goods editor's save: once for the batch's items.
void TForm_Excel2CreateStuff::finishBatch()
{
    // A batch in which no row made an item needs no stock call, and an empty id list is never
    // sent.
    if (m_madeInBatch.isEmpty())
        return;
    // Items 17, 18 and 21 go out as the single text 17,18,21, so the batch costs one call and not
    // one for each item.
    const QString goods = m_madeInBatch.join(u',');
    // Emptied as soon as the ids are copied into the text, so the next batch starts with its own
    // items and none is worked out twice.
    m_madeInBatch.clear();
    // The period is the one that writeDetails used for the opening figures. The two have to agree,
    // or the stock would be worked out for a period that does not hold these items' opening stock.
    call(u"AU_UpDateRemainStuff_4Custom"_s, {{u"@IdStuff"_s, goods},
                                             {u"@IdWorkStuff"_s, 0},
                                             {u"@WhatUnit"_s, 0},
                                             {u"@TS4_AVGFee"_s, 1},
                                             {u"@YearsID_In"_s, env().details().YearsID}});
}

void TForm_Excel2CreateStuff::writeDetails(qint64 goods)
{
    // Only the opening price, the opening stock, the barcode and the tax system's id come from the
    // row. The opening price is read as a whole number, the stock as a real one, so 2.5 units can
    // be entered. Current stock is written as 0, as it is finishBatch that has it worked out. The
    // units, percentages and limits start at 0.
    call(u"AA_CreateEdit_DetailStuff"_s, {{u"@IDStuff_In"_s, goods},
                                          {u"@ID_StuffUnit_01_In"_s, 0},
                                          {u"@ID_StuffUnit_02_In"_s, 0},
                                          {u"@RespectUnit_In"_s, 0.0},
                                          {u"@FirstFeeUnit01_In"_s, whole(kFirstFee)},
                                          {u"@FirstStoreUnit01_In"_s, real(kFirstRemain)},
                                          {u"@NowStoreUnit01_In"_s, 0.0},
                                          {u"@FirstStoreUnit02_In"_s, 0.0},
                                          {u"@NowStoreUnit02_In"_s, 0.0},
                                          {u"@MaxStoreUnit01_In"_s, 0.0},
                                          {u"@MinStoreUnit01_In"_s, 0.0},
                                          {u"@AvgFee_In"_s, 0},
                                          {u"@Barcode_In"_s, text(kBarcode)},
                                          {u"@Num4Tozin_In"_s, 0},
                                          {u"@ProfitCent_In"_s, 0.0},
                                          {u"@DiscountCent_In"_s, 0.0},
                                          {u"@TaxCent_In"_s, 0.0},
                                          {u"@TollCent_In"_s, 0.0},
                                          {u"@SellerCent_In"_s, 0.0},
                                          {u"@ExpDate_In"_s, QString()},
                                          {u"@CreateDate_In"_s, QString()},
                                          {u"@NtswStuffID_In"_s, QString()},
                                          {u"@TaxStuffID_In"_s, text(kTaxStuffId)},
                                          {u"@IranCodeStuffID_In"_s, QString()},
                                          {u"@YearsID_In"_s, env().details().YearsID},
                                          {u"@IDWork_In"_s, GoodsTreeCodes::kOneStoreDetailsWork}});
}

// Price levels only when one of the two is given.
void TForm_Excel2CreateStuff::writePrices(qint64 goods)
{
    // Both prices are read before deciding, since one call writes all levels together. With 0 and
    // 1500 the call is made and level 1 is stored as 0; with 0 and 0 nothing is sent. Levels 3 and
    // 4 have no column here and go out as 0.
    const qint64 fee01 = whole(kFee01);
    const qint64 fee02 = whole(kFee02);
    if (fee01 == 0 && fee02 == 0)
        return;
    call(u"AA_CreateEdit_FeeStuff"_s, {{u"@IDStuff"_s, goods},
                                       {u"@Fee01"_s, fee01},
                                       {u"@Fee02"_s, fee02},
                                       {u"@Fee03"_s, 0},
                                       {u"@Fee04"_s, 0}});
}
