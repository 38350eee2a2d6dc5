#pragma once

#include "XlsxCell.h"

#include <QHash>
#include <QString>
#include <QVariant>

// The cells of one worksheet, read in full. Rows and columns count from 1,
// as the spreadsheet numbers them (A1 is row 1, column 1).
class XlsxSheet
{
public:
    enum class Dates {
        AsDateTime,   // a QDate for whole days, else a QDateTime
        AsSerial      // the serial number, as a double
    };

    // The smallest block that holds every cell with a value; empty (all 0)
    // for a sheet without values.
    struct Range
    {
        int firstRow = 0;
        int firstColumn = 0;
        int lastRow = 0;
        int lastColumn = 0;

        bool isEmpty() const { return lastRow == 0; }
        int rowCount() const { return isEmpty() ? 0 : lastRow - firstRow + 1; }
        int columnCount() const { return isEmpty() ? 0 : lastColumn - firstColumn + 1; }
    };

    static constexpr int MaxRows = 1048576;
    static constexpr int MaxColumns = 16384;

    XlsxSheet() = default;
    XlsxSheet(const QString &name, bool date1904);

    QString name() const { return m_name; }
    Range usedRange() const { return m_range; }

    XlsxCell cell(int row, int column) const;
    // Text as QString, numbers as double, booleans as bool, error codes as
    // their text, dates as the caller asks; an invalid QVariant when empty.
    QVariant value(int row, int column, Dates dates = Dates::AsDateTime) const;

    // Stores a cell; empty cells and places outside the sheet are ignored.
    void setCell(int row, int column, const XlsxCell &cell);

    // A date serial of this workbook's calendar as a QDate (whole days) or a
    // QDateTime; an invalid QVariant outside the years 1900 (1904) to 9999.
    static QVariant dateFromSerial(double serial, bool date1904);

private:
    static quint64 key(int row, int column) { return (quint64(row) << 16) | quint64(column); }

    QString m_name;
    bool m_date1904 = false;
    QHash<quint64, XlsxCell> m_cells;
    Range m_range;
};
