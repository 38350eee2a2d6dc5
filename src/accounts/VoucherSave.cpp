/*
 * Saves a voucher in two layers. save() takes a snapshot of the rows, runs saveOnce() and turns
 * whatever it throws into an outcome, putting the rows back first. saveOnce() holds the
 * transaction and its fixed order: claim the version, write the header, stamp and apply the rows,
 * then test that a row is left. An exception leaves it before the commit, which is what undoes the
 * database work.
 */
#include "accounts/VoucherSave.h"

#include "accounts/VoucherRowStore.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentRecords.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/DocumentVersions.h"
#include "hub/documents/RowCheck.h"
#include "hub/documents/SaveRefusal.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/data/TransactionScope.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Thrown inside the transaction to roll back a header the procedure refused.
struct HeaderRefused
{
};

const QString kTable = u"MainDoc"_s;
const QString kWhere = u"TForm_CreateDoc.Bit_SaveClick"_s;

} // namespace

VoucherSave::Kept VoucherSave::keptOf(const Request &r)
{
    if (r.isNew)
        return {r.docType, 11, 0};
    const DataSet stored = m_ctx.caller.call(
        u"AV_ViewMainDoc"_s,
        {{u"@IDDoc01"_s, r.id}, {u"@IDDoc02"_s, r.id}, {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}});
    // An id that finds no stored voucher falls back to the same values as a new one: the requested
    // type, status 11 and source kind 0.
    if (stored.IsEmpty())
        return {r.docType, 11, 0};
    return {stored.value(u"DocType"_s).toInt(), stored.value(u"Ts4StatusDoc"_s).toInt(),
            stored.value(u"InpUnit_Code"_s).toInt()};
}

qint64 VoucherSave::writeHeader(const Request &r)
{
    const Kept kept = keptOf(r);
    TMainDocHeader h;
    // Id_In and Work_ID change together: 0 with 1 creates a voucher, the stored id with 2 edits
    // it.
    h.Id_In = r.isNew ? 0 : r.id;
    h.DayNum_In = DocumentServices::PRO_GetDay_4DayNumDoc(r.date, QString());
    h.DocDate_In = r.date;
    h.Explanation_In = r.explanation;
    h.DocType_In = kept.docType;
    h.Ts4StatusDoc_In = kept.status;
    h.InpUnit_Code_In = kept.sourceKind;
    h.Work_ID = r.isNew ? 1 : 2;
    return DocumentServices(m_ctx).PRO_CreateEdit_MainDoc(h);
}

VoucherSave::Outcome VoucherSave::saveOnce(const Request &r, qint64 &savedId)
{
    TransactionScope tx(m_ctx.db);
    // An edit saves only over the voucher its form loaded.
    const qint64 version = !r.isNew && r.id > 0 && m_ctx.versions ? m_ctx.versions->claim(m_ctx, kTable, r.id) : -1;
    const qint64 id = writeHeader(r);
    if (id <= 0)
        throw HeaderRefused();
    // The row writer sends Id_Main from each changed row, and a new voucher has no id until
    // writeHeader() returns, so the stamping has to sit between the two.
    RowCheck::stampHeaderId(*r.rows, id);
    r.rows->ApplyUpdates(m_ctx.db, VoucherRowStore::writer(m_ctx.caller));
    // Asked after the rows are applied, so that rows deleted in the form no longer count.
    if (!DocumentServices(m_ctx).PRO_TsExist_RowInSubTable_FromMainTable(id, QString(), 0)) {
        m_ctx.caller.call(u"AA_Del1Doc"_s, {{u"@ID_MainDoc"_s, id},
                                            {u"@Force2Del"_s, kForceDelete},
                                            {u"@Del_WhatPart"_s, 1},
                                            {u"@IDWork"_s, kDeleteWork}});
        // The removal is committed, not rolled back: a rollback would bring back an edited voucher
        // whose last row the user deleted.
        tx.commit();
        savedId = 0;
        return Outcome::NoRows;
    }
    tx.commit();
    // version stays -1 for a new voucher or when the context has no version keeper, and then there
    // is nothing to record.
    if (version >= 0)
        m_ctx.versions->saved(m_ctx, kTable, id, version);
    savedId = id;
    return Outcome::Saved;
}

// A save another workstation's transaction cost its place (a deadlock, a
// unique key taken a moment before) runs once more before it is refused.
VoucherSave::Outcome VoucherSave::save(const Request &r, qint64 &savedId)
{
    // Set first so that a refused or failed save still reports what is stored. saveOnce() changes
    // it only after a commit.
    savedId = r.isNew ? 0 : r.id;
    if (!r.rows || !r.rows->Active())
        return Outcome::Failed;
    // Taken before saveOnce() stamps ids into the rows and applies them. Both attempts return to
    // this one state.
    const MemoryTable::Snapshot before = r.rows->snapshot();
    // Inside an outer transaction a deadlock can also undo the caller's earlier work, which a
    // second run from here would not repeat, so only a save that owns its transaction tries again.
    const bool ownsTransaction = m_ctx.db.transactionDepth() == 0;
    for (int attempt = 1;; ++attempt) {
        try {
            return saveOnce(r, savedId);
        } catch (const HeaderRefused &) {
            r.rows->restore(before);
            return Outcome::HeaderRefused;
        } catch (const DocumentVersions::Changed &) {
            r.rows->restore(before);
            m_ctx.versions->refuse(m_ctx, kTable, r.id);
            return Outcome::Failed;
        } catch (const DbError &e) {
            r.rows->restore(before);
            // The rows are already restored here, so attempt 2 starts from the same input as
            // attempt 1. A failure of attempt 2 goes on to the message, whatever its kind.
            if (ownsTransaction && attempt == 1 && ProcedureRegistry::worthRunningAgain(e))
                continue;
            if (e.kind() == DbError::Kind::LostToAnother)
                SaveRefusal::lostToAnother(m_ctx.prompts, e, kWhere);
            else if (m_ctx.prompts.reportError)
                m_ctx.prompts.reportError(&e, true, QString(), kWhere);
            return Outcome::Failed;
        } catch (const std::exception &e) {
            r.rows->restore(before);
            if (m_ctx.prompts.reportError)
                m_ctx.prompts.reportError(&e, true, QString(), kWhere);
            return Outcome::Failed;
        }
    }
}
