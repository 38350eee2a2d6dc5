/*
 * Checks a group payment and stores it as documents, lines and vouchers within one transaction,
 * together with the opener's final save when there is one. The checks in checksPass run first and
 * may drop lines from the model; PRO_Save_CashRowDoc then finds the voucher, deletes removed lines
 * and stores cash, bank, cheques, other accounts and the plan in that order. The voucher and
 * invoice ids found at the start are members that the later steps put on what they write. A
 * failing step throws, and save then restores the model and the opener's ids.
 */
#include "treasury/settlement/group/GroupPaymentSave.h"

#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentRecords.h"
#include "hub/documents/DocumentServices.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/SavepointScope.h"
#include "platform/data/TransactionScope.h"
#include "platform/widgets/DisplayFormat.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/SolarDateProcedures.h"
#include "shared/TAppDetail.h"
#include "treasury/settlement/InstallmentPlan.h"
#include "treasury/settlement/SettlementDocumentWriter.h"
#include "treasury/settlement/SettlementLevels.h"
#include "treasury/settlement/SettlementLineRules.h"
#include "treasury/settlement/group/GroupPaymentModel.h"


using namespace Qt::Literals::StringLiterals;
using Table = SettlementLineRules::Table;

namespace {

using namespace SettlementLevels;
constexpr int kPlanStored = kInstallmentsStored;
// Handed to the stage hook only; m_level never takes this value.
constexpr int kCheckBooks = 700;
// Only with this value in TS4_ShowErrorFalseFeePayment is a difference between due and paid
// questioned; any other value lets it pass.
constexpr int kWarnOnDifference = 11;
constexpr int kPaid = 4;
constexpr int kDetailAccount = 11;

using StageFailed = SettlementStageFailed;

} // namespace

GroupPaymentSave::GroupPaymentSave(DocumentEngineContext &ctx, SolarDateProcedures &dates, Hooks hooks)
    : m_ctx(ctx), m_dates(dates), m_hooks(std::move(hooks))
{
}

void GroupPaymentSave::say(const QString &text, const QString &button) const
{
    if (m_ctx.prompts.message)
        m_ctx.prompts.message(text, u"خطا"_s, button, mtError);
}

// Called before the work of a stage, while m_level is raised only after it. An exception derived
// from std::exception that leaves the hook fails the save like an error of the stage itself.
void GroupPaymentSave::stage(int level)
{
    if (m_hooks.stageHook)
        m_hooks.stageHook(level);
}

GroupPaymentSave::Outcome GroupPaymentSave::save(GroupPaymentModel &m)
{
    TPaymentGroupHandOver &h = m.handOver;
    // Cleared first, so the opener finds true only after a committed save.
    h.TS4_SaveWork_OnThisForm = false;
    m_level = 0;
    h.DocDate4_WorkStuff = m.MaskEdit_WorkDate;
    if (m_ctx.dateCheck && !m_ctx.dateCheck(m.MaskEdit_WorkDate))
        return Outcome::Stopped;
    // Stays false after a successful save and is set again by the next startShowing; the stopped
    // and failed paths set it back themselves.
    m.TS4_NotGoToSaveWork_EnableAllKey = false;
    // The checks edit the model, for instance by dropping empty lines. Those edits remain when the
    // save stops or rolls back, because the copy used for restoring is taken after them.
    if (!checksPass(m)) {
        m.TS4_NotGoToSaveWork_EnableAllKey = true;
        return Outcome::Stopped;
    }

    // What the save writes into the model and the opener's ids go back as
    // they were when it rolls back.
    const GroupPaymentModel before = m;
    // The hand-over holds pointers to the opener's ids, so copying the model does not preserve the
    // values behind them; they are kept apart here, and a pointer may be null.
    quint32 *const refs[] = {h.Point2_IDMain_4Work_OnIt, h.Point2_IDMnDoc_4Work_OnIt, h.Point2_Id_WokInput_4Work_OnIt};
    quint32 refsBefore[3] = {};
    for (int i = 0; i < 3; ++i)
        refsBefore[i] = refs[i] ? *refs[i] : 0;
    try {
        TransactionScope transaction(m_ctx.db);
        // The final save comes before the payment because it may write the voucher and invoice ids
        // that findVoucher reads. Either a savepoint that cannot be kept or a false answer throws,
        // so no payment is stored without its invoice.
        if (h.Bit_4FinalSave) {
            SavepointScope finalSave(m_ctx.db);
            const bool saved = h.Bit_4FinalSave();
            if (!finalSave.keep() || !saved)
                throw StageFailed(u"فاکتور ذخیره نشد"_s);
        }
        PRO_Save_CashRowDoc(m);
        transaction.commit();
    } catch (const std::exception &e) {
        // This also brings back line ids and document ids assigned during the failed attempt, so a
        // second try does not point at rows that were rolled back.
        m = before;
        for (int i = 0; i < 3; ++i)
            if (refs[i])
                *refs[i] = refsBefore[i];
        m_level = kFailed;
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, false, u"Saving the group payment failed"_s, u"PRO_Save_CashRowDoc"_s);
        // Only a stage failure carries a text meant for the user, which is shown above the general
        // line; other exceptions go to reportError alone.
        const auto *stageFailed = dynamic_cast<const StageFailed *>(&e);
        say((stageFailed ? stageFailed->text() + u"\r\r"_s : QString())
            + u"پرداخت ذخیره نشد"_s);
        // The restored copy was taken while this flag was false, so it has to be set after the
        // restoring.
        m.TS4_NotGoToSaveWork_EnableAllKey = true;
        return Outcome::Failed;
    }
    h.TS4_SaveWork_OnThisForm = true;
    return Outcome::Saved;
}

// The order matters: incomplete lines go before the dates are tested, and the totals come last so
// that they count only the lines that remain.
bool GroupPaymentSave::checksPass(GroupPaymentModel &m)
{
    TPaymentGroupHandOver &h = m.handOver;
    if (h.InpOut_IDAcc4_GroupTafsili <= 0) {
        say(u"حساب انتخاب نشده است"_s);
        return false;
    }
    // A missing detail account is an error only when the account's flag says it needs one.
    if (h.InpOut_IdAcc4_Tafsili == 0 && h.InpOut_Ts4Tafsili_GroupTafsili == kDetailAccount) {
        say(u"حساب تفصیل انتخاب نشده است"_s);
        return false;
    }
    // Must be set before chequesReady, which copies it onto received cheques.
    m.InpOut_CommericalType = 1;
    // A row sent to its terminal and not paid is never stored as paid.
    for (const GroupPaymentRow &row : std::as_const(m.paymentGroup)) {
        if (row.PcPosResultIntCode == GroupActionCells::kNotPaid) {
            say(SettlementLineRules::cardUnpaidMessage());
            return false;
        }
    }
    if (h.Ts_4NewDoc)
        for (SettlementLine &l : m.cheques)
            l.DateLastWork = h.DocDate4_WorkStuff;
    if (!chequesReady(m))
        return false;
    // Walking backwards keeps the indexes still to be visited valid while lines are removed. A
    // line needs both an account and an amount to stay; a stored one that goes is noted for
    // removeLines.
    for (qsizetype i = m.others.size() - 1; i >= 0; --i) {
        SettlementLine &l = m.others[i];
        if (l.Id_Acc > 0 && l.Fee != 0) {
            if (h.Ts_4NewDoc)
                l.DateLastWork = h.DocDate4_WorkStuff;
            continue;
        }
        if (l.id > 0)
            m.removedLineIds << l.id;
        m.others.removeAt(i);
    }
    for (const SettlementLine &l : std::as_const(m.cheques))
        if (!m_dates.PRO_Ts_Tarikh(QString(), l.WorkDate, false, false, false, true, false))
            return false;
    if (m.kinds.hasPlan()) {
        // Every plan row must pass the date test, those with a zero amount included, as they are
        // dropped only afterwards.
        for (const SettlementLine &l : std::as_const(m.plan))
            if (!m_dates.PRO_Ts_Tarikh(QString(), l.WorkDate, false, false, false, true, false))
                return false;
        for (qsizetype i = m.plan.size() - 1; i >= 0; --i) {
            if (m.plan.at(i).Fee != 0)
                continue;
            if (m.plan.at(i).id > 0)
                m.removedLineIds << m.plan.at(i).id;
            m.plan.removeAt(i);
        }
    }
    return totalsAccepted(m);
}

// Complete cheques stay (a received one still at the cash box takes its
// holder); an incomplete new one goes, an incomplete stored one stops the
// save.
bool GroupPaymentSave::chequesReady(GroupPaymentModel &m)
{
    const TPaymentGroupHandOver &h = m.handOver;
    const Table table = m.kinds.paysCheques() ? Table::PaidCheques : Table::ReceivedCheques;
    for (qsizetype i = m.cheques.size() - 1; i >= 0; --i) {
        SettlementLine &l = m.cheques[i];
        if (SettlementLineRules::isComplete(table, l)) {
            // Status 1 is the state a new cheque line starts in; a cheque in any other status
            // keeps the holder and date it already has.
            if (table == Table::ReceivedCheques && l.Id_Status == 1) {
                l.Id_AccLast = m.InpOut_IDAcc4_AutoGroupTafsili;
                l.ID_AccLastTafsili = m.InpOut_IDAcc4_AutoTafsili;
                l.CommericalType = m.InpOut_CommericalType;
                l.DateLastWork = h.DocDate4_WorkStuff;
            }
            continue;
        }
        if (!h.Ts_4NewDoc && l.id >= 1) {
            say(SettlementLineRules::badChequeMessage(), u"برگشت"_s);
            return false;
        }
        m.cheques.removeAt(i);
    }
    return true;
}

// Answers true when the save may go on. With 1,000,000 due, 400,000 in cash and 500,000 in
// cheques, the total is 900,000 and the question is asked if warnings are on. Plan rows do not
// count, so an invoice partly left to installments is questioned too.
bool GroupPaymentSave::totalsAccepted(GroupPaymentModel &m)
{
    const TPaymentGroupHandOver &h = m.handOver;
    m.PRO_CalculateFee();
    const qint64 total = m.grandTotal();
    if (total == h.InpOut_Fee_Final || h.TS4_ShowErrorFalseFeePayment != kWarnOnDifference)
        return true;
    const QString twoLines = u"\r\r"_s;
    const QString due = DisplayFormat::groupThousands(h.InpOut_Fee_Final);
    const QString paid = DisplayFormat::groupThousands(total);
    QString text;
    quint16 focus = 0;
    if (m.kinds.isInvoice() || m.kinds.isGroup()) {
        text = u"مبلغ فاکتور: "_s + due + twoLines + u"جمع مبلغ پرداختی: "_s + paid + twoLines
               + u"مبلغ فاکتور با مبلغ پرداختی اختلاف دارد"_s + twoLines + u"فاکتور ذخیره شود"_s;
        focus = 1;
    } else if (m.kinds.isInstallment()) {
        // An installment payment with no amount at all is refused without a question.
        if (total == 0)
            return false;
        text = u"مبلغ ورودی قسط: "_s + due + twoLines + u"جمع مبلغ پرداختی: "_s + paid + twoLines
               + u"مبلغ قسط با مبلغ پرداختی اختلاف دارد"_s + twoLines + u"پرداختی ذخیره شود"_s;
    } else {
        return false;
    }
    // With no question prompt set the answer is no, and only mrOk lets the save continue.
    return m_ctx.prompts.question && m_ctx.prompts.question(text, u"هشدار"_s, u"خیر"_s, u"بله"_s, mtWarning, focus) == mrOk;
}

// Runs inside the transaction opened by save. The voucher id must be known before any header is
// written, and removed lines are deleted before new ones are stored. m_level starts as failed and
// ends at the last stage that stored something.
void GroupPaymentSave::PRO_Save_CashRowDoc(GroupPaymentModel &m)
{
    m_level = kFailed;
    m_voucher = m_invoice = 0;
    m_number = 0;
    stage(kVoucherFound);
    // Returning here is a success: the transaction is still committed with whatever the final save
    // wrote. Installment payments ignore this setting.
    if ((m.kinds.isInvoice() || m.kinds.isGroup()) && m_hooks.SaveDoc4Work == kNoAccountingDocuments) {
        m_level = kNothingStored;
        return;
    }
    // A mode without kinds of its own (a pre-invoice shown first) has no
    // documents to write.
    if (m.kinds.cash == 0) {
        m_level = kNothingStored;
        return;
    }
    findVoucher(m);
    removeLines(m);

    stage(kCashStored);
    // A row that is neither cash nor bank also passes through here; it loses its earlier line and
    // gets no new one.
    for (GroupPaymentRow &row : m.paymentGroup)
        if (!row.isBank())
            storeGroupRow(m, row);
    stage(kBankStored);
    for (GroupPaymentRow &row : m.paymentGroup)
        if (row.isBank())
            storeGroupRow(m, row);

    stage(kChequesStored);
    // Removed lines have already been processed, so a stored cheque with a zero amount is deleted
    // directly instead of being noted.
    for (qsizetype i = m.cheques.size() - 1; i >= 0; --i) {
        if (m.cheques.at(i).Fee != 0)
            continue;
        if (m.cheques.at(i).id > 0)
            m_ctx.caller.call(u"AC_ConfigChekLv01_Delete"_s, {{u"@ID"_s, m.cheques.at(i).id}});
        m.cheques.removeAt(i);
    }
    if (m.cheques.isEmpty()) {
        // Paid cheques are documents of their own and stay as stored.
        if (!m.kinds.paysCheques())
            deleteDocument(m.IDMain4_Check);
    } else if (m.kinds.paysCheques()) {
        storePaidCheques(m);
    } else {
        storeReceivedCheques(m);
    }

    stage(kOtherStored);
    storeOthers(m);
    // Rewrites the percentage in its normal text form before storePlan reads it, and does so in
    // modes without a plan as well.
    m.Ed_InstallmentProfitCent = InstallmentPlan::percentText(InstallmentPlan::percentOf(m.Ed_InstallmentProfitCent));
    if (m.kinds.hasPlan()) {
        stage(kPlanStored);
        storePlan(m);
    }
    stage(kCheckBooks);
    updateCheckBooks(m);
}

// The voucher the documents are posted in: the invoice's (which its final
// save has just written), or for an installment payment one of its own,
// dated the payment date.
void GroupPaymentSave::findVoucher(GroupPaymentModel &m)
{
    const TPaymentGroupHandOver &h = m.handOver;
    if (m.kinds.isInvoice() || m.kinds.isGroup()) {
        // The opener's pointers come first because the final save may just have filled them; the
        // values in the hand-over serve when a pointer is null.
        m_invoice = h.Point2_IDMain_4Work_OnIt ? *h.Point2_IDMain_4Work_OnIt : h.IDMainWorkStuff_WorkStuff2Payment;
        m_voucher = h.Point2_IDMnDoc_4Work_OnIt ? *h.Point2_IDMnDoc_4Work_OnIt : h.IDMnDoc_4UseInSave;
        m_number = h.Point2_Id_WokInput_4Work_OnIt ? *h.Point2_Id_WokInput_4Work_OnIt : h.InpOut_Id4_WorkStuff;
        if (m_voucher <= 0)
            throw StageFailed(noVoucherMessage());
    } else if (m.kinds.isInstallment()) {
        // This branch leaves m_invoice and m_number at 0, so the lines of an installment payment
        // carry no invoice id.
        TMainDocHeader header;
        header.DocDate_In = m.MaskEdit_WorkDate;
        header.Explanation_In = m.Ed_WorkExplan;
        header.Ts4StatusDoc_In = 11;
        header.InpUnit_Code_In = m.kinds.mode;
        header.Work_ID = 1;
        m_voucher = DocumentServices(m_ctx).PRO_CreateEdit_MainDoc(header);
        if (m_voucher <= 0)
            throw StageFailed(u"سند حسابداری پرداخت ذخیره نشد"_s);
    }
    m_level = kVoucherFound;
}

void GroupPaymentSave::removeLines(GroupPaymentModel &m)
{
    SettlementDocumentWriter(m_ctx).removeLines(m.removedLineIds);
}

// An installment payment marks its lines with the kind of the means, any other mode with the mode
// itself: cash in mode 320001 gives 1101, cash in a sale gives 6.
int GroupPaymentSave::lineKind(const GroupPaymentModel &m, int meansKind) const
{
    return m.kinds.isInstallment() ? meansKind : m.kinds.mode;
}

// The ending is tested first so that saving again does not append it twice: "rent" with the
// payment text "May" becomes "rent _May" and then stays so.
QString GroupPaymentSave::withPaymentText(const GroupPaymentModel &m, const QString &text) const
{
    const QString suffix = u" _"_s + m.Ed_WorkExplan;
    return text.endsWith(suffix) ? text : text + suffix;
}

// A row's earlier line goes whatever its amount; a row with an amount gets
// a document of its own with one line on the counterpart.
void GroupPaymentSave::storeGroupRow(GroupPaymentModel &m, GroupPaymentRow &row)
{
    const TPaymentGroupHandOver &h = m.handOver;
    if (row.IDMainChek > 0) {
        m_ctx.caller.call(u"AD_Del1MainRowCheck"_s, {{u"@IDMainCheck_In"_s, row.IDMainChek},
                                                     {u"@InpUnitCode_In"_s, row.MainChekID_Input},
                                                     {u"@IdInpUnit_In"_s, row.IDRowChekLv01},
                                                     {u"@IDMainDoc_In"_s, row.ID_Doc}});
        // The ids are cleared because the row may end here with no amount, and must then no longer
        // refer to the deleted document.
        row.IDMainChek = row.IDRowChekLv01 = row.ID_Doc = 0;
        row.MainChekID_Input = 0;
    }
    if (row.Fee <= 0 || !(row.isCash() || row.isBank()))
        return;
    const int kind = row.isCash() ? m.kinds.cash : m.kinds.bank;
    // The id is always 0, so each save writes a new document in place of the one deleted above.
    const qint64 header =
        writeHeader(m, 0, kind, row.Id_Acc, row.IDTafsili, row.headerDescription(), m.Ed_WorkExplan);
    // The means is the account of the header and the last holder of the line, while the line's own
    // account is the counterpart.
    SettlementLine line;
    line.WorkDate = m.MaskEdit_WorkDate;
    line.Id_Main = header;
    line.Id_Acc = h.InpOut_IDAcc4_GroupTafsili;
    line.IdTafsili = h.InpOut_IdAcc4_Tafsili;
    line.AccDesc = h.InpOut_NameAcc4_GroupTafsili + u" "_s + h.InpOut_NameAcc4_Tafsili + u" "_s + h.InpOut_DescTafsili;
    line.Fee = row.Fee;
    line.Explanation = withPaymentText(m, row.Explanation);
    line.Id_AccLast = row.Id_Acc;
    line.ID_AccLastTafsili = row.IDTafsili;
    line.CommericalType = 1;
    line.Id_Status = 1;
    line.DateLastWork = h.DocDate4_WorkStuff;
    line.InpUnit_Code = lineKind(m, kind);
    line.Id_InpUnit = m_invoice;
    if (row.isBank()) {
        line.IdCostCentral = row.IdCostCentral;
        line.IdProjectCentral = row.IdProjectCentral;
    }
    writeLine(line);
    // Kept on the row so that the next save can delete exactly this document; line.id is read only
    // after writeLine has stored the line.
    row.IDMainChek = header;
    row.IDRowChekLv01 = line.id;
    row.MainChekID_Input = kind;
    row.ID_Doc = m_voucher;
    row.Explanation = line.Explanation;
    m_level = row.isCash() ? kCashStored : kBankStored;
    if (m.kinds.isInstallment())
        markInstallmentsPaid(m, row.Id_Acc, row.IDTafsili);
    // The procedure gets only the header id, so the line has to be stored before this call.
    buildVoucher(header);
}

// One document per paid cheque on its bank. The line carries the
// counterpart and its detail account as the receiver, so the voucher
// debits the counterpart and the paid-cheque lists see the cheque.
void GroupPaymentSave::storePaidCheques(GroupPaymentModel &m)
{
    const TPaymentGroupHandOver &h = m.handOver;
    // The detail account's name is preferred and the group account's name is used when it is
    // blank; a description follows after " - " if there is one.
    const QString name = h.InpOut_NameAcc4_Tafsili.trimmed().isEmpty() ? h.InpOut_NameAcc4_GroupTafsili
                                                                        : h.InpOut_NameAcc4_Tafsili;
    const QString receiver =
        h.InpOut_DescTafsili.trimmed().isEmpty() ? name : name + u" - "_s + h.InpOut_DescTafsili;
    QList<qint64> headers;
    // All headers are written first, then all lines, then all vouchers. A cheque stored earlier
    // passes its own document id and so keeps its document.
    for (SettlementLine &line : m.cheques) {
        const qint64 header = writeHeader(m, line.Id_Main, 2, line.IDAcc_Main, line.IDTafsili_Main, line.AccDesc_Main,
                                          m.Ed_WorkExplan);
        // After the loop this holds only the document of the last cheque; each line's Id_Main is
        // the reliable link.
        m.IDMain4_Check = header;
        line.Id_Main = header;
        line.Id_Acc = h.InpOut_IDAcc4_GroupTafsili;
        line.IdTafsili = h.InpOut_IdAcc4_Tafsili;
        line.AccDesc = receiver;
        line.Explanation = withPaymentText(m, line.Explanation);
        line.InpUnit_Code = lineKind(m, 2);
        line.Id_InpUnit = m_invoice;
        if (m.kinds.isInstallment())
            markInstallmentsPaid(m, line.IDAcc_Main, line.IDTafsili_Main);
        headers << header;
    }
    for (SettlementLine &line : m.cheques)
        writeLine(line);
    m_level = kChequesStored;
    for (const qint64 header : std::as_const(headers))
        buildVoucher(header);
}

// All received cheques share one document on the counterpart. Its id is kept in IDMain4_Check and
// passed in again, so a later save updates the same document.
void GroupPaymentSave::storeReceivedCheques(GroupPaymentModel &m)
{
    const TPaymentGroupHandOver &h = m.handOver;
    m.IDMain4_Check = writeHeader(m, m.IDMain4_Check, 3, h.InpOut_IDAcc4_GroupTafsili, h.InpOut_IdAcc4_Tafsili,
                                  h.InpOut_DescTafsili, m.Ed_WorkExplan);
    for (SettlementLine &line : m.cheques) {
        line.Id_Main = m.IDMain4_Check;
        line.Explanation = withPaymentText(m, line.Explanation);
        line.InpUnit_Code = lineKind(m, 3);
        line.Id_InpUnit = m_invoice;
        writeLine(line);
    }
    m_level = kChequesStored;
    // The holder recorded on the installment is the counterpart here, not a cash box or bank.
    if (m.kinds.isInstallment())
        markInstallmentsPaid(m, h.InpOut_IDAcc4_GroupTafsili, h.InpOut_IdAcc4_Tafsili);
    buildVoucher(m.IDMain4_Check);
}

void GroupPaymentSave::storeOthers(GroupPaymentModel &m)
{
    const TPaymentGroupHandOver &h = m.handOver;
    // Applies the same test as checksPass, but deletes a stored line at once because removeLines
    // has already run.
    for (qsizetype i = m.others.size() - 1; i >= 0; --i) {
        const SettlementLine &l = m.others.at(i);
        if (l.Id_Acc > 0 && l.Fee != 0)
            continue;
        if (l.id > 0)
            m_ctx.caller.call(u"AC_ConfigChekLv01_Delete"_s, {{u"@ID"_s, l.id}});
        m.others.removeAt(i);
    }
    // With no lines left the document has no purpose, so an earlier one is deleted and no voucher
    // is built.
    if (m.others.isEmpty()) {
        deleteDocument(m.IDMain4_Other);
        return;
    }
    m.IDMain4_Other = writeHeader(m, m.IDMain4_Other, m.kinds.other, h.InpOut_IDAcc4_GroupTafsili,
                                  h.InpOut_IdAcc4_Tafsili, h.InpOut_DescTafsili, m.Ed_WorkExplan);
    for (SettlementLine &line : m.others) {
        line.Id_Main = m.IDMain4_Other;
        // These lines are dated today, whatever payment date the header carries.
        line.WorkDate = m.today;
        line.Explanation = withPaymentText(m, line.Explanation);
        line.CommericalType = 1;
        line.Id_Status = 1;
        line.InpUnit_Code = lineKind(m, m.kinds.other);
        line.Id_InpUnit = m_invoice;
        writeLine(line);
    }
    m_level = kOtherStored;
    // One installment row can name only one account, so the last line's is taken; the list cannot
    // be empty at this point.
    if (m.kinds.isInstallment())
        markInstallmentsPaid(m, m.others.last().Id_Acc, m.others.last().IdTafsili);
    buildVoucher(m.IDMain4_Other);
}

// The plan: one document of its rows with the monthly profit; no voucher.
void GroupPaymentSave::storePlan(GroupPaymentModel &m)
{
    const TPaymentGroupHandOver &h = m.handOver;
    // An emptied plan removes its earlier document rather than leaving one without rows.
    if (m.plan.isEmpty()) {
        deleteDocument(m.IDMain4_Installment);
        return;
    }
    const QString number = QString::number(m_number);
    const QString reference = m.kinds.title + u" "_s + number;
    const double profit = double(InstallmentPlan::percentOf(m.Ed_InstallmentProfitCent));
    m.IDMain4_Installment =
        writeHeader(m, m.IDMain4_Installment, m.kinds.installment, h.InpOut_IDAcc4_GroupTafsili,
                    h.InpOut_IdAcc4_Tafsili, h.InpOut_DescTafsili, m.Ed_WorkExplan + u" -"_s + reference, profit);
    for (SettlementLine &row : m.plan) {
        row.Id_Main = m.IDMain4_Installment;
        row.InpUnit_Code = m.kinds.mode;
        row.Id_InpUnit = m_invoice;
        // The reference is added only when the text does not yet contain the invoice number, so
        // with number 1520 a second save leaves the text as it is.
        if (!row.Explanation.contains(number))
            row.Explanation += u" -"_s + reference;
        // Only rows still in status 1 are set to the counterpart; a row that has moved on keeps
        // its holder and its last date.
        if (row.Id_Status == 1) {
            row.AccDesc = h.InpOut_NameAcc4_Tafsili;
            row.Id_Acc = h.InpOut_IDAcc4_GroupTafsili;
            row.IdTafsili = h.InpOut_IdAcc4_Tafsili;
            row.Id_AccLast = h.InpOut_IDAcc4_GroupTafsili;
            row.ID_AccLastTafsili = h.InpOut_IdAcc4_Tafsili;
            row.CommericalType = 1;
            row.DateLastWork = h.DocDate4_WorkStuff;
        }
        writeLine(row);
    }
    m_level = kPlanStored;
}

// Each paid cheque's leaf is recorded as used by its own document, on its
// bank; received cheques use no leaf.
void GroupPaymentSave::updateCheckBooks(const GroupPaymentModel &m)
{
    if (!m.kinds.paysCheques())
        return;
    SettlementDocumentWriter writer(m_ctx);
    for (const SettlementLine &line : m.cheques)
        writer.recordLeaves(line.IDAcc_Main, line.IDTafsili_Main, line.Id_Main);
}

// Gives every document of this save the same voucher, payment date and paper number, so
// findVoucher must have run before it. An id of 0 asks for a new document.
qint64 GroupPaymentSave::writeHeader(const GroupPaymentModel &m, qint64 id, int kind, qint64 account, qint64 tafsili,
                                     const QString &accountDesc, const QString &explanation, double profit)
{
    return SettlementDocumentWriter(m_ctx).writeHeader({id, m_voucher, m.MaskEdit_WorkDate, m.Ed_WorkPaper, account,
                                                        tafsili, accountDesc, explanation, kind, profit});
}

void GroupPaymentSave::writeLine(SettlementLine &line)
{
    SettlementDocumentWriter(m_ctx).writeLine(line);
}

// Each stored means calls this for the same picked installment, in the order cash, bank, cheques,
// others, so the account passed last is that of the last means stored.
void GroupPaymentSave::markInstallmentsPaid(const GroupPaymentModel &m, qint64 account, qint64 tafsili)
{
    m_ctx.caller.call(u"AU_UpDateRowChek_AccLastStatus"_s, {{u"@IdAccLast_In"_s, account},
                                                            {u"@IDAccLastTafsili_In"_s, tafsili},
                                                            {u"@IdStatus_In"_s, kPaid},
                                                            {u"@DateLastWork_In"_s, m.MaskEdit_WorkDate},
                                                            {u"@IDRow_4UpDate"_s, m.handOver.IDRow4_SelInstallment}});
}

void GroupPaymentSave::buildVoucher(qint64 header)
{
    m_ctx.caller.call(u"AA_CreateDocFromMainCheck"_s, {{u"@IdMain_In"_s, header},
                                                       {u"@SaveDoc4Work"_s, 11},
                                                       {u"@OnlyAutoAcc2Doc"_s, 10},
                                                       {u"@OnlyWorkAcc2Doc"_s, 10}});
}

void GroupPaymentSave::deleteDocument(qint64 &header)
{
    SettlementDocumentWriter(m_ctx).deleteDocument(header);
}
