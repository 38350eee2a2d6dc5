#include "database/goods/StockLedgerTest.h"

#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A small store worked by hand. Store 3 holds, in period 1:
//
//   tea   (group "نوشیدنی")  opening 2 at 900
//         1403/01/05 purchase 10 at 1000       12 at 11,800   983.3333
//         1403/02/01 sale 4                      8 at  7,867   983.375
//         1403/03/01 purchase 4 at 1300,        12 at 13,067  1088.9167
//                    400 discount on the row    (net of the discount: 12,667, 1055.5833)
//   rice  inactive, opening 5 at 100, never moved
//   haul  a service of the store
// and store 4 holds oil (bought 7 at 50), which store 3 never lists.
class StockOnHandTest : public StockLedgerTest
{
protected:
    void SetUp() override
    {
        StockLedgerTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        db().exec(u"INSERT INTO Store (KeyNum, name) VALUES (3, 'انبار مرکزی'), (4, 'انبار دو')"_s);
        drinks = goods(u"نوشیدنی"_s, 100, 0, 3, 2);
        tea = goods(u"چای"_s, 101, drinks, 3, 1);
        rice = goods(u"برنج"_s, 102, 0, 3, 1);
        haul = goods(u"حمل"_s, 103, 0, 3, 1);
        oil = goods(u"روغن"_s, 201, 0, 4, 1);
        db().exec(u"UPDATE MainStuff SET Lv_Stuff = 2 WHERE id = :t"_s, {{u"t"_s, tea}});
        db().exec(u"UPDATE MainStuff SET VisableRow = 2 WHERE id = :r"_s, {{u"r"_s, rice}});
        db().exec(u"UPDATE MainStuff SET ID_StuffService = 2 WHERE id = :h"_s, {{u"h"_s, haul}});
        opening(tea, 2, 900);
        opening(rice, 5, 100);
        db().exec(u"INSERT INTO DetailStuff (Id_Stuff, MinStoreUnit01, MaxStoreUnit01) VALUES (:t, 5, 20)"_s,
                  {{u"t"_s, tea}});
        db().exec(u"INSERT INTO Fee4Stuff (Id_Stuff, LvFee, Fee) VALUES (:t, 1, 1500), (:t, 2, 1400), (:t, 3, 9)"_s,
                  {{u"t"_s, tea}});
        ledger->document(7, u"1403/01/05"_s, {{tea, 10, 1000}});
        ledger->document(6, u"1403/02/01"_s, {{tea, 4, 2000}});
        const qint64 discounted = ledger->document(7, u"1403/03/01"_s, {{tea, 4, 1300}});
        db().exec(u"UPDATE RowWorkOnStuff SET Discount01 = 400 WHERE Id_Main = :m"_s, {{u"m"_s, discounted}});
        ledger->document(7, u"1403/01/06"_s, {{oil, 7, 50}});
        ledger->repostAll();
    }

    qint64 goods(const QString &name, int code, qint64 up, int store, int sub)
    {
        return db().insert(u"INSERT INTO MainStuff (code, shakhes, name, ID_Up, CodeAnbar4Stuff01, SubStuff) "
                           "VALUES (:c, :c, :n, :u, :s, :sub)"_s,
                           {{u"c"_s, code}, {u"n"_s, name}, {u"u"_s, up}, {u"s"_s, store}, {u"sub"_s, sub}},
                           u"id"_s);
    }

    void opening(qint64 id, double quantity, qint64 fee)
    {
        db().exec(u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, FirstStoreUnit01, FirstFeeUnit01, "
                  "NowStoreUnit01) VALUES (:g, 1, :q, :f, :q)"_s,
                  {{u"g"_s, id}, {u"q"_s, quantity}, {u"f"_s, fee}});
    }

    struct Ask
    {
        int level = 0;
        qint64 up = 3;
        QString end = u"1403/12/29"_s;
        int typeFee = 1;
        int visible = 1;
    };

    DataSet stock(const Ask &a)
    {
        return connection->call(u"AV_RemainStuffInStore"_s, {{u"@SubStuff"_s, 0},
                                                             {u"@LvStuff"_s, a.level},
                                                             {u"@IdUpStuff"_s, a.up},
                                                             {u"@StartDate"_s, u"1403/01/01"_s},
                                                             {u"@EndDate"_s, a.end},
                                                             {u"@ID4_TypeFee"_s, a.typeFee},
                                                             {u"@VisableRow_In"_s, a.visible},
                                                             {u"@YearsID_In"_s, 1}});
    }

    static QList<qint64> ids(DataSet rows)
    {
        QList<qint64> out;
        for (rows.First(); !rows.Eof(); rows.Next())
            out << rows.value(u"ID"_s).toLongLong();
        return out;
    }

    static QVariant of(DataSet rows, qint64 id, const QString &field)
    {
        for (rows.First(); !rows.Eof(); rows.Next())
            if (rows.value(u"ID"_s).toLongLong() == id)
                return rows.value(field);
        return {};
    }

    qint64 drinks = 0, tea = 0, rice = 0, haul = 0, oil = 0;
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
