/*
 * Writes the grid's edited opening figures and everything that depends on them inside one
 * transaction. The order matters: the figures go first, then the stock recomputation, then the
 * voucher row, whose total is read back from the database, and last the recomputation over the
 * full date range. An exception from any step passes through save, which restores the grid's rows
 * before handing it on.
 */
#include "goods/OpeningStockSave.h"

#include "goods/OpeningStockRules.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/VoucherHeaderStep.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/TransactionScope.h"
#include "platform/money/AmountOutOfRange.h"
#include "platform/money/ProductSum.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kRowDescription = u"افتتاحیه- موجودی ابتدای دوره کالا و مواد"_s;
const QString kFirstDate = u"1300/01/01"_s;
const QString kLastDate = u"1500/01/01"_s;

} // namespace

// The returned function keeps a reference to the caller, which must therefore outlive it; the
// fiscal year is copied.
MemoryTable::Writer OpeningStockSave::writer(ProcedureCaller &caller, int yearsId)
{
    return [&caller, yearsId](const MemoryTable::Change &change) {
        if (change.state != MemoryTable::RowState::Modified)
            return;   // the rows are the goods; none is added or removed here
        caller.call(u"AC_ConfigFirstRemainValueStuff_Update"_s,
                    {{u"@ID_Stuff"_s, change.newValue(u"ID_Stuff"_s).toLongLong()},
                     {u"@YearsID_In"_s, yearsId},
                     {u"@FirstStoreUnit01"_s, change.newValue(u"FirstStoreUnit01"_s).toDouble()},
                     {u"@FirstStoreUnit02"_s, change.newValue(u"FirstStoreUnit02"_s).toDouble()},
                     {u"@FirstFeeUnit01"_s, change.newValue(u"FirstFeeUnit01"_s).toLongLong()}});
    };
}

OpeningStockSave::Outcome OpeningStockSave::save(const Request &r)
{
    if (!r.rows)
        return Outcome::NoRows;
    // Taken before the open edit is posted and the changes are applied, so a failed save can bring
    // the user's edits back.
    const MemoryTable::Snapshot edits = r.rows->snapshot();
    try {
        return saveInTransaction(r);
    } catch (...) {
        r.rows->restore(edits);
        // The id may name a voucher created in the transaction that has just failed, so it must
        // not remain readable.
        m_voucherId = 0;
        throw;
    }
}

OpeningStockSave::Outcome OpeningStockSave::saveInTransaction(const Request &r)
{
    // Each normal return commits first; an exception leaves this scope without a commit.
    TransactionScope tx(m_ctx.db);
    // A row still being edited is posted first so that its typed values are among the changes
    // applied next.
    if (r.rows->state() == MemoryTable::State::Edit)
        r.rows->Post();
    r.rows->ApplyUpdates(m_ctx.db, writer(m_ctx.caller, int(m_ctx.app.YearsID)));
    // Tested after the updates, so what they wrote is committed even when the grid holds no row.
    if (r.rows->IsEmpty()) {
        tx.commit();
        return Outcome::NoRows;
    }
    // Stock and kardex follow the saved figures whether or not there is an
    // account to post their total to.
    recomputeStock(r);
    Outcome outcome = Outcome::FiguresOnly;
    // A missing account stops only the voucher row; the figures and the recomputed stock are still
    // committed.
    if (r.postVoucher && r.accountId <= 0) {
        outcome = Outcome::NoAccount;
    } else if (r.postVoucher) {
        postTotal(r);
        outcome = Outcome::Posted;
    }
    DocumentServices(m_ctx).PRO_UpDateRemainStuff(0, kFirstDate, kLastDate, 0, 0, 1);
    tx.commit();
    return outcome;
}

// A chosen group takes precedence over a store; with neither chosen nothing is recomputed here.
void OpeningStockSave::recomputeStock(const Request &r)
{
    DocumentServices services(m_ctx);
    if (r.groupId > 0)
        services.PRO_UpDateRemainStuff_4Custom(u"IDUpStuff"_s, r.groupId, 0, 0);
    else if (r.storeKey > 0)
        services.PRO_UpDateRemainStuff_4Custom(u"CodeStore"_s, r.storeKey, 0, 0);
}

// Replaces this store's row in the opening voucher. An existing voucher loses only the row
// matching the account, kind and store key, so other stores' rows stay; without a voucher a header
// is created first.
void OpeningStockSave::postTotal(const Request &r)
{
    DocumentServices services(m_ctx);
    m_voucherId = services.voucherOfDocType(kOpeningVoucherType);
    if (m_voucherId > 0)
        services.PRO_DeleteRowDoc_WithIDAcc(m_voucherId, r.accountId, kKind, r.totalStoreKey);
    else
        m_voucherId = VoucherHeaderStep(m_ctx).PRO_SaveMainDoc_OtherSaveDoc(r.voucherDate, nullptr, true, 0, kKind,
                                                                            QString(), kOpeningVoucherType);
    if (m_voucherId <= 0)
        throw DbError(u"The opening voucher could not be written"_s);

    // Read back within the same transaction, after the updates, and with group 0: the voucher row
    // carries the whole store's total even when the grid shows a single group.
    DataSet goods = m_ctx.caller.call(u"AC_ConfigFirstRemainValueStuff"_s,
                                      {{u"@Id_StuffUp_In"_s, 0},
                                       {u"@Id_Store_In"_s, r.totalStoreKey},
                                       {u"@YearsID_In"_s, int(m_ctx.app.YearsID)},
                                       {u"@WorkID_In"_s, kOperation}});
    ProductSum total;
    for (goods.First(); !goods.Eof(); goods.Next()) {
        // A quantity that cannot become a Decimal adds nothing to the total.
        const std::optional<Decimal> quantity = Decimal::fromDouble(goods.value(u"FirstStoreUnit01"_s).toDouble());
        if (quantity)
            total.add(*quantity, goods.value(u"FirstFeeUnit01"_s).toLongLong());
    }
    // Rounding happens once, on the total: three rows of 0.5 at price 1 make 1.5 and post 2, where
    // rounding each row half to even would post 0.
    const std::optional<OpeningStockRules::VoucherSides> sides = OpeningStockRules::sidesOf(total);
    if (!sides)
        throw AmountOutOfRange(AmountOutOfRange::defaultMessage());
    // One side is always zero: a total of -500 goes in as RialBed 0 and RialBes 500.
    m_ctx.caller.call(u"AC_ConfigRowDoc_Insert"_s, {{u"@Id_Main"_s, m_voucherId},
                                                    {u"@Id_Acc"_s, r.accountId},
                                                    {u"@IDTafsili"_s, 0},
                                                    {u"@RowDesc"_s, kRowDescription},
                                                    {u"@RialBed"_s, sides->RialBed},
                                                    {u"@RialBes"_s, sides->RialBes},
                                                    {u"@InpUnit_Code"_s, kKind},
                                                    {u"@Id_InpUnit"_s, r.totalStoreKey},
                                                    {u"@IdCostCentral"_s, 0},
                                                    {u"@IdProjectCentral"_s, 0},
                                                    {u"@Id_CreateUser"_s, qint64(m_ctx.app.UserID)},
                                                    {u"@ID_EditUser"_s, 0},
                                                    {u"@IDUser4RowViewSel"_s, 0},
                                                    {u"@Date4RowViewSel"_s, QString()},
                                                    {u"@Time4RowViewSel"_s, QString()}});
}
