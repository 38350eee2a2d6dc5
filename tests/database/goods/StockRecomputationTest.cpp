#include "database/goods/StockLedgerTest.h"

#include "support/QtPrinters.h"
#include "support/RefusedWrites.h"

#include <tuple>

namespace {

using Line = StockLedger::Line;

class StockRecomputationTest : public StockLedgerTest
{
protected:
    // What the kardex and the stock figures of every goods item hold after
    // a save, what a full re-post over that kardex makes of the same
    // documents and what one from scratch makes of them must agree.
    void expectSameAsAFullRepost(const char *when)
    {
        SCOPED_TRACE(when);
        const QStringList saved = ledger->kardex();
        const QStringList stock = ledger->stock();
        // Over the kardex as it stands, then from scratch.
        ledger->repostAll();
        EXPECT_EQ(saved, ledger->kardex());
        EXPECT_EQ(stock, ledger->stock());
        db().exec(QStringLiteral("DELETE FROM StuffKardex"));
        db().exec(QStringLiteral("UPDATE DetailStuff4Variable SET NowStoreUnit01 = -99, NowStoreUnit02 = -99, "
                                 "AvgFee = -99"));
        ledger->repostAll();
        EXPECT_EQ(saved, ledger->kardex());
        EXPECT_EQ(stock, ledger->stock());
    }

    qint64 kardexRows(const QString &where)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM StuffKardex WHERE ") + where).toLongLong();
    }

};

// The hand-worked table of the moving-average rule, as documents: each
// kind moves stock the way the rule says.
TEST_P(StockRecomputationTest, DocumentsOfEachKindFollowTheHandWorkedTable)
{
    ledger->document(7, QStringLiteral("1403/01/05"), {{kTea, 10, 1000}});
    ledger->document(7, QStringLiteral("1403/01/06"), {{kTea, 5, 1300}});
    ledger->document(6, QStringLiteral("1403/01/07"), {{kTea, 6, 99999}});      // a sale's price is no cost
    ledger->document(16, QStringLiteral("1403/01/08"), {{kTea, 2, 1300}});
    ledger->document(15, QStringLiteral("1403/01/09"), {{kTea, 1, 99999}});     // comes back at the average
    ledger->document(602722, QStringLiteral("1403/01/10"), {{kTea, 8, 0}});     // a store issue
    ledger->document(6, QStringLiteral("1403/01/11"), {{kTea, 2, 5000}});
    ledger->document(16, QStringLiteral("1403/01/12"), {{kTea, 1, 900}});
    ledger->document(7, QStringLiteral("1403/01/13"), {{kTea, 5, 1000}});
    ledger->document(62, QStringLiteral("1403/01/13"), {{kTea, 40, 1000}});     // a pre-invoice moves nothing
    ledger->document(6, QStringLiteral("1403/01/14"), {{kTea, 1, 100}});
    ledger->repostAll();

    const DataSet rows = db().query(QStringLiteral(
        "SELECT InpRowFee, OutRowFee, RemainQty, RemainRowFee, AvgFee FROM StuffKardex WHERE Id_Stuff = :g "
        "ORDER BY DocDate, IdMain"),
        {{QStringLiteral("g"), kTea}});
    const QList<QList<double>> expected{
        {10000, 0, 100000, 10000, 1000}, {6500, 0, 150000, 16500, 1100},   {0, 6600, 90000, 9900, 1100},
        {0, 2600, 70000, 7300, 1042.8571}, {1043, 0, 80000, 8343, 1042.875}, {0, 8343, 0, 0, 0},
        {0, 0, -20000, 0, 0},              {0, 900, -30000, -900, 0},        {5000, 0, 20000, 4100, 2050},
        {0, 2050, 10000, 2050, 2050}};
    ASSERT_EQ(rows.RecordCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        for (int c = 0; c < 5; ++c)
            EXPECT_DOUBLE_EQ(rows.allRows().at(i).at(c).toDouble(), expected.at(i).at(c)) << "row " << i << " column " << c;
    EXPECT_EQ(ledger->now(kTea), qMakePair(1.0, 2050.0));
}

// A purchase row comes into stock at what its voucher's goods value row
// holds of it: its total with its discount put back and its tax taken off,
// each truncated by the invoice arithmetic, not at price × quantity. 3 ×
// 1,001 less 7.5 % is 2,777.775 (discount 225), its 9 % tax 249: the row
// total 3,026 makes 3,002, a rial below 3,003; without discount or tax the
// row comes in at 3,003.
TEST_P(StockRecomputationTest, APurchaseRowComesInAtWhatItsVoucherPostsForIt)
{
    struct Case
    {
        double discountPercent;
        double taxPercent;
        qint64 inValue;
    };
    for (const Case &c : {Case{7.5, 9, 3002}, Case{0, 0, 3003}, Case{0, 9, 3003}}) {
        SCOPED_TRACE(c.inValue);
        db().exec(QStringLiteral("DELETE FROM RowWorkOnStuff"));
        db().exec(QStringLiteral("DELETE FROM MainWorkOnStuff"));
        const qint64 id = ledger->document(7, QStringLiteral("1403/01/05"), {{kTea, 3, 1001}});
        db().exec(QStringLiteral("UPDATE RowWorkOnStuff SET Discount02 = :d, Tax02 = :t WHERE Id_Main = :m"),
                  {{QStringLiteral("d"), c.discountPercent}, {QStringLiteral("t"), c.taxPercent},
                   {QStringLiteral("m"), id}});
        ledger->repostAll();
        const DataSet row = db().query(QStringLiteral("SELECT InpRowFee, RemainRowFee FROM StuffKardex WHERE IdMain = :m"),
                                       {{QStringLiteral("m"), id}});
        ASSERT_EQ(row.RecordCount(), 1);
        EXPECT_EQ(row.value(QStringLiteral("InpRowFee")).toLongLong(), c.inValue);
        EXPECT_EQ(row.value(QStringLiteral("RemainRowFee")).toLongLong(), c.inValue);
        expectSameAsAFullRepost("after the purchase");
    }
}

// A purchase return's row leaves stock at what its voucher's goods value row
// holds of it, by the same arithmetic as the purchase: 3 × 1,001 less 7.5 %,
// with or without 9 % tax, leaves at 3,002 (the net truncated, its discount
// put back), not at price × quantity.
TEST_P(StockRecomputationTest, APurchaseReturnRowLeavesAtWhatItsVoucherPostsForIt)
{
    for (const auto &[discountPercent, taxPercent, outValue] :
         {std::tuple{7.5, 9.0, qint64(3002)}, std::tuple{0.0, 0.0, qint64(3003)}, std::tuple{7.5, 0.0, qint64(3002)}}) {
        SCOPED_TRACE(outValue);
        db().exec(QStringLiteral("DELETE FROM RowWorkOnStuff"));
        db().exec(QStringLiteral("DELETE FROM MainWorkOnStuff"));
        ledger->document(7, QStringLiteral("1403/01/05"), {{kTea, 10, 1000}});
        const qint64 id = ledger->document(16, QStringLiteral("1403/01/06"), {{kTea, 3, 1001}});
        db().exec(QStringLiteral("UPDATE RowWorkOnStuff SET Discount02 = :d, Tax02 = :t WHERE Id_Main = :m"),
                  {{QStringLiteral("d"), discountPercent}, {QStringLiteral("t"), taxPercent},
                   {QStringLiteral("m"), id}});
        ledger->repostAll();
        const DataSet row = db().query(QStringLiteral("SELECT OutRowFee, RemainRowFee FROM StuffKardex WHERE IdMain = :m"),
                                       {{QStringLiteral("m"), id}});
        ASSERT_EQ(row.RecordCount(), 1);
        EXPECT_EQ(row.value(QStringLiteral("OutRowFee")).toLongLong(), outValue);
        EXPECT_EQ(row.value(QStringLiteral("RemainRowFee")).toLongLong(), 10000 - outValue);
        expectSameAsAFullRepost("after the return");
    }
}

// A count brings a surplus in and takes a shortage out, both at the row's
// fee (a shortage dearer than the average lowers the average of what
// remains); a transfer takes its source row out and brings its destination
// row (SellerCent 99) in. A count's value is rounded to the even rial, as
// its voucher's rows are.
TEST_P(StockRecomputationTest, CountsAndTransfersMoveStockByTheirRows)
{
    ledger->document(7, QStringLiteral("1403/02/01"), {{kRice, 4, 2500}});
    ledger->document(601701, QStringLiteral("1403/02/02"), {{kRice, -1, 4000}, {kOil, 3, 700}, {kTea, 0.5, 5}});
    ledger->document(607706, QStringLiteral("1403/02/03"), {{kRice, 2, 2500}, {kOil, 2, 2500, 99}});
    ledger->repostAll();
    const auto valueOn = [this](qint64 goods, const char *date, const char *column) {
        return db().scalar(QStringLiteral("SELECT %1 FROM StuffKardex WHERE Id_Stuff = :g AND DocDate = :d")
                               .arg(QLatin1String(column)),
                           {{QStringLiteral("g"), goods}, {QStringLiteral("d"), QString::fromLatin1(date)}})
            .toLongLong();
    };
    EXPECT_EQ(valueOn(kRice, "1403/02/02", "OutRowFee"), 4000);
    EXPECT_EQ(valueOn(kOil, "1403/02/02", "InpRowFee"), 2100);
    EXPECT_EQ(valueOn(kTea, "1403/02/02", "InpRowFee"), 2);   // 2.5
    // 6,000 rials for 3 left: the transfer takes 4,000 out, 2,000 remain.
    EXPECT_EQ(ledger->now(kRice), qMakePair(1.0, 2000.0));
    EXPECT_EQ(ledger->now(kOil).first, 5.0);
    EXPECT_EQ(valueOn(kOil, "1403/02/03", "RemainRowFee"), 2100 + 4000);
}

// A count's row priced below zero (a company whose count took a negative
// average) moves its quantity at nothing, as its voucher values it.
TEST_P(StockRecomputationTest, ACountRowPricedBelowZeroMovesAtNothing)
{
    ledger->document(7, QStringLiteral("1403/02/01"), {{kRice, 4, 2500}, {kOil, 2, 100}});
    ledger->document(601701, QStringLiteral("1403/02/02"), {{kRice, -1, -400}, {kOil, 3, -50}});
    ledger->repostAll();
    for (const auto &[goods, quantity, value] : {std::tuple{kRice, 30000LL, 10000LL}, std::tuple{kOil, 50000LL, 200LL}}) {
        const DataSet row = db().query(QStringLiteral("SELECT InpRowFee + OutRowFee, RemainQty, RemainRowFee FROM "
                                                      "StuffKardex WHERE Id_Stuff = :g AND DocDate = '1403/02/02'"),
                                       {{QStringLiteral("g"), goods}});
        ASSERT_FALSE(row.IsEmpty()) << goods;
        EXPECT_EQ(row.allRows().first().at(0).toLongLong(), 0) << goods;
        EXPECT_EQ(row.allRows().first().at(1).toLongLong(), quantity) << goods;
        EXPECT_EQ(row.allRows().first().at(2).toLongLong(), value) << goods;
    }
}

// Saving, editing and deleting a document back-dated into a busy history
// rewrites only its goods from its first changed date, and leaves exactly
// what a full re-post would.
TEST_P(StockRecomputationTest, ASavedEditedOrDeletedDocumentLeavesWhatAFullRepostLeaves)
{
    for (int day = 1; day <= 20; ++day) {
        const QString date = QStringLiteral("1403/03/%1").arg(day, 2, 10, QLatin1Char('0'));
        ledger->document(7, date, {{kTea, 3, 1000 + day * 10}, {kRice, 2, 400 + day}});
        ledger->document(6, date, {{kTea, 2, 9000}, {kRice, 1, 9000}, {kOil, 1, 9000}});
    }
    ledger->repostAll();

    const qint64 doc = ledger->document(7, QStringLiteral("1403/03/10"), {{kTea, 4, 2000}, {kOil, 6, 300}});
    ledger->recomputeDocument(doc);
    expectSameAsAFullRepost("saved");

    // An edit moves it earlier and trades the oil for rice.
    db().exec(QStringLiteral("UPDATE MainWorkOnStuff SET DocDate = '1403/03/04' WHERE id = :d"), {{QStringLiteral("d"), doc}});
    db().exec(QStringLiteral("UPDATE RowWorkOnStuff SET Id_Stuff = :r WHERE Id_Main = :d AND Id_Stuff = :o"),
              {{QStringLiteral("r"), kRice}, {QStringLiteral("d"), doc}, {QStringLiteral("o"), kOil}});
    ledger->recomputeDocument(doc);
    expectSameAsAFullRepost("edited");

    ledger->remove(doc);
    ledger->recomputeDocument(doc);
    expectSameAsAFullRepost("deleted");
}

// A sale that lands at the end of its goods' kardex, on a date that holds
// sales already, walks only itself: the rows of the date before it stay as
// they are stored (a mark on one that a walk over it would wipe stays). An
// edit of an earlier sale of the date walks the later ones again, and not
// the ones before it.
TEST_P(StockRecomputationTest, ADocumentIsWalkedFromItsPlaceInItsDate)
{
    const QString day = QStringLiteral("1403/04/02");
    ledger->document(7, QStringLiteral("1403/04/01"), {{kTea, 100, 1000}});
    const qint64 first = ledger->document(6, day, {{kTea, 1, 9000}});
    const qint64 second = ledger->document(6, day, {{kTea, 2, 9000}});
    ledger->repostAll();
    const auto markOf = [this](qint64 document) {
        return db().scalar(QStringLiteral("SELECT AvgFee FROM StuffKardex WHERE IdMain = :d"),
                           {{QStringLiteral("d"), document}})
            .toDouble();
    };
    const auto mark = [this](qint64 document, double value) {
        db().exec(QStringLiteral("UPDATE StuffKardex SET AvgFee = :v WHERE IdMain = :d"),
                  {{QStringLiteral("v"), value}, {QStringLiteral("d"), document}});
    };
    mark(first, 77);

    const qint64 third = ledger->document(6, day, {{kTea, 3, 9000}});
    ledger->recomputeDocument(third);
    EXPECT_EQ(markOf(first), 77);
    EXPECT_EQ(ledger->now(kTea).first, 94.0);
    EXPECT_EQ(kardexRows(QStringLiteral("IdMain = %1").arg(third)), 1);

    mark(second, 78);
    db().exec(QStringLiteral("UPDATE RowWorkOnStuff SET ValueUnit01 = 5 WHERE Id_Main = :d"),
              {{QStringLiteral("d"), second}});
    ledger->recomputeDocument(second);
    EXPECT_EQ(markOf(first), 77);
    EXPECT_EQ(markOf(second), 1000);
    EXPECT_EQ(ledger->now(kTea).first, 91.0);

    mark(first, 1000);
    expectSameAsAFullRepost("walked from its place");
}

// Documents saved, edited and deleted back-dated into a history of many
// goods, each with dozens of later rows whose running figures in both units
// all change (written in bulk), and a transfer that hands its value on to
// another goods item: the kardex and the stock figures are what a full
// re-post makes of the same documents.
TEST_P(StockRecomputationTest, ChangesInsideABusyHistoryOfManyGoodsLeaveWhatAFullRepostLeaves)
{
    constexpr qint64 kFirst = 2001;
    constexpr int kGoodsCount = 40;
    const auto dateOf = [](int day) { return QStringLiteral("1403/07/%1").arg(day, 2, 10, QLatin1Char('0')); };
    for (int day = 1; day <= 30; ++day) {
        QList<Line> bought, sold;
        for (qint64 g = kFirst; g < kFirst + kGoodsCount; ++g) {
            bought << Line{g, double(2 + (g + day) % 4), 1000 + (g * 37 + day * 11) % 900, 0, double((g + day) % 3)};
            if ((g + day) % 3 != 0)
                sold << Line{g, double(1 + (g * day) % 3), 9000, 0, double(g % 2)};
        }
        ledger->document(day % 7 == 0 ? 601722 : 7, dateOf(day), bought);
        ledger->document(day % 5 == 0 ? 16 : 6, dateOf(day), sold);
    }
    ledger->repostAll();

    QList<Line> backDated;
    for (qint64 g = kFirst; g < kFirst + 25; ++g)
        backDated << Line{g, double(1 + g % 5), 1500 + g % 7, 0, double(g % 3)};
    const qint64 doc = ledger->document(6, dateOf(5), backDated);
    ledger->recomputeDocument(doc);
    expectSameAsAFullRepost("a back-dated sale");

    db().exec(QStringLiteral("UPDATE MainWorkOnStuff SET DocDate = :d, ID_Input = 7 WHERE id = :m"),
              {{QStringLiteral("d"), dateOf(3)}, {QStringLiteral("m"), doc}});
    db().exec(QStringLiteral("UPDATE RowWorkOnStuff SET ValueUnit01 = ValueUnit01 + 4 WHERE Id_Main = :m AND "
                             "Id_Stuff > :g"),
              {{QStringLiteral("m"), doc}, {QStringLiteral("g"), kFirst + 10}});
    ledger->recomputeDocument(doc);
    expectSameAsAFullRepost("edited into an earlier purchase");

    const qint64 transfer = ledger->document(
        607706, dateOf(8), {{kFirst + 30, 3, 0}, {kFirst + 31, 3, 0, 99}, {kFirst + 32, 2, 0}, {kFirst + 32, 2, 0, 99}});
    ledger->recomputeDocument(transfer);
    expectSameAsAFullRepost("a back-dated transfer");

    ledger->remove(doc);
    ledger->recomputeDocument(doc);
    expectSameAsAFullRepost("deleted");
}

// A first posting of the period writes its rows without the kardex's
// indexes and builds them again after; one that fails leaves every index
// and no row. A store's kardex finds its rows with them either way.
TEST_P(StockRecomputationTest, AFirstPostingKeepsTheKardexIndexesWhetherItEndsOrFails)
{
    const auto indexes = [this] {
        QStringList out;
        for (const char *name : {"IX_StuffKardex_Walk", "IX_StuffKardex_Doc", "IX_StuffKardex_Store"}) {
            const QString index = QString::fromLatin1(name);
            const qint64 count =
                db().scalar(db().dialect().isPostgres()
                                ? QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE indexname = :n")
                                : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND "
                                                 "name = :n"),
                            {{QStringLiteral("n"), db().dialect().isPostgres() ? index.toLower() : index}})
                    .toLongLong();
            if (count == 1)
                out << index;
        }
        return out;
    };
    const QStringList all{QStringLiteral("IX_StuffKardex_Walk"), QStringLiteral("IX_StuffKardex_Doc"),
                          QStringLiteral("IX_StuffKardex_Store")};
    const qint64 doc = ledger->document(7, QStringLiteral("1403/02/01"), {{kTea, 3, 1000}, {kRice, 2, 400}});
    ledger->repostAll();
    EXPECT_EQ(indexes(), all);
    EXPECT_EQ(kardexRows(QStringLiteral("IdMain = %1").arg(doc)), 2);

    db().exec(QStringLiteral("DELETE FROM StuffKardex"));
    refuseWritesTo(db(), QStringLiteral("StuffKardex"));
    EXPECT_ANY_THROW(ledger->repostAll());
    EXPECT_EQ(indexes(), all);
    EXPECT_EQ(kardexRows(QStringLiteral("1 = 1")), 0);
}

// The opening stock of the period starts every walk.
TEST_P(StockRecomputationTest, TheOpeningStockStartsTheWalk)
{
    db().exec(QStringLiteral("INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, FirstStoreUnit01, FirstFeeUnit01) "
                             "VALUES (:g, 1, 10, 500)"),
              {{QStringLiteral("g"), kOil}});
    const qint64 doc = ledger->document(6, QStringLiteral("1403/04/01"), {{kOil, 4, 9000}});
    ledger->recomputeDocument(doc);
    EXPECT_EQ(ledger->now(kOil), qMakePair(6.0, 500.0));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT OutRowFee FROM StuffKardex")).toLongLong(), 2000);
    ledger->remove(doc);
    ledger->recomputeDocument(doc);
    EXPECT_EQ(ledger->now(kOil), qMakePair(10.0, 500.0));
}

// Deleting a document of 300 goods: the list of its goods, far longer than
// a thousand characters, reaches the procedure whole and every one of them
// is recomputed; what is not a goods id in it is left out, never run.
TEST_P(StockRecomputationTest, ALongListOfGoodsIsRecomputedWhole)
{
    QList<Line> lines;
    QStringList ids;
    for (qint64 g = 1000001; g <= 1000300; ++g) {
        lines << Line{g, 2, 100};
        ids << QString::number(g);
    }
    const qint64 doc = ledger->document(7, QStringLiteral("1403/05/01"), lines);
    ledger->recomputeDocument(doc);
    ASSERT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM DetailStuff4Variable WHERE NowStoreUnit01 = 2")).toInt(),
              300);

    ledger->remove(doc);
    const QString list = ids.join(QLatin1String(" , ")) + QStringLiteral(",,abc,'); DELETE FROM Store; --");
    ASSERT_GT(list.size(), 1000);
    ledger->recomputeList(list, doc);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM DetailStuff4Variable WHERE NowStoreUnit01 = 0")).toInt(),
              300);
    EXPECT_EQ(kardexRows(QStringLiteral("1 = 1")), 0);
}

// A production brings its made goods in at the row's cost and takes its
// components out at theirs; its own save recomputes both.
TEST_P(StockRecomputationTest, AProductionMovesItsMadeGoodsAndComponents)
{
    ledger->document(7, QStringLiteral("1403/06/01"), {{kRice, 10, 300}});
    ledger->repostAll();
    const qint64 made = db().insert(QStringLiteral("INSERT INTO MainMadeStuff (ID_Input, DocDate, YearsID) "
                                                   "VALUES (67002, '1403/06/02', 1)"),
                                    {}, QStringLiteral("id"));
    const qint64 row = db().insert(QStringLiteral("INSERT INTO RowMadeStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) "
                                                  "VALUES (:m, :g, 2, 1650)"),
                                   {{QStringLiteral("m"), made}, {QStringLiteral("g"), kOil}}, QStringLiteral("id"));
    db().exec(QStringLiteral("INSERT INTO RowSubMadeStuff (Id_RowMadeStuff, ID_MainMadeStuff, Id_Stuff, ValueUnit01, "
                             "Fee) VALUES (:r, :m, :g, 4, 150)"),
              {{QStringLiteral("r"), row}, {QStringLiteral("m"), made}, {QStringLiteral("g"), kRice}});
    ledger->recomputeList(QStringLiteral("MadeStuff"), made);
    EXPECT_EQ(ledger->now(kRice), qMakePair(6.0, 400.0));   // (3000 - 4 × 150) / 6
    EXPECT_EQ(ledger->now(kOil), qMakePair(2.0, 1650.0));
    expectSameAsAFullRepost("production");
}

// Production fees keep their decimals, quantity × fee rounded once to the
// even rial as the production's voucher: 4 made at 2,000.25 enter at 8,001,
// 2 of rice at 1,000.5 leave at 2,001, and a half rial goes to the even one.
TEST_P(StockRecomputationTest, ProductionFeesKeepTheirDecimals)
{
    ledger->document(7, QStringLiteral("1403/06/01"), {{kRice, 10, 1000}, {kTea, 10, 3000}});
    ledger->repostAll();
    const qint64 made = db().insert(QStringLiteral("INSERT INTO MainMadeStuff (ID_Input, DocDate, YearsID) "
                                                   "VALUES (67002, '1403/06/02', 1)"),
                                    {}, QStringLiteral("id"));
    const auto madeRow = [&](double quantity, double fee) {
        return db().insert(QStringLiteral("INSERT INTO RowMadeStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) "
                                          "VALUES (:m, :g, :q, :f)"),
                           {{QStringLiteral("m"), made}, {QStringLiteral("g"), kOil}, {QStringLiteral("q"), quantity},
                            {QStringLiteral("f"), fee}},
                           QStringLiteral("id"));
    };
    const auto consumed = [&](qint64 row, qint64 goods, double quantity, double fee) {
        db().exec(QStringLiteral("INSERT INTO RowSubMadeStuff (Id_RowMadeStuff, ID_MainMadeStuff, Id_Stuff, "
                                 "ValueUnit01, Fee) VALUES (:r, :m, :g, :q, :f)"),
                  {{QStringLiteral("r"), row}, {QStringLiteral("m"), made}, {QStringLiteral("g"), goods},
                   {QStringLiteral("q"), quantity}, {QStringLiteral("f"), fee}});
    };
    const qint64 four = madeRow(4, 2000.25);
    consumed(four, kRice, 2, 1000.5);
    consumed(four, kTea, 3, 2000);
    const qint64 one = madeRow(1, 2000.5);
    consumed(one, kTea, 1, 0.5);
    ledger->recomputeList(QStringLiteral("MadeStuff"), made);
    const auto value = [this](qint64 row, const char *column) {
        return db().scalar(QStringLiteral("SELECT %1 FROM StuffKardex WHERE SourceKind = 2 AND WorkRowid = :r")
                               .arg(QLatin1String(column)),
                           {{QStringLiteral("r"), row}})
            .toLongLong();
    };
    EXPECT_EQ(value(four, "InpRowFee"), 8001);
    EXPECT_EQ(value(one, "InpRowFee"), 2000);
    const auto out = [this](qint64 goods) {
        return db().query(QStringLiteral("SELECT OutRowFee FROM StuffKardex WHERE SourceKind = 3 AND Id_Stuff = :g "
                                         "ORDER BY IdMain, WorkRowid"),
                          {{QStringLiteral("g"), goods}})
            .allRows();
    };
    EXPECT_EQ(out(kRice), (QList<QVariantList>{{2001}}));
    EXPECT_EQ(out(kTea), (QList<QVariantList>{{6000}, {0}}));
    expectSameAsAFullRepost("production with decimal fees");
}

// A posting store receipt comes in at the average, the value its voucher
// puts on the stock account, whatever price its row carries; at zero stock
// that is 0.
TEST_P(StockRecomputationTest, APostingStoreReceiptComesInAtTheAverage)
{
    ledger->document(7, QStringLiteral("1403/01/05"), {{kTea, 4, 1000}});
    ledger->document(601722, QStringLiteral("1403/01/06"), {{kTea, 2, 7000}, {kRice, 3, 500}});
    ledger->repostAll();
    EXPECT_EQ(ledger->now(kTea), qMakePair(6.0, 1000.0));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT InpRowFee FROM StuffKardex WHERE ID_Input = 601722 AND Id_Stuff = :g"),
                          {{QStringLiteral("g"), kTea}})
                  .toLongLong(),
              2000);
    EXPECT_EQ(ledger->now(kRice), qMakePair(3.0, 0.0));
}

// A re-post from a date walks every item its kardex holds from that date,
// so an item whose only later movements were deleted comes back to where
// it stood before the date, and nothing earlier is touched.
TEST_P(StockRecomputationTest, ARepostFromADateBringsBackGoodsWhoseLaterMovementsWereDeleted)
{
    ledger->document(7, QStringLiteral("1403/02/01"), {{kTea, 10, 1000}, {kRice, 4, 500}});
    const qint64 teaSale = ledger->document(6, QStringLiteral("1403/02/10"), {{kTea, 3, 9000}});
    const qint64 riceSale = ledger->document(6, QStringLiteral("1403/02/12"), {{kRice, 1, 9000}});
    ledger->document(6, QStringLiteral("1403/02/14"), {{kOil, 1, 9000}});
    ledger->repostAll();
    ASSERT_EQ(ledger->now(kTea), qMakePair(7.0, 1000.0));

    ledger->remove(teaSale);
    ledger->remove(riceSale);
    ledger->repostFrom(QStringLiteral("1403/02/05"));
    EXPECT_EQ(ledger->now(kTea), qMakePair(10.0, 1000.0));
    EXPECT_EQ(ledger->now(kRice), qMakePair(4.0, 500.0));
    EXPECT_EQ(ledger->now(kOil).first, -1.0);
    EXPECT_EQ(kardexRows(QStringLiteral("DocDate >= '1403/02/05' AND Id_Stuff <> %1").arg(kOil)), 0);
    EXPECT_EQ(kardexRows(QStringLiteral("DocDate < '1403/02/05'")), 2);
    expectSameAsAFullRepost("re-posted from a date");
}

// Two components of one goods item under one made row share their walk key;
// both are walked, numbered in walking order, an edit of one is seen, and a
// later document starts from where the second left the goods.
TEST_P(StockRecomputationTest, TwoComponentsOfOneGoodsUnderOneMadeRowAreBothWalked)
{
    ledger->document(7, QStringLiteral("1403/06/01"), {{kRice, 10, 300}});
    ledger->document(6, QStringLiteral("1403/06/05"), {{kRice, 1, 9000}});
    ledger->repostAll();
    const qint64 made = db().insert(QStringLiteral("INSERT INTO MainMadeStuff (ID_Input, DocDate, YearsID) "
                                                   "VALUES (67002, '1403/06/02', 1)"),
                                    {}, QStringLiteral("id"));
    const qint64 row = db().insert(QStringLiteral("INSERT INTO RowMadeStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) "
                                                  "VALUES (:m, :g, 1, 1000)"),
                                   {{QStringLiteral("m"), made}, {QStringLiteral("g"), kOil}}, QStringLiteral("id"));
    for (int quantity : {4, 2})
        db().exec(QStringLiteral("INSERT INTO RowSubMadeStuff (Id_RowMadeStuff, ID_MainMadeStuff, Id_Stuff, "
                                 "ValueUnit01, Fee) VALUES (:r, :m, :g, :q, 300)"),
                  {{QStringLiteral("r"), row}, {QStringLiteral("m"), made}, {QStringLiteral("g"), kRice},
                   {QStringLiteral("q"), quantity}});
    ledger->recomputeList(QStringLiteral("MadeStuff"), made);
    EXPECT_EQ(ledger->now(kRice), qMakePair(3.0, 300.0));
    EXPECT_EQ(kardexRows(QStringLiteral("SourceKind = 3")), 2);
    EXPECT_EQ(kardexRows(QStringLiteral("SourceKind = 3 AND SameKeyNo = 1 AND RemainQty = 40000")), 1);

    db().exec(QStringLiteral("UPDATE RowSubMadeStuff SET ValueUnit01 = 5 WHERE ValueUnit01 = 2"));
    ledger->recomputeList(QStringLiteral("MadeStuff"), made);
    EXPECT_EQ(ledger->now(kRice), qMakePair(0.0, 0.0));
    expectSameAsAFullRepost("components edited");

    const qint64 purchase = ledger->document(7, QStringLiteral("1403/06/03"), {{kRice, 2, 300}});
    ledger->recomputeDocument(purchase);
    EXPECT_EQ(ledger->now(kRice), qMakePair(2.0, 300.0));
    expectSameAsAFullRepost("a document after the components");
}

// Two components of one goods item under one made row, written in an order
// unlike their ids: a production takes them out, a separation brings them
// in as parts. They are walked in the order of their rows, whichever order
// the server hands them over in, so the save and a full re-post number them
// and carry the running figures between them alike.
TEST_P(StockRecomputationTest, ComponentsSharingAWalkKeyAreWalkedInTheOrderOfTheirRows)
{
    struct Case
    {
        int kind;
        const char *quantityColumn;   // where the components' quantity is kept
    };
    const Case cases[]{{67002, "OutQty"}, {67022, "InpQty"}};
    qint64 nextRow = 9000;
    int day = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const QString date = QStringLiteral("1403/08/%1").arg(day++, 2, 10, QLatin1Char('0'));
        ledger->document(7, date, {{kRice, 10, 337}, {kOil, 7, 1013}});
        ledger->repostAll();
        const qint64 made = db().insert(QStringLiteral("INSERT INTO MainMadeStuff (ID_Input, DocDate, YearsID) "
                                                       "VALUES (:k, :d, 1)"),
                                        {{QStringLiteral("k"), c.kind}, {QStringLiteral("d"), date}},
                                        QStringLiteral("id"));
        const qint64 row = db().insert(QStringLiteral("INSERT INTO RowMadeStuff (Id_Main, Id_Stuff, ValueUnit01, "
                                                      "Fee) VALUES (:m, :g, 3, 1000)"),
                                       {{QStringLiteral("m"), made}, {QStringLiteral("g"), kOil}},
                                       QStringLiteral("id"));
        // The later row first, with the larger quantity.
        nextRow += 10;
        for (const auto &[id, quantity] : {std::pair{nextRow + 2, 4}, std::pair{nextRow + 1, 3}})
            db().exec(QStringLiteral("INSERT INTO RowSubMadeStuff (id, Id_RowMadeStuff, ID_MainMadeStuff, Id_Stuff, "
                                     "ValueUnit01, Fee) VALUES (:id, :r, :m, :g, :q, 301)"),
                      {{QStringLiteral("id"), id}, {QStringLiteral("r"), row}, {QStringLiteral("m"), made},
                       {QStringLiteral("g"), kRice}, {QStringLiteral("q"), quantity}});
        ledger->recomputeList(QStringLiteral("MadeStuff"), made);
        const QString component = QStringLiteral("IdMain = %1 AND SourceKind = 3 AND %2 = %3 AND SameKeyNo = %4")
                                      .arg(made)
                                      .arg(QLatin1String(c.quantityColumn));
        EXPECT_EQ(kardexRows(component.arg(30000).arg(0)), 1);
        EXPECT_EQ(kardexRows(component.arg(40000).arg(1)), 1);
        expectSameAsAFullRepost("components written against their ids");
    }
}

VARDA_ON_BOTH_ENGINES(StockRecomputationTest);

} // namespace
