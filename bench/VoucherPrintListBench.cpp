// The voucher-row print list over 1,000,000 voucher rows spread over the
// twelve months of the period: one month's list read and loaded as the grid
// shows it (aim: under 300 ms), and every row of a 100,000-row list ticked
// with the second footer line worked out again (aim: under 100 ms).
// SQLite, or PostgreSQL with VARDA_TEST_PG set.
//
//   cmake --build build --target bench_voucher_print_list
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build/bin/bench_voucher_print_list
#include "BenchCompany.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/TickedFooterSums.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr qint64 kRows = 1'000'000;
constexpr int kTicked = 100'000;

// Each voucher on a day of one of the twelve months, in turn.
void spreadOverTheYear(Database &db)
{
    const auto text = [&db](const QString &e) { return db.dialect().intToText(e); };
    db.exec(QStringLiteral("UPDATE MainDoc SET DocDate = '1403/' || substr(%1, 2, 2) || '/' || %2")
                .arg(text(QStringLiteral("(101 + id % 12)")), text(QStringLiteral("(10 + id % 18)"))));
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, ID_Up, Lv_Acc, CodeAcc, nameacc) VALUES (1, 0, 1, 1, 'گروه'), "
                           "(2, 1, 2, 101, 'کل')"));
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, ID_Up, Lv_Acc, CodeAcc, nameacc) SELECT i + 1999, 2, 3, "
                           "10100 + i, 'معین ' || %1 FROM (%2) AS n")
                .arg(text(QStringLiteral("i")), bench::numbersQuery(db)),
            {{QStringLiteral("n"), 1000}});
    db.execDdl(QStringLiteral("ANALYZE"));
}

double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return bench::medianOf(times);
}

void run(bool postgres)
{
    bench::BenchCompany company(postgres, kRows);
    spreadOverTheYear(company.db());
    const char *engine = postgres ? "PostgreSQL" : "SQLite";
    MemoryTable month;
    const double open = medianMs(5, [&] {
        month.load(company.connection().call(QStringLiteral("AV_ViewMainRowDoc_All"),
                                             {{QStringLiteral("@DocDate01"), QStringLiteral("1403/07/01")},
                                              {QStringLiteral("@DocDate02"), QStringLiteral("1403/07/31")},
                                              {QStringLiteral("@YearsID_In"), 1}}));
    });
    std::printf("  %-10s one month's voucher rows: median %.1f ms for %d rows (aim 300)\n", engine, open,
                month.RecordCount());

    MemoryTable listed;
    listed.load(company.connection().call(QStringLiteral("AV_ViewMainRowDoc_All"),
                                          {{QStringLiteral("@DocDate01"), QStringLiteral("1403/01/01")},
                                           {QStringLiteral("@DocDate02"), QStringLiteral("1403/02/20")},
                                           {QStringLiteral("@YearsID_In"), 1}}));
    QVector<int> all;
    for (int i = 0; i < std::min(kTicked, listed.RecordCount()); ++i)
        all << i;
    TickedFooterSums::Texts texts;
    const double tick = medianMs(5, [&] {
        texts = TickedFooterSums::of(listed, all, {QStringLiteral("RialBed"), QStringLiteral("RialBes")});
    });
    std::printf("  %-10s %d rows ticked: footers in median %.1f ms, debit %s (aim 100)\n", engine,
                int(all.size()), tick, qPrintable(texts.sums.value(0)));
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnBothEngines(argc, argv, run);
}
