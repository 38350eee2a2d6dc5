#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>

class DataSet;
class MemoryTable;

// The rows a binding hands to a report: a copy taken when the routine binds,
// so a binding stays readable after the routine's own data sets are gone.
class ReportTable
{
public:
    ReportTable() = default;
    ReportTable(QStringList columns, QVector<QVariantList> rows);
    // The rows that pass the data set's filter, in its order.
    static ReportTable fromDataSet(const DataSet &dataSet);
    // A grid's rows as they stand (filter and order).
    static ReportTable fromMemoryTable(const MemoryTable &rows);

    const QStringList &columns() const { return m_columns; }
    int rowCount() const { return int(m_rows.size()); }
    int columnIndex(const QString &name) const;   // case-insensitive; -1 when absent
    // Null for a row or column that is not there.
    QVariant value(int row, int column) const;
    // The row that texts outside a data band read (the first unless set).
    int currentRow() const { return m_current; }
    void setCurrentRow(int row) { m_current = row; }

private:
    QStringList m_columns;
    QVector<QVariantList> m_rows;
    int m_current = 0;
};
