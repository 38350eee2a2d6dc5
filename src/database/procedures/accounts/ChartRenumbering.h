#pragma once

#include <QHash>
#include <QList>
#include <QtGlobal>

class Database;

// The body of AU_UpDateNewCodeAcc: gives every account of the chart the code
// the numbering rules would give it today, from its group and its parent.
// Siblings keep their order (by the old code), levels and ids stay, and the
// company is marked as converted (Ts4NewCodeAcc 11). The codes are worked
// out before anything is written: when the chart cannot take the rules (a
// group with more than 99 general ledger accounts, a general ledger account
// without a group, two accounts that would share a code) nothing changes and
// the answer is 0. Running it again gives the same codes.
class ChartRenumbering
{
public:
    static constexpr int kConverted = 11;

    explicit ChartRenumbering(Database &db) : m_db(db) {}

    int run();

private:
    struct Account
    {
        qint64 id = 0;
        qint64 parent = 0;
        int group = 0;
        int level = 0;
        qint64 code = 0;
    };

    void load();
    // False when a code cannot be given.
    bool planLedgers();
    bool planBranch(const Account &parent, qint64 parentCode);
    bool codesAreUnique() const;
    void write();

    Database &m_db;
    QList<Account> m_accounts;                    // by old code
    QHash<qint64, QList<int>> m_children;         // parent id -> indexes into m_accounts
    QHash<qint64, qint64> m_newCodes;             // id -> new code
};
