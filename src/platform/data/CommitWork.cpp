#include "CommitWork.h"

#include "Database.h"

#include <QHash>
#include <QList>
#include <QMutex>

namespace {

// Each workstation thread has connections of its own; the lock only guards
// the table of them.
struct Waiting
{
    QMutex lock;
    QHash<const Database *, QList<std::function<void()>>> work;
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
    const auto it = w.work.find(&db);
    if (it == w.work.end())
        return {};
    std::function<void()> next = it->takeFirst();
    if (it->isEmpty())
        w.work.erase(it);
    return next;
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
    w.work[&db].append(std::move(work));
}

void CommitWork::run(Database &db)
{
    // Work may add further work; it runs in the same pass.
    while (const std::function<void()> next = takeNext(db))
        next();
}

void CommitWork::drop(const Database &db)
{
    Waiting &w = waiting();
    const QMutexLocker locker(&w.lock);
    w.work.remove(&db);
}
