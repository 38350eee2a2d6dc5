#pragma once

// What the benchmarks of whole-company work share: a company filled with a
// great many voucher rows in one statement each, and the time a run takes.
#include "platform/data/Database.h"

#include <QElapsedTimer>

namespace bench {

// 1,000 vouchers of period 1 and `rows` balanced rows spread over them and
// over 37 accounts, in the caller's transaction.
inline void fillVoucherRows(Database &db, int rows)
{
    db.exec(QStringLiteral("INSERT INTO MainDoc (DocDate, YearsID, Explanation) "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                           "SELECT '1403/05/10', 1, 'سند پشتیبان' FROM n"));
    db.exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RowDesc, RialBed, RialBes) "
                           "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < :count - 1) "
                           "SELECT 1 + i % 1000, 1 + i % 37, 'ردیف', (i % 2) * 500, (1 - i % 2) * 500 FROM n"),
            {{QStringLiteral("count"), rows}});
}

template <typename Run>
double seconds(Run run)
{
    QElapsedTimer t;
    t.start();
    run();
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace bench
