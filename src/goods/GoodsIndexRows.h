#pragma once

#include "platform/widgets/GridColumn.h"

#include <QString>

class HubEnvironment;
class MemoryTable;

// The goods rows both index-code forms work on, read through the goods
// list, and the editor's narrowing of them as the user types: an index
// number shows the goods of exactly that index code, a text the goods whose
// name or barcode holds it. A blank text shows every row.
class GoodsIndexRows
{
public:
    // Every node below the group heads (the list form).
    static constexpr int kBelowGroupHeads = 222;

    // Replaces the rows; false after a failure, reported with or without a
    // box as asked.
    static bool load(HubEnvironment &env, MemoryTable &rows, int level, bool box);
    static void byIndex(MemoryTable &rows, const QString &typed);
    // A read-only column of the index forms' lists.
    static GridColumn column(const QString &field, const QString &title, int width);
    static void byNameOrBarcode(MemoryTable &rows, const QString &typed);
};
