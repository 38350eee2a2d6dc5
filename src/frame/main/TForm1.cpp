/*
 * Runs the main window: builds menu, bars and panels, drives start-up and login, and turns clicks
 * and keys into router calls. The constructor makes the widgets, but setLinks must hand over the
 * other forms before the first show, because FormShow relies on them. showEvent queues FormShow,
 * which runs the company form modally and then either ends the program or goes on to postLogin.
 * Menu items, most bar buttons and short keys meet in runMenuItem, which finds the entry by name.
 * Two timers keep the clock, the idle lock and the program date.
 */
#include "frame/main/TForm1.h"

#include "frame/company/TForm_SelCo_Fr_Grid.h"
#include "frame/login/LoginStatus.h"
#include "frame/login/TForm25_K.h"
#include "frame/main/DiagnosticSender.h"
#include "frame/main/FontInstaller.h"
#include "frame/main/GroupBarTable.h"
#include "frame/main/IdleRule.h"
#include "frame/main/MainMenuTable.h"
#include "frame/main/OpenFormsQuestion.h"
#include "frame/main/ProgramDate.h"
#include "frame/main/ProgramFolders.h"
#include "frame/main/ShortKeyTable.h"
#include "frame/main/SidePanelLayout.h"
#include "frame/main/VisualStyle.h"
#include "shared/DatabaseServices.h"
#include "shared/InstallationSettings.h"
#include "shared/TForm_Pro.h"
#include "hub/TForm_1Con.h"
#include "hub/TForm_1View.h"
#include "hub/router/Router.h"
#include "hub/settings/MainFormUserLayout.h"
#include "hub/settings/SettingItemRole.h"
#include "hub/users/TableKUsers.h"
#include "platform/widgets/InputDialogFrame.h"
#include "platform/widgets/ScreenFit.h"
#include "platform/widgets/TMsgDlgForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSysInfo>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>


namespace {

// When DetailsApp.Employer2_Ts4UseTafsili holds this value, menu entries with a detail twin use
// their second code, and the account items go to the floating-detail form.
constexpr int kDetailAccountMode = 11;
constexpr int kClockMs = 1000;
// 500 seconds: while the program runs idle, a new day is noticed within about 8 minutes 20 seconds
// after midnight.
constexpr int kChangeDayMs = 500000;
constexpr int kLoginUserLimit = 666666;
constexpr int kFloatingDetailCode = 2010300;
constexpr int kAccountTreeCode = 2001;
constexpr int kAccountReportDetailCode = 4021100;
constexpr int kAccountReportCode = 255;
constexpr int kDueChequesCode = 991030010;
constexpr int kInstallmentsCode = 4040700;
constexpr int kGoodsLimitCode = 991020010;
constexpr int kCallerIdCode = 65505;
// Counted from 0 in the group's actions(), so the group needs at least 19 of them before this one
// is touched.
constexpr int kCallerIdGroupItem = 18;
// Vouchers, paid and received cheques, sales, store receipts: the kinds
// whose default report ranges are loaded after a login.
constexpr int kReportRangeKinds[] = {1, 2, 3, 6, 601702};
const QString kFormCodeEdit = QStringLiteral("Ed_FormNUpMenu");
const QString kGroupEdit = QStringLiteral("Ed_ShowGroupAcc_In");

struct WorkKindRadio
{
    const char *name;
    int kind;
    const char *caption;
    bool hidden;
};

// kind becomes the radio button's "tag" property in buildHiddenControls, and the row with 601702
// starts checked.
constexpr WorkKindRadio kWorkKinds[] = {
    {"Radio_TSale", 6, "فروش", false},
    {"Radio_TBuy", 7, "خريد", false},
    {"Radio_TReSale", 15, "برگشت فروش", false},
    {"Radio_TReBuy", 16, "برگشت خريد", false},
    {"Radio_TPreSale", 62, "پیش ف. فروش", false},
    {"Radio_TPreBuy", 72, "پیش ف. خرید", false},
    {"Radio_TOrderBuy", 73, "سفارش خرید", true},
    {"Radio_TOrderSale", 63, "سفارش فروش", true},
    {"Radio_TReceiptStore", 601702, "رسید ورود به انبار", false},
    {"Radio_TOrderStore", 602701, "حواله خروج از انبار", false},
};

// A bar taller than the screen scrolls instead of stretching the window.
// A group bar scrolls inside its own area over the main form's picture.
QWidget *scrolling(QWidget *bar, QWidget *parent)
{
    // The area's name is derived from the bar's, so the bar must be named first: RzGroupBar_Work
    // gives RzGroupBar_Work_Scroll. setWidget() then re-parents the bar, and the area owns it from
    // there on.
    auto *area = new QScrollArea(parent);
    area->setObjectName(bar->objectName() + QStringLiteral("_Scroll"));
    area->setWidget(bar);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // SidePanelLayout gives the area the bar's width plus that of the vertical scroll bar, so
    // sideways scrolling is not needed.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

bool isGroupBarItem(const QObject *sender)
{
    // buildGroupBar sets this property on its actions. A null sender, or an object without the
    // property, counts as not from a bar.
    return sender && sender->property("groupBarItem").toBool();
}

} // namespace

TForm1::TForm1(const QString &programFolder, QWidget *parent)
    : QMainWindow(parent), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("Form1"));
    setLayoutDirection(Qt::RightToLeft);
    // Modal display, program end and the exit question go through replaceable functions; these are
    // the defaults, set before anything can call them.
    runModal = [](QDialog *dialog) { dialog->exec(); };
    terminateProgram = [] { QCoreApplication::quit(); };
    confirmExit = [](const QString &text) {
        return TForm_Pro::PRO_FarsiMsg_OkNo(text, QStringLiteral("بستن"), QStringLiteral("خیر"),
                                            QStringLiteral("خروج"), mtWarning, 1)
            == mrOk;
    };
    // buildUi must come before FormCreate, which writes to the trace box and starts a timer made
    // there. The event filter goes in last, so key handling starts with all the widgets in place;
    // being on the application, it sees keys pressed in other windows too.
    buildUi();
    FormCreate();
    qApp->installEventFilter(this);
}

TForm1::~TForm1()
{
    // The application object may already be gone when the form is destroyed.
    if (qApp)
        qApp->removeEventFilter(this);
}

void TForm1::setLinks(const MainFormLinks &links)
{
    // Each link may be null, and its wiring is then skipped. The signal connections are unique, so
    // calling this again with the same objects does not make a trace line appear twice.
    m_links = links;
    if (m_links.view) {
        connect(m_links.view, &TForm_1View::traceLine, this, &TForm1::traceLine, Qt::UniqueConnection);
        const DocumentTraceRelay *documents = &m_links.view->environment().documentTrace();
        connect(documents, &DocumentTraceRelay::lineTraced, this, &TForm1::traceLine, Qt::UniqueConnection);
        connect(documents, &DocumentTraceRelay::errorCaptionSet, BitBtn_Error, &QPushButton::setText,
                Qt::UniqueConnection);
        connect(documents, &DocumentTraceRelay::gr04CaptionSet, BitBtn_Gr04, &QPushButton::setText,
                Qt::UniqueConnection);
    }
    if (m_links.router) {
        m_links.router->setMainForm(this);
        // The router reports activity in seconds of the day, the same unit a key press stores, so
        // both push back the idle lock.
        m_links.router->setActivityRecorder([this](int seconds) { TimeLastKeyPressInApp = seconds; });
    }
    if (m_links.login)
        m_links.login->setMainForm(this);
    if (m_links.company && m_links.login) {
        m_links.company->setMainForm(this);
        m_links.login->setCompanyForm(m_links.company);
        // The company form opens the login through this function. Locate2Show is set before the
        // modal call, since the login form must know its purpose when it appears.
        m_links.company->showLoginForm = [this] {
            m_links.login->Locate2Show = LoginStatus::FirstLogin;
            runModal(m_links.login);
        };
    }
    // Until this first pass the actions keep Qt's default of enabled; what is available depends on
    // the router just linked.
    refreshAvailability();
}

// ---------------------------------------------------------------- creation

void TForm1::FormCreate()
{
    // The short marks written to the trace box show how far start-up came; BitBtn_Gr04Click sends
    // the text of that box.
    traceLine(QStringLiteral("Cr01"));
    for (const QString &problem : FontInstaller::install(m_programFolder))
        traceLine(problem);
    // Every window speaks Persian: the delivered font becomes the program's,
    // and the style sheet holds every widget, grid and panel to it.
    const QString family = FontInstaller::installedFamily();
    // Only the family changes; size and weight stay those of the application font. When no family
    // was installed, the font stays as it is.
    if (!family.isEmpty()) {
        QFont programFont = QApplication::font();
        programFont.setFamily(family);
        QApplication::setFont(programFont);
    }
    traceLine(QStringLiteral("Cr03"));
    VisualStyle::ensureManagerFile(m_programFolder);
    VisualStyle::apply(m_programFolder, family);
    traceLine(QStringLiteral("Cr04"));
    // The day timer runs from here, before any login; its handler returns while the link to
    // TForm_Pro is missing. The clock timer waits for FormShow.
    Timer4ChangeDay->start();
}

void TForm1::buildUi()
{
    buildMenu();
    // The forms open below the menu: one staying on top must not hide it.
    ScreenFit::keepBelow(menuBar());
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("Frame_Main"));
    auto *outer = new QVBoxLayout(central);
    // The bars and side panels lie over the background picture where the
    // panel stack puts them (SidePanelLayout); the side panels are hooked
    // in by the integrator through sidePanelHost().
    m_sidePanelHost = new QWidget(central);
    m_sidePanelHost->setObjectName(QStringLiteral("Frame_MainArea"));
    Image_MainForm = new QLabel(m_sidePanelHost);
    Image_MainForm->setObjectName(QStringLiteral("Image_MainForm"));
    Image_MainForm->setScaledContents(true);
    Image_MainForm->setMinimumSize(1, 1);
    scrolling(buildGroupBar(false), m_sidePanelHost);
    scrolling(buildGroupBar(true), m_sidePanelHost);
    buildSidePanels(m_sidePanelHost);
    outer->addWidget(m_sidePanelHost, 1);
    // Creates Memo4_TS02, so it must come before the line that puts that box into the layout.
    buildHiddenControls();
    outer->addWidget(Memo4_TS02);
    setCentralWidget(central);
    // Needs the picture in place, because follow() finds it by name and watches its parent. That
    // parent must stay without a layout, or PRO_PositionOfObject leaves it alone.
    SidePanelLayout::follow(this);

    Timer_Mn = new QTimer(this);
    Timer_Mn->setObjectName(QStringLiteral("Timer_Mn"));
    Timer_Mn->setInterval(kClockMs);
    connect(Timer_Mn, &QTimer::timeout, this, &TForm1::Timer_MnTimer);
    Timer4ChangeDay = new QTimer(this);
    Timer4ChangeDay->setObjectName(QStringLiteral("Timer4ChangeDay"));
    Timer4ChangeDay->setInterval(kChangeDayMs);
    connect(Timer4ChangeDay, &QTimer::timeout, this, &TForm1::Timer4ChangeDayTimer);
}

void TForm1::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QHash<QString, QMenu *> menus;
    QFont topFont(FontInstaller::requestedFamily(), 12, QFont::Bold);
    for (const MenuEntry &e : MainMenuTable::entries()) {
        // Menus are found among the entries already handled, so a submenu must stand in the table
        // before its items. A submenu without a known parent goes on the menu bar; an ordinary
        // item has no such way out and needs its parent listed.
        QMenu *parentMenu = menus.value(e.parent);
        QAction *action = nullptr;
        if (e.action == MenuEntry::Action::Submenu) {
            QMenu *menu = parentMenu ? parentMenu->addMenu(e.caption) : bar->addMenu(e.caption);
            menu->setObjectName(e.name + QStringLiteral("_Menu"));
            menus.insert(e.name, menu);
            action = menu->menuAction();
            if (!parentMenu)
                action->setFont(topFont);
        } else {
            action = parentMenu->addAction(e.caption);
            const QString name = e.name;
            connect(action, &QAction::triggered, this, [this, name, action] { runMenuItem(name, action); });
        }
        // The action carries the entry's own name while the QMenu has the "_Menu" suffix, so a
        // search by name cannot confuse the two.
        action->setObjectName(e.name);
        action->setVisible(!e.hidden);
        m_items.insert(e.name, action);
    }
}

QWidget *TForm1::buildGroupBar(bool reportBar)
{
    auto *bar = new QWidget(this);
    bar->setObjectName(reportBar ? GroupBarTable::reportBarName() : GroupBarTable::workBarName());
    bar->setProperty(SettingItemRole::kProperty, QStringLiteral("GroupBar"));
    auto *layout = new QVBoxLayout(bar);
    for (const GroupBarTable::Group &g : GroupBarTable::groups()) {
        if (g.reportBar != reportBar)
            continue;
        auto *group = new QGroupBox(g.caption, bar);
        group->setObjectName(g.name);
        group->setProperty(SettingItemRole::kProperty, QStringLiteral("Group"));
        auto *items = new QVBoxLayout(group);
        for (int i = 0; i < g.items.size(); ++i) {
            const GroupBarTable::Item &item = g.items.at(i);
            auto *action = new QAction(item.caption, group);
            // The position counts within the group, for example RzGroup_DocItems0 for the first
            // item of RzGroup_Doc.
            action->setObjectName(g.name + QStringLiteral("Items") + QString::number(i));
            action->setProperty("groupBarItem", true);
            // Puts the action in the group's actions(), the list openCallerIdentification indexes
            // by position.
            group->addAction(action);
            auto *button = new QToolButton(group);
            // The button takes text, visibility and enabled state from its action, so other code
            // changes just the action.
            button->setDefaultAction(action);
            button->setAutoRaise(true);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            items->addWidget(button);
            // The account-report flag is tested first, because that item has no menu name and
            // would otherwise stay unconnected.
            if (item.accountReport)
                connect(action, &QAction::triggered, this, [this, action] { RzGroup_RepAccItems0Click(action); });
            else if (!item.menuItem.isEmpty())
                connect(action, &QAction::triggered, this,
                        [this, action, name = item.menuItem] { runMenuItem(name, action); });
            // An empty name tells refreshAvailability that there is no menu item whose state the
            // button could copy.
            m_groupItems.append({action, item.accountReport ? QString() : item.menuItem});
        }
        layout->addWidget(group);
    }
    layout->addStretch(1);
    if (reportBar)
        RzGroupBar_ReportAll = bar;
    else
        RzGroupBar_Work = bar;
    return bar;
}

// The fiscal-period and date-and-time panels of the main area.
void TForm1::buildSidePanels(QWidget *area)
{
    Panel_Years = new QWidget(area);
    Panel_Years->setObjectName(QStringLiteral("Panel_Years"));
    Ed_Years = new QLineEdit(Panel_Years);
    Ed_Years->setObjectName(QStringLiteral("Ed_Years"));
    // The text cannot be typed over; a double click on it is caught in eventFilter and opens the
    // same item as the button beside it.
    Ed_Years->setReadOnly(true);
    Ed_Years->setMinimumWidth(360);
    SpeedBut_Years = new QToolButton(Panel_Years);
    SpeedBut_Years->setObjectName(QStringLiteral("SpeedBut_Years"));
    SpeedBut_Years->setText(QStringLiteral("..."));
    auto *years = new QHBoxLayout(Panel_Years);
    years->setContentsMargins(0, 0, 0, 0);
    years->addWidget(Ed_Years);
    years->addWidget(SpeedBut_Years);
    connect(SpeedBut_Years, &QToolButton::clicked, this, [this] { runMenuItem(QStringLiteral("N_Up_1110100"), SpeedBut_Years); });

    Panel_DateTime_00 = new QWidget(area);
    Panel_DateTime_00->setObjectName(QStringLiteral("Panel_DateTime_00"));
    Label_DateDay = new QLabel(Panel_DateTime_00);
    Label_DateDay->setObjectName(QStringLiteral("Label_DateDay"));
    Label_DateAll = new QLabel(Panel_DateTime_00);
    Label_DateAll->setObjectName(QStringLiteral("Label_DateAll"));
    Label_Time = new QLabel(Panel_DateTime_00);
    Label_Time->setObjectName(QStringLiteral("Label_Time"));
    auto *dateTime = new QHBoxLayout(Panel_DateTime_00);
    dateTime->setContentsMargins(0, 0, 0, 0);
    dateTime->addWidget(new QLabel(QStringLiteral("تاريخ برنامه"), Panel_DateTime_00));
    dateTime->addWidget(Label_DateDay);
    dateTime->addWidget(Label_DateAll);
    dateTime->addWidget(new QLabel(QStringLiteral("ساعت"), Panel_DateTime_00));
    dateTime->addWidget(Label_Time);
}

void TForm1::buildHiddenControls()
{
    Memo4_TS02 = new QPlainTextEdit(this);
    Memo4_TS02->setObjectName(QStringLiteral("Memo4_TS02"));
    Memo4_TS02->setReadOnly(true);
    Memo4_TS02->setMaximumHeight(120);
    Memo4_TS02->hide();
    BitBtn_Gr04 = new QPushButton(this);
    BitBtn_Gr04->setObjectName(QStringLiteral("BitBtn_Gr04"));
    BitBtn_Error = new QPushButton(this);
    BitBtn_Error->setObjectName(QStringLiteral("BitBtn_Error"));
    connect(BitBtn_Gr04, &QPushButton::clicked, this, &TForm1::BitBtn_Gr04Click);
    Edit4TS = new QLineEdit(this);
    Edit4TS->setObjectName(QStringLiteral("Edit4TS"));
    // These stay hidden until showDiagnostics() shows them; the trace box collects lines all the
    // same.
    for (QWidget *w : {static_cast<QWidget *>(BitBtn_Gr04), static_cast<QWidget *>(BitBtn_Error),
                       static_cast<QWidget *>(Edit4TS)})
        w->hide();

    Group_4AllWorkStuffType = new QGroupBox(this);
    Group_4AllWorkStuffType->setObjectName(QStringLiteral("Group_4AllWorkStuffType"));
    auto *kinds = new QVBoxLayout(Group_4AllWorkStuffType);
    for (const WorkKindRadio &k : kWorkKinds) {
        auto *radio = new QRadioButton(QString::fromUtf8(k.caption), Group_4AllWorkStuffType);
        radio->setObjectName(QString::fromLatin1(k.name));
        radio->setProperty("tag", k.kind);
        radio->setVisible(!k.hidden);
        // Radio buttons under one parent exclude each other, so exactly the 601702 button is
        // checked at the start.
        radio->setChecked(k.kind == 601702);
        kinds->addWidget(radio);
    }
    Group_4AllWorkStuffType->hide();
}

void TForm1::traceLine(const QString &line)
{
    Memo4_TS02->appendPlainText(line);
}

QString TForm1::DecodeISO88591AsUTF8(const QString &S)
{
    // Repairs UTF-8 text that was read as Latin-1, where each character stands for one byte: the
    // two characters U+00C3 U+00A9 become the bytes C3 A9, which decode to "é". A character above
    // U+00FF keeps just its low byte.
    QByteArray bytes;
    bytes.reserve(S.size());
    for (const QChar c : S)
        bytes.append(char(c.unicode() & 0xFF));
    return QString::fromUtf8(bytes);
}

// ---------------------------------------------------------------- first show

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A show event comes again after each hide and show; start-up is queued for the first one
    // alone.
    if (m_shown)
        return;
    m_shown = true;
    // The start-up shows modal forms: it runs once the window is up.
    QTimer::singleShot(0, this, &TForm1::FormShow);
}

int TForm1::nowSeconds() const
{
    return IdleRule::secondsOfDay(clock().time());
}

void TForm1::showProgramDate(const QDate &day)
{
    Label_DateDay->setText(ProgramDate::dayName(day));
    Label_DateAll->setText(ProgramDate::solarText(day));
    // The shared date is copied from the label, so the date on screen and the one other code reads
    // are the same text.
    if (m_links.pro)
        m_links.pro->DetailsApp.Tarikh_Main = Label_DateAll->text();
}

void TForm1::FormShow()
{
    // Start-up runs once, even when this is called directly; m_shown is set as well, so a later
    // show event does not queue it again.
    if (m_started)
        return;
    m_started = true;
    m_shown = true;
    TForm_Pro &pro = *m_links.pro;
    TAppDetail &app = pro.DetailsApp;
    traceLine(QStringLiteral("Sw01"));
    showDiagnostics(false);
    // While the form is disabled handleShortKey runs no menu item and Timer_MnTimer starts no
    // lock, so neither can cut in before the login.
    setEnabled(false);
    Group_4AllWorkStuffType->hide();
    // No COMPUTERNAME here: the host name stands for it.
    app.LocalCompName = qEnvironmentVariable("COMPUTERNAME", QSysInfo::machineHostName()).trimmed();
    pro.Detail4Sql.Part01_InitialCatalog = QStringLiteral("DBVarda");
    app.ItemFromUser = 5;
    ProgramFolders::fill(app, m_programFolder);
    // A limit under IdleRule::kMinimumLimit switches the idle lock off, so none starts until a
    // real limit is stored.
    app.TimeOutWork = 0;
    traceLine(QStringLiteral("Sw02"));
    // A folder that cannot be made is reported and start-up goes on.
    for (const QString &folder : ProgramFolders::createWorkFolders(app))
        pro.reportError(QStringLiteral("Cannot create the folder %1").arg(folder), QStringLiteral("FormShow"));
    traceLine(QStringLiteral("Sw03"));
    const QDate today = clock().date();
    showProgramDate(today);
    // Both texts start equal, so the first tick of the day timer sees no change.
    app.TarikhGregorian4Old = app.TarikhGregorian4Now = ProgramDate::gregorianText(today);
    Timer_Mn->start();
    // Called once by hand so that the label shows the time at once and TimeNow2Int4UseInApp is set
    // for the next line, instead of a second later.
    Timer_MnTimer();
    TimeLastKeyPressInApp = TimeNow2Int4UseInApp;
    showNormal();
    resize(150, 60);
    traceLine(QStringLiteral("Sw04"));
    TForm_Pro::PRO_ChangLanguage(2);
    setEnabled(false);
    // Reset before the modal call, so Success afterwards can only come from a login made during
    // it. Any other value, such as after the form was just closed, ends the program without
    // postLogin.
    m_links.login->Can2Main = LoginStatus::Before;
    runModal(m_links.company);
    if (m_links.login->Can2Main != LoginStatus::Success) {
        terminateProgram();
        return;
    }
    m_links.login->Can2Main = LoginStatus::After;
    postLogin();
}

// ---------------------------------------------------------------- after login

void TForm1::postLogin()
{
    TAppDetail &app = m_links.pro->DetailsApp;
    TForm_1View &view = *m_links.view;
    // The counters are reset before the check below, so they go back to 0 even when the rest of
    // the method is skipped.
    for (quint16 *counter :
         {&view.Counter_EditCopyWorkStuff, &view.Counter_EditWorkDoc, &view.Counter_ReportAcc,
          &view.Counter_ReportAccShakhes, &view.Counter_ReportStuff, &view.Counter_ReportTotalAcc,
          &view.Counter_StoreInpOut, &view.Counter_OutCheck, &view.Counter_InpOut4CashOrBank, &view.Counter_InpCheck,
          &view.Counter_Store_MinussPluss})
        *counter = 0;
    // User IDs from 1 to 666666 with a year chosen go on; otherwise no layout is loaded and no
    // reminder opens.
    if (app.UserID < 1 || app.UserID > kLoginUserLimit || app.YearsID == 0)
        return;
    if (applyApplicationDetails)
        applyApplicationDetails();
    loadUserLayout();
    if (layOutSidePanels)
        layOutSidePanels();
    // Comes after the user's layout, because the positions depend on which panels that layout
    // leaves showing.
    SidePanelLayout::PRO_PositionOfObject(this);
    if (setDueChequeRange) {
        // The range starts and ends on the same day.
        const QString to = app.todayWithinPeriod();
        setDueChequeRange(to, to);
    }
    view.PRO_GetDetailsAV_Employer(1, QString());
    for (int kind : kReportRangeKinds)
        view.PRO_GetDayDate4Report(kind);
    // Must run before openTermsOfUse, which opens its item only when that is enabled, and after
    // the login, which can change the account mode and with it the codes that are checked.
    refreshAvailability();
    openReminders();
    openTermsOfUse();
    openCallerIdentification();
    // The steps above may have taken a while; counting afresh keeps the idle lock from starting
    // right after the login.
    TimeLastKeyPressInApp = nowSeconds();
    showDiagnostics(m_links.pro->PRO_MaintenanceMarker());
}

// The user's own menu items, bars and panels with their looks. A company
// whose item settings cannot be read keeps the designed layout; the failure
// is logged.
void TForm1::loadUserLayout()
{
    MainFormUserLayout::apply(m_links.view->environment(), this, QStringLiteral("FormShow"));
}

void TForm1::openReminders()
{
    TableKUsers users(m_links.view->environment());
    const int user = m_links.pro->DetailsApp.UserID;
    Router &router = *m_links.router;
    auto reportRight = [&](const char *column) {
        // A value of 1 grants the right; whatever else the column gives counts as no right.
        return users.PRO_GetStatusOneCol_OfTableK(user, QString::fromLatin1(column), 4) == 1;
    };
    // Either of the two rights is enough for both cheque and installment reminders.
    if (reportRight("StrCheckOut") || reportRight("StrChechInp")) {
        // The order of the tests matters: the hook must be set and the form available before the
        // hook is called, so nothing is looked up for a form that cannot open.
        if (chequesFallDue && router.isAvailable(kDueChequesCode) && chequesFallDue())
            route(this, kDueChequesCode, QStringLiteral("چک های روز"), 0, true, 0, {});
        if (installmentsFallDue && router.isAvailable(kInstallmentsCode) && installmentsFallDue()) {
            route(this, kInstallmentsCode, QString(), 0, true, 0, {});
            if (installmentsShown)
                installmentsShown();
        }
    }
    if (reportRight("StrWorkStuff") && goodsBelowLimit && router.isAvailable(kGoodsLimitCode) && goodsBelowLimit())
        route(this, kGoodsLimitCode, QStringLiteral("هشدار کالاهای عبور از حدمجاز"), 0, true, 0, {});
}

void TForm1::openTermsOfUse()
{
    QFile trust(m_programFolder + QStringLiteral("/TrustSys.ocx"));
    // A file that is absent or cannot be opened leaves "0", which makes the terms open without an
    // error report.
    QString text = QStringLiteral("0");
    if (trust.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(trust.readAll());
    bool ok = false;
    int count = text.trimmed().toInt(&ok);
    // Text that is not a number, an empty file included, is reported and then also treated as 0.
    if (!ok) {
        m_links.pro->reportError(QStringLiteral("TrustSys.ocx holds no number"), QStringLiteral("FormShow"));
        count = 0;
    }
    QAction *terms = menuItem(QStringLiteral("N_Up_5030000"));
    // The terms open for counts 0 to 3: a file holding 2 opens them, one holding 4 does not. A
    // missing or disabled menu item skips the step.
    if (count >= 0 && count <= 3 && terms && terms->isEnabled())
        runMenuItem(terms->objectName(), terms);
}

void TForm1::openCallerIdentification()
{
    // Both the group and the position are checked before use, since the group may hold fewer
    // actions than the index needs.
    if (auto *stuff = findChild<QGroupBox *>(QStringLiteral("RzGroup_Stuff")))
        if (stuff->actions().size() > kCallerIdGroupItem)
            stuff->actions().at(kCallerIdGroupItem)->setVisible(true);
    if (m_links.router->isAvailable(kCallerIdCode))
        route(this, kCallerIdCode, QString(), 0, true, 0, {});
}

void TForm1::showDiagnostics(bool shown)
{
    for (QWidget *w : {static_cast<QWidget *>(BitBtn_Gr04), static_cast<QWidget *>(BitBtn_Error),
                       static_cast<QWidget *>(Edit4TS), static_cast<QWidget *>(Memo4_TS02)})
        w->setVisible(shown);
}

// ---------------------------------------------------------------- menu actions

bool TForm1::detailAccountMode() const
{
    // Without the link to TForm_Pro the mode counts as off.
    return m_links.pro && m_links.pro->DetailsApp.Employer2_Ts4UseTafsili == kDetailAccountMode;
}

void TForm1::route(QObject *sender, int code, const QString &caption, int objectId, bool execute, int workType,
                   const QList<QPair<QString, QString>> &pairs)
{
    // Packs the arguments into one FormRequest for the router, which must be linked by now. Pairs
    // keep their order, and those beyond NamedValues::kMaxPairs are dropped.
    FormRequest request;
    request.SenderObj = sender;
    request.ID_Form4Show = code;
    request.FormCaption = caption;
    request.IDObject_4Work = objectId;
    request.TS4_WorkIsShow_OrExecute = execute;
    request.ID4_WorkType = workType;
    for (int i = 0; i < pairs.size() && i < NamedValues::kMaxPairs; ++i)
        request.pairs.set(i, pairs.at(i).first, pairs.at(i).second);
    m_links.router->show(request);
}

void TForm1::runMenuItem(const QString &name, QObject *sender)
{
    const MenuEntry *entry = MainMenuTable::find(name);
    // An unknown name, or a click before the router is linked, does nothing.
    if (!entry || !m_links.router)
        return;
    // The entry decides what happens, while sender is the object that was used: a menu action, a
    // bar action, or the fiscal-period button or box. Submenu and None end in the default branch.
    switch (entry->action) {
    case MenuEntry::Action::Route: routeEntry(*entry, sender); break;
    case MenuEntry::Action::ChangeUser: N_Up_1170100Click(); break;
    case MenuEntry::Action::Exit: N_Up_1170200Click(); break;
    case MenuEntry::Action::FloatingDetail:
        if (floatingDetailOpens(*entry, sender))
            floatingDetail(sender);
        break;
    case MenuEntry::Action::AccountGroup: accountGroup(*entry, sender); break;
    default: break;
    }
}

void TForm1::routeEntry(const MenuEntry &entry, QObject *sender)
{
    const bool detail = detailAccountMode() && entry.hasDetailTwin();
    QList<QPair<QString, QString>> pairs;
    // In detail-account mode the twin's value takes the place of the ordinary one and is sent even
    // when empty; an ordinary empty value is left out.
    if (detail)
        pairs.append({kFormCodeEdit, entry.detailMenuValue});
    else if (!entry.menuValue.isEmpty())
        pairs.append({kFormCodeEdit, entry.menuValue});
    if (!entry.pairName.isEmpty())
        pairs.append({entry.pairName, entry.pairValue});
    // Some entries pose as another menu item, so the router gets that item's action instead of the
    // clicked one.
    QObject *routed = sender;
    if (!entry.senderName.isEmpty())
        routed = menuItem(entry.senderName);
    QString caption;
    // The caption comes from the clicked action, which may be a bar action with its own text. A
    // sender that is no action, such as SpeedBut_Years, leaves it empty.
    if (entry.captionOfClicked)
        if (auto *clicked = qobject_cast<QAction *>(sender))
            caption = clicked->text();
    // An entry with code 100 and twin 200 routes 200 in detail-account mode and 100 otherwise.
    // flagOff is stored inverted, so off() in the table means execute is false here.
    route(routed, entry.codeFor(detailAccountMode()), caption, entry.objectId, !entry.flagOff, entry.workType, pairs);
}

// Cash box and petty cash open the floating accounts in detail-account mode only.
bool TForm1::floatingDetailOpens(const MenuEntry &entry, const QObject *sender) const
{
    return entry.name == QLatin1String("N_Up_2010300") || detailAccountMode() || isGroupBarItem(sender);
}

void TForm1::floatingDetail(QObject *sender)
{
    const QString name = sender ? sender->objectName() : QString();
    // The general item and the bar items open the form with an empty group value, so no single
    // account is preset.
    if (isGroupBarItem(sender) || name == QLatin1String("N_Up_2010300")) {
        route(sender, kFloatingDetailCode, QString(), 0, false, 0,
              {{kFormCodeEdit, QStringLiteral("2010300")}, {kGroupEdit, QString()}});
        return;
    }
    // The unit is looked up by the sender's object name. Unit 0 means the item has none, and
    // nothing opens.
    const int unit = MainMenuTable::floatingDetailUnit(name);
    if (unit == 0 || !automaticAccountOf)
        return;
    IDAcc_4Result = automaticAccountOf(unit);
    // The account found stays in IDAcc_4Result; zero or less means there is none, and the form is
    // not opened.
    if (IDAcc_4Result > 0)
        route(sender, kFloatingDetailCode, QString(), 0, false, 0,
              {{kFormCodeEdit, QStringLiteral("2010300")}, {kGroupEdit, QString::number(IDAcc_4Result)}});
}

void TForm1::accountGroup(const MenuEntry &entry, QObject *sender)
{
    if (detailAccountMode()) {
        floatingDetail(sender);
        return;
    }
    if (!accountOfUserInUnit)
        return;
    // The unit for the entry is turned into an account through the hook; without the hook or a
    // positive account number nothing opens.
    const int account = accountOfUserInUnit(MainMenuTable::accountGroupUnit(entry.name));
    if (account <= 0)
        return;
    // The caption is the menu item's present text, which may differ from the table's; the table's
    // caption is the fallback. The request names N_Up_2010100 as its sender, not the item that was
    // clicked.
    QAction *item = menuItem(entry.name);
    route(menuItem(QStringLiteral("N_Up_2010100")), kAccountTreeCode, item ? item->text() : entry.caption, -2, false, 0,
          {{QStringLiteral("Ed_IdUpAcc_In"), QString::number(account)}, {kGroupEdit, QStringLiteral("2")}});
}

void TForm1::RzGroup_RepAccItems0Click(QObject *sender)
{
    // This item has no MenuEntry, so the choice between the two codes is made here;
    // refreshAvailability makes the same choice, and the two must stay in step.
    if (detailAccountMode())
        route(sender, kAccountReportDetailCode, QString(), 0, false, 0,
              {{kFormCodeEdit, QStringLiteral("4021100")}});
    else
        route(sender, kAccountReportCode, QString(), 0, true, 0, {});
}

bool TForm1::itemAvailable(const MenuEntry &entry) const
{
    const Router *router = m_links.router;
    if (!router)
        return false;
    switch (entry.action) {
    case MenuEntry::Action::Route: return router->isAvailable(entry.codeFor(detailAccountMode()));
    case MenuEntry::Action::FloatingDetail:
        // With a null sender the question is put for the menu item itself: apart from N_Up_2010300
        // these entries are available in detail-account mode only.
        return floatingDetailOpens(entry, nullptr) && router->isAvailable(kFloatingDetailCode);
    case MenuEntry::Action::AccountGroup:
        return router->isAvailable(detailAccountMode() ? kFloatingDetailCode : kAccountTreeCode);
    // An item that does nothing would look as if it were broken.
    case MenuEntry::Action::None: return false;
    // Reached by ChangeUser and Exit, which need no form from the router. Submenus are left out by
    // the caller.
    default: return true;
    }
}

void TForm1::refreshAvailability()
{
    // The menu actions are settled first, because the bar actions below copy their state from
    // them.
    for (const MenuEntry &e : MainMenuTable::entries())
        if (QAction *a = m_items.value(e.name); a && e.action != MenuEntry::Action::Submenu)
            a->setEnabled(itemAvailable(e));
    for (const auto &[action, item] : m_groupItems) {
        if (item.isEmpty()) {
            // The account-report item has a route of its own; the other
            // items without a menu item do nothing.
            const bool report = action->objectName() == QLatin1String("RzGroup_RepAccItems0");
            action->setEnabled(report && m_links.router
                               && m_links.router->isAvailable(detailAccountMode() ? kAccountReportDetailCode
                                                                                  : kAccountReportCode));
            continue;
        }
        const QAction *menu = m_items.value(item);
        // A name without a menu action gives a disabled button.
        action->setEnabled(menu && menu->isEnabled());
    }
}

// ---------------------------------------------------------------- clock, lock and day

bool TForm1::frameFormShowing() const
{
    return (m_links.company && m_links.company->isVisible()) || (m_links.login && m_links.login->isVisible());
}

void TForm1::Timer_MnTimer()
{
    const QTime now = clock().time();
    Label_Time->setText(now.toString(QStringLiteral("HH:mm:ss")));
    TimeNow2Int4UseInApp = IdleRule::secondsOfDay(now);
    // The clock and TimeNow2Int4UseInApp go on in any case; the lock is skipped while the form is
    // disabled or the company or login form is up, which also keeps a second lock from opening
    // over the first.
    if (!m_links.pro || !isEnabled() || frameFormShowing())
        return;
    // The difference must exceed the limit: with 300 seconds and the last key at 10:00:00 (36000),
    // 36300 does not lock and 36301 does.
    if (IdleRule::lockDue(m_links.pro->DetailsApp.TimeOutWork, TimeLastKeyPressInApp, TimeNow2Int4UseInApp))
        N_Up_1170100Click();
}

void TForm1::N_Up_1170100Click()
{
    TForm25_K *login = m_links.login;
    if (!login)
        return;
    login->Locate2Show = LoginStatus::ChangeUser;
    // Changing window flags hides a widget, so this comes before runModal, which shows it again.
    login->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    closeOpenQuestions();
    runModal(login);
}

// A question or input box left open would stand over the lock screen and
// answer whoever comes next: it is closed as if refused before the lock.
void TForm1::closeOpenQuestions()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(window);
        // Other dialogs stay open; just visible message and input boxes are rejected, which ends
        // their exec() with the refusing answer.
        if (dialog && dialog->isVisible()
            && (qobject_cast<TMsgDlgForm *>(dialog) || qobject_cast<InputDialogFrame *>(dialog)))
            dialog->reject();
    }
}

void TForm1::N_Up_1170200Click()
{
    // Goes through closeEvent, so leaving by the menu asks the same question and makes the same
    // backup as closing the window.
    close();
}

void TForm1::BitBtn_Gr04Click()
{
    InstallationSettings settings;
    // Loading the settings can throw; the reason then appears in Edit4TS and nothing is sent.
    try {
        settings = InstallationSettings::loadFor(m_programFolder);
    } catch (const std::exception &e) {
        Edit4TS->setText(QString::fromStdString(e.what()));
        return;
    }
    DiagnosticSender sender(settings);
    sender.service.failureNotice = [this](const QString &text) {
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, this);
        box.exec();
    };
    // The whole trace text goes out, and Edit4TS shows what send() answers.
    Edit4TS->setText(sender.send(Memo4_TS02->toPlainText()));
}

void TForm1::Timer4ChangeDayTimer()
{
    if (!m_links.pro)
        return;
    TAppDetail &app = m_links.pro->DetailsApp;
    const QDate today = clock().date();
    app.TarikhGregorian4Now = ProgramDate::gregorianText(today);
    // The texts are compared, not the times, so most ticks end here. The old text is replaced
    // after the labels, which makes each new day count once.
    if (app.TarikhGregorian4Now == app.TarikhGregorian4Old)
        return;
    showProgramDate(today);
    app.TarikhGregorian4Old = app.TarikhGregorian4Now;
}

// ---------------------------------------------------------------- keys

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Ed_Years && event->type() == QEvent::MouseButtonDblClick)
        runMenuItem(QStringLiteral("N_Up_1110100"), Ed_Years);
    if (event->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
            m_spaceDown = false;
        // After a release the next press counts as new, even when its event has the same address
        // and key as the last one.
        m_lastKey = nullptr;
    }
    // A key press travels up the parents of the focused control, each step
    // passing here with the same event; the hook takes it once.
    if (event->type() == QEvent::KeyPress) {
        // Events live on the stack: a modifier and the key pressed with it
        // may share an address, so the key itself tells them apart.
        const auto *key = static_cast<QKeyEvent *>(event);
        const QPair<int, int> code{key->key(), int(key->modifiers())};
        // The press is skipped when both event address and key code equal the last ones, which is
        // the same press seen at a parent widget.
        if (event != m_lastKey || code != m_lastKeyCode) {
            m_lastKey = event;
            m_lastKeyCode = code;
            handleShortKey(key);
        }
    }
    // The hook does not swallow the key: the focused control gets it as well.
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::handleShortKey(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers mods = key->modifiers();
    // Noted before the chord test below, which needs to know that Space is down when L arrives.
    if (key->key() == Qt::Key_Space)
        m_spaceDown = true;
    // Ctrl+Alt+M writes title and object name of the active modal window into this form's title,
    // which tells what is blocking the program.
    if (key->key() == Qt::Key_M && (mods & Qt::ControlModifier) && (mods & Qt::AltModifier))
        if (QWidget *active = QApplication::activeModalWidget())
            setWindowTitle(QStringLiteral("Form Is FsModal: ") + active->windowTitle() + QStringLiteral(" -")
                           + active->objectName());
    // Stored before the enabled test, so typing counts as activity even while this form is
    // disabled.
    TimeLastKeyPressInApp = nowSeconds();
    if (!isEnabled())
        return;
    // Tested before the table, so with Alt held too the chord still changes the user and does not
    // run the Alt+L item.
    if (ShortKeyTable::isChangeUserKey(key->key(), mods, m_spaceDown)) {
        N_Up_1170100Click();
        return;
    }
    const QString item = ShortKeyTable::menuItemFor(key->key(), mods);
    QAction *action = item.isEmpty() ? nullptr : menuItem(item);
    // The key obeys the menu: an item hidden or disabled there does not run by its short key
    // either.
    if (action && action->isVisible() && action->isEnabled())
        runMenuItem(item, action);
}

// ---------------------------------------------------------------- closing

QStringList TForm1::openFormCaptions() const
{
    QStringList captions;
    // Counts visible top-level windows other than this one. Open menus are left out, and so is any
    // window with this form's object name.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && w->isWindow() && !qobject_cast<QMenu *>(w)
            && w->objectName() != objectName())
            captions << w->windowTitle();
    return captions;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // With the company or login form showing, the program ends without the question and without a
    // backup.
    if (frameFormShowing()) {
        event->accept();
        terminateProgram();
        return;
    }
    // The window refuses the close itself; the program ends through terminateProgram() below, or
    // goes on when the user declines.
    event->ignore();
    const QStringList captions = openFormCaptions();
    // With no other form open there is no question, and the backup starts at once.
    if (!captions.isEmpty() && !confirmExit(OpenFormsQuestion::text(captions)))
        return;
    PRO_BackUp4Exit();
    terminateProgram();
}

void TForm1::PRO_BackUp4Exit()
{
    // Without the shared data or the connection there is nothing to back up, and the exit goes on.
    if (!m_links.pro || !m_links.con)
        return;
    TForm_Pro &pro = *m_links.pro;
    try {
        DatabaseServices services(pro);
        services.clock = [this] { return clock().time(); };
        services.backUpOnExit(m_links.con->Connection_Sql.db());
    } catch (const std::exception &e) {
        // The error is reported and not passed on, so a failed backup does not keep the program
        // from ending.
        pro.reportError(&e, true, QStringLiteral("Exit Backup Failed"), QStringLiteral("PRO_BackUp4Exit"));
    }
}
