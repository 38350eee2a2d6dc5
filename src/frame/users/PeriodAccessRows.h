#pragma once

#include "platform/data/MemoryTable.h"

class HubEnvironment;

// The rows of the period-access form: one per user and active period,
// switched between allowed and denied in memory and written on save. The
// logged-in user's own rows are never switched nor written, so nobody locks
// themselves out of the period they work in.
class PeriodAccessRows
{
public:
    explicit PeriodAccessRows(const HubEnvironment &env) : m_env(env) {}

    MemoryTable &table() { return m_table; }

    void load();
    // Switches the current row; false for the logged-in user's row or no row.
    bool toggleCurrent();
    // Writes every row but the logged-in user's; a failing row is reported
    // and the others still go. Reloads afterwards.
    void save();

private:
    int loggedInUser() const;

    const HubEnvironment &m_env;
    MemoryTable m_table;
};
