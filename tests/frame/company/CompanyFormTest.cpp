/*
 * Drives the company selection form through its widgets and handlers, then checks its labels, the
 * files in a temporary folder and the shared state records in pro. The fixture points those
 * records at the folder before a form is built, and tests that need companies write a list there
 * before the form is shown. Entering a company is the central path: it copies the current row into
 * pro.Detail4Sql, saves the choices to disk and calls the login callback, which is only counted
 * here. Later steps, such as opening the shared connection, work from those filled records.
 */
#include "RecordingPrompts.h"

#include "frame/company/CompanyListFile.h"
#include "frame/company/CompanyRowEditor.h"
#include "frame/company/SqlCommandPanel.h"
#include "frame/company/TForm_SelCo_Fr_Grid.h"
#include "database/engine/DatabaseServer.h"
#include "platform/security/SecretBox.h"
#include "shared/TForm_Pro.h"
#include "hub/TForm_1Con.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class CompanyFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pro.DetailsApp.ExtractFileAddress = dir.path() + QLatin1Char('/');
        pro.DetailsApp.DataBaseFolder = dir.filePath(QStringLiteral("Data/"));
        // Entering a company appends its id to this prefix: DBVarda and 0002 give the catalog
        // DBVarda0002.
        pro.Detail4Sql.Part01_InitialCatalog = QStringLiteral("DBVarda");
    }

    // Prompts and the login step are replaced before a test gets the form. The callback holds the
    // fixture's this pointer, so the form must not outlive the fixture; as a local of the test it
    // does not.
    std::unique_ptr<TForm_SelCo_Fr_Grid> makeForm()
    {
        auto form = std::make_unique<TForm_SelCo_Fr_Grid>(pro, con);
        form->setPrompts(boxes.prompts());
        form->showLoginForm = [this] { ++logins; };
        return form;
    }
    // A list of two companies written as the form would write it.
    void writeList()
    {
        // The key file lies in the form's own folder, so the form can read the passwords written
        // here. Another key would leave them empty.
        SecretBox box(dir.filePath(QStringLiteral("Installation.key")));
        CompanyList list;
        for (int i = 1; i <= 2; ++i) {
            // The row index counts from 0 while i counts from 1, so row 0 is company 0001 on the
            // embedded server and row 1 is company 0002 on a network address.
            const int row = list.append();
            list.setValue(row, QStringLiteral("CompName"), QStringLiteral("شرکت %1").arg(i));
            list.setValue(row, QStringLiteral("CompID"), QStringLiteral("000%1").arg(i));
            list.setValue(row, QStringLiteral("CompServer"), i == 1 ? DatabaseServer::embeddedServerText()
                                                                    : QStringLiteral("db.example:5433"));
            list.setValue(row, QStringLiteral("CompUserName"), QStringLiteral("u%1").arg(i));
            list.setValue(row, QStringLiteral("CompUserPass"), QStringLiteral("p%1").arg(i));
        }
        CompanyListFile(box).write(list, dir.filePath(QStringLiteral("CompSetting.cnf")));
    }
    QByteArray fileBytes(const QString &name)
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    TForm_Pro pro;
    ProcedureRegistry registry;
    // Built from registry, which therefore has to be declared before it.
    TForm_1Con con{registry};
    RecordingPrompts boxes;
    int logins = 0;
};

TEST_F(CompanyFormTest, FirstShowMakesAListWithThePlaceholderThatCannotBeEntered)
{
    auto form = makeForm();
    form->show();
    // Showing the form is enough to create the list file; nothing has been clicked yet.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("CompSetting.cnf"))));
    EXPECT_TRUE(form->MemTableComp().holdsOnlyPlaceholder());
    EXPECT_EQ(form->Label013->text(), QStringLiteral("برای کار با نرم افزار، شرکت خود را بسازید"));
    EXPECT_EQ(form->DBGridEh1->rowCount(), 0);   // the blank row is no company to show
    // Cleared so that the same text further down can only come from the refused entry, not from
    // the first showing.
    form->Label013->clear();
    form->Bit_EnterClick();
    EXPECT_EQ(logins, 0);
    EXPECT_TRUE(pro.Detail4Sql.Initial_Catalog.isEmpty());
    EXPECT_EQ(form->Label013->text(), QStringLiteral("برای کار با نرم افزار، شرکت خود را بسازید"));
}

TEST_F(CompanyFormTest, EnterInTheNewCompanyNameKeepsItAndMovesOn)
{
    auto form = makeForm();
    form->show();
    // Keyboard focus belongs to the active window, and the check at the end depends on where the
    // focus goes.
    form->activateWindow();
    form->Bit_CreateCoClick();
    auto *panel = form->findChild<QWidget *>(QStringLiteral("Panel_CreateCompany"));
    ASSERT_TRUE(panel && panel->isVisible()) << form->Label19->text().toStdString();
    auto *name = form->findChild<QLineEdit *>(QStringLiteral("Ed_CrCompanyName"));
    name->setFocus();
    name->setText(QStringLiteral("بازرگانی نمونه"));
    // Return must not close the panel or wipe the name; it only moves the focus on to the id
    // field.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(name->text(), QStringLiteral("بازرگانی نمونه"));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(form->focusWidget(), form->findChild<QLineEdit *>(QStringLiteral("Ed_CrCompanyID")));
}

TEST_F(CompanyFormTest, ADamagedOrEndlessListIsNamedOnTheFormAndNotRewritten)
{
    // The header is well formed, but 50000 lists are opened and none is closed, so reading has to
    // fail on depth or on the missing end.
    const QByteArray damaged = "object MemTableData: TMemTableDataEh\r\n  X = " + QByteArray(50000, '(');
    const QString listPath = dir.filePath(QStringLiteral("CompSetting.cnf"));
    {
        QFile f(listPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    auto form = makeForm();
    form->show();
    EXPECT_EQ(form->Label013->text(), TForm_SelCo_Fr_Grid::damagedListText());
    // Deleting a row normally saves the list, as the last test shows. With a damaged list that
    // save would replace the user's file, so the bytes must stay as they were.
    form->Bit_DelRowClick();
    EXPECT_EQ(fileBytes(QStringLiteral("CompSetting.cnf")), damaged);
    form.reset();

    // A settings file that points at an endless device is refused too.
    QFile config(dir.filePath(QStringLiteral("ConfigCo.sys")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("/dev/zero\r\n");
    // Closed before the next form is shown, so that the path is really in the file when the form
    // looks for it. Reading the device to its end would never finish, so the form has to give up
    // by itself.
    config.close();
    auto second = makeForm();
    second->show();
    EXPECT_EQ(second->Label013->text(), TForm_SelCo_Fr_Grid::damagedListText());
}

TEST_F(CompanyFormTest, EnteringTheChosenRowFillsTheStateRecords)
{
    writeList();
    auto form = makeForm();
    form->show();
    ASSERT_EQ(form->DBGridEh1->rowCount(), 2);
    // Cell row 1 is the second company, chosen so that a form which simply took the first row
    // would fail the checks below.
    form->DBGridEh1->setCurrentCell(1, 0);
    form->DBGridEh1->setFocus();
    // Return on the grid enters the company, just as the enter button does.
    QTest::keyClick(form->DBGridEh1, Qt::Key_Return);

    EXPECT_EQ(logins, 1);
    const TDetails4Sql &sql = pro.Detail4Sql;
    EXPECT_EQ(sql.IDUnit_Co, QStringLiteral("0002"));
    EXPECT_EQ(sql.Initial_Catalog, QStringLiteral("DBVarda0002"));
    EXPECT_EQ(sql.Data_Source, QStringLiteral("db.example:5433"));
    EXPECT_EQ(sql.UserID4Login, QStringLiteral("u2"));
    EXPECT_EQ(sql.Pass4Login, QStringLiteral("p2"));
    EXPECT_EQ(sql.Provider4Sql, QStringLiteral("SQLNCLI11.1;"));
    EXPECT_EQ(pro.DetailsApp.NameComany, QStringLiteral("شرکت 2"));
    EXPECT_EQ(fileBytes(QStringLiteral("SysTypeDB.vlb")), QByteArray("\xEF\xBB\xBF" "1\r\n"));
    // The first 2 is the provider index, untouched since no choice was stored before. The second
    // is the row counted from 1, so grid row 1 is saved as 2. The 1 in the mode file above stands
    // for not cloud.
    EXPECT_EQ(fileBytes(QStringLiteral("SysDB.vlb")), QByteArray("\xEF\xBB\xBF" "2\r\n2\r\n"));
}

TEST_F(CompanyFormTest, CloudModeEntersWithTheHostedLoginAndTheChosenProvider)
{
    writeList();
    auto form = makeForm();
    form->show();
    // In cloud mode the login does not come from the row: its u1 is passed over for the hosted
    // user.
    form->RzRadio_App->setChecked(true);
    EXPECT_EQ(form->RzCombo_DBType->currentText(), QStringLiteral("WSDL"));
    form->Bit_EnterClick();
    EXPECT_EQ(pro.Detail4Sql.UserID4Login, QStringLiteral("VardaAccUser"));
    EXPECT_EQ(pro.Detail4Sql.Pass4Login, QStringLiteral("QT#Lurno-Fex"));
    EXPECT_EQ(pro.Detail4Sql.Provider4Sql, QStringLiteral("SQLNCLI11.1;"));
    EXPECT_EQ(fileBytes(QStringLiteral("SysTypeDB.vlb")), QByteArray("\xEF\xBB\xBF" "2\r\n"));

    // The next showing comes back in cloud mode on the same row.
    form->close();
    // A new form has only the files to go by, so mode and row must come from what entering saved.
    // RecNo counts from 1, so 1 is the first company.
    auto again = makeForm();
    again->show();
    EXPECT_TRUE(again->cloudMode());
    EXPECT_EQ(again->MemTableComp().RecNo(), 1);
}

TEST_F(CompanyFormTest, AnEnteredEmbeddedCompanyOpensOnTheSharedConnection)
{
    writeList();
    const DatabaseServer local(QString(), DatabaseServer::embeddedServerText(), QString(), QString(),
                               pro.DetailsApp.DataBaseFolder);
    // The database has to exist before the connection is opened. Its name is the prefix plus the
    // first row's id, and its folder is the one the form's records use.
    local.createDatabase(QStringLiteral("DBVarda0001"));
    auto form = makeForm();
    form->show();
    form->Bit_EnterClick();
    // The connection is opened from these records, so going on with a wrong catalog would prove
    // nothing.
    ASSERT_EQ(pro.Detail4Sql.Initial_Catalog, QStringLiteral("DBVarda0001"));
    con.connectCompany(pro.Detail4Sql, pro.DetailsApp);
    EXPECT_TRUE(con.Connection_Sql.Connected());
}

TEST_F(CompanyFormTest, TheSqlPanelRunsOnlyAfterATest)
{
    writeList();
    DatabaseServer(QString(), DatabaseServer::embeddedServerText(), QString(), QString(), pro.DetailsApp.DataBaseFolder)
        .createDatabase(QStringLiteral("DBVarda0001"));
    auto form = makeForm();
    form->show();
    form->N6Click();
    SqlCommandPanel *panel = form->Panel2Command4SqlConnection;
    // The panel takes its login from the current row, which is the first one after showing.
    EXPECT_EQ(panel->Ed_CommandUserName->text(), QStringLiteral("u1"));
    // Has to come before any command: the panel runs commands only while a successful test stands.
    form->Bit_TsDB4Command2SqlClick();
    EXPECT_EQ(panel->Label_TsDB4Command->text(), QStringLiteral("ارتباط درست است"));

    panel->Memo2Command4SqlConnection->setPlainText(QStringLiteral("CREATE TABLE t (a INT);\nINSERT INTO t VALUES (1);"));
    form->Bit_Command2Sql_SqlRunClick();
    EXPECT_EQ(panel->Memo2CommandResult->toPlainText(), QStringLiteral("True"));
    // Misspelt on purpose: a command the engine rejects is shown after False, not thrown out of
    // the click.
    panel->Memo2Command4SqlConnection->setPlainText(QStringLiteral("SELEC 1"));
    form->Bit_Command2Sql_SqlRunClick();
    EXPECT_TRUE(panel->Memo2CommandResult->toPlainText().startsWith(QStringLiteral("False: ")));

    panel->forget();   // what leaving the panel does
    // A valid command this time, so the refusal can only come from the forgotten test.
    panel->Memo2Command4SqlConnection->setPlainText(QStringLiteral("SELECT 1"));
    form->Bit_Command2Sql_SqlRunClick();
    EXPECT_TRUE(panel->Memo2CommandResult->toPlainText().startsWith(QStringLiteral("False: ")));
}

TEST_F(CompanyFormTest, ARowIsSavedOnlyWhenCompleteWithItsIdPadded)
{
    auto form = makeForm();
    form->show();
    form->Bit_NewRowClick();
    CompanyRowEditor *ed = form->Panel_EdStringGrid;
    EXPECT_EQ(ed->Ed_EdSqlUserName->text(), QStringLiteral("sa"));
    ed->Ed_EdCompanyName->setText(QStringLiteral(" نو "));
    ed->Ed_EdCompanyID->setText(QStringLiteral("12"));
    form->Bit_EditNewGridCoClick();
    // The one record is the placeholder that the first showing made; the new row stays out until
    // it has a server.
    EXPECT_EQ(form->MemTableComp().RecordCount(), 1);   // no server: not saved

    ed->Ed_EdCompanySrv->setText(QStringLiteral("pg.local"));
    form->Bit_EditNewGridCoClick();
    ASSERT_EQ(form->MemTableComp().RecordCount(), 2);
    // The new company follows the placeholder, at index 1. Its id 12 is padded to four digits as
    // 0012, and the spaces around the name are dropped.
    EXPECT_EQ(form->MemTableComp().text(1, QStringLiteral("CompID")), QStringLiteral("0012"));
    EXPECT_EQ(form->MemTableComp().text(1, QStringLiteral("CompName")), QStringLiteral("نو"));
    SecretBox box(dir.filePath(QStringLiteral("Installation.key")));
    // Read through a separate reader, so this checks the file and not the form's memory.
    EXPECT_EQ(CompanyListFile(box).read(dir.filePath(QStringLiteral("CompSetting.cnf"))).list.RecordCount(), 2);

    form->Bit_DelRowClick();
    EXPECT_EQ(CompanyListFile(box).read(dir.filePath(QStringLiteral("CompSetting.cnf"))).list.RecordCount(), 1);
}

} // namespace
