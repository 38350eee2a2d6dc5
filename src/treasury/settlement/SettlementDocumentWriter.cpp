/*
 * Turns the headers, lines and removals of a payment's save into stored-procedure calls through
 * the engine context's caller. writeHeader returns the id that lines carry in Id_Main; writeLine
 * sends that field as it finds it, so the header is written and its id put into the lines
 * beforehand. Ids of 0 or less mean a row not yet stored, and the ids held by the caller are
 * updated in place. A stage that fails throws and undoes nothing itself, so the calls belong
 * inside a transaction that the save rolls back.
 */
#include "treasury/settlement/SettlementDocumentWriter.h"

#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/ChequeLeafLinks.h"
#include "treasury/settlement/SettlementLine.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The ID_Input of a paid cheque, the kind that removeLines takes out together with its whole
// document.
constexpr int kPaidCheque = 2;

} // namespace

// The context is held by reference, so it must outlive the writer; the failure texts are the
// defaults of Failures.
SettlementDocumentWriter::SettlementDocumentWriter(DocumentEngineContext &ctx) : m_ctx(ctx), m_failures() {}

SettlementDocumentWriter::SettlementDocumentWriter(DocumentEngineContext &ctx, Failures failures)
    : m_ctx(ctx), m_failures(std::move(failures))
{
}

qint64 SettlementDocumentWriter::writeHeader(const Header &h)
{
    // The same user id is sent twice below, as @Id_WorkUser and as @IdUser. @Id_Work follows from
    // the id: 1 when it is 0 or less and a header is created, 2 when an existing one is edited.
    const int user = int(m_ctx.app.UserID);
    const qint64 written = m_ctx.caller
                               .call(u"AA_CreateEdit_MainChek"_s, {{u"@id"_s, h.id},
                                                                   {u"@ID_Doc"_s, h.voucher},
                                                                   {u"@DocDate"_s, h.date},
                                                                   {u"@PaperNum"_s, h.paper},
                                                                   {u"@Id_Acc"_s, h.account},
                                                                   {u"@IDTafsili_In"_s, h.tafsili},
                                                                   {u"@AccDesc"_s, h.accountDesc},
                                                                   {u"@Explanation"_s, h.explanation},
                                                                   {u"@CommericalType"_s, 1},
                                                                   {u"@Id_WorkUser"_s, user},
                                                                   {u"@ID_Input"_s, h.kind},
                                                                   {u"@ProfitCent_In"_s, h.profit},
                                                                   {u"@YearsID_In"_s, int(m_ctx.app.YearsID)},
                                                                   {u"@IdUser"_s, user},
                                                                   {u"@Id_Work"_s, h.id <= 0 ? 1 : 2}})
                               .Expr1();
    // The procedure answers with the header's id, so 0 or less means nothing was stored.
    if (written <= 0)
        throw SettlementStageFailed(m_failures.header);
    return written;
}

void SettlementDocumentWriter::writeLine(SettlementLine &line)
{
    // These parameters are common to insert and update. An empty date goes out as 0000/00/00
    // rather than as an empty string.
    ProcParams p{{u"@Id_Main"_s, line.Id_Main},
                 {u"@WorkDate"_s, line.WorkDate.isEmpty() ? u"0000/00/00"_s : line.WorkDate},
                 {u"@Id_Acc"_s, line.Id_Acc},
                 {u"@IDTafsili"_s, line.IdTafsili},
                 {u"@AccDesc"_s, line.AccDesc},
                 {u"@ChekNumber"_s, line.ChekNumber},
                 {u"@ChekAccNumber"_s, line.ChekAccNumber},
                 {u"@SayyadNum"_s, QString()},
                 {u"@Fee"_s, line.Fee},
                 {u"@Explanation"_s, line.Explanation},
                 {u"@CommericalType"_s, line.CommericalType},
                 {u"@Id_Status"_s, line.Id_Status},
                 {u"@Id_AccLast"_s, line.Id_AccLast},
                 {u"@ID_AccLastTafsili"_s, line.ID_AccLastTafsili},
                 {u"@DateLastWork"_s, line.DateLastWork},
                 {u"@IdCostCentral"_s, line.IdCostCentral},
                 {u"@IdProjectCentral"_s, line.IdProjectCentral},
                 {u"@InpUnit_Code"_s, line.InpUnit_Code},
                 {u"@Id_InpUnit"_s, line.Id_InpUnit},
                 {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}};
    // A stored line is updated in place and keeps its id; the cheque-book leaf is sent only on
    // insert, and this path does not check an answer.
    if (line.id > 0) {
        p.set(u"@ID"_s, line.id);
        m_ctx.caller.call(u"AC_ConfigChekLv01_Update"_s, p);
        return;
    }
    p.set(u"@IdCheckBook"_s, line.IdCheckBook);
    // The new id goes back into the caller's line, so writing the same line again updates it
    // instead of inserting a second row.
    line.id = m_ctx.caller.call(u"AC_ConfigChekLv01_Insert"_s, p).Expr1();
    if (line.id <= 0)
        throw SettlementStageFailed(m_failures.line);
}

void SettlementDocumentWriter::deleteDocument(qint64 &header)
{
    // A means that has no document yet is nothing to delete, which lets callers pass their header
    // id unchecked.
    if (header <= 0)
        return;
    m_ctx.caller.call(u"AD_Del1MainRowCheck"_s, {{u"@IDMainCheck_In"_s, header},
                                                 {u"@InpUnitCode_In"_s, 0},
                                                 {u"@IdInpUnit_In"_s, 0},
                                                 {u"@IDMainDoc_In"_s, 0}});
    // Clearing the caller's id makes a second call do nothing and lets a later save create a new
    // header.
    header = 0;
}

void SettlementDocumentWriter::removeLines(QList<qint64> &ids)
{
    // Each line is read back first, because its current kind and status decide how it may be
    // removed. A refusal throws part way, when earlier lines have already been deleted, and leaves
    // ids uncleared.
    for (const qint64 id : std::as_const(ids)) {
        const DataSet line = m_ctx.caller.call(u"AV_ViewChek_4Lv01"_s, {{u"@IDRow_In"_s, id}, {u"@IDMain_In"_s, 0}});
        // A line that is no longer stored, or an answer for another row, is passed over without an
        // error.
        if (line.IsEmpty() || line.value(u"IDRow"_s).toLongLong() != id)
            continue;
        const int kind = line.value(u"ID_Input"_s).toInt();
        // This check stands before the deletion, so a paid cheque whose status is above 1 is
        // refused with its document untouched.
        if (kind == kPaidCheque && line.value(u"Id_Status"_s).toInt() > 1)
            throw SettlementStageFailed(u"چک "_s + line.value(u"ChekNumber"_s).toString().trimmed()
                                        + u" عملیات خورده است و حذف نمی شود"_s);
        if (kind == kPaidCheque) {
            const qint64 document = line.value(u"IDMain"_s).toLongLong();
            // deleteDocument sets its argument to 0, so it gets a copy and document keeps the id
            // that recordLeaves needs. The leaves are recorded after the deletion, when the
            // document has no lines left to hold them.
            qint64 header = document;
            deleteDocument(header);
            recordLeaves(line.value(u"IDAccMn"_s).toLongLong(), line.value(u"IDTafsiliMn"_s).toLongLong(), document);
        } else if (kind == 320001 || kind == 230001) {
            m_ctx.caller.call(u"AD_InstallmentRow"_s, {{u"@ID"_s, id}});
        } else {
            m_ctx.caller.call(u"AC_ConfigChekLv01_Delete"_s, {{u"@ID"_s, id}});
        }
    }
    // Reached only when no line was refused, so a repeated save does not go through the removed
    // lines again.
    ids.clear();
}

void SettlementDocumentWriter::recordLeaves(qint64 bank, qint64 bankTafsili, qint64 header)
{
    ChequeLeafLinks::record(m_ctx.caller, int(m_ctx.app.UserID), bank, bankTafsili, header);
}
