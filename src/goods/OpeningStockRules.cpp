/*
 * Calculates the opening stock figures as pure functions that hold no state. Where a figure cannot
 * be formed the answer is nullopt rather than zero, so a caller can tell the two apart.
 */
#include "goods/OpeningStockRules.h"

#include "platform/money/Decimal.h"
#include "platform/money/ProductSum.h"

#include <limits>

namespace OpeningStockRules {

namespace {
constexpr qint64 kLargestThousandfold = 999'999'999;
}

std::optional<double> smallFromLarge(double large, double respectUnit)
{
    // Written as a negated test so that a NaN ratio is refused too; "respectUnit <= 0" would let
    // it through.
    if (!(respectUnit > 0))
        return std::nullopt;
    return large * respectUnit;
}

std::optional<double> largeFromSmall(double small, double respectUnit)
{
    if (!(respectUnit > 0))
        return std::nullopt;
    return small / respectUnit;
}

std::optional<qint64> thousandfold(qint64 price)
{
    // Checked before multiplying, so the product cannot overflow; the largest result is
    // 999,999,999,000.
    if (price > kLargestThousandfold || price < -kLargestThousandfold)
        return std::nullopt;
    return price * 1000;
}

std::optional<qint64> rowValue(double smallQuantity, qint64 price)
{
    const std::optional<Decimal> quantity = Decimal::fromDouble(smallQuantity);
    if (!quantity)
        return std::nullopt;
    return quantity->times(price, Rounding::Rule::HalfEven);
}

qint32 storeAccount(const StoreAccountRoles::AccountSet &accounts, int creator)
{
    return StoreAccountRoles::accountFor(StoreAccountRoles::openingStockOf(creator), accounts);
}

qint32 groupAccount(const StoreAccountRoles::AccountSet &accounts)
{
    return StoreAccountRoles::accountFor(StoreAccountRoles::Posting::OpeningStock, accounts);
}

std::optional<VoucherSides> sidesOf(const ProductSum &total)
{
    const std::optional<qint64> rials = total.rounded(Rounding::Rule::HalfEven);
    // The smallest 64-bit value has no positive counterpart, so negating it below would overflow.
    if (!rials || *rials == std::numeric_limits<qint64>::min())
        return std::nullopt;
    VoucherSides sides;
    if (*rials < 0)
        sides.RialBes = -*rials;
    else
        sides.RialBed = *rials;
    return sides;
}

QString valueFormat(int decimals)
{
    // Two decimals give "###,.##", none gives "###,".
    const QString whole = QStringLiteral("###,");
    return decimals > 0 ? whole + QLatin1Char('.') + QString(decimals, QLatin1Char('#')) : whole;
}

} // namespace OpeningStockRules
