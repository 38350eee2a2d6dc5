#include "database/goods/StockLedgerTest.h"

#include "support/QtPrinters.h"

namespace {

constexpr qint64 kRiceInA = 601;   // a goods item of store A
constexpr qint64 kRiceInB = 602;   // its twin in store B
constexpr qint64 kShared = 603;    // one goods item kept in both stores

// Transfers between stores in the stock recomputation: the source row leaves
// at the running average and the destination row enters at that value.
class TransferStockTest : public StockLedgerTest
{
protected:
    qint64 kardexValue(qint64 goods, const char *column, qint64 idMain)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM StuffKardex WHERE Id_Stuff = :g AND IdMain = :m")
                               .arg(QString::fromLatin1(column)),
                           {{QStringLiteral("g"), goods}, {QStringLiteral("m"), idMain}})
            .toLongLong();
    }
};

// The destination goods item comes in at the value the source left at, and
// follows it when a back-dated change of the source's history moves it;
// recomputing only the changed document leaves what a full re-post does.
TEST_P(TransferStockTest, TheDestinationFollowsTheSourcesAverage)
{
    const qint64 first = ledger->document(7, QStringLiteral("1403/04/01"), {{kRiceInA, 4, 1000}});
    ledger->document(7, QStringLiteral("1403/04/02"), {{kRiceInA, 4, 2000}});
    const qint64 transfer = ledger->document(607706, QStringLiteral("1403/04/03"),
                                             {{kRiceInA, 2, 9999}, {kRiceInB, 2, 9999, 99}});
    ledger->repostAll();
    EXPECT_EQ(kardexValue(kRiceInA, "OutRowFee", transfer), 3000);
    EXPECT_EQ(kardexValue(kRiceInB, "InpRowFee", transfer), 3000);
    EXPECT_EQ(ledger->now(kRiceInB), qMakePair(2.0, 1500.0));
    EXPECT_EQ(ledger->now(kRiceInA), qMakePair(6.0, 1500.0));

    db().exec(QStringLiteral("UPDATE RowWorkOnStuff SET Fee = 3000 WHERE Id_Main = :d"), {{QStringLiteral("d"), first}});
    ledger->recomputeDocument(first);
    EXPECT_EQ(kardexValue(kRiceInB, "InpRowFee", transfer), 5000);
    EXPECT_EQ(ledger->now(kRiceInB), qMakePair(2.0, 2500.0));

    const QStringList saved = ledger->kardex();
    db().exec(QStringLiteral("DELETE FROM StuffKardex"));
    ledger->repostAll();
    EXPECT_EQ(ledger->kardex(), saved);
}

// A transfer of one goods item between two stores leaves its quantity and
// average as they were; at zero stock both rows move at 0.
TEST_P(TransferStockTest, OneGoodsItemMovedBetweenStoresKeepsItsAverage)
{
    ledger->document(7, QStringLiteral("1403/05/01"), {{kShared, 3, 1000}});
    const qint64 transfer = ledger->document(607706, QStringLiteral("1403/05/02"),
                                             {{kShared, 2, 1}, {kShared, 2, 1, 99}});
    ledger->repostAll();
    EXPECT_EQ(ledger->now(kShared), qMakePair(3.0, 1000.0));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM StuffKardex WHERE IdMain = :m AND "
                                         "(InpRowFee = 2000 OR OutRowFee = 2000)"),
                          {{QStringLiteral("m"), transfer}})
                  .toLongLong(),
              2);

    const qint64 empty = ledger->document(607706, QStringLiteral("1403/05/03"),
                                          {{kRiceInA, 1, 500}, {kRiceInB, 1, 500, 99}});
    ledger->recomputeDocument(empty);
    EXPECT_EQ(ledger->now(kRiceInA), qMakePair(-1.0, 0.0));
    EXPECT_EQ(ledger->now(kRiceInB), qMakePair(1.0, 0.0));
}

// A chain of transfers A → B → shared, each later than the one before:
// one change at its head reaches its end.
TEST_P(TransferStockTest, AChangeRunsDownAChainOfTransfers)
{
    const qint64 purchase = ledger->document(7, QStringLiteral("1403/06/01"), {{kRiceInA, 2, 100}});
    ledger->document(607706, QStringLiteral("1403/06/02"), {{kRiceInA, 2, 0}, {kRiceInB, 2, 0, 99}});
    ledger->document(607706, QStringLiteral("1403/06/03"), {{kRiceInB, 2, 0}, {kShared, 2, 0, 99}});
    ledger->repostAll();
    EXPECT_EQ(ledger->now(kShared), qMakePair(2.0, 100.0));
    db().exec(QStringLiteral("UPDATE RowWorkOnStuff SET Fee = 700 WHERE Id_Main = :d"), {{QStringLiteral("d"), purchase}});
    ledger->recomputeDocument(purchase);
    EXPECT_EQ(ledger->now(kShared), qMakePair(2.0, 700.0));
    EXPECT_EQ(ledger->now(kRiceInB), qMakePair(0.0, 0.0));
}

// A new transfer into a goods item walked before its source (a lower id):
// the destination takes the value the source leaves at in the same
// recomputation, as a full re-post gives it.
TEST_P(TransferStockTest, ADestinationWalkedBeforeItsSourceTakesItsNewValue)
{
    ledger->document(7, QStringLiteral("1403/07/01"), {{kRiceInB, 4, 1000}});
    ledger->repostAll();
    const qint64 transfer = ledger->document(607706, QStringLiteral("1403/07/02"),
                                             {{kRiceInB, 2, 0}, {kRiceInA, 2, 0, 99}});
    ledger->recomputeDocument(transfer);
    EXPECT_EQ(kardexValue(kRiceInA, "InpRowFee", transfer), 2000);
    EXPECT_EQ(ledger->now(kRiceInA), qMakePair(2.0, 1000.0));
    EXPECT_EQ(ledger->now(kRiceInB), qMakePair(2.0, 1000.0));

    const QStringList saved = ledger->kardex();
    db().exec(QStringLiteral("DELETE FROM StuffKardex"));
    ledger->repostAll();
    EXPECT_EQ(ledger->kardex(), saved);
}

VARDA_ON_BOTH_ENGINES(TransferStockTest);

} // namespace
