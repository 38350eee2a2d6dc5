#pragma once

#include "GridItemDelegate.h"
#include "GridRowLook.h"

#include <functional>

class MemoryTable;

// Draws the cells of a grid with the look a rule gives from the row's values:
// the lists mark inactive rows, negative stock and the like this way. The
// rule sees the grid's table, the row's position in it (0-based) and the
// field of the cell's column.
class GridRowDelegate : public GridItemDelegate
{
    Q_OBJECT
public:
    using Rule = std::function<GridRowLook(const MemoryTable &table, int pos, const QString &fieldName)>;

    explicit GridRowDelegate(Rule rule, QObject *parent = nullptr);

    // The look of the cell at the model index (an empty look for a group
    // header or a row the table does not hold).
    GridRowLook lookOf(const QModelIndex &index) const;

    // A whole-number field of the row; 0 when the table has no such field.
    static qint64 number(const MemoryTable &table, int pos, const QString &fieldName);

    // The common rule of the lists: every cell of a row whose VisableRow is
    // inactive (2) drawn in the given colours.
    static Rule inactiveRows(const QColor &text, const QColor &background);
    // Every cell of a row whose whole-number field holds the value.
    static Rule rowsWhere(const QString &fieldName, qint64 value, const QColor &text, const QColor &background);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    Rule m_rule;
};
