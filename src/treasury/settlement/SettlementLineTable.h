#pragma once

#include "treasury/settlement/SettlementLine.h"

#include <QList>

class MemoryTable;

// The bridge between a settlement means' lines and the memory table its grid
// edits: the lines are shown in their order, one table row per line, and
// what the user typed into a row goes back into the line at the same place.
// Lines are added and removed on the list only, then shown again.
class SettlementLineTable
{
public:
    static void show(MemoryTable &table, const QList<SettlementLine> &lines);
    // Posts a pending edit and copies every row's editable values back into
    // the lines; false when the row being typed holds a value its field
    // cannot take (the row stays in editing).
    static bool store(MemoryTable &table, QList<SettlementLine> &lines);
};
