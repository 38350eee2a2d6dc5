#include "treasury/cheques/TForm_WorkInpChek.h"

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

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

using namespace ChequeFormControls;

namespace {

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
    : QWidget(parent), m_hub(hub), m_records(records), m_pickers(pickers),
      m_prompts(ServicePrompts::of(hub.environment().pro())), m_grid(m_table)
{
    setObjectName(u"Form_WorkInpChek"_s);
    setWindowTitle(u"عملیات چک دریافتی"_s);
    setLayoutDirection(Qt::RightToLeft);
    m_contextMaker = [this] { return HubDocumentContext::make(m_hub.environment()); };
    buildUi();
    resize(945, 700);
}

TForm_WorkInpChek::~TForm_WorkInpChek() = default;

void TForm_WorkInpChek::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(buildOperations(), 2);
    top->addWidget(buildDateRanges(), 1);
    layout->addLayout(top);
    layout->addWidget(buildHeader());
    layout->addWidget(buildAccount());
    layout->addWidget(buildDimensions());
    buildGrid();
    layout->addWidget(DBGrid_WorkCheck, 1);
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
    Ed_IdCostCentral = edit("Ed_IdCostCentral", this);
    Ed_IdProjectCentral = edit("Ed_IdProjectCentral", this);
    Ed_CostCentral = edit("Ed_CostCentral", this);
    Ed_ProjectCentral = edit("Ed_ProjectCentral", this);
    for (QLineEdit *e : {Ed_IdAcc, Ed_IdMain, Ed_IdCostCentral, Ed_IdProjectCentral, Ed_CostCentral, Ed_ProjectCentral,
                         edit("Ed_IDWokInput", this), edit("Ed_Free", this)})
        e->hide();
    for (QLineEdit *e : {MaskDate, Ed_PaperNum, Ed_Shakh, Ed_Name, Ed_DescAcc, Ed_Explan})
        e->installEventFilter(this);
    m_account = new ChequeAccountTools(m_hub, m_records, m_pickers,
                                       [this] { return ensureContext() ? m_ctx.get() : nullptr; },
                                       ChequeAccountTools::Controls::named(this), this);
}

QWidget *TForm_WorkInpChek::buildOperations()
{
    auto *box = new QGroupBox(u"عملیات"_s, this);
    box->setObjectName(u"Group_WorkType"_s);
    auto *grid = new QGridLayout(box);
    int i = 0;
    for (int operation : ReceivedOperationChoice::kOperations) {
        auto *radio = new QRadioButton(radioCaption(operation), box);
        radio->setObjectName(QString::fromLatin1(radioName(operation)));
        grid->addWidget(radio, i / 4, i % 4);
        m_radios.insert(operation, radio);
        connect(radio, &QRadioButton::clicked, this, [this, operation] { chooseOperation(operation); });
        ++i;
    }
    m_radios.value(134)->setChecked(true);
    return box;
}

QWidget *TForm_WorkInpChek::buildDateRanges()
{
    auto *box = new QGroupBox(u"بازه تاريخ نمایش چک ها"_s, this);
    auto *grid = new QGridLayout(box);
    Check_InpDate = new QCheckBox(u"تاريخ دريافت"_s, box);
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
    // Typing a date of a range means filtering by it.
    const auto ticksOnTyping = [](QCheckBox *check, QLineEdit *from, QLineEdit *to) {
        for (QLineEdit *e : {from, to})
            QObject::connect(e, &QLineEdit::textEdited, check, [check] { check->setChecked(true); });
    };
    ticksOnTyping(Check_InpDate, Mask_InpDate01, Mask_InpDate02);
    ticksOnTyping(Check_OutDate, Mask_OutDate01, Mask_OutDate02);
    return box;
}

QWidget *TForm_WorkInpChek::buildHeader()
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

QWidget *TForm_WorkInpChek::buildAccount()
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

QWidget *TForm_WorkInpChek::buildDimensions()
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

void TForm_WorkInpChek::buildGrid()
{
    DBGrid_WorkCheck = new DBGridEh(this);
    DBGrid_WorkCheck->setObjectName(u"DBGrid_WorkCheck"_s);
    DBGrid_WorkCheck->installEventFilter(this);
    DBGrid_WorkCheck->viewport()->installEventFilter(this);
    const auto column = [](const char *field, const QString &title, int width) {
        GridColumn c;
        c.FieldName = QString::fromLatin1(field);
        c.Title = title;
        c.Width = width;
        c.ReadOnly = true;
        return c;
    };
    GridColumn fee = column("Fee", u"چک|مبلغ"_s, 110);
    fee.DisplayFormat = u"###,"_s;
    fee.FooterKind = GridColumn::Footer::Sum;
    m_gridColumns = {column("DocDate", u"دريافت"_s, 75),
                     column("WorkDate", u"چک|سرسيد"_s, 75),
                     column("ChekNumber", u"چک|شماره"_s, 90),
                     fee,
                     column("Lv01_AccDesc", u"چک|بانک"_s, 110),
                     column("CommericalType_Str", u"چک|ماهیت"_s, 70),
                     column("Mn_Name", u"دريافت از"_s, 150),
                     column("Str_Status", u"وضعيت|نوع"_s, 90),
                     column("Name_AccLast", u"وضعيت|حساب"_s, 130)};
    for (int i = 0; i < m_gridColumns.size(); ++i)
        m_gridColumns[i].Index = i;
    DBGrid_WorkCheck->setFooterVisible(true);
}

QWidget *TForm_WorkInpChek::buildButtons()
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

void TForm_WorkInpChek::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    startNew();
    FormSettings(m_hub.environment(), kLayoutCode, kLayoutCode).restore(this, DBGrid_WorkCheck);
}

void TForm_WorkInpChek::closeEvent(QCloseEvent *event)
{
    DBGrid_WorkCheck->clearSelection();
    FormSettings(m_hub.environment(), kLayoutCode, kLayoutCode).save(this, DBGrid_WorkCheck);
    QWidget::closeEvent(event);
}

bool TForm_WorkInpChek::ensureContext()
{
    if (!m_ctx && m_contextMaker)
        m_ctx = m_contextMaker();
    return bool(m_ctx);
}

qint64 TForm_WorkInpChek::roleAccount(int role)
{
    if (!ensureContext())
        return 0;
    return AccAutoLookup(*m_ctx).PRO_GetAccAuto(0, 0, quint32(role), quint32(m_ctx->app.UserID), true);
}

void TForm_WorkInpChek::tell(const QString &text)
{
    if (m_prompts.message)
        m_prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

// The grid opens empty with the columns of the cheque view: no cheque is of
// kind 22334455.
void TForm_WorkInpChek::openEmptyGrid()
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
        m_hub.environment().reportError(&e, true, u"Opening the cheque grid failed"_s, u"Bit_ConfigClick"_s);
        return;
    }
    if (!DBGrid_WorkCheck->table()) {
        DBGrid_WorkCheck->setTable(&m_table);
        DBGrid_WorkCheck->setGridColumns(m_gridColumns);
    }
    m_grid.appendEmptyRow();
    refreshCount();
}

void TForm_WorkInpChek::startNew()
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
    // Every operation starts on 134.
    m_radios.value(134)->setChecked(true);
    chooseOperation(134);
    Bit_Save->setEnabled(true);
    Bit_Cancel->setEnabled(true);
    Bit_Exit->setEnabled(true);
    Bit_Print->setEnabled(true);
    Ed_PaperNum->setFocus();
}

void TForm_WorkInpChek::clearAccount()
{
    for (QLineEdit *e : {Ed_IdAcc, Ed_Shakh, Ed_Name, Ed_DescAcc})
        e->clear();
    Label_ViewAccFee->clear();
    Label_Tel->setText(u"---"_s);
    Label_Address->setText(u"---"_s);
    for (QLineEdit *e : {Ed_CostCentral, Ed_ProjectCentral, Ed_IdCostCentral, Ed_IdProjectCentral})
        e->setText(u"0"_s);
    RzCheck_CostCentral->setChecked(false);
    RzCheck_ProjectCentral->setChecked(false);
}

// Changing the operation empties the grid: a grid never mixes operations.
void TForm_WorkInpChek::chooseOperation(int operation)
{
    m_operation = operation;
    if (QRadioButton *radio = m_radios.value(operation))
        radio->setChecked(true);
    clearAccount();
    Panel_Acc->setEnabled(ReceivedOperationChoice::userChoosesAccount(operation));
    Label_CaptWorkerAcc->setText(ReceivedOperationChoice::accountCaption(operation));
    openEmptyGrid();
    if (operation == ChequeRules::Bounce)
        useAccount(quint32(roleAccount(ChequeCodes::BouncedCheques)));
    else if (operation == ChequeRules::ReturnToPayer) {
        Ed_IdAcc->setText(u"0"_s);
        Ed_Shakh->setText(u"0"_s);
    }
}

void TForm_WorkInpChek::useAccount(quint32 accountId)
{
    m_account->show(accountId);
}

// Back to the cash box: every cheque goes to the notes account of its own
// type; the box shows that of the first cheque picked, and nothing before.
void TForm_WorkInpChek::showNotesAccountOfFirstCheque()
{
    if (m_operation != ChequeRules::BackToCashBox)
        return;
    const QList<ChequeLine> lines = m_grid.lines();
    const auto first = std::find_if(lines.cbegin(), lines.cend(), [](const ChequeLine &l) { return l.id > 0; });
    if (first == lines.cend()) {
        useAccount(0);
        return;
    }
    useAccount(quint32(roleAccount(ChequeCodes::notesRole(ChequeCodes::kReceivedKind, first->commercialType))));
}

void TForm_WorkInpChek::refreshCount()
{
    Label_AlphaFee->setText(AlphaFeeText::text(ChequeCodes::kReceivedKind, m_grid.count(), m_grid.total()));
}

ReceivedOperationChoice::PickerFilter TForm_WorkInpChek::pickerFilter() const
{
    ReceivedOperationChoice::DateRanges dates;
    dates.byReceipt = Check_InpDate->isChecked();
    dates.receipt01 = Mask_InpDate01->text();
    dates.receipt02 = Mask_InpDate02->text();
    dates.byDue = Check_OutDate->isChecked();
    dates.due01 = Mask_OutDate01->text();
    dates.due02 = Mask_OutDate02->text();
    return ReceivedOperationChoice::pickerFilter(m_operation, numberIn(Ed_IdAcc), dates);
}

void TForm_WorkInpChek::pickCheques()
{
    if (Ed_IdAcc->text().trimmed().isEmpty()) {
        tell(u"حساب مورد نظر را انتخاب نمایید"_s);
        return;
    }
    if (!m_pickers)
        return;
    const ReceivedOperationChoice::PickerFilter f = pickerFilter();
    const QPoint at = mapToGlobal(QPoint(0, DBGrid_WorkCheck->y()));
    m_pickers->cheques.PRO_Views_ChekLv01(quint16(qMax(0, at.x())), quint16(qMax(0, at.y())),
                                          ChequeCodes::kReceivedKind, quint16(f.status), 0, quint32(f.holder), 0,
                                          f.workDate01, f.workDate02, f.docDate01, f.docDate02, 0, QString(),
                                          QString(), 0, 0, 0);
    // A raised flag is a single choice, even when rows were ticked as well;
    // else the ticked cheques wait in the buffer up to its first 0.
    if (m_hub.SelectNewRow_From_ViewForms) {
        addPicked(m_records.documents.MainAndRow_ChekLv01.ID_Row, true);
        return;
    }
    const auto &ids = m_hub.IDArray_4SelecedRow;
    for (std::size_t i = 1; i < ids.size() && ids[i] > 0; ++i)
        addPicked(ids[i], false);
}

bool TForm_WorkInpChek::addPicked(qint64 chequeId, bool singleChoice)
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
    if (!m_grid.add(cheque, singleChoice))
        return false;
    m_grid.appendEmptyRow();
    showNotesAccountOfFirstCheque();
    refreshCount();
    return true;
}

ChequeOperationHeader TForm_WorkInpChek::operationHeader() const
{
    ChequeOperationHeader h;
    h.operation = m_operation;
    h.date = MaskDate->text();
    h.paperNum = Ed_PaperNum->text().trimmed();
    h.account = numberIn(Ed_IdAcc);
    h.accountName = Ed_Name->text();
    h.accountDesc = Ed_DescAcc->text().trimmed();
    h.explanation = Ed_Explan->text();
    h.dimensions.cost = numberIn(Ed_IdCostCentral);
    h.dimensions.project = numberIn(Ed_IdProjectCentral);
    h.dimensions.accountHasCost = Ed_CostCentral->text() == u"11"_s;
    h.dimensions.accountHasProject = Ed_ProjectCentral->text() == u"11"_s;
    return h;
}

bool TForm_WorkInpChek::save()
{
    if (!ensureContext()) {
        tell(u"به پایگاه داده وصل نیست"_s);
        return false;
    }
    if (m_ctx->dateCheck && !m_ctx->dateCheck(MaskDate->text()))
        return false;
    if (!m_table.Active() || m_table.IsEmpty())
        return false;
    const QList<ChequeLine> lines = m_grid.completeLines();
    refreshCount();
    if (m_operation != ChequeRules::ReturnToPayer && numberIn(Ed_IdAcc) == 0) {
        tell(u"حساب را مشخص نمایید"_s);
        Ed_Shakh->setFocus();
        return false;
    }
    // A first F5 away from the explanation asks for it; a second one saves.
    QWidget *focus = focusWidget();
    if (focus != Ed_Explan && focus != Bit_Save && Ed_Explan->text().trimmed().isEmpty()) {
        Ed_Explan->setFocus();
        return false;
    }
    if (lines.isEmpty())
        return false;
    if (m_ctx->paperNumCheck)
        m_ctx->paperNumCheck(this, Ed_IdMain, Ed_PaperNum, u"MainChek"_s, ChequeRules::savedKind(m_operation), true);
    ChequeOperationSave operationSave(*m_ctx, [this](int role) { return roleAccount(role); });
    if (!operationSave.save(operationHeader(), lines))
        return false;
    m_lastSaved = operationSave.headerId();
    Ed_IdMain->setText(QString::number(m_lastSaved));
    Bit_Print->click();
    startNew();
    return true;
}

void TForm_WorkInpChek::pickAccount(const QString &keyText)
{
    AccountHub::PickRequest request;
    request.left = x();
    request.top = y();
    request.subAcc = quint16(ReceivedOperationChoice::accountLookupMode(m_operation));
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    if (!m_hub.SelectNewRow_From_ViewForms)
        return;
    useAccount(m_hub.record().Main1Acc.IdAcc);
    Ed_DescAcc->setFocus();
}

// The row being typed is posted before the keys that leave it; a value the
// row cannot hold is told and the row stays in editing.
bool TForm_WorkInpChek::postRow()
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

bool TForm_WorkInpChek::rowHoldsCheque() const
{
    return m_table.RecNo() > 0 && m_grid.lines().value(m_table.RecNo() - 1).id > 0;
}

// Enter (and a double click): a filled cell moves to the next row, an empty
// one opens the picker in the cheque's own columns.
void TForm_WorkInpChek::gridEnter()
{
    if (!postRow() || m_table.RecNo() < 1)
        return;
    const int column = DBGrid_WorkCheck->currentIndex().column();
    const QString field = DBGrid_WorkCheck->currentFieldName();
    const QString value = field.isEmpty() ? QString() : m_table.value(field).toString().trimmed();
    if ((value.isEmpty() || value == u"0"_s) && column <= 5)
        pickCheques();
    else if (column < 9)
        m_table.Next();
}

bool TForm_WorkInpChek::gridKey(QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int k = key->key();
    if (k == Qt::Key_F8) {
        if (m_table.RecordCount() >= 2 && m_table.RecNo() > 0) {
            m_table.Delete();
            showNotesAccountOfFirstCheque();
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
    if (k == Qt::Key_Up && m_table.RecNo() <= 1) {
        if (Panel_Acc->isEnabled() && Ed_Shakh->isVisible() && Ed_Shakh->isEnabled())
            Ed_Shakh->setFocus();
        else
            MaskDate->setFocus();
        return true;
    }
    if (k == Qt::Key_Down) {
        if (postRow() && rowHoldsCheque())
            m_table.Next();
        return true;
    }
    if (k == Qt::Key_Left) {
        const bool firstEmpty = m_table.RecNo() > 0 && m_table.value(u"DocDate"_s).toString().trimmed().isEmpty();
        if (firstEmpty && DBGrid_WorkCheck->currentIndex().column() <= 7) {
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

// Typing in a centre's name opens its picker; a choice focuses the name.
bool TForm_WorkInpChek::centreKey(QLineEdit *name, QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int k = key->key();
    const bool opens = k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Delete
                       || (!key->text().isEmpty() && key->text().at(0).isPrint());
    if (!opens)
        return false;
    const bool cost = name == Ed_NameCostCentral;
    const QPoint at(x() + 850, y() + Panel_Acc->y() + Panel_Acc->height() + 70);
    if (m_account->pickCentre(cost ? ChequeAccountTools::kCostCentreGroup : ChequeAccountTools::kProjectGroup, at))
        name->setFocus();
    return true;
}

bool TForm_WorkInpChek::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid_WorkCheck->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        gridEnter();
        return true;
    }
    if (watched == DBGrid_WorkCheck && event->type() == QEvent::FocusOut) {
        postRow();
        refreshCount();
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == DBGrid_WorkCheck)
        return gridKey(key);
    if (watched == Ed_NameCostCentral || watched == Ed_NameProjectCentral)
        return centreKey(static_cast<QLineEdit *>(watched), key);
    if ((watched == Ed_Shakh || watched == Ed_Name) && Panel_Acc->isEnabled()) {
        if (m_account->ctrlKey(*key))
            return true;
        const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (printable || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            pickAccount(printable ? key->text() : QString());
            return true;
        }
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_WorkInpChek::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F5:
        if (focusWidget() == DBGrid_WorkCheck)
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
