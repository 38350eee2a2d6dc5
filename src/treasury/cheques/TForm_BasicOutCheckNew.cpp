/*
 * Titles a paid-cheque window of the detail-account mode and frees it after an accepted close.
 */
#include "treasury/cheques/TForm_BasicOutCheckNew.h"

#include <QCloseEvent>

TForm_BasicOutCheckNew::TForm_BasicOutCheckNew(AccountHub &hub, HubRecords &records, QWidget *parent)
    : TForm_OutChekNew(hub, records, parent)
{
    setWindowTitle(QStringLiteral("چک پرداختی"));
}

void TForm_BasicOutCheckNew::closeEvent(QCloseEvent *event)
{
    TForm_OutChekNew::closeEvent(event);
    // Asked after the base handler has run.
    if (event->isAccepted())
        deleteLater();
}
