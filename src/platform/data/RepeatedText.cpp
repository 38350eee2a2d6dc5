#include "RepeatedText.h"

#include <QAnyStringView>
#include <QString>
#include <QUtf8StringView>

namespace RepeatedText {

namespace {

// The character of up to three bytes starting at utf8[i], the place after it
// in i; -1 for anything else (a four-byte character, or bytes that are no
// well-formed character), which Qt's own comparison judges.
int characterAt(QByteArrayView utf8, qsizetype &i)
{
    const auto byte = [&utf8](qsizetype at) { return static_cast<unsigned char>(utf8[at]); };
    const auto follows = [&](qsizetype at) { return at < utf8.size() && (byte(at) & 0xC0) == 0x80; };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        i += 1;
        return lead;
    }
    if (lead >= 0xC2 && lead < 0xE0 && follows(i + 1)) {
        const int c = (lead & 0x1F) << 6 | (byte(i + 1) & 0x3F);
        i += 2;
        return c;
    }
    if (lead >= 0xE0 && lead < 0xF0 && follows(i + 1) && follows(i + 2)) {
        const int c = (lead & 0x0F) << 12 | (byte(i + 1) & 0x3F) << 6 | (byte(i + 2) & 0x3F);
        // Neither written longer than it needs nor a surrogate.
        if (c < 0x800 || (c >= 0xD800 && c < 0xE000))
            return -1;
        i += 3;
        return c;
    }
    return -1;
}

// Whether a text in UTF-8 equals text, compared character by character
// without making a copy of either.
bool equal(QByteArrayView utf8, const QString &text)
{
    // Each UTF-16 unit takes at least one UTF-8 byte.
    if (text.size() > utf8.size())
        return false;
    qsizetype i = 0;
    for (const QChar unit : text) {
        if (i == utf8.size())
            return false;
        const int c = characterAt(utf8, i);
        if (c < 0)
            return QAnyStringView::equal(text, QUtf8StringView(utf8.data(), utf8.size()));
        if (c != unit.unicode())
            return false;
    }
    return i == utf8.size();
}

} // namespace

QVariant of(QByteArrayView utf8, const QVariant *above)
{
    if (!above || above->typeId() != QMetaType::QString)
        return QString::fromUtf8(utf8);
    const QString &text = *static_cast<const QString *>(above->constData());
    if (utf8.isEmpty()) {
        // An empty text above read from an empty text as this one is.
        if (text.isEmpty() && text.isNull() == utf8.isNull() && !above->isNull())
            return *above;
    } else if (equal(utf8, text)) {
        return *above;
    }
    return QString::fromUtf8(utf8);
}

} // namespace RepeatedText
