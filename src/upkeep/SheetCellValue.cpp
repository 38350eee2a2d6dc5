/*
 * Converts a sheet cell held in a QVariant to a whole number, a real number, text or a mobile
 * number. whole() and real() test in the same order: invalid cell, number or boolean, then trimmed
 * text; other types, dates among them, give nullopt. mobile() builds on whole().
 */
#include "upkeep/SheetCellValue.h"

#include <QDate>
#include <cmath>
#include <limits>

namespace {

// Whole numbers beyond 2^53 are no longer exact in a sheet's double.
constexpr double kExactLimit = 9007199254740992.0;

// A boolean counts as a number, so TRUE reads as 1.
bool isNumber(const QVariant &cell)
{
    return cell.typeId() == QMetaType::Double || cell.typeId() == QMetaType::Bool;
}

} // namespace

std::optional<qint64> SheetCellValue::whole(const QVariant &cell)
{
    if (!cell.isValid())
        return 0;
    if (isNumber(cell)) {
        const double value = cell.toDouble();
        // 1.5 fails the first test, and so does NaN, which never equals itself; infinity fails the
        // second. The range check also keeps the cast to qint64 defined.
        if (std::trunc(value) != value || std::fabs(value) > kExactLimit)
            return std::nullopt;
        return qint64(value);
    }
    if (cell.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString trimmed = cell.toString().trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    // The text must be an integer as a whole: "12.0", "1 2" and a value too big for qint64 all
    // give nullopt.
    const qint64 value = trimmed.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> SheetCellValue::real(const QVariant &cell)
{
    if (!cell.isValid())
        return 0.0;
    if (isNumber(cell))
        return cell.toDouble();
    if (cell.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString trimmed = cell.toString().trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

QString SheetCellValue::text(const QVariant &cell)
{
    if (!cell.isValid())
        return QString();
    if (cell.typeId() == QMetaType::QDate)
        return cell.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    // Fifteen significant digits hide binary rounding: 12.0 gives "12" and 0.1 + 0.2 gives "0.3".
    if (cell.typeId() == QMetaType::Double)
        return QString::number(cell.toDouble(), 'g', 15);
    return cell.toString();
}

QString SheetCellValue::mobile(const QVariant &cell)
{
    constexpr int kDigits = 10;
    const std::optional<qint64> number = whole(cell);
    // The smallest qint64 has no positive counterpart, so negating it below would overflow.
    if (!number || *number == std::numeric_limits<qint64>::min())
        return QString();
    const QString digits = QString::number(*number < 0 ? -*number : *number);
    return digits.size() == kDigits ? digits : QString();
}
