#pragma once

#include <QHash>
#include <QString>

// Writes a text into cell A1 of chosen sheets of a workbook on disk and
// keeps every other part, cell and style as the file holds them. The file
// is replaced only once every sheet was written; on failure it stays as it
// was and the answer says why.
class XlsxFirstCellWriter
{
public:
    // Sheets by their 1-based number. Empty when written, else the reason.
    static QString write(const QString &path, const QHash<int, QString> &texts);

    // The sheet's XML with A1 holding the text (an inline string), created
    // in a first row of its own when the sheet has none.
    static QByteArray withFirstCell(const QByteArray &sheetXml, const QString &text);
};
