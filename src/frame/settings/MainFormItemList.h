#pragma once

#include <QList>
#include <QString>

// The main-form items a user may show or hide, as the item-settings form
// lists them: each item's component name (the SettingItem row's ItemName),
// the page it sits on and the caption shown until the user's own is loaded.
class MainFormItemList
{
public:
    enum class Page { Operations, Reports };
    struct Item
    {
        QString name;
        QString designCaption;
        Page page = Page::Operations;
        bool indented = false;   // an item of a group, below its head
    };

    static const QList<Item> &items();
    // The one item whose box is kept but never shown.
    static QString hiddenItem() { return QStringLiteral("RzGroup_CreateAcc_09"); }
};
