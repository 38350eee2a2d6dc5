/*
 * Triggers the row grid's popup menu items and the Ctrl shortcuts on a new sale, in the plain form
 * and in the detail form. SetUp replaces the goods picker, barcode printing, the form opener and
 * the goods editor with callbacks that each append a line of text, so calls, arguments and order
 * are compared as string lists. Menu actions are found by object name and triggered without
 * opening the menu. newSale() has to come first in a test, because it opens the chosen twin and
 * sets the grid that run() works on.
 */
#include "../InvoiceFormFixture.h"

#include "hub/pickers/PickerShowRecords.h"
#include "invoices/TForm_BasicWorkStuffNew.h"
#include "platform/data/MemoryTable.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

using namespace Qt::Literals::StringLiterals;

namespace {

// The row grid's popup menu and the Ctrl keys of the grid and the form,
// on a new sale invoice of either twin.
class RowGridMenuTest : public InvoiceFormFixture
{
protected:
    void SetUp() override
    {
        InvoiceFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Joins the last-search flag and the key text: "0|" is a plain request with nothing typed,
        // "11|" one that asks for the last search text.
        services->goodsPicker = [this](const StuffPickerShow &request, bool) {
            pickerRequests << QString::number(request.TS4ShowLastText4SearchIn) + u'|' + request.keyText;
        };
        services->printBarcode = [this](qint64 goods) { calls << u"barcode|"_s + QString::number(goods); };
        // The parts are joined with bars, so opening the kardex for goods 5 is recorded as
        // form|6070|کاردکس کالا|5.
        ctx->showForm = [this](int code, const QString &caption, quint32 id) {
            calls << u"form|%1|%2|%3"_s.arg(code).arg(caption).arg(id);
        };
        ctx->editGoods = [this](bool create, quint32 id) {
            calls << u"goods|%1|%2"_s.arg(create ? u"create"_s : u"edit"_s).arg(id);
        };
    }

    // The twins name their grids differently, hence the choice below. A second call opens another
    // form, so menus and buttons taken from the earlier one have to be looked up again.
    void newSale(bool detail)
    {
        if (detail)
            openForm<TForm_BasicWorkStuffNew>(6);
        else
            openForm<TForm_BasicWorkStuff>(6);
        named<QPushButton>("Bit_New")->click();
        grid = named<DBGridEh>(detail ? "DBGrid_WorkNew" : "DBGrid_Work");
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(form->rows().RecordCount(), 1);
    }

    // Turns the empty row into goods 5; that id is what the recorded calls are expected to carry.
    void goodsRow()
    {
        MemoryTable &rows = form->rows();
        for (const auto &[field, value] : {std::pair{u"Id_Stuff"_s, QVariant(5)}, std::pair{u"Shakhes"_s, QVariant(105)},
                                           std::pair{u"StuffDesc"_s, QVariant(u"پیچ"_s)},
                                           std::pair{u"ValueUnit01"_s, QVariant(2.0)}})
            rows.setValue(field, value);
        rows.Post();
    }

    // Returns null when either the menu or the action is missing, and run() reports that as a
    // failure.
    QAction *item(const char *name) const
    {
        auto *menu = named<QMenu>("PopupMenu_Stuff");
        return menu ? menu->findChild<QAction *>(QLatin1String(name)) : nullptr;
    }

    // The column is set before the trigger because some items depend on it: N_SelectStuff opens
    // the picker from Shakhes but not from Fee.
    void run(const char *name, const QString &field)
    {
        grid->setFocus();
        grid->setCurrentField(field);
        QAction *a = item(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }

    DBGridEh *grid = nullptr;
    QStringList pickerRequests;
    QStringList calls;
};

TEST_P(RowGridMenuTest, TheMenuListsTheRowCommandsOfEachTwinInOrder)
{
    // The empty string in each list is the separator, an action without text. The detail twin has
    // no barcode item and words the last-search item differently. Captions are compared character
    // for character, so a change of spelling in the form has to be repeated here.
    const struct
    {
        bool detail;
        QStringList captions;
    } twins[] = {
        {false,
         {u"حذف ردیف F8"_s, u"ایجاد ردیف خدمات F2"_s, u"انتخاب کالا Double Click"_s,
          u"انتخاب کالا با آخرین جستجو Ctrl+Space"_s, QString(), u"ويرايش کالا Ctrl+F2"_s, u"ساخت کالا Ctrl+Insert"_s,
          u"کاردکس این کالا Ctrl+F5"_s, u"گزارش قیمت کالا برای این حساب Ctrl+F6"_s, u"چاپ بارکد کالا"_s}},
        {true,
         {u"حذف ردیف F8"_s, u"ایجاد ردیف خدمات F2"_s, u"انتخاب کالا Double Click"_s,
          u"انتخاب کالا با شرح آخرین جستجو Ctrl+Scape"_s, QString(), u"ويرايش کالا Ctrl+F2"_s,
          u"ساخت کالا Ctrl+Insert"_s, u"کاردکس این کالا Ctrl+F5"_s, u"گزارش قیمت کالا برای این حساب Ctrl+F6"_s}},
    };
    for (const auto &twin : twins) {
        // Adds the twin to any failure message, as both run through the same checks.
        SCOPED_TRACE(twin.detail);
        newSale(twin.detail);
        auto *menu = named<QMenu>("PopupMenu_Stuff");
        ASSERT_NE(menu, nullptr);
        QStringList captions;
        for (const QAction *a : menu->actions())
            captions << a->text();
        EXPECT_EQ(captions, twin.captions);
        // With this policy Qt only signals the request for a menu, and showing it is left to the
        // receiver.
        EXPECT_EQ(grid->contextMenuPolicy(), Qt::CustomContextMenu);
    }
}

TEST_P(RowGridMenuTest, TheRowItemsWorkThroughTheGridsOwnKeys)
{
    newSale(false);
    goodsRow();
    // Run from the index column, because F2 is idle in the description of a goods row.
    run("N_ServiceRow", u"Shakhes"_s);
    MemoryTable &rows = form->rows();
    EXPECT_EQ(rows.value(u"Id_Stuff"_s).toLongLong(), 1000000000);
    EXPECT_EQ(rows.value(u"StuffDesc"_s).toString(), QString());
    EXPECT_EQ(grid->currentFieldName(), u"StuffDesc"_s) << "the service text is typed next";

    run("N_DelRow", u"StuffDesc"_s);
    // The count would be 1 without a deletion too, so the goods id of 0 below is the real
    // evidence.
    ASSERT_EQ(rows.RecordCount(), 1) << "the only row gives way to an empty one";
    EXPECT_EQ(rows.value(u"Id_Stuff"_s).toLongLong(), 0);
    EXPECT_EQ(grid->currentFieldName(), u"Shakhes"_s);
}

TEST_P(RowGridMenuTest, ChoosingGoodsOpensThePickerWhereTypingWould)
{
    newSale(false);
    run("N_SelectStuff", u"Fee"_s);
    EXPECT_TRUE(pickerRequests.isEmpty()) << "a price cell does not start the picker";
    // On an empty row both the index and the description open the picker, giving one plain request
    // each.
    run("N_SelectStuff", u"Shakhes"_s);
    run("N_SelectStuff", u"StuffDesc"_s);
    EXPECT_EQ(pickerRequests, (QStringList{u"0|"_s, u"0|"_s})) << "no character reaches the picker";
    // Once the row holds goods, its description no longer opens the picker; the list is cleared so
    // that only later requests count.
    goodsRow();
    pickerRequests.clear();
    run("N_SelectStuff", u"StuffDesc"_s);
    EXPECT_TRUE(pickerRequests.isEmpty()) << "a goods row's description keeps its goods";
    // This item sends the flag 11 and works even from the price column, where the item above does
    // nothing.
    run("N_SelectStuff4ThisStuffDesc", u"Fee"_s);
    EXPECT_EQ(pickerRequests, QStringList{u"11|"_s}) << "the last search text, from any column";
}

TEST_P(RowGridMenuTest, TheGoodsItemsReachTheEditorTheKardexAndTheLabelsOnlyForAGoodsRow)
{
    newSale(false);
    // With no goods in the row these three leave no call behind, so the create call with id 0
    // stands alone in the list.
    for (const char *name : {"N_EditStuff", "N_KardexStuff", "N_BarCodeStuffPrint"})
        run(name, u"Shakhes"_s);
    run("N_CreateStuff", u"Shakhes"_s);
    EXPECT_EQ(calls, QStringList{u"goods|create|0"_s}) << "an empty row can only create goods";
    calls.clear();
    goodsRow();
    // With goods 5 in the row all four items act, even from the price column, and the create call
    // now carries the id 5 too. The expected list follows the order of these names.
    for (const char *name : {"N_EditStuff", "N_CreateStuff", "N_KardexStuff", "N_BarCodeStuffPrint"})
        run(name, u"Fee"_s);
    EXPECT_EQ(calls, (QStringList{u"goods|edit|5"_s, u"goods|create|5"_s, u"form|6070|کاردکس کالا|5"_s,
                                  u"barcode|5"_s}));
}

// Ctrl+N and Ctrl+S in the detail form's grid press the header's customer
// club and new detail account; the plain grid leaves Ctrl+S to the form,
// which presses its new-account button when the club cannot be pressed.
TEST_P(RowGridMenuTest, CtrlKeysPressTheCounterpartyButtonsOfEachTwin)
{
    newSale(true);
    auto *club = named<QPushButton>("Bit_PhoneAdd");
    auto *create = named<QPushButton>("Bit_CreateTafsili");
    ASSERT_NE(create, nullptr);
    // The spies count clicked signals, so a press is seen whatever the button's own handler goes
    // on to do.
    QSignalSpy clubClicks(club, &QPushButton::clicked);
    QSignalSpy createClicks(create, &QPushButton::clicked);
    // The shortcuts must respect visibility, so both buttons are hidden first and the same two
    // keys are sent again once they are shown.
    club->hide();
    create->hide();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(clubClicks.count() + createClicks.count(), 0) << "hidden buttons are not pressed";
    club->show();
    // A disabled button would ignore the press, so the club is enabled as well as shown.
    club->setEnabled(true);
    create->show();
    QTest::keyClick(grid, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(clubClicks.count(), 1);
    EXPECT_EQ(createClicks.count(), 1);

    // The plain form has its own buttons, and its create button goes by another name, so both
    // pointers are fetched again and new spies attached.
    newSale(false);
    club = named<QPushButton>("Bit_PhoneAdd");
    create = named<QPushButton>("Bit_CreateAcc");
    QSignalSpy plainClub(club, &QPushButton::clicked);
    QSignalSpy plainCreate(create, &QPushButton::clicked);
    // With the club hidden, Ctrl+S falls to the new-account button.
    club->hide();
    create->show();
    grid->setFocus();
    // The key goes to the grid on purpose: a key event the grid does not accept passes up to its
    // parents, which is how the form gets it.
    QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(plainCreate.count(), 1) << "the grid leaves Ctrl+S to the form";
    club->show();
    club->setEnabled(true);
    // With the club back, Ctrl+Space presses it and Ctrl+S does nothing, so the create count stays
    // at the 1 reached above.
    key(Qt::Key_Space, Qt::ControlModifier);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(plainClub.count(), 1);
    EXPECT_EQ(plainCreate.count(), 1) << "with the club at hand Ctrl+S does nothing";
    // Cancel ends the entry and disables Panel_Work; the check that follows makes sure of this
    // before the last key is sent.
    named<QPushButton>("Bit_Cancel")->click();
    ASSERT_FALSE(named<QWidget>("Panel_Work")->isEnabled());
    key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(plainClub.count(), 1) << "outside entry the form's Ctrl keys rest";
}

// Without this instantiation none of the TEST_P bodies above would run.
VARDA_ON_BOTH_ENGINES(RowGridMenuTest);

} // namespace
