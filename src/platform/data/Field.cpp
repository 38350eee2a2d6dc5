/*
 * Converts a field's QVariant to the type a form asks for. The integer readers share toInt64,
 * which answers an empty optional when 64 bits cannot hold the number; AsLargeInt turns that into
 * AmountOutOfRange, and AsInteger narrows its result with a check of its own. Nulls and unreadable
 * texts come out as zero, false or an empty string.
 */
#include "Field.h"

#include "platform/money/AmountOutOfRange.h"
#include "platform/money/Decimal.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kTwoTo63 = 9223372036854775808.0;

[[noreturn]] void outOfRange(const QString &name, const QVariant &v)
{
    throw AmountOutOfRange(QStringLiteral("مقدار «%1» در فیلد %2 از محدوده عددهای برنامه بیرون است")
                               .arg(v.toString(), name));
}

// A real value cut to its whole part, or out of range.
std::optional<qint64> wholePartOf(double d)
{
    // 2^63 itself no longer fits, hence >=, while -2^63 still does; casting a value outside the
    // range would be undefined.
    if (!std::isfinite(d) || d >= kTwoTo63 || d < -kTwoTo63)
        return std::nullopt;
    return static_cast<qint64>(d);
}

// Text from the database may carry blanks typed by hand; a text that is not
// a number reads as 0, as the forms expect of an empty field. A number that
// 64 bits cannot hold is empty: the caller refuses it.
std::optional<qint64> textToInt64(const QString &text)
{
    const QString s = text.trimmed();
    bool ok = false;
    const qint64 n = s.toLongLong(&ok);
    if (ok)
        return n;
    // A text such as 12.75 fails toLongLong; Decimal reads it exactly and the cut toward zero
    // gives 12.
    if (const auto exact = Decimal::fromText(s))
        return exact->toInteger(Rounding::Rule::TowardZero);
    const double d = s.toDouble(&ok);
    return ok ? wholePartOf(d) : std::optional<qint64>(0);
}

std::optional<qint64> toInt64(const QVariant &v)
{
    if (v.isNull())
        return 0;
    bool ok = false;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return wholePartOf(v.toDouble());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        if (v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(v.toULongLong());
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return textToInt64(v.toString());
    default: {
        const qint64 n = v.toLongLong(&ok);
        return ok ? n : 0;
    }
    }
}

} // namespace

QString Field::AsString() const
{
    if (m_value.isNull())
        return QString();
    if (m_value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(m_value.toByteArray());
    return m_value.toString();
}

int Field::AsInteger() const
{
    const qint64 n = AsLargeInt();
    if (n > std::numeric_limits<int>::max() || n < std::numeric_limits<int>::min())
        outOfRange(m_name, m_value);
    return static_cast<int>(n);
}

qint64 Field::AsLargeInt() const
{
    const auto n = toInt64(m_value);
    if (!n)
        outOfRange(m_name, m_value);
    return *n;
}

double Field::AsFloat() const
{
    if (m_value.isNull())
        return 0.0;
    bool ok = false;
    const double d = m_value.toDouble(&ok);
    return ok ? d : 0.0;
}

bool Field::AsBoolean() const
{
    if (m_value.isNull())
        return false;
    if (m_value.typeId() == QMetaType::Bool)
        return m_value.toBool();
    if (m_value.typeId() == QMetaType::QString) {
        const QString s = m_value.toString().trimmed().toLower();
        // A fraction such as "0.5" fails toLongLong, which answers 0, and so reads as false.
        return s == QLatin1String("true") || (s.toLongLong() != 0);
    }
    // An empty optional differs from 0, so an unsigned number beyond 64 signed bits counts as true
    // here instead of raising.
    return toInt64(m_value) != 0;
}
