/*
 * Runs the operations on cheques paid out, on top of ChequeOperationForm. The picked lines belong
 * to one operation and one bank or payee, so a change of either empties the grid. The picker is
 * filtered by the operation, the account and the date ranges, and a picked cheque needs a payee to
 * be accepted. Saving posts the row, asks once for an explanation and passes the complete lines to
 * the virtual storeLines. A derived form can replace that step and the set of operations, and then
 * has to call buildUi itself.
 */
#include "treasury/cheques/TForm_WorkOutChek.h"

#include "hub/pickers/HubPickers.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/DBGridEh.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

// The grid's last column (the status); Enter on a filled cell before it
// moves to the next row.
constexpr int kLastColumn = 7;

} // namespace

TForm_WorkOutChek::TForm_WorkOutChek(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent)
    : ChequeOperationForm(hub, records, pickers,
                          {u"Form_WorkOutChek"_s, u"عملیات چک پرداختی"_s, u"    بازه تاريخ چک ها  "_s,
                           u"تاريخ پرداخت"_s, u"DBGrid_WorkOutCheck"_s,
                           u"بانک پرداخت کننده  مورد نظر را انتخاب نمایید"_s, ChequeCodes::kPaidKind,
                           ChequeRules::Pass, kLayoutCode, false},
                          parent)
{
    // Has to run in this constructor, since the overrides of this class cannot be reached from the
    // base constructor.
    buildUi();
    resize(945, 700);
}

// Leaves buildUi out, because a virtual call made here would stop at this class and build its
// operations, not those of the derived form.
TForm_WorkOutChek::TForm_WorkOutChek(AccountHub &hub, HubRecords &records, HubPickers *pickers, const Texts &texts,
                                     QWidget *parent)
    : ChequeOperationForm(hub, records, pickers, texts, parent)
{
}

TForm_WorkOutChek::~TForm_WorkOutChek() = default;

QWidget *TForm_WorkOutChek::buildOperations()
{
    return buildOperationRadios(u"عملیات"_s, QList<int>(std::begin(PaidOperationChoice::kOperations),
                                                        std::end(PaidOperationChoice::kOperations)));
}

// The list must not be empty: its first entry is looked up in m_radios and that button is used
// without a null check. The list also has to start with the form's start operation, since checking
// the button does not run chooseOperation.
QWidget *TForm_WorkOutChek::buildOperationRadios(const QString &caption, const QList<int> &operations)
{
    auto *box = new QGroupBox(caption, this);
    box->setObjectName(u"Group_WorkType"_s);
    auto *row = new QHBoxLayout(box);
    for (int operation : operations) {
        auto *radio = new QRadioButton(PaidOperationChoice::radioCaption(operation), box);
        radio->setObjectName(QString::fromLatin1(PaidOperationChoice::radioName(operation)));
        // Lets extraKey see Enter on a radio, which then leads to the account.
        radio->installEventFilter(this);
        row->addWidget(radio);
        m_radios.insert(operation, radio);
        connect(radio, &QRadioButton::clicked, this, [this, operation] { chooseOperation(operation); });
    }
    m_radios.value(operations.value(0))->setChecked(true);
    return box;
}

// The key handling relies on this order: 0 to 5 are the date and the cheque's own columns, 6 is
// the payee and 7 the status, which kLastColumn has to match. The bank is in Mn_Name here and the
// payee in Lv01_Name.
QList<GridColumn> TForm_WorkOutChek::gridColumns() const
{
    GridColumn fee = GridColumn::of("Fee", u"چک|مبلغ"_s, 110, true);
    fee.DisplayFormat = u"###,"_s;
    fee.FooterKind = GridColumn::Footer::Sum;
    return {GridColumn::of("DocDate", u"تاريخ"_s, 75, true),
            GridColumn::of("WorkDate", u"چک|سررسيد"_s, 75, true),
            GridColumn::of("ChekNumber", u"چک|شماره"_s, 90, true),
            fee,
            GridColumn::of("Mn_Name", u"چک|بانک"_s, 120, true),
            GridColumn::of("CommericalType_Str", u"چک|ماهیت"_s, 70, true),
            GridColumn::of("Lv01_Name", u"دريافت کننده"_s, 150, true),
            GridColumn::of("Str_Status", u"وضعيت"_s, 80, true)};
}

// Changing the operation empties the grid: a grid never mixes operations.
void TForm_WorkOutChek::chooseOperation(int operation)
{
    // Set before the resets, so that hooks they may reach read the new operation.
    m_operation = operation;
    if (QRadioButton *radio = m_radios.value(operation))
        radio->setChecked(true);
    clearAccount();
    // Every operation here takes an account, so the panel is never locked by the choice.
    Panel_Acc->setEnabled(true);
    Label_CaptWorkerAcc->setText(PaidOperationChoice::accountCaption(operation));
    openEmptyGrid();
}

// A new bank or payee empties the grid: its cheques were picked for the
// account before.
void TForm_WorkOutChek::useAccount(quint32 accountId)
{
    // The id is compared before and after, so choosing the same account again keeps the picked
    // cheques: 12 followed by 12 leaves the grid alone, 12 followed by 15 empties it.
    const QString before = Ed_IdAcc->text();
    m_account->show(accountId);
    if (Ed_IdAcc->text() != before)
        openEmptyGrid();
}

// The one account edit holds a bank or a payee, depending on the operation; the operation passed
// along tells which of the two the id is.
PaidOperationChoice::PickerFilter TForm_WorkOutChek::pickerFilter() const
{
    return PaidOperationChoice::pickerFilter(m_operation, numberIn(Ed_IdAcc), dateRanges());
}

void TForm_WorkOutChek::openPicker(QPoint at)
{
    const PaidOperationChoice::PickerFilter f = pickerFilter();
    // Bank and payee travel in separate places: the bank just before the dates, the payee just
    // after them.
    m_pickers->cheques.PRO_Views_ChekLv01(quint16(qMax(0, at.x())), quint16(qMax(0, at.y())),
                                          ChequeCodes::kPaidKind, quint16(f.status), 0, 0, quint32(f.bank),
                                          f.workDate01, f.workDate02, f.docDate01, f.docDate02, int(f.payee),
                                          QString(), QString(), 0, 0, 0);
}

// A paid cheque without a payee has no one to return it.
bool TForm_WorkOutChek::acceptsPicked(const DataSet &cheque) const
{
    // The empty check comes first, so no field is read from a result without rows. An absent payee
    // reads as 0 and is refused.
    return !cheque.IsEmpty() && cheque.value(u"Lv01_IdAcc"_s).toLongLong() > 0;
}

AccountHub::PickRequest TForm_WorkOutChek::accountRequest() const
{
    const PaidOperationChoice::Lookup lookup = PaidOperationChoice::accountLookup(m_operation);
    AccountHub::PickRequest request;
    request.subAcc = lookup.subAcc;
    request.documentKind = lookup.documentKind;
    request.idList = lookup.idList;
    request.source = lookup.source;
    return request;
}

bool TForm_WorkOutChek::save()
{
    if (!saveReady())
        return false;
    // Posts the row still being edited, so that completeLines can take it into account.
    postRow();
    const QList<ChequeLine> lines = m_grid.completeLines();
    refreshCount();
    // A first F5 away from the explanation asks for it; a second one saves.
    QWidget *focus = focusWidget();
    // Without lines the explanation is not asked for; the call goes straight on to anyLine, which
    // decides about the empty list.
    if (!lines.isEmpty() && focus != Ed_Explan && focus != Bit_Save && Ed_Explan->text().trimmed().isEmpty()) {
        Ed_Explan->setFocus();
        return false;
    }
    return anyLine(lines) && storeLines(lines);
}

bool TForm_WorkOutChek::storeLines(const QList<ChequeLine> &lines)
{
    return store(lines, ChequeCodes::kPaidKind);
}

// The next row, made when the last one holds a cheque, at its second column.
void TForm_WorkOutChek::nextRow()
{
    refreshCount();
    // Appends only from a last row that is filled, so empty rows do not pile up. On row 3 of 3
    // with a cheque, a fourth row is made; on an empty last row, nothing is added.
    if (m_table.RecNo() == m_table.RecordCount() && rowHoldsCheque())
        m_grid.appendEmptyRow();
    m_table.Next();
    // Column 1 is WorkDate, so entry goes on in the cheque's own columns.
    m_gridView->setCurrentField(m_gridColumns.value(1).FieldName);
}

// Enter (and a double click): a filled cell moves on, an empty one opens the
// picker in the cheque's own columns.
void TForm_WorkOutChek::gridEnter()
{
    if (!postRow() || m_table.RecNo() < 1)
        return;
    const int column = m_gridView->currentIndex().column();
    const QString field = m_gridView->currentFieldName();
    const QString value = field.isEmpty() ? QString() : m_table.value(field).toString().trimmed();
    // A filled cell in columns 0 to 6 moves on, while one in the status column stays. For an empty
    // cell, columns 0 to 5 open the picker, the payee column moves on and the status column does
    // nothing.
    if (!value.isEmpty() && value != u"0"_s) {
        if (column < kLastColumn)
            nextRow();
    } else if (column <= 5) {
        pickCheques();
    } else if (column == 6) {
        nextRow();
    }
}

bool TForm_WorkOutChek::gridKey(QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int k = key->key();
    if (k == Qt::Key_F8) {
        deleteRow();
        return true;
    }
    if (k == Qt::Key_Insert)
        return true;
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        gridEnter();
        return true;
    }
    // Swallowed in either case, so Down cannot pass a row that holds no cheque.
    if (k == Qt::Key_Down) {
        if (postRow() && rowHoldsCheque())
            nextRow();
        return true;
    }
    if (k == Qt::Key_Left) {
        const int column = m_gridView->currentIndex().column();
        // Column 0 is left out: Left there goes to the grid, even on an empty row.
        if (!rowHoldsCheque() && column >= 1 && column <= 6) {
            pickCheques();
            return true;
        }
        return false;
    }
    const bool typed = !key->text().isEmpty() && key->text().at(0).isLetterOrNumber();
    // The cells take no typed text; a letter, a digit, Backspace or Delete opens the picker for
    // the row.
    if (k == Qt::Key_Backspace || k == Qt::Key_Delete || typed) {
        pickCheques();
        return true;
    }
    return false;
}

bool TForm_WorkOutChek::extraKey(QObject *watched, QKeyEvent *key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The focus goes to the account before the lookup opens, and the empty text means that no
    // typed key starts the search.
    if (enter && qobject_cast<QRadioButton *>(watched)) {
        Ed_Shakh->setFocus();
        pickAccount(QString());
        return true;
    }
    return false;
}
