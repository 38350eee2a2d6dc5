#pragma once

#include "platform/data/MemoryTable.h"

#include <QString>

// How the goods picker narrows the goods it has read while the user types,
// and what Enter makes of the name text when no row is there to choose.
// Everything works on the rows already loaded: no key reads the database.
// A typed text is matched as a plain substring without case, so an
// apostrophe, "%" or "_" is sought as itself.
class GoodsPickerSearch
{
public:
    // The search columns, as the settings file keeps them.
    enum Column { ByIndex = 201, ByName = 202, ByCode = 203 };

    // What a text read from the name edit is as a label.
    enum class Label { None, ScaleLabel, WeighingSlip };

    explicit GoodsPickerSearch(MemoryTable &rows) : m_rows(rows) {}

    // A saved column code, any other value reading as the name.
    static Column columnOf(int saved);
    // The field the list is sorted by for a column.
    static QString sortFieldOf(Column column);
    // A 13-character text beginning with "2" is a shop-scale label, a
    // 14-character one a weighing slip; anything else is none.
    static Label labelOf(const QString &text);

    // Narrows the list to the rows that hold the typed text of an edit:
    // the index and the code as one term, the name split into terms (smart
    // search) that must all be there, in the name or, with allParticulars,
    // in every particular of the item. A blank text shows every row; false
    // then, true when a filter was set.
    bool apply(Column column, const QString &typed, bool allParticulars, bool smart);
    // Forgets the last text, as a new showing of the list does.
    void reset();

private:
    MemoryTable &m_rows;
    Column m_lastColumn = ByName;
    QString m_lastText;
    bool m_lastAll = false;
    bool m_lastSmart = false;
};
