/*
 * Writes the cheques outstanding at the start of a period as documents of the opening voucher. The
 * voucher is found or created first, then the cheque headers are written in one batch, their ids
 * are put into the table, and the row writers run last because they need those ids. Failures
 * inside are thrown, so that the public method can roll back, restore the voucher id and the rows'
 * header ids, and report once.
 */
#include "hub/documents/PeriodStartCheques.h"

#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/VoucherHeaderStep.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/TransactionScope.h"

namespace {

constexpr int kOpeningVoucher = 11;

// Header ids given in a transaction that was rolled back name nothing; the
// rows get back the ids they had, so the next save creates them again.
void restoreHeaderIds(MemoryTable &t, const QVector<QVariant> &ids)
{
    int pos = 0;
    // Ids are matched to rows by position, so the table must still have the order in which they
    // were collected.
    for (t.First(); !t.Eof() && pos < ids.size(); t.Next(), ++pos) {
        // Rows whose id did not change are left alone, so they are not edited for nothing.
        if (t.value(QStringLiteral("Id_Main")) == ids.at(pos))
            continue;
        t.Edit();
        t.setValue(QStringLiteral("Id_Main"), ids.at(pos));
        t.Post();
    }
}

} // namespace

void PeriodStartCheques::writeCheques(Request &r)
{
    DocumentServices services(m_ctx);
    // An existing voucher loses its rows of this cheque kind, which are written anew below; the
    // rows of the other kind stay. Without a voucher a new one is created, and an id of 0 after
    // that stops the save.
    r.IDMainDoc4_FirstYears = services.voucherOfDocType(kOpeningVoucher);
    if (r.IDMainDoc4_FirstYears > 0)
        services.PRO_DelSome_RowDoc(r.IDMainDoc4_FirstYears, r.Id4_InputFirstDoc, 0);
    else
        r.IDMainDoc4_FirstYears = VoucherHeaderStep(m_ctx).PRO_SaveMainDoc_OtherSaveDoc(
            r.MaskDate4_FirstDoc, r.MemTable4_FirstDoc, true, 0, r.Id4_InputFirstDoc, QString(), kOpeningVoucher);
    if (r.IDMainDoc4_FirstYears == 0)
        throw DbError(QStringLiteral("The opening voucher could not be written"));

    // Every cheque's header in one call.
    MemoryTable &t = *r.MemTable4_FirstDoc;
    QList<DocumentHeader> headers;
    QList<DocumentHeaderIds> accounts;
    for (t.First(); !t.Eof(); t.Next()) {
        DocumentHeader h;
        h.IdMain_4Work = t.value(QStringLiteral("Id_Main")).toLongLong();
        h.IDMnDoc_UseInSave = r.IDMainDoc4_FirstYears;
        h.MaskDate = r.MaskDate4_FirstDoc;
        h.Edt_PaperNum = r.PaperNum4_Sv;
        h.Edt_DescName = t.value(QStringLiteral("NameAcc_Main")).toString();
        h.Edt_Explan = r.Explan4_Sv;
        // Paid cheques (200201) are stored with 2 and any other kind with 3.
        h.ID_Input = r.Id4_InputFirstDoc == 200201 ? 2 : 3;
        h.CommericalTypeCheck = 1;
        headers << h;
        DocumentHeaderIds ids;
        ids.account = t.value(QStringLiteral("IDAcc_Main")).toLongLong();
        accounts << ids;
    }
    const QList<qint64> written = services.writeHeaders(DocumentKindProfile::HeaderWriter::MainChek, headers, accounts);
    qsizetype at = 0;
    for (t.First(); !t.Eof(); t.Next(), ++at) {
        // The ids come back in the order of the headers. value() gives 0 beyond the end of the
        // list, so an answer with too few ids fails here just like a refused header.
        if (written.value(at) == 0)
            throw DbError(QStringLiteral("A cheque header of the period start could not be written"));
        t.Edit();
        t.setValue(QStringLiteral("Id_Main"), written.at(at));
        t.setValue(QStringLiteral("InpUnit_Code"), r.Id4_InputFirstDoc);
        t.Post();
    }
    // The changes are collected only now, after the new header ids were posted, so the writers see
    // them.
    if (r.RowsWriter)
        r.RowsWriter(t.changes());
    else
        for (const MemoryTable::Change &change : t.changes())
            r.RowWriter(change);
    if (r.PRO_SaveRowDoc && !r.PRO_SaveRowDoc())
        throw DbError(QStringLiteral("The opening voucher rows could not be written"));
}

bool PeriodStartCheques::PRO_SaveFirstDocYears(Request &r)
{
    // One of the two row writers is required. A table that is active but empty is accepted, and
    // the voucher is still found or created.
    if (!r.MemTable4_FirstDoc || !r.MemTable4_FirstDoc->Active() || !(r.RowWriter || r.RowsWriter))
        return false;
    const qint64 voucherBefore = r.IDMainDoc4_FirstYears;
    MemoryTable &t = *r.MemTable4_FirstDoc;
    QVector<QVariant> headersBefore;
    for (t.First(); !t.Eof(); t.Next())
        headersBefore << t.value(QStringLiteral("Id_Main"));
    try {
        // The scope lives inside the try block, so it has already ended, uncommitted, when the
        // handler below puts the ids back.
        TransactionScope tx(m_ctx.db);
        writeCheques(r);
        tx.commit();
    } catch (const std::exception &e) {
        r.IDMainDoc4_FirstYears = voucherBefore;
        restoreHeaderIds(t, headersBefore);
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), QStringLiteral("PRO_SaveFirstDocYears"));
        return false;
    }
    // The rows are already in the database; the empty writer just settles the table's pending
    // changes. It runs after the commit, so a failed save leaves them pending for the next
    // attempt.
    r.MemTable4_FirstDoc->ApplyUpdates(m_ctx.db, [](const MemoryTable::Change &) {});
    if (r.pressConfigWork)
        r.pressConfigWork();
    if (r.PRO_StatusObject_AfterSaveDoc)
        r.PRO_StatusObject_AfterSaveDoc();
    return true;
}
