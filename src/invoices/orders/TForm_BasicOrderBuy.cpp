/*
 * Turns the order form into a frameless child widget that deletes itself once its close is
 * accepted.
 */
#include "invoices/orders/TForm_BasicOrderBuy.h"

#include <QCloseEvent>

TForm_BasicOrderBuy::TForm_BasicOrderBuy(InvoiceFormServices &services, QWidget *parent)
    : TForm_OrderWorkStuff(services, parent)
{
    setWindowTitle(QStringLiteral("سفارش روباری"));
    setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
}

void TForm_BasicOrderBuy::closeEvent(QCloseEvent *event)
{
    TForm_OrderWorkStuff::closeEvent(event);
    // deleteLater, because the object is still handling its own event here.
    if (event->isAccepted())
        deleteLater();
}
