#include "treasury/cheques/TForm_WorkOutChek.h"

#include "shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/AlphaFeeText.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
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
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

// The grid's last column (the status); Enter on a filled cell before it
// moves to the next row.
constexpr int kLastColumn = 7;

GridColumn gridColumn(const char *field, const QString &title, int width)
{
    GridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    return c;
}

} // namespace

TForm_WorkOutChek::TForm_WorkOutChek(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_records(records), m_pickers(pickers),
      m_prompts(ServicePrompts::of(hub.environment().pro())), m_grid(m_table)
{
    setObjectName(u"Form_WorkOutChek"_s);
    setWindowTitle(u"عملیات چک پرداختی"_s);
    setLayoutDirection(Qt::RightToLeft);
    m_contextMaker = [this] { return HubDocumentContext::make(m_hub.environment()); };
    buildUi();
    resize(945, 700);
}

TForm_WorkOutChek::~TForm_WorkOutChek() = default;

void TForm_WorkOutChek::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(buildOperations(), 2);
    top->addWidget(buildDateRanges(), 1);
    layout->addLayout(top);
    layout->addWidget(buildHeader());
    layout->addWidget(buildAccount());
    buildGrid();
    layout->addWidget(DBGrid_WorkOutCheck, 1);
    auto *explanation = new QHBoxLayout;
    explanation->addWidget(new QLabel(u"توضیحات"_s, this));
    Ed_Explan = edit("Ed_Explan", this, 100);
    explanation->addWidget(Ed_Explan, 1);
    layout->addLayout(explanation);
    Label_AlphaFee = new QLabel(this);
    Label_AlphaFee->setObjectName(u"Label_AlphaFee"_s);
    layout->addWidget(Label_AlphaFee);
    layout->addWidget(buildButtons());

    Ed_IdAcc = edit("Ed_IdAcc", this);
    Ed_IdMain = edit("Ed_IdMain", this);
    for (QLineEdit *e : {Ed_IdAcc, Ed_IdMain, edit("Ed_IDWokInput", this), edit("Ed_Free", this)})
        e->hide();
    for (QLineEdit *e : {MaskDate, Ed_PaperNum, Ed_Shakh, Ed_Name, Ed_DescAcc, Ed_Explan})
        e->installEventFilter(this);
    m_account = new ChequeAccountTools(m_hub, m_records, m_pickers,
                                       [this] { return ensureContext() ? m_ctx.get() : nullptr; },
                                       ChequeAccountTools::Controls::named(this), this);
}

QWidget *TForm_WorkOutChek::buildOperations()
{
    auto *box = new QGroupBox(u"عملیات"_s, this);
    box->setObjectName(u"Group_WorkType"_s);
    auto *row = new QHBoxLayout(box);
    for (int operation : PaidOperationChoice::kOperations) {
        auto *radio = new QRadioButton(PaidOperationChoice::radioCaption(operation), box);
        radio->setObjectName(QString::fromLatin1(PaidOperationChoice::radioName(operation)));
        radio->installEventFilter(this);
        row->addWidget(radio);
        m_radios.insert(operation, radio);
        connect(radio, &QRadioButton::clicked, this, [this, operation] { chooseOperation(operation); });
    }
    m_radios.value(ChequeRules::Pass)->setChecked(true);
    return box;
}

QWidget *TForm_WorkOutChek::buildDateRanges()
{
    auto *box = new QGroupBox(u"    بازه تاريخ چک ها  "_s, this);
    auto *grid = new QGridLayout(box);
    Check_InpDate = new QCheckBox(u"تاريخ پرداخت"_s, box);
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
    return box;
}

QWidget *TForm_WorkOutChek::buildHeader()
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

QWidget *TForm_WorkOutChek::buildAccount()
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

void TForm_WorkOutChek::buildGrid()
{
    DBGrid_WorkOutCheck = new DBGridEh(this);
    DBGrid_WorkOutCheck->setObjectName(u"DBGrid_WorkOutCheck"_s);
    DBGrid_WorkOutCheck->installEventFilter(this);
    DBGrid_WorkOutCheck->viewport()->installEventFilter(this);
    GridColumn fee = gridColumn("Fee", u"چک|مبلغ"_s, 110);
    fee.DisplayFormat = u"###,"_s;
    fee.FooterKind = GridColumn::Footer::Sum;
    m_gridColumns = {gridColumn("DocDate", u"تاريخ"_s, 75),
                     gridColumn("WorkDate", u"چک|سررسيد"_s, 75),
                     gridColumn("ChekNumber", u"چک|شماره"_s, 90),
                     fee,
                     gridColumn("Mn_Name", u"چک|بانک"_s, 120),
                     gridColumn("CommericalType_Str", u"چک|ماهیت"_s, 70),
                     gridColumn("Lv01_Name", u"دريافت کننده"_s, 150),
                     gridColumn("Str_Status", u"وضعيت"_s, 80)};
}

QWidget *TForm_WorkOutChek::buildButtons()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    Bit_Save = button("Bit_Save", u"ذخيره F5"_s, panel);
    Bit_Print = button("Bit_Print", u"چاپ F11"_s, panel);
    Bit_Cancel = button("Bit_Cancel", u"انصراف Esc"_s, panel);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, panel);
    Bit_New = button("Bit_New", u"جديد F4"_s, panel);
    Bit_New->hide();
    for (QPushButton *b : {Bit_Save, Bit_Print, Bit_Cancel, Bit_Exit})
        row->addWidget(b);
    row->addStretch(1);
    connect(Bit_Save, &QPushButton::clicked, this, [this] { save(); });
    connect(Bit_New, &QPushButton::clicked, this, [this] { startNew(); });
    connect(Bit_Cancel, &QPushButton::clicked, this, [this] { startNew(); });
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(Bit_Print, &QPushButton::clicked, this, [this] {
        if (m_print && numberIn(Ed_IdMain) > 0)
            m_print(int(numberIn(Ed_IdMain)));
    });
    return panel;
}

void TForm_WorkOutChek::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    startNew();
    FormSettings(m_hub.environment(), kLayoutCode, kLayoutCode).restore(this, DBGrid_WorkOutCheck);
}

void TForm_WorkOutChek::closeEvent(QCloseEvent *event)
{
    DBGrid_WorkOutCheck->clearSelection();
    FormSettings(m_hub.environment(), kLayoutCode, kLayoutCode).save(this, DBGrid_WorkOutCheck);
    QWidget::closeEvent(event);
}

bool TForm_WorkOutChek::ensureContext()
{
    if (!m_ctx && m_contextMaker)
        m_ctx = m_contextMaker();
    return bool(m_ctx);
}

qint64 TForm_WorkOutChek::roleAccount(int role)
{
    if (!ensureContext())
        return 0;
    return AccAutoLookup(*m_ctx).PRO_GetAccAuto(0, 0, quint32(role), quint32(m_ctx->app.UserID), true);
}

void TForm_WorkOutChek::tell(const QString &text)
{
    if (m_prompts.message)
        m_prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

// The grid opens empty with the columns of the cheque view: no cheque is of
// kind 22334455.
void TForm_WorkOutChek::openEmptyGrid()
{
    try {
        const DataSet empty = m_hub.environment().connection().call(
            u"AV_ViewAllDetailOfChek"_s, {{u"@Mn_IdAcc"_s, 0},          {u"@Row_IdAcc"_s, 0},
                                          {u"@Mn_IdTafsili"_s, 0},      {u"@Row_IdTafsili"_s, 0},
                                          {u"@DocDate01"_s, QString()}, {u"@DocDate02"_s, QString()},
                                          {u"@WorkDate01"_s, QString()}, {u"@WorkDate02"_s, QString()},
                                          {u"@IdStatus"_s, 0},          {u"@IDInput"_s, 22334455},
                                          {u"@InpUnit_Code_In"_s, 0},   {u"@Id_InpUnit_In"_s, 0},
                                          {u"@YearsID_In"_s, 0},        {u"@CommericalType_In"_s, 0}});
        m_table.load(empty);
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, true, u"Opening the cheque grid failed"_s, u"Bit_ConfigClick"_s);
        return;
    }
    if (!DBGrid_WorkOutCheck->table()) {
        DBGrid_WorkOutCheck->setTable(&m_table);
        DBGrid_WorkOutCheck->setGridColumns(m_gridColumns);
    }
    m_grid.appendEmptyRow();
    refreshCount();
}

void TForm_WorkOutChek::startNew()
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
    chooseOperation(ChequeRules::Pass);
    for (QPushButton *b : {Bit_Save, Bit_Cancel, Bit_Exit, Bit_Print})
        b->setEnabled(true);
    Ed_PaperNum->setFocus();
}

void TForm_WorkOutChek::clearAccount()
{
    for (QLineEdit *e : {Ed_IdAcc, Ed_Shakh, Ed_Name, Ed_DescAcc})
        e->clear();
    Label_ViewAccFee->clear();
    Label_Tel->setText(u"---"_s);
    Label_Address->setText(u"---"_s);
}

// Changing the operation empties the grid: a grid never mixes operations.
void TForm_WorkOutChek::chooseOperation(int operation)
{
    m_operation = operation;
    if (QRadioButton *radio = m_radios.value(operation))
        radio->setChecked(true);
    clearAccount();
    Panel_Acc->setEnabled(true);
    Label_CaptWorkerAcc->setText(PaidOperationChoice::accountCaption(operation));
    openEmptyGrid();
}

// A new bank or payee empties the grid: its cheques were picked for the
// account before.
void TForm_WorkOutChek::useAccount(quint32 accountId)
{
    const QString before = Ed_IdAcc->text();
    m_account->show(accountId);
    if (Ed_IdAcc->text() != before)
        openEmptyGrid();
}

void TForm_WorkOutChek::refreshCount()
{
    Label_AlphaFee->setText(AlphaFeeText::text(ChequeCodes::kPaidKind, m_grid.count(), m_grid.total()));
}

PaidOperationChoice::PickerFilter TForm_WorkOutChek::pickerFilter() const
{
    ReceivedOperationChoice::DateRanges dates;
    dates.byReceipt = Check_InpDate->isChecked();
    dates.receipt01 = Mask_InpDate01->text();
    dates.receipt02 = Mask_InpDate02->text();
    dates.byDue = Check_OutDate->isChecked();
    dates.due01 = Mask_OutDate01->text();
    dates.due02 = Mask_OutDate02->text();
    return PaidOperationChoice::pickerFilter(m_operation, numberIn(Ed_IdAcc), dates);
}

void TForm_WorkOutChek::pickCheques()
{
    if (Ed_IdAcc->text().trimmed().isEmpty()) {
        tell(u"بانک پرداخت کننده  مورد نظر را انتخاب نمایید"_s);
        return;
    }
    if (!m_pickers)
        return;
    const PaidOperationChoice::PickerFilter f = pickerFilter();
    const QPoint at = mapToGlobal(QPoint(0, DBGrid_WorkOutCheck->y()));
    m_pickers->cheques.PRO_Views_ChekLv01(quint16(qMax(0, at.x())), quint16(qMax(0, at.y())),
                                          ChequeCodes::kPaidKind, quint16(f.status), 0, 0, quint32(f.bank),
                                          f.workDate01, f.workDate02, f.docDate01, f.docDate02, int(f.payee),
                                          QString(), QString(), 0, 0, 0);
    if (m_hub.SelectNewRow_From_ViewForms) {
        addPicked(m_records.documents.MainAndRow_ChekLv01.ID_Row, true);
        return;
    }
    const auto &ids = m_hub.IDArray_4SelecedRow;
    for (std::size_t i = 1; i < ids.size() && ids[i] > 0; ++i)
        addPicked(ids[i], false);
}

bool TForm_WorkOutChek::addPicked(qint64 chequeId, bool singleChoice)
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
    // A paid cheque without a payee has no one to return it.
    if (cheque.IsEmpty() || cheque.value(u"Lv01_IdAcc"_s).toLongLong() <= 0)
        return false;
    if (!m_grid.add(cheque, singleChoice))
        return false;
    m_grid.appendEmptyRow();
    refreshCount();
    return true;
}

ChequeOperationHeader TForm_WorkOutChek::operationHeader() const
{
    ChequeOperationHeader h;
    h.operation = m_operation;
    h.date = MaskDate->text();
    h.paperNum = Ed_PaperNum->text().trimmed();
    h.account = numberIn(Ed_IdAcc);
    h.accountName = Ed_Name->text();
    h.accountDesc = Ed_DescAcc->text().trimmed();
    h.explanation = Ed_Explan->text();
    return h;
}

bool TForm_WorkOutChek::save()
{
    if (!ensureContext()) {
        tell(u"به پایگاه داده وصل نیست"_s);
        return false;
    }
    if (m_ctx->dateCheck && !m_ctx->dateCheck(MaskDate->text()))
        return false;
    if (!m_table.Active() || m_table.IsEmpty())
        return false;
    postRow();
    const QList<ChequeLine> lines = m_grid.completeLines();
    refreshCount();
    // A first F5 away from the explanation asks for it; a second one saves.
    QWidget *focus = focusWidget();
    if (!lines.isEmpty() && focus != Ed_Explan && focus != Bit_Save && Ed_Explan->text().trimmed().isEmpty()) {
        Ed_Explan->setFocus();
        return false;
    }
    if (lines.isEmpty())
        return false;
    if (m_ctx->paperNumCheck)
        m_ctx->paperNumCheck(this, Ed_IdMain, Ed_PaperNum, u"MainChek"_s, ChequeCodes::kPaidKind, true);
    ChequeOperationSave operationSave(*m_ctx, [this](int role) { return roleAccount(role); });
    if (!operationSave.save(operationHeader(), lines))
        return false;
    m_lastSaved = operationSave.headerId();
    Ed_IdMain->setText(QString::number(m_lastSaved));
    Bit_Print->click();
    startNew();
    return true;
}

void TForm_WorkOutChek::pickAccount(const QString &keyText)
{
    const PaidOperationChoice::Lookup lookup = PaidOperationChoice::accountLookup(m_operation);
    AccountHub::PickRequest request;
    request.left = x();
    request.top = y();
    request.subAcc = lookup.subAcc;
    request.documentKind = lookup.documentKind;
    request.idList = lookup.idList;
    request.source = lookup.source;
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    if (!m_hub.SelectNewRow_From_ViewForms)
        return;
    useAccount(m_hub.record().Main1Acc.IdAcc);
    Ed_DescAcc->setFocus();
}

bool TForm_WorkOutChek::postRow()
{
    if (!m_table.Active() || m_table.state() == MemoryTable::State::Browse)
        return true;
    try {
        m_table.Post();
        return true;
    } catch (const std::exception &) {
        tell(u"داده ورودی نادرست است"_s);
        return false;
    }
}

bool TForm_WorkOutChek::rowHoldsCheque() const
{
    return m_table.RecNo() > 0 && m_grid.lines().value(m_table.RecNo() - 1).id > 0;
}

// The next row, made when the last one holds a cheque, at its second column.
void TForm_WorkOutChek::nextRow()
{
    refreshCount();
    if (m_table.RecNo() == m_table.RecordCount() && rowHoldsCheque())
        m_grid.appendEmptyRow();
    m_table.Next();
    DBGrid_WorkOutCheck->setCurrentField(m_gridColumns.value(1).FieldName);
}

// Enter (and a double click): a filled cell moves on, an empty one opens the
// picker in the cheque's own columns.
void TForm_WorkOutChek::gridEnter()
{
    if (!postRow() || m_table.RecNo() < 1)
        return;
    const int column = DBGrid_WorkOutCheck->currentIndex().column();
    const QString field = DBGrid_WorkOutCheck->currentFieldName();
    const QString value = field.isEmpty() ? QString() : m_table.value(field).toString().trimmed();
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
        if (m_table.RecordCount() >= 2 && m_table.RecNo() > 0) {
            m_table.Delete();
            refreshCount();
        }
        return true;
    }
    if (k == Qt::Key_Insert)
        return true;
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        gridEnter();
        return true;
    }
    if (k == Qt::Key_Down) {
        if (postRow() && rowHoldsCheque())
            nextRow();
        return true;
    }
    if (k == Qt::Key_Left) {
        const int column = DBGrid_WorkOutCheck->currentIndex().column();
        if (!rowHoldsCheque() && column >= 1 && column <= 6) {
            pickCheques();
            return true;
        }
        return false;
    }
    const bool typed = !key->text().isEmpty() && key->text().at(0).isLetterOrNumber();
    if (k == Qt::Key_Backspace || k == Qt::Key_Delete || typed) {
        pickCheques();
        return true;
    }
    return false;
}

bool TForm_WorkOutChek::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid_WorkOutCheck->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        gridEnter();
        return true;
    }
    if (watched == DBGrid_WorkOutCheck && event->type() == QEvent::FocusOut) {
        postRow();
        refreshCount();
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == DBGrid_WorkOutCheck)
        return gridKey(key);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QRadioButton *>(watched)) {
        Ed_Shakh->setFocus();
        pickAccount(QString());
        return true;
    }
    if (watched == Ed_Shakh || watched == Ed_Name) {
        if (m_account->ctrlKey(*key))
            return true;
        const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (printable || enter) {
            pickAccount(printable ? key->text() : QString());
            return true;
        }
    }
    if (enter) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_WorkOutChek::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F5:
        if (focusWidget() == DBGrid_WorkOutCheck)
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
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
