/*
 * Sums RialBed and RialBes over a voucher's rows and judges from the totals whether it may be
 * saved.
 */
#include "accounts/VoucherBalance.h"

#include "platform/data/MemoryTable.h"

VoucherBalance VoucherBalance::of(const MemoryTable &rows)
{
    VoucherBalance b;
    if (!rows.Active() || rows.IsEmpty())
        return b;
    const int bed = rows.fieldIndex(QStringLiteral("RialBed"));
    const int bes = rows.fieldIndex(QStringLiteral("RialBes"));
    // A missing column counts as 0, whereas a sum without a value sets overflow. The total then
    // reads 0, so test overflow before using it.
    const std::optional<qint64> d = bed >= 0 ? rows.sumWhole(bed) : std::optional<qint64>(0);
    const std::optional<qint64> c = bes >= 0 ? rows.sumWhole(bes) : std::optional<qint64>(0);
    b.overflow = !d || !c;
    b.debit = d.value_or(0);
    b.credit = c.value_or(0);
    return b;
}

QString VoucherBalance::side() const
{
    if (debit > credit)
        return QStringLiteral("بد");
    if (credit > debit)
        return QStringLiteral("بس");
    return QStringLiteral("--");
}

bool VoucherBalance::maySave(bool unbalancedTicked) const
{
    if (overflow || debit < 0 || credit < 0)
        return false;
    if (debit > 0 && credit > 0 && debit == credit)
        return true;
    // For example, 500 against 300 saves only when ticked.
    return unbalancedTicked && (debit > 0 || credit > 0);
}
