/*
 * Checks how the goods panel shows an item and how keys and clicks in its edits start the picker,
 * the editor and the kardex report. The picker and editor are callbacks that log their arguments,
 * and the picker hands back either a sample item or nothing. Keys without Ctrl search for an item,
 * while those with Ctrl do the same work as the menu items. The tests compare the logs and then
 * the panel's fields to see what each key led to.
 */
#include "PanelFixture.h"

#include "frame/panels/QuickGoodsPanel.h"
#include "hub/router/ReportOpener.h"
#include "hub/router/HubForms.h"
#include "hub/router/Router.h"
#include "support/QtPrinters.h"
#include "support/SampleGoods.h"

#include <QCheckBox>
#include <QPointer>
#include <QLineEdit>
#include <QTest>

namespace {

class QuickGoodsPanelTest : public PanelTest
{
protected:
    QuickGoodsPanelTest()
    {
        forms.registry().add(QStringLiteral("TForm_BasicKardexStuff"), [this] {
            auto *w = new QWidget;
            opened << w;
            return w;
        });
        // Logs the search mode it was given, then plays a user who picks the sample item, or one
        // who cancels when choose is false.
        panel.setGoodsPicker([this](int lastSearchText) -> std::optional<QuickGoodsItem> {
            pickerCalls << lastSearchText;
            if (!choose)
                return std::nullopt;
            return sampleGoods();
        });
        panel.setGoodsEditor([this](bool create, int id) { editorCalls << QStringLiteral("%1 %2").arg(create).arg(id); });
    }
    ~QuickGoodsPanelTest() override
    {
        for (const QPointer<QWidget> &w : std::as_const(opened))
            if (w)
                w->close();
    }

    // Sends one key press straight to the widget, with no release and no need for focus. The text
    // is separate from the key code, so a letter without a code of its own can be sent too.
    void key(QWidget *target, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {})
    {
        QKeyEvent press(QEvent::KeyPress, k, mods, text);
        // sendEvent() returns after the event is handled, so the logs can be checked on the next
        // line.
        QApplication::sendEvent(target, &press);
    }

    // Each of these is built from the ones before it, so their order must be kept.
    HubForms forms;
    ReportOpener reports{forms};
    Router router{env, rights, forms, reports};
    QuickGoodsPanel panel{env, rights, &router};
    QList<int> pickerCalls;
    QStringList editorCalls;
    QList<QPointer<QWidget>> opened;
    bool choose = true;
};

} // namespace

TEST_F(QuickGoodsPanelTest, AChosenItemFillsTheEditsAndTheNineFigures)
{
    panel.fill(sampleGoods());
    EXPECT_TRUE(panel.checkStuff()->isChecked());
    EXPECT_EQ(panel.idEdit()->text(), QStringLiteral("42"));
    EXPECT_EQ(panel.nameEdit()->text(), QStringLiteral("پیچ"));
    EXPECT_EQ(panel.indexEdit()->text(), QStringLiteral("1201"));
    // Figures have commas between thousands and show decimals only where there are some: "3"
    // stands without a point, "1,234,567.5" keeps its half. A zero price reads "0" and is not left
    // blank.
    const std::pair<const char *, const char *> figures[] = {
        {"Label_NowStoreUnit01", "12.5"},   {"Label_NowStoreUnit02", "3"},
        {"Label_FeeLv01", "1,250,000"},     {"Label_FeeLv02", "999"},
        {"Label_FeeLv03", "0"},             {"Label_FeeLv04", "12,345,678,901"},
        {"Label_LastFeeSale", "1,234,567.5"}, {"Label_LastFeeBuy", "1,000"},
        {"Label_AvgFee", "2,500.25"},
    };
    for (const auto &[label, text] : figures)
        EXPECT_EQ(panel.valueText(QString::fromLatin1(label)), QString::fromLatin1(text)) << label;
}

TEST_F(QuickGoodsPanelTest, UncheckingEmptiesThePanel)
{
    panel.fill(sampleGoods());
    panel.checkStuff()->click();
    EXPECT_TRUE(panel.idEdit()->text().isEmpty());
    EXPECT_TRUE(panel.nameEdit()->text().isEmpty());
    EXPECT_TRUE(panel.indexEdit()->text().isEmpty());
    // Emptied figures go back to "0", while the edits become blank.
    EXPECT_EQ(panel.valueText(QStringLiteral("Label_FeeLv04")), QStringLiteral("0"));
    EXPECT_EQ(panel.valueText(QStringLiteral("Label_AvgFee")), QStringLiteral("0"));
}

TEST_F(QuickGoodsPanelTest, PlainKeysOpenThePickerOnlyWithTheGoodsRight)
{
    // Letters, digits, Backspace, Enter, F3 and Delete open the picker; F4, Tab and Left do not.
    // The Persian letter arrives as Key_unknown, so it can be recognised only by its text.
    const struct
    {
        Qt::Key key;
        const char *text;
        bool opens;
    } cases[] = {
        {Qt::Key_A, "a", true},          {Qt::Key_5, "5", true},
        {Qt::Key_Backspace, "", true},   {Qt::Key_Return, "", true},
        {Qt::Key_F3, "", true},          {Qt::Key_Delete, "", true},
        {Qt::Key_unknown, "س", true},    // a Persian letter
        {Qt::Key_F4, "", false},         {Qt::Key_Tab, "", false},
        {Qt::Key_Left, "", false},
    };
    for (const auto &c : cases) {
        // Cleared for each key, so the size below counts the calls of that key alone.
        pickerCalls.clear();
        key(panel.nameEdit(), c.key, Qt::NoModifier, QString::fromUtf8(c.text));
        EXPECT_EQ(pickerCalls.size(), c.opens ? 1 : 0) << c.key;
        if (c.opens && !pickerCalls.isEmpty()) {
            EXPECT_EQ(pickerCalls.first(), QuickGoodsPanel::PlainSearch);
        }
    }
    // The sample item's id is there because the accepted keys brought it in, and the refused keys
    // after them left it alone.
    EXPECT_EQ(panel.idEdit()->text(), QStringLiteral("42"));

    pickerCalls.clear();
    key(panel.nameEdit(), Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    EXPECT_TRUE(pickerCalls.isEmpty());   // another modifier but Ctrl does nothing

    // With this right refused the plain letter is stopped, yet Ctrl+Space still reaches the picker
    // and asks for LastSearchText instead of PlainSearch.
    rights.refused << QStringLiteral("StrWorkStuff");
    key(panel.nameEdit(), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_TRUE(pickerCalls.isEmpty());
    key(panel.nameEdit(), Qt::Key_Space, Qt::ControlModifier);   // the Ctrl keys test their own rights
    EXPECT_EQ(pickerCalls, QList<int>{QuickGoodsPanel::LastSearchText});
}

TEST_F(QuickGoodsPanelTest, AClickInAGoodsEditOpensThePicker)
{
    QTest::mouseClick(panel.indexEdit(), Qt::LeftButton);
    EXPECT_EQ(pickerCalls, QList<int>{QuickGoodsPanel::PlainSearch});
    EXPECT_EQ(panel.idEdit()->text(), QStringLiteral("42"));
}

TEST_F(QuickGoodsPanelTest, NoChoiceLeavesThePanelAsItWas)
{
    // The picker now returns nothing, which must not be treated as an empty item to fill in.
    choose = false;
    key(panel.indexEdit(), Qt::Key_F3);
    EXPECT_FALSE(panel.checkStuff()->isChecked());
    EXPECT_TRUE(panel.idEdit()->text().isEmpty());
}

TEST_F(QuickGoodsPanelTest, CtrlKeysRunTheGoodsMenuItems)
{
    key(panel.nameEdit(), Qt::Key_F2, Qt::ControlModifier);   // nothing to edit yet
    key(panel.nameEdit(), Qt::Key_F5, Qt::ControlModifier);   // no kardex without an item
    key(panel.nameEdit(), Qt::Key_Insert, Qt::ControlModifier);
    // Of the three keys pressed on the empty panel only Ctrl+Insert reaches the editor, with
    // create = 1 and id 0.
    EXPECT_EQ(editorCalls, QStringList{QStringLiteral("1 0")});
    EXPECT_TRUE(opened.isEmpty());

    panel.fill(sampleGoods());
    key(panel.nameEdit(), Qt::Key_F2, Qt::ControlModifier);
    key(panel.nameEdit(), Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    // The log now reads in order: new item from the empty panel, edit of item 42 by Ctrl+F2, and
    // with Shift added to Ctrl+Insert a new item that is given the id of the shown one.
    EXPECT_EQ(editorCalls, (QStringList{QStringLiteral("1 0"), QStringLiteral("0 42"), QStringLiteral("1 42")}));

    key(panel.nameEdit(), Qt::Key_F5, Qt::ControlModifier);
    // The router opens the kardex report for the item (form code 6070).
    ASSERT_FALSE(opened.isEmpty());
    // The pointer is tested before use, because a form that has been deleted leaves a null entry
    // in the list.
    EXPECT_TRUE(std::any_of(opened.cbegin(), opened.cend(), [](const QPointer<QWidget> &w) { return w && w->isVisible(); }));

    // Comes last because it empties the panel, and the keys above need the shown item.
    key(panel.nameEdit(), Qt::Key_F8, Qt::ControlModifier);
    EXPECT_FALSE(panel.checkStuff()->isChecked());
    EXPECT_TRUE(panel.idEdit()->text().isEmpty());
    EXPECT_EQ(panel.valueText(QStringLiteral("Label_FeeLv01")), QStringLiteral("0"));
}
