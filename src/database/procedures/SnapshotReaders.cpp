/*
 * Splits a long read over several connections that see one state of the data. readable() is asked
 * first; the constructor then exports a snapshot on PostgreSQL, and readBeside() opens each
 * further connection and puts it on that snapshot. run() reads a fixed share per thread and sorts
 * out errors after joining them, while inTurn() lets readers claim shares from a ShareBoard and
 * hands the ended ones over in order on the calling thread. The transaction's own connection is
 * used only on the calling thread.
 */
#include "database/procedures/SnapshotReaders.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/SqliteStatement.h"

#include <QRegularExpression>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <sqlite3.h>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A plain memory database belongs to the connection that opened it, and a second open would find
// another, empty one. The URI spellings count as memory as well.
bool inMemory(const QString &file)
{
    return file.isEmpty() || file == u":memory:"_s || file.startsWith(u"file::memory:"_s)
           || file.contains(u"mode=memory"_s);
}

// A share read beside whose connection could not be had.
struct Unreachable
{
};

} // namespace

bool SnapshotReaders::readable(Database &db)
{
    // Outside a transaction nothing holds the state still between one connection's read and the
    // next.
    if (db.transactionDepth() == 0)
        return false;
    // PostgreSQL assigns a transaction id at the first write, so NULL means nothing has been
    // written yet.
    if (db.dialect().isPostgres())
        return db.scalar(u"SELECT pg_current_xact_id_if_assigned() IS NULL"_s).toBool();
    // SQLite reports the write state from the moment the write lock is taken, even before a row
    // changes, so this has to be asked before that.
    return !inMemory(db.settings().filePath)
           && sqlite3_txn_state(SqliteStatement::handleOf(db.handle()), "main") != SQLITE_TXN_WRITE;
}

// The server names the snapshot in hexadecimal digits and dashes.
SnapshotReaders::SnapshotReaders(Database &db) : m_db(db)
{
    if (!m_db.dialect().isPostgres())
        return;
    m_snapshot = m_db.scalar(u"SELECT pg_export_snapshot()"_s).toString();
    // The name is later put into a quoted SQL literal, so anything of another form is refused
    // here.
    if (!QRegularExpression(u"^[0-9A-Fa-f-]+$"_s).match(m_snapshot).hasMatch())
        throw DbError(u"Unexpected snapshot name: %1"_s.arg(m_snapshot));
}

void SnapshotReaders::readBeside(int share, const std::function<void(int, Database &)> &read) const
{
    Database beside(m_db.settings());
    // Only a failure to open or to join the snapshot becomes Unreachable, which allows a second
    // try elsewhere; an error of the read itself passes through unchanged.
    try {
        beside.open();
        if (!m_snapshot.isEmpty()) {
            beside.beginTransaction();
            // PostgreSQL takes an imported snapshot only at this isolation level or a stricter
            // one, and only before the transaction's first query.
            beside.execDdl(u"SET TRANSACTION ISOLATION LEVEL REPEATABLE READ"_s);
            beside.execDdl(u"SET TRANSACTION SNAPSHOT '%1'"_s.arg(m_snapshot));
        }
    } catch (const DbError &) {
        throw Unreachable();
    }
    read(share, beside);
    if (!m_snapshot.isEmpty())
        beside.rollback();
}

void SnapshotReaders::run(int shares, const std::function<void(int share, Database &db)> &read)
{
    // At least one slot, because share 0 is read and errors[0] is looked at whatever shares is.
    std::vector<std::exception_ptr> errors(size_t(std::max(shares, 1)));
    std::vector<std::thread> threads;
    for (int share = 1; share < shares; ++share)
        threads.emplace_back([this, share, &read, &errors] {
            try {
                readBeside(share, read);
            } catch (...) {
                // An exception leaving a thread would end the program. Each thread writes its own
                // slot, so no lock is needed.
                errors[size_t(share)] = std::current_exception();
            }
        });
    try {
        read(0, m_db);
    } catch (...) {
        errors[0] = std::current_exception();
    }
    // The threads hold references to errors and read, and the retries below need their final
    // results.
    for (std::thread &t : threads)
        t.join();
    // With share 0 failed, nothing is retried and the last loop throws its error. Otherwise an
    // unreachable share is read again here, now that m_db is free, and any other error leaves
    // run() straight from the rethrow, lowest share first.
    for (int share = 1; share < shares && !errors[0]; ++share) {
        try {
            if (errors[size_t(share)])
                std::rethrow_exception(errors[size_t(share)]);
        } catch (const Unreachable &) {
            errors[size_t(share)] = nullptr;
            read(share, m_db);
        }
    }
    for (const std::exception_ptr &error : errors)
        if (error)
            std::rethrow_exception(error);
}

namespace {

// The shares of a read in turn: which are read, by whom, and how each
// ended.
class ShareBoard
{
public:
    explicit ShareBoard(int shares) : m_ended(size_t(shares), false), m_errors(size_t(shares)) {}

    // The next share nobody reads yet, or -1.
    int claim()
    {
        const std::lock_guard lock(m_mutex);
        return m_stopped || m_next >= int(m_ended.size()) ? -1 : m_next++;
    }
    void end(int share, std::exception_ptr error)
    {
        {
            // The flag and the error change under one lock, so a waiter that sees the share ended
            // also sees its error.
            const std::lock_guard lock(m_mutex);
            m_ended[size_t(share)] = true;
            m_errors[size_t(share)] = std::move(error);
        }
        m_changed.notify_all();
    }
    void leave()
    {
        {
            const std::lock_guard lock(m_mutex);
            --m_readers;
        }
        // The last reader leaving can turn a wait for an unclaimed share into a false answer, so
        // the waiter must be woken.
        m_changed.notify_all();
    }
    void join()
    {
        const std::lock_guard lock(m_mutex);
        ++m_readers;
    }
    // Waits until the share has ended (answers its error) or nobody is
    // left to read it (answers false through read).
    bool waitFor(int share, std::exception_ptr &error)
    {
        std::unique_lock lock(m_mutex);
        // Shares are claimed in rising order, so m_next <= share means this one is unclaimed. With
        // m_next at 3, share 2 is still waited for, but share 3 is given up once no reader is
        // left.
        m_changed.wait(lock, [&] { return m_ended[size_t(share)] || (m_readers == 0 && m_next <= share); });
        if (!m_ended[size_t(share)])
            return false;
        error = m_errors[size_t(share)];
        return true;
    }
    // The share, left unread with every share after it, is read here.
    void claimHere(int share)
    {
        const std::lock_guard lock(m_mutex);
        // With share 2 read here m_next becomes 3, so the wait for share 3 answers false at once.
        m_next = share + 1;
    }
    void stop()
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<bool> m_ended;
    std::vector<std::exception_ptr> m_errors;
    // Every share below this has been claimed.
    int m_next = 0;
    int m_readers = 0;
    bool m_stopped = false;
};

} // namespace

void SnapshotReaders::inTurn(int shares, int connections, const std::function<void(int share, Database &db)> &read,
                             const std::function<void(int share)> &take)
{
    ShareBoard board(shares);
    std::vector<std::thread> threads;
    for (int c = 0; c < connections; ++c) {
        // Counted before the thread starts; otherwise waitFor() could find no readers and give up
        // too early. With no connections at all, each share is read on this thread.
        board.join();
        threads.emplace_back([this, &board, &read] {
            try {
                // The -1 is only a filler: the callback ignores it and claims shares until none is
                // left, all on one connection.
                readBeside(-1, [&board, &read](int, Database &db) {
                    for (int share = board.claim(); share >= 0; share = board.claim()) {
                        try {
                            read(share, db);
                            board.end(share, nullptr);
                        } catch (...) {
                            // The error is kept with its share and the reader goes on; the calling
                            // thread throws it when that share's turn comes.
                            board.end(share, std::current_exception());
                        }
                    }
                });
            } catch (...) {
                // Without a connection beside, the shares are left to the
                // others or to the transaction's own.
            }
            board.leave();
        });
    }
    const auto stopAndJoin = [&] {
        // Reads under way run to their end; only new claims are refused. The join must come before
        // returning, since the threads refer to board and read.
        board.stop();
        for (std::thread &t : threads)
            t.join();
        threads.clear();
    };
    try {
        for (int share = 0; share < shares; ++share) {
            std::exception_ptr error;
            if (!board.waitFor(share, error)) {
                board.claimHere(share);
                read(share, m_db);
            }
            if (error)
                std::rethrow_exception(error);
            take(share);
        }
    } catch (...) {
        stopAndJoin();
        throw;
    }
    stopAndJoin();
}
