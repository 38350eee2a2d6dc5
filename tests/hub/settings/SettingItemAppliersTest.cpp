/*
 * Checks how setting rows turn into visibility, captions, sizes and ticks on the widgets of a
 * form. A test adds named widgets to the form, writes rows into rows.rows and calls apply;
 * SettingItemRows then serves those rows as the procedure's result, and the appliers match them to
 * widgets by object name. The data set is read anew at each apply, so a test can change a row in
 * place and apply again. Widgets and actions hang on the form, which deletes them.
 */
#include "shared/TForm_Pro.h"
#include "hub/HubEnvironment.h"
#include "hub/settings/SettingItemAppliers.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// AV_SettingItem answering the rows the test wrote, remembering the user asked.
class SettingItemRows : public ProcedureCaller
{
public:
    // Answers with the same rows whatever procedure is called. Only the user id is taken from the
    // parameters, and it reads as 0 if it was not sent.
    DataSet call(const QString &, const ProcParams &params) override
    {
        askedUser = params.value(QStringLiteral("@UserID_In")).toInt();
        DataSet ds({QStringLiteral("ID"), QStringLiteral("ItemName"), QStringLiteral("ItemCaption01"),
                    QStringLiteral("ItemCaption02"), QStringLiteral("ShowHide"), QStringLiteral("WidthLen"),
                    QStringLiteral("HeightLen")});
        // IDs count up from 1 in the order of the list. The second caption is the first with a
        // word put in front, so a test can tell which caption column was used.
        int id = 0;
        for (const auto &r : rows)
            ds.appendRow({++id, r.name, r.caption, QStringLiteral("دوم ") + r.caption, r.showHide, r.width, r.height});
        return ds;
    }

    // The tests fill this by position, so the order of the fields is fixed: name, caption,
    // showHide, width, height. Values left out at the end keep their defaults.
    struct Row
    {
        QString name;
        QString caption;
        // 11 shows an item and 10 hides it, so a row that leaves this out describes a visible
        // item.
        int showHide = 11;
        int width = 0;
        int height = 0;
    };
    QList<Row> rows;
    // -1 until the first call; no test uses it as a user id.
    int askedUser = -1;
};

class SettingItemAppliersTest : public ::testing::Test
{
protected:
    SettingItemAppliersTest()
    {
        // User 4 is the logged-in user, the one expected in askedUser when a test passes 0 as the
        // user.
        pro.DetailsApp.UserID = 4;
        data.setCaller(&rows);
        data.setProcedure(QStringLiteral("AV_SettingItem"));
        form.setObjectName(QStringLiteral("Form1"));
    }

    // Makes a child of the form. A plain QWidget takes the part of a group bar, group or panel
    // through its settingItemRole property; without a role only its own class and name speak for
    // it.
    template <class T>
    T *add(const QString &name, const char *role = nullptr)
    {
        auto *w = new T(&form);
        w->setObjectName(name);
        if (role)
            w->setProperty("settingItemRole", QString::fromLatin1(role));
        return w;
    }

    // The text "designed" is there before any row is applied.
    QAction *menuItem(const QString &name)
    {
        auto *a = new QAction(QStringLiteral("designed"), &form);
        a->setObjectName(name);
        return a;
    }

    void apply() { appliers.PRO_ItemSetting_4MainForm(&form, data, 0); }

    TForm_Pro pro;
    ProcedureRegistry registry;
    SettingItemRows rows;
    // Built from rows, registry and pro, and appliers in turn from env. Members are initialised in
    // the order of declaration, so these lines must stay below the ones they refer to.
    HubEnvironment env{rows, registry, pro};
    SettingItemAppliers appliers{env};
    DataSet data;
    QWidget form;
};

// An item is visible only if exactly one row carries its name and that row shows it. No row and
// two rows both hide it.
TEST_F(SettingItemAppliersTest, MenuItemsFollowTheirOwnRowOnly)
{
    QAction *shown = menuItem(QStringLiteral("N_Up_1050100"));
    QAction *hidden = menuItem(QStringLiteral("N_Up_1050200"));
    QAction *withoutRow = menuItem(QStringLiteral("N_Up_1050300"));
    QAction *twoRows = menuItem(QStringLiteral("N_Up_1050400"));
    QMenu *menu = add<QMenu>(QStringLiteral("N_Main"));   // its own action has no name
    // Both rows for N_Up_1050400 leave showHide at 11, so either of them alone would show the
    // item; it is their number that hides it. The row for N_Main says 10 and yet leaves the menu
    // visible.
    rows.rows = {{QStringLiteral("N_Up_1050100"), QStringLiteral("a")},
                 {QStringLiteral("n_up_1050200"), QStringLiteral("b"), 10},
                 {QStringLiteral("N_Up_1050400"), QStringLiteral("c")},
                 {QStringLiteral("N_Up_1050400"), QStringLiteral("d")},
                 {QStringLiteral("N_Main"), QStringLiteral("e"), 10}};
    apply();
    EXPECT_EQ(rows.askedUser, 4);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(withoutRow->isVisible());
    EXPECT_FALSE(twoRows->isVisible());   // only a row that matches alone counts
    EXPECT_TRUE(menu->menuAction()->isVisible());
    EXPECT_FALSE(data.Active());          // closed after the walk
}

TEST_F(SettingItemAppliersTest, GroupBarsGroupsAndTheirItems)
{
    // Creation order is the walk order: the bar with a row first, then one without.
    QWidget *reports = add<QWidget>(QStringLiteral("RzGroupBar_ReportAll"), "GroupBar");
    QWidget *noRow = add<QWidget>(QStringLiteral("RzGroupBar_Other"), "GroupBar");
    QWidget *group = add<QWidget>(QStringLiteral("RzGroup_Acc"), "Group");
    // The two actions have no object names. They are matched by position: the first takes the row
    // RzGroup_Acc_01, the second RzGroup_Acc_02.
    auto *item1 = new QAction(QStringLiteral("x"), group);
    auto *item2 = new QAction(QStringLiteral("y"), group);
    group->addActions({item1, item2});
    // 180 by 400 is the only size given before the bar without a row is reached, which is why that
    // bar ends up with the same size.
    rows.rows = {{QStringLiteral("RzGroupBar_ReportAll"), QString(), 11, 180, 400},
                 {QStringLiteral("RzGroup_Acc"), QStringLiteral("حساب ها"), 11},
                 {QStringLiteral("RzGroup_Acc_01"), QStringLiteral("تعریف"), 11},
                 {QStringLiteral("RzGroup_Acc_02"), QStringLiteral("گزارش"), 10}};
    // A child counts as visible only while its parents are shown, so without this the checks for
    // true could not pass.
    form.show();
    apply();
    EXPECT_TRUE(reports->isVisible());
    EXPECT_EQ(reports->size(), QSize(180, 400));
    // Without a row: hidden, with the size of the last row read.
    EXPECT_FALSE(noRow->isVisible());
    EXPECT_EQ(noRow->size(), QSize(180, 400));
    EXPECT_TRUE(group->isVisible());
    EXPECT_EQ(group->windowTitle(), QStringLiteral("حساب ها"));
    EXPECT_EQ(item1->text(), QStringLiteral("تعریف"));
    EXPECT_TRUE(item1->isVisible());
    EXPECT_EQ(item2->text(), QStringLiteral("گزارش"));
    EXPECT_FALSE(item2->isVisible());
}

// The panels' own rows say 11 throughout, yet both stay hidden while the row of the report bar
// says 10.
TEST_F(SettingItemAppliersTest, TheChequePanelFollowsTheReportBar)
{
    add<QWidget>(QStringLiteral("RzGroupBar_ReportAll"), "GroupBar");
    QWidget *cheques = add<QWidget>(QStringLiteral("Panel_ShowChek"), "Panel");
    QWidget *details = add<QWidget>(QStringLiteral("RzPanel_ItemDetails"), "Panel");
    rows.rows = {{QStringLiteral("RzGroupBar_ReportAll"), QString(), 10},
                 {QStringLiteral("Panel_ShowChek"), QString(), 11, 250, 90},
                 {QStringLiteral("RzPanel_ItemDetails"), QString(), 11}};
    form.show();
    apply();
    EXPECT_FALSE(cheques->isVisible());
    EXPECT_FALSE(details->isVisible());
    // Only the bar's row changes. The cheque panel then appears with the size of its own row, not
    // that of the bar.
    rows.rows[0].showHide = 11;
    apply();
    EXPECT_TRUE(cheques->isVisible());
    EXPECT_EQ(cheques->size(), QSize(250, 90));
}

TEST_F(SettingItemAppliersTest, CaptionSetsOutsideOneToSixKeepDesignedCaptions)
{
    QWidget *group = add<QWidget>(QStringLiteral("RzGroup_Doc"), "Group");
    group->setWindowTitle(QStringLiteral("designed"));
    rows.rows = {{QStringLiteral("RzGroup_Doc"), QStringLiteral("اسناد"), 10}};
    // With set 7 the row still decides visibility and hides the group; only its caption is left
    // alone.
    env.setItemCaptionSet(7);
    apply();
    EXPECT_EQ(group->windowTitle(), QStringLiteral("designed"));
    EXPECT_FALSE(group->isVisible());
    // Set 2 reads the second caption column, so the title comes back with the added word in front.
    env.setItemCaptionSet(2);
    rows.rows[0].showHide = 11;
    form.show();
    apply();
    EXPECT_EQ(group->windowTitle(), QStringLiteral("دوم اسناد"));
    EXPECT_TRUE(group->isVisible());
}

// On the form named Form_SettingMainForm the goods panel gets two thirds of its row's width, and
// its full height: 301 * 2 / 3 is 200.67, which becomes 201. Cutting off the fraction would give
// 200 and fail.
TEST_F(SettingItemAppliersTest, TheSettingsCopyWidensOnlyTheGoodsPanelByTwoThirds)
{
    form.setObjectName(QStringLiteral("Form_SettingMainForm"));
    QWidget *goods = add<QWidget>(QStringLiteral("Panel_StuffDetails"), "Panel");
    QWidget *work = add<QWidget>(QStringLiteral("Panel_Work"), "Panel");
    // A width that no row mentions. It must survive although the row says 500, while the height
    // follows the row and becomes 60.
    work->resize(77, 10);
    rows.rows = {{QStringLiteral("Panel_StuffDetails"), QString(), 11, 301, 40},
                 {QStringLiteral("Panel_Work"), QString(), 11, 500, 60}};
    form.show();
    apply();
    EXPECT_EQ(goods->size(), QSize(201, 40));
    EXPECT_EQ(work->size(), QSize(77, 60));
}

// No row is named after the calendar. It shows while the date and time rows say 11.
TEST_F(SettingItemAppliersTest, TheCalendarFollowsTheDateTimeRows)
{
    auto *calendar = add<QCalendarWidget>(QStringLiteral("SolarCalendar"));
    QWidget *dateTime00 = add<QWidget>(QStringLiteral("RzPanel_DateTime_00"), "Panel");
    rows.rows = {{QStringLiteral("RzPanel_DateTime"), QString(), 11},
                 {QStringLiteral("RzPanel_DateTime_00"), QString(), 11, 100, 30},
                 {QStringLiteral("RzPanel_DateTime_01"), QString(), 11}};
    form.show();
    apply();
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_TRUE(dateTime00->isVisible());
    // The row for RzPanel_DateTime_00 still says 11, so a panel can be hidden by a row other than
    // its own.
    rows.rows[0].showHide = 10;   // the date-and-time row hides both
    apply();
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_FALSE(dateTime00->isVisible());
}

// On this form a row does not show or hide anything: it labels a check box and ticks it when
// showHide is 11. A box without a row loses its text and stays unticked.
TEST_F(SettingItemAppliersTest, TheItemSettingsFormTicksItsBoxes)
{
    QWidget settings;
    settings.setObjectName(QStringLiteral("Form_SettingItemMain"));
    auto *on = new QCheckBox(QStringLiteral("x"), &settings);
    on->setObjectName(QStringLiteral("N_Up_1050100"));
    auto *none = new QCheckBox(QStringLiteral("y"), &settings);
    none->setObjectName(QStringLiteral("N_Up_9"));
    rows.rows = {{QStringLiteral("N_Up_1050100"), QStringLiteral("اول"), 11}};
    // A user other than 0 is asked for as given, so the settings of user 9 can be edited while
    // user 4 is logged in.
    appliers.PRO_ItemAttrib_4MainForm(&settings, data, 9);
    EXPECT_EQ(rows.askedUser, 9);
    EXPECT_EQ(on->text(), QStringLiteral("اول"));
    EXPECT_TRUE(on->isChecked());
    EXPECT_TRUE(none->text().isEmpty());
    EXPECT_FALSE(none->isChecked());
    appliers.PRO_ItemAttrib_4MainForm(&settings, data, 0);
    EXPECT_EQ(rows.askedUser, 4);   // 0 means the logged-in user
}

} // namespace
