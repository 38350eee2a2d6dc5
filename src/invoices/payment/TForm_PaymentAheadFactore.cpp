/*
 * Runs the counter form that settles pre-invoices: rows are filled from a modal picker, cash and
 * bank amounts are set against their sum, and a save goes through the document engine. The memory
 * table behind the grid is the shared state: the picker writes to it, the totals are summed from
 * it, and the save sends its changes. save runs the checks first, then gives the engine a request
 * whose callbacks write the rows and the voucher. After a successful save the form is emptied for
 * the next payment, with only the saved id left for printing.
 */
#include "invoices/payment/TForm_PaymentAheadFactore.h"

#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentRecords.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "invoices/payment/PreInvoicePaymentVoucher.h"
#include "invoices/voucher/InvoiceVoucherWriter.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/text/PersianNumberWords.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DisplayFormat.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/NumberKeyFilter.h"
#include "shared/TAppDetail.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 600;
// Fifteen digits stay far below the 64-bit limit of about 9.2e18, so neither one typed amount nor
// the sum of two can overflow.
constexpr int kAmountDigits = 15;
constexpr int kPickerOffset = 850;
constexpr int kPickerWork = 1;
const QString kNoDate = u"1300/01/01"_s;
const QString kPreInvoiceField = u"IDMainWorkStuff"_s;

// The amount column: thousands separated, summed in the footer.
GridColumn amountColumn(const char *field, const QString &title, int width)
{
    GridColumn c = GridColumn::of(field, title, width, true);
    c.DisplayFormat = u"###,"_s;
    c.FooterKind = GridColumn::Footer::Sum;
    return c;
}

bool plain(const QKeyEvent *key)
{
    // Keypad keys carry Qt::KeypadModifier, which is not tested here, so the keypad's Enter counts
    // as plain too.
    return (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A key that types a letter or a digit.
bool isTyping(const QKeyEvent *key)
{
    return !key->text().isEmpty() && key->text().at(0).isLetterOrNumber();
}

qint64 amountIn(const QLineEdit *edit)
{
    // An empty edit reads as 0, because toLongLong gives 0 for text it cannot convert.
    return edit->text().trimmed().toLongLong();
}

QString words(qint64 amount)
{
    return PersianNumberWords::amountInWords(amount);
}

} // namespace

// The initializer list makes the table before the body runs, as buildUi binds the grid to it.
TForm_PaymentAheadFactore::TForm_PaymentAheadFactore(PreInvoicePaymentServices services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)), MemTable_Payment(std::make_unique<MemoryTable>())
{
    setObjectName(u"Form_PaymentAheadFactore"_s);
    setWindowTitle(u"تسویه پیش فاکتور"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
}

void TForm_PaymentAheadFactore::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(u"تاریخ :"_s, this));
    MaskDate = new QLineEdit(this);
    MaskDate->setObjectName(u"MaskDate"_s);
    MaskDate->setReadOnly(true);
    MaskDate->setMaximumWidth(100);
    top->addWidget(MaskDate);
    top->addWidget(new QLabel(u"شماره پرداخت :"_s, this));
    Ed_IdMain = new QLineEdit(this);
    Ed_IdMain->setObjectName(u"Ed_IdMain"_s);
    Ed_IdMain->setReadOnly(true);
    Ed_IdMain->setMaximumWidth(100);
    top->addWidget(Ed_IdMain);
    top->addStretch(1);
    layout->addLayout(top);

    auto *invoices = new QGroupBox(u"    مشخصات فاکتور  "_s, this);
    invoices->setObjectName(u"Group_Invoices"_s);
    auto *invoicesLayout = new QVBoxLayout(invoices);
    DBGrid_Payment = new DBGridEh(invoices);
    DBGrid_Payment->setObjectName(u"DBGrid_Payment"_s);
    DBGrid_Payment->setTable(MemTable_Payment.get());
    DBGrid_Payment->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Payment->installEventFilter(this);
    connect(DBGrid_Payment, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // Columns 0 and 1 are the number and the date, in the order openRows sets them; a double
        // click further along does nothing.
        if (index.column() < 2)
            openPicker();
    });
    invoicesLayout->addWidget(DBGrid_Payment);
    layout->addWidget(invoices, 1);

    auto *methods = new QGroupBox(u"    روش پرداخت  "_s, this);
    methods->setObjectName(u"Group_Methods"_s);
    auto *grid = new QGridLayout(methods);
    // Each entry carries the addresses of two member pointers, so the loop below can create the
    // edit and its label and store both in the form.
    const std::tuple<const char *, QString, QLineEdit **, QLabel **, const char *> edits[] = {
        {"Ed_FeeCash", u"نقدی :"_s, &Ed_FeeCash, &Label_AlphaCash, "Label_AlphaCash"},
        {"Ed_FeeChec", u"چک :"_s, &Ed_FeeChec, &Label_AlphaChec, "Label_AlphaChec"},
        {"Ed_FeeBank", u"بانک :"_s, &Ed_FeeBank, &Label_AlphaBank, "Label_AlphaBank"},
    };
    // The counter runs on through both loops: the edits take grid rows 0 to 2 and the two figures
    // rows 3 and 4.
    int line = 0;
    for (const auto &[name, caption, edit, alpha, alphaName] : edits) {
        grid->addWidget(new QLabel(caption, methods), line, 0);
        *edit = amountEdit(name, *alpha, alphaName);
        grid->addWidget(*edit, line, 1);
        grid->addWidget(*alpha, line, 2);
        ++line;
    }
    // Nothing can be typed here, so the edit keeps the 0 that resetAmounts gives it; amounts()
    // does not read it either.
    Ed_FeeChec->setReadOnly(true);
    const std::tuple<QString, QLabel **, const char *, QLabel **, const char *> figures[] = {
        {u"مانده فاکتور :"_s, &Label_AlphaRemain, "Label_AlphaRemain", &Label_FeeRemain, "Label_FeeRemain"},
        {u"جمع پرداختی :"_s, &Label_AlphaPaid, "Label_AlphaPaid", &Label_FeePaid, "Label_FeePaid"},
    };
    for (const auto &[caption, alpha, alphaName, digits, digitsName] : figures) {
        grid->addWidget(new QLabel(caption, methods), line, 0);
        *alpha = new QLabel(methods);
        (*alpha)->setObjectName(QString::fromLatin1(alphaName));
        grid->addWidget(*alpha, line, 2);
        auto *amount = new QHBoxLayout;
        *digits = new QLabel(methods);
        (*digits)->setObjectName(QString::fromLatin1(digitsName));
        amount->addWidget(*digits);
        amount->addWidget(new QLabel(u"(ریال)"_s, methods));
        amount->addStretch(1);
        grid->addLayout(amount, line, 1);
        ++line;
    }
    grid->setColumnStretch(2, 1);
    layout->addWidget(methods);

    auto *hint = new QLabel(u"انتقال مانده فاکتور Space"_s, this);
    hint->setObjectName(u"Label_Hint"_s);
    layout->addWidget(hint);

    auto *buttons = new QHBoxLayout;
    const std::tuple<const char *, QString, QPushButton **> named[] = {
        {"Bit_Save", u"ذخیره F5"_s, &Bit_Save},
        {"Bit_Print", u"چاپ F11"_s, &Bit_Print},
        {"Bit_Close", u"بستن Esc"_s, &Bit_Close},
    };
    for (const auto &[name, caption, button] : named) {
        *button = new QPushButton(caption, this);
        (*button)->setObjectName(QString::fromLatin1(name));
        (*button)->setAutoDefault(false);
        buttons->addWidget(*button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(Bit_Save, &QPushButton::clicked, this, [this] { save(); });
    connect(Bit_Print, &QPushButton::clicked, this, &TForm_PaymentAheadFactore::print);
    connect(Bit_Close, &QPushButton::clicked, this, &QWidget::close);
    resize(kWidth, kHeight);
}

QLineEdit *TForm_PaymentAheadFactore::amountEdit(const char *name, QLabel *&alpha, const char *alphaName)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(kAmountDigits);
    NumberKeyFilter::install(edit, false, true);
    edit->installEventFilter(this);
    alpha = new QLabel(this);
    alpha->setObjectName(QString::fromLatin1(alphaName));
    // Capturing the reference parameter by copy stores the label pointer it holds at this moment,
    // so the label has to exist before this connection is made.
    connect(edit, &QLineEdit::textChanged, this, [this, alpha](const QString &text) {
        alpha->setText(words(text.trimmed().toLongLong()));
    });
    return edit;
}

void TForm_PaymentAheadFactore::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Starting over on those would throw away a payment half entered.
    if (!event->spontaneous())
        startPayment();
}

// Every showing starts a new payment dated today, at the form's own size.
void TForm_PaymentAheadFactore::startPayment()
{
    resize(kWidth, kHeight);
    Ed_IdMain->clear();
    MaskDate->setText(m_services.ctx.app.Tarikh_Main);
    PaymentWorkStuffDetails = Details();
    Details4DocPayment = MethodKinds();
    setWindowTitle(u"پرداخت فاکتور "_s);
    // The rows are opened before the amounts are reset, because resetAmounts ends by moving to the
    // first row of the table.
    openRows(0);
    resetAmounts();
}

void TForm_PaymentAheadFactore::resetAmounts()
{
    for (QLineEdit *edit : {Ed_FeeCash, Ed_FeeChec, Ed_FeeBank})
        edit->setText(u"0"_s);
    for (QLabel *alpha : {Label_AlphaRemain, Label_AlphaPaid})
        alpha->setText(u"صفر"_s);
    for (QLabel *digits : {Label_FeeRemain, Label_FeePaid})
        digits->setText(u"0"_s);
    DBGrid_Payment->setFocus();
    if (MemTable_Payment->Active() && !MemTable_Payment->IsEmpty()) {
        MemTable_Payment->First();
        DBGrid_Payment->setCurrentField(u"Id_WokInput"_s);
    }
}

// The pre-invoices a payment settled (none for 0), with one empty row to
// choose into.
void TForm_PaymentAheadFactore::openRows(quint32 payment)
{
    try {
        MemTable_Payment->load(m_services.ctx.caller.call(u"AC_ConfigPayment4Sale"_s, {{u"@IDMain_In"_s, payment}}));
    } catch (const std::exception &e) {
        if (m_services.ctx.prompts.reportError)
            m_services.ctx.prompts.reportError(&e, true, u"Reading the settled pre-invoices failed"_s,
                                               u"AC_ConfigPayment4Sale"_s);
        // After a failed read the columns are not set and no empty row is added.
        return;
    }
    GridColumn number = GridColumn::of("Id_WokInput", u"شماره"_s, 80, true);
    number.FooterKind = GridColumn::Footer::Count;
    DBGrid_Payment->setGridColumns({number, GridColumn::of("DocDate", u"تاریخ"_s, 90, true),
                                    GridColumn::of("AccName", u"خریدار"_s, 260, true),
                                    amountColumn("FeePure", u"مبلغ"_s, 140),
                                    GridColumn::of("UserWorkStuffName", u"کاربر"_s, 140, true)});
    // Payment 0 stands for a payment not saved yet, the only case that gets an empty row.
    if (payment == 0)
        appendEmptyRow();
}

void TForm_PaymentAheadFactore::appendEmptyRow()
{
    MemoryTable &t = *MemTable_Payment;
    t.Append();
    t.setValue(u"ID_Main"_s, qint64(0));
    // A zero pre-invoice id is what marks a row as empty: Enter on it opens the picker instead of
    // moving down, and the save checks delete it. Its zero amount leaves the total unchanged.
    t.setValue(kPreInvoiceField, qint64(0));
    t.setValue(u"FeePure"_s, qint64(0));
    t.setValue(u"WorkDate"_s, m_services.ctx.app.Tarikh_Main);
    t.setValue(u"Id_CreateUser"_s, qint64(m_services.ctx.app.UserID));
    t.setValue(u"CreateDate"_s, QTime::currentTime().toString(u"HH:mm:ss"_s));
    t.Post();
}

// ------------------------------------------------------------------ keys

void TForm_PaymentAheadFactore::keyPressEvent(QKeyEvent *event)
{
    if (plain(event)) {
        switch (event->key()) {
        case Qt::Key_F5:
            save();
            return;
        case Qt::Key_F11:
            print();
            return;
        case Qt::Key_Escape:
            close();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

bool TForm_PaymentAheadFactore::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!plain(key))
        return QWidget::eventFilter(watched, event);
    // When gridKey returns false, the key goes on to the grid's own handling.
    if (watched == DBGrid_Payment)
        return gridKey(key) || QWidget::eventFilter(watched, event);
    if (watched == Ed_FeeCash || watched == Ed_FeeBank) {
        auto *edit = static_cast<QLineEdit *>(watched);
        // The key is consumed, so no space is typed into the amount. It works in the cash and bank
        // edits only.
        if (key->key() == Qt::Key_Space) {
            transferRemainder(edit);
            return true;
        }
        // Enter goes from cash to the cheque edit and from bank to the save button. The cast is
        // needed because the two arms of the conditional are different widget types.
        if (isEnter(key)) {
            (edit == Ed_FeeCash ? static_cast<QWidget *>(Ed_FeeChec) : Bit_Save)->setFocus();
            return true;
        }
        if (edit == Ed_FeeBank && key->key() == Qt::Key_Up) {
            Ed_FeeChec->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The keys of the pre-invoice grid; true when the key was taken.
bool TForm_PaymentAheadFactore::gridKey(const QKeyEvent *key)
{
    MemoryTable &t = *MemTable_Payment;
    if (!t.Active())
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A filled row lets Enter move on; an empty one asks for a pre-invoice first.
        if (!t.IsEmpty() && t.value(kPreInvoiceField).toLongLong() > 0)
            moveDown();
        else
            openPicker();
        return true;
    // These keys do not empty the row. They open the picker, and a choice made there replaces the
    // row's pre-invoice in place; closing it without a choice leaves the row as it was.
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        openPicker();
        return true;
    case Qt::Key_F8:
        deleteRow();
        return true;
    // Taken without any action, so the grid never gets to handle Insert itself.
    case Qt::Key_Insert:
        return true;
    case Qt::Key_Down:
        // Row numbers start at 1, so this holds on the last row. Down is swallowed there, which
        // leaves adding a row to Enter or to a choice in the picker.
        if (t.RecNo() >= t.RecordCount())
            return true;
        return false;
    default:
        break;
    }
    // The typed character only triggers the picker and is not handed to it. Space is neither
    // letter nor digit, so it falls through to the grid.
    if (isTyping(key)) {
        openPicker();
        return true;
    }
    return false;
}

// Enter on a chosen pre-invoice: the next row, a new empty one after the last.
void TForm_PaymentAheadFactore::moveDown()
{
    MemoryTable &t = *MemTable_Payment;
    if (t.RecNo() >= t.RecordCount())
        appendEmptyRow();
    else
        t.Next();
    DBGrid_Payment->setCurrentField(u"Id_WokInput"_s);
}

void TForm_PaymentAheadFactore::deleteRow()
{
    MemoryTable &t = *MemTable_Payment;
    // The last remaining row is kept, so that the grid still has a row to choose into.
    if (t.RecordCount() < 2)
        return;
    t.Delete();
    showTotals();
}

// ---------------------------------------------------------------- picker

void TForm_PaymentAheadFactore::openPicker()
{
    if (!m_services.picker)
        return;
    // The picker takes screen coordinates: its left edge is counted from the form's corner and its
    // top is level with the grid.
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    const int top = DBGrid_Payment->mapToGlobal(QPoint(0, 0)).y();
    const QString date = MaskDate->text();
    // The payment's date is passed as both start and end, so the list covers that one day. The
    // picker is modal, so its result can be read as soon as this call returns.
    m_services.picker(corner.x() + kPickerOffset, top, date, date, kPreInvoiceKind, kPickerWork);
    choosePreInvoice();
}

void TForm_PaymentAheadFactore::choosePreInvoice()
{
    const TMain1WorkStuff *chosen = m_services.chosen ? m_services.chosen() : nullptr;
    MemoryTable &t = *MemTable_Payment;
    // No choice, a header without an id or a closed table leaves the rows and totals untouched.
    if (!chosen || chosen->IdMain <= 0 || !t.Active())
        return;
    // Locate moves to the row it finds, so the position is noted first and restored after.
    // Otherwise the user would end up on another row than the one being filled.
    const int current = t.RecNo();
    const bool settled = t.Locate(kPreInvoiceField, chosen->IdMain);
    if (current > 0)
        t.setRecNo(current);
    // A pre-invoice already in the list is not entered twice; this also covers choosing again the
    // one the current row holds.
    if (!settled) {
        try {
            if (t.IsEmpty())
                t.Append();
            else
                t.Edit();
            t.setValue(u"ID_Main"_s, qint64(0));
            t.setValue(u"WorkDate"_s, m_services.ctx.app.Tarikh_Main);
            t.setValue(kPreInvoiceField, chosen->IdMain);
            t.setValue(u"Id_WokInput"_s, chosen->Id_WokInput);
            t.setValue(u"DocDate"_s, chosen->DocDate);
            t.setValue(u"AccID"_s, chosen->Id_Acc);
            // The account description stands in when the header brings no buyer name.
            t.setValue(u"AccName"_s, chosen->NameAcc.isEmpty() ? chosen->AccDesc : chosen->NameAcc);
            t.setValue(u"FeePure"_s, chosen->FeePure);
            t.setValue(u"Id_CreateUser"_s, qint64(m_services.ctx.app.UserID));
            t.setValue(u"CreateDate"_s, QTime::currentTime().toString(u"HH:mm:ss"_s));
            t.setValue(u"UserWorkStuffID"_s, chosen->Id_CreateUser);
            t.setValue(u"UserWorkStuffName"_s, chosen->UserNameCreate);
            t.Post();
        } catch (const DbError &) {
            // Drops the row's unfinished edit, so a value the table refuses does not leave a
            // half-filled pre-invoice behind.
            t.Cancel();
            error(u"داده ورودی نادرست است"_s);
            return;
        }
        // Filling the last row adds an empty one for the next choice. Replacing a row further up
        // adds none.
        if (t.RecNo() >= t.RecordCount())
            appendEmptyRow();
    }
    DBGrid_Payment->setFocus();
    DBGrid_Payment->setCurrentField(u"Id_WokInput"_s);
    showTotals();
}

// ---------------------------------------------------------------- totals

std::optional<qint64> TForm_PaymentAheadFactore::invoiceTotal() const
{
    const MemoryTable &t = *MemTable_Payment;
    // No rows is a real total of 0. It differs from a result without a value, which the save
    // checks refuse with their own message.
    if (!t.Active() || t.IsEmpty())
        return 0;
    return t.sumWhole(t.fieldIndex(u"FeePure"_s));
}

PreInvoicePaymentAmounts TForm_PaymentAheadFactore::amounts() const
{
    // The bank edit supplies the card figure. A total without a value reads as 0 here, so a caller
    // that must tell the two apart has to test invoiceTotal first, as passesSaveChecks does.
    return {invoiceTotal().value_or(0), amountIn(Ed_FeeCash), amountIn(Ed_FeeBank)};
}

void TForm_PaymentAheadFactore::showTotals()
{
    const qint64 total = invoiceTotal().value_or(0);
    Label_AlphaCash->setText(words(amountIn(Ed_FeeCash)));
    Label_AlphaChec->setText(words(amountIn(Ed_FeeChec)));
    Label_AlphaBank->setText(words(amountIn(Ed_FeeBank)));
    Label_AlphaRemain->setText(total > 0 ? words(total) : u"صفر"_s);
    Label_FeeRemain->setText(total > 0 ? DisplayFormat::groupThousands(total) : u"0"_s);
    Label_AlphaPaid->setText(u"صفر"_s);
    Label_FeePaid->setText(u"0"_s);
}

void TForm_PaymentAheadFactore::transferRemainder(QLineEdit *edit)
{
    // Example: a total of 500 with bank 200 and cash 0 puts 300 into the cash edit. With bank 500
    // the remainder is 0 and cash keeps what it held. Setting the text also refreshes the words
    // beside the edit through textChanged.
    edit->setText(QString::number(amounts().transferred(amountIn(edit))));
}

// ------------------------------------------------------------------ save

void TForm_PaymentAheadFactore::error(const QString &text)
{
    if (m_services.ctx.prompts.message)
        m_services.ctx.prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

bool TForm_PaymentAheadFactore::accountsExist()
{
    using namespace PreInvoicePaymentVoucher;
    // All three fixed accounts must exist, even when the payment uses only cash or only card. The
    // first one missing or unreadable stops the save. The user's sales account is not among them;
    // writeVoucher looks at that one.
    for (const qint64 account : {kSettlementAccount, kCardAccount, kCashAccount}) {
        DataSet found;
        try {
            found = m_services.ctx.caller.call(
                u"AV_MainAcc"_s, {{u"@IdAcc_In"_s, account}, {u"@ShakhesAcc_In"_s, 0}, {u"@SubAcc_In"_s, 0},
                                  {u"@LvAcc_In"_s, 0}, {u"@IdUpAcc_In"_s, 0}, {u"@ShowGroupAcc_In"_s, 2},
                                  {u"@VisableRow_In"_s, 0}, {u"@ShowAllCol"_s, 1}, {u"@Ts4Tafsili_In"_s, 0},
                                  {u"@IDYears_In"_s, int(m_services.ctx.app.YearsID)}});
        } catch (const std::exception &e) {
            if (m_services.ctx.prompts.reportError)
                m_services.ctx.prompts.reportError(&e, true, u"Reading the account failed"_s, u"AV_MainAcc"_s);
            return false;
        }
        if (found.IsEmpty()) {
            error(u"حساب با شناسه %1 در سرفصل حساب‌ها وجود ندارد؛ پرداخت ذخیره نشد"_s.arg(account));
            return false;
        }
    }
    return true;
}

// Runs before anything is sent to the engine, and it changes the form as it goes. Empty rows stay
// deleted and the cash edit stays filled even when a later check refuses the save; Enter on the
// last row adds an empty row again.
bool TForm_PaymentAheadFactore::passesSaveChecks()
{
    MemoryTable &t = *MemTable_Payment;
    if (!t.Active())
        return false;
    // A row still being edited is posted first, so that the checks and the save see its values.
    if (t.state() != MemoryTable::State::Browse)
        t.Post();
    // Going from the last row up keeps the positions still to be visited valid, since a deletion
    // shifts only the rows after it. Positions count from 0 and setRecNo from 1, hence the added
    // one.
    for (int pos = t.RecordCount() - 1; pos >= 0; --pos) {
        t.setRecNo(pos + 1);
        if (t.value(kPreInvoiceField).toLongLong() <= 0)
            t.Delete();
    }
    if (t.IsEmpty()) {
        error(u"هیچ فاکتوری انتخاب نشده است"_s);
        appendEmptyRow();
        return false;
    }
    // Has to come before the remainder is worked out, because amounts() would take a total that
    // has no value for 0.
    if (!invoiceTotal()) {
        error(u"مبلغ فاکتورها از حد مجاز بیشتر است"_s);
        return false;
    }
    // Lets a payment be saved without typing: with a total of 500 and both edits at 0, cash
    // becomes 500 and the remainder 0.
    transferRemainder(Ed_FeeCash);
    // Paying too much is refused as well as too little. An empty optional also compares unequal to
    // 0, so a remainder that cannot be computed stops the save too.
    if (amounts().remainder() != 0) {
        error(u"فاکتور دارای مانده است"_s);
        return false;
    }
    return accountsExist();
}

bool TForm_PaymentAheadFactore::save()
{
    // F5 calls this directly and not through the button, so the button's disabled state has to be
    // tested here.
    if (!Bit_Save->isEnabled() || !passesSaveChecks())
        return false;
    FinalSaveRequest r;
    fillRequest(r);
    FinalSave engine(m_services.ctx);
    // writeVoucher changes these details while the engine is running, so a copy is needed to put
    // them back if the save fails.
    const Details before = PaymentWorkStuffDetails;
    if (!engine.PRO_SaveFinalLV_OtherSaveDoc(r)) {
        // Nothing was written: the payment is still the one being entered.
        PaymentWorkStuffDetails = before;
        return false;
    }
    // A saved payment is not edited here: the form starts the next one and
    // keeps the saved payment's id for printing.
    const QString saved = r.shown.Edt_IdMain.value_or(QString::number(r.IdMain_4Work));
    PaymentWorkStuffDetails = Details();
    openRows(0);
    resetAmounts();
    // print reads the payment id from this edit, so F11 prints the payment just saved although the
    // rows are already those of the next one.
    Ed_IdMain->setText(saved);
    return true;
}

void TForm_PaymentAheadFactore::fillRequest(FinalSaveRequest &r)
{
    const Details &d = PaymentWorkStuffDetails;
    r.ID_Input = d.Id_InputDoc;
    r.Ts_NewDoc = d.Ts_4NewPayment;
    r.Details4ThisWork_Ts4NewWork = d.Ts_4NewPayment;
    r.IdMain_4Work = d.IDMain_4WorkPayment_OnIt;
    r.IDMnDoc_UseInSave = d.IDMnDoc_4WorkPayment_OnIt;
    r.MaskDate = MaskDate->text();
    r.DatePayment_4WorkStuff = kNoDate;
    r.WorkDate02_4In = kNoDate;
    r.OrderUse4_In = 11;
    r.CommericalTypeCheck = 1;
    // The engine works on the form's own table through a plain pointer; the form goes on owning
    // it.
    r.MemTableEh_Work = MemTable_Payment.get();
    r.RowWriter = [this](const MemoryTable::Change &change) { writeRow(change); };
    r.TS4_WorkOn_MemTable = true;
    r.Ts4_SaveDoc = true;
    r.Ts4_FullRowDoc = true;
    r.TS4_GoTo_ManageObject = true;
    r.TS4GoTo_StatusObject_AfterSaveDoc = true;
    // There is nothing to compute on a row, as each amount comes ready from the picker, so this
    // step simply reports success.
    r.PRO_CalculateFeeRow_WorkStuff = [](bool) { return true; };
    // The ids are read from the request when the callback runs, not now, so ids filled in during
    // the save are the ones used. The request is captured by reference and must outlive the
    // callback; in save it is a local that lasts through the engine call.
    r.PRO_SaveRowDoc = [this, &r] { return writeVoucher(r.IdMain_4Work, r.IDMnDoc_UseInSave); };
}

// One settled pre-invoice of the payment the engine has just written (the
// engine stamped its id on every row).
void TForm_PaymentAheadFactore::writeRow(const MemoryTable::Change &change)
{
    using S = MemoryTable::RowState;
    // The procedure is told what to do by number: 1 for an inserted row, 2 for a modified one and
    // 3 for a deleted one. An inserted row has no id yet and sends 0, while the others send the id
    // they were read with.
    const int work = change.state == S::Inserted ? 1 : change.state == S::Modified ? 2 : 3;
    const QVariant id = change.state == S::Inserted ? QVariant(0) : change.oldValue(u"ID"_s);
    const qint64 user = m_services.ctx.app.UserID;
    const DataSet answer = m_services.ctx.caller.call(
        u"AA_CreateEdit_Payment4Sale"_s,
        {{u"@ID_In"_s, id},
         {u"@IDMain_In"_s, change.newValue(u"ID_Main"_s)},
         {u"@IDMainWorkStuff_In"_s, change.newValue(kPreInvoiceField)},
         {u"@WorkDate_In"_s, change.newValue(u"WorkDate"_s)},
         {u"@Id_CreateUser_In"_s, user},
         {u"@Id_EditUser_In"_s, user},
         {u"@IdWork"_s, work}});
    // The callback returns nothing, so an answer of 0 or less is turned into an exception;
    // otherwise the engine would take the row as written.
    if (answer.Expr1() <= 0)
        throw DbError(u"The settled pre-invoice was not written"_s);
}

// The settlement's voucher rows, from the settled rows as the database now
// holds them, with the numbers of the sale invoices made from them.
bool TForm_PaymentAheadFactore::writeVoucher(qint64 payment, qint64 voucher)
{
    // Without the account door this stays 0, which matters only once there is money to post.
    const qint64 sales = m_services.accAuto ? m_services.accAuto(PreInvoicePaymentVoucher::kSaleUnit) : 0;
    if (payment > 0) {
        PaymentWorkStuffDetails.Ts_4NewPayment = false;
        // Reloading is needed because a chosen row carries no sale invoice number or id; those
        // columns are read below to describe and link the voucher rows.
        MemTable_Payment->load(
            m_services.ctx.caller.call(u"AC_ConfigPayment4Sale"_s, {{u"@IDMain_In"_s, payment}}));
    }
    const PreInvoicePaymentAmounts paid = amounts();
    // A settlement whose cash and card are both 0 has nothing to post. The step then succeeds
    // before the sales account is asked for.
    if (paid.cash <= 0 && paid.card <= 0)
        return true;
    if (sales <= 0) {
        error(u"حساب فروش کاربر تعریف نشده است"_s);
        // Returning false reports the voucher step as failed to the engine.
        return false;
    }
    QList<PreInvoicePaymentVoucher::Settled> settled;
    const MemoryTable &t = *MemTable_Payment;
    const int number = t.fieldIndex(u"Id_WokInput"_s);
    const int sale = t.fieldIndex(u"IDWork_4Sale"_s);
    const int saleId = t.fieldIndex(u"IDMainWork_4Sale"_s);
    const int name = t.fieldIndex(u"AccName"_s);
    const int fee = t.fieldIndex(u"FeePure"_s);
    // Reads by position, counted from 0, through a const reference, so the table's current row is
    // not moved.
    for (int pos = 0; pos < t.RecordCount(); ++pos)
        settled << PreInvoicePaymentVoucher::Settled{MemoryTable::wholeNumberOf(t.valueAt(pos, number)),
                                                     MemoryTable::wholeNumberOf(t.valueAt(pos, sale)),
                                                     MemoryTable::wholeNumberOf(t.valueAt(pos, saleId)),
                                                     t.valueAt(pos, name).toString(),
                                                     MemoryTable::wholeNumberOf(t.valueAt(pos, fee))};
    InvoiceVoucherWriter writer(m_services.ctx.caller);
    InvoiceVoucherWriter::Target target;
    target.voucher = voucher;
    target.kind = kKind;
    target.user = m_services.ctx.app.UserID;
    target.document = payment;
    // Rows are written one at a time because the linked document changes between them while the
    // rest of the target stays the same. Example: payment 9 settles the invoice with id 40 in
    // cash; two rows are written for 40, then two for 9.
    for (const PreInvoicePaymentVoucher::Posting &p :
         PreInvoicePaymentVoucher::rows(settled, payment, sales, paid.cash, paid.card)) {
        target.invoice = p.Id_InpUnit;
        writer.write(target, {p.row});
    }
    return true;
}

// ----------------------------------------------------------------- print

void TForm_PaymentAheadFactore::print()
{
    const quint32 payment = Ed_IdMain->text().trimmed().toUInt();
    // An empty edit converts to 0, so F11 does nothing until a payment has been saved since the
    // form was shown.
    if (payment == 0)
        return;
    if (m_services.printPayment)
        m_services.printPayment(payment, 0, true);
    if (m_services.printAward)
        m_services.printAward(payment, false, false);
}
