#pragma once

#include <QList>
#include <QString>

// The two group bars of the main form as data: the work bar's six groups and
// the report bar's four, each with its items. Almost every item runs a menu
// item's action; the account-report item has an action of its own.
class GroupBarTable
{
public:
    struct Item
    {
        QString caption;
        QString menuItem;      // the menu item whose action it runs; empty: none
        bool accountReport = false;
    };
    struct Group
    {
        QString name;
        QString caption;
        bool reportBar = false;
        QList<Item> items;
    };

    static const QList<Group> &groups();
    static QString workBarName() { return QStringLiteral("RzGroupBar_Work"); }
    static QString reportBarName() { return QStringLiteral("RzGroupBar_ReportAll"); }
};
