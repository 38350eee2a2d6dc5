/*
 * Picks and orders the columns of an export and reads single cells through the model's roles. The
 * positions returned index the column list and the model alike, so both must line up.
 */
#include "GridExportColumns.h"

#include <algorithm>

QList<int> GridExportColumns::visibleInDisplayOrder(const QList<GridColumn> &columns)
{
    QList<int> shown;
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).Visible)
            shown << i;
    }
    // Columns with equal Index keep their list order. Indexes 2, 0, 1 with the second column
    // hidden give positions 2, 0.
    std::stable_sort(shown.begin(), shown.end(),
                     [&columns](int a, int b) { return columns.at(a).Index < columns.at(b).Index; });
    return shown;
}

QString GridExportColumns::displayText(const QAbstractItemModel &model, int row, int column)
{
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

QVariant GridExportColumns::rawValue(const QAbstractItemModel &model, int row, int column)
{
    return model.data(model.index(row, column), Qt::EditRole);
}

QStringList GridExportColumns::titleLevels(const GridColumn &column)
{
    return column.Title.split(QLatin1Char('|'));
}
