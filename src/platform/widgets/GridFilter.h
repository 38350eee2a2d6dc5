#pragma once

#include "platform/data/MemoryTable.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The row filters of a grid, kept as the texts the user typed so that they
// survive a reload of the rows:
// - the column search (F4): one field at a time, replaced by the next search;
// - the filter row: one text per column;
// - the quick filter: a text looked for in every column of the grid.
// A text column matches when it contains the text (ignoring case); a number
// column matches when it equals the number. All given filters must match.
class GridFilter
{
public:
    bool isEmpty() const;
    void clear();

    void setColumnSearch(const QString &field, const QString &text);
    QString columnSearchField() const { return m_searchField; }
    QString columnSearchText() const { return m_searchText; }

    void setRowFilter(const QString &field, const QString &text);
    QString rowFilter(const QString &field) const { return m_rowFilters.value(field.toLower()); }

    void setQuickText(const QString &text) { m_quickText = text.trimmed(); }
    QString quickText() const { return m_quickText; }

    // Whether the text can filter the field at all: a number field needs a number.
    static bool accepts(const MemoryTable &table, const QString &field, const QString &text);

    // Whether this filter refuses every row that the previous one refused,
    // as when a key adds to a search text.
    bool narrows(const GridFilter &previous, const MemoryTable &table) const;

    // The test for the table's rows; empty when nothing filters.
    MemoryTable::RowPredicate predicate(const MemoryTable &table, const QStringList &quickFields) const;

private:
    QString m_searchField;
    QString m_searchText;
    QHash<QString, QString> m_rowFilters;   // lower-case field name -> text
    QString m_quickText;
};
