#pragma once

#include <QByteArray>
#include <QString>

class QXmlStreamReader;
class XlsxSharedStrings;
class XlsxSheet;
class XlsxStyles;

// Reads the cells of one worksheet part (xl/worksheets/sheetN.xml) into a
// sheet, resolving shared texts and marking numbers in date formats. Cells
// and rows without a reference follow the previous one, as the format allows.
class XlsxSheetParser
{
public:
    XlsxSheetParser(const XlsxSharedStrings &strings, const XlsxStyles &styles);

    // False with an error text when the part is malformed or points outside
    // the sheet or the shared texts.
    bool parse(const QByteArray &xml, XlsxSheet &sheet);
    QString errorString() const { return m_error; }

    // "AB12" → row 12, column 28; false unless inside the sheet's limits.
    static bool parseReference(QStringView reference, int &row, int &column);

private:
    bool readCell(QXmlStreamReader &reader, int &row, int &column, XlsxSheet &sheet);
    bool fail(const QString &why);

    const XlsxSharedStrings &m_strings;
    const XlsxStyles &m_styles;
    QString m_error;
};
