/*
 * Drives the maintenance tools of the upgrade window through its real widgets. open() prepares a
 * company folder, a small menu and a set of recording services, then builds and shows the form.
 * The tests find widgets by object name, click them and compare the memo texts, the files written
 * and the calls recorded. Since the services are lambdas over fixture members, a test can inspect
 * or change those members after the form is open.
 */
#include "upkeep/UpkeepCompany.h"

#include "upkeep/TForm_ProgUpDate.h"

#include "platform/widgets/TMsgDlgForm.h"
#include "support/ModalDriver.h"

#include <QDir>
#include <QLabel>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Without bytes this leaves an empty file, which is enough for the marker, as its presence is what
// counts; with bytes it writes a master script.
void touch(const QString &file, const QByteArray &bytes = {})
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The upgrade window of a program folder, with or without the
// maintenance marker, under a main window of two named menu items.
class UpgradeToolsPanelTest : public ::testing::Test
{
protected:
    // Sets the folders, writes the marker and builds the menu before the form is constructed, so
    // the form finds them whether it looks at construction or later. Call it first in a test,
    // because child() needs the form.
    void open(bool marker)
    {
        TAppDetail &app = company.pro().DetailsApp;
        app.ExtractFileAddress = company.folder();
        app.CreateTB4DB = company.folder() + QStringLiteral("Pzh/CreateTB4DB/");
        app.Folder4Export = company.folder() + QStringLiteral("ExportFile/");
        QDir().mkpath(app.Folder4Export);
        if (marker)
            touch(company.folder() + QStringLiteral("UpSpTb.Ocx"));
        // The menu and its one entry both carry an "N_Up_" object name, and the entry is hidden.
        // That gives the caption script two items, one with visibility 11 and one with 10.
        QMenu *menu = main.menuBar()->addMenu(QStringLiteral("انبار"));
        menu->setObjectName(QStringLiteral("N_Up_1000000"));
        QAction *item = menu->addAction(QStringLiteral("کالا"));
        item->setObjectName(QStringLiteral("N_Up_1010000"));
        item->setVisible(false);
        TForm_ProgUpDate::Services s;
        s.scriptKey = 17;
        // Records the script text instead of running it, so a test can tell whether anything would
        // have been executed.
        s.upgrade.runObjectScript = [this](const QString &text) { ran << text; };
        // Stands in for the server: a date of at least ten characters is accepted and returned, a
        // shorter one gives an empty answer. "20270315" has eight characters and is refused,
        // "2027/03/15" has ten and passes.
        s.publishDate = [this](const QString &date) {
            published << date;
            return date.size() >= 10 ? date : QString();
        };
        // Reads the member at the time of the call, so a test may set taxWorkForm after open().
        s.taxWorkForm = [this] { return taxWorkForm; };
        form = std::make_unique<TForm_ProgUpDate>(company.pro(), s, &main, &main);
        form->show();
    }
    template<typename T>
    T *child(const char *name)
    {
        T *w = form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char *name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    QString memo(const char *name) { return child<QPlainTextEdit>(name)->toPlainText(); }

    UpkeepCompany company;
    QMainWindow main;
    // Declared after company and main, so it is destroyed before them; the form is built on both
    // and must not outlive either.
    std::unique_ptr<TForm_ProgUpDate> form;
    QStringList ran;
    QStringList published;
    QWidget *taxWorkForm = nullptr;
};

TEST_F(UpgradeToolsPanelTest, TheToolsShowOnlyWithTheMaintenanceMarker)
{
    // open() has shown the window itself, so a panel that is not visible here was hidden by the
    // form for want of the marker.
    open(false);
    EXPECT_FALSE(child<QFrame>("Panel_Tools")->isVisible());
}

TEST_F(UpgradeToolsPanelTest, TheTableToolCutsTheMasterOfTheProgramFolder)
{
    open(true);
    ASSERT_TRUE(child<QFrame>("Panel_Tools")->isVisible());
    // The masters are written after the form is open, which works because the tool reads them at
    // the click. One table and one view give 001 and 002, so the count shown is the next number,
    // 3.
    touch(company.folder() + QStringLiteral("VardaAcc-SP/DBVarda-TB.sql"), "CREATE TABLE A (ID INT)\nGO\n");
    touch(company.folder() + QStringLiteral("VardaAcc-SP/DBVarda-DT.sql"), "/**** V ****/\nCREATE VIEW V\nGO\n");
    click("Bit_DBVarda_TB");
    EXPECT_EQ(memo("MemoError"), QStringLiteral("Finish Create File\nObjectCount:= 3"));
    EXPECT_EQ(QDir(company.folder() + QStringLiteral("Pzh/CreateTB4DB")).entryList(QDir::Files),
              (QStringList{QStringLiteral("DBVarda001.sql"), QStringLiteral("DBVarda002.sql")}));
}

TEST_F(UpgradeToolsPanelTest, TheMenuToolWritesEveryNamedItemOfTheMainMenu)
{
    open(true);
    // The template comes from the memo, here with the name first, then the caption and the
    // visibility. The expected file has one such line per menu item after the declaration.
    child<QPlainTextEdit>("Memo_MenuCaption")->setPlainText(QStringLiteral("& # $"));
    click("Bit_MenuCaption");
    EXPECT_EQ(memo("MemoSp"), QStringLiteral("MenuCount: 2"));
    QFile f(company.pro().DetailsApp.Folder4Export + QStringLiteral("00000MenuCaption-14021129.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Skips the three bytes of the byte order mark, checked just above, so that the rest can be
    // compared as plain text.
    const QString written = QString::fromUtf8(bytes.mid(3));
    EXPECT_EQ(written,
              QStringLiteral("declare\t@ItemName4UpDate\t\t\tNVarChar(100)\r\nN_Up_1000000 انبار 11\r\n"
                             "N_Up_1010000 کالا 10\r\n"))
        << written.toStdString();
}

// The schema date is published only in its long form; the answer shows.
TEST_F(UpgradeToolsPanelTest, PublishingTheSchemaDateShowsWhatTheServerTook)
{
    open(true);
    // Both dates reach publishDate unchanged, as the recorded list shows; the length is tested by
    // the fixture's service and not by the form. Its empty answer is what the memo shows as "Not
    // Written".
    auto *date = child<QLineEdit>("Ed_Date4CreateInSpFn");
    date->setText(QStringLiteral("20270315"));
    click("Bit_UpDate2DBDetailsInternetServer");
    EXPECT_EQ(memo("MemoResult"), QStringLiteral("DBDetails: Not Written"));
    date->setText(QStringLiteral("2027/03/15"));
    click("Bit_UpDate2DBDetailsInternetServer");
    EXPECT_EQ(memo("MemoResult"), QStringLiteral("DBDetails: 2027/03/15"));
    EXPECT_EQ(published, (QStringList{QStringLiteral("20270315"), QStringLiteral("2027/03/15")}));
}

TEST_F(UpgradeToolsPanelTest, RunAgainWithoutAnUpgradeRunsNothing)
{
    open(true);
    click("BitBtn4");
    EXPECT_TRUE(ran.isEmpty());
}

} // namespace

// The tax system's work form opens from the tools for the administrator;
// anyone else is told they may not.
TEST_F(UpgradeToolsPanelTest, TheTaxWorkFormOpensOnlyForTheAdministrator)
{
    open(true);
    QString told;
    // Must exist before the click, because the message box opens during the click and is closed
    // from here. The text is read before reject() ends the box.
    ModalDriver refuse([&told](QDialog *box) {
        if (auto *message = qobject_cast<TMsgDlgForm *>(box)) {
            if (auto *text = message->findChild<QLabel *>(QStringLiteral("Txt")))
                told = text->text();
            box->reject();
        }
    });
    // taxWorkForm is still null here, and a null work form is how the service tells the form that
    // the user may not open it.
    click("Bit_TaxMovadin");
    EXPECT_TRUE(refuse.shown());
    EXPECT_EQ(told, QStringLiteral("کاربر توانایی این کار را ندارد"));
    // The widget lives on the test's stack, so the form may show it but must not delete it.
    QWidget work;
    work.setWindowFlag(Qt::Window);
    taxWorkForm = &work;
    click("Bit_TaxMovadin");
    EXPECT_TRUE(work.isVisible());
}
