#pragma once

#include "platform/data/MemoryTable.h"

#include <QString>

// The bill picker's search: one mode at a time (6700301 id, 6700302 product
// code, 6700303 product name, 6700304 date) names the column the rows are
// sorted by, newest first, and the box whose text filters them. The id and
// code match a whole number exactly; the name is looked for anywhere in the
// bill's search name and the date anywhere in its date, a quote being a
// plain character. A blank id, code or name shows every row; the date
// filter always applies, so a blank date mask shows none.
class BillPickerSearch
{
public:
    static constexpr int kId = 6700301;
    static constexpr int kCode = 6700302;
    static constexpr int kName = 6700303;
    static constexpr int kDate = 6700304;

    // The column a mode sorts by; empty for no mode.
    static QString sortFieldOf(int mode);
    // A kept mode, or the id mode when the number is none of the four.
    static int restored(int mode);
    // The rows the text of the mode's box lets through; empty: every row.
    static MemoryTable::RowPredicate predicate(const MemoryTable &rows, int mode, const QString &text);
    static QList<MemoryTable::SortKey> sortOf(const MemoryTable &rows, int mode);
    // Whether the rows the text after lets through are among those the text
    // before let through (a name or date search grown by a key), so that
    // only the rows still shown need testing.
    static bool narrows(int mode, const QString &before, const QString &after);
};
