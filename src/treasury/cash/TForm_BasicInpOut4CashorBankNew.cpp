/*
 * Titles the detail-account sheet window and deletes it once the base class has let a close
 * through.
 */
#include "treasury/cash/TForm_BasicInpOut4CashorBankNew.h"

#include <QCloseEvent>

TForm_BasicInpOut4CashorBankNew::TForm_BasicInpOut4CashorBankNew(AccountHub &hub, HubRecords &records, QWidget *parent)
    : TForm_InpOut4CashOrBankNew(hub, records, parent)
{
    setWindowTitle(QStringLiteral("پایه دریافت پرداخت نقد و بانک"));
}

void TForm_BasicInpOut4CashorBankNew::closeEvent(QCloseEvent *event)
{
    // The base decides first whether the close stands.
    TForm_InpOut4CashOrBankNew::closeEvent(event);
    if (event->isAccepted())
        deleteLater();
}
