#pragma once

#include <QString>
#include <optional>

// The count-and-amount line under the cheque and cash grids: "تعداد:  " and
// the count of rows that carry an amount with the kind's count word (cheque
// leaves or rows), then "به مبلغ : " and the total in Persian words.
namespace AlphaFeeText {

// " برگ چک " for the cheque kinds, " ردیف " for cash and bank; empty (no
// count at all) for other kinds.
QString countWordOf(int kind);
// The line; no total (a closed or empty table, or a sum past the range)
// reads "صفر".
QString text(int kind, int count, std::optional<qint64> total);

} // namespace AlphaFeeText
