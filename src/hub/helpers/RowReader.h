#pragma once

#include <QString>

class DataSet;

// Reads the current row of a fetcher's answer field by field. A column the
// answer does not carry reads as 0 or empty, so one record can be filled
// from procedures that answer more or fewer of its columns.
class RowReader
{
public:
    explicit RowReader(const DataSet &row) : m_row(row) {}

    qint64 whole(const char *field) const;
    double real(const char *field) const;
    QString text(const char *field) const;

private:
    const DataSet &m_row;
};
