/*
 * Drives a real grid widget over an in-memory table with simulated keys and clicks, then checks
 * what the cells show, what the table holds and where the cursor stands. The fixture shows a grid
 * of five columns over five generated rows, so expected totals can be worked out from the row
 * numbers. Grid and table share the current row: moving one moves the other, so a test that edits
 * a cell steps the table back to that record before reading it. Grid rows count from 0 and record
 * numbers from 1, so row 2 is record 3.
 */
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/DisplayFormat.h"
#include "platform/widgets/GridHeaderView.h"
#include "platform/widgets/GridPrinter.h"
#include "support/QtPrinters.h"
#include "support/TypePersian.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPdfWriter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Both strings are read as UTF-8, so Persian titles can be written as plain literals. Whatever is
// not set here keeps its GridColumn default until the caller changes it.
GridColumn column(const char *field, const char *title, int width)
{
    GridColumn c;
    c.FieldName = QString::fromUtf8(field);
    c.Title = QString::fromUtf8(title);
    c.Width = width;
    return c;
}

// The values follow from the row number: row 1 is code 1101 with 1,250,000, row 4 is code 1104
// with 5,000,000. Odd rows are named صندوق and even rows بانک, so a name filter over five rows
// keeps 1, 3 and 5. Five rows add up to 15 x 1,250,000 = 18,750,000, the figure behind the footer
// checks. A count of zero gives the four fields and no rows.
DataSet rows(int count)
{
    DataSet ds({QStringLiteral("ID"), QStringLiteral("CodeAcc"), QStringLiteral("NameAcc"), QStringLiteral("Mande")});
    for (int i = 1; i <= count; ++i)
        ds.appendRow({qint64(i), QStringLiteral("11%1").arg(i, 2, 10, QLatin1Char('0')),
                      i % 2 ? QStringLiteral("صندوق %1").arg(i) : QStringLiteral("بانک %1").arg(i),
                      qint64(i) * 1250000});
    return ds;
}

class DBGridEhTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GridColumn tick = column("Tick", "", 30);
        tick.Checkbox = true;
        GridColumn mande = column("Mande", "مانده", 120);
        mande.DisplayFormat = QStringLiteral("###,");
        mande.FooterKind = GridColumn::Footer::Sum;
        GridColumn id = column("ID", "شناسه", 40);
        // The hidden column sits between two shown ones on purpose of the checks below: Enter has
        // to skip it, the frozen count must not include it, and a saved layout has to keep it
        // hidden.
        id.Visible = false;
        GridColumn code = column("CodeAcc", "کد", 80);
        code.ReadOnly = true;
        grid.setObjectName(QStringLiteral("DBGrid_Main"));
        grid.setTable(&table);
        // This order fixes the model's column numbers: Tick 0, ID 1, CodeAcc 2, NameAcc 3, Mande
        // 4. Mande must stay last, since a test expects Enter there to go on to the next row.
        grid.setGridColumns({tick, id, code, column("NameAcc", "نام", 150), mande});
        // The rows come in after the table and columns are attached, so each test also depends on
        // the grid taking up a load that happens later.
        table.load(rows(5));
        grid.resize(600, 300);
        grid.show();
        // Visibility, geometry and mouse checks need the window on screen. A fatal failure in
        // SetUp keeps GoogleTest from running the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // The row is the shown row, from 0, under the current sort and filter. The column is looked up
    // by field name, so the tests do not carry column numbers.
    QModelIndex cell(int row, const char *field) const
    {
        return grid.dataModel()->index(row, grid.columnOf(QString::fromUtf8(field)));
    }

    // Declared before the grid so that it is destroyed after it: the grid was given this object's
    // address.
    MemoryTable table;
    DBGridEh grid;
};

TEST_F(DBGridEhTest, AmountCellsEditWithoutSeparatorsAndEnterMovesOn)
{
    grid.setFocus();
    grid.setCurrentIndex(cell(0, "Mande"));
    QTest::keyClick(&grid, Qt::Key_F2);
    auto *editor = grid.findChild<QLineEdit *>(QStringLiteral("CellEditor"));
    ASSERT_NE(editor, nullptr);
    // The cell shows 1,250,000 through its "###," format, but the editor has to open on the bare
    // digits.
    EXPECT_EQ(editor->text(), QStringLiteral("1250000"));
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("1300000"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // Mande is the last column: Enter went on to the first column of the next row.
    EXPECT_EQ(grid.currentIndex(), cell(1, "Tick"));

    EXPECT_EQ(grid.dataModel()->displayText(0, grid.columnOf(QStringLiteral("Mande"))), QStringLiteral("1,300,000"));
    // Enter moved the grid to the second row and the table went with it, so the table has to
    // return to the first record before its value and status are read.
    table.First();
    EXPECT_EQ(table.FieldByName(QStringLiteral("Mande")).AsLargeInt(), 1300000);
    EXPECT_EQ(table.UpdateStatus(), MemoryTable::RowState::Modified);
    // The total moves by the difference of the edit: 18,750,000 - 1,250,000 + 1,300,000 =
    // 18,800,000.
    EXPECT_EQ(grid.footerText(QStringLiteral("Mande")), QStringLiteral("18,800,000"));
}

// A form that walks the row itself posts the cell on Enter and moves the
// cursor; the editor's own end of the edit comes later and moves nothing.
TEST_F(DBGridEhTest, EnterACellPostedByItsFormMovesOnlyWhereTheFormSays)
{
    // Stands in for a form's own key handling. Returning true for Enter keeps the grid from
    // handling that key as well; every other event passes through untouched.
    struct FormKeys : QObject
    {
        DBGridEh *grid = nullptr;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Return)
                return false;
            // The typed text has to be posted while the cursor is still on its cell; only then
            // does the form move to Tick.
            grid->postEditor();
            grid->setCurrentField(QStringLiteral("Tick"));
            return true;
        }
    } form;
    form.grid = &grid;
    grid.installEventFilter(&form);
    grid.setFocus();
    grid.setCurrentIndex(cell(1, "NameAcc"));
    QTest::keyClick(&grid, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("Bank"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // Still row 1 and still Tick: a second move by the closing editor would have left the cursor
    // on a later column.
    EXPECT_EQ(grid.currentIndex(), cell(1, "Tick"));
    table.setRecNo(2);
    EXPECT_EQ(table.FieldByName(QStringLiteral("NameAcc")).AsString(), QStringLiteral("Bank"));
}

// A form that handles Enter in its grid reads the figure just typed into
// the cell and moves the cursor itself, once.
TEST_F(DBGridEhTest, EnterInAnEditedCellReachesTheFormAfterTheTypedFigure)
{
    struct FormKeys : QObject
    {
        MemoryTable *table = nullptr;
        DBGridEh *grid = nullptr;
        QList<qint64> seen;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Return)
                return false;
            // Reads the table without posting anything first, so the list holds 75 only if the
            // grid had stored the typed text before this filter saw the key. Otherwise it would
            // hold the old 1,250,000.
            seen << table->FieldByName(u"Mande"_s).AsLargeInt();
            grid->setCurrentField(u"NameAcc"_s);
            return true;
        }
    } form;
    form.table = &table;
    form.grid = &grid;
    grid.installEventFilter(&form);
    grid.setFocus();
    grid.setCurrentIndex(cell(0, "Mande"));
    QTest::keyClick(&grid, Qt::Key_F2);
    auto *editor = grid.findChild<QLineEdit *>(u"CellEditor"_s);
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, u"75"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // The single entry checks two things at once: the value was already the new one, and Enter
    // reached the form exactly once.
    EXPECT_EQ(form.seen, QList<qint64>{75});
    EXPECT_EQ(grid.currentIndex(), cell(0, "NameAcc"));
    // No widget may stay on the cell, or an editor would still be open after the form moved on.
    EXPECT_EQ(grid.indexWidget(cell(0, "Mande")), nullptr);
}

// The grid is left when another control takes the focus, not when its own
// cell editor takes it as an edit starts: a form that walks its rows when
// the grid is left would end the edit just begun.
TEST_F(DBGridEhTest, OnlyAnotherControlTakingTheFocusLeavesTheGrid)
{
    QWidget window;
    // A grid of its own is needed because the fixture's grid is a window by itself and has no
    // neighbour to lose the focus to. The window owns both controls and deletes them.
    auto *inWindow = new DBGridEh(&window);
    auto *other = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(inWindow);
    layout->addWidget(other);
    inWindow->setTable(&table);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QList<Qt::FocusReason> left;
    QObject::connect(inWindow, &DBGridEh::left, [&left](Qt::FocusReason reason) { left << reason; });

    inWindow->setFocus();
    inWindow->setCurrentIndex(inWindow->dataModel()->index(1, inWindow->columnOf(u"NameAcc"_s)));
    QTest::keyClick(inWindow, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    // The focus has really moved to another widget here, but one inside the grid, which is the
    // case that must not count as leaving.
    ASSERT_TRUE(qobject_cast<QLineEdit *>(editor) && inWindow->isAncestorOf(editor));
    EXPECT_TRUE(left.isEmpty());

    QTest::keyClick(editor, Qt::Key_Escape);
    inWindow->setFocus();
    other->setFocus(Qt::TabFocusReason);
    // One entry only, with the reason given to the other control's setFocus: neither opening the
    // editor nor Escape added one.
    EXPECT_EQ(left, QList<Qt::FocusReason>{Qt::TabFocusReason});
}

TEST_F(DBGridEhTest, AmountsShowTheirThousandsWhileTypedWhenTheFormAsks)
{
    // The last case has too few digits for a separator, so grouping must leave it alone. It also
    // follows a longer amount in the same cell, so leftovers of the earlier text would show.
    const struct
    {
        bool grouped;
        const char *typed;
        QString shown;
    } cases[] = {
        {false, "1300000", u"1300000"_s},
        {true, "1300000", u"1,300,000"_s},
        {true, "25", u"25"_s},
    };
    for (const auto &c : cases) {
        grid.setAmountsGroupedWhileTyping(c.grouped);
        grid.setFocus();
        grid.setCurrentIndex(cell(2, "Mande"));
        QTest::keyClick(&grid, Qt::Key_F2);
        // Editors closed before are only deleted later: take the open one.
        QLineEdit *editor = nullptr;
        for (QLineEdit *line : grid.findChildren<QLineEdit *>(QStringLiteral("CellEditor")))
            if (line->isVisible())
                editor = line;
        ASSERT_NE(editor, nullptr);
        editor->clear();
        QTest::keyClicks(editor, QString::fromUtf8(c.typed));
        EXPECT_EQ(editor->text(), c.shown) << c.typed;
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        // Row 2 is record 3. Enter moved the table on to the next row, so it is brought back
        // before the read.
        table.setRecNo(3);
        // The shown text is parsed back to a number, so "1,300,000" has to be stored as 1300000.
        // Text that does not parse becomes -1 and fails the comparison.
        EXPECT_EQ(table.FieldByName(QStringLiteral("Mande")).AsLargeInt(), DisplayFormat::parseInteger(c.shown).value_or(-1))
            << c.typed;
    }
}

// Without an open editor Enter only moves the cursor. CodeAcc is a stop although it is read-only,
// while the hidden ID is not.
TEST_F(DBGridEhTest, EnterWalksTheShownColumnsThenTheNextRow)
{
    grid.setFocus();
    grid.setCurrentIndex(cell(2, "Tick"));
    QStringList walked;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&grid, Qt::Key_Return);
        walked << grid.currentFieldName() + QString::number(grid.currentIndex().row());
    }
    EXPECT_EQ(walked, (QStringList{QStringLiteral("CodeAcc2"), QStringLiteral("NameAcc2"), QStringLiteral("Mande2"),
                                   QStringLiteral("Tick3")}));
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(table.RecNo(), 5);   // the table follows the grid
    QTest::keyClick(&grid, Qt::Key_Space);   // ticks the row
    EXPECT_EQ(grid.selectedRecNos(), (QList<int>{5}));
    // Only record 5 is ticked, so the ticked total is 5 x 1,250,000, not the total of all rows.
    EXPECT_EQ(grid.dataModel()->tickedFooterText(grid.columnOf(QStringLiteral("Mande"))), QStringLiteral("6,250,000"));
}

// Checks both directions: Locate on the table moves the grid (code 1104 is record 4, row 3), and a
// new current cell in the grid moves the table (row 1 is record 2).
TEST_F(DBGridEhTest, GridFollowsTheTablesCurrentRow)
{
    table.Locate(QStringLiteral("CodeAcc"), QStringLiteral("1104"));
    EXPECT_EQ(grid.currentIndex().row(), 3);
    grid.setCurrentIndex(cell(1, "NameAcc"));
    EXPECT_EQ(table.FieldByName(QStringLiteral("ID")).AsInteger(), 2);
}

TEST_F(DBGridEhTest, LayoutAsLeftByTheUserGoesBackIntoANewGrid)
{
    QHeaderView *h = grid.horizontalHeader();
    h->resizeSection(grid.columnOf(QStringLiteral("NameAcc")), 210);
    // moveSection takes visual positions, so the column number is translated first; the target 1
    // puts Mande right after Tick.
    h->moveSection(h->visualIndex(grid.columnOf(QStringLiteral("Mande"))), 1);
    const int mande = grid.columnOf(QStringLiteral("Mande"));
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(h->sectionViewportPosition(mande) + 10, 5));   // sort by Mande
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(h->sectionViewportPosition(mande) + 10, 5));   // and the other way
    grid.setRowHeightValue(30);

    const GridLayout saved = grid.gridLayout();
    // The list is indexed by column number even after the move; the new place on screen is in
    // Index. Descending order is marker 1, and SortIndex counts the sort keys from 1.
    const GridColumn &m = saved.Columns.at(mande);
    EXPECT_EQ(m.Index, 1);
    EXPECT_EQ(m.SortMarker, 1);
    EXPECT_EQ(m.SortIndex, 1);
    EXPECT_EQ(saved.Columns.at(grid.columnOf(QStringLiteral("NameAcc"))).Width, 210);
    EXPECT_FALSE(saved.Columns.at(grid.columnOf(QStringLiteral("ID"))).Visible);
    EXPECT_EQ(grid.dataModel()->displayText(0, mande), QStringLiteral("6,250,000"));

    DBGridEh other;
    MemoryTable otherRows;
    other.setTable(&otherRows);
    // The layout goes in before any rows exist and this grid is never given columns directly, so
    // columns, widths and sort all have to come from the layout and still hold once the rows
    // arrive.
    other.setGridLayout(saved);
    otherRows.load(rows(5));
    const GridLayout restored = other.gridLayout();
    EXPECT_EQ(restored.RowHeight, 30);
    for (int c = 0; c < saved.Columns.size(); ++c) {
        EXPECT_EQ(restored.Columns.at(c).Index, saved.Columns.at(c).Index) << c;
        EXPECT_EQ(restored.Columns.at(c).Width, saved.Columns.at(c).Width) << c;
        EXPECT_EQ(restored.Columns.at(c).Visible, saved.Columns.at(c).Visible) << c;
        EXPECT_EQ(restored.Columns.at(c).SortMarker, saved.Columns.at(c).SortMarker) << c;
    }
    // The restored sort must act on the rows and not only show its marker: descending puts record
    // 5, with 6,250,000, on top.
    EXPECT_EQ(other.dataModel()->displayText(0, mande), QStringLiteral("6,250,000"));
}

TEST_F(DBGridEhTest, FilterRowAndQuickFilterNarrowTheRows)
{
    grid.setFilterRowVisible(true);
    auto *header = static_cast<GridHeaderView *>(grid.horizontalHeader());
    QLineEdit *nameFilter = header->filterEditor(grid.columnOf(QStringLiteral("NameAcc")));
    ASSERT_NE(nameFilter, nullptr);
    EXPECT_TRUE(nameFilter->isVisible());
    typePersian(nameFilter, QStringLiteral("صندوق"));
    // Rows 1, 3 and 5 carry the name, and the footer sums just those: (1 + 3 + 5) x 1,250,000 =
    // 11,250,000.
    EXPECT_EQ(table.RecordCount(), 3);
    EXPECT_EQ(grid.footerText(QStringLiteral("Mande")), QStringLiteral("11,250,000"));

    grid.setSearchPanelVisible(true);
    ASSERT_TRUE(grid.searchPanel()->isVisible());
    // The name filter is still set, so this checks the two together. Code 1105 belongs to row 5,
    // which is odd and passes both.
    QTest::keyClicks(grid.searchPanel(), QStringLiteral("1105"));
    EXPECT_EQ(table.RecordCount(), 1);
    // The panel sits above the titles and the titles above the cells.
    EXPECT_LE(grid.searchPanel()->geometry().bottom(), grid.horizontalHeader()->geometry().top());
    EXPECT_LE(grid.horizontalHeader()->geometry().bottom(), grid.viewport()->geometry().top());
}

// The frozen part is a second table view laid over the grid with the same column numbers; columns
// that are not frozen are hidden in it. The count covers shown columns, so 2 means Tick and
// CodeAcc.
TEST_F(DBGridEhTest, FrozenColumnsStayAtTheRightWhileTheOthersScroll)
{
    grid.setFrozenColumnCount(2);
    EXPECT_EQ(grid.frozenColumnCount(), 2);
    auto *frozen = grid.findChild<QTableView *>(QStringLiteral("FrozenColumns"));
    ASSERT_NE(frozen, nullptr);
    EXPECT_TRUE(frozen->isVisible());
    EXPECT_FALSE(frozen->isColumnHidden(grid.columnOf(QStringLiteral("CodeAcc"))));
    EXPECT_TRUE(frozen->isColumnHidden(grid.columnOf(QStringLiteral("NameAcc"))));
    EXPECT_EQ(frozen->geometry().right(), grid.viewport()->geometry().right());   // right to left: the start
    EXPECT_EQ(frozen->width(), 30 + 80);

    // The shown columns need 30 + 80 + 150 + 120 = 380, more than 250, so there is something to
    // scroll.
    grid.resize(250, 300);
    QApplication::processEvents();
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    EXPECT_TRUE(frozen->isVisible());
    EXPECT_EQ(frozen->geometry().right(), grid.viewport()->geometry().right());
}

TEST_F(DBGridEhTest, PrintsEveryRowOverPagesAndTheFooterOnce)
{
    table.load(rows(120));
    // Declared before the PDF writers, so the folder is removed only after they are destroyed.
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("grid.pdf")));
    pdf.setPageSize(QPageSize(QPageSize::A5));
    GridPrinter printer(&grid);
    printer.setTitle(QStringLiteral("گزارش حساب ها\nتاریخ گزارش: 1403/07/15"));
    const int pages = printer.print(&pdf);
    EXPECT_GT(pages, 2);

    // The same printer prints again after a reload, so it has to use the rows the grid holds now
    // and not those of the first run.
    table.load(rows(3));
    QPdfWriter small(dir.filePath(QStringLiteral("small.pdf")));
    EXPECT_EQ(printer.print(&small), 1);
}

} // namespace

namespace {

// Titles of three levels: each level's neighbours that share it stand under
// one cell, and the header grows to three lines.
TEST_F(DBGridEhTest, TitlesOfThreeLevelsSpanTheirNeighbours)
{
    // Replaces the fixture's columns, so column 0 is now ID and it is shown. A "|" separates the
    // levels, and titles of three, two and one part stand side by side.
    grid.setGridColumns({column("ID", "انبار مبدا|کالا|شاخص", 60), column("CodeAcc", "انبار مبدا|کالا|شرح", 80),
                         column("NameAcc", "انبار مبدا|بها", 90), column("Mande", "مانده", 90)});
    auto *header = static_cast<GridHeaderView *>(grid.horizontalHeader());
    EXPECT_EQ(header->titleLevels(), 3);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("شاخص"));
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal, DataGridModel::TitleGroupRole).toString(),
              QStringLiteral("انبار مبدا|کالا"));
    const int widthOfThree = header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2);
    // The arguments are column and level. All three first columns share the top part, while only
    // columns 0 and 1 also share the second.
    EXPECT_EQ(header->groupSpan(0, 0).width(), widthOfThree);
    EXPECT_EQ(header->groupSpan(0, 1).width(), header->sectionSize(0) + header->sectionSize(1));
    EXPECT_EQ(header->groupSpan(1, 1).top(), header->lineHeight());
    // Column 2 has two parts, so its second one is its own title and not a group: there is no
    // prefix at that level.
    EXPECT_EQ(header->groupPrefix(2, 1), QString());
    EXPECT_EQ(header->sizeHint().height(), 3 * header->lineHeight());
}

} // namespace
