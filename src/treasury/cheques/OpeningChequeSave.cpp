/*
 * Saves the sheet's grid as the cheques of the period's opening voucher. The save first resolves
 * the notes account, then drops unfinished rows, checks the party accounts and stamps the rows
 * that are left, and only then hands the table to PeriodStartCheques with callbacks for writing
 * rows, voucher lines and the reload. The steps share one table and move its current row as they
 * go. A snapshot taken before the first change puts the typed rows back when a party account is
 * refused or the store fails.
 */
#include "treasury/cheques/OpeningChequeSave.h"

#include "database/vocabulary/AccountCodes.h"
#include "database/vocabulary/ChequeCodes.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/PeriodStartCheques.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/ChequeLineWriter.h"
#include "treasury/cheques/OpeningChequeRules.h"
#include "treasury/cheques/OpeningChequeVoucher.h"
#include "treasury/cheques/PaidEntryRules.h"
#include "treasury/cheques/ReceivedEntryRules.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the table's current row, so callers position it with setRecNo first.
OpeningChequeRules::Row rowOf(const MemoryTable &rows)
{
    return {MemoryTable::wholeNumberOf(rows.value(u"IDAcc_Main"_s)), MemoryTable::wholeNumberOf(rows.value(u"Id_Acc"_s)),
            rows.value(u"AccDesc"_s).toString(), rows.value(u"ChekNumber"_s).toString(),
            MemoryTable::wholeNumberOf(rows.value(u"Fee"_s))};
}

// The value that means yes both in the company's floating-detail setting and in an account's
// Ts4Tafsili column.
constexpr int kYes = 11;

} // namespace

OpeningChequeSave::OpeningChequeSave(DocumentEngineContext &ctx, std::function<qint64(int role)> roleAccount)
    : m_ctx(ctx), m_roleAccount(std::move(roleAccount))
{
}

// Returns how many rows are left; 0 also stands for a table that is not active.
int OpeningChequeSave::dropIncomplete(int kind, MemoryTable &rows)
{
    if (!rows.Active())
        return 0;
    // A row still being edited is posted first, so its typed values are judged with the rest.
    if (rows.state() != MemoryTable::State::Browse)
        rows.Post();
    // Runs from the last row up because a delete renumbers the rows below it. With three rows,
    // deleting row 2 moves row 3 into its place, but row 3 has already been tested; counting
    // upwards would skip it.
    for (int pos = rows.RecordCount(); pos >= 1; --pos) {
        rows.setRecNo(pos);
        if (!OpeningChequeRules::isKept(kind, rowOf(rows)))
            rows.Delete();
    }
    rows.First();
    return rows.RecordCount();
}

// A cheque still at its start is the sheet's: status 1, held by the notes
// account, commercial, made by the sheet. A cheque an operation has moved
// since is left as the operation left it.
void OpeningChequeSave::prepareRows(const OpeningChequeSheet &sheet, qint64 notes, MemoryTable &rows) const
{
    for (int pos = 1; pos <= rows.RecordCount(); ++pos) {
        rows.setRecNo(pos);
        const qint64 status = MemoryTable::wholeNumberOf(rows.value(u"Id_Status"_s));
        // Status 0 is a row that has no status yet and is stamped like one still in its starting
        // state; any other status leaves the row untouched.
        if (status != ChequeCodes::WithCashBox && status != 0)
            continue;
        rows.Edit();
        rows.setValue(u"Id_Status"_s, int(ChequeCodes::WithCashBox));
        rows.setValue(u"Id_AccLast"_s, notes);
        rows.setValue(u"CommericalType"_s, int(ChequeCodes::Commercial));
        rows.setValue(u"InpUnit_Code"_s, sheet.kind);
        rows.setValue(u"Id_InpUnit"_s, 0);
        // On a sheet stored before, a row keeps the date it already has, and only a blank one
        // takes the sheet's date. On a new sheet every stamped row takes it.
        if (sheet.isNew || rows.value(u"DateLastWork"_s).toString().trimmed().isEmpty())
            rows.setValue(u"DateLastWork"_s, sheet.date);
        rows.Post();
    }
    rows.First();
}

// In a company that keeps floating detail accounts, the first cheque whose
// party account takes one, told as the refusal; empty when none does.
QString OpeningChequeSave::partyNeedingDetail(int kind, MemoryTable &rows) const
{
    if (m_ctx.app.Employer2_Ts4UseTafsili != kYes)
        return {};
    // Stops at the first refusal and leaves that row current; the table returns to its first row
    // only when no cheque is refused. Each row costs one procedure call.
    for (int pos = 1; pos <= rows.RecordCount(); ++pos) {
        rows.setRecNo(pos);
        const qint64 party = OpeningChequeRules::partyAccount(kind, rowOf(rows));
        const DataSet account = m_ctx.caller.call(u"AV_MainAcc"_s, {{u"@IdAcc_In"_s, party},
                                                                   {u"@ShakhesAcc_In"_s, 0},
                                                                   {u"@SubAcc_In"_s, 0},
                                                                   {u"@LvAcc_In"_s, 0},
                                                                   {u"@IdUpAcc_In"_s, 0},
                                                                   {u"@ShowGroupAcc_In"_s, 2},
                                                                   {u"@VisableRow_In"_s, 0},
                                                                   {u"@ShowAllCol"_s, AccountCodes::kShowAllCol},
                                                                   {u"@Ts4Tafsili_In"_s, 0},
                                                                   {u"@IDYears_In"_s, int(m_ctx.app.YearsID)}});
        // An account the procedure does not return raises no refusal.
        if (!account.IsEmpty() && MemoryTable::wholeNumberOf(account.value(u"Ts4Tafsili"_s)) == kYes)
            return OpeningChequeRules::partyNeedsDetailText(rows.value(u"ChekNumber"_s).toString(),
                                                            account.value(u"nameacc"_s).toString());
    }
    rows.First();
    return {};
}

OpeningChequeSave::Outcome OpeningChequeSave::save(OpeningChequeSheet &sheet, MemoryTable &rows,
                                                   std::function<void()> reload, std::function<void()> afterSave)
{
    // Looked up before the rows are touched, so a missing notes account ends the save with the
    // table unchanged.
    const qint64 notes = m_roleAccount(OpeningChequeRules::notesRole(sheet.kind));
    if (notes <= 0) {
        if (m_ctx.prompts.message)
            m_ctx.prompts.message(sheet.kind == OpeningChequeRules::kPaid
                                      ? PaidEntryRules::missingNotesAccount(ChequeCodes::Commercial)
                                      : ReceivedEntryRules::missingNotesAccount(ChequeCodes::Commercial),
                                  u"خطا"_s, u"بازگشت"_s, mtError);
        return Outcome::NoNotesAccount;
    }
    // A refused save leaves the rows as the user typed them.
    const MemoryTable::Snapshot typed = rows.snapshot();
    if (dropIncomplete(sheet.kind, rows) == 0)
        return Outcome::NoRows;
    if (const QString refusal = partyNeedingDetail(sheet.kind, rows); !refusal.isEmpty()) {
        rows.restore(typed);
        if (m_ctx.prompts.message)
            m_ctx.prompts.message(refusal, u"خطا"_s, u"بازگشت"_s, mtError);
        return Outcome::PartyNeedsDetail;
    }
    // Runs after the party check, so rows are stamped only once no cheque is refused.
    prepareRows(sheet, notes, rows);

    PeriodStartCheques::Request r;
    r.Id4_InputFirstDoc = sheet.kind;
    r.PaperNum4_Sv = sheet.paperNum.trimmed();
    r.Explan4_Sv = sheet.explanation.trimmed();
    r.MaskDate4_FirstDoc = sheet.date;
    r.MemTable4_FirstDoc = &rows;
    // A cheque taken off the sheet goes with its header.
    r.RowsWriter = ChequeLineWriter::rowsWriterFor(m_ctx, [this](const MemoryTable::Change &removed) {
        // The row is already gone from the table, so its ID comes from the values recorded with
        // the change.
        m_ctx.caller.call(u"AC_ConfigFirstCheck_Delete"_s, {{u"@ID"_s, removed.oldValue(u"ID"_s).toLongLong()}});
    });
    // Takes r by reference because the voucher's id is read when the callback runs, not when it is
    // made. These callbacks refer to locals and to the caller's sheet, so they must not outlive
    // this call.
    r.PRO_SaveRowDoc = [this, &r, &sheet, notes] {
        OpeningChequeVoucher(m_ctx, sheet.kind).write(r.IDMainDoc4_FirstYears, notes, sheet.option);
        return true;
    };
    r.pressConfigWork = std::move(reload);
    r.PRO_StatusObject_AfterSaveDoc = [&r, &sheet, afterSave = std::move(afterSave)] {
        // Set before afterSave runs, so that the callback already finds the voucher's id on the
        // sheet.
        sheet.voucherId = r.IDMainDoc4_FirstYears;
        if (afterSave)
            afterSave();
    };
    if (!PeriodStartCheques(m_ctx).PRO_SaveFirstDocYears(r)) {
        // Undoes both the dropped rows and the stamped columns, so a retry starts from what was
        // typed.
        rows.restore(typed);
        return Outcome::Failed;
    }
    sheet.voucherId = r.IDMainDoc4_FirstYears;
    return Outcome::Saved;
}
