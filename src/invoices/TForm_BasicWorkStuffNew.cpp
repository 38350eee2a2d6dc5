/*
 * Makes the detail-account invoice form a frameless child widget that deletes itself once a close
 * has been accepted.
 */
#include "invoices/TForm_BasicWorkStuffNew.h"

#include <QCloseEvent>

TForm_BasicWorkStuffNew::TForm_BasicWorkStuffNew(InvoiceFormServices &services, QWidget *parent)
    : TForm_SaleStuffNew(services, parent)
{
    setWindowTitle(QStringLiteral("فاکتور"));
    // Replaces whatever window flags the base had set, not just adds to them.
    setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
}

void TForm_BasicWorkStuffNew::closeEvent(QCloseEvent *event)
{
    // The event is tested only after the base has had its say; a refused close keeps the form
    // alive.
    TForm_SaleStuffNew::closeEvent(event);
    if (event->isAccepted())
        deleteLater();
}
