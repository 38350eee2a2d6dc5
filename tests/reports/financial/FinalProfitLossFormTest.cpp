/*
 * Checks the final profit and loss statement, from the query through the styled lines to printing
 * and export. Opening the form fills in the dates but runs nothing, so tests that need lines call
 * F5 first, by key or by method. After that they move the table's current record, and the form
 * acts on the line found there. Prints and routed windows are recorded by the fixture, while the
 * export is written to a real workbook and read back.
 */
#include "reports/financial/TForm_ProfitLossFinalDecisive.h"

#include "StatementFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The statements' company: its sales account holds 1,000,000 + 50,000 +
// 70,000 of credits.
class FinalProfitLossFormTest : public StatementFormFixture
{
protected:
    std::unique_ptr<TForm_ProfitLossFinalDecisive> open() { return openStatement<TForm_ProfitLossFinalDecisive>(); }

    static DBGridEh *grid(QWidget &form) { return namedChild<DBGridEh>(form, "DBGridEh_View"); }
    static QString text(QWidget &form, const char *name) { return namedChild<QLineEdit>(form, name)->text(); }

    // Moves to the first line whose account id answers the test.
    static void goToLine(TForm_ProfitLossFinalDecisive &form, const std::function<bool(qint64)> &test)
    {
        // The table's own cursor is moved, because openTurnover() works on the current line. The
        // table must be open, and when no line passes the test the cursor ends at Eof without an
        // error.
        MemoryTable &t = form.reportTable();
        for (t.First(); !t.Eof(); t.Next())
            if (test(MemoryTable::wholeNumberOf(t.value(u"IDAcc"_s))))
                return;
    }

};

TEST_P(FinalProfitLossFormTest, ShowingRunsNoQueryF5DoesAndTheLinesAreStyled)
{
    auto form = open();
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(text(*form, "MaskEdit01"), u"1403/01/01"_s);
    EXPECT_EQ(text(*form, "MaskEdit02"), u"1403/06/01"_s);
    QTest::keyClick(grid(*form), Qt::Key_F5);
    ASSERT_TRUE(form->reportTable().Active());
    MemoryTable &t = form->reportTable();
    t.Last();
    // 1,000,000 + 50,000 + 70,000 = 1,120,000, found on the last line, which the grid paints red
    // further down.
    EXPECT_EQ(t.value(u"FeeAllPeriod"_s).toLongLong(), 1120000);   // every sale up to today
    EXPECT_EQ(t.value(u"RowColorID"_s).toInt(), 6);

    auto *delegate = qobject_cast<GridRowDelegate *>(grid(*form)->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    DataGridModel *model = grid(*form)->dataModel();
    const int name = model->columnOf(u"WorkName"_s);
    // lookOf() gives the delegate's font and colours for a cell, so the styling can be compared
    // without painting the grid.
    EXPECT_EQ(delegate->lookOf(model->index(0, name)).pointSize, 14);
    EXPECT_EQ(delegate->lookOf(model->index(model->rowCount() - 1, name)).text, QColor(Qt::red));
}

TEST_P(FinalProfitLossFormTest, TheDetailsTextFollowsTheTickedRanges)
{
    auto form = open();
    EXPECT_EQ(form->detailsText(), u"تاریخ: 1403/01/01 تا 1403/06/01"_s);
    // The date box starts out ticked and the number box unticked, so one click on each swaps the
    // date range for the number range.
    namedChild<QCheckBox>(*form, "RzCheck_Date")->click();
    namedChild<QCheckBox>(*form, "RzCheck_NumDoc")->click();
    namedChild<QLineEdit>(*form, "Ed_NumDoc01")->setText(u"1"_s);
    namedChild<QLineEdit>(*form, "Ed_NumDoc02")->setText(u"9"_s);
    // The number part brings its own leading space and keeps it when no date stands before it; the
    // print receives the very same text.
    EXPECT_EQ(form->detailsText(), u" شماره: 1 تا 9"_s);
    // No dates: the whole period, with final numbers 1 to 9 (only V2 has one).
    form->Bit_F5Click();
    form->reportTable().Last();
    EXPECT_EQ(form->reportTable().value(u"FeeAllPeriod"_s).toLongLong(), 0);
    form->print(true);
    ASSERT_EQ(statementPrints.size(), 1);
    EXPECT_EQ(statementPrints.first().name, u" شماره: 1 تا 9"_s);
    EXPECT_TRUE(statementPrints.first().design);
}

// Heading, total and result lines open nothing; an account line opens its
// turnover with no dates.
TEST_P(FinalProfitLossFormTest, OnlyAccountLinesOpenTheirTurnover)
{
    auto form = open();
    form->Bit_F5Click();
    // Lines that aren't accounts carry an id below 1, real accounts a positive one. The same call
    // is made on both kinds, so the difference in routing comes from the line alone.
    goToLine(*form, [](qint64 id) { return id < 1; });
    form->openTurnover();
    EXPECT_TRUE(routed.isEmpty());
    goToLine(*form, [](qint64 id) { return id > 0; });
    form->openTurnover();
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed.first().ID_Form4Show, 255);
    EXPECT_EQ(routed.first().FormCaption, u"گزارش حساب"_s);
    EXPECT_GT(routed.first().IDObject_4Work, 0);
    EXPECT_TRUE(routed.first().StartDate_4Work.isEmpty());
}

TEST_P(FinalProfitLossFormTest, PrintAndExportNeedRows)
{
    auto form = open();
    // F5 has not been run, so there are no rows. Printing then reaches no print service, and
    // exportGrid() returns an empty path in place of a file name.
    form->print(false);
    EXPECT_TRUE(statementPrints.isEmpty());
    EXPECT_TRUE(form->exportGrid().isEmpty());
}

// The export, read back with openpyxl: the sheet name, the details line and
// the lines with their amounts.
TEST_P(FinalProfitLossFormTest, ExportReadsBackWithOpenpyxl)
{
    auto form = open();
    form->Bit_F5Click();
    const QString path = exportPath();
    // The driver must exist before exportGrid() is called, since the dialog it dismisses opens
    // inside that call and would otherwise hold the test there.
    ModalDriver written([](QDialog *box) { box->reject(); });
    ASSERT_EQ(form->exportGrid(), path);
    const Workbook book = readWorkbook(path);
    EXPECT_EQ(book.sheet, u"ProfitLossFinalDecisive_"_s);
    const QStringList &texts = book.texts;
    const QList<double> &numbers = book.numbers;
    // The sheet words the range with a space before the colon and double spaces around the joining
    // word, unlike detailsText(), so the two strings can't share one constant.
    EXPECT_TRUE(texts.contains(u"تاریخ : 1403/01/01  تا  1403/06/01"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_TRUE(texts.contains(u"سود (زیان) خالص دوره"_s));
    EXPECT_TRUE(numbers.contains(1120000));
}

VARDA_ON_BOTH_ENGINES(FinalProfitLossFormTest);

} // namespace
