#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

// The columns of the cheque lines each list form reads, by name, out of the
// full view of the lines: a list of a quarter's cheques is read, held and
// freed much faster without the rest. Each set holds what its form and
// everything the form hands its rows to read by name, and the columns the
// lines are named, sorted and filled from.
namespace ChequeListColumns {

// The received and paid cheque lists of both company modes: the grid's
// columns (shown, summed, searched and exported), the texts under the grid,
// the fields the list's print binds, the averaging's columns, the edit,
// delete, print and leaf keys, the accounts the grid's items act on, and
// every column the operation panel (F6) reads of the rows it is handed.
const QSet<QByteArray> &chequeLists();

// The installment list: the grid's columns and the status colour, the
// accounts the grid's items act on, the averaging's columns, and the line
// handed over to the group payment (F6).
const QSet<QByteArray> &installments();

// Whether the columns hold the field, found as a data set finds it: by its
// name, ignoring case.
bool holds(const QSet<QByteArray> &columns, const QString &field);

} // namespace ChequeListColumns
