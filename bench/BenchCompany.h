#pragma once

#include <QCoreApplication>

// A company database for the save benchmarks, on SQLite or (with
// VARDA_TEST_PG) on PostgreSQL, filled in bulk with live vouchers of ten
// rows, and the figures the benchmarks print.
#include "BenchDatabase.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace bench {

constexpr int kUser = 7;
constexpr qint64 kCashBox = 1001;
constexpr int kRowsPerVoucher = 10;

// A company database on one engine, filled in bulk with vouchers of ten rows.
class BenchCompany : public BenchDatabase
{
public:
    BenchCompany(bool postgres, qint64 voucherRows)
        : BenchDatabase(postgres, QString::number(voucherRows))
    {
        QElapsedTimer timer;
        timer.start();
        fill(voucherRows / kRowsPerVoucher);
        std::printf("  company of %lld voucher rows built in %lld ms\n", voucherRows, timer.elapsed());
    }

private:
    // One statement per table, the numbers made by the engine itself.
    void fill(qint64 vouchers)
    {
        const QString numbers = numbersQuery(*m_db);
        m_db->beginTransaction();
        m_db->exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, 1, :a, 11)"),
                   {{QStringLiteral("u"), kUser}, {QStringLiteral("a"), kCashBox}});
        m_db->exec(QStringLiteral("INSERT INTO MainDoc (DocDate, YearsID, Ts4StatusDoc, InpUnit_Code) "
                                  "SELECT '1403/05/01', 1, 11, 1101 FROM (%1) AS n").arg(numbers),
                   {{QStringLiteral("n"), vouchers}});
        const QString rows = numbers;
        m_db->exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, RialBes, InpUnit_Code, Id_InpUnit) "
                                  "SELECT (i - 1) / %1 + 1, 2000 + i % 997, CASE WHEN i % 2 = 0 THEN 1000 ELSE 0 END, "
                                  "CASE WHEN i % 2 = 1 THEN 1000 ELSE 0 END, 1101, (i - 1) / %1 + 1 FROM (%2) AS n")
                       .arg(kRowsPerVoucher)
                       .arg(rows),
                   {{QStringLiteral("n"), vouchers * kRowsPerVoucher}});
        m_db->commit();
        m_db->execDdl(QStringLiteral("ANALYZE"));
    }
};

// Runs a benchmark on SQLite, then on PostgreSQL when VARDA_TEST_PG names one.
inline int runOnBothEngines(int argc, char **argv, void (*run)(bool postgres))
{
    QCoreApplication app(argc, argv);
    run(false);
    if (qEnvironmentVariableIsSet("VARDA_TEST_PG"))
        run(true);
    else
        std::printf("VARDA_TEST_PG is not set: PostgreSQL is left out\n");
    return 0;
}

inline double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

inline double percentile95Of(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(std::min(v.size() - 1, size_t(double(v.size()) * 0.95)));
}

} // namespace bench
