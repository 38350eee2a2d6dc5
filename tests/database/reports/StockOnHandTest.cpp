#include "StockReportsFixture.h"

#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class StockOnHandTest : public StockReportsFixture
{
protected:
    DataSet stock(const Ask &a) { return report(u"AV_RemainStuffInStore"_s, a); }
};

TEST_P(StockOnHandTest, AStoreListsItsActiveGoodsItemsInCodeOrder)
{
    EXPECT_EQ(ids(stock({})), (QList<qint64>{tea, haul}));
    EXPECT_EQ(ids(stock({.visible = 0})), (QList<qint64>{tea, rice, haul}));
    EXPECT_EQ(ids(stock({.up = 4})), QList<qint64>{oil});
}

TEST_P(StockOnHandTest, AGroupListsTheGoodsBelowIt)
{
    EXPECT_EQ(ids(stock({.level = 1, .up = drinks})), QList<qint64>{tea});
}

TEST_P(StockOnHandTest, TemplateValuesListNothing)
{
    const DataSet rows = stock({.up = 0, .end = u"0"_s});
    EXPECT_TRUE(rows.IsEmpty());
    EXPECT_TRUE(rows.hasField(u"ValuesUnit01_InDate"_s));
}

// Stock and average at the date come from the kardex; an item nothing moved
// stands at its opening stock and fee.
TEST_P(StockOnHandTest, StockAtTheDateIsTheKardexStanding)
{
    struct Case
    {
        QString end;
        double stock;
        double average;
    };
    const QList<Case> cases{{u"1403/01/04"_s, 2, 900},
                            {u"1403/01/31"_s, 12, 983.3333},
                            {u"1403/02/01"_s, 8, 983.375},
                            {u"1403/12/29"_s, 12, 1088.9167}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.end.toStdString());
        const DataSet rows = stock({.end = c.end});
        EXPECT_DOUBLE_EQ(of(rows, tea, u"ValuesUnit01_InDate"_s).toDouble(), c.stock);
        EXPECT_DOUBLE_EQ(of(rows, tea, u"AvgFee_Float"_s).toDouble(), c.average);
        EXPECT_DOUBLE_EQ(of(rows, tea, u"FirstStoreUnit01"_s).toDouble(), 2);
    }
    const DataSet all = stock({.visible = 0});
    EXPECT_DOUBLE_EQ(of(all, rice, u"ValuesUnit01_InDate"_s).toDouble(), 5);
    EXPECT_DOUBLE_EQ(of(all, rice, u"AvgFee_Float"_s).toDouble(), 100);
}

TEST_P(StockOnHandTest, TheRowCarriesTheItemsParticulars)
{
    const DataSet rows = stock({});
    EXPECT_EQ(of(rows, tea, u"name"_s).toString(), u"چای"_s);
    EXPECT_EQ(of(rows, tea, u"SubStuff"_s).toInt(), 1);
    EXPECT_EQ(of(rows, tea, u"StoreName"_s).toString(), u"انبار مرکزی"_s);
    EXPECT_EQ(of(rows, tea, u"IDStore"_s).toInt(), 3);
    EXPECT_EQ(of(rows, tea, u"FeeLv01"_s).toLongLong(), 1500);
    EXPECT_EQ(of(rows, tea, u"FeeLv02"_s).toLongLong(), 1400);
    EXPECT_DOUBLE_EQ(of(rows, tea, u"MinStoreUnit01"_s).toDouble(), 5);
    EXPECT_DOUBLE_EQ(of(rows, tea, u"MaxStoreUnit01"_s).toDouble(), 20);
    EXPECT_DOUBLE_EQ(of(rows, tea, u"NowStoreUnit01"_s).toDouble(), 12);
    EXPECT_EQ(of(rows, haul, u"ID_StuffService"_s).toInt(), 2);
    const DataSet group = stock({.level = 1, .up = drinks});
    EXPECT_EQ(of(group, tea, u"StoreName"_s).toString(), u"انبار مرکزی"_s);
}

// The price basis changes the average by what it takes into a purchase's
// cost; quantities stay the same. The tax and the additions of this store's
// purchases are nothing, so bases 3 to 5 give what 2 gives.
TEST_P(StockOnHandTest, ThePriceBasisShapesTheAverage)
{
    const QList<std::pair<int, double>> cases{{1, 1088.9167}, {2, 1055.5833}, {3, 1055.5833},
                                              {4, 1055.5833}, {5, 1055.5833}};
    for (const auto &[basis, average] : cases) {
        SCOPED_TRACE(basis);
        const DataSet rows = stock({.typeFee = basis});
        EXPECT_DOUBLE_EQ(of(rows, tea, u"AvgFee_Float"_s).toDouble(), average);
        EXPECT_DOUBLE_EQ(of(rows, tea, u"ValuesUnit01_InDate"_s).toDouble(), 12);
    }
    // Before the discounted purchase every basis agrees with the kardex.
    EXPECT_DOUBLE_EQ(of(stock({.end = u"1403/02/15"_s, .typeFee = 2}), tea, u"AvgFee_Float"_s).toDouble(), 983.375);
}

// Recomputed after a back-dated purchase, the report shows the new stock.
TEST_P(StockOnHandTest, ARecomputationShowsInTheReport)
{
    ledger->document(7, u"1403/01/02"_s, {{tea, 3, 900}});
    ledger->repostAll();
    EXPECT_DOUBLE_EQ(of(stock({}), tea, u"ValuesUnit01_InDate"_s).toDouble(), 15);
}

VARDA_ON_BOTH_ENGINES(StockOnHandTest);

} // namespace
