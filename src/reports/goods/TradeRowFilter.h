#pragma once

#include <QString>

class MemoryTable;

// The filter of a trade report's loaded rows on one figure: every row, the
// rows above zero, or the rows at exactly zero. It narrows the rows read,
// without a new query.
namespace TradeRowFilter {

enum class Keep { All, AboveZero, Zero };

void apply(MemoryTable &rows, const QString &field, Keep keep);

// The percent footer of a share column: "100" when the rows hold a figure
// (the current row's key, the first row's after an open, is above 0), else "0".
QString percentFooter(const MemoryTable &rows, const QString &keyField);

} // namespace TradeRowFilter
