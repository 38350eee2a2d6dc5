#pragma once

#include <QList>
#include <QString>
#include <Qt>

// The application-wide short keys: which menu item a key runs with Alt,
// Ctrl or Shift held. Alt is looked at first, then Ctrl, then Shift.
class ShortKeyTable
{
public:
    enum class Modifier { Alt, Ctrl, Shift };
    struct Row
    {
        Modifier modifier;
        int key;           // Qt key code; digits count on the main keyboard and the keypad alike
        QString menuItem;
    };

    static const QList<Row> &rows();
    // The menu item for a key press; empty when the key runs nothing.
    static QString menuItemFor(int key, Qt::KeyboardModifiers modifiers);
    // Ctrl+Space+L: the change-of-user item, whatever its state.
    static bool isChangeUserKey(int key, Qt::KeyboardModifiers modifiers, bool spaceDown);
};
