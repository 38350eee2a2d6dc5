/*
 * Drives the invoice row grid from the keyboard and the mouse: it decides where Enter goes next,
 * which keys open the goods picker, and when a row is posted, calculated or left. Key events reach
 * it through one event filter on the grid and on the cell editors the grid opens. The handlers
 * read and write the current row of the shared MemoryTable and call the form's hooks for prices,
 * totals, dialogs and messages. A pending edit is posted before its values are used, and a row is
 * calculated before it is left as finished.
 */
#include "invoices/grid/RowGridKeys.h"

#include "invoices/TSettingThisWorkStuff.h"
#include "invoices/TDetailsThisWorkStuff.h"
#include "invoices/grid/RowGridRules.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Both the value a setting holds when it is on and the first argument that
// N_SelectStuff4ThisStuffDescClick gives the picker hook.
constexpr int kYes = 11;

bool isField(const QString &field, std::initializer_list<const char *> names)
{
    for (const char *n : names)
        if (field.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The discount, tax and toll columns in the grid's order.
const QStringList &percentColumns()
{
    // rightOf walks this list, so its order decides where Enter goes from one percentage to the
    // next.
    static const QStringList columns{u"Discount02"_s, u"Discount01"_s, u"Discount03"_s,
                                     u"Tax02"_s,      u"Tax01"_s,      u"Toll02"_s};
    return columns;
}

} // namespace

// Most hooks may be left empty and are tested before use. calculateRow is called without a test,
// so the form has to supply it.
RowGridKeys::RowGridKeys(const InvoiceRowSite &site, Hooks hooks, QObject *parent)
    : QObject(parent), m_site(site), m_hooks(std::move(hooks))
{
    m_site.grid->installEventFilter(this);
    connect(m_site.grid, &QAbstractItemView::clicked, this, &RowGridKeys::cellClicked);
    // The grid creates its cell editors while it runs, so the application's focus signal is used
    // to notice each one as it gets the focus.
    connect(qApp, &QApplication::focusChanged, this, &RowGridKeys::focusChanged);
}

QString RowGridKeys::invalidInput()
{
    return u"داده ورودی نادرست است"_s;
}

QString RowGridKeys::aboveStock()
{
    return u"مقدار وارده بیش تر از موجودی است"_s;
}

// ---------------------------------------------------------------- events

// A cell editor the grid opens gets the same Enter and character rules.
void RowGridKeys::focusChanged(QWidget *, QWidget *now)
{
    auto *editor = qobject_cast<QLineEdit *>(now);
    // The property marks an editor that already has the filter, so one that gets the focus again
    // is not set up twice.
    if (editor && m_site.grid->isAncestorOf(editor) && !editor->property("rowGridKeys").toBool()) {
        editor->setProperty("rowGridKeys", true);
        editor->installEventFilter(this);
    }
}

// Returning true consumes the key and the grid or editor never sees it; false lets it go on to its
// normal handling.
bool RowGridKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && watched == m_site.grid) {
        // Another control of the form took the focus; a window opening over
        // the form (the picker) does not count as leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && !m_site.grid->isAncestorOf(QApplication::focusWidget()))
            leaveGrid();
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_site.grid)
        return gridKey(key);
    // Enter on the number pad carries the keypad modifier, which is masked out so that both Enter
    // keys act alike. Enter with Shift, Ctrl or Alt is not taken here.
    const bool plainEnter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plainEnter) {
        // The editor hands its text to the row as it loses the focus.
        m_site.grid->setFocus();
        enter();
        return true;
    }
    return character(key, true);
}

// Keys pressed on the grid itself, outside a cell editor. Ctrl shortcuts are sent on before the
// table is tested, so they are reached even with no open table, while the plain keys need an
// active one.
bool RowGridKeys::gridKey(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods & Qt::ControlModifier)
        return ctrlKey(event);
    // Shift and Alt combinations are left to the grid, apart from those held together with Ctrl.
    if (mods & (Qt::ShiftModifier | Qt::AltModifier))
        return false;
    MemoryTable &rows = *m_site.rows;
    if (!rows.Active())
        return false;
    const QString field = m_site.grid->currentFieldName();
    const bool index = isField(field, {"Shakhes"});
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // In the index column these keys open the picker; elsewhere the result is false and the
        // grid handles them.
        if (index)
            openPicker();
        return index;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enter();
        return true;
    case Qt::Key_Left:
        // The grid runs right to left: Left goes on to the next column, which
        // an empty index or description leaves only by choosing goods.
        if ((index && rows.value(u"Id_Stuff"_s).toLongLong() == 0)
            || (isField(field, {"StuffDesc"}) && rows.value(u"StuffDesc"_s).toString().trimmed().isEmpty())) {
            openPicker();
            return true;
        }
        return false;
    case Qt::Key_Up:
        // The row is calculated while it is still current; returning false then lets the grid move
        // up.
        m_hooks.calculateRow(true);
        return false;
    case Qt::Key_Down:
        // The grid's own step down is suppressed, because down() first checks that the row is
        // complete.
        down();
        return true;
    case Qt::Key_Insert:
        // Consumed without any action, so the grid's own Insert handling does not run.
        return true;
    case Qt::Key_F2:
        serviceRow();
        return true;
    case Qt::Key_F8:
        deleteRow();
        return true;
    default:
        return character(event, false);
    }
}

bool RowGridKeys::ctrlKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Jumps from the unit price straight to the row total when that can be typed. The key is
        // consumed in other columns too.
        if (isField(m_site.grid->currentFieldName(), {"Fee"}) && !readOnly(u"FinalFeeRow"_s))
            moveTo(u"FinalFeeRow"_s);
        return true;
    case Qt::Key_F2:
        N_EditStuffClick();
        return true;
    case Qt::Key_F5:
        N_KardexStuffClick();
        return true;
    case Qt::Key_F6:
        N4LastFeeClick();
        return true;
    case Qt::Key_Insert:
        N_CreateStuffClick();
        return true;
    case Qt::Key_Space:
        N_SelectStuff4ThisStuffDescClick();
        return true;
    case Qt::Key_N:
        // Without a hook the key is passed on, so something else may still use it; the same holds
        // for Ctrl+S.
        if (!m_hooks.customerClub)
            return false;
        m_hooks.customerClub();
        return true;
    case Qt::Key_S:
        if (!m_hooks.createCounterparty)
            return false;
        m_hooks.createCounterparty();
        return true;
    default:
        return false;
    }
}

// Gives 0 for a closed or empty table as well as for a row without goods, so callers need only one
// comparison.
qint64 RowGridKeys::currentGoods() const
{
    const MemoryTable &rows = *m_site.rows;
    return rows.Active() && !rows.IsEmpty() ? rows.value(u"Id_Stuff"_s).toLongLong() : 0;
}

// The index column, and the empty description of a row without goods, are
// where a typed character starts the picker.
bool RowGridKeys::startsPicker(const QString &field) const
{
    const MemoryTable &rows = *m_site.rows;
    return isField(field, {"Shakhes"})
           || (isField(field, {"StuffDesc"}) && rows.value(u"Id_Stuff"_s).toLongLong() == 0
               && rows.value(u"StuffDesc"_s).toString().isEmpty());
}

// "Choose goods" acts as a typed key that carries no character: the picker
// opens where typing would open it, with an empty search.
void RowGridKeys::N_SelectStuffClick()
{
    const MemoryTable &rows = *m_site.rows;
    if (rows.Active() && !rows.IsEmpty() && startsPicker(m_site.grid->currentFieldName()))
        openPicker();
}

void RowGridKeys::N_SelectStuff4ThisStuffDescClick()
{
    // Does nothing while the touch pages are visible, in either twin, whereas openPicker stops
    // only for the detail twin.
    if (!touchShown() && m_hooks.showStuff)
        m_hooks.showStuff(kYes, QString());
}

void RowGridKeys::N_EditStuffClick()
{
    if (const qint64 goods = currentGoods(); goods > 0 && m_hooks.editGoods)
        m_hooks.editGoods(false, goods);
}

void RowGridKeys::N_CreateStuffClick()
{
    // Unlike editing, creating needs no goods in the row; the current id is passed on even when it
    // is 0.
    if (m_hooks.editGoods)
        m_hooks.editGoods(true, currentGoods());
}

void RowGridKeys::N_KardexStuffClick()
{
    if (const qint64 goods = currentGoods(); goods >= 1 && m_hooks.openForm)
        m_hooks.openForm(6070, u"کاردکس کالا"_s, goods);
}

void RowGridKeys::N4LastFeeClick()
{
    if (m_hooks.lastFees)
        m_hooks.lastFees();
}

void RowGridKeys::N_BarCodeStuffPrintClick()
{
    if (const qint64 goods = currentGoods(); goods > 0 && m_hooks.printBarcode)
        m_hooks.printBarcode(goods);
}

// A typed character: in the index column, or the empty description of a
// row without goods, it opens the picker and starts its search; in number
// cells only what the cell can hold passes.
bool RowGridKeys::character(QKeyEvent *event, bool inEditor)
{
    const QString text = event->text();
    // Arrow and function keys give no single printable character and pass through untouched;
    // backspace is let in so that the filter below can judge it.
    if (text.size() != 1 || (!text.at(0).isPrint() && text.at(0) != QChar(u'\b')))
        return false;
    const QChar c = text.at(0);
    MemoryTable &rows = *m_site.rows;
    if (!rows.Active() || rows.IsEmpty())
        return false;
    const QString field = m_site.grid->currentFieldName();
    // Only a key typed on the grid itself starts the picker; in an open editor the character
    // belongs to the text being typed.
    if (!inEditor && c.isPrint() && startsPicker(field)) {
        openPicker(text);
        return true;
    }
    // Plus is a shortcut for times a thousand. In the unit price it depends on the price setting,
    // in the row total on the column's own ReadOnly flag; anywhere else it meets the ordinary
    // filter.
    if (c == u'+' && (isField(field, {"Fee"}) ? pricesEditable() : isField(field, {"FinalFeeRow"}) && !readOnly(field))) {
        // Taking the focus from the editor makes it hand over its text, so the multiplication
        // works on what was just typed.
        if (inEditor)
            m_site.grid->setFocus();
        timesThousand(field);
        return true;
    }
    // The sense is reversed: a character the filter accepts returns false and reaches the cell, a
    // refused one returns true and is swallowed.
    return !RowGridRules::passes(RowGridRules::filterOf(field, pricesEditable()), c);
}

bool RowGridKeys::timesThousand(const QString &field)
{
    // The pending edit is posted first, so the number read next is the accepted value. If the post
    // fails or the rule gives no result, the cell is not multiplied.
    if (!post())
        return false;
    const std::optional<double> times = RowGridRules::timesThousand(number(field));
    if (!times)
        return false;
    try {
        // The row total is stored as a whole number, so the cast drops any fraction; the unit
        // price keeps its decimals.
        if (isField(field, {"FinalFeeRow"}))
            m_site.rows->setValue(field, qint64(*times));
        else
            m_site.rows->setValue(field, *times);
        m_site.rows->Post();
    } catch (const std::exception &e) {
        report(e, field);
        return false;
    }
    return true;
}

void RowGridKeys::cellClicked(const QModelIndex &)
{
    const QString field = m_site.grid->currentFieldName();
    // The minus and plus columns act as buttons on the row's quantity; a click on another cell
    // only posts the pending edit.
    if (isField(field, {"Minus4ValueUnit01", "Pluss4ValueUnit01"}))
        quantityClick(field);
    else
        post();
}

// Leaving the grid computes every row and the totals, unless the price list
// took the focus.
void RowGridKeys::leaveGrid()
{
    // The detail twin does not recalculate on leaving the grid while its touch pages are visible.
    if (touchShown() && m_site.detailTwin)
        return;
    if (m_hooks.priceListShown && m_hooks.priceListShown())
        return;
    if (m_site.rows->Active() && m_hooks.feeFinalWork)
        m_hooks.feeFinalWork(true);
}

// ---------------------------------------------------------------- Enter

void RowGridKeys::enter()
{
    MemoryTable &rows = *m_site.rows;
    if (!rows.Active() || rows.IsEmpty())
        return;
    const QString field = m_site.grid->currentFieldName();
    // The order matters: an unreadable cell is set to 0 first, then the row is posted, and only
    // after a successful post is the goods id looked at.
    bool goods = cleanCell(field) && post();
    goods = goods && rows.value(u"Id_Stuff"_s).toLongLong() != 0;
    if (!goods) {
        openPicker();
        return;
    }
    // A grid column may have no field in the table; it then counts as empty and goes to
    // enterOnEmpty.
    const QVariant value = rows.fieldIndex(field) >= 0 ? rows.value(field) : QVariant();
    const QString text = value.toString();
    bool isNumber = false;
    const double n = text.toDouble(&isNumber);
    // Zero counts as empty, so "0" and "0.00" take the empty path, while text that is not a number
    // counts as a value.
    if (!text.isEmpty() && !(isNumber && n == 0))
        enterWithValue(field);
    else
        enterOnEmpty(field);
}

// Replaces text that RowGridRules calls misread with 0. Both paths return true, so enter() goes on
// to its own post.
bool RowGridKeys::cleanCell(const QString &field)
{
    MemoryTable &rows = *m_site.rows;
    if (rows.fieldIndex(field) < 0 || !RowGridRules::misread(field, rows.value(field).toString()))
        return true;
    try {
        rows.setValue(field, 0);
        rows.Post();
    } catch (const std::exception &e) {
        report(e, field);
    }
    return true;
}

bool RowGridKeys::post()
{
    MemoryTable &rows = *m_site.rows;
    try {
        // A row that is only being browsed has nothing to post and counts as success, so callers
        // can call this freely.
        if (rows.state() == MemoryTable::State::Edit || rows.state() == MemoryTable::State::Insert)
            rows.Post();
        return true;
    } catch (const std::exception &) {
        if (m_hooks.message)
            m_hooks.message(invalidInput(), u"خطا"_s, u"بازگشت"_s, mtError);
        return false;
    }
}

// Where Enter goes from a filled cell: roughly store, goods, serial, quantity, price, percentages,
// total. Columns that are hidden or read-only are stepped over, and with fixed prices the row ends
// through down().
void RowGridKeys::enterWithValue(const QString &field)
{
    MemoryTable &rows = *m_site.rows;
    if (isField(field, {"StoreName"})) {
        moveTo(u"Shakhes"_s);
    } else if (isField(field, {"Shakhes"})) {
        moveTo(u"StuffDesc"_s);
    } else if (isField(field, {"StuffDesc"})) {
        // The first test that holds wins: the serial when its column is shown, then the second
        // unit when the goods have one, otherwise the first unit.
        moveTo(shown(u"Serial"_s) ? u"Serial"_s : unit2Next("Id_Unit02") ? u"ValueUnit02"_s : u"ValueUnit01"_s);
    } else if (isField(field, {"Serial"})) {
        moveTo(unit2Next("Id_Unit02") ? u"ValueUnit02"_s : u"ValueUnit01"_s);
    } else if (isField(field, {"ValueUnit02", "NameUnit02"})) {
        const double respect = number(u"RespectUnit"_s);
        if (respect > 0) {
            // RespectUnit is how many first units make one second unit: 3 entered with a ratio of
            // 12 gives a first quantity of 36.
            rows.setValue(u"ValueUnit01"_s, number(u"ValueUnit02"_s) * respect);
            post();
        }
        stockWarning();
        // Without a usable ratio the first quantity was not filled in, so the user is sent there
        // to type it.
        if (number(u"ValueUnit01"_s) <= 0)
            moveTo(u"ValueUnit01"_s);
        else
            afterQuantity();
    } else if (isField(field, {"ValueUnit01", "NameUnit01"})) {
        // The stock is compared here only for rows whose ID4_StuffService is 1.
        if (rows.value(u"ID4_StuffService"_s).toInt() == 1)
            stockWarning();
        const double respect = number(u"RespectUnit"_s);
        // The reverse conversion, 36 with a ratio of 12 giving 3; the test also keeps a zero ratio
        // out of the division.
        if (respect > 0) {
            try {
                rows.setValue(u"ValueUnit02"_s, number(u"ValueUnit01"_s) / respect);
                rows.Post();
            } catch (const std::exception &) {
                // If the converted value is refused, the second quantity falls back to 0 and the
                // row is posted again.
                rows.setValue(u"ValueUnit02"_s, 0);
                post();
            }
        }
        afterQuantity();
    } else if (isField(field, {"Fee"})) {
        // With fixed prices a price that is already there ends the row; a price of 0 still runs
        // the steps below.
        if (!pricesEditable() && number(u"Fee"_s) != 0) {
            down();
            return;
        }
        if (m_hooks.warnFeeBelowAverage)
            m_hooks.warnFeeBelowAverage();
        // A calculation that returns false keeps the cursor in the cell; the same test guards the
        // other exits that calculate with true.
        if (!m_hooks.calculateRow(true))
            return;
        // The first visible column in this order gets the cursor.
        for (const QString &next : {u"Discount02"_s, u"Discount03"_s, u"Tax02"_s, u"Tax01"_s})
            if (shown(next)) {
                moveTo(next);
                return;
            }
        // The total is offered only when it can be typed and the quantity is 0; otherwise the row
        // is complete.
        if (readOnly(u"FinalFeeRow"_s) || number(u"ValueUnit01"_s) != 0)
            leaveFinishedRow();
        else
            moveTo(u"FinalFeeRow"_s);
    } else if (percentColumns().contains(field, Qt::CaseInsensitive)) {
        if (pricesEditable()) {
            m_hooks.calculateRow(false);
            afterPercent();
        } else {
            down();
        }
    } else if (isField(field, {"FinalFeeRow", "RowDesc"})) {
        if (!pricesEditable()) {
            down();
            return;
        }
        // The typed total is worked back into the row before the calculation, which would
        // otherwise run without it.
        if (m_hooks.fromFinalFee)
            m_hooks.fromFinalFee();
        if (!m_hooks.calculateRow(true))
            return;
        // The field test keeps the description column from sending the cursor to itself; from
        // there Enter goes on to SellerCent or out of the row.
        if (isField(field, {"FinalFeeRow"}) && shown(u"RowDesc"_s))
            moveTo(u"RowDesc"_s);
        else if (shown(u"SellerCent"_s))
            moveTo(u"SellerCent"_s);
        else
            leaveFinishedRow();
    } else if (isField(field, {"SellerCent"})) {
        if (!pricesEditable())
            down();
        else if (m_hooks.calculateRow(true))
            leaveFinishedRow();
    }
}

// Where Enter goes from an empty or zero cell of a row that has goods. Goods columns open the
// picker, and optional values are passed over as if 0 were the answer.
void RowGridKeys::enterOnEmpty(const QString &field)
{
    if (isField(field, {"Shakhes", "StuffDesc"})) {
        openPicker();
    } else if (isField(field, {"Serial"})) {
        moveTo(unit2Next("id_stuffunit_02") ? u"ValueUnit02"_s : u"ValueUnit01"_s);
    } else if (isField(field, {"ValueUnit02", "NameUnit02"})) {
        moveTo(u"ValueUnit01"_s);
    } else if (isField(field, {"ValueUnit01", "NameUnit01"})) {
        afterQuantity();
    } else if (isField(field, {"Fee"})) {
        // An empty price opens the price list when prices may be edited; with fixed prices the row
        // is finished through down() instead.
        if (pricesEditable() && m_hooks.priceList)
            m_hooks.priceList();
        else if (!pricesEditable())
            down();
    } else if (percentColumns().contains(field, Qt::CaseInsensitive)) {
        // With fixed prices the row ends here only if it has a price; without one the calculation
        // and the move to the next column still run.
        if (!pricesEditable() && number(u"Fee"_s) != 0) {
            down();
            return;
        }
        m_hooks.calculateRow(false);
        afterPercent();
    } else if (isField(field, {"FinalFeeRow"})) {
        if (shown(u"SellerCent"_s))
            moveTo(u"SellerCent"_s);
        else if (m_hooks.calculateRow(true))
            leaveFinishedRow();
    } else if (isField(field, {"RowDesc", "Serial", "SellerCent", "ProfitLosses_AVG_Cent", "ProfitLosses_AVG_Fee",
                                "ProfitLosses_LastBuy_Cent", "ProfitLosses_LastBuy_Fee"})) {
        if (m_hooks.calculateRow(true))
            leaveFinishedRow();
    }
}

// After a quantity: with fixed prices and a price the row is done,
// otherwise the price is next.
void RowGridKeys::afterQuantity()
{
    if (!pricesEditable() && number(u"Fee"_s) != 0)
        down();
    else
        moveTo(u"Fee"_s);
}

void RowGridKeys::afterPercent()
{
    const QString next = rightOf(m_site.grid->currentFieldName());
    // Only the direct neighbour is tried: from Discount03 with Tax02 hidden the cursor skips the
    // remaining percentages and goes to the total, or leaves the row when the total is read-only.
    if (!next.isEmpty() && shown(next))
        moveTo(next);
    else if (readOnly(u"FinalFeeRow"_s))
        leaveFinishedRow();
    else
        moveTo(u"FinalFeeRow"_s);
}

void RowGridKeys::stockWarning()
{
    // Only informs: nothing is returned, and the callers carry on with the quantity as entered.
    if (!RowGridRules::warnsStock(m_site.work->Id_InputDoc, m_site.settings->ValueNegative,
                                  number(u"ValueUnit01"_s), number(u"NowStoreUnit01"_s)))
        return;
    if (m_hooks.message)
        m_hooks.message(aboveStock(), u"هشدار"_s, u"ادامه"_s, mtWarning);
}

// ---------------------------------------------------------------- row commands

void RowGridKeys::down()
{
    MemoryTable &rows = *m_site.rows;
    // A row that cannot be posted is not left; post() has already shown the message.
    if (!rows.Active() || rows.IsEmpty() || !post())
        return;
    if (m_hooks.fromFinalFee)
        m_hooks.fromFinalFee();
    // The checks run in the order the row is filled: goods first, then a quantity above 0, then a
    // calculation that succeeds. The first one that fails decides where the user ends up.
    if (rows.value(u"Id_Stuff"_s).toLongLong() < 1)
        openPicker();
    else if (number(u"ValueUnit01"_s) <= 0)
        moveTo(u"ValueUnit01"_s);
    else if (m_hooks.calculateRow(true))
        leaveFinishedRow();
}

void RowGridKeys::leaveFinishedRow()
{
    // Which row or cell comes next is left to the form; without the hook the cursor stays where it
    // is.
    if (m_hooks.finalWorkRow)
        m_hooks.finalWorkRow();
}

// F2: the index cell, or the description of a row without goods, turns
// the row into a service row whose description the user types.
void RowGridKeys::serviceRow()
{
    MemoryTable &rows = *m_site.rows;
    const QString field = m_site.grid->currentFieldName();
    // Other columns, and a description that belongs to chosen goods, are left alone, so F2 cannot
    // overwrite goods from there.
    if (rows.IsEmpty()
        || !(isField(field, {"Shakhes"})
             || (isField(field, {"StuffDesc"}) && rows.value(u"Id_Stuff"_s).toLongLong() == 0)))
        return;
    try {
        // The service id gives the row a goods value, and the description is emptied for the user
        // to type. The cursor moves there only after the post succeeds.
        rows.setValue(u"Id_Stuff"_s, RowGridRules::kServiceGoods);
        rows.setValue(u"Shakhes"_s, 0);
        rows.setValue(u"StuffDesc"_s, QString());
        rows.Post();
    } catch (const std::exception &e) {
        report(e, u"N_ServiceRow"_s);
        return;
    }
    moveTo(u"StuffDesc"_s);
}

// F8: the row goes without a question; the last row gone, an empty one
// takes its place.
void RowGridKeys::deleteRow()
{
    MemoryTable &rows = *m_site.rows;
    if (rows.RecordCount() >= 1) {
        // The result is not looked at: the row is removed whether or not its pending edit could be
        // posted.
        post();
        rows.Delete();
    }
    if (rows.RecordCount() == 0) {
        // Clicking the form's own button makes the new row the same way as when the user adds one.
        m_site.addNullRow->click();
        // In the detail twin a row needs a store before its goods, so the cursor starts at the
        // store when none is set.
        const bool noStore = m_site.detailTwin && rows.value(u"IDStore"_s).toInt() < 1;
        moveTo(noStore ? u"StoreName"_s : u"Shakhes"_s);
    }
    // The totals are refreshed after the replacement row exists, with false where leaving the grid
    // passes true.
    if (m_hooks.feeFinalWork)
        m_hooks.feeFinalWork(false);
}

void RowGridKeys::quantityClick(const QString &field)
{
    MemoryTable &rows = *m_site.rows;
    const QString where = m_site.detailTwin ? u"کم و زیاد شدن مقدار"_s : u"RowQuantityClick"_s;
    try {
        // Posts directly instead of through post(), so a failure goes to the report with this
        // place's name and not to the message box.
        if (rows.state() == MemoryTable::State::Edit || rows.state() == MemoryTable::State::Insert)
            rows.Post();
        if (rows.IsEmpty())
            return;
        // The rule decides from the sign clicked, the goods and the present quantity whether to do
        // nothing, remove the row or write a new quantity.
        const RowGridRules::QuantityStep step = RowGridRules::quantityClick(
            isField(field, {"Pluss4ValueUnit01"}), rows.value(u"Id_Stuff"_s).toLongLong(), number(u"ValueUnit01"_s));
        if (!step.acts)
            return;
        if (step.deletes) {
            rows.Delete();
        } else {
            rows.setValue(u"ValueUnit01"_s, step.quantity);
            rows.Post();
        }
        m_hooks.calculateRow(true);
    } catch (const std::exception &e) {
        report(e, where);
    }
}

void RowGridKeys::storeChosen(qint64 storeKey, const QString &name)
{
    MemoryTable &rows = *m_site.rows;
    if (!rows.Active() || rows.IsEmpty())
        return;
    try {
        bool read = false;
        // A store cell that cannot be read as a number counts as store 0 in the comparison below.
        const qint64 before = rows.value(u"IDStore"_s).toLongLong(&read);
        rows.setValue(u"IDStore"_s, storeKey);
        rows.setValue(u"StoreName"_s, name);
        // Goods belong to the chosen store, so another store clears them: going from 3 to 5
        // empties the row, choosing 3 again keeps it. A negative key counts as a change every
        // time.
        const bool changed = storeKey < 0 || storeKey != (read ? before : 0);
        if (changed)
            clearGoods();
        // The store and the cleared goods are posted together, so the row is not stored with a new
        // store and the old goods.
        rows.Post();
        if (changed)
            m_hooks.calculateRow(false);
    } catch (const std::exception &e) {
        report(e, u"StoreName"_s);
    }
}

// Empties the goods part of the current row without posting; the caller does that. Numbers become
// 0 and texts blank.
void RowGridKeys::clearGoods()
{
    static const QStringList zeros{
        u"Id_Stuff"_s, u"Shakhes"_s, u"Id_Unit01"_s, u"Id_Unit02"_s, u"id_stuffunit_01"_s, u"id_stuffunit_02"_s,
        u"RespectUnit"_s, u"ValueUnit01"_s, u"Fee"_s, u"NowStoreUnit01"_s, u"NowStoreUnit02"_s, u"Tax01"_s,
        u"Tax02"_s, u"Toll01"_s, u"Toll02"_s, u"Discount01"_s, u"Discount02"_s, u"Discount03"_s, u"SellerCent"_s,
        u"Fee4Lv1"_s, u"Fee4Lv2"_s, u"Fee4Lv3"_s, u"Fee4Lv4"_s, u"FeeAVG"_s, u"FeeLastSale"_s, u"FeeLastBuy"_s,
        u"ID4_StuffService"_s, u"IDBooth"_s, u"FeeDisCount"_s, u"FinalFeeRow_OnlyWithDisCount"_s, u"FeeTax"_s,
        u"FinalFeeRow"_s, u"FeeTrueRow"_s, u"FeeSallerCent"_s, u"ProfitLosses_AVG_Cent"_s,
        u"ProfitLosses_AVG_Fee"_s, u"ProfitLosses_LastBuy_Cent"_s, u"ProfitLosses_LastBuy_Fee"_s};
    static const QStringList blanks{u"StuffDesc"_s, u"NameUnit01"_s, u"NameUnit02"_s,
                                    u"Barcode"_s,   u"Serial"_s,     u"BoothName"_s};
    MemoryTable &rows = *m_site.rows;
    for (const QString &f : zeros)
        if (rows.fieldIndex(f) >= 0)
            rows.setValue(f, 0);
    for (const QString &f : blanks)
        if (rows.fieldIndex(f) >= 0)
            rows.setValue(f, QString());
    // These two cells hold the signs the user clicks, so they are written again and not blanked.
    // They are set without a test, so the table must have both.
    rows.setValue(u"Minus4ValueUnit01"_s, u"-"_s);
    rows.setValue(u"Pluss4ValueUnit01"_s, u"+"_s);
}

// ---------------------------------------------------------------- helpers

void RowGridKeys::moveTo(const QString &field)
{
    m_site.grid->setCurrentField(field);
}

bool RowGridKeys::shown(const QString &field) const
{
    for (const GridColumn &c : m_site.grid->gridColumns())
        if (c.FieldName.compare(field, Qt::CaseInsensitive) == 0)
            return c.Visible;
    // A column the grid does not have counts as hidden, so Enter does not try to go there.
    return false;
}

bool RowGridKeys::readOnly(const QString &field) const
{
    for (const GridColumn &c : m_site.grid->gridColumns())
        if (c.FieldName.compare(field, Qt::CaseInsensitive) == 0)
            return c.ReadOnly;
    // A missing column counts as read-only, the answer that keeps the cursor and the plus shortcut
    // away from it.
    return true;
}

QString RowGridKeys::rightOf(const QString &field) const
{
    const qsizetype at = percentColumns().indexOf(field);
    // From the last percentage, Toll02, the next column is the row total; a field outside the list
    // gives an empty name.
    if (at >= 0 && at + 1 < percentColumns().size())
        return percentColumns().at(at + 1);
    return at >= 0 ? u"FinalFeeRow"_s : QString();
}

bool RowGridKeys::pricesEditable() const
{
    return m_site.settings->EditFeeUnit01 == kYes;
}

bool RowGridKeys::unit2Next(const char *unitField) const
{
    // Both conditions are needed: the setting that shows second units, and goods whose unit id in
    // the named field is above 0.
    return m_site.settings->ShowUnit02 == kYes && number(QLatin1String(unitField)) > 0;
}

double RowGridKeys::number(const QString &field) const
{
    const MemoryTable &rows = *m_site.rows;
    // A field missing from the table reads as 0, so the quantity and price tests treat it like an
    // empty cell.
    return rows.fieldIndex(field) >= 0 ? rows.value(field).toDouble() : 0;
}

void RowGridKeys::openPicker(const QString &keyText)
{
    // In the detail twin with its touch pages visible, goods are chosen by button, so the picker
    // stays closed. Otherwise the typed character, if there is one, is handed over to start the
    // search.
    if (touchShown() && m_site.detailTwin)
        return;
    if (m_hooks.showStuff)
        m_hooks.showStuff(0, keyText);
}

bool RowGridKeys::touchShown() const
{
    // A form without touch pages has a null pointer here and counts as not showing them.
    return m_site.touchPages && m_site.touchPages->isVisible();
}

void RowGridKeys::report(const std::exception &e, const QString &where) const
{
    if (m_hooks.report)
        m_hooks.report(e, where);
}
