#pragma once

#include <QtGlobal>

// The numbering of accounts as the database applies it when it makes codes
// itself (copies, the conversion of the chart): a general ledger account of
// group G is G followed by two digits from 01 to 99; the first sub-account
// extends its parent's code by "01" (under level 1), "001" (under level 2)
// or "1" (deeper), later ones count on from the highest sibling.
namespace AccountCodeRules {

constexpr int kLedgerNumbersPerGroup = 99;

// The code after highestInGroup (0: none yet) in group G; 0 when the group
// is not a group number or is full.
qint64 nextLedgerCode(int group, qint64 highestInGroup);
// The code after highestChild (0: none yet) under a parent.
qint64 nextSubCode(qint64 parentCode, int parentLevel, qint64 highestChild);

} // namespace AccountCodeRules
