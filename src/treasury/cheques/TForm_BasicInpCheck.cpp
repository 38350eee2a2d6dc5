/*
 * Titles a received-cheque window and frees it after an accepted close.
 */
#include "treasury/cheques/TForm_BasicInpCheck.h"

#include <QCloseEvent>

TForm_BasicInpCheck::TForm_BasicInpCheck(AccountHub &hub, HubRecords &records, QWidget *parent)
    : TFrm_InpChek(hub, records, parent)
{
    setWindowTitle(QStringLiteral("چک دریافتی"));
}

void TForm_BasicInpCheck::closeEvent(QCloseEvent *event)
{
    TFrm_InpChek::closeEvent(event);
    // Asked after the base, which can still ignore the event.
    if (event->isAccepted())
        deleteLater();
}
