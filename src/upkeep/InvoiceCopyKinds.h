#pragma once

#include <QList>
#include <QString>

// The invoice kinds the invoice copy offers, each with the rights column
// whose report right the user must hold and the word of its export sheet.
struct InvoiceCopyKind
{
    QString caption;
    int kind = 0;
    QString rightsColumn;
    QString sheetWord;
};

namespace InvoiceCopyKinds {

const QList<InvoiceCopyKind> &all();
// The marketer picker's source kind: 66 for sales, their returns,
// pre-invoices and orders; 76 for purchases and theirs; 0 for any other.
int marketerSourceOf(int kind);

} // namespace InvoiceCopyKinds
