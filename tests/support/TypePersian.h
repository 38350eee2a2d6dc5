#pragma once

#include <QString>

class QWidget;

// QTest::keyClicks aborts on non-Latin text, so Persian is typed one
// character at a time as key events.
void typePersian(QWidget *widget, const QString &text);
