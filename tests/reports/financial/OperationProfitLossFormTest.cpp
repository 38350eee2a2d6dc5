/*
 * Checks the profit and loss form that lists operations and, for an operation, the accounts behind
 * it. The fixture adds one store to the statements' company, so that operations have accounts to
 * find. Tests fill the statement with F5, move the table to an operation with goToOperation() and
 * open the account list from there; the turnover, the editor and the list's title depend on that
 * current row. Prints, edits and opened reports are read back from the lists the base fixtures
 * record into.
 */
#include "reports/financial/TForm_ProfitLoss.h"

#include "StatementFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The statements' company with one store whose sales and sale discounts
// both go to the sales account.
class OperationProfitLossFormTest : public StatementFormFixture
{
protected:
    void SetUp() override
    {
        StatementFormFixture::SetUp();
        // A skip or fatal failure in the base SetUp() leaves only that function, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        sales = db().scalar(u"SELECT id FROM MainAcc WHERE CodeAcc = 601"_s).toLongLong();
        // One id is bound to both account columns. That makes the discount operation point at the
        // sales account, the case in which its list has to stay empty.
        db().exec(u"INSERT INTO Store (KeyNum, name, IDAcc4BesInSale, IDAcc4DisCountSale) VALUES (1, 'انبار', :s, :s)"_s,
                  {{u"s"_s, sales}});
    }

    std::unique_ptr<TForm_ProfitLoss> open() { return openStatement<TForm_ProfitLoss>(); }

    static DBGridEh *grid(QWidget &form, const char *name) { return namedChild<DBGridEh>(form, name); }

    // Leaves the table on the first row with this UnitID. If there is none, it ends at Eof without
    // failing the test, so the checks after it must notice.
    static void goToOperation(TForm_ProfitLoss &form, int unit)
    {
        MemoryTable &t = form.reportTable();
        for (t.First(); !t.Eof(); t.Next())
            if (MemoryTable::wholeNumberOf(t.value(u"UnitID"_s)) == unit)
                return;
    }

    qint64 sales = 0;
};

TEST_P(OperationProfitLossFormTest, F5ShowsTheOperationsWithTheResultLinesHighlighted)
{
    auto form = open();
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_TRUE(namedChild<QLineEdit>(*form, "MaskEdit01")->isReadOnly());
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskEdit02")->text(), u"1403/06/01"_s);
    // The key goes to the grid and not to the form, which shows that F5 also works while the grid
    // has the focus.
    QTest::keyClick(grid(*form, "DBGridEh_4Work"), Qt::Key_F5);
    ASSERT_TRUE(form->reportTable().Active());
    form->reportTable().First();
    EXPECT_EQ(form->reportTable().value(u"WorkFee"_s).toLongLong(), 1120000);
    auto *delegate = qobject_cast<GridRowDelegate *>(grid(*form, "DBGridEh_4Work")->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    DataGridModel *model = grid(*form, "DBGridEh_4Work")->dataModel();
    const int name = model->columnOf(u"WorkName"_s);
    // Model rows count from 0, so these are the fourth and the eighth line of the statement.
    EXPECT_EQ(delegate->lookOf(model->index(3, name)).background, QColor(0x80, 0x80, 0));   // net sales
    EXPECT_EQ(delegate->lookOf(model->index(7, name)).background, QColor(0, 0x80, 0x80));   // the result
}

// The sales operation lists the sales account; the discounts, whose account
// is the sales account, list nothing; a result line opens no list.
TEST_P(OperationProfitLossFormTest, EachOperationListsItsAccounts)
{
    auto form = open();
    form->Bit_F5Click();
    goToOperation(*form, 6);
    ASSERT_TRUE(form->showAccounts());
    EXPECT_TRUE(form->accountsShown());
    EXPECT_EQ(form->accounts().RecordCount(), 1);
    EXPECT_EQ(form->accounts().value(u"nameacc"_s).toString(), u"فروش"_s);
    const QList<GridColumn> columns = grid(*form, "DBGridEh_Acc")->gridColumns();
    // The operation's name, فروش, is part of the column title.
    EXPECT_EQ(columns.at(2).Title, u"حساب های تاثیر گذار در عملیات  فروش|نام"_s);

    goToOperation(*form, 12);
    // An operation without accounts still opens its list, with 0 records; this differs from a
    // result line, where showAccounts() returns false.
    ASSERT_TRUE(form->showAccounts());
    EXPECT_EQ(form->accounts().RecordCount(), 0);

    form->hideAccounts();
    // Unit 0 finds a result line, a row that belongs to no operation. The list was closed just
    // before, so the last check proves that the refused call did not open it.
    goToOperation(*form, 0);
    EXPECT_FALSE(form->showAccounts());
    EXPECT_FALSE(form->accountsShown());
}

TEST_P(OperationProfitLossFormTest, EscLeavesTheListAndTheListGoesWithTheFocus)
{
    auto form = open();
    form->Bit_F5Click();
    goToOperation(*form, 6);
    ASSERT_TRUE(form->showAccounts());
    // The first Esc belongs to the list: it closes the list and must not reach the form, which
    // stays open.
    QTest::keyClick(grid(*form, "DBGridEh_Acc"), Qt::Key_Escape);
    EXPECT_FALSE(form->accountsShown());
    EXPECT_TRUE(form->isVisible());

    ASSERT_TRUE(form->showAccounts());
    // The event is sent by hand, so the check does not depend on the window system really moving
    // the focus.
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(grid(*form, "DBGridEh_Acc"), &out);
    EXPECT_FALSE(form->accountsShown());
}

TEST_P(OperationProfitLossFormTest, TheListOpensTheTurnoverAndTheEditor)
{
    auto form = open();
    form->Bit_F5Click();
    // Without a list there is no account to take, so the callback records id 0. The later call
    // with false takes the id of the list's current row.
    form->editAccount(true);   // no list: a new account all the same
    goToOperation(*form, 6);
    ASSERT_TRUE(form->showAccounts());
    form->openTurnover();
    form->editAccount(false);
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed.first().ID_Form4Show, 255);
    EXPECT_EQ(routed.first().IDObject_4Work, sales);
    EXPECT_EQ(routed.first().EndDate_4Work, u"1403/06/01"_s);
    EXPECT_EQ(accountsEdited, (QList<QPair<bool, qint64>>{{true, 0}, {false, sales}}));
}

TEST_P(OperationProfitLossFormTest, PrintAndExportTheStatement)
{
    auto form = open();
    // Before F5 there is no statement, and the empty path reports that nothing was exported.
    EXPECT_TRUE(form->exportStatement().isEmpty());
    form->Bit_F5Click();
    form->print(true);
    ASSERT_EQ(statementPrints.size(), 1);
    // The recording callback puts the statement's end date into the name field of Print.
    EXPECT_EQ(statementPrints.first().name, u"1403/06/01"_s);
    ModalDriver written([](QDialog *box) { box->reject(); });
    ASSERT_EQ(form->exportStatement(), exportPath());
    const Workbook book = readWorkbook(exportPath());
    EXPECT_EQ(book.sheet, u"ProfitLoss_Final_"_s);
    EXPECT_TRUE(book.texts.contains(u"از تاریخ : 1403/01/01  تا  1403/06/01"_s));
    EXPECT_TRUE(book.texts.contains(u"فروش خالص"_s));
    EXPECT_TRUE(book.numbers.contains(1120000));
}

VARDA_ON_BOTH_ENGINES(OperationProfitLossFormTest);

} // namespace
