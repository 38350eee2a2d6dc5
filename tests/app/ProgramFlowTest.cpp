#include "TestInstallation.h"

#include "app/ProgramObjects.h"
#include "app/ProgramStart.h"
#include "app/SubsystemModules.h"
#include "frame/company/TForm_SelCo_Fr_Grid.h"
#include "frame/login/LoginStatus.h"
#include "frame/login/TForm25_K.h"
#include "frame/main/TForm1.h"
#include "database/engine/BackupFileName.h"
#include "shared/TForm_Pro.h"
#include "hub/TForm_1Con.h"
#include "hub/TForm_1View.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/SaveTrace.h"
#include "hub/router/RouterTable.h"
#include "hub/router/Router.h"
#include "platform/data/Database.h"
#include "platform/widgets/TMsgDlgForm.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QTest>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A stand-in for a form of a later subsystem, registered with the router.
class ProbeForm : public QWidget
{
public:
    ProbeForm()
    {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Ed_FormNUpMenu"));
    }
};

// The program as it starts, in its own folder, with one company. Modal
// forms are shown modeless and driven from here, so nothing waits.
class ProgramFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString problem = installation.createCompany(QStringLiteral("0001"), QStringLiteral("شرکت آزمون"));
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        objects = ProgramStart::createGlobalForms(installation.folder());
        objects->view().environment().setErrorReporter(
            [this](const std::exception *e, bool, const QString &english, const QString &) {
                log << english + (e ? QStringLiteral(": ") + QString::fromUtf8(e->what()) : QString());
            });
        TForm1 &main = objects->mainForm();
        main.clock = [this] { return now; };
        main.terminateProgram = [this] { ++terminated; };
        main.confirmExit = [](const QString &) { return true; };
        objects->login().terminateProgram = [this] { ++terminated; };
        main.runModal = [this](QDialog *dialog) { drive(dialog); };
    }

    void drive(QDialog *dialog)
    {
        modals << dialog;
        dialog->show();
        if (dialog == &objects->company()) {
            TForm_SelCo_Fr_Grid &company = objects->company();
            company.DBGridEh1->setCurrentCell(0, 0);
            company.Bit_EnterClick();
        } else if (dialog == &objects->login()) {
            TForm25_K &login = objects->login();
            login.Edit1->setText(name);
            login.Edit2->setText(password);
            login.BitBtn2Click();
            if (beforeLogin && objects->con().Connection_Sql.Connected())
                beforeLogin(objects->con().Connection_Sql.db());
        }
    }

    void start()
    {
        objects->mainForm().show();
        objects->mainForm().FormShow();
    }

    // A form registered for a code, as a subsystem would register it.
    void registerProbe(int code)
    {
        const RouteRow *row = RouterTable::instance().find(code);
        ASSERT_NE(row, nullptr);
        for (const QString &cls : row->classes)
            objects->router().registerForm(cls, [] { return new ProbeForm; });
        objects->mainForm().refreshAvailability();
    }

    TAppDetail &app() { return objects->pro().DetailsApp; }

    TestInstallation installation;
    std::unique_ptr<ProgramObjects> objects;
    QStringList log;
    QList<QDialog *> modals;
    QDateTime now{QDate(2024, 10, 6), QTime(10, 0, 0)};
    QString name = TestInstallation::firstUser();
    QString password = TestInstallation::firstPassword();
    int terminated = 0;
    // Runs on the company database once the login has opened it, before the
    // main form takes the user's settings.
    std::function<void(Database &)> beforeLogin;
};

TEST_F(ProgramFlowTest, CompanyFormThenLoginOpensTheMainFormForTheUserAndPeriod)
{
    start();
    TForm1 &main = objects->mainForm();
    ASSERT_EQ(modals.size(), 2) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(modals.at(0), &objects->company());
    EXPECT_EQ(modals.at(1), &objects->login());
    EXPECT_EQ(terminated, 0);
    EXPECT_FALSE(objects->company().isVisible());
    EXPECT_FALSE(objects->login().isVisible());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(objects->login().Can2Main, LoginStatus::After);
    EXPECT_EQ(app().UserID, 1);
    EXPECT_EQ(app().ItemFromUser, 21);
    EXPECT_EQ(app().DataBaseName, QStringLiteral("DBVarda0001"));
    EXPECT_EQ(app().Tarikh_Main, QStringLiteral("1403/07/15"));
    EXPECT_EQ(main.Label_DateAll->text(), QStringLiteral("1403/07/15"));
    EXPECT_EQ(main.Label_DateDay->text(), QStringLiteral("یکشنبه"));
    EXPECT_EQ(main.Ed_Years->text(), QStringLiteral("دوره مالی شماره 1 از 1403/01/01 تا 1403/12/29"));
    EXPECT_EQ(app().Date4_StartMinDoc, QStringLiteral("1403/01/01"));
    EXPECT_EQ(app().Years4_ThisDate, 1403);
    EXPECT_EQ(app().Month4_ThisDate, 7);
    for (const char *folder : {"Data", "AppOption", "LogApp", "BackUp", "ExportFile"})
        EXPECT_TRUE(QDir(installation.folder() + QString::fromLatin1(folder)).exists()) << folder;
}

// The user's stored looks and default report ranges are in force as soon as
// the main form opens.
TEST_F(ProgramFlowTest, TheLoginAppliesTheUsersLooksAndLoadsTheReportRanges)
{
    beforeLogin = [](Database &db) {
        db.exec(QStringLiteral("INSERT INTO SettingItem (UserID, ItemName, ShowHide, FontSize, FontStyle) "
                               "VALUES (1, 'RzGroupBar_Work', 11, 0, ''), (1, 'RzGroup_Doc', 11, 17, 'fsItalic')"));
        db.exec(QStringLiteral("INSERT INTO SettingWorkDoc (IdUser, ID_Input, StartDay4Report, EndDay4Report) "
                               "VALUES (1, 1, 30, 2), (1, 3, 7, 0), (2, 2, 99, 99)"));
    };
    start();
    TForm1 &main = objects->mainForm();
    auto *doc = main.findChild<QGroupBox *>(QStringLiteral("RzGroup_Doc"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->font().pointSize(), 17);
    EXPECT_TRUE(doc->font().italic());
    const TSetting4DayDate4Report &days = objects->view().Setting4_DayDate4Report();
    EXPECT_EQ(days.StartDay4Report_Doc, 30);
    EXPECT_EQ(days.EndDay4Report_Doc, 2);
    EXPECT_EQ(days.StartDay4Report_InpCheck, 7);
    // Another user's range is not the logged-in user's: a kind the user never
    // set has no default range, and its reports open on the whole period.
    EXPECT_EQ(days.StartDay4Report_OutCheck, -1);
    EXPECT_EQ(days.EndDay4Report_OutCheck, 0);
    EXPECT_EQ(days.StartDay4Report_WorkStuff, -1);
    // The fiscal-period panel lies on the bottom edge of the picture, up to the work bar.
    const QWidget *years = main.Panel_Years;
    EXPECT_EQ(years->geometry().bottom(), main.Image_MainForm->geometry().bottom());
}

// What the document engine of any entry form traces lands in the main
// form's trace list and hidden captions.
TEST_F(ProgramFlowTest, DocumentSaveTraceReachesTheMainForm)
{
    start();
    TForm1 &main = objects->mainForm();
    const SaveTrace trace(&objects->view().environment().documentTrace());
    trace.step(504, QStringLiteral(" -Final"));
    trace.errorCaption(QStringLiteral("40303"));
    trace.gr04Caption(QStringLiteral("SV:44005"));
    EXPECT_TRUE(main.Memo4_TS02->toPlainText().endsWith(QStringLiteral("SvFn: 504 -Final")));
    EXPECT_EQ(main.BitBtn_Error->text(), QStringLiteral("40303"));
    EXPECT_EQ(main.BitBtn_Gr04->text(), QStringLiteral("SV:44005"));
}

// After the login a received cheque due today opens the cheques of the day
// through the router, titled as the reminder asks, with the focus in its
// first date.
TEST_F(ProgramFlowTest, AChequeDueTodayOpensTheChequesOfTheDay)
{
    beforeLogin = [](Database &db) {
        const qint64 header = db.insert(QStringLiteral("INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) "
                                                       "VALUES (3, 0, '1403/07/01', 1)"),
                                        {}, QStringLiteral("id"));
        db.exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, WorkDate, ChekNumber, Fee, CommericalType, "
                               "Id_Status, YearsID) VALUES (:m, '1403/07/15', '777', 5000, 1, 1, 1)"),
                {{QStringLiteral("m"), header}});
    };
    start();
    QWidget *day = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("TForm_ReportChekOnDay") && w->isVisible())
            day = w;
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->windowTitle(), QStringLiteral("چک های روز"));
    EXPECT_EQ(day->focusWidget(), day->findChild<QLineEdit *>(QStringLiteral("Mask_CheckStart")));
    day->close();
}

// An entry form's turnover and kardex keys (Ctrl+F5, the account menus)
// open their report through the router, titled as the form asks.
TEST_F(ProgramFlowTest, EntryFormsOpenTheirReportsThroughTheRouter)
{
    start();
    registerProbe(6001);
    std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(objects->view().environment());
    ASSERT_TRUE(ctx);
    // The header's account boxes reach the account picker.
    EXPECT_EQ(ctx->accounts, &objects->subsystems().accounts());
    ASSERT_TRUE(ctx->showForm);
    ctx->showForm(6001, QStringLiteral("گزارش حساب"), 7);
    ProbeForm *shown = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = dynamic_cast<ProbeForm *>(w); p && p->isVisible())
            shown = p;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("گزارش حساب"));
    shown->close();
}

TEST_F(ProgramFlowTest, WrongPasswordKeepsTheCompanyFormAndEndsTheProgramWhenItCloses)
{
    password = QStringLiteral("wrong");
    start();
    // The login refused; the user left the company form without a login.
    EXPECT_EQ(objects->login().Label4->text(), QStringLiteral("نام کاربری یا رمز درست نمی باشد"));
    EXPECT_TRUE(objects->company().isVisible());
    EXPECT_EQ(terminated, 1);
    EXPECT_FALSE(objects->mainForm().isEnabled());
}

TEST_F(ProgramFlowTest, MenuItemsOfUnregisteredFormsAreDisabledAndARegisteredOneOpensByItsCode)
{
    start();
    TForm1 &main = objects->mainForm();
    // The index list of accounts is built, its item stays hidden and so out of reach;
    // the index editor is among the shared forms the login makes.
    EXPECT_TRUE(objects->router().isAvailable(9904));
    EXPECT_FALSE(main.menuItem(QStringLiteral("N_Up_2040000"))->isEnabled());
    EXPECT_FALSE(log.join(u'\n').contains(QStringLiteral("No form is registered for TForm_1GridAcc_4Shakhes")));
    EXPECT_NE(objects->view().sharedForm(QStringLiteral("TForm_1GridAcc_4Shakhes")), nullptr);
    EXPECT_TRUE(main.menuItem(QStringLiteral("N_Up_1170100"))->isEnabled());    // change of user
    EXPECT_TRUE(main.menuItem(QStringLiteral("N_Up_1170200"))->isEnabled());    // exit
    QAction *rows = main.menuItem(QStringLiteral("N_Up_1051500"));   // invoices from a workbook, opened by a stand-in

    registerProbe(1051500);
    ASSERT_TRUE(rows->isEnabled());
    rows->trigger();
    ProbeForm *shown = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = dynamic_cast<ProbeForm *>(w); p && p->isVisible())
            shown = p;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("ورود فاکتور از فایل اکسل"));
    shown->close();
}

TEST_F(ProgramFlowTest, ShortKeysAndGroupItemsRunTheirMenuItemsWhenVisibleAndEnabled)
{
    start();
    TForm1 &main = objects->mainForm();
    auto shownProbes = [] {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (dynamic_cast<ProbeForm *>(w) && w->isVisible())
                ++n;
        return n;
    };
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);   // the phone book itself, no probe yet
    EXPECT_EQ(shownProbes(), 0);

    registerProbe(65504);
    main.menuItem(QStringLiteral("N_Up_5020100"))->setVisible(false);   // hidden by the user's items
    main.TimeLastKeyPressInApp = 0;
    now.setTime(QTime(11, 0, 0));
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(shownProbes(), 0);
    EXPECT_EQ(main.TimeLastKeyPressInApp, 11 * 3600);   // any key press is activity

    main.menuItem(QStringLiteral("N_Up_5020100"))->setVisible(true);
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(shownProbes(), 1);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (dynamic_cast<ProbeForm *>(w))
            w->close();

    // A group item runs its menu item, the form taking the item's caption.
    registerProbe(6001);
    auto *stuff = main.findChild<QGroupBox *>(QStringLiteral("RzGroup_Stuff"));
    ASSERT_NE(stuff, nullptr);
    QAction *settlementItem = stuff->actions().at(6);
    EXPECT_TRUE(settlementItem->isEnabled());
    settlementItem->trigger();
    EXPECT_EQ(shownProbes(), 1);
    EXPECT_FALSE(stuff->actions().at(7)->isEnabled());   // the sale order: no action
}

TEST_F(ProgramFlowTest, IdleLockShowsTheLoginInChangeUserModeOnlyPastTheLimit)
{
    start();
    TForm1 &main = objects->mainForm();
    app().TimeOutWork = 60;
    main.TimeLastKeyPressInApp = 10 * 3600;
    modals.clear();
    now.setTime(QTime(10, 1, 0));
    main.Timer_MnTimer();
    EXPECT_TRUE(modals.isEmpty());
    EXPECT_EQ(main.Label_Time->text(), QStringLiteral("10:01:00"));

    now.setTime(QTime(10, 1, 1));
    main.Timer_MnTimer();
    ASSERT_EQ(modals.size(), 1);
    EXPECT_EQ(modals.at(0), &objects->login());
    EXPECT_EQ(objects->login().Locate2Show, LoginStatus::ChangeUser);
    EXPECT_EQ(objects->login().BitBtn1->text(), QStringLiteral("خروج از نرم افزار"));
    // The same user came back: the program goes on.
    EXPECT_EQ(terminated, 0);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(objects->login().Can2Main, LoginStatus::Success);
}

// The lock covers the main form, title bar included, and an open question
// is closed (answered "No") instead of standing over the lock.
TEST_F(ProgramFlowTest, TheLockCoversTheWholeMainFormAndClosesAnOpenQuestion)
{
    start();
    TForm1 &main = objects->mainForm();
    app().TimeOutWork = 60;
    main.TimeLastKeyPressInApp = 10 * 3600;
    TMsgDlgForm::Request request;
    request.text = QStringLiteral("از نرم افزار خارج می شوید؟");
    request.buttons = MsgDlgButtons::Ok | MsgDlgButtons::No;
    TMsgDlgForm question(request, &main);
    question.open();
    ASSERT_TRUE(question.isVisible());

    bool questionShownUnderLock = true;
    QRect lockArea;
    main.runModal = [&](QDialog *dialog) {
        questionShownUnderLock = question.isVisible();
        drive(dialog);
        lockArea = dialog->frameGeometry();
    };
    now.setTime(QTime(10, 1, 1));
    main.Timer_MnTimer();
    EXPECT_FALSE(questionShownUnderLock);
    EXPECT_EQ(TMsgDlgForm::returnedCode(question.result()), mbCancel);
    EXPECT_TRUE(lockArea.contains(main.frameGeometry()))
        << lockArea.height() << " over " << main.frameGeometry().height();
}

TEST_F(ProgramFlowTest, ALimitBelowThirtySecondsNeverLocks)
{
    start();
    TForm1 &main = objects->mainForm();
    app().TimeOutWork = 29;
    main.TimeLastKeyPressInApp = 0;
    modals.clear();
    now.setTime(QTime(23, 0, 0));
    main.Timer_MnTimer();
    EXPECT_TRUE(modals.isEmpty());
}

TEST_F(ProgramFlowTest, ChangeOfDayMovesTheProgramDate)
{
    start();
    TForm1 &main = objects->mainForm();
    main.Timer4ChangeDayTimer();   // same day: nothing moves
    EXPECT_EQ(app().Tarikh_Main, QStringLiteral("1403/07/15"));
    now = QDateTime(QDate(2024, 10, 7), QTime(0, 5, 0));
    main.Timer4ChangeDayTimer();
    EXPECT_EQ(app().Tarikh_Main, QStringLiteral("1403/07/16"));
    EXPECT_EQ(app().TarikhGregorian4Old, QStringLiteral("2024/10/07"));
    EXPECT_EQ(main.Label_DateDay->text(), QStringLiteral("دوشنبه"));
}

TEST_F(ProgramFlowTest, ClosingBacksTheCompanyUpUnderTheExitPrefixAndEnds)
{
    start();
    TForm1 &main = objects->mainForm();
    now.setTime(QTime(17, 45, 0));
    main.close();
    EXPECT_EQ(terminated, 1);
    const QString bak = BackupFileName::build(app().BackUp2Folder, QStringLiteral("AtBk"),
                                              QStringLiteral("DBVarda0001"), app().Tarikh_Main, now.time());
    EXPECT_TRUE(bak.endsWith(QStringLiteral("AtBk_DBVarda0001_030715-1745.bak")));
    EXPECT_TRUE(QFile::exists(BackupFileName::zipOf(bak))) << log.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ProgramFlowTest, ClosingWhileTheCompanyFormShowsEndsAtOnceWithoutBackup)
{
    password = QStringLiteral("wrong");
    objects->mainForm().terminateProgram = [] {};
    start();
    ASSERT_TRUE(objects->company().isVisible());
    objects->mainForm().terminateProgram = [this] { ++terminated; };
    objects->mainForm().close();
    EXPECT_EQ(terminated, 1);
    EXPECT_TRUE(QDir(installation.folder() + QStringLiteral("BackUp")).entryList(QDir::Files).isEmpty());
}

TEST_F(ProgramFlowTest, SqlMemoRunsOnlyForAnAdministratorsLogin)
{
    TForm25_K &login = objects->login();
    const QString probe = QStringLiteral("CREATE TABLE MemoProbe (a INTEGER)");
    auto probeExists = [this] {
        objects->login().PRO_Conn2DB(10);
        return objects->con().Connection_Sql.db()
                   .scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'MemoProbe'"))
                   .toInt()
            == 1;
    };
    auto attempt = [&](const QString &n, const QString &p) {
        login.Memo2Command4SqlConnection->setPlainText(probe);
        login.Edit1->setText(n);
        login.Edit2->setText(p);
        login.BitBtn2Click();
    };
    // Only the company form runs, stopping at the login form.
    objects->mainForm().runModal = [this, &login](QDialog *dialog) {
        dialog->show();
        if (dialog == &objects->company()) {
            objects->company().DBGridEh1->setCurrentCell(0, 0);
            objects->company().Bit_EnterClick();
        }
        Q_UNUSED(login);
    };
    objects->mainForm().terminateProgram = [] {};
    objects->mainForm().show();
    objects->mainForm().FormShow();
    ASSERT_TRUE(login.isVisible());

    attempt(TestInstallation::firstUser(), QStringLiteral("wrong"));
    EXPECT_FALSE(probeExists());
    EXPECT_TRUE(login.Memo2Command4SqlConnection->toPlainText().endsWith(QStringLiteral("False")));

    // A right password of a user who is no administrator.
    objects->con().Connection_Sql.db().exec(QStringLiteral("UPDATE TableK SET StrAdminStatus = '00010' WHERE ID = 1"));
    attempt(TestInstallation::firstUser(), TestInstallation::firstPassword());
    EXPECT_FALSE(probeExists());

    objects->con().Connection_Sql.db().exec(QStringLiteral("UPDATE TableK SET StrAdminStatus = '11111' WHERE ID = 1"));
    attempt(TestInstallation::firstUser(), TestInstallation::firstPassword());
    EXPECT_TRUE(probeExists());
    // The memo never logs in.
    EXPECT_NE(login.Can2Main, LoginStatus::Success);
    EXPECT_TRUE(login.isVisible());
}

} // namespace
