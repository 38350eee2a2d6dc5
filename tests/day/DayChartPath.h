#pragma once

#include "DayChart.h"
#include "DayUser.h"

#include <QAbstractItemView>

// Opens with «+» the nodes of the chart's tree above an account, one by one
// down to it: those of the path given, or for an account of the day's chart
// its group and ledger.
inline void openChartDownTo(DayUser &user, QAbstractItemView *grid, const QString &name, const QStringList &path = {})
{
    QStringList nodes = path;
    for (const DayLedger &ledger : dayChart())
        if (nodes.isEmpty() && ledger.subsidiaries.contains(name))
            nodes = {ledger.group, ledger.name};
    nodes << name;
    for (int i = 0; i + 1 < nodes.size(); ++i) {
        const QString node = nodes.at(i);
        const QString inside = nodes.at(i + 1);
        if (user.showsRow(grid, inside))
            continue;
        user.clickRow(grid, node);
        user.press(Qt::Key_Plus);
        user.waitUntil([grid, inside] { return DayUser::hasRow(grid, inside); }, u"«+» to open «%1»"_s.arg(node));
    }
}
