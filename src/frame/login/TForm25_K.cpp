/*
 * Runs a login attempt from the click on BitBtn2 to the closing of the form. The click connects,
 * compares release stamps, lets LoginCheck decide and, on acceptance, marks Go2MyApp and Ts4_MyPc
 * before it calls close(). Closing does the rest: closeEvent calls FormClose, which lets
 * takeSuccess turn those marks into Can2Main and then frees the main form, reconnects or ends the
 * program. Locate2Show selects between the first login and the change of user, so it has to be set
 * before the form is shown.
 */
#include "frame/login/TForm25_K.h"
#include "shared/CompanyServer.h"

#include "frame/company/FirstCompanyUser.h"
#include "frame/company/SqlBatch.h"
#include "database/engine/DatabaseServer.h"
#include "shared/TForm_Pro.h"
#include "hub/TForm_1Con.h"
#include "hub/TForm_1View.h"
#include "hub/lookups/HubLookups.h"
#include "hub/router/Router.h"
#include "hub/users/TableKUsers.h"
#include "platform/data/Database.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>


namespace {

const QString kMemo1Idle = QStringLiteral("CommandAll");
const QString kMemo2Idle = QStringLiteral("Command4SqlConnection");
const QString kIdleStatus = QStringLiteral("-");
const QString kNoServer = QStringLiteral("202 - خطا در ارتباط با سرور نرم افزار");
// The first login connects twice: a short attempt with this limit before the release check, then
// the real one with kLoginSeconds.
constexpr int kFirstCheckSeconds = 10;
constexpr int kLoginSeconds = TForm_1Con::kConnectionTimeoutSeconds;
constexpr int kProgramUpdateCode = 5100000;
constexpr int kGlassLevel = 500;
constexpr int kChangeUserCloseWidth = 150;
constexpr int kSuccessItemFromUser = 21;

// Solar dates are text with the year first, so the first four characters are the year:
// "1403/05/12" gives "1403".
QString yearOf(const QString &solarDate)
{
    return solarDate.left(4);
}

} // namespace

TForm25_K::TForm25_K(TForm_Pro &pro, TForm_1Con &con, TForm_1View &view, TableKUsers &users, QWidget *parent)
    : QDialog(parent), m_pro(pro), m_con(con), m_view(view), m_users(users), m_check(users, view, pro.DetailsApp)
{
    setObjectName(QStringLiteral("Form25_K"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("ورود"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    buildUi();
}

TForm25_K::~TForm25_K() = default;

void TForm25_K::buildUi()
{
    Image10 = new QLabel(this);
    Image10->setObjectName(QStringLiteral("Image10"));
    Image10->setScaledContents(true);
    Image10->hide();

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto named = [this](QLineEdit *e, const char *name) {
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    Edit3 = named(new QLineEdit(Panel1), "Edit3");
    Edit3->setReadOnly(true);
    Edit1 = named(new QLineEdit(Panel1), "Edit1");
    Edit2 = named(new QLineEdit(Panel1), "Edit2");
    Label4 = new QLabel(kIdleStatus, Panel1);
    Label4->setObjectName(QStringLiteral("Label4"));
    RzProgressWork = new QProgressBar(Panel1);
    RzProgressWork->setObjectName(QStringLiteral("RzProgressWork"));
    RzProgressWork->setRange(0, 100);
    BitBtn2 = new QPushButton(QStringLiteral("ورود"), Panel1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    BitBtn1 = new QPushButton(QStringLiteral("بستن"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    auto *grid = new QGridLayout(Panel1);
    grid->addWidget(new QLabel(QStringLiteral("نام شرکت :"), Panel1), 0, 0);
    grid->addWidget(Edit3, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("نام کاربري :"), Panel1), 1, 0);
    grid->addWidget(Edit1, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("رمز :"), Panel1), 2, 0);
    grid->addWidget(Edit2, 2, 1, 1, 2);
    grid->addWidget(Label4, 3, 0, 1, 3);
    grid->addWidget(RzProgressWork, 4, 0, 1, 3);
    grid->addWidget(BitBtn2, 5, 1);
    grid->addWidget(BitBtn1, 5, 2);
    Panel1->adjustSize();

    // The two memos lie outside the visible part of the form but stay in the
    // tab order.
    Memo1 = new QPlainTextEdit(kMemo1Idle, this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo2Command4SqlConnection = new QPlainTextEdit(kMemo2Idle, this);
    Memo2Command4SqlConnection->setObjectName(QStringLiteral("Memo2Command4SqlConnection"));
    for (QPlainTextEdit *memo : {Memo1, Memo2Command4SqlConnection})
        memo->setGeometry(-4000, 0, 200, 60);
    // The form is just as large as its panel, which keeps the memos out of sight; coverMainForm()
    // replaces this size for the lock screen.
    setFixedSize(Panel1->size());

    // Only the name and password boxes are filtered, so the key rules in eventFilter() do not
    // apply to the memos or buttons.
    for (QLineEdit *e : {Edit1, Edit2})
        e->installEventFilter(this);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm25_K::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm25_K::BitBtn1Click);
}

// ---------------------------------------------------------------- showing

void TForm25_K::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Resets the form whenever it is shown, since one object serves repeated logins. The three state
// values go back to their start, so the success of an earlier login cannot be taken again when the
// form closes.
void TForm25_K::FormShow()
{
    TForm_Pro::PRO_GlassBlurTransForm(this, kGlassLevel);
    RzProgressWork->setValue(0);
    Go2MyApp = LoginStatus::Shown;
    Ts4_MyPc = LoginStatus::Shown;
    Can2Main = LoginStatus::Before;
    Edit3->setReadOnly(true);
    Edit3->setText(m_pro.DetailsApp.NameComany);
    if (Locate2Show == LoginStatus::ChangeUser)
        coverMainForm();
    else
        setWindowTitle(QStringLiteral("ورود کاربر"));
    Label4->setText(kIdleStatus);
    Edit1->clear();
    Edit2->clear();
    Edit1->setMaxLength(20);
    Edit2->setMaxLength(FirstCompanyUser::kLoginPasswordLength);
    Edit2->setEchoMode(QLineEdit::Password);
    TForm_Pro::PRO_ChangLanguage(2);
    Edit1->setFocus();
    // The main form stays disabled until FormClose() sees a success; a cancelled first login
    // leaves it disabled.
    if (m_mainForm)
        m_mainForm->setEnabled(false);
}

// The lock screen covers the whole main form, title bar included, with its
// picture; only the login panel shows over it.
void TForm25_K::coverMainForm()
{
    // Kept because LoginCheck::run() overwrites UserID during an attempt; FormClose() compares the
    // two to see whether a different user came in.
    UserID2ShowThisForm = m_pro.DetailsApp.UserID;
    BitBtn1->setFixedWidth(kChangeUserCloseWidth);
    BitBtn1->setText(QStringLiteral("خروج از نرم افزار"));
    const QSize panel = Panel1->sizeHint();
    if (m_mainForm) {
        const QRect cover = m_mainForm->frameGeometry();
        // The size must be set before the panel is placed, as the centring below reads width() and
        // height(). The larger of the two sizes is used so that the panel still fits over a small
        // main form.
        setFixedSize(qMax(cover.width(), panel.width()), qMax(cover.height(), panel.height()));
        move(cover.topLeft());
    }
    // Centres the panel, rounding halves up: a form 1920 wide and a panel 300 wide give 960 - 150
    // = 810, which leaves 810 on either side.
    Panel1->setGeometry((width() + 1) / 2 - (panel.width() + 1) / 2, (height() + 1) / 2 - (panel.height() + 1) / 2,
                        panel.width(), panel.height());
    Image10->setGeometry(rect());
    if (m_mainForm)
        if (auto *picture = m_mainForm->findChild<QLabel *>(QStringLiteral("Image_MainForm")))
            Image10->setPixmap(picture->pixmap());
    Image10->show();
    // The picture fills the whole form, so it has to lie at the bottom of the stack or it would
    // cover the login panel.
    Image10->lower();
    // Hides the two memos, which are direct children of the form. A hidden widget takes no focus,
    // so the Tab key cannot reach them on the lock screen.
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child != Panel1 && child != Image10)
            child->hide();
}

bool TForm25_K::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == Edit1 || watched == Edit2)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool forward = enter || key->key() == Qt::Key_Down;
        // Forward only from a box that holds something.
        if (forward && static_cast<QLineEdit *>(watched)->text().trimmed().isEmpty())
            return true;
        // The control after the password is "ورود", which Enter would press:
        // the main and the keypad Enter log in from the password at once.
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        if (watched == Edit2 && enter && held == Qt::NoModifier) {
            BitBtn2->click();
            // The key is consumed here; passed on, it could reach the dialog, whose default button
            // is BitBtn2 too, and start a second attempt.
            return true;
        }
        if (TForm_Pro::PRO_KeyDown_EnterSimulate(this, watched, key->key(), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- connecting

void TForm25_K::setStatusColour(const QColor &colour)
{
    QPalette p = Label4->palette();
    p.setColor(QPalette::WindowText, colour);
    Label4->setPalette(p);
}

// Replaces the company connection with a new one. The old one is closed first, so it is gone even
// when the new attempt fails. A failure derived from std::exception becomes a status text and
// false, and callers only need to stop.
bool TForm25_K::PRO_Conn2DB(int Time4Use)
{
    setStatusColour(Qt::red);
    m_con.Connection_Sql.close();
    try {
        m_con.connectCompany(m_pro.Detail4Sql, m_pro.DetailsApp, Time4Use);
        return true;
    } catch (const std::exception &) {
        Label4->setText(kNoServer);
        return false;
    }
}

// ---------------------------------------------------------------- logging in

void TForm25_K::refuse(const QString &text)
{
    // The form stays open for another try. For empty input the text is empty too, so only the
    // focus moves.
    Label4->setText(text);
    Edit1->setFocus();
}

// The order of the steps matters. Old results are cleared first, a changed memo diverts the click
// before any login, and the releases are compared before the user is looked up. Each early return
// leaves the form open with the attempt not accepted, so closing it then counts as no login.
void TForm25_K::BitBtn2Click()
{
    TAppDetail &app = m_pro.DetailsApp;
    RzProgressWork->setValue(0);
    Label4->setText(kIdleStatus);
    // Anything but Accepted in these two makes takeSuccess() return without a success, so a failed
    // attempt after an earlier one cannot pass.
    Go2MyApp = Ts4_MyPc = LoginStatus::Attempting;
    Can2Main = LoginStatus::Before;
    app.YearsID = 0;
    app.YearsShowingID = 0;
    Edit1->setText(Edit1->text().trimmed());
    Edit2->setText(Edit2->text().trimmed());
    Memo2Command4SqlConnection->setPlainText(Memo2Command4SqlConnection->toPlainText().trimmed());

    // A memo that still holds its idle text, spaces around it aside, means nothing was typed. Any
    // other content, even an empty memo, turns the click into a maintenance run instead of a
    // login.
    if (Memo2Command4SqlConnection->toPlainText() != kMemo2Idle) {
        runMaintenanceMemo();
        return;
    }
    const bool firstLogin = Locate2Show == LoginStatus::FirstLogin;
    if (firstLogin) {
        if (!PRO_Conn2DB(kFirstCheckSeconds))
            return;
        // The company memo needs both the maintenance marker and a changed text, and is looked at
        // on the first login only, once the connection stands.
        if (m_pro.PRO_MaintenanceMarker() && Memo1->toPlainText().trimmed() != kMemo1Idle) {
            runCompanyMemo();
            return;
        }
        if (!releasesMatch()) {
            openProgramUpdate();
            return;
        }
    }
    // Both modes pass here, and the first login connects a second time, now with the longer limit.
    // The stamps are compared again on this connection. On a change of user a mismatch ends the
    // attempt without opening the update form.
    if (!PRO_Conn2DB(kLoginSeconds) || !releasesMatch())
        return;

    setStatusColour(Qt::red);
    const LoginCheck::Outcome outcome = m_check.run(Edit1->text(), Edit2->text(), DataSet4_ViewYears);
    if (outcome != LoginCheck::Outcome::Accepted) {
        refuse(LoginCheck::message(outcome));
        return;
    }
    // The shared forms are made once, after the user is accepted; a change of user finds them
    // already there.
    if (firstLogin)
        m_view.PRO_CreateAllForm4Run(RzProgressWork);
    // When the period list has a row, its dates replace those in the run-time state before
    // showPeriodOnMainForm() prints them.
    if (DataSet4_ViewYears.Active() && !DataSet4_ViewYears.IsEmpty()) {
        app.Date4_StartThisYears = DataSet4_ViewYears.FieldByName(QStringLiteral("StartD")).AsString();
        app.Date4_EndThisYears = DataSet4_ViewYears.FieldByName(QStringLiteral("FinishD")).AsString();
    }
    showPeriodOnMainForm();
    // Must come before close(): the close event reads both values at once, and without them an
    // accepted change of user would end the program.
    Go2MyApp = Ts4_MyPc = LoginStatus::Accepted;
    close();
}

// Refreshes the stamps on each call, then compares the program's and the details' stamp with the
// SQL data's. Two comparisons are enough, since two values equal to a third are equal to each
// other.
bool TForm25_K::releasesMatch()
{
    if (fillReleaseStamps)
        fillReleaseStamps();
    const TAppDetail &app = m_pro.DetailsApp;
    return app.AppExeUpDate == app.SqlDataUpDate && app.DBDetailsUpDate == app.SqlDataUpDate;
}

void TForm25_K::openProgramUpdate()
{
    const TAppDetail &app = m_pro.DetailsApp;
    int work = 11;
    // Work 11 remains only when the program alone is behind. With program 5, details 7 and data 7
    // it is 11; with details 6, or with program 8, it becomes 22.
    if (app.AppExeUpDate > app.SqlDataUpDate || app.DBDetailsUpDate != app.SqlDataUpDate)
        work = 22;
    if (!m_router)
        return;
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = kProgramUpdateCode;
    request.IDObject_4Work = work;
    m_router->show(request);
}

// Typed SQL runs only for an administrator who typed a valid name and
// password into this very form: the memos are reachable by anyone with the
// Tab key.
bool TForm25_K::memoMayRun(const QString &name, const QString &password)
{
    // The connection is tried last, so an empty box refuses without any wait for the server.
    if (name.isEmpty() || password.isEmpty() || !PRO_Conn2DB(kFirstCheckSeconds))
        return false;
    // userOf() gives 0 for a wrong name or password, and isAdministrator() refuses 0, so a failed
    // lookup needs no test of its own.
    return m_check.isAdministrator(m_check.userOf(name, password));
}

// Neither result logs anyone in. The memo keeps its text, so the next click on BitBtn2 comes here
// again until the idle text is back.
bool TForm25_K::runMaintenanceMemo()
{
    if (!memoMayRun(Edit1->text(), Edit2->text())) {
        m_pro.reportError(QStringLiteral("The SQL memo runs for an administrator's login only"),
                          QStringLiteral("BitBtn2Click"));
        Memo2Command4SqlConnection->appendPlainText(QStringLiteral("False"));
        return false;
    }
    runMemo(Memo2Command4SqlConnection, true);
    return true;
}

bool TForm25_K::runCompanyMemo()
{
    if (!memoMayRun(Edit1->text(), Edit2->text()))
        return false;
    runMemo(Memo1, false);
    return true;
}

// The maintenance memo runs on the server without a company chosen (the
// embedded engine has no such connection: there it is the company file);
// the company memo runs on the company connection, its errors ignored.
void TForm25_K::runMemo(QPlainTextEdit *memo, bool onServer)
{
    try {
        if (!onServer) {
            SqlBatch::run(m_con.Connection_Sql.db(), memo->toPlainText());
            return;
        }
        // The company connection is given up before the server work; the next login attempt opens
        // it again through PRO_Conn2DB().
        m_con.Connection_Sql.close();
        const DatabaseServer server = CompanyServer::ofCurrentCompany(m_pro.Detail4Sql, m_pro.DetailsApp);
        // The connection belongs to this block and is released when the block ends, also when the
        // batch throws.
        const std::unique_ptr<Database> db =
            server.isEmbedded() ? server.openExisting(m_pro.Detail4Sql.Initial_Catalog) : server.openServer();
        SqlBatch::run(*db, memo->toPlainText());
    } catch (const std::exception &e) {
        if (!onServer)
            return;
        m_pro.reportError(&e, false, QStringLiteral("SQL memo failed"), QStringLiteral("BitBtn2Click"));
        memo->appendPlainText(QStringLiteral("False"));
    }
}

void TForm25_K::showPeriodOnMainForm()
{
    if (!m_mainForm)
        return;
    const TAppDetail &app = m_pro.DetailsApp;
    // The box is found by its object name, so renaming it on the main form would make this method
    // do nothing, without an error.
    auto *years = m_mainForm->findChild<QLineEdit *>(QStringLiteral("Ed_Years"));
    if (!years)
        return;
    years->setText(QStringLiteral("دوره مالی شماره ") + QString::number(app.YearsShowingID) + QStringLiteral(" از ")
                   + app.Date4_StartThisYears + QStringLiteral(" تا ") + app.Date4_EndThisYears);
}

void TForm25_K::BitBtn1Click()
{
    close();
}

// ---------------------------------------------------------------- closing

void TForm25_K::reject()
{
    // QDialog's own reject(), which Escape calls, would hide the form without a close event. Going
    // through close() makes Escape run FormClose() as the close button does.
    close();
}

void TForm25_K::closeEvent(QCloseEvent *event)
{
    // FormClose() has to run first, because takeSuccess() inside it sets the Can2Main that the
    // dialog result is taken from.
    FormClose();
    QDialog::done(Can2Main == LoginStatus::Success ? QDialog::Accepted : QDialog::Rejected);
    event->accept();
}

// Turns an accepted attempt into the success the main form reads, once per login. After Taken is
// set, a second close event stops at the test below, while Can2Main keeps its value until the form
// is shown again.
void TForm25_K::takeSuccess()
{
    TAppDetail &app = m_pro.DetailsApp;
    QString firstDate;
    if (m_con.Connection_Sql.Connected())
        firstDate = HubLookups(m_view.environment()).PRO_GetMinMax_DocDate(0, 1, app.YearsID);
    if (Go2MyApp != LoginStatus::Accepted || Ts4_MyPc != LoginStatus::Accepted)
        return;
    Ts4_MyPc = LoginStatus::Taken;
    app.DataBaseName = m_pro.Detail4Sql.Initial_Catalog;
    Can2Main = LoginStatus::Success;
    // Text comparison orders these dates because the year comes first and the parts have fixed
    // widths. A first document of "1398/04/12" gives "1398/01/01"; an empty date, or one not after
    // 1310/01/01, falls back to the year of Tarikh_Main.
    app.Date4_StartMinDoc = (firstDate > QStringLiteral("1310/01/01") ? yearOf(firstDate) : yearOf(app.Tarikh_Main))
        + QStringLiteral("/01/01");
    app.Years4_ThisDate = m_pro.PRO_GetDetails_OneDate(app.Tarikh_Main, 1);
    app.Month4_ThisDate = m_pro.PRO_GetDetails_OneDate(app.Tarikh_Main, 2);
    app.ItemFromUser = kSuccessItemFromUser;
}

// Settles the outcome, then acts by display mode. A first login without success only resets the
// company form's status line and leaves that form open. A change of user without success ends the
// program, so the lock screen cannot be closed to get past it.
void TForm25_K::FormClose()
{
    takeSuccess();
    const bool success = Can2Main == LoginStatus::Success && Ts4_MyPc == LoginStatus::Taken;
    if (Locate2Show == LoginStatus::FirstLogin) {
        if (m_companyForm && m_companyForm->isVisible())
            if (auto *line = m_companyForm->findChild<QLabel *>(QStringLiteral("Label19"))) {
                line->setText(QStringLiteral("--"));
                QPalette p = line->palette();
                p.setColor(QPalette::WindowText, Qt::black);
                line->setPalette(p);
            }
        if (!success)
            return;
        if (m_companyForm && m_companyForm->isVisible())
            m_companyForm->close();
        if (m_mainForm)
            m_mainForm->setEnabled(true);
        alignMainForm();
        return;
    }
    if (success) {
        if (m_mainForm)
            m_mainForm->setEnabled(true);
        // The same user returns to the open forms and the present connection. For another user the
        // connection is closed, the other windows are closed, and only then is the company
        // connected again.
        if (m_pro.DetailsApp.UserID != UserID2ShowThisForm) {
            m_con.Connection_Sql.close();
            closeOtherForms();
            PRO_Conn2DB(kLoginSeconds);
        }
        alignMainForm();
        return;
    }
    if (terminateProgram)
        terminateProgram();
}

// Another user must not find the previous user's forms open.
void TForm25_K::closeOtherForms()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // The main form and this form must survive the loop, and hidden windows are left as they
        // are.
        if (w == m_mainForm || w == this || !w->isVisible())
            continue;
        w->close();
        // Each window gets a pause and a round of event handling before the next is closed. The
        // pause blocks the interface, so five windows take at least 0.4 seconds.
        QThread::msleep(80);
        QCoreApplication::processEvents();
    }
}

void TForm25_K::alignMainForm()
{
    if (!m_mainForm)
        return;
    // Maximized, as a desktop program opens: the window manager keeps the
    // title bar in view (a geometry of the whole area would put it above the
    // screen's top).
    m_mainForm->showMaximized();
}
