#include "database/reports/StockReportsFixture.h"

namespace {

// The stock fixture's tea (opening 2 at 900, bought 10 at 1,000 on
// 1403/01/05, 4 sold at 2,000 on 02/01 at the average, 3,933), then:
//
//   02/10  sale return   1 tea at 2,000   back in at the average 983 → 9 at 8,850
//   02/20  pre-invoice   2 tea at 1,500, marketer 10%   not in the kardex
//   02/25  sale          1 tea at 2,000 (out at 983) and the service haul 1 at 500
//
// Each row earns its net amount less the marketer's share and costs its
// kardex value, or its quantity at the average before it when the kardex
// does not carry it; against the last purchase, its quantity at 1,000.
//
//   02/01  avg 8,000 − 3,933 = 4,067          last 8,000 − 4,000 = 4,000
//   02/10  avg −(2,000 − 983) = −1,017         last −(2,000 − 1,000) = −1,000
//   02/20  avg 2,700 − 2 × 983.33 = 733        last 2,700 − 2,000 = 700
//   02/25  avg 2,000 − 983 = 1,017 (no haul)   last 1,000
class InvoiceProfitTest : public StockReportsFixture
{
protected:
    void SetUp() override
    {
        StockReportsFixture::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ledger->document(15, u"1403/02/10"_s, {{tea, 1, 2000}});
        ledger->document(62, u"1403/02/20"_s, {{tea, 2, 1500, 10}});
        ledger->document(6, u"1403/02/25"_s, {{tea, 1, 2000}, {haul, 1, 500}});
        ledger->repostAll();
    }

    QList<QList<qint64>> profits(const QString &kinds)
    {
        DataSet rows = connection->call(u"AV_ReportMainWorkStuff"_s, {{u"@IdMain"_s, 0},
                                                                      {u"@IdAcc_In"_s, QString()},
                                                                      {u"@DocDate01"_s, u"1403/01/01"_s},
                                                                      {u"@DocDate02"_s, u"1403/12/29"_s},
                                                                      {u"@WorkDate01"_s, QString()},
                                                                      {u"@WorkDate02"_s, QString()},
                                                                      {u"@IDSaller"_s, QString()},
                                                                      {u"@Ts4Print_In"_s, 0},
                                                                      {u"@IdStatus_In"_s, 0},
                                                                      {u"@IDInput_Str"_s, kinds},
                                                                      {u"@YearsID_In"_s, 1}});
        QList<QList<qint64>> out;
        for (rows.First(); !rows.Eof(); rows.Next())
            out << QList<qint64>{rows.value(u"Sum_ProfitLosses_AVG_Fee"_s).toLongLong(),
                                 rows.value(u"Sum_ProfitLosses_LastBuy_Fee"_s).toLongLong()};
        return out;
    }
};

TEST_P(InvoiceProfitTest, EachInvoiceEarnsItsRowsLessTheirCostAtTheAverageAndAtTheLastPurchase)
{
    EXPECT_EQ(profits(u"6,"_s), (QList<QList<qint64>>{{4067, 4000}, {1017, 1000}}));
    EXPECT_EQ(profits(u"15,"_s), (QList<QList<qint64>>{{-1017, -1000}}));
    EXPECT_EQ(profits(u"62,"_s), (QList<QList<qint64>>{{733, 700}}));
    // Purchases carry no profit.
    for (const QList<qint64> &p : profits(u"7,"_s))
        EXPECT_EQ(p, (QList<qint64>{0, 0}));
}

// A goods item bought for the first time after the sale has no last
// purchase before it: that profit is 0, the average one stands.
TEST_P(InvoiceProfitTest, ASaleBeforeAnyPurchaseOfItsGoodsHasNoLastPurchaseProfit)
{
    ledger->document(6, u"1403/01/02"_s, {{tea, 1, 2000}});
    ledger->repostAll();
    const QList<QList<qint64>> sales = profits(u"6,"_s);
    ASSERT_EQ(sales.size(), 3);
    EXPECT_EQ(sales[0], (QList<qint64>{2000 - 900, 0}));
}

VARDA_ON_BOTH_ENGINES(InvoiceProfitTest);

} // namespace
