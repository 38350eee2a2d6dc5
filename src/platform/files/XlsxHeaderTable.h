#pragma once

#include "XlsxSheet.h"

#include <QStringList>
#include <QVariantList>
#include <QVector>

// A worksheet read as a table whose first row names the columns: the block
// of the sheet's used range, its top row taken as the column names and every
// row below it as one record, in sheet order. A column without a name is
// called F1, F2, … after its position in the block, as a database driver
// reading a sheet names it. A record holds one value per column: text,
// number, boolean, date or an invalid QVariant for an empty cell.
class XlsxHeaderTable
{
public:
    XlsxHeaderTable() = default;
    explicit XlsxHeaderTable(const XlsxSheet &sheet);

    int columnCount() const { return int(m_names.size()); }
    QStringList columnNames() const { return m_names; }
    int rowCount() const { return int(m_rows.size()); }
    const QVector<QVariantList> &rows() const { return m_rows; }

private:
    QStringList m_names;
    QVector<QVariantList> m_rows;
};
