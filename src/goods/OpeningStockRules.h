#pragma once

#include "database/vocabulary/StoreAccountRoles.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class ProductSum;

// The figures of the opening stock grid and of its voucher row, without a
// screen: the two quantities derived from each other through the number of
// small units in a large one, the "+" key's thousandfold price, a row's
// value and the debit or credit the store's total posts.
namespace OpeningStockRules {

// The small-unit quantity of a large-unit one; none without a ratio.
std::optional<double> smallFromLarge(double large, double respectUnit);
// The large-unit quantity of a small-unit one; none without a ratio.
std::optional<double> largeFromSmall(double small, double respectUnit);

// "+" in the price column: the price times 1000 while it is at most
// 999,999,999; none (the price stays) above that.
std::optional<qint64> thousandfold(qint64 price);

// Small-unit quantity × small-unit price in rials, half to even; none when
// the quantity is not a number or the value leaves the 64-bit range.
std::optional<qint64> rowValue(double smallQuantity, qint64 price);

// The display format of the value and price columns: rials with thousands
// separators, with up to `decimals` places where the invoice settings allow
// fractional numbers.
QString valueFormat(int decimals);

// The inventory account the opening stock of a store posts to: role 3 for a
// store of made goods (creator 2), role 1 for any other; a goods group
// always posts to its own role 1.
qint32 storeAccount(const StoreAccountRoles::AccountSet &accounts, int creator);
qint32 groupAccount(const StoreAccountRoles::AccountSet &accounts);

// The voucher row of a store's total: a positive total on the debit side,
// a negative one on the credit side, each as a whole number of rials
// rounded half to even.
struct VoucherSides
{
    qint64 RialBed = 0;
    qint64 RialBes = 0;
};
std::optional<VoucherSides> sidesOf(const ProductSum &total);

} // namespace OpeningStockRules
