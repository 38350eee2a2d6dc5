#pragma once

#include <QString>
#include <QtGlobal>

class MemoryTable;

// The debit and credit totals of a voucher's rows and the rule that decides
// whether it may be saved: balanced with both sides above 0, or, when the
// user ticked unbalanced saving, any side above 0. Totals of 0 and 0 never
// save; a total past the 64-bit range refuses the voucher.
class VoucherBalance
{
public:
    qint64 debit = 0;
    qint64 credit = 0;
    bool overflow = false;

    static VoucherBalance of(const MemoryTable &rows);

    qint64 difference() const { return debit > credit ? debit - credit : credit - debit; }
    // "بد" when the debits are larger, "بس" when the credits are, "--" when equal.
    QString side() const;
    bool maySave(bool unbalancedTicked) const;
};
