/*
 * Copies rows out of a data set or memory table into plain lists that are then read by row and
 * column number. Callers turn a name into a number with columnIndex and pass it to value, which
 * accepts the -1 of an unknown column and answers a null value.
 */
#include "ReportTable.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

ReportTable::ReportTable(QStringList columns, QVector<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

ReportTable ReportTable::fromDataSet(const DataSet &dataSet)
{
    DataSet walker = dataSet;   // the caller's current row stays where it is
    QVector<QVariantList> rows;
    const QStringList columns = walker.fieldNames();
    for (walker.First(); !walker.Eof(); walker.Next()) {
        QVariantList row;
        row.reserve(columns.size());
        // Values follow the order of the column names, so an index from columnIndex fits every
        // row.
        for (const QString &column : columns)
            row << walker.value(column);
        rows << row;
    }
    return ReportTable(columns, rows);
}

ReportTable ReportTable::fromMemoryTable(const MemoryTable &rows)
{
    QVector<QVariantList> out;
    out.reserve(rows.RecordCount());
    for (int pos = 0; pos < rows.RecordCount(); ++pos)
        out << rows.rowAt(pos);
    return ReportTable(rows.fieldNames(), out);
}

int ReportTable::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant ReportTable::value(int row, int column) const
{
    // The column is checked against the row's own length, as the public constructor accepts rows
    // shorter than the column list.
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows.at(row).size())
        return {};
    return m_rows.at(row).at(column);
}
