/*
 * Works out running weighted average dates for rows of amounts, then a final date, a profit and a
 * final amount. PRO_CalculateGrid walks the rows once, carrying the amount sum and the
 * amount-times-days sum, and each later figure builds on an earlier one: average date, final date,
 * profit, difference, final amount. Products and rates are held in Wide integers and Decimal, so
 * rounding happens only in the final division. Results that do not fit raise AmountOutOfRange,
 * which the caller must catch.
 */
#include "treasury/cheques/RasCalculation.h"

#include "platform/dates/SolarCalendar.h"
#include "platform/money/AmountOutOfRange.h"
#include "platform/money/Decimal.h"
#include "platform/money/WideInteger.h"
#include "shared/SolarDateProcedures.h"
#include "shared/TextNumberProcedures.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

using WideInteger::Wide;

// Dates on or before this one are the empty row's placeholder.
const QString kNoDate = u"1400/01/01"_s;
// The percentage is per month of thirty days.
constexpr int kDaysInMonth = 30;

Wide divideHalfEven(Wide numerator, Wide denominator)
{
    return WideInteger::roundedQuotient(numerator, denominator, Rounding::Rule::HalfEven);
}

qint64 toRials(Wide value)
{
    const std::optional<qint64> rials = WideInteger::narrow(value);
    if (!rials)
        throw AmountOutOfRange();
    return *rials;
}

Wide times(Wide a, Wide b)
{
    Wide product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        throw AmountOutOfRange();
    return product;
}

qint64 plus(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw AmountOutOfRange();
    return sum;
}

std::optional<Decimal> percentOf(const QString &text)
{
    QString t = text.trimmed();
    t.replace(u'/', u'.');
    return Decimal::fromText(t);
}

QString decimalText(const Decimal &d)
{
    QString digits = QString::number(d.digits() < 0 ? -d.digits() : d.digits());
    const QString sign = d.digits() < 0 ? u"-"_s : QString();
    if (d.exponent() >= 0)
        return sign + digits + QString(d.exponent(), u'0');
    // Zeros are put in front until one digit is left for the whole part: digits 5 with exponent -3
    // become "0005", then "0.005".
    const int places = -d.exponent();
    if (digits.size() <= places)
        digits.prepend(QString(places - digits.size() + 1, u'0'));
    QString whole = digits.left(digits.size() - places);
    QString fraction = digits.mid(digits.size() - places);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return sign + (fraction.isEmpty() ? whole : whole + u'.' + fraction);
}

bool isDate(const QString &text)
{
    return SolarCalendar::toJulianDay(SolarCalendar::parse(text.trimmed())).has_value();
}

} // namespace

bool RasCalculation::isValidRow(const Row &row)
{
    // The comparison is between texts, so it follows the calendar only for dates written year
    // first with fixed widths; isDate then rejects days that do not exist.
    return row.Fee > 0 && row.WorkDate.trimmed() > kNoDate && isDate(row.WorkDate);
}

RasCalculation::Result RasCalculation::PRO_CalculateGrid(const QList<Row> &rows, const Inputs &inputs)
{
    Result r;
    const QString base = inputs.baseDate.trimmed();
    if (base.size() != 10)
        return r;
    r.computed = true;

    Wide weighted = 0;  // S: amount × days
    qint64 sum = 0;     // F
    for (int i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        Line line;
        line.source = i;
        if (!isValidRow(row)) {
            // An invalid row before the last is dropped from the lines, while an invalid last row
            // stays without figures; neither touches the sums.
            if (i == rows.size() - 1)
                r.lines.append(line);
            continue;
        }
        line.valid = true;
        line.Free4_IntCol01 = m_dates.PRO_DaysBetween2Date(base, row.WorkDate.trimmed());
        // Widened before the multiplication, because an amount times a day count can pass 64 bits.
        weighted += Wide(row.Fee) * line.Free4_IntCol01;
        sum = plus(sum, row.Fee);
        // The sum is above 0 here since a valid row has a positive amount. With 100 at 10 days and
        // 300 at 30 days the lines show 10, then 10000 / 400 = 25.
        const int days = int(divideHalfEven(weighted, sum));
        line.Free4_BigintCol02 = sum;
        line.Date_Main = m_dates.PRO_Date_IncDec(base, days);
        r.averageDate = line.Date_Main;
        r.averageDays = days;
        r.lines.append(line);
    }
    r.rowsSum = sum;

    bool ok = false;
    r.plusDay = inputs.plusDay.trimmed().toInt(&ok);
    if (!ok)
        r.plusDay = 0;
    r.finalDate = m_dates.PRO_Date_IncDec(r.averageDate, r.plusDay);

    r.profitNum = TextNumberProcedures::PRO_Del_SimiCal_Tx(inputs.profitNum).trimmed().toLongLong(&ok);
    if (!ok)
        r.profitNum = 0;

    r.profitCentText = normalPercent(inputs.profitCent);
    // The days run from the base date to the final date, so the extra days earn profit too.
    r.profit = PRO_CaculateCent(sum, inputs.profitCent, m_dates.PRO_DaysBetween2Date(base, r.finalDate));
    r.difference = plus(r.profitNum, r.profit);
    r.finalFee = plus(sum, r.difference);
    return r;
}

qint64 RasCalculation::PRO_CaculateCent(qint64 sum, const QString &percent, int days)
{
    const std::optional<Decimal> rate = percentOf(percent);
    if (!rate || rate->digits() <= 0)
        return 0;
    // A rate this small earns nothing a rial could show.
    if (rate->exponent() < -30)
        return 0;
    // For 1,000,000 at "1/5" over 20 days, the rate is 15 with exponent -1: 1,000,000 × 20 × 15
    // over 3000 × 10 gives 10,000.
    Wide numerator = times(times(sum, days), rate->digits());
    Wide denominator = 100 * kDaysInMonth;
    for (int e = rate->exponent(); e > 0; --e)
        numerator = times(numerator, 10);
    // The cutoff above limits this loop to thirty turns, so the denominator stays at or below 3000
    // × 10^30.
    for (int e = rate->exponent(); e < 0; ++e)
        denominator = times(denominator, 10);
    return toRials(divideHalfEven(numerator, denominator));
}

QString RasCalculation::normalPercent(const QString &percent)
{
    const std::optional<Decimal> rate = percentOf(percent);
    return rate ? decimalText(*rate) : u"0"_s;
}
