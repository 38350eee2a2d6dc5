/*
 * Checks how a tax id is put together from a six-character prefix, an invoice serial and a time in
 * Unix milliseconds, and how the dates and serials that feed it are made. The expected id has 22
 * characters: the prefix, the UTC day number in five hex digits, the serial in ten, and a Verhoeff
 * digit. That digit is computed over a separate decimal text of the same parts. Malformed dates,
 * serials and check texts must throw TaxDataError.
 */
#include "tax/TaxDataError.h"
#include "tax/TaxInvoiceIdentity.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(TaxInvoiceIdentity, MakesTheTaxIdOfTheHandWorkedCase)
{
    // Letters enter the check text as character codes (A is 65, B 66, C 67) and digits as they
    // are, so A1B2C3 gives 651662673; six day digits and twelve serial digits follow.
    EXPECT_EQ(TaxInvoiceIdentity::checkText(u"A1B2C3"_s, 1, 0), u"651662673000000000000000001"_s);
    // Verhoeff over 651662673000000000000000001 gives 3.
    EXPECT_EQ(TaxInvoiceIdentity::TaxIdCheckDigit(u"651662673000000000000000001"_s), u'3');
    EXPECT_EQ(TaxInvoiceIdentity::MakeTaxId(u"A1B2C3"_s, 1, 0), u"A1B2C30000000000000013"_s);
}

TEST(TaxInvoiceIdentity, CheckDigitIsStandardVerhoeff)
{
    // Published examples of the scheme: 236 → 3, 12345 → 1, 142857 → 0.
    const QList<QPair<QString, QChar>> cases = {{u"236"_s, u'3'}, {u"12345"_s, u'1'}, {u"142857"_s, u'0'}};
    for (const auto &[digits, check] : cases)
        EXPECT_EQ(TaxInvoiceIdentity::TaxIdCheckDigit(digits), check) << digits.toStdString();
    EXPECT_THROW(TaxInvoiceIdentity::TaxIdCheckDigit(u"12a"_s), TaxDataError);
}

TEST(TaxInvoiceIdentity, DayNumberChangesExactlyAtMidnightUtc)
{
    const qint64 k = 19723;
    const QString atDay = TaxInvoiceIdentity::MakeTaxId(u"ABC123"_s, 5, k * TaxInvoiceIdentity::DayMs);
    const QString before = TaxInvoiceIdentity::MakeTaxId(u"ABC123"_s, 5, k * TaxInvoiceIdentity::DayMs - 1);
    // Day 19723 is 04D0B in hex; one millisecond earlier the field must read 04D0A.
    EXPECT_EQ(atDay.mid(6, 5), QStringLiteral("%1").arg(k, 5, 16, QLatin1Char('0')).toUpper());
    EXPECT_EQ(before.mid(6, 5), QStringLiteral("%1").arg(k - 1, 5, 16, QLatin1Char('0')).toUpper());
    // The check text holds the day in decimal, after the nine digits this prefix expands to.
    EXPECT_EQ(TaxInvoiceIdentity::checkText(u"ABC123"_s, 5, k * TaxInvoiceIdentity::DayMs).mid(9, 6), u"019723"_s);
}

TEST(TaxInvoiceIdentity, LongSerialsKeepTheirLastTenHexDigits)
{
    // In hex this is 10000000ABC, eleven digits, so the leading 1 falls outside the ten-digit
    // field.
    const qint64 serial = (qint64(1) << 40) + 0xABC;
    EXPECT_EQ(TaxInvoiceIdentity::inno(serial), u"0000000ABC"_s);
    EXPECT_EQ(TaxInvoiceIdentity::MakeTaxId(u"A1B2C3"_s, serial, 0).mid(11, 10), u"0000000ABC"_s);
    EXPECT_EQ(TaxInvoiceIdentity::inno(1000000000), u"003B9ACA00"_s);
    // The check text writes the serial whole.
    EXPECT_TRUE(TaxInvoiceIdentity::checkText(u"A1B2C3"_s, serial, 0).endsWith(QString::number(serial)));
}

TEST(TaxInvoiceIdentity, SolarDatesConvertThroughTheCalendar)
{
    const QList<QPair<QString, QString>> cases = {
        {u"1402/01/01"_s, u"2023/03/21"_s}, {u"1402/10/11"_s, u"2024/01/01"_s}, {u"1402/10/12"_s, u"2024/01/02"_s},
        {u"1403/10/11"_s, u"2024/12/31"_s}, {u"1403/12/30"_s, u"2025/03/20"_s},
        // The rule of four years would say 2029/03/21 here.
        {u"1408/01/01"_s, u"2029/03/20"_s}};
    for (const auto &[solar, gregorian] : cases)
        EXPECT_EQ(TaxInvoiceIdentity::SolarToGregorianText(solar), gregorian) << solar.toStdString();
}

TEST(TaxInvoiceIdentity, ShortOrNonDigitDatesFailTheSend)
{
    // In turn: empty, unpadded, without slashes, a letter in the month, and a month past 12.
    for (const QString &date : {u""_s, u"1402/1/1"_s, u"14020101"_s, u"1402/0a/01"_s, u"1402/13/01"_s})
        EXPECT_THROW(TaxInvoiceIdentity::SolarDateToUnixMs(date, QTime(12, 0)), TaxDataError) << date.toStdString();
    EXPECT_THROW(TaxInvoiceIdentity::serialOf(u"12x"_s), TaxDataError);
}

TEST(TaxInvoiceIdentity, InvoiceTimeIsTheLocalTimeLessThreeAndAHalfHours)
{
    // 1402/01/01 = 2023-03-21; at 12:00 local that is 08:30 UTC.
    const qint64 noon = TaxInvoiceIdentity::SolarDateToUnixMs(u"1402/01/01"_s, QTime(12, 0));
    EXPECT_EQ(noon, QDateTime(QDate(2023, 3, 21), QTime(8, 30), Qt::UTC).toMSecsSinceEpoch());
    // Sent at 02:00 local, the invoice falls on the previous UTC day.
    const qint64 early = TaxInvoiceIdentity::SolarDateToUnixMs(u"1402/01/01"_s, QTime(2, 0));
    // 02:00 less 3:30 is 22:30 UTC on 20 March, so dividing by DayMs gives one day less than for
    // noon.
    EXPECT_EQ(early / TaxInvoiceIdentity::DayMs, noon / TaxInvoiceIdentity::DayMs - 1);
}

TEST(TaxInvoiceIdentity, UidsAndLastResortSerials)
{
    const QString uid = TaxInvoiceIdentity::newUid();
    EXPECT_TRUE(QRegularExpression(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s).match(uid).hasMatch());
    EXPECT_NE(uid, TaxInvoiceIdentity::newUid());
    for (int i = 0; i < 50; ++i) {
        const qint64 serial = TaxInvoiceIdentity::lastResortSerial().toLongLong();
        // Both bounds are inclusive, which keeps these serials at ten decimal digits.
        EXPECT_GE(serial, 1000000000);
        EXPECT_LE(serial, 1009999999);
    }
}
