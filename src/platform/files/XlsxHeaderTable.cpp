/*
 * Copies the sheet's used range into names and records once, in the constructor, and keeps no
 * reference to the sheet.
 */
#include "XlsxHeaderTable.h"

XlsxHeaderTable::XlsxHeaderTable(const XlsxSheet &sheet)
{
    const XlsxSheet::Range range = sheet.usedRange();
    if (range.isEmpty())
        return;
    for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
        const QString name = sheet.value(range.firstRow, column).toString();
        // In a block starting at column 3, a blank name in column 4 becomes F2; other names keep
        // their outer spaces.
        m_names << (name.trimmed().isEmpty() ? QStringLiteral("F%1").arg(column - range.firstColumn + 1) : name);
    }
    m_rows.reserve(range.rowCount() - 1);
    for (int row = range.firstRow + 1; row <= range.lastRow; ++row) {
        QVariantList record;
        record.reserve(m_names.size());
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
            record << sheet.value(row, column);
        m_rows << record;
    }
}
