// The installment list and the paid cheques by receiver. 500,000
// installments of 5,000 plans, received and paid, over the year's due
// dates: the received installments not paid due in three months (aim: under
// 500 ms). 1,000,000 paid cheques of 10,000 receivers over the year: the
// summary by receiver and type of the whole year (aim: under 1 s).
// SQLite, or PostgreSQL with VARDA_TEST_PG set.
//
//   cmake --build build-bench --target bench_installment_list
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_installment_list
#include "BenchCompany.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr qint64 kInstallments = 500'000;
constexpr int kPlans = 5'000;
constexpr qint64 kPaidCheques = 1'000'000;
constexpr int kReceivers = 10'000;

QString dayOfYear(Database &db, const char *month, const char *dayOfMonth)
{
    const auto text = [&db](const char *e) { return db.dialect().intToText(QString::fromLatin1(e)); };
    return QStringLiteral("'1403/' || %1 || '/' || %2").arg(text(month), text(dayOfMonth));
}

// A day of any month of the year (the month padded to two digits).
QString anyDayOfYear(Database &db, const char *month, const char *dayOfMonth)
{
    const QString m = QString::fromLatin1(month);
    return QStringLiteral("'1403/' || (CASE WHEN %1 < 10 THEN '0' ELSE '' END) || %2 || '/' || %3")
        .arg(m, db.dialect().intToText(m), db.dialect().intToText(QString::fromLatin1(dayOfMonth)));
}

// Plans of either side, each line due on some day of the year, one in four
// already paid.
void fillInstallments(Database &db)
{
    const QString numbers = bench::numbersQuery(db);
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) SELECT i, 100000 + i, 100000 + i, "
                           "'طرف ' || %1 FROM (%2) AS n")
                .arg(db.dialect().intToText(QStringLiteral("i")), numbers),
            {{QStringLiteral("n"), kReceivers}});
    db.exec(QStringLiteral("INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID, PaperNum) SELECT CASE WHEN "
                           "i % 2 = 0 THEN 320001 ELSE 230001 END, 1 + i % %1, '1403/01/10', 1, '' FROM (%2) AS n")
                .arg(kPlans)
                .arg(numbers),
            {{QStringLiteral("n"), kPlans}});
    db.exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, WorkDate, Fee, Id_Status, Explanation, YearsID) "
                           "SELECT 1 + i % %1, %2, 1000000 + i % 700 * 1000, CASE WHEN i % 4 = 0 THEN 4 ELSE 1 END, "
                           "'قسط', 1 FROM (%3) AS n")
                .arg(kPlans)
                .arg(anyDayOfYear(db, "(1 + i % 12)", "(10 + i / 12 % 20)"), numbers),
            {{QStringLiteral("n"), kInstallments}});
    db.commit();
}

// Paid cheques, one per document, from ten banks to the receivers.
void fillPaidCheques(Database &db)
{
    const QString numbers = bench::numbersQuery(db);
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) SELECT 2, 1 + i % 10, %1, 1 "
                           "FROM (%2) AS n")
                .arg(dayOfYear(db, "(10 + i % 3)", "(10 + i % 18)"), numbers),
            {{QStringLiteral("n"), kPaidCheques}});
    db.exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, WorkDate, Id_Acc, Fee, CommericalType, Id_Status, "
                           "YearsID) SELECT %1 + i, %2, 1 + i % %3, 1000000 + i % 7000 * 1000, 1 + i % 3, "
                           "1 + i % 5, 1 FROM (%4) AS n")
                .arg(kPlans)
                .arg(dayOfYear(db, "(10 + i % 12 / 4)", "(10 + i / 7 % 20)"))
                .arg(kReceivers)
                .arg(numbers),
            {{QStringLiteral("n"), kPaidCheques}});
    db.commit();
    bench::settle(db);
}

ProcParams listParams(int kind, int status, const QString &doc01, const QString &doc02, const QString &work01,
                      const QString &work02)
{
    return {{QStringLiteral("@Mn_IdAcc"), 0},         {QStringLiteral("@Row_IdAcc"), 0},
            {QStringLiteral("@Mn_IdTafsili"), 0},     {QStringLiteral("@Row_IdTafsili"), 0},
            {QStringLiteral("@DocDate01"), doc01},    {QStringLiteral("@DocDate02"), doc02},
            {QStringLiteral("@WorkDate01"), work01},  {QStringLiteral("@WorkDate02"), work02},
            {QStringLiteral("@IdStatus"), status},    {QStringLiteral("@IDInput"), kind},
            {QStringLiteral("@InpUnit_Code_In"), 0},  {QStringLiteral("@Id_InpUnit_In"), 0},
            {QStringLiteral("@YearsID_In"), 1},       {QStringLiteral("@CommericalType_In"), 0}};
}

// The median of seven runs of the call, rows loaded as a grid would show
// them; the row count of the last run goes to `rows`.
double timed(const std::function<DataSet()> &call, int &rows)
{
    std::vector<double> runs;
    MemoryTable table;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer q;
        q.start();
        table.load(call());
        runs.push_back(double(q.nsecsElapsed()) / 1e6);
    }
    rows = table.RecordCount();
    return bench::medianOf(runs);
}

void run(bool postgres)
{
    bench::BenchCompany company(postgres, 0);
    const char *engine = postgres ? "PostgreSQL" : "SQLite";
    QElapsedTimer t;
    t.start();
    fillInstallments(company.db());
    fillPaidCheques(company.db());
    std::printf("  %lld installments and %lld paid cheques added in %lld ms\n", kInstallments, kPaidCheques,
                t.elapsed());

    int rows = 0;
    double ms = timed(
        [&] {
            return company.connection().call(QStringLiteral("AV_ViewAllDetailOfChek_Installments"),
                                             listParams(320001, 1, {}, {}, QStringLiteral("1403/04/01"),
                                                        QStringLiteral("1403/06/31")));
        },
        rows);
    std::printf("  %-10s installments not paid due in three months: median %.1f ms for %d lines (aim 500)\n", engine,
                ms, rows);
    ms = timed(
        [&] {
            return company.connection().call(QStringLiteral("AV_ViewGroupAllDetailOfChek"),
                                             listParams(2, 10, QStringLiteral("1403/01/01"),
                                                        QStringLiteral("1403/12/30"), {}, {}));
        },
        rows);
    std::printf("  %-10s paid cheques by receiver over the year: median %.1f ms for %d lines (aim 1000)\n", engine,
                ms, rows);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnBothEngines(argc, argv, run);
}
