/*
 * Drives the window in which picked cheques are gathered under one account and stored as one
 * operation. buildUi() lays out the controls and the first show starts a new operation; both
 * pickers then hand their choice back through the hub's selection flag and records, and a picked
 * cheque is read from the database before it enters the grid. For a save, saveReady(), anyLine()
 * and store() belong in that order, since store() uses the context that saveReady() made. The
 * controls themselves hold the header of the operation, with Ed_IdMain at 0 until it is stored.
 */
#include "treasury/cheques/ChequeOperationForm.h"

#include "shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/AlphaFeeText.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/SaveRefusal.h"
#include "hub/lookups/HubLookups.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

// m_grid works on m_table, so m_table has to stay declared before it in the class. The widgets are
// not built here because buildUi() calls pure virtual hooks, which a base constructor cannot reach
// in the derived form.
ChequeOperationForm::ChequeOperationForm(AccountHub &hub, HubRecords &records, HubPickers *pickers,
                                         const Texts &texts, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_records(records), m_pickers(pickers),
      m_prompts(ServicePrompts::of(hub.environment().pro())), m_texts(texts), m_grid(m_table),
      m_operation(texts.firstOperation)
{
    setObjectName(texts.objectName);
    setWindowTitle(texts.title);
    setLayoutDirection(Qt::RightToLeft);
    // Only the recipe is stored; the context itself is made on the first ensureContext(), so
    // setContextMaker() can still replace the recipe until then.
    m_contextMaker = [this] { return HubDocumentContext::make(m_hub.environment()); };
}

// Defined here and not in the header because the unique_ptr needs the full DocumentEngineContext
// to delete it, and the header only declares that type.
ChequeOperationForm::~ChequeOperationForm() = default;

void ChequeOperationForm::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(buildOperations(), 2);
    top->addWidget(buildDateRanges(), 1);
    layout->addLayout(top);
    layout->addWidget(buildHeader());
    layout->addWidget(buildAccount());
    // The hook may return null, as the base version does; then the account is followed directly by
    // the grid.
    if (QWidget *extras = buildExtras())
        layout->addWidget(extras);
    m_gridView = new DBGridEh(this);
    m_gridView->setObjectName(m_texts.gridName);
    // Keys and focus changes arrive at the grid itself but mouse clicks at its viewport, so
    // eventFilter() has to watch both.
    m_gridView->installEventFilter(this);
    m_gridView->viewport()->installEventFilter(this);
    m_gridColumns = gridColumns();
    // The position in the list becomes the column's index, so three columns get 0, 1 and 2
    // whatever the derived form put there.
    for (int i = 0; i < m_gridColumns.size(); ++i)
        m_gridColumns[i].Index = i;
    m_gridView->setFooterVisible(true);
    layout->addWidget(m_gridView, 1);
    auto *explanation = new QHBoxLayout;
    explanation->addWidget(new QLabel(u"توضیحات"_s, this));
    Ed_Explan = edit("Ed_Explan", this, 100);
    explanation->addWidget(Ed_Explan, 1);
    layout->addLayout(explanation);
    Label_AlphaFee = new QLabel(this);
    Label_AlphaFee->setObjectName(u"Label_AlphaFee"_s);
    layout->addWidget(Label_AlphaFee);
    layout->addWidget(buildButtons());

    // The ids the form works with stay out of sight.
    Ed_IdAcc = edit("Ed_IdAcc", this);
    Ed_IdMain = edit("Ed_IdMain", this);
    // The last two edits have no member pointer; they exist as children of the form under their
    // names.
    QList<QLineEdit *> hidden{Ed_IdAcc, Ed_IdMain, edit("Ed_IDWokInput", this), edit("Ed_Free", this)};
    hidden << extraHidden();
    for (QLineEdit *e : hidden)
        e->hide();
    // These edits get the shared Enter handling of eventFilter(). Ed_Shakh and Ed_Name also open
    // the account picker from there, so without the filter they would be dead fields.
    for (QLineEdit *e : {MaskDate, Ed_PaperNum, Ed_Shakh, Ed_Name, Ed_DescAcc, Ed_Explan})
        e->installEventFilter(this);
    // Made last, when the controls it is given through the form exist. It receives a function
    // instead of a context, so building the window makes no context; the function gives null when
    // none can be made.
    m_account = new ChequeAccountTools(m_hub, m_records, m_pickers,
                                       [this] { return ensureContext() ? m_ctx.get() : nullptr; },
                                       ChequeAccountTools::Controls::named(this), this);
}

// One row for each range: the tick in column 0, then the from and to dates. The ticks start off,
// and dateRanges() reads all six controls.
QWidget *ChequeOperationForm::buildDateRanges()
{
    auto *box = new QGroupBox(m_texts.rangesCaption, this);
    auto *grid = new QGridLayout(box);
    Check_InpDate = new QCheckBox(m_texts.firstRange, box);
    Check_InpDate->setObjectName(u"Check_InpDate"_s);
    Mask_InpDate01 = dateEdit("Mask_InpDate01", box);
    Mask_InpDate02 = dateEdit("Mask_InpDate02", box);
    Check_OutDate = new QCheckBox(u"تاريخ سررسيد"_s, box);
    Check_OutDate->setObjectName(u"Check_OutDate"_s);
    Mask_OutDate01 = dateEdit("Mask_OutDate01", box);
    Mask_OutDate02 = dateEdit("Mask_OutDate02", box);
    grid->addWidget(Check_InpDate, 0, 0);
    grid->addWidget(Mask_InpDate01, 0, 1);
    grid->addWidget(Mask_InpDate02, 0, 2);
    grid->addWidget(Check_OutDate, 1, 0);
    grid->addWidget(Mask_OutDate01, 1, 1);
    grid->addWidget(Mask_OutDate02, 1, 2);
    if (m_texts.ticksOnTyping) {
        // Typing a date of a range means filtering by it.
        const auto ticksOnTyping = [](QCheckBox *check, QLineEdit *from, QLineEdit *to) {
            // textEdited fires for the user's typing but not for setText(), so the default dates
            // that startNew() fills in leave the ticks alone.
            for (QLineEdit *e : {from, to})
                QObject::connect(e, &QLineEdit::textEdited, check, [check] { check->setChecked(true); });
        };
        ticksOnTyping(Check_InpDate, Mask_InpDate01, Mask_InpDate02);
        ticksOnTyping(Check_OutDate, Mask_OutDate01, Mask_OutDate02);
    }
    return box;
}

QWidget *ChequeOperationForm::buildHeader()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(u"تاریخ"_s, panel));
    MaskDate = dateEdit("MaskDate", panel);
    row->addWidget(MaskDate);
    row->addWidget(new QLabel(u"شماره برگه"_s, panel));
    Ed_PaperNum = edit("Ed_PaperNum", panel, 10);
    row->addWidget(Ed_PaperNum);
    row->addStretch(1);
    return panel;
}

// The index and name are read-only because an account is chosen, not typed: a key pressed in them
// goes through eventFilter() to the picker as its search text. Ed_DescAcc stays editable and goes
// into the header as the account's description.
QWidget *ChequeOperationForm::buildAccount()
{
    Panel_Acc = new QWidget(this);
    Panel_Acc->setObjectName(u"Panel_Acc"_s);
    auto *row = new QHBoxLayout(Panel_Acc);
    row->setContentsMargins(0, 0, 0, 0);
    Label_CaptWorkerAcc = new QLabel(Panel_Acc);
    Label_CaptWorkerAcc->setObjectName(u"Label_CaptWorkerAcc"_s);
    Ed_Shakh = edit("Ed_Shakh", Panel_Acc, 7);
    Ed_Name = edit("Ed_Name", Panel_Acc, 40);
    Ed_DescAcc = edit("Ed_DescAcc", Panel_Acc, 50);
    for (QLineEdit *e : {Ed_Shakh, Ed_Name})
        e->setReadOnly(true);
    Label_ViewAccFee = new QLabel(Panel_Acc);
    Label_ViewAccFee->setObjectName(u"Label_ViewAccFee"_s);
    Label_Tel = label("Label_Tel", u"---"_s, Panel_Acc);
    Label_Address = label("Label_Address", u"---"_s, Panel_Acc);
    row->addWidget(Label_CaptWorkerAcc);
    row->addWidget(Ed_Shakh);
    row->addWidget(Ed_Name, 2);
    row->addWidget(Ed_DescAcc, 2);
    row->addWidget(Label_ViewAccFee, 1);
    row->addWidget(Label_Tel, 1);
    row->addWidget(Label_Address, 2);
    return Panel_Acc;
}

QWidget *ChequeOperationForm::buildButtons()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    Bit_Save = button("Bit_Save", u"ذخيره F5"_s, panel);
    Bit_Print = button("Bit_Print", u"چاپ F11"_s, panel);
    Bit_Cancel = button("Bit_Cancel", u"انصراف Esc"_s, panel);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, panel);
    Bit_New = button("Bit_New", u"جديد F4"_s, panel);
    // Hidden and left out of the row below; a new operation is reached by F4 and by Bit_Cancel,
    // which run the same startNew().
    Bit_New->hide();
    for (QPushButton *b : {Bit_Save, Bit_Print, Bit_Cancel, Bit_Exit})
        row->addWidget(b);
    row->addStretch(1);
    connect(Bit_Save, &QPushButton::clicked, this, [this] { save(); });
    connect(Bit_New, &QPushButton::clicked, this, [this] { startNew(); });
    connect(Bit_Cancel, &QPushButton::clicked, this, [this] { startNew(); });
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(Bit_Print, &QPushButton::clicked, this, [this] {
        // The id is 0 on a new operation, so a click prints nothing then. The button has its
        // effect when stored() clicks it, between setting the id and starting the next operation.
        if (m_print && numberIn(Ed_IdMain) > 0)
            m_print(int(numberIn(Ed_IdMain)));
    });
    return panel;
}

// Starting the first operation waits for the first show because startNew() calls the virtual
// chooseOperation() and needs the finished controls. m_shown keeps a later hide and show from
// wiping what the user has entered.
void ChequeOperationForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    startNew();
    FormSettings(m_hub.environment(), quint32(m_texts.layoutCode), m_texts.layoutCode).restore(this, m_gridView);
}

// Saves size and grid layout under the same layout code that showEvent() restores from.
void ChequeOperationForm::closeEvent(QCloseEvent *event)
{
    m_gridView->clearSelection();
    FormSettings(m_hub.environment(), quint32(m_texts.layoutCode), m_texts.layoutCode).save(this, m_gridView);
    QWidget::closeEvent(event);
}

// Makes the context once and keeps it for the life of the form. A maker that returned null is
// asked again on the next call, so a failed attempt is not final.
bool ChequeOperationForm::ensureContext()
{
    if (!m_ctx && m_contextMaker)
        m_ctx = m_contextMaker();
    return bool(m_ctx);
}

// Gives 0 when there is no context, so a caller has to treat 0 as no account found.
qint64 ChequeOperationForm::roleAccount(int role)
{
    if (!ensureContext())
        return 0;
    return AccAutoLookup(*m_ctx).PRO_GetAccAuto(0, 0, quint32(role), quint32(m_ctx->app.UserID), true);
}

// Without a message prompt the text is dropped silently; callers still refuse by their return
// value.
void ChequeOperationForm::tell(const QString &text)
{
    if (m_prompts.message)
        m_prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

// The grid opens empty with the columns of the cheque view: no cheque is of
// kind 22334455.
void ChequeOperationForm::openEmptyGrid()
{
    try {
        const DataSet empty = m_hub.environment().connection().call(
            u"AV_ViewAllDetailOfChek"_s, {{u"@Mn_IdAcc"_s, 0},        {u"@Row_IdAcc"_s, 0},
                                          {u"@Mn_IdTafsili"_s, 0},    {u"@Row_IdTafsili"_s, 0},
                                          {u"@DocDate01"_s, QString()}, {u"@DocDate02"_s, QString()},
                                          {u"@WorkDate01"_s, QString()}, {u"@WorkDate02"_s, QString()},
                                          {u"@IdStatus"_s, 0},        {u"@IDInput"_s, 22334455},
                                          {u"@InpUnit_Code_In"_s, 0}, {u"@Id_InpUnit_In"_s, 0},
                                          {u"@YearsID_In"_s, 0},      {u"@CommericalType_In"_s, 0}});
        m_table.load(empty);
    } catch (const std::exception &e) {
        // After a failed read the grid keeps what it held, and neither the empty row nor the count
        // is touched.
        m_hub.environment().reportError(&e, true, u"Opening the cheque grid failed"_s, u"Bit_ConfigClick"_s);
        return;
    }
    // The table and columns are attached on the first opening only. Later calls just reload
    // m_table, which the view already shows.
    if (!m_gridView->table()) {
        m_gridView->setTable(&m_table);
        m_gridView->setGridColumns(m_gridColumns);
    }
    // The grid thus has one row without a cheque in it, which is why a row count alone does not
    // prove that there is something to store.
    m_grid.appendEmptyRow();
    refreshCount();
}

// Resets the header fields and the picker's dates, then leaves the rest to chooseOperation(). The
// account and the grid are not cleared here, so whatever must go from them has to go in the
// derived form's chooseOperation(). The range ticks also stay as they are.
void ChequeOperationForm::startNew()
{
    const TAppDetail &app = m_hub.environment().details();
    Ed_IdMain->setText(u"0"_s);
    Ed_PaperNum->clear();
    Ed_Explan->clear();
    MaskDate->setText(app.Tarikh_Main);
    const QString last = HubLookups(m_hub.environment()).PRO_GetMinMax_DocDate(0, 2, 0);
    Mask_InpDate01->setText(app.Date4_StartThisYears);
    Mask_OutDate01->setText(app.Date4_StartThisYears);
    Mask_InpDate02->setText(last);
    Mask_OutDate02->setText(last);
    chooseOperation(m_texts.firstOperation);
    for (QPushButton *b : {Bit_Save, Bit_Cancel, Bit_Exit, Bit_Print})
        b->setEnabled(true);
    // Comes after chooseOperation() so that the cursor ends in the paper number whatever that call
    // did with the focus.
    Ed_PaperNum->setFocus();
}

// Empties the hidden account id together with the visible fields. pickCheques() tests that id, so
// afterwards it refuses until an account is chosen again.
void ChequeOperationForm::clearAccount()
{
    for (QLineEdit *e : {Ed_IdAcc, Ed_Shakh, Ed_Name, Ed_DescAcc})
        e->clear();
    Label_ViewAccFee->clear();
    Label_Tel->setText(u"---"_s);
    Label_Address->setText(u"---"_s);
    clearExtras();
}

void ChequeOperationForm::useAccount(quint32 accountId)
{
    m_account->show(accountId);
}

void ChequeOperationForm::refreshCount()
{
    Label_AlphaFee->setText(AlphaFeeText::text(m_texts.chequeKind, m_grid.count(), m_grid.total()));
}

// The choice is read from the hub as soon as openPicker() returns, so an implementation of that
// hook must not return before the user has finished choosing.
void ChequeOperationForm::pickCheques()
{
    if (Ed_IdAcc->text().trimmed().isEmpty()) {
        tell(m_texts.noAccount);
        return;
    }
    if (!m_pickers)
        return;
    openPicker(mapToGlobal(QPoint(0, m_gridView->y())));
    // A raised flag is a single choice, even when rows were ticked as well;
    // else the ticked cheques wait in the buffer up to its first 0.
    if (m_hub.SelectNewRow_From_ViewForms) {
        addPicked(m_records.documents.MainAndRow_ChekLv01.ID_Row, true);
        return;
    }
    const auto &ids = m_hub.IDArray_4SelecedRow;
    // Ids start at slot 1 and slot 0 is skipped: a buffer of 0, 7, 9, 0, 4 adds cheques 7 and 9.
    // The size test also ends the loop when the buffer is full and has no closing 0. A cheque that
    // is refused does not stop the ones after it.
    for (std::size_t i = 1; i < ids.size() && ids[i] > 0; ++i)
        addPicked(ids[i], false);
}

// Beyond a cheque already in the grid, the result is also false for an id of 0 or less, a failed
// read, and a cheque turned down by acceptsPicked() or by the grid. The id is checked first so
// that a repeated choice costs no database call.
bool ChequeOperationForm::addPicked(qint64 chequeId, bool singleChoice)
{
    if (chequeId <= 0 || m_grid.holdsId(chequeId))
        return false;
    DataSet cheque;
    try {
        cheque = m_hub.environment().connection().call(
            u"AC_ConfigChekLv01"_s,
            {{u"@IdMain"_s, 0}, {u"@InpUnitCode"_s, 0}, {u"@IdInpUnit"_s, 0},
             {u"@IDRow_4Sel"_s, QString::number(chequeId) + u","_s},
             {u"@YearsID_In"_s, int(m_hub.environment().details().YearsID)}});
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, true, u"Reading the picked cheque failed"_s, u"PRO_Get_1MainRowChek"_s);
        return false;
    }
    if (!acceptsPicked(cheque) || !m_grid.add(cheque, singleChoice))
        return false;
    // Puts an empty row back behind the cheque just added, so the grid again ends in a row without
    // one.
    m_grid.appendEmptyRow();
    linesChanged();
    refreshCount();
    return true;
}

void ChequeOperationForm::deleteRow()
{
    // RecNo counts from 1, so 0 means there is no current row. With two records one may go; with
    // one left nothing happens.
    if (m_table.RecordCount() >= 2 && m_table.RecNo() > 0) {
        m_table.Delete();
        linesChanged();
        refreshCount();
    }
}

ChequeOperationHeader ChequeOperationForm::operationHeader() const
{
    ChequeOperationHeader h;
    h.operation = m_operation;
    h.date = MaskDate->text();
    h.paperNum = Ed_PaperNum->text().trimmed();
    h.account = numberIn(Ed_IdAcc);
    h.accountName = Ed_Name->text();
    h.accountDesc = Ed_DescAcc->text().trimmed();
    h.explanation = Ed_Explan->text();
    // The hook runs last, so a derived form can add to the shared fields or replace them.
    completeHeader(h);
    return h;
}

// The dates are copied even when their tick is off; byReceipt and byDue tell whether a range
// counts.
ReceivedOperationChoice::DateRanges ChequeOperationForm::dateRanges() const
{
    ReceivedOperationChoice::DateRanges dates;
    dates.byReceipt = Check_InpDate->isChecked();
    dates.receipt01 = Mask_InpDate01->text();
    dates.receipt02 = Mask_InpDate02->text();
    dates.byDue = Check_OutDate->isChecked();
    dates.due01 = Mask_OutDate01->text();
    dates.due02 = Mask_OutDate02->text();
    return dates;
}

bool ChequeOperationForm::saveReady()
{
    if (!ensureContext()) {
        tell(SaveRefusal::noConnection());
        return false;
    }
    // A failed date check returns without a message from here. When the context has no check, the
    // date passes as typed.
    if (m_ctx->dateCheck && !m_ctx->dateCheck(MaskDate->text()))
        return false;
    if (!m_table.Active() || m_table.IsEmpty()) {
        tell(SaveRefusal::noRows());
        return false;
    }
    return true;
}

// Needed besides saveReady(): a grid with only its empty row is not empty there, but it yields no
// complete cheque and is stopped here.
bool ChequeOperationForm::anyLine(const QList<ChequeLine> &lines)
{
    if (lines.isEmpty())
        tell(SaveRefusal::noRows());
    return !lines.isEmpty();
}

// Uses m_ctx without a test, so saveReady() must have succeeded first. On failure the form stays
// as it is, and the user can correct and save again.
bool ChequeOperationForm::store(const QList<ChequeLine> &lines, int paperKind)
{
    // Runs before operationHeader() reads the controls, so a paper number that the check puts into
    // Ed_PaperNum is the one stored.
    if (m_ctx->paperNumCheck)
        m_ctx->paperNumCheck(this, Ed_IdMain, Ed_PaperNum, u"MainChek"_s, paperKind, true, QString());
    ChequeOperationSave operationSave(*m_ctx, [this](int role) { return roleAccount(role); });
    if (!operationSave.save(operationHeader(), lines))
        return false;
    stored(operationSave.headerId());
    return true;
}

// The order matters: the print handler reads the id from Ed_IdMain, and startNew() sets that back
// to 0. m_lastSaved keeps the id beyond that.
void ChequeOperationForm::stored(qint64 operationId)
{
    m_lastSaved = operationId;
    Ed_IdMain->setText(QString::number(m_lastSaved));
    Bit_Print->click();
    startNew();
}

void ChequeOperationForm::pickAccount(const QString &keyText)
{
    AccountHub::PickRequest request = accountRequest();
    // The operation gives its sub-account switch; the picker lists by it.
    request.subAcc = HeaderAccountLookup::subAccViewOf(request.subAcc);
    request.left = x();
    request.top = y();
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    // A lowered flag means nothing was chosen, and the present account stays.
    if (!m_hub.SelectNewRow_From_ViewForms)
        return;
    useAccount(m_hub.record().Main1Acc.IdAcc);
    Ed_DescAcc->setFocus();
}

// The row being typed is posted before the keys that leave it; a value the
// row cannot hold is told and the row stays in editing.
bool ChequeOperationForm::postRow()
{
    return postEditedRow(m_table, [this](const QString &text) { tell(text); });
}

// RecNo counts from 1 and the lines from 0. value() returns a default line for an index out of
// range, where at() would not allow it.
bool ChequeOperationForm::rowHoldsCheque() const
{
    return m_table.RecNo() > 0 && m_grid.lines().value(m_table.RecNo() - 1).id > 0;
}

// Routes events in a fixed order: grid mouse and focus, clicks on the account, then keys. Among
// the keys the grid's go to gridKey(), and extraKey() comes before the shared handling, so a
// derived form can take a key over.
bool ChequeOperationForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_gridView->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        gridEnter();
        return true;
    }
    if (watched == m_gridView && event->type() == QEvent::FocusOut) {
        postRow();
        refreshCount();
    }
    // A click in the account's index or name opens its picker, as a key
    // would, with no search text.
    if (event->type() == QEvent::MouseButtonPress && (watched == Ed_Shakh || watched == Ed_Name)) {
        if (Panel_Acc->isEnabled())
            pickAccount(QString());
        // Not consumed, so the edit still gets the click after the picker has closed.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_gridView)
        return gridKey(key);
    if (extraKey(watched, key))
        return true;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if ((watched == Ed_Shakh || watched == Ed_Name) && Panel_Acc->isEnabled()) {
        if (m_account->ctrlKey(*key))
            return true;
        // Enter carries a control character as its text, which is not printable, so it opens the
        // picker with an empty search, while typing "a" opens it with "a".
        const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (printable || enter) {
            pickAccount(printable ? key->text() : QString());
            return true;
        }
    }
    if (enter) {
        // Enter moves on like Tab. With Panel_Acc disabled this also holds for the index and name,
        // because the picker branch above is skipped.
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ChequeOperationForm::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F5:
        // Leaving the grid raises its FocusOut, on which eventFilter() posts the row being typed.
        // Without this step save() would start with that row still in editing.
        if (focusWidget() == m_gridView)
            Ed_Explan->setFocus();
        save();
        return;
    case Qt::Key_F4:
        startNew();
        return;
    case Qt::Key_F11:
        Bit_Print->click();
        return;
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Swallowed here, since passing them to QWidget would let them travel on to the parent
        // widget.
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
