#pragma once

#include <QList>
#include <QtGlobal>

class AnalysisTreeServices;

// What the detail tree and the cost-object trees do to their ticked rows,
// apart from the widgets: moves (detail tree) and activity. Every command
// needs the edit right of StrWorkAcc; without it nothing is called. Each
// row is one call, so a row the procedure refuses (a target inside the
// moved branch, a branch that would go below level 5) leaves the others to
// go on; each moved row takes its branch along in its own transaction.
class AnalysisTreeCommands
{
public:
    struct Row
    {
        qint64 id = 0;
        int visible = 1;   // VisableRow
    };

    // group 0: the detail tree; 6 or 7: a cost-object group.
    AnalysisTreeCommands(AnalysisTreeServices &services, int group) : m_services(services), m_group(group) {}

    bool allowed() const;
    // Answers how many rows the procedure moved; the target itself is skipped.
    int moveUnder(qint64 target, const QList<Row> &rows);
    int moveToTop(const QList<Row> &rows);
    // Calls the activity operation for the rows not yet in the wanted state;
    // answers the id of the last ticked row (its answer when it was changed),
    // 0 when nothing was called.
    qint64 setActivity(const QList<Row> &rows, int visible);

private:
    int callMove(qint64 id, qint64 parent);

    AnalysisTreeServices &m_services;
    int m_group;
};
