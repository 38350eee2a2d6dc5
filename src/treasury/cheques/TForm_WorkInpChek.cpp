/*
 * Builds the window for operations on received cheques by filling in the hooks of
 * ChequeOperationForm. The chosen operation, kept in m_operation, steers the rest: it decides
 * whether the user picks the account, which cheques the picker offers and which kind is saved.
 * Choosing another operation resets the account and the grid, so the operation comes first, then
 * the account, then the cheques. Most keys pressed in the grid lead to the cheque picker instead
 * of editing a cell. Saving checks the account and the explanation before it hands the complete
 * lines to the shared store step.
 */
#include "treasury/cheques/TForm_WorkInpChek.h"

#include "hub/pickers/HubPickers.h"
#include "platform/widgets/DBGridEh.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

using namespace ChequeFormControls;

namespace {

// A code without a case of its own gets the caption of the move back to the cash box. A new
// operation therefore needs a case here and in radioName, or its button would look like that one.
QString radioCaption(int operation)
{
    switch (operation) {
    case 134:
        return u"وصولی چک"_s;
    case 32:
        return u"در جريان وصول"_s;
    case 33:
        return u"خرج کردن"_s;
    case 234:
        return u"وصولی چک جريان وصول"_s;
    case 35:
        return u"برگشت شده"_s;
    case 36:
        return u"برگشت به پرداخت کننده"_s;
    default:
        return u"تغيير به نزد صندوق"_s;
    }
}

// The names are plain ASCII because buildOperations converts them with fromLatin1. The cases have
// to stay in step with those of radioCaption.
const char *radioName(int operation)
{
    switch (operation) {
    case 134:
        return "Radio_Cash";
    case 32:
        return "Radio_ToWork";
    case 33:
        return "Radio_Sale";
    case 234:
        return "Radio_CashWorked";
    case 35:
        return "Radio_Return";
    case 36:
        return "Radio_AccReturn";
    default:
        return "Radio_Available";
    }
}

} // namespace

TForm_WorkInpChek::TForm_WorkInpChek(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent)
    : ChequeOperationForm(hub, records, pickers,
                          {u"Form_WorkInpChek"_s, u"عملیات چک دریافتی"_s, u"بازه تاريخ نمایش چک ها"_s,
                           u"تاريخ دريافت"_s, u"DBGrid_WorkCheck"_s, u"حساب مورد نظر را انتخاب نمایید"_s,
                           ChequeCodes::kReceivedKind, ChequeRules::CollectDirectly, kLayoutCode, true},
                          parent)
{
    // Called here and not left to the base constructor: while a base constructor runs, virtual
    // calls do not reach the overrides of this class, so its radios, columns and extra edits would
    // be missing.
    buildUi();
    resize(945, 700);
}

TForm_WorkInpChek::~TForm_WorkInpChek() = default;

QWidget *TForm_WorkInpChek::buildOperations()
{
    auto *box = new QGroupBox(u"عملیات"_s, this);
    box->setObjectName(u"Group_WorkType"_s);
    auto *grid = new QGridLayout(box);
    int i = 0;
    for (int operation : ReceivedOperationChoice::kOperations) {
        auto *radio = new QRadioButton(radioCaption(operation), box);
        radio->setObjectName(QString::fromLatin1(radioName(operation)));
        // Fills rows of four: the fifth button (i = 4) lands in row 1, column 0, and the seventh
        // (i = 6) in row 1, column 2.
        grid->addWidget(radio, i / 4, i % 4);
        m_radios.insert(operation, radio);
        // Uses clicked, which setChecked does not emit, so chooseOperation can check a button
        // itself without being called again.
        connect(radio, &QRadioButton::clicked, this, [this, operation] { chooseOperation(operation); });
        ++i;
    }
    // This only marks the button and does not run chooseOperation. The start operation given to
    // the base constructor has to be the same one.
    m_radios.value(134)->setChecked(true);
    return box;
}

QWidget *TForm_WorkInpChek::buildExtras()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    RzCheck_CostCentral = new QCheckBox(u"مرکز هزینه"_s, panel);
    RzCheck_CostCentral->setObjectName(u"RzCheck_CostCentral"_s);
    Ed_NameCostCentral = edit("Ed_NameCostCentral", panel);
    RzCheck_ProjectCentral = new QCheckBox(u"پروژه"_s, panel);
    RzCheck_ProjectCentral->setObjectName(u"RzCheck_ProjectCentral"_s);
    Ed_NameProjectCentral = edit("Ed_NameProjectCentral", panel);
    // Read-only edits still receive key presses, and centreKey turns those into a call of the
    // picker.
    for (QLineEdit *e : {Ed_NameCostCentral, Ed_NameProjectCentral})
        e->setReadOnly(true);
    row->addWidget(RzCheck_CostCentral);
    row->addWidget(Ed_NameCostCentral, 1);
    row->addWidget(RzCheck_ProjectCentral);
    row->addWidget(Ed_NameProjectCentral, 1);
    for (QLineEdit *e : {Ed_NameCostCentral, Ed_NameProjectCentral})
        e->installEventFilter(this);
    return panel;
}

// The order is part of the key handling: gridEnter and gridKey compare column positions with fixed
// numbers. Columns 0 to 5 run from DocDate to CommericalType_Str, 6 is Mn_Name, and 7 and 8 are
// the status columns. Moving or adding a column means adapting those numbers.
QList<GridColumn> TForm_WorkInpChek::gridColumns() const
{
    GridColumn fee = GridColumn::of("Fee", u"چک|مبلغ"_s, 110, true);
    fee.DisplayFormat = u"###,"_s;
    fee.FooterKind = GridColumn::Footer::Sum;
    return {GridColumn::of("DocDate", u"دريافت"_s, 75, true),
            GridColumn::of("WorkDate", u"چک|سرسيد"_s, 75, true),
            GridColumn::of("ChekNumber", u"چک|شماره"_s, 90, true),
            fee,
            GridColumn::of("Lv01_AccDesc", u"چک|بانک"_s, 110, true),
            GridColumn::of("CommericalType_Str", u"چک|ماهیت"_s, 70, true),
            GridColumn::of("Mn_Name", u"دريافت از"_s, 150, true),
            GridColumn::of("Str_Status", u"وضعيت|نوع"_s, 90, true),
            GridColumn::of("Name_AccLast", u"وضعيت|حساب"_s, 130, true)};
}

// These edits carry the values of the two centres out of sight; completeHeader reads them back
// when the header of an operation is filled.
QList<QLineEdit *> TForm_WorkInpChek::extraHidden()
{
    Ed_IdCostCentral = edit("Ed_IdCostCentral", this);
    Ed_IdProjectCentral = edit("Ed_IdProjectCentral", this);
    Ed_CostCentral = edit("Ed_CostCentral", this);
    Ed_ProjectCentral = edit("Ed_ProjectCentral", this);
    return {Ed_IdCostCentral, Ed_IdProjectCentral, Ed_CostCentral, Ed_ProjectCentral};
}

void TForm_WorkInpChek::clearExtras()
{
    // Writes 0 and not an empty text, so that completeHeader finds no centre id and neither mark
    // equals 11.
    for (QLineEdit *e : {Ed_CostCentral, Ed_ProjectCentral, Ed_IdCostCentral, Ed_IdProjectCentral})
        e->setText(u"0"_s);
    RzCheck_CostCentral->setChecked(false);
    RzCheck_ProjectCentral->setChecked(false);
}

// Changing the operation empties the grid: a grid never mixes operations.
void TForm_WorkInpChek::chooseOperation(int operation)
{
    // Stored before the resets below, so that a hook such as linesChanged sees the new operation
    // if a reset leads to it.
    m_operation = operation;
    // Needed when the call comes from code and not from a click. A code without a button leaves
    // the radios as they are.
    if (QRadioButton *radio = m_radios.value(operation))
        radio->setChecked(true);
    clearAccount();
    Panel_Acc->setEnabled(ReceivedOperationChoice::userChoosesAccount(operation));
    Label_CaptWorkerAcc->setText(ReceivedOperationChoice::accountCaption(operation));
    openEmptyGrid();
    // The account of the bounced cheques is filled in after clearAccount, which would otherwise
    // wipe it again.
    if (operation == ChequeRules::Bounce)
        useAccount(quint32(roleAccount(ChequeCodes::BouncedCheques)));
    else if (operation == ChequeRules::ReturnToPayer) {
        // No single account applies when cheques go back to their payers. The zero stands for
        // that, and save exempts this operation from its account check.
        Ed_IdAcc->setText(u"0"_s);
        Ed_Shakh->setText(u"0"_s);
    }
}

// Back to the cash box: every cheque goes to the notes account of its own
// type; the box shows that of the first cheque picked, and nothing before.
void TForm_WorkInpChek::linesChanged()
{
    if (m_operation != ChequeRules::BackToCashBox)
        return;
    const QList<ChequeLine> lines = m_grid.lines();
    // An id above 0 tells a picked cheque from a row still empty. With ids 0, 57 and 60, the line
    // with 57 decides the account.
    const auto first = std::find_if(lines.cbegin(), lines.cend(), [](const ChequeLine &l) { return l.id > 0; });
    if (first == lines.cend()) {
        useAccount(0);
        return;
    }
    useAccount(quint32(roleAccount(ChequeCodes::notesRole(ChequeCodes::kReceivedKind, first->commercialType))));
}

// Worked out anew at each call, so a changed account or date range counts the next time the picker
// opens.
ReceivedOperationChoice::PickerFilter TForm_WorkInpChek::pickerFilter() const
{
    return ReceivedOperationChoice::pickerFilter(m_operation, numberIn(Ed_IdAcc), dateRanges());
}

void TForm_WorkInpChek::openPicker(QPoint at)
{
    const ReceivedOperationChoice::PickerFilter f = pickerFilter();
    // Negative coordinates are cut to 0 first, because a quint16 would wrap -10 to 65526 and put
    // the picker far off the screen.
    m_pickers->cheques.PRO_Views_ChekLv01(quint16(qMax(0, at.x())), quint16(qMax(0, at.y())),
                                          ChequeCodes::kReceivedKind, quint16(f.status), 0, quint32(f.holder), 0,
                                          f.workDate01, f.workDate02, f.docDate01, f.docDate02, 0, QString(),
                                          QString(), 0, 0, 0);
}

AccountHub::PickRequest TForm_WorkInpChek::accountRequest() const
{
    AccountHub::PickRequest request;
    request.subAcc = quint16(ReceivedOperationChoice::accountLookupMode(m_operation));
    return request;
}

void TForm_WorkInpChek::completeHeader(ChequeOperationHeader &h) const
{
    h.dimensions.cost = numberIn(Ed_IdCostCentral);
    h.dimensions.project = numberIn(Ed_IdProjectCentral);
    // Only the exact text 11 counts as yes; the 0 written by clearExtras, or an empty text, counts
    // as no.
    h.dimensions.accountHasCost = Ed_CostCentral->text() == u"11"_s;
    h.dimensions.accountHasProject = Ed_ProjectCentral->text() == u"11"_s;
}

bool TForm_WorkInpChek::save()
{
    if (!saveReady())
        return false;
    const QList<ChequeLine> lines = m_grid.completeLines();
    refreshCount();
    // ReturnToPayer is let through because chooseOperation sets its account to 0 on purpose.
    if (m_operation != ChequeRules::ReturnToPayer && numberIn(Ed_IdAcc) == 0) {
        tell(u"حساب را مشخص نمایید"_s);
        Ed_Shakh->setFocus();
        return false;
    }
    // A first F5 away from the explanation asks for it; a second one saves.
    QWidget *focus = focusWidget();
    // With the focus already on the explanation or on Bit_Save the question is skipped, so an
    // empty explanation can still be saved.
    if (focus != Ed_Explan && focus != Bit_Save && Ed_Explan->text().trimmed().isEmpty()) {
        Ed_Explan->setFocus();
        return false;
    }
    // The lines are stored only if anyLine accepts them. The kind comes from savedKind and is not
    // simply the code of the chosen radio.
    return anyLine(lines) && store(lines, ChequeRules::savedKind(m_operation));
}

// Enter (and a double click): a filled cell moves to the next row, an empty
// one opens the picker in the cheque's own columns.
void TForm_WorkInpChek::gridEnter()
{
    // Stops when the current row cannot be posted or when there is no current row, so the cell
    // read below belongs to an actual row.
    if (!postRow() || m_table.RecNo() < 1)
        return;
    const int column = m_gridView->currentIndex().column();
    const QString field = m_gridView->currentFieldName();
    const QString value = field.isEmpty() ? QString() : m_table.value(field).toString().trimmed();
    // A 0 counts as empty. An empty cell in column 2 opens the picker, while an empty one in
    // column 7 moves on like a filled one.
    if ((value.isEmpty() || value == u"0"_s) && column <= 5)
        pickCheques();
    else if (column < 9)
        m_table.Next();
}

// Returning true swallows the key; returning false leaves it to the grid's own handling, such as
// moving between cells.
bool TForm_WorkInpChek::gridKey(QKeyEvent *key)
{
    // The keypad modifier is not in this mask, so the Enter of the keypad still works below.
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int k = key->key();
    if (k == Qt::Key_F8) {
        deleteRow();
        return true;
    }
    // Swallowed, so that the grid cannot insert a row of its own.
    if (k == Qt::Key_Insert)
        return true;
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        gridEnter();
        return true;
    }
    // Up on the first row leaves the grid for the account, or for the date when the account cannot
    // take the focus. On later rows the key falls through to the grid.
    if (k == Qt::Key_Up && m_table.RecNo() <= 1) {
        if (Panel_Acc->isEnabled() && Ed_Shakh->isVisible() && Ed_Shakh->isEnabled())
            Ed_Shakh->setFocus();
        else
            MaskDate->setFocus();
        return true;
    }
    if (k == Qt::Key_Down) {
        // The key is swallowed even if nothing moves, so the cursor cannot go below a row without
        // a cheque.
        if (postRow() && rowHoldsCheque())
            m_table.Next();
        return true;
    }
    if (k == Qt::Key_Left) {
        // A blank DocDate marks a row without a cheque. There Left opens the picker in columns 0
        // to 7; on a filled row it moves the cursor as usual.
        const bool firstEmpty = m_table.RecNo() > 0 && m_table.value(u"DocDate"_s).toString().trimmed().isEmpty();
        if (firstEmpty && m_gridView->currentIndex().column() <= 7) {
            pickCheques();
            return true;
        }
        return false;
    }
    const bool typed = !key->text().isEmpty() && key->text().at(0).isLetterOrNumber();
    // Delete and Backspace open the picker too and clear nothing; removing a row is left to F8.
    if (k == Qt::Key_Backspace || k == Qt::Key_Delete || typed) {
        pickCheques();
        return true;
    }
    return false;
}

// Typing in a centre's name opens its picker; a choice focuses the name.
bool TForm_WorkInpChek::centreKey(QLineEdit *name, QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int k = key->key();
    // Enter, Backspace and Delete are named because the text they carry is not printable. A space
    // is printable and opens the picker; Tab is not, so it still moves the focus.
    const bool opens = k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Delete
                       || (!key->text().isEmpty() && key->text().at(0).isPrint());
    if (!opens)
        return false;
    const bool cost = name == Ed_NameCostCentral;
    // Puts the picker below the account panel: with the form at (100, 50) and the panel at y 120
    // with height 60, the point is (950, 300).
    const QPoint at(x() + 850, y() + Panel_Acc->y() + Panel_Acc->height() + 70);
    // Without a choice the focus is left alone, but the key counts as handled either way.
    if (m_account->pickCentre(cost ? ChequeAccountTools::kCostCentreGroup : ChequeAccountTools::kProjectGroup, at))
        name->setFocus();
    return true;
}

bool TForm_WorkInpChek::extraKey(QObject *watched, QKeyEvent *key)
{
    // The comparison with the two edits is what makes the static_cast valid.
    if (watched == Ed_NameCostCentral || watched == Ed_NameProjectCentral)
        return centreKey(static_cast<QLineEdit *>(watched), key);
    return false;
}
