/*
 * Checks a split in whole ten-thousandths, so that sums are compared exactly and without
 * floating-point rounding. check adds up what valueOf reads from each item and compares the sum
 * with 100 percent or with the sale's amount, both raised to the same scale.
 */
#include "devices/terminals/TolmoPortion.h"

#include <QStringList>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kScale = 10000;
constexpr int kDecimals = 4;
// Times kScale this is 9 * 10^18, still inside a qint64, so the multiplication in check cannot
// overflow for amounts up to it.
constexpr qint64 kLargestRials = 900000000000000;

[[noreturn]] void notANumber(const QString &text)
{
    throw std::runtime_error(u"'%1' is not a valid floating point value"_s.arg(text).toStdString());
}

} // namespace

qint64 TolmoPortion::valueOf(const QString &item)
{
    const QString text = item.section(u':', item.contains(u':') ? 1 : 0).trimmed();
    const QStringList parts = text.split(u'.');
    // Fourteen characters before the point keep units * kScale inside a qint64. A fifth decimal is
    // refused, not rounded.
    if (text.isEmpty() || parts.size() > 2 || parts.at(0).size() > 14 || (parts.size() == 2 && parts.at(1).size() > kDecimals))
        notANumber(text);
    bool whole = false;
    const qint64 units = parts.at(0).isEmpty() ? 0 : parts.at(0).toLongLong(&whole);
    if (!parts.at(0).isEmpty() && !whole)
        notANumber(text);
    qint64 fraction = 0;
    if (parts.size() == 2) {
        bool ok = false;
        // Padding on the right gives the digits their place: in "12.5" the "5" becomes 5000, and
        // the result is 125000.
        fraction = parts.at(1).leftJustified(kDecimals, u'0').toLongLong(&ok);
        if (!ok || parts.at(1).startsWith(u'-') || parts.at(1).startsWith(u'+'))
            notANumber(text);
    }
    // The sign is also read from the text because "-0.5" has units of 0; it gives -5000.
    return units * kScale + (units < 0 || text.startsWith(u'-') ? -fraction : fraction);
}

void TolmoPortion::check(const QString &portion, int divideType, qint64 amountRials)
{
    if (portion.isEmpty())
        return;
    const bool percent = divideType == 2 || divideType == 4;
    const bool amounts = divideType == 3 || divideType == 5;
    if (!percent && !amounts)
        return;
    qint64 sum = 0;
    bool overflow = false;
    // Empty items are kept by the split, so a trailing comma ends in a conversion error.
    for (const QString &item : portion.split(u','))
        overflow |= __builtin_add_overflow(sum, valueOf(item), &sum);
    // Thirds work when the last takes the rest: 333333 + 333333 + 333334 is 1000000, exactly 100
    // percent.
    if (percent && (overflow || sum != 100 * kScale))
        throw std::runtime_error(u"جمع درصد ها صد نمی شود"_s.toStdString());
    if (amounts && (overflow || amountRials > kLargestRials || sum != amountRials * kScale))
        throw std::runtime_error(u"جمع مبالغ تقسیم شده با جمع مبلغ برابر نیست"_s.toStdString());
}
