/*
 * Stores the settlement of an invoice in one transaction: checks first, then the invoice itself
 * where asked, then a document with lines for each means, and last the voucher rows and the
 * installment plan. The documents come first because a voucher row names the ids of its line and
 * document; the pairs to post are therefore collected in m_pairs and written at the end, for a new
 * invoice not before the commit. Any exception undoes the database work, and the model and the
 * invoice form's ids are put back. m_level records how far the save came.
 */
#include "treasury/settlement/SettlementSave.h"

#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentRecords.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/DocumentTraceSink.h"
#include "platform/data/CommitWork.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/SavepointScope.h"
#include "platform/data/TransactionScope.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/ChequeVoucherRow.h"
#include "treasury/settlement/InstallmentPlan.h"
#include "treasury/settlement/SettlementDocumentWriter.h"
#include "treasury/settlement/SettlementKinds.h"
#include "treasury/settlement/SettlementLevels.h"
#include "treasury/settlement/SettlementSaveChecks.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;
using Means = SettlementVoucherTexts::Means;
using Table = SettlementLineRules::Table;

namespace {

using namespace SettlementLevels;
// The last level, reached when the voucher pairs and the plan are written. For an invoice still
// without a number this happens during the commit.
constexpr int kVoucherRowsStored = 1000;

// A stage that cannot go on; the save rolls back and shows the text.
using StageFailed = SettlementStageFailed;

// The form-level keys are off while the save runs.
class KeysOff
{
public:
    explicit KeysOff(TPaymentWorkStuffDetails &h) : m_h(h) { m_h.TS4_NotGoToSaveWork_EnableAllKey = false; }
    // Runs on each way out of the save, early returns and failures included. It sets the flag to
    // true whatever it was before.
    ~KeysOff() { m_h.TS4_NotGoToSaveWork_EnableAllKey = true; }
    KeysOff(const KeysOff &) = delete;
    KeysOff &operator=(const KeysOff &) = delete;

private:
    TPaymentWorkStuffDetails &m_h;
};

} // namespace

SettlementSave::SettlementSave(DocumentEngineContext &ctx, SolarDateProcedures &dates, Hooks hooks)
    : m_ctx(ctx), m_dates(dates), m_hooks(std::move(hooks))
{
}

void SettlementSave::fail(const QString &text) const
{
    // Without a message prompt the failure is still known from the outcome that save returns.
    if (m_ctx.prompts.message)
        m_ctx.prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

// The order matters: checks that may stop the save come before the transaction, so a stopped save
// has written nothing to the database. Stopped means a check refused, Failed that the work was
// begun and rolled back.
SettlementSave::Outcome SettlementSave::save(SettlementModel &m)
{
    TPaymentWorkStuffDetails &h = m.PaymentWorkStuffDetails;
    // Cleared first, so that a stopped or failed save does not leave the success of an earlier one
    // standing.
    h.TS4_SaveWork_OnThisForm = false;
    m_level = 0;
    if (m_ctx.dateCheck && !m_ctx.dateCheck(m.MaskDate4_WorkDoc))
        return Outcome::Stopped;
    KeysOff keys(h);
    SettlementSaveChecks checks(m_ctx.prompts, m_dates);
    if (!checks.linesReady(m) || !checks.totalsAccepted(m))
        return Outcome::Stopped;
    // Cash and bank money lowers the amount put to the credit check, while other accounts and
    // cheques are passed separately. An invoice of 1000 with 300 cash and 200 by bank gives 500.
    if (m_hooks.creditCheck
        && !m_hooks.creditCheck(h.invoiceAccount(), m.invoiceKind(), h.Fee_Final - h.SumInpFee4Cash - h.SumInpFee4Bank,
                                h.SumInpFee4Othe, h.SumInpFee4Check))
        return Outcome::Stopped;

    // What the save writes into the model and the invoice form's ids go back
    // as they were when it rolls back.
    const SettlementModel before = m;
    // The ids live in the invoice form and the model holds just pointers to them, so the copy of
    // the model does not preserve their values.
    const quint32 invoiceBefore = h.Point2_IDMain_4Work_OnIt ? *h.Point2_IDMain_4Work_OnIt : 0;
    const quint32 voucherBefore = h.Point2_IDMnDoc_4Work_OnIt ? *h.Point2_IDMnDoc_4Work_OnIt : 0;
    try {
        TransactionScope transaction(m_ctx.db);
        // The invoice is saved inside the same transaction, so a settlement that fails afterwards
        // takes the invoice back with it. It must come first, as the settlement reads the invoice
        // and voucher ids it leaves.
        if (h.TS4Payment_OnWorkStuff_OrOtherWay && h.Bit_4FinalSave) {
            SavepointScope invoiceSave(m_ctx.db);
            const bool saved = h.Bit_4FinalSave();
            if (!invoiceSave.keep() || !saved)
                throw StageFailed(u"فاکتور ذخیره نشد"_s);
        }
        PRO_Save_CashRowDoc(m);
        // Work registered with CommitWork belongs to this step, so the model and this object must
        // still be alive here.
        transaction.commit();
    } catch (const std::exception &e) {
        // The transaction object is already destroyed when the handler runs. The assignment fills
        // the same model object, so h and the reference held by KeysOff stay valid.
        m = before;
        if (h.Point2_IDMain_4Work_OnIt)
            *h.Point2_IDMain_4Work_OnIt = invoiceBefore;
        if (h.Point2_IDMnDoc_4Work_OnIt)
            *h.Point2_IDMnDoc_4Work_OnIt = voucherBefore;
        m_level = kFailed;
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, false, u"Saving the invoice settlement failed"_s, u"PRO_Save_CashRowDoc"_s);
        // Only a stage failure carries a text meant for the user. Other exceptions go to
        // reportError, and the user sees just the general sentence.
        const auto *stage = dynamic_cast<const StageFailed *>(&e);
        fail((stage ? QString::fromStdString(stage->what()) + u"\r\r"_s : QString())
             + u"تسویه فاکتور ذخیره نشد"_s);
        return Outcome::Failed;
    }
    // Saved is also the outcome when there was nothing to store; this flag is set from the level
    // reached.
    h.TS4_SaveWork_OnThisForm = m_level != 0 && m_level != kFailed;
    return Outcome::Saved;
}

void SettlementSave::PRO_Save_CashRowDoc(SettlementModel &m)
{
    const TPaymentWorkStuffDetails &h = m.PaymentWorkStuffDetails;
    // Assumed failed until a stage is reached, so an exception on the way leaves the right level.
    m_level = kFailed;
    if (m_hooks.SaveDoc4Work == kNoAccountingDocuments || !SettlementKinds::of(m.invoiceKind()).any()) {
        m_level = kNothingStored;
        return;
    }
    const bool fromInvoice = h.TS4Payment_OnWorkStuff_OrOtherWay;
    // The ids are read here and not earlier, because saving the invoice may just have set them. A
    // settlement not opened from an invoice gets 0 and ends at the voucher check below.
    m_voucher = fromInvoice && h.Point2_IDMnDoc_4Work_OnIt ? *h.Point2_IDMnDoc_4Work_OnIt : 0;
    m_invoice = fromInvoice && h.Point2_IDMain_4Work_OnIt ? *h.Point2_IDMain_4Work_OnIt : 0;
    if (m_ctx.trace)
        m_ctx.trace->traceLine(u"IdDc: "_s + QString::number(m_voucher));
    if (m_hooks.stageHook)
        m_hooks.stageHook(kVoucherFound);
    if (m_voucher <= 0)
        throw StageFailed(u"سند حسابداری فاکتور یافت نشد"_s);
    const int voucherRows = m_ctx.caller
                                .call(u"AC_ConfigRowDoc"_s,
                                      {{u"@IdMain_Doc"_s, m_voucher}, {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}})
                                .RecordCount();
    if (m_ctx.trace)
        m_ctx.trace->traceLine(u"RcDc: "_s + QString::number(voucherRows));
    // The settlement adds its rows to the invoice's voucher, so one without any row for the year
    // is refused before anything is changed.
    if (voucherRows < 1)
        throw StageFailed(u"سند حسابداری فاکتور ردیفی ندارد"_s);
    m_level = kVoucherFound;

    // Comes before the stages, since the number decides below whether the voucher rows can be
    // written at once.
    readInvoice(m);

    // The rows an earlier save of this settlement posted are written anew.
    m_ctx.caller.call(u"AD_InvoiceSettlementRowDoc"_s,
                      {{u"@Id_Main"_s, m_voucher}, {u"@InpUnitCode"_s, m.invoiceKind()}, {u"@IdInpUnit"_s, m_invoice}});
    removeLines(m);

    TDetails4Doc &d = m.Details4Doc;
    // Pairs left by an earlier save that failed must not be posted with this one.
    m_pairs.clear();
    storeMeans(m, m.MemTable_4Work1_InCash, d.ID_InputDoc_41Cash, d.IDMain_41Cash, Means::Cash, kCashStored);
    storeMeans(m, m.MemTable_4Work_InBank, d.ID_InputDoc_4Bank, d.IDMain_4Bank, Means::Bank, kBankStored);
    storeCheques(m);
    storeMeans(m, m.MemTable_4Work_InOther, d.ID_InputDoc_4Other, d.IDMain_4Other, Means::Other, kOtherStored);
    // A new invoice takes its number as the save commits: the texts that
    // name it are written then.
    if (m_invoiceRecord.number > 0)
        storeNumberedParts(m);
    else
        CommitWork::add(m_ctx.db, [this, &m] {
            // The invoice is read again because the number and the reference texts from the first
            // reading lack the number it has now taken. The pairs need no second look: they hold
            // copies of the lines as stored.
            readInvoice(m);
            storeNumberedParts(m);
        });
}

// Needs m_invoice to be set. It fills both m_invoiceRecord and m_refs, which writePair uses, so
// the two belong to the same reading.
void SettlementSave::readInvoice(const SettlementModel &m)
{
    const TPaymentWorkStuffDetails &h = m.PaymentWorkStuffDetails;
    TMain1WorkStuff invoice;
    if (!DocumentServices(m_ctx).PRO_Get_1MainWorkStuff(m_invoice, invoice))
        throw StageFailed(u"فاکتور یافت نشد"_s);
    m_invoiceRecord = {invoice.Id_WokInput, invoice.PaperNum,       invoice.Mn_Explanation, invoice.Transferee,
                       invoice.CarNumber,   h.AccName,              h.Edt_4DescName};
    m_refs = SettlementVoucherTexts::referencesOf(m_invoiceRecord, m.Caption4Item_In);
}

// The voucher pairs of every line stored and the installment plan.
void SettlementSave::storeNumberedParts(SettlementModel &m)
{
    for (const PendingPair &pair : std::as_const(m_pairs))
        writePair(pair.means, pair.kind, m, pair.line, pair.notesAccount);
    // Emptied once posted, so that a further call cannot post the same pairs twice.
    m_pairs.clear();
    storeInstallments(m);
    if (m_hooks.stageHook)
        m_hooks.stageHook(kVoucherRowsStored);
    m_level = kVoucherRowsStored;
}

// The lines taken out of the tables since they were loaded. A paid cheque
// is a document of its own and goes whole, its leaf freed.
void SettlementSave::removeLines(SettlementModel &m)
{
    writer().removeLines(m.removedLineIds);
}

// Every document of one settlement shares the voucher, date and paper number; the rest differs by
// means. Callers must keep the id returned, as their lines refer to it.
qint64 SettlementSave::writeHeader(const SettlementModel &m, qint64 id, int kind, qint64 account,
                                   const QString &accountDesc, const QString &explanation, double profit)
{
    SettlementDocumentWriter::Header h;
    h.id = id;
    h.voucher = m_voucher;
    h.date = m.MaskDate4_WorkDoc;
    h.paper = m.PaymentWorkStuffDetails.Edt_4PaperNum;
    h.account = account;
    h.accountDesc = accountDesc;
    h.explanation = explanation;
    h.kind = kind;
    h.profit = profit;
    return writer().writeHeader(h);
}

void SettlementSave::writeLine(SettlementLine &line)
{
    writer().writeLine(line);
}

// A fresh writer for each call, so no state passes between stages through it. The texts are those
// for a document and for a line that could not be stored.
SettlementDocumentWriter SettlementSave::writer()
{
    return SettlementDocumentWriter(m_ctx, {u"سند تسویه ذخیره نشد"_s, u"ردیف تسویه ذخیره نشد"_s});
}

void SettlementSave::writePair(Means means, int kind, const SettlementModel &m, const SettlementLine &line,
                               qint64 notesAccount)
{
    const QList<SettlementVoucherTexts::Row> rows =
        SettlementVoucherTexts::pairOf(means, m.invoiceKind(), line, m_refs, m_invoiceRecord,
                                       m.PaymentWorkStuffDetails.invoiceAccount(), notesAccount);
    for (const SettlementVoucherTexts::Row &r : rows) {
        ChequeVoucherRow row;
        row.voucher = m_voucher;
        row.account = r.account;
        row.text = r.text;
        row.debit = r.debit;
        row.credit = r.credit;
        row.sourceKind = kind;
        // The line has to be stored before its pair is queued, because this id ties the voucher
        // row to it.
        row.sourceId = line.id;
        row.document = line.Id_Main;
        row.user = m_ctx.app.UserID;
        row.insert(m_ctx.caller);
    }
}

void SettlementSave::recordLeaves(qint64 bank, qint64 header)
{
    writer().recordLeaves(bank, 0, header);
}

void SettlementSave::deleteDocument(qint64 &headerId)
{
    writer().deleteDocument(headerId);
}

// Cash, card or bank and other accounts: one document of the means with
// every line, and the voucher pair of each line.
void SettlementSave::storeMeans(SettlementModel &m, QList<SettlementLine> &lines, int kind, qint64 &headerId,
                                Means means, int level)
{
    // The hook hears the level before the work starts, whereas m_level takes it only after the
    // lines are written.
    if (m_hooks.stageHook)
        m_hooks.stageHook(level);
    const TPaymentWorkStuffDetails &h = m.PaymentWorkStuffDetails;
    // A means emptied by the user must also lose the document an earlier save gave it.
    if (lines.isEmpty()) {
        deleteDocument(headerId);
        return;
    }
    // headerId refers to the model's own field, so the id stays with the model for the next save,
    // and a rollback restores it with the model.
    headerId = writeHeader(m, headerId, kind, h.invoiceAccount(), h.Edt_4DescName, h.Edt_4Explan);
    for (SettlementLine &line : lines) {
        line.Id_Main = headerId;
        // The stored date is the application's working date and replaces the one the line was
        // shown with.
        line.WorkDate = m_ctx.app.Tarikh_Main;
        line.InpUnit_Code = m.invoiceKind();
        line.Id_InpUnit = m_invoice;
        writeLine(line);
    }
    m_level = level;
    if (SettlementModel::sumOf(lines) <= 0)
        return;
    // Queued after the loop above, so each copy carries its document id and what writeLine left in
    // the line. Of lines with 500, 0, and 200 without an account, only the 500 gets a voucher
    // pair.
    for (const SettlementLine &line : std::as_const(lines))
        if (line.Id_Acc != 0 && line.Fee > 0)
            m_pairs << PendingPair{means, kind, line, 0};
}

void SettlementSave::storeCheques(SettlementModel &m)
{
    if (m_hooks.stageHook)
        m_hooks.stageHook(kChequesStored);
    if (m.MemTable_4Work_InChec.isEmpty()) {
        // Received cheques share one document, which goes when none is left. Paid cheques have a
        // document each, and those are dealt with by removeLines.
        if (m.Details4Doc.ID_InputDoc_4Check == 3)
            deleteDocument(m.Details4Doc.IDMain_4Check);
        return;
    }
    if (SettlementModel::sumOf(m.MemTable_4Work_InChec) <= 0)
        return;
    if (m.Details4Doc.ID_InputDoc_4Check == 2)
        storePaidCheques(m);
    else
        storeReceivedCheques(m);
    m_level = kChequesStored;
}

// One document per paid cheque, on the company's bank account; its leaf is
// recorded as used by that document.
void SettlementSave::storePaidCheques(SettlementModel &m)
{
    const TPaymentWorkStuffDetails &h = m.PaymentWorkStuffDetails;
    const qint64 notes = m_hooks.accAuto ? m_hooks.accAuto(2) : 0;
    // Checked before the first document is written, as each pair needs the notes account.
    if (notes <= 0)
        throw StageFailed(u"حساب اسناد پرداختنی تعریف نشده است"_s);
    const QString lineName =
        h.Edt_4DescName.isEmpty() ? h.AccName : h.AccName + u" - "_s + h.Edt_4DescName;
    for (SettlementLine &line : m.MemTable_4Work_InChec) {
        // The document stands on the bank account, while the line below stands on the invoice's
        // account. A new cheque arrives with Id_Main 0, a stored one with the document it already
        // has.
        const qint64 header =
            writeHeader(m, line.Id_Main, 2, line.IDAcc_Main, line.AccDesc_Main, h.Edt_4Explan);
        // Overwritten for each cheque, so after the loop it names the document of the last one;
        // the lines keep their own ids.
        m.Details4Doc.IDMain_4Check = header;
        line.Id_Main = header;
        line.Id_Acc = h.invoiceAccount();
        line.AccDesc = lineName;
        // A holder chosen earlier is kept, and the notes account fills in only where there is
        // none.
        if (line.Id_AccLast == 0)
            line.Id_AccLast = notes;
        line.InpUnit_Code = m.invoiceKind();
        line.Id_InpUnit = m_invoice;
        writeLine(line);
        m_pairs << PendingPair{Means::PaidCheque, 2, line, notes};
        recordLeaves(line.IDAcc_Main, header);
    }
}

void SettlementSave::storeReceivedCheques(SettlementModel &m)
{
    const TPaymentWorkStuffDetails &h = m.PaymentWorkStuffDetails;
    qint64 &header = m.Details4Doc.IDMain_4Check;
    header = writeHeader(m, header, 3, h.invoiceAccount(), h.Edt_4DescName, h.Edt_4Explan);
    for (SettlementLine &line : m.MemTable_4Work_InChec) {
        line.Id_Main = header;
        line.InpUnit_Code = m.invoiceKind();
        line.Id_InpUnit = m_invoice;
        writeLine(line);
    }
    const qint64 notes = m_hooks.accAuto ? m_hooks.accAuto(3) : 0;
    // The document and its lines are already written here, but the exception rolls them back with
    // the rest of the save.
    if (notes <= 0)
        throw StageFailed(u"حساب اسناد دریافتنی تعریف نشده است"_s);
    // All the lines are stored, yet only complete ones reach the voucher.
    for (const SettlementLine &line : std::as_const(m.MemTable_4Work_InChec))
        if (SettlementLineRules::isComplete(Table::ReceivedCheques, line))
            m_pairs << PendingPair{Means::ReceivedCheque, 3, line, notes};
}

// The plan: one document of its rows with the monthly profit; no voucher
// rows.
void SettlementSave::storeInstallments(SettlementModel &m)
{
    if (m_hooks.stageHook)
        m_hooks.stageHook(kInstallmentsStored);
    const TPaymentWorkStuffDetails &h = m.PaymentWorkStuffDetails;
    const long double percent = InstallmentPlan::percentOf(m.Ed_InstallmentProfitCent);
    // The edit is rewritten from the parsed value, so it shows the percentage that is stored.
    m.Ed_InstallmentProfitCent = InstallmentPlan::percentText(percent);
    qint64 &header = m.Details4Doc.IDMain_4Installment;
    QList<SettlementLine> &rows = m.MemTable4_Installment;
    if (rows.isEmpty()) {
        deleteDocument(header);
        return;
    }
    const QString number = QString::number(m_invoiceRecord.number);
    const QString caption = m.Caption4Item_In.WorkCaption;
    header = writeHeader(m, header, m.Details4Doc.ID_InputDoc_4Installment, h.invoiceAccount(), m.accountCaption,
                         h.Edt_4Explan + u" -"_s + caption + u" "_s + number, double(percent));
    for (SettlementLine &row : rows) {
        // Rows with another status keep the account, type and date they have.
        if (row.Id_Status == 1) {
            row.Id_AccLast = h.invoiceAccount();
            row.CommericalType = 1;
            row.DateLastWork = m.DocDate4_WorkStuff;
        }
        // Keeps the reference from being added again at each save. With caption Sale and number
        // 125, "May" becomes "May -Sale 125", and the next save finds 125 and leaves it alone.
        if (!row.Explanation.trimmed().contains(number))
            row.Explanation = row.Explanation.trimmed() + u" -"_s + caption.trimmed() + u" "_s + number;
        row.Id_Main = header;
        row.InpUnit_Code = m.invoiceKind();
        row.Id_InpUnit = m_invoice;
        writeLine(row);
    }
}
