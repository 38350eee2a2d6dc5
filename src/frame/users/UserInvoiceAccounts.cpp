/*
 * Holds one account binding per role for a user's invoices, reads the bindings and saves them. In
 * plain mode a binding is a ledger account taken from the user's rows; in detail mode it is a
 * group account of the logged-in user plus the edited user's detail account. load chooses the path
 * and save writes the roles one after another, filling a missing account from the first user.
 * Group accounts are read once and kept.
 */
#include "frame/users/UserInvoiceAccounts.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDetailAccountCompany = 11;
constexpr int kPlainMode = 11;
constexpr int kDetailMode = 12;
constexpr int kFirstUser = 1;
// Indexed by Role, so this order and the enum must change together.
constexpr int kUnits[UserInvoiceAccounts::kRoleCount] = {1, 152, 151};
// The logged-in user's automatic accounts that head the detail accounts.
constexpr int kSaleGroupUnit = 156;
constexpr int kBuyGroupUnit = 157;
constexpr int kFundGroupUnit = 1;
constexpr int kCapitalGroupUnit = 11012;
constexpr int kBankGroupUnit = 1150;

// The result mixes the units of the user; callers pick their row by Id_Unit.
DataSet bindingsOf(HubEnvironment &env, int user)
{
    return env.connection().call(u"AV_AccAuto"_s, {{u"@ID_In"_s, 0}, {u"@IdAcc_In"_s, 0}, {u"@IdUnit_In"_s, 0},
                                                   {u"@IdUser_In"_s, user}});
}

qint64 wholeNumber(const QVariant &value)
{
    return value.toLongLong();
}

} // namespace

int UserInvoiceAccounts::unitOf(Role role)
{
    return kUnits[role];
}

bool UserInvoiceAccounts::detailAccountMode() const
{
    return m_env.details().Employer2_Ts4UseTafsili == kDetailAccountCompany;
}

int UserInvoiceAccounts::mode() const
{
    return detailAccountMode() ? kDetailMode : kPlainMode;
}

const UserInvoiceAccounts::GroupAccounts &UserInvoiceAccounts::groups()
{
    // The group accounts belong to the logged-in user, not to the user being edited, so they stay
    // the same when load moves on to another user.
    if (m_groups)
        return *m_groups;
    const auto groupAccount = [this](int unit) -> qint64 {
        const DataSet rows = m_env.connection().call(
            u"ACAv_AccAutoNew"_s, {{u"@IdUnit_In"_s, unit}, {u"@IdUser_In"_s, m_env.details().UserID}});
        // No row means no group account, shown as 0.
        return rows.allRows().isEmpty() ? 0 : rows.FieldByName(u"Id_Acc"_s).AsLargeInt();
    };
    GroupAccounts g;
    try {
        g.IdAcc4_SaleGroup = groupAccount(kSaleGroupUnit);
        g.IdAcc4_BuyGroup = groupAccount(kBuyGroupUnit);
        g.IdAcc4_FundGroup = groupAccount(kFundGroupUnit);
        g.IdAcc4_CapitalGroup = groupAccount(kCapitalGroupUnit);
        g.IdAcc4_BankGroup = groupAccount(kBankGroupUnit);
    } catch (const std::exception &e) {
        // The reads stop at the first failure. What was read until then is still cached below, so
        // later calls neither query nor report again.
        m_env.reportError(&e, false, u"Reading the group accounts of the invoice accounts"_s, u"TForm26K"_s);
    }
    m_groups = g;
    return *m_groups;
}

qint64 UserInvoiceAccounts::groupOf(Role role)
{
    if (!detailAccountMode())
        return 0;
    const GroupAccounts &g = groups();
    switch (role) {
    case Cash: return g.IdAcc4_FundGroup;
    case Customers: return g.IdAcc4_BuyGroup;
    case Sellers: return g.IdAcc4_SaleGroup;
    // kRoleCount is a count and not a role; it is named only to complete the switch and ends in
    // the 0 below.
    case kRoleCount: break;
    }
    return 0;
}

void UserInvoiceAccounts::loadDetailBindings(int user)
{
    // The group accounts are set before the user is checked, so a new user with number 0 already
    // has them and lacks only the detail accounts.
    for (int r = 0; r < kRoleCount; ++r)
        m_bindings[r].account = groupOf(Role(r));
    if (user <= 0)
        return;
    try {
        for (int r = 0; r < kRoleCount; ++r) {
            const DataSet rows = m_env.connection().call(
                u"AV_AccAutoRows"_s, {{u"@IdUser_In"_s, user}, {u"@IdUnit_In"_s, kUnits[r]}, {u"@IDInput_In"_s, kDetailMode}});
            // A role without a stored row keeps its group account and has no detail account.
            if (rows.allRows().isEmpty())
                continue;
            m_bindings[r].detail = rows.FieldByName(u"IDTafsili"_s).AsLargeInt();
            m_bindings[r].name = rows.FieldByName(u"NameTafsili"_s).AsString();
        }
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, u"Reading the invoice accounts of user %1"_s.arg(user), u"TForm26K"_s);
    }
}

void UserInvoiceAccounts::load(int user)
{
    // Clearing first keeps the previous user's bindings from lingering when the user is new or the
    // read fails.
    m_bindings = {};
    if (detailAccountMode()) {
        loadDetailBindings(user);
        return;
    }
    if (user <= 0)
        return;
    try {
        const DataSet rows = bindingsOf(m_env, user);
        const int unitField = rows.fieldIndex(u"Id_Unit"_s);
        const int accountField = rows.fieldIndex(u"Id_Acc"_s);
        const int nameField = rows.fieldIndex(u"NameAcc"_s);
        // The first row with the role's unit wins, as the break ends the row search only. With
        // accounts 30 and 44 both stored under unit 152, that role gets 30.
        for (int r = 0; r < kRoleCount; ++r)
            for (const QVariantList &row : rows.allRows())
                if (wholeNumber(row.at(unitField)) == kUnits[r]) {
                    m_bindings[r] = {wholeNumber(row.at(accountField)), 0, row.at(nameField).toString()};
                    break;
                }
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, u"Reading the invoice accounts of user %1"_s.arg(user), u"TForm26K"_s);
    }
}

bool UserInvoiceAccounts::cashSet() const
{
    // Detail mode counts as set without looking at the binding; plain mode asks for a positive
    // account.
    return detailAccountMode() || m_bindings[Cash].account > 0;
}

qint64 UserInvoiceAccounts::firstUserAccount(int unit) const
{
    // The rows are read afresh on each call, so save queries once for each role that lacks an
    // account.
    const DataSet rows = bindingsOf(m_env, kFirstUser);
    for (const QVariantList &row : rows.allRows())
        if (wholeNumber(row.at(rows.fieldIndex(u"Id_Unit"_s))) == unit)
            return wholeNumber(row.at(rows.fieldIndex(u"Id_Acc"_s)));
    return 0;
}

bool UserInvoiceAccounts::save(int savedUser)
{
    try {
        for (int r = 0; r < kRoleCount; ++r) {
            const Binding &b = m_bindings[r];
            // A role without an account borrows the one user 1 has for the same unit: an empty
            // binding for unit 152 is saved with user 1's account for 152, or with 0 if there is
            // none. The borrowed value is not written back to m_bindings.
            const qint64 account = b.account > 0 ? b.account : firstUserAccount(kUnits[r]);
            m_env.connection().call(u"AC_SaveAccAuto"_s,
                                    {{u"@ID_In"_s, 0}, {u"@Id_User_In"_s, savedUser}, {u"@Id_Unit_In"_s, kUnits[r]},
                                     {u"@Id_Acc_In"_s, account}, {u"@IDTafsili_In"_s, b.detail},
                                     {u"@ID_Input_In"_s, mode()}, {u"@Id_EditUser_In"_s, m_env.details().UserID}});
        }
        return true;
    } catch (const std::exception &e) {
        // An exception ends the loop, so the roles after the failing one are not sent. The
        // bindings in memory are untouched and can be saved again.
        m_env.reportError(&e, true, u"Saving the invoice accounts of user %1"_s.arg(savedUser), u"TForm26K"_s);
        return false;
    }
}
