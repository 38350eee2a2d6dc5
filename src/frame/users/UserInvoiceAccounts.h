#pragma once

#include <QString>
#include <array>

class HubEnvironment;

// The single accounts that one user's invoices use: the cash box (required),
// the miscellaneous customers and the miscellaneous sellers. Loaded when the
// user manager starts or edits a user and saved with the user.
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

    explicit UserInvoiceAccounts(HubEnvironment &env) : m_env(env) {}

    // The automatic-account unit of each role.
    static int unitOf(Role role);

    // The user's bindings; user 0 (a new user) starts with none.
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
    bool detailAccountMode() const;
    int mode() const;
    qint64 firstUserAccount(int unit) const;

    HubEnvironment &m_env;
    std::array<Binding, kRoleCount> m_bindings;
};
