#include "platform/text/SmsPartCounter.h"

#include <QList>

namespace {

constexpr int kGsmSingle = 160;
constexpr int kGsmPart = 153;
constexpr int kUcs2Single = 70;
constexpr int kUcs2Part = 67;

// The GSM 03.38 basic alphabet, in code order.
const QString &basicAlphabet()
{
    static const QString alphabet = QString::fromUtf16(
        u"@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞ\x1bÆæßÉ !\"#¤%&'()*+,-./0123456789:;<=>?"
        u"¡ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÑÜ§¿abcdefghijklmnopqrstuvwxyzäöñüà");
    return alphabet;
}

// Characters of the extension table: sent as an escape and the character.
const QString &extensionTable()
{
    static const QString table = QString::fromUtf16(u"\f^{}\\[~]|€");
    return table;
}

// The weight of each character in the text's coding; empty when the text
// needs UCS-2.
QList<int> septetWeights(const QString &text)
{
    QList<int> weights;
    weights.reserve(text.size());
    for (QChar c : text) {
        if (c != QChar(0x1b) && basicAlphabet().contains(c))
            weights << 1;
        else if (extensionTable().contains(c))
            weights << 2;
        else
            return {};
    }
    return weights;
}

// UTF-16 units, a surrogate pair kept as one piece of two.
QList<int> ucs2Weights(const QString &text)
{
    QList<int> weights;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        weights << (pair ? 2 : 1);
        if (pair)
            ++i;
    }
    return weights;
}

// Parts needed when no piece may be split across two parts.
int partsFor(const QList<int> &weights, int room)
{
    int parts = 1;
    int used = 0;
    for (int w : weights) {
        if (used + w > room) {
            ++parts;
            used = 0;
        }
        used += w;
    }
    return parts;
}

} // namespace

SmsPartCounter::Count SmsPartCounter::count(const QString &text)
{
    Count result;
    QList<int> weights = septetWeights(text);
    int single = kGsmSingle;
    int part = kGsmPart;
    if (weights.isEmpty() && !text.isEmpty()) {
        result.coding = Coding::Ucs2;
        weights = ucs2Weights(text);
        single = kUcs2Single;
        part = kUcs2Part;
    }
    for (int w : weights)
        result.units += w;
    if (result.units == 0) {
        result.perPart = single;
        return result;
    }
    if (result.units <= single) {
        result.perPart = single;
        result.parts = 1;
    } else {
        result.perPart = part;
        result.parts = partsFor(weights, part);
    }
    return result;
}

QString SmsPartCounter::shortText(const QString &text)
{
    const Count c = count(text);
    return QStringLiteral("%1,%2,%3,%4")
        .arg(c.units)
        .arg(c.perPart)
        .arg(c.coding == Coding::Gsm7 ? QStringLiteral("GSM") : QStringLiteral("UCS2"))
        .arg(c.parts);
}
