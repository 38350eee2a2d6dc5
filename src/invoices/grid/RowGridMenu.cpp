/*
 * Builds the row grid's popup menu in the constructor and ties its entries to the grid's commands.
 * Two entries replay a key press through the grid's key handling, while the others call the
 * RowGridKeys object directly. No entry passes a row or a goods id, so finding the row to act on
 * is left to the command itself.
 */
#include "invoices/grid/RowGridMenu.h"

#include "invoices/grid/RowGridKeys.h"
#include "platform/widgets/DBGridEh.h"

#include "shared/TForm_Pro.h"

#include <QMenu>

using namespace Qt::Literals::StringLiterals;

RowGridMenu::RowGridMenu(DBGridEh *grid, RowGridKeys &keys, bool detailTwin) : QObject(grid), m_grid(grid)
{
    PopupMenu_Stuff = new QMenu(grid);
    PopupMenu_Stuff->setObjectName(u"PopupMenu_Stuff"_s);
    const auto item = [this](const char *name, const QString &caption, auto &&run) {
        QAction *a = PopupMenu_Stuff->addAction(caption);
        a->setObjectName(QLatin1String(name));
        // With this as context the connections end when this object goes. The handlers hold keys
        // by reference, so keys must live as long as they can fire.
        connect(a, &QAction::triggered, this, run);
        return a;
    };
    // The keys named in the captions are plain text; no shortcut is set here, so changing a
    // caption does not change a key.
    item("N_DelRow", u"حذف ردیف F8"_s, [this] { sendKey(Qt::Key_F8); });
    item("N_ServiceRow", u"ایجاد ردیف خدمات F2"_s, [this] { sendKey(Qt::Key_F2); });
    item("N_SelectStuff", u"انتخاب کالا Double Click"_s, [&keys] { keys.N_SelectStuffClick(); });
    item("N_SelectStuff4ThisStuffDesc",
         detailTwin ? u"انتخاب کالا با شرح آخرین جستجو Ctrl+Scape"_s : u"انتخاب کالا با آخرین جستجو Ctrl+Space"_s,
         [&keys] { keys.N_SelectStuff4ThisStuffDescClick(); });
    PopupMenu_Stuff->addSeparator();
    item("N_EditStuff", u"ويرايش کالا Ctrl+F2"_s, [&keys] { keys.N_EditStuffClick(); });
    item("N_CreateStuff", u"ساخت کالا Ctrl+Insert"_s, [&keys] { keys.N_CreateStuffClick(); });
    item("N_KardexStuff", u"کاردکس این کالا Ctrl+F5"_s, [&keys] { keys.N_KardexStuffClick(); });
    item("N4LastFee", u"گزارش قیمت کالا برای این حساب Ctrl+F6"_s, [&keys] { keys.N4LastFeeClick(); });
    if (!detailTwin)
        item("N_BarCodeStuffPrint", u"چاپ بارکد کالا"_s, [&keys] { keys.N_BarCodeStuffPrintClick(); });
    // Without this policy Qt does not emit customContextMenuRequested, and the menu would not
    // open.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the signal's point is relative to the viewport, so the viewport maps it to
    // the screen.
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu_Stuff->popup(m_grid->viewport()->mapToGlobal(at)); });
}

// The grid's key handling takes the key as if it had been pressed.
void RowGridMenu::sendKey(int key)
{
    TForm_Pro::PRO_KeyDownInGrid_Swich(m_grid, key, Qt::NoModifier);
}
