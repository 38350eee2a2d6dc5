/*
 * Makes the plain invoice form a frameless child widget that deletes itself once a close has been
 * accepted.
 */
#include "invoices/TForm_BasicWorkStuff.h"

#include <QCloseEvent>

TForm_BasicWorkStuff::TForm_BasicWorkStuff(InvoiceFormServices &services, QWidget *parent)
    : TForm_SaleStuff(services, parent)
{
    setWindowTitle(QStringLiteral("فاکتور"));
    setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
}

void TForm_BasicWorkStuff::closeEvent(QCloseEvent *event)
{
    // The base goes first so that it can refuse the close; deleteLater puts the deletion off until
    // this handler has returned.
    TForm_SaleStuff::closeEvent(event);
    if (event->isAccepted())
        deleteLater();
}
