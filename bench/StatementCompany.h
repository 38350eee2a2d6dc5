#pragma once

// A company for the financial-report benchmarks, filled in bulk by the
// engine itself, and the figures they print.
#include "BenchCompany.h"
#include "InvoiceCompany.h"

#include "platform/data/Database.h"

#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <vector>

namespace bench {

// The chart and vouchers of the financial-report benchmarks: five levels of
// accounts, 100 ledger accounts (the first groups 1 to 8 in turn: assets,
// liabilities, equity, income, costs, expenses) of two sub-accounts each,
// two again at levels 3 and 4 and five at level 5 (5,500 accounts); 1,000
// live vouchers of period 1 (1403/01/01 .. 1403/12/30), the first the
// opening voucher of 1403/01/01, the others spread over the first 300 days
// with final numbers 1 to 1,000; and `rows` voucher rows, an equal share in
// each voucher, spread over the 4,000 accounts of level 5 in turn (so that
// each account has rows in a quarter of the vouchers), debit and credit in
// turn.
// Made in one transaction, the statistics gathered after.
class StatementCompany
{
public:
    static constexpr int kLedgers = 100;
    static constexpr int kAccounts = 5500;
    static constexpr int kLeaves = 4000;
    static constexpr int kVouchers = 1000;

    StatementCompany(Database &db, qint64 rows)
    {
        QElapsedTimer timer;
        timer.start();
        fill(db, rows);
        firstLedger = db.scalar(QStringLiteral("SELECT MIN(id) FROM MainAcc WHERE Lv_Acc = 1")).toLongLong();
        std::printf("  company of %d accounts and %lld voucher rows built in %lld ms\n", kAccounts, rows,
                    timer.elapsed());
    }

    qint64 firstLedger = 0;

private:
    static void level(Database &db, int level, int children)
    {
        db.exec(QStringLiteral("INSERT INTO MainAcc (ID_Up, Lv_Acc, SubAcc, CodeAcc, nameacc, KeyNumGroup, "
                               "Ts4StatusType, VisableRow) SELECT p.id, :l, :s, p.CodeAcc * 10 + g.i, 'حساب', "
                               "p.KeyNumGroup, p.Ts4StatusType, 1 FROM MainAcc p CROSS JOIN (%1) g "
                               "WHERE p.Lv_Acc = :l - 1")
                    .arg(numbersQuery(db)),
                {{QStringLiteral("n"), children}, {QStringLiteral("l"), level}, {QStringLiteral("s"), level == 5 ? 1 : 2}});
    }

    static void fill(Database &db, qint64 rows)
    {
        const QString numbers = numbersQuery(db);
        db.beginTransaction();
        db.exec(QStringLiteral("INSERT INTO YearsTb (YearsID, StartD, FinishD) VALUES (1, '1403/01/01', '1403/12/30')"));
        db.exec(QStringLiteral("INSERT INTO MainAcc (ID_Up, Lv_Acc, SubAcc, CodeAcc, nameacc, KeyNumGroup, "
                               "Ts4StatusType, VisableRow) SELECT 0, 1, 2, 100 + i, 'کل', 1 + (i - 1) % 8, "
                               "CASE WHEN (i - 1) % 8 >= 5 THEN 12 ELSE 11 END, 1 FROM (%1) g")
                    .arg(numbers),
                {{QStringLiteral("n"), kLedgers}});
        level(db, 2, 2);
        level(db, 3, 2);
        level(db, 4, 2);
        level(db, 5, 5);
        db.exec(QStringLiteral("INSERT INTO MainDoc (DocDate, YearsID, Ts4StatusDoc, DecisiveNum, DocType, "
                               "Explanation) SELECT CASE WHEN i = 1 THEN '1403/01/01' ELSE %1 END, 1, 11, i, "
                               "CASE WHEN i = 1 THEN 11 ELSE 0 END, 'سند' FROM (%2) g")
                    .arg(solarDateOf(db, QStringLiteral("(i - 1) * 300 / %1").arg(kVouchers)), numbers),
                {{QStringLiteral("n"), kVouchers}});
        const qint64 leaf = db.scalar(QStringLiteral("SELECT MIN(id) FROM MainAcc WHERE Lv_Acc = 5")).toLongLong();
        const qint64 voucher = db.scalar(QStringLiteral("SELECT MIN(id) FROM MainDoc")).toLongLong();
        db.exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RowDesc, RialBed, RialBes) "
                               "SELECT :v + (i - 1) / :perVoucher, :a + i % :leaves, 'ردیف', (i % 2) * (500 + i % 7), "
                               "(1 - i % 2) * 500 FROM (%1) g")
                    .arg(numbers),
                {{QStringLiteral("n"), rows},
                 {QStringLiteral("v"), voucher},
                 {QStringLiteral("perVoucher"), (rows + kVouchers - 1) / kVouchers},
                 {QStringLiteral("a"), leaf},
                 {QStringLiteral("leaves"), kLeaves}});
        db.commit();
        settle(db);
    }
};

// The median of `runs` runs of run() in milliseconds.
template <typename Run>
double medianMs(int runs, Run run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return medianOf(times);
}

// A line of /proc/self/status in MiB ("VmHWM", the peak resident memory;
// "RssAnon", the private memory now; "RssFile", the mapped files now, the
// SQLite database among them), 0 where not known.
inline double statusMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

inline double peakMemoryMiB()
{
    return statusMiB("VmHWM");
}

} // namespace bench
