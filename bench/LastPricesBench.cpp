// The last prices of one goods item to one counterparty among 1,000,000
// invoice rows (aim: under 20 ms): 100,000 sale invoices of ten rows over
// 2,000 customers and 5,000 goods. SQLite, or PostgreSQL with VARDA_TEST_PG
// set and "postgres" as the argument.
#include "BenchDatabase.h"

#include "platform/data/DataSet.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr qint64 kInvoices = 100'000;
constexpr int kRowsPerInvoice = 10;
constexpr int kCustomers = 2'000;
constexpr int kGoods = 5'000;

void fill(Database &db)
{
    const QString numbers = bench::numbersQuery(db);
    db.beginTransaction();
    // Dates run over the last quarter of the year.
    db.exec(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, Id_Acc, DocDate, YearsID) "
                           "SELECT 6, 1 + i % %1, '1403/' || %2 || '/' || %3, 1 FROM (%4) AS n")
                .arg(kCustomers)
                .arg(db.dialect().intToText(QStringLiteral("(10 + i % 3)")),
                     db.dialect().intToText(QStringLiteral("(10 + i % 18)")), numbers),
            {{QStringLiteral("n"), kInvoices}});
    db.exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee, Discount02, Tax02) "
                           "SELECT (i - 1) / %1 + 1, 1 + (i * 7) % %2, 1 + i % 5, 1000 + i % 900, 0, 9 "
                           "FROM (%3) AS n")
                .arg(kRowsPerInvoice)
                .arg(kGoods)
                .arg(numbers),
            {{QStringLiteral("n"), kInvoices * kRowsPerInvoice}});
    db.commit();
    db.execDdl(QStringLiteral("ANALYZE"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool postgres = argc > 1 && QByteArray(argv[1]) == "postgres";
    bench::BenchDatabase company(postgres, QStringLiteral("lastprices"));
    QElapsedTimer t;
    t.start();
    fill(company.db());
    std::printf("company of %lld invoice rows built in %lld ms\n", kInvoices * kRowsPerInvoice, t.elapsed());

    std::vector<double> times;
    int found = 0;
    for (int probe = 0; probe < 50; ++probe) {
        // The customer of an invoice and the goods of its first row.
        const qint64 invoice = 1 + probe * 997;
        const qint64 firstRow = (invoice - 1) * kRowsPerInvoice + 1;
        QElapsedTimer q;
        q.start();
        const DataSet prices = company.connection().call(
            QStringLiteral("AV_StuffFee4Acc"),
            {{QStringLiteral("@Id_Acc"), 1 + invoice % kCustomers},
             {QStringLiteral("@Id_Stuff"), 1 + (firstRow * 7) % kGoods},
             {QStringLiteral("@DocDate01"), QStringLiteral("1403/01/01")},
             {QStringLiteral("@DocDate02"), QStringLiteral("1403/12/29")}, {QStringLiteral("@IDSaller"), 0},
             {QStringLiteral("@IDInput_Str"), QStringLiteral("6")}, {QStringLiteral("@YearsID_In"), 1}});
        times.push_back(double(q.nsecsElapsed()) / 1e6);
        found += prices.RecordCount();
    }
    std::sort(times.begin(), times.end());
    std::printf("last prices of one goods item to one customer: median %.2f ms, worst %.2f ms (aim 20); "
                "%d rows over 50 probes\n",
                times.at(times.size() / 2), times.back(), found);
    return 0;
}
