#pragma once

#include <functional>

class Database;

// Work that belongs last in a connection's transaction and runs just before
// it commits, in the order given: a running number taken there keeps its row
// lock only for the commit itself, not for the whole save. Outside a
// transaction the work runs at once. Work that throws rolls the whole
// transaction back; a rollback drops the work still waiting.
//
// Database calls run() from its outermost commit and drop() when a
// transaction begins or ends without committing.
class CommitWork
{
public:
    static void add(Database &db, std::function<void()> work);

    static void run(Database &db);
    static void drop(const Database &db);
};
