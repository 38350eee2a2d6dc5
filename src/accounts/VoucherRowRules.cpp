/*
 * Holds the keyboard and amount rules of the voucher grid, apart from any widget. afterEnter only
 * returns the next step for the form to carry out; moveDifference is the one rule that changes
 * rows, using VoucherBalance for the totals.
 */
#include "accounts/VoucherRowRules.h"

#include "accounts/VoucherBalance.h"
#include "platform/data/MemoryTable.h"

#include <limits>

namespace {

// Reads the current row's field as a whole number; an absent field or an empty table gives 0, so
// callers need no check of their own.
qint64 whole(const MemoryTable &rows, const char *field)
{
    const QString name = QString::fromLatin1(field);
    if (!rows.hasField(name) || rows.IsEmpty())
        return 0;
    return rows.value(name).toLongLong();
}

void postIfEditing(MemoryTable &rows)
{
    if (rows.state() == MemoryTable::State::Edit || rows.state() == MemoryTable::State::Insert)
        rows.Post();
}

} // namespace

bool VoucherRowRules::hasAccount(const MemoryTable &rows)
{
    return whole(rows, "Shakhes") >= 1;
}

bool VoucherRowRules::isComplete(const MemoryTable &rows)
{
    return hasAccount(rows) && !rows.value(QStringLiteral("RowDesc")).toString().trimmed().isEmpty();
}

int VoucherRowRules::sourceKind(const MemoryTable &rows)
{
    return int(whole(rows, "InpUnit_Code"));
}

VoucherRowRules::Step VoucherRowRules::afterCostCentre(Shown shown)
{
    return shown.project ? Step{Go::Column, 8} : Step{Go::NextRow, 0};
}

// Column numbers follow the grid: 3 description, 4 debit, 5 credit, 6 and 7 cost centre, 8 and 9
// project. A filled cell moves on, skipping hidden parts, but from column 4 onward an incomplete
// row goes back to column 1. An empty account or description cell asks for its picker or list.
VoucherRowRules::Step VoucherRowRules::afterEnter(const MemoryTable &rows, int column, bool filled, Shown shown)
{
    const bool complete = isComplete(rows);
    const auto afterAmount = [&]() -> Step {
        if (!complete)
            return {Go::Column, 1};
        if (shown.costCentre)
            return {Go::Column, 6};
        if (shown.project)
            return {Go::Column, 8};
        return {Go::NextRow, 0};
    };
    if (filled) {
        switch (column) {
        case 1:
            return {Go::Column, 3};
        case 2:
        case 3:
            return {Go::Column, column + 1};
        case 4:
        case 5:
            return afterAmount();
        case 6:
        case 7:
            if (!complete)
                return {Go::Column, 1};
            return shown.project ? Step{Go::Column, 8} : Step{Go::NextRow, 0};
        case 8:
        case 9:
            return complete ? Step{Go::NextRow, 0} : Step{Go::Column, 1};
        default:
            return {};
        }
    }
    switch (column) {
    case 1:
    case 2:
        return {Go::AccountPicker, 0};
    case 3:
        return {Go::Descriptions, 0};
    case 4:
        return {Go::Column, 5};
    case 5:
        // An empty credit is fine when the debit holds an amount; otherwise the cursor returns to
        // the debit, as the row has no amount yet.
        return whole(rows, "RialBed") > 0 ? afterAmount() : Step{Go::Column, 4};
    case 6:
    case 7:
        return shown.project ? Step{Go::Column, 8} : Step{Go::NextRow, 0};
    case 8:
    case 9:
        return {Go::NextRow, 0};
    default:
        return {};
    }
}

std::optional<qint64> VoucherRowRules::timesThousand(qint64 amount)
{
    // 999,999,999 becomes 999,999,999,000, while 1,000,000,000 is refused.
    if (amount > 999'999'999)
        return std::nullopt;
    return amount * 1000;
}

std::optional<qint64> VoucherRowRules::withDigit(qint64 amount, int digit)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    // The limit is tested before multiplying, since signed overflow is undefined.
    // 922337203685477580 still takes a 7, giving exactly the maximum, but not an 8.
    if (digit < 0 || digit > 9 || amount < 0 || amount > (max - digit) / 10)
        return std::nullopt;
    return amount * 10 + digit;
}

bool VoucherRowRules::amountTakesKeys(const MemoryTable &rows, bool debitSide)
{
    if (!hasAccount(rows))
        return false;
    // A row holds an amount on one side only, so a side takes digits while the other is not above
    // 0.
    return whole(rows, debitSide ? "RialBes" : "RialBed") <= 0;
}

void VoucherRowRules::moveDifference(MemoryTable &rows)
{
    if (!rows.Active() || rows.IsEmpty())
        return;
    postIfEditing(rows);
    rows.Edit();
    // Both amounts are zeroed and posted first, so the totals cover only the other rows. If those
    // hold debit 500 and credit 300, this row gets credit 200.
    rows.setValue(QStringLiteral("RialBed"), qint64(0));
    rows.setValue(QStringLiteral("RialBes"), qint64(0));
    rows.Post();
    const VoucherBalance b = VoucherBalance::of(rows);
    // Without usable totals the row stays at 0 on both sides.
    if (b.overflow)
        return;
    rows.Edit();
    if (b.debit < b.credit)
        rows.setValue(QStringLiteral("RialBed"), b.difference());
    else
        rows.setValue(QStringLiteral("RialBes"), b.difference());
    rows.Post();
}
