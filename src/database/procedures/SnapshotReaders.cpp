#include "database/procedures/SnapshotReaders.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/SqliteStatement.h"

#include <QRegularExpression>

#include <exception>
#include <sqlite3.h>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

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
    if (db.transactionDepth() == 0)
        return false;
    if (db.dialect().isPostgres())
        return db.scalar(u"SELECT pg_current_xact_id_if_assigned() IS NULL"_s).toBool();
    return !inMemory(db.settings().filePath)
           && sqlite3_txn_state(SqliteStatement::handleOf(db.handle()), "main") != SQLITE_TXN_WRITE;
}

// The server names the snapshot in hexadecimal digits and dashes.
SnapshotReaders::SnapshotReaders(Database &db) : m_db(db)
{
    if (!m_db.dialect().isPostgres())
        return;
    m_snapshot = m_db.scalar(u"SELECT pg_export_snapshot()"_s).toString();
    if (!QRegularExpression(u"^[0-9A-Fa-f-]+$"_s).match(m_snapshot).hasMatch())
        throw DbError(u"Unexpected snapshot name: %1"_s.arg(m_snapshot));
}

void SnapshotReaders::readBeside(int share, const std::function<void(int, Database &)> &read) const
{
    Database beside(m_db.settings());
    try {
        beside.open();
        if (!m_snapshot.isEmpty()) {
            beside.beginTransaction();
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
    std::vector<std::exception_ptr> errors(size_t(std::max(shares, 1)));
    std::vector<std::thread> threads;
    for (int share = 1; share < shares; ++share)
        threads.emplace_back([this, share, &read, &errors] {
            try {
                readBeside(share, read);
            } catch (...) {
                errors[size_t(share)] = std::current_exception();
            }
        });
    try {
        read(0, m_db);
    } catch (...) {
        errors[0] = std::current_exception();
    }
    for (std::thread &t : threads)
        t.join();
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
