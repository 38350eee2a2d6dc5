#include "goods/production/GoodsToolsMenu.h"

#include "database/vocabulary/ProductionCodes.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

qint64 GoodsToolsMenu::catalogued(qint64 goods)
{
    return goods >= 1 && goods != ProductionCodes::kFreeTextStuff ? goods : 0;
}

void GoodsToolsMenu::attach(QWidget *on, const std::function<qint64()> &goods, const Actions &actions)
{
    on->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto add = [on](const QString &caption, const QKeySequence &keys, const std::function<void()> &run) {
        auto *a = new QAction(caption, on);
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(a, &QAction::triggered, on, run);
        on->addAction(a);
    };
    add(u"ویرایش کالا Ctrl+F2"_s, QKeySequence(Qt::CTRL | Qt::Key_F2), [goods, actions] {
        if (const qint64 id = catalogued(goods()); id > 0 && actions.editGoods)
            actions.editGoods(false, quint32(id));
    });
    add(u"ساخت کالا Ctrl+Insert"_s, QKeySequence(Qt::CTRL | Qt::Key_Insert), [goods, actions] {
        if (actions.editGoods)
            actions.editGoods(true, quint32(catalogued(goods())));
    });
    add(u"کاردکس این کالا Ctrl+F5"_s, QKeySequence(Qt::CTRL | Qt::Key_F5), [goods, actions] {
        if (const qint64 id = catalogued(goods()); id > 0 && actions.kardex)
            actions.kardex(quint32(id));
    });
}
