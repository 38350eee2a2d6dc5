/*
 * Lets PostgreSQL use parallel workers more readily for the lifetime of an object: the constructor
 * saves two settings and changes them, the destructor writes the saved ones back.
 */
#include "database/procedures/ParallelScan.h"

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/SqlDialect.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The two settings for the rest of the transaction.
void set(Database &db, const QVariant &workers, const QVariant &tupleCost)
{
    db.query(u"SELECT set_config('max_parallel_workers_per_gather', CAST(:workers AS TEXT), true), "
             "set_config('parallel_tuple_cost', CAST(:tuple AS TEXT), true)"_s,
             {{u"workers"_s, workers}, {u"tuple"_s, tupleCost}});
}

} // namespace

ParallelScan::ParallelScan(Database &db, int workers) : m_db(db)
{
    if (!db.dialect().isPostgres())
        return;
    const DataSet before = db.query(
        u"SELECT current_setting('max_parallel_workers_per_gather'), current_setting('parallel_tuple_cost')"_s);
    // value(0) gives an empty list if no row came, which the destructor takes as nothing to put
    // back. The tuple cost of 0 then makes rows handed over by workers free to the planner.
    m_before = before.allRows().value(0);
    set(db, QString::number(workers), u"0"_s);
}

ParallelScan::~ParallelScan()
{
    if (m_before.size() != 2)
        return;
    // A destructor may run while another exception unwinds the stack, so nothing may leave it.
    try {
        set(m_db, m_before.at(0), m_before.at(1));
    } catch (...) {
        // A failed transaction drops its settings with it.
    }
}
