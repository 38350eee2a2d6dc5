/*
 * Passes key presses and text to controls from code. pressKey sends an event, while sendText and
 * startSearch write into a line edit, each with its own test of what may be written.
 */
#include "ControlKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

void ControlKeys::pressKey(QObject *control, int key, Qt::KeyboardModifiers modifiers)
{
    if (!control)
        return;
    // The event is delivered before the call returns, so it can live on the stack. No key release
    // follows.
    QKeyEvent press(QEvent::KeyPress, key == 0 ? int(Qt::Key_0) : key, modifiers);
    QCoreApplication::sendEvent(control, &press);
}

bool ControlKeys::sendText(QWidget *focused, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(focused);
    if (!edit || text.trimmed().isEmpty())
        return false;
    const bool numberEdit = edit->objectName().contains(QLatin1String("num"), Qt::CaseInsensitive);
    if (numberEdit && !(text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9')))
        return false;
    // setText bypasses the edit's validator, so the test above is the only one made.
    edit->setText(text);
    edit->setCursorPosition(int(text.size()));
    return true;
}

bool ControlKeys::startSearch(QLineEdit *edit, const QString &text)
{
    // Enter, Backspace and the like carry control characters, never a search.
    const bool printable = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
    if (!edit || !printable || text.trimmed().isEmpty())
        return false;
    // Cut first, so that the validator judges exactly what will be written.
    QString typed = text.left(edit->maxLength());
    if (const QValidator *validator = edit->validator()) {
        int at = int(typed.size());
        // An intermediate text is accepted, since a search starts with one key and the user types
        // on.
        if (validator->validate(typed, at) == QValidator::Invalid)
            return false;
    }
    edit->setText(typed);
    edit->setCursorPosition(int(typed.size()));
    return true;
}
