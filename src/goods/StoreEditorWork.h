#pragma once

#include "goods/TCreateEditStuff.h"

#include <QString>
#include <QtGlobal>

class DataSet;
class HubEnvironment;
class MemoryTable;
class StoreRecords;

// What the store editor does without a screen: the cleared record, a new
// store's default accounts from the user's automatic-voucher settings, an
// existing store's record, its cost-account list, and the save of the store,
// its list and its thirteen roles as one act.
class StoreEditorWork
{
public:
    // The unit of a store's cost-account list.
    static constexpr qint32 kCostListUnit = 5301;
    // A store's role set is addressed as this base + its key number.
    static constexpr qint64 kStoreBase = 2000000000;

    StoreEditorWork(HubEnvironment &env, StoreRecords &stores) : m_env(env), m_stores(stores) {}

    static TCreateEditStuff cleared();

    // Each role takes the first automatic account the user holds for the
    // role's default unit; 0 where the user holds none. A failed read leaves
    // every role 0 (reported without a box).
    StoreAccountRoles::AccountSet defaultAccounts(qint32 user);

    // Fills the record from the store of key stuff.KeyNum_4Save.
    void loadStore(TCreateEditStuff &stuff);

    // The rows of a store's cost-account list; a failure is reported without
    // a box ("CreateEdit_Store: CostAccGroup") and answers no rows.
    DataSet costAccounts(qint32 key);

    // Saves the store, then its cost-account list (rows without an account
    // dropped, the rest stamped with the store and the user) and its role set
    // with every detail account equal to its role's account, in one
    // transaction. Answers the store's key, 0 when nothing was saved (an
    // empty name, a refused key or a database failure, reported with a box);
    // the list's cached edits are then kept.
    qint32 save(TCreateEditStuff &stuff, MemoryTable &costList, qint32 user);

private:
    qint32 write(TCreateEditStuff &stuff, MemoryTable &costList, qint32 user);

    HubEnvironment &m_env;
    StoreRecords &m_stores;
};
