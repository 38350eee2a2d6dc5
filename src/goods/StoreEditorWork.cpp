/*
 * Reads and saves one store for an editor that holds a TCreateEditStuff record and a cached
 * cost-account list. The reads go through the environment's own connection. A save passes from
 * save, which turns exceptions into an answer of 0, to write, which opens a company connection and
 * sends the store, its posting accounts and its cost list in one transaction. That order is needed
 * because the key answered by the first call addresses the other two. KeyNum_4Save carries the
 * state between steps: it selects the store to load and receives the key once a save is committed.
 */
#include "goods/StoreEditorWork.h"

#include "goods/RoleSetParams.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/records/StoreRecords.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/TransactionScope.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// These numbers are @Work_ID values and belong to one procedure each: kCreate and kEdit go to
// AA_CreateEdit_Store, the two list values to AA_CreateEdit_CostAccGroupRow.
constexpr int kCreate = 1;
constexpr int kEdit = 2;
constexpr int kAddToList = 1;
constexpr int kRemoveFromList = 3;

// Rows without an account leave the list; the others belong to the saved
// store and the user. Values already right are left alone, so an untouched
// row is not written again.
void stampCostList(MemoryTable &list, qint32 key, qint32 user)
{
    // A row still being typed is posted first, so that its values are in the table before the
    // cursor leaves it.
    if (list.state() == MemoryTable::State::Edit || list.state() == MemoryTable::State::Insert)
        list.Post();
    list.First();
    while (!list.Eof()) {
        if (list.FieldByName(u"Id_Acc"_s).AsInteger() <= 0) {
            list.Delete();
            // The walk starts again after a delete. Rows stamped earlier are passed once more
            // without a write, because their values now match. With accounts 7, 0, 9 the walk
            // stamps 7, deletes the 0 row, passes 7 again and goes on to 9. Each restart has
            // removed a row, so the loop ends.
            list.First();
            continue;
        }
        const auto stamp = [&list](const QString &field, qint32 value) {
            if (list.FieldByName(field).AsInteger() != value)
                list.setValue(field, value);
        };
        stamp(u"Id_Unit"_s, StoreEditorWork::kCostListUnit);
        stamp(u"ID_InputOrStore"_s, key);
        stamp(u"Id_CreateUser"_s, user);
        // A row whose three values already matched was never put into Edit and needs no Post.
        if (list.state() == MemoryTable::State::Edit)
            list.Post();
        list.Next();
    }
}

// Turns one cached change into calls that only add or remove, so a modified row becomes a removal
// followed by an addition. Changing account 12 to 15 in store 3 sends (3, 12) with work 3, then
// (3, 15) with work 1. An inserted row sends only the second call, a deleted row only the first.
void writeCostRow(ProcedureCaller &company, const MemoryTable::Change &change)
{
    const auto call = [&company](const QVariant &store, const QVariant &account, const QVariant &user, int work) {
        company.call(u"AA_CreateEdit_CostAccGroupRow"_s, {{u"@IdUnit_In"_s, StoreEditorWork::kCostListUnit},
                                                       {u"@IDInputOrStore_In"_s, store},
                                                       {u"@IDAcc_In"_s, account},
                                                       {u"@Work_ID"_s, work},
                                                       {u"@IdCreateUser_In"_s, user}});
    };
    const bool remove = change.state == MemoryTable::RowState::Deleted
                        || change.state == MemoryTable::RowState::Modified;
    const bool add = change.state == MemoryTable::RowState::Inserted
                     || change.state == MemoryTable::RowState::Modified;
    // The removal takes the old values because the database still holds the row under them.
    if (remove)
        call(change.oldValue(u"ID_InputOrStore"_s), change.oldValue(u"Id_Acc"_s), 0, kRemoveFromList);
    if (add)
        call(change.newValue(u"ID_InputOrStore"_s), change.newValue(u"Id_Acc"_s),
             change.newValue(u"Id_CreateUser"_s), kAddToList);
}

} // namespace

TCreateEditStuff StoreEditorWork::cleared()
{
    return TCreateEditStuff();
}

// Reads the user's settings once, then scans them for each role and stops at the first row whose
// unit matches. Roles are numbered from 1 and the set from 0, so role 3 fills slot 2. A role
// without a match keeps the 0 that the set starts with.
StoreAccountRoles::AccountSet StoreEditorWork::defaultAccounts(qint32 user)
{
    StoreAccountRoles::AccountSet out{};
    DataSet rows;
    try {
        rows = m_env.connection().call(
            u"AV_AccAuto"_s, {{u"@ID_In"_s, 0}, {u"@IdAcc_In"_s, 0}, {u"@IdUnit_In"_s, 0}, {u"@IdUser_In"_s, user}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, u"Reading the automatic accounts failed"_s, u"CreateEdit_Store: AccAuto"_s);
        return out;
    }
    const int unitField = rows.fieldIndex(u"Id_Unit"_s);
    const int accountField = rows.fieldIndex(u"Id_Acc"_s);
    for (const StoreAccountRoles::RoleInfo &role : StoreAccountRoles::all()) {
        for (const QVariantList &row : rows.allRows()) {
            if (row.at(unitField).toLongLong() == role.defaultUnit) {
                out.at(std::size_t(role.role) - 1) = row.at(accountField).toInt();
                break;
            }
        }
    }
    return out;
}

// The key is an input here and is then overwritten from the record read. Nothing is caught, so an
// exception from the read reaches the caller.
void StoreEditorWork::loadStore(TCreateEditStuff &stuff)
{
    m_stores.PRO_Get_1Store_Of_MainStore(stuff.KeyNum_4Save);
    const TMain1Store &s = m_stores.Main1Store;
    stuff.ID_4Save = s.IDStore;
    stuff.KeyNum_4Save = s.KeyNum;
    stuff.Name_4Save = s.Name;
    stuff.Creator_4Save = s.TsCreator;
    stuff.VisableRow = s.VisableRow;
    stuff.Ts4Doc2StoreWork = s.Ts4Doc2StoreWork;
    // Position alone decides the role: the first value is role 1, the same numbering that
    // defaultAccounts uses. Moving an entry would give its account to another role.
    stuff.accounts = {s.IdAcc4InpLv01_Buy,  s.IdAcc4InpLv02_2Create, s.IdAcc4InpLv03_TrueCreated, s.IdAcc4Final_Sale,
                      s.IDAcc4BesInSale,    s.IDAcc4DisCountSale,    s.IDAcc4TaxSale,             s.IDAcc4ReSale,
                      s.IDAcc4DisCountBuy,  s.IDAcc4TaxBuy,          s.IDACC4ReBuy,               s.IDACC4CostSalary,
                      s.IDACC4CostOverHead};
}

DataSet StoreEditorWork::costAccounts(qint32 key)
{
    try {
        return m_env.connection().call(u"AA_CreateEdit_CostAccGroup"_s, {{u"@IdUnit_In"_s, 0},
                                                                         {u"@IDInputOrStore_In"_s, key},
                                                                         {u"@IDAcc_In"_s, 0},
                                                                         {u"@Work_ID"_s, 2}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, u"Reading the cost accounts failed"_s, u"CreateEdit_Store: CostAccGroup"_s);
        // The empty result still names the columns, so a list built on it can find its fields.
        return DataSet({u"id"_s, u"Id_Unit"_s, u"ID_InputOrStore"_s, u"Id_Acc"_s, u"NameAcc"_s, u"Id_CreateUser"_s});
    }
}

// The trimmed name stays in the caller's record. A name of spaces only ends the save here, before
// a connection is opened.
qint32 StoreEditorWork::save(TCreateEditStuff &stuff, MemoryTable &costList, qint32 user)
{
    stuff.Name_4Save = stuff.Name_4Save.trimmed();
    if (stuff.Name_4Save.isEmpty())
        return 0;
    const qint32 callerKey = stuff.KeyNum_4Save;
    DocumentTraceRelay &trace = m_env.documentTrace();
    try {
        const qint32 key = write(stuff, costList, user);
        trace.traceLine(u" CreateEditStuff.KeyNum_4Save: "_s + QString::number(key));
        trace.traceLine(u"CreateEditStuff.ID_4Save: "_s + QString::number(stuff.ID_4Save));
        return key;
    } catch (const std::exception &e) {
        // After a failure the record goes back with the key it came with, so the caller can try
        // again on the same store.
        stuff.KeyNum_4Save = callerKey;
        trace.traceLine(u" CreateEditStuff.KeyNum_4Save: 0"_s);
        m_env.reportError(&e, true, u"Saving the store failed"_s, u"PRO_CreateEdit_Store"_s);
        return 0;
    }
}

// Reports failure only by throwing, which save turns into a message and 0. A throw before the
// commit leaves the transaction uncommitted, so the store is not kept without its accounts or its
// list.
qint32 StoreEditorWork::write(TCreateEditStuff &stuff, MemoryTable &costList, qint32 user)
{
    const std::unique_ptr<CompanyConnection> open = companyConnection(m_env);
    if (!open)
        throw DbError(u"The store editor has no company connection"_s);
    CompanyConnection &company = *open;
    TransactionScope tx(company.db());
    // ID_4Save chooses the work: 0 creates a store, 48 would edit that one. The answer in ExprID
    // is the store's key number, and zero or less counts as a refusal.
    const qint32 key = qint32(company
                                  .call(u"AA_CreateEdit_Store"_s,
                                        {{u"@ID_In"_s, stuff.ID_4Save},
                                         {u"@KeyNum_In"_s, stuff.KeyNum_4Save},
                                         {u"@Name_In"_s, stuff.Name_4Save},
                                         {u"@Creator_In"_s, stuff.Creator_4Save},
                                         {u"@Work_ID"_s, stuff.ID_4Save > 0 ? kEdit : kCreate}})
                                  .value(u"ExprID"_s)
                                  .toLongLong());
    if (key <= 0)
        throw DbError(u"The store was refused: its key number is taken or out of range"_s);
    // The role set is addressed in 64 bits, since the base plus a large key can pass the 32-bit
    // limit; key 25 becomes 2000000025. Only an answer of exactly 1 is success.
    if (company.call(u"AA_CreateEdit_IDAcc4StoreStuff"_s, RoleSetParams::of(kStoreBase + key, stuff.accounts, 1)).Expr1() != 1)
        throw DbError(u"The store's posting accounts were refused"_s);
    // The list goes last: once its cache is merged only the commit is left,
    // and a failure then puts the user's rows back as they were.
    const MemoryTable::Snapshot before = costList.snapshot();
    try {
        stampCostList(costList, key, user);
        costList.ApplyUpdates(company.db(), [&company](const MemoryTable::Change &c) { writeCostRow(company, c); });
        // The commit stands inside the try block, so that a commit that fails also puts the rows
        // back.
        tx.commit();
    } catch (...) {
        costList.restore(before);
        throw;
    }
    stuff.KeyNum_4Save = key;
    return key;
}
