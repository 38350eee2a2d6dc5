/*
 * Turns ticked rows into a reversed list and that list into text with one line per row, keeping no
 * state between calls.
 */
#include "hub/pickers/PickerGroupSelection.h"

#include <QStringList>

QList<PickerGroupSelection::Row> PickerGroupSelection::collect(const QList<Row> &tickedInGridOrder)
{
    QList<Row> out;
    // 999 rows are still collected; 1000 give the same empty list as no ticks.
    if (tickedInGridOrder.isEmpty() || tickedInGridOrder.size() > kMaxRows)
        return out;
    // Ticks A, B, C in grid order come out as C, B, A.
    for (auto it = tickedInGridOrder.crbegin(); it != tickedInGridOrder.crend(); ++it)
        out << *it;
    return out;
}

QString PickerGroupSelection::line(const Row &row, bool withParent)
{
    QString text = row.shakhes + QStringLiteral(" -") + row.name + QStringLiteral(" -") + row.code;
    if (withParent)
        text += QStringLiteral(" (") + row.parent + QLatin1Char(')');
    return text.trimmed();
}

QString PickerGroupSelection::listText(const QList<Row> &collected, bool withParent)
{
    QStringList lines;
    for (const Row &r : collected)
        lines << line(r, withParent);
    return lines.join(QLatin1Char('\n')).trimmed();
}
