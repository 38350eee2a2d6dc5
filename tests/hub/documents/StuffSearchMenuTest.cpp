/*
 * Calls the handlers of the goods menu directly on plain Qt widgets and checks what they pass on
 * and what they write back into the panel. Three callbacks stand in for the goods picker, the
 * goods editor and the form opener; hookEverything() installs them, and before that their items
 * are disabled and their handlers do nothing. The callbacks append a short text to calls, so a
 * test can compare which helper ran, with what arguments and in which order.
 */
#include "hub/documents/StuffSearchMenu.h"
#include "hub/router/FormRequest.h"
#include "support/QtPrinters.h"
#include "support/SampleGoods.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The quick goods panel's controls, without the panel's own handlers.
class StuffSearchMenuTest : public ::testing::Test
{
protected:
    // The widgets are children of panel, which deletes them; the struct c merely borrows the
    // pointers. The labels start at "0", so a label left alone can be told from one that was
    // filled.
    StuffSearchMenuTest()
    {
        c.Panel_StuffDetails = &panel;
        c.CheckStuff = new QCheckBox(&panel);
        c.Ed_StuffID = new QLineEdit(&panel);
        c.Ed_StuffName = new QLineEdit(&panel);
        c.Ed_StuffShakhes = new QLineEdit(&panel);
        // The list holds the addresses of the struct's pointers, so that the assignment through
        // label sets the struct's own members and not copies of them.
        for (QWidget **label : {&c.Label_NowStoreUnit01, &c.Label_NowStoreUnit02, &c.Label_FeeLv01, &c.Label_FeeLv02,
                                &c.Label_FeeLv03, &c.Label_FeeLv04, &c.Label_LastFeeSale, &c.Label_LastFeeBuy,
                                &c.Label_AvgFee})
            *label = new QLabel(QStringLiteral("0"), &panel);
    }

    void hookEverything()
    {
        // choose is read when the picker runs, not when it is installed, so a test can switch it
        // after hooking.
        menu.setGoodsPicker([this](int lastSearchText) -> std::optional<ChosenGoods> {
            calls << QStringLiteral("pick %1").arg(lastSearchText);
            if (!choose)
                return std::nullopt;
            return sampleGoods();
        });
        menu.setGoodsEditor([this](bool create, quint32 id) { calls << QStringLiteral("goods %1 %2").arg(create).arg(id); });
        menu.setFormOpener([this](const FormRequest &r) {
            // Both dates go into a single arg() call, so a "%" marker inside the first could not
            // be replaced by the second. The brackets make empty dates visible as "[] []".
            calls << QStringLiteral("form %1 %2 %3 [%4] [%5]")
                         .arg(r.ID_Form4Show)
                         .arg(r.FormCaption)
                         .arg(r.IDObject_4Work)
                         .arg(r.StartDate_4Work, r.EndDate_4Work);
        });
    }

    // The order of these calls fixes the order of the entries that the tests expect in calls.
    void runAll()
    {
        menu.N_EditStuffClick(c);
        menu.N_KardexStuffClick(c);
        menu.N_CreateStuffClick(c);
        menu.N_SelectStuff4ThisStuffDescClick(c);
    }

    // A widget that is not a line edit is taken for a label without a check, so the tick box must
    // not be passed here.
    QString text(QWidget *w) const
    {
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        return static_cast<QLabel *>(w)->text();
    }
    bool ticked() const { return static_cast<QCheckBox *>(c.CheckStuff)->isChecked(); }
    void setId(const QString &id) { static_cast<QLineEdit *>(c.Ed_StuffID)->setText(id); }

    QWidget panel;
    StuffPanelControls c;
    StuffSearchMenu menu;
    QStringList calls;
    bool choose = true;
};

TEST_F(StuffSearchMenuTest, WithoutTheGoodsHelpersOnlyDropIsOfferedAndTheOthersDoNothing)
{
    using Item = StuffSearchMenu::Item;
    for (Item item : {Item::SelectStuff4ThisStuffDesc, Item::EditStuff, Item::CreateStuff, Item::KardexStuff})
        EXPECT_FALSE(menu.isEnabled(item)) << int(item);
    EXPECT_TRUE(menu.isEnabled(Item::DelStuff));
    // An id is present, so the handlers stay idle because their helpers are absent and not for
    // want of an item.
    setId(QStringLiteral("42"));
    runAll();
    EXPECT_FALSE(ticked());
    EXPECT_EQ(text(c.Ed_StuffName), QString());

    hookEverything();
    for (const StuffSearchMenu::ItemText &t : StuffSearchMenu::items())
        EXPECT_TRUE(menu.isEnabled(t.item)) << t.objectName.toStdString();
}

TEST_F(StuffSearchMenuTest, EditAndKardexNeedAnItemCreateStartsFromTheShownOne)
{
    hookEverything();
    choose = false;
    runAll();
    setId(QStringLiteral(" 42 "));
    runAll();
    // The first pass, with an empty id, yields two entries: create with id 0 and the picker. Edit
    // and kardex stay quiet. In the second pass " 42 " is trimmed, and all four handlers report,
    // create now receiving 42 as its starting item.
    const QStringList expected{
        QStringLiteral("goods 1 0"),
        QStringLiteral("pick 11"),
        QStringLiteral("goods 0 42"),
        QStringLiteral("form 6070 کاردکس کالا 42 [] []"),
        QStringLiteral("goods 1 42"),
        QStringLiteral("pick 11"),
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(StuffSearchMenuTest, AChosenItemTicksTheBoxAndFillsThePanelWithGroupedAmounts)
{
    hookEverything();
    menu.N_SelectStuff4ThisStuffDescClick(c);
    EXPECT_EQ(calls, QStringList{QStringLiteral("pick 11")});
    EXPECT_TRUE(ticked());
    // Amounts are grouped by thousands, and a fraction appears only where there is one: 1,000 but
    // 1,234,567.5. The value 12,345,678,901 does not fit in 32 bits, so an amount cut down to an
    // int on its way to the label would fail here.
    const std::pair<QWidget *, const char *> shown[] = {
        {c.Ed_StuffID, "42"},
        {c.Ed_StuffShakhes, "1201"},
        {c.Label_NowStoreUnit01, "12.5"},
        {c.Label_NowStoreUnit02, "3"},
        {c.Label_FeeLv01, "1,250,000"},
        {c.Label_FeeLv02, "999"},
        {c.Label_FeeLv03, "0"},
        {c.Label_FeeLv04, "12,345,678,901"},
        {c.Label_LastFeeSale, "1,234,567.5"},
        {c.Label_LastFeeBuy, "1,000"},
        {c.Label_AvgFee, "2,500.25"},
    };
    for (const auto &[w, expected] : shown)
        EXPECT_EQ(text(w), QString::fromLatin1(expected));
    // The name is compared apart from the list because fromLatin1() cannot carry Persian text.
    EXPECT_EQ(text(c.Ed_StuffName), QStringLiteral("پیچ"));

    menu.N_DelStuffClick(c);
    EXPECT_FALSE(ticked());
}

TEST_F(StuffSearchMenuTest, NoChoiceLeavesThePanelAsItWas)
{
    hookEverything();
    choose = false;
    menu.N_SelectStuff4ThisStuffDescClick(c);
    EXPECT_FALSE(ticked());
    EXPECT_EQ(text(c.Ed_StuffID), QString());
    EXPECT_EQ(text(c.Label_FeeLv01), QStringLiteral("0"));
}

} // namespace
