#pragma once

#include "platform/data/MemoryTable.h"

#include <QString>

class HubEnvironment;

// One user's default account in each section of the program, edited in
// memory and written on save. Ledger rows serve the plain-account company;
// detail rows bind floating detail accounts and serve the detail-account
// company. A save writes every changed section in one transaction: when it
// fails nothing is written and the edits stay for the user to retry.
class SectionAccountRows
{
public:
    enum class Kind { Ledger, Detail };

    SectionAccountRows(HubEnvironment &env, Kind kind) : m_env(env), m_kind(kind) {}

    MemoryTable &table() { return m_table; }
    Kind kind() const { return m_kind; }
    int user() const { return m_user; }

    // Reads every section for the user; pending edits are dropped. A read
    // failure is reported and leaves the list empty.
    void load(int user);

    // A detail account can be bound only to a real section (code 1 or more).
    bool canBindCurrent() const;
    bool currentHasAccount() const;
    qint64 currentAccount() const;
    void bindCurrent(qint64 id, const QString &name, qint64 code, const QString &detail);
    void unbindCurrent();

    // Writes the changed sections and reloads. On failure answers false with
    // the database's error in errorText; the edits are kept.
    bool save(QString *errorText);

private:
    HubEnvironment &m_env;
    const Kind m_kind;
    MemoryTable m_table;
    int m_user = 0;
};
