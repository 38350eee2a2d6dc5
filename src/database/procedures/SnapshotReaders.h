#pragma once

#include <QString>
#include <functional>

class Database;

// Reads that share one long answer between the transaction's own connection
// and connections opened beside it, each on its own thread, all seeing what
// the transaction sees: a full re-post reads a million stock movements, and
// the engine steps through them and the program makes its values of them
// several shares at a time. That holds only while the transaction has
// written nothing the reads could see: asked before it writes (readable()),
// and the tables read are not written until the reads end. On a server the
// connections beside take the transaction's snapshot; an SQLite connection
// beside sees the last commit, which is what the transaction sees while it
// holds the write lock and has written nothing.
class SnapshotReaders
{
public:
    // Whether connections beside the transaction would see what it sees now:
    // a transaction that has written nothing yet, on a server or an SQLite
    // file.
    static bool readable(Database &db);

    // Once the transaction holds what it writes (on a server it takes its
    // snapshot here).
    explicit SnapshotReaders(Database &db);   // throws DbError

    // read(share, connection) for each share from 0 to shares - 1 at once:
    // share 0 on the transaction's own connection on this thread, the others
    // on their own. A share whose connection cannot be had is read on the
    // transaction's own afterwards. The first error of a read is thrown once
    // every read has ended.
    void run(int shares, const std::function<void(int share, Database &db)> &read);

    // read(share, connection) for each share from 0 to shares - 1 on
    // connections beside, that many at once on their own threads, each
    // taking the next share as it ends one; meanwhile take(share) runs on
    // this thread for each share in turn once its read has ended. When no
    // connection beside can be had, the shares are read on the
    // transaction's own in turn. The first error of a read is thrown here
    // once the reads have stopped.
    void inTurn(int shares, int connections, const std::function<void(int share, Database &db)> &read,
                const std::function<void(int share)> &take);

private:
    void readBeside(int share, const std::function<void(int, Database &)> &read) const;

    Database &m_db;
    QString m_snapshot;
};
