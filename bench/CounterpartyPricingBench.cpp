// The invoice header's price level and discount lookups for a counterparty
// five levels deep, whose parent at the top holds both (aim: under 5 ms a
// counterparty), in a chart of 50,000 accounts with 10,000 listed levels and
// percents. SQLite, or PostgreSQL with VARDA_TEST_PG set and "postgres" as
// the argument.
#include "BenchDatabase.h"

#include "invoices/header/CounterpartyPricing.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr qint64 kAccounts = 50'000;
constexpr qint64 kListed = 10'000;
constexpr int kLookups = 1'000;

// Accounts 1 .. kAccounts; every fifth starts a chain of five levels, the
// chain's top listed with a level and a percent for the first kListed tops.
void fill(Database &db)
{
    const QString numbers = bench::numbersQuery(db);
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO MainAcc (ID_Up, Lv_Acc, SubAcc, shakhes, CodeAcc, nameacc) "
                           "SELECT CASE WHEN i % 5 = 1 THEN 0 ELSE i - 1 END, (i - 1) % 5 + 1, 0, i, i, "
                           "'حساب ' || %1 FROM (%2) AS n")
                .arg(db.dialect().intToText(QStringLiteral("i")), numbers),
            {{QStringLiteral("n"), kAccounts}});
    db.exec(QStringLiteral("INSERT INTO FeeStuff_4Acc (Id_Acc, LvFee) SELECT id, 2 FROM MainAcc "
                           "WHERE Lv_Acc = 1 AND id <= :n"),
            {{QStringLiteral("n"), kListed * 5}});
    db.exec(QStringLiteral("INSERT INTO FeeCentStuff_4Acc (Id_Acc, CentFee) SELECT id, 5 FROM MainAcc "
                           "WHERE Lv_Acc = 1 AND id <= :n"),
            {{QStringLiteral("n"), kListed * 5}});
    db.commit();
    db.execDdl(QStringLiteral("ANALYZE"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool postgres = argc > 1 && QByteArray(argv[1]) == "postgres";
    bench::BenchDatabase company(postgres, QStringLiteral("counterparty_pricing"));
    QElapsedTimer t;
    t.start();
    fill(company.db());
    std::printf("chart of %lld accounts built in %lld ms\n", kAccounts, t.elapsed());

    CounterpartyPricing pricing(company.connection());
    qint64 found = 0;
    t.restart();
    for (int i = 0; i < kLookups; ++i) {
        // The fifth level of a listed chain.
        const qint64 deepest = 5 * (i % kListed) + 5;
        found += pricing.priceLevel(deepest) == 2 && pricing.discountPercent(deepest) == 5.0 ? 1 : 0;
    }
    const double each = double(t.nsecsElapsed()) / 1e6 / kLookups;
    std::printf("%lld of %d counterparties five levels deep priced, %.3f ms each (aim 5)\n", found, kLookups, each);
    return found == kLookups ? 0 : 1;
}
