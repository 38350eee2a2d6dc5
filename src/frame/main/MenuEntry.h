#pragma once

#include <QString>

// One item of the main menu as data: its name (the router, the user's item
// settings and the short keys know it by that name), its caption, the
// submenu it sits in, and the router call it makes. Items of detail-account
// mode call another code and pass a menu value of their own.
struct MenuEntry
{
    enum class Action {
        Submenu,         // opens its items
        Route,           // calls the router with the fields below
        None,            // does nothing when clicked
        ChangeUser,      // the change-of-user screen
        Exit,            // closes the main form
        FloatingDetail,  // the floating-detail-account handler
        AccountGroup     // an account-group item
    };

    QString name;
    QString parent;              // empty for a top-level entry
    QString caption;
    Action action = Action::Route;
    int code = 0;
    bool flagOff = false;        // TS4_WorkIsShow_OrExecute false
    int objectId = 0;
    int workType = 0;
    QString menuValue;           // Ed_FormNUpMenu, when not empty
    int detailCode = -1;         // the code of detail-account mode, -1 none
    QString detailMenuValue;
    QString pairName;            // one more named value
    QString pairValue;
    QString senderName;          // the item passed as sender instead of itself
    bool captionOfClicked = false;
    bool hidden = false;

    bool hasDetailTwin() const { return detailCode >= 0; }
    int codeFor(bool detailMode) const { return detailMode && hasDetailTwin() ? detailCode : code; }

    // Modifiers that read like the menu lines.
    MenuEntry off() const { MenuEntry e = *this; e.flagOff = true; return e; }
    MenuEntry obj(int id) const { MenuEntry e = *this; e.objectId = id; return e; }
    MenuEntry work(int type) const { MenuEntry e = *this; e.workType = type; return e; }
    MenuEntry menu(const char *value) const { MenuEntry e = *this; e.menuValue = QString::fromLatin1(value); return e; }
    MenuEntry detail(int twin, const char *value) const
    {
        MenuEntry e = *this;
        e.detailCode = twin;
        e.detailMenuValue = QString::fromLatin1(value);
        return e;
    }
    MenuEntry pair(const char *n, const char *v) const
    {
        MenuEntry e = *this;
        e.pairName = QString::fromLatin1(n);
        e.pairValue = QString::fromLatin1(v);
        return e;
    }
    MenuEntry sender(const char *n) const { MenuEntry e = *this; e.senderName = QString::fromLatin1(n); return e; }
    MenuEntry clickedCaption() const { MenuEntry e = *this; e.captionOfClicked = true; return e; }
    MenuEntry hide() const { MenuEntry e = *this; e.hidden = true; return e; }
};
