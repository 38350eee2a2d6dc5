/*
 * Builds a data set from a long answer read on a worker, with fixed columns set among the read
 * ones. It first works out where each place of a row comes from, then has ReadAhead::each call
 * back for every row and makes the values by that plan.
 */
#include "database/procedures/RowsReadAhead.h"

#include "platform/data/RepeatedText.h"

#include <vector>

namespace RowsReadAhead {

DataSet read(Database &db, const QString &sql, const QVariantMap &params, const QList<Column> &columns,
             const QList<PreparedStatement::FixedColumn> &fixed)
{
    const int count = int(columns.size() + fixed.size());
    // Where each place of a row comes from: a read column (0 and up) or a
    // fixed one (-1 for the first, -2 for the next, ...).
    QStringList names;
    std::vector<int> sources;
    QList<ReadAhead::Read> reads;
    int read = 0;
    qsizetype given = 0;
    // Fixed columns must come in ascending order of position, since just the next one is compared.
    // Read columns A and B with one fixed at position 1 give the sources 0, -1, 1.
    for (int place = 0; place < count; ++place) {
        if (given < fixed.size() && fixed.at(given).position == place) {
            names << fixed.at(given).name;
            sources.push_back(int(-1 - given++));
        } else {
            names << columns.at(read).name;
            reads << columns.at(read).read;
            sources.push_back(read++);
        }
    }
    QVector<QVariantList> rows;
    ReadAhead::each(db, sql, params, reads, [&](const DirectQuery::Row &r) {
        // This points into rows, so it is used just until the append below, which may move them.
        const QVariantList *above = rows.isEmpty() ? nullptr : &rows.constLast();
        QVariantList row;
        row.reserve(count);
        for (int place = 0; place < count; ++place) {
            const int source = sources[size_t(place)];
            if (source < 0) {
                // Undoes the coding above: -1 gives fixed column 0, -2 gives 1.
                row.append(fixed.at(-1 - source).value);
            } else if (reads.at(source) == ReadAhead::Read::Whole) {
                row.append(QVariant(qlonglong(r.integer(source))));
            } else {
                const QByteArrayView text = r.utf8(source);
                // The row above has the same layout, so the same place holds the same column's
                // text.
                row.append(text.isNull() ? QVariant(QMetaType::fromType<QString>())
                                         : RepeatedText::of(text, above ? &above->at(place) : nullptr));
            }
        }
        rows.append(std::move(row));
    });
    return DataSet(std::move(names), std::move(rows));
}

} // namespace RowsReadAhead
