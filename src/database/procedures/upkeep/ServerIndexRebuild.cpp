/*
 * Lists the current schema's indexes over the caller's connection, then starts worker threads that
 * each open a second connection and draw positions from one atomic counter. The list is no longer
 * changed once the threads run, so they share it without a lock. A failure in one thread raises a
 * flag that ends the others' loops. The calling thread joins them all before it looks at the
 * errors, which also keeps the locals they capture by reference alive.
 */
#include "database/procedures/upkeep/ServerIndexRebuild.h"

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

#include <QStringList>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The company's indexes, schema-qualified and quoted, the greatest first.
QStringList indexesOf(Database &db)
{
    const SqlDialect &d = db.dialect();
    QStringList out;
    const DataSet rows = db.query(u"SELECT i.schemaname, i.indexname FROM pg_indexes i "
                                  "WHERE i.schemaname = current_schema() "
                                  "ORDER BY pg_relation_size(quote_ident(i.schemaname) || '.' || quote_ident(i.indexname)) "
                                  "DESC, i.indexname"_s);
    for (const QVariantList &r : rows.allRows())
        out << d.quoteIdentifier(r.value(0).toString()) + u'.' + d.quoteIdentifier(r.value(1).toString());
    return out;
}

} // namespace

void ServerIndexRebuild::run(Database &db, int sessions)
{
    const QStringList indexes = indexesOf(db);
    std::atomic<qsizetype> next{0};
    std::atomic<bool> stopped{false};
    // One slot per thread, so errors are stored without a lock. A count of zero or less still
    // gives one session.
    std::vector<std::exception_ptr> errors(size_t(std::max(sessions, 1)));
    std::vector<std::thread> threads;
    for (int s = 0; s < std::max(sessions, 1); ++s)
        threads.emplace_back([&, s] {
            try {
                Database beside(db.settings());
                beside.open();
                // The sorts stay in memory, and a great index is sorted by
                // workers of its own.
                beside.execDdl(u"SET maintenance_work_mem = '256MB'"_s);
                beside.execDdl(u"SET max_parallel_maintenance_workers = 2"_s);
                // The old value of the counter is the position taken, so no index is rebuilt
                // twice: with three indexes and two sessions, 0, 1 and 2 are handed out, then 3
                // and 4 end the loops. The flag is read between indexes, so a rebuild already
                // running is finished first.
                for (qsizetype at = next++; at < indexes.size() && !stopped; at = next++)
                    beside.execDdl(u"REINDEX INDEX "_s + indexes.at(at));
            } catch (...) {
                // An exception that left the thread's function would end the program, so it is
                // kept for the caller.
                stopped = true;
                errors[size_t(s)] = std::current_exception();
            }
        });
    for (std::thread &t : threads)
        t.join();
    // The lowest slot wins, which need not be the error that came first in time.
    for (const std::exception_ptr &e : errors)
        if (e)
            std::rethrow_exception(e);
}
