/*
 * Sends one key click per UTF-16 unit, with the character carried as the event's text.
 */
#include "TypePersian.h"

#include <QTest>

void typePersian(QWidget *widget, const QString &text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}
