/*
 * Pins the price rules of an invoice row with plain figures and no database. The cases go from the
 * choice of a price when goods are filled in, over the arithmetic on average, total, quantity and
 * price, to the conditions under which the price list opens and the last prices are asked for.
 * Each test builds its own input and shares nothing with the others except pricedGoods(), which
 * supplies the goods of the two PriceSourceChoice tests.
 */
#include "hub/records/TDetails1Stuff.h"
#include "invoices/prices/LastPricesRequest.h"
#include "invoices/prices/PriceList.h"
#include "invoices/prices/PriceSource.h"
#include "invoices/prices/RowPriceRules.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every price field gets a different amount, so a wrong pick shows in the result. Two of them
// carry a fraction, which has to come through unrounded.
TDetails1Stuff pricedGoods()
{
    TDetails1Stuff d;
    d.Fee01 = 1100;
    d.Fee02 = 1200;
    d.Fee03 = 1300;
    d.Fee04 = 1400;
    d.LastFeeSale = 1500.5;
    d.LastFeeBuy = 900;
    d.AvgFee = 950.25;
    return d;
}

// The setting names level 1; the counterparty's level, when it has one,
// decides instead.
TEST(PriceSourceChoice, CounterpartyLevelOverridesTheSetting)
{
    const TDetails1Stuff goods = pricedGoods();
    struct Case
    {
        int setting;
        int account;
        std::optional<double> fee;
    };
    // Levels 1 to 4 pick Fee01 to Fee04, 5 the last sale, 6 the last purchase and 7 the average.
    // An account level of 8 yields no price at all: it still displaces the setting's 1 and does
    // not fall back to it. The setting counts only when the account level is 0.
    for (const Case &c : {Case{1, 0, 1100}, Case{1, 2, 1200}, Case{1, 3, 1300}, Case{1, 4, 1400}, Case{1, 5, 1500.5},
                          Case{1, 6, 900}, Case{1, 7, 950.25}, Case{6, 0, 900}, Case{7, 0, 950.25},
                          Case{1, 8, std::nullopt}, Case{0, 0, std::nullopt}}) {
        EXPECT_EQ(PriceSource::feeOnFill(true, false, c.account, c.setting, goods), c.fee)
            << "setting " << c.setting << " account " << c.account;
    }
}

TEST(PriceSourceChoice, WithoutAutomaticPricesOnlyATouchButtonSetsThePrice)
{
    const TDetails1Stuff goods = pricedGoods();
    EXPECT_EQ(PriceSource::feeOnFill(false, false, 2, 1, goods), std::nullopt);
    // The touch button stands in for automatic prices and follows the same order: account level 2
    // gives 1200, and account level 0 leaves it to the setting's 1, which gives 1100.
    EXPECT_EQ(PriceSource::feeOnFill(false, true, 2, 1, goods), 1200.0);
    EXPECT_EQ(PriceSource::feeOnFill(false, true, 0, 1, goods), 1100.0);
}

TEST(AveragePlusPercent, AddsTheTruncatedShareToTheAverage)
{
    // 10 % of 1234.5 is 123.45. Only this share is cut to 123, while the average keeps its
    // fraction: 1234.5 + 123 = 1357.5. Blanks around the percent are ignored, and text that is no
    // number adds nothing.
    EXPECT_DOUBLE_EQ(RowPriceRules::averagePlusPercent(1234.5, u"10"_s), 1357.5);
    EXPECT_DOUBLE_EQ(RowPriceRules::averagePlusPercent(1234.5, u" 10 "_s), 1357.5);
    EXPECT_DOUBLE_EQ(RowPriceRules::averagePlusPercent(999, u"15"_s), 1148);   // 149.85 → 149
    EXPECT_DOUBLE_EQ(RowPriceRules::averagePlusPercent(1234.5, u"ab"_s), 1234.5);
    EXPECT_DOUBLE_EQ(RowPriceRules::averagePlusPercent(1234.5, QString()), 1234.5);
}

TEST(FeeFromTypedTotal, PriceOrQuantityComeFromTheTotal)
{
    // Quantity 4, price 0 and total 1,000,000 come first, then the discounts and taxes. The price
    // becomes 1,000,000 / 4 = 250,000; with discounts and taxes cleared, quantity times price
    // gives the typed total again.
    RowPriceRules::RowFigures four{4, 0, 1000000, 5, 20, 9, 30};
    ASSERT_TRUE(RowPriceRules::feeOrValueFromTotal(four, true));
    EXPECT_DOUBLE_EQ(four.Fee, 250000);
    EXPECT_EQ(four.ValueUnit01, 4);
    EXPECT_EQ(four.Discount02, 0);
    EXPECT_EQ(four.Discount01, 0);
    EXPECT_EQ(four.Tax02, 0);
    EXPECT_EQ(four.Tax01, 0);

    RowPriceRules::RowFigures three{3, 0, 1000000, 5, 20, 9, 30};
    ASSERT_TRUE(RowPriceRules::feeOrValueFromTotal(three, true));
    EXPECT_DOUBLE_EQ(three.Fee, 1000000.0 / 3.0);
    EXPECT_GT(three.Fee, 333333.33) << "not rounded";

    // With the quantity missing instead of the price, the same call divides the other way:
    // 1,000,000 / 250 = 4000.
    RowPriceRules::RowFigures priced{0, 250, 1000000, 0, 0, 0, 0};
    ASSERT_TRUE(RowPriceRules::feeOrValueFromTotal(priced, true));
    EXPECT_DOUBLE_EQ(priced.ValueUnit01, 4000);
}

TEST(FeeFromTypedTotal, NothingChangesWithBothFiguresNoTotalOrFixedPrices)
{
    const RowPriceRules::RowFigures both{4, 100, 1000000, 5, 20, 9, 30};
    // The refusals in order: quantity and price both present, a total of 0, a negative total, and
    // prices the user may not edit. A refused row must also keep its discounts and taxes, so each
    // case works on a copy and is compared with the original.
    for (const auto &[row, editable] : {std::pair{both, true}, {RowPriceRules::RowFigures{4, 0, 0, 5, 20, 9, 30}, true},
                                        {RowPriceRules::RowFigures{4, 0, -10, 5, 20, 9, 30}, true},
                                        {RowPriceRules::RowFigures{4, 0, 1000000, 5, 20, 9, 30}, false}}) {
        RowPriceRules::RowFigures f = row;
        EXPECT_FALSE(RowPriceRules::feeOrValueFromTotal(f, editable));
        EXPECT_EQ(f.Fee, row.Fee);
        EXPECT_EQ(f.Discount02, 5);
        EXPECT_EQ(f.Tax01, 30);
    }
}

TEST(BelowAverageWarning, SaleSideKindsWithoutTheSetting)
{
    EXPECT_TRUE(RowPriceRules::belowAverage(6, 10, 900, 950));
    EXPECT_TRUE(RowPriceRules::belowAverage(16, 0, 900, 950));
    EXPECT_TRUE(RowPriceRules::belowAverage(601725, 0, 900, 950));
    EXPECT_FALSE(RowPriceRules::belowAverage(6, 11, 900, 950)) << "FeeNegative 11 silences it";
    EXPECT_FALSE(RowPriceRules::belowAverage(7, 10, 900, 950)) << "purchases are not checked";
    // A price equal to the average is not below it.
    EXPECT_FALSE(RowPriceRules::belowAverage(6, 10, 950, 950));
}

TEST(PriceListGate, OpensOnlyWithEditablePricesAndGoods)
{
    EXPECT_TRUE(PriceList::opens(11, 5));
    EXPECT_FALSE(PriceList::opens(10, 5));
    EXPECT_FALSE(PriceList::opens(0, 5));
    EXPECT_FALSE(PriceList::opens(11, 0));
    EXPECT_FALSE(PriceList::opens(11, -1));
}

TEST(PriceListGate, EightLinesWithGroupedPrices)
{
    PriceList::RowPrices p;
    p.FeeLastSale = 1500;
    p.Fee4Lv[1] = 1234567;
    p.FeeLastBuy = 0;
    p.FeeAVG = 1234.5;
    const QStringList lines = PriceList::lines(p);
    ASSERT_EQ(lines.size(), PriceList::kLineCount);
    EXPECT_EQ(lines.at(0), u"آخرین فروش: 1,500"_s);
    EXPECT_EQ(lines.at(2), u"بهای 2:  1,234,567"_s);
    EXPECT_EQ(lines.at(5), u"آخرین خرید: 0"_s);
    EXPECT_EQ(lines.at(7), u"میانگین خرید +                %"_s);
    EXPECT_EQ(PriceList::fieldOfLine(5), u"FeeLastBuy"_s);
    // The last line has no price field of its own, so its field name is empty.
    EXPECT_TRUE(PriceList::fieldOfLine(7).isEmpty());
}

TEST(LastPricesGate, AsksOnlyWithCounterpartyAndGoods)
{
    LastPricesRequest r;
    EXPECT_FALSE(r.asks());
    r.counterparty = 12;
    EXPECT_FALSE(r.asks());
    r.goods = 7;
    EXPECT_TRUE(r.asks());
    // Taking the counterparty away closes the gate again; the answer follows the current fields,
    // not an earlier state.
    r.counterparty = 0;
    EXPECT_FALSE(r.asks());
    r.counterparty = 12;
    r.kind = 6;
    EXPECT_EQ(r.params().value(u"@IDInput_Str"_s).toString(), u"6"_s);
}

} // namespace
