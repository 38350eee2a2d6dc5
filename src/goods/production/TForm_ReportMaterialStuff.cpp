/*
 * Lists bills of material with their component rows for a date range and, if wanted, a single
 * product, in a grid that cannot be edited. Each show runs prepare(), which sets the range,
 * empties the list and lets view() load; the rows come only when view() runs, by key, by button or
 * after a product is picked. Editing, printing a bill and the kardex take an id from the current
 * row and hand it to the services in m_s. The printed report and the export work from the rows
 * already loaded. Ticked rows get footer texts of their own, refreshed whenever the ticks change.
 */
#include "goods/production/TForm_ReportMaterialStuff.h"

#include "goods/production/BillListRules.h"
#include "goods/production/ProductionWidgets.h"
#include "hub/HubEnvironment.h"
#include "hub/lookups/HubLookups.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/GridExportError.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/FAMessageDlg.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/GridPrinter.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TForm_Pro.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ProductionWidgets;

namespace {

// Shared by the cost column, the ticked-row sums and the footer reset, which must all name the
// same field.
const QString kCost = u"SumFee4Row"_s;

// A question of the print with two buttons; true for the first.
bool askPrint(const QString &text, const QString &first, const QString &second)
{
    // Any answer but the first button counts as the second. For the first question in
    // printReport() that means not printing, for the next one it means the preview.
    return FAMessageDlgShow(text, u"چاپ"_s, first, second, mtConfirmation, MsgDlgButtons::Yes | MsgDlgButtons::No, 0,
                            true, false)
           == mbYes;
}

} // namespace

TForm_ReportMaterialStuff::TForm_ReportMaterialStuff(BillListServices services, QWidget *parent)
    : QWidget(parent), m_s(std::move(services))
{
    setObjectName(u"Form_ReportMaterialStuff"_s);
    setWindowTitle(u"گزارش انالیز ساخت کالا"_s);
    setLayoutDirection(Qt::RightToLeft);
    resize(1100, 640);
    buildUi();
}

void TForm_ReportMaterialStuff::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *search = new QWidget(this);
    auto *line = new QHBoxLayout(search);
    MaskDate01 = edit(search, "MaskDate01", 10);
    MaskDate02 = edit(search, "MaskDate02", 10);
    for (QLineEdit *e : {MaskDate01, MaskDate02}) {
        // The mask demands digits and shows blanks as underscores. QLineEdit::text() drops the
        // blanks but keeps the slashes, so an untouched box reads as "//" and not as an empty
        // string.
        e->setInputMask(u"9999/99/99;_"_s);
        e->installEventFilter(this);
    }
    line->addWidget(new QLabel(u"از تاريخ"_s, search));
    line->addWidget(MaskDate01);
    line->addWidget(new QLabel(u"تا"_s, search));
    line->addWidget(MaskDate02);
    // Radio buttons with the same parent exclude each other, so both need this box as their
    // parent.
    auto *product = new QGroupBox(u"  از يک کالا    "_s, search);
    auto *choice = new QHBoxLayout(product);
    Radio_AllStuff = new QRadioButton(u"همه"_s, product);
    Radio_AllStuff->setObjectName(u"Radio_AllStuff"_s);
    Radio_SelStuff = new QRadioButton(u"کالاي خاص"_s, product);
    Radio_SelStuff->setObjectName(u"Radio_SelStuff"_s);
    Ed_NameStuff = edit(product, "Ed_NameStuff", 40, true);
    Ed_NameStuff->installEventFilter(this);
    Ed_StuffID = hiddenEdit(product, "Ed_StuffID");
    Ed_StuffShakhes = hiddenEdit(product, "Ed_StuffShakhes");
    choice->addWidget(Radio_AllStuff);
    choice->addWidget(Radio_SelStuff);
    choice->addWidget(Ed_NameStuff, 1);
    line->addWidget(product, 1);
    // clicked is emitted for a user's click but not by setChecked(), so chooseAll() can check the
    // button itself without being called again.
    connect(Radio_AllStuff, &QRadioButton::clicked, this, &TForm_ReportMaterialStuff::chooseAll);
    layout->addWidget(search);

    DBGrid_Work = new DBGridEh(this);
    DBGrid_Work->setObjectName(u"DBGrid_Work"_s);
    DBGrid_Work->setTable(&m_rows);
    DBGrid_Work->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Work->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto action = [this](const QString &caption, auto slot) {
        auto *a = new QAction(caption, DBGrid_Work);
        connect(a, &QAction::triggered, this, slot);
        DBGrid_Work->addAction(a);
    };
    action(u"چاپ آنالیز F10"_s, [this] { printBill(); });
    action(u"ویرایش F2"_s, [this] { editCurrent(); });
    action(u"کاردکس کالا Ctrl+F5"_s, [this] { showKardex(); });
    // Bit_F4 is created further down; the lambda reads the member only when the action is
    // triggered, by which time it exists.
    action(u"جستجوی درون ستونی F4"_s, [this] { Bit_F4->click(); });
    action(u"خروجی به اکسل"_s, [this] { exportRows(); });
    connect(DBGrid_Work, &QAbstractItemView::doubleClicked, this, [this] { printBill(); });
    // Keeps the footers of the ticked rows in step with each tick set or removed.
    connect(DBGrid_Work->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillSelectionFooters(); });
    layout->addWidget(DBGrid_Work, 1);
    setColumns();

    auto *bar = new QWidget(this);
    auto *buttons = new QHBoxLayout(bar);
    Bit_F5 = button(bar, "Bit_F5", u"نمايش F5"_s);
    Bit_F2 = button(bar, "Bit_F2", u"ويرايش F2"_s);
    Bit_Print = button(bar, "Bit_Print", u"چاپ آنالیز F10"_s);
    Bit_F11 = button(bar, "Bit_F11", u"چاپ گزارشF11"_s);
    Bit_Exit = button(bar, "Bit_Exit", u"بستن Esc"_s);
    Bit_F4 = button(bar, "Bit_F4", u"جستجوي ستوني F4"_s);
    // The button is never shown, but click() works on a hidden button, so the F4 key and the menu
    // entry both use its one handler.
    Bit_F4->hide();
    for (QPushButton *b : {Bit_F5, Bit_F2, Bit_Print, Bit_F11, Bit_Exit})
        buttons->addWidget(b);
    buttons->addWidget(new QLabel(u"ابزار=راست کلیک"_s, bar));
    connect(Bit_F5, &QPushButton::clicked, this, &TForm_ReportMaterialStuff::view);
    connect(Bit_F2, &QPushButton::clicked, this, &TForm_ReportMaterialStuff::editCurrent);
    connect(Bit_Print, &QPushButton::clicked, this, &TForm_ReportMaterialStuff::printBill);
    connect(Bit_F11, &QPushButton::clicked, this, &TForm_ReportMaterialStuff::printReport);
    connect(Bit_F4, &QPushButton::clicked, this, [this] {
        // The search panel opens only when there are rows to search.
        if (!m_rows.IsEmpty())
            DBGrid_Work->setSearchPanelVisible(true);
    });
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(bar);
}

void TForm_ReportMaterialStuff::setColumns()
{
    using F = GridColumn::Footer;
    QList<GridColumn> c;
    // The tick column has no field behind it; exportRows() recognises it by Checkbox and leaves it
    // out.
    GridColumn tick;
    tick.Checkbox = true;
    tick.Width = 24;
    c << tick;
    const QString bill = u"آنالیز تعریف شده|"_s;
    const QString used = u"کالا(ها)ی بکار رفته|"_s;
    // The columns with a footer here, IDMain, ValueUnit01 and the cost, are the same ones that
    // view() and fillSelectionFooters() address by name for the ticked rows.
    addColumn(c, u"IDMain"_s, bill + u"شناسه"_s, 60, true, F::Count);
    addColumn(c, u"DocDate"_s, bill + u"تاریخ"_s, 80, true);
    addColumn(c, u"StoreName4_Main"_s, bill + u"انبار"_s, 90, true);
    addColumn(c, u"Shakhes4_Main"_s, bill + u"شاخص کالا"_s, 70, true);
    addColumn(c, u"NameStuff4_Main"_s, bill + u"نام کالا"_s, 150, true);
    addColumn(c, u"CostTime"_s, bill + u"زمان سنجی انجام"_s, 70, true);
    addColumn(c, u"StoreName4_Row"_s, used + u"انبار"_s, 90, true);
    addColumn(c, u"Shakhes4_Row"_s, used + u"شاخص"_s, 70, true);
    addColumn(c, u"StuffDesc4_Row"_s, used + u"نام"_s, 150, true);
    addColumn(c, u"ValueUnit01"_s, u"واحد جزء|مقدار"_s, 70, true, F::Sum);
    addColumn(c, u"NameUnit01_Row"_s, u"واحد جزء|نام"_s, 60, true);
    addColumn(c, u"Fee4_Row"_s, u"بهای میانگین"_s, 90, true, F::None, u"#,##0.00"_s);
    addColumn(c, kCost, u"بهای کل"_s, 100, true, F::Sum, u"###,"_s);
    addColumn(c, u"SolarCreate"_s, u"تاریخ عملیات|ثبت"_s, 90, true);
    addColumn(c, u"SolarEdit"_s, u"تاریخ عملیات|ویرایش"_s, 90, true);
    // The index is the position in the list, so it is given after the last column is added; a
    // column inserted above needs no renumbering by hand.
    for (int i = 0; i < c.size(); ++i)
        c[i].Index = i;
    DBGrid_Work->setGridColumns(c);
    DBGrid_Work->setFooterVisible(true);
}

// ------------------------------------------------------------------ search

// The range runs from the start of the period, or the given number of days
// before the latest document date, to that date less the end offset.
void TForm_ReportMaterialStuff::prepare()
{
    // Blocks view() until the range is set and the old rows are gone.
    m_canLoad = false;
    // Without the service the pair is -1 and 0, which gives the start of the year up to the latest
    // document date.
    const auto [startDays, endDays] = m_s.reportDays ? m_s.reportDays() : std::pair<qint16, qint16>{-1, 0};
    try {
        const QString latest = HubLookups(*m_s.env).PRO_GetMinMax_DocDate(0, 2, 0);
        // A negative start offset means the start of the year, and an end offset of 0 or less
        // means the latest date itself. With offsets 30 and 2 the range runs from 30 days before
        // the latest document date to 2 days before it.
        MaskDate01->setText(startDays < 0 ? m_s.env->details().Date4_StartThisYears
                                          : m_s.env->pro().PRO_Date_IncDec(latest, -startDays));
        MaskDate02->setText(endDays <= 0 ? latest : m_s.env->pro().PRO_Date_IncDec(latest, -endDays));
    } catch (const std::exception &e) {
        m_s.env->reportError(&e, false, u"Finding the report's range failed"_s, objectName());
    }
    // Outside the try block, so the form becomes usable even when the dates could not be found;
    // the user can then type them.
    chooseAll();
    MaskDate01->setFocus();
    m_rows.load(DataSet());
    m_canLoad = true;
}

void TForm_ReportMaterialStuff::chooseAll()
{
    Radio_AllStuff->setChecked(true);
    for (QLineEdit *e : {Ed_NameStuff, Ed_StuffID, Ed_StuffShakhes})
        e->clear();
}

bool TForm_ReportMaterialStuff::view()
{
    DataGridModel *model = DBGrid_Work->dataModel();
    // The ticked-row texts belong to the list about to be replaced, so they are blanked before
    // anything else, even if no load follows.
    for (const QString &field : {u"IDMain"_s, u"ValueUnit01"_s, kCost})
        model->setTickedFooterTextOf(field, QString());
    if (!m_canLoad)
        return false;
    bool ok = false;
    // chooseAll() leaves the id box empty, which fails to convert and is sent as 0, meaning no
    // particular product.
    qint64 product = Ed_StuffID->text().trimmed().toLongLong(&ok);
    if (!ok)
        product = 0;
    try {
        m_rows.load(m_s.env->connection().call(
            u"AV_MainRow_Material4Stuff"_s,
            {{u"@IDMain_In"_s, 0},
             {u"@IDStuff4Main_In"_s, product},
             {u"@IDStuff4Row_In"_s, 0},
             {u"@DocDate01"_s, MaskDate01->text()},
             {u"@DocDate02"_s, MaskDate02->text()},
             {u"@ID4_TypeFee"_s, m_s.feeType ? m_s.feeType() : 1},
             {u"@IDInput_In"_s, kKind},
             {u"@YearsID_In"_s, int(m_s.env->details().YearsID)}}));
    } catch (const std::exception &e) {
        // When the call throws, load() has not been reached, so the previous rows are still in the
        // table.
        m_s.env->reportError(&e, false, u"Listing the bills failed"_s, objectName());
        return false;
    }
    // Ticks are kept by record number, so left in place they would mark unrelated rows of the new
    // list.
    model->clearTicks();
    m_rows.First();
    return true;
}

void TForm_ReportMaterialStuff::pickProduct()
{
    BillListServices::ChosenProduct chosen;
    Radio_SelStuff->setChecked(true);
    if (!m_s.pickProduct || !m_s.pickProduct(this, chosen))
        return;
    // Each box has its own reader: view() filters by the id, the report title shows the name, and
    // the export puts the index into its detail text.
    Ed_StuffID->setText(QString::number(chosen.id));
    Ed_NameStuff->setText(chosen.name);
    Ed_StuffShakhes->setText(QString::number(chosen.shakhes));
    view();
}

// ------------------------------------------------------------------ rows

qint64 TForm_ReportMaterialStuff::currentWhole(const QString &field) const
{
    // Gives 0 for a closed or empty table without touching a row. The callers act only on ids of 1
    // or more, so 0 makes them do nothing.
    return m_rows.Active() && !m_rows.IsEmpty() ? MemoryTable::wholeNumberOf(m_rows.value(field)) : 0;
}

void TForm_ReportMaterialStuff::fillSelectionFooters()
{
    QVector<int> positions;
    // Record numbers count from 1 and the positions wanted here from 0: ticked records 1 and 4
    // become 0 and 3.
    for (int recNo : DBGrid_Work->dataModel()->tickedRecNos())
        positions << recNo - 1;
    const BillListRules::SelectionFooters f = BillListRules::selectionFooters(m_rows, positions, kCost);
    DataGridModel *model = DBGrid_Work->dataModel();
    model->setTickedFooterTextOf(u"IDMain"_s, f.count);
    model->setTickedFooterTextOf(u"ValueUnit01"_s, f.quantity);
    model->setTickedFooterTextOf(kCost, f.cost);
    DBGrid_Work->viewport()->update();
}

void TForm_ReportMaterialStuff::editCurrent()
{
    const qint64 id = currentWhole(u"IDMain"_s);
    if (id >= 1 && m_s.editBill)
        m_s.editBill(quint32(id));
}

void TForm_ReportMaterialStuff::printBill()
{
    const qint64 id = currentWhole(u"IDMain"_s);
    if (id >= 1 && m_s.printBill)
        m_s.printBill(quint32(id), false);
}

void TForm_ReportMaterialStuff::showKardex()
{
    // Opens the kardex of the component in the current row, not of the product the bill makes.
    const qint64 goods = currentWhole(u"IDStuff4_Row"_s);
    if (goods >= 1 && m_s.route)
        m_s.route(kKardexCode, u"کاردکس کالا"_s, quint32(goods));
}

QString TForm_ReportMaterialStuff::reportTitle() const
{
    // The radio button decides the wording, and the name is read from its box only when a
    // particular product is selected.
    const QString product = Radio_AllStuff->isChecked() ? u"همه کالا ها"_s
                                                         : u"از کالا به نام   :  "_s + Ed_NameStuff->text();
    return windowTitle() + u" از تاریخ "_s + MaskDate01->text() + u" تا "_s + MaskDate02->text() + u"\n\n"_s
           + product + u"\n"_s + u"تاریخ گزارش: "_s + m_s.env->details().Tarikh_Main;
}

void TForm_ReportMaterialStuff::printReport()
{
    if (!m_rows.Active() || m_rows.IsEmpty())
        return;
    // Two questions follow each other: whether to print at all, then whether to go to the printer
    // or to the preview.
    if (!askPrint(u"گزارش چاپ شود"_s, u"بله"_s, u"خیر"_s))
        return;
    GridPrinter printer(DBGrid_Work);
    printer.setTitle(reportTitle());
    bool printed = false;
    if (askPrint(u"گزارش چاپ شود یا پیش نمایش فعال شود"_s, u"چاپ"_s, u"پیش نمایش"_s)) {
        QPrinter device(QPrinter::HighResolution);
        // Set before the dialog opens, so the dialog starts from these margins.
        device.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter);
        QPrintDialog dialog(&device, this);
        // Cancelling the dialog is no failure, so it leaves before the error message below.
        if (dialog.exec() != QDialog::Accepted)
            return;
        // print() reports a number and preview() a flag; both end up in printed, so one message
        // covers either failure.
        printed = printer.print(&device) > 0;
    } else {
        printed = printer.preview(this);
    }
    if (!printed)
        FAMessageDlgShow(u"خطا در فراخوانی چاپگر"_s + u"\n"_s + u"درست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s,
                         u"بازگشت"_s, QString(), mtError, 0, 0, true, false);
}

QString TForm_ReportMaterialStuff::exportRows()
{
    // An empty string is returned when there is nothing to export and also when the export fails.
    if (!m_rows.Active() || m_rows.IsEmpty())
        return {};
    const TAppDetail &app = m_s.env->details();
    GridExporter exporter({m_s.env->sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main, app.Folder4Export},
                          this);
    // The detail text names the filter: the two dates joined by an underscore and, when a product
    // was picked, its index, as in 1403/01/01_1403/02/31 -Shakhes120.
    QString detail = u"از تاریخ: "_s + MaskDate01->text() + u"_"_s + MaskDate02->text();
    if (!Ed_NameStuff->text().isEmpty())
        detail += u" -Shakhes"_s + Ed_StuffShakhes->text();
    // Tick boxes hold no data of the report, so only the other columns are exported.
    QList<GridColumn> columns;
    for (const GridColumn &c : DBGrid_Work->dataModel()->columns())
        if (!c.Checkbox)
            columns << c;
    try {
        return exporter.exportFormattedXlsx(*DBGrid_Work->dataModel(), columns, u"MaterialStuff"_s, detail, QString(),
                                            true);
    } catch (const GridExportError &e) {
        // Only export errors are reported here; an exception of another type goes on to the
        // caller.
        m_s.env->reportError(&e, true, u"Exporting the report failed"_s, objectName());
    }
    return {};
}

// ------------------------------------------------------------------ keys

bool TForm_ReportMaterialStuff::eventFilter(QObject *watched, QEvent *event)
{
    // Neither the focus nor the mouse branch returns true, so the box still receives the event
    // afterwards.
    if (event->type() == QEvent::FocusIn && watched == Ed_NameStuff) {
        Radio_SelStuff->setChecked(true);
    } else if (event->type() == QEvent::MouseButtonPress && watched == Ed_NameStuff) {
        pickProduct();
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The name is picked, not typed, so Enter or a typed character opens the picker. The text
        // of Tab trims to nothing, which leaves Tab free to move the focus.
        if (watched == Ed_NameStuff && (enter || !key->text().trimmed().isEmpty())) {
            pickProduct();
            return true;
        }
        // Enter moves on from either date, Down from the first and Up from the second. The value
        // has no effect for other widgets, since the next test admits only the two date boxes.
        const bool onward = enter || (watched == MaskDate01 ? key->key() == Qt::Key_Down : key->key() == Qt::Key_Up);
        if ((watched == MaskDate01 || watched == MaskDate02) && onward) {
            auto *box = static_cast<QLineEdit *>(watched);
            // A date that fails the check keeps the focus in its box, yet the key is still
            // consumed. The first date leads to the second, and that one to the view button.
            if (m_s.env->pro().PRO_Ts_Tarikh(QString(), box->text(), false, false, true, true, true))
                (watched == MaskDate01 ? static_cast<QWidget *>(MaskDate02) : Bit_F5)->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_ReportMaterialStuff::keyPressEvent(QKeyEvent *event)
{
    // An exact comparison: Ctrl+F5 opens the kardex, while Ctrl+Shift+F5 counts as plain F5 and
    // loads the list.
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
        // Both arms must have the same type, so the bool of view() is cast to void to match
        // showKardex().
        ctrl ? showKardex() : void(view());
        return;
    case Qt::Key_F10:
        printBill();
        return;
    case Qt::Key_F11:
        printReport();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TForm_ReportMaterialStuff::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Runs at every show and not once in the constructor, so a window that is closed and opened
    // again starts with a fresh range and an empty list.
    prepare();
}

void TForm_ReportMaterialStuff::closeEvent(QCloseEvent *event)
{
    // The handler for changed ticks reads m_rows, so the ticks are cleared while the table is
    // still open.
    DBGrid_Work->dataModel()->clearTicks();
    m_rows.Close();
    QWidget::closeEvent(event);
}
