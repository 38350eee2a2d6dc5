#pragma once

#include "ColumnSearchTarget.h"
#include "GridColumn.h"
#include "GridFilter.h"
#include "GridRowMap.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPair>
#include <optional>
#include <QPointer>
#include <QSet>

class MemoryTable;

// The data source between a memory table and its grid: one model column per
// configured GridColumn (the view decides their display order), one model row
// per visible table row, or group headers and tree rows when the grid groups
// or shows a tree.
//
// What a grid adds to the rows lives here, so that it works and is tested
// without a screen:
// - filters (GridFilter): the F4 column search (this model is the search
//   box's ColumnSearchTarget), the filter row and the quick filter; they
//   filter the table itself, so that navigation, RecordCount, printing and
//   export all see the same rows as the grid;
// - sorting on several columns (the table's order);
// - footer values per column: sums as qint64 for whole numbers and rials,
//   counts; and the same over the ticked rows;
// - ticks: the multi-selection of the tick column (a GridColumn with
//   Checkbox set), kept per row identity across sorting and filtering;
// - grouping by a column and the tree of an id / parent-id column pair.
//
// Cell edits write through the table (Edit, value, Post), so that the row
// states of cached updates stay right.
class DataGridModel : public QAbstractTableModel, public ColumnSearchTarget
{
    Q_OBJECT
public:
    enum Role {
        GroupHeaderRole = Qt::UserRole + 100,   // bool: the row is a group header
        TreeLevelRole,                          // int: depth in the tree (tree column only)
        HasChildrenRole,                        // bool: tree node or group with rows under it
        ExpandedRole,                           // bool
        TitleGroupRole,                         // header: the levels above the caption ("A|B" of "A|B|C")
        SortMarkerRole,                         // header: 0 none, 1 down, 2 up
        SortIndexRole                           // header: 1-based place among several sort keys
    };

    // What a footer sum shows when its figure leaves the 64-bit range.
    static QString overflowText();
    using SortKeys = QList<QPair<QString, Qt::SortOrder>>;

    explicit DataGridModel(QObject *parent = nullptr);

    void setTable(MemoryTable *table);
    MemoryTable *table() const { return m_table; }

    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &columns() const { return m_columns; }
    const GridColumn &column(int c) const { return m_columns.at(c); }
    int columnOf(const QString &fieldName) const;   // case-insensitive; -1 when absent
    int tickColumn() const;                         // -1 without a tick column
    bool isNumericColumn(int column) const;         // a number field or an amount format

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Rows
    int recNoAt(int row) const;          // the table's RecNo; 0 for a group header
    int rowOfRecNo(int recNo) const;     // -1 when folded away
    bool isGroupHeader(int row) const;
    QVariant value(int row, int column) const;          // as stored
    QString displayText(int row, int column) const;    // as shown

    // Filters. A number column takes only a number: a text that is not one
    // is refused (false) and the previous filter stays.
    bool setColumnSearch(const QString &fieldName, const QString &text) override;   // empty text removes it
    QString columnSearchField() const { return m_filter.columnSearchField(); }
    QString columnSearchText() const { return m_filter.columnSearchText(); }
    bool setFilterRowText(const QString &fieldName, const QString &text);
    QString filterRowText(const QString &fieldName) const { return m_filter.rowFilter(fieldName); }
    void setQuickFilter(const QString &text);
    // Readies the rows for a search box about to open, so that the first key
    // filters as fast as the next ones.
    void prepareColumnSearch(const QString &fieldName) override;
    void prepareQuickFilter();
    QString quickFilter() const { return m_filter.quickText(); }
    void clearFilters();

    // Sorting
    void setSortKeys(const SortKeys &keys);
    SortKeys sortKeys() const { return m_sortKeys; }
    void toggleSort(const QString &fieldName, bool addKey);   // a title click; addKey with Ctrl

    // Footer
    QVariant footerValue(int column) const;
    QString footerText(int column) const;
    QString footerText(const QString &fieldName) const;
    QVariant tickedFooterValue(int column) const;
    QString tickedFooterText(int column) const;
    // A text a form puts in a footer cell in place of the column's own sum
    // or count (a caption, the last row's running figure, a difference of
    // sums); the ticked line's cell likewise. Kept until cleared.
    void setFooterTextOf(const QString &fieldName, const QString &text);
    void setTickedFooterTextOf(const QString &fieldName, const QString &text);
    void clearFooterTexts();
    void clearTickedFooterTexts();

    // Ticks
    bool isTicked(int row) const;
    void setTicked(int row, bool ticked);
    void tickAll();
    void clearTicks();
    int tickedCount() const;
    QList<int> tickedRecNos() const;     // in grid order

    // Grouping and tree. A group header writes its value in the grouped
    // column, or else in the first designed data column; the tree indents
    // the column of shownIn, or else that first data column.
    void setGroupField(const QString &fieldName);   // empty: no grouping
    QString groupField() const { return m_groupField; }
    void setTreeFields(const QString &idField, const QString &parentField,
                       const QString &shownIn = QString());   // empty ids: no tree
    bool isTree() const { return m_rowMap.mode() == GridRowMap::Mode::Tree; }
    bool isExpanded(int row) const;
    void setExpanded(int row, bool expanded);
    bool hasChildren(int row) const;     // a tree node or group header with rows under it
    int treeParentRow(int row) const;    // the node a tree row hangs from; -1 at the top
    void expandAll();
    void collapseAll();

signals:
    void footerChanged();
    void ticksChanged();                 // a row was ticked or unticked, or all at once
    void currentRecordChanged(int row);  // the table moved to another row
    void filterChanged();
    void sortChanged();

private:
    void onLoaded();
    void onRowsReset();
    void onRowChanged(int pos);
    void onRowInserted(int pos);
    void onRowRemoved(int pos);
    void bindColumns();
    void resetRows();
    void rebuildRowMap();
    bool rowKeysChanged(int pos) const;
    void applyFilter();
    void applySort();
    void invalidateFooter();
    QStringList quickFields() const;
    int fieldOf(int column) const;       // table field of a model column, -1 when none
    int leadingColumn() const;
    int groupLabelColumn() const;
    int treeColumn() const;
    int alignment(int column) const;
    QVariant cellData(int row, int column, int role) const;
    QVariant groupHeaderData(int row, int column, int role) const;
    // Over the given table positions; nullptr: every visible row.
    QVariant sumOf(int column, const QVector<int> *positions) const;
    static QVariant sumOrOverflow(std::optional<qint64> sum);
    QVariant footerOver(int column, const QVector<int> *positions) const;
    const QVector<int> &tickedPositions() const;
    void forgetTicked();
    QString formatFooter(int column, const QVariant &value) const;

    QPointer<MemoryTable> m_table;
    QList<GridColumn> m_columns;
    bool m_autoColumns = true;
    QVector<int> m_fieldOfColumn;
    QStringList m_fieldsSeen;            // table fields the filter and sort were built for
    GridFilter m_filter;
    GridFilter m_appliedFilter;          // what the table's filter was built from
    SortKeys m_sortKeys;
    QSet<quint64> m_ticks;
    GridRowMap m_rowMap;
    QString m_groupField;
    QString m_treeIdField;
    QString m_treeParentField;
    QString m_treeField;
    QSet<QString> m_collapsed;

    mutable QHash<int, QVariant> m_footerCache;
    QHash<QString, QString> m_footerTexts;         // by field name, lower case
    QHash<QString, QString> m_tickedFooterTexts;
    mutable QHash<int, QVariant> m_tickedCache;
    mutable QVector<int> m_tickedPositions;
    mutable bool m_tickedValid = false;
    mutable QHash<qint64, QVariant> m_groupSumCache;   // group * 4096 + column
};
