/*
 * Checks the edited rows, then hands them to the hub's final save as one request. save() looks up
 * the accounts of each distinct store, which decides whether a voucher is posted, and fills the
 * request with callbacks. Through these, rowsWriter() stores the table's changes and
 * writeVoucherRows() reads the stored rows back and posts their pairs. m_stores carries the
 * accounts from the checks to writeVoucherRows(), so it must be filled before the request runs.
 */
#include "goods/production/MadeStuffSave.h"

#include "goods/production/MadeStuffRows.h"
#include "goods/production/ProductionSaveRequest.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kProduction = 67002;

// The stored columns of a made row, named as the row chain's fields.
const QStringList &storedColumns()
{
    // The order matters: storedValues() picks each value's type by position, so a new column must
    // join its own group and the group sizes there must follow.
    static const QStringList columns{u"Id_Main"_s,     u"Id_MainMaterial4Stuff"_s, u"Id_Stuff"_s,
                                     u"Shakhes"_s,     u"IDStore"_s,               u"StoreKeyNum"_s,
                                     u"IdCostCentral"_s, u"IdProjectCentral"_s,    u"ValueUnit01"_s,
                                     u"FeeAVG"_s,      u"Fee"_s,                   u"Fee4Row"_s,
                                     u"StuffDesc"_s,   u"NameUnit01"_s};
    return columns;
}

// A row's values in the order of storedColumns(): whole numbers, then
// amounts, then texts.
QVariantList storedValues(const MemoryTable::Change &change)
{
    // The first 8 columns are whole numbers, the next 4 reals and the last 2 texts: index 8 is
    // ValueUnit01 and becomes a real, index 12 is StuffDesc and becomes a text.
    constexpr int kWhole = 8;
    constexpr int kReal = 4;
    QVariantList values;
    values.reserve(storedColumns().size());
    for (int i = 0; i < storedColumns().size(); ++i) {
        const QVariant v = change.newValue(storedColumns().at(i));
        if (i < kWhole)
            values << MemoryTable::wholeNumberOf(v);
        else if (i < kWhole + kReal)
            values << MemoryTable::realNumberOf(v);
        else
            values << v.toString();
    }
    return values;
}

ProcParams rowParams(const MemoryTable::Change &change)
{
    const QVariantList values = storedValues(change);
    ProcParams p;
    for (int i = 0; i < values.size(); ++i)
        p.set(u"@"_s + storedColumns().at(i), values.at(i));
    return p;
}

} // namespace

MemoryTable::Writer MadeStuffSave::rowWriter(DocumentEngineContext &ctx)
{
    return [&ctx](const MemoryTable::Change &change) {
        using S = MemoryTable::RowState;
        switch (change.state) {
        case S::Deleted:
            ctx.caller.call(u"AC_ConfigRowMadeStuff_Delete"_s,
                            {{u"@ID"_s, MemoryTable::wholeNumberOf(change.oldValue(u"id"_s))}});
            return;
        case S::Modified: {
            ProcParams p = rowParams(change);
            // rowParams() carries no id. The old value is used, so an edited id cannot redirect
            // the update to another row.
            p.set(u"@ID"_s, MemoryTable::wholeNumberOf(change.oldValue(u"id"_s)));
            ctx.caller.call(u"AC_ConfigRowMadeStuff_Update"_s, p);
            return;
        }
        case S::Inserted:
            if (ctx.caller.call(u"AC_ConfigRowMadeStuff_Insert"_s, rowParams(change)).Expr1() <= 0)
                throw std::runtime_error("the made row was not stored");
            return;
        default:
            return;
        }
    };
}

// The new rows go in one bulk write, in the chain's order; changed and
// removed rows go one by one.
FinalSaveRequest::ChangesWriter MadeStuffSave::rowsWriter(DocumentEngineContext &ctx)
{
    // The row writer is held by value and ctx by reference, so the context must outlive the
    // result. Changed and removed rows are written during the walk, before the bulk insert.
    return [&ctx, one = rowWriter(ctx)](const QList<MemoryTable::Change> &changes) {
        DataSet added(storedColumns());
        for (const MemoryTable::Change &change : changes) {
            if (change.state == MemoryTable::RowState::Inserted)
                added.appendRow(storedValues(change));
            else
                one(change);
        }
        if (added.allRows().isEmpty())
            return;
        const qint64 written =
            ctx.caller.call(u"AC_ConfigRowMadeStuff_InsertRows"_s, {{u"@Rows"_s, QVariant::fromValue(added)}})
                .Expr1();
        // The count must match exactly: 2 rows written out of 3 throws.
        if (written != added.allRows().size())
            throw std::runtime_error("the made rows were not stored");
    };
}

MadeStuffSave::Outcome MadeStuffSave::save(MadeStuffHeader &header, MemoryTable &rows)
{
    m_badRow = 0;
    m_storeName.clear();
    MadeStuffRows rules(rows);
    // Dropping comes first, so a table of only incomplete rows counts as empty and a bad row's
    // number refers to the rows left: quantities 0, 5 and -1 give row 2.
    rules.dropIncomplete();
    if (rows.IsEmpty())
        return Outcome::NoRows;
    m_badRow = rules.firstNegativeRow();
    if (m_badRow > 0)
        return Outcome::BadRow;
    rules.rollUp();

    // Every row's store, not only the current one: a voucher that posts one
    // row and not another would not be the production's.
    m_stores.clear();
    int complete = 0;
    const MadeStuffVoucher voucher(m_ctx);
    for (qint64 key : rules.storeKeys()) {
        m_stores << voucher.storeOf(key);
        complete += m_stores.last().complete() ? 1 : 0;
    }
    // With 3 stores, 2 complete ones refuse the save, while 3 or 0 let it go on, with or without a
    // voucher.
    if (complete > 0 && complete < m_stores.size()) {
        for (const MadeStuffVoucher::Store &s : std::as_const(m_stores))
            if (!s.complete()) {
                m_storeName = s.shownName();
                break;
            }
        return Outcome::StoreWithoutAccounts;
    }
    const bool postsVoucher = complete > 0;

    FinalSaveRequest r = ProductionSaveRequest{header.isNew,     header.idMain,      header.voucherId,
                                               kProduction,      header.date,        header.paperNum,
                                               header.accountId, header.accountDesc, header.explanation}
                             .start();
    r.MemTableEh_Work = &rows;
    r.RowsWriter = rowsWriter(m_ctx);
    r.PRO_CalculateFeeRow_WorkStuff = [&rules](bool) { return rules.computeRow(); };
    // r and header are captured by reference, so the ids are read when the callback runs.
    // header.isNew still tells a new production from an edit then, as it is cleared only after
    // success.
    r.PRO_SaveRowDoc = [this, &header, &r] { return writeVoucherRows(header, r.IdMain_4Work, r.IDMnDoc_UseInSave); };
    r.Ts4_SaveDoc = postsVoucher;
    r.Ts4_FullRowDoc = postsVoucher;

    if (!FinalSave(m_ctx).PRO_SaveFinalLV_OtherSaveDoc(r))
        return Outcome::Failed;
    header.idMain = r.IdMain_4Work;
    header.voucherId = postsVoucher ? r.IDMnDoc_UseInSave : 0;
    header.isNew = false;
    if (r.shown.Edt_PaperNum)
        header.paperNum = *r.shown.Edt_PaperNum;
    return Outcome::Saved;
}

// One pair per made row at its own store's accounts, at the cost the row
// was stored at (what its components left stock at); an edit first removes
// the pairs of the earlier save.
bool MadeStuffSave::writeVoucherRows(const MadeStuffHeader &header, qint64 idMain, qint64 voucher)
{
    const MadeStuffVoucher writer(m_ctx);
    // Removal precedes the accounts check, so an edit whose stores have no accounts also loses its
    // old pairs when this runs.
    if (!header.isNew)
        writer.removeEarlier(idMain);
    // The first store speaks for all, because save() has refused any mix of complete and
    // incomplete ones.
    if (m_stores.isEmpty() || !m_stores.first().complete())
        return true;
    const QString text = MadeStuffVoucher::describe(idMain, header.paperNum, header.explanation);
    QList<MadeStuffVoucher::Pair> pairs;
    for (const MadeStuffVoucher::MadeRow &row : writer.storedRowsOf(idMain)) {
        MadeStuffVoucher::Store store;
        for (const MadeStuffVoucher::Store &s : std::as_const(m_stores))
            if (s.key == row.storeKey)
                store = s;
        const auto amount = MadeStuffRows::amountOf(row.quantity, row.fee);
        // One amount past 64 bits gives up before any new pair is posted, since postAll() runs
        // after the loop.
        if (!amount)
            return false;
        pairs.append({store, *amount, text + u" -"_s + row.description, row.costCentre, row.project});
    }
    writer.postAll(voucher, idMain, pairs);
    return true;
}
