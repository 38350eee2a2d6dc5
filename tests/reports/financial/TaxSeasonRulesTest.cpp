/*
 * Checks the seasonal report's rules without a form or database: the dates of a season, what
 * follows from an invoice kind, the least amount as typed, and the print title. The functions are
 * called directly with plain values, so the tests share no state and can run in any order.
 */
#include "reports/financial/TaxSeasonRules.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(TaxSeasonRulesTest, EachSeasonOfTheFiscalYear)
{
    using S = TaxSeasonRules::Season;
    struct Case
    {
        S season;
        QString from, to;
    } cases[] = {{S::Spring, u"1402/01/01"_s, u"1402/03/31"_s}, {S::Summer, u"1402/04/01"_s, u"1402/06/31"_s},
                 {S::Autumn, u"1402/07/01"_s, u"1402/09/30"_s}, {S::Winter, u"1402/10/01"_s, u"1402/12/30"_s},
                 {S::Year, u"1402/01/01"_s, u"1402/12/30"_s}};
    // The year is taken from the given first day, and the season sets month and day. An end of
    // 12/30 covers the last month whether it has 29 or 30 days.
    for (const Case &c : cases) {
        const TaxSeasonRules::Range r = TaxSeasonRules::rangeOf(c.season, u"1402/01/01"_s);
        EXPECT_EQ(r.from, c.from);
        EXPECT_EQ(r.to, c.to);
    }
}

TEST(TaxSeasonRulesTest, KindsUnitsRightsAndTheLeastAmount)
{
    // Kinds 7 and 16 share unit 156 and seller kind 76, kinds 6 and 15 share 157 and 66, but each
    // of the four has its own rights column.
    for (const auto &[kind, unit, rights, seller] :
         {std::tuple{7, 156, u"StrBuyStuff"_s, 76}, std::tuple{16, 156, u"StrReBuyStuff"_s, 76},
          std::tuple{6, 157, u"StrSaleStuff"_s, 66}, std::tuple{15, 157, u"StrReSaleStuff"_s, 66}}) {
        EXPECT_EQ(TaxSeasonRules::counterpartyUnitOf(kind), unit);
        EXPECT_EQ(TaxSeasonRules::rightsColumnOf(kind), rights);
        EXPECT_EQ(TaxSeasonRules::sellerKindOf(kind), seller);
    }
    EXPECT_TRUE(TaxSeasonRules::rightsColumnOf(62).isEmpty());
    // Separators are ignored, and an empty or malformed text counts as 0. The last amount exceeds
    // 32 bits and must come through whole.
    for (const auto &[typed, least] : {std::pair{u"1,000,000"_s, qint64(1000000)}, std::pair{u"0"_s, qint64(0)},
                                       std::pair{QString(), qint64(0)}, std::pair{u"12a"_s, qint64(0)},
                                       std::pair{u"999999999999"_s, qint64(999999999999)}})
        EXPECT_EQ(TaxSeasonRules::minimumOf(typed), least) << typed.toStdString();
}

TEST(TaxSeasonRulesTest, ThePrintTitle)
{
    TaxSeasonRules::TitleParts p{false, true, u"بهار"_s, u"1402/01/01"_s, u"1402/03/31"_s, u"1402/04/05"_s};
    const QChar cr(13);
    EXPECT_EQ(TaxSeasonRules::printTitleOf(p), u"گزارش فروش دوره بهار -تاریخ: 1402/01/01 تا 1402/03/31"_s + cr + cr
                                                   + u"تاریخ چاپ: 1402/04/05"_s);
}

} // namespace
