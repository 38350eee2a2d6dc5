/*
 * Takes a print list from its date range to its grid, and from there to the printer, a preview or
 * a workbook. A derived form builds its panels with the make and add helpers, fills m_rows through
 * load, and then prints or exports what the grid shows. The grid has to be made before a menu is
 * added or the columns are exported, because those helpers work on it directly. Database and
 * export errors go to the environment's reporter, while questions and print failures go through
 * the prompts.
 */
#include "printing/PrintListForm.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/lookups/HubLookups.h"
#include "printing/ReportRangeDates.h"
#include "platform/data/CurrentRow.h"
#include "platform/data/DataSet.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridColumnSearch.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/SolarDateProcedures.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TForm_Pro.h"

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

PrintListForm::PrintListForm(PrintListServices services, QWidget *parent)
    : QWidget(parent), m_s(std::move(services))
{
    // Child widgets inherit the direction, so the panels and the grid need not set their own.
    setLayoutDirection(Qt::RightToLeft);
}

PrintListForm::~PrintListForm() = default;

DBGridEh *PrintListForm::makeGrid(const QString &name, const QList<GridColumn> &columns)
{
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(name);
    // The grid is bound to m_rows once, and load refills that same table.
    m_grid->setTable(&m_rows);
    m_grid->setFooterVisible(true);
    m_grid->setGridColumns(columns);
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    return m_grid;
}

QLineEdit *PrintListForm::makeDateEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Each 9 demands a digit, so the input is acceptable only when all eight are typed. The
    // slashes belong to the text: a cleared field gives "//", not an empty string.
    edit->setInputMask(u"9999/99/99;_"_s);
    edit->setMaximumWidth(110);
    return edit;
}

QWidget *PrintListForm::buildDateFilter(std::function<void()> view)
{
    auto *panel = new QGroupBox(this);
    panel->setObjectName(u"Panel_Filter"_s);
    auto *row = new QHBoxLayout(panel);
    MaskDate01 = makeDateEdit(u"MaskDate01"_s, panel);
    MaskDate02 = makeDateEdit(u"MaskDate02"_s, panel);
    row->addWidget(new QLabel(u"از تاریخ"_s, panel));
    row->addWidget(MaskDate01);
    row->addWidget(new QLabel(u"تا تاریخ"_s, panel));
    row->addWidget(MaskDate02);
    Bit_View = addButton(row, u"Bit_View"_s, u"نمايش F5"_s, std::move(view));
    row->addStretch(1);
    for (QLineEdit *edit : {MaskDate01, MaskDate02})
        edit->installEventFilter(this);
    return panel;
}

bool PrintListForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == MaskDate01 || watched == MaskDate02)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter is swallowed even when the date is incomplete, which keeps the focus in the field.
        // Only the mask is checked here: 1403/99/99 also moves on, and its month and day are left
        // to datesPass.
        if (plainKey(key) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            auto *edit = static_cast<QLineEdit *>(watched);
            if (edit->hasAcceptableInput())
                (edit == MaskDate01 ? static_cast<QWidget *>(MaskDate02) : Bit_View)->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QPushButton *PrintListForm::addButton(QBoxLayout *row, const QString &name, const QString &text,
                                      std::function<void()> run)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(name);
    // Inside a dialog an auto-default button could be pressed by Enter in another field.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(run));
    row->addWidget(b);
    return b;
}

void PrintListForm::addMenu(const QString &name, const QString &text, std::function<void()> run)
{
    auto *a = new QAction(text, m_grid);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, std::move(run));
    // The grid's context menu is made of its own actions, so adding one is enough and the order of
    // the calls is the order of the menu.
    m_grid->addAction(a);
}

void PrintListForm::presetDates(const std::function<std::pair<qint16, qint16>()> &days)
{
    // Without a hook the offsets are -1 and 0.
    const auto [startDays, endDays] = days ? days() : std::pair<qint16, qint16>{-1, 0};
    const TAppDetail &app = m_s.env->details();
    QString latest = HubLookups(*m_s.env).PRO_GetMinMax_DocDate(0, 2, int(app.YearsID));
    // A blank result is replaced by today's date within the period, so that the range always has a
    // date to count from.
    if (latest.trimmed().isEmpty())
        latest = app.todayWithinPeriod();
    TForm_Pro &pro = m_s.env->pro();
    // The callback turns the sign round: a step of 3 days reaches PRO_Date_IncDec as -3.
    const ReportRangeDates::Range range = ReportRangeDates::of(
        startDays, endDays, app.Date4_StartThisYears, latest,
        [&pro](const QString &date, int days) { return pro.PRO_Date_IncDec(date, -days); });
    MaskDate01->setText(range.first);
    MaskDate02->setText(range.second);
}

bool PrintListForm::datesPass(const QString &first, const QString &second) const
{
    if (!m_s.env)
        return false;
    TForm_Pro &pro = m_s.env->pro();
    // The second date is checked only when the first passes, so a bad first date is dealt with
    // before the second is looked at.
    return pro.PRO_Ts_Tarikh(QString(), first, false, false, true, true, true)
           && pro.PRO_Ts_Tarikh(QString(), second, false, false, true, true, true);
}

bool PrintListForm::hasRows() const
{
    return CurrentRow::present(m_rows);
}

qint64 PrintListForm::currentWhole(const QString &field) const
{
    return CurrentRow::whole(m_rows, field);
}

bool PrintListForm::load(const std::function<DataSet()> &read, bool showBox)
{
    try {
        // The read runs inside the try, so a failing query is caught here as well as a failing
        // load.
        m_rows.load(read());
    } catch (const std::exception &e) {
        // Closing drops the earlier rows, which would otherwise stay on screen under the new
        // dates.
        m_rows.Close();
        m_s.env->reportError(&e, showBox, u"Reading the print list failed"_s, objectName());
        return false;
    }
    m_rows.First();
    return true;
}

void PrintListForm::printReport(const QString &title, const ReportQuestion &question)
{
    if (!m_rows.Active() || m_rows.IsEmpty() || !m_s.prompts || !m_s.printGrid)
        return;
    // A false answer means preview or nothing, depending on otherPreviews. With it true, printGrid
    // still runs with toPrinter false; with it false, the method ends at the next test.
    const bool toPrinter = ask(question.text, question.caption, question.printButton, question.otherButton);
    if (!toPrinter && !question.otherPreviews)
        return;
    if (!m_s.printGrid(m_grid, title, toPrinter, this))
        tellError(question.failure);
}

// Gives an empty string when there are no rows and when the export fails with a GridExportError,
// which has then been reported already. Other exceptions pass on to the caller.
QString PrintListForm::exportSheet(const QString &sheet, const QString &line1, const QString &line2)
{
    if (!hasRows() || !m_s.env)
        return {};
    try {
        return exporter().exportFormattedXlsx(*m_grid->dataModel(), exportColumns(), sheet, line1, line2, true);
    } catch (const GridExportError &e) {
        m_s.env->reportError(&e, true, u"Exporting the print list failed"_s, objectName());
    }
    return {};
}

GridExporter PrintListForm::exporter()
{
    // The exporter is made anew for each use, so the company, date and folder are those in force
    // at that moment.
    const TAppDetail &app = m_s.env->details();
    GridExporter out({m_s.env->sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main, app.Folder4Export}, this);
    if (m_exportChooser)
        out.setFileChooser(m_exportChooser);
    return out;
}

QList<GridColumn> PrintListForm::exportColumns() const
{
    QList<GridColumn> columns;
    for (const GridColumn &c : m_grid->dataModel()->columns())
        if (!c.Checkbox)
            columns << c;
    return columns;
}

void PrintListForm::printVoucherReport()
{
    const QString title = u"گزارش سند ها\rاز تاریخ : "_s + MaskDate01->text() + u"  تا  "_s + MaskDate02->text()
                          + u"\rتاریخ گزارش : "_s + (m_s.env ? m_s.env->details().Tarikh_Main : QString());
    // The true is otherPreviews, so the second button opens a preview.
    printReport(title, {u"گزارش چاپ شود یا یک پیش نمایش، نشان داده شود"_s, u"ادامه"_s, u"چاپ"_s, u"پیش نمایش"_s, true,
                        u"خطا در فراخوانی چاپگر"_s});
}

void PrintListForm::columnSearch()
{
    if (hasRows())
        GridColumnSearch::run(m_grid, this);
}

void PrintListForm::tellError(const QString &text) const
{
    if (m_s.prompts)
        m_s.prompts->tell(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

bool PrintListForm::ask(const QString &text, const QString &caption, const QString &okButton,
                        const QString &noButton) const
{
    // Without prompts this is false, the same as pressing noButton; for askFromFirst that means
    // starting at the current row.
    return m_s.prompts && m_s.prompts->ask(text, caption, okButton, noButton, mtConfirmation, true);
}

bool PrintListForm::askFromFirst() const
{
    return ask(u"چاپ از ابتدای گزارش انجام شود\r\rو یا همین ردیف"_s, u"شروع چاپ"_s, u"ابتدا"_s, u"همین ردیف"_s);
}

void PrintListForm::letEventsIn() const
{
    if (m_s.letEventsIn)
        m_s.letEventsIn();
}

bool PrintListForm::plainKey(const QKeyEvent *event)
{
    // The keypad modifier is not tested, so Enter on the number pad counts as plain too.
    return !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}
