#pragma once

#include <QByteArray>
#include <QStringList>

class QXmlStreamReader;

// The workbook's table of shared texts (xl/sharedStrings.xml), which text
// cells point into by index.
class XlsxSharedStrings
{
public:
    // False when the part is malformed.
    bool parse(const QByteArray &xml);

    int size() const { return int(m_strings.size()); }
    QString at(int index) const { return m_strings.at(index); }

    // The text of the element the reader stands on (a shared entry or an
    // inline string): its plain text or its formatted runs joined, without
    // the phonetic guides some languages add. Leaves the reader on the
    // element's end.
    static QString readRichText(QXmlStreamReader &reader);

private:
    QStringList m_strings;
};
