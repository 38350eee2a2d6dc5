#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// How new accounts are numbered. A general ledger account of group G is
// G followed by two digits; a sub-account extends its parent's code by "01",
// "001" or "1" for its first child and counts on from its highest sibling.
namespace AccountCodeScheme {

// The two digits proposed for the next general ledger account of a group,
// from the codes of all general ledger accounts; "00" without a group or
// when the group is full.
QString proposeLedgerNumber(int group, const QList<qint64> &ledgerCodes);
// The code saved for a group and its typed number ("7" in group 3 is 307);
// 0 when the number is not one or two digits.
qint64 ledgerCode(int group, const QString &number);
// The code proposed for a new sub-account of a parent of the given level;
// highestChild is 0 when the parent has no sub-account yet.
qint64 proposeSubCode(qint64 parentCode, int parentLevel, qint64 highestChild);
// The highest of the codes, 0 for none.
qint64 highest(const QList<qint64> &codes);

} // namespace AccountCodeScheme
