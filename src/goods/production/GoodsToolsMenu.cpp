/*
 * Puts edit, create and kardex actions on a control and keeps their keys from being consumed by
 * it. One call to attach sets up both halves: the actions, and an event filter that lives as a
 * child of the control. When an action runs it asks for the goods id at that moment, passes it
 * through catalogued and hands the result to the form's hook.
 */
#include "goods/production/GoodsToolsMenu.h"

#include "database/vocabulary/ProductionCodes.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

qint64 GoodsToolsMenu::catalogued(qint64 goods)
{
    // Callers can test for a positive id alone: 0, -3 and the free-text id all come back as 0.
    return goods >= 1 && goods != ProductionCodes::kFreeTextStuff ? goods : 0;
}

GoodsToolsMenu::GoodsToolsMenu(QWidget *on) : QObject(on)
{
    on->installEventFilter(this);
}

// The control is not asked whether it wants one of the three keys itself,
// so the shortcut gets it.
bool GoodsToolsMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Qt offers a key to the focused control as ShortcutOverride before it looks for shortcuts.
    // Returning true on an ignored event hides the offer from the control and leaves the shortcut
    // free to fire. The modifiers must equal Ctrl exactly, so Ctrl+Shift+F5 passes through as
    // usual.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int k = key->key();
        if (key->modifiers() == Qt::ControlModifier && (k == Qt::Key_F2 || k == Qt::Key_Insert || k == Qt::Key_F5)) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void GoodsToolsMenu::attach(QWidget *on, const std::function<qint64()> &goods, const Actions &actions,
                            const ItemNames &names)
{
    on->setContextMenuPolicy(Qt::ActionsContextMenu);
    new GoodsToolsMenu(on);
    const auto add = [on](const QString &name, const QString &caption, const QKeySequence &keys,
                          const std::function<void()> &run) {
        auto *a = new QAction(caption, on);
        a->setObjectName(name);
        a->setShortcut(keys);
        // Several controls of one window can carry the same three keys; the widget context ties
        // each set to the control in focus, where a wider one would make the keys ambiguous.
        a->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(a, &QAction::triggered, on, run);
        on->addAction(a);
    };
    add(names.edit, u"ویرایش کالا Ctrl+F2"_s, QKeySequence(Qt::CTRL | Qt::Key_F2), [goods, actions] {
        if (const qint64 id = catalogued(goods()); id > 0 && actions.editGoods)
            actions.editGoods(false, quint32(id));
    });
    add(names.create, u"ساخت کالا Ctrl+Insert"_s, QKeySequence(Qt::CTRL | Qt::Key_Insert), [goods, actions] {
        // Unlike the other two, this runs without catalogue goods too and then passes 0.
        if (actions.editGoods)
            actions.editGoods(true, quint32(catalogued(goods())));
    });
    add(names.kardex, u"کاردکس این کالا Ctrl+F5"_s, QKeySequence(Qt::CTRL | Qt::Key_F5), [goods, actions] {
        if (const qint64 id = catalogued(goods()); id > 0 && actions.kardex)
            actions.kardex(quint32(id));
    });
}
