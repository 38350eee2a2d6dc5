/*
 * Checks both forms of the scrambler against fixed results and by round trips. PRO_EncStr and
 * PRO_DecStr turn a text into hex digits and back, while PRO_EnTxt and PRO_DeTxt do the same for
 * bytes in a Base64 form. Text that can't be decoded gives an empty result, not an exception.
 */
#include "platform/text/TextScrambler.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The constants the delivered files were scrambled with.
const TextScrambler stored(TextScrambler::DefaultAddend, TextScrambler::DefaultMultiplier);

TEST(TextScramblerTest, StoredConstantsGiveTheKnownScrambledForms)
{
    // These literals pin the stored format. A round trip alone would still pass if both directions
    // changed together, and existing texts would no longer be readable.
    EXPECT_EQ(stored.PRO_EncStr(QStringLiteral("سلام"), TextScrambler::DefaultKey), QStringLiteral("AB62B7313D4A675C"));
    EXPECT_EQ(stored.PRO_EncStr(QStringLiteral("SELECT 1"), TextScrambler::DefaultKey), QStringLiteral("20CD700005D86AE5"));
    EXPECT_EQ(stored.PRO_DecStr(QStringLiteral("20CD700005D86AE5"), TextScrambler::DefaultKey), QStringLiteral("SELECT 1"));
    // Small constants, worked by hand: the running key moves on the scrambled byte.
    EXPECT_EQ(TextScrambler(0, 1).PRO_EncStr(QStringLiteral("abc"), 1), QStringLiteral("619D9C"));
}

TEST(TextScramblerTest, RoundTripsAnyTextAsTwoHexDigitsPerUtf8Byte)
{
    const QString texts[] = {QString(), QStringLiteral("SELECT 1"),
                             QStringLiteral("CREATE PROCEDURE AV_Acc\r\n-- حساب ها و انبار\r\nGO"),
                             QStringLiteral("ی ك ۱۲۳ 😀")};
    // The ends of the 16-bit range are included, where arithmetic on the key is most likely to go
    // wrong.
    const quint16 keys[] = {0, 1, 0xFFFF, TextScrambler::builtInKey()};
    const TextScrambler scrambler;
    for (const QString &text : texts) {
        for (const quint16 key : keys) {
            const QString scrambled = scrambler.PRO_EncStr(text, key);
            // The length counts bytes, not characters: SELECT 1 gives 16 digits, and a single
            // emoji of four UTF-8 bytes gives 8.
            EXPECT_EQ(scrambled.size(), 2 * text.toUtf8().size());
            EXPECT_EQ(scrambled, scrambled.toUpper());
            EXPECT_EQ(scrambler.PRO_DecStr(scrambled, key), text) << key;
        }
    }
}

TEST(TextScramblerTest, AnotherKeyGivesOtherBytes)
{
    const QString text = QStringLiteral("پایگاه داده");
    const QString scrambled = stored.PRO_EncStr(text, 1000);
    EXPECT_NE(stored.PRO_EncStr(text, 1001), scrambled);
    EXPECT_NE(stored.PRO_DecStr(scrambled, 1001), text);
}

TEST(TextScramblerTest, ReadsLowerCaseIgnoresALastSingleDigitAndRefusesNonHex)
{
    const QString scrambled = stored.PRO_EncStr(QStringLiteral("SELECT 1"), 7);
    EXPECT_EQ(stored.PRO_DecStr(scrambled.toLower(), 7), QStringLiteral("SELECT 1"));
    EXPECT_EQ(stored.PRO_DecStr(scrambled + QLatin1Char('A'), 7), QStringLiteral("SELECT 1"));
    EXPECT_EQ(stored.PRO_DecStr(QStringLiteral("4G"), 7), QString());
    // The blank replaces the fifth digit, so the length stays even and only the character itself
    // can be the reason. The good digits before it are not returned either.
    EXPECT_EQ(stored.PRO_DecStr(scrambled.left(4) + QStringLiteral(" ") + scrambled.mid(5), 7), QString());
}

TEST(TextScramblerTest, EightBitVariantRoundTripsThroughItsBase64Form)
{
    const TextScrambler::TEnDe_Inp params{52845, 22719};
    EXPECT_EQ(TextScrambler::PRO_EnTxt("Hello", 0x1234, params), QByteArray("aZuPTFE"));
    EXPECT_EQ(TextScrambler::PRO_EnTxt("Hello", 0x1234, {-3, -7}), QByteArray("a1ayixL"));
    // The length is given because the first byte is zero and would end a C string at once: 2 + 7 +
    // 2 = 11 bytes.
    const QByteArray text("\x00\xFFpersian\xD8\xA7", 11);
    for (int n = 0; n <= text.size(); ++n) {
        const QByteArray part = text.left(n);
        const QByteArray scrambled = TextScrambler::PRO_EnTxt(part, 77, params);
        // Base64 without padding: 1, 2 and 3 bytes give 2, 3 and 4 characters. Lengths 0 to 11
        // meet each remainder of three several times.
        EXPECT_EQ(scrambled.size(), (4 * n + 2) / 3) << n;
        EXPECT_EQ(TextScrambler::PRO_DeTxt(scrambled, 77, params), part) << n;
    }
    // Four characters make three bytes, and the fifth carries only six bits, less than a byte. The
    // whole text is refused, not just its end.
    EXPECT_EQ(TextScrambler::PRO_DeTxt("abcde", 77, params), QByteArray());   // a lone last character
    EXPECT_EQ(TextScrambler::PRO_DeTxt("ab*d", 77, params), QByteArray());
}

TEST(TextScramblerTest, BitInversionIsItsOwnInverse)
{
    // Each 16-bit unit has all its bits turned over: 0x0041 becomes 0xFFBE.
    EXPECT_EQ(TextScrambler::PRO_EnDeCrypt(QStringLiteral("A")), QString(QChar(char16_t(0xFFBE))));
    const QString text = QStringLiteral("رمز 123");
    EXPECT_EQ(TextScrambler::PRO_EnDeCrypt(TextScrambler::PRO_EnDeCrypt(text)), text);
}

} // namespace
