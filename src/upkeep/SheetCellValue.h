#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// One cell of an imported sheet row read as the import field wants it. An
// empty cell reads as 0 or empty text; a cell that cannot be read that way
// (a word where a number belongs, a fraction where a whole number belongs)
// answers nothing, and the import keeps the field's default.
namespace SheetCellValue {

std::optional<qint64> whole(const QVariant &cell);
std::optional<double> real(const QVariant &cell);
// Numbers without a trailing ".0", dates as yyyy/MM/dd.
QString text(const QVariant &cell);
// A mobile number as the phone book keeps it: the cell's whole number
// without sign or leading zeros, which must be 10 digits; empty otherwise
// (spaces between the digits make no number).
QString mobile(const QVariant &cell);

} // namespace SheetCellValue
