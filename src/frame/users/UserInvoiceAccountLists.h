#pragma once

#include "platform/data/MemoryTable.h"

#include <QString>
#include <array>

class HubEnvironment;

// The lists of accounts one user's invoice settlements use, beside the
// single roles of UserInvoiceAccounts: the banks of the cheque books, the
// banks of the card readers and other settlement accounts. Each list is
// edited in memory; an account is listed once, rows left without an account
// are dropped on save, and in detail-account mode the cheque and
// card-reader rows sit under the bank group account.
class UserInvoiceAccountLists
{
public:
    enum List { Cheques, CardReaders, Others, kListCount };

    explicit UserInvoiceAccountLists(HubEnvironment &env) : m_env(env) {}

    // The automatic-account role of each list.
    static int unitOf(List list);

    MemoryTable &table(List list) { return m_tables[list]; }

    // The user's rows; user 0 (a new user) starts with empty lists.
    void load(int user);
    bool currentHasAccount(List list) const;
    // Puts a pick into the current row (a new row on an empty list); false
    // when it is listed already.
    bool take(List list, qint64 account, qint64 detail, const QString &name);
    void appendEmptyRow(List list);
    void deleteCurrent(List list);

    // Writes the lists of the saved user in one transaction. False after a
    // reported failure, with the edits kept.
    bool save(int savedUser);

    // The company binds floating detail accounts (detail-account mode).
    bool detailMode() const;
    // The logged-in user's bank group account in detail-account mode, else 0.
    qint64 bankGroup() const;

private:
    int mode() const;
    void stamp(List list, int savedUser, qint64 bankGroup);

    HubEnvironment &m_env;
    std::array<MemoryTable, kListCount> m_tables;
    int m_user = 0;
};
