// The stock recomputation in a company of 1,000,000 stock movements (1,000
// goods items, 10,000 purchase and sale documents of 100 rows): a full
// re-post of every goods item with its kardex written back (aim: under 5 s),
// then the recomputation a save of a 100-row goods document asks for, for a
// document of the last day (aim: under 50 ms) and for one back-dated six
// weeks, whose goods have about 15,000 later movements to walk and rewrite:
// the cost follows the document's goods and what lies after its date, not
// the company, and each save tells how many kardex rows of its goods lie
// from its date on. Then, over the posted kardex: the
// goods kardex of the item with 20,000 movements with its running values
// (aim: under 300 ms), the store kardex of the store with about 100,000
// movements (aim: under 1 s), and the save of a 200-line transfer between
// stores with its recomputation (aim: under 200 ms). On SQLite and, with
// VARDA_TEST_PG set, on PostgreSQL. BENCH_RECOMPUTE_ONLY set measures the
// re-post and the saves alone; BENCH_REPOSTS=n posts the emptied kardex n
// times over and tells each time and their median.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_stock
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_stock
#include "BenchDatabase.h"

#include "database/vocabulary/KardexCall.h"
#include "goods/kardex/KardexRunningValues.h"
#include "goods/transfers/StuffTransferSave.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "shared/TAppDetail.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kGoods = 1000;
constexpr int kDocuments = 10000;
constexpr int kRowsPerDocument = 100;
constexpr int kSaves = 20;
// Every 50th row moves goods item 1 (20,000 movements); items 1 to 80 are
// kept in store 1 (about 100,000 movements), the rest in store 2.
constexpr int kBusyEvery = 50;
constexpr int kStoreOneGoods = 80;
constexpr int kTransferLines = 200;

// A company on one engine with the goods documents made in bulk by the
// engine itself: document d is a purchase (odd) or a sale (even) dated into
// the first ten months, row i moves goods item i mod 1,000.
class BenchCompany : public bench::BenchDatabase
{
public:
    explicit BenchCompany(bool postgres) : BenchDatabase(postgres, QStringLiteral("stock"))
    {
        QElapsedTimer timer;
        timer.start();
        fill();
        std::printf("  company of %d stock movements built in %lld ms\n", kDocuments * kRowsPerDocument,
                    timer.elapsed());
    }

    // A 100-row goods document of the date, each row another goods item.
    qint64 document(int kind, const QString &date, int firstGoods)
    {
        const qint64 id = m_db->insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
                                                      "VALUES (:k, :d, 1)"),
                                       {{QStringLiteral("k"), kind}, {QStringLiteral("d"), date}}, QStringLiteral("id"));
        m_db->exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) "
                                  "SELECT :m, (:first + i * 7) %% %1 + 1, 1 + i %% 3, 2000 + i FROM (%2) AS n")
                       .arg(kGoods)
                       .arg(series(QString::number(kRowsPerDocument)))
                       .replace(QStringLiteral("%%"), QStringLiteral("%")),
                   {{QStringLiteral("m"), id}, {QStringLiteral("first"), firstGoods}});
        return id;
    }

    double recompute(qint64 document)
    {
        QElapsedTimer timer;
        timer.start();
        m_connection->call(QStringLiteral("AU_UpDateRemainStuff"), params(document));
        return double(timer.nsecsElapsed()) / 1e6;
    }

    double repostAll() { return recompute(0); }

    // The kardex rows of the document's goods from the date on: the rows
    // its recomputation walks and rewrites.
    qint64 rowsFrom(qint64 document, const QString &date)
    {
        return m_db
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM StuffKardex WHERE YearsID = 1 AND DocDate >= :d AND "
                                    "Id_Stuff IN (SELECT Id_Stuff FROM RowWorkOnStuff WHERE Id_Main = :m)"),
                     {{QStringLiteral("d"), date}, {QStringLiteral("m"), document}})
            .toLongLong();
    }

private:
    static ProcParams params(qint64 document)
    {
        return {{QStringLiteral("@IdStuff"), 0},
                {QStringLiteral("@StartDate"), QStringLiteral("1300/01/01")},
                {QStringLiteral("@EndDate"), QStringLiteral("1500/01/01")},
                {QStringLiteral("@IdWorkStuff"), document},
                {QStringLiteral("@WhatUnit"), 0},
                {QStringLiteral("@TS4_AVGFee"), 1},
                {QStringLiteral("@YearsID_In"), 1}};
    }

    void fill()
    {
        m_db->beginTransaction();
        m_db->exec(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
                                  "SELECT CASE WHEN i %% 2 = 1 THEN 7 ELSE 6 END, %1, 1 FROM (%2) AS n")
                       .arg(dateOf(QStringLiteral("(i - 1) * 300 / %1").arg(kDocuments)))
                       .arg(series(QString::number(kDocuments)))
                       .replace(QStringLiteral("%%"), QStringLiteral("%")));
        m_db->exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) "
                                  "SELECT (i - 1) / %1 + 1, CASE WHEN i %% %4 = 0 THEN 1 ELSE i %% %2 + 1 END, "
                                  "1 + i %% 3, 1000 + i %% 500 FROM (%3) AS n")
                       .arg(kRowsPerDocument)
                       .arg(kGoods)
                       .arg(series(QString::number(kDocuments * kRowsPerDocument)))
                       .arg(kBusyEvery)
                       .replace(QStringLiteral("%%"), QStringLiteral("%")));
        m_db->exec(QStringLiteral("INSERT INTO MainStuff (id, name, shakhes, CodeAnbar4Stuff01, SubStuff, Lv_Stuff) "
                                  "SELECT i, 'goods', i, CASE WHEN i <= %1 THEN 1 ELSE 2 END, 1, 3 FROM (%2) AS n")
                       .arg(kStoreOneGoods)
                       .arg(series(QString::number(kGoods))));
        m_db->exec(QStringLiteral("INSERT INTO Store (KeyNum, name, VisableRow, Creator) VALUES "
                                  "(1, 'one', 1, 1), (2, 'two', 1, 1)"));
        m_db->commit();
        m_db->execDdl(QStringLiteral("ANALYZE"));
    }
};

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

double worstOf(const std::vector<double> &v)
{
    return *std::max_element(v.begin(), v.end());
}

// Saves of 100-row documents dated on the date; the recomputation of each.
void measureSaves(BenchCompany &company, const char *what, const QString &date)
{
    std::vector<double> times;
    std::vector<double> rows;
    for (int n = 0; n < kSaves; ++n) {
        const qint64 document = company.document(n % 2 ? 7 : 6, date, n * 13);
        times.push_back(company.recompute(document));
        rows.push_back(double(company.rowsFrom(document, date)));
    }
    std::printf("  %-10s save of a %d-row document %s: recomputation median %6.2f ms, worst %6.2f ms "
                "(aim < 50 ms); its goods' kardex rows from its date: median %.0f\n",
                company.postgres() ? "PostgreSQL" : "SQLite", kRowsPerDocument, what, medianOf(times),
                worstOf(times), medianOf(rows));
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The goods kardex as its window opens it (rows, running values, the
// window's table) and the store kardex, each the median of five openings.
void measureKardex(BenchCompany &company)
{
    const char *engine = company.postgres() ? "PostgreSQL" : "SQLite";
    std::vector<double> goods;
    std::vector<double> store;
    qsizetype goodsRows = 0;
    qsizetype storeRows = 0;
    for (int n = 0; n < 5; ++n) {
        QElapsedTimer timer;
        timer.start();
        const DataSet rows = company.connection().call(
            QStringLiteral("AV_KardexStuff"),
            {{QStringLiteral("@Id_Stuff"), 1},
             {QStringLiteral("@DocDate01"), QStringLiteral("1403/01/01")},
             {QStringLiteral("@DocDate02"), QStringLiteral("1403/12/29")},
             {QStringLiteral("@WorkNum"), KardexCall::kValues},
             {QStringLiteral("@ShowFromFirst"), KardexCall::kWithBalance},
             {QStringLiteral("@ID4_TypeFee"), 1},
             {QStringLiteral("@YearsID_In"), 1},
             {QStringLiteral("@IDWorkUn_In"), KardexCall::kIDWorkUn}});
        MemoryTable shown;
        shown.load(KardexRunningValues::withFigures(rows));
        goods.push_back(msSince(timer));
        goodsRows = shown.RecordCount();
        timer.restart();
        MemoryTable storeShown;
        storeShown.load(company.connection().call(
            QStringLiteral("AV_KardexStore"),
            {{QStringLiteral("@Id_Store"), 1},
             {QStringLiteral("@DocDate01"), QStringLiteral("1403/01/01")},
             {QStringLiteral("@DocDate02"), QStringLiteral("1403/12/29")},
             {QStringLiteral("@WorkNum"), KardexCall::kQuantities},
             {QStringLiteral("@ShowFromFirst"), KardexCall::kWithBalance},
             {QStringLiteral("@YearsID_In"), 1},
             {QStringLiteral("@IDWorkUn_In"), KardexCall::kIDWorkUn}}));
        store.push_back(msSince(timer));
        storeRows = storeShown.RecordCount();
    }
    std::printf("  %-10s goods kardex of %lld rows with running values: median %7.1f ms (aim < 300 ms)\n", engine,
                qint64(goodsRows), medianOf(goods));
    std::printf("  %-10s store kardex of %lld rows: median %7.1f ms (aim < 1000 ms)\n", engine, qint64(storeRows),
                medianOf(store));
}

// A 200-line transfer from store 2 to store 1, saved through the engine:
// header, 400 rows and the recomputation of both sides' goods.
void measureTransfer(BenchCompany &company)
{
    TAppDetail app;
    app.UserID = 1;
    app.YearsID = 1;
    app.Tarikh_Main = QStringLiteral("1403/11/01");
    std::vector<double> times;
    for (int n = 0; n < 5; ++n) {
        DocumentEngineContext ctx(company.db(), company.connection(), app);
        ctx.registry = &company.registry();
        MemoryTable lines;
        lines.load(DataSet({QStringLiteral("IdMain"), QStringLiteral("Id_Stuff"), QStringLiteral("StuffDesc"),
                            QStringLiteral("Id_Unit01"), QStringLiteral("Id_Unit02"), QStringLiteral("ValueUnit01"),
                            QStringLiteral("ValueUnit02"), QStringLiteral("Fee"), QStringLiteral("Id_Stuff_02"),
                            QStringLiteral("StuffDesc_02"), QStringLiteral("Id_Unit01_02"),
                            QStringLiteral("Id_Unit02_02"), QStringLiteral("IDStore"), QStringLiteral("IDStore_02")}));
        for (int i = 0; i < kTransferLines; ++i) {
            lines.Append();
            const QVariantList values{0, kStoreOneGoods + 1 + i, QStringLiteral("goods"), 1, 0, 1.0, 0.0, 1000,
                                      1 + i % kStoreOneGoods, QStringLiteral("goods"), 1, 0, 0, 0};
            for (int f = 0; f < values.size(); ++f)
                lines.setValue(lines.fieldNames().at(f), values.at(f));
            lines.Post();
        }
        TransferHeader header;
        header.date = QStringLiteral("1403/11/01");
        StuffTransferSave saver(ctx);
        QElapsedTimer timer;
        timer.start();
        if (!saver.save(header, lines)) {
            std::printf("  the transfer save failed\n");
            return;
        }
        times.push_back(msSince(timer));
    }
    std::printf("  %-10s save of a %d-line transfer with its recomputation: median %7.1f ms, worst %7.1f ms "
                "(aim < 200 ms)\n",
                company.postgres() ? "PostgreSQL" : "SQLite", kTransferLines, medianOf(times), worstOf(times));
}

// The first posting of every movement into an empty kardex, as often as
// BENCH_REPOSTS asks (once without it); the kardex is emptied in between.
void measureRepost(BenchCompany &company)
{
    const int times = std::max(1, qEnvironmentVariableIntValue("BENCH_REPOSTS"));
    std::vector<double> runs;
    for (int n = 0; n < times; ++n) {
        if (n > 0)
            company.db().exec(QStringLiteral("DELETE FROM StuffKardex"));
        runs.push_back(company.repostAll());
        if (times > 1)
            std::printf("    re-post %d: %7.0f ms\n", n + 1, runs.back());
    }
    const qint64 rows = company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM StuffKardex")).toLongLong();
    std::printf("  %-10s full re-post of %lld movements: %7.0f ms (aim < 5000 ms)\n",
                company.postgres() ? "PostgreSQL" : "SQLite", rows, medianOf(runs));
}

void measure(bool postgres)
{
    BenchCompany company(postgres);
    measureRepost(company);
    // A live server's autovacuum soon knows the kardex as full: the plans
    // measured below are those of a filled kardex, not of an empty one.
    company.db().execDdl(QStringLiteral("ANALYZE"));
    measureSaves(company, "of the last day", QStringLiteral("1403/11/01"));
    measureSaves(company, "back-dated to 1403/09/15", QStringLiteral("1403/09/15"));
    if (qEnvironmentVariableIsSet("BENCH_RECOMPUTE_ONLY"))
        return;
    measureKardex(company);
    measureTransfer(company);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, measure);
}
