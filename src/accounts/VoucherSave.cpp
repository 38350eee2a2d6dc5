#include "accounts/VoucherSave.h"

#include "accounts/VoucherRowStore.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentRecords.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/RowCheck.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/TransactionScope.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Thrown inside the transaction to roll back a header the procedure refused.
struct HeaderRefused
{
};

} // namespace

qint64 VoucherSave::writeHeader(const Request &r)
{
    TMainDocHeader h;
    h.Id_In = r.isNew ? 0 : r.id;
    h.DayNum_In = DocumentServices::PRO_GetDay_4DayNumDoc(r.date, QString());
    h.DocDate_In = r.date;
    h.Explanation_In = r.explanation;
    h.Ts4StatusDoc_In = 11;
    h.InpUnit_Code_In = 0;
    h.Work_ID = r.isNew ? 1 : 2;
    return DocumentServices(m_ctx).PRO_CreateEdit_MainDoc(h);
}

VoucherSave::Outcome VoucherSave::save(const Request &r, qint64 &savedId)
{
    savedId = r.isNew ? 0 : r.id;
    if (!r.rows || !r.rows->Active())
        return Outcome::Failed;
    const MemoryTable::Snapshot before = r.rows->snapshot();
    try {
        TransactionScope tx(m_ctx.db);
        const qint64 id = writeHeader(r);
        if (id <= 0)
            throw HeaderRefused();
        RowCheck::stampHeaderId(*r.rows, id);
        r.rows->ApplyUpdates(m_ctx.db, VoucherRowStore::writer(m_ctx.caller));
        if (!DocumentServices(m_ctx).PRO_TsExist_RowInSubTable_FromMainTable(id, QString(), 0)) {
            m_ctx.caller.call(u"AA_Del1Doc"_s, {{u"@ID_MainDoc"_s, id},
                                                {u"@Force2Del"_s, kForceDelete},
                                                {u"@Del_WhatPart"_s, 1},
                                                {u"@IDWork"_s, kDeleteWork}});
            tx.commit();
            savedId = 0;
            return Outcome::NoRows;
        }
        tx.commit();
        savedId = id;
        return Outcome::Saved;
    } catch (const HeaderRefused &) {
        r.rows->restore(before);
        return Outcome::HeaderRefused;
    } catch (const std::exception &e) {
        r.rows->restore(before);
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), u"TForm_CreateDoc.Bit_SaveClick"_s);
        return Outcome::Failed;
    }
}
