#pragma once

#include "platform/widgets/GridColumn.h"

#include <QAbstractItemModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// What every export of a grid shares: the columns it writes and how it reads
// a cell. Column i of the grid's column list describes column i of the model;
// the display role gives the text as the grid shows it, the edit role the
// raw value (rials as qint64).
class GridExportColumns
{
public:
    // Positions in the column list of the visible columns, in display order.
    static QList<int> visibleInDisplayOrder(const QList<GridColumn> &columns);

    static QString displayText(const QAbstractItemModel &model, int row, int column);
    static QVariant rawValue(const QAbstractItemModel &model, int row, int column);

    // The levels of a column title: "Group|Caption" gives two.
    static QStringList titleLevels(const GridColumn &column);
};
