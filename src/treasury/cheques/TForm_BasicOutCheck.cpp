/*
 * Titles a paid-cheque window and frees it after an accepted close.
 */
#include "treasury/cheques/TForm_BasicOutCheck.h"

#include <QCloseEvent>

TForm_BasicOutCheck::TForm_BasicOutCheck(AccountHub &hub, HubRecords &records, QWidget *parent)
    : TForm_OutChek(hub, records, parent)
{
    setWindowTitle(QStringLiteral("چک پرداختی"));
}

void TForm_BasicOutCheck::closeEvent(QCloseEvent *event)
{
    TForm_OutChek::closeEvent(event);
    // Asked after the base, which can still ignore the event.
    if (event->isAccepted())
        deleteLater();
}
