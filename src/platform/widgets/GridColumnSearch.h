#pragma once

#include <QString>

class DBGridEh;
class QWidget;

// F4 on a grid: the shared column search over the grid's loaded
// rows, in the field of the grid's current column under its title. The tick
// column holds no data; from there the search goes to the column of
// fallbackField, or without one to the first data column.
class GridColumnSearch
{
public:
    static void run(DBGridEh *grid, QWidget *parent, const QString &fallbackField = QString());
};
