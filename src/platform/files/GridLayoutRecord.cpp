/*
 * Converts a grid layout to key and text pairs and back. encode() writes one entry for the row
 * settings and one per column; decode() looks the same keys up through a callback, so it does not
 * depend on how they are stored. Decoding works on a copy of the design and is all or nothing: a
 * parsing helper that meets a bad value throws, and decode() turns that into an empty result.
 */
#include "GridLayoutRecord.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

namespace {

// Must equal the number of values encode() writes per column, or saved columns are refused on
// reading.
constexpr int kColumnParts = 9;

// Raised inside decode() by the parsing helpers, so that a damaged value
// anywhere ends the whole decode.
struct Damaged
{
    QString message;
};

QList<int> integers(const QString &key, const QString &text, int count)
{
    // An empty text still splits into one empty part, so it fails the count test or, for a count
    // of one, the number test.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        throw Damaged{QStringLiteral("Layout value of %1 has %2 parts instead of %3: %4")
                          .arg(key).arg(parts.size()).arg(count).arg(text)};
    QList<int> numbers;
    for (const QString &part : parts) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok, 10);
        // Blanks around a number are accepted, but "12,,3" or "1.5" is damaged.
        if (!ok)
            throw Damaged{QStringLiteral("Layout value of %1 is not a list of integers: %2").arg(key, text)};
        numbers << n;
    }
    return numbers;
}

void requireRange(const QString &key, int value, int low, int high)
{
    // Both bounds are allowed values.
    if (value < low || value > high)
        throw Damaged{QStringLiteral("Layout value of %1 is out of range: %2").arg(key).arg(value)};
}

void applyColumn(const QString &key, const QString &text, GridColumn &column)
{
    const QList<int> v = integers(key, text, kColumnParts);
    // Only these three are limited. The index may be any integer, even negative, because
    // renumberIndexes() later uses it for ordering only.
    requireRange(key, v[1], 0, 100000);   // width
    requireRange(key, v[2], 0, 2);        // sort marker
    requireRange(key, v[3], 0, 1);        // visible
    // The positions mirror the list built in encode(); changing the order in one place alone would
    // misread saved layouts.
    column.Index = v[0];
    column.Width = v[1];
    column.SortMarker = v[2];
    column.Visible = v[3] == 1;
    column.SortIndex = v[4];
    column.DropDownRows = v[5];
    column.DropDownWidth = v[6];
    column.RowLine = v[7];
    column.LineHeight = v[8];
}

// Stored indexes may have gaps or repeats (columns added or removed since the
// save); the grid needs a plain 0..n-1 order.
void renumberIndexes(QList<GridColumn> &columns)
{
    // Holds column positions sorted by stored index, while the columns themselves stay in place.
    // Indexes 5, 2, 2 give the order 1, 2, 0, so the columns end with indexes 2, 0, 1.
    QList<int> order(columns.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&columns](int a, int b) { return columns.at(a).Index < columns.at(b).Index; });
    for (int position = 0; position < order.size(); ++position)
        columns[order.at(position)].Index = position;
}

} // namespace

QString GridLayoutRecord::defaultKey()
{
    return QStringLiteral("(Default)");
}

QString GridLayoutRecord::columnKey(const QString &gridName, const QString &fieldName)
{
    return gridName + QLatin1Char('.') + fieldName;
}

QList<GridLayoutRecord::Entry> GridLayoutRecord::encode(const QString &gridName, const GridLayout &layout)
{
    QList<Entry> entries;
    entries << Entry{defaultKey(), QStringLiteral("%1,%2").arg(layout.RowHeight).arg(layout.RowLines)};
    for (const GridColumn &c : layout.Columns) {
        // Visibility is stored as 1 or 0, the two values applyColumn() accepts.
        const QList<int> parts{c.Index, c.Width, c.SortMarker, c.Visible ? 1 : 0, c.SortIndex,
                               c.DropDownRows, c.DropDownWidth, c.RowLine, c.LineHeight};
        QStringList texts;
        for (int part : parts)
            texts << QString::number(part);
        entries << Entry{columnKey(gridName, c.FieldName), texts.join(QLatin1Char(','))};
    }
    return entries;
}

std::optional<GridLayout> GridLayoutRecord::decode(const QString &gridName, const GridLayout &design,
                                                   const Lookup &lookup, QString *error)
{
    GridLayout layout = design;
    // The design's row settings are dropped here, so without a stored default entry both stay 0.
    layout.RowHeight = 0;
    layout.RowLines = 0;
    try {
        if (const auto stored = lookup(defaultKey())) {
            const QList<int> v = integers(defaultKey(), *stored, 2);
            requireRange(defaultKey(), v[0], 0, 10000);
            requireRange(defaultKey(), v[1], 0, 1000);
            layout.RowHeight = v[0];
            layout.RowLines = v[1];
        }
        for (GridColumn &column : layout.Columns) {
            const QString key = columnKey(gridName, column.FieldName);
            // A column with no entry keeps its design values, including its index, which may then
            // coincide with a stored one.
            if (const auto stored = lookup(key))
                applyColumn(key, *stored, column);
        }
    } catch (const Damaged &damaged) {
        if (error)
            *error = damaged.message;
        // Columns already changed in the copy are discarded with it.
        return std::nullopt;
    }
    // Runs after all columns are read, since the order depends on the whole set.
    renumberIndexes(layout.Columns);
    return layout;
}
