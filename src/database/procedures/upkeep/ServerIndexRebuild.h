#pragma once

class Database;

// PostgreSQL builds the indexes of the company's tables again, several at
// once: each index on a session of its own beside the caller's, the
// greatest first, each session taking the next index as it ends one. A
// rebuilt index is committed at once; the rows are untouched, so an index
// rebuilt before a failure elsewhere stays good. The caller's transaction
// only waits: it holds no lock the rebuilds want. The first error is
// thrown once every session has stopped.
class ServerIndexRebuild
{
public:
    static void run(Database &db, int sessions);   // throws DbError
};
