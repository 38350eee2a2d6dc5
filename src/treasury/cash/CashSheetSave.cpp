/*
 * Takes a sheet from the grid's memory table to the database. The header, the rows and the date
 * are checked first, then the lines are stamped, cleaned and checked, and only then is a
 * FinalSaveRequest filled and handed to FinalSave. The voucher rows are written by a callback in
 * that request, which needs the sheet and voucher ids the request holds when it runs. After a
 * successful save the ids go back into the caller's header, so the next save of the same sheet is
 * treated as a change.
 */
#include "treasury/cash/CashSheetSave.h"

#include "database/vocabulary/CashSheetVoucherRows.h"
#include "shared/TAppDetail.h"
#include "hub/documents/DatabaseVoucherBuilders.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "hub/documents/RowCheck.h"
#include "hub/documents/SaveRefusal.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "treasury/cash/CashSheetRules.h"
#include "treasury/cash/CashSheetVoucher.h"
#include "treasury/cheques/ChequeLineWriter.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kYes = CashSheetRules::kYes;
constexpr int kNo = 10;

qint64 wholeOf(const MemoryTable &t, const QString &field)
{
    return MemoryTable::wholeNumberOf(t.value(field));
}

// Reads the sheet's lines back from the database instead of the grid, so that the voucher rows are
// built from the stored line ids and values.
QList<CashSheetVoucherRows::Line> storedLinesOf(DocumentEngineContext &ctx, qint64 sheetId)
{
    const DataSet stored = ctx.caller.call(u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, sheetId},
                                                                  {u"@InpUnitCode"_s, 0},
                                                                  {u"@IdInpUnit"_s, 0},
                                                                  {u"@IDRow_4Sel"_s, QString()},
                                                                  {u"@YearsID_In"_s, int(ctx.app.YearsID)}});
    QList<CashSheetVoucherRows::Line> lines;
    for (const QVariantList &row : stored.allRows()) {
        // Columns are found by name, so their order in the result does not matter, but each name
        // asked for must be present.
        const auto at = [&stored, &row](const char *column) {
            return row.at(stored.fieldIndex(QString::fromLatin1(column)));
        };
        CashSheetVoucherRows::Line line;
        line.id = at("ID").toLongLong();
        line.account = {at("Id_Acc").toLongLong(), 0};
        line.name = at("AccDesc").toString();
        line.fee = at("Fee").toLongLong();
        line.explanation = at("Explanation").toString();
        line.cost = at("IdCostCentral").toLongLong();
        line.project = at("IdProjectCentral").toLongLong();
        lines << line;
    }
    return lines;
}

} // namespace

void CashSheetSave::refuse(const QString &text) const
{
    SaveRefusal::tell(m_ctx.prompts, text);
}

// The cash box or bank, and its detail account where its ledger account
// asks for one, must be chosen.
bool CashSheetSave::headerReady(const CashSheetHeader &header) const
{
    // The plain form also wants an account index that is neither blank nor "0"; the detail form
    // goes by the account id alone.
    const bool chosen = header.detailMode ? header.account > 0
                                          : header.account > 0 && !header.accountIndex.trimmed().isEmpty()
                                                && header.accountIndex.trimmed() != u"0"_s;
    if (!chosen) {
        refuse(SaveRefusal::noAccount());
        return false;
    }
    // A missing detail account is refused only when the ledger account asks for one; otherwise the
    // sheet goes on with none.
    if (header.detailMode && header.tafsili <= 0 && header.needsTafsili) {
        refuse(SaveRefusal::noTafsili());
        return false;
    }
    return true;
}

// A new sheet's lines start at its cash box or bank on the sheet's date.
void CashSheetSave::stampNewLines(const CashSheetHeader &header, MemoryTable &lines) const
{
    if (!header.isNew)
        return;
    // The column is looked up once before the loop, and a table without it is simply not stamped
    // with the detail account.
    const bool holdsTafsili = lines.fieldIndex(u"ID_AccLastTafsili"_s) >= 0;
    for (int pos = 1; pos <= lines.RecordCount(); ++pos) {
        lines.setRecNo(pos);
        lines.Edit();
        lines.setValue(u"DateLastWork"_s, header.date);
        lines.setValue(u"Id_AccLast"_s, header.account);
        if (header.detailMode && holdsTafsili)
            lines.setValue(u"ID_AccLastTafsili"_s, header.tafsili);
        lines.setValue(u"CommericalType"_s, 1);
        lines.Post();
    }
}

void CashSheetSave::dropUnusableLines(const CashSheetHeader &header, MemoryTable &lines) const
{
    // Runs from the last row to the first, because a deletion moves the later rows up. With rows 1
    // to 3, deleting row 2 makes row 3 the new row 2, which has already been looked at; a forward
    // loop would skip it.
    for (int pos = lines.RecordCount(); pos >= 1; --pos) {
        lines.setRecNo(pos);
        if (!CashSheetRules::isKept(header.detailMode, lines.value(u"AccDesc"_s).toString(), wholeOf(lines, u"Fee"_s)))
            lines.Delete();
    }
}

bool CashSheetSave::dimensionsGiven(MemoryTable &lines) const
{
    const RowCheck::Settings s = RowCheck::settingsOf(m_ctx);
    for (int pos = 1; pos <= lines.RecordCount(); ++pos) {
        lines.setRecNo(pos);
        const CashSheetRules::LineDimensions d{int(wholeOf(lines, u"CostCentral"_s)), wholeOf(lines, u"IdCostCentral"_s),
                                               int(wholeOf(lines, u"ProjectCentral"_s)),
                                               wholeOf(lines, u"IdProjectCentral"_s)};
        // Group 7 carries the cost centre setting and group 6 the project setting; swapping the
        // two arguments would still compile. The first refused line ends the loop and stays the
        // table's current row.
        const QString refusal =
            CashSheetRules::missingDimension(s.IdGroup7_Ts4ForceUseInAccDoc, s.IdGroup6_Ts4ForceUseInAccDoc, d);
        if (!refusal.isEmpty()) {
            refuse(refusal);
            return false;
        }
    }
    return true;
}

// Plain form: the rows are written here from the stored lines. Detail form:
// the database builder writes them with the detail accounts.
bool CashSheetSave::writeVoucher(const CashSheetHeader &header, qint64 sheetId, qint64 voucherId)
{
    // The builder is given only the sheet id, so voucherId is used by the plain form alone.
    if (header.detailMode) {
        DatabaseVoucherBuilders(m_ctx).Pro_CreateDocFromMainCheck(int(sheetId), kYes, kNo, kNo);
        return true;
    }
    CashSheetVoucherRows::Sheet sheet;
    sheet.kind = header.kind;
    sheet.header = {header.account, 0};
    sheet.headerName = header.accountName;
    sheet.paperNum = header.paperNum.trimmed();
    sheet.description = header.accountDesc.trimmed();
    CashSheetVoucher(m_ctx).write(voucherId, sheetId, header.isNew, sheet, storedLinesOf(m_ctx, sheetId));
    return true;
}

CashSheetSave::Outcome CashSheetSave::save(CashSheetHeader &header, MemoryTable &lines)
{
    // The two forms check in a different order: the plain form looks at its header before anything
    // else, the detail form only after the rows and the date. This decides which message the user
    // sees first when several things are missing.
    if (!header.detailMode && !headerReady(header))
        return Outcome::Stopped;
    if (!lines.Active() || lines.IsEmpty()) {
        refuse(SaveRefusal::noRows());
        return Outcome::Stopped;
    }
    // The date check is optional; when none is set, the date passes as it stands.
    if (m_ctx.dateCheck && !m_ctx.dateCheck(header.date))
        return Outcome::Stopped;
    if (header.detailMode && !headerReady(header))
        return Outcome::Stopped;
    // A line still being edited is posted first, so that it is stamped and checked with its latest
    // values.
    if (lines.state() != MemoryTable::State::Browse)
        lines.Post();
    // Dropping comes before the line checks, so a line without an amount is removed rather than
    // refused for a missing cost centre.
    stampNewLines(header, lines);
    dropUnusableLines(header, lines);
    // Only lines without an account or amount: nothing to save.
    if (lines.IsEmpty()) {
        refuse(SaveRefusal::noRows());
        return Outcome::Stopped;
    }
    // The line check stamps the lines it passes with the id it is given:
    // the sheet's own, so that a line never names the voucher as its sheet.
    if (header.detailMode
        && !RowCheck(m_ctx).PRO_RowUpdate_SaveDoc(&lines, header.isNew ? 0 : header.headerId, {}, header.kind, true,
                                                  true))
        return Outcome::Stopped;
    if (!dimensionsGiven(lines))
        return Outcome::Stopped;
    if (m_paperNumCheck)
        m_paperNumCheck();
    // The trimmed texts are written into the caller's header as well, and the request and the
    // voucher both use them.
    header.paperNum = header.paperNum.trimmed();
    header.accountDesc = header.accountDesc.trimmed();
    header.explanation = header.explanation.trimmed();

    FinalSaveRequest r;
    r.ID_Input = header.kind;
    r.Ts_NewDoc = header.isNew;
    // A new sheet goes in with id 0, and the id it is stored under is read from this same field
    // after the save.
    r.IdMain_4Work = header.isNew ? 0 : header.headerId;
    r.IDMnDoc_UseInSave = header.voucherId;
    r.MaskDate = header.date;
    r.Edt_PaperNum = header.paperNum;
    r.Edt_IDAcc = QString::number(header.account);
    r.Edt_DescName = header.accountDesc;
    r.Edt_Explan = header.explanation;
    r.IDTafsili_In = header.detailMode ? header.tafsili : 0;
    r.CommericalTypeCheck = 1;
    r.TS4_WorkOn_MemTable = true;
    r.MemTableEh_Work = &lines;
    // New lines in one bulk write, changed and removed ones one call each.
    r.RowsWriter = ChequeLineWriter::rowsWriterFor(m_ctx, ChequeLineWriter::writerFor(m_ctx));
    r.TS4GoTo_StatusObject_AfterSaveDoc = false;
    r.OrderUse4_In = 11;
    r.WorkDate02_4In = u"1300/01/01"_s;
    // The request is captured by reference because a new sheet's ids are not known yet at this
    // point; copying them here would pass 0 as the sheet id. The request is a local that outlives
    // the FinalSave call, so the callback must not be kept beyond it.
    r.PRO_SaveRowDoc = [this, &header, &r]() { return writeVoucher(header, r.IdMain_4Work, r.IDMnDoc_UseInSave); };
    // On failure the header keeps its ids and its isNew flag, so another attempt at a new sheet is
    // again saved as new.
    if (!FinalSave(m_ctx).PRO_SaveFinalLV_OtherSaveDoc(r))
        return Outcome::Failed;
    header.headerId = r.IdMain_4Work;
    header.voucherId = r.IDMnDoc_UseInSave;
    // From now on a save of this header skips the stamping of new lines and, in the plain form,
    // removes the old voucher rows before writing.
    header.isNew = false;
    return Outcome::Saved;
}
