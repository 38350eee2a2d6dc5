/*
 * Scrambles text by XOR of each byte with the high byte of a 16-bit running key that moves on with
 * every scrambled byte. One pair of methods works on UTF-8 and hexadecimal digits with the
 * constants held in the object; the static pair takes its running-key parameters from the caller
 * and writes six bits to a character. The build settings are parsed while compiling and supply the
 * default constants and the built-in key. A text must be read back with the key and parameters it
 * was written with.
 */
#include "TextScrambler.h"

// Build settings arrive as string literals; empty means the default.
#ifndef VARDA_SCRAMBLER_KEY
#define VARDA_SCRAMBLER_KEY ""
#endif
#ifndef VARDA_SCRAMBLER_ADDEND
#define VARDA_SCRAMBLER_ADDEND ""
#endif
#ifndef VARDA_SCRAMBLER_MULTIPLIER
#define VARDA_SCRAMBLER_MULTIPLIER ""
#endif

namespace {

struct BuildSetting
{
    bool valid;
    quint16 value;
};

// Decimal or 0x-hexadecimal, 0..65535; checked while compiling.
constexpr BuildSetting parseSetting(const char *text, quint16 fallback)
{
    if (text[0] == '\0')
        return {true, fallback};
    int base = 10;
    int i = 0;
    // The prefix alone chooses the base: "0x1F" is read as 31, while "1F" is refused because F is
    // no decimal digit.
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        i = 2;
    }
    // Reached with nothing left only for a bare "0x", which is no number.
    if (text[i] == '\0')
        return {false, 0};
    unsigned value = 0;
    for (; text[i] != '\0'; ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= base)
            return {false, 0};
        value = value * unsigned(base) + unsigned(digit);
        // Checking after each digit also keeps the arithmetic from wrapping, since the value is at
        // most 65535 before the next multiplication. "70000" passes 7000 and is refused at the
        // last digit.
        if (value > 0xFFFF)
            return {false, 0};
    }
    return {true, quint16(value)};
}

constexpr BuildSetting kKey = parseSetting(VARDA_SCRAMBLER_KEY, TextScrambler::DefaultKey);
constexpr BuildSetting kAddend = parseSetting(VARDA_SCRAMBLER_ADDEND, TextScrambler::DefaultAddend);
constexpr BuildSetting kMultiplier = parseSetting(VARDA_SCRAMBLER_MULTIPLIER, TextScrambler::DefaultMultiplier);
// A bad setting stops the build here instead of giving a program that cannot read its stored
// texts.
static_assert(kKey.valid, "VARDA_SCRAMBLER_KEY must be empty or a number from 0 to 65535");
static_assert(kAddend.valid, "VARDA_SCRAMBLER_ADDEND must be empty or a number from 0 to 65535");
static_assert(kMultiplier.valid, "VARDA_SCRAMBLER_MULTIPLIER must be empty or a number from 0 to 65535");

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

quint8 highByte(quint16 key)
{
    return quint8(key >> 8);
}

int hexDigit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

// The position in the alphabet is the digit's value. The loop ends at 64 so that the literal's
// closing zero is never matched.
int base64Digit(char c)
{
    for (int i = 0; i < 64; ++i)
        if (kBase64[i] == c)
            return i;
    return -1;
}

// The running key of the 8-bit variant; computed in 32 bits and cut to 16.
quint16 nextTxtKey(quint16 key, quint8 scrambled, const TextScrambler::TEnDe_Inp &params)
{
    return quint16((quint32(key) + scrambled) * quint32(params.F01) + quint32(params.F02));
}

} // namespace

TextScrambler::TextScrambler()
    : TextScrambler(kAddend.value, kMultiplier.value)
{
}

TextScrambler::TextScrambler(quint16 addend, quint16 multiplier)
    : m_addend(addend), m_multiplier(multiplier)
{
}

quint16 TextScrambler::builtInKey()
{
    return kKey.value;
}

quint16 TextScrambler::nextKey(quint16 key, quint8 scrambled) const
{
    // Unsigned 32-bit arithmetic wraps, and cutting to 16 bits keeps the
    // result the same as 16-bit wrapping arithmetic would give.
    return quint16(quint32(m_addend) - (quint32(key) + scrambled) * quint32(m_multiplier));
}

// The text is scrambled as UTF-8, so a character outside ASCII gives more than one pair of digits.
// With key 0x0100, "A" (0x41) is combined with 0x01 and written as "40".
QString TextScrambler::PRO_EncStr(const QString &StrIn, quint16 KeyInp) const
{
    QByteArray bytes = StrIn.toUtf8();
    quint16 key = KeyInp;
    for (char &b : bytes) {
        const quint8 c = quint8(b) ^ highByte(key);
        b = char(c);
        // The key moves on with the scrambled byte, not the plain one, because that is the byte
        // the reader has at hand before it knows the text.
        key = nextKey(key, c);
    }
    return QString::fromLatin1(bytes.toHex()).toUpper();
}

QString TextScrambler::PRO_DecStr(const QString &StrIn, quint16 KeyInp) const
{
    // Lower-case digits are accepted too, since hexDigit knows only the upper-case ones.
    const QString hex = StrIn.toUpper();
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    quint16 key = KeyInp;
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        const int high = hexDigit(hex.at(i));
        const int low = hexDigit(hex.at(i + 1));
        // One bad pair drops everything decoded so far; no partial text is answered.
        if (high < 0 || low < 0)
            return QString();
        const quint8 c = quint8(high * 16 + low);
        bytes.append(char(c ^ highByte(key)));
        key = nextKey(key, c);
    }
    // A wrong key is not detected: bytes that are not valid UTF-8 become replacement characters.
    return QString::fromUtf8(bytes);
}

QByteArray TextScrambler::PRO_EnTxt(const QByteArray &StrIn, quint16 KeyInp, const TEnDe_Inp &EnDe_Inp)
{
    return PostProcess(InternalEncrypt(StrIn, KeyInp, EnDe_Inp));
}

QByteArray TextScrambler::PRO_DeTxt(const QByteArray &StrIn, quint16 KeyInp, const TEnDe_Inp &EnDe_Inp)
{
    QByteArray bytes;
    // A refused text and an empty one both give an empty answer, so a caller cannot tell them
    // apart by the result.
    if (!PreProcess(StrIn, bytes))
        return QByteArray();
    return InternalDecrypt(bytes, KeyInp, EnDe_Inp);
}

QString TextScrambler::PRO_EnDeCrypt(const QString &StrIn)
{
    QString inverted = StrIn;
    for (QChar &c : inverted)
        c = QChar(char16_t(~c.unicode()));
    return inverted;
}

QByteArray TextScrambler::InternalEncrypt(const QByteArray &bytes, quint16 key, const TEnDe_Inp &params)
{
    QByteArray scrambled = bytes;
    for (char &b : scrambled) {
        const quint8 c = quint8(b) ^ highByte(key);
        b = char(c);
        key = nextTxtKey(key, c, params);
    }
    return scrambled;
}

QByteArray TextScrambler::InternalDecrypt(const QByteArray &bytes, quint16 key, const TEnDe_Inp &params)
{
    QByteArray plain = bytes;
    for (char &b : plain) {
        // The scrambled byte is kept before it is overwritten, as the next key is made from it.
        const quint8 c = quint8(b);
        b = char(c ^ highByte(key));
        key = nextTxtKey(key, c, params);
    }
    return plain;
}

// Packs the bytes with the first one lowest and writes one character more than there are bytes.
// The single byte 65 gives 65 & 63 = 1 and 65 >> 6 = 1, hence "BB". The order of bits differs from
// standard Base64, so the two cannot be exchanged.
QByteArray TextScrambler::Encode(const QByteArray &group)
{
    quint32 value = 0;
    for (qsizetype i = 0; i < group.size(); ++i)
        value |= quint32(quint8(group.at(i))) << (8 * i);
    QByteArray text;
    for (qsizetype i = 0; i <= group.size(); ++i)
        text.append(kBase64[(value >> (6 * i)) & 0x3F]);
    return text;
}

// Reverses Encode and appends one byte fewer than there are characters: "BB" gives 1 + (1 << 6) =
// 65. Bits beyond the last whole byte are dropped.
bool TextScrambler::Decode(const QByteArray &group, QByteArray &bytes)
{
    quint32 value = 0;
    for (qsizetype i = 0; i < group.size(); ++i) {
        const int digit = base64Digit(group.at(i));
        if (digit < 0)
            return false;
        value |= quint32(digit) << (6 * i);
    }
    for (qsizetype i = 0; i + 1 < group.size(); ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
    return true;
}

QByteArray TextScrambler::PostProcess(const QByteArray &bytes)
{
    QByteArray text;
    // Groups must start at multiples of three here and of four in PreProcess. Only the last group
    // may be shorter, otherwise the reader would lose step.
    for (qsizetype i = 0; i < bytes.size(); i += 3)
        text.append(Encode(bytes.mid(i, 3)));
    return text;
}

bool TextScrambler::PreProcess(const QByteArray &text, QByteArray &bytes)
{
    if (text.size() % 4 == 1)
        return false;   // no group of bytes gives a single character
    // On failure the groups already decoded stay in bytes, so the caller must drop them, as
    // PRO_DeTxt does.
    for (qsizetype i = 0; i < text.size(); i += 4)
        if (!Decode(text.mid(i, 4), bytes))
            return false;
    return true;
}
