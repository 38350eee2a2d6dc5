/*
 * Maps a posting to the store account it uses. A posting gives an ordered list of roles, each role
 * is a 1-based index into the caller's account set, and the first non-zero account found there
 * wins. The role table is indexed the same way, so its rows must stay in the numeric order of the
 * enum. Apart from the constant tables no state is kept, and calls may come in any order.
 */
#include "database/vocabulary/StoreAccountRoles.h"

namespace StoreAccountRoles {

namespace {

// Roles 12 and 13 are production costs: their picker shows expense accounts
// (sub-account filter 2); the other eleven show every account.
const std::array<RoleInfo, kCount> kRoles{{
    {InpLv01_Buy, "IdAcc4InpLv01_Buy", "IdTafsili4InpLv01_Buy", "حساب بدهکار ورود (خرید)", 7, 0},
    {InpLv02_2Create, "IdAcc4InpLv02_2Create", "IdTafsili4InpLv02_2Create", "حساب بدهکار در جریان ساخت", 67112, 0},
    {InpLv03_TrueCreated, "IdAcc4InpLv03_TrueCreated", "IdTafsili4InpLv03_TrueCreated", "حساب بدهکار کالای ساخته شده",
     67113, 0},
    {Final_Sale, "IdAcc4Final_Sale", "IdTafsili4Final_Sale", "حساب بدهکار فروش کالا", 67119, 0},
    {BesInSale, "IDAcc4BesInSale", "IDTafsili4BesInSale", "حساب بستانکار فروش کالا", 6, 0},
    {DisCountSale, "IDAcc4DisCountSale", "IDTafsili4DisCountSale", "حساب تخفیف فروش", 12, 0},
    {TaxSale, "IDAcc4TaxSale", "IDTafsili4TaxSale", "حساب مالیات فروش", 9, 0},
    {ReSale, "IDAcc4ReSale", "IDTafsili4ReSale", "حساب برگشت فروش", 15, 0},
    {DisCountBuy, "IDAcc4DisCountBuy", "IDTafsili4DisCountBuy", "حساب تخفیف خرید", 13, 0},
    {TaxBuy, "IDAcc4TaxBuy", "IDTafsili4TaxBuy", "حساب مالیات خرید", 10, 0},
    {ReBuy, "IDACC4ReBuy", "IDTafsili4ReBuy", "حساب برگشت خرید", 16, 0},
    {CostSalary, "IDACC4CostSalary", "IDTafsili4CostSalary", "حساب هزینه دستمزد", 530001, 2},
    {CostOverHead, "IDACC4CostOverHead", "IDTafsili4CostOverHead", "حساب هزینه سربار", 530002, 2},
}};

// Holds the same thirteen roles as the table above, regrouped for display; a position here is not
// a role number and must not index an AccountSet.
const std::array<Role, kCount> kScreenOrder{InpLv01_Buy, DisCountBuy,  ReBuy,     TaxBuy,     InpLv02_2Create,
                                            InpLv03_TrueCreated, Final_Sale, BesInSale, DisCountSale, ReSale,
                                            TaxSale,     CostSalary,   CostOverHead};

} // namespace

const std::array<RoleInfo, kCount> &all()
{
    return kRoles;
}

const RoleInfo &info(Role role)
{
    // Role 1 sits at index 0. A value of 0 wraps to a huge index, so at() throws std::out_of_range
    // for it as for 14.
    return kRoles.at(std::size_t(role) - 1);
}

const std::array<Role, kCount> &screenOrder()
{
    return kScreenOrder;
}

std::vector<Role> rolesOf(Posting posting)
{
    switch (posting) {
    case Posting::SaleGoods:
        return {BesInSale};
    case Posting::PurchaseGoods:
    case Posting::StoreIssue:
        // The order is the priority: the purchase account is tried first here, while receipts and
        // the cost-of-sale credit try the made-goods account first.
        return {InpLv01_Buy, InpLv02_2Create, InpLv03_TrueCreated};
    case Posting::StoreReceipt:
    case Posting::CostOfSaleCredit:
        return {InpLv03_TrueCreated, InpLv02_2Create, InpLv01_Buy};
    case Posting::CostOfSaleDebit:
        return {Final_Sale};
    case Posting::SaleDiscount:
        return {DisCountSale};
    case Posting::PurchaseDiscount:
        return {DisCountBuy};
    case Posting::SaleTax:
        return {TaxSale};
    case Posting::PurchaseTax:
        return {TaxBuy};
    case Posting::ProductionDebit:
    case Posting::OpeningStockMadeGoods:
        return {InpLv03_TrueCreated};
    case Posting::ProductionCredit:
    case Posting::OpeningStock:
        return {InpLv01_Buy};
    }
    return {};
}

qint32 accountFor(Posting posting, const AccountSet &accounts)
{
    for (Role role : rolesOf(posting)) {
        // With roles 1 and 2 at 0 and role 3 at 500, PurchaseGoods passes over two zeros and
        // answers 500.
        const qint32 account = accounts.at(std::size_t(role) - 1);
        if (account != 0)
            return account;
    }
    return 0;
}

std::optional<std::pair<qint32, qint32>> productionAccounts(const AccountSet &accounts)
{
    const qint32 debit = accountFor(Posting::ProductionDebit, accounts);
    const qint32 credit = accountFor(Posting::ProductionCredit, accounts);
    // Both sides are needed for a balanced voucher, so one account alone is not handed out.
    if (debit == 0 || credit == 0)
        return std::nullopt;
    return std::make_pair(debit, credit);
}

Posting openingStockOf(int creator)
{
    return creator == 2 ? Posting::OpeningStockMadeGoods : Posting::OpeningStock;
}

} // namespace StoreAccountRoles
