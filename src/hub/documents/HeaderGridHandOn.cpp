/*
 * Turns a Windows key code into a Qt key press and delivers it to a widget. The hand-on to the
 * grid builds on this: it focuses the grid first and replays the header's key there only when the
 * caller allows it and the column at index 0 qualifies.
 */
#include "hub/documents/HeaderGridHandOn.h"

#include "hub/documents/EntryControlTests.h"
#include "platform/widgets/DBGridEh.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

struct QtKey
{
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

QtKey qtKeyOf(int vk)
{
    switch (vk) {
    case 8: return {Qt::Key_Backspace, Qt::NoModifier, {}};
    case 13: return {Qt::Key_Return, Qt::NoModifier, {}};
    case 38: return {Qt::Key_Up, Qt::NoModifier, {}};
    case 40: return {Qt::Key_Down, Qt::NoModifier, {}};
    case 46: return {Qt::Key_Delete, Qt::NoModifier, {}};
    default: break;
    }
    // Numeric pad digits: code 98 gives Qt::Key_2 with the keypad modifier and the text "2".
    if (vk >= 96 && vk <= 105)
        return {Qt::Key_0 + (vk - 96), Qt::KeypadModifier, QString(QChar(u'0' + (vk - 96)))};
    // Windows and Qt share the codes of digits and capital letters, so 65 passes unchanged with
    // the text "A".
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return {vk, Qt::NoModifier, QString(QChar(vk))};
    return {vk, Qt::NoModifier, {}};
}

} // namespace

namespace HeaderGridHandOn {

void sendKey(QWidget *target, int key)
{
    if (!target)
        return;
    const QtKey k = qtKeyOf(key);
    QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
    // sendEvent delivers before it returns, so the event may live on the stack.
    QCoreApplication::sendEvent(target, &press);
}

void enter(QWidget *grid, int key, bool runHandler, bool acceptStoreName)
{
    auto *g = qobject_cast<DBGridEh *>(grid);
    if (!g)
        return;
    EntryControlTests::focusGrid(g);
    const bool indexFirst = g->columnOf(QStringLiteral("Shakhes")) == 0
                            || (acceptStoreName && g->columnOf(QStringLiteral("StoreName")) == 0);
    if (runHandler && indexFirst)
        sendKey(g, key);
}

} // namespace HeaderGridHandOn
