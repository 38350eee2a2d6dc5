#pragma once

#include <QtGlobal>

class QWidget;

// The keyboard layout the program asks for: English where Latin text is
// typed (addresses, keys, user names), Persian everywhere else. Neither the
// X11/Wayland desktops nor Qt offer a portable call that switches the
// system's layout, so here a request is only recorded: the last layout asked
// for can be read back, and a platform with such a call would make it here.
class KeyboardLayout
{
public:
    enum Layout : quint16 { English = 1, Persian = 2, Arabic = 3 };

    // Asks for a layout; any other value does nothing.
    static void request(quint16 layout);
    // The layout asked for last (Persian before any request).
    static quint16 wanted();

    // The edit asks for English while it has the focus and for Persian once
    // the focus leaves it.
    static void latinWhileFocused(QWidget *edit);
};
