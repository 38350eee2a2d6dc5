#pragma once

#include <functional>

class Database;

// Work that belongs last in a connection's transaction and runs just before
// it commits, in the order given: a running number taken there keeps its row
// lock only for the commit itself, not for the whole save. Outside a
// transaction the work runs at once. Work that throws rolls the whole
// transaction back; a rollback drops the work still waiting, and a rollback
// to a savepoint drops the work added since it was set.
//
// Database calls run() from its outermost commit, drop() when a transaction
// begins or ends without committing, and the savepoint calls as savepoints
// are set and rolled back to.
class CommitWork
{
public:
    static void add(Database &db, std::function<void()> work);

    static void run(Database &db);
    static void drop(const Database &db);
    static void savepointSet(const Database &db, int mark);
    static void rolledBackTo(const Database &db, int mark);
};
