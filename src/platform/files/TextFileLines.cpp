#include "TextFileLines.h"

namespace {

using Encoding = QStringConverter::Encoding;

int unitWidth(Encoding e)
{
    switch (e) {
    case QStringConverter::Utf16:
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
        return 2;
    case QStringConverter::Utf32:
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE:
        return 4;
    default:
        return 1;
    }
}

bool isBigEndian(Encoding e)
{
    return e == QStringConverter::Utf16BE || e == QStringConverter::Utf32BE;
}

// The code unit at a byte offset, read in the file's byte order.
quint32 unitAt(const QByteArray &bytes, qsizetype at, int width, bool big)
{
    quint32 unit = 0;
    for (int i = 0; i < width; ++i) {
        const quint32 byte = quint8(bytes.at(at + (big ? i : width - 1 - i)));
        unit = (unit << 8) | byte;
    }
    return unit;
}

// A line's text, line break included. In a file without a byte-order mark a
// line that is not UTF-8 reads as Latin-1; a NUL or, in UTF-16 and UTF-32,
// a broken unit is no text. The byte-order mark is not part of any line.
std::optional<QString> decodeLine(const QByteArray &bytes, Encoding e, bool lenient)
{
    QStringDecoder decoder(e, QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    if (decoder.hasError()) {
        if (!lenient)
            return std::nullopt;
        text = QString::fromLatin1(bytes);
    }
    if (text.contains(QChar(0)))
        return std::nullopt;
    return text;
}

} // namespace

std::optional<TextFileLines> TextFileLines::fromBytes(const QByteArray &bytes)
{
    const std::optional<Encoding> marked = QStringConverter::encodingForData(bytes);
    TextFileLines file;
    file.m_encoding = marked.value_or(QStringConverter::Utf8);
    const int width = unitWidth(file.m_encoding);
    const bool big = isBigEndian(file.m_encoding);
    if (marked)
        file.m_mark = file.encoded(QString(QChar::ByteOrderMark));
    if (bytes.size() % width != 0 || !bytes.startsWith(file.m_mark))
        return std::nullopt;
    bool breakSeen = false;
    for (qsizetype start = file.m_mark.size(); start < bytes.size();) {
        qsizetype end = start;
        while (end < bytes.size() && unitAt(bytes, end, width, big) != '\n')
            end += width;
        const bool hasBreak = end < bytes.size();
        if (hasBreak)
            end += width;
        const QByteArray raw = bytes.mid(start, end - start);
        auto text = decodeLine(raw, file.m_encoding, width == 1);
        if (!text)
            return std::nullopt;
        if (hasBreak) {
            text->chop(1);
            const bool crlf = text->endsWith(QLatin1Char('\r'));
            if (crlf)
                text->chop(1);
            if (!breakSeen)
                file.m_lineBreak = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
            breakSeen = true;
        }
        file.m_lines.append(Line{*text, raw, hasBreak});
        start = end;
    }
    return file;
}

QByteArray TextFileLines::encoded(const QString &text) const
{
    QStringEncoder encoder(m_encoding);   // writes no byte-order mark
    return encoder(text);
}

TextFileLines::Line TextFileLines::newLine(const QString &text) const
{
    return Line{text, encoded(text + m_lineBreak), true};
}

// The line keeps its own line break, or its lack of one.
void TextFileLines::replace(int line, const QString &text)
{
    Line &old = m_lines[line];
    QString lineBreak;
    if (old.hasBreak)
        lineBreak = old.bytes.endsWith(encoded(QStringLiteral("\r\n"))) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    old = Line{text, encoded(text + lineBreak), old.hasBreak};
}

void TextFileLines::insert(int line, const QString &text)
{
    // A last line without its break gets one before a line follows it.
    if (line == size() && line > 0 && !m_lines.last().hasBreak) {
        m_lines.last().bytes += encoded(m_lineBreak);
        m_lines.last().hasBreak = true;
    }
    m_lines.insert(line, newLine(text));
}

void TextFileLines::remove(int line)
{
    m_lines.removeAt(line);
}

QByteArray TextFileLines::toBytes() const
{
    QByteArray bytes = m_mark;
    for (const Line &line : m_lines)
        bytes += line.bytes;
    return bytes;
}
