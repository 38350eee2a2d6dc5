#pragma once

#include "platform/data/DataSet.h"

#include <QList>
#include <QString>

class HubEnvironment;

// The reads of the chart the account forms need beside the hub's record:
// the groups, the codes the numbering proposals start from, the sibling and
// chart-wide name tests and the tree's rows.
class AccountChartQueries
{
public:
    explicit AccountChartQueries(HubEnvironment &env) : m_env(env) {}

    DataSet groups() const;
    QList<qint64> ledgerCodes() const;
    QList<qint64> childCodes(qint64 parent) const;
    // Accounts named `name` under the parent (a group row id for general
    // ledger accounts, 0 for the whole chart), except the account itself.
    DataSet sameName(const QString &name, qint64 parent, qint64 self, bool chartWide) const;
    DataSet list(qint64 id, int subAcc, int level, qint64 parent, int showGroups, int visible) const;
    // The name of another account (not `self`) that holds the code; empty
    // when the code is free.
    QString holderOfCode(qint64 code, qint64 self) const;

private:
    HubEnvironment &m_env;
};
