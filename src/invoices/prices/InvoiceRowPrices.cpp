/*
 * Lets the user fill the current invoice row's price from a list of reference prices, from the
 * average plus a percentage, from earlier sales to the counterparty, or backwards from a typed row
 * total. The popups are built once and stay hidden; an event filter routes their keys, double
 * clicks and focus changes to the handlers. Changes to the invoice row go through writeRow, which
 * posts or cancels them, and the popup handlers then return focus to the grid. That focus change
 * is also what closes most popups, so showing, focusing and hiding depend on each other's order.
 */
#include "invoices/prices/InvoiceRowPrices.h"

#include "hub/documents/DocumentEngineContext.h"
#include "invoices/InvoiceFormServices.h"
#include "invoices/TDetails4ThisWorkSale.h"
#include "invoices/TDetailsThisWorkStuff.h"
#include "invoices/TSettingThisWorkStuff.h"
#include "invoices/prices/CounterpartyPriceTerms.h"
#include "invoices/prices/LastPricesRequest.h"
#include "invoices/prices/PriceList.h"
#include "invoices/prices/RowPriceRules.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// AutoFeeStuff counts as on only at exactly this value; any other number leaves the price level at
// 0.
constexpr qint32 kYes = 11;

GridColumn lastFeeColumn(const QString &field, const QString &title, int width, const QString &format = QString())
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.DisplayFormat = format;
    c.ReadOnly = true;
    return c;
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

InvoiceRowPrices::InvoiceRowPrices(const InvoiceRowSite &site, QObject *parent)
    : QObject(parent), m_site(site), DataSP4_StuffFee4Acc(std::make_unique<MemoryTable>())
{
    buildUi();
}

// Defaulted here because the header only forward-declares MemoryTable, and the unique_ptr needs
// the complete type to delete it.
InvoiceRowPrices::~InvoiceRowPrices() = default;

void InvoiceRowPrices::buildUi()
{
    // The list and the percentage edit share one parent, so PRO_Show_FeeStuff can place the edit
    // by offsets from the list's own position.
    QWidget *gridParent = m_site.grid->parentWidget() ? m_site.grid->parentWidget() : m_site.form;
    ListBox_FeeView = new QListWidget(gridParent);
    ListBox_FeeView->setObjectName(u"ListBox_FeeView"_s);
    ListBox_FeeView->setFixedSize(180, 195);
    ListBox_FeeView->hide();
    ListBox_FeeView->installEventFilter(this);
    // An item view receives mouse events on its viewport but keys and focus changes on itself, so
    // both objects need the filter.
    ListBox_FeeView->viewport()->installEventFilter(this);

    Ed_FeeAVG = new QLineEdit(gridParent);
    Ed_FeeAVG->setObjectName(u"Ed_FeeAVG"_s);
    Ed_FeeAVG->setMaxLength(3);
    Ed_FeeAVG->setFixedWidth(40);
    Ed_FeeAVG->hide();
    Ed_FeeAVG->installEventFilter(this);

    RzPanel4LastFee = new QFrame(m_site.form);
    RzPanel4LastFee->setObjectName(u"RzPanel4LastFee"_s);
    RzPanel4LastFee->setFrameShape(QFrame::Panel);
    RzPanel4LastFee->setFixedSize(430, 265);
    auto *layout = new QVBoxLayout(RzPanel4LastFee);
    layout->setContentsMargins(2, 2, 2, 2);
    DBGridEh4LastFee = new DBGridEh(RzPanel4LastFee);
    DBGridEh4LastFee->setObjectName(u"DBGridEh4LastFee"_s);
    DBGridEh4LastFee->setGridColumns({lastFeeColumn(u"DocDate"_s, u"تاریخ"_s, 90),
                                      lastFeeColumn(u"ValueUnit01"_s, u"مقدار"_s, 80),
                                      lastFeeColumn(u"Fee"_s, u"بهای واحد"_s, 105, u"###,"_s),
                                      lastFeeColumn(u"Row_Discount02"_s, u"تخفیف"_s, 45),
                                      lastFeeColumn(u"Row_Tax02"_s, u"مالیات"_s, 45)});
    DBGridEh4LastFee->setTable(DataSP4_StuffFee4Acc.get());
    DBGridEh4LastFee->installEventFilter(this);
    DBGridEh4LastFee->viewport()->installEventFilter(this);
    layout->addWidget(DBGridEh4LastFee);
    RzPanel4LastFee->hide();

    N4LastFee = new QAction(u"گزارش قیمت کالا برای این حساب Ctrl+F6"_s, m_site.grid);
    N4LastFee->setObjectName(u"N4LastFee"_s);
    N4LastFee->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6));
    // With this context Ctrl+F6 fires only while the invoice grid itself has the focus.
    N4LastFee->setShortcutContext(Qt::WidgetShortcut);
    m_site.grid->addAction(N4LastFee);
    connect(N4LastFee, &QAction::triggered, this, &InvoiceRowPrices::N4LastFeeClick);
}

// ---------------------------------------------------------------- counterparty terms

void InvoiceRowPrices::PRO_ReadCounterpartyTerms(bool preparing)
{
    TDetails4ThisWorkSale &sale = *m_site.sale;
    // Both figures are cleared before anything can return, so terms of an earlier counterparty
    // never remain for a kind that does not read them.
    sale.FeeAccLV_4Sale = 0;
    sale.CentFee_4Acc = 0;
    if (preparing && !CounterpartyPriceTerms::readOnPreparation(m_site.work->Id_InputDoc))
        return;
    const CounterpartyPriceTerms terms(m_site.services->ctx.caller,
                                       [this](const std::exception &e, const QString &where) { report(e, where); });
    const qint64 counterparty = idIn(m_site.counterpartyId);
    QString levelAt, percentAt;
    // Outside the detail twin both location texts stay empty.
    if (m_site.detailTwin) {
        levelAt = preparing ? u"مبلغ پایه حساب"_s : u"خواندن بهای تفصیل"_s;
        percentAt = u"درصد تخفیف تفصیل"_s;
    }
    sale.FeeAccLV_4Sale = terms.priceLevel(counterparty, m_site.settings->AutoFeeStuff == kYes, levelAt);
    sale.CentFee_4Acc = terms.discountPercent(counterparty, percentAt);
}

// ---------------------------------------------------------------- price list

void InvoiceRowPrices::PRO_Show_PriceList()
{
    MemoryTable &rows = *m_site.rows;
    if (!rows.Active() || rows.IsEmpty()
        || !PriceList::opens(m_site.settings->EditFeeUnit01, rows.value(u"Id_Stuff"_s).toLongLong()))
        return;
    hideLastFees();
    ListBox_FeeView->clear();
    ListBox_FeeView->addItems(PriceList::lines(PriceList::RowPrices::of(rows)));
    const DBGridEh *grid = m_site.grid;
    // The centre of the current cell is in viewport coordinates and must be mapped to the list's
    // parent, where move() expects it.
    const QPoint corner = grid->viewport()->mapTo(ListBox_FeeView->parentWidget(),
                                                  grid->visualRect(grid->currentIndex()).center());
    ListBox_FeeView->move(corner);
    ListBox_FeeView->show();
    ListBox_FeeView->raise();
    ListBox_FeeView->setFocus();
    // The first line is preselected, so pressing Enter at once takes the last sale price.
    ListBox_FeeView->setCurrentRow(0);
}

void InvoiceRowPrices::PRO_Show_FeeStuff()
{
    const int line = ListBox_FeeView->currentRow();
    // The percentage line writes nothing yet: it opens the edit over the list. The list's delayed
    // focus check finds the focus in that edit and leaves the list visible.
    if (line == PriceList::kAveragePlusLine) {
        Ed_FeeAVG->move(ListBox_FeeView->x() + 55, ListBox_FeeView->y() + 160);
        Ed_FeeAVG->clear();
        Ed_FeeAVG->show();
        Ed_FeeAVG->raise();
        Ed_FeeAVG->setFocus();
        return;
    }
    const QString field = PriceList::fieldOfLine(line);
    // No current line (-1) yields no field name, so the row stays untouched and the list stays
    // open.
    if (field.isEmpty())
        return;
    // The price is copied inside the row, from the reference field to Fee. Giving the focus back
    // to the grid afterwards makes the list hide itself.
    writeRow([&field](MemoryTable &rows) { rows.setValue(u"Fee"_s, rows.value(field).toDouble()); },
             u"PRO_Show_FeeStuff"_s);
    backToGrid();
}

void InvoiceRowPrices::applyAveragePlus()
{
    const QString percent = Ed_FeeAVG->text();
    // The percentage is passed on as typed text; RowPriceRules turns it and the row's average into
    // the price. The lambda may hold the text by reference because writeRow runs it before
    // returning.
    writeRow(
        [&percent](MemoryTable &rows) {
            rows.setValue(u"Fee"_s, RowPriceRules::averagePlusPercent(rows.value(u"FeeAVG"_s).toDouble(), percent));
        },
        u"Ed_FeeAVGKeyDown"_s);
    backToGrid();
}

// ---------------------------------------------------------------- typed total

void InvoiceRowPrices::PRO_SetFeeOrValue_FromFinalFee()
{
    MemoryTable &rows = *m_site.rows;
    if (!rows.Active() || rows.IsEmpty())
        return;
    // Pending edits are posted first, so the figures below are read from a finished row.
    if (rows.state() != MemoryTable::State::Browse)
        rows.Post();
    // Stays false when the grid has no FinalFeeRow column, which the rule then sees the same way
    // as a read-only one.
    bool editable = false;
    for (const GridColumn &c : m_site.grid->gridColumns())
        if (c.FieldName.compare(u"FinalFeeRow"_s, Qt::CaseInsensitive) == 0)
            editable = !c.ReadOnly;
    RowPriceRules::RowFigures f;
    f.ValueUnit01 = rows.value(u"ValueUnit01"_s).toDouble();
    f.Fee = rows.value(u"Fee"_s).toDouble();
    f.FinalFeeRow = rows.value(u"FinalFeeRow"_s).toLongLong();
    f.Discount02 = rows.value(u"Discount02"_s).toDouble();
    f.Discount01 = rows.value(u"Discount01"_s).toLongLong();
    f.Tax02 = rows.value(u"Tax02"_s).toDouble();
    f.Tax01 = rows.value(u"Tax01"_s).toLongLong();
    // The rule works on the copy in f and changes it in place; on false the row is not written at
    // all.
    if (!RowPriceRules::feeOrValueFromTotal(f, editable))
        return;
    // All six figures go in as one change with one Post, so a refused value cancels the whole set
    // and not just a part of it.
    writeRow(
        [&f](MemoryTable &r) {
            r.setValue(u"Discount02"_s, f.Discount02);
            r.setValue(u"Discount01"_s, f.Discount01);
            r.setValue(u"Tax02"_s, f.Tax02);
            r.setValue(u"Tax01"_s, f.Tax01);
            r.setValue(u"Fee"_s, f.Fee);
            r.setValue(u"ValueUnit01"_s, f.ValueUnit01);
        },
        u"PRO_SetFeeOrValue_FromFinalFee"_s);
}

// ---------------------------------------------------------------- last prices

void InvoiceRowPrices::N4LastFeeClick()
{
    // Closing the panel first means that an early return below, whether for a missing id, an error
    // or an empty result, leaves no prices of another row on screen.
    hideLastFees();
    MemoryTable &rows = *m_site.rows;
    LastPricesRequest request;
    request.counterparty = idIn(m_site.counterpartyId);
    // Without a current row the goods id is 0, which makes asks() refuse the request.
    request.goods = rows.Active() && !rows.IsEmpty() ? rows.value(u"Id_Stuff"_s).toLongLong() : 0;
    request.marketer = idIn(m_site.marketerId);
    request.fromDate = m_site.reportStart ? *m_site.reportStart : QString();
    request.toDate = m_site.date->text();
    request.kind = m_site.work->Id_InputDoc;
    request.years = m_site.services->ctx.app.YearsID;
    if (!request.asks())
        return;
    DataSet prices;
    try {
        prices = m_site.services->ctx.caller.call(u"AV_StuffFee4Acc"_s, request.params());
    } catch (const std::exception &e) {
        report(e, m_site.detailTwin ? u"گزارش آخرین بهای کالا"_s : u"N4LastFeeClick"_s);
        return;
    }
    // An empty result opens no panel, and the focus stays where it was.
    if (prices.IsEmpty())
        return;
    DataSP4_StuffFee4Acc->load(prices);
    DataSP4_StuffFee4Acc->First();
    RzPanel4LastFee->move(190, 180);
    RzPanel4LastFee->show();
    RzPanel4LastFee->raise();
    DBGridEh4LastFee->setFocus();
}

void InvoiceRowPrices::copyLastFee()
{
    if (!DataSP4_StuffFee4Acc->Active() || DataSP4_StuffFee4Acc->IsEmpty())
        return;
    // The price is taken out by value before the focus moves, since leaving the panel closes the
    // table it comes from.
    const double fee = DataSP4_StuffFee4Acc->value(u"Fee"_s).toDouble();
    writeRow([fee](MemoryTable &rows) { rows.setValue(u"Fee"_s, fee); },
             m_site.detailTwin ? u"آخرین بها فروش"_s : u"DBGridEh4LastFeeKeyDown"_s);
    backToGrid();
}

void InvoiceRowPrices::hideLastFees()
{
    RzPanel4LastFee->hide();
    DataSP4_StuffFee4Acc->Close();
}

// ---------------------------------------------------------------- warning

void InvoiceRowPrices::PRO_WarnFeeBelowAverage()
{
    MemoryTable &rows = *m_site.rows;
    if (!rows.Active() || rows.IsEmpty())
        return;
    if (!RowPriceRules::belowAverage(m_site.work->Id_InputDoc, m_site.settings->FeeNegative,
                                     rows.value(u"Fee"_s).toDouble(), rows.value(u"FeeAVG"_s).toDouble()))
        return;
    const auto &message = m_site.services->ctx.prompts.message;
    if (message)
        message(u"بهای وارده از بهای میانگین کمتر است"_s, u"هشدار"_s, u"ادامه"_s, mtWarning);
}

// ---------------------------------------------------------------- keys and focus

bool InvoiceRowPrices::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The handler's answer decides the key's fate: true swallows it, false lets the widget
        // process it as usual.
        if (watched == ListBox_FeeView)
            return ListBox_FeeViewKeyDown(key->key());
        if (watched == Ed_FeeAVG)
            return Ed_FeeAVGKeyDown(key->key());
        if (watched == DBGridEh4LastFee)
            return DBGridEh4LastFeeKeyDown(key->key(), key->modifiers());
    } else if (type == QEvent::MouseButtonDblClick) {
        if (watched == ListBox_FeeView->viewport()) {
            // Delayed until the list has finished with the double click, which still reaches it;
            // acting here would move the focus in the middle of its own handling.
            QTimer::singleShot(0, this, &InvoiceRowPrices::PRO_Show_FeeStuff);
        } else if (watched == DBGridEh4LastFee->viewport()) {
            // Acts at once and swallows the event, so the grid does not handle the double click as
            // well.
            copyLastFee();
            return true;
        }
    } else if (type == QEvent::FocusOut) {
        // Where the focus went is known once the change is done.
        if (watched == ListBox_FeeView)
            QTimer::singleShot(0, this, &InvoiceRowPrices::ListBox_FeeViewExit);
        else if (watched == Ed_FeeAVG)
            Ed_FeeAVGExit();
        else if (watched == DBGridEh4LastFee)
            QTimer::singleShot(0, this, &InvoiceRowPrices::RzPanel4LastFeeExit);
    }
    return QObject::eventFilter(watched, event);
}

void InvoiceRowPrices::ListBox_FeeViewExit()
{
    const QWidget *focus = QApplication::focusWidget();
    // The list survives when the focus moved on to its percentage edit or came back to it;
    // otherwise it closes.
    if (focus != Ed_FeeAVG && focus != ListBox_FeeView)
        ListBox_FeeView->hide();
}

void InvoiceRowPrices::Ed_FeeAVGExit()
{
    // Needs no look at the new focus: wherever it went, the edit and the list close together.
    Ed_FeeAVG->hide();
    ListBox_FeeView->hide();
}

void InvoiceRowPrices::RzPanel4LastFeeExit()
{
    // Focus moving between widgets inside the panel does not count as leaving it.
    if (!RzPanel4LastFee->isAncestorOf(QApplication::focusWidget()))
        hideLastFees();
}

bool InvoiceRowPrices::ListBox_FeeViewKeyDown(int key)
{
    if (isEnter(key)) {
        PRO_Show_FeeStuff();
        return true;
    }
    if (key == Qt::Key_Escape) {
        ListBox_FeeView->hide();
        backToGrid();
        return true;
    }
    return false;
}

bool InvoiceRowPrices::Ed_FeeAVGKeyDown(int key)
{
    if (isEnter(key)) {
        applyAveragePlus();
        return true;
    }
    if (key == Qt::Key_Escape) {
        // Moving the focus is enough here, because the edit's focus-out handler hides both popups.
        backToGrid();
        return true;
    }
    return false;
}

bool InvoiceRowPrices::DBGridEh4LastFeeKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad modifier is left out of the mask, so Enter on the numeric keypad still counts as
    // plain.
    const bool plain = !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (isEnter(key)) {
        if (plain)
            copyLastFee();
        // Enter with Shift, Ctrl or Alt copies nothing but is still swallowed.
        return true;
    }
    if (!plain)
        return false;
    if (key == Qt::Key_Escape) {
        backToGrid();
        return true;
    }
    // A plain Insert is swallowed, so it never reaches the grid of past prices; other keys pass
    // through.
    return key == Qt::Key_Insert;
}

void InvoiceRowPrices::backToGrid()
{
    m_site.grid->setFocus();
}

// ---------------------------------------------------------------- helpers

bool InvoiceRowPrices::writeRow(const std::function<void(MemoryTable &rows)> &change, const QString &where)
{
    MemoryTable &rows = *m_site.rows;
    if (!rows.Active() || rows.IsEmpty())
        return false;
    // The change and its Post share one try block, so a refusal by either ends in the same
    // cleanup.
    try {
        change(rows);
        rows.Post();
        return true;
    } catch (const std::exception &e) {
        // Cancel is called only if the row is still being edited; a failure that left the table
        // browsing has nothing to undo.
        if (rows.state() != MemoryTable::State::Browse)
            rows.Cancel();
        report(e, where);
        return false;
    }
}

qint64 InvoiceRowPrices::idIn(const QLineEdit *edit) const
{
    bool ok = false;
    // Text that is not entirely a number gives 0, as does a null edit: " 105 " is read as 105,
    // "105a" as 0. Callers take 0 as no id.
    const qint64 id = edit ? edit->text().trimmed().toLongLong(&ok) : 0;
    return ok ? id : 0;
}

void InvoiceRowPrices::report(const std::exception &e, const QString &where) const
{
    const auto &reportError = m_site.services->ctx.prompts.reportError;
    // The report callback is optional; without it the error is dropped.
    if (reportError)
        reportError(&e, false, QString(), where);
}
