/*
 * Makes the service's answers readable: one function restores UTF-8 text from characters that each
 * stand for a byte, the other re-indents JSON or XML. A parse failure inside the formatter comes
 * back as text rather than as an exception, so logging an answer does not end an exchange.
 */
#include "tax/TaxAnswerText.h"

#include "tax/TaxDataError.h"
#include "tax/TaxJsonValue.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::Literals::StringLiterals;

namespace {

QString formattedXml(const QString &text)
{
    QXmlStreamReader reader(text);
    QString out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    while (!reader.atEnd()) {
        reader.readNext();
        // The old indentation is dropped because the writer adds its own line breaks and would
        // otherwise mix the two.
        if (reader.isWhitespace())
            continue;
        writer.writeCurrentToken(reader);
    }
    // The reader ends its loop at the first error without throwing, so the test comes afterwards
    // and the partial output is discarded.
    if (reader.hasError())
        throw TaxDataError(reader.errorString().toStdString());
    return out;
}

} // namespace

namespace TaxAnswerText {

QString Utf8FromByteText(const QString &text)
{
    // Characters U+00D8 U+00A7 become the bytes D8 A7, which decode to the single letter U+0627.
    QByteArray bytes(text.size(), '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = char(text.at(i).unicode() & 0xFF);
    return QString::fromUtf8(bytes);
}

QString FormatXmlJsonText(const QString &kind, const QString &text)
{
    try {
        if (kind.compare(u"JSON"_s, Qt::CaseInsensitive) == 0)
            return TaxJsonValue::parse(text).indented();
        if (kind.compare(u"XML"_s, Qt::CaseInsensitive) == 0)
            return formattedXml(text);
    } catch (const std::exception &error) {
        return u"error:"_s + QString::fromUtf8(error.what());
    }
    return text;
}

} // namespace TaxAnswerText
