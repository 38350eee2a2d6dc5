/*
 * Makes the footer texts for ticked rows: their number and one sum for each field asked for.
 */
#include "platform/widgets/TickedFooterSums.h"

#include "platform/data/MemoryTable.h"
#include "platform/widgets/DisplayFormat.h"

TickedFooterSums::Texts TickedFooterSums::of(const MemoryTable &rows, const QVector<int> &positions,
                                             const QStringList &sumFields)
{
    Texts out;
    if (positions.isEmpty()) {
        // One empty text per field, so that sums has the same length with and without ticked rows.
        for (qsizetype i = 0; i < sumFields.size(); ++i)
            out.sums << QString();
        return out;
    }
    out.count = QString::number(positions.size());
    for (const QString &field : sumFields) {
        const int index = rows.fieldIndex(field);
        // An unknown field or a sum without a value gives an empty text, which keeps the later
        // sums at their places.
        const std::optional<qint64> sum = index < 0 ? std::nullopt : rows.sumWhole(index, &positions);
        out.sums << (sum ? DisplayFormat::groupThousands(*sum) : QString());
    }
    return out;
}
