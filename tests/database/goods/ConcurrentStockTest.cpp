#include "database/goods/StockLedgerTest.h"

#include "support/QtPrinters.h"

#include <future>

namespace {

// Two workstations on one PostgreSQL company save documents of the same
// goods item at the same moment.
class ConcurrentStockTest : public StockLedgerTest
{
};

TEST_P(ConcurrentStockTest, TheSecondSaveWalksTheGoodsAfterTheFirstHasCommitted)
{
    ledger->document(7, QStringLiteral("1403/01/01"), {{kTea, 10, 1000}});
    ledger->repostAll();

    // The first workstation has saved a later purchase and not yet committed.
    db().beginTransaction();
    ledger->recomputeDocument(ledger->document(7, QStringLiteral("1403/01/05"), {{kTea, 10, 2000}}));

    // The second saves an earlier sale of the same goods meanwhile; its walk
    // must see the first one's purchase, so it waits for that commit.
    const ConnectionSettings settings = db().settings();
    const ProcedureRegistry &procedures = registry;
    auto second = std::async(std::launch::async, [settings, &procedures]() -> QString {
        Database other(settings);
        other.open();
        CompanyConnection desk(procedures, other);
        StockLedger ledger(other, desk);
        try {
            other.beginTransaction();
            ledger.recomputeDocument(ledger.document(6, QStringLiteral("1403/01/03"), {{kTea, 4, 9000}}));
            other.commit();
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    });
    ASSERT_EQ(second.wait_for(std::chrono::milliseconds(700)), std::future_status::timeout);
    db().commit();
    EXPECT_EQ(second.get(), QString());

    // 10 at 1,000; 4 out at 1,000; 10 in at 2,000: 16 worth 26,000.
    EXPECT_EQ(ledger->now(kTea), qMakePair(16.0, 1625.0));
    const QStringList saved = ledger->kardex();
    ledger->repostAll();
    EXPECT_EQ(saved, ledger->kardex());
}

// Two workstations keep saving sales of the same three goods at once, one
// with its rows in the goods' order and one in the opposite order: each
// save locks the goods' stock rows in one order, so neither ever waits for
// the other crosswise (the server would end one with a deadlock), and every
// sale lands with the stock its movements make.
TEST_P(ConcurrentStockTest, SavesOfTheSameGoodsInOppositeOrderNeverDeadlock)
{
    constexpr int kSales = 40;
    ledger->document(7, QStringLiteral("1403/01/01"), {{kTea, 1000, 1000}, {kRice, 1000, 2000}, {kOil, 1000, 3000}});
    ledger->repostAll();

    const auto sell = [](Database &db, StockLedger &ledger, const QList<StockLedger::Line> &lines) -> QString {
        try {
            for (int n = 0; n < kSales; ++n) {
                db.beginTransaction();
                ledger.recomputeDocument(ledger.document(6, QStringLiteral("1403/01/02"), lines));
                db.commit();
            }
            return QString();
        } catch (const std::exception &e) {
            if (db.transactionDepth() > 0)
                db.rollback();
            return QString::fromUtf8(e.what());
        }
    };
    const ConnectionSettings settings = db().settings();
    const ProcedureRegistry &procedures = registry;
    auto second = std::async(std::launch::async, [settings, &procedures, sell]() -> QString {
        Database other(settings);
        other.open();
        CompanyConnection desk(procedures, other);
        StockLedger ledger(other, desk);
        return sell(other, ledger, {{kOil, 1, 9000}, {kRice, 1, 9000}, {kTea, 1, 9000}});
    });
    EXPECT_EQ(sell(db(), *ledger, {{kTea, 1, 9000}, {kRice, 1, 9000}, {kOil, 1, 9000}}), QString());
    EXPECT_EQ(second.get(), QString());

    EXPECT_EQ(ledger->now(kTea), qMakePair(1000.0 - 2 * kSales, 1000.0));
    EXPECT_EQ(ledger->now(kOil), qMakePair(1000.0 - 2 * kSales, 3000.0));
    const QStringList saved = ledger->kardex();
    ledger->repostAll();
    EXPECT_EQ(saved, ledger->kardex());
}

INSTANTIATE_TEST_SUITE_P(Engines, ConcurrentStockTest, ::testing::Values(QStringLiteral("postgres")),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
