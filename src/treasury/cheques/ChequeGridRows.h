#pragma once

#include "treasury/cheques/ChequeLine.h"

#include <QList>

#include <optional>

class DataSet;
class MemoryTable;

// The cheques of an operation grid, kept in the grid's memory table with the
// columns of the cheque view: a cheque is added once (by id, and by number
// for a single choice), rows without a number or an amount are not saved.
class ChequeGridRows
{
public:
    explicit ChequeGridRows(MemoryTable &table) : m_table(table) {}

    bool holdsId(qint64 id) const;
    bool holdsNumber(const QString &number) const;
    // Writes a cheque of the view into the current row when that row is
    // empty, else into a new row; false when the grid already holds it.
    // byNumber: a single choice, which looks for the number too.
    bool add(const DataSet &cheque, bool byNumber);
    // Appends an empty row when the last row holds a cheque.
    void appendEmptyRow();
    // Drops every row without a number or an amount (each row looked at
    // once) and answers the cheques left, in grid order.
    QList<ChequeLine> completeLines();
    QList<ChequeLine> lines() const;
    // No total when the sum leaves the 64-bit range.
    std::optional<qint64> total() const;
    int count() const;

private:
    bool currentRowIsEmpty() const;
    ChequeLine lineAt(int pos) const;

    MemoryTable &m_table;
};
