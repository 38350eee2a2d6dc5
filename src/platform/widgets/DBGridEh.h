#pragma once

#include "GridColumn.h"

#include <QTableView>

class DataGridModel;
class FrozenColumnsView;
class GridFooterView;
class GridHeaderView;
class MemoryTable;
class QKeyEvent;
class QLineEdit;

// The data grid of the forms, over a memory table through its DataGridModel:
// right to left, whole-row selection with the current cell framed, columns
// configured from GridColumn lists (titles of one or two levels, widths,
// order, visibility, "###," amounts, footers, read-only, the tick column), a
// footer row of sums and counts, sorting by title clicks (Ctrl adds a key),
// frozen columns at the start, a filter row under the titles, a quick-filter
// box above them, grouping by a column and a tree over id / parent-id (a
// click on a row's marker opens or closes it).
// Only the visible rows are ever drawn; no widget is made per row.
//
// Keys follow the forms' convention: Enter moves to the next column and from
// the last one to the first column of the next row (after an edit, too);
// Down and Up move between rows; typing starts an edit; Space ticks. Forms
// that need more (posting on Enter, swallowing Insert) filter the grid's
// key events as they did in their key-down handlers.
//
// The grid follows the table's current row and moves it: clicking a row
// makes it the table's RecNo, and Locate or Next in a form moves the grid.
class DBGridEh : public QTableView
{
    Q_OBJECT
public:
    explicit DBGridEh(QWidget *parent = nullptr);
    ~DBGridEh() override;

    // Data
    void setTable(MemoryTable *table);
    MemoryTable *table() const;
    DataGridModel *dataModel() const { return m_model; }

    // Columns and layout. gridColumns() reports the widths, order,
    // visibility and sort markers as the user left them.
    void setGridColumns(const QList<GridColumn> &columns);
    QList<GridColumn> gridColumns() const;
    void setGridLayout(const GridLayout &layout);
    GridLayout gridLayout() const;
    int rowHeightValue() const { return m_rowHeight; }   // 0: automatic
    void setRowHeightValue(int height);
    int rowLinesValue() const { return m_rowLines; }     // 0: automatic (one line)
    void setRowLinesValue(int lines);
    int columnOf(const QString &fieldName) const;        // model column; -1 when absent
    QString currentFieldName() const;
    void setCurrentField(const QString &fieldName);      // same row, that column
    void editField(const QString &fieldName);            // ... with its cell editor open

    // Footer
    void setFooterVisible(bool visible);
    bool footerVisible() const;
    QString footerText(const QString &fieldName) const;

    // Whole-rial amount cells ("###,") that may be edited show their
    // thousands separators while digits are typed into them, as the number
    // box laid over such a cell did. Off unless a form asks for it.
    void setAmountsGroupedWhileTyping(bool grouped) { m_groupAmounts = grouped; }
    bool amountsGroupedWhileTyping() const { return m_groupAmounts; }

    // Frozen columns
    void setFrozenColumnCount(int count);
    int frozenColumnCount() const { return m_frozenCount; }

    // Filter row and quick filter
    void setFilterRowVisible(bool visible);
    bool filterRowVisible() const;
    void setSearchPanelVisible(bool visible);
    bool searchPanelVisible() const { return m_searchVisible; }
    QLineEdit *searchPanel() const { return m_search; }

    // Ticked rows (the multi-selection of the tick column)
    QList<int> selectedRecNos() const;
    int selectedRowCount() const;
    void selectAllRows();
    void clearSelectedRows();

    // Grouping and tree
    void setGroupByField(const QString &fieldName);
    void setTreeFields(const QString &idField, const QString &parentField, const QString &shownIn = QString());

    // Keyboard
    void moveToNextCell();
    // Hands an open cell editor's text to its row and closes the editor, as
    // a key that leaves the cell would.
    void postEditor();

signals:
    // The focus has gone from the grid to another control: the user has
    // left the grid. The grid's own cell editor taking the focus as an edit
    // starts is no leaving, nor is another window coming to the front.
    void left(Qt::FocusReason reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool enterInEditor(QWidget *editor, const QKeyEvent *key);
    // Tree keys: "+" or the arrow toward the reading end opens a node (or
    // steps into it), "-" or the arrow back closes it (or steps up to its
    // parent). Answers whether the key was a tree key.
    bool treeKey(const QKeyEvent *event);
    // Opens or closes the node of that row, which stays the current row.
    void openNode(int row, bool open, int column);
    bool onTreeMarker(const QModelIndex &index, QPoint pos) const;
    void selectRow(int row, int column);
    GridHeaderView *gridHeader() const;
    void applyColumnLayout(const QList<GridColumn> &columns);
    void applyRowHeight();
    void followTable(int row);
    void onTitleClicked(int logicalIndex);
    void onFilterText(int logicalIndex, const QString &text);
    void syncFrozen();
    bool frozenShown() const;
    bool isFrozenColumn(int logicalIndex) const;
    int firstVisibleColumn() const;
    bool footerShown() const;
    void layoutExtras(QPoint scrolled);
    QSize cellArea(const QMargins &margins) const;
    void fitScrollBars(const QMargins &margins, QPoint scrolled);
    void keepClearOfFrozen(const QModelIndex &index);

    DataGridModel *m_model;
    GridFooterView *m_footer = nullptr;
    FrozenColumnsView *m_frozen = nullptr;
    QLineEdit *m_search = nullptr;
    QList<GridColumn> m_designColumns;
    int m_rowHeight = 0;
    int m_rowLines = 0;
    int m_frozenCount = 0;
    bool m_footerEnabled = true;
    bool m_searchVisible = false;
    bool m_following = false;
    bool m_syncingFrozen = false;
    bool m_inGeometry = false;
    bool m_groupAmounts = false;
};
