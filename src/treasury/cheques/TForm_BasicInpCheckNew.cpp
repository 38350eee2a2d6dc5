/*
 * Titles a received-cheque window of the detail-account mode and frees it after an accepted close.
 */
#include "treasury/cheques/TForm_BasicInpCheckNew.h"

#include <QCloseEvent>

TForm_BasicInpCheckNew::TForm_BasicInpCheckNew(AccountHub &hub, HubRecords &records, QWidget *parent)
    : TFrm_InpChekNew(hub, records, parent)
{
    setWindowTitle(QStringLiteral("چک دریافتی"));
}

void TForm_BasicInpCheckNew::closeEvent(QCloseEvent *event)
{
    TFrm_InpChekNew::closeEvent(event);
    // Asked after the base handler has run.
    if (event->isAccepted())
        deleteLater();
}
