/*
 * Takes a paid-cheque document from the grid's rows to the database. save looks up the notes
 * account, lets prepareRows drop, refuse or complete the rows, runs the caller's checks and hands
 * a FinalSaveRequest to FinalSave. The request's PRO_SaveRowDoc callback then writes the voucher
 * and records the leaves. Whether m_roleTafsili is set decides between voucher rows built here and
 * rows built by the database, so postInDatabase has to be called before save.
 */
#include "treasury/cheques/PaidEntrySave.h"

#include "database/vocabulary/ChequeCodes.h"
#include "hub/documents/DatabaseVoucherBuilders.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "hub/documents/SaveRefusal.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/ChequeLeafLinks.h"
#include "treasury/cheques/ChequeLineWriter.h"
#include "treasury/cheques/PaidEntryRules.h"
#include "treasury/cheques/PaidEntryVoucher.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The switch values passed to the database's voucher builder; kYes is also what Ts4Tafsili holds
// when a receiver takes a detail account.
constexpr int kNo = 10;
constexpr int kYes = 11;

} // namespace

PaidEntrySave::PaidEntrySave(DocumentEngineContext &ctx, std::function<qint64(int role)> roleAccount)
    : m_ctx(ctx), m_roleAccount(std::move(roleAccount))
{
}

// Finished cheques not passed yet take the document's holder, type and
// date; a cheque of another status stays as its operations left it. An
// unfinished row is an empty leaf in a new document (dropped) and an error
// in a stored one.
PaidEntrySave::Outcome PaidEntrySave::prepareRows(const PaidEntryHeader &header, Notes notes,
                                                  MemoryTable &rows) const
{
    // A row still being edited is posted first, so that its latest values are in the table before
    // the walk moves away from it.
    if (rows.state() != MemoryTable::State::Browse)
        rows.Post();
    // Runs backwards because Delete shortens the table: removing row 3 of 5 leaves rows 2 and 1,
    // still to be visited, in their places. RecNo counts from 1, hence pos + 1.
    for (int pos = rows.RecordCount() - 1; pos >= 0; --pos) {
        rows.setRecNo(pos + 1);
        const auto whole = [&rows](const char *field) {
            return MemoryTable::wholeNumberOf(rows.value(QString::fromLatin1(field)));
        };
        if (!PaidEntryRules::isSaved(whole("Id_Acc"), rows.value(u"AccDesc"_s).toString(),
                                     rows.value(u"ChekNumber"_s).toString(), whole("Fee"))) {
            if (header.headerId != 0) {
                if (m_ctx.prompts.message)
                    m_ctx.prompts.message(u"داده های این ردیف نادرست است"_s, u"خطا"_s, u"بازگشت"_s, mtError);
                // The table stays positioned on the faulty row, the one the message speaks of.
                return Outcome::BadRow;
            }
            rows.Delete();
            continue;
        }
        // Stands before the status test, so a cheque that has already moved on must also have its
        // detail account.
        if (m_roleTafsili && whole("Ts4Tafsili") == kYes && whole("IDTafsili") < 1) {
            if (m_ctx.prompts.message)
                m_ctx.prompts.message(u"حساب تفصیل را مشخص نمایید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
            return Outcome::BadRow;
        }
        if (whole("Id_Status") != ChequeCodes::WithCashBox)
            continue;
        rows.Edit();
        rows.setValue(u"Id_AccLast"_s, notes.acc);
        if (m_roleTafsili)
            rows.setValue(u"ID_AccLastTafsili"_s, notes.tafsili);
        rows.setValue(u"CommericalType"_s, header.commercialType);
        rows.setValue(u"DateLastWork"_s, header.date);
        rows.Post();
    }
    // Empty either because the grid held no rows or because each leaf of a new document was
    // unfinished and dropped.
    if (rows.IsEmpty()) {
        SaveRefusal::tell(m_ctx.prompts, SaveRefusal::noRows());
        return Outcome::NoRows;
    }
    // Here Saved only means that the rows are ready; save goes on when it gets this value.
    return Outcome::Saved;
}

PaidEntrySave::Outcome PaidEntrySave::save(PaidEntryHeader &header, MemoryTable &rows, const RowChecks &checks)
{
    const int role = ChequeCodes::notesRole(ChequeCodes::kPaidKind, header.commercialType);
    // The detail lookup is guarded because calling an empty std::function throws; without it the
    // detail account stays 0.
    const Notes notes{m_roleAccount(role), m_roleTafsili ? m_roleTafsili(role) : 0};
    // Tested before prepareRows, so a missing account leaves the grid's rows untouched.
    if (notes.acc <= 0) {
        if (m_ctx.prompts.message)
            m_ctx.prompts.message(PaidEntryRules::missingNotesAccount(header.commercialType), u"خطا"_s,
                                  u"بازگشت"_s, mtError);
        return Outcome::NoNotesAccount;
    }
    if (const Outcome prepared = prepareRows(header, notes, rows); prepared != Outcome::Saved)
        return prepared;
    rows.First();
    // An empty checks function counts as passed.
    if (checks && !checks(rows))
        return Outcome::Refused;

    FinalSaveRequest r;
    r.ID_Input = ChequeCodes::kPaidKind;
    r.Ts_NewDoc = header.headerId == 0;
    r.IdMain_4Work = header.headerId;
    r.IDMnDoc_UseInSave = header.voucherId;
    r.MaskDate = header.date;
    r.Edt_PaperNum = header.paperNum;
    r.Edt_IDAcc = QString::number(header.bank);
    r.Edt_DescName = header.accountDesc;
    r.Edt_Explan = header.explanation;
    r.IDTafsili_In = header.bankTafsili;
    // The stored header takes its type from its own field, while the notes account and the rows
    // follow commercialType; the two may differ.
    r.CommericalTypeCheck = header.headerCommercialType;
    // Full sets both flags, NotesSideOnly only the first, and None neither.
    r.Ts4_SaveDoc = header.option != ChequeVoucherOption::None;
    r.Ts4_FullRowDoc = header.option == ChequeVoucherOption::Full;
    r.TS4_WorkOn_MemTable = true;
    // The engine works on the caller's own table, not on a copy made here.
    r.MemTableEh_Work = &rows;
    r.RowWriter = ChequeLineWriter::writerFor(m_ctx);
    r.TS4GoTo_StatusObject_AfterSaveDoc = false;
    r.OrderUse4_In = 11;
    r.WorkDate02_4In = u"1300/01/01"_s;
    // Inside the save's transaction: the rows are stored by now.
    r.PRO_SaveRowDoc = [this, &header, &r, notes]() {
        // The ids are read from r at the time the callback runs. The header still holds 0 for a
        // new document at this point, which is why r is captured by reference.
        if (m_roleTafsili)
            writeVoucherInDatabase(header, r.IdMain_4Work);
        else if (!writeVoucher(header, r.IdMain_4Work, r.IDMnDoc_UseInSave, notes.acc))
            return false;
        // Comes after the voucher: in the mode without detail accounts, a false from writeVoucher
        // returns before any leaf is recorded.
        recordLeaves(header, r.IdMain_4Work);
        return true;
    };
    if (!FinalSave(m_ctx).PRO_SaveFinalLV_OtherSaveDoc(r))
        return Outcome::Failed;
    // The ids are handed back only on success. After a failed first save headerId is still 0, so
    // the next attempt is treated as a new document again.
    header.headerId = r.IdMain_4Work;
    header.voucherId = r.IDMnDoc_UseInSave;
    return Outcome::Saved;
}

// The voucher rows from the cheques as stored, with their ids.
bool PaidEntrySave::writeVoucher(const PaidEntryHeader &header, qint64 headerId, qint64 voucherId, qint64 notes)
{
    const DataSet stored = m_ctx.caller.call(u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, headerId},
                                                                     {u"@InpUnitCode"_s, 0},
                                                                     {u"@IdInpUnit"_s, 0},
                                                                     {u"@IDRow_4Sel"_s, QString()},
                                                                     {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}});
    // Each cheque posts on the notes account of its own type, as the
    // database's builder posts it.
    const auto notesOf = [this](int type, int documentType) {
        // A row without a type of its own uses the document's. When the role has no account the 0
        // is passed on, and PaidEntryVoucher::write replaces it with the document's notes account.
        return m_roleAccount(ChequeCodes::notesRole(ChequeCodes::kPaidKind, type > 0 ? type : documentType));
    };
    QList<PaidEntryVoucher::Cheque> cheques;
    for (const QVariantList &row : stored.allRows()) {
        const auto at = [&stored, &row](const char *column) {
            return row.at(stored.fieldIndex(QString::fromLatin1(column)));
        };
        // Filled by position, so the order must follow the fields of PaidEntryVoucher::Cheque.
        // Neighbours such as id and receiver share a type, and swapping them would still compile.
        cheques << PaidEntryVoucher::Cheque{at("ID").toLongLong(),         at("Id_Acc").toLongLong(),
                                            at("AccDesc").toString(),      at("ChekNumber").toString(),
                                            at("WorkDate").toString(),     at("Fee").toLongLong(),
                                            at("Explanation").toString(),  at("IdCostCentral").toLongLong(),
                                            at("IdProjectCentral").toLongLong(),
                                            notesOf(at("CommericalType").toInt(), header.commercialType)};
    }
    PaidEntryVoucher::Document doc;
    doc.voucher = voucherId;
    // Reads the header's own field, not the headerId parameter: the field stays 0 throughout a
    // first save, while the parameter carries the id to read the cheques by.
    doc.isNew = header.headerId == 0;
    doc.header = headerId;
    doc.bankName = header.bankName;
    doc.accountDesc = header.accountDesc.trimmed();
    doc.notesAccount = notes;
    doc.option = header.option;
    return PaidEntryVoucher(m_ctx).write(doc, cheques);
}

// PRO_Save_RowDoc of the detail-account mode: the database builds the
// voucher from the stored cheques; a failure throws and fails the save.
void PaidEntrySave::writeVoucherInDatabase(const PaidEntryHeader &header, qint64 headerId)
{
    // Called even when no voucher is wanted, with the choice passed as switches. Full gives 11,
    // 10, 10, NotesSideOnly gives 11, 11, 10, and None gives 10, 10, 10.
    DatabaseVoucherBuilders(m_ctx).Pro_CreateDocFromMainCheck(
        int(headerId), header.option == ChequeVoucherOption::None ? kNo : kYes,
        header.option == ChequeVoucherOption::NotesSideOnly ? kYes : kNo, kNo);
}

// The leaves the cheques were written on are the document's now; one that
// is void or another document's fails the save.
void PaidEntrySave::recordLeaves(const PaidEntryHeader &header, qint64 headerId)
{
    // The bank's detail account goes along with the bank, in both voucher modes.
    ChequeLeafLinks::record(m_ctx.caller, int(m_ctx.app.UserID), header.bank, header.bankTafsili, headerId);
}
