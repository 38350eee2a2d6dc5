/*
 * Drives the final balance sheet form as a user would and checks what it shows and what it hands
 * on. A test opens the form through the fixture, runs the report with F5 or Bit_F5Click, and then
 * reads the assets, others and combined tables or the grids found by object name. Calls that leave
 * the form are collected in fixture lists such as routed, accountsEdited and statementPrints. The
 * tables are closed until the report has run, so the run comes before a cursor move or a
 * successful export.
 */
#include "reports/financial/TForm_BasicBalanceAccFinal.h"

#include "StatementFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "reports/financial/BalanceSheetRows.h"
#include "support/QtPrinters.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class BalanceSheetFormTest : public StatementFormFixture
{
protected:
    std::unique_ptr<TForm_BasicBalanceAccFinal> open() { return openStatement<TForm_BasicBalanceAccFinal>(); }

    static DBGridEh *grid(QWidget &form, const char *name) { return namedChild<DBGridEh>(form, name); }

    // Scans from the first row and leaves the cursor on the first match, which is what the form's
    // row actions then work on. An id that is absent leaves the table at Eof without a failure
    // here, so it shows only in the caller's checks.
    static void goTo(MemoryTable &table, qint64 id)
    {
        for (table.First(); !table.Eof(); table.Next())
            if (MemoryTable::wholeNumberOf(table.value(u"IdAcc"_s)) == id)
                return;
    }
};

TEST_P(BalanceSheetFormTest, F5ShowsBothSidesAndTheirLevelOneRowsBalance)
{
    auto form = open();
    EXPECT_FALSE(form->assets().Active());
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskEdit02")->text(), u"1403/12/30"_s);
    EXPECT_TRUE(namedChild<QLineEdit>(*form, "MaskEdit01")->isReadOnly());
    QTest::keyClick(grid(*form, "DBGridEh_Tree01"), Qt::Key_F5);
    ASSERT_TRUE(form->assets().Active() && form->others().Active() && form->combined().Active());
    EXPECT_EQ(form->assets().RecordCount(), 3);   // the group, بدهکاران, صندوق
    EXPECT_FALSE(grid(*form, "DBGridEh_4WorkAlGroup")->isVisibleTo(form.get()));

    // Everything ticked on each side: only the level-1 rows are summed.
    for (const char *name : {"DBGridEh_Tree01", "DBGridEh_Tree0203"}) {
        SCOPED_TRACE(name);
        DBGridEh *side = grid(*form, name);
        side->selectAllRows();
        // Cash 1,000,000 and debtors 120,000 make 1,120,000. The group row holds the same sum, so
        // adding it as well would give 2,240,000.
        EXPECT_EQ(side->dataModel()->footerText(u"RemainFee_Now"_s), u"1,120,000"_s);
        side->clearSelectedRows();
        EXPECT_EQ(side->dataModel()->footerText(u"RemainFee_Now"_s), u"0"_s);
    }
    auto *delegate = qobject_cast<GridRowDelegate *>(grid(*form, "DBGridEh_Tree01")->itemDelegate());
    // Stops here on a null delegate, since the colour check below dereferences it.
    ASSERT_NE(delegate, nullptr);
    DataGridModel *model = grid(*form, "DBGridEh_Tree01")->dataModel();
    EXPECT_EQ(delegate->lookOf(model->index(0, model->columnOf(u"nameacc"_s))).background, QColor(0xFF, 0, 0xFF));
}

TEST_P(BalanceSheetFormTest, TheResultRowOpensTheProfitAndLossAnAccountRowItsTurnover)
{
    auto form = open();
    form->Bit_F5Click();
    DBGridEh *others = grid(*form, "DBGridEh_Tree0203");
    goTo(form->others(), BalanceSheetRows::kResultRow);
    form->openTurnover(others);
    form->editAccount(others);
    // The result row leads to form 4080400, and editAccount on it must add nothing to
    // accountsEdited.
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed.last().ID_Form4Show, 4080400);
    EXPECT_FALSE(routed.last().TS4_WorkIsShow_OrExecute);
    EXPECT_TRUE(accountsEdited.isEmpty());

    DBGridEh *assets = grid(*form, "DBGridEh_Tree01");
    goTo(form->assets(), 0);   // the group row
    form->openTurnover(assets);
    // Still one entry: the group row, with id 0, has no turnover to open.
    EXPECT_EQ(routed.size(), 1);
    goTo(form->assets(), debtors);
    form->openTurnover(assets);
    form->editAccount(assets);
    ASSERT_EQ(routed.size(), 2);
    EXPECT_EQ(routed.last().ID_Form4Show, 255);
    EXPECT_EQ(routed.last().IDObject_4Work, debtors);
    EXPECT_EQ(routed.last().StartDate_4Work, u"1403/01/01"_s);
    EXPECT_EQ(accountsEdited, (QList<QPair<bool, qint64>>{{false, debtors}}));
}

// The full export comes from the hidden combined grid: both sides of a line
// and the two equal totals.
TEST_P(BalanceSheetFormTest, TheFullExportReadsBackWithBothSides)
{
    auto form = open();
    EXPECT_TRUE(form->exportFull().isEmpty());
    form->Bit_F5Click();
    // In place before the export starts, because a modal dialog would otherwise wait for a user.
    ModalDriver written([](QDialog *box) { box->reject(); });
    ASSERT_EQ(form->exportFull(), exportPath());
    const Workbook book = readWorkbook(exportPath());
    EXPECT_EQ(book.sheet, u"FinalBalanceFull_"_s);
    EXPECT_TRUE(book.texts.contains(u"عملکرد منتهی به : 1403/12/30"_s));
    EXPECT_TRUE(book.texts.contains(u"جمع دارایی ها"_s));
    EXPECT_TRUE(book.texts.contains(u"سود (زیان) دوره"_s));
    EXPECT_EQ(book.numbers.count(1120000), 4);   // the asset group, the result row, both totals
    form->print(false);
    ASSERT_EQ(statementPrints.size(), 1);
    EXPECT_EQ(statementPrints.first().rows, form->combined().RecordCount());
    EXPECT_EQ(statementPrints.first().name, u"1403/12/30"_s);
}

TEST_P(BalanceSheetFormTest, ASideExportCarriesItsGroupHeading)
{
    auto form = open();
    form->Bit_F5Click();
    ModalDriver written([](QDialog *box) { box->reject(); });
    // The grid passed in selects the side, and with it the sheet name and heading.
    ASSERT_EQ(form->exportSide(grid(*form, "DBGridEh_Tree0203")), exportPath());
    const Workbook book = readWorkbook(exportPath());
    EXPECT_EQ(book.sheet, u"FinalBalanceAccType_2And3_"_s);
    EXPECT_TRUE(book.texts.contains(u"گروه های حقوق مالکانه و بدهی ها"_s));
}

VARDA_ON_BOTH_ENGINES(BalanceSheetFormTest);

} // namespace
