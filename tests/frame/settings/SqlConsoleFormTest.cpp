/*
 * Tests the SQL console form, which runs typed text only when both check boxes are ticked. run()
 * fills the memo, sets the boxes and clicks Bit_Run; the outcome shows in the status label, in the
 * grid for a result set and in the memo, which the form rewrites with the catalogue prefix removed
 * or an error appended. A row in State serves as the witness of whether a statement reached the
 * database.
 */
#include "hub/HubDatabaseTest.h"

#include "frame/settings/TForm_Code4DB.h"
#include "support/QtPrinters.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

using namespace Qt::Literals::StringLiterals;

namespace {

class SqlConsoleForm : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"INSERT INTO State (StateCode, StateName) VALUES (21, 'تهران')"_s);
        form = std::make_unique<TForm_Code4DB>(env());
        form->show();
    }
    // The console's own connection goes before the scratch database does.
    void TearDown() override
    {
        form.reset();
        HubDatabaseTest::TearDown();
    }

    // Both ticks default to on, so a test names them only when it is about a missing confirmation.
    void run(const QString &text, bool first = true, bool second = true)
    {
        memo()->setPlainText(text);
        form->findChild<QCheckBox *>(u"RzCheck_DB01"_s)->setChecked(first);
        form->findChild<QCheckBox *>(u"RzCheck_DB02"_s)->setChecked(second);
        form->findChild<QPushButton *>(u"Bit_Run"_s)->click();
    }

    QPlainTextEdit *memo() { return form->findChild<QPlainTextEdit *>(u"Memo4_Code4DB"_s); }
    QString status() { return form->findChild<QLabel *>(u"Label_Rs"_s)->text(); }
    QAbstractItemModel *grid() { return form->findChild<QTableView *>(u"DBGridEh4_Code4DB"_s)->model(); }
    QString stateName() { return db().scalar(u"SELECT StateName FROM State WHERE StateCode = 21"_s).toString(); }

    std::unique_ptr<TForm_Code4DB> form;
};

TEST_P(SqlConsoleForm, NothingRunsWithoutBothConfirmations)
{
    EXPECT_EQ(status(), u"--"_s);
    EXPECT_TRUE(memo()->toPlainText().isEmpty());
    const QString update = u"UPDATE State SET StateName = 'x' WHERE StateCode = 21"_s;
    run(update, true, false);
    EXPECT_EQ(status(), u"گزینه های بالا را تیک بگذارید"_s);
    run(update, false, true);
    EXPECT_EQ(status(), u"گزینه های بالا را تیک بگذارید"_s);
    // A short text such as DELETE brings the request to write the commands, which goes before the
    // one for the ticks; with both ticks even SELECT 7 runs, as a later test shows.
    run(u"DELETE"_s, false, false);
    EXPECT_EQ(status(), u"دستورات را بنویسید"_s);
    EXPECT_EQ(stateName(), u"تهران"_s);
}

TEST_P(SqlConsoleForm, AnUpdateRunsAndReportsNothingWhileALiteralKeepsItsText)
{
    run(u"UPDATE [DBVarda].dbo.State SET StateName = 'DBVarda12' WHERE StateCode = 21"_s);
    EXPECT_EQ(status(), u"--"_s);
    // The memo is rewritten too: the prefix is gone from it, but DBVarda12 inside the literal
    // stays.
    EXPECT_EQ(memo()->toPlainText(), u"UPDATE State SET StateName = 'DBVarda12' WHERE StateCode = 21"_s);
    EXPECT_EQ(stateName(), u"DBVarda12"_s);
    EXPECT_EQ(grid()->rowCount(), 0);
}

TEST_P(SqlConsoleForm, AShortSelectOnTheCurrentCompanyFillsTheGrid)
{
    run(u"SELECT StateName FROM [DBVarda].dbo.State"_s);
    ASSERT_EQ(grid()->rowCount(), 1);
    // PostgreSQL folds unquoted names to lower case.
    EXPECT_EQ(grid()->headerData(0, Qt::Horizontal).toString().toLower(), u"statename"_s);
    EXPECT_EQ(grid()->index(0, 0).data().toString(), u"تهران"_s);

    run(u"SELECT 7"_s);
    EXPECT_EQ(status(), u"--"_s);
    EXPECT_EQ(grid()->index(0, 0).data().toInt(), 7);
}

TEST_P(SqlConsoleForm, AFailedStatementLeavesTheErrorBesideTheText)
{
    run(u"SELECT * FROM NoSuchTable"_s);
    EXPECT_EQ(status(), u"خطا در اجرای دستورات"_s);
    const QStringList lines = memo()->toPlainText().split(u'\n');
    // At least five lines: the statement, the comment opener, the heading, one or more lines of
    // error text and the closer. Inside a block comment the error is not taken for SQL if the memo
    // is run again.
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.at(0), u"SELECT * FROM NoSuchTable"_s);
    EXPECT_EQ(lines.at(1), u"/*"_s);
    EXPECT_EQ(lines.at(2), u"خطای در اجرای دستورات:"_s);
    EXPECT_EQ(lines.last(), u"*/"_s);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports.first().box);
}

// A statement written for another company never runs on the open one; the
// open company's own name is dropped as the bare prefix is.
TEST_P(SqlConsoleForm, AStatementNamingAnotherCompanysDatabaseIsRefused)
{
    // Set after the form was built, so the form has to read the open company's name at the time of
    // the run.
    env().pro().Detail4Sql.Initial_Catalog = u"DBVarda0003"_s;
    run(u"DELETE FROM DBVarda0004.dbo.State"_s);
    EXPECT_EQ(status(), u"دستور برای شرکت دیگری نوشته شده است"_s);
    EXPECT_TRUE(memo()->toPlainText().contains(u"DBVarda0004"_s)) << memo()->toPlainText().toStdString();
    EXPECT_TRUE(memo()->toPlainText().contains(u"دستور پایگاه داده شرکت دیگری را نام می برد"_s));
    // The row is still there, so the DELETE was refused before it reached the database.
    EXPECT_EQ(stateName(), u"تهران"_s);

    run(u"UPDATE DBVarda0003.dbo.State SET StateName = 'قم' WHERE StateCode = 21"_s);
    EXPECT_EQ(status(), u"--"_s);
    EXPECT_EQ(stateName(), u"قم"_s);
}

VARDA_ON_BOTH_ENGINES(SqlConsoleForm);

} // namespace
