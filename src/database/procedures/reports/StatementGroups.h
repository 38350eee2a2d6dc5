#pragma once

#include "database/procedures/reports/AccountNets.h"

#include <QHash>
#include <QList>
#include <QString>

class Database;

// Where each account stands in the statements, read from the chart's top
// level: its account group. The nine groups a company starts with are
// fixed by their KeyNum: 1 and 2 (current and non-current assets) the
// assets, 3 and 4 the liabilities, 5 the equity, 6 to 8 (income, cost of
// sales, expenses) the profit and loss, 9 (memorandum) none. A group added
// later is of the class its codenov names (1 assets, 2 liabilities, 3
// equity), else of the profit and loss when its StatusAcc is 12. An account
// of no known group follows its own Ts4StatusType (12 the profit and loss,
// anything else none). The group decides first, so that an account the
// chart put under a group keeps its place whatever its own type says.
class StatementGroups
{
public:
    enum Kind { None = 0, Assets = 1, Liabilities = 2, Equity = 3, ProfitAndLoss = 4 };

    struct Group
    {
        int keyNum = 0;
        QString name;
        Kind kind = None;
    };

    explicit StatementGroups(Database &db);

    // In KeyNum order.
    const QList<Group> &groups() const { return m_groups; }
    bool isKnown(int keyNum) const { return m_kinds.contains(keyNum); }
    Kind kindOf(const AccountNets::Account &account) const;

private:
    QList<Group> m_groups;
    QHash<int, Kind> m_kinds;
};
