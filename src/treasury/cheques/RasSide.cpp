/*
 * Builds one panel of amounts and dates and keeps its figures in step with what is typed, picked
 * or deleted. The memory table holds the rows and the edits hold the other inputs; recalculate
 * reads both, passes them to RasCalculation, and show writes the kept rows and results back. Key
 * presses in the grid reach eventFilter first, which moves between rows, deletes, scales amounts
 * or clicks the picker buttons. The table normally ends in an empty entry row, which the next pick
 * or handed-over amount fills.
 */
#include "treasury/cheques/RasSide.h"

#include "platform/data/DataSet.h"
#include "platform/money/AmountOutOfRange.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "shared/SolarDateProcedures.h"
#include "shared/TextNumberProcedures.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

// The row columns of the cheque rows the grids use (the calculator stores none).
const QStringList kFields{u"Fee"_s,          u"WorkDate"_s,  u"Free4_IntCol01"_s, u"Date_Main"_s,
                          u"Free4_BigintCol02"_s, u"Free4_IntCol02"_s, u"ChekNumber"_s, u"Id_Main"_s,
                          u"Id_Acc"_s,       u"Shakhes"_s,   u"IDAcc_Main"_s,     u"Id_Status"_s,
                          u"InpUnit_Code"_s, u"Id_InpUnit"_s};
constexpr qint64 kInpUnitCode = 3051010;
const QString kEmptyDate = u"1400/01/01"_s;
constexpr qint64 kMostBeforeThousands = 999'999'999;

// The values stand in the order of kFields, and appendEmptyRow pairs the two lists by index, so a
// column added to one must be added at the same place in the other. The date equals the
// placeholder that RasCalculation rejects, so an untouched row never counts.
QVariantList emptyRow()
{
    return {qint64(0), kEmptyDate, qint64(0), QString(), qint64(0), qint64(0), QString(), qint64(0),
            qint64(0), qint64(0), qint64(0), qint64(1), kInpUnitCode, qint64(0)};
}

GridColumn column(const char *field, const QString &title, int width, bool readOnly, bool amount = false)
{
    GridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Title = title;
    c.Width = width;
    c.ReadOnly = readOnly;
    if (amount) {
        c.DisplayFormat = u"###,"_s;
        c.Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
    return c;
}

QLineEdit *result(const char *name, QWidget *parent)
{
    QLineEdit *e = edit(name, parent);
    e->setReadOnly(true);
    return e;
}

} // namespace

// The initialisers are matched to Names by position, so their order must follow the declaration.
// The first picker is the sales one here and the received one in cheques(), and the key handling
// relies on that order together with plusDayZero.
RasSide::Names RasSide::invoices()
{
    return {"GroupBox_Inp", "DBGrid_Inp", "SolarDate_InpBasic", "MaskEdit_InpRais01", "Ed_InpPlusDay",
            "MaskEdit_InpRais02", "Ed_InpProfitCent", "Ed_InpProfitNum", "Ed_InpFinalFee", "Ed_CaculatePlussInp",
            "Bit_InpPrint", "Bit_InpClean", "Bit_InpDellRow", "Bit_SaleStuff", "Bit_BuyStuff",
            u"    فاکتور ها  "_s, u"فروش  Ctrl+O"_s, u"خرید  Ctrl+I"_s, true, u"RaisWorkStuff"_s};
}

RasSide::Names RasSide::cheques()
{
    return {"GroupBox_Out", "DBGrid_Out", "SolarDate_OutBasic", "MaskEdit_OutRais01", "Ed_OutPlusDay",
            "MaskEdit_OutRais02", "Ed_OutProfitCent", "Ed_OutProfitNum", "Ed_OutFinalFee", "Ed_CaculatePlussOut",
            "Bit_OutPrint", "Bit_OutClean", "Bit_OutDellRow", "Bit_InpCheck", "Bit_OutCheck",
            u"    چک ها  "_s, u"دریافتیCtrl+I"_s, u"پرداختیCtrl+O"_s, false, u"RaisCheck"_s};
}

RasSide::RasSide(const Names &names, SolarDateProcedures &dates, QWidget *parent)
    : QObject(parent), m_names(names), m_dates(dates)
{
    // The controls must exist before reopen, which writes into the edits and the grid footer.
    buildUi(parent);
    reopen();
}

void RasSide::buildUi(QWidget *parent)
{
    m_box = new QGroupBox(m_names.title, parent);
    m_box->setObjectName(QString::fromLatin1(m_names.box));
    auto *layout = new QVBoxLayout(m_box);

    auto *pickers = new QHBoxLayout;
    m_pick1 = button(m_names.pick1, m_names.pick1Caption, m_box);
    m_pick2 = button(m_names.pick2, m_names.pick2Caption, m_box);
    pickers->addWidget(m_pick1);
    pickers->addWidget(m_pick2);
    pickers->addStretch();
    layout->addLayout(pickers);

    m_grid = new DBGridEh(m_box);
    m_grid->setObjectName(QString::fromLatin1(m_names.grid));
    // The grid is given the address of the side's own table, so loads and edits made through
    // m_table concern the rows the grid shows.
    m_grid->setTable(&m_table);
    GridColumn fee = column("Fee", u"ورودی|مبلغ"_s, 110, false, true);
    fee.FooterKind = GridColumn::Footer::Sum;
    m_grid->setGridColumns({fee, column("WorkDate", u"ورودی|سررسید"_s, 80, false),
                            column("Free4_IntCol01", u"اختلاف روز"_s, 70, true),
                            column("Date_Main", u"راس|تاریخ"_s, 80, true),
                            column("Free4_BigintCol02", u"راس|مبلغ"_s, 110, true, true)});
    m_grid->setFooterVisible(true);
    // Lets eventFilter see a key before the grid does and swallow it where the side has its own
    // handling.
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buildResults());

    m_menu = new QMenu(m_box);
    m_menu->setObjectName(QString::fromLatin1(m_names.grid) + u"_Menu"_s);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested point is relative to the viewport of the scrolling grid, so it is mapped from
    // there and not from the grid's outer frame.
    connect(m_grid, &QWidget::customContextMenuRequested, m_menu,
            [this](const QPoint &at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });

    connect(m_clean, &QPushButton::clicked, this, &RasSide::reopen);
    connect(m_delRow, &QPushButton::clicked, this, &RasSide::deleteCurrentRow);
    // editingFinished comes from the user leaving the field or pressing Enter, not from setText,
    // so the texts that show writes back do not start another calculation.
    for (QLineEdit *e : {m_baseDate, m_plusDay, m_profitCent, m_profitNum})
        connect(e, &QLineEdit::editingFinished, this, &RasSide::recalculate);
}

QWidget *RasSide::buildResults()
{
    auto *panel = new QWidget(m_box);
    auto *g = new QGridLayout(panel);
    m_baseDate = dateEdit(m_names.baseDate, panel);
    m_rais01 = result(m_names.rais01, panel);
    m_plusDay = edit(m_names.plusDay, panel, 4);
    // An empty text or a lone minus can be typed here; neither converts to a number, and the
    // calculation then counts 0 extra days.
    m_plusDay->setValidator(new QRegularExpressionValidator(QRegularExpression(u"-?[0-9]{0,3}"_s), m_plusDay));
    m_rais02 = result(m_names.rais02, panel);
    m_profitCent = edit(m_names.profitCent, panel, 3);
    // The slash is allowed because it serves as a decimal mark: "1/5" is calculated as 1.5 and
    // shown back that way.
    m_profitCent->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9./]*"_s), m_profitCent));
    m_profitNum = edit(m_names.profitNum, panel, 15);
    m_finalFee = result(m_names.finalFee, panel);
    m_difference = result(m_names.difference, panel);
    int row = 0;
    // Each call fills two neighbouring cells, the label in col and its field in col + 1. The row
    // is captured by reference, so every ++row moves the calls after it down.
    const auto add = [&](const QString &caption, QWidget *w, int col) {
        g->addWidget(new QLabel(caption, panel), row, col);
        g->addWidget(w, row, col + 1);
    };
    add(u"تاریخ پایه"_s, m_baseDate, 0);
    add(u"تاریخ راس ردیف ها"_s, m_rais01, 2);
    ++row;
    add(u"+"_s, m_plusDay, 0);
    add(u"="_s, m_rais02, 2);
    ++row;
    add(u"سود ماهانه   (%)"_s, m_profitCent, 0);
    add(u"مبلغ"_s, m_profitNum, 2);
    ++row;
    add(u"مبلغ حاصل راس"_s, m_finalFee, 0);
    add(u"اختلاف با ورودی"_s, m_difference, 2);
    ++row;
    m_print = button(m_names.print, u"چاپ F11"_s, panel);
    m_clean = button(m_names.clean, u"پاک همه F6"_s, panel);
    m_delRow = button(m_names.delRow, u"پاک ردیف F8"_s, panel);
    g->addWidget(m_print, row, 0);
    g->addWidget(m_clean, row, 1);
    g->addWidget(m_delRow, row, 2);
    return panel;
}

QString RasSide::baseDate() const
{
    return m_baseDate->text();
}

// Setting the text does not recompute the side; the figures follow at the next recalculate.
void RasSide::setBaseDate(const QString &date)
{
    m_baseDate->setText(date);
}

QString RasSide::finalDate() const
{
    return m_rais02->text();
}

// Read back from the displayed text, so the digit grouping is removed first; a text that is no
// whole number gives 0.
qint64 RasSide::finalFee() const
{
    return TextNumberProcedures::PRO_Del_SimiCal_Tx(m_finalFee->text()).toLongLong();
}

// The base date is left as it is, so a cleared side can take new rows against the same date.
void RasSide::clearResults()
{
    m_rais01->clear();
    m_rais02->clear();
    m_plusDay->setText(m_names.plusDayZero ? u"0"_s : QString());
    for (QLineEdit *e : {m_profitCent, m_profitNum, m_finalFee, m_difference})
        e->setText(u"0"_s);
    m_grid->dataModel()->setFooterTextOf(u"Free4_IntCol01"_s, u"0"_s);
}

// The table is replaced by a single empty row, with the cursor placed on it ready for entry.
void RasSide::reopen()
{
    clearResults();
    m_table.load(DataSet(kFields, {emptyRow()}));
    m_table.Last();
}

void RasSide::appendEmptyRow()
{
    m_table.Append();
    const QVariantList values = emptyRow();
    for (int f = 0; f < kFields.size(); ++f)
        m_table.setValue(kFields.at(f), values.at(f));
    m_table.Post();
}

// Rows are listed by table position, and that position is what Line::source refers to when show
// fetches the full row again.
QList<RasCalculation::Row> RasSide::gridRows() const
{
    QList<RasCalculation::Row> rows;
    const int fee = m_table.fieldIndex(u"Fee"_s);
    const int date = m_table.fieldIndex(u"WorkDate"_s);
    for (int pos = 0; pos < m_table.RecordCount(); ++pos)
        rows.append({MemoryTable::wholeNumberOf(m_table.valueAt(pos, fee)), m_table.valueAt(pos, date).toString()});
    return rows;
}

void RasSide::recalculate()
{
    // The calculation fills a separate result before anything is written, so a refused sum or an
    // incomplete base date leaves both table and edits as they were.
    RasCalculation::Result r;
    try {
        r = RasCalculation(m_dates).PRO_CalculateGrid(gridRows(), {baseDate(), m_plusDay->text(),
                                                                 m_profitCent->text(), m_profitNum->text()});
    } catch (const AmountOutOfRange &e) {
        emit refused(e.message());
        return;
    }
    if (!r.computed)
        return;
    show(r);
}

// The kept rows are loaded again with their figures; the invalid rows in
// between are gone.
void RasSide::show(const RasCalculation::Result &r)
{
    // The cursor's number is noted before the load and then limited to the new row count: at
    // record 4 of 5, with two rows dropped, it becomes 3. The inner qMax keeps the upper bound at
    // 1 for an empty table, since qBound needs its bounds in order.
    const int recNo = m_table.RecNo();
    DataSet kept(kFields);
    for (const RasCalculation::Line &line : r.lines) {
        // The source index fits the table as it was calculated, so all rows must be copied out
        // before the load below replaces them. Copying the whole row also keeps columns the
        // calculation does not know, such as the source id and cheque number.
        QVariantList values = m_table.rowAt(line.source);
        if (line.valid) {
            values[kFields.indexOf(u"Free4_IntCol01"_s)] = qint64(line.Free4_IntCol01);
            values[kFields.indexOf(u"Free4_BigintCol02"_s)] = line.Free4_BigintCol02;
            values[kFields.indexOf(u"Date_Main"_s)] = line.Date_Main;
        }
        kept.appendRow(values);
    }
    m_table.load(kept);
    m_table.setRecNo(qBound(1, recNo, qMax(1, m_table.RecordCount())));

    m_rais01->setText(r.averageDate);
    m_grid->dataModel()->setFooterTextOf(u"Free4_IntCol01"_s, QString::number(r.averageDays));
    m_plusDay->setText(QString::number(r.plusDay));
    m_rais02->setText(r.finalDate);
    m_profitCent->setText(r.profitCentText);
    m_profitNum->setText(TextNumberProcedures::PRO_Bakhsh_Text(QString::number(r.profitNum)));
    m_finalFee->setText(TextNumberProcedures::PRO_Bakhsh_Text(QString::number(r.finalFee)));
    m_difference->setText(TextNumberProcedures::PRO_Bakhsh_Text(QString::number(r.difference)));
}

void RasSide::deleteCurrentRow()
{
    // One row must remain, because the side keeps at least an entry row.
    if (m_table.RecordCount() < 2 || m_table.RecNo() < 1)
        return;
    m_table.Delete();
    recalculate();
}

void RasSide::goToRow(bool down)
{
    // An edit still open is posted first, so the move does not leave it pending and the
    // calculation sees the new value.
    if (m_table.state() != MemoryTable::State::Browse)
        m_table.Post();
    // Stepping down from an empty last row does not pile up blanks: the appended row becomes the
    // last one, and with a full base date the recalculation drops the blank above it.
    if (down && m_table.RecNo() == m_table.RecordCount())
        appendEmptyRow();
    else if (down)
        m_table.Next();
    else
        m_table.Prior();
    m_grid->setCurrentField(u"Fee"_s);
    recalculate();
}

bool RasSide::hasSource(qint64 sourceId) const
{
    const int f = m_table.fieldIndex(u"Free4_IntCol02"_s);
    for (int pos = 0; pos < m_table.RecordCount(); ++pos)
        if (MemoryTable::wholeNumberOf(m_table.valueAt(pos, f)) == sourceId)
            return true;
    return false;
}

// Fills the current row and appends a new empty one, so several calls in a row each land on a
// fresh row. A null number leaves the cheque number column alone, while an empty but non-null one
// overwrites it.
void RasSide::writeCurrent(qint64 sourceId, const QString &workDate, qint64 fee, const QString &number)
{
    if (m_table.IsEmpty())
        appendEmptyRow();
    m_table.Edit();
    m_table.setValue(u"Free4_IntCol02"_s, sourceId);
    m_table.setValue(u"WorkDate"_s, workDate);
    m_table.setValue(u"Fee"_s, fee);
    if (!number.isNull())
        m_table.setValue(u"ChekNumber"_s, number);
    m_table.Post();
    appendEmptyRow();
}

bool RasSide::addPick(const Pick &pick)
{
    // Ids of 0 skip the duplicate check, because empty rows carry 0 in the same column and would
    // match.
    if (pick.sourceId > 0 && hasSource(pick.sourceId))
        return false;
    writeCurrent(pick.sourceId, pick.WorkDate, pick.Fee, pick.ChekNumber);
    recalculate();
    return true;
}

// Unlike addPick, this neither checks for duplicates nor recomputes, so the caller runs
// recalculate once its amounts are in.
void RasSide::addAmount(qint64 sourceId, const QString &workDate, qint64 fee)
{
    writeCurrent(sourceId, workDate, fee, QString());
}

void RasSide::multiplyCurrentFee()
{
    if (m_table.RecNo() < 1)
        return;
    // The limit is tested before multiplying, so 1,500 becomes 1,500,000 while 1,000,000,000 stays
    // unchanged. The averages are not recomputed here; they follow at the next recalculate.
    const qint64 fee = MemoryTable::wholeNumberOf(m_table.value(u"Fee"_s));
    if (fee > kMostBeforeThousands)
        return;
    m_table.Edit();
    m_table.setValue(u"Fee"_s, fee * 1000);
    m_table.Post();
}

bool RasSide::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_grid || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    const bool onFee = m_grid->currentFieldName().compare(u"Fee"_s, Qt::CaseInsensitive) == 0;
    if (ctrl && (key->key() == Qt::Key_I || key->key() == Qt::Key_O)) {
        // The invoices side: sales on Ctrl+O, purchases on Ctrl+I; the
        // cheques side: received on Ctrl+I, paid on Ctrl+O.
        const bool first = (key->key() == Qt::Key_O) == m_names.plusDayZero;
        (first ? m_pick1 : m_pick2)->click();
        return true;
    }
    switch (key->key()) {
    case Qt::Key_F8:
        deleteCurrentRow();
        return true;
    // Swallowed without action, so rows are added through the side's own steps and not by the
    // grid's handling of the key.
    case Qt::Key_Insert:
        return true;
    case Qt::Key_Down:
        goToRow(true);
        return true;
    case Qt::Key_Up:
        goToRow(false);
        return true;
    case Qt::Key_Plus:
        if (onFee) {
            multiplyCurrentFee();
            return true;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on an amount moves on to the date once the amount is above 0; otherwise the cursor
        // stays and the key is still consumed.
        if (onFee) {
            if (MemoryTable::wholeNumberOf(m_table.value(u"Fee"_s)) > 0)
                m_grid->setCurrentField(u"WorkDate"_s);
            return true;
        }
        // On the date column a date that PRO_Ts_Tarikh turns down keeps the cursor where it is; an
        // accepted one goes on to the next row, as Enter does in the remaining columns.
        if (m_grid->currentFieldName().compare(u"WorkDate"_s, Qt::CaseInsensitive) == 0
            && !m_dates.PRO_Ts_Tarikh(QString(), m_table.value(u"WorkDate"_s).toString(), false, false, false,
                                      true, false))
            return true;
        goToRow(true);
        return true;
    // Keys without text, such as the arrows, and Ctrl combinations go on to the grid. Backspace is
    // exempted by name because it does carry a text that is not a digit.
    default:
        // Only digits are typed into an amount.
        if (onFee && !ctrl && !key->text().isEmpty() && key->key() != Qt::Key_Backspace
            && !key->text().at(0).isDigit())
            return true;
        break;
    }
    return QObject::eventFilter(watched, event);
}
