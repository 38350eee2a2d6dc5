#pragma once

#include "platform/data/MemoryTable.h"

#include <QString>

// The invoice picker's search: one key at a time (the radios 627201 to
// 627205) names the column the typed text is looked for in and the column
// the rows are sorted by, newest first. The id and amount keys match a
// whole number above 0 exactly; the paper number, date and counterparty
// keys match rows that contain the text as typed, a quote being a plain
// character.
class InvoicePickerSearch
{
public:
    static constexpr int kId = 627201;
    static constexpr int kPaper = 627202;
    static constexpr int kDate = 627203;
    static constexpr int kName = 627204;
    static constexpr int kAmount = 627205;

    // The column a key searches and sorts; empty for no key.
    static QString fieldOf(int key);
    // A kept key, or the id key when the number is none of the five.
    static int restored(int key);
    // The rows the text finds; empty (every row shows) when the trimmed
    // text is empty, or is no whole number above 0 for the id and amount keys.
    static MemoryTable::RowPredicate predicate(const MemoryTable &rows, const QString &text, int key);
    // The sort of a key: its column, descending.
    static QList<MemoryTable::SortKey> sortOf(const MemoryTable &rows, int key);
    // A new list in the table, newest first (the date key's sort) on its
    // first row. The sort of the key chosen last is dropped before the rows
    // go in, so that they are sorted once.
    static void loadLatestFirst(MemoryTable &rows, const DataSet &list);
};
