/*
 * Checks the arithmetic that builds account codes from a group or parent and the codes already in
 * use, with tables of worked cases and no database.
 */
#include "accounts/AccountCodeScheme.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(AccountCodeScheme, ProposesTheNextLedgerNumberOfAGroup)
{
    struct Case
    {
        const char *what;
        int group;
        QList<qint64> codes;
        const char *proposal;
    };
    // The proposal is the highest number of the group plus one, not the first gap: 401 and 405
    // give 06, and 501 belongs to another group. After 499 no two-digit number is left, so the
    // answer is "00".
    const Case cases[] = {
        {"empty group", 4, {101, 305}, "01"},
        {"after 401 and 405", 4, {401, 405, 501}, "06"},
        {"full group", 4, {401, 499}, "00"},
        {"no group chosen", 0, {101}, "00"},
        {"codes of other groups do not count", 3, {299, 400}, "01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AccountCodeScheme::proposeLedgerNumber(c.group, c.codes), QString::fromLatin1(c.proposal));
    }
}

TEST(AccountCodeScheme, LedgerCodesJoinGroupAndTwoDigits)
{
    EXPECT_EQ(AccountCodeScheme::ledgerCode(3, QStringLiteral("7")), 307);
    EXPECT_EQ(AccountCodeScheme::ledgerCode(4, QStringLiteral("37")), 437);
    EXPECT_EQ(AccountCodeScheme::ledgerCode(4, QStringLiteral("00")), 400);
    EXPECT_EQ(AccountCodeScheme::ledgerCode(4, QStringLiteral("123")), 0);
    EXPECT_EQ(AccountCodeScheme::ledgerCode(0, QStringLiteral("12")), 0);
}

TEST(AccountCodeScheme, ProposesSubAccountCodesByParentLevel)
{
    struct Case
    {
        const char *what;
        qint64 parent;
        int level;
        qint64 highest;
        qint64 proposal;
    };
    // A first child appends a padded 1 whose width depends on the level: 101 gives 10101, 10101
    // gives 10101001, and deeper levels add one digit. Otherwise it is the highest child plus one,
    // even when 10199 becomes 10200 and no longer starts with 101.
    const Case cases[] = {
        {"first under a ledger account", 101, 1, 0, 10101},
        {"first under a subsidiary", 10101, 2, 0, 10101001},
        {"first under level 3", 10101001, 3, 0, 101010011},
        {"first under level 4", 101010011, 4, 0, 1010100111},
        {"second child", 10101, 2, 10101001, 10101002},
        {"no upper bound", 101, 1, 10199, 10200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AccountCodeScheme::proposeSubCode(c.parent, c.level, c.highest), c.proposal);
    }
}

} // namespace
