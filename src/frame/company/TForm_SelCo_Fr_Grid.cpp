/*
 * Lets the user pick a company from a list file, choose login mode and database provider, and puts
 * the result into the shared records Detail4Sql and DetailsApp before the login form runs. The
 * constructor builds and connects the widgets, while the key, list file and company creator are
 * opened afresh by FormShow at each show event. m_list holds the companies with a current record
 * counted from 1; the grid is a copy of it, redrawn by fillGrid and reporting selections back
 * through gridRowChanged. Three panels for editing, creating and SQL lie over the list, and their
 * exit handlers run when focus leaves them. Changes go to disk through saveList, which does
 * nothing for a list that could not be read.
 */
#include "TForm_SelCo_Fr_Grid.h"

#include "frame/company/CompanyCreationPanel.h"
#include "frame/company/CompanyCreator.h"
#include "frame/company/CompanyFormFiles.h"
#include "frame/company/CompanyFormStyle.h"
#include "frame/company/CompanyRowEditor.h"
#include "frame/company/FocusLeaveWatcher.h"
#include "frame/company/ServerCompanies.h"
#include "frame/company/SqlCommandPanel.h"

#include "database/engine/CompanyId.h"
#include "database/engine/DatabaseServer.h"
#include "shared/ConnectionCheck.h"
#include "shared/DatabaseServices.h"
#include "platform/security/SecretBox.h"
#include "platform/dates/SolarCalendar.h"
#include "shared/TForm_Pro.h"
#include "hub/TForm_1Con.h"
#include "platform/data/Database.h"
#include "platform/text/DirectionalIsolate.h"
#include "platform/widgets/DialogOwner.h"
#include "platform/widgets/ScreenFit.h"


#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSysInfo>
#include <QTableWidget>
#include <QVBoxLayout>


using namespace CompanyFormStyle;

namespace {

// Shown by the status labels when there is no result. Handlers write it before their checks, so an
// early return does not leave the result of an earlier attempt on screen.
const QString kIdle = QStringLiteral("-");
const QString kConnectionTestTitle = QStringLiteral("بررسی ارتباط پایگاه داده");

// Changes the text colour in a copy of the label's own palette, so its other colours stay as they
// are.
void setLabelColour(QLabel *l, const QColor &colour)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
}

} // namespace

// buildUi must run before wireUi, which dereferences the widgets and panels. m_files and m_creator
// stay null until the form is first shown, so calls that need them, such as creator() or changing
// the list path, have to wait for that.
TForm_SelCo_Fr_Grid::TForm_SelCo_Fr_Grid(TForm_Pro &pro, TForm_1Con &con, QWidget *parent)
    : QDialog(parent), m_pro(pro), m_con(con), m_prompts(ServicePrompts::of(pro))
{
    setObjectName(QStringLiteral("Form_SelCo_Fr_Grid"));
    setLayoutDirection(Qt::RightToLeft);
    // No close command: the form is left through its own buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    buildUi();
    wireUi();
}

// Defaulted here and not in the header, because the unique_ptr members need the complete types,
// which the header only forward-declares.
TForm_SelCo_Fr_Grid::~TForm_SelCo_Fr_Grid() = default;

// Keeps the prompts for creators made later by openFiles and passes them to one that already
// exists. The error callback given to m_files reads m_prompts when it is called, so it follows the
// change too.
void TForm_SelCo_Fr_Grid::setPrompts(const ServicePrompts &prompts)
{
    m_prompts = prompts;
    if (m_creator)
        m_creator->prompts = prompts;
}

// ---------------------------------------------------------------- layout

QWidget *TForm_SelCo_Fr_Grid::buildListPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel_List"));
    Ed_CompSetting = new QLineEdit(panel);
    Ed_CompSetting->setObjectName(QStringLiteral("Ed_CompSetting"));
    Ed_CompSetting->setReadOnly(true);
    // A file path reads left to right, against the right-to-left direction the rest of the form
    // has.
    Ed_CompSetting->setLayoutDirection(Qt::LeftToRight);
    Speed_AddFileNameA4 = namedButton(QStringLiteral("Speed_AddFileNameA4"), QStringLiteral("انتخاب فایل مشخصات شرکت ها"), panel);
    Label_GridTitle = namedLabel(QStringLiteral("Label_GridTitle"), QString(), panel);
    Label_GridTitle->setAlignment(Qt::AlignCenter);
    // The three columns match the field names in fillGrid, in the same order. Their headings
    // depend on the login mode and are set by setLoginMode.
    DBGridEh1 = new QTableWidget(0, 3, panel);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEh1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridEh1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this policy the grid emits customContextMenuRequested, which wireUi uses to open
    // PopupMenu1; the default policy would not emit it.
    DBGridEh1->setContextMenuPolicy(Qt::CustomContextMenu);
    DBGridEh1->verticalHeader()->hide();
    DBGridEh1->setColumnWidth(0, 260);
    DBGridEh1->setColumnWidth(1, 70);
    DBGridEh1->setColumnWidth(2, 320);
    DBGridEh1->horizontalHeader()->setStretchLastSection(true);

    auto *path = new QHBoxLayout;
    path->addWidget(Ed_CompSetting, 1);
    path->addWidget(Speed_AddFileNameA4);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(path);
    layout->addWidget(Label_GridTitle);
    layout->addWidget(DBGridEh1, 1);
    return panel;
}

QWidget *TForm_SelCo_Fr_Grid::buildButtonPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel_Buttons"));
    RzGroupBox1 = new QGroupBox(QStringLiteral("   نوع  کاربری نرم افزار  "), panel);
    RzGroupBox1->setObjectName(QStringLiteral("RzGroupBox1"));
    RzRadio_Win = new QRadioButton(QStringLiteral("ویندوز"), RzGroupBox1);
    RzRadio_Win->setObjectName(QStringLiteral("RzRadio_Win"));
    // Checked before wireUi connects the toggled signal, so no handler runs here; buildUi sets the
    // matching mode itself at its end.
    RzRadio_Win->setChecked(true);
    RzRadio_App = new QRadioButton(QStringLiteral("ابری (هاست)"), RzGroupBox1);
    RzRadio_App->setObjectName(QStringLiteral("RzRadio_App"));
    Label_DBType = namedLabel(QStringLiteral("Label_DBType"), QString(), RzGroupBox1);
    RzCombo_DBType = new QComboBox(RzGroupBox1);
    RzCombo_DBType->setObjectName(QStringLiteral("RzCombo_DBType"));
    Bit_CreateCo = namedButton(QStringLiteral("Bit_CreateCo"), QStringLiteral("ساخت شرکت جدید"), RzGroupBox1);
    auto *group = new QGridLayout(RzGroupBox1);
    group->addWidget(RzRadio_Win, 0, 0);
    group->addWidget(RzRadio_App, 0, 1);
    group->addWidget(Label_DBType, 1, 0);
    group->addWidget(RzCombo_DBType, 1, 1);
    group->addWidget(Bit_CreateCo, 2, 0, 1, 2);

    Label013 = namedLabel(QStringLiteral("Label013"), kIdle, panel);
    Label19 = namedLabel(QStringLiteral("Label19"), QStringLiteral("--"), panel);
    Bit_Enter = namedButton(QStringLiteral("Bit_Enter"), QStringLiteral("ورود "), panel);
    Bit_Close = namedButton(QStringLiteral("Bit_Close"), QStringLiteral("بستن"), panel);
    Bit_NewRow = namedButton(QStringLiteral("Bit_NewRow"), QStringLiteral("ردیف جدید"), panel);
    Bit_EditRow = namedButton(QStringLiteral("Bit_EditRow"), QStringLiteral("ویرایش ردیف"), panel);
    // Deletion is reached through the grid's menu; the button stays out of sight.
    Bit_DelRow = namedButton(QStringLiteral("Bit_DelRow"), QStringLiteral("حذف ردیف"), panel);
    Bit_DelRow->hide();

    auto *rows = new QHBoxLayout;
    rows->addWidget(Bit_NewRow);
    rows->addWidget(Bit_EditRow);
    rows->addStretch(1);
    rows->addWidget(Bit_Enter);
    rows->addWidget(Bit_Close);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RzGroupBox1);
    layout->addWidget(Label013);
    layout->addWidget(Label19);
    layout->addLayout(rows);
    return panel;
}

// Both panel builders come first because setLoginMode, called last, writes to the grid headings,
// labels and combo they create. The overlay panels are direct children of the form, which
// placePanel relies on for its coordinates.
void TForm_SelCo_Fr_Grid::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildListPanel(), 1);
    layout->addWidget(buildButtonPanel());

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(QStringLiteral("ورود به شرکت"), this, &TForm_SelCo_Fr_Grid::Bit_EnterClick);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QStringLiteral("ردیف جدید"));   // no action, as delivered
    PopupMenu1->addAction(QStringLiteral("ویرایش ردیف"), this, &TForm_SelCo_Fr_Grid::Bit_EditRowClick);
    PopupMenu1->addAction(QStringLiteral("حذف ردیف"), this, &TForm_SelCo_Fr_Grid::Bit_DelRowClick);
    PopupMenu1->addAction(QStringLiteral("خط فرمان"), this, &TForm_SelCo_Fr_Grid::N6Click);

    // The panels lie over the list when shown.
    Panel_EdStringGrid = new CompanyRowEditor(this);
    Panel_CreateCompany = new CompanyCreationPanel(this);
    Panel2Command4SqlConnection = new SqlCommandPanel(this);
    // The casts give the braced list one element type; three different pointer types would not
    // compile in a range loop.
    for (QWidget *panel : {static_cast<QWidget *>(Panel_EdStringGrid), static_cast<QWidget *>(Panel_CreateCompany),
                           static_cast<QWidget *>(Panel2Command4SqlConnection)})
        panel->hide();
    setLoginMode(LoginMode::Windows);
}

void TForm_SelCo_Fr_Grid::wireUi()
{
    connect(Bit_Enter, &QPushButton::clicked, this, &TForm_SelCo_Fr_Grid::Bit_EnterClick);
    connect(Bit_Close, &QPushButton::clicked, this, &TForm_SelCo_Fr_Grid::Bit_CloseClick);
    connect(Bit_NewRow, &QPushButton::clicked, this, &TForm_SelCo_Fr_Grid::Bit_NewRowClick);
    connect(Bit_EditRow, &QPushButton::clicked, this, &TForm_SelCo_Fr_Grid::Bit_EditRowClick);
    connect(Bit_DelRow, &QPushButton::clicked, this, &TForm_SelCo_Fr_Grid::Bit_DelRowClick);
    connect(Bit_CreateCo, &QPushButton::clicked, this, &TForm_SelCo_Fr_Grid::Bit_CreateCoClick);
    connect(Speed_AddFileNameA4, &QPushButton::clicked, this, &TForm_SelCo_Fr_Grid::pickListFile);
    // A switch of mode toggles both radio buttons, one off and one on. Acting only on the one
    // switched on makes setLoginMode run once for the new mode.
    connect(RzRadio_Win, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setLoginMode(LoginMode::Windows);
    });
    connect(RzRadio_App, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setLoginMode(LoginMode::Cloud);
    });
    connect(DBGridEh1, &QTableWidget::itemSelectionChanged, this, &TForm_SelCo_Fr_Grid::gridRowChanged);
    // The cell's row and column are dropped: entering works on the current record of m_list, which
    // gridRowChanged has already set from the selection.
    connect(DBGridEh1, &QTableWidget::cellDoubleClicked, this, [this] { Bit_EnterClick(); });
    // The position arrives in viewport coordinates, so it is mapped from the viewport and not from
    // the table, whose header would shift the menu.
    connect(DBGridEh1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(DBGridEh1->viewport()->mapToGlobal(pos)); });
    // Lets eventFilter see the grid's key presses before the grid does, so that Enter can open the
    // company.
    DBGridEh1->installEventFilter(this);

    CompanyRowEditor *ed = Panel_EdStringGrid;
    connect(ed->Bit_EditNewGridCo, &QPushButton::clicked, this, &TForm_SelCo_Fr_Grid::Bit_EditNewGridCoClick);
    connect(ed->BitBtn_EdTSDB, &QPushButton::clicked, this, &TForm_SelCo_Fr_Grid::BitBtn_EdTSDBClick);
    connect(ed->Bit_EdServerCompanies, &QPushButton::clicked, this, &TForm_SelCo_Fr_Grid::Bit_EdServerCompaniesClick);
    // Keeps the row editor's fields in step with the provider. The signal also fires while
    // setLoginMode clears and refills the combo, so postgresChosen is briefly asked with index -1.
    connect(RzCombo_DBType, &QComboBox::currentIndexChanged, this, [this] { Panel_EdStringGrid->showServerForm(postgresChosen()); });
    // Only the focus is moved here; hiding the panel is left to the callback given to the watcher
    // below.
    connect(ed->Bit_Cancel, &QPushButton::clicked, this, [this] { DBGridEh1->setFocus(); });
    new FocusLeaveWatcher(ed, [this] { Panel_EdStringGridExit(); });

    CompanyCreationPanel *cr = Panel_CreateCompany;
    connect(cr->BitBtn_TSDB, &QPushButton::clicked, this, &TForm_SelCo_Fr_Grid::BitBtn_TSDBClick);
    connect(cr->BitBtn_CrCoRun, &QPushButton::clicked, this, &TForm_SelCo_Fr_Grid::BitBtn_CrCoRunClick);
    connect(cr->BitBtn_CrCoClose, &QPushButton::clicked, this, &TForm_SelCo_Fr_Grid::BitBtn_CrCoCloseClick);
    // Leaving the panel during a run is ignored by Panel_CreateCompanyExit.
    new FocusLeaveWatcher(cr, [this] { Panel_CreateCompanyExit(); });

    SqlCommandPanel *sql = Panel2Command4SqlConnection;
    connect(sql->Bit_TsDB4Command2Sql, &QPushButton::clicked, this, &TForm_SelCo_Fr_Grid::Bit_TsDB4Command2SqlClick);
    connect(sql->Bit_Command2Sql_SqlRun, &QPushButton::clicked, this, &TForm_SelCo_Fr_Grid::Bit_Command2Sql_SqlRunClick);
    connect(sql->Bit_CommandClose, &QPushButton::clicked, this, [this] { DBGridEh1->setFocus(); });
    new FocusLeaveWatcher(sql, [this] { Panel2Command4SqlConnectionExit(); });
}

void TForm_SelCo_Fr_Grid::placePanel(QWidget *panel)
{
    // The grid's parent is the whole list panel, with the path line and title. It and the overlay
    // panels are children of the same form, so its x and y can be used for them unchanged.
    const QWidget *list = DBGridEh1->parentWidget();
    // Never below the form's foot: a panel taller than the room scrolls, its
    // buttons stay in view.
    const int room = height() - list->y() - layout()->contentsMargins().bottom();
    // The panel is at least as tall as the list and grows to its size hint. With a form 600 high,
    // a list at y 9 and a bottom margin of 9, room is 582: a hint of 650 is cut to 582 if
    // scrollBody succeeds, and otherwise stays 650.
    int panelHeight = qMax(list->height(), panel->sizeHint().height());
    if (panelHeight > room && ScreenFit::scrollBody(panel))
        panelHeight = room;
    panel->setGeometry(list->x(), list->y(), list->width(), panelHeight);
    panel->raise();
    panel->show();
}

// ---------------------------------------------------------------- showing

void TForm_SelCo_Fr_Grid::showEvent(QShowEvent *event)
{
    // The setup in FormShow belongs to every show event, not just the first, so returning to this
    // form reads the settings and the list again.
    QDialog::showEvent(event);
    FormShow();
}

void TForm_SelCo_Fr_Grid::openFiles()
{
    const QString folder = m_pro.DetailsApp.ExtractFileAddress;
    // The creator was built on m_files, and m_files on m_box. They are dropped in reverse order
    // before the box is replaced, so neither outlives what it was given.
    m_creator.reset();
    m_files.reset();
    m_box = std::make_unique<SecretBox>(QDir(folder).filePath(InstallationSettings::keyFileName()));
    // If loading throws, the assignment does not happen: m_installation keeps its previous values,
    // or its defaults on a first show, and the form still opens after the error is reported.
    try {
        m_installation = InstallationSettings::load(folder, *m_box);
    } catch (const std::exception &e) {
        m_prompts.reportError(&e, false, QStringLiteral("Can Not Read Installation Settings"),
                              QStringLiteral("FormShow"));
    }
    m_files = std::make_unique<CompanyFormFiles>(
        folder, *m_box, [this](const std::exception *error, const QString &english, const QString &where) {
            m_prompts.reportError(error, false, english, where);
        });
    m_creator = std::make_unique<CompanyCreator>(m_pro, m_con, *m_files, m_installation);
    m_creator->prompts = m_prompts;
    // The hooks carry the creator's progress and result texts to the creation panel. They are set
    // again here because each show makes a new creator.
    CompanyCreationPanel *cr = Panel_CreateCompany;
    m_creator->hooks.result = [cr](const QString &text) { cr->Label_CreateRersult->setText(text); };
    m_creator->hooks.serverTest = [cr](const QString &text) { cr->Label_TSDB->setText(text); };
    m_creator->hooks.bar = [cr](int bar, int percent) { cr->setBar(bar, percent); };
}

// Order matters: the files are opened before the list is located, the list is loaded before the
// saved choices are restored, and the hint comes last.
void TForm_SelCo_Fr_Grid::FormShow()
{
    Panel_CreateCompany->hide();
    Panel_EdStringGrid->hide();
    Panel2Command4SqlConnection->hide();
    // Blocks changeListPath until the list of this show has been loaded; it is set back to true
    // after loadList.
    TS4Save_MemTb4Comp = false;
    setWindowTitle(QStringLiteral("وردا حسابگر"));
    Label013->setText(kIdle);
    Label19->setText(QStringLiteral("--"));
    // m_mainForm is a QPointer, so this test also covers a main form that has been destroyed since
    // it was set.
    if (m_mainForm)
        m_mainForm->setEnabled(false);
    m_con.Connection_Sql.clear();
    // Refills the provider combo for the mode the radio buttons show, which leaves the third
    // provider selected. restoreChoices replaces that with the saved one.
    setLoginMode(cloudMode() ? LoginMode::Cloud : LoginMode::Windows);
    openFiles();
    m_listPath = m_files->locateList();
    Ed_CompSetting->setText(m_listPath);
    loadList();
    TS4Save_MemTb4Comp = true;
    DBGridEh1->setFocus();
    restoreChoices();
    // Comes after restoreChoices, since setLoginMode, which may run there, resets Label013 and
    // would wipe the hint.
    if (m_listOpen && m_list.holdsOnlyPlaceholder())
        showHint(createCompanyHint());
}

QString TForm_SelCo_Fr_Grid::createCompanyHint()
{
    return QStringLiteral("برای کار با نرم افزار، شرکت خود را بسازید");
}

QString TForm_SelCo_Fr_Grid::damagedListText()
{
    return QStringLiteral("فایل فهرست شرکت ها آسیب دیده است و خوانده نشد؛ فایل دیگری برگزینید");
}

void TForm_SelCo_Fr_Grid::showHint(const QString &text)
{
    Label013->setText(text);
}

// Reads the file at m_listPath into m_list and redraws the grid. An unreadable file gives an empty
// list with m_listOpen false, which is the state saveList checks before writing.
void TForm_SelCo_Fr_Grid::loadList()
{
    const auto loaded = m_files->loadList(m_listPath);
    m_listOpen = loaded.has_value();
    m_list = m_listOpen ? loaded->list : CompanyList();
    // Passwords that cannot be opened do not reject the list: the problem is reported and the
    // companies are still shown.
    if (m_listOpen && !loaded->unreadablePasswords.isEmpty())
        m_prompts.reportError(nullptr, false,
                              QStringLiteral("Passwords that do not open with this installation's key: ")
                                  + loaded->unreadablePasswords.join(QStringLiteral(", ")),
                              QStringLiteral("LoadCompanyList"));
    // A readable file without records gets one blank row with the installation's default login,
    // saved at once. fillGrid does not show this row. The m_listOpen test keeps a damaged file
    // from being treated as an empty one.
    if (m_listOpen && m_list.IsEmpty()) {
        m_list.appendPlaceholder(m_installation.NewRowLogin, m_installation.NewRowPassword);
        saveList();
    }
    if (!m_listOpen)
        showHint(damagedListText());
    fillGrid();
}

// A list that could not be read stays as it is on disk: writing the form's
// empty list over it would lose every company it still holds.
void TForm_SelCo_Fr_Grid::saveList()
{
    if (m_listOpen)
        m_files->saveList(m_list, m_listPath);
}

void TForm_SelCo_Fr_Grid::restoreChoices()
{
    const CompanyFormFiles::Choices choices = m_files->restoreChoices(m_listOpen);
    // The mode is optional; without a saved one the form keeps the current mode. setLoginMode is
    // called directly as well, because a radio button that already has the right state emits no
    // toggled signal.
    if (choices.cloud) {
        RzRadio_App->setChecked(*choices.cloud);
        RzRadio_Win->setChecked(!*choices.cloud);
        setLoginMode(*choices.cloud ? LoginMode::Cloud : LoginMode::Windows);
    }
    // Must follow setLoginMode, which refills the combo and selects index 2 whatever was chosen
    // before.
    RzCombo_DBType->setCurrentIndex(choices.providerIndex);
    // setRecNo changes only the list, so the grid is filled again to move its selection to the
    // saved record.
    if (choices.currentRow) {
        m_list.setRecNo(*choices.currentRow);
        fillGrid();
    }
}

void TForm_SelCo_Fr_Grid::saveChoices()
{
    // m_files is null until the form has been shown, and then there is nothing to save. A list
    // that is not open is recorded with row 0, meaning no current record.
    if (m_files)
        m_files->saveChoices(cloudMode(), RzCombo_DBType->currentIndex(), m_listOpen ? m_list.RecNo() : 0);
}

void TForm_SelCo_Fr_Grid::changeListPath(const QString &path)
{
    // Ignores an empty path, the path already in use, and calls made while FormShow is still
    // loading.
    if (!TS4Save_MemTb4Comp || path.isEmpty() || path == m_listPath)
        return;
    m_listPath = path;
    Ed_CompSetting->setText(path);
    // The new path is recorded before the list is read, so the choice is kept even if that file
    // turns out to be unreadable.
    m_files->recordListPath(path);
    loadList();
    DBGridEh1->setFocus();
}

void TForm_SelCo_Fr_Grid::pickListFile()
{
    QFileDialog dialog(this, QStringLiteral("فایل مشخصات شرکت ها"), m_pro.DetailsApp.ExtractFileAddress,
                       QStringLiteral("Config (*.cnf)"));
    dialog.selectFile(QStringLiteral("CompConfig.cnf"));
    // The dialog runs in save mode, which accepts a name that is not on disk yet. Without this
    // option, picking an existing list would ask whether to replace it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    DialogOwner::adopt(&dialog, this);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        changeListPath(dialog.selectedFiles().constFirst());
}

// ---------------------------------------------------------------- mode and grid

bool TForm_SelCo_Fr_Grid::cloudMode() const
{
    // The radio button is the one place the mode is kept; setLoginMode only adapts the other
    // widgets and does not touch the radio buttons.
    return RzRadio_App->isChecked();
}

void TForm_SelCo_Fr_Grid::setLoginMode(LoginMode::Mode mode)
{
    Label013->setText(kIdle);
    // The title holds two texts split by a bar. With "A|B", A goes above the grid and B becomes
    // the heading of the third column.
    const QString title = LoginMode::serverColumnTitle(mode);
    Label_GridTitle->setText(title.section(QLatin1Char('|'), 0, 0));
    DBGridEh1->setHorizontalHeaderLabels(
        {QStringLiteral("نام شرکت"), QStringLiteral("شناسه"), title.section(QLatin1Char('|'), 1)});
    Label_DBType->setText(LoginMode::providerLabel(mode));
    RzCombo_DBType->clear();
    const QStringList items = LoginMode::providerItems(mode);
    // Each item carries its provider value as data, so providerValues must have at least as many
    // entries as the items of the mode.
    for (int i = 0; i < items.size(); ++i)
        RzCombo_DBType->addItem(items.at(i), LoginMode::providerValues().at(i));
    // Every change of mode ends on the third provider. A caller that wants another one has to
    // select it after this call.
    RzCombo_DBType->setCurrentIndex(2);
    // Cloud mode does not hide the button; Bit_CreateCoClick answers there with a message.
    if (mode == LoginMode::Windows)
        Bit_CreateCo->setVisible(true);
}

void TForm_SelCo_Fr_Grid::fillGrid()
{
    // Changing rows and the current cell emits selection signals. The flag makes gridRowChanged
    // ignore them, as they would otherwise overwrite the current record of m_list with the grid's
    // passing state.
    m_fillingGrid = true;
    // The blank row a first start keeps in the list file is no company to enter.
    DBGridEh1->setRowCount(m_list.holdsOnlyPlaceholder() ? 0 : m_list.RecordCount());
    const QStringList columns = {QStringLiteral("CompName"), QStringLiteral("CompID"), QStringLiteral("CompServer")};
    // setItem takes ownership of the new item and deletes the one it replaces, so refilling does
    // not pile up items.
    for (int row = 0; row < DBGridEh1->rowCount(); ++row)
        for (int col = 0; col < columns.size(); ++col)
            DBGridEh1->setItem(row, col,
                               new QTableWidgetItem(DirectionalIsolate::forDisplay(m_list.text(row, columns.at(col)))));
    // Records count from 1 and grid rows from 0: record 3 selects row 2. Record 0 means there is
    // no current record, and no cell is chosen.
    if (m_list.RecNo() > 0)
        DBGridEh1->setCurrentCell(m_list.RecNo() - 1, 0);
    m_fillingGrid = false;
}

void TForm_SelCo_Fr_Grid::gridRowChanged()
{
    if (m_fillingGrid)
        return;
    // An empty selection leaves the current record as it was. Otherwise the grid row is turned
    // into a record number, so row 0 becomes record 1.
    const QList<QTableWidgetItem *> selected = DBGridEh1->selectedItems();
    if (!selected.isEmpty())
        m_list.setRecNo(selected.constFirst()->row() + 1);
}

bool TForm_SelCo_Fr_Grid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGridEh1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Covers both the main Enter key and the one on the keypad. Returning true keeps the key
        // from reaching the grid as well.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Bit_EnterClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

CompanyEntry::Row TForm_SelCo_Fr_Grid::currentRow() const
{
    return m_list.currentRow();
}

bool TForm_SelCo_Fr_Grid::currentRowUsable() const
{
    // The record number is tested first, so the row is only read and judged when there is a
    // current record.
    return m_list.RecNo() > 0 && CompanyEntry::canEnter(currentRow());
}

// ---------------------------------------------------------------- entering

void TForm_SelCo_Fr_Grid::Bit_EnterClick()
{
    Label19->setText(QStringLiteral("--"));
    // Label19 turns red for the attempt and goes back to black at the end. A refused entry returns
    // before that and leaves it red.
    setLabelColour(Label19, Qt::red);
    if (!currentRowUsable()) {
        showHint(m_list.holdsOnlyPlaceholder() ? createCompanyHint()
                                               : QStringLiteral("برای ورود، شرکتی از فهرست انتخاب کنید"));
        return;
    }
    // fill writes the company's data to the shared records first; the provider selected in the
    // combo is then applied to the same Detail4Sql.
    CompanyEntry::fill(currentRow(), cloudMode(), m_installation.HostedLogin, m_installation.HostedPassword,
                       m_pro.Detail4Sql, m_pro.DetailsApp);
    CompanyEntry::chooseProvider(RzCombo_DBType->currentIndex(), m_pro.Detail4Sql);
    // Saved before the login form opens, so the chosen company and provider are remembered even if
    // the user does not log in.
    saveChoices();
    // Calling an empty std::function throws, so a form without a login callback just fills the
    // records.
    if (showLoginForm)
        showLoginForm();
    setLabelColour(Label19, Qt::black);
}

// ---------------------------------------------------------------- keeping the list

void TForm_SelCo_Fr_Grid::Bit_NewRowClick()
{
    // Tells Bit_EditNewGridCoClick to append a record; with true it overwrites the current one.
    Ts4EditRow = false;
    CompanyRowEditor *ed = Panel_EdStringGrid;
    ed->Ed_EdCompanyName->clear();
    ed->Ed_EdCompanyID->clear();
    ed->Ed_EdCompanySrv->clear();
    ed->Ed_EdSqlUserName->setText(m_installation.NewRowLogin);
    ed->Ed_EdSqlUserPass->setText(m_installation.NewRowPassword);
    // A server's own login replaces the embedded defaults.
    if (postgresChosen()) {
        ed->Ed_EdSqlUserName->clear();
        ed->Ed_EdSqlUserPass->clear();
    }
    ed->showServerForm(postgresChosen());
    // Drops the companies offered by an earlier query, which may belong to another server.
    ed->offerServerCompanies({});
    ed->Label_EdLocalPcName->setText(DirectionalIsolate::leftToRight(m_pro.DetailsApp.LocalCompName));
    ed->Label_EdTSDB->setText(kConnectionTestTitle);
    placePanel(ed);
    // placePanel has to size the editor first. The top is then at most 200 and never negative: in
    // a form 600 high, an editor of 300 goes to 200, one of 450 to 150 and one of 700 to 0.
    ed->move(ed->x(), qMin(200, qMax(0, height() - ed->height())));
    ed->Ed_EdCompanyName->setFocus();
}

void TForm_SelCo_Fr_Grid::Bit_EditRowClick()
{
    if (!currentRowUsable())
        return;
    // Saving will now replace the current record. The fields below are copies, so leaving the
    // editor without saving does not change the list.
    Ts4EditRow = true;
    const CompanyEntry::Row row = currentRow();
    CompanyRowEditor *ed = Panel_EdStringGrid;
    ed->Ed_EdCompanyName->setText(row.name.trimmed());
    ed->Ed_EdCompanyID->setText(row.id.trimmed());
    ed->Ed_EdCompanySrv->setText(row.server.trimmed());
    ed->Ed_EdSqlUserName->setText(row.user.trimmed());
    ed->Ed_EdSqlUserPass->setText(row.password.trimmed());
    ed->showServerForm(postgresChosen());
    ed->offerServerCompanies({});
    ed->Label_EdLocalPcName->setText(DirectionalIsolate::leftToRight(m_pro.DetailsApp.LocalCompName));
    ed->Label_EdTSDB->setText(kConnectionTestTitle);
    placePanel(ed);
    // Same rule as for a new row with a limit of 175: a form 600 high and an editor of 350 give
    // 250, cut to 175.
    ed->move(ed->x(), qMin(175, qMax(0, height() - ed->height())));
    ed->Ed_EdCompanyName->setFocus();
}

// The editor's values, trimmed and written back, the id padded to four.
CompanyEntry::Row TForm_SelCo_Fr_Grid::editorRow()
{
    // Trimming happens in the fields themselves, so the user sees the very values that are tested
    // or saved.
    CompanyRowEditor *ed = Panel_EdStringGrid;
    for (QLineEdit *e : {ed->Ed_EdCompanyName, ed->Ed_EdCompanyID, ed->Ed_EdCompanySrv, ed->Ed_EdSqlUserName,
                         ed->Ed_EdSqlUserPass})
        e->setText(e->text().trimmed());
    // An empty id stays empty, so that padding does not make a missing id look like one that was
    // typed.
    if (!ed->Ed_EdCompanyID->text().isEmpty())
        ed->Ed_EdCompanyID->setText(CompanyId::padded(ed->Ed_EdCompanyID->text()));
    return {ed->Ed_EdCompanyName->text(), ed->Ed_EdCompanyID->text(), ed->Ed_EdCompanySrv->text(),
            ed->Ed_EdSqlUserName->text(), ed->Ed_EdSqlUserPass->text()};
}

void TForm_SelCo_Fr_Grid::Bit_EditNewGridCoClick()
{
    const CompanyEntry::Row row = editorRow();
    // Saving also demands a user name and password, beyond what canEnter asks. If something is
    // missing the editor stays open with its contents.
    if (!CompanyEntry::canEnter(row) || row.user.isEmpty() || row.password.isEmpty())
        return;
    // append supplies the record that setCurrentRow then fills. An empty list needs one even in
    // edit mode, as there is nothing to overwrite.
    if (!Ts4EditRow || m_list.IsEmpty())
        m_list.append();
    m_list.setCurrentRow(row);
    saveList();
    fillGrid();
    DBGridEh1->setFocus();
}

void TForm_SelCo_Fr_Grid::Bit_DelRowClick()
{
    // Nothing is removed without a current record or when its id is empty.
    if (m_list.RecNo() == 0 || m_list.current(QStringLiteral("CompID")).isEmpty())
        return;
    // remove counts from 0, so record 3 is removed as index 2.
    m_list.remove(m_list.RecNo() - 1);
    saveList();
    fillGrid();
}

void TForm_SelCo_Fr_Grid::BitBtn_EdTSDBClick()
{
    CompanyRowEditor *ed = Panel_EdStringGrid;
    ed->Label_EdTSDB->setText(kIdle);
    const CompanyEntry::Row row = editorRow();
    const int provider = RzCombo_DBType->currentIndex();
    // The id is not required here, but name, server, user, password and one of the three
    // providers, index 0 to 2, are.
    if (row.name.isEmpty() || row.user.isEmpty() || row.password.isEmpty() || row.server.isEmpty() || provider < 0
        || provider > 2)
        return;
    TDetails4Sql &sql = m_pro.Detail4Sql;
    CompanyEntry::chooseProvider(provider, sql);
    // The test leaves its id, provider and catalogue in the shared Detail4Sql. The catalogue is
    // the prefix followed by the id: prefix "Db" and id "0012" give "Db0012".
    sql.IDUnit_Co = row.id;
    sql.Initial_Catalog = sql.Part01_InitialCatalog + row.id;
    // Built from the editor's fields and not from the list, so a row can be tested before it is
    // saved.
    const DatabaseServer server(sql.Provider4Sql, row.server, row.user, row.password, m_pro.DetailsApp.DataBaseFolder);
    ed->Label_EdTSDB->setText(ConnectionCheck::text(ConnectionCheck::check(server, sql.Initial_Catalog)));
}

// The companies of the server typed in the editor, for a workstation that
// joins one made elsewhere.
void TForm_SelCo_Fr_Grid::Bit_EdServerCompaniesClick()
{
    CompanyRowEditor *ed = Panel_EdStringGrid;
    ed->Label_EdTSDB->setText(kIdle);
    const CompanyEntry::Row row = editorRow();
    const QString provider = DatabaseServer::providerOfIndex(RzCombo_DBType->currentIndex());
    // A user name may be left out only for a server on this computer.
    if (provider.isEmpty() || (!DatabaseServer::namesThisComputer(row.server) && row.user.isEmpty()))
        return;
    const DatabaseServer server(provider, row.server, row.user, row.password, m_pro.DetailsApp.DataBaseFolder);
    try {
        const QStringList ids = ServerCompanies::ids(server, m_con.registry(), m_pro.Detail4Sql.Part01_InitialCatalog);
        ed->offerServerCompanies(ids);
        ed->Label_EdTSDB->setText(ids.isEmpty() ? QStringLiteral("شرکتی روی این سرور نیست")
                                                : QStringLiteral("شرکت های سرور: %1").arg(ids.size()));
        if (!ids.isEmpty())
            ed->RzCombo_EdServerCompanies->showPopup();
    } catch (const std::exception &) {
        // When the listing fails, the offer is emptied and a connection check without a catalogue
        // supplies the text that tells the user what went wrong.
        ed->offerServerCompanies({});
        ed->Label_EdTSDB->setText(ConnectionCheck::text(ConnectionCheck::check(server, QString())));
    }
}

bool TForm_SelCo_Fr_Grid::postgresChosen() const
{
    // Cloud mode gives false whatever the combo shows. In Windows mode the provider at the combo's
    // index decides.
    return !cloudMode()
           && DatabaseServer::engineFor(DatabaseServer::providerOfIndex(RzCombo_DBType->currentIndex()), QString())
                  == SqlDialect::Engine::Postgres;
}

void TForm_SelCo_Fr_Grid::Panel_EdStringGridExit()
{
    // Only hides the editor; whatever was typed and not saved stays out of the list.
    Panel_EdStringGrid->hide();
}

// ---------------------------------------------------------------- creating a company

QString TForm_SelCo_Fr_Grid::solarYear() const
{
    // Uses the program's own date if it parses, taking its first four characters: "1403/05/12"
    // gives "1403". Otherwise the year comes from the calendar's current date.
    const QString today = m_pro.DetailsApp.Tarikh_Main;
    if (!SolarCalendar::parse(today).isNull())
        return today.left(4);
    return QString::number(SolarCalendar::today().year);
}

void TForm_SelCo_Fr_Grid::Bit_CreateCoClick()
{
    if (cloudMode()) {
        Label013->setText(QStringLiteral("فقط در بستر ویندوز میتوانید شرکت بسازید"));
        return;
    }
    CompanyCreationPanel *cr = Panel_CreateCompany;
    Label19->setText(kIdle);
    cr->Label_LocalPcName->setText(DirectionalIsolate::leftToRight(m_pro.DetailsApp.LocalCompName));
    // No run is going on yet, so the panel may be closed and a run may be started.
    Ts4CanCloseCrDB = true;
    cr->setBusy(false);
    const int provider = RzCombo_DBType->currentIndex();
    if (DatabaseServer::providerOfIndex(provider).isEmpty()) {
        Label19->setText(QStringLiteral("نسخه پایگاه داده را مشخص نمایید"));
        return;
    }
    // The server search is given only m_pro, so the provider has to be stored there before it
    // starts.
    m_pro.Detail4Sql.Provider4Sql = DatabaseServer::providerOfIndex(provider);
    QStringList servers;
    DatabaseServices(m_pro).Pro_ListAvailableSQLServers(servers);
    // Without a server to offer, the panel is not opened at all and the message appears under the
    // list.
    if (servers.isEmpty()) {
        Label19->setText(QStringLiteral("راه انداز پایگاه داده ای پیدا نشد"));
        return;
    }
    cr->offerServers(servers, m_pro.DetailsApp.LocalCompName);
    cr->copyProviders(RzCombo_DBType);
    cr->reset(m_installation.NewRowLogin, m_installation.NewRowPassword, solarYear());
    cr->showServerForm(postgresChosen());
    cr->setFirstUserPassword(m_installation.FirstUserPassword);
    // Placed after the fields are filled and the server form is chosen, because placePanel
    // measures the panel's size hint.
    placePanel(cr);
    cr->Ed_CrCompanyName->setFocus();
}

bool TForm_SelCo_Fr_Grid::BitBtn_TSDBClick()
{
    // The outcome text reaches the panel through the serverTest hook set in openFiles; the caller
    // gets the plain result.
    return m_creator->PRO_Ts4ConnectNewDB(Panel_CreateCompany->request());
}

void TForm_SelCo_Fr_Grid::BitBtn_CrCoRunClick()
{
    // The flag is false during a run. It stops a second click from starting another one and makes
    // both the close button and a loss of focus leave the panel open.
    if (!Ts4CanCloseCrDB)
        return;
    Ts4CanCloseCrDB = false;
    CompanyCreationPanel *cr = Panel_CreateCompany;
    cr->setBusy(true);
    CompanyCreationRequest request = cr->request();
    // The login mode belongs to this form and not to the panel, so it is added to the request
    // here.
    request.cloud = cloudMode();
    const bool made = m_creator->run(request, m_list, m_listPath);
    // The request and the grid are shown again whether or not the company was made.
    cr->showRequest(request);
    cr->setBusy(false);
    // Must be true again before BitBtn_CrCoCloseClick below, which otherwise returns without
    // closing.
    Ts4CanCloseCrDB = true;
    fillGrid();
    if (!made) {
        // The reason for a failure is read from the end of the result text that the hook wrote to
        // the label. For this code the user is taken back to the company name.
        if (cr->Label_CreateRersult->text().endsWith(QStringLiteral("-511")))
            cr->Ed_CrCompanyName->setFocus();
        return;
    }
    // While this file lies in the program's folder, the panel stays open after a successful run
    // instead of closing by itself.
    const bool maintenance = QFileInfo::exists(QDir(m_pro.DetailsApp.ExtractFileAddress).filePath(QStringLiteral("UpSpTb.Ocx")));
    if (!maintenance)
        BitBtn_CrCoCloseClick();
}

void TForm_SelCo_Fr_Grid::BitBtn_CrCoCloseClick()
{
    if (!Ts4CanCloseCrDB)
        return;
    // Moving the focus may already have closed the panel through its watcher. The visibility test
    // closes it if not, and avoids calling leave a second time.
    DBGridEh1->setFocus();
    if (Panel_CreateCompany->isVisible())
        Panel_CreateCompanyExit();
}

void TForm_SelCo_Fr_Grid::Panel_CreateCompanyExit()
{
    if (!Ts4CanCloseCrDB)
        return;
    // The creator exists only after the form has been shown; it is told to leave before the panel
    // disappears.
    if (m_creator)
        m_creator->leave();
    Panel_CreateCompany->hide();
}

// ---------------------------------------------------------------- SQL command panel

void TForm_SelCo_Fr_Grid::N6Click()
{
    const CompanyRow row = currentRow();
    // The pointer refers to the local row and is valid only during this call. Without a usable
    // company the panel gets null.
    Panel2Command4SqlConnection->open(currentRowUsable() ? &row : nullptr, m_installation.CommandPanelPassword);
    placePanel(Panel2Command4SqlConnection);
    Panel2Command4SqlConnection->Memo2Command4SqlConnection->setFocus();
}

void TForm_SelCo_Fr_Grid::Bit_TsDB4Command2SqlClick()
{
    const int provider = RzCombo_DBType->currentIndex();
    if (DatabaseServer::providerOfIndex(provider).isEmpty())
        return;
    CompanyEntry::chooseProvider(provider, m_pro.Detail4Sql);
    const QString id = m_list.current(QStringLiteral("CompID")).trimmed();
    // A valid id gives the company's catalogue, prefix plus id. Otherwise the name stays empty and
    // the test is made without a company database.
    const QString catalog = CompanyId::isValid(id) ? m_pro.Detail4Sql.Part01_InitialCatalog + id : QString();
    Panel2Command4SqlConnection->test(m_pro.Detail4Sql.Provider4Sql, m_pro.DetailsApp.DataBaseFolder, catalog);
}

void TForm_SelCo_Fr_Grid::Bit_Command2Sql_SqlRunClick()
{
    Panel2Command4SqlConnection->run();
}

void TForm_SelCo_Fr_Grid::Panel2Command4SqlConnectionExit()
{
    // What the panel holds is dropped each time it is left, before it is hidden; closeEvent does
    // the same for a form closed while the panel is open.
    Panel2Command4SqlConnection->forget();
    Panel2Command4SqlConnection->hide();
}

// ---------------------------------------------------------------- ending

void TForm_SelCo_Fr_Grid::Bit_CloseClick()
{
    // Saved here because exit stops the event loop without sending close events, so closeEvent
    // cannot be relied on for it.
    saveChoices();
    QCoreApplication::exit(0);
}

void TForm_SelCo_Fr_Grid::closeEvent(QCloseEvent *event)
{
    // The base closeEvent is not called: it goes through reject() and ignores the event if the
    // dialog is still visible afterwards, which would keep the form open.
    saveChoices();
    Panel2Command4SqlConnection->forget();
    // Past reject(), which refuses Esc, so a close by the program ends the form.
    QDialog::done(QDialog::Rejected);
    event->accept();
}

void TForm_SelCo_Fr_Grid::reject()
{
    // Esc does not close the form: it is left through its buttons.
}

void TForm_SelCo_Fr_Grid::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    // pos() and move() both count from the window frame, so the two top left corners coincide.
    // Before setMainForm there is no window to move.
    if (m_mainForm)
        m_mainForm->move(pos());
}
