/*
 * Shows a modal list of pre-invoices read through a stored procedure and hands the chosen one on
 * by its id. Each opening clears the number edit, reloads the rows, places the window and then
 * focuses the grid. Typing a number filters the rows in memory without another read. The outcome
 * does not come back as a dialog result: it lies in the hub's selection flag, which chooseOne
 * returns and Esc lowers.
 */
#include "invoices/payment/TForm_1GridMainStufInPayment.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/pickers/PickerSearchKeys.h"
#include "hub/records/DocumentHeaderRecords.h"
#include "platform/data/CompanyConnection.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/NumberKeyFilter.h"
#include "shared/TAppDetail.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 460;
constexpr int kMovedLeft = 50;
constexpr int kMovedUp = 100;

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier;
}

} // namespace

TForm_1GridMainStufInPayment::TForm_1GridMainStufInPayment(AccountHub &hub, DocumentHeaderRecords &records,
                                                           QWidget *mainForm, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_hub(hub), m_records(records),
      m_mainForm(mainForm)
{
    setObjectName(u"Form_1GridMainStufInPayment"_s);
    setWindowTitle(u"پشی فاکتورها"_s);
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);
    buildUi();
}

void TForm_1GridMainStufInPayment::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(u"شماره :"_s, this));
    Ed_Number = new QLineEdit(this);
    Ed_Number->setObjectName(u"Ed_Number"_s);
    Ed_Number->setMaxLength(20);
    NumberKeyFilter::install(Ed_Number, false, true);
    Ed_Number->installEventFilter(this);
    connect(Ed_Number, &QLineEdit::textChanged, this, &TForm_1GridMainStufInPayment::search);
    top->addWidget(Ed_Number, 1);
    layout->addLayout(top);

    DBGridEh_View = new DBGridEh(this);
    DBGridEh_View->setObjectName(u"DBGridEh_View"_s);
    DBGridEh_View->setTable(&m_rows);
    DBGridEh_View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEh_View->installEventFilter(this);
    connect(DBGridEh_View, &QAbstractItemView::doubleClicked, this, [this] { chooseOne(); });
    layout->addWidget(DBGridEh_View, 1);

    auto *buttons = new QHBoxLayout;
    Bit_Select = new QPushButton(u"انتخاب = 2کلیک و Enter"_s, this);
    Bit_Select->setObjectName(u"Bit_Select"_s);
    // Push buttons in a QDialog are auto-default, so Enter could press one of them. With that off,
    // Enter is left to eventFilter and keyPressEvent.
    Bit_Select->setAutoDefault(false);
    connect(Bit_Select, &QPushButton::clicked, this, [this] { chooseOne(); });
    Bit_Exit = new QPushButton(u"بستن Esc"_s, this);
    Bit_Exit->setObjectName(u"Bit_Exit"_s);
    Bit_Exit->setAutoDefault(false);
    connect(Bit_Exit, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(Bit_Select);
    buttons->addWidget(Bit_Exit);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    resize(kWidth, kHeight);
}

void TForm_1GridMainStufInPayment::showFor(const PaymentPickerShow &request)
{
    prepare(request);
    exec();
}

void TForm_1GridMainStufInPayment::prepare(const PaymentPickerShow &request)
{
    {
        // Without the blocker, clearing the edit would fire textChanged and make search filter the
        // previous opening's rows just before load replaces them.
        const QSignalBlocker quiet(Ed_Number);
        Ed_Number->clear();
    }
    load(request);
    place(request);
    DBGridEh_View->setFocus();
}

void TForm_1GridMainStufInPayment::load(const PaymentPickerShow &request)
{
    // The old filter holds a column index found in the earlier table, so it goes before new rows
    // come in. Closing ahead of the call means that when the call throws, the table is inactive,
    // and search and chooseOne then do nothing.
    m_rows.clearFilter();
    m_rows.Close();
    HubEnvironment &env = m_hub.environment();
    try {
        m_rows.load(env.connection().call(u"AV_WorkStuffInPayment"_s,
                                          {{u"@IDInput_In"_s, request.IDInput_In},
                                           {u"@StartDate"_s, request.StartDate_In.left(16)},
                                           {u"@EndDate"_s, request.EndDate_In.left(16)},
                                           {u"@IDWork"_s, request.IDWork_In},
                                           {u"@YearsID_In"_s, int(env.details().YearsID)}}));
    } catch (const std::exception &e) {
        env.reportError(&e, true, u"Listing the pre-invoices failed"_s, u"TForm_1GridMainStufInPayment.PRO_Open"_s);
        return;
    }
    GridColumn amount = GridColumn::of("FeePure", u"مبلغ"_s, 110, true);
    amount.DisplayFormat = u"###,"_s;
    DBGridEh_View->setGridColumns({GridColumn::of("Id_WokInput", u"شماره"_s, 70, true),
                                   GridColumn::of("DocDate", u"تاریخ"_s, 80, true),
                                   GridColumn::of("AccName", u"خریدار"_s, 200, true), amount,
                                   GridColumn::of("UserCreateName", u"کاربر"_s, 110, true)});
    m_rows.First();
}

// At the requested place, unless the picker would leave the main form: then
// centred on it, a little left and up.
void TForm_1GridMainStufInPayment::place(const PaymentPickerShow &request)
{
    const QRect wanted(QPoint(request.Left_In, request.Top_In), size());
    const QRect main = m_mainForm ? m_mainForm->frameGeometry() : QRect();
    // Without a main form the rectangle is empty and the requested place is taken as it is.
    if (main.isEmpty() || main.contains(wanted)) {
        move(wanted.topLeft());
        return;
    }
    // Example: a main form of 1280 by 800 at 0, 0 and a request at 850, 200. The picker would end
    // at 1490, so it is centred and shifted instead, to 270, 70.
    move(main.center() - rect().center() - QPoint(kMovedLeft, kMovedUp));
}

MemoryTable::RowPredicate TForm_1GridMainStufInPayment::filterOf(const MemoryTable &rows, const QString &text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    // A barcode is compared as text, so leading zeros count. The column index is captured by
    // value, and a negative one, for a table without that column, matches no row.
    if (typed.size() >= kBarcodeDigits) {
        const int barcode = rows.fieldIndex(u"BarCodeWorkID"_s);
        return [barcode, typed](const MemoryTable &t, int record) {
            return barcode >= 0 && t.recordValue(record, barcode).toString() == typed;
        };
    }
    const int number = rows.fieldIndex(u"Id_WokInput"_s);
    // Compared as a number, so 0012 finds pre-invoice 12. At most nine characters get here, which
    // cannot overflow 64 bits; text that is no number becomes 0.
    const qint64 wanted = typed.toLongLong();
    return [number, wanted](const MemoryTable &t, int record) {
        return number >= 0 && t.recordWhole(record, number) == wanted;
    };
}

void TForm_1GridMainStufInPayment::search()
{
    if (!m_rows.Active())
        return;
    m_rows.setFilter(filterOf(m_rows, Ed_Number->text()));
    // Going to the first match makes it the current row, which is the one Enter takes.
    m_rows.First();
}

bool TForm_1GridMainStufInPayment::chooseOne()
{
    if (!m_rows.Active() || m_rows.IsEmpty())
        return false;
    const qint64 id = m_rows.value(u"id"_s).toLongLong();
    // The id is narrowed to an unsigned 32-bit value below, so zero and negative ids are turned
    // away first.
    if (id <= 0)
        return false;
    // The dialog passes itself only while it is on screen; after prepare alone it passes null. The
    // answer is the hub's flag as this call leaves it.
    m_records.PRO_WorkStuffInPayment_2Variant(isVisible() ? this : nullptr, quint32(id));
    return m_hub.SelectNewRow_From_ViewForms;
}

bool TForm_1GridMainStufInPayment::eventFilter(QObject *watched, QEvent *event)
{
    // Focus on the number edit sorts the list by barcode. The event is not consumed, so the edit
    // still receives its focus.
    if (event->type() == QEvent::FocusIn && watched == Ed_Number && m_rows.Active()) {
        const int barcode = m_rows.fieldIndex(u"BarCodeWorkID"_s);
        if (barcode >= 0)
            m_rows.sortBy({{barcode, Qt::AscendingOrder}});
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Taken for the grid and the edit alike; if passed on, the same key press could reach
    // keyPressEvent and choose a second time.
    if (isEnter(key)) {
        chooseOne();
        return true;
    }
    if (watched == Ed_Number && key->modifiers() == Qt::NoModifier && PickerSearchKeys::stepRow(m_rows, key->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TForm_1GridMainStufInPayment::keyPressEvent(QKeyEvent *event)
{
    if (isEnter(event)) {
        chooseOne();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Lowered before reject ends the modal loop, so a caller that reads the flag after showFor
        // finds no choice.
        m_hub.SelectNewRow_From_ViewForms = false;
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}
