#pragma once

#include <QString>

class HubEnvironment;
class MemoryTable;

// The accounts both index forms work on, read through the account list of
// the current fiscal period, and the editor's narrowing of them as the user
// types: an index number shows the accounts of exactly that number, a text
// the accounts whose name holds it. A blank text shows every row.
class AccountIndexRows
{
public:
    // Every account, active or not (the list form).
    static constexpr int kEveryAccount = 0;
    // Active accounts only (the editor).
    static constexpr int kActiveOnly = 1;

    // Replaces the rows with the accounts of every level; false after a
    // failure, reported with or without a box as asked.
    static bool load(HubEnvironment &env, MemoryTable &rows, int visible, bool box);
    static void byIndex(MemoryTable &rows, const QString &typed);
    static void byName(MemoryTable &rows, const QString &typed);
};
