#include "CommitWork.h"

#include "Database.h"

#include <QHash>
#include <QList>
#include <QMutex>

namespace {

struct Connection
{
    QList<std::function<void()>> work;
    QHash<int, qsizetype> savepoints;   // mark → work waiting when it was set
};

// Each workstation thread has connections of its own; the lock only guards
// the table of them.
struct Waiting
{
    QMutex lock;
    QHash<const Database *, Connection> connections;
};

Waiting &waiting()
{
    static Waiting w;
    return w;
}

std::function<void()> takeNext(const Database &db)
{
    Waiting &w = waiting();
    const QMutexLocker locker(&w.lock);
    const auto it = w.connections.find(&db);
    if (it == w.connections.end() || it->work.isEmpty())
        return {};
    return it->work.takeFirst();
}

} // namespace

void CommitWork::add(Database &db, std::function<void()> work)
{
    if (db.transactionDepth() == 0) {
        work();
        return;
    }
    Waiting &w = waiting();
    const QMutexLocker locker(&w.lock);
    w.connections[&db].work.append(std::move(work));
}

void CommitWork::run(Database &db)
{
    // Work may add further work; it runs in the same pass.
    while (const std::function<void()> next = takeNext(db))
        next();
    drop(db);
}

void CommitWork::drop(const Database &db)
{
    Waiting &w = waiting();
    const QMutexLocker locker(&w.lock);
    w.connections.remove(&db);
}

void CommitWork::savepointSet(const Database &db, int mark)
{
    Waiting &w = waiting();
    const QMutexLocker locker(&w.lock);
    Connection &c = w.connections[&db];
    c.savepoints.insert(mark, c.work.size());
}

void CommitWork::rolledBackTo(const Database &db, int mark)
{
    Waiting &w = waiting();
    const QMutexLocker locker(&w.lock);
    const auto it = w.connections.find(&db);
    if (it == w.connections.end())
        return;
    const qsizetype kept = it->savepoints.value(mark, it->work.size());
    if (kept < it->work.size())
        it->work.resize(kept);
}
