#include "upkeep/TForm_ProgUpDate.h"

#include "database/vocabulary/MenuCaptionScript.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TForm_Pro.h"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFrame *panel(QWidget *parent, const QString &name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QLineEdit *readOnlyEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

QPlainTextEdit *memo(QWidget *parent, const QString &name)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setReadOnly(true);
    m->setLayoutDirection(Qt::LeftToRight);
    m->setMaximumHeight(90);
    return m;
}

QLineEdit *leftToRightEdit(QWidget *parent, const QString &name, const QString &text = {})
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setLayoutDirection(Qt::LeftToRight);
    return edit;
}

// The named items of a menu and its submenus.
void collectItems(const QList<QAction *> &actions, QList<MenuCaptionScript::Item> &items)
{
    for (QAction *action : actions) {
        QMenu *sub = action->menu();
        const QString name = action->objectName().isEmpty() && sub ? sub->objectName() : action->objectName();
        if (!name.isEmpty())
            items.append({name, action->text(), action->isVisible()});
        if (sub)
            collectItems(sub->actions(), items);
    }
}

} // namespace

TForm_ProgUpDate::TForm_ProgUpDate(TForm_Pro &pro, Services services, QWidget *mainForm, QWidget *parent)
    : QDialog(parent), m_pro(pro), m_services(std::move(services)), m_mainForm(mainForm)
{
    setObjectName(className());
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    buildUi();
    DatabaseUpgradeRun::Services upgrade = m_services.upgrade;
    upgrade.showDownload = [this] { PRO_ShowDownload4RunTime(); };
    m_upgrade = std::make_unique<DatabaseUpgradeRun>(m_pro.DetailsApp, upgradeView(), upgrade);
    m_online = std::make_unique<OnlineUpdateRun>(m_pro.DetailsApp, m_services.updaterAddress, onlineView(),
                                                 m_services.online);
}

TForm_ProgUpDate::~TForm_ProgUpDate() = default;

quint16 TForm_ProgUpDate::Ts4CanCloseUpDate() const
{
    return m_upgrade->state();
}

QLabel *TForm_ProgUpDate::label(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

void TForm_ProgUpDate::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_work = new QLineEdit(this);
    m_work->setObjectName(QStringLiteral("Ed_IDInput4Work"));
    m_work->hide();
    auto *free = new QLineEdit(this);
    free->setObjectName(QStringLiteral("Ed_Free"));
    free->setMaximumWidth(1);
    free->setFrame(false);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns);
    m_tools = toolsPanel();
    columns->addWidget(m_tools);
    auto *main = new QVBoxLayout;
    columns->addLayout(main);
    layout = main;
    layout->addWidget(workPanel());
    m_download = downloadPanel();
    layout->addWidget(m_download);
    auto *pictures = panel(this, QStringLiteral("Panel4Pic"));
    auto *pictureRow = new QHBoxLayout(pictures);
    m_picture = label(pictures, QStringLiteral("Image4UpDate"));
    m_picture->setScaledContents(true);
    m_picture->setFixedSize(600, 120);
    pictureRow->addWidget(m_picture);
    layout->addWidget(pictures);
    m_manual = manualPanel();
    layout->addWidget(m_manual);
    auto *app = panel(this, QStringLiteral("Panel_App"));
    auto *appRow = new QHBoxLayout(app);
    QPushButton *close = button(app, QStringLiteral("BitBtn_Close"), QStringLiteral("بستن"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    appRow->addStretch();
    appRow->addWidget(close);
    layout->addWidget(app);
}

// The developers' tools, shown only with the maintenance marker.
QFrame *TForm_ProgUpDate::toolsPanel()
{
    QFrame *tools = panel(this, QStringLiteral("Panel_Tools"));
    auto *grid = new QGridLayout(tools);
    m_schemaDate = leftToRightEdit(tools, QStringLiteral("Ed_Date4CreateInSpFn"));
    m_tablePrefix = leftToRightEdit(tools, QStringLiteral("Ed_DBVarda_TB"), QStringLiteral("DBVarda"));
    m_procedurePrefix = leftToRightEdit(tools, QStringLiteral("Ed_DBVarda_SP"), QStringLiteral("DBVarda"));
    grid->addWidget(m_schemaDate, 0, 0, 1, 2);
    grid->addWidget(m_tablePrefix, 1, 0);
    grid->addWidget(m_procedurePrefix, 1, 1);
    const auto add = [this, tools, grid](const char *name, const QString &text, void (TForm_ProgUpDate::*click)(),
                                         int row, int column) {
        QPushButton *b = button(tools, QString::fromLatin1(name), text);
        connect(b, &QPushButton::clicked, this, click);
        grid->addWidget(b, row, column);
    };
    add("Bit_DBVarda_TB", QStringLiteral("DBVarda-TB"), &TForm_ProgUpDate::Bit_DBVarda_TBClick, 2, 0);
    add("Bit_DBVarda_SP", QStringLiteral("DBVarda-SP"), &TForm_ProgUpDate::Bit_DBVarda_SPClick, 2, 1);
    add("Bit_MenuCaption", QStringLiteral("MenuCaption"), &TForm_ProgUpDate::Bit_MenuCaptionClick, 3, 0);
    add("Bit_UpDate2DBDetailsInternetServer", QStringLiteral("UpDate DBDetails"),
        &TForm_ProgUpDate::Bit_UpDate2DBDetailsInternetServerClick, 3, 1);
    add("BitBtn4", QStringLiteral("Run Again"), &TForm_ProgUpDate::BitBtn4Click, 4, 0);
    add("Bit_TaxMovadin", QStringLiteral("سامانه مودیان"), &TForm_ProgUpDate::Bit_TaxMovadinClick, 4, 1);
    m_captionTemplate = new QPlainTextEdit(MenuCaptionScript::defaultTemplate(), tools);
    m_captionTemplate->setObjectName(QStringLiteral("Memo_MenuCaption"));
    m_captionTemplate->setLayoutDirection(Qt::LeftToRight);
    m_captionTemplate->setMaximumHeight(120);
    grid->addWidget(m_captionTemplate, 5, 0, 1, 2);
    tools->setMaximumWidth(360);
    return tools;
}

UpgradeScriptTools TForm_ProgUpDate::tools() const
{
    const TAppDetail &app = m_pro.DetailsApp;
    const QDir program(findChild<QLineEdit *>(QStringLiteral("Edit04_041"))->text());
    return UpgradeScriptTools({program.filePath(QStringLiteral("VardaAcc-SP")), app.CreateTB4DB,
                               app.UpDatePre, app.UpDate4SP},
                              quint16(qMax(0, m_services.scriptKey)));
}

void TForm_ProgUpDate::showToolResult(const QStringList &errors)
{
    for (QPlainTextEdit *m : {m_script, m_results, m_errors})
        m->clear();
    m_errors->setPlainText(errors.join(QLatin1Char('\n')));
}

void TForm_ProgUpDate::Bit_DBVarda_TBClick()
{
    try {
        showToolResult(tools().tableScripts(m_tablePrefix->text(), m_pro.Detail4Sql.Part01_InitialCatalog));
    } catch (const std::exception &e) {
        showToolResult({QString::fromUtf8(e.what())});
    }
}

// The scrambled scripts need the installation's key: without one nothing
// is written.
void TForm_ProgUpDate::Bit_DBVarda_SPClick()
{
    if (m_services.scriptKey < 0) {
        showToolResult({QStringLiteral("کلید فایل های بروزرسانی در تنظیمات نصب (Installation.ini) نیست")});
        return;
    }
    try {
        showToolResult(tools().procedureScripts(m_procedurePrefix->text(), m_schemaDate->text()));
    } catch (const std::exception &e) {
        showToolResult({QString::fromUtf8(e.what())});
    }
}

// The script of the main menu's captions, into the export folder.
void TForm_ProgUpDate::Bit_TaxMovadinClick()
{
    QWidget *form = m_services.taxWorkForm ? m_services.taxWorkForm() : nullptr;
    if (!form) {
        TForm_Pro::PRO_FarsiMsg_Ok(QStringLiteral("کاربر توانایی این کار را ندارد"), QStringLiteral("خطا"),
                                   QStringLiteral("بازگشت"), mtError);
        return;
    }
    form->show();
    form->raise();
    form->activateWindow();
}

void TForm_ProgUpDate::Bit_MenuCaptionClick()
{
    QList<MenuCaptionScript::Item> items;
    if (QMenuBar *bar = m_mainForm ? m_mainForm->findChild<QMenuBar *>() : nullptr)
        collectItems(bar->actions(), items);
    const QString file = QDir(m_pro.DetailsApp.Folder4Export).filePath(QStringLiteral("00000MenuCaption-14021129.sql"));
    m_script->clear();
    try {
        UpgradeScriptTools::writeWithByteOrderMark(
            file, MenuCaptionScript::lines(m_captionTemplate->toPlainText(), items));
        m_script->setPlainText(QStringLiteral("MenuCount: %1").arg(items.size()));
    } catch (const std::exception &e) {
        m_script->setPlainText(QString::fromUtf8(e.what()));
    }
}

void TForm_ProgUpDate::Bit_UpDate2DBDetailsInternetServerClick()
{
    const QString written = m_services.publishDate ? m_services.publishDate(m_schemaDate->text()) : QString();
    m_results->setPlainText(written.isEmpty() ? QStringLiteral("DBDetails: Not Written")
                                              : QStringLiteral("DBDetails: ") + written);
}

// The last object script the upgrade ran, once more, as it stands.
void TForm_ProgUpDate::BitBtn4Click()
{
    const QString script = m_upgrade->lastObjectScript();
    if (script.isEmpty())
        return;
    try {
        m_services.upgrade.runObjectScript(script);
        m_errors->appendPlainText(QStringLiteral("Run Again: Done"));
    } catch (const std::exception &e) {
        m_errors->appendPlainText(QString::fromUtf8(e.what()));
    }
}

QFrame *TForm_ProgUpDate::workPanel()
{
    QFrame *work = panel(this, QStringLiteral("Panel_Work"));
    auto *grid = new QGridLayout(work);
    grid->addWidget(label(work, QStringLiteral("Label01_01")), 0, 0);
    grid->addWidget(label(work, QStringLiteral("Label01_02")), 0, 1);
    grid->addWidget(label(work, QStringLiteral("Label02_01")), 1, 0);
    grid->addWidget(label(work, QStringLiteral("Label02_03")), 1, 1);
    grid->addWidget(label(work, QStringLiteral("Label09_01")), 2, 0, 1, 2);
    grid->addWidget(label(work, QStringLiteral("Label1")), 3, 0, 1, 2);
    grid->addWidget(label(work, QStringLiteral("Label2")), 4, 0, 1, 2);
    grid->addWidget(label(work, QStringLiteral("Label05_08")), 5, 0, 1, 2);
    const char *bars[4] = {"RzProgressBar05_04", "RzProgressBar05_05", "RzProgressBar05_06", "RzProgressBar05_07"};
    for (int i = 0; i < 4; ++i) {
        m_bars[i] = new QProgressBar(work);
        m_bars[i]->setObjectName(QString::fromLatin1(bars[i]));
        m_bars[i]->setRange(0, 100);
        grid->addWidget(m_bars[i], 6 + i, 0, 1, 2);
    }
    m_script = memo(work, QStringLiteral("MemoSp"));
    m_results = memo(work, QStringLiteral("MemoResult"));
    m_errors = memo(work, QStringLiteral("MemoError"));
    auto *memos = new QHBoxLayout;
    for (QPlainTextEdit *m : {m_script, m_results, m_errors})
        memos->addWidget(m);
    grid->addLayout(memos, 10, 0, 1, 2);
    QPushButton *upgrade = button(work, QStringLiteral("BitBtn09_02"), QStringLiteral("بروز رسانی"));
    connect(upgrade, &QPushButton::clicked, this, &TForm_ProgUpDate::BitBtn09_02Click);
    grid->addWidget(upgrade, 11, 1);
    return work;
}

QFrame *TForm_ProgUpDate::downloadPanel()
{
    QFrame *download = panel(this, QStringLiteral("Panel_Download"));
    auto *grid = new QGridLayout(download);
    grid->addWidget(label(download, QStringLiteral("Label_Up031")), 0, 0, 1, 2);
    grid->addWidget(label(download, QStringLiteral("Label_Up22")), 1, 0, 1, 2);
    grid->addWidget(label(download, QStringLiteral("Label_Up04")), 2, 0, 1, 2);
    grid->addWidget(label(download, QStringLiteral("Label_Up05")), 3, 0, 1, 2);
    QPushButton *check = button(download, QStringLiteral("BitBtn_Up01"), QStringLiteral("بررسی نسخه"));
    connect(check, &QPushButton::clicked, this, [this] { m_online->check(m_downloadForward); });
    QPushButton *update = button(download, QStringLiteral("BitBtn_Up02"), QStringLiteral("انجام بروزرسانی آنلاین"));
    connect(update, &QPushButton::clicked, this, [this] { m_online->update(m_downloadForward); });
    grid->addWidget(check, 4, 0);
    grid->addWidget(update, 4, 1);
    m_downloadBar = downloadBar();
    m_downloadBar->setParent(download);
    m_downloadBar->setObjectName(QStringLiteral("ProgressBar_Up01"));
    grid->addWidget(m_downloadBar, 5, 0, 1, 2);
    return download;
}

QFrame *TForm_ProgUpDate::manualPanel()
{
    QFrame *manual = panel(this, QStringLiteral("Panel1"));
    auto *grid = new QGridLayout(manual);
    int row = 0;
    for (const char *name : {"Label03_01", "Label04_01", "Label04_02", "Label04_03", "Label04_04"})
        grid->addWidget(label(manual, QString::fromLatin1(name)), row++, 0, 1, 2);
    auto *address = readOnlyEdit(manual, QStringLiteral("Edit03_02"));
    auto *folder = readOnlyEdit(manual, QStringLiteral("Edit04_041"));
    grid->addWidget(address, row++, 0, 1, 2);
    grid->addWidget(folder, row++, 0, 1, 2);
    grid->addWidget(label(manual, QStringLiteral("Label06_01")), row, 0);
    grid->addWidget(label(manual, QStringLiteral("Label06_02")), row, 1);
    return manual;
}

// The transfer's own bar when the download door offers one.
QProgressBar *TForm_ProgUpDate::downloadBar()
{
    QProgressBar *bar = m_services.downloadBar ? m_services.downloadBar() : nullptr;
    return bar ? bar : new QProgressBar(this);
}

OnlineUpdateRun::View TForm_ProgUpDate::onlineView()
{
    const auto setter = [this](const char *name) {
        QLabel *l = findChild<QLabel *>(QString::fromLatin1(name));
        return [l](const QString &text) { l->setText(text); };
    };
    return {setter("Label_Up22"), setter("Label_Up04"), setter("Label_Up05")};
}

DatabaseUpgradeRun::View TForm_ProgUpDate::upgradeView()
{
    DatabaseUpgradeRun::View v;
    QLabel *status = findChild<QLabel *>(QStringLiteral("Label05_08"));
    v.status = [status](const QString &text) { status->setText(text); };
    v.bar = [this](int stage, int percent) { m_bars[stage - 1]->setValue(percent); };
    v.script = [this](const QString &text) { m_script->setPlainText(text); };
    v.result = [this](const QString &line) { m_results->appendPlainText(line); };
    v.errors = [this](const QStringList &lines) { m_errors->setPlainText(lines.join(QLatin1Char('\n'))); };
    v.errorLine = [this](const QString &line) { m_errors->appendPlainText(line); };
    v.started = [this] {
        for (QPlainTextEdit *m : {m_script, m_results, m_errors})
            m->clear();
        findChild<QLabel *>(QStringLiteral("Label1"))->show();
        findChild<QLabel *>(QStringLiteral("Label2"))->show();
        findChild<QLabel *>(QStringLiteral("Label09_01"))->hide();
    };
    QLabel *released = findChild<QLabel *>(QStringLiteral("Label02_03"));
    v.released = [released](const QString &text) { released->setText(text); };
    return v;
}

void TForm_ProgUpDate::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TForm_ProgUpDate::FormShow()
{
    setWindowTitle(caption());
    const TAppDetail &app = m_pro.DetailsApp;
    const auto set = [this](const char *name, const QString &text) {
        findChild<QLabel *>(QString::fromLatin1(name))->setText(text);
    };
    m_manual->hide();
    m_downloadForward = false;
    m_online->reset();
    m_downloadBar->setValue(0);
    m_schemaDate->setText(app.SqlDataUpDate);
    m_tools->setVisible(m_pro.PRO_MaintenanceMarker());
    set("Label05_08", app.AppExeUpDate != app.SqlDataUpDate ? QStringLiteral("نرم افزار بروز رسانی نشده است")
                                                            : QStringLiteral("*"));
    set("Label01_01", QStringLiteral("نرم افزار"));
    set("Label01_02", QStringLiteral("® وردا حسابگر"));
    set("Label02_01", QStringLiteral("نگارش :"));
    set("Label02_03", app.SqlDataUpDate.isEmpty()
                          ? QStringLiteral("1403")
                          : QStringLiteral("(آخرین بروز رسانی : ") + app.SqlDataUpDate + QStringLiteral(")"));
    set("Label03_01", QStringLiteral("1)  فایل بروزرسانی را از نشانی اینترنتی زیر دریافت نمایید"));
    set("Label04_01", QStringLiteral("2) برنامه حسابداری را ببندید (اگر شبکه است،  همه کاربران بسته شود)"));
    set("Label04_02", QStringLiteral("فایل دریافتی را در محل نصب نرم افزار که در پایین نوشته شده، بگذارید"));
    set("Label04_03", QStringLiteral("فایل دریافتی را اجرا و بر روی دکمه Install کلیک نمایید"));
    set("Label04_04", QStringLiteral("(محل نصب)"));
    set("Label09_01", QStringLiteral("دکمه بروز رسانی را کلیک نمایید  تا برنامه بروزرسانی شود"));
    findChild<QLabel *>(QStringLiteral("Label09_01"))->show();
    set("Label2", QStringLiteral("تا پایان انجام کار و بسته شدن خودکار نرم افزار صبر نمایید"));
    set("Label1", QStringLiteral("* مدت زمان انجام بروز رسانی بستگی به حجم داده ها و توانایی سخت افزار سیستم دارد"));
    set("Label06_01", QStringLiteral("بخش پشتیبانی :"));
    set("Label06_02", m_services.supportPhone);
    set("Label_Up031", QStringLiteral("* مهم: با بروزرسانی آنلاین، نرم افزار شما پس از دریافت فایل، بسته میشود، "
                                      "سندهای باز را  ذخیره نمایید"));
    findChild<QLineEdit *>(QStringLiteral("Edit03_02"))->setText(m_services.updaterAddress);
    findChild<QLineEdit *>(QStringLiteral("Edit04_041"))->setText(app.ExtractFileAddress);
    for (QProgressBar *bar : m_bars)
        bar->setValue(0);
    showBanner();
    applyMode();
    findChild<QLineEdit *>(QStringLiteral("Ed_Free"))->setFocus();
    adjustSize();
}

// The banner of the program folder, when the installation has one.
void TForm_ProgUpDate::showBanner()
{
    const QDir folder(m_pro.DetailsApp.ExtractFileAddress);
    for (const char *name : {"UpDate.bmp", "Back.bmp"}) {
        const QPixmap picture(folder.filePath(QString::fromLatin1(name)));
        if (!picture.isNull()) {
            m_picture->setPixmap(picture);
            m_picture->show();
            return;
        }
    }
    m_picture->hide();
}

// 22: the database is brought to this build, the download panel hidden;
// 11: the download panel above the banner.
void TForm_ProgUpDate::applyMode()
{
    const QString work = m_work->text().trimmed();
    if (work == QLatin1String("22")) {
        m_download->hide();
        findChild<QLabel *>(QStringLiteral("Label09_01"))
            ->setText(QStringLiteral("دکمه بروز رسانی را کلیک نمایید  تا به ") + m_pro.DetailsApp.AppExeUpDate
                      + QStringLiteral(" بروزرسانی شود"));
    } else if (work == QLatin1String("11")) {
        m_download->show();
    }
}

void TForm_ProgUpDate::PRO_ShowDownload4RunTime()
{
    m_downloadForward = true;
    m_download->show();
    findChild<QLabel *>(QStringLiteral("Label_Up031"))
        ->setText(QStringLiteral("* مهم: با بروزرسانی آنلاین، نرم افزار شما پس از دریافت فایل، بسته میشود"));
    m_download->raise();
}

void TForm_ProgUpDate::BitBtn09_02Click()
{
    m_upgrade->run();
}

void TForm_ProgUpDate::closeEvent(QCloseEvent *event)
{
    if (Ts4CanCloseUpDate() != DatabaseUpgradeRun::kIdle) {
        event->ignore();
        return;
    }
    if (m_mainForm)
        m_mainForm->setEnabled(true);
    QDialog::closeEvent(event);
}

void TForm_ProgUpDate::reject()
{
    if (Ts4CanCloseUpDate() == DatabaseUpgradeRun::kIdle)
        QDialog::reject();
}
