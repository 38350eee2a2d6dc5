#include "StockReportsFixture.h"

#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The store of the stock reports with both returns added to tea:
//
//   before 1403/02/01     12 at 11,800 (opening 2 at 900, purchase 10 at 1000)
//   1403/02/01 sale 4            out 3,933     8 at  7,867
//   1403/02/10 sales return 1    in    983     9 at  8,850
//   1403/02/20 purchase return 2 out 2,600     7 at  6,250   (at its own 1300)
//   1403/03/01 purchase 4        in  5,200    11 at 11,450   (net of its discount 4,800: 11,050)
class StoreSummaryTest : public StockReportsFixture
{
protected:
    void SetUp() override
    {
        StockReportsFixture::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ledger->document(15, u"1403/02/10"_s, {{tea, 1, 5000}});
        ledger->document(16, u"1403/02/20"_s, {{tea, 2, 1300}});
        ledger->repostAll();
    }

    DataSet summary(Ask a)
    {
        a.start = u"1403/02/01"_s;
        return report(u"AV_RepSumAnyValuedFeeInWorkStore"_s, a);
    }

    QVariantList figures(const DataSet &rows, qint64 id)
    {
        QVariantList out;
        for (const char *field : {"FirstStore", "SumFirstFee", "SumInpUnit", "SumInpFee", "SumAllCountInp",
                                  "SumAllFeeInp", "RemainUnit01", "SumFeeRemain", "FinalFeeStuff4Sale",
                                  "SumAllWorkStuff"})
            out << of(rows, id, QString::fromLatin1(field)).toDouble();
        return out;
    }
};

TEST_P(StoreSummaryTest, EachItemOpensMovesAndClosesAsTheKardexWalksIt)
{
    const DataSet rows = summary({});
    EXPECT_EQ(ids(rows), (QList<qint64>{tea, haul}));
    EXPECT_EQ(figures(rows, tea),
              (QVariantList{12.0, 11800.0, 5.0, 6183.0, 17.0, 17983.0, 11.0, 11450.0, 6533.0, 11.0}));
    EXPECT_EQ(of(rows, tea, u"name"_s).toString(), u"چای"_s);
    EXPECT_EQ(of(rows, tea, u"CodeStuff"_s).toInt(), 101);
    EXPECT_EQ(figures(rows, haul), (QVariantList{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}));
    // The closing value is the kardex's own.
    const qint64 kardex = db().scalar(u"SELECT RemainRowFee FROM StuffKardex WHERE Id_Stuff = :t "
                                      "ORDER BY DocDate DESC, IdMain DESC LIMIT 1"_s,
                                      {{u"t"_s, tea}})
                              .toLongLong();
    EXPECT_EQ(of(rows, tea, u"SumFeeRemain"_s).toLongLong(), kardex);
}

// Opening plus incoming less closing is the cost of what went out, and the
// quantities balance the same way, under every price basis; the basis
// moves only the discounted purchase's value.
TEST_P(StoreSummaryTest, TheRelationsHoldUnderEveryPriceBasis)
{
    const QList<std::pair<int, double>> remains{{1, 11450}, {2, 11050}, {3, 11050}, {4, 11050}, {5, 11050}};
    for (const auto &[basis, remain] : remains) {
        SCOPED_TRACE(basis);
        const DataSet rows = summary({.typeFee = basis});
        const QVariantList f = figures(rows, tea);
        EXPECT_DOUBLE_EQ(f.at(4).toDouble(), f.at(0).toDouble() + f.at(2).toDouble());
        EXPECT_DOUBLE_EQ(f.at(5).toDouble(), f.at(1).toDouble() + f.at(3).toDouble());
        EXPECT_DOUBLE_EQ(f.at(8).toDouble(), f.at(5).toDouble() - f.at(7).toDouble());
        EXPECT_DOUBLE_EQ(f.at(7).toDouble(), remain);
        EXPECT_DOUBLE_EQ(f.at(8).toDouble(), 6533);
    }
}

TEST_P(StoreSummaryTest, ARangeBeforeAnyMovementOnlyOpens)
{
    const DataSet rows = report(u"AV_RepSumAnyValuedFeeInWorkStore"_s, {.end = u"1403/01/04"_s});
    EXPECT_EQ(figures(rows, tea), (QVariantList{2.0, 1800.0, 0.0, 0.0, 2.0, 1800.0, 2.0, 1800.0, 0.0, 0.0}));
}

TEST_P(StoreSummaryTest, AGroupAndTheInactiveGoodsAsTheStockReportChoosesThem)
{
    EXPECT_EQ(ids(summary({.level = 1, .up = drinks})), QList<qint64>{tea});
    const DataSet all = summary({.visible = 0});
    EXPECT_EQ(ids(all), (QList<qint64>{tea, rice, haul}));
    EXPECT_EQ(figures(all, rice), (QVariantList{5.0, 500.0, 0.0, 0.0, 5.0, 500.0, 5.0, 500.0, 0.0, 0.0}));
    EXPECT_TRUE(summary({.up = 0}).IsEmpty());
}

VARDA_ON_BOTH_ENGINES(StoreSummaryTest);

} // namespace
