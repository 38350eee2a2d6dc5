/*
 * Turns one invoice read from a spreadsheet into a sale invoice without opening the invoice form.
 * save checks the company, account and date, loads the settings, fills and checks the rows in
 * memory tables, and then hands a request to the final save. The settings, totals, store key and
 * account name live in members: save and its helpers set them before the request is built, and
 * writeVoucher reads them again when the final save calls back. One object therefore handles one
 * invoice at a time.
 */
#include "invoices/save/SheetInvoiceSave.h"

#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "hub/documents/RowCheck.h"
#include "hub/records/HubRecords.h"
#include "invoices/InvoiceFormServices.h"
#include "invoices/TCaptionItem.h"
#include "invoices/arithmetic/AdditionLineArithmetic.h"
#include "invoices/arithmetic/InvoiceArithmetic.h"
#include "invoices/arithmetic/InvoiceFormArithmetic.h"
#include "invoices/arithmetic/InvoiceTables.h"
#include "invoices/lines/GoodsLineFill.h"
#include "invoices/save/InvoiceRowWriters.h"
#include "invoices/save/InvoiceSaveRules.h"
#include "invoices/voucher/InvoiceVoucherStep.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"

#include <QComboBox>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSeparated = 11;
constexpr int kDetailAccounts = 11;

QString rowText(int sheetRow)
{
    return u"ردیف %1 اکسل: "_s.arg(sheetRow);
}

} // namespace

SheetSaleInvoice::Outcome SheetInvoiceSave::save(const SheetSaleInvoice &invoice)
{
    DocumentEngineContext &ctx = m_s.ctx;
    // Refusals that concern the whole invoice name its first sheet row; an invoice without rows
    // names row 0.
    const int firstRow = invoice.rows.isEmpty() ? 0 : invoice.rows.first().sheetRow;
    if (ctx.app.Employer2_Ts4UseTafsili == kDetailAccounts)
        return {false, 0, u"ورود فاکتور از اکسل برای شرکتی که با حساب های تفصیلی شناور کار می کند ممکن نیست"_s};
    QString code;
    // The lookup also fills the account name, which the rounding line and the voucher text use
    // later. Without a lookup service the account counts as not found.
    if (!m_s.account || !m_s.account(quint32(invoice.account), code, m_accountName))
        return {false, 0, rowText(firstRow) + u"حساب %1 وجود ندارد"_s.arg(invoice.account)};
    // The date test tells the user why itself.
    if (ctx.dateCheck && !ctx.dateCheck(invoice.date))
        return {false, 0, rowText(firstRow) + u"تاریخ %1 پذیرفته نشد"_s.arg(invoice.date)};
    TSettingWorkStuff hub;
    if (m_s.settings)
        hub = m_s.settings(kSaleKind, ctx.app.UserID);
    // The settings must be ready before the store key, because storeKey reads the default store
    // from them.
    m_settings = TSettingThisWorkStuff::fromHub(hub, true);
    // Cleared so that no totals of a previously saved invoice carry over into this one.
    m_totals = {};
    m_storeKey = storeKey();
    MemoryTable rows;
    MemoryTable lines;
    // An exception while reading, filling or checking becomes a refusal with the first sheet row;
    // the final save runs outside this block.
    try {
        // Both tables are read for invoice id 0, as for a new invoice, so they have the
        // procedures' columns before rows are appended.
        rows.load(ctx.caller.call(u"AC_ConfigRowWorkStuff"_s, {{u"@Id_Main"_s, 0}, {u"@Id_WokInput"_s, 0},
                                                                {u"@DecisiveNum"_s, 0},
                                                                {u"@YearsID_In"_s, ctx.app.YearsID}}));
        lines.load(ctx.caller.call(u"AC_ConfigDetail01WorkStuff"_s, {{u"@IdMain_In"_s, 0}}));
        const QString refusal = fillRows(invoice, rows);
        if (!refusal.isEmpty())
            return {false, 0, refusal};
        const QString unfit = checkRows(rows, lines);
        if (!unfit.isEmpty())
            return {false, 0, rowText(firstRow) + unfit};
    } catch (const std::exception &e) {
        return {false, 0, rowText(firstRow) + QString::fromUtf8(e.what())};
    }
    // The request keeps pointers to rows and lines, and callbacks that refer to them and to the
    // request itself. All of them are locals here, so they must stay alive until the final save
    // returns.
    FinalSaveRequest r;
    fillRequest(r, invoice, rows, lines);
    // A refusal by the final save comes back with an empty message, unlike the refusals above.
    if (!FinalSave(ctx).PRO_SaveFinalLV_OtherSaveDoc(r))
        return {false, 0, QString()};
    return {true, r.IdMain_4Work, QString()};
}

// The rows in the order of their row numbers.
QString SheetInvoiceSave::fillRows(const SheetSaleInvoice &invoice, MemoryTable &rows)
{
    QList<SheetSaleInvoice::Row> ordered = invoice.rows;
    // The sort is stable, so rows with equal numbers keep their sheet order: 3, 1, 1 becomes 1, 1,
    // 3 with the two ones as they stood.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto &a, const auto &b) { return a.rowNumber < b.rowNumber; });
    GoodsRecords &goods = m_s.records->goods;
    for (const SheetSaleInvoice::Row &row : std::as_const(ordered)) {
        // The load fills the shared goods record that putRow reads, so it must come directly
        // before it for each row.
        goods.loadGoods(quint32(row.goods), 0, QString(), QString());
        // A record that does not carry the requested id means the goods item was not found. Ids of
        // 0 or below are refused separately, since an empty record could match 0 and a negative id
        // would wrap in the unsigned cast.
        if (row.goods <= 0 || goods.Main1Stuff.IDStuff != quint32(row.goods))
            return rowText(row.sheetRow) + u"کالای %1 وجود ندارد"_s.arg(row.goods);
        putRow(rows, row);
    }
    return QString();
}

// The goods item fills the row as a pick in the form does; the sheet's
// figures replace the quantity and prices, and its row discount is the
// row's only discount.
void SheetInvoiceSave::putRow(MemoryTable &rows, const SheetSaleInvoice::Row &row)
{
    GoodsLineFill::Goods goods;
    goods.main = m_s.records->goods.Main1Stuff;
    goods.details = m_s.records->goods.Details1Stuff;
    GoodsLineFill::Context context;
    context.kind = kSaleKind;
    context.autoPlussValued = m_settings.AutoPlussValued;
    context.autoFeeStuff = m_settings.AutoFeeStuff;
    context.whatLvFee4Stuff = m_settings.WhatLvFee4Stuff;
    if (m_s.env)
        context.captionSet = m_s.env->itemCaptionSet();
    rows.Append();
    GoodsLineFill::fill(rows, goods, context);
    // The number of first units in one whole unit. A ratio of 0 or less is taken as 1, which also
    // keeps the price division below from dividing by zero.
    const double respect = goods.details.RespectUnit > 0 ? goods.details.RespectUnit : 1;
    if (!row.text.isEmpty())
        rows.setValue(u"StuffDesc"_s, row.text);
    // A quantity or price given per first unit wins; otherwise it is derived from the whole unit.
    // With a ratio of 12, a whole quantity of 5 gives 60, and a whole price of 1200 gives 100.
    rows.setValue(u"ValueUnit01"_s, row.quantity != 0 ? row.quantity : row.wholeQuantity * respect);
    rows.setValue(u"Fee"_s, row.fee != 0 ? row.fee : row.wholeFee / respect);
    rows.setValue(u"FeeOut"_s, row.wholeFee);
    // These come after the fill, so any discount, tax or seller share it put in the row is
    // overwritten.
    rows.setValue(u"Discount01"_s, 0);
    rows.setValue(u"Discount02"_s, 0.0);
    rows.setValue(u"Discount03"_s, row.discount);
    rows.setValue(u"Tax01"_s, 0);
    rows.setValue(u"Tax02"_s, 0.0);
    rows.setValue(u"SellerCent"_s, 0.0);
    rows.Post();
}

// The form's checks before its save: each row by the row check, the totals,
// a payable amount that is not negative, and the rounding line.
QString SheetInvoiceSave::checkRows(MemoryTable &rows, MemoryTable &lines)
{
    const InvoiceArithmetic arithmetic(InvoiceTwin::Plain);
    const int key = m_storeKey;
    // Recalculates the row the table currently stands on and writes it back, so the row check sees
    // fresh amounts. RecNo counts from 1 and the row functions from 0. The amounts are written
    // even when the calculation reports failure.
    const auto calculate = [&rows, &arithmetic, key](bool) {
        const int position = rows.RecNo() - 1;
        InvoiceRow row = InvoiceTables::readRow(rows, position);
        const bool fine = arithmetic.calculateRow(row);
        InvoiceTables::writeRow(rows, position, row, key);
        return fine;
    };
    if (!RowCheck(m_s.ctx).PRO_RowUpdate_SaveDoc(&rows, 0, calculate, kSaleKind, true, true))
        return u"ردیف های فاکتور پذیرفته نشد"_s;
    InvoiceValue value;
    // Read only after the row check, because its recalculation has changed the table.
    value.rows = InvoiceTables::readRows(rows);
    value.lines = InvoiceTables::readLines(lines);
    value.foot.showSellerRow = TSettingThisWorkStuff::yes(m_settings.ShowSellerRow);
    value.foot.showProfitAvg = TSettingThisWorkStuff::yes(m_settings.ShowProfitLosses_AVG);
    value.foot.showProfitLastBuy = TSettingThisWorkStuff::yes(m_settings.ShowProfitLosses_LastBuy);
    // The totals go into m_totals, which the payable check, the rounding and later the voucher all
    // use.
    arithmetic.feeFinalWork(value, m_totals, true);
    InvoiceTables::writeRows(rows, value.rows, key);
    if (InvoiceSaveRules::refusesPayable(m_totals.Fee_FinalForPayment))
        return InvoiceSaveRules::payableRefusal();
    // Rounding comes after the payable check and only with a positive rounding setting. The added
    // line is written back to the table so that both the detail writer and the voucher find it.
    if (m_settings.Fee4Round > 0) {
        AdditionLineArithmetic(InvoiceTwin::Plain)
            .roundPayable(value.lines, m_totals, m_settings.Fee4Round,
                          InvoiceFormArithmetic::plainRoundingLine(m_s, m_accountName),
                          AdditionLineArithmetic::RoundingMode::AddNew);
        InvoiceTables::writeLines(lines, value.lines);
    }
    return QString();
}

// The store the form starts on: the user's default, the first without one,
// the last when the named one is gone.
int SheetInvoiceSave::storeKey() const
{
    // The store service fills a combo box, so one that is never shown serves as the list.
    QComboBox stores;
    if (m_s.stores)
        m_s.stores(&stores);
    if (stores.count() == 0)
        return 0;
    const qint32 preset = m_settings.DefaultStoreKeyNum;
    // With stores 4, 7 and 9, a default of 0 gives 4, a default of 7 gives 7, and a default of 5,
    // which is not listed, gives 9. No stores at all give 0.
    const int at = preset < 1 ? 0 : stores.findData(preset);
    return stores.itemData(at >= 0 ? at : stores.count() - 1).toInt();
}

void SheetInvoiceSave::fillRequest(FinalSaveRequest &r, const SheetSaleInvoice &invoice, MemoryTable &rows,
                                   MemoryTable &lines)
{
    DocumentEngineContext &ctx = m_s.ctx;
    r.Details4ThisWork_Ts4NewWork = true;
    r.Ts_NewDoc = true;
    r.ID_Input = kSaleKind;
    r.IdWokInput_4In = invoice.number;
    r.Edt_PaperNum = invoice.paperNumber;
    r.MaskDate = invoice.date;
    r.Edt_IDAcc = QString::number(invoice.account);
    r.Edt_DescName = invoice.contract;
    r.MemTableEh_Work = &rows;
    r.RowsWriter = InvoiceRowWriters::allGoodsRows(ctx);
    r.MemTb_4Detail01WorkStuff = &lines;
    r.DetailWriter = InvoiceRowWriters::additionLines(ctx);
    // The request is captured by reference, so the voucher step sees the ids it holds at the time
    // of the call and not those of this moment.
    r.PRO_SaveRowDoc = [this, &r, &invoice, &lines] { return writeVoucher(r, invoice, lines); };
    // The rows were already calculated in checkRows, so this only confirms that the table has a
    // current row whose final amount is not negative.
    r.PRO_CalculateFeeRow_WorkStuff = [&rows](bool) {
        return rows.Active() && !rows.IsEmpty() && rows.value(u"FinalFeeRow"_s).toLongLong() >= 0;
    };
    r.TS4GoTo_StatusObject_AfterSaveDoc = false;
    r.PrintAfterSave_In = m_settings.PrintAfterSave;
    r.PrintCount_In = m_settings.PrintCount;
    r.ShowPrint_In = m_settings.ShowPrint;
    // The sheet's invoice has no ticked due date, so it gets the same placeholder date as an
    // unticked one in the form.
    r.DatePayment_4WorkStuff = InvoiceSaveRules::dueDate(false, QString());
    r.WorkDate02_4In = u"1300/01/01"_s;
    r.IdReference_4In = invoice.number;
    r.CommericalTypeCheck = 1;
}

bool SheetInvoiceSave::writeVoucher(const FinalSaveRequest &r, const SheetSaleInvoice &invoice, MemoryTable &lines)
{
    DocumentEngineContext &ctx = m_s.ctx;
    TCaptionItem captions;
    captions.PRO_CaptionConfig(kSaleKind, QString());
    InvoiceVoucherStep::Input in;
    in.postsVoucher = m_settings.postsVoucher();
    // The voucher and invoice ids are read from the request here, so this may run only once the
    // final save has set them.
    in.target = {r.IDMnDoc_UseInSave, r.IdMain_4Work, kSaleKind, true, 0, 0, qint64(ctx.app.UserID)};
    in.texts.workCaption = captions.WorkCaption;
    in.texts.number = QString::number(invoice.number);
    in.texts.paperCaption = captions.PaperNumCaption;
    in.texts.paperNum = invoice.paperNumber.trimmed();
    in.texts.descAcc = invoice.contract.trimmed();
    in.texts.name = m_accountName.trimmed();
    in.separated = m_settings.SeparationDoc4Acc == kSeparated;
    in.counterparty = invoice.account;
    // The totals and addition lines are passed as pointers to what checkRows left behind,
    // including the rounding line.
    in.totals = &m_totals;
    in.additions = &lines;
    in.discountCaption = captions.CentGet;
    in.taxCaption = captions.TaxGet;
    // The store accounts come from the same store key the rows were written with, so voucher and
    // rows agree on the store.
    in.store = InvoiceVoucherStep::storeAccountsOf(m_s.records, m_storeKey);
    in.accAuto = m_s.accAuto;
    return InvoiceVoucherStep::run(ctx, in);
}
