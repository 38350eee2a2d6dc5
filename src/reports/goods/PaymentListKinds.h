#pragma once

#include <QList>
#include <QString>

// The invoice kinds the payment lists show, one at a time, in the order of
// their radio buttons: purchase, sale, purchase return, sale return.
namespace PaymentListKinds {

struct Kind
{
    const char *radio;     // the radio button's name
    QString caption;       // its caption
    int kind;              // the invoice kind
    QString rightsColumn;  // the rights column whose report right (4) admits it
    QString printPhrase;   // its phrase in the printed title
    QString sheetTag;      // its tag in the export's sheet name
};

const QList<Kind> &all();

// The kind code the marketer picker offers the accounts of: 66 on the sale
// side (6, 15, 60 to 65), 76 on the purchase side (7, 16, 70 to 75); a
// list that has not admitted a kind takes the side of the ticked radio.
int marketerPickerKind(int admittedKind, int tickedKind);

} // namespace PaymentListKinds
