/*
 * Keeps the entry window for received cheques in step with one document: load() fills header and
 * grid from the stored rows, gridKey() drives typing cell by cell, and save() checks the batch,
 * hands it to ReceivedEntrySave and loads the result back. The grid, m_rows and the save all work
 * on m_table and its current row, so moving that row also changes what the row checks see. The
 * plain and the detail-account window share this code and part ways on m_detail. Ids of the chosen
 * cost centre and project, and whether the payer takes them, live in hidden edits that the
 * pickers, the checks and the save read.
 */
#include "treasury/cheques/TFrm_InpChek.h"

#include "database/vocabulary/ChequeCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentRecords.h"
#include "hub/documents/EntryFormEngine.h"
#include "hub/documents/StoredTextsPanel.h"
#include "hub/records/HubRecords.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumn.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeFormControls.h"
#include "treasury/cheques/DetailAccountHeader.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

using namespace ChequeFormControls;

namespace {

// The main Return key and the keypad's Enter are separate key codes in Qt, so both are tested.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The columns in the order Enter walks them.
const QStringList kWalk{u"WorkDate"_s,      u"Shakhes"_s, u"AccDesc"_s,   u"ChekNumber"_s,
                        u"ChekAccNumber"_s, u"Fee"_s,     u"SayyadNum"_s, u"Explanation"_s};

} // namespace

// The public way in is the plain window; the detail mode can be reached only through the protected
// constructor, by a derived class.
TFrm_InpChek::TFrm_InpChek(AccountHub &hub, HubRecords &records, QWidget *parent)
    : TFrm_InpChek(hub, records, false, parent)
{
}

// m_rows is built on m_table, which belongs to the base class and therefore already exists when
// this initializer runs.
TFrm_InpChek::TFrm_InpChek(AccountHub &hub, HubRecords &records, bool detailMode, QWidget *parent)
    : ChequeEntryForm(hub, records, ChequeCodes::kReceivedKind, kFormNUpMenu, detailMode,
                      {detailMode ? u"تفصیل"_s : u"پرداخت کننده"_s,
                       u"فقط طرف اسناد دریافتی در سند حسابداری ذخیره شود"_s,
                       u"با این کار\nسند بدون تراز\nو فقط طرف اسناد دریافتی\nذخیره میشود"_s, u"چاپ F11"_s,
                       {u"بانک های ذخيره شده = F1"_s}},
                      parent),
      m_rows(m_table)
{
    setObjectName(u"Form_InpChek"_s);
    setWindowTitle(u"دریافت چک"_s);
    // The controls are built here because a virtual call made during the base constructor would
    // not yet reach this class's overrides, such as addHeaderRows() and addButtons(). The lines
    // below need the result: the panel takes Panel_Work as parent, and the connect needs the
    // blank-row button.
    buildUi();
    // Saved bank names float over the grid, outside the layout.
    Panel_TmpDesc = new StoredTextsPanel(true, Panel_Work);
    setUpGrid();
    connect(Bit_AddNullRow, &QPushButton::clicked, this, &TFrm_InpChek::addBlankRow);
}

TFrm_InpChek::~TFrm_InpChek() = default;

// Adds the cost-centre and project line to the header grid, as row 3. The two name edits only
// display a choice; the ids that go into the save sit in the edits made by addHidden().
void TFrm_InpChek::addHeaderRows(QGridLayout *grid, QWidget *panel)
{
    RzCheck_CostCentral = new QCheckBox(u"مرکز هزینه"_s, panel);
    RzCheck_CostCentral->setObjectName(u"RzCheck_CostCentral"_s);
    Ed_NameCostCentral = edit("Ed_NameCostCentral", panel);
    RzCheck_ProjectCentral = new QCheckBox(u"پروژه"_s, panel);
    RzCheck_ProjectCentral->setObjectName(u"RzCheck_ProjectCentral"_s);
    Ed_NameProjectCentral = edit("Ed_NameProjectCentral", panel);
    // Read-only, so a name can't be typed that has no id behind it.
    for (QLineEdit *e : {Ed_NameCostCentral, Ed_NameProjectCentral})
        e->setReadOnly(true);
    grid->addWidget(RzCheck_CostCentral, 3, 0);
    grid->addWidget(Ed_NameCostCentral, 3, 1, 1, 2);
    grid->addWidget(RzCheck_ProjectCentral, 3, 3);
    grid->addWidget(Ed_NameProjectCentral, 3, 4, 1, 2);
    // The filter brings clicks and keys on these edits to extraEvent(), which opens the picker in
    // place of typing.
    for (QLineEdit *e : {Ed_NameCostCentral, Ed_NameProjectCentral})
        e->installEventFilter(this);
}

void TFrm_InpChek::addButtons(QHBoxLayout *row)
{
    Bit_PrintMulti = button("Bit_PrintMulti", u"سند حسابداری"_s, Panel_App);
    row->addWidget(Bit_PrintMulti);
    connect(Bit_PrintMulti, &QPushButton::clicked, this, &TFrm_InpChek::printVoucher);
}

// Working values of the form kept as edits: the two Id edits hold the chosen centre and project,
// with 0 for none, and the other two hold the payer account's switches, where the text 11 means
// the account takes that dimension.
void TFrm_InpChek::addHidden(QHBoxLayout *row)
{
    Ed_IdCostCentral = edit("Ed_IdCostCentral", RzPanel1);
    Ed_IdProjectCentral = edit("Ed_IdProjectCentral", RzPanel1);
    Ed_CostCentral = edit("Ed_CostCentral", RzPanel1);
    Ed_ProjectCentral = edit("Ed_ProjectCentral", RzPanel1);
    for (QLineEdit *e : {Ed_IdCostCentral, Ed_IdProjectCentral, Ed_CostCentral, Ed_ProjectCentral})
        row->addWidget(e);
}

// The plain account edits keep the payer's cost-centre and project
// switches; the description follows.
QWidget *TFrm_InpChek::afterDetailAccountPicked()
{
    useAccount(m_detailHeader->account());
    m_hub.SelectNewRow_From_ViewForms = false;
    followAccountDimensions();
    return m_detailHeader->description();
}

// The cost centre and project are offered as the payer's ledger account
// asks for them; one it does not take is dropped.
void TFrm_InpChek::followAccountDimensions()
{
    // Each group ties a check box and its name edit to the hidden switch that governs them, so
    // both dimensions go through the same steps.
    const std::tuple<QCheckBox *, QLineEdit *, QLineEdit *> groups[] = {
        {RzCheck_CostCentral, Ed_NameCostCentral, Ed_CostCentral},
        {RzCheck_ProjectCentral, Ed_NameProjectCentral, Ed_ProjectCentral}};
    for (const auto &[box, name, flag] : groups) {
        // Any text other than 11 counts as not taken, including the 0 that cleanExtras() writes
        // and an empty edit.
        const bool taken = flag->text() == u"11"_s;
        if (!taken)
            box->setChecked(false);
        box->setEnabled(taken);
        name->setEnabled(taken);
    }
}

void TFrm_InpChek::setUpGrid()
{
    // Cheques an operation has moved since are drawn white on fuchsia.
    markRowsByStatus([](qint64 status) { return status >= 2; });
    // Edit triggers belong to the whole grid, not to a row, so they have to be set again whenever
    // another row becomes current.
    connect(&m_table, &MemoryTable::currentChanged, this, [this] { followCurrentRow(); });
}

void TFrm_InpChek::afterCommand()
{
    // The voucher button has no rule of its own: it copies the state of the print button, so this
    // must run after that state has been settled.
    Bit_PrintMulti->setEnabled(Bit_Print->isEnabled());
}

void TFrm_InpChek::afterAccountPicked()
{
    Ed_DescAcc->setFocus();
}

// Puts the parts this class adds to the header back to their empty state.
void TFrm_InpChek::cleanExtras()
{
    Panel_TmpDesc->leave();
    for (QLineEdit *e : {Ed_NameCostCentral, Ed_NameProjectCentral})
        e->clear();
    RzCheck_CostCentral->setChecked(false);
    RzCheck_ProjectCentral->setChecked(false);
    // Written as 0 rather than cleared: as an id it stands for no choice, and as a switch it
    // differs from 11, so checkDimensions() asks for nothing until an account is picked.
    for (QLineEdit *e : {Ed_CostCentral, Ed_ProjectCentral, Ed_IdCostCentral, Ed_IdProjectCentral})
        e->setText(u"0"_s);
}

// Shows the document named by m_state, or an empty one when Ts_NewDoc is set. The order matters:
// rows come before the header, because cost centre and project are read from the first row, and
// the locks come after the flags taken from the rows.
void TFrm_InpChek::load()
{
    Ts4Exists_ChangeStatusCheck = false;
    Ts4InpUnit_Other = false;
    clearHeader();
    // A new document drops the previous id and header, so nothing of the last document can slip
    // into the next save.
    if (m_state.Ts_NewDoc) {
        m_state.IDDoc_4Work = 0;
        m_header = ReceivedEntryHeader();
    }
    m_header.headerId = m_state.IDDoc_4Work;
    try {
        loadChequeRows(m_header.headerId);
    } catch (const std::exception &e) {
        // A failed read is reported and ends the load here; the header has already been cleared by
        // then.
        m_hub.environment().reportError(&e, true, u"Loading the cheque rows failed"_s, u"Bit_ConfigClick"_s);
        return;
    }
    // Table and columns are attached once. Later loads refill the same m_table, so the grid keeps
    // its columns.
    if (DBGrid_Work->gridColumns().isEmpty() || !DBGrid_Work->table()) {
        DBGrid_Work->setTable(&m_table);
        GridColumn fee = GridColumn::of("Fee", u"مبلغ"_s, 120);
        fee.DisplayFormat = u"###,"_s;
        fee.FooterKind = GridColumn::Footer::Sum;
        DBGrid_Work->setGridColumns(
            {GridColumn::of("WorkDate", u"سررسيد"_s, 85), GridColumn::of("Shakhes", u"بانک|کد"_s, 45, true),
             GridColumn::of("AccDesc", u"بانک|نام"_s, 150), GridColumn::of("ChekNumber", u"شماره چک"_s, 110),
             GridColumn::of("ChekAccNumber", u"شماره حساب"_s, 120), fee,
             GridColumn::of("SayyadNum", u"شماره صیادی"_s, 130), GridColumn::of("Explanation", u"توضیح"_s, 180)});
        DBGrid_Work->setFooterVisible(true);
    }
    // The flags describe stored rows, so a new document keeps both at false. Ts4InpUnit_Other also
    // makes addBlankRow() refuse further rows.
    if (!m_state.Ts_NewDoc) {
        Ts4Exists_ChangeStatusCheck = m_rows.anyMoved();
        Ts4InpUnit_Other = m_rows.anyMadeElsewhere();
        loadHeader();
        showStoredType(m_rows.commercialType());
    }
    applyLocks();
    m_table.First();
    refreshAlphaFee();
    // Called outright, so the edit triggers fit the first row even if the cursor did not have to
    // move to get there.
    followCurrentRow();
}

// The header of the stored document and its cost centre and project, read
// from the first cheque.
void TFrm_InpChek::loadHeader()
{
    // Keeps the voucher id of the stored document, which voucherId() hands out.
    m_header.voucherId = loadStoredHeader(m_header.headerId);
    if (m_detail)
        loadDetailHeader();
    // Needs the rows to be loaded already. An id of zero or less means the document has no cost
    // centre, and its box and edits are left alone; the project below follows the same rule.
    if (const qint64 cost = m_rows.firstDimension(u"IdCostCentral"_s); cost > 0) {
        Ed_IdCostCentral->setText(QString::number(cost));
        Ed_NameCostCentral->setText(m_table.valueAt(0, m_table.fieldIndex(u"NameCostCentral"_s)).toString());
        RzCheck_CostCentral->setChecked(true);
    }
    if (const qint64 project = m_rows.firstDimension(u"IdProjectCentral"_s); project > 0) {
        Ed_IdProjectCentral->setText(QString::number(project));
        Ed_NameProjectCentral->setText(m_table.valueAt(0, m_table.fieldIndex(u"NameProjectCentral"_s)).toString());
        RzCheck_ProjectCentral->setChecked(true);
    }
}

// Appends a row that is handed the document's type and date, and puts the cursor in its due date.
// Does nothing for a document made elsewhere or while the table is closed.
void TFrm_InpChek::addBlankRow()
{
    if (Ts4InpUnit_Other || !m_table.Active())
        return;
    m_rows.appendBlank(CommericalType, MaskDate->text());
    DBGrid_Work->setCurrentField(u"WorkDate"_s);
}

// A cheque an operation has moved cannot be edited in the grid.
void TFrm_InpChek::followCurrentRow()
{
    using V = QAbstractItemView;
    // Without triggers no editor opens on a moved cheque. gridKey() makes the same test itself,
    // since deleting, the bank list and the thousands key change a row without an editor.
    DBGrid_Work->setEditTriggers(m_rows.currentIsReadOnly()
                                     ? V::EditTriggers(V::NoEditTriggers)
                                     : V::EditTriggers(V::DoubleClicked | V::EditKeyPressed | V::AnyKeyPressed));
}

// Finishes the current row and goes to the next one. With three rows, ending row 2 moves to row 3,
// and ending row 3 appends a fourth; an incomplete row keeps the cursor and sends it back to the
// due date.
void TFrm_InpChek::endRow()
{
    if (!m_rows.currentIsComplete()) {
        tell(u"جزئیات چک را وارد نمایید"_s);
        DBGrid_Work->setCurrentField(u"WorkDate"_s);
        return;
    }
    refreshAlphaFee();
    if (m_rows.currentIsLast())
        addBlankRow();
    else
        m_table.Next();
    DBGrid_Work->setCurrentField(u"WorkDate"_s);
}

// Decides each key before the grid sees it: true means the key is used up here, false leaves it to
// the grid. The order of the tests carries meaning, as the keys allowed on a moved cheque are
// handled before the read-only test and the editing keys after it.
bool TFrm_InpChek::gridKey(QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int k = key->key();
    if (k == Qt::Key_F8) {
        if (!m_table.IsEmpty() && !m_rows.currentIsReadOnly()) {
            m_table.Delete();
            // Deleting the last row asks for a blank one at once, so the user has somewhere to go
            // on typing.
            if (m_table.IsEmpty())
                addBlankRow();
            refreshAlphaFee();
        }
        return true;
    }
    // Swallowed, so the key adds no row; new rows come from addBlankRow(), which knows the
    // document's type and date.
    if (k == Qt::Key_Insert)
        return true;
    if (k == Qt::Key_F1) {
        if (!m_rows.currentIsReadOnly() && DBGrid_Work->currentFieldName() == u"AccDesc"_s)
            openBankNames();
        return true;
    }
    // RecNo counts from 1, so this is the first row or an empty table. Up then leaves the grid for
    // the payer's code, in whichever header the mode uses.
    if (k == Qt::Key_Up && m_table.RecNo() <= 1) {
        (m_detailHeader ? m_detailHeader->tafsiliCode() : Ed_Shakh)->setFocus();
        return true;
    }
    if (k == Qt::Key_Up || k == Qt::Key_PageUp || k == Qt::Key_PageDown || k == Qt::Key_Tab)
        return false;
    // From here on the keys would edit or finish a row, so a moved cheque uses them up without
    // effect, Enter and Down included.
    if (m_rows.currentIsReadOnly())
        return true;
    const QString field = DBGrid_Work->currentFieldName();
    // The row is posted first because the tests below read values from the table, not from the
    // open editor. If the post is refused, the cursor stays where it is.
    if ((k == Qt::Key_Down || isEnter(k)) && !postRow())
        return true;
    // Down closes a row only when its bank code is above zero, and endRow() then still checks that
    // the row is complete. On a row without a code the key does nothing.
    if (k == Qt::Key_Down) {
        if (MemoryTable::wholeNumberOf(m_table.value(u"Shakhes"_s)) > 0)
            endRow();
        return true;
    }
    if (isEnter(k)) {
        const QString value = m_table.value(field).toString().trimmed();
        // An untouched cell may be empty, hold 0 or hold the zero date; all three count as not
        // filled.
        const bool filled = !value.isEmpty() && value != u"0"_s && value != u"0000/00/00"_s;
        if (field == u"Explanation"_s) {
            endRow();
        } else if (field == u"WorkDate"_s) {
            // The date lets the cursor go only when it is filled and m_dateCheck accepts it. It
            // then jumps to the bank name, passing over Shakhes, which comes next in kWalk.
            if (filled && m_dateCheck && m_dateCheck(value, false))
                DBGrid_Work->setCurrentField(u"AccDesc"_s);
        } else if (field == u"AccDesc"_s && !filled) {
            // Enter on an empty bank name offers the saved names, as F1 does; a filled one falls
            // through to the ordinary walk.
            openBankNames();
        } else if (const int at = kWalk.indexOf(field); at >= 0 && at + 1 < kWalk.size()) {
            // For example ChekNumber is at index 3 of kWalk, so the cursor goes to index 4,
            // ChekAccNumber. A column that is not in the list gives -1 and stays put.
            DBGrid_Work->setCurrentField(kWalk.at(at + 1));
        }
        return true;
    }
    // Left is used up on an empty cheque number and on an amount of zero or less, so it cannot
    // carry the cursor past a cell still to be filled. In other cells the grid handles it.
    if (k == Qt::Key_Left) {
        if (field == u"ChekNumber"_s)
            return m_table.value(field).toString().trimmed().isEmpty();
        if (field == u"Fee"_s)
            return MemoryTable::wholeNumberOf(m_table.value(field)) <= 0;
        return false;
    }
    const QString text = key->text();
    // Keys without a printable character, such as Backspace, go to the grid untouched; the filters
    // below concern typed characters only.
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    // The plus sign is a shortcut on the amount and is never typed into it. The amount in words is
    // refreshed because the value changes without passing through the editor.
    if (field == u"Fee"_s && text == u"+"_s) {
        m_rows.thousandsOnCurrent();
        refreshAlphaFee();
        return true;
    }
    const bool digitsOnly = field == u"ChekNumber"_s || field == u"ChekAccNumber"_s || field == u"SayyadNum"_s;
    // A character that is not a digit is swallowed before it reaches the editor. QChar's test
    // covers every Unicode decimal digit, so Persian digits pass too.
    if (digitsOnly && !text.at(0).isDigit())
        return true;
    if (field == u"Fee"_s && !text.at(0).isDigit() && text != u"."_s)
        return true;
    return false;
}

// The user's saved bank names beside the grid; the chosen one goes into
// the row's bank name and the grid moves on to the cheque number.
void TFrm_InpChek::openBankNames()
{
    // The panel is opened with *m_ctx, so nothing can be shown until a context exists.
    if (!ensureContext())
        return;
    StoredTextsPanel::Target target;
    target.grid = DBGrid_Work;
    target.rows = &m_table;
    target.field = u"AccDesc"_s;
    target.kind = ChequeCodes::kReceivedKind;
    Panel_TmpDesc->open(*m_ctx, target, 0);
}

// Opens the picker near the grid. When it closes without a choice the focus is left alone; after a
// choice typing goes on in the due date.
void TFrm_InpChek::pickCentre(int group)
{
    if (!m_account->pickCentre(group, QPoint(x() + 850, y() + DBGrid_Work->y() + 70)))
        return;
    DBGrid_Work->setFocus();
    DBGrid_Work->setCurrentField(u"WorkDate"_s);
}

// The header's cost-centre and project edits open their pickers.
bool TFrm_InpChek::extraEvent(QObject *watched, QEvent *event)
{
    // False hands the event back for its normal handling, here for every widget but the two name
    // edits.
    if (watched != Ed_NameCostCentral && watched != Ed_NameProjectCentral)
        return false;
    const int group = watched == Ed_NameCostCentral ? ChequeAccountTools::kCostCentreGroup
                                                    : ChequeAccountTools::kProjectGroup;
    // Returning true keeps the click from the edit, so it only opens the picker.
    if (event->type() == QEvent::MouseButtonPress) {
        pickCentre(group);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // The edits are read-only, so typing, Enter and Backspace are all taken as a wish to choose.
    // Tab, arrows and function keys carry no printable text and keep their usual meaning.
    const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
    if (printable || isEnter(key->key()) || key->key() == Qt::Key_Backspace) {
        pickCentre(group);
        return true;
    }
    return false;
}

// No form key while the saved bank names show.
void TFrm_InpChek::keyPressEvent(QKeyEvent *event)
{
    if (Panel_TmpDesc->isVisible()) {
        // QWidget's own handler is called past the form's, so F-key commands cannot act on the
        // document behind the open panel.
        QWidget::keyPressEvent(event);
        return;
    }
    ChequeEntryForm::keyPressEvent(event);
}

// A cost centre or project the payer's account requires must be chosen.
bool TFrm_InpChek::checkDimensions()
{
    constexpr int kOn = 11;
    bool ok = true;
    // Three things must meet before the save is held back: the company setting forces the
    // dimension, the payer's account takes it, and no id has been chosen. A payer whose switch is
    // not 11 is never asked.
    if (m_hub.Setting4_Acc.IdGroup7_Ts4ForceUseInAccDoc == kOn && Ed_CostCentral->text() == u"11"_s
        && emptyOrZero(Ed_IdCostCentral)) {
        tell(u"مرکز هزینه را مشخص نمایید"_s);
        ok = false;
    }
    // Tested even if the cost centre was missing, so the user hears of both gaps in one attempt.
    if (m_hub.Setting4_Acc.IdGroup6_Ts4ForceUseInAccDoc == kOn && Ed_ProjectCentral->text() == u"11"_s
        && emptyOrZero(Ed_IdProjectCentral)) {
        tell(u"پروژه را مشخص نمایید"_s);
        ok = false;
    }
    return ok;
}

// Runs the checks first, then fills m_header from the controls, and only then calls
// ReceivedEntrySave. Each early return leaves the typed document on screen; a successful save ends
// with the stored document loaded back.
bool TFrm_InpChek::save()
{
    if (!readyToSave())
        return false;
    if (m_dateCheck && !m_dateCheck(MaskDate->text(), true))
        return false;
    if (m_detail)
        chooseType(CommericalType);
    // Zero means there is no notes account for the chosen type to hold the cheques; the message
    // depends on that type.
    if (ID_AccAuto4_ThisDoc == 0) {
        tell(ReceivedEntryRules::missingNotesAccount(CommericalType));
        return false;
    }
    // An edit still open in the grid would otherwise be missing from the rows checked and saved
    // below.
    if (m_table.state() != MemoryTable::State::Browse)
        m_table.Post();
    // The due dates of the rows that will be saved.
    for (int pos = 0; pos < m_table.RecordCount(); ++pos) {
        // value() reads the current row, so the loop moves the cursor. When a date is refused the
        // cursor is already on the offending row.
        m_table.setRecNo(pos + 1);
        // Rows that will not be saved, such as the blank one left at the end of the grid, are
        // passed over, so their empty date does not block the save.
        const bool saved = ReceivedEntryRules::isSaved(m_table.value(u"AccDesc"_s).toString(),
                                                       m_table.value(u"ChekNumber"_s).toString(),
                                                       MemoryTable::wholeNumberOf(m_table.value(u"Fee"_s)));
        if (saved && m_dateCheck && !m_dateCheck(m_table.value(u"WorkDate"_s).toString(), false)) {
            DBGrid_Work->setCurrentField(u"WorkDate"_s);
            return false;
        }
    }
    if (!checkDimensions())
        return false;
    if (m_ctx->paperNumCheck)
        m_ctx->paperNumCheck(this, Ed_IdMain, Ed_PaperNum, u"MainChek"_s, ChequeCodes::kReceivedKind,
                             m_state.Ts_NewDoc, QString());

    // An id of 0 marks a new header; a stored document passes its own id and is saved over.
    m_header.headerId = m_state.Ts_NewDoc ? 0 : m_state.IDDoc_4Work;
    m_header.date = MaskDate->text();
    m_header.paperNum = Ed_PaperNum->text().trimmed();
    // The payer comes from the controls of the mode: a ledger account with its detail account from
    // m_detailHeader, or the single account of the plain edits.
    if (m_detail) {
        m_header.payer = m_detailHeader->account();
        m_header.payerTafsili = m_detailHeader->tafsili();
        m_header.payerName = m_detailHeader->accountName()->text();
        m_header.accountDesc = m_detailHeader->description()->text().trimmed();
    } else {
        m_header.payer = numberIn(Ed_IdAcc);
        m_header.payerName = Ed_Name->text();
        m_header.accountDesc = Ed_DescAcc->text().trimmed();
    }
    m_header.explanation = Ed_Explan->text().trimmed();
    m_header.commercialType = CommericalType;
    // The plain mode writes 1 here whatever type was chosen; the real type travels in
    // commercialType in both modes.
    m_header.headerCommercialType = m_detail ? CommericalType : 1;
    m_header.cost = numberIn(Ed_IdCostCentral);
    m_header.project = numberIn(Ed_IdProjectCentral);
    m_header.option = voucherOption();
    // A refused save leaves the rows as the user typed them.
    const MemoryTable::Snapshot typed = m_table.snapshot();
    // The save asks for accounts by role through this function. The detail mode answers from its
    // own notes accounts, the plain mode looks the role up for the current user.
    ReceivedEntrySave entry(*m_ctx, [this](int role) {
        if (m_detail)
            return qint64(detailNotesOf(role).acc);
        return qint64(AccAutoLookup(*m_ctx).PRO_GetAccAuto(0, 0, quint32(role), quint32(m_ctx->app.UserID), true));
    });
    // Only the detail mode leaves the voucher to the database, which also needs the detail account
    // that goes with each role's account.
    if (m_detail)
        entry.postInDatabase([this](int role) { return qint64(detailNotesOf(role).tafsili); });
    const ReceivedEntrySave::Outcome outcome = entry.save(m_header, m_table);
    if (outcome != ReceivedEntrySave::Outcome::Saved) {
        // The save works on m_table itself, so the rows are put back as they were before it, and
        // the amount in words is worked out again from them.
        m_table.restore(typed);
        refreshAlphaFee();
        return false;
    }
    // Both fields must be set before load(): with Ts_NewDoc still true it would reset the id to 0
    // and show an empty document in place of the saved one.
    m_state.Ts_NewDoc = false;
    m_state.IDDoc_4Work = m_header.headerId;
    Ed_IdMain->setText(QString::number(m_header.headerId));
    Ed_IDWokInput->setText(Ed_IdMain->text());
    load();
    EntryFormEngine(*m_ctx).PRO_BitCancel_SaveDoc(controls(), ChequeCodes::kReceivedKind, false);
    printAfterSave();
    // Comes after the engine call above, so the voucher button copies the print button's state as
    // it stands after the save.
    afterCommand();
    return true;
}

// The voucher of the document shown, read through its header.
void TFrm_InpChek::printVoucher()
{
    // Taken from the id on screen, so a document not saved yet, with no id above zero, prints
    // nothing.
    const qint64 id = numberIn(Ed_IdMain);
    if (id <= 0 || !m_voucherPrint)
        return;
    // The call leaves its result in MainAndRow_ChekLv01 of the shared records, so the voucher id
    // has to be read from there right after it.
    m_records.documents.PRO_Get_1MainRowChek(0, int(id));
    const qint64 voucher = m_records.documents.MainAndRow_ChekLv01.ID_Doc;
    // Zero means the header has no voucher to print.
    if (voucher != 0)
        m_voucherPrint(voucher);
}
