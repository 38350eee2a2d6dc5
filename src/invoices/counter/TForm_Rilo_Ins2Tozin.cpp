/*
 * Shows the goods that can be sent to a shop scale and starts the load at a chosen price level.
 * Each showing reads the list afresh into m_rows, which the grid, menu, printout and export all
 * share; closing the window closes it. Bit_LoadClick hands ScaleLoadRun a set of hooks for
 * progress, waiting, the database call and logging. Because waiting runs an event loop, user input
 * can arrive in the middle of a load, and m_loading is the flag that holds off a second load or a
 * close until the first has ended.
 */
#include "invoices/counter/TForm_Rilo_Ins2Tozin.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "invoices/counter/ScaleLoadRun.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/CommandRow.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kKardexCode = 6070;

// Builds a column that is read-only throughout; amount is set for the four price columns and adds
// the number format.
GridColumn column(const QString &field, const QString &title, int width, bool amount = false)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    if (amount)
        c.DisplayFormat = u"###,"_s;
    return c;
}

// PRO_Delay: the window keeps answering while it waits.
void waitStep()
{
    // The nested loop ends after 100 ms. Until then clicks, keys and close requests are delivered
    // as usual, so code that waits through it must be ready to be entered again.
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// m_list has to exist before buildUi runs, since the memory table is given its raw pointer there.
// The wait step is kept in a member and passed on to each load.
TForm_Rilo_Ins2Tozin::TForm_Rilo_Ins2Tozin(ScaleFormServices services, QWidget *parent)
    : QWidget(parent), m_s(std::move(services)), m_list(std::make_unique<DataSet>()), m_wait(waitStep)
{
    setObjectName(u"Form_Rilo_Ins2Tozin"_s);
    setWindowTitle(u"بازگذاری ترازوی فروشگاهی"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildUi();
}

// Defined here, where DataSet is a complete type, as the unique_ptr needs that to delete it.
TForm_Rilo_Ins2Tozin::~TForm_Rilo_Ins2Tozin() = default;

void TForm_Rilo_Ins2Tozin::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_rows = new MemoryTable(this);
    m_rows->setObjectName(u"MemTable4_Work"_s);
    m_rows->setDataSet(m_list.get());
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Work"_s);
    m_grid->setTable(m_rows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setGridColumns({column(u"GroupName"_s, u"کالا|گروه"_s, 120), column(u"Code"_s, u"کالا|کد"_s, 70),
                            column(u"name"_s, u"کالا|نام"_s, 180), column(u"Barcode"_s, u"کالا|بارکد"_s, 110),
                            column(u"Num4Tozin"_s, u"شماره حافظه در ترازو"_s, 80),
                            column(u"FeeLv01"_s, u"فروش یک"_s, 90, true), column(u"FeeLv02"_s, u"فروش دو"_s, 90, true),
                            column(u"FeeLv03"_s, u"فروش سه"_s, 90, true),
                            column(u"FeeLv04"_s, u"فروش چهار"_s, 90, true)});
    layout->addWidget(m_grid, 1);

    auto *level = new QHBoxLayout;
    level->addWidget(new QLabel(u"بهای فروش برای فرستادن به ترازو"_s, this));
    m_level = new QSpinBox(this);
    m_level->setObjectName(u"SpinEdit_LvFee"_s);
    // The range matches the four price columns, FeeLv01 to FeeLv04; the value is passed unchanged
    // to loadScale.
    m_level->setRange(1, 4);
    // Only typing is blocked, and the arrows still change the level. The inner line edit is looked
    // up as a child because QSpinBox does not expose it publicly.
    m_level->findChild<QLineEdit *>()->setReadOnly(true);
    level->addWidget(m_level);
    level->addStretch(1);
    layout->addLayout(level);
    layout->addWidget(buildMakers());
    auto *note = new QLabel(
        u"نکته مهم: برای بارگذاری در ترازو، کالا باید مقدار شماره حافظه در ترازو و بهای فروش داشته باشد"_s, this);
    note->setObjectName(u"Label_Note"_s);
    note->setWordWrap(true);
    layout->addWidget(note);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"ProgressBar_Load"_s);
    m_progress->setRange(0, 100);
    layout->addWidget(m_progress);

    // The commands sit in a widget of their own so that a load can disable and restore them with
    // one call.
    m_buttons = new QWidget(this);
    m_buttons->setObjectName(u"Panel_Buttons"_s);
    auto *commands = new QHBoxLayout(m_buttons);
    CommandRow::add(commands, m_buttons, {
        {"Bit_Exit", u"بستن Esc"_s, [this] { close(); }},
        {"Bit_Load", u"بارگذاری در ترازو F4"_s, [this] { Bit_LoadClick(); }},
        {"Bit_Print", u"چاپ F11"_s, [this] { Bit_PrintClick(); }},
    });
    commands->addStretch(1);
    layout->addWidget(m_buttons);
    buildMenu();
    setFixedSize(900, 600);
}

QWidget *TForm_Rilo_Ins2Tozin::buildMakers()
{
    auto *box = new QGroupBox(u"    انتخاب سازنده ترازو  "_s, this);
    box->setObjectName(u"RzGroup_Maker"_s);
    auto *ticks = new QHBoxLayout(box);
    const struct
    {
        const char *name;
        QString caption;
        bool enabled;
    } makers[] = {{"RzCheckBox_All", u"همه"_s, false},
                  {"RzCheckBox_TozinSadr", u" توزین صدر"_s, true},
                  {"RzCheckBox_Arvin", u"آروین دوساری (رادین)"_s, false},
                  {"RzCheckBox_Mahak", u"توزین توان سنجش (محک)"_s, false}};
    for (const auto &m : makers) {
        auto *tick = new QCheckBox(m.caption, box);
        // showEvent finds the TozinSadr box by this object name and uses the result without a null
        // check, so the two spellings must be changed together.
        tick->setObjectName(QString::fromLatin1(m.name));
        tick->setEnabled(m.enabled);
        ticks->addWidget(tick);
    }
    return box;
}

// The callbacks in m_s may be unset, so each goods action tests its callback before calling it.
// Editing and the kardex also need a current row, while creating goods does not: with an empty
// list it passes id 0.
void TForm_Rilo_Ins2Tozin::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(u"PopupMenu_Grid"_s);
    m_menu->addAction(u"ويرايش کالا Ctrl+F2"_s, this, [this] {
        if (currentId() > 0 && m_s.editGoods)
            m_s.editGoods(false, currentId());
    });
    m_menu->addAction(u"ساخت کالا Ctrl+Insert"_s, this, [this] {
        if (m_s.editGoods)
            m_s.editGoods(true, qMax<qint64>(0, currentId()));
    });
    m_menu->addAction(u"کاردکس این کالا Ctrl+F5"_s, this, [this] {
        if (currentId() >= 1 && m_s.route)
            m_s.route(kKardexCode, u"کاردکس کالا"_s, currentId());
    });
    m_menu->addSeparator();
    m_menu->addAction(u"خروجی به اکسل"_s, this, [this] { exportRows(); });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in viewport coordinates, so it is mapped through the
    // viewport; mapping through the grid itself would shift the menu by the header's size.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });
}

// Returns 0 for a closed or empty list, which the menu actions take as no row.
qint64 TForm_Rilo_Ins2Tozin::currentId() const
{
    if (!m_rows->Active() || m_rows->IsEmpty())
        return 0;
    return m_rows->value(u"ID"_s).toLongLong();
}

// The date comes from the environment's details and not from the system clock; the printout and
// the export both use it.
QString TForm_Rilo_Ins2Tozin::today() const
{
    return m_s.env->details().Tarikh_Main;
}

void TForm_Rilo_Ins2Tozin::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window that is closed and shown again starts over: commands enabled, bar at 0, fresh rows
    // and price level 1.
    m_buttons->setEnabled(true);
    m_progress->setValue(0);
    loadList();
    findChild<QCheckBox *>(u"RzCheckBox_TozinSadr"_s)->setChecked(true);
    m_level->setValue(1);
}

void TForm_Rilo_Ins2Tozin::loadList()
{
    // The filter and the old rows are cleared first. If configure then fails, the list stays
    // closed, and loading, printing and exporting return early on their Active checks.
    m_rows->clearFilter();
    m_rows->Close();
    if (!DataSetCatalogue(*m_s.env).configure(kListCode, *m_list))
        return;
    // Set after configure has prepared the data set and before Open runs it.
    m_list->Parameters().set(u"@YearsID_In"_s, m_s.env->details().YearsID);
    try {
        m_rows->Open();
    } catch (const std::exception &e) {
        // The exception ends here, so showEvent still goes on to set the maker tick and the price
        // level.
        m_s.env->reportError(&e, true, u"Reading the goods for the scale failed"_s, objectName());
    }
}

// Runs one load call through a local data set; the rows it may return are not read. Failure is
// signalled by throwing, in contrast to loadList, so that a missing configuration reaches
// ScaleLoadRun the same way as a failed Open.
void TForm_Rilo_Ins2Tozin::loadScale(int level)
{
    DataSet call;
    if (!DataSetCatalogue(*m_s.env).configure(kLoadCode, call))
        throw DbError(u"The scale load could not be configured"_s);
    call.setCommandTimeout(0);
    call.Parameters().set(u"@LvFee_In"_s, level);
    call.Open();
}

void TForm_Rilo_Ins2Tozin::Bit_LoadClick()
{
    if (m_loading)
        return;
    m_progress->setValue(0);
    if (!m_rows->Active() || m_rows->IsEmpty())
        return;
    // Set before run, whose wait hook can let another command or a close request in.
    // keyPressEvent, closeEvent and the test at the top of this method all rely on it.
    m_loading = true;
    m_buttons->setEnabled(false);
    ScaleLoadRun::Hooks hooks;
    hooks.progress = [this](int percent) { m_progress->setValue(percent); };
    hooks.wait = m_wait;
    hooks.load = [this](int level) { loadScale(level); };
    hooks.log = [this](const std::exception &e) {
        m_s.env->reportError(&e, false, u"بارگذاری کالا در ترازو توزین صدر"_s, objectName());
    };
    const bool loaded = ScaleLoadRun::run(m_level->value(), hooks);
    if (loaded)
        m_s.prompts->tell(u"بارگذاری داده ها انجام شد"_s, u"بارگذاری"_s, u"بستن"_s, mtInformation);
    else
        m_s.prompts->tell(u"خطا: بارگذاری داده ها انجام نشد"_s, u"خطا"_s, u"بستن"_s, mtError);
    // Released only after the outcome has been told, so the window cannot be closed or a new load
    // begun while that message is still up.
    m_buttons->setEnabled(true);
    m_loading = false;
}

void TForm_Rilo_Ins2Tozin::Bit_PrintClick()
{
    if (!m_rows->Active() || m_rows->IsEmpty())
        return;
    if (!m_s.prompts->ask(u"گزارش چاپ شود"_s, u"چاپ"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return;
    GridPrinter printer(m_grid);
    printer.setTitle(u"گزارش کالا های آماده بارگذاری در ترازوها"_s + u"\r"_s + u"تاریخ گزارش: "_s + today());
    QPrinter device(QPrinter::HighResolution);
    device.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter);
    // A result of 0 from print is treated as a failure and answered with the request to check the
    // printer.
    if (printer.print(&device) == 0)
        m_s.prompts->tell(u"خطا در فراخوانی چاپگر"_s + u"\r"_s + u"درست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s,
                          u"بازگشت"_s, mtError);
}

// Returns what the exporter returns, or an empty string when the list is closed or empty or the
// export throws; a throw is also reported.
QString TForm_Rilo_Ins2Tozin::exportRows()
{
    if (!m_rows->Active() || m_rows->IsEmpty())
        return {};
    HubEnvironment &env = *m_s.env;
    const GridExportContext context{env.sqlDetails().IDUnit_Co, env.details().NameComany, today(),
                                    env.details().Folder4Export};
    GridExporter exporter(context, this);
    // A chooser set in m_exportChooser replaces the exporter's own way of picking the file;
    // otherwise that stays in use.
    if (m_exportChooser)
        exporter.setFileChooser(m_exportChooser);
    try {
        return exporter.exportFormattedXlsx(*m_grid->dataModel(), m_grid->dataModel()->columns(), u"Stuff2Tozin"_s,
                                            QString(), u"تاریخ: "_s + today(), true);
    } catch (const std::exception &e) {
        env.reportError(&e, true, u"Exporting the goods for the scale failed"_s, objectName());
    }
    return {};
}

void TForm_Rilo_Ins2Tozin::keyPressEvent(QKeyEvent *event)
{
    // A load in progress keeps the keys idle: a second load would start
    // inside the first, and closing would leave it behind.
    if (m_loading || (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape)
        close();
    else if (event->key() == Qt::Key_F4)
        Bit_LoadClick();
    else
        QWidget::keyPressEvent(event);
}

void TForm_Rilo_Ins2Tozin::closeEvent(QCloseEvent *event)
{
    // Covers the ways of closing that bypass the disabled buttons and idle keys, such as the
    // window frame. The rows stay open while a load runs.
    if (m_loading) {
        event->ignore();
        return;
    }
    m_rows->Close();
    QWidget::closeEvent(event);
}
