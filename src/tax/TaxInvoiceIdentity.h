#pragma once

#include <QString>
#include <QTime>

// The values the tax client computes for an invoice itself: the 22-character
// tax id with its Verhoeff check digit, the serial as the service writes it
// (`inno`), the invoice and sending times in milliseconds since 1970, and a
// packet's uid. Solar dates convert through the program's solar calendar;
// a date that is not a solar date "yyyy/mm/dd" throws TaxDataError.
class TaxInvoiceIdentity
{
public:
    static QString SolarToGregorianText(const QString &solarDate);
    // The solar date at the given local time of day, less 3 h 30 min.
    static qint64 SolarDateToUnixMs(const QString &solarDate, const QTime &localTimeOfDay);
    static qint64 SolarDateToUnixMs(const QString &solarDate);
    static qint64 UtcNowUnixMs();

    static QString MakeTaxId(const QString &memoryId, qint64 serial, qint64 invoiceTimeMs);
    // The digits the check digit is computed over.
    static QString checkText(const QString &memoryId, qint64 serial, qint64 invoiceTimeMs);
    static QChar TaxIdCheckDigit(const QString &digits);
    // Ten upper-case hexadecimal digits of the serial.
    static QString inno(qint64 serial);
    // A decimal serial; throws TaxDataError for any other text.
    static qint64 serialOf(const QString &text);
    // A random serial from 1,000,000,000 to 1,009,999,999, for an invoice
    // that came without one.
    static QString lastResortSerial();
    // 36 upper-case characters 8-4-4-4-12, without braces.
    static QString newUid();

    static constexpr qint64 DayMs = 86400000;

private:
    static QString lastHexDigits(qint64 value, int count);
};
