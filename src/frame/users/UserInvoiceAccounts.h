#pragma once

#include <QString>
#include <array>
#include <optional>

class HubEnvironment;

// The single accounts that one user's invoices use: the cash box (required),
// the miscellaneous customers and the miscellaneous sellers. Loaded when the
// user manager starts or edits a user and saved with the user. In a
// detail-account company each role is a floating detail account under a
// fixed group account of the logged-in user's automatic accounts.
class UserInvoiceAccounts
{
public:
    enum Role { Cash, Customers, Sellers, kRoleCount };

    struct Binding
    {
        qint64 account = 0;     // ledger account; 0 none
        qint64 detail = 0;      // floating detail account; 0 none
        QString name;
    };

    // The group accounts of a detail-account company, read once.
    struct GroupAccounts
    {
        qint64 IdAcc4_SaleGroup = 0;
        qint64 IdAcc4_BuyGroup = 0;
        qint64 IdAcc4_FundGroup = 0;
        qint64 IdAcc4_CapitalGroup = 0;
        qint64 IdAcc4_BankGroup = 0;
    };

    explicit UserInvoiceAccounts(HubEnvironment &env) : m_env(env) {}

    bool detailAccountMode() const;
    // The group account a role's detail accounts sit under (0 outside
    // detail-account mode).
    qint64 groupOf(Role role);

    // The automatic-account unit of each role.
    static int unitOf(Role role);

    // The user's bindings; user 0 (a new user) starts with none. In
    // detail-account mode every role keeps its group account and the user's
    // detail account and its name.
    void load(int user);
    const Binding &binding(Role role) const { return m_bindings[role]; }
    void setBinding(Role role, const Binding &binding) { m_bindings[role] = binding; }

    // In detail-account mode the cash box sits under the fixed cash group,
    // so the test always passes there.
    bool cashSet() const;

    // Writes the three roles for the saved user; a role left empty takes the
    // first user's account of that role. False after a reported failure.
    bool save(int savedUser);

private:
    int mode() const;
    const GroupAccounts &groups();
    void loadDetailBindings(int user);
    qint64 firstUserAccount(int unit) const;

    HubEnvironment &m_env;
    std::array<Binding, kRoleCount> m_bindings;
    std::optional<GroupAccounts> m_groups;
};
