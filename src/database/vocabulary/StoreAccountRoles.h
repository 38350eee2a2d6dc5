#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// The thirteen posting-account roles of a store (and of a goods item), in
// their fixed order: the order of the Store columns, of the record fields and
// of the procedure parameters. Every reader of a store's set takes the roles
// from here, so that a sale, a purchase, a production or the opening stock
// all post to the same role the same way.
namespace StoreAccountRoles {

constexpr int kCount = 13;

// Role numbers, 1-based as the columns are counted.
enum Role : int {
    InpLv01_Buy = 1,
    InpLv02_2Create,
    InpLv03_TrueCreated,
    Final_Sale,
    BesInSale,
    DisCountSale,
    TaxSale,
    ReSale,
    DisCountBuy,
    TaxBuy,
    ReBuy,
    CostSalary,
    CostOverHead,
};

struct RoleInfo
{
    Role role;
    const char *accountColumn;   // Store and MainStuff
    const char *detailColumn;    // Store only
    const char *caption;         // the editor's check box (UTF-8)
    qint32 defaultUnit;          // Id_Unit of the user's automatic-voucher account a new store takes
    quint16 pickerSubAccount;    // SubAcc_Value the account picker opens with
};

const std::array<RoleInfo, kCount> &all();
const RoleInfo &info(Role role);

// The order the store editor shows the roles in, top to bottom.
const std::array<Role, kCount> &screenOrder();

// A store's thirteen accounts, index role − 1; 0 is none.
using AccountSet = std::array<qint32, kCount>;

// What a posting routine asks a store's set for.
enum class Posting {
    SaleGoods,            // goods side of a sale or sale return
    PurchaseGoods,        // goods side of a purchase or purchase return
    StoreReceipt,         // a receipt into store by an invoice form
    StoreIssue,           // an issue from store by an invoice form
    CostOfSaleDebit,      // cost-of-sale pair of a sale (reversed by a return)
    CostOfSaleCredit,
    SaleDiscount,
    PurchaseDiscount,
    SaleTax,
    PurchaseTax,
    ProductionDebit,      // a production voucher: made goods in ...
    ProductionCredit,     // ... materials out
    OpeningStock,         // opening stock of an ordinary store
    OpeningStockMadeGoods // opening stock of a store of made goods
};

// The roles a posting reads, the first non-zero one winning.
std::vector<Role> rolesOf(Posting posting);

// The account a posting takes from a set; 0 when every role it reads is 0
// (the invoice forms then take the user's automatic-voucher account).
qint32 accountFor(Posting posting, const AccountSet &accounts);

// A production voucher's debit and credit accounts; none when either is 0,
// and the voucher is then skipped.
std::optional<std::pair<qint32, qint32>> productionAccounts(const AccountSet &accounts);

// The opening stock's debit: role 3 for a store of made goods (Creator 2),
// role 1 otherwise.
Posting openingStockOf(int creator);

} // namespace StoreAccountRoles
