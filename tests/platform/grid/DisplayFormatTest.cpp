/*
 * Drives DisplayFormat both ways: values of several QVariant types are turned into grid text by a
 * pattern, and typed text is turned back into numbers. The formatting test walks one table of
 * value, pattern and expected text, so a new case is one more row. The parsing test checks Persian
 * and Arabic digits and separators, and input that must give no number.
 */
#include "platform/widgets/DisplayFormat.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct FormatCase
{
    // The stored type matters as much as the figure: signed, unsigned, double and text values each
    // need their own rows.
    QVariant value;
    const char *pattern;
    const char *shown;
};

TEST(DisplayFormat, FormatsAsTheGridsShowNumbers)
{
    const FormatCase cases[] = {
        {qint64(1250000), "###,", "1,250,000"},
        {qint64(0), "###,", ""},                       // all-optional digits hide a zero
        {qint64(0), "#,##0", "0"},
        {qint64(-1234567), "###,", "-1,234,567"},
        {qint64(999), "###,", "999"},
        {std::numeric_limits<qint64>::min(), "###,", "-9,223,372,036,854,775,808"},
        {qint64(9007199254740993LL), "###,", "9,007,199,254,740,993"},   // no trip through a double
        {QStringLiteral("1500"), "###,", "1,500"},
        {QStringLiteral("بدون عدد"), "###,", "بدون عدد"},
        {1234.6, "###,", "1,235"},
        {12.5, "##.##", "12.5"},
        {0.5, "##.##", ".5"},
        {2.0, "###.##", "2"},
        {3.14159, "0.00", "3.14"},
        {-0.001, "##.##", ""},
        {QVariant(), "###,", ""},
        {qint64(42), "", "42"},
        // Figures past the signed 64-bit range show as what they are.
        {QVariant::fromValue<quint64>(9223372036854775808ULL), "###,", "9,223,372,036,854,775,808"},
        {9223372036854775808.0, "###,", "9,223,372,036,854,775,808"},
        {-1e19, "###,", "-10,000,000,000,000,000,000"},
        {QStringLiteral("9223372036854775808"), "###,", "9,223,372,036,854,775,808"},
    };
    // Patterns and expected texts are narrow literals, so they pass through fromUtf8 to keep the
    // Persian text intact.
    for (const FormatCase &c : cases)
        EXPECT_EQ(DisplayFormat::format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.shown))
            << c.value.toString().toStdString() << " with " << c.pattern;
}

TEST(DisplayFormat, ReadsWhatUsersTypeIntoAmountCells)
{
    EXPECT_EQ(DisplayFormat::parseInteger(QStringLiteral("1,250,000")), 1250000);
    EXPECT_EQ(DisplayFormat::parseInteger(QStringLiteral("۱٬۲۵۰")), 1250);
    EXPECT_EQ(DisplayFormat::parseInteger(QStringLiteral(" -٣٤ ")), -34);
    // Empty input gives an empty optional, which callers can tell apart from a typed 0.
    EXPECT_FALSE(DisplayFormat::parseInteger(QString()).has_value());
    EXPECT_FALSE(DisplayFormat::parseInteger(QStringLiteral("12a")).has_value());
    EXPECT_EQ(DisplayFormat::parseReal(QStringLiteral("۲٫۵")), 2.5);
    EXPECT_EQ(DisplayFormat::groupThousands(1000), QStringLiteral("1,000"));
}

} // namespace
