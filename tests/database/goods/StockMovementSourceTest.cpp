#include "database/goods/StockLedgerTest.h"

#include "database/procedures/SnapshotReaders.h"
#include "database/procedures/goods/StockMovementSource.h"

#include <algorithm>

namespace {

using Line = StockLedger::Line;

class StockMovementSourceTest : public StockLedgerTest
{
protected:
    // Documents of every source the re-post reads, over enough headers that
    // every share of a shared read holds some: purchases and sales, a
    // transfer, a production of two components of one goods item under one
    // made row, and a separation into two parts; one item has an opening
    // stock.
    void writeDocumentsOfEverySource()
    {
        db().exec(QStringLiteral("INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, FirstStoreUnit01, "
                                 "FirstStoreUnit02, FirstFeeUnit01) VALUES (:g, 1, 5, 2, 800)"),
                  {{QStringLiteral("g"), kOil}});
        for (int day = 1; day <= 9; ++day) {
            const QString date = QStringLiteral("1403/04/%1").arg(day, 2, 10, QLatin1Char('0'));
            ledger->document(7, date, {{kTea, 3.0 + day, 1000 + day}, {kRice, 5, 300 + day}, {kOil, 2, 900}});
            ledger->document(6, date, {{kTea, 2, 9000}, {kRice, 1, 9000}});
        }
        ledger->document(607706, QStringLiteral("1403/04/03"), {{kRice, 2, 0}, {kOil, 2, 0, 99}});
        for (const int kind : {67002, 67022}) {
            const qint64 made = db().insert(QStringLiteral("INSERT INTO MainMadeStuff (ID_Input, DocDate, YearsID) "
                                                           "VALUES (:k, '1403/04/05', 1)"),
                                            {{QStringLiteral("k"), kind}}, QStringLiteral("id"));
            const qint64 row = db().insert(QStringLiteral("INSERT INTO RowMadeStuff (Id_Main, Id_Stuff, ValueUnit01, "
                                                          "Fee) VALUES (:m, :g, 2, 1200)"),
                                           {{QStringLiteral("m"), made}, {QStringLiteral("g"), kOil}},
                                           QStringLiteral("id"));
            for (const int quantity : {4, 1})
                db().exec(QStringLiteral("INSERT INTO RowSubMadeStuff (Id_RowMadeStuff, ID_MainMadeStuff, Id_Stuff, "
                                         "ValueUnit01, Fee) VALUES (:r, :m, :g, :q, 310)"),
                          {{QStringLiteral("r"), row}, {QStringLiteral("m"), made}, {QStringLiteral("g"), kRice},
                           {QStringLiteral("q"), quantity}});
        }
        ledger->repostAll();
    }

    // Every fact of every movement, goods by goods, as text.
    static QStringList described(const QHash<qint64, QList<StockMovement>> &movements)
    {
        QList<qint64> goods = movements.keys();
        std::sort(goods.begin(), goods.end());
        QStringList out;
        for (const qint64 g : goods)
            for (const StockMovement &m : movements.value(g))
                out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14")
                           .arg(m.goods)
                           .arg(m.docDate)
                           .arg(m.idMain)
                           .arg(int(m.source))
                           .arg(m.workRowId)
                           .arg(m.ownRowId)
                           .arg(m.kind)
                           .arg(m.store)
                           .arg(int(m.cost))
                           .arg(m.quantity)
                           .arg(m.quantity02)
                           .arg(m.ownFee)
                           .arg(m.pairedRow)
                           .arg(m.givenValue);
        return out;
    }

};

// The movements read in shares on connections beside the transaction are
// those its own connection reads alone, in the same order, whole period or
// from a date.
TEST_P(StockMovementSourceTest, MovementsReadInSharesBesideTheTransactionAreThoseReadOnItsOwn)
{
    writeDocumentsOfEverySource();
    db().beginTransaction();
    ASSERT_TRUE(SnapshotReaders::readable(db()));
    SnapshotReaders readers(db());
    StockMovementSource source(db(), StockLedger::kYears);
    for (const QString &from : {QString(), QStringLiteral("1403/04/05")}) {
        SCOPED_TRACE(from.toStdString());
        const QStringList alone = described(source.allFrom(from));
        EXPECT_GT(alone.size(), 20);
        EXPECT_EQ(described(source.allFrom(from, &readers)), alone);
    }
    db().rollback();
}

// Connections beside a transaction see what it sees only while it has
// written nothing: outside one, or after a write, the re-post reads on the
// transaction's own connection.
TEST_P(StockMovementSourceTest, ConnectionsBesideReadOnlyWhileTheTransactionHasWrittenNothing)
{
    EXPECT_FALSE(SnapshotReaders::readable(db()));
    db().beginTransaction();
    EXPECT_TRUE(SnapshotReaders::readable(db()));
    db().scalar(QStringLiteral("SELECT COUNT(*) FROM RowWorkOnStuff"));
    EXPECT_TRUE(SnapshotReaders::readable(db()));
    ledger->document(7, QStringLiteral("1403/04/01"), {{kTea, 1, 100}});
    EXPECT_FALSE(SnapshotReaders::readable(db()));
    db().rollback();
}

// A full re-post inside a transaction that has just written a document
// walks that document too.
TEST_P(StockMovementSourceTest, ARepostAfterAWriteOfItsTransactionWalksWhatWasWritten)
{
    writeDocumentsOfEverySource();
    db().beginTransaction();
    const qint64 doc = ledger->document(7, QStringLiteral("1403/04/20"), {{kTea, 7, 100}});
    ledger->repostAll();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM StuffKardex WHERE IdMain = %1 AND SourceKind = 1")
                              .arg(doc))
                  .toInt(),
              1);
    db().rollback();
}

// A first posting of the period read beside its transaction and one read
// on the transaction's own connection, after a write of the transaction,
// write the same kardex and stock figures.
TEST_P(StockMovementSourceTest, AFirstPostingReadBesideOrAloneWritesTheSameKardex)
{
    writeDocumentsOfEverySource();
    const auto emptied = [this] {
        db().exec(QStringLiteral("DELETE FROM StuffKardex"));
        db().exec(QStringLiteral("UPDATE DetailStuff4Variable SET NowStoreUnit01 = -99, NowStoreUnit02 = -99, "
                                 "AvgFee = -99"));
    };
    emptied();
    ledger->repostAll();
    const QStringList beside = ledger->kardex();
    const QStringList stock = ledger->stock();
    ASSERT_GT(beside.size(), 20);

    emptied();
    db().beginTransaction();
    db().exec(QStringLiteral("UPDATE DetailStuff4Variable SET FirstStoreUnit01 = FirstStoreUnit01"));
    ASSERT_FALSE(SnapshotReaders::readable(db()));
    ledger->repostAll();
    db().commit();
    EXPECT_EQ(ledger->kardex(), beside);
    EXPECT_EQ(ledger->stock(), stock);
}

VARDA_ON_BOTH_ENGINES(StockMovementSourceTest);

} // namespace
