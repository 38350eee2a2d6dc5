/*
 * Turns the value of a report expression into printed text, choosing a branch by the format name
 * and falling back to a plain form that depends on the value's type.
 */
#include "ReportValueFormat.h"

#include "platform/dates/SolarCalendar.h"
#include "platform/widgets/DisplayFormat.h"

#include <QDate>
#include <QDateTime>

namespace {

bool isDate(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::QDate || type == QMetaType::QDateTime;
}

QString plain(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
        // A double that survives the round trip through qint64 loses its decimals: 12.0 prints as
        // "12", while 12.5 comes back as 12 and prints as "12.50".
        if (number == double(qint64(number)))
            return QString::number(qint64(number));
        return QString::number(number, 'f', 2);
    }
    return value.toString();
}

} // namespace

QString ReportValueFormat::format(const QVariant &value, const QString &format)
{
    if (value.isNull())
        return {};
    if (format == QLatin1String("money"))
        return DisplayFormat::format(value, QStringLiteral("#,##0"));
    if (format == QLatin1String("number"))
        return DisplayFormat::format(value, QStringLiteral("#,##0.##"));
    // Of a date with a time only the date is kept.
    if (format == QLatin1String("solar") && isDate(value))
        return SolarCalendar::format(SolarCalendar::fromGregorian(value.toDate()));
    return plain(value);
}
