/*
 * Feeds key codes to the handler of a template list that belongs to a rows grid, and checks where
 * the text, the focus and the record cursor end up. The fixture shows a form with both grids and a
 * search edit and ties them together in the struct t. press() returns the key as the handler left
 * it: 0 means it was swallowed, while an unchanged code may still have been acted on, as with
 * Enter. Tables, widgets and t keep their state within a test, so looping tests put the cursor and
 * column back before each key.
 */
#include "shared/ServicePrompts.h"
#include "hub/documents/TemplateGridKeys.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "support/QtPrinters.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A voucher's rows grid with its stored-description list and the search
// edit above the list, as an entry form lays them out.
class TemplateGridKeysTest : public ::testing::Test
{
protected:
    TemplateGridKeysTest()
    {
        // Row 1 holds an old description and an amount, so an unwanted write shows; row 2 has an
        // empty description to be filled.
        main.load(DataSet({QStringLiteral("id"), QStringLiteral("Shakhes"), QStringLiteral("RowDesc"),
                           QStringLiteral("Bed")},
                          {{1, QStringLiteral("411"), QStringLiteral("قبلی"), qint64(1000)},
                           {2, QStringLiteral("412"), QString(), qint64(0)}}));
        // The first template has outer spaces, to show that they are trimmed when copied. The
        // second, "0", and the third, blanks only, both count as having no text to copy.
        templates.load(DataSet({QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("InpUnit_Code"),
                                QStringLiteral("Decisive")},
                               {{10, QStringLiteral(" پرداخت نقدی "), 1, 1},
                                {11, QStringLiteral("0"), 1, 1},
                                {12, QStringLiteral("   "), 1, 1}}));
        auto *layout = new QVBoxLayout(&form);
        search = new QLineEdit(&form);
        mainGrid = new DBGridEh(&form);
        tmpGrid = new DBGridEh(&form);
        mainGrid->setTable(&main);
        tmpGrid->setTable(&templates);
        layout->addWidget(mainGrid);
        layout->addWidget(search);
        layout->addWidget(tmpGrid);
        form.show();

        t.DBGrid4_MainWork = mainGrid;
        t.DBGrid4_TmpWork = tmpGrid;
        t.MemTable4_MainWork = &main;
        t.MemTable4_TmpWork = &templates;
        t.FieldName4_MainWork = QStringLiteral("RowDesc");
        t.Edit4_TmpDesc = search;
        t.TS4_ConstTmpTb = 1;

        // The parts are joined as caption, text, button and type, so one string comparison covers
        // the whole box.
        prompts.message = [this](const QString &text, const QString &caption, const QString &button, int type) {
            messages << caption + u'|' + text + u'|' + button + u'|' + QString::number(type);
            return int(mrOk);
        };
        main.setRecNo(1);
        mainGrid->setCurrentField(QStringLiteral("RowDesc"));
        onTemplate(1, QStringLiteral("name"));
    }

    // Row, column and focus are set together because the handler's keys can move all three, and
    // the handler looks at the current column for Insert.
    void onTemplate(int recNo, const QString &field)
    {
        templates.setRecNo(recNo);
        tmpGrid->setCurrentField(field);
        tmpGrid->setFocus();
    }

    // A new handler is made for each key, so nothing is remembered between presses outside t, the
    // tables and the widgets. k is a local copy because the handler takes the key by reference and
    // may set it to 0.
    int press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        int k = key;
        TemplateGridKeys(prompts).PRO_KeyDown_InDBGridTmp_SaveDoc(t, k, modifiers);
        return k;
    }

    // Asking the form gives the child that last took its focus even when the window is not active,
    // so the tests do not depend on the desktop activating it.
    QWidget *focused() const { return form.focusWidget(); }

    QWidget form;
    MemoryTable main;
    MemoryTable templates;
    DBGridEh *mainGrid = nullptr;
    DBGridEh *tmpGrid = nullptr;
    QLineEdit *search = nullptr;
    TemplateGridControls t;
    ServicePrompts prompts;
    QStringList messages;
};

TEST_F(TemplateGridKeysTest, EnterCopiesTheChosenTextIntoTheRowAndOpensTheNextCell)
{
    // The two passes write to different rows, so the second cannot succeed on text left by the
    // first. Row 2 takes the text into an empty cell and moves on to Bed; row 1 has its old text
    // replaced and stays in RowDesc.
    for (const bool stayInColumn : {false, true}) {
        SCOPED_TRACE(stayInColumn);
        const int row = stayInColumn ? 1 : 2;
        main.setRecNo(row);
        mainGrid->setCurrentField(QStringLiteral("RowDesc"));
        onTemplate(1, QStringLiteral("name"));
        t.TS4_StateThisCol4EditRowDesc = stayInColumn;

        EXPECT_EQ(press(13), 13);
        EXPECT_EQ(main.RecNo(), row);
        EXPECT_EQ(main.value(QStringLiteral("RowDesc")).toString(), QStringLiteral("پرداخت نقدی"));
        // Browse shows that the copied text was posted and the row not left in edit.
        EXPECT_EQ(main.state(), MemoryTable::State::Browse);
        EXPECT_EQ(mainGrid->currentFieldName(), stayInColumn ? QStringLiteral("RowDesc") : QStringLiteral("Bed"));
        // The cell editor holds the focus inside the rows grid.
        ASSERT_NE(focused(), nullptr);
        EXPECT_TRUE(mainGrid->viewport()->isAncestorOf(focused()));
        QTest::keyClick(focused(), Qt::Key_Escape);   // leaves the cell without a change
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

TEST_F(TemplateGridKeysTest, EnterOnAZeroOrBlankTemplateOnlyPostsTheTemplateRow)
{
    for (int recNo : {2, 3}) {
        SCOPED_TRACE(recNo);
        onTemplate(recNo, QStringLiteral("name"));
        // Enter has to finish this edit although there is nothing to copy; the main row keeps its
        // old text, and the focus stays on the list.
        templates.Edit();   // a template being typed in the list
        press(13);
        EXPECT_EQ(templates.state(), MemoryTable::State::Browse);
        EXPECT_EQ(main.value(QStringLiteral("RowDesc")).toString(), QStringLiteral("قبلی"));
        EXPECT_EQ(main.state(), MemoryTable::State::Browse);
        EXPECT_EQ(focused(), tmpGrid);
    }
}

TEST_F(TemplateGridKeysTest, ATextTheRowsColumnRefusesIsReportedAndTheRowKept)
{
    // Bed holds a number, so aiming the copy at it gives a text that the column cannot take.
    t.FieldName4_MainWork = QStringLiteral("Bed");
    press(13);
    EXPECT_EQ(messages, QStringList{QStringLiteral("خطا|داده ورودی نادرست است|بازگشت|%1").arg(int(mtError))});
    EXPECT_EQ(main.state(), MemoryTable::State::Browse);
    EXPECT_EQ(main.value(QStringLiteral("Bed")).toLongLong(), 1000);
    // No pending update means that the started edit was cancelled, not posted again with the old
    // amount of 1000.
    EXPECT_FALSE(main.UpdatesPending());
    EXPECT_EQ(focused(), tmpGrid);
}

TEST_F(TemplateGridKeysTest, EscAndTheArrowsMoveBetweenListSearchEditAndRowsGrid)
{
    struct Case
    {
        int startRecNo;
        int key;
        int keyAfter;
        int recNoAfter;
        const char *focus;   // "list", "search" or "rows"
    };
    // With three templates, Up (38) on row 1 and Down (40) on row 3 go to the search edit, while
    // in between they move one row, as from 2 to 1. Both come back as 0, so the grid has no arrow
    // left with which to move a second time. Esc (27) moves the focus and is still passed on
    // unchanged.
    const Case cases[] = {
        {1, 27, 27, 1, "rows"},
        {2, 38, 0, 1, "list"},  {1, 38, 0, 1, "search"},
        {1, 40, 0, 2, "list"},  {3, 40, 0, 3, "search"},
        {2, 33, 33, 2, "list"},   // other keys are left to the list
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.startRecNo) + " key " + std::to_string(c.key));
        onTemplate(c.startRecNo, QStringLiteral("name"));
        EXPECT_EQ(press(c.key), c.keyAfter);
        EXPECT_EQ(templates.RecNo(), c.recNoAfter);
        const QString focus = QLatin1String(c.focus);
        QWidget *expected = focus == QLatin1String("rows") ? static_cast<QWidget *>(mainGrid)
                            : focus == QLatin1String("search") ? static_cast<QWidget *>(search)
                                                               : static_cast<QWidget *>(tmpGrid);
        EXPECT_EQ(focused(), expected);
    }
}

TEST_F(TemplateGridKeysTest, AnEndOfTheListWithoutASearchEditKeepsTheFocus)
{
    // The handler has to check what kind of widget it was given: this one cannot serve as a search
    // edit, so the focus stays, yet Up on the first row is still swallowed.
    t.Edit4_TmpDesc = mainGrid;   // not an edit
    EXPECT_EQ(press(38), 0);
    EXPECT_EQ(focused(), tmpGrid);
}

TEST_F(TemplateGridKeysTest, KeysWithAModifierAreLeftAlone)
{
    // The expectations cover the keys between them: the old text rules out Enter, the count of 3
    // rules out Insert (45) and F8 (119), and the unmoved focus rules out Esc and the arrows at an
    // end of the list.
    for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        for (int key : {13, 27, 38, 40, 45, 119}) {
            EXPECT_EQ(press(key, m), key);
            EXPECT_EQ(templates.RecordCount(), 3);
            EXPECT_EQ(main.value(QStringLiteral("RowDesc")).toString(), QStringLiteral("قبلی"));
            EXPECT_EQ(focused(), tmpGrid);
        }
    }
}

TEST(TemplateGridUnitCode, NewStoredTemplatesAreFiledUnderTheKindsWorkUnit)
{
    // The pairs probe the edges of the groups: 60, 65, 70 and 75 give unit 6, while 66, 76 and 17
    // fall outside and give their own number. Kind 0 gives 1, 200201 gives 2 and 300301 gives 3.
    const std::pair<int, int> cases[] = {
        {0, 1},      {6, 6},        {7, 6},        {15, 6},   {16, 6},     {60, 6},  {65, 6},
        {70, 6},     {75, 6},       {200201, 2},   {300301, 3}, {2, 2},    {3, 3},   {66, 66},
        {76, 76},    {1101, 1101},  {67001, 67001}, {17, 17},
    };
    for (const auto &[kind, unit] : cases)
        EXPECT_EQ(TemplateGridKeys::inpUnitCodeOf(kind), unit) << kind;
}

TEST_F(TemplateGridKeysTest, InsertAddsAStoredTemplateOnlyInTheStoredListsNameColumn)
{
    struct Case
    {
        quint8 constTable;
        const char *column;
        int kind;
        bool adds;
    };
    const Case cases[] = {
        {1, "name", 0, true},   {1, "name", 16, true},  {1, "name", 300301, true},
        {0, "name", 0, false},  {2, "name", 0, false},  {1, "id", 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.column) + ' ' + std::to_string(c.constTable) + ' ' + std::to_string(c.kind));
        // Counted anew in each pass because templates added by earlier cases stay in the table.
        const int before = templates.RecordCount();
        t.TS4_ConstTmpTb = c.constTable;
        t.ID4_InputDoc = c.kind;
        // Starting from row 1 makes the later cursor test mean something: the cursor must have
        // jumped to the new last row.
        onTemplate(1, QLatin1String(c.column));
        // Insert is swallowed even where nothing is added, so the grid gets no key with which to
        // append a row of its own.
        EXPECT_EQ(press(45), 0);
        EXPECT_EQ(templates.state(), MemoryTable::State::Browse);
        ASSERT_EQ(templates.RecordCount(), before + (c.adds ? 1 : 0));
        if (!c.adds)
            continue;
        EXPECT_EQ(templates.RecNo(), templates.RecordCount());
        EXPECT_EQ(templates.value(QStringLiteral("InpUnit_Code")).toInt(), TemplateGridKeys::inpUnitCodeOf(c.kind));
        EXPECT_EQ(templates.value(QStringLiteral("Decisive")).toInt(), 1);
        EXPECT_EQ(templates.UpdateStatus(), MemoryTable::RowState::Inserted);
    }
}

TEST_F(TemplateGridKeysTest, F8RemovesTheCurrentTemplateOnlyFromTheStoredList)
{
    onTemplate(2, QStringLiteral("name"));
    t.TS4_ConstTmpTb = 0;
    // Outside the stored list F8 is not swallowed, unlike Insert, and nothing is removed.
    EXPECT_EQ(press(119), 119);
    EXPECT_EQ(templates.RecordCount(), 3);

    t.TS4_ConstTmpTb = 1;
    // The row is deleted in the middle of an edit. The edit must vanish with it: the change log
    // then holds one entry, a deletion of id 11, and no separate modification.
    templates.Edit();
    templates.setValue(QStringLiteral("name"), QStringLiteral("ویرایش شده"));
    press(119);
    ASSERT_EQ(templates.RecordCount(), 2);
    EXPECT_EQ(templates.changes().size(), 1);
    EXPECT_EQ(templates.changes().first().state, MemoryTable::RowState::Deleted);
    EXPECT_EQ(templates.changes().first().newValue(QStringLiteral("id")).toInt(), 11);

    press(119);
    press(119);
    EXPECT_TRUE(templates.IsEmpty());
    press(119);   // nothing left: no error
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
