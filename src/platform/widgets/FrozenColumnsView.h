#pragma once

#include <QTableView>

class DBGridEh;
class GridHeaderView;

// The columns a grid keeps in place while the others scroll sideways: a
// second view over the same model and selection, laid over the start of the
// grid, showing only the first columns in display order. It follows the grid's
// rows, scrolling, widths and order; edits started in it behave as in the grid.
class FrozenColumnsView : public QTableView
{
    Q_OBJECT
public:
    explicit FrozenColumnsView(DBGridEh *grid);

    GridHeaderView *gridHeader() const { return m_header; }
    void sync(int frozenCount);          // columns, widths, order and row heights from the grid
    int frozenWidth() const { return m_width; }
    bool startEdit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
    {
        return edit(index, trigger, event);
    }

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    DBGridEh *m_grid;
    GridHeaderView *m_header;
    int m_width = 0;
};
