#pragma once

#include <QString>
#include <QtGlobal>

class AccountPrompts;
class AnalysisTreeServices;

// The code (and, for cost objects, the index number) an editor proposes
// for a new item under a parent. A proposal never repeats a code the tree
// already has: the user is told so and the code box starts empty.
class AnalysisCodeProposal
{
public:
    struct Parent
    {
        qint64 id = 0;
        qint64 code = 0;
        int level = 0;   // 0: a new item at the top
    };
    struct Result
    {
        QString code;
        QString index;
    };

    // group 0: the detail tree; 6 or 7: a cost-object group.
    AnalysisCodeProposal(AnalysisTreeServices &services, AccountPrompts &prompts, int group)
        : m_services(services), m_prompts(prompts), m_group(group)
    {
    }

    Result propose(const Parent &parent);

    static QString takenText(const QString &code);

private:
    AnalysisTreeServices &m_services;
    AccountPrompts &m_prompts;
    int m_group;
};
