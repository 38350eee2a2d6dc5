#pragma once

#include <QString>
#include <QtGlobal>

class AccountHub;
class HubPickers;
class HubRecords;
class MemoryTable;

// The cost centre (group 7) and project (group 6) of the current line of a
// cheque, cash or bank grid: the id, code and name columns of each.
class ChequeLineCentres
{
public:
    static constexpr int kCostCentre = 7;
    static constexpr int kProject = 6;

    explicit ChequeLineCentres(MemoryTable &table) : m_t(table) {}

    // The group a grid column of a line's cost centre or project shows
    // (its code or its name), 0 for any other column.
    static int groupOf(const QString &field);

    void use(int group, qint64 id, qint64 code, const QString &name);
    void clear(int group);
    bool has(int group) const;

    // Opens the group's picker for the line at a point of the screen, unless
    // the company forces the dimension and the line's account does not take
    // it (its CostCentral or ProjectCentral switch); a choice is set on the
    // line. Answers whether one was chosen.
    bool pick(int group, AccountHub &hub, HubPickers &pickers, HubRecords &records, int x, int y);

private:
    MemoryTable &m_t;
};
