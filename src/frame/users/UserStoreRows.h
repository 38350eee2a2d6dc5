#pragma once

#include "platform/data/MemoryTable.h"

#include <QString>

class HubEnvironment;

// The stores one user manages, edited in memory and written on save in one
// transaction. A store is listed once; rows left without a store are
// dropped on save.
class UserStoreRows
{
public:
    explicit UserStoreRows(HubEnvironment &env) : m_env(env) {}

    MemoryTable &table() { return m_table; }
    int user() const { return m_user; }

    // Reads the user's stores; pending edits are dropped. A read failure is
    // reported and leaves the list empty.
    void load(int user);

    bool currentHasStore() const;
    bool isLastRow() const;
    bool contains(qint64 keyNum) const;
    // Puts a store into the current row when that row has none, else into a
    // new row at the end; false when the store is listed already.
    bool takeStore(qint64 keyNum, const QString &name);
    void appendEmptyRow();
    void deleteCurrent();

    // Drops the empty rows, stamps the others with the user, writes and
    // reloads. On failure answers false with the error in errorText and
    // keeps the edits.
    bool save(QString *errorText);

private:
    HubEnvironment &m_env;
    MemoryTable m_table;
    int m_user = 0;
};
