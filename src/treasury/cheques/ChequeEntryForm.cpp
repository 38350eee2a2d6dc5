/*
 * Runs the entry window for cheque documents: a header, a grid of cheques over m_table, the type
 * and voucher options and the command buttons. New, edit, cancel, first show, exit and the form
 * keys go to EntryFormEngine, which is created for each call over one lazily made context;
 * controls() hands it the widgets and m_state carries the document's state between calls. buildUi
 * is separate from the constructor and has to run before the window is shown, because the other
 * methods use its widgets untested. In detail mode a DetailAccountHeader takes the place of the
 * plain account edits.
 */
#include "treasury/cheques/ChequeEntryForm.h"

#include "database/vocabulary/ChequeCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/AlphaFeeText.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/EntryFormEngine.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/SaveRefusal.h"
#include "hub/settings/FormSettings.h"
#include "hub/documents/DocumentRecords.h"
#include "hub/records/HubRecords.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeFormControls.h"
#include "treasury/cheques/ChequeVoucherOptions.h"
#include "treasury/cheques/DetailAccountHeader.h"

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

// A setting counts as on only at this value; any other value, 0 included, is off.
constexpr int kOn = 11;

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

ChequeEntryForm::ChequeEntryForm(AccountHub &hub, HubRecords &records, int kind, int formMenu, bool detailMode,
                                 const Texts &texts, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_records(records), m_prompts(ServicePrompts::of(hub.environment().pro())),
      m_kind(kind), m_formMenu(formMenu), m_texts(texts), m_detail(detailMode)
{
    setLayoutDirection(Qt::RightToLeft);
    // Only stored here; the context itself is made by the first ensureContext call.
    m_contextMaker = [this] { return HubDocumentContext::make(m_hub.environment()); };
    m_dateCheck = [this](const QString &date, bool fiscalPeriod) {
        return m_hub.environment().pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, fiscalPeriod);
    };
    // Starts as a new document of this kind; firstShow decides again from the hidden edits.
    m_state.ID_Input = kind;
    m_state.TableName = u"MainChek"_s;
    m_state.Ts_NewDoc = true;
}

ChequeEntryForm::~ChequeEntryForm() = default;

void ChequeEntryForm::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    // Built first though laid out last: in detail mode buildHeader places the edits of
    // m_detailHeader, which buildHidden creates.
    QWidget *hidden = buildHidden();
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *work = new QVBoxLayout(Panel_Work);
    work->setContentsMargins(0, 0, 0, 0);
    work->addWidget(buildHeader());
    DBGrid_Work = new DBGridEh(Panel_Work);
    DBGrid_Work->setObjectName(u"DBGrid_Work"_s);
    DBGrid_Work->setAmountsGroupedWhileTyping(true);
    DBGrid_Work->installEventFilter(this);
    work->addWidget(DBGrid_Work, 1);
    work->addWidget(buildOptions());
    auto *explanation = new QHBoxLayout;
    Label_Explan = label("Label_Explan", u"توضيح :"_s, Panel_Work);
    Ed_Explan = edit("Ed_Explan", Panel_Work, 100);
    explanation->addWidget(Label_Explan);
    explanation->addWidget(Ed_Explan, 1);
    work->addLayout(explanation);
    Label_AlphaFee = label("Label_AlphaFee", u"---"_s, Panel_Work);
    work->addWidget(Label_AlphaFee);
    work->addLayout(buildKeyHints());
    layout->addWidget(Panel_Work, 1);
    layout->addWidget(buildButtons());
    layout->addWidget(hidden);
    // These edits send their events through eventFilter. The grid was given the filter above, and
    // the detail header's edits get theirs in addDetailHeader.
    for (QLineEdit *e : {MaskDate, Ed_PaperNum, Ed_Shakh, Ed_Name, Ed_DescAcc, Ed_Explan})
        e->installEventFilter(this);
    // Made last, because Controls::named looks the edits up by object name in the finished window.
    // The context is passed as a function so that building the window does not make one.
    m_account = new ChequeAccountTools(m_hub, m_records, m_pickers,
                                       [this] { return ensureContext() ? m_ctx.get() : nullptr; },
                                       ChequeAccountTools::Controls::named(this), this);
    resize(1010, 735);
}

QHBoxLayout *ChequeEntryForm::buildKeyHints()
{
    auto *hints = new QHBoxLayout;
    for (const QString &hint : QStringList{u"حذف ردیف = F8"_s, u"ابزار = راست کليک"_s} + m_texts.keyHints)
        hints->addWidget(new QLabel(hint, Panel_Work));
    hints->addStretch(1);
    return hints;
}

QWidget *ChequeEntryForm::buildHeader()
{
    auto *panel = new QWidget(Panel_Work);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    Label_PaperNum = label("Label_PaperNum", u"ش. برگه :"_s, panel);
    Ed_PaperNum = edit("Ed_PaperNum", panel, 10);
    // The pattern also matches no digits at all, so the number may stay empty.
    Ed_PaperNum->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), Ed_PaperNum));
    MaskDate = edit("MaskDate", panel, 10);
    // In the mask 9 is a required digit and 0 an optional one, so the day's places may stay blank.
    // text() keeps the slashes and drops the blanks: a day typed as a lone 1 reads as 1403/05/1.
    MaskDate->setInputMask(u"9999/99/00;_"_s);
    MaskDate->setLayoutDirection(Qt::LeftToRight);
    Label_DocID = label("Label_DocID", u"0"_s, panel);
    grid->addWidget(Label_PaperNum, 0, 0);
    grid->addWidget(Ed_PaperNum, 0, 1);
    grid->addWidget(new QLabel(u"تاريخ :"_s, panel), 0, 2);
    grid->addWidget(MaskDate, 0, 3);
    grid->addWidget(new QLabel(u"ش. سند :"_s, panel), 0, 4);
    grid->addWidget(Label_DocID, 0, 5);

    Label_CaptWorkerAcc = label("Label_CaptWorkerAcc", m_texts.accountCaption, panel);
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
    // Rows 0 to 2 of the grid are taken at this point, and the detail header uses row 4 and cells
    // of row 1, so rows added here have to fit around them.
    addHeaderRows(grid, panel);
    if (m_detail)
        addDetailHeader(grid, panel);
    return panel;
}

QWidget *ChequeEntryForm::buildOptions()
{
    auto *panel = new QWidget(Panel_Work);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    RzGroup_AccCheckType = new QGroupBox(u"    ماهیت چک  "_s, panel);
    RzGroup_AccCheckType->setObjectName(u"RzGroup_AccCheckType"_s);
    auto *types = new QHBoxLayout(RzGroup_AccCheckType);
    // The table holds the addresses of the radio fields, so the loop below both creates the
    // buttons and fills the fields.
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
        // clicked fires for the user's choice but not for setChecked, so code that checks a radio
        // has to call chooseType itself, as showStoredType does. The type is copied into the
        // handler because the loop's variables are gone when it runs.
        connect(*radio, &QRadioButton::clicked, this, [this, type = type] { chooseType(type); });
    }
    // Only the button is set here; the notes account is looked up later, when firstShow calls
    // chooseType.
    RzRadio_Commerical->setChecked(true);
    if (m_detail)
        addDetailNotes();

    m_options = new ChequeVoucherOptions(m_texts.oneRowOption, panel);
    m_options->excludeEachOther(m_texts.oneRowWarning, [this](const QString &text) { warnOption(text); });
    // The options object makes these controls; the fields keep pointers to them because controls()
    // and applyLocks need them.
    RzGroup_CustomDoc = m_options->group();
    RzCheck_NoAccDoc = m_options->noVoucher();
    RzCheck_1RowDoc = m_options->notesOnly();
    row->addWidget(RzGroup_AccCheckType, 1);
    row->addWidget(RzGroup_CustomDoc, 2);
    return panel;
}

QWidget *ChequeEntryForm::buildButtons()
{
    Panel_App = new QWidget(this);
    Panel_App->setObjectName(u"Panel_App"_s);
    auto *row = new QHBoxLayout(Panel_App);
    row->setContentsMargins(0, 0, 0, 0);
    Bit_New = button("Bit_New", u"جديد F4"_s, Panel_App);
    Bit_Edit = button("Bit_Edit", u"ويرايش F2"_s, Panel_App);
    Bit_Save = button("Bit_Save", u"ذخيره F5"_s, Panel_App);
    Bit_Cancel = button("Bit_Cancel", u"انصراف Esc"_s, Panel_App);
    Bit_Print = button("Bit_Print", m_texts.printCaption, Panel_App);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, Panel_App);
    for (QPushButton *b : {Bit_New, Bit_Edit, Bit_Save, Bit_Cancel, Bit_Print})
        row->addWidget(b);
    addButtons(row);
    row->addWidget(Bit_Exit);
    Label_ReView = label("Label_ReView", u"مرور اسناد = PgUp , PgDown"_s, Panel_App);
    row->addWidget(Label_ReView, 1);
    connect(Bit_New, &QPushButton::clicked, this, [this] {
        if (!ensureContext())
            return;
        // The engine object lives only for this statement. What must outlast it is in m_state and
        // in the widgets.
        EntryFormEngine(*m_ctx).PRO_BitNew_SaveDoc(controls(), m_state);
        afterCommand();
    });
    connect(Bit_Edit, &QPushButton::clicked, this, [this] {
        if (!ensureContext())
            return;
        EntryFormEngine(*m_ctx).PRO_BitEdit_SaveDoc(controls(), m_state, m_state.IDDoc_4Work, false);
        afterCommand();
    });
    connect(Bit_Save, &QPushButton::clicked, this, [this] {
        save();
        afterCommand();
    });
    connect(Bit_Cancel, &QPushButton::clicked, this, [this] {
        if (ensureContext())
            EntryFormEngine(*m_ctx).PRO_BitCancel_SaveDoc(controls(), m_kind, true);
        afterCommand();
    });
    // close() leads to closeEvent, where the engine can still refuse to let the window go.
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(Bit_Print, &QPushButton::clicked, this, &ChequeEntryForm::printReceipt);
    return Panel_App;
}

QWidget *ChequeEntryForm::buildHidden()
{
    RzPanel1 = new QWidget(this);
    RzPanel1->setObjectName(u"RzPanel1"_s);
    auto *row = new QHBoxLayout(RzPanel1);
    Ed_IdAcc = edit("Ed_IdAcc", RzPanel1);
    Ed_IdMain = edit("Ed_IdMain", RzPanel1);
    Ed_IDWokInput = edit("Ed_IDWokInput", RzPanel1);
    Ed_DecisiveNum = edit("Ed_DecisiveNum", RzPanel1);
    Ed_TsEdit = edit("Ed_TsEdit", RzPanel1);
    // Ed_Free has no field; it can be reached only by its object name.
    for (QLineEdit *e : {Ed_IdAcc, Ed_IdMain, Ed_IDWokInput, Ed_DecisiveNum, Ed_TsEdit, edit("Ed_Free", RzPanel1)})
        row->addWidget(e);
    addHidden(row);
    if (m_detail)
        addDetailHidden(row);
    Bit_Config = button("Bit_Config", u"Config"_s, RzPanel1);
    Bit_AddNullRow = button("Bit_AddNullRow", u"AddNullRow"_s, RzPanel1);
    row->addWidget(Bit_Config);
    row->addWidget(Bit_AddNullRow);
    // controls() hands this button to the engine, and a click on it runs load(). A click made by
    // code works although the panel is hidden.
    connect(Bit_Config, &QPushButton::clicked, this, [this] { load(); });
    RzPanel1->hide();
    return RzPanel1;
}

EntryFormControls ChequeEntryForm::controls() const
{
    // The engine's struct takes non-const pointers to the window and its table, while this method
    // is const for its callers.
    auto *self = const_cast<ChequeEntryForm *>(this);
    EntryFormControls c;
    c.FormObj = self;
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
    // isVisibleTo tells whether the edit would show once the window does, so the answer is right
    // even before the window is on screen, when isVisible is false. With the paper number hidden
    // by the settings, the focus goes to the date.
    c.FocusObj = Ed_PaperNum->isVisibleTo(self) ? static_cast<QWidget *>(Ed_PaperNum)
                                                : static_cast<QWidget *>(MaskDate);
    c.Group_CustomeCode = RzGroup_CustomDoc;
    c.Check4_AccDoc = RzCheck_NoAccDoc;
    c.Check4_1RowDoc = RzCheck_1RowDoc;
    c.Ed_Explan = Ed_Explan;
    c.MemTable_Doc = &self->m_table;
    return c;
}

bool ChequeEntryForm::ensureContext()
{
    // The context is made once and kept. If the maker gives null, the next call tries again, so
    // callers must test the result each time.
    if (!m_ctx && m_contextMaker)
        m_ctx = m_contextMaker();
    return bool(m_ctx);
}

void ChequeEntryForm::tell(const QString &text, const QString &caption)
{
    if (m_prompts.message)
        m_prompts.message(text, caption, u"بازگشت"_s, mtError);
}

// Once set up, the window keeps at least its designed size; the grid takes
// what it grows by.
void ChequeEntryForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Sizes set while the window is still being built or laid out are left alone.
    if (!m_shown)
        return;
    const QSize now = size();
    // A window of 990 by 760 becomes 1010 by 760, while a width of 1005 is kept. The corrected
    // size passes both limits, so the resize event that resize() causes does not resize again.
    const QSize least(now.width() < 1000 ? 1010 : now.width(), now.height() < 720 ? 735 : now.height());
    if (least != now)
        resize(least);
}

void ChequeEntryForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    // Set before firstShow, so a further show event arriving during it does not start it a second
    // time. It also switches on the size limit in resizeEvent.
    m_shown = true;
    firstShow();
}

// A window opened on a stored document (Ed_TsEdit 1 with its id in
// Ed_IdMain) opens it for editing; any other starts in the viewing state.
void ChequeEntryForm::firstShow()
{
    applySettings();
    const qint64 id = numberIn(Ed_IdMain);
    // With 57 in Ed_IdMain and 1 in Ed_TsEdit the window opens document 57. With 0 in Ed_TsEdit
    // the same id is ignored, Ts_NewDoc is true and IDDoc_4Work is 0.
    m_state.Ts_NewDoc = !(id > 0 && numberIn(Ed_TsEdit) == 1);
    m_state.IDDoc_4Work = m_state.Ts_NewDoc ? 0 : id;
    cleanAll();
    // Without a context the window stays as cleanAll left it, and neither the engine nor the
    // stored layout is applied.
    if (!ensureContext())
        return;
    chooseType(CommericalType);
    EntryFormEngine(*m_ctx).PRO_OnShow_InForm_SaveDoc(controls(), m_state, m_state.Ts_NewDoc, false, 0, false);
    // applySettings set the locks before the document was opened, so they are worked out again now
    // that the engine has been called for it.
    if (!m_state.Ts_NewDoc)
        applyLocks();
    // Going through the button gives an automatic new document the same path as the user's own
    // click. A window opened on a stored document is left out.
    if (m_state.Ts_NewDoc && m_settings.AutoNewDoc == kOn)
        Bit_New->click();
    afterCommand();
    FormSettings(m_hub.environment(), m_formMenu, m_formMenu).restore(this, boundGrid());
}

DBGridEh *ChequeEntryForm::boundGrid() const
{
    // Until the grid is bound to a table, null goes to FormSettings in its place, both on
    // restoring and on saving.
    return DBGrid_Work->table() ? DBGrid_Work : nullptr;
}

void ChequeEntryForm::applySettings()
{
    // Without a reader the settings are those of a default TSettingWorkDoc.
    m_settings = m_settingsReader ? m_settingsReader(m_kind, m_hub.environment().details().UserID)
                                  : TSettingWorkDoc();
    Label_PaperNum->setVisible(m_settings.ShowPaperNum == kOn);
    Ed_PaperNum->setVisible(m_settings.ShowPaperNum == kOn);
    Check_ViewAcc->setVisible(m_settings.ShowRemainAcc == kOn);
    Label_ViewAccFee->setVisible(m_settings.ShowRemainAcc == kOn);
    Label_Explan->setVisible(m_settings.ShowDesc == kOn);
    Ed_Explan->setVisible(m_settings.ShowDesc == kOn);
    applyLocks();
}

// Once a cheque of the document has moved, its date, account, type and
// voucher options stay as they are.
void ChequeEntryForm::applyLocks()
{
    // Each of these needs two things at once: the permission and no moved cheque. The state is not
    // watched, so this method has to run again after either of them changes.
    RzGroup_CustomDoc->setEnabled(m_settings.ShowSpecialDoc == kOn && !Ts4Exists_ChangeStatusCheck);
    RzGroup_AccCheckType->setEnabled(typeChoosable() && !Ts4Exists_ChangeStatusCheck);
    MaskDate->setReadOnly(m_settings.ChangeDate != kOn || Ts4Exists_ChangeStatusCheck);
}

// The detail-account window offers the type whatever the user's settings.
bool ChequeEntryForm::typeChoosable() const
{
    return m_detail || m_settings.ShowSpecialDoc4AccType == kOn;
}

void ChequeEntryForm::cleanAll()
{
    // The date, the account and Ed_IdMain are kept; clearHeader resets the first two before it
    // calls this.
    for (QLineEdit *e : {Ed_IDWokInput, Ed_PaperNum, Ed_Explan})
        e->clear();
    RzGroup_CustomDoc->setChecked(false);
    Label_Address->setText(u"---"_s);
    Label_Tel->setText(u"---"_s);
    Label_ViewAccFee->setText(u"0"_s);
    if (m_detailHeader)
        m_detailHeader->clear();
    cleanExtras();
}

// The header as a new document starts it: today, no account.
void ChequeEntryForm::clearHeader()
{
    for (QLineEdit *e : {Ed_PaperNum, Ed_IdAcc, Ed_Shakh, Ed_Name, Ed_DescAcc, Ed_Explan})
        e->clear();
    MaskDate->setText(m_hub.environment().details().Tarikh_Main);
    Label_DocID->setText(u"0"_s);
    cleanAll();
}

void ChequeEntryForm::loadChequeRows(qint64 headerId)
{
    // The result is loaded into m_table, the table that controls() gives the engine and the amount
    // methods read. Only the header id and the year narrow the call; the other arguments go as 0
    // or empty.
    m_table.load(m_hub.environment().connection().call(
        u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, headerId},
                                 {u"@InpUnitCode"_s, 0},
                                 {u"@IdInpUnit"_s, 0},
                                 {u"@IDRow_4Sel"_s, QString()},
                                 {u"@YearsID_In"_s, int(m_hub.environment().details().YearsID)}}));
}

qint64 ChequeEntryForm::loadStoredHeader(qint64 headerId)
{
    m_records.documents.PRO_Get_1MainRowChek(0, int(headerId));
    // A reference into the shared records, not a copy. loadDetailHeader reads the same record, so
    // it must run before another document is read into it.
    const TMainAndRow_ChekLv01 &r = m_records.documents.MainAndRow_ChekLv01;
    const QString id = QString::number(headerId);
    Ed_IdMain->setText(id);
    Ed_IDWokInput->setText(id);
    Ed_PaperNum->setText(r.PaperNum);
    MaskDate->setText(r.DocDate);
    // Must come before the description: showing the account writes the account's own description
    // into Ed_DescAcc, and the text stored with the document then replaces it.
    useAccount(quint32(r.Mn_IdAcc));
    Ed_DescAcc->setText(r.Mn_AccDesc);
    Ed_Explan->setText(r.Mn_Explanation);
    Label_DocID->setText(QString::number(r.ID_Doc));
    // Returns the number shown as the document number, not the header id that was passed in.
    return r.ID_Doc;
}

// Any type other than non-commercial and guarantee checks the commercial radio.
void ChequeEntryForm::showStoredType(int commercialType)
{
    (commercialType == ChequeCodes::NonCommercial ? RzRadio_NonCommerical
     : commercialType == ChequeCodes::Guarantee   ? RzRadio_Guarantee
                                                  : RzRadio_Commerical)
        ->setChecked(true);
    // A stored 0 is passed on as Commercial; any other value goes on unchanged and becomes
    // CommericalType.
    chooseType(commercialType == 0 ? int(ChequeCodes::Commercial) : commercialType);
}

void ChequeEntryForm::markRowsByStatus(std::function<bool(qint64 status)> marked)
{
    // The grid is given as the delegate's parent because setItemDelegate does not take ownership.
    DBGrid_Work->setItemDelegate(new GridRowDelegate(
        [marked = std::move(marked)](const MemoryTable &table, int pos, const QString &) {
            GridRowLook look;
            if (marked(GridRowDelegate::number(table, pos, u"Id_Status"_s))) {
                look.text = look.selectedText = QColor(Qt::white);
                look.background = QColor(Qt::magenta);
                // The darker shade lets the selected row stand out among the other marked rows.
                look.selectedBackground = QColor(Qt::magenta).darker(130);
            }
            return look;
        },
        DBGrid_Work));
}

void ChequeEntryForm::useAccount(quint32 accountId)
{
    m_account->show(accountId);
}

void ChequeEntryForm::chooseType(int commercialType)
{
    CommericalType = commercialType;
    if (!ensureContext()) {
        // Without a context no lookup is possible, and an account found for an earlier type must
        // not remain.
        ID_AccAuto4_ThisDoc = 0;
        return;
    }
    const int role = ChequeCodes::notesRole(m_kind, commercialType);
    ID_AccAuto4_ThisDoc = AccAutoLookup(*m_ctx).PRO_GetAccAuto(0, 0, quint32(role), quint32(m_ctx->app.UserID), true);
    // In detail mode this replaces the account just found with the one detailNotesOf gives, so it
    // has to follow the plain lookup.
    if (m_detail)
        showDetailNotes();
}

int ChequeEntryForm::amountCount() const
{
    const int f = m_table.fieldIndex(u"Fee"_s);
    int n = 0;
    // A table without a Fee field gives index -1 and the loop is not entered, so the count is 0.
    // Rows with no amount are passed over: fees of 500, 0 and 700 count as 2.
    for (int pos = 0; f >= 0 && pos < m_table.RecordCount(); ++pos) {
        if (MemoryTable::wholeNumberOf(m_table.valueAt(pos, f)) != 0)
            ++n;
    }
    return n;
}

std::optional<qint64> ChequeEntryForm::amountTotal() const
{
    const int f = m_table.fieldIndex(u"Fee"_s);
    // No Fee field means no total, which is kept apart from a total of 0.
    if (f < 0)
        return std::nullopt;
    return m_table.sumWhole(f);
}

void ChequeEntryForm::refreshAlphaFee()
{
    // The text is worked out from the whole table each time, so it shows a change in the rows only
    // after this is called again.
    Label_AlphaFee->setText(AlphaFeeText::text(m_kind, amountCount(), amountTotal()));
}

// The row being typed is posted before the keys that leave it; a value the
// row cannot hold is told and the row stays in editing.
// The cell being typed is posted first: Enter reaches the entry's keys
// before the cell's editor has handed its text to the row.
bool ChequeEntryForm::postRow()
{
    DBGrid_Work->postEditor();
    return postEditedRow(m_table, [this](const QString &text) { tell(text); });
}

void ChequeEntryForm::pickAccount(const QString &keyText)
{
    AccountHub::PickRequest request;
    request.left = x();
    request.top = y();
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    // The picker reports its choice through this flag and the hub's record. When nothing was
    // chosen, the account shown stays and afterAccountPicked is not called.
    if (!m_hub.SelectNewRow_From_ViewForms)
        return;
    useAccount(m_hub.record().Main1Acc.IdAcc);
    afterAccountPicked();
}

bool ChequeEntryForm::eventFilter(QObject *watched, QEvent *event)
{
    // The order matters: the detail header sees the event first, then extraEvent, and only what
    // both leave reaches the common handling below. Answering true keeps the event from the
    // widget.
    if (m_detailHeader && detailHeaderEvent(watched, event))
        return true;
    if (extraEvent(watched, event))
        return true;
    // A click in the account's index or name opens its picker, as a key
    // would, with no search text.
    if (event->type() == QEvent::MouseButtonPress && (watched == Ed_Shakh || watched == Ed_Name)) {
        if (!accountLocked())
            pickAccount(QString());
        // The press is still passed on, so the edit gets its normal click.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == DBGrid_Work)
        return gridKey(key);
    if (watched == Ed_Shakh || watched == Ed_Name) {
        if (accountLocked())
            return true;
        if (m_account->ctrlKey(*key))
            return true;
        // The text of Enter is a control character and fails isPrint, so it goes on to the
        // movement keys below, while a typed letter opens the picker with that letter as its
        // search text.
        const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (printable) {
            pickAccount(key->text());
            return true;
        }
    }
    if (isEnter(key->key()) || key->key() == Qt::Key_Down) {
        // A refused date uses up the key and keeps the focus in the date. The true asks for the
        // check against the fiscal period as well.
        if (watched == MaskDate && m_dateCheck && !m_dateCheck(MaskDate->text(), true))
            return true;
        // The grid follows the last visible header edit: the explanation, or the account
        // description when the settings hide the explanation.
        if (watched == Ed_Explan || (watched == Ed_DescAcc && !Ed_Explan->isVisible()))
            DBGrid_Work->setFocus();
        else
            focusNextChild();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ChequeEntryForm::keyPressEvent(QKeyEvent *event)
{
    // Form keys as the engine knows them (Windows codes); none while a
    // modifier is held.
    static const QHash<int, int> kFormKeys{{Qt::Key_Escape, 27}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
                                           {Qt::Key_F2, 113},    {Qt::Key_F4, 115},     {Qt::Key_F5, 116},
                                           {Qt::Key_F11, 122}};
    const bool modified = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // value() gives 0 for a key outside the table, and 0 stands for no form key below.
    int key = kFormKeys.value(event->key());
    // The context is tested last, so an ordinary key does not cause one to be made. F5 reaches the
    // engine as 116, while Ctrl+F5 goes to the base class.
    if (modified || key == 0 || !ensureContext()) {
        QWidget::keyPressEvent(event);
        return;
    }
    EntryFormEngine(*m_ctx).PRO_KeyDown_InForm_SaveDoc(controls(), m_state, key, m_settings.SaveFromGrid);
    afterCommand();
}

void ChequeEntryForm::warnOption(const QString &text)
{
    if (m_prompts.message)
        m_prompts.message(text, u"ثبت بدون سند"_s, u"هشدار"_s, mtWarning);
}

ChequeVoucherOption ChequeEntryForm::voucherOption() const
{
    return m_options->option();
}

void ChequeEntryForm::printReceipt()
{
    // Nothing is printed unless a print function was set and Ed_IdMain holds an id above 0.
    if (m_receiptPrint && numberIn(Ed_IdMain) > 0)
        m_receiptPrint(numberIn(Ed_IdMain), m_settings);
}

void ChequeEntryForm::printAfterSave()
{
    if (m_settings.PrintAfterSave != kOn)
        return;
    // With ShowPrint at any value but 11 the receipt prints without a question. At 11 the user is
    // asked and only mrOk prints; if no question function is set, nothing is printed.
    const bool print = m_settings.ShowPrint != kOn
                       || (m_prompts.question
                           && m_prompts.question(u"برگه این عملیات چاپ شود"_s, u"چاپ"_s, u"خیر"_s, u"بله"_s,
                                                 mtConfirmation, 1)
                                  == mrOk);
    if (print)
        printReceipt();
}

void ChequeEntryForm::closeEvent(QCloseEvent *event)
{
    // The engine is asked only if a context was made. When it refuses, the window stays open and
    // its layout is not saved, since that happens only once closing is certain.
    if (m_ctx && !EntryFormEngine(*m_ctx).PRO_OnExit_InForm_SaveDoc(controls(), true)) {
        event->ignore();
        return;
    }
    FormSettings(m_hub.environment(), m_formMenu, m_formMenu).save(this, boundGrid());
    QWidget::closeEvent(event);
}

void ChequeEntryForm::setPickers(HubPickers *pickers)
{
    m_pickers = pickers;
    // The account tools and the detail header hold their own copies of this pointer, so a change
    // has to be passed on to both. m_account exists only after buildUi.
    m_account->setPickers(pickers);
    if (m_detailHeader)
        m_detailHeader->setPickers(pickers);
}

// The hidden edits come first in the window's build: the detail header is
// made here.
void ChequeEntryForm::addDetailHidden(QHBoxLayout *row)
{
    m_detailHeader = new DetailAccountHeader(m_hub, m_records,
                                             [this] { return ensureContext() ? m_ctx.get() : nullptr; }, this);
    Ed_CommericalType = edit("Ed_CommericalType", RzPanel1);
    Ed_CommericalType->setText(u"1"_s);
    Ed_IDAcc4_AutoGroupTafsili = edit("Ed_IDAcc4_AutoGroupTafsili", RzPanel1);
    Ed_Ts4Tafsili_AutoGroupTafsili = edit("Ed_Ts4Tafsili_AutoGroupTafsili", RzPanel1);
    Ed_IDAcc4_AutoTafsili = edit("Ed_IDAcc4_AutoTafsili", RzPanel1);
    for (QLineEdit *e : {m_detailHeader->accountIdEdit(), m_detailHeader->tafsiliIdEdit(),
                         m_detailHeader->tafsiliSwitchEdit(), Ed_CommericalType, Ed_IDAcc4_AutoGroupTafsili,
                         Ed_Ts4Tafsili_AutoGroupTafsili, Ed_IDAcc4_AutoTafsili})
        row->addWidget(e);
}

// The header account as a ledger account (its own row) and its detail
// account in place of the plain account's index and name.
void ChequeEntryForm::addDetailHeader(QGridLayout *grid, QWidget *panel)
{
    // The plain edits are hidden, not removed, because shared code goes on using them:
    // loadStoredHeader fills Ed_DescAcc and controls() passes Ed_Shakh.
    for (QWidget *w : {static_cast<QWidget *>(Ed_Shakh), static_cast<QWidget *>(Ed_Name),
                       static_cast<QWidget *>(Label_DescAcc), static_cast<QWidget *>(Ed_DescAcc)})
        w->hide();
    grid->addWidget(new QLabel(u"حساب"_s, panel), 4, 0);
    grid->addWidget(m_detailHeader->accountName(), 4, 1, 1, 3);
    // The detail code, name and description take the same cells as the hidden edits, which use no
    // room in the layout.
    grid->addWidget(m_detailHeader->tafsiliCode(), 1, 1);
    grid->addWidget(m_detailHeader->tafsiliName(), 1, 2, 1, 2);
    grid->addWidget(new QLabel(u"شرح حساب"_s, panel), 1, 4);
    grid->addWidget(m_detailHeader->description(), 1, 5, 1, 2);
    for (QLineEdit *e : {m_detailHeader->accountName(), m_detailHeader->tafsiliCode(), m_detailHeader->tafsiliName(),
                         m_detailHeader->description()})
        e->installEventFilter(this);
}

// The notes account of the chosen type shows beside the type.
void ChequeEntryForm::addDetailNotes()
{
    // The cast holds because buildOptions gives the group a QHBoxLayout; a different layout there
    // needs a change here too.
    auto *types = static_cast<QHBoxLayout *>(RzGroup_AccCheckType->layout());
    Ed_NameAcc4_AutoGroupTafsili = edit("Ed_NameAcc4_AutoGroupTafsili", RzGroup_AccCheckType);
    Ed_NameAcc4_AutoTafsili = edit("Ed_NameAcc4_AutoTafsili", RzGroup_AccCheckType);
    for (QLineEdit *e : {Ed_NameAcc4_AutoGroupTafsili, Ed_NameAcc4_AutoTafsili}) {
        // These two only show what the lookup found; choosing another type is what changes them.
        e->setReadOnly(true);
        types->addWidget(e, 1);
    }
}

ChequeEntryForm::DetailNotes ChequeEntryForm::detailNotesOf(int role)
{
    DetailNotes notes;
    // The lookup writes its results through the arguments. Without a context the notes come back
    // just as DetailNotes starts them.
    if (ensureContext())
        AccAutoLookup(*m_ctx).PRO_GetAccAutoNew(role, 0, notes.acc, notes.tafsili, notes.accName, notes.tafsiliName,
                                                notes.needsTafsili, true);
    return notes;
}

// The notes account of the chosen type with its detail account; none bound
// leaves 0 and the save refuses.
void ChequeEntryForm::showDetailNotes()
{
    const DetailNotes notes = detailNotesOf(ChequeCodes::notesRole(m_kind, CommericalType));
    ID_AccAuto4_ThisDoc = notes.acc;
    Ed_CommericalType->setText(QString::number(CommericalType));
    Ed_IDAcc4_AutoGroupTafsili->setText(QString::number(notes.acc));
    Ed_NameAcc4_AutoGroupTafsili->setText(notes.accName);
    Ed_Ts4Tafsili_AutoGroupTafsili->setText(QString::number(notes.needsTafsili));
    Ed_IDAcc4_AutoTafsili->setText(QString::number(notes.tafsili));
    Ed_NameAcc4_AutoTafsili->setText(notes.tafsiliName);
}

void ChequeEntryForm::pickDetailAccount(const QString &keyText)
{
    // Remembered before the pick, so that a real change can be told from choosing the same account
    // again.
    const quint32 before = m_detailHeader->account();
    if (!m_detailHeader->pickAccount(keyText, QPoint(x() + 650, y() + 70)))
        return;
    // A description typed for the former account would be wrong for the new one; picking the same
    // account keeps it.
    if (m_detailHeader->account() != before)
        m_detailHeader->description()->clear();
    // Called after each pick, even when its answer is not used: a detail account that is needed
    // and can be entered takes the focus first. A null answer leaves the focus where it is.
    QWidget *next = afterDetailAccountPicked();
    if (m_detailHeader->needsTafsili() && m_detailHeader->tafsiliCode()->isEnabled())
        m_detailHeader->tafsiliCode()->setFocus();
    else if (next)
        next->setFocus();
}

void ChequeEntryForm::pickDetailTafsili(const QString &keyText)
{
    // When nothing is picked, the focus stays in the detail edit.
    if (m_detailHeader->pickTafsili(keyText, pos()))
        m_detailHeader->description()->setFocus();
}

// Keys and clicks in the detail header: typing opens the account or detail
// account picker, Ctrl keys the detail account's tools; nothing changes the
// account while it is locked.
bool ChequeEntryForm::detailHeaderEvent(QObject *watched, QEvent *event)
{
    const bool account = m_detailHeader->isAccountEdit(watched);
    const bool tafsili = m_detailHeader->isTafsiliEdit(watched);
    if (!account && !tafsili) {
        if (watched == m_detailHeader->description() && event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // With the explanation hidden the description is the last header edit, so Enter or
            // Down goes to the grid. Otherwise the event goes back to eventFilter, which moves to
            // the next control.
            if ((isEnter(key->key()) || key->key() == Qt::Key_Down) && !Ed_Explan->isVisible()) {
                DBGrid_Work->setFocus();
                return true;
            }
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (!accountLocked())
            account ? pickDetailAccount(QString()) : pickDetailTafsili(QString());
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Tested before the lock, so the tools can still be reached on a locked account. With Ctrl or
    // Alt held, the header's answer is final and no picker opens from here.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return m_detailHeader->ctrlKey(watched, *key);
    const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
    // Backspace opens the picker too, but with an empty search text, since its own character is
    // not printable.
    const bool opener = printable || key->key() == Qt::Key_Backspace;
    const bool navigation = isEnter(key->key()) || key->key() == Qt::Key_Down || key->key() == Qt::Key_Up
                            || key->key() == Qt::Key_Tab;
    // On a locked account typing 5 is used up here, while Tab, Enter and the arrows up and down
    // pass on, so the user can still leave the edit.
    if (accountLocked())
        return !navigation;
    // Enter opens the picker only while no account is named; with one filled in, it moves on like
    // in the other edits. The detail edits have no such case for Enter.
    if (account && (opener || (isEnter(key->key()) && m_detailHeader->accountName()->text().isEmpty()))) {
        pickDetailAccount(printable ? key->text() : QString());
        return true;
    }
    if (tafsili && opener) {
        pickDetailTafsili(printable ? key->text() : QString());
        return true;
    }
    return false;
}

bool ChequeEntryForm::readyToSave()
{
    const bool connected = ensureContext();
    // The table is asked only when there is a context. The checks run in order and the first that
    // fails is told, so the user sees one message at a time.
    if (const QString refusal = SaveRefusal::ofDocument(connected, connected && m_table.Active()); !refusal.isEmpty()) {
        tell(refusal);
        return false;
    }
    // The plain window wants both the id and the index filled and not zero, while detail mode asks
    // only for the ledger account here.
    const bool chosen = m_detail ? m_detailHeader->account() != 0 : !emptyOrZero(Ed_IdAcc) && !emptyOrZero(Ed_Shakh);
    if (!chosen) {
        tell(SaveRefusal::noAccount());
        return false;
    }
    // The detail account is demanded only of accounts that need one: with needsTafsili() true and
    // tafsili() 0 the save is refused, and with it false a 0 is accepted.
    if (m_detail && m_detailHeader->needsTafsili() && m_detailHeader->tafsili() == 0) {
        tell(SaveRefusal::noTafsili());
        return false;
    }
    return true;
}

void ChequeEntryForm::loadDetailHeader()
{
    // Reads the record that loadStoredHeader fetched, so that method has to run first for the same
    // document.
    const TMainAndRow_ChekLv01 &r = m_records.documents.MainAndRow_ChekLv01;
    // A negative id becomes 0 before the cast to unsigned, where it would turn into a huge account
    // number.
    m_detailHeader->useAccount(quint32(qMax<qint64>(0, r.Mn_IdAcc)));
    m_detailHeader->useTafsili(quint32(qMax<qint64>(0, r.Mn_IdTafsili)));
    // Set last, so that the text stored with the document is the one that remains.
    m_detailHeader->description()->setText(r.Mn_AccDesc);
}
