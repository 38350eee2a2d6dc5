/*
 * Pins the pure decisions of saving an invoice by calling the InvoiceSaveRules functions directly,
 * with no form or database, so a changed rule fails on the exact input it concerns.
 */
#include "invoices/save/InvoiceSaveRules.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(InvoiceSaveRules, StoreKindsAreSavedAsThePostingKinds)
{
    // The mapping is not one plain range: 602719 keeps itself although 602701 and 602725 become
    // 602722, and 601730 stays although 601729 changes.
    const struct
    {
        int entered, saved;
    } cases[] = {{601702, 601722}, {601720, 601722}, {601729, 601722}, {601730, 601730}, {602701, 602722},
                 {602725, 602722}, {602719, 602719}, {6, 6}, {73, 73}};
    for (const auto &c : cases)
        EXPECT_EQ(InvoiceSaveRules::savedKind(c.entered), c.saved) << c.entered;
}

TEST(InvoiceSaveRules, HeaderValuesOfTheFinalSave)
{
    // A negative index gives 0, and the others are stored as index plus 10, so 3 becomes 13.
    EXPECT_EQ(InvoiceSaveRules::deliveryType(-1), 0);
    EXPECT_EQ(InvoiceSaveRules::deliveryType(0), 10);
    EXPECT_EQ(InvoiceSaveRules::deliveryType(3), 13);
    // With the flag off, the fixed date replaces even a date that was filled in.
    EXPECT_EQ(InvoiceSaveRules::dueDate(false, u"1403/06/01"_s), u"1300/01/01"_s);
    EXPECT_EQ(InvoiceSaveRules::dueDate(true, u"1403/06/01"_s), u"1403/06/01"_s);
    // Only "0" is raised to "1", and only when both flags are set; "3" survives the same flags.
    EXPECT_EQ(InvoiceSaveRules::status(u"0"_s, true, true), u"1"_s);
    EXPECT_EQ(InvoiceSaveRules::status(u"0"_s, false, true), u"0"_s);
    EXPECT_EQ(InvoiceSaveRules::status(u"0"_s, true, false), u"0"_s);
    EXPECT_EQ(InvoiceSaveRules::status(u"3"_s, true, true), u"3"_s);
    // The invoice discount keeps amounts beyond 32 bits.
    EXPECT_EQ(InvoiceSaveRules::wholeOf(u"5,000,000,000"_s), 5000000000LL);
    // Empty or non-numeric text counts as zero, not as a failure.
    EXPECT_EQ(InvoiceSaveRules::wholeOf(QString()), 0);
    EXPECT_EQ(InvoiceSaveRules::wholeOf(u"abc"_s), 0);
}

TEST(InvoiceSaveRules, WhereF5Leads)
{
    using F = InvoiceSaveRules::Focus;
    using N = InvoiceSaveRules::Next;
    // The first case is the one combination that asks for the description; each later case breaks
    // it by one or two fields. Focus is filled by position, so reordering its bools would still
    // compile but change what these cases mean.
    const struct
    {
        const char *name;
        F focus;
        N next;
    } cases[] = {
        {"grid, empty description", {10, false, false, false, true, true}, N::AskDescription},
        {"saving from the grid allowed", {11, false, false, false, true, true}, N::Save},
        {"description filled", {10, false, true, false, true, true}, N::Save},
        {"in the description", {10, true, false, false, false, true}, N::Save},
        {"on the save button", {10, false, false, true, false, true}, N::Save},
        {"description hidden", {10, false, false, false, true, false}, N::Save},
        {"elsewhere", {10, false, false, false, false, true}, N::Save},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InvoiceSaveRules::nextAfterChecks(c.focus), c.next) << c.name;
}

TEST(InvoiceSaveRules, RequiredCentresPayableAndPrint)
{
    // Both settings must be 11 before a centre is required, and then "0" counts as missing just
    // like empty text.
    EXPECT_TRUE(InvoiceSaveRules::missesCentre(11, u"11"_s, u"0"_s));
    EXPECT_TRUE(InvoiceSaveRules::missesCentre(11, u"11"_s, QString()));
    EXPECT_FALSE(InvoiceSaveRules::missesCentre(11, u"11"_s, u"8"_s));
    EXPECT_FALSE(InvoiceSaveRules::missesCentre(11, u"12"_s, u"0"_s));
    EXPECT_FALSE(InvoiceSaveRules::missesCentre(12, u"11"_s, u"0"_s));
    EXPECT_TRUE(InvoiceSaveRules::refusesPayable(-1));
    EXPECT_FALSE(InvoiceSaveRules::refusesPayable(0));
    // The threshold is inclusive, and a setting of 10 prevents printing however large the amount.
    EXPECT_TRUE(InvoiceSaveRules::printsAfterSave(11, 2000, 2000));
    EXPECT_FALSE(InvoiceSaveRules::printsAfterSave(11, 1999, 2000));
    EXPECT_FALSE(InvoiceSaveRules::printsAfterSave(10, 5000, 2000));
    EXPECT_TRUE(InvoiceSaveRules::printsAfterSave(11, 5000000000LL, 2000));
}

} // namespace
