#pragma once

#include "treasury/settlement/SettlementLine.h"

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QVector>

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

    // What every payment grid's table does on showing its rows: loads them
    // and keeps the current row's place; with no row, one empty row of
    // emptyRow's types is loaded and deleted so the fields keep their types.
    static void load(MemoryTable &table, const QStringList &fields, const QVector<QVariantList> &rows,
                     const QVariantList &emptyRow);
    // Posts the row being typed; false when it holds a value its field
    // cannot take (the row stays in editing).
    static bool postPending(MemoryTable &table);
};
