/*
 * Derives the values that identify an invoice: its time in Unix milliseconds from a solar date,
 * its serial in hexadecimal, and the tax id with its check digit. MakeTaxId joins the memory id,
 * day number and serial in hexadecimal, while checkText writes the same three in decimal for the
 * check digit, so a change to one must be matched in the other. Unusable dates and serials throw
 * TaxDataError.
 */
#include "tax/TaxInvoiceIdentity.h"

#include "platform/dates/SolarCalendar.h"
#include "tax/TaxDataError.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTimeZone>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace {

// Verhoeff's tables: multiplication in the dihedral group D5, the position
// permutation and the inverse.
constexpr int kMultiply[10][10] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 0, 6, 7, 8, 9, 5}, {2, 3, 4, 0, 1, 7, 8, 9, 5, 6},
    {3, 4, 0, 1, 2, 8, 9, 5, 6, 7}, {4, 0, 1, 2, 3, 9, 5, 6, 7, 8}, {5, 9, 8, 7, 6, 0, 4, 3, 2, 1},
    {6, 5, 9, 8, 7, 1, 0, 4, 3, 2}, {7, 6, 5, 9, 8, 2, 1, 0, 4, 3}, {8, 7, 6, 5, 9, 3, 2, 1, 0, 4},
    {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}};
constexpr int kPermute[8][10] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 5, 7, 6, 2, 8, 3, 0, 9, 4}, {5, 8, 0, 3, 7, 9, 6, 1, 4, 2},
    {8, 9, 1, 6, 0, 4, 3, 5, 2, 7}, {9, 4, 5, 3, 1, 2, 6, 8, 7, 0}, {4, 2, 8, 6, 5, 7, 3, 9, 0, 1},
    {2, 7, 9, 3, 8, 0, 6, 4, 1, 5}, {7, 0, 4, 6, 9, 1, 3, 2, 5, 8}};
// For example, kMultiply[1][4] is 0, so the inverse of 1 is 4.
constexpr int kInverse[10] = {0, 4, 3, 2, 1, 5, 6, 7, 8, 9};

[[noreturn]] void badDate(const QString &date)
{
    throw TaxDataError(QStringLiteral("The invoice date is not a solar date: %1").arg(date).toStdString());
}

QDate gregorianOf(const QString &solarDate)
{
    const QString trimmed = solarDate.trimmed();
    // Eight characters or fewer are refused before parsing: "1403/1/1" has 8 and fails,
    // "1403/01/01" has 10 and goes on.
    if (trimmed.size() <= 8)
        badDate(solarDate);
    const QDate date = SolarCalendar::toGregorian(SolarCalendar::parse(trimmed));
    if (!date.isValid())
        badDate(solarDate);
    return date;
}

} // namespace

QString TaxInvoiceIdentity::SolarToGregorianText(const QString &solarDate)
{
    return gregorianOf(solarDate).toString(u"yyyy/MM/dd"_s);
}

qint64 TaxInvoiceIdentity::SolarDateToUnixMs(const QString &solarDate, const QTime &localTimeOfDay)
{
    // The local time is first read as if it were UTC, then the fixed offset of 3 hours 30 minutes
    // (12,600,000 ms) is taken off: 12:00 becomes 08:30 UTC. The machine's own time zone plays no
    // part in this step.
    const QDateTime moment(gregorianOf(solarDate), localTimeOfDay, Qt::UTC);
    return moment.toMSecsSinceEpoch() - (3 * 60 + 30) * 60 * 1000;
}

qint64 TaxInvoiceIdentity::SolarDateToUnixMs(const QString &solarDate)
{
    return SolarDateToUnixMs(solarDate, QTime::currentTime());
}

qint64 TaxInvoiceIdentity::UtcNowUnixMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QString TaxInvoiceIdentity::lastHexDigits(qint64 value, int count)
{
    // Padding to 16 digits first means there is enough to cut from: 255 with a count of 10 gives
    // "00000000FF". Higher digits of a larger value are dropped.
    return QStringLiteral("%1").arg(quint64(value), 16, 16, QLatin1Char('0')).toUpper().right(count);
}

QString TaxInvoiceIdentity::inno(qint64 serial)
{
    return lastHexDigits(serial, 10);
}

QString TaxInvoiceIdentity::checkText(const QString &memoryId, qint64 serial, qint64 invoiceTimeMs)
{
    QString text;
    // A character other than 0 to 9 becomes its decimal code, so "A1" turns into "651". Day 20000
    // then adds "020000" and serial 255 adds "000000000255". These widths are minimums, so longer
    // numbers are not cut.
    for (const QChar c : memoryId)
        text += c >= u'0' && c <= u'9' ? QString(c) : QString::number(c.unicode());
    text += QStringLiteral("%1").arg(invoiceTimeMs / DayMs, 6, 10, QLatin1Char('0'));
    text += QStringLiteral("%1").arg(serial, 12, 10, QLatin1Char('0'));
    return text;
}

QString TaxInvoiceIdentity::MakeTaxId(const QString &memoryId, qint64 serial, qint64 invoiceTimeMs)
{
    // Adds 16 characters to the memory id: five for the day, ten for the serial and one check
    // digit. Day 20000 gives "04E20".
    return memoryId + lastHexDigits(invoiceTimeMs / DayMs, 5) + lastHexDigits(serial, 10)
           + TaxIdCheckDigit(checkText(memoryId, serial, invoiceTimeMs));
}

QChar TaxInvoiceIdentity::TaxIdCheckDigit(const QString &digits)
{
    // The generation step: the text with a 0 appended, from its last digit.
    const QString text = digits + u'0';
    int check = 0;
    // For "236" the text is "2360", and from its last digit check goes 0, 3, 1, 2; the inverse of
    // 2 is 3, so the digit is '3'.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int digit = text.at(text.size() - 1 - i).digitValue();
        if (digit < 0 || digit > 9)
            throw TaxDataError("The check text holds a character that is no digit");
        check = kMultiply[check][kPermute[i % 8][digit]];
    }
    return QChar(u'0' + kInverse[check]);
}

qint64 TaxInvoiceIdentity::serialOf(const QString &text)
{
    bool ok = false;
    const qint64 serial = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw TaxDataError(QStringLiteral("The invoice serial is not a number: %1").arg(text).toStdString());
    return serial;
}

QString TaxInvoiceIdentity::lastResortSerial()
{
    // The draw runs from 0 to 9,999,999, so the result lies between 1000000000 and 1009999999 and
    // has ten digits.
    return QString::number(qint64(QRandomGenerator::global()->bounded(10000000)) + 1000000000);
}

QString TaxInvoiceIdentity::newUid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
