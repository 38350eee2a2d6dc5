#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>
#include <QString>
#include <QStringList>

// The columns of the invoice payment lists: the invoice, its counterparty,
// its payable, paid and remaining amounts, the paid amount by means, the
// delivery and entry texts. The list per user puts the entering user first.
namespace InvoicePaymentColumns {

QList<GridColumn> of(bool userFirst);

// The fields whose row-1 footer is "----".
QStringList dashedFooters();

// The field whose footers count the rows and the selected rows.
QString countField();

// The due-date column the user's settings show or hide.
QString dueDateField();

} // namespace InvoicePaymentColumns
