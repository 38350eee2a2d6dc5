#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

// What the reader needs of a workbook's styles: which cell styles show their
// number as a date or time. Everything else about formatting is ignored.
class XlsxStyles
{
public:
    // Parses xl/styles.xml; false (and no date styles) when it is malformed.
    bool parse(const QByteArray &xml);

    // Whether the cell style with this index (the "s" of a cell) is a date
    // or time format; unknown indexes are not.
    bool isDateStyle(int styleIndex) const;

    // The built-in formats by id, or the format code when the workbook
    // defines one.
    static bool isDateFormat(int numFmtId, const QString &formatCode);

private:
    QVector<bool> m_dateStyles;
};
