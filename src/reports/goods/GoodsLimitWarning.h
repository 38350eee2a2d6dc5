#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/ProcParams.h"

#include <optional>

class HubEnvironment;

// The list of goods outside their stock limits the login step fetches
// (AV_RemainOnlyStorStuff) and the warning window shows as fetched: the
// window asks nothing of the database itself, and once it has closed the
// list is gone until the next login fetches it again.
class GoodsLimitWarning
{
public:
    explicit GoodsLimitWarning(HubEnvironment *env) : m_env(env) {}

    // What the login step asks: every store, no dates, price basis 5, the
    // active goods, the period.
    static ProcParams loginParams(int years);

    // Fetches the list; a failure is logged without a box and leaves none.
    // Answers whether the list holds a row.
    bool fetch();
    // The rows fetched, while the list is open.
    const std::optional<DataSet> &rows() const { return m_rows; }
    void close() { m_rows.reset(); }

private:
    HubEnvironment *m_env;
    std::optional<DataSet> m_rows;
};
