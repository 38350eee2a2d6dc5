#include "treasury/cheques/TFrm_InpChek.h"

#include "database/vocabulary/ChequeCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/AlphaFeeText.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentRecords.h"
#include "hub/documents/EntryFormEngine.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeFormControls.h"
#include "hub/documents/StoredTextsPanel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <tuple>

using namespace Qt::Literals::StringLiterals;

using namespace ChequeFormControls;

namespace {

constexpr int kOn = 11;

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

GridColumn column(const char *field, const QString &title, int width, bool readOnly = false)
{
    GridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Title = title;
    c.Width = width;
    c.ReadOnly = readOnly;
    return c;
}

// The columns in the order Enter walks them.
const QStringList kWalk{u"WorkDate"_s,      u"Shakhes"_s, u"AccDesc"_s,   u"ChekNumber"_s,
                        u"ChekAccNumber"_s, u"Fee"_s,     u"SayyadNum"_s, u"Explanation"_s};

} // namespace

TFrm_InpChek::TFrm_InpChek(AccountHub &hub, HubRecords &records, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_records(records), m_prompts(ServicePrompts::of(hub.environment().pro())),
      m_rows(m_table)
{
    setObjectName(u"Form_InpChek"_s);
    setWindowTitle(u"دریافت چک"_s);
    setLayoutDirection(Qt::RightToLeft);
    m_contextMaker = [this] { return HubDocumentContext::make(m_hub.environment()); };
    m_dateCheck = [this](const QString &date, bool fiscalPeriod) {
        return m_hub.environment().pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, fiscalPeriod);
    };
    m_state.ID_Input = ChequeCodes::kReceivedKind;
    m_state.TableName = u"MainChek"_s;
    m_state.Ts_NewDoc = true;
    buildUi();
    resize(1010, 735);
}

TFrm_InpChek::~TFrm_InpChek() = default;

void TFrm_InpChek::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    QWidget *hidden = buildHidden();
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *work = new QVBoxLayout(Panel_Work);
    work->setContentsMargins(0, 0, 0, 0);
    work->addWidget(buildHeader());
    buildGrid();
    work->addWidget(DBGrid_Work, 1);
    // Saved bank names float over the grid, outside the layout.
    Panel_TmpDesc = new StoredTextsPanel(true, Panel_Work);
    work->addWidget(buildOptions());
    auto *explanation = new QHBoxLayout;
    Label_Explan = label("Label_Explan", u"توضيح :"_s, Panel_Work);
    Ed_Explan = edit("Ed_Explan", Panel_Work, 100);
    explanation->addWidget(Label_Explan);
    explanation->addWidget(Ed_Explan, 1);
    work->addLayout(explanation);
    Label_AlphaFee = label("Label_AlphaFee", u"---"_s, Panel_Work);
    work->addWidget(Label_AlphaFee);
    layout->addWidget(Panel_Work, 1);
    layout->addWidget(buildButtons());
    layout->addWidget(hidden);
    for (QLineEdit *e : {MaskDate, Ed_PaperNum, Ed_Shakh, Ed_Name, Ed_DescAcc, Ed_Explan})
        e->installEventFilter(this);
    m_account = new ChequeAccountTools(m_hub, m_records, m_pickers,
                                       [this] { return ensureContext() ? m_ctx.get() : nullptr; },
                                       ChequeAccountTools::Controls::named(this), this);
}

QWidget *TFrm_InpChek::buildHeader()
{
    auto *panel = new QWidget(Panel_Work);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    Label_PaperNum = label("Label_PaperNum", u"ش. برگه :"_s, panel);
    Ed_PaperNum = edit("Ed_PaperNum", panel, 10);
    Ed_PaperNum->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), Ed_PaperNum));
    MaskDate = edit("MaskDate", panel, 10);
    MaskDate->setInputMask(u"9999/99/00;_"_s);
    MaskDate->setLayoutDirection(Qt::LeftToRight);
    Label_DocID = label("Label_DocID", u"0"_s, panel);
    grid->addWidget(Label_PaperNum, 0, 0);
    grid->addWidget(Ed_PaperNum, 0, 1);
    grid->addWidget(new QLabel(u"تاريخ :"_s, panel), 0, 2);
    grid->addWidget(MaskDate, 0, 3);
    grid->addWidget(new QLabel(u"ش. سند :"_s, panel), 0, 4);
    grid->addWidget(Label_DocID, 0, 5);

    Label_CaptWorkerAcc = label("Label_CaptWorkerAcc", u"پرداخت کننده"_s, panel);
    Ed_Shakh = edit("Ed_Shakh", panel, 7);
    Ed_Name = edit("Ed_Name", panel, 40);
    for (QLineEdit *e : {Ed_Shakh, Ed_Name})
        e->setReadOnly(true);
    Label_DescAcc = label("Label_DescAcc", u"شرح حساب"_s, panel);
    Ed_DescAcc = edit("Ed_DescAcc", panel, 50);
    grid->addWidget(Label_CaptWorkerAcc, 1, 0);
    grid->addWidget(Ed_Shakh, 1, 1);
    grid->addWidget(Ed_Name, 1, 2, 1, 2);
    grid->addWidget(Label_DescAcc, 1, 4);
    grid->addWidget(Ed_DescAcc, 1, 5, 1, 2);

    Check_ViewAcc = new QCheckBox(u"وضعيت حساب :"_s, panel);
    Check_ViewAcc->setObjectName(u"Check_ViewAcc"_s);
    Label_ViewAccFee = label("Label_ViewAccFee", u"0"_s, panel);
    Label_Tel = label("Label_Tel", u"---"_s, panel);
    Label_Address = label("Label_Address", u"---"_s, panel);
    grid->addWidget(Check_ViewAcc, 2, 0);
    grid->addWidget(Label_ViewAccFee, 2, 1);
    grid->addWidget(Label_Tel, 2, 2);
    grid->addWidget(Label_Address, 2, 3, 1, 4);

    RzCheck_CostCentral = new QCheckBox(u"مرکز هزینه"_s, panel);
    RzCheck_CostCentral->setObjectName(u"RzCheck_CostCentral"_s);
    Ed_NameCostCentral = edit("Ed_NameCostCentral", panel);
    RzCheck_ProjectCentral = new QCheckBox(u"پروژه"_s, panel);
    RzCheck_ProjectCentral->setObjectName(u"RzCheck_ProjectCentral"_s);
    Ed_NameProjectCentral = edit("Ed_NameProjectCentral", panel);
    for (QLineEdit *e : {Ed_NameCostCentral, Ed_NameProjectCentral})
        e->setReadOnly(true);
    grid->addWidget(RzCheck_CostCentral, 3, 0);
    grid->addWidget(Ed_NameCostCentral, 3, 1, 1, 2);
    grid->addWidget(RzCheck_ProjectCentral, 3, 3);
    grid->addWidget(Ed_NameProjectCentral, 3, 4, 1, 2);
    for (QLineEdit *e : {Ed_NameCostCentral, Ed_NameProjectCentral})
        e->installEventFilter(this);
    return panel;
}

QWidget *TFrm_InpChek::buildOptions()
{
    auto *panel = new QWidget(Panel_Work);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    RzGroup_AccCheckType = new QGroupBox(u"    ماهیت چک  "_s, panel);
    RzGroup_AccCheckType->setObjectName(u"RzGroup_AccCheckType"_s);
    auto *types = new QHBoxLayout(RzGroup_AccCheckType);
    const std::pair<QRadioButton **, std::tuple<const char *, QString, int>> radios[] = {
        {&RzRadio_Commerical, {"RzRadio_Commerical", u"تجاری"_s, ChequeCodes::Commercial}},
        {&RzRadio_NonCommerical, {"RzRadio_NonCommerical", u"غیرتجاری"_s, ChequeCodes::NonCommercial}},
        {&RzRadio_Guarantee, {"RzRadio_Guarantee", u"ضمانتی"_s, ChequeCodes::Guarantee}},
    };
    for (const auto &[radio, spec] : radios) {
        const auto &[name, caption, type] = spec;
        *radio = new QRadioButton(caption, RzGroup_AccCheckType);
        (*radio)->setObjectName(QString::fromLatin1(name));
        types->addWidget(*radio);
        connect(*radio, &QRadioButton::clicked, this, [this, type = type] { chooseType(type); });
    }
    RzRadio_Commerical->setChecked(true);

    RzGroup_CustomDoc = new QGroupBox(u"    ثبت سند حسابداری خاص  "_s, panel);
    RzGroup_CustomDoc->setObjectName(u"RzGroup_CustomDoc"_s);
    RzGroup_CustomDoc->setCheckable(true);
    RzGroup_CustomDoc->setChecked(false);
    auto *options = new QVBoxLayout(RzGroup_CustomDoc);
    RzCheck_NoAccDoc = new QCheckBox(u"این برگه بدون تاثیر در حساب ها و اسناد باشد"_s, RzGroup_CustomDoc);
    RzCheck_NoAccDoc->setObjectName(u"RzCheck_NoAccDoc"_s);
    RzCheck_1RowDoc = new QCheckBox(u"فقط طرف اسناد دریافتی در سند حسابداری ذخیره شود"_s, RzGroup_CustomDoc);
    RzCheck_1RowDoc->setObjectName(u"RzCheck_1RowDoc"_s);
    options->addWidget(RzCheck_NoAccDoc);
    options->addWidget(RzCheck_1RowDoc);
    for (QCheckBox *box : {RzCheck_NoAccDoc, RzCheck_1RowDoc})
        connect(box, &QCheckBox::clicked, this, [this, box](bool on) {
            if (on)
                optionTicked(box);
        });
    connect(RzGroup_CustomDoc, &QGroupBox::toggled, this, [this](bool on) {
        if (!on) {
            RzCheck_NoAccDoc->setChecked(false);
            RzCheck_1RowDoc->setChecked(false);
        }
    });
    row->addWidget(RzGroup_AccCheckType, 1);
    row->addWidget(RzGroup_CustomDoc, 2);
    return panel;
}

void TFrm_InpChek::buildGrid()
{
    DBGrid_Work = new DBGridEh(Panel_Work);
    DBGrid_Work->setObjectName(u"DBGrid_Work"_s);
    DBGrid_Work->installEventFilter(this);
    // Cheques an operation has moved since are drawn white on fuchsia.
    DBGrid_Work->setItemDelegate(new GridRowDelegate(
        [](const MemoryTable &table, int pos, const QString &) {
            GridRowLook look;
            if (GridRowDelegate::number(table, pos, u"Id_Status"_s) >= 2) {
                look.text = look.selectedText = QColor(Qt::white);
                look.background = QColor(Qt::magenta);
                look.selectedBackground = QColor(Qt::magenta).darker(130);
            }
            return look;
        },
        DBGrid_Work));
    connect(&m_table, &MemoryTable::currentChanged, this, [this] { followCurrentRow(); });
}

QWidget *TFrm_InpChek::buildButtons()
{
    Panel_App = new QWidget(this);
    Panel_App->setObjectName(u"Panel_App"_s);
    auto *row = new QHBoxLayout(Panel_App);
    row->setContentsMargins(0, 0, 0, 0);
    Bit_New = button("Bit_New", u"جديد F4"_s, Panel_App);
    Bit_Edit = button("Bit_Edit", u"ويرايش F2"_s, Panel_App);
    Bit_Save = button("Bit_Save", u"ذخيره F5"_s, Panel_App);
    Bit_Cancel = button("Bit_Cancel", u"انصراف Esc"_s, Panel_App);
    Bit_Print = button("Bit_Print", u"چاپ F11"_s, Panel_App);
    Bit_PrintMulti = button("Bit_PrintMulti", u"سند حسابداری"_s, Panel_App);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, Panel_App);
    for (QPushButton *b : {Bit_New, Bit_Edit, Bit_Save, Bit_Cancel, Bit_Print, Bit_PrintMulti, Bit_Exit})
        row->addWidget(b);
    Label_ReView = label("Label_ReView", QString(), Panel_App);
    row->addWidget(Label_ReView, 1);
    const auto followPrint = [this] { Bit_PrintMulti->setEnabled(Bit_Print->isEnabled()); };
    connect(Bit_New, &QPushButton::clicked, this, [this, followPrint] {
        if (!ensureContext())
            return;
        EntryFormEngine(*m_ctx).PRO_BitNew_SaveDoc(controls(), m_state);
        followPrint();
    });
    connect(Bit_Edit, &QPushButton::clicked, this, [this, followPrint] {
        if (!ensureContext())
            return;
        EntryFormEngine(*m_ctx).PRO_BitEdit_SaveDoc(controls(), m_state, m_state.IDDoc_4Work, false);
        followPrint();
    });
    connect(Bit_Save, &QPushButton::clicked, this, [this, followPrint] {
        save();
        followPrint();
    });
    connect(Bit_Cancel, &QPushButton::clicked, this, [this, followPrint] {
        if (ensureContext())
            EntryFormEngine(*m_ctx).PRO_BitCancel_SaveDoc(controls(), ChequeCodes::kReceivedKind, true);
        followPrint();
    });
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(Bit_Print, &QPushButton::clicked, this, &TFrm_InpChek::printReceipt);
    connect(Bit_PrintMulti, &QPushButton::clicked, this, &TFrm_InpChek::printVoucher);
    return Panel_App;
}

QWidget *TFrm_InpChek::buildHidden()
{
    RzPanel1 = new QWidget(this);
    RzPanel1->setObjectName(u"RzPanel1"_s);
    auto *row = new QHBoxLayout(RzPanel1);
    Ed_IdAcc = edit("Ed_IdAcc", RzPanel1);
    Ed_IdMain = edit("Ed_IdMain", RzPanel1);
    Ed_IDWokInput = edit("Ed_IDWokInput", RzPanel1);
    Ed_DecisiveNum = edit("Ed_DecisiveNum", RzPanel1);
    Ed_TsEdit = edit("Ed_TsEdit", RzPanel1);
    Ed_IdCostCentral = edit("Ed_IdCostCentral", RzPanel1);
    Ed_IdProjectCentral = edit("Ed_IdProjectCentral", RzPanel1);
    Ed_CostCentral = edit("Ed_CostCentral", RzPanel1);
    Ed_ProjectCentral = edit("Ed_ProjectCentral", RzPanel1);
    for (QLineEdit *e : {Ed_IdAcc, Ed_IdMain, Ed_IDWokInput, Ed_DecisiveNum, Ed_TsEdit, Ed_IdCostCentral,
                         Ed_IdProjectCentral, Ed_CostCentral, Ed_ProjectCentral, edit("Ed_Free", RzPanel1)})
        row->addWidget(e);
    Bit_Config = button("Bit_Config", u"Config"_s, RzPanel1);
    Bit_AddNullRow = button("Bit_AddNullRow", u"AddNullRow"_s, RzPanel1);
    row->addWidget(Bit_Config);
    row->addWidget(Bit_AddNullRow);
    connect(Bit_Config, &QPushButton::clicked, this, &TFrm_InpChek::load);
    connect(Bit_AddNullRow, &QPushButton::clicked, this, &TFrm_InpChek::addBlankRow);
    RzPanel1->hide();
    return RzPanel1;
}

EntryFormControls TFrm_InpChek::controls() const
{
    EntryFormControls c;
    c.FormObj = const_cast<TFrm_InpChek *>(this);
    c.Panel_ForDoc = Panel_Work;
    c.Panel_ForApp = Panel_App;
    c.MaskDate = MaskDate;
    c.Edt_PaperNum = Ed_PaperNum;
    c.Edt_Shakh = Ed_Shakh;
    c.DBGrid_4Doc = DBGrid_Work;
    c.Bit_Exit = Bit_Exit;
    c.Bit_Print = Bit_Print;
    c.Bit_Save = Bit_Save;
    c.Bit_Cancel = Bit_Cancel;
    c.Bit_Edit = Bit_Edit;
    c.Bit_New = Bit_New;
    c.Bit_Config = Bit_Config;
    c.Bit_AddNullRow = Bit_AddNullRow;
    c.Label_ReView = Label_ReView;
    c.Label_CaptWorkerAcc = Label_CaptWorkerAcc;
    c.Label_DescAcc = Label_DescAcc;
    c.Label_AlphaFee = Label_AlphaFee;
    c.FocusObj = Ed_PaperNum->isVisibleTo(const_cast<TFrm_InpChek *>(this)) ? static_cast<QWidget *>(Ed_PaperNum)
                                                                             : static_cast<QWidget *>(MaskDate);
    c.Group_CustomeCode = RzGroup_CustomDoc;
    c.Check4_AccDoc = RzCheck_NoAccDoc;
    c.Check4_1RowDoc = RzCheck_1RowDoc;
    c.Ed_Explan = Ed_Explan;
    c.MemTable_Doc = const_cast<MemoryTable *>(&m_table);
    return c;
}

bool TFrm_InpChek::ensureContext()
{
    if (!m_ctx && m_contextMaker)
        m_ctx = m_contextMaker();
    return bool(m_ctx);
}

void TFrm_InpChek::tell(const QString &text, const QString &caption)
{
    if (m_prompts.message)
        m_prompts.message(text, caption, u"بازگشت"_s, mtError);
}

// Once set up, the window keeps at least its designed size; the grid takes
// what it grows by.
void TFrm_InpChek::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_shown)
        return;
    const QSize now = size();
    const QSize least(now.width() < 1000 ? 1010 : now.width(), now.height() < 720 ? 735 : now.height());
    if (least != now)
        resize(least);
}

void TFrm_InpChek::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    firstShow();
}

// A window opened on a stored document (Ed_TsEdit 1 with its id in
// Ed_IdMain) opens it for editing; any other starts in the viewing state.
void TFrm_InpChek::firstShow()
{
    applySettings();
    const qint64 id = numberIn(Ed_IdMain);
    m_state.Ts_NewDoc = !(id > 0 && numberIn(Ed_TsEdit) == 1);
    m_state.IDDoc_4Work = m_state.Ts_NewDoc ? 0 : id;
    cleanAll();
    if (!ensureContext())
        return;
    chooseType(CommericalType);
    EntryFormEngine(*m_ctx).PRO_OnShow_InForm_SaveDoc(controls(), m_state, m_state.Ts_NewDoc, false, 0, false);
    if (!m_state.Ts_NewDoc)
        applyLocks();
    if (m_state.Ts_NewDoc && m_settings.AutoNewDoc == kOn)
        Bit_New->click();
    Bit_PrintMulti->setEnabled(Bit_Print->isEnabled());
    FormSettings(m_hub.environment(), kFormNUpMenu, kFormNUpMenu).restore(this, boundGrid());
}

DBGridEh *TFrm_InpChek::boundGrid() const
{
    return DBGrid_Work->table() ? DBGrid_Work : nullptr;
}

void TFrm_InpChek::applySettings()
{
    m_settings = m_settingsReader ? m_settingsReader(ChequeCodes::kReceivedKind, m_hub.environment().details().UserID)
                                  : TSettingWorkDoc();
    Label_PaperNum->setVisible(m_settings.ShowPaperNum == kOn);
    Ed_PaperNum->setVisible(m_settings.ShowPaperNum == kOn);
    Check_ViewAcc->setVisible(m_settings.ShowRemainAcc == kOn);
    Label_ViewAccFee->setVisible(m_settings.ShowRemainAcc == kOn);
    Label_Explan->setVisible(m_settings.ShowDesc == kOn);
    Ed_Explan->setVisible(m_settings.ShowDesc == kOn);
    applyLocks();
}

// Once a cheque of the document has moved, its date, payer, type and
// voucher options stay as they are.
void TFrm_InpChek::applyLocks()
{
    RzGroup_CustomDoc->setEnabled(m_settings.ShowSpecialDoc == kOn && !Ts4Exists_ChangeStatusCheck);
    RzGroup_AccCheckType->setEnabled(m_settings.ShowSpecialDoc4AccType == kOn && !Ts4Exists_ChangeStatusCheck);
    MaskDate->setReadOnly(m_settings.ChangeDate != kOn || Ts4Exists_ChangeStatusCheck);
}

void TFrm_InpChek::cleanAll()
{
    Panel_TmpDesc->leave();
    for (QLineEdit *e : {Ed_IDWokInput, Ed_PaperNum, Ed_NameCostCentral, Ed_NameProjectCentral, Ed_Explan})
        e->clear();
    RzCheck_CostCentral->setChecked(false);
    RzCheck_ProjectCentral->setChecked(false);
    RzGroup_CustomDoc->setChecked(false);
    for (QLineEdit *e : {Ed_CostCentral, Ed_ProjectCentral, Ed_IdCostCentral, Ed_IdProjectCentral})
        e->setText(u"0"_s);
    Label_Address->setText(u"---"_s);
    Label_Tel->setText(u"---"_s);
    Label_ViewAccFee->setText(u"0"_s);
}

void TFrm_InpChek::load()
{
    Ts4Exists_ChangeStatusCheck = false;
    Ts4InpUnit_Other = false;
    for (QLineEdit *e : {Ed_PaperNum, Ed_IdAcc, Ed_Shakh, Ed_Name, Ed_DescAcc, Ed_Explan})
        e->clear();
    MaskDate->setText(m_hub.environment().details().Tarikh_Main);
    Label_DocID->setText(u"0"_s);
    cleanAll();
    if (m_state.Ts_NewDoc) {
        m_state.IDDoc_4Work = 0;
        m_header = ReceivedEntryHeader();
    }
    m_header.headerId = m_state.IDDoc_4Work;
    try {
        m_table.load(m_hub.environment().connection().call(
            u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, m_header.headerId},
                                     {u"@InpUnitCode"_s, 0},
                                     {u"@IdInpUnit"_s, 0},
                                     {u"@IDRow_4Sel"_s, QString()},
                                     {u"@YearsID_In"_s, int(m_hub.environment().details().YearsID)}}));
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, true, u"Loading the cheque rows failed"_s, u"Bit_ConfigClick"_s);
        return;
    }
    if (DBGrid_Work->gridColumns().isEmpty() || !DBGrid_Work->table()) {
        DBGrid_Work->setTable(&m_table);
        GridColumn fee = column("Fee", u"مبلغ"_s, 120);
        fee.DisplayFormat = u"###,"_s;
        fee.FooterKind = GridColumn::Footer::Sum;
        DBGrid_Work->setGridColumns({column("WorkDate", u"سررسيد"_s, 85), column("Shakhes", u"بانک|کد"_s, 45, true),
                                     column("AccDesc", u"بانک|نام"_s, 150), column("ChekNumber", u"شماره چک"_s, 110),
                                     column("ChekAccNumber", u"شماره حساب"_s, 120), fee,
                                     column("SayyadNum", u"شماره صیادی"_s, 130),
                                     column("Explanation", u"توضیح"_s, 180)});
        DBGrid_Work->setFooterVisible(true);
    }
    if (!m_state.Ts_NewDoc) {
        Ts4Exists_ChangeStatusCheck = m_rows.anyMoved();
        Ts4InpUnit_Other = m_rows.anyMadeElsewhere();
        loadHeader();
        const int type = m_rows.commercialType();
        (type == ChequeCodes::NonCommercial ? RzRadio_NonCommerical
         : type == ChequeCodes::Guarantee   ? RzRadio_Guarantee
                                            : RzRadio_Commerical)
            ->setChecked(true);
        chooseType(type == 0 ? int(ChequeCodes::Commercial) : type);
    }
    applyLocks();
    m_table.First();
    refreshAlphaFee();
    followCurrentRow();
}

// The header of the stored document and its cost centre and project, read
// from the first cheque.
void TFrm_InpChek::loadHeader()
{
    m_records.documents.PRO_Get_1MainRowChek(0, int(m_header.headerId));
    const TMainAndRow_ChekLv01 &r = m_records.documents.MainAndRow_ChekLv01;
    const QString id = QString::number(m_header.headerId);
    Ed_IdMain->setText(id);
    Ed_IDWokInput->setText(id);
    Ed_PaperNum->setText(r.PaperNum);
    MaskDate->setText(r.DocDate);
    useAccount(quint32(r.Mn_IdAcc));
    Ed_DescAcc->setText(r.Mn_AccDesc);
    Ed_Explan->setText(r.Mn_Explanation);
    m_header.voucherId = r.ID_Doc;
    Label_DocID->setText(QString::number(r.ID_Doc));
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

void TFrm_InpChek::useAccount(quint32 accountId)
{
    m_account->show(accountId);
}

void TFrm_InpChek::chooseType(int commercialType)
{
    CommericalType = commercialType;
    if (!ensureContext()) {
        ID_AccAuto4_ThisDoc = 0;
        return;
    }
    const int role = ChequeCodes::notesRole(ChequeCodes::kReceivedKind, commercialType);
    ID_AccAuto4_ThisDoc = AccAutoLookup(*m_ctx).PRO_GetAccAuto(0, 0, quint32(role), quint32(m_ctx->app.UserID), true);
}

void TFrm_InpChek::addBlankRow()
{
    if (Ts4InpUnit_Other || !m_table.Active())
        return;
    m_rows.appendBlank(CommericalType, MaskDate->text());
    DBGrid_Work->setCurrentField(u"WorkDate"_s);
}

void TFrm_InpChek::refreshAlphaFee()
{
    Label_AlphaFee->setText(AlphaFeeText::text(ChequeCodes::kReceivedKind, m_rows.count(), m_rows.total()));
}

// A cheque an operation has moved cannot be edited in the grid.
void TFrm_InpChek::followCurrentRow()
{
    using V = QAbstractItemView;
    DBGrid_Work->setEditTriggers(m_rows.currentIsReadOnly()
                                     ? V::EditTriggers(V::NoEditTriggers)
                                     : V::EditTriggers(V::DoubleClicked | V::EditKeyPressed | V::AnyKeyPressed));
}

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

bool TFrm_InpChek::gridKey(QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int k = key->key();
    if (k == Qt::Key_F8) {
        if (!m_table.IsEmpty() && !m_rows.currentIsReadOnly()) {
            m_table.Delete();
            if (m_table.IsEmpty())
                addBlankRow();
            refreshAlphaFee();
        }
        return true;
    }
    if (k == Qt::Key_Insert)
        return true;
    if (k == Qt::Key_F1) {
        if (!m_rows.currentIsReadOnly() && DBGrid_Work->currentFieldName() == u"AccDesc"_s)
            openBankNames();
        return true;
    }
    if (k == Qt::Key_Up && m_table.RecNo() <= 1) {
        Ed_Shakh->setFocus();
        return true;
    }
    if (k == Qt::Key_Up || k == Qt::Key_PageUp || k == Qt::Key_PageDown || k == Qt::Key_Tab)
        return false;
    if (m_rows.currentIsReadOnly())
        return true;
    const QString field = DBGrid_Work->currentFieldName();
    if ((k == Qt::Key_Down || isEnter(k)) && !postRow())
        return true;
    if (k == Qt::Key_Down) {
        if (MemoryTable::wholeNumberOf(m_table.value(u"Shakhes"_s)) > 0)
            endRow();
        return true;
    }
    if (isEnter(k)) {
        const QString value = m_table.value(field).toString().trimmed();
        const bool filled = !value.isEmpty() && value != u"0"_s && value != u"0000/00/00"_s;
        if (field == u"Explanation"_s) {
            endRow();
        } else if (field == u"WorkDate"_s) {
            if (filled && m_dateCheck && m_dateCheck(value, false))
                DBGrid_Work->setCurrentField(u"AccDesc"_s);
        } else if (field == u"AccDesc"_s && !filled) {
            openBankNames();
        } else if (const int at = kWalk.indexOf(field); at >= 0 && at + 1 < kWalk.size()) {
            DBGrid_Work->setCurrentField(kWalk.at(at + 1));
        }
        return true;
    }
    if (k == Qt::Key_Left) {
        if (field == u"ChekNumber"_s)
            return m_table.value(field).toString().trimmed().isEmpty();
        if (field == u"Fee"_s)
            return MemoryTable::wholeNumberOf(m_table.value(field)) <= 0;
        return false;
    }
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    if (field == u"Fee"_s && text == u"+"_s) {
        m_rows.thousandsOnCurrent();
        refreshAlphaFee();
        return true;
    }
    const bool digitsOnly = field == u"ChekNumber"_s || field == u"ChekAccNumber"_s || field == u"SayyadNum"_s;
    if (digitsOnly && !text.at(0).isDigit())
        return true;
    if (field == u"Fee"_s && !text.at(0).isDigit() && text != u"."_s)
        return true;
    return false;
}

// The row being typed is posted before the keys that leave it; a value the
// row cannot hold is told and the row stays in editing.
bool TFrm_InpChek::postRow()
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

// The user's saved bank names beside the grid; the chosen one goes into
// the row's bank name and the grid moves on to the cheque number.
void TFrm_InpChek::openBankNames()
{
    if (!ensureContext())
        return;
    StoredTextsPanel::Target target;
    target.grid = DBGrid_Work;
    target.rows = &m_table;
    target.field = u"AccDesc"_s;
    target.kind = ChequeCodes::kReceivedKind;
    Panel_TmpDesc->open(*m_ctx, target, 0);
}

void TFrm_InpChek::pickAccount(const QString &keyText)
{
    AccountHub::PickRequest request;
    request.left = x();
    request.top = y();
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    if (!m_hub.SelectNewRow_From_ViewForms)
        return;
    useAccount(m_hub.record().Main1Acc.IdAcc);
    Ed_DescAcc->setFocus();
}

void TFrm_InpChek::pickCentre(int group)
{
    if (!m_account->pickCentre(group, QPoint(x() + 850, y() + DBGrid_Work->y() + 70)))
        return;
    DBGrid_Work->setFocus();
    DBGrid_Work->setCurrentField(u"WorkDate"_s);
}

bool TFrm_InpChek::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress
        && (watched == Ed_NameCostCentral || watched == Ed_NameProjectCentral)) {
        pickCentre(watched == Ed_NameCostCentral ? 7 : 6);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == DBGrid_Work)
        return gridKey(key);
    if (watched == Ed_NameCostCentral || watched == Ed_NameProjectCentral) {
        const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (printable || isEnter(key->key()) || key->key() == Qt::Key_Backspace) {
            pickCentre(watched == Ed_NameCostCentral ? 7 : 6);
            return true;
        }
        return false;
    }
    if (watched == Ed_Shakh || watched == Ed_Name) {
        if (Ts4Exists_ChangeStatusCheck)
            return true;
        if (m_account->ctrlKey(*key))
            return true;
        const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (printable) {
            pickAccount(key->text());
            return true;
        }
    }
    if (isEnter(key->key()) || key->key() == Qt::Key_Down) {
        if (watched == MaskDate && m_dateCheck && !m_dateCheck(MaskDate->text(), true))
            return true;
        if (watched == Ed_Explan || (watched == Ed_DescAcc && !Ed_Explan->isVisible()))
            DBGrid_Work->setFocus();
        else
            focusNextChild();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFrm_InpChek::keyPressEvent(QKeyEvent *event)
{
    // Form keys as the engine knows them (Windows codes); none while a
    // modifier is held or the saved bank names show.
    static const QHash<int, int> kFormKeys{{Qt::Key_Escape, 27}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
                                           {Qt::Key_F2, 113},    {Qt::Key_F4, 115},     {Qt::Key_F5, 116},
                                           {Qt::Key_F11, 122}};
    const bool modified = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    int key = kFormKeys.value(event->key());
    if (modified || key == 0 || Panel_TmpDesc->isVisible() || !ensureContext()) {
        QWidget::keyPressEvent(event);
        return;
    }
    EntryFormEngine(*m_ctx).PRO_KeyDown_InForm_SaveDoc(controls(), m_state, key, m_settings.SaveFromGrid);
    Bit_PrintMulti->setEnabled(Bit_Print->isEnabled());
}

void TFrm_InpChek::optionTicked(QCheckBox *box)
{
    const bool oneRow = box == RzCheck_1RowDoc;
    (oneRow ? RzCheck_NoAccDoc : RzCheck_1RowDoc)->setChecked(false);
    const QString text = oneRow ? u"با این کار\nسند بدون تراز\nو فقط طرف اسناد دریافتی\nذخیره میشود"_s
                                : u"با این کار\nاین برگه فقط در چک ها ذخیره میشود\nو سند حسابداری ان ذخیره نمیشود"_s;
    if (m_prompts.message)
        m_prompts.message(text, u"ثبت بدون سند"_s, u"هشدار"_s, mtWarning);
}

ReceivedEntryRules::Voucher TFrm_InpChek::voucherOption() const
{
    if (RzCheck_NoAccDoc->isChecked())
        return ReceivedEntryRules::Voucher::None;
    if (RzCheck_1RowDoc->isChecked())
        return ReceivedEntryRules::Voucher::NotesSideOnly;
    return ReceivedEntryRules::Voucher::Full;
}

// A cost centre or project the payer's account requires must be chosen.
bool TFrm_InpChek::checkDimensions()
{
    bool ok = true;
    if (m_hub.Setting4_Acc.IdGroup7_Ts4ForceUseInAccDoc == kOn && Ed_CostCentral->text() == u"11"_s
        && emptyOrZero(Ed_IdCostCentral)) {
        tell(u"مرکز هزینه را مشخص نمایید"_s);
        ok = false;
    }
    if (m_hub.Setting4_Acc.IdGroup6_Ts4ForceUseInAccDoc == kOn && Ed_ProjectCentral->text() == u"11"_s
        && emptyOrZero(Ed_IdProjectCentral)) {
        tell(u"پروژه را مشخص نمایید"_s);
        ok = false;
    }
    return ok;
}

bool TFrm_InpChek::save()
{
    if (emptyOrZero(Ed_IdAcc) || emptyOrZero(Ed_Shakh))
        return false;
    if (m_dateCheck && !m_dateCheck(MaskDate->text(), true))
        return false;
    if (!ensureContext() || !m_table.Active())
        return false;
    if (ID_AccAuto4_ThisDoc == 0) {
        tell(ReceivedEntryRules::missingNotesAccount(CommericalType));
        return false;
    }
    if (m_table.state() != MemoryTable::State::Browse)
        m_table.Post();
    // The due dates of the rows that will be saved.
    for (int pos = 0; pos < m_table.RecordCount(); ++pos) {
        m_table.setRecNo(pos + 1);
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
                             m_state.Ts_NewDoc);

    m_header.headerId = m_state.Ts_NewDoc ? 0 : m_state.IDDoc_4Work;
    m_header.date = MaskDate->text();
    m_header.paperNum = Ed_PaperNum->text().trimmed();
    m_header.payer = numberIn(Ed_IdAcc);
    m_header.payerName = Ed_Name->text();
    m_header.accountDesc = Ed_DescAcc->text().trimmed();
    m_header.explanation = Ed_Explan->text().trimmed();
    m_header.commercialType = CommericalType;
    m_header.cost = numberIn(Ed_IdCostCentral);
    m_header.project = numberIn(Ed_IdProjectCentral);
    m_header.option = voucherOption();
    // A refused save leaves the rows as the user typed them.
    const MemoryTable::Snapshot typed = m_table.snapshot();
    ReceivedEntrySave entry(*m_ctx, [this](int role) {
        return qint64(AccAutoLookup(*m_ctx).PRO_GetAccAuto(0, 0, quint32(role), quint32(m_ctx->app.UserID), true));
    });
    const ReceivedEntrySave::Outcome outcome = entry.save(m_header, m_table);
    if (outcome != ReceivedEntrySave::Outcome::Saved) {
        m_table.restore(typed);
        refreshAlphaFee();
        return false;
    }
    m_state.Ts_NewDoc = false;
    m_state.IDDoc_4Work = m_header.headerId;
    Ed_IdMain->setText(QString::number(m_header.headerId));
    Ed_IDWokInput->setText(Ed_IdMain->text());
    load();
    EntryFormEngine(*m_ctx).PRO_BitCancel_SaveDoc(controls(), ChequeCodes::kReceivedKind, false);
    if (m_settings.PrintAfterSave == kOn) {
        const bool print = m_settings.ShowPrint != kOn
                           || (m_prompts.question
                               && m_prompts.question(u"برگه این عملیات چاپ شود"_s, u"چاپ"_s, u"خیر"_s, u"بله"_s,
                                                     mtConfirmation, 1)
                                      == mrOk);
        if (print)
            printReceipt();
    }
    Bit_PrintMulti->setEnabled(Bit_Print->isEnabled());
    return true;
}

void TFrm_InpChek::printReceipt()
{
    if (m_receiptPrint && numberIn(Ed_IdMain) > 0)
        m_receiptPrint(numberIn(Ed_IdMain), m_settings);
}

// The voucher of the document shown, read through its header.
void TFrm_InpChek::printVoucher()
{
    const qint64 id = numberIn(Ed_IdMain);
    if (id <= 0 || !m_voucherPrint)
        return;
    m_records.documents.PRO_Get_1MainRowChek(0, int(id));
    const qint64 voucher = m_records.documents.MainAndRow_ChekLv01.ID_Doc;
    if (voucher != 0)
        m_voucherPrint(voucher);
}

void TFrm_InpChek::closeEvent(QCloseEvent *event)
{
    if (m_ctx && !EntryFormEngine(*m_ctx).PRO_OnExit_InForm_SaveDoc(controls(), true)) {
        event->ignore();
        return;
    }
    FormSettings(m_hub.environment(), kFormNUpMenu, kFormNUpMenu).save(this, boundGrid());
    QWidget::closeEvent(event);
}

void TFrm_InpChek::setPickers(HubPickers *pickers)
{
    m_pickers = pickers;
    m_account->setPickers(pickers);
}
