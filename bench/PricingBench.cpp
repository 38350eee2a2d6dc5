// The price grid over a store of 200,000 goods: reading it (aim: under 2 s),
// a 10 % rise on every row (aim: under 1 s) and the save of all rows in one
// transaction (aim: under 10 s). SQLite, or PostgreSQL with VARDA_TEST_PG
// set and "postgres" as the argument.
#include "PricedGoods.h"

#include "invoices/pricing/PriceGridRows.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr qint64 kGoods = 200'000;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool postgres = argc > 1 && QByteArray(argv[1]) == "postgres";
    bench::BenchDatabase company(postgres, QStringLiteral("pricing"));
    QElapsedTimer t;
    t.start();
    bench::fillPricedGoods(company.db(), kGoods);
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
