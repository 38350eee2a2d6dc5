#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class MemoryTable;

// The second footer row of a turnover grid: the count of the selected rows,
// their debit and credit sums in 64-bit rials, the side of their difference
// ("بد" when the debit is larger, "بس" when the credit is, "--" when equal)
// and the difference without sign.
struct SelectionSums
{
    int count = 0;
    qint64 debit = 0;
    qint64 credit = 0;

    QString side() const;
    qint64 difference() const;

    // The sums over the rows at the given visible positions (0-based); a
    // sum past 64 bits raises AmountOutOfRange.
    static SelectionSums of(const MemoryTable &table, const QList<int> &positions,
                            const QString &debitField = QStringLiteral("RialBed"),
                            const QString &creditField = QStringLiteral("RialBes"));
};
