#pragma once

#include "platform/data/DataSet.h"

class HubEnvironment;

// The hub's side of who may open which fiscal period: every user with every
// period for the access form, and the write of one access row.
class PeriodAccess
{
public:
    static constexpr int kMay = 1;
    static constexpr int kMayNot = 2;

    explicit PeriodAccess(const HubEnvironment &env) : m_env(env) {}

    // AV_YearsUser operation 56; empty after a logged failure.
    DataSet allRows() const;
    // Sets whether the row's user may open its period; false after the
    // failure was shown in the error box.
    bool write(qint64 rowId, int workAble) const;

private:
    const HubEnvironment &m_env;
};
