/*
 * Runs the save in a fixed order: find the notes account, clean and stamp the rows, fill the
 * engine's request, let FinalSave run it, then copy the ids back. The engine calls back into
 * writeVoucher, which either hands the voucher to the database or reads the stored rows again and
 * passes them to ReceivedEntryVoucher. That choice depends on whether a detail-account function is
 * set, so postInDatabase has to be called before save. Header and rows belong to the caller and
 * are changed in place.
 */
#include "treasury/cheques/ReceivedEntrySave.h"

#include "treasury/cheques/ChequeLineWriter.h"
#include "database/vocabulary/ChequeCodes.h"
#include "shared/TAppDetail.h"
#include "hub/documents/DatabaseVoucherBuilders.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "hub/documents/SaveRefusal.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace Qt::Literals::StringLiterals;

ReceivedEntrySave::ReceivedEntrySave(DocumentEngineContext &ctx, std::function<qint64(int role)> roleAccount)
    : m_ctx(ctx), m_roleAccount(std::move(roleAccount))
{
}

// Rows that are no cheque go; a cheque at the cash box takes the document's
// holder, type, dimensions and date; the others stay as their operations
// left them.
void ReceivedEntrySave::prepareRows(const ReceivedEntryHeader &header, Notes notes, MemoryTable &rows) const
{
    // A row still being edited is posted first, so the checks below see what was typed into it.
    if (rows.state() != MemoryTable::State::Browse)
        rows.Post();
    // Going from the last row up keeps the positions still to be visited valid: deleting position
    // 3 shifts only rows that were already handled.
    for (int pos = rows.RecordCount() - 1; pos >= 0; --pos) {
        rows.setRecNo(pos + 1);
        if (!ReceivedEntryRules::isSaved(rows.value(u"AccDesc"_s).toString(), rows.value(u"ChekNumber"_s).toString(),
                                         MemoryTable::wholeNumberOf(rows.value(u"Fee"_s)))) {
            rows.Delete();
            continue;
        }
        const int status = int(MemoryTable::wholeNumberOf(rows.value(u"Id_Status"_s)));
        // Status 0 is let through as well and is set to the cash-box status below.
        if (status != ChequeCodes::WithCashBox && status != 0)
            continue;
        rows.Edit();
        rows.setValue(u"Id_Status"_s, int(ChequeCodes::WithCashBox));
        rows.setValue(u"Id_AccLast"_s, notes.acc);
        // Outside detail-account mode the detail column is left as it was.
        if (m_roleTafsili)
            rows.setValue(u"ID_AccLastTafsili"_s, notes.tafsili);
        rows.setValue(u"CommericalType"_s, header.commercialType);
        rows.setValue(u"IdCostCentral"_s, header.cost);
        rows.setValue(u"IdProjectCentral"_s, header.project);
        rows.setValue(u"DateLastWork"_s, header.date);
        rows.Post();
    }
}

ReceivedEntrySave::Outcome ReceivedEntrySave::save(ReceivedEntryHeader &header, MemoryTable &rows)
{
    const int role = ChequeCodes::notesRole(ChequeCodes::kReceivedKind, header.commercialType);
    // An empty std::function throws when called, so the optional detail function is tested first;
    // m_roleAccount is called without a test and must be set.
    const Notes notes{m_roleAccount(role), m_roleTafsili ? m_roleTafsili(role) : 0};
    // Checked before prepareRows, so this refusal leaves the user's rows untouched.
    if (notes.acc <= 0) {
        if (m_ctx.prompts.message)
            m_ctx.prompts.message(ReceivedEntryRules::missingNotesAccount(header.commercialType), u"خطا"_s,
                                  u"بازگشت"_s, mtError);
        return Outcome::NoNotesAccount;
    }
    prepareRows(header, notes, rows);
    // The table may have become empty only now, since prepareRows has already deleted the rows
    // that are no cheque from the grid's own table.
    if (rows.IsEmpty()) {
        SaveRefusal::tell(m_ctx.prompts, SaveRefusal::noRows());
        return Outcome::NoRows;
    }

    FinalSaveRequest r;
    r.ID_Input = ChequeCodes::kReceivedKind;
    r.Ts_NewDoc = header.headerId == 0;
    r.IdMain_4Work = header.headerId;
    r.IDMnDoc_UseInSave = header.voucherId;
    r.MaskDate = header.date;
    r.Edt_PaperNum = header.paperNum;
    r.Edt_IDAcc = QString::number(header.payer);
    r.Edt_DescName = header.accountDesc;
    r.Edt_Explan = header.explanation;
    r.IDTafsili_In = header.payerTafsili;
    r.CommericalTypeCheck = header.headerCommercialType;
    // Full and NotesSideOnly both ask for a voucher, but only Full sets the full-row flag as well.
    r.Ts4_SaveDoc = header.option != ReceivedEntryRules::Voucher::None;
    r.Ts4_FullRowDoc = header.option == ReceivedEntryRules::Voucher::Full;
    r.TS4_WorkOn_MemTable = true;
    r.MemTableEh_Work = &rows;
    r.RowWriter = ChequeLineWriter::writerFor(m_ctx);
    r.TS4GoTo_StatusObject_AfterSaveDoc = false;
    r.OrderUse4_In = 11;
    r.WorkDate02_4In = u"1300/01/01"_s;
    // The callback holds header and the request by reference, so it must not run after save
    // returns. It reads the request when it is called and so works with the ids the request holds
    // at that moment.
    r.PRO_SaveRowDoc = [this, &header, &r]() { return writeVoucher(header, r); };
    if (!FinalSave(m_ctx).PRO_SaveFinalLV_OtherSaveDoc(r))
        return Outcome::Failed;
    // The ids reach the caller's header only after success, so after a failed save a new document
    // still has id 0 and can be saved again as new.
    header.headerId = r.IdMain_4Work;
    header.voucherId = r.IDMnDoc_UseInSave;
    return Outcome::Saved;
}

// PRO_Save_RowDoc: called by the engine once header and rows are stored.
bool ReceivedEntrySave::writeVoucher(const ReceivedEntryHeader &header, const FinalSaveRequest &r)
{
    constexpr int kNo = 10;
    constexpr int kYes = 11;
    if (m_roleTafsili) {
        // Full passes kYes then kNo, NotesSideOnly passes kYes twice, and None passes kNo twice;
        // the last argument is kNo in each case.
        DatabaseVoucherBuilders(m_ctx).Pro_CreateDocFromMainCheck(
            int(r.IdMain_4Work), header.option == ReceivedEntryRules::Voucher::None ? kNo : kYes,
            header.option == ReceivedEntryRules::Voucher::NotesSideOnly ? kYes : kNo, kNo);
        return true;
    }
    // The rows are stored by now: read them back with their ids.
    const DataSet stored = m_ctx.caller.call(u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, r.IdMain_4Work},
                                                                     {u"@InpUnitCode"_s, 0},
                                                                     {u"@IdInpUnit"_s, 0},
                                                                     {u"@IDRow_4Sel"_s, QString()},
                                                                     {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}});
    // Each cheque posts on the notes account of its own type, as the
    // database's builder posts it.
    const auto notesOf = [this](int type, int documentType) {
        // A row whose type is 0 or less falls back to the type of the document.
        return m_roleAccount(ChequeCodes::notesRole(ChequeCodes::kReceivedKind, type > 0 ? type : documentType));
    };
    QList<ReceivedEntryVoucher::Cheque> cheques;
    for (const QVariantList &row : stored.allRows()) {
        const auto at = [&stored, &row](const char *column) {
            // The index goes straight into the row, so each column named below has to be in the
            // procedure's result.
            return row.at(stored.fieldIndex(QString::fromLatin1(column)));
        };
        cheques << ReceivedEntryVoucher::Cheque{at("ID").toLongLong(),   at("ChekNumber").toString(),
                                               at("WorkDate").toString(), at("AccDesc").toString(),
                                               at("Fee").toLongLong(),    at("Explanation").toString(),
                                               notesOf(at("CommericalType").toInt(), header.commercialType)};
    }
    ReceivedEntryVoucher::Document doc;
    doc.voucher = r.IDMnDoc_UseInSave;
    // The header still carries the id from before the save, because save updates it only after the
    // engine returns; the request's id cannot tell a new document from an old one here.
    doc.isNew = header.headerId == 0;
    doc.header = r.IdMain_4Work;
    doc.payer = header.payer;
    doc.payerName = header.payerName;
    doc.accountDesc = header.accountDesc.trimmed();
    // Serves as the fallback for a cheque whose own notes account came out as 0.
    doc.notesAccount = m_roleAccount(ChequeCodes::notesRole(ChequeCodes::kReceivedKind, header.commercialType));
    doc.cost = header.cost;
    doc.project = header.project;
    doc.option = header.option;
    return ReceivedEntryVoucher(m_ctx).write(doc, cheques);
}
