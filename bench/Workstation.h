#pragma once

// The workstations of a benchmark that saves from several connections at
// once: each is the tests' second workstation (its own connection,
// procedures and engine); they share the count of their saves.

#include "treasury/Workstation.h"

#include <atomic>

namespace bench {

struct WorkstationOutcome
{
    std::atomic<int> saved{0};
    std::atomic<int> failed{0};
};

// The user logged in on the day given, in the benchmarks' fiscal period.
inline TAppDetail workstationLogin(qint64 user, const QString &date)
{
    TAppDetail app;
    app.UserID = user;
    app.YearsID = 1;
    app.Tarikh_Main = date;
    return app;
}

} // namespace bench
