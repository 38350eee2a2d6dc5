#pragma once

#include "invoices/counter/TouchPanelSource.h"

#include <QColor>

#include <functional>

class QAbstractButton;
class QTabWidget;
class QWidget;

// The touch pages of the counter layout: one page per named touch group (at
// most fifteen), each a scroll box holding a button for every goods item of
// the group's goods group. A page carries its group's kind as "Tag"; a
// button carries its goods id as "Tag" and its place in the group's list as
// "ImageIndex". The plain twin places its buttons on every change of the
// column count; the detail twin places them once, five to a row.
class TouchPanel
{
public:
    enum class Twin { Plain, Detail };
    static constexpr int kPages = 15;

    // Colours as the original platform wrote them, blue byte first.
    static QColor fromBgr(quint32 bgr);
    // The page colour of a group at a position of the group list.
    static QColor pageColour(Twin twin, int position, int kind);
    // Every space becomes a line break.
    static QString caption(const QString &groupName);

    using Press = std::function<void(QAbstractButton *button)>;
    using Report = std::function<void(const std::exception &error, bool groupsRead)>;

    // Builds the pages on `pages` (made on first use, TabSheet1 ...). A
    // failed read of the groups leaves every page hidden; a failed read of
    // one group's goods leaves its page empty. Both are reported.
    static void build(QTabWidget &pages, Twin twin, TouchPanelSource &source, const Press &press,
                      const Report &report);
    // Puts the plain twin's buttons in `columns` columns.
    static void placeButtons(QTabWidget &pages, int columns);

private:
    static QWidget *page(QTabWidget &pages, int index);
    static void fillPage(QWidget *page, Twin twin, const QList<TouchPanelSource::Goods> &goods, const Press &press);
};
