#pragma once

#include "InvoiceCompany.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcParams.h"

#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace bench {

// Runs the procedure several times over the company and prints the median
// time and the rows it answered beside the aim.
inline void timeProcedure(InvoiceCompany &company, bool postgres, const char *name, const QString &procedure,
                          const ProcParams &params, int aimMs, int runs)
{
    std::vector<double> times;
    qsizetype rows = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const DataSet read = company.connection().call(procedure, params);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        rows = read.allRows().size();
    }
    std::printf("  %-10s %-36s: median %8.1f ms, %lld rows (aim < %d ms)\n", postgres ? "PostgreSQL" : "SQLite", name,
                medianOf(times), static_cast<long long>(rows), aimMs);
}

} // namespace bench
