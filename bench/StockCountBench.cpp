// The stock count in a company of 1,000,000 stock movements (20,000 goods
// items in one store, 10,000 purchase, sale, receipt and issue documents of
// 100 rows, the kardex posted): the count's rows with the stock recorded at
// a date (aim: under 1 s), the save of that count with every row different,
// with its voucher and the recomputation of its goods (aim: under 5 s), and
// the list of store receipts of one date (aim: under 200 ms). On SQLite and,
// with VARDA_TEST_PG set, on PostgreSQL.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_stock_count
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_stock_count
#include "BenchDatabase.h"

#include "goods/count/StockCountAdditions.h"
#include "goods/count/StockCountRows.h"
#include "goods/count/StockCountSave.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "shared/TAppDetail.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kGoods = 20000;
constexpr int kDocuments = 10000;
constexpr int kRowsPerDocument = 100;
constexpr int kStore = 1;
constexpr qint64 kChosenAccount = 880;
const QString kCountDate = QStringLiteral("1403/10/15");
const QString kListDate = QStringLiteral("1403/05/10");
const QString kReceiptKinds = QStringLiteral("601720, 601721, 601722, 601723, 601724, 601725, 601726, 601727, "
                                             "601728, 601729");

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// A company on one engine with its goods documents made in bulk by the
// engine itself: document d is a purchase, a receipt (601722), a sale or an
// issue (602722) in turn, dated into the first ten months; row i moves goods
// item i mod 20,000. Every goods item is kept in store 1.
class BenchCompany : public bench::BenchDatabase
{
public:
    explicit BenchCompany(bool postgres) : BenchDatabase(postgres, QStringLiteral("count"))
    {
        QElapsedTimer timer;
        timer.start();
        fill();
        std::printf("  company of %d stock movements built and posted in %lld ms\n", kDocuments * kRowsPerDocument,
                    timer.elapsed());
    }

private:
    void fill()
    {
        m_db->beginTransaction();
        m_db->exec(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, YearsID) "
                                  "SELECT CASE i % 4 WHEN 1 THEN 7 WHEN 2 THEN 601722 WHEN 3 THEN 6 "
                                  "ELSE 602722 END, i, %1, 1 FROM (%2) AS n")
                       .arg(dateOf(QStringLiteral("(i - 1) * 300 / %1").arg(kDocuments)), series(kDocuments)));
        m_db->exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee, IDStore) "
                                  "SELECT (i - 1) / %1 + 1, i % %2 + 1, 1 + i % 3, 1000 + i % 500, %3 FROM (%4) AS n")
                       .arg(kRowsPerDocument)
                       .arg(kGoods)
                       .arg(kStore)
                       .arg(series(kDocuments * kRowsPerDocument)));
        m_db->exec(QStringLiteral("INSERT INTO MainStuff (id, name, shakhes, CodeAnbar4Stuff01, SubStuff, Lv_Stuff) "
                                  "SELECT i, 'goods', i, %1, 1, 3 FROM (%2) AS n")
                       .arg(kStore)
                       .arg(series(kGoods)));
        m_db->exec(QStringLiteral("INSERT INTO DetailStuff (Id_Stuff, RespectUnit) SELECT i, 10 FROM (%1) AS n")
                       .arg(series(kGoods)));
        m_db->exec(QStringLiteral("INSERT INTO Store (KeyNum, name, VisableRow, Creator) VALUES (1, 'one', 1, 1)"));
        for (int unit : {6, 7, 9, 10, 12, 13})
            m_db->exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) "
                                      "VALUES (1, :u, :a, 11)"),
                       {{QStringLiteral("u"), unit}, {QStringLiteral("a"), 100 + unit}});
        m_db->commit();
        recomputeStock(0, 1);
        m_db->execDdl(QStringLiteral("ANALYZE"));
    }
};

// AC_ConfigRowWorkStuff_4MinusPluss as the window opens it for the store.
DataSet countRows(BenchCompany &company)
{
    return company.connection().call(QStringLiteral("AC_ConfigRowWorkStuff_4MinusPluss"),
                                     {{QStringLiteral("@Id_Main"), 0},
                                      {QStringLiteral("@SubStuff"), 1},
                                      {QStringLiteral("@LvStuff"), 0},
                                      {QStringLiteral("@IdUpStuff"), kStore},
                                      {QStringLiteral("@StartDate"), QString()},
                                      {QStringLiteral("@EndDate"), kCountDate},
                                      {QStringLiteral("@ID4_TypeFee"), 5},
                                      {QStringLiteral("@YearsID_In"), 1}});
}

void measureLoad(BenchCompany &company, MemoryTable &rows)
{
    std::vector<double> times;
    for (int n = 0; n < 3; ++n) {
        QElapsedTimer timer;
        timer.start();
        rows.Close();
        rows.load(countRows(company));
        times.push_back(msSince(timer));
    }
    std::printf("  %-10s count rows of a store of %d goods at a date: median %7.1f ms (aim < 1000 ms)\n",
                company.postgres() ? "PostgreSQL" : "SQLite", rows.RecordCount(), medianOf(times));
}

// Every row counted one base unit below (odd goods) or above (even goods)
// what was recorded, then saved through the hub's final save.
void measureSave(BenchCompany &company, MemoryTable &rows)
{
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const double recorded = MemoryTable::realNumberOf(rows.value(QStringLiteral("NowStoreUnit01")));
        const bool odd = MemoryTable::wholeNumberOf(rows.value(QStringLiteral("Id_Stuff"))) % 2 == 1;
        rows.Edit();
        rows.setValue(QStringLiteral("ValueUnit01IsReal"), recorded + (odd ? -1 : 1));
        rows.Post();
        StockCountRows::countEntered(rows, false, 10);
    }
    TAppDetail app;
    app.UserID = 1;
    app.YearsID = 1;
    app.Tarikh_Main = kCountDate;
    DocumentEngineContext ctx(company.db(), company.connection(), app);
    ctx.registry = &company.registry();
    StockCountHeader header;
    header.date = kCountDate;
    header.account = QString::number(kChosenAccount);
    header.accountName = QStringLiteral("count");
    MemoryTable additions;
    additions.load(DataSet(StockCountAdditions::fields()));
    StockCountSave saver(ctx);
    QElapsedTimer timer;
    timer.start();
    const bool saved = saver.save(header, rows, additions, {});
    const double ms = msSince(timer);
    if (!saved) {
        std::printf("  the count save failed: %s\n", qPrintable(saver.refusal()));
        return;
    }
    const qint64 stored = company.db()
                              .scalar(QStringLiteral("SELECT COUNT(*) FROM RowWorkOnStuff WHERE Id_Main = :m"),
                                      {{QStringLiteral("m"), header.idMain}})
                              .toLongLong();
    std::printf("  %-10s save of a count of %lld different rows with voucher and recomputation: %7.1f ms "
                "(aim < 5000 ms)\n",
                company.postgres() ? "PostgreSQL" : "SQLite", stored, ms);
    // Where the time goes: the valuation of the rows and the recomputation
    // of the count's goods, each again on its own.
    timer.restart();
    MemoryTable none;
    none.load(DataSet(StockCountAdditions::fields()));
    StockCountRows::calculateAll(rows, none, QString(), QString());
    const double valuation = msSince(timer);
    timer.restart();
    company.recomputeStock(header.idMain, 1);
    std::printf("  %-10s   of which: valuation of the rows %7.1f ms, recomputation of their goods %7.1f ms\n",
                company.postgres() ? "PostgreSQL" : "SQLite", valuation, msSince(timer));
}

void measureReceiptList(BenchCompany &company)
{
    std::vector<double> times;
    qsizetype shown = 0;
    for (int n = 0; n < 5; ++n) {
        QElapsedTimer timer;
        timer.start();
        MemoryTable list;
        list.load(company.connection().call(
            QStringLiteral("AV_ReportWorkStuff"),
            {{QStringLiteral("@IdMain"), 0},          {QStringLiteral("@Id_Acc"), 0},
             {QStringLiteral("@Id_Stuff"), 0},        {QStringLiteral("@DocDate01"), kListDate},
             {QStringLiteral("@DocDate02"), kListDate}, {QStringLiteral("@WorkDate01"), QString()},
             {QStringLiteral("@WorkDate02"), QString()}, {QStringLiteral("@WorkNum"), 0},
             {QStringLiteral("@DocNum"), 0},          {QStringLiteral("@PaperNum"), QString()},
             {QStringLiteral("@RowDesc"), QString()}, {QStringLiteral("@RowFee"), 0},
             {QStringLiteral("@IDSaller"), 0},        {QStringLiteral("@IDInput_Str"), kReceiptKinds},
             {QStringLiteral("@YearsID_In"), 1}}));
        times.push_back(msSince(timer));
        shown = list.RecordCount();
    }
    std::printf("  %-10s receipt list of one date (%lld rows): median %7.1f ms (aim < 200 ms)\n",
                company.postgres() ? "PostgreSQL" : "SQLite", qint64(shown), medianOf(times));
}

void measure(bool postgres)
{
    BenchCompany company(postgres);
    MemoryTable rows;
    measureLoad(company, rows);
    measureReceiptList(company);
    measureSave(company, rows);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, measure);
}
