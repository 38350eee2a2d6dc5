/*
 * Pins down the results of the text and number routines, mostly with tables of inputs and expected
 * outputs. Nearly all of them are static and called through the alias P; the split-string parsers
 * need an object because they report bad pieces through it, and RecordingProcedures collects those
 * reports. Much of the checking concerns limits, where the routines differ: a value that does not
 * fit may be clamped, answered as 0, thrown as AmountOutOfRange or reported. Code that moves from
 * one routine to another has to allow for that difference.
 */
#include "RecordingProcedures.h"
#include "platform/money/AmountOutOfRange.h"
#include "support/QtPrinters.h"

#include <QColor>
#include <QFont>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

using P = TextNumberProcedures;

// ---- Amount in words ----------------------------------------------------------

struct WordsCase
{
    qint64 number;
    // UTF-16 text ending in a zero unit, which fromUtf16 relies on to find the length.
    const char16_t *words;
};

class AmountInWordsTest : public testing::TestWithParam<WordsCase>
{
};

TEST_P(AmountInWordsTest, WritesTheAmountInPersianWords)
{
    EXPECT_EQ(P::Pro_ConvertToAlpha(GetParam().number), QString::fromUtf16(GetParam().words));
}

// The sign is dropped, so -1234 reads like 1234. Groups of three that are zero are skipped:
// 2000005 has no word for thousands. A single thousand keeps its "يك", while 100 is plain "صد".
// The smallest qint64 ends in 808 and the largest in 807; its magnitude does not fit a qint64, so
// simply negating the number would overflow.
INSTANTIATE_TEST_SUITE_P(
    Amounts, AmountInWordsTest,
    testing::Values(
        WordsCase{0, u"صفر"},
        WordsCase{19, u"نوزده"},
        WordsCase{20, u"بيست"},
        WordsCase{21, u"بيست و يك"},
        WordsCase{100, u"صد"},
        WordsCase{110, u"صد و ده"},
        WordsCase{1000, u"يك هزار"},
        WordsCase{1234, u"يك هزار و دويست و سي و چهار"},
        WordsCase{1000000, u"يك ميليون"},
        WordsCase{1001000, u"يك ميليون و يك هزار"},
        WordsCase{2000005, u"دو ميليون و پنج"},
        WordsCase{1000000000, u"يك ميليارد"},
        WordsCase{1000000000000, u"يك بيليون"},
        WordsCase{1000000000000000, u"يك تريليارد"},
        WordsCase{-1234, u"يك هزار و دويست و سي و چهار"},
        WordsCase{-1000000, u"يك ميليون"},
        WordsCase{std::numeric_limits<qint64>::max(),
                  u"نه تريليون و دويست و بيست و سه تريليارد و سيصد و هفتاد و دو بيليون و "
                  u"سي و شش ميليارد و هشتصد و پنجاه و چهار ميليون و هفتصد و هفتاد و پنج هزار و "
                  u"هشتصد و هفت"},
        WordsCase{std::numeric_limits<qint64>::min(),
                  u"نه تريليون و دويست و بيست و سه تريليارد و سيصد و هفتاد و دو بيليون و "
                  u"سي و شش ميليارد و هشتصد و پنجاه و چهار ميليون و هفتصد و هفتاد و پنج هزار و "
                  u"هشتصد و هشت"}));

// ---- Thousands separators -------------------------------------------------------

TEST(SeparatorsTest, GroupsTheWholePartAndKeepsTheSign)
{
    // Separators already present are removed before grouping, so "1,2,3,4" becomes "1,234".
    // Whatever follows a point or a slash is cut off, not rounded. A minus inside the text moves
    // to the front, which turns "12-34" into "-1,234", and a leading plus is kept.
    const struct
    {
        const char *in;
        const char *out;
    } cases[] = {
        {"7654321", "7,654,321"},
        {"-1234", "-1,234"},
        {"1234.56", "1,234"},
        {"1234/56", "1,234"},
        {"1,2,3,4", "1,234"},
        {"123", "123"},
        {"", ""},
        {"+5000", "+5,000"},
        {"12-34", "-1,234"},
        {"123456789012345678", "123,456,789,012,345,678"},
        // five separators at most: a nineteenth digit stays in the first group
        {"9223372036854775807", "9223,372,036,854,775,807"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(P::PRO_Bakhsh_Text(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(SeparatorsTest, RemovingSeparatorsUndoesGrouping)
{
    EXPECT_EQ(P::PRO_Del_SimiCal_Tx(QStringLiteral("-7,654,321")), QStringLiteral("-7654321"));
    // Text without separators comes back as it was, space included.
    EXPECT_EQ(P::PRO_Del_SimiCal_Tx(QStringLiteral("حساب 12")), QStringLiteral("حساب 12"));
}

// ---- Rounding and powers ---------------------------------------------------------

TEST(RoundWithLenDecTest, RoundsHalvesAwayFromZeroAsTheNumberReads)
{
    // As a double, 2.675 lies just below its decimal value, so rounding the binary value would
    // give 2.67; the expected 2.68 follows the digits as written. Decimals of 0 and 10 both leave
    // 2.5678 unchanged, so 0 does not mean rounding to a whole number. 0.99996 carries through to
    // 1.0.
    const struct
    {
        double in;
        quint16 decimals;
        double out;
    } cases[] = {
        {2.5678, 2, 2.57},       {2.5678, 0, 2.5678},          {2.5678, 10, 2.5678},
        {2.675, 2, 2.68},        {-2.675, 2, -2.68},           {0.125, 2, 0.13},
        {1.5, 4, 1.5},           {123456.78915, 4, 123456.7892}, {0.99996, 4, 1.0},
        {-0.00004, 4, 0.0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(P::PRO_RoundWithLenDec(c.in, c.decimals), c.out) << c.in << " to " << c.decimals;
}

TEST(PowerTest, PowerNum2NumFollowsTheSignRulesAndHitsExactPowers)
{
    // The cast to qint64 cuts off the fraction, so a power that came out slightly low, such as
    // 999.9999 for 1000, would fail here.
    for (int e = 0; e <= 15; ++e)
        EXPECT_EQ(qint64(P::PowerNum2Num(10, e)), qint64(std::pow(10.0, e))) << e;
    EXPECT_EQ(P::PowerNum2Num(-2, 3), -8.0);
    EXPECT_EQ(P::PowerNum2Num(-2, 2), 4.0);
    // The power is taken of 4 and the sign put back, giving -2, where std::pow would give NaN.
    EXPECT_EQ(P::PowerNum2Num(-4, 0.5), -2.0);   // non-integer exponent: negative
    // The zero exponent outranks the zero base, so the answer is 1. With -2 a zero base gives 0,
    // not the infinity of std::pow.
    EXPECT_EQ(P::PowerNum2Num(0, 0), 1.0);
    EXPECT_EQ(P::PowerNum2Num(0, -2), 0.0);
    EXPECT_EQ(P::PowerNum2Num(1e-16, 3), 0.0);   // tiny base counts as zero
    EXPECT_EQ(P::PowerNum2Num(7, 1e-16), 1.0);   // tiny exponent counts as zero
}

TEST(PowerTest, PowerOfTwoStaysInsideAnInteger)
{
    EXPECT_EQ(P::PRO_Power2Two(2, 10), 1024);
    EXPECT_EQ(P::PRO_Power2Two(2, 0), 1);
    // A negative exponent is treated like 0 and does not give a fraction.
    EXPECT_EQ(P::PRO_Power2Two(2, -3), 1);
    EXPECT_EQ(P::PRO_Power2Two(2, 30), 1 << 30);
    // 2 to the 30th is the last power that fits an int. The next, 2147483648, is one above INT_MAX
    // and is clamped to it.
    EXPECT_EQ(P::PRO_Power2Two(2, 31), INT_MAX);
}

// ---- Binary ---------------------------------------------------------------------

TEST(BinaryTest, DecimalToBinaryText)
{
    EXPECT_EQ(P::PRO_DecToBinStr(5), QStringLiteral("101"));
    // A minus sign goes before the magnitude; this is not two's complement.
    EXPECT_EQ(P::PRO_DecToBinStr(-5), QStringLiteral("-101"));
    // Zero alone fills 32 places; the other numbers are written without leading zeros.
    EXPECT_EQ(P::PRO_DecToBinStr(0), QString(32, QLatin1Char('0')));
    // The magnitude is 2 to the 31st, a 1 and 31 zeros, which an int cannot hold as a positive
    // value.
    EXPECT_EQ(P::PRO_DecToBinStr(INT_MIN), QStringLiteral("-1") + QString(31, QLatin1Char('0')));
}

TEST(BinaryTest, BinaryTextToDecimal)
{
    EXPECT_EQ(P::PRO_BinToDec(QStringLiteral("101")), 5);
    // One character other than 0 or 1 makes the whole text count as 0, so 0 can mean either zero
    // or unreadable input.
    EXPECT_EQ(P::PRO_BinToDec(QStringLiteral("102")), 0);
    EXPECT_EQ(P::PRO_BinToDec(QString()), 0);
    EXPECT_EQ(P::PRO_BinToDec(QStringLiteral("000101")), 5);
    EXPECT_EQ(P::PRO_BinToDec(QString(31, QLatin1Char('1'))), INT_MAX);
    EXPECT_EQ(P::PRO_BinToDec(QString(32, QLatin1Char('1'))), 0);   // beyond an Integer
    EXPECT_EQ(P::PRO_BinToDec(P::PRO_DecToBinStr(123456)), 123456);
}

// ---- Numbers picked out of texts ------------------------------------------------

TEST(ParsingTest, DigitsOfTheWholeTextAsOneNumber)
{
    // Digits are joined across whatever lies between them, and the minus is skipped like the
    // letters.
    EXPECT_EQ(P::PRO_GetNumbricFromString(QStringLiteral("a1b2-c3")), 123);
    EXPECT_EQ(P::PRO_GetNumbricFromString(QStringLiteral("بدون رقم")), 0);
    EXPECT_EQ(P::PRO_GetNumbricFromString(QStringLiteral("2147483647")), 2147483647);
    // Leading zeros do not count towards the limit, though the text has more digits than the
    // largest qint64.
    EXPECT_EQ(P::PRO_GetNumbricFromString(QStringLiteral("0000000000000000000042")), 42);
}

TEST(ParsingTest, DigitsPastThirtyTwoBitsAreAnsweredAndPastSixtyFourRefused)
{
    EXPECT_EQ(P::PRO_GetNumbricFromString(QStringLiteral("2147483648")), 2147483648LL);
    EXPECT_EQ(P::PRO_GetNumbricFromString(QStringLiteral("3000000000")), 3000000000LL);
    EXPECT_EQ(P::PRO_GetNumbricFromString(QStringLiteral("9223372036854775807")), LLONG_MAX);
    // The first is one above the largest qint64. The last has only single digits between its
    // dashes, but joined they make twenty and no longer fit.
    for (const char *tooLong : {"9223372036854775808", "99999999999999999999", "1-2-3-4-5-6-7-8-9-0-1-2-3-4-5-6-7-8-9-0"})
        EXPECT_THROW(P::PRO_GetNumbricFromString(QString::fromLatin1(tooLong)), AmountOutOfRange) << tooLong;
}

TEST(ParsingTest, FirstRunOfDigits)
{
    // The search ends with the first run, so 34 is ignored.
    EXPECT_EQ(P::PRO_GetIntFromStr(QStringLiteral("No. 12 of 34")), 12);
    EXPECT_EQ(P::PRO_GetIntFromStr(QStringLiteral("none")), 0);
    // A run too large for an int answers 0, with no exception as in PRO_GetNumbricFromString.
    EXPECT_EQ(P::PRO_GetIntFromStr(QStringLiteral("x99999999999")), 0);
}

TEST(ParsingTest, SplitStringStopsAtTheFirstPieceThatIsNoNumber)
{
    RecordingProcedures pro;
    // The empty piece before the first comma takes no element. The x ends the parse, so the 9
    // after it is not stored, and the result keeps the requested length of 5 with zeros in the
    // unused places.
    EXPECT_EQ(pro.PRO_GetNumFromStrWithSplitString(QStringLiteral(",12,7,x,9"), QStringLiteral(","), 5),
              QVector<int>({12, 7, 0, 0, 0}));
    ASSERT_EQ(pro.reports.size(), 1);
    EXPECT_FALSE(pro.reports.at(0).showDialog);
    // The report quotes the piece that could not be read.
    EXPECT_TRUE(pro.reports.at(0).englishError.contains(QLatin1Char('x')));
}

TEST(ParsingTest, SplitStringTrimsPiecesAndStopsAtTheArrayLength)
{
    RecordingProcedures pro;
    // Here a minus does count as a sign. The 7 lies beyond the third element and is dropped
    // without a report.
    EXPECT_EQ(pro.PRO_GetNumFromStrWithSplitString(QStringLiteral(" 4 ; -5 ;6;7"), QStringLiteral(";"), 3),
              QVector<int>({4, -5, 6}));
    EXPECT_EQ(pro.PRO_GetNumFromStrWithSplitString(QString(), QStringLiteral(","), 2), QVector<int>({0, 0}));
    EXPECT_TRUE(pro.reports.isEmpty());
}

TEST(ParsingTest, SplitString999StoresFromTheSecondElementWhenADelimiterFollows)
{
    RecordingProcedures pro;
    // "3x4" is one number; the digits after the last delimiter are not stored.
    EXPECT_EQ(pro.PRO_GetNumFromStrWithSplitString999(QStringLiteral(" a12,3x4,,56 "), QStringLiteral(","), 4),
              QVector<int>({0, 12, 34, 0}));
    // More numbers than elements: the surplus is dropped.
    EXPECT_EQ(pro.PRO_GetNumFromStrWithSplitString999(QStringLiteral("1,2,3,4,"), QStringLiteral(","), 3),
              QVector<int>({0, 1, 2}));
    EXPECT_TRUE(pro.reports.isEmpty());
}

TEST(ParsingTest, SplitString999KeepsReportingATooLargeNumber)
{
    RecordingProcedures pro;
    // One oversized number spoils the ones after it: 5 and 6 are not stored either, and each of
    // the three delimiters brings a report.
    EXPECT_EQ(pro.PRO_GetNumFromStrWithSplitString999(QStringLiteral("99999999999,5,6,"), QStringLiteral(","), 4),
              QVector<int>({0, 0, 0, 0}));
    ASSERT_EQ(pro.reports.size(), 3);
    for (const auto &r : pro.reports) {
        EXPECT_FALSE(r.showDialog);
        // The overflow is found without an exception, so the reporter gets a null pointer.
        EXPECT_FALSE(r.withException);
    }
}

// ---- Filters and trimming ---------------------------------------------------------

TEST(FilterTest, RemovesOneClassOfCharacters)
{
    const QString text = QStringLiteral("Ab1 (حساب) #2-z/۳");
    EXPECT_EQ(P::PRO_MinussEnglishValueFromStrInp(text), QStringLiteral("1 (حساب) #2-/۳"));
    // Only the digits 0 to 9 are removed; the Persian ۳ stays.
    EXPECT_EQ(P::PRO_MinussIntValueFromStrInp(text), QStringLiteral("Ab (حساب) #-z/۳"));
    // Point and comma do not belong to the symbols and remain.
    EXPECT_EQ(P::PRO_MinussSymbolValueFromStrInp(QStringLiteral("a!#$%&()*+-/<>?@^{}b.,")), QStringLiteral("ab.,"));
}

TEST(FilterTest, PadsWithZerosAndTrimsGivenCharacters)
{
    // The spaces are trimmed before the width is counted, so 42 gets three zeros.
    EXPECT_EQ(P::PRO_MergeZero2Str(QStringLiteral(" 42 "), 5), QStringLiteral("00042"));
    // The width is a minimum: longer text is not cut.
    EXPECT_EQ(P::PRO_MergeZero2Str(QStringLiteral("123456"), 3), QStringLiteral("123456"));
    EXPECT_EQ(P::PRO_MergeZero2Str(QStringLiteral("7"), 0), QStringLiteral("7"));

    const QString s = QStringLiteral("-_a-b_-");
    // A set of characters, not a sequence: each one is stripped in whatever order it occurs. The
    // dash between a and b survives the end trims and falls only to PRO_TrimCharAll.
    const QString chars = QStringLiteral("-_");
    EXPECT_EQ(P::PRO_TrimCharLeft(s, chars), QStringLiteral("a-b_-"));
    EXPECT_EQ(P::PRO_TrimCharRight(s, chars), QStringLiteral("-_a-b"));
    EXPECT_EQ(P::PRO_TrimChar(s, chars), QStringLiteral("a-b"));
    EXPECT_EQ(P::PRO_TrimCharAll(s, chars), QStringLiteral("ab"));
    // Text made up only of trimmed characters ends as an empty string.
    EXPECT_EQ(P::PRO_TrimChar(QStringLiteral("--__"), chars), QString());
}

// ---- Fonts ------------------------------------------------------------------------

TEST(FontLineTest, WritesAndReadsBackNameSizeStylesAndColour)
{
    QFont font(QStringLiteral("Vazirmatn"), 11);
    font.setBold(true);
    font.setUnderline(true);
    const QString line = P::PRO_FontToString(font, QColor(0, 0, 128));
    // The styles are joined by a bar and the colour is written in hexadecimal, blue 128 being 80.
    EXPECT_EQ(line, QStringLiteral("\"Vazirmatn\", 11, [Bold|Underline], [#000080]"));

    // Family, size, styles and colour all start out different from the line, so each has to be
    // overwritten. Italic is set because a style the line does not name must be cleared.
    QFont read(QStringLiteral("Other"), 8);
    read.setItalic(true);
    QColor colour(Qt::red);
    ASSERT_TRUE(P::PRO_StringToFont(line, read, colour));
    EXPECT_EQ(read.family(), QStringLiteral("Vazirmatn"));
    EXPECT_EQ(read.pointSize(), 11);
    EXPECT_TRUE(read.bold());
    EXPECT_TRUE(read.underline());
    EXPECT_FALSE(read.italic());
    EXPECT_EQ(colour, QColor(0, 0, 128));

    // A line in another form is refused, and the font keeps the family read before.
    EXPECT_FALSE(P::PRO_StringToFont(QStringLiteral("Vazirmatn 11"), read, colour));
    EXPECT_EQ(read.family(), QStringLiteral("Vazirmatn"));
}

} // namespace
