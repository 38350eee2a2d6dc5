#pragma once

#include <QVariantMap>
#include <QtGlobal>

class Database;

// What holds on to one ledger account, asked before the account may leave
// the chart or receive sub-accounts. Tables of subsystems not built yet
// (cheques, floating detail accounts) are looked up only when they exist: a
// table that is not there holds no rows that use the account.
class AccountUsage
{
public:
    AccountUsage(Database &db, qint64 accountId) : m_db(db), m_id(accountId) {}

    bool hasSubAccounts() const;
    // period 0: voucher rows of any period.
    bool hasVoucherRows(int period = 0) const;
    bool isAutoAccount() const;
    bool hasCheques() const;
    bool hasFloatingDetails() const;

    // The refusal code of deletion and removal (11, 22, 33, 44, 55), or 0
    // when nothing uses the account.
    int refusal(int period = 0) const;

private:
    bool anyRow(const QString &table, const QString &condition, QVariantMap params = {}) const;

    Database &m_db;
    qint64 m_id;
};
