// The price grid over a store of 200,000 goods: reading it (aim: under 2 s),
// a 10 % rise on every row (aim: under 1 s) and the save of all rows in one
// transaction (aim: under 10 s). SQLite, or PostgreSQL with VARDA_TEST_PG
// set and "postgres" as the argument.
#include "BenchDatabase.h"

#include "invoices/pricing/PriceGridRows.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr qint64 kGoods = 200'000;

// Goods 1 .. kGoods in store 1, each with four prices.
void fill(Database &db)
{
    const bool pg = db.dialect().isPostgres();
    const QString numbers = pg ? QStringLiteral("SELECT i FROM generate_series(1, :n) AS g(i)")
                               : QStringLiteral("WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g "
                                                "WHERE i < :n) SELECT i FROM g");
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO Store (KeyNum, name) VALUES (1, 'مرکزی')"));
    db.exec(QStringLiteral("INSERT INTO MainStuff (code, shakhes, name, IDStore, CodeAnbar4Stuff01, SubStuff, Lv_Stuff) "
                           "SELECT i, i, 'کالا ' || %1, ',1,', 1, 1, 3 FROM (%2) AS n")
                .arg(db.dialect().intToText(QStringLiteral("i")), numbers),
            {{QStringLiteral("n"), kGoods}});
    for (int level = 1; level <= 4; ++level)
        db.exec(QStringLiteral("INSERT INTO Fee4Stuff (Id_Stuff, LvFee, Fee) SELECT id, %1, 1000 * id + %1 "
                               "FROM MainStuff")
                    .arg(level));
    db.commit();
    db.execDdl(QStringLiteral("ANALYZE"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool postgres = argc > 1 && QByteArray(argv[1]) == "postgres";
    bench::BenchDatabase company(postgres, QStringLiteral("pricing"));
    QElapsedTimer t;
    t.start();
    fill(company.db());
    std::printf("company of %lld priced goods built in %lld ms\n", kGoods, t.elapsed());

    t.restart();
    MemoryTable rows;
    const DataSet answer = company.connection().call(
        QStringLiteral("AC_ConfigFee4Stuff"),
        {{QStringLiteral("@LvStuff"), 0}, {QStringLiteral("@IDStuff_In"), 1}, {QStringLiteral("@ID4_TypeFee"), 1},
         {QStringLiteral("@IDWork"), 400}, {QStringLiteral("@YearsID_In"), 1}});
    const qint64 answered = t.elapsed();
    rows.load(answer);
    std::printf("price grid of %d goods read in %lld ms (aim 2000; the procedure %lld ms)\n", rows.RecordCount(),
                t.elapsed(), answered);

    QList<int> all;
    for (int recNo = 1; recNo <= rows.RecordCount(); ++recNo)
        all << recNo;
    t.restart();
    const int changed = PriceGridRows::apply(rows, all, QStringLiteral("Fee01"), PriceOperation::Kind::AddPercent, 10);
    std::printf("10 %% rise on %d selected rows in %lld ms (aim 1000)\n", changed, t.elapsed());

    t.restart();
    const int written = PriceGridRows::save(rows, company.connection());
    std::printf("%d rows saved in one transaction in %lld ms (aim 10000)\n", written, t.elapsed());
    return 0;
}
