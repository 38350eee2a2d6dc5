#pragma once

#include <QString>
#include <QtGlobal>

class AccountPrompts;
class AnalysisTreeServices;

// The name rules of the detail-account and cost-object editors: a name that
// an item under the same parent already has refuses the save (over the whole
// table when the parent is 0); a name used anywhere else in the table only
// warns. A failed lookup is logged by the services and lets the save go on.
class AnalysisNameCheck
{
public:
    // group 0: the detail tree; 6 or 7: the cost-object table.
    AnalysisNameCheck(AnalysisTreeServices &services, AccountPrompts &prompts, int group)
        : m_services(services), m_prompts(prompts), m_group(group)
    {
    }

    // Shows `label` followed by "  تکراری است" and answers true when a
    // sibling has the name.
    bool refusedAmongSiblings(const QString &name, qint64 parent, qint64 self, const QString &label);
    // Shows the warning about the first other item of the table with the
    // name; `usedFor` is the line that introduces its particulars.
    void warnTableWide(const QString &name, qint64 self, const QString &usedFor, bool withParent);

private:
    AnalysisTreeServices &m_services;
    AccountPrompts &m_prompts;
    int m_group;
};
