/*
 * Checks the fixed facts about a store's account roles: their table, their order on screen, and
 * which role's account each kind of posting uses. The first test pins the table. The later ones
 * build account sets, one slot per role with 0 for an empty slot, and compare what the lookups
 * return. No database is involved, so a failure points at the role vocabulary itself.
 */
#include "database/vocabulary/StoreAccountRoles.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace StoreAccountRoles;

// The thirteen roles in their fixed order, with the column each is kept in
// and the automatic-voucher unit a new store takes it from.
TEST(StoreAccountRoles, ThirteenRolesInOrderWithTheirDefaults)
{
    const struct
    {
        const char *account;
        const char *detail;
        qint32 unit;
        quint16 subAccount;
    } expected[kCount] = {
        {"IdAcc4InpLv01_Buy", "IdTafsili4InpLv01_Buy", 7, 0},
        {"IdAcc4InpLv02_2Create", "IdTafsili4InpLv02_2Create", 67112, 0},
        {"IdAcc4InpLv03_TrueCreated", "IdTafsili4InpLv03_TrueCreated", 67113, 0},
        {"IdAcc4Final_Sale", "IdTafsili4Final_Sale", 67119, 0},
        {"IDAcc4BesInSale", "IDTafsili4BesInSale", 6, 0},
        {"IDAcc4DisCountSale", "IDTafsili4DisCountSale", 12, 0},
        {"IDAcc4TaxSale", "IDTafsili4TaxSale", 9, 0},
        {"IDAcc4ReSale", "IDTafsili4ReSale", 15, 0},
        {"IDAcc4DisCountBuy", "IDTafsili4DisCountBuy", 13, 0},
        {"IDAcc4TaxBuy", "IDTafsili4TaxBuy", 10, 0},
        {"IDACC4ReBuy", "IDTafsili4ReBuy", 16, 0},
        {"IDACC4CostSalary", "IDTafsili4CostSalary", 530001, 2},
        {"IDACC4CostOverHead", "IDTafsili4CostOverHead", 530002, 2},
    };
    // Stops the test on a wrong size, since the loop below indexes the table up to kCount.
    ASSERT_EQ(all().size(), std::size_t(kCount));
    for (int i = 0; i < kCount; ++i) {
        const RoleInfo &role = all().at(std::size_t(i));
        // Role numbers start at 1 and table positions at 0, so role 5 sits at index 4; the sets
        // rely on the same shift.
        EXPECT_EQ(int(role.role), i + 1);
        EXPECT_STREQ(role.accountColumn, expected[i].account) << i + 1;
        EXPECT_STREQ(role.detailColumn, expected[i].detail) << i + 1;
        EXPECT_EQ(role.defaultUnit, expected[i].unit) << i + 1;
        EXPECT_EQ(role.pickerSubAccount, expected[i].subAccount) << i + 1;
        // Compares addresses, so info() must hand out the table's own entry; an equal copy would
        // fail.
        EXPECT_EQ(&info(role.role), &role);
    }
    // The editor shows every role once, buying first and production last.
    const std::array<Role, kCount> shown = screenOrder();
    // A set drops duplicates, so a role shown twice would leave fewer than kCount entries.
    EXPECT_EQ(std::set<Role>(shown.begin(), shown.end()).size(), std::size_t(kCount));
    // These are role numbers, not table indexes. The screen departs from the table order: 11 comes
    // before 10, and 8 before 7.
    const int order[kCount] = {1, 9, 11, 10, 2, 3, 4, 5, 6, 8, 7, 12, 13};
    for (int i = 0; i < kCount; ++i)
        EXPECT_EQ(int(shown.at(std::size_t(i))), order[i]);
}

// Builds a set holding just the listed roles. If a role is listed twice, the later account wins.
AccountSet setWith(std::initializer_list<std::pair<Role, qint32>> roles)
{
    // The braces zero every slot, and roles not listed must read as empty.
    AccountSet set{};
    for (const auto &[role, account] : roles)
        set.at(std::size_t(role) - 1) = account;
    return set;
}

// Which account each posting takes from a store's set: a full set (role n
// holds account 100 + n), and sets where the preferred inventory roles are
// empty so that the next one in line is taken.
TEST(StoreAccountRoles, EachPostingTakesItsRole)
{
    AccountSet full{};
    for (int i = 0; i < kCount; ++i)
        full.at(std::size_t(i)) = 101 + i;
    const AccountSet onlyBought = setWith({{InpLv01_Buy, 101}});
    const AccountSet onlyMaking = setWith({{InpLv02_2Create, 102}});
    const AccountSet none{};
    const struct
    {
        Posting posting;
        const AccountSet &set;
        // With the full set this is 100 plus the role taken, so 105 means role 5; 0 means no
        // account was found.
        qint32 account;
    } cases[] = {
        {Posting::SaleGoods, full, 105},
        {Posting::PurchaseGoods, full, 101},
        {Posting::PurchaseGoods, onlyMaking, 102},
        {Posting::StoreReceipt, full, 103},
        {Posting::StoreReceipt, onlyBought, 101},
        {Posting::StoreIssue, full, 101},
        {Posting::StoreIssue, onlyMaking, 102},
        {Posting::CostOfSaleDebit, full, 104},
        {Posting::CostOfSaleCredit, full, 103},
        {Posting::CostOfSaleCredit, onlyMaking, 102},
        {Posting::CostOfSaleCredit, onlyBought, 101},
        {Posting::SaleDiscount, full, 106},
        {Posting::SaleTax, full, 107},
        {Posting::PurchaseDiscount, full, 109},
        {Posting::PurchaseTax, full, 110},
        {Posting::ProductionDebit, full, 103},
        {Posting::ProductionCredit, full, 101},
        {Posting::OpeningStock, full, 101},
        {Posting::OpeningStockMadeGoods, full, 103},
        // The opening stock reads its one role only, never another in line.
        {Posting::OpeningStock, onlyMaking, 0},
        {Posting::SaleGoods, onlyBought, 0},
        {Posting::PurchaseGoods, none, 0},
    };
    // Cases sharing a posting print the same number; the expected account tells them apart, such
    // as 103, 102 and 101 for CostOfSaleCredit.
    for (const auto &c : cases)
        EXPECT_EQ(accountFor(c.posting, c.set), c.account) << int(c.posting);
    EXPECT_EQ(openingStockOf(1), Posting::OpeningStock);
    EXPECT_EQ(openingStockOf(2), Posting::OpeningStockMadeGoods);
}

TEST(StoreAccountRoles, ProductionIsSkippedWhenEitherSideIsEmpty)
{
    // The pair holds the debit account first (role 3, 33), then the credit account (role 1, 11).
    const auto made = productionAccounts(setWith({{InpLv01_Buy, 11}, {InpLv03_TrueCreated, 33}}));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->first, 33);
    EXPECT_EQ(made->second, 11);
    // Role 2 holds 22 here but does not stand in for the empty role 3, so there is no pair.
    EXPECT_FALSE(productionAccounts(setWith({{InpLv01_Buy, 11}, {InpLv02_2Create, 22}})));
    EXPECT_FALSE(productionAccounts(setWith({{InpLv03_TrueCreated, 33}})));
}

} // namespace
