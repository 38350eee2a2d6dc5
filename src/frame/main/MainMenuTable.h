#pragma once

#include "frame/main/MenuEntry.h"

#include <QList>

// The main menu as data, in the order it shows: nine top-level entries,
// their submenus and items. Each item's router call is one line here.
class MainMenuTable
{
public:
    static const QList<MenuEntry> &entries();
    // nullptr for a name that is not in the menu.
    static const MenuEntry *find(const QString &name);
    // The account unit an account-group item asks for, by mode; 0 for other
    // items.
    static int accountGroupUnit(const QString &name);
    static int floatingDetailUnit(const QString &name);
};
