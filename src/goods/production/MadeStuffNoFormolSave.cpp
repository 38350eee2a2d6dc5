/*
 * Stores a production that has consumed goods but no bill, by preparing both row tables and
 * handing them to the hub's final save. The consumed rows are cleaned and totalled first, because
 * the made row's fee is derived from that total. The final save then works through the row writers
 * and callbacks set on the request. Those callbacks hold references to locals of save, so they
 * must not outlive that call. The caller's header changes only after success.
 */
#include "goods/production/MadeStuffNoFormolSave.h"

#include "database/vocabulary/ProductionCodes.h"
#include "goods/production/ConsumedRows.h"
#include "goods/production/MadeStuffRows.h"
#include "goods/production/MadeStuffSave.h"
#include "goods/production/MadeStuffVoucher.h"
#include "goods/production/ProductionSaveRequest.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kByReceipt = 67006;

ProcParams consumedParams(const MemoryTable::Change &change)
{
    // The row's own id is left out, since an insert has none yet; the update adds it from the old
    // values.
    ProcParams p;
    for (const QString &f : {u"Id_RowMadeStuff"_s, u"ID_MainMadeStuff"_s, u"Id_MainMaterial4Stuff"_s, u"Id_Stuff"_s,
                             u"Shakhes"_s})
        p.set(u"@"_s + f, MemoryTable::wholeNumberOf(change.newValue(f)));
    for (const QString &f : {u"ValueUnit01"_s, u"FeeAVG"_s, u"Fee"_s, u"Fee4Row"_s})
        p.set(u"@"_s + f, MemoryTable::realNumberOf(change.newValue(f)));
    for (const QString &f : {u"NameStuff"_s, u"NameUnit01"_s})
        p.set(u"@"_s + f, change.newValue(f).toString());
    return p;
}

} // namespace

MemoryTable::Writer MadeStuffNoFormolSave::consumedWriter(DocumentEngineContext &ctx)
{
    return [&ctx](const MemoryTable::Change &change) {
        using S = MemoryTable::RowState;
        switch (change.state) {
        case S::Deleted:
            // A deleted row is identified by its old id, the one the database knows.
            ctx.caller.call(u"AC_ConfigRowSubMadeStuff_Delete"_s,
                            {{u"@ID"_s, MemoryTable::wholeNumberOf(change.oldValue(u"id"_s))}});
            return;
        case S::Modified: {
            ProcParams p = consumedParams(change);
            p.set(u"@ID"_s, MemoryTable::wholeNumberOf(change.oldValue(u"id"_s)));
            ctx.caller.call(u"AC_ConfigRowSubMadeStuff_Update"_s, p);
            return;
        }
        case S::Inserted:
            // The insert answers with a positive number when the row is stored; anything else is
            // thrown, so that the save cannot go on with a row missing.
            if (ctx.caller.call(u"AC_ConfigRowSubMadeStuff_Insert"_s, consumedParams(change)).Expr1() <= 0)
                throw std::runtime_error("the consumed row was not stored");
            return;
        default:
            return;
        }
    };
}

// The one made row: appended on a new receipt, rewritten on an edit.
void MadeStuffNoFormolSave::fillMadeRow(const MadeGoodsReceipt &made, MemoryTable &madeRows) const
{
    // On an edit the existing row is rewritten in place and keeps its id, so it reaches the writer
    // as a change and not as a second made row.
    if (madeRows.IsEmpty())
        MadeStuffRows(madeRows).appendEmptyRow();
    madeRows.First();
    const double quantity = ConsumedRows::toFourDecimals(made.quantity);
    // The division uses the quantity as typed, which save has checked is not 0. A total of 1000
    // over 3 made gives a fee of 333.3333 and a row cost of 999.9999, so the row can differ
    // slightly from the total.
    const double fee = ConsumedRows::toFourDecimals(m_sum / made.quantity);
    madeRows.setValue(u"Id_Stuff"_s, made.stuff);
    madeRows.setValue(u"Id_MainMaterial4Stuff"_s, ProductionCodes::kNoBill);
    madeRows.setValue(u"StuffDesc"_s, made.name);
    madeRows.setValue(u"ValueUnit01"_s, quantity);
    madeRows.setValue(u"Fee"_s, fee);
    madeRows.setValue(u"FeeAVG"_s, fee);
    madeRows.setValue(u"Fee4Row"_s, MadeStuffRows::rowCost(fee, quantity));
    madeRows.setValue(u"IDStore"_s, made.storeKey);
    madeRows.setValue(u"StoreKeyNum"_s, made.storeKey);
    madeRows.Post();
}

MadeStuffNoFormolSave::Outcome MadeStuffNoFormolSave::save(MadeStuffHeader &header, const MadeGoodsReceipt &made,
                                                           MemoryTable &madeRows, MemoryTable &consumed)
{
    // Checked before either table is touched, so this refusal leaves the rows as typed.
    if (made.stuff <= 0 || made.storeKey <= 0 || made.quantity == 0)
        return Outcome::NothingMade;
    ConsumedRows rules(consumed);
    // Incomplete rows go before the emptiness test, so a grid holding just its blank entry row
    // counts as having no rows.
    rules.dropIncomplete();
    if (consumed.IsEmpty())
        return Outcome::NoRows;
    m_sum = rules.storeAtFourDecimals();
    fillMadeRow(made, madeRows);

    const MadeStuffVoucher voucher(m_ctx);
    const MadeStuffVoucher::Store store = voucher.storeOf(made.storeKey);
    const bool postsVoucher = store.complete();

    FinalSaveRequest r = ProductionSaveRequest{header.isNew, header.idMain,      header.voucherId,
                                               kByReceipt,   header.date,        header.paperNum,
                                               made.stuff,   made.description,   header.explanation}
                             .start();
    r.MemTableEh_Work = &madeRows;
    r.RowWriter = MadeStuffSave::rowWriter(m_ctx);
    r.MemTableEh4_WorkSubRow = &consumed;
    r.SubRowWriter = consumedWriter(m_ctx);
    r.PRO_CalculateFeeRow_WorkStuff = [&rules](bool) { return rules.computeRow(); };
    // The request is captured by reference because the ids read here are taken as they stand when
    // the callback runs; on a new production they are not known yet at this point.
    r.PRO_SaveRowDoc = [this, &header, &r, &made, store, voucher] {
        // The earlier voucher entries of an edit are removed before the store is tested; otherwise
        // a move to a store without both accounts would leave the old entries behind.
        if (!header.isNew)
            voucher.removeEarlier(r.IdMain_4Work);
        if (!store.complete())
            return true;
        // The made row as stored: costed at what its components left at.
        const QList<MadeStuffVoucher::MadeRow> stored = voucher.storedRowsOf(r.IdMain_4Work);
        // Exactly one stored made row is expected. Another count, or an amount that cannot be
        // worked out, answers false and nothing is posted.
        const auto amount = stored.size() == 1 ? MadeStuffRows::amountOf(stored.first().quantity, stored.first().fee)
                                               : std::nullopt;
        if (!amount)
            return false;
        voucher.post(r.IDMnDoc_UseInSave, r.IdMain_4Work, store, *amount,
                     MadeStuffVoucher::describe(r.IdMain_4Work, header.paperNum, header.explanation) + u" -"_s
                         + made.name);
        return true;
    };
    // Both flags follow the store's accounts, so the request and the callback agree on whether
    // there is a voucher.
    r.Ts4_SaveDoc = postsVoucher;
    r.Ts4_FullRowDoc = postsVoucher;

    if (!FinalSave(m_ctx).PRO_SaveFinalLV_OtherSaveDoc(r))
        return Outcome::Failed;
    header.idMain = r.IdMain_4Work;
    // A store without both accounts leaves the header at 0, even if an edited production had a
    // voucher before.
    header.voucherId = postsVoucher ? r.IDMnDoc_UseInSave : 0;
    header.isNew = false;
    // Brings back the paper number the save reports, so the form shows it; without one the typed
    // number stays.
    if (r.shown.Edt_PaperNum)
        header.paperNum = *r.shown.Edt_PaperNum;
    return Outcome::Saved;
}
