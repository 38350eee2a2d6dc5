/*
 * Gathers the text of each <si> element in document order, so an entry's position, counted from 0,
 * is the index cells use. readRichText also serves the sheet parser for inline strings.
 */
#include "XlsxSharedStrings.h"

#include <QXmlStreamReader>

bool XlsxSharedStrings::parse(const QByteArray &xml)
{
    m_strings.clear();
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("si"))
            m_strings << readRichText(reader);
    }
    return !reader.hasError();
}

QString XlsxSharedStrings::readRichText(QXmlStreamReader &reader)
{
    QString text;
    int phonetic = 0;   // depth inside <rPh>, whose text is not part of the cell
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (reader.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (reader.name() == QLatin1String("t") && phonetic == 0) {
                // readElementText consumes the closing tag of <t>, so the loop never sees that end
                // and the depth is taken back here.
                text += reader.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
            }
        } else if (reader.isEndElement()) {
            --depth;
            if (reader.name() == QLatin1String("rPh"))
                --phonetic;
        }
    }
    return text;
}
