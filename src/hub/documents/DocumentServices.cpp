/*
 * Runs the stored procedures that a document save is built from and turns their answers into ids,
 * flags and records. Two styles of failure live side by side. The header, read and voucher row
 * calls catch an exception, pass it to report and answer 0 or false, while the stock and
 * production calls let it fly so that the save stops. Names of procedures that may be absent go
 * through requireProcedure first. The fiscal period comes from the session in the shared context,
 * not from the caller.
 */
#include "hub/documents/DocumentServices.h"

#include "database/vocabulary/DocumentKinds.h"
#include "database/vocabulary/InvoicePostingCodes.h"
#include "database/vocabulary/StockCountCodes.h"
#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentHeaderParams.h"
#include "hub/documents/ChequeRowReader.h"
#include "hub/documents/WorkStuffHeaderReader.h"
#include "platform/data/DbError.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/ProcedureRegistry.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

} // namespace

// A statement the engine ended for another workstation's transaction dooms
// the whole save: it goes up to the save, which runs once more, rather than
// leaving an answer of 0 for a step to fail on with the engine's text shown.
void DocumentServices::report(const std::exception &error, const QString &location) const
{
    // The cast gives null for an exception that is not a DbError; such an error is always reported
    // and never rethrown from here.
    const auto *db = dynamic_cast<const DbError *>(&error);
    // Both conditions are needed: with no transaction open there is no enclosing save to run
    // again, so the same error is then reported like any other. Callers must therefore expect
    // report to throw from inside their catch block.
    if (db && db->kind() == DbError::Kind::LostToAnother && m_ctx.db.transactionDepth() > 0)
        throw *db;
    // The reporter is optional. Without one the error leaves no trace but the 0 or false that the
    // calling method answers.
    if (m_ctx.prompts.reportError)
        m_ctx.prompts.reportError(&error, true, QString(), location);
}

// Looks the name up before any call is made, so that the user reads which operation is lacking
// instead of an engine error. It throws rather than answering, and the caller chooses whether to
// catch it, as writeHeader does, or to let it end the save.
void DocumentServices::requireProcedure(const QString &name) const
{
    // Without a registry the test is skipped and the call itself has to fail if the procedure is
    // absent.
    if (m_ctx.registry && !m_ctx.registry->contains(name))
        throw DbError(QStringLiteral("عملیات %1 در این نسخه برنامه وجود ندارد؛ سند ذخیره نمی شود").arg(name));
}

// Common path of the calls that answer a single number. location is the name shown with the error,
// usually the calling method's and not the procedure's. A 0 may be the procedure's own answer or a
// reported failure; the caller cannot tell the two apart.
qint64 DocumentServices::expr1Of(const QString &procedure, const ProcParams &params, const QString &location)
{
    try {
        return m_ctx.caller.call(procedure, params).Expr1();
    } catch (const std::exception &e) {
        report(e, location);
        return 0;
    }
}

// The user and the fiscal period are always the logged-in ones.
qint64 DocumentServices::PRO_CreateEdit_MainDoc(const TMainDocHeader &h)
{
    // The values are matched to the procedure by parameter name, so a renamed parameter has to
    // change on both sides. TMainDocHeader has no field for the user or the period, which keeps a
    // caller from supplying them.
    const ProcParams params{{u"@id_In"_s, h.Id_In},
                            {u"@ID4_UnYr_In"_s, h.ID4_UnYr_In},
                            {u"@DecisiveNum_In"_s, h.DecisiveNum_In},
                            {u"@IdReference_In"_s, h.IdReference_In},
                            {u"@DayNum_In"_s, h.DayNum_In},
                            {u"@DocDayNum_In"_s, h.DocDayNum_In},
                            {u"@DocDate_In"_s, h.DocDate_In},
                            {u"@Explanation_In"_s, h.Explanation_In},
                            {u"@Decisive_In"_s, h.Decisive_In},
                            {u"@DocType_In"_s, h.DocType_In},
                            {u"@GroupNum_In"_s, h.GroupNum_In},
                            {u"@Id_WorkUser_In"_s, m_ctx.app.UserID},
                            {u"@Ts4StatusDoc_In"_s, h.Ts4StatusDoc_In},
                            {u"@Ts4Print_In"_s, h.Ts4Print_In},
                            {u"@Date4Print_In"_s, h.Date4Print_In},
                            {u"@Time4Print_In"_s, h.Time4Print_In},
                            {u"@IDUser4Print_In"_s, h.IDUser4Print_In},
                            {u"@YearsID_In"_s, int(m_ctx.app.YearsID)},
                            {u"@InpUnit_Code_In"_s, h.InpUnit_Code_In},
                            {u"@Work_ID"_s, h.Work_ID}};
    return expr1Of(u"AA_CreateEdit_MainDoc"_s, params, u"PRO_CreateEdit_MainDoc"_s);
}

// Writes one header with the procedure that belongs to the writer and answers the id it gives
// back.
qint64 DocumentServices::writeHeader(DocumentKindProfile::HeaderWriter writer, const DocumentHeader &header,
                                     const DocumentHeaderIds &ids, const MemoryTable *rows)
{
    // A writer with no procedure has nothing to store, so the id the header already carries is
    // answered, which is not a failure even when it is 0.
    const QString procedure = DocumentHeaderParams::procedureOf(writer);
    if (procedure.isEmpty())
        return header.IdMain_4Work;
    // The absence of the procedure is caught here and becomes a reported 0, in line with how a
    // failed call ends; the stock operations further down let the same exception pass.
    try {
        requireProcedure(procedure);
    } catch (const std::exception &e) {
        report(e, procedure);
        return 0;
    }
    const DocumentHeaderParams::Session session{m_ctx.app.UserID, int(m_ctx.app.YearsID)};
    return expr1Of(procedure, DocumentHeaderParams::of(writer, header, ids, rows, session), procedure);
}

// Sends the headers as one table parameter instead of one call each. ids must hold an entry for
// each header, at the same index. The parameters that writeHeader would pass become the columns of
// that table.
QList<qint64> DocumentServices::writeHeaders(DocumentKindProfile::HeaderWriter writer,
                                            const QList<DocumentHeader> &headers, const QList<DocumentHeaderIds> &ids)
{
    const QString procedure = DocumentHeaderParams::procedureOf(writer) + u"_Rows"_s;
    const DocumentHeaderParams::Session session{m_ctx.app.UserID, int(m_ctx.app.YearsID)};
    // Starts with a 0 for each header, so one that the answer does not mention stays marked as not
    // written.
    QList<qint64> written(headers.size(), 0);
    try {
        requireProcedure(procedure);
        DataSet rows;
        for (qsizetype i = 0; i < headers.size(); ++i) {
            const ProcParams params = DocumentHeaderParams::of(writer, headers.at(i), ids.at(i), nullptr, session);
            // The columns are taken from the first header alone; the later ones must yield the
            // same parameters in the same order, since their values are added by position.
            if (i == 0) {
                // Column names lose the leading @ of the parameter, so @DocDate_In becomes
                // DocDate_In.
                QStringList fields;
                for (const QString &name : params.names())
                    fields << (name.startsWith(u'@') ? name.mid(1) : name);
                rows = DataSet(fields);
            }
            QVariantList values;
            for (const auto &item : params.items())
                values << item.second;
            rows.appendRow(values);
        }
        // An empty list makes no call, though a missing procedure has been reported by then.
        if (headers.isEmpty())
            return written;
        // The whole table travels as the single parameter @Rows.
        const DataSet answer = m_ctx.caller.call(procedure, {{u"@Rows"_s, QVariant::fromValue(rows)}});
        // Ids are matched to headers by position and read from the first column. Both limits are
        // checked: with 3 headers and 2 answered rows, the third keeps its 0, and surplus rows are
        // ignored.
        for (qsizetype i = 0; i < answer.allRows().size() && i < written.size(); ++i)
            written[i] = answer.allRows().at(i).value(0).toLongLong();
    } catch (const std::exception &e) {
        report(e, procedure);
        // Drops ids already copied when reading the answer fails midway, so that the caller never
        // sees a half-filled list as success.
        written.fill(0);
    }
    return written;
}

bool DocumentServices::PRO_Get_1MainRowChek(qint64 IDRow_In, qint64 IdMain_In, TMainAndRow_ChekLv01 &r)
{
    // Cleared before the call so that a false answer leaves defaults in the record and not the
    // values of an earlier document.
    r = {};
    try {
        DataSet ds = m_ctx.caller.call(u"AV_ViewChek_4Lv01"_s, {{u"@IDRow_In"_s, IDRow_In}, {u"@IDMain_In"_s, IdMain_In}});
        if (ds.IsEmpty())
            return false;
        // Only the first row is used, whatever number the procedure answers.
        ds.First();
        r = ChequeRowReader::read(ds);
        return true;
    } catch (const std::exception &e) {
        report(e, u"PRO_Get_1MainRowChek"_s);
        return false;
    }
}

bool DocumentServices::PRO_Get_1MainWorkStuff(qint64 IdMain_In, TMain1WorkStuff &r)
{
    r = {};
    try {
        DataSet ds = m_ctx.caller.call(u"AV_MainWorkOnStuff"_s, {{u"@IdMain_In"_s, IdMain_In}});
        if (ds.IsEmpty())
            return false;
        ds.First();
        // Fills the record in place, so a field the reader leaves alone keeps the default set by
        // the reset above.
        WorkStuffHeaderReader::readAll(ds, r);
        return true;
    } catch (const std::exception &e) {
        report(e, u"PRO_Get_1MainWorkStuff"_s);
        return false;
    }
}

// Months 1 to 6 have 31 days, 7 to 12 have 30.
int DocumentServices::PRO_GetDay_4DayNumDoc(const QString &DocDate_4Work, const QString &)
{
    // The year part is required but its value is not used, as the day count starts afresh each
    // year.
    const QStringList parts = DocDate_4Work.trimmed().split(QLatin1Char('/'));
    if (parts.size() != 3)
        return 0;
    // Text that is no number converts to 0 and is then turned away by the range test below.
    const int month = parts.at(1).toInt();
    const int day = parts.at(2).toInt();
    if (month < 1 || month > 12 || day < 1)
        return 0;
    // 186 is the six months of 31 days. For 1403/03/10 this gives 2 * 31 + 10 = 72, and for
    // 1403/08/15 it gives 186 + 30 + 15 = 231.
    return (month <= 6 ? (month - 1) * 31 : 186 + (month - 7) * 30) + day;
}

namespace {

// The source codes a document of the kind tags its voucher rows with: an
// invoice's kind and posting sub-codes, a stock count's kind and the codes
// of its discount, tax and additions pairs, any other kind itself.
QList<int> codesPostedBy(int kind)
{
    using namespace StockCountCodes;
    if (kind == kKind)
        return {kind, kDiscountSource, kTaxSource, kAdditionSource};
    return InvoicePostingCodes::codesOf(kind);
}

} // namespace

// True when every row of the voucher is the document's own: of its kind or
// its posting sub-codes naming it as their document (a cheque, cash or bank
// document's under the ids of its lines, those of a line removed since
// too), a row that names no document under its id or its lines' ids, or the
// rows of its settlement's lines. Rows typed in the
// voucher form belong to the voucher. A voucher merged with a day's other
// vouchers holds rows of other documents, of any kind.
bool DocumentServices::PRO_TsRowDoc_4OneImpUnit(qint64 Id_MainDoc, int ID_Input, MemoryTable *MemTableEh_Work,
                                                qint64 IdMain_4Work)
{
    try {
        // The ids by which a row may name this document: its own, and for the cheque kinds those
        // of its lines as well.
        QSet<qint64> own{IdMain_4Work};
        if (DocumentKinds::isChequeKind(ID_Input)) {
            // The table may be null, closed or lack either column; each case just adds no ids, and
            // the test goes on with those it has.
            for (const QString &name : {u"Id_Main"_s, u"ID"_s}) {
                if (!MemTableEh_Work || !MemTableEh_Work->Active() || !MemTableEh_Work->hasField(name))
                    continue;
                const int field = MemTableEh_Work->fieldIndex(name);
                // Goes by position, without calling First or Next on the caller's table.
                for (int pos = 0; pos < MemTableEh_Work->RecordCount(); ++pos)
                    own.insert(MemTableEh_Work->valueAt(pos, field).toLongLong());
            }
        }
        const QList<int> codes = codesPostedBy(ID_Input);
        DataSet ds = m_ctx.caller.call(u"AV_SourcesOfVoucher"_s, {{u"@Id_Main"_s, Id_MainDoc},
                                                                   {u"@ID_Input"_s, ID_Input},
                                                                   {u"@IdMain_4Work"_s, IdMain_4Work}});
        // A row is the document's when it names the document, whichever of
        // its lines it posts (those taken off since included); a row that
        // names no document belongs to its source.
        for (ds.First(); !ds.Eof(); ds.Next()) {
            const int code = ds.value(u"InpUnit_Code"_s).toInt();
            const qint64 document = ds.value(u"Id_InpUnitMain"_s).toLongLong();
            // Take document 57. A row with Id_InpUnitMain 57 belongs to it whatever its Id_InpUnit
            // is, and one with 58 does not. A row with 0 there and Id_InpUnit 912 belongs only if
            // 912 is among the collected ids.
            const bool ofThis = document > 0 ? document == IdMain_4Work
                                             : own.contains(ds.value(u"Id_InpUnit"_s).toLongLong());
            // Code 0 marks a row typed in the voucher form, and OfDocument is the query's own
            // verdict. Otherwise code and id must both match, because ids of different kinds of
            // document can be equal.
            const bool mine = code == 0 || ds.value(u"OfDocument"_s).toInt() == 1 || (codes.contains(code) && ofThis);
            // One foreign row settles the matter, so the rest are not looked at.
            if (!mine)
                return false;
        }
        // Also reached when the voucher has no rows at all.
        return true;
    } catch (const std::exception &e) {
        report(e, u"PRO_TsRowDoc_4OneImpUnit"_s);
        // A failed read counts as a shared voucher, so the document's voucher is not taken for its
        // own on missing knowledge.
        return false;
    }
}

bool DocumentServices::PRO_TsExist_RowInSubTable_FromMainTable(qint64 ID_InMainTable, const QString &Where_Tx,
                                                               int ID_Input)
{
    // The filter text has no effect on the answer; the count depends on the kind and the id alone.
    Q_UNUSED(Where_Tx)
    try {
        return m_ctx.caller
                   .call(u"AG_CountRowsOfMain"_s, {{u"@ID_Input"_s, ID_Input}, {u"@ID_InMainTable"_s, ID_InMainTable}})
                   .Expr1()
               > 0;
    } catch (const std::exception &e) {
        report(e, u"PRO_TsExist_RowInSubTable_FromMainTable"_s);
        // False therefore means no rows or a failed count, and should not be read as proof that
        // the document is empty.
        return false;
    }
}

qint64 DocumentServices::PRO_GetDecisiveNum_4MainDoc(qint64 IdMain_4Work, int InpUnitCode_In)
{
    // Kind and id go together, since the id alone does not say which kind of document it belongs
    // to.
    return expr1Of(u"AG_GetDecisiveNum_4MainDoc"_s, {{u"@IdMain_4Work"_s, IdMain_4Work}, {u"@InpUnitCode_In"_s, InpUnitCode_In}},
                   u"PRO_GetDecisiveNum_4MainDoc"_s);
}

qint64 DocumentServices::PRO_DelSome_RowDoc(qint64 Id_Main, int InpUnit_Code, qint64 Id_InpUnit)
{
    return expr1Of(u"AA_DelSome_RowDoc"_s,
                   {{u"@Id_Main"_s, Id_Main}, {u"@InpUnit_Code"_s, InpUnit_Code}, {u"@Id_InpUnit"_s, Id_InpUnit}},
                   u"PRO_DelSome_RowDoc"_s);
}

qint64 DocumentServices::PRO_DeleteRowDoc_WithIDAcc(qint64 IdMain_In, qint64 IDAcc_In, int InpUnitCode_In,
                                                    qint64 IdInpUnit_In)
{
    return expr1Of(u"AA_DeleteRowDoc_WithIDAcc"_s,
                   {{u"@IDMain_In"_s, IdMain_In},
                    {u"@IdAcc_In"_s, IDAcc_In},
                    {u"@InpUnitCode_In"_s, InpUnitCode_In},
                    {u"@IdInpUnit_In"_s, IdInpUnit_In}},
                   u"PRO_DeleteRowDoc_WithIDAcc"_s);
}

qint64 DocumentServices::voucherOfDocType(int DocType_In)
{
    try {
        const DataSet ds = m_ctx.caller.call(u"AV_ViewMainDoc"_s, {{u"@DocType_In"_s, DocType_In},
                                                                   {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}});
        // The emptiness test comes first because there is no row to take the Id from otherwise.
        return ds.IsEmpty() ? 0 : ds.value(u"Id"_s).toLongLong();
    } catch (const std::exception &e) {
        // Reported under a name that differs from this method's; an error showing
        // PRO_Get_1Doc_Of_MainDoc comes from here.
        report(e, u"PRO_Get_1Doc_Of_MainDoc"_s);
        return 0;
    }
}

void DocumentServices::PRO_UpDateRemainStuff(qint64 IDStuff, const QString &StartDate, const QString &EndDate,
                                             qint64 IdWorkStuff, int WhatUnit, int TS4_AVGFee)
{
    // Neither this check nor the call is wrapped, so an exception from either reaches the save.
    // The same holds for the operations below.
    requireProcedure(u"AU_UpDateRemainStuff"_s);
    m_ctx.caller.call(u"AU_UpDateRemainStuff"_s, {{u"@IdStuff"_s, IDStuff},
                                                  {u"@StartDate"_s, StartDate},
                                                  {u"@EndDate"_s, EndDate},
                                                  {u"@IdWorkStuff"_s, IdWorkStuff},
                                                  {u"@WhatUnit"_s, WhatUnit},
                                                  {u"@TS4_AVGFee"_s, TS4_AVGFee},
                                                  {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}});
}

// Takes the goods as text where PRO_UpDateRemainStuff takes one numeric id, and sends no date
// range.
void DocumentServices::PRO_UpDateRemainStuff_4Custom(const QString &IdStuff_4Edit, qint64 IdWorkStuff, int WhatUnit,
                                                     int TS4_AVGFee)
{
    requireProcedure(u"AU_UpDateRemainStuff_4Custom"_s);
    m_ctx.caller.call(u"AU_UpDateRemainStuff_4Custom"_s, {{u"@IdStuff"_s, IdStuff_4Edit},
                                                          {u"@IdWorkStuff"_s, IdWorkStuff},
                                                          {u"@WhatUnit"_s, WhatUnit},
                                                          {u"@TS4_AVGFee"_s, TS4_AVGFee},
                                                          {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}});
}

// The number is the procedure's own answer: a failure is thrown here and never shows up as 0.
qint64 DocumentServices::PRO_UpDateRemainStuff_PreSell2SaleBuy(qint64 IDMain_Payment4Sale_In)
{
    requireProcedure(u"AU_UpDateRemainStuff_PreSell2SaleBuy"_s);
    return m_ctx.caller
        .call(u"AU_UpDateRemainStuff_PreSell2SaleBuy"_s, {{u"@IDMain_Payment4Sale_In"_s, IDMain_Payment4Sale_In}})
        .Expr1();
}

void DocumentServices::PRO_CreateEdit_RowSubMadeStuff(qint64 IDMain_MadeStuff, int ID4_TypeFee, int ID_Work)
{
    requireProcedure(u"AA_CreateEdit_RowSubMadeStuff"_s);
    m_ctx.caller.call(u"AA_CreateEdit_RowSubMadeStuff"_s, {{u"@IDMain_MadeStuff"_s, IDMain_MadeStuff},
                                                           {u"@ID4_TypeFee"_s, ID4_TypeFee},
                                                           {u"@Id_Work"_s, ID_Work},
                                                           {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}});
}

// Sends only the production's id, with neither fee type nor period, unlike
// PRO_CreateEdit_RowSubMadeStuff.
void DocumentServices::costMadeRows(qint64 IDMain_MadeStuff)
{
    m_ctx.caller.call(u"AU_CostMadeRows"_s, {{u"@IDMain_MadeStuff"_s, IDMain_MadeStuff}});
}

qint64 DocumentServices::PRO_PreSellOrBuy_2_SellOrBuy(qint64 IdMain_In, const QString &DocDate_In, int IDInput_Work,
                                                      qint64 IDCreateUser_In, qint64 IDDoc_In)
{
    // Tested before the procedure is required, so a save without a settlement goes through even
    // where that procedure is not registered.
    if (IdMain_In == 0)
        return 0;
    requireProcedure(u"AA_PreSellOrBuy_2_SellOrBuy"_s);
    return m_ctx.caller
        .call(u"AA_PreSellOrBuy_2_SellOrBuy"_s, {{u"@IDMain_In"_s, IdMain_In},
                                                 {u"@DocDate_In"_s, DocDate_In},
                                                 {u"@IDInput_Work"_s, IDInput_Work},
                                                 {u"@IDCreateUser_In"_s, IDCreateUser_In},
                                                 {u"@IDDoc_In"_s, IDDoc_In}})
        .Expr1();
}
