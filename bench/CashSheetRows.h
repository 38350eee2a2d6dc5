/*
 * Fills a bench company with cash and bank sheets, mostly by INSERT from a SELECT over a number
 * series, so the bulk of the rows is made inside the database. Accounts and detail accounts go in
 * first, then the sheet headers, then the lines, all in one transaction. The lines find their
 * header by arithmetic and not by a lookup, which holds only if MainChek starts empty and numbers
 * its rows from 1.
 */
#pragma once

#include "BenchCompany.h"

namespace bench {

// Counter-accounts and their detail accounts, and the sheets of the four
// kinds with linesPerSheet lines each, over 54 days of the year (all lines
// carry the cash-receipt line code).
inline void fillCashSheets(Database &db, qint64 lines, qint64 linesPerSheet, int counterAccounts,
                           qint64 counterBase)
{
    const QString numbers = numbersQuery(db);
    const auto text = [&db](const QString &e) { return db.dialect().intToText(e); };
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) SELECT :base + i, 100000 + i, "
                           "100000 + i, 'طرف ' || %1 FROM (%2) AS n")
                .arg(text(QStringLiteral("i")), numbers),
            {{QStringLiteral("n"), counterAccounts}, {QStringLiteral("base"), counterBase}});
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) VALUES (:c, 1001, 1001, 'صندوق')"),
            {{QStringLiteral("c"), kCashBox}});
    db.exec(QStringLiteral("INSERT INTO MainTafsili (ID, shakhes, CodeAcc, nameacc) SELECT i, 500000 + i, "
                           "500000 + i, 'تفصیلی ' || %1 FROM (%2) AS n")
                .arg(text(QStringLiteral("i")), numbers),
            {{QStringLiteral("n"), counterAccounts}});
    const qint64 sheets = lines / linesPerSheet;
    db.exec(QStringLiteral("INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) SELECT CASE i % 4 WHEN 0 "
                           "THEN 1101 WHEN 1 THEN 1102 WHEN 2 THEN 1151 ELSE 1152 END, :c, '1403/' || %1 || '/' "
                           "|| %2, 1 FROM (%3) AS n")
                .arg(text(QStringLiteral("(10 + i % 3)")), text(QStringLiteral("(10 + i % 18)")), numbers),
            {{QStringLiteral("n"), sheets}, {QStringLiteral("c"), kCashBox}});
    db.exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, WorkDate, Id_Acc, AccDesc, Fee, CommericalType, "
                           "Id_Status, InpUnit_Code, Id_InpUnit, YearsID) SELECT (i - 1) / %1 + 1, '1403/10/10', "
                           ":base + 1 + i % %2, 'طرف', 1000 + i % 7000 * 1000, 1, 1, 1101, 0, 1 FROM (%3) AS n")
                .arg(linesPerSheet)
                .arg(counterAccounts)
                .arg(numbers),
            {{QStringLiteral("n"), lines}, {QStringLiteral("base"), counterBase}});
    db.commit();
    // Run after the commit, so that the planner's statistics cover the new rows.
    db.execDdl(QStringLiteral("ANALYZE"));
}

} // namespace bench
