/*
 * Checks the goods panel's context menu: its items, where it opens, when items are enabled and
 * what they do. The panel gets a real router whose form registry makes a blank widget for the
 * kardex report, so a menu action can be followed up to an opened window. The goods picker and
 * editor are handed in as callbacks that record their calls, and some items stay disabled until
 * they are set.
 */
#include "PanelFixture.h"

#include "frame/panels/QuickGoodsPanel.h"
#include "hub/router/ReportOpener.h"
#include "hub/router/HubForms.h"
#include "hub/router/Router.h"
#include "support/QtPrinters.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

namespace {

class QuickGoodsMenuTest : public PanelTest
{
protected:
    QuickGoodsMenuTest()
    {
        // A blank widget stands for the kardex form. The QPointer kept here turns null if the
        // widget is deleted elsewhere, so the list never holds a dangling pointer.
        forms.registry().add(QStringLiteral("TForm_BasicKardexStuff"), [this] {
            auto *w = new QWidget;
            opened << w;
            return w;
        });
    }
    // The widgets are made without a parent, so those still alive are closed here and do not stay
    // open into the next test.
    ~QuickGoodsMenuTest() override
    {
        for (const QPointer<QWidget> &w : std::as_const(opened))
            if (w)
                w->close();
    }

    QAction *action(const char *name) const
    {
        // Gives null for an unknown name, and the callers use the result without a check, so names
        // must match the menu exactly.
        return panel.popupMenu()->findChild<QAction *>(QLatin1String(name));
    }

    // The order matters: reports takes forms, the router takes both, and the panel takes the
    // router.
    HubForms forms;
    ReportOpener reports{forms};
    Router router{env, rights, forms, reports};
    QuickGoodsPanel panel{env, rights, &router};
    QList<QPointer<QWidget>> opened;
};

} // namespace

TEST_F(QuickGoodsMenuTest, TheHubsGoodsMenuIsThePopUpOfThePanelAndItsIndexAndNameEdits)
{
    QMenu *menu = panel.popupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("PopupMenu4_StuffSearch"));
    QStringList items;
    for (const QAction *a : menu->actions())
        items << a->objectName() + u' ' + a->text();
    const QStringList expected{
        QStringLiteral("N_DelStuff حذف کالا"),
        QStringLiteral("N_SelectStuff4ThisStuffDesc انتخاب کالا با شرح این ردیف"),
        QStringLiteral("N_EditStuff ويرايش کالا"),
        QStringLiteral("N_CreateStuff ساخت کالا"),
        QStringLiteral("N_KardexStuff کاردکس این کالا"),
    };
    // Compares object names, captions and order together, so moving an item fails as well as
    // renaming it.
    EXPECT_EQ(items, expected);

    panel.show();
    for (QWidget *w : {static_cast<QWidget *>(&panel), static_cast<QWidget *>(panel.indexEdit()),
                       static_cast<QWidget *>(panel.nameEdit())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->contextMenuPolicy(), Qt::CustomContextMenu);
        // Emits the signal directly instead of simulating a right click. The menu is hidden after
        // each round, so every widget has to open it by itself.
        emit w->customContextMenuRequested(QPoint(2, 2));
        EXPECT_TRUE(menu->isVisible());
        menu->hide();
    }
}

TEST_F(QuickGoodsMenuTest, ItemsNeedingTheGoodsAreaStayDisabledUntilItIsHandedIn)
{
    // popup() returns at once, unlike exec(), so the test can look at the actions while the menu
    // is open.
    panel.popupMenu()->popup(QPoint(0, 0));
    EXPECT_TRUE(action("N_DelStuff")->isEnabled());
    EXPECT_TRUE(action("N_KardexStuff")->isEnabled());
    for (const char *name : {"N_SelectStuff4ThisStuffDesc", "N_EditStuff", "N_CreateStuff"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    panel.popupMenu()->hide();

    QStringList calls;
    panel.setGoodsPicker([&calls](int last) -> std::optional<QuickGoodsItem> {
        calls << QStringLiteral("pick %1").arg(last);
        // No value means that nothing was chosen, so the panel stays empty for the next action.
        return std::nullopt;
    });
    panel.setGoodsEditor([&calls](bool create, quint32 id) { calls << QStringLiteral("goods %1 %2").arg(create).arg(id); });
    for (const char *name : {"N_SelectStuff4ThisStuffDesc", "N_EditStuff", "N_CreateStuff"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    action("N_SelectStuff4ThisStuffDesc")->trigger();
    action("N_CreateStuff")->trigger();
    // The editor gets create = 1 and id 0, because the panel shows no item at this point.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("pick 11"), QStringLiteral("goods 1 0")}));
}

TEST_F(QuickGoodsMenuTest, MenuItemsActOnTheShownItem)
{
    QuickGoodsItem item;
    item.IDStuff = 42;
    item.Nm4Stuff = QStringLiteral("پیچ");
    // The kardex action needs an item, so one with an id is put in first.
    panel.fill(item);
    action("N_KardexStuff")->trigger();
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_TRUE(std::any_of(opened.cbegin(), opened.cend(), [](const QPointer<QWidget> &w) { return w && w->isVisible(); }));

    // Despite the item's caption, what is checked here is that the panel is emptied: box cleared,
    // name gone and figures back to "0".
    action("N_DelStuff")->trigger();
    EXPECT_FALSE(panel.checkStuff()->isChecked());
    EXPECT_TRUE(panel.nameEdit()->text().isEmpty());
    EXPECT_EQ(panel.valueText(QStringLiteral("Label_FeeLv01")), QStringLiteral("0"));
}

TEST_F(QuickGoodsMenuTest, TheRightButtonOpensOnlyTheMenuNotThePicker)
{
    int picks = 0;
    panel.setGoodsPicker([&picks](int) -> std::optional<QuickGoodsItem> {
        ++picks;
        return std::nullopt;
    });
    panel.show();
    // The picker otherwise opens on a click in this edit, so the right button must be told apart
    // from the left one, which is tried next.
    QTest::mouseClick(panel.nameEdit(), Qt::RightButton);
    EXPECT_EQ(picks, 0);
    panel.popupMenu()->hide();
    QTest::mouseClick(panel.nameEdit(), Qt::LeftButton);
    EXPECT_EQ(picks, 1);
}
