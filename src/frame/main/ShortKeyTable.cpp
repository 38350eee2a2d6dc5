/*
 * Maps key presses to main-menu item names through a fixed table. menuItemFor reduces the held
 * modifiers to one column and returns the item of the first row that matches column and key;
 * TForm1 then runs it if the menu item is visible and enabled. The change-of-user chord is tested
 * apart, because a key event does not tell whether Space is held.
 */
#include "frame/main/ShortKeyTable.h"

namespace {

using M = ShortKeyTable::Modifier;

ShortKeyTable::Row row(M modifier, int key, const char *item)
{
    return {modifier, key, QString::fromLatin1(item)};
}

} // namespace

const QList<ShortKeyTable::Row> &ShortKeyTable::rows()
{
    static const QList<Row> all = {
        row(M::Alt, Qt::Key_1, "N_Up_1050100"),   row(M::Alt, Qt::Key_2, "N_Up_1050400"),
        row(M::Alt, Qt::Key_3, "N_Up_1050200"),   row(M::Alt, Qt::Key_4, "N_Up_1050500"),
        row(M::Alt, Qt::Key_6, "N_Up_1050700"),   row(M::Alt, Qt::Key_7, "N_Up_1050800"),
        row(M::Alt, Qt::Key_8, "N_Up_1050900"),   row(M::Alt, Qt::Key_9, "N_Up_1051100"),
        row(M::Alt, Qt::Key_B, "N_Up_2010300"),   row(M::Alt, Qt::Key_D, "N_Up_1020300"),
        row(M::Alt, Qt::Key_L, "N_Up_1030100"),   row(M::Alt, Qt::Key_P, "N_Up_1020400"),
        row(M::Alt, Qt::Key_R, "N_Up_1030500"),   row(M::Alt, Qt::Key_S, "N_Up_1010100"),
        row(M::Ctrl, Qt::Key_2, "N_Up_4020700"),  row(M::Ctrl, Qt::Key_4, "N_Up_4070500"),
        row(M::Ctrl, Qt::Key_5, "N_Up_4060100"),  row(M::Ctrl, Qt::Key_6, "N_Up_4040100"),
        row(M::Ctrl, Qt::Key_7, "N_Up_4040200"),  row(M::Ctrl, Qt::Key_N, "N_Up_5020100"),
        row(M::Shift, Qt::Key_1, "N_Up_4020300"),
    };
    return all;
}

QString ShortKeyTable::menuItemFor(int key, Qt::KeyboardModifiers modifiers)
{
    // Further modifiers are ignored once a column is chosen: Ctrl+Alt+S falls in the Alt column
    // and gives N_Up_1010100. The keypad flag is not looked at, so keypad digits match the same
    // rows.
    M column;
    if (modifiers & Qt::AltModifier)
        column = M::Alt;
    else if (modifiers & Qt::ControlModifier)
        column = M::Ctrl;
    else if (modifiers & Qt::ShiftModifier)
        column = M::Shift;
    else
        return QString();
    // Shift+1 arrives as "!" on most layouts; the key itself is what counts.
    if (column == M::Shift && key == Qt::Key_Exclam)
        key = Qt::Key_1;
    for (const Row &r : rows())
        if (r.modifier == column && r.key == key)
            return r.menuItem;
    return QString();
}

bool ShortKeyTable::isChangeUserKey(int key, Qt::KeyboardModifiers modifiers, bool spaceDown)
{
    // Other modifiers do not matter here, so the caller must test this before the table, where
    // Alt+L has a row of its own.
    return key == Qt::Key_L && (modifiers & Qt::ControlModifier) && spaceDown;
}
