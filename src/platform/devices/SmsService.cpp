/*
 * Reports a failed call through the installed callback, or else through a modal box that blocks
 * until dismissed.
 */
#include "platform/devices/SmsService.h"

#include <QApplication>
#include <QMessageBox>

void SmsService::notifyFailure(const QString &text) const
{
    if (failureNotice) {
        failureNotice(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
