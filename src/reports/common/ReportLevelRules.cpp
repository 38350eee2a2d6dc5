/*
 * Turns the panel's choice into query parameters, and a step through the chart into the panel's
 * next positions, keeping no state.
 */
#include "reports/common/ReportLevelRules.h"

ReportLevelRules::Query ReportLevelRules::queryOf(const Choice &choice)
{
    Query q;
    q.level = choice.balanceStatus ? 0 : choice.levelValue;
    if (choice.scope == Scope::All)
        return q;
    // Chosen above the listed level: their sub-accounts at that level.
    if (!choice.balanceStatus && choice.chosenPos < choice.levelPos)
        q.parents = choice.chosen;
    else
        q.accounts = choice.chosen;
    return q;
}

ReportLevelRules::Target ReportLevelRules::descendInto(qint64 account, int accountLevel, const QString &name)
{
    // An account of level 2 sits at position 1, so its sub-accounts' level 3 is position 2, equal
    // to accountLevel.
    return Target{accountLevel, accountLevel - 1, account, name};
}

ReportLevelRules::Target ReportLevelRules::climbTo(qint64 grandparent, int grandparentLevel, const QString &name)
{
    // The default Target has account 0, so all() is true.
    if (grandparent == 0)
        return Target{};
    return Target{grandparentLevel, grandparentLevel - 1, grandparent, name};
}
