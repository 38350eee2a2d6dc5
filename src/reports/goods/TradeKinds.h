#pragma once

#include <QList>
#include <QString>

// The invoice kinds the trade aggregates show, one at a time, in the order
// their radio buttons are read: purchase, sale, purchase return, sale
// return, purchase pre-invoice, sale pre-invoice.
namespace TradeKinds {

struct Kind
{
    const char *radio;     // the radio button's name
    QString caption;       // its caption
    int kind;              // the invoice kind
    QString rightsColumn;  // the rights column whose report right (4) admits it
    QString printText;     // its text in the printed title
    QString exportWord;    // its word in the export's sheet name
};

const QList<Kind> &all();
const Kind *ofKind(int kind);

// The automatic-account unit of the user's default counterparty for the
// kind's side: 156 on the purchase side, 157 on the sale side.
int sideAccountUnit(int kind);

} // namespace TradeKinds
