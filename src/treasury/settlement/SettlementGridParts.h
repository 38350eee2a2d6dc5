#pragma once

#include "platform/widgets/GridColumn.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QKeyEvent;

// What the two payment dialogs (the invoice settlement and the group
// payment) share in their method grids: the amount column, hidden columns,
// the cheque grids' Enter walk, the keys their cells take and the amounts
// in words under them.
namespace SettlementGridParts {

// An amount in words; zero reads "صفر".
QString amountWords(qint64 value);

// A key that types into a cell or an edit (a printable character without
// Ctrl, Backspace or Delete).
bool isTyping(const QKeyEvent *e);

// A digit, Backspace, Delete or a key that types nothing.
bool isDigitOrBackspace(const QKeyEvent *e);

// The summed "مبلغ" column on Fee.
GridColumn amountColumn(int width);

// A column kept in the grid's model but never shown.
GridColumn hiddenColumn(const char *field);

// The columns a cheque grid's cursor walks on Enter, in order.
QStringList chequeWalk(bool receivedCheques);

// Whether a typed key is refused in a cell: cheque and cheque-account
// numbers take digits only, an amount digits and a point.
bool refusesTypedKey(const QString &field, bool receivedCheques, const QKeyEvent *e);

} // namespace SettlementGridParts
