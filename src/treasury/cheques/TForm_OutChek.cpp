/*
 * Enters a document of paid cheques: a header with the bank they are drawn on and a grid row per
 * cheque. In a new document choosing the bank runs bankChanged, which replaces all rows with that
 * bank's usable leaves; a stored document is filled by load. Grid keys pass through gridKey to
 * enterKey or openPickerOf, and the pickers write into the current row through m_rows. Saving
 * validates the rows inside PaidEntrySave, then either loads the stored document again or puts the
 * typed rows back. m_loading marks header changes made by code, so they are not taken for a choice
 * of bank.
 */
#include "treasury/cheques/TForm_OutChek.h"

#include "database/vocabulary/ChequeCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentRecords.h"
#include "hub/documents/EntryFormEngine.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeFormControls.h"
#include "treasury/cheques/ChequeLineCentres.h"
#include "treasury/cheques/DetailAccountHeader.h"
#include "treasury/cheques/PaidEntryRules.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

using namespace ChequeFormControls;

namespace {

// The value a flag holds when on, in the company settings as well as in the rows. The checks
// compare for equality, so 1 does not count as on.
constexpr int kOn = 11;
// This status and the work code below are what bankChanged passes to ACAv_CheckBook to get a
// bank's leaves.
constexpr int kFreeLeaves = 5;
constexpr int kLeafList = 1470;
// The user's automatic account of the bank.
constexpr int kBankRole = 1150;

bool isEnter(int key)
{
    // Qt reports the main key as Key_Return and the keypad's as Key_Enter.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isCostField(const QString &field)
{
    return ChequeLineCentres::groupOf(field) == ChequeLineCentres::kCostCentre;
}

bool isProjectField(const QString &field)
{
    return ChequeLineCentres::groupOf(field) == ChequeLineCentres::kProject;
}

// The columns in grid order: the receiver is an index and a name, or in
// the detail-account mode a ledger account and a detail account.
QStringList columnOrder(bool detail)
{
    // The positions matter: receiverPickerOf takes 1 and 2 as the receiver's columns, and the keys
    // walk this list by index. It must keep the order of the columns set in bindColumns.
    return {u"WorkDate"_s,
            detail ? u"nameacc"_s : u"Shakhes"_s,
            detail ? u"NameTafsili"_s : u"AccDesc"_s,
            u"ChekNumber"_s,
            u"Fee"_s,
            u"SayyadNum"_s,
            u"Explanation"_s,
            u"CodeCostCentral"_s,
            u"NameCostCentral"_s,
            u"CodeProjectCentral"_s,
            u"NameProjectCentral"_s};
}

} // namespace

TForm_OutChek::TForm_OutChek(AccountHub &hub, HubRecords &records, QWidget *parent)
    : TForm_OutChek(hub, records, false, parent)
{
}

// The mode is fixed for the form's life: it selects the header, the receiver's columns and the
// edit that is watched for the bank. That edit is connected last, so text set while the form is
// being built does not load leaves.
TForm_OutChek::TForm_OutChek(AccountHub &hub, HubRecords &records, bool detailMode, QWidget *parent)
    : ChequeEntryForm(hub, records, ChequeCodes::kPaidKind, kFormNUpMenu, detailMode,
                      {detailMode ? u"تفصیل"_s : u"بانک"_s, u"فقط طرف اسناد پرداختنی در سند حسابداری ذخیره شود"_s,
                       u"با این کار\nسند بدون تراز\nو فقط طرف اسناد پرداختی\nذخیره میشود"_s, u"چاپ رسید F11"_s, {}},
                      parent),
      m_rows(m_table), m_order(columnOrder(detailMode))
{
    setObjectName(u"Form_OutChek"_s);
    setWindowTitle(u"پرداخت چک"_s);
    buildUi();
    setUpGrid();
    // The bank's detail account, or the plain bank, decides the leaves.
    connect(m_detail ? m_detailHeader->tafsiliIdEdit() : Ed_IdAcc, &QLineEdit::textChanged, this,
            &TForm_OutChek::bankChanged);
}

TForm_OutChek::~TForm_OutChek() = default;

void TForm_OutChek::addButtons(QHBoxLayout *row)
{
    Bit_PrintCheckSayd = button("Bit_PrintCheckSayd", u"چاپ چک Shift+F11"_s, Panel_App);
    row->addWidget(Bit_PrintCheckSayd);
    connect(Bit_PrintCheckSayd, &QPushButton::clicked, this, &TForm_OutChek::printCheques);
}

void TForm_OutChek::setUpGrid()
{
    // Cleared cheques are drawn white on fuchsia.
    markRowsByStatus([](qint64 status) { return status == 4; });
    // Edit triggers belong to the whole grid and not to a row, so they are set again at each move.
    connect(&m_table, &MemoryTable::currentChanged, this, [this] { followCurrentRow(); });
    // The row's receiver: its edit, a new account, its turnover.
    m_account->menuFor(DBGrid_Work, [this] { return rowReceiver(); },
                       {u"PopupMenu_Grid"_s, u"N_Grid_EditAcc"_s, u"N_Grid_CreateAcc"_s, u"N_Grid_ReportAcc"_s});
    connect(DBGrid_Work, &QAbstractItemView::doubleClicked, this, [this] {
        // A cleared cheque must not get another receiver or centre, so its double click is dropped
        // here.
        if (!m_rows.currentIsCleared())
            openPickerOf(DBGrid_Work->currentFieldName(), QString());
    });
}

void TForm_OutChek::bindColumns()
{
    // loadRows comes here at every change of bank; once the grid has its columns and table they
    // are left as they are.
    if (!DBGrid_Work->gridColumns().isEmpty() && DBGrid_Work->table())
        return;
    DBGrid_Work->setTable(&m_table);
    GridColumn date = GridColumn::of("WorkDate", u"سررسيد"_s, 85);
    GridColumn number = GridColumn::of("ChekNumber", u"شماره چک"_s, 110, true);
    GridColumn fee = GridColumn::of("Fee", u"مبلغ"_s, 120);
    fee.DisplayFormat = u"###,"_s;
    fee.FooterKind = GridColumn::Footer::Sum;
    // Both modes fill the same two places, so the amount stays at index 4 of m_order whichever
    // receiver columns are used.
    const GridColumn receiver = m_detail ? GridColumn::of("nameacc", u"دريافت کننده|حساب"_s, 140, true)
                                         : GridColumn::of("Shakhes", u"دريافت کننده|شاخص"_s, 60, true);
    const GridColumn receiverName = m_detail ? GridColumn::of("NameTafsili", u"دريافت کننده|تفصیل"_s, 140, true)
                                             : GridColumn::of("AccDesc", u"دريافت کننده|شرح"_s, 160);
    DBGrid_Work->setGridColumns({date, receiver, receiverName, number, fee,
                                 GridColumn::of("SayyadNum", u"صیاد"_s, 130),
                                 GridColumn::of("Explanation", u"توضيح"_s, 150),
                                 GridColumn::of("CodeCostCentral", u"مرکز هزینه|شماره"_s, 60, true),
                                 GridColumn::of("NameCostCentral", u"مرکز هزینه|نام"_s, 100),
                                 GridColumn::of("CodeProjectCentral", u"پروژه|شماره"_s, 60, true),
                                 GridColumn::of("NameProjectCentral", u"پروژه|نام"_s, 100)});
    DBGrid_Work->setFooterVisible(true);
}

// The rows of a stored document, or the empty rows of a new one.
void TForm_OutChek::loadRows(qint64 headerId)
{
    loadChequeRows(headerId);
    bindColumns();
}

// Rows are loaded before a stored header, because the cleared flag and the commercial type are
// read from them. A new document starts from id 0 and a blank header instead.
void TForm_OutChek::load()
{
    Ts4Exists_ChangeStatusCheck = false;
    // Lets afterCommand offer the default bank's leaves once more for the document now being
    // loaded.
    m_leavesOffered = false;
    // Clearing the header changes the bank's edit, which would otherwise run bankChanged in the
    // middle of the load.
    m_loading = true;
    clearHeader();
    m_loading = false;
    if (m_state.Ts_NewDoc) {
        m_state.IDDoc_4Work = 0;
        m_header = PaidEntryHeader();
        if (m_detail)
            showDefaultBank();
    }
    m_header.headerId = m_state.IDDoc_4Work;
    try {
        loadRows(m_header.headerId);
    } catch (const std::exception &e) {
        // The error is reported and the load ends: the stored header, the locks and the amount in
        // words are left out.
        m_hub.environment().reportError(&e, true, u"Loading the cheque rows failed"_s, u"Bit_ConfigClick"_s);
        return;
    }
    if (!m_state.Ts_NewDoc) {
        // One cleared cheque is enough to set the flag for the whole document.
        Ts4Exists_ChangeStatusCheck = m_rows.anyCleared();
        m_loading = true;
        m_header.voucherId = loadStoredHeader(m_header.headerId);
        if (m_detail)
            loadDetailHeader();
        m_loading = false;
        showStoredType(m_rows.commercialType());
    }
    // Must follow the flag above, since accountLocked answers from it.
    applyLocks();
    // The row is chosen first, because followCurrentRow sets the editing for whichever row is
    // current.
    m_table.First();
    refreshAlphaFee();
    followCurrentRow();
}

// The user's default bank (automatic account 1150) with its detail account;
// its leaves are offered once New has opened the document.
void TForm_OutChek::showDefaultBank()
{
    const DetailNotes bank = detailNotesOf(kBankRole);
    m_loading = true;
    // qMax stops a negative id from wrapping in the unsigned type: -1 becomes 0, not 4294967295.
    // The ledger account is set before the detail account that belongs under it.
    m_detailHeader->useAccount(quint32(qMax(0, bank.acc)));
    m_detailHeader->useTafsili(quint32(qMax(0, bank.tafsili)));
    m_loading = false;
}

// New opens the document after loading it: the default bank's leaves are
// offered then.
void TForm_OutChek::afterCommand()
{
    // bankChanged sets m_leavesOffered, so a later command on the same document does not run it
    // again and wipe what the user has filled in.
    if (m_detail && m_state.Ts_NewDoc && Panel_Work->isEnabled() && !m_leavesOffered)
        bankChanged();
}

// A new document's rows are the usable leaves of the bank chosen; another
// bank replaces them all. In the detail-account mode the bank is its
// detail account under the ledger account.
void TForm_OutChek::bankChanged()
{
    // A stored document keeps its own cheques, so only an open new document goes on from here.
    if (m_loading || !Panel_Work->isEnabled() || !m_state.Ts_NewDoc)
        return;
    // Set before the attempt: after a failed load, afterCommand does not repeat it by itself.
    m_leavesOffered = true;
    try {
        // The old rows go before the new bank is tested, so clearing the bank also clears its
        // leaves.
        loadRows(0);
        const qint64 bank = m_detail ? qint64(m_detailHeader->account()) : numberIn(Ed_IdAcc);
        const qint64 bankTafsili = m_detail ? qint64(m_detailHeader->tafsili()) : 0;
        // In the detail-account mode both ids are needed: account 1200 with detail account 0 loads
        // no leaves.
        if (bank <= 0 || (m_detail && bankTafsili <= 0)) {
            refreshAlphaFee();
            return;
        }
        const DataSet sheets = m_hub.environment().connection().call(u"ACAv_CheckBook"_s,
                                                                     {{u"@IdAcc_In"_s, bank},
                                                                      {u"@IDTafsili_In"_s, bankTafsili},
                                                                      {u"@IdSource_In"_s, 0},
                                                                      {u"@IdStatus_In"_s, kFreeLeaves},
                                                                      {u"@IdWork"_s, kLeafList}});
        // The rows also take the notes account and commercial type of this document. A count of 0
        // brings the message, provided a message prompt is set.
        if (m_rows.fillFromSheets(sheets, ID_AccAuto4_ThisDoc, CommericalType) == 0 && m_prompts.message)
            m_prompts.message(u"برای این بانک دسته چک تعریف نشده است\n\nویا برگه چک آماده پرداخت وجود ندارد\n\n"
                              u"از بخش تعریف دسته چک، چک های این بانک را بررسی نمایید"_s,
                              u"خطا"_s, u"بستن"_s, mtError);
    } catch (const std::exception &e) {
        // After the report the method goes on, so the grid still stands on its first row and the
        // amount in words matches what is there.
        m_hub.environment().reportError(&e, true, u"Loading the cheque leaves failed"_s, u"Ed_IdAccChange"_s);
    }
    m_table.First();
    refreshAlphaFee();
}

bool TForm_OutChek::accountLocked() const
{
    // The bank can be changed only while the document is new, because its rows are that bank's
    // leaves.
    return Ts4Exists_ChangeStatusCheck || !m_state.Ts_NewDoc;
}

void TForm_OutChek::afterAccountPicked()
{
    Ed_DescAcc->setFocus();
}

QWidget *TForm_OutChek::afterDetailAccountPicked()
{
    return DBGrid_Work;
}

int TForm_OutChek::receiverPickerOf(const QString &field) const
{
    // Answers 0 for no picker, 1 for the account picker and 2 for the detail-account picker.
    // AccDesc gives 1 in the plain mode, while NameTafsili gives 2 in the detail-account mode.
    if (field == m_order.at(1))
        return 1;
    if (field == m_order.at(2))
        return m_detail ? 2 : 1;
    return 0;
}

// Picker columns are not typed into: a double click or a key opens their
// picker instead.
void TForm_OutChek::followCurrentRow()
{
    using V = QAbstractItemView;
    DBGrid_Work->setEditTriggers(m_rows.currentIsCleared()
                                     ? V::EditTriggers(V::NoEditTriggers)
                                     : V::EditTriggers(V::EditKeyPressed | V::AnyKeyPressed));
}

bool TForm_OutChek::columnShown(const QString &field) const
{
    // Names are compared without regard to case, and a column the grid does not have counts as
    // hidden.
    for (const GridColumn &c : DBGrid_Work->gridColumns())
        if (c.FieldName.compare(field, Qt::CaseInsensitive) == 0)
            return c.Visible;
    return false;
}

void TForm_OutChek::nextRowDueDate()
{
    // Record numbers start at 1, so with three rows row 3 stays where it is and only the column
    // changes. No row is added at the end.
    if (m_table.RecNo() < m_table.RecordCount())
        m_table.Next();
    DBGrid_Work->setCurrentField(u"WorkDate"_s);
}

void TForm_OutChek::endRow()
{
    // An incomplete row holds the user: the message comes and the cell goes back to the due date
    // of the same row.
    if (!m_rows.currentIsComplete()) {
        tell(u"جزئیات چک را وارد نمایید"_s);
        DBGrid_Work->setCurrentField(u"WorkDate"_s);
        return;
    }
    refreshAlphaFee();
    nextRowDueDate();
}

void TForm_OutChek::pickReceiver(const QString &keyText)
{
    // The choice is written into the current row, so there must be one before the picker opens.
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    AccountHub::PickRequest request;
    request.left = x() + Ed_Name->x();
    request.top = y() + DBGrid_Work->y();
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    // The hub reports through this flag whether something was chosen; a cancelled picker leaves
    // the row and the cell as they were.
    if (!m_hub.SelectNewRow_From_ViewForms)
        return;
    const auto &acc = m_hub.record().Main1Acc;
    m_rows.useReceiver({acc.IdAcc, acc.ShakhesAcc, acc.Nm4Acc, acc.CostCentral, acc.ProjectCentral, acc.Ts4Tafsili});
    // The detail account comes next only for a receiver that takes one; otherwise the amount does.
    DBGrid_Work->setCurrentField(m_detail && m_rows.currentTakesTafsili() ? m_order.at(2) : u"Fee"_s);
}

// The detail accounts linked to the row's receiver; the amount follows
// whatever was chosen.
void TForm_OutChek::pickReceiverTafsili(const QString &keyText)
{
    // A row without a receiver, or with one that takes no detail account, skips the picker and
    // goes straight to the amount.
    if (m_pickers && m_rows.currentHasReceiver() && m_rows.currentTakesTafsili()) {
        const qint64 receiver = MemoryTable::wholeNumberOf(m_table.value(u"Id_Acc"_s));
        // The picker takes a list of accounts in text form, with a comma on both sides: receiver
        // 57 is passed as ",57,".
        m_pickers->PRO_Views_MainTafsili(x() + 850, y() + DBGrid_Work->y() + 70,
                                         u","_s + QString::number(receiver) + u","_s, 0, 0, 0, 1, 0, kOn, 0, 10,
                                         QString(), 0, keyText);
        if (m_hub.SelectNewRow_From_ViewForms) {
            const TMain1Tafsili &t = m_records.detailAccounts.Main1Tafsili;
            DBGrid_Work->setFocus();
            m_rows.useReceiverTafsili({qint64(t.IdAcc), t.CodeAcc, t.NameFull});
        }
    }
    DBGrid_Work->setCurrentField(u"Fee"_s);
}

// Under forcing, the picker opens only for a receiver that takes the
// dimension; without forcing, for any receiver.
void TForm_OutChek::pickCentre(int group)
{
    if (!m_pickers || !m_rows.currentHasReceiver())
        return;
    // The cell moves on only when pick answers true; otherwise it stays on the centre.
    if (ChequeLineCentres(m_table).pick(group, m_hub, *m_pickers, m_records, x() + 850, y() + DBGrid_Work->y() + 70))
        afterCentre(group);
}

// After a project the next row's due date; after a cost centre the
// project, when it shows.
void TForm_OutChek::afterCentre(int group)
{
    if (group == ChequeLineCentres::kCostCentre && columnShown(u"CodeProjectCentral"_s)) {
        DBGrid_Work->setCurrentField(u"CodeProjectCentral"_s);
        return;
    }
    nextRowDueDate();
}

void TForm_OutChek::openPickerOf(const QString &field, const QString &keyText)
{
    // A field that belongs to none of the pickers falls through all the branches and nothing
    // happens.
    if (const int picker = receiverPickerOf(field); picker == 1)
        pickReceiver(keyText);
    else if (picker == 2)
        pickReceiverTafsili(keyText);
    else if (isCostField(field))
        pickCentre(ChequeLineCentres::kCostCentre);
    else if (isProjectField(field))
        pickCentre(ChequeLineCentres::kProject);
}

// Enter: a filled cell moves on by its column; an empty one opens the
// receiver picker or skips, as the column asks.
bool TForm_OutChek::enterKey(const QString &field)
{
    const QString value = m_table.value(field).toString().trimmed();
    // A zero counts as empty, so Enter on an amount of 0 stays on the amount.
    const bool filled = !value.isEmpty() && value != u"0"_s;
    const auto afterComment = [this] {
        if (columnShown(u"CodeCostCentral"_s))
            DBGrid_Work->setCurrentField(u"CodeCostCentral"_s);
        else if (columnShown(u"NameCostCentral"_s))
            DBGrid_Work->setCurrentField(u"CodeProjectCentral"_s);
        else
            endRow();
    };
    if (field == u"Explanation"_s) {
        afterComment();
    } else if (isCostField(field)) {
        // A hidden project column is skipped, and the row is then finished from the cost centre.
        if (columnShown(u"CodeProjectCentral"_s))
            DBGrid_Work->setCurrentField(u"CodeProjectCentral"_s);
        else
            endRow();
    } else if (isProjectField(field)) {
        endRow();
    } else if (!filled) {
        if (receiverPickerOf(field) != 0)
            openPickerOf(field, QString());
        else if (field == u"SayyadNum"_s)
            DBGrid_Work->setCurrentField(u"Explanation"_s);
    } else if (field == u"WorkDate"_s) {
        // A refused date keeps the cell where it is; answering true stops the grid from moving on
        // by itself.
        if (m_dateCheck && !m_dateCheck(value, false))
            return true;
        // A row that has no receiver yet gets the picker at once, without a stop on the empty
        // column.
        if (m_rows.currentHasReceiver())
            DBGrid_Work->setCurrentField(m_order.at(1));
        else
            pickReceiver(QString());
    } else if (receiverPickerOf(field) != 0 || field == u"ChekNumber"_s) {
        // The leaf's number is already there, so the way from the receiver leads past it to the
        // amount.
        DBGrid_Work->setCurrentField(u"Fee"_s);
    } else if (const int at = m_order.indexOf(field); at >= 0 && at + 1 < m_order.size()) {
        // What is left follows the list: Fee at index 4 goes to SayyadNum at 5, and SayyadNum to
        // Explanation at 6.
        DBGrid_Work->setCurrentField(m_order.at(at + 1));
    }
    return true;
}

quint32 TForm_OutChek::rowReceiver() const
{
    // A negative id is raised to 0 before the cast, so both it and a missing receiver read as no
    // account.
    return m_rows.currentHasReceiver() ? quint32(qMax<qint64>(0, MemoryTable::wholeNumberOf(m_table.value(u"Id_Acc"_s))))
                                       : 0;
}

// Answers true when the key is used up and false when the grid should handle it. The order of the
// tests is part of the behaviour: movement comes before the lock of cleared cheques, and that lock
// before anything that changes a row.
bool TForm_OutChek::gridKey(QKeyEvent *key)
{
    // Comes before the test on modifiers, which would turn every Ctrl combination away.
    if (m_table.Active() && !m_table.IsEmpty() && m_account->ctrlKeyOn(*key, rowReceiver()))
        return true;
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (!m_table.Active() || m_table.IsEmpty())
        return false;
    const int k = key->key();
    // On the first row Up leaves the grid for the bank's code in the header.
    if (k == Qt::Key_Up && m_table.RecNo() <= 1) {
        (m_detail ? m_detailHeader->tafsiliCode() : Ed_Shakh)->setFocus();
        return true;
    }
    // These keys only move, so they work on cleared cheques too.
    if (k == Qt::Key_Up || k == Qt::Key_PageUp || k == Qt::Key_PageDown || k == Qt::Key_Tab)
        return false;
    // Insert is swallowed so that the grid cannot act on it.
    if (k == Qt::Key_Insert)
        return true;
    if (k == Qt::Key_F8 && m_detail) {
        removeRow();
        return true;
    }
    // On a cleared cheque every remaining key is swallowed except Down, which the grid handles
    // itself.
    if (m_rows.currentIsCleared())
        return k != Qt::Key_Down;
    const QString field = DBGrid_Work->currentFieldName();
    // The typed cell is posted before the row or cell is left. If posting is refused the key is
    // used up and the user stays there; other keys do not post, as the first condition fails.
    if ((k == Qt::Key_Down || isEnter(k)) && !postRow())
        return true;
    if (k == Qt::Key_Down) {
        nextRowDueDate();
        return true;
    }
    if (isEnter(k))
        return enterKey(field);
    if (k == Qt::Key_Backspace || k == Qt::Key_Delete) {
        // In the detail-account mode both receiver columns come only from pickers, so erasing
        // means choosing again.
        if (m_detail && receiverPickerOf(field) != 0) {
            openPickerOf(field, QString());
            return true;
        }
        // In the plain mode the description stays editable once the row has a receiver, so there
        // the key goes on and erases text.
        if (field == u"Shakhes"_s || (field == u"AccDesc"_s && !m_rows.currentHasReceiver())) {
            pickReceiver(QString());
            return true;
        }
        const int group = isCostField(field)      ? ChequeLineCentres::kCostCentre
                          : isProjectField(field) ? ChequeLineCentres::kProject
                                                  : 0;
        if (group == 0)
            return false;
        ChequeLineCentres centres(m_table);
        // The key works as a switch: a centre already chosen is cleared, and a missing one is
        // asked for.
        centres.has(group) ? centres.clear(group) : pickCentre(group);
        return true;
    }
    if (k == Qt::Key_Left) {
        if (receiverPickerOf(field) != 0 && !m_rows.currentHasReceiver()) {
            pickReceiver(QString());
            return true;
        }
        // A receiver that takes no detail account is not held here, since pickReceiverTafsili then
        // moves on to the amount.
        if (receiverPickerOf(field) == 2 && !m_rows.currentHasTafsili()) {
            pickReceiverTafsili(QString());
            return true;
        }
        // Left goes forward in this grid, so an empty cheque number, like an amount of 0 or less
        // below, holds the cell by using up the key.
        if (field == u"ChekNumber"_s)
            return m_table.value(field).toString().trimmed().isEmpty();
        if (field == u"Fee"_s)
            return MemoryTable::wholeNumberOf(m_table.value(field)) <= 0;
        return false;
    }
    // Right goes back through the list: from Fee at index 4 to ChekNumber at 3. At index 1 or 0
    // the key is left to the grid.
    if (k == Qt::Key_Right) {
        const int at = m_order.indexOf(field);
        if (isCostField(field))
            DBGrid_Work->setCurrentField(u"SayyadNum"_s);
        else if (isProjectField(field))
            DBGrid_Work->setCurrentField(u"CodeCostCentral"_s);
        else if (at > 1)
            DBGrid_Work->setCurrentField(m_order.at(at - 1));
        return at > 1;
    }
    const QString text = key->text();
    // Function keys and others without printable text end here, so what follows deals with typed
    // characters only.
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    if (receiverPickerOf(field) != 0 || isCostField(field) || isProjectField(field)) {
        // The typed character is handed to the picker as its key text instead of being put into
        // the cell.
        openPickerOf(field, text);
        return true;
    }
    if (field == u"Fee"_s && text == u"+"_s) {
        // The plus sign is a command and does not reach the cell; the amount in words is refreshed
        // because the row's amount may have changed.
        m_rows.thousandsOnCurrent();
        refreshAlphaFee();
        return true;
    }
    if ((field == u"ChekNumber"_s || field == u"SayyadNum"_s) && !text.at(0).isDigit())
        return true;
    // Digits and a point go on to the editor; other characters are used up without effect.
    if (field == u"Fee"_s && !text.at(0).isDigit() && text != u"."_s)
        return true;
    return false;
}

// The due dates of the rows left, then the cost centres and projects the
// company forces for receivers that take them.
bool TForm_OutChek::checkRows(MemoryTable &rows)
{
    // All dates are checked before any centre, so a refused date in row 5 is met before a missing
    // cost centre in row 1.
    for (int pos = 1; pos <= rows.RecordCount(); ++pos) {
        rows.setRecNo(pos);
        if (m_dateCheck && !m_dateCheck(rows.value(u"WorkDate"_s).toString(), false)) {
            DBGrid_Work->setCurrentField(u"WorkDate"_s);
            return false;
        }
    }
    // The lambda reads whichever record is current, so setRecNo must come first. CostCentral of 11
    // with IdCostCentral of 0 is missing; with CostCentral of 0 nothing is asked.
    const auto missing = [&rows](const char *takes, const char *chosen) {
        return MemoryTable::wholeNumberOf(rows.value(QString::fromLatin1(takes))) == kOn
               && MemoryTable::wholeNumberOf(rows.value(QString::fromLatin1(chosen))) == 0;
    };
    for (int pos = 1; pos <= rows.RecordCount(); ++pos) {
        rows.setRecNo(pos);
        // The company setting and the receiver's own flag must both be on before an empty cost
        // centre stops the save.
        if (m_hub.Setting4_Acc.IdGroup7_Ts4ForceUseInAccDoc == kOn && missing("CostCentral", "IdCostCentral")) {
            tell(u"مرکز هزینه را مشخص نمایید"_s);
            return false;
        }
        if (m_hub.Setting4_Acc.IdGroup6_Ts4ForceUseInAccDoc == kOn && missing("ProjectCentral", "IdProjectCentral")) {
            tell(u"پروژه را مشخص نمایید"_s);
            return false;
        }
    }
    refreshAlphaFee();
    rows.First();
    return true;
}

bool TForm_OutChek::save()
{
    if (!readyToSave())
        return false;
    if (m_dateCheck && !m_dateCheck(MaskDate->text(), true))
        return false;
    chooseType(CommericalType);
    // Without a notes account nothing is stored, and the message depends on the commercial type
    // just chosen.
    if (ID_AccAuto4_ThisDoc == 0) {
        tell(PaidEntryRules::missingNotesAccount(CommericalType));
        return false;
    }
    // Called before the paper number is read below, so a number changed in that edit is the one
    // that is saved.
    if (m_ctx->paperNumCheck)
        m_ctx->paperNumCheck(this, Ed_IdMain, Ed_PaperNum, u"MainChek"_s, ChequeCodes::kPaidKind, m_state.Ts_NewDoc, QString());

    // An id of 0 stands for a new document; after the save the document's id is read back from
    // this same field.
    m_header.headerId = m_state.Ts_NewDoc ? 0 : m_state.IDDoc_4Work;
    m_header.date = MaskDate->text();
    m_header.paperNum = Ed_PaperNum->text().trimmed();
    if (m_detail) {
        m_header.bank = m_detailHeader->account();
        m_header.bankTafsili = m_detailHeader->tafsili();
        m_header.bankName = m_detailHeader->accountName()->text();
        m_header.accountDesc = m_detailHeader->description()->text().trimmed();
    } else {
        m_header.bank = numberIn(Ed_IdAcc);
        m_header.bankName = Ed_Name->text();
        m_header.accountDesc = Ed_DescAcc->text().trimmed();
    }
    m_header.explanation = Ed_Explan->text().trimmed();
    m_header.commercialType = CommericalType;
    // The plain mode puts 1 in the header's own type whatever was chosen; the chosen type is in
    // commercialType.
    m_header.headerCommercialType = m_detail ? CommericalType : 1;
    m_header.option = voucherOption();
    // A refused save leaves the rows as the user typed them.
    const MemoryTable::Snapshot typed = m_table.snapshot();
    // The save asks for automatic accounts by role through this function: the detail-account mode
    // answers from detailNotesOf, the plain mode looks them up for the current user.
    PaidEntrySave entry(*m_ctx, [this](int role) {
        if (m_detail)
            return qint64(detailNotesOf(role).acc);
        return qint64(AccAutoLookup(*m_ctx).PRO_GetAccAuto(0, 0, quint32(role), quint32(m_ctx->app.UserID), true));
    });
    // In the detail-account mode a role also has a detail account, which a second function
    // supplies.
    if (m_detail)
        entry.postInDatabase([this](int role) { return qint64(detailNotesOf(role).tafsili); });
    const PaidEntrySave::Outcome outcome =
        entry.save(m_header, m_table, [this](MemoryTable &rows) { return checkRows(rows); });
    // Every outcome but Saved restores the snapshot, since the rows may have changed on the way,
    // and leaves the document state untouched.
    if (outcome != PaidEntrySave::Outcome::Saved) {
        m_table.restore(typed);
        refreshAlphaFee();
        return false;
    }
    // The state must change before load, which would otherwise treat the document as new, reset
    // the id to 0 and show empty rows.
    m_state.Ts_NewDoc = false;
    m_state.IDDoc_4Work = m_header.headerId;
    Ed_IdMain->setText(QString::number(m_header.headerId));
    Ed_IDWokInput->setText(Ed_IdMain->text());
    load();
    EntryFormEngine(*m_ctx).PRO_BitCancel_SaveDoc(controls(), ChequeCodes::kPaidKind, false);
    printAfterSave();
    return true;
}

// Shift+F11 prints the cheques; the other form keys are the engine's.
void TForm_OutChek::keyPressEvent(QKeyEvent *event)
{
    // The modifiers must be Shift alone; F11 with another combination goes on to the base form.
    if (event->key() == Qt::Key_F11 && event->modifiers() == Qt::ShiftModifier) {
        printCheques();
        return;
    }
    ChequeEntryForm::keyPressEvent(event);
}

// F8: a leaf the user will not write goes from a new document; a stored
// document keeps its cheques.
void TForm_OutChek::removeRow()
{
    // gridKey calls this before its test for cleared cheques, so the refusal of stored documents
    // has to be made here.
    if (!m_state.Ts_NewDoc || !Panel_Work->isEnabled() || m_table.IsEmpty())
        return;
    m_table.Delete();
    refreshAlphaFee();
}

void TForm_OutChek::printCheques()
{
    // Nothing is printed without a print function or while the document number is 0, so a new
    // document must be saved first.
    if (m_chequePrint && numberIn(Ed_IdMain) > 0)
        m_chequePrint(numberIn(Ed_IdMain));
}
