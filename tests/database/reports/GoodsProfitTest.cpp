#include "database/reports/StockReportsFixture.h"

namespace {

// The stock fixture's tea and oil, then:
//
//   02/10  sale return  1 tea at 2,000                 back in at the average 983
//   02/15  sale         2 tea at 2,000, the invoice's discount 300 and an
//                       addition of 200                out at the average 1,967
//
// tea        basis 1          basis 2                    basis 4
//   bought   10,000 + 5,200   10,000 + 3,600             as 2
//   sold     8,000 + 4,000    8,000 + 3,700              8,000 + 3,900
//   returned 2,000            2,000                      2,000
//   profit   (12,000 − 5,900) − (2,000 − 983) = 5,083    4,783        4,983
// (the March purchase's discount is 400 a unit). Oil: bought 350, no sale,
// no profit.
class GoodsProfitTest : public StockReportsFixture
{
protected:
    void SetUp() override
    {
        StockReportsFixture::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ledger->document(15, u"1403/02/10"_s, {{tea, 1, 2000}});
        const qint64 sale = ledger->document(6, u"1403/02/15"_s, {{tea, 2, 2000}});
        db().exec(u"UPDATE MainWorkOnStuff SET Discount01 = 300 WHERE id = :s"_s, {{u"s"_s, sale}});
        const qint64 income = db().insert(u"INSERT INTO MainAcc (CodeAcc, nameacc) VALUES (8101, 'درآمد حمل')"_s, {},
                                          u"id"_s);
        db().exec(u"INSERT INTO Detail01WorkStuff (Id_Main, Id_Acc, RowDesc, PlusFee) VALUES (:s, :a, 'حمل', 200)"_s,
                  {{u"s"_s, sale}, {u"a"_s, income}});
        ledger->repostAll();
    }

    DataSet profit(int basis, qint64 goods = 0)
    {
        return connection->call(u"AV_ReportStuff_ProfitLoss"_s, {{u"@IDStuff_In"_s, goods},
                                                                 {u"@IdMain_In"_s, 0},
                                                                 {u"@DocDate01"_s, u"1403/01/01"_s},
                                                                 {u"@DocDate02"_s, u"1403/12/29"_s},
                                                                 {u"@IDInput_Int"_s, 6},
                                                                 {u"@ID4_TypeFee"_s, basis},
                                                                 {u"@YearsID_In"_s, 1}});
    }

    static QList<qint64> figures(DataSet rows, qint64 goods)
    {
        for (rows.First(); !rows.Eof(); rows.Next())
            if (rows.value(u"Id_Stuff"_s).toLongLong() == goods)
                return {rows.value(u"SumFee_Buy"_s).toLongLong(), rows.value(u"SumFee_Sale"_s).toLongLong(),
                        rows.value(u"SumFee_ReBuy"_s).toLongLong(), rows.value(u"SumFee_ReSale"_s).toLongLong(),
                        rows.value(u"ProfitLoss_Fee"_s).toLongLong()};
        return {};
    }
};

TEST_P(GoodsProfitTest, EachPriceBasisValuesTheRowsAndTheProfitIsAgainstTheKardexCost)
{
    const struct
    {
        int basis;
        QList<qint64> tea;
    } cases[] = {{1, {15200, 12000, 0, 2000, 5083}},
                 {2, {13600, 11700, 0, 2000, 4783}},
                 {3, {13600, 11700, 0, 2000, 4783}},
                 {4, {13600, 11900, 0, 2000, 4983}},
                 {5, {13600, 11900, 0, 2000, 4983}}};
    for (const auto &c : cases) {
        const DataSet rows = profit(c.basis);
        EXPECT_EQ(figures(rows, tea), c.tea) << c.basis;
        EXPECT_EQ(figures(rows, oil), (QList<qint64>{350, 0, 0, 0, 0})) << c.basis;
    }
    DataSet rows = profit(1);
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.value(u"Id_Stuff"_s).toLongLong() == tea) {
            EXPECT_NEAR(rows.value(u"ProfitLoss_Cent"_s).toDouble(), 50.83, 1e-9);
            EXPECT_EQ(rows.value(u"name"_s).toString(), u"چای"_s);
        }
}

TEST_P(GoodsProfitTest, AChosenItemListsItAloneAndGoodsThatDidNotMoveAreLeftOut)
{
    DataSet rows = profit(2, oil);
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(figures(rows, oil), (QList<qint64>{350, 0, 0, 0, 0}));
    EXPECT_TRUE(figures(profit(1), rice).isEmpty());
}

// An invoice of tea and oil with a discount of its own of 300 shares it by
// the rows' totals, 200 to the tea's 2,000 and 100 to the oil's 1,000:
// with oil chosen, its sale is still 1,000 − 100, as the whole list shows it.
TEST_P(GoodsProfitTest, AChosenItemTakesItsShareOfTheInvoicesOwnAmountsByAllItsRows)
{
    const qint64 sale = ledger->document(6, u"1403/04/01"_s, {{tea, 1, 2000}, {oil, 1, 1000}});
    db().exec(u"UPDATE MainWorkOnStuff SET Discount01 = 300 WHERE id = :s"_s, {{u"s"_s, sale}});
    ledger->repostAll();
    const QList<qint64> whole = figures(profit(2), oil);
    ASSERT_EQ(whole.size(), 5);
    EXPECT_EQ(whole.at(1), 900);
    for (int basis : {2, 5})
        EXPECT_EQ(figures(profit(basis, oil), oil), figures(profit(basis), oil)) << basis;
    EXPECT_EQ(figures(profit(2, tea), tea).at(1), 11700 + 1800);
}

VARDA_ON_BOTH_ENGINES(GoodsProfitTest);

} // namespace
