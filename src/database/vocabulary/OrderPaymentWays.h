#pragma once

#include <QList>
#include <QString>

// The ways a purchase order is paid for on its buying and on its selling
// side, as the order's header stores them (PaymentTypeBuy,
// PaymentTypeSale): the four ways a settlement of the program knows (cash,
// bank, cheque, other) and credit against the due date. 0 is none chosen.
namespace OrderPaymentWays {

struct Way
{
    int id;
    QString name;
};

const QList<Way> &all();

} // namespace OrderPaymentWays
