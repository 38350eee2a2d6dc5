/*
 * Titles the plain sheet window and deletes it once the base class has let a close through.
 */
#include "treasury/cash/TForm_BasicInpOut4CashorBank.h"

#include <QCloseEvent>

TForm_BasicInpOut4CashorBank::TForm_BasicInpOut4CashorBank(AccountHub &hub, HubRecords &records, QWidget *parent)
    : TForm_InpOut4CashOrBank(hub, records, parent)
{
    setWindowTitle(QStringLiteral("پایه دریافت پرداخت نقد و بانک"));
}

void TForm_BasicInpOut4CashorBank::closeEvent(QCloseEvent *event)
{
    TForm_InpOut4CashOrBank::closeEvent(event);
    // A refused close must leave the window alive.
    if (event->isAccepted())
        deleteLater();
}
