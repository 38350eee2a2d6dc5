/*
 * Works out new prices in whole rials and reads the numbers typed for them. An empty result tells
 * the caller to leave the price alone, while an addition that does not fit throws
 * AmountOutOfRange.
 */
#include "invoices/pricing/PriceOperation.h"

#include "platform/money/AmountOutOfRange.h"
#include "platform/money/Money.h"
#include "platform/money/Rounding.h"

#include <QLocale>
#include <cmath>

qint64 PriceOperation::ceilRials(double x)
{
    // Rounding toward zero is the ceiling for negatives: 2.5 gives 3 and -2.5 gives -2.
    return Rounding::toRials(x, x >= 0 ? Rounding::Rule::Up : Rounding::Rule::TowardZero);
}

namespace {

qint64 checkedAdd(qint64 a, qint64 b)
{
    const std::optional<qint64> sum = Money::add(a, b);
    if (!sum)
        throw AmountOutOfRange();
    return *sum;
}

qint64 percentOf(qint64 value, double percent)
{
    // The share itself is rounded up, so 10 percent of 1005 is 101: adding gives 1106, subtracting
    // 904.
    return PriceOperation::ceilRials(double(value) * percent / 100.0);
}

} // namespace

std::optional<qint64> PriceOperation::apply(Kind kind, qint64 value, double number, qint64 basis)
{
    const qint64 amount = qint64(number);
    switch (kind) {
    case Kind::SetAmount:
        return amount;
    case Kind::AddAmount:
        return checkedAdd(value, amount);
    case Kind::SubtractAmount:
        // The price must stay above zero: 500 less 500 gives no result, not 0.
        if (value > amount)
            return value - amount;
        return std::nullopt;
    case Kind::AddPercent:
        return checkedAdd(value, percentOf(value, number));
    case Kind::SubtractPercent: {
        if (value <= 0)
            return value;
        const qint64 r = percentOf(value, number);
        // Stops at 0 when the share reaches the whole price, as with 100 percent or more.
        return r < value ? value - r : 0;
    }
    case Kind::BasisAddPercent:
        if (basis <= 0)
            return std::nullopt;
        return checkedAdd(basis, percentOf(basis, number));
    case Kind::BasisSubtractPercent: {
        if (basis <= 0)
            return std::nullopt;
        const qint64 r = percentOf(basis, number);
        return r < basis ? basis - r : basis;
    }
    }
    return std::nullopt;
}

double PriceOperation::answerNumber(const QString &text, bool amount)
{
    const QString t = text.trimmed();
    bool ok = false;
    if (amount) {
        const qint64 v = t.toLongLong(&ok);
        return ok ? double(v) : 0.0;
    }
    QString decimal = t;
    // A slash is taken as the decimal point, so "12/5" is 12.5; the C locale is tried when the
    // user's locale cannot read the text.
    decimal.replace(QLatin1Char('/'), QLocale().decimalPoint());
    double v = QLocale().toDouble(decimal, &ok);
    if (!ok)
        v = QLocale::c().toDouble(QString(t).replace(QLatin1Char('/'), QLatin1Char('.')), &ok);
    // Unreadable text answers 0, just as a typed 0 does.
    return ok && std::isfinite(v) ? v : 0.0;
}

std::optional<qint64> PriceOperation::timesThousand(qint64 value)
{
    // The range is checked before multiplying, since signed overflow is undefined and could not be
    // detected reliably afterwards.
    if (value > kLargestBeforeThousand || value < -kLargestBeforeThousand)
        return std::nullopt;
    return value * 1000;
}
