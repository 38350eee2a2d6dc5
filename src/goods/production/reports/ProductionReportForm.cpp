/*
 * Provides the common window of the production reports: a date range, a read-only grid over m_rows
 * with tickable lines, and a button bar. Showing the window runs prepare, which sets the dates and
 * leaves the grid empty until view loads the lines through readLines. Ticking lines makes
 * fillTickedSums write their totals into the footer, using the fields given to setColumns.
 * Printing and export work on the loaded grid, and a row's goods can be opened in the kardex.
 * Closing saves the form settings and drops ticks and rows.
 */
#include "goods/production/reports/ProductionReportForm.h"

#include "goods/production/ProductionWidgets.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/lookups/HubLookups.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/CurrentRow.h"
#include "platform/data/DataSet.h"
#include "platform/files/GridExportError.h"
#include "platform/files/GridExporter.h"
#include "platform/money/Money.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TForm_Pro.h"
#include "shared/TextNumberProcedures.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ProductionWidgets;

// The grid starts without columns or ticked sums; setColumns supplies both. kardexField names the
// field from which openKardex reads the goods id.
ProductionReportForm::ProductionReportForm(ProductionReportServices services, int formCode,
                                           const QString &kardexField, QWidget *parent)
    : QWidget(parent), m_s(std::move(services)), m_formCode(formCode), m_kardexField(kardexField)
{
    setLayoutDirection(Qt::RightToLeft);
    resize(1005, 600);
    buildUi();
}

void ProductionReportForm::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Top"_s);
    m_choiceRow = new QHBoxLayout(panel);
    MaskDate01 = edit(panel, "MaskDate01");
    MaskDate02 = edit(panel, "MaskDate02");
    for (QLineEdit *date : {MaskDate01, MaskDate02}) {
        // The mask keeps the slashes in place and shows an underscore for each missing digit. The
        // dates are set left to right because the window itself runs right to left.
        date->setInputMask(u"9999/99/99;_"_s);
        date->setLayoutDirection(Qt::LeftToRight);
        date->setFixedWidth(95);
        date->installEventFilter(this);
    }
    m_choiceRow->addWidget(new QLabel(u"از تاريخ"_s, panel));
    m_choiceRow->addWidget(MaskDate01);
    m_choiceRow->addWidget(new QLabel(u"تا"_s, panel));
    m_choiceRow->addWidget(MaskDate02);
    layout->addWidget(panel);

    DBGrid_Work = new DBGridEh(this);
    DBGrid_Work->setObjectName(u"DBGrid_Work"_s);
    // The grid shows m_rows directly, so loading or closing that table changes what is displayed.
    DBGrid_Work->setTable(&m_rows);
    // With cell editing off, a double click is free to print the current row.
    DBGrid_Work->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Work->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid_Work->installEventFilter(this);
    connect(DBGrid_Work->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillTickedSums(); });
    connect(DBGrid_Work, &QAbstractItemView::doubleClicked, this, [this] { printCurrent(); });
    layout->addWidget(DBGrid_Work, 1);

    auto *bar = new QWidget(this);
    auto *buttons = new QHBoxLayout(bar);
    Bit_F5 = button(bar, "Bit_F5", u"نمايش F5"_s);
    Bit_F2 = button(bar, "Bit_F2", u"ويرايش F2"_s);
    Bit_Print = button(bar, "Bit_Print", QString());
    Bit_F11 = button(bar, "Bit_F11", u"چاپ گزارشF11"_s);
    Bit_F4 = button(bar, "Bit_F4", u"جستجوي ستوني F4"_s);
    // The button stays hidden but still serves the F4 key, which clicks it from keyPressEvent.
    Bit_F4->hide();
    Bit_Exit = button(bar, "Bit_Exit", u"بستن Esc"_s);
    for (QPushButton *b : {Bit_F5, Bit_F2, Bit_Print, Bit_F11, Bit_F4, Bit_Exit})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(new QLabel(u"ابزار=راست کلیک"_s, bar));
    // The button bar's layout is kept so that addHint can append labels after the stretch.
    m_hintRow = buttons;
    connect(Bit_F5, &QPushButton::clicked, this, &ProductionReportForm::view);
    connect(Bit_F2, &QPushButton::clicked, this, [this] { editCurrent(); });
    connect(Bit_Print, &QPushButton::clicked, this, [this] { printCurrent(); });
    connect(Bit_F11, &QPushButton::clicked, this, &ProductionReportForm::printReport);
    connect(Bit_F4, &QPushButton::clicked, this, [this] {
        if (m_rows.Active() && !m_rows.IsEmpty())
            DBGrid_Work->setSearchPanelVisible(true);
    });
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(bar);
}

void ProductionReportForm::setColumns(QList<GridColumn> columns, QList<TickedSum> ticked)
{
    DBGrid_Work->setGridColumns(ProductionWidgets::tickedColumns(std::move(columns)));
    DBGrid_Work->setFooterVisible(true);
    m_ticked = std::move(ticked);
}

void ProductionReportForm::addHint(const char *name, const QString &text)
{
    auto *hint = new QLabel(text, m_hintRow->parentWidget());
    hint->setObjectName(QString::fromLatin1(name));
    m_hintRow->addWidget(hint);
}

// The grid's context menu policy lists its own actions, so adding one here is enough to make it
// appear on a right click.
void ProductionReportForm::addGridAction(const QString &caption, const std::function<void()> &action)
{
    auto *a = new QAction(caption, DBGrid_Work);
    connect(a, &QAction::triggered, this, action);
    DBGrid_Work->addAction(a);
}

// ------------------------------------------------------------------ reading

void ProductionReportForm::setDefaultDates()
{
    // Day offsets count back from the latest document date. A negative start means the start of
    // the year, and an end of 0 or less means the latest date itself. Offsets {7, 2} ask for 7 and
    // 2 days before it; without reportDays, {-1, 0} gives the year's start to the latest date.
    const auto [startDays, endDays] = m_s.reportDays ? m_s.reportDays() : std::pair<qint16, qint16>{-1, 0};
    QString latest = HubLookups(*m_s.env).PRO_GetMinMax_DocDate(0, 2, 0);
    // With no document date found, today's date takes its place.
    if (latest.trimmed().isEmpty())
        latest = m_s.env->details().Tarikh_Main;
    MaskDate01->setText(startDays < 0 ? m_s.env->details().Date4_StartThisYears
                                      : m_s.env->pro().PRO_Date_IncDec(latest, -startDays));
    MaskDate02->setText(endDays <= 0 ? latest : m_s.env->pro().PRO_Date_IncDec(latest, -endDays));
}

void ProductionReportForm::prepare()
{
    // While m_canLoad is false, the view() call below clears the ticked sums and returns without
    // reading. The window thus opens empty, and the first read waits for the user.
    m_canLoad = false;
    setDefaultDates();
    resetChoice();
    MaskDate01->setFocus();
    m_rows.Close();
    view();
    m_canLoad = true;
}

bool ProductionReportForm::view()
{
    // Reads the lines of the date range. True means the read succeeded, even if it brought no
    // lines; false means loading is not enabled yet or the read failed.
    clearTickedSums();
    if (!m_canLoad)
        return false;
    try {
        m_rows.load(readLines(MaskDate01->text(), MaskDate02->text()));
    } catch (const std::exception &e) {
        m_s.env->reportError(&e, false, u"Reading the report failed"_s, objectName());
        return false;
    }
    // Ticks are held as record numbers, so old ones would mark unrelated lines of the new result.
    DBGrid_Work->dataModel()->clearTicks();
    m_rows.First();
    return true;
}

qint64 ProductionReportForm::currentWhole(const QString &field) const
{
    return CurrentRow::whole(m_rows, field);
}

// ------------------------------------------------------------------ ticked lines

void ProductionReportForm::clearTickedSums()
{
    // Blank text removes the totals from the footer; the viewport update repaints it at once.
    DataGridModel *model = DBGrid_Work->dataModel();
    for (const TickedSum &t : m_ticked)
        model->setTickedFooterTextOf(t.field, QString());
    DBGrid_Work->viewport()->update();
}

void ProductionReportForm::fillTickedSums()
{
    // Starting from blank footers means that a skipped field, or no ticks at all, shows no stale
    // total.
    clearTickedSums();
    QVector<int> positions;
    // Record numbers count from 1 and the sums take positions from 0: ticks on records 2 and 5
    // become positions 1 and 4.
    for (int recNo : DBGrid_Work->dataModel()->tickedRecNos())
        positions << recNo - 1;
    if (positions.isEmpty() || !m_rows.Active())
        return;
    DataGridModel *model = DBGrid_Work->dataModel();
    for (const TickedSum &t : m_ticked) {
        const int field = m_rows.fieldIndex(t.field);
        QString text;
        // The count is the number of ticks and needs no field, so it is handled before fields
        // missing from the table are skipped.
        if (t.tally == Tally::Count)
            text = QString::number(positions.size());
        else if (field < 0)
            continue;
        else if (t.tally == Tally::Real)
            text = QString::number(m_rows.sumReal(field, &positions), 'g', 15);
        else
            text = TextNumberProcedures::PRO_Bakhsh_Text(
                QString::number(Money::require(m_rows.sumWhole(field, &positions))));
        model->setTickedFooterTextOf(t.field, text);
    }
    DBGrid_Work->viewport()->update();
}

// ------------------------------------------------------------------ output

QString ProductionReportForm::reportTitle() const
{
    // The carriage returns split the title into four lines: window title with range, an empty
    // line, the choice, and the report date.
    return windowTitle() + u" از تاریخ "_s + MaskDate01->text() + u" تا "_s + MaskDate02->text() + u"\r\r"_s
           + choiceLine() + u"\r"_s + u"تاریخ گزارش: "_s + m_s.env->details().Tarikh_Main;
}

int ProductionReportForm::printReportTo(QPagedPaintDevice *device) const
{
    // A fresh printer: no page header or footer, only the report's title.
    GridPrinter printer(DBGrid_Work);
    printer.setTitle(reportTitle());
    // The caller takes a result above 0 as a successful print.
    return printer.print(device);
}

// The grid fits the page width (the grid printer scales wide columns) with
// margins of 1 mm.
void ProductionReportForm::printReport()
{
    // Asks twice: first whether to print at all, then whether to use the printer or the preview.
    // Without rows or a prompt service nothing happens.
    if (!m_rows.Active() || m_rows.IsEmpty() || !m_s.prompts)
        return;
    if (!m_s.prompts->ask(u"گزارش چاپ شود"_s, u"چاپ"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return;
    const bool toPrinter = m_s.prompts->ask(u"گزارش چاپ شود یا پیش نمایش فعال شود"_s, u"چاپ"_s, u"چاپ"_s,
                                            u"پیش نمایش"_s, mtConfirmation, true);
    bool printed = true;
    if (toPrinter) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter);
        QPrintDialog dialog(&printer, this);
        // Cancelling the printer dialog ends quietly, without the printer error below.
        if (dialog.exec() != QDialog::Accepted)
            return;
        printed = printReportTo(&printer) > 0;
    } else {
        GridPrinter printer(DBGrid_Work);
        printer.setTitle(reportTitle());
        printed = printer.preview(this);
    }
    if (!printed)
        m_s.prompts->tell(u"خطا در فراخوانی چاپگر\rدرست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s, u"بازگشت"_s,
                          mtError);
}

QString ProductionReportForm::exportRows()
{
    // Returns the exporter's result, or an empty string when there are no rows or the export
    // reports a GridExportError.
    if (!m_rows.Active() || m_rows.IsEmpty())
        return {};
    const TAppDetail &app = m_s.env->details();
    GridExporter exporter({m_s.env->sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main, app.Folder4Export},
                          this);
    QList<GridColumn> columns;
    // The tick box column serves selection on screen and is left out of the sheet.
    for (const GridColumn &c : DBGrid_Work->dataModel()->columns())
        if (!c.Checkbox)
            columns << c;
    try {
        return exporter.exportFormattedXlsx(*DBGrid_Work->dataModel(), columns, sheetName(), exportDetail(),
                                            QString(), true);
    } catch (const GridExportError &e) {
        m_s.env->reportError(&e, true, u"Exporting the report failed"_s, objectName());
    }
    return {};
}

void ProductionReportForm::openKardex()
{
    const qint64 goods = currentWhole(m_kardexField);
    // Ids below 1 are refused before the unsigned cast, which would turn -1 into 4294967295.
    if (goods >= 1 && m_s.route)
        m_s.route(kKardexCode, u"کاردکس کالا"_s, quint32(goods));
}

// ------------------------------------------------------------------ keys

bool ProductionReportForm::dateAccepted(QLineEdit *date)
{
    return m_s.env->pro().PRO_Ts_Tarikh(QString(), date->text(), false, false, true, true, true);
}

bool ProductionReportForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == MaskDate01 || watched == MaskDate02)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == MaskDate01 && (enter || key->key() == Qt::Key_Down)) {
            // A refused date keeps the focus where it is. The key is consumed in both cases, so it
            // does not reach the edit or the form.
            if (dateAccepted(MaskDate01))
                MaskDate02->setFocus();
            return true;
        }
        if (watched == MaskDate02 && (enter || key->key() == Qt::Key_Up)) {
            if (dateAccepted(MaskDate02))
                Bit_F5->setFocus();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched == DBGrid_Work) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Consumed here so that the view's own select-all does not run; ticks are separate from
        // the selection and drive the footer sums.
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_A) {
            DBGrid_Work->dataModel()->tickAll();
            return true;
        }
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_D) {
            DBGrid_Work->dataModel()->clearTicks();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Receives the keys that the focused child leaves unhandled. F5 reads the report, while Ctrl+F5
// opens the kardex of the current row.
void ProductionReportForm::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_F2:
        editCurrent();
        return;
    case Qt::Key_F4:
        Bit_F4->click();
        return;
    case Qt::Key_F5:
        if (ctrl)
            openKardex();
        else
            view();
        return;
    case Qt::Key_F10:
        printCurrent();
        return;
    case Qt::Key_F11:
        printReport();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ProductionReportForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window system also sends show events, for example on restoring a minimized window.
    // Running prepare then would reset the dates and drop the loaded rows.
    if (event->spontaneous())
        return;
    prepare();
    // Restored under the same form code that closeEvent saves with, so a changed code loses the
    // stored settings.
    FormSettings(*m_s.env, quint32(m_formCode), m_formCode).restore(this, DBGrid_Work);
}

void ProductionReportForm::closeEvent(QCloseEvent *event)
{
    // The settings are saved while the rows are still open; ticks and rows go afterwards, so
    // nothing of this session remains when the window is shown again.
    clearTickedSums();
    FormSettings(*m_s.env, quint32(m_formCode), m_formCode).save(this, DBGrid_Work);
    DBGrid_Work->dataModel()->clearTicks();
    m_rows.Close();
    QWidget::closeEvent(event);
}
