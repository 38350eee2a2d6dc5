/*
 * Checks the rules behind the balance status report as plain function calls, with no form or
 * database. The tests cover which rows a filter keeps, how amount texts are read and defaulted,
 * and how the title and print type follow from the choices made.
 */
#include "reports/financial/BalanceStatusRules.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace BalanceStatusRules;

namespace {

// One row of the table below. Filter is filled in the order side, amount switch, lower bound,
// upper bound; name is printed when the case fails.
struct FilterCase
{
    const char *name;
    Filter filter;
    qint64 bed, bes;
    bool kept;
};

TEST(BalanceStatusRulesTest, TheSideAndAmountFilterKeepsWhatTheUserAsked)
{
    // The upper bound is inclusive: 500 stays and 501 goes. An upper bound of 0 means none on the
    // debit side, but with Side::All it keeps even a row of 0 and 0 against a lower bound of 100.
    const FilterCase cases[] = {
        {"debit side, no amount: any debit balance", {Side::Debit, false, 1, 0}, 5, 0, true},
        {"debit side, no amount: a credit balance goes", {Side::Debit, false, 1, 0}, 0, 5, false},
        {"credit side, no amount", {Side::Credit, false, 1, 0}, 0, 7, true},
        {"debit from 100 with no upper bound", {Side::Debit, true, 100, 0}, 1000000, 0, true},
        {"debit from 100: below it goes", {Side::Debit, true, 100, 0}, 99, 0, false},
        {"debit from 100 up to 500: above goes", {Side::Debit, true, 100, 500}, 501, 0, false},
        {"debit from 100 up to 500: the bound stays", {Side::Debit, true, 100, 500}, 500, 0, true},
        {"all with amount and upper 0 keeps every row", {Side::All, true, 100, 0}, 0, 0, true},
        {"all without amount keeps every row", {Side::All, false, 1, 0}, 0, 0, true},
        {"all in a range: a credit inside", {Side::All, true, 100, 500}, 0, 300, true},
        {"all in a range: neither inside", {Side::All, true, 100, 500}, 50, 0, false},
    };
    for (const FilterCase &c : cases)
        EXPECT_EQ(keeps(c.filter, c.bed, c.bes), c.kept) << c.name;
}

TEST(BalanceStatusRulesTest, EmptiedEditsGoBackAndSeparatorsAreLeftOut)
{
    EXPECT_EQ(lowerText(QString()), u"1"_s);
    EXPECT_EQ(lowerText(u"  "_s), u"1"_s);
    EXPECT_EQ(upperText(QString()), u"0"_s);
    // Separators stay in the edit's text and are dropped only when amountOf reads the number.
    EXPECT_EQ(upperText(u"25,000"_s), u"25,000"_s);
    EXPECT_EQ(amountOf(u"9,223,372,036,854,775,807"_s), std::numeric_limits<qint64>::max());
    EXPECT_EQ(amountOf(u"x"_s), 0);
}

TEST(BalanceStatusRulesTest, TheTitleSaysWhatWasAskedAndTheTypeChoosesTheTemplate)
{
    Title t;
    EXPECT_EQ(titleOf(t), u"گزارش گردش و مانده  همه حساب ها"_s);
    t.balance = false;
    t.groups = u"بانک ها, "_s;
    t.filter = {Side::Credit, true, 1, 0};
    t.lowerText = u"1"_s;
    t.upperText = u"0"_s;
    t.marketer = u"رضایی"_s;
    EXPECT_EQ(titleOf(t), u"گزارش گردش  زیرحساب های: بانک ها, \rبا مانده:  بستانکار   از مبلغ  1  تا  0"
                          u"\rزیرحساب های بازاریاب:  رضایی"_s);
    // With the amount switch off the range is left out, although both texts are still set.
    t.filter = {Side::Debit, false, 1, 0};
    t.marketer.clear();
    t.groups.clear();
    EXPECT_EQ(titleOf(t), u"گزارش گردش  همه حساب ها\rبا مانده:  بدهکار "_s);
    EXPECT_EQ(printTypeOf(true, true), 1);
    EXPECT_EQ(printTypeOf(true, false), 2);
    EXPECT_EQ(printTypeOf(false, true), 3);
    EXPECT_EQ(printTypeOf(false, false), 0);
}

} // namespace
