// A price change of open pre-invoices: 2,000 goods rows in 500 sale
// pre-invoices, each document worked out again and its waiting voucher
// written again, in one transaction (aim: under 3 s), in a company of
// 1,000,000 voucher rows. SQLite, or PostgreSQL with VARDA_TEST_PG set.
//
//   cmake --build build-bench --target bench_repricing
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_repricing
#include "BenchCompany.h"

#include "invoices/repricing/OpenDocumentRepricing.h"
#include "platform/data/DataSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr qint64 kDocuments = 500;
constexpr qint64 kRowsPerDocument = 4;
constexpr int kYears = 1;

// The pre-invoices with their waiting vouchers and the automatic accounts
// their vouchers post to.
void fillPreInvoices(Database &db)
{
    const QString numbers = bench::numbersQuery(db);
    db.beginTransaction();
    for (int unit : {62, 61, 12, 9})
        db.exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, :n, :a, 12)"),
                {{QStringLiteral("u"), bench::kUser}, {QStringLiteral("n"), unit}, {QStringLiteral("a"), 5000 + unit}});
    const qint64 firstVoucher = db.scalar(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM MainDoc")).toLongLong() + 1;
    db.exec(QStringLiteral("INSERT INTO MainDoc (DocDate, YearsID, Ts4StatusDoc, InpUnit_Code) SELECT '1403/06/01', 1, "
                           "21, 62 FROM (%1) AS n").arg(numbers),
            {{QStringLiteral("n"), kDocuments}});
    db.exec(QStringLiteral("INSERT INTO MainWorkOnStuff (id, ID_Input, Id_WokInput, Id_Acc, DocDate, YearsID, ID_Doc, "
                           "Discount02, Tax02, Id_CreateUser) SELECT i, 62, i, 100 + i % 50, '1403/06/01', 1, "
                           ":first + i - 1, 5, 9, :u FROM (%1) AS n").arg(numbers),
            {{QStringLiteral("n"), kDocuments}, {QStringLiteral("first"), firstVoucher},
             {QStringLiteral("u"), bench::kUser}});
    db.exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) SELECT (i - 1) / %1 + 1, "
                           "1 + i % 40, 1 + i % 7, 10000 FROM (%2) AS n")
                .arg(kRowsPerDocument)
                .arg(numbers),
            {{QStringLiteral("n"), kDocuments * kRowsPerDocument}});
    db.commit();
    db.execDdl(QStringLiteral("ANALYZE"));
}

void run(bool postgres)
{
    bench::BenchCompany company(postgres, 1'000'000);
    fillPreInvoices(company.db());
    QList<qint64> rows, documents;
    const DataSet ids = company.db().query(QStringLiteral("SELECT id, Id_Main FROM RowWorkOnStuff ORDER BY id"));
    for (const QVariantList &row : ids.allRows()) {
        rows << row.at(0).toLongLong();
        documents << row.at(1).toLongLong();
    }
    OpenDocumentRepricing repricing(company.connection(), kYears);
    // Build the vouchers once, as the pre-invoices' saves left them.
    repricing.apply(10000, rows, documents);
    std::vector<double> times;
    for (qint64 fee : {12000, 13000, 14000}) {
        QElapsedTimer t;
        t.start();
        const bool done = repricing.apply(fee, rows, documents);
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!done)
            std::printf("  the change to %lld was REFUSED\n", fee);
    }
    const qint64 posted =
        company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM RowDoc WHERE InpUnit_Code = 62")).toLongLong();
    std::printf("  %-10s %lld rows of %lld pre-invoices repriced, worked out and their %lld voucher rows written: "
                "median %.0f ms (aim 3000)\n",
                postgres ? "PostgreSQL" : "SQLite", qint64(rows.size()), kDocuments, posted, bench::medianOf(times));
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, run);
}
