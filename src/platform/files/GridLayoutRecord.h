#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

// The keys and values under which a layout file keeps one grid's layout:
// "(Default)" holds "rowHeight,rowLines"; each column has the key
// gridName + "." + fieldName holding nine integers joined by ",": display
// index, width, sort marker (0 none, 1 down, 2 up), visible (1/0), sort index,
// drop-down rows, drop-down width, line within the row and line height.
// Files written by earlier versions must stay readable, so these never change.
class GridLayoutRecord
{
public:
    using Entry = std::pair<QString, QString>;
    using Lookup = std::function<std::optional<QString>(const QString &key)>;

    static QString defaultKey();
    static QString columnKey(const QString &gridName, const QString &fieldName);

    // The entries in writing order: "(Default)" first, then the columns in
    // the order of the layout's list.
    static QList<Entry> encode(const QString &gridName, const GridLayout &layout);

    // The design layout with every stored part applied. A column without a
    // key keeps its design values; without "(Default)" the row height and
    // the lines per row become 0 (automatic). Display indexes come back as
    // 0..n-1, in stored order, ties kept in list order.
    // Nothing, with *error set, when a stored value is not what this class
    // writes: a damaged layout is never applied in part.
    static std::optional<GridLayout> decode(const QString &gridName, const GridLayout &design, const Lookup &lookup,
                                            QString *error = nullptr);
};
