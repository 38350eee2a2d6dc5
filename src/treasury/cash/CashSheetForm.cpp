/*
 * Runs the entry form of one cash or bank sheet: a header with date, paper number and account
 * above a grid whose lines live in one memory table. At the first showing the values in the hidden
 * panel fix the kind, the menu code and whether a stored sheet opens, and the entry engine then
 * works on the form through a bundle of control pointers. Keys arrive through the event filter,
 * form keys ahead of grid keys, and lead to pickers that write into the current line or the
 * header. Saving gathers the header from the edits and passes it on with the table, then reloads
 * the sheet on success or puts the typed lines back on refusal. The plain and the detail-account
 * mode share this path, and the edits of the mode not in use stay null.
 */
#include "treasury/cash/CashSheetForm.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountRecord.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/AlphaFeeText.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentRecords.h"
#include "hub/documents/EntryFormEngine.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/SaveRefusal.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "treasury/cash/CashSheetKinds.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeFormControls.h"
#include "treasury/cheques/DetailAccountHeader.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

// Settings and account switches count as on when they hold 11; another value, 0 included, counts
// as off. presetHeader writes the same 11 as text and save compares it as text, so those places
// must change together with this constant.
constexpr int kOn = 11;
// Group numbers for the centre picker and the line's centre calls. A field ending in CostCentral
// maps to 7, one ending in ProjectCentral to 6, and the key handlers use 0 for a column that is
// neither.
constexpr int kCostCentre = 7;
constexpr int kProject = 6;

// Qt gives the main key and the numeric pad's key different codes, and both have to finish a cell
// here.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

GridColumn column(const QString &field, const QString &title, int width, bool readOnly = false)
{
    // What is not set here keeps the default of GridColumn, so setColumns adds the format, the sum
    // and the alignment to the amount column afterwards.
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = readOnly;
    return c;
}

// The keys that open a picker in the grid: characters, the numeric pad and
// the first function keys, by their Windows codes.
bool opensPicker(const QKeyEvent &key)
{
    const QString text = key.text();
    if (!text.isEmpty() && text.at(0).isPrint())
        return true;
    // Function keys carry no text, so they need a test of their own. Without a modifier F2, F4 and
    // F5 are taken by formKey before this is asked, as long as a context can be made.
    return key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F7;
}

} // namespace

CashSheetForm::CashSheetForm(AccountHub &hub, HubRecords &records, bool detailMode, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_records(records), m_detail(detailMode),
      m_prompts(ServicePrompts::of(hub.environment().pro())), m_lines(m_table)
{
    setWindowTitle(u"دریافت و پرداخت (نقد و بانک)"_s);
    setLayoutDirection(Qt::RightToLeft);
    // The function is just stored here; ensureContext calls it at the first need and keeps what it
    // makes.
    m_contextMaker = [this] { return HubDocumentContext::make(m_hub.environment()); };
    m_state.TableName = u"MainChek"_s;
    // The state starts as a new sheet, and firstShow decides again once the opener's values can be
    // read.
    m_state.Ts_NewDoc = true;
    buildUi();
    setMinimumSize(m_detail ? QSize(1000, 720) : QSize(1005, 690));
    resize(m_detail ? QSize(1010, 735) : QSize(1005, 690));
}

CashSheetForm::~CashSheetForm() = default;

// The order of the steps matters. The detail header comes first because buildHidden and
// buildHeader place its edits, buildHidden comes before buildAccountMenus, which takes Ed_IdAcc,
// and the event filters go on the edits once they exist.
void CashSheetForm::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    if (m_detail) {
        // The helper makes these edits and the form borrows the pointers: buildHeader lays out the
        // visible ones and buildHidden the id and switch edits. It asks for the context through a
        // function, which answers null while none can be made.
        m_detailHeader = new DetailAccountHeader(m_hub, m_records,
                                                 [this] { return ensureContext() ? m_ctx.get() : nullptr; }, this);
        Ed_NameAcc4_GroupTafsili = m_detailHeader->accountName();
        Ed_ShakhTafsili = m_detailHeader->tafsiliCode();
        Ed_NameAcc4_Tafsili = m_detailHeader->tafsiliName();
        Ed_DescTafsili = m_detailHeader->description();
        Ed_IdAcc4_Tafsili = m_detailHeader->tafsiliIdEdit();
        Ed_IDAcc4_GroupTafsili = m_detailHeader->accountIdEdit();
        Ed_Ts4Tafsili_GroupTafsili = m_detailHeader->tafsiliSwitchEdit();
    }
    QWidget *hidden = buildHidden();
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *work = new QVBoxLayout(Panel_Work);
    work->setContentsMargins(0, 0, 0, 0);
    work->addWidget(buildHeader());
    DBGrid_CashBank = new DBGridEh(Panel_Work);
    DBGrid_CashBank->setObjectName(u"DBGrid_CashBank"_s);
    DBGrid_CashBank->setAmountsGroupedWhileTyping(true);
    // The filter sees the grid's keys before the grid does. Without it gridKey would not run at
    // all, and formKey would get just the keys the grid lets through.
    DBGrid_CashBank->installEventFilter(this);
    // A double click opens the picker of the cell's column.
    connect(DBGrid_CashBank, &QAbstractItemView::doubleClicked, this, [this] {
        // A pick is written into the current line, so without one a double click opens nothing.
        if (m_table.Active() && !m_table.IsEmpty())
            pickInColumn(DBGrid_CashBank->currentFieldName(), QString());
    });
    work->addWidget(DBGrid_CashBank, 1);
    work->addWidget(buildFoot());
    layout->addWidget(Panel_Work, 1);
    layout->addWidget(buildButtons());
    layout->addWidget(hidden);
    // The list names the edits of both modes, and those of the mode not built are null, hence the
    // test on each.
    for (QLineEdit *e : {MaskDate, Ed_PaperNum, Ed_Shakh, Ed_Name, Ed_DescAcc, Ed_NameAcc4_GroupTafsili,
                         Ed_ShakhTafsili, Ed_NameAcc4_Tafsili, Ed_DescTafsili, Ed_Explan})
        if (e)
            e->installEventFilter(this);
    buildAccountMenus();
}

// The header's account menu and the grid's: edit, create and the turnover
// of the header account (detail form: of its detail account) and of the
// current line's account.
void CashSheetForm::buildAccountMenus()
{
    ChequeAccountTools::Controls header;
    // In the detail form these three stay unset, since its header keys go to m_detailHeader
    // instead.
    if (!m_detail) {
        header.id = Ed_IdAcc;
        header.index = Ed_Shakh;
        header.name = Ed_Name;
    }
    m_accountTools = new ChequeAccountTools(m_hub, m_records, nullptr,
                                            [this] { return ensureContext() ? m_ctx.get() : nullptr; }, header, this);
    // The account is given as a function and not as a number, because the current line changes
    // after the menu is built.
    m_accountTools->menuFor(DBGrid_CashBank, [this] { return lineAccount(); },
                            {u"PopupMenu_Grid"_s, u"N_Grid_EditAcc"_s, u"N_Grid_CreateAcc"_s, u"N_Grid_ReportAcc"_s});
}

quint32 CashSheetForm::lineAccount() const
{
    if (!m_table.Active() || m_table.IsEmpty())
        return 0;
    // The value is held at 0 or above before the cast: a stored -1 would otherwise become account
    // 4294967295.
    return quint32(qMax<qint64>(0, MemoryTable::wholeNumberOf(m_table.value(u"Id_Acc"_s))));
}

// Creates (0) or edits a floating detail account in the group of the header
// ledger account.
void CashSheetForm::PRO_ShowCreateEditTafsili(qint32 IDTafsili4Work)
{
    // The plain form has no detail header, so the call does nothing there.
    if (m_detailHeader)
        m_detailHeader->PRO_ShowCreateEditTafsili(IDTafsili4Work);
}

void CashSheetForm::setPickers(HubPickers *pickers)
{
    // While this is null the grid's detail-account and centre pickers do not open. The account
    // picker goes through the hub and does not need it.
    m_pickers = pickers;
    if (m_detailHeader)
        m_detailHeader->setPickers(pickers);
}

QWidget *CashSheetForm::buildHeader()
{
    auto *panel = new QWidget(Panel_Work);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    MaskDate = dateEdit("MaskDate", panel);
    Label_PaperNum = label("Label_PaperNum", u"ش. برگه :"_s, panel);
    Ed_PaperNum = edit("Ed_PaperNum", panel, 10);
    // The pattern takes digits or nothing, so an empty number is accepted here. Qt matches \d to
    // the ASCII digits unless told otherwise, so Persian digits are refused.
    Ed_PaperNum->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), Ed_PaperNum));
    Label_DocID = label("Label_DocID", u"0"_s, panel);
    Label_IDMain = label("Label_IDMain", QString(), panel);
    grid->addWidget(new QLabel(u"تاريخ :"_s, panel), 0, 0);
    grid->addWidget(MaskDate, 0, 1);
    grid->addWidget(Label_PaperNum, 0, 2);
    grid->addWidget(Ed_PaperNum, 0, 3);
    grid->addWidget(new QLabel(u"ش. سند :"_s, panel), 0, 4);
    grid->addWidget(Label_DocID, 0, 5);
    grid->addWidget(new QLabel(u"شناسه برگه :"_s, panel), 0, 6);
    grid->addWidget(Label_IDMain, 0, 7);

    // The caption depends on the kind, which is unknown until the first showing; firstShow fills
    // it in.
    Label_CaptWorkerAcc = label("Label_CaptWorkerAcc", QString(), panel);
    Label_DescAcc = label("Label_DescAcc", u"شرح حساب"_s, panel);
    // The detail form takes two rows, the ledger account above its detail account. The plain form
    // uses row 1 and leaves row 2 empty, so the balance row can stay at 3 in both.
    if (m_detail) {
        Label_DescAcc->setText(u"توضیح حساب"_s);
        grid->addWidget(new QLabel(u"حساب"_s, panel), 1, 0);
        grid->addWidget(Ed_NameAcc4_GroupTafsili, 1, 1, 1, 3);
        grid->addWidget(Label_CaptWorkerAcc, 2, 0);
        grid->addWidget(Ed_ShakhTafsili, 2, 1);
        grid->addWidget(Ed_NameAcc4_Tafsili, 2, 2, 1, 2);
        grid->addWidget(Label_DescAcc, 2, 4);
        grid->addWidget(Ed_DescTafsili, 2, 5, 1, 3);
    } else {
        Ed_Shakh = edit("Ed_Shakh", panel, 9);
        Ed_Name = edit("Ed_Name", panel);
        Ed_DescAcc = edit("Ed_DescAcc", panel, 50);
        grid->addWidget(Label_CaptWorkerAcc, 1, 0);
        grid->addWidget(Ed_Shakh, 1, 1);
        grid->addWidget(Ed_Name, 1, 2, 1, 2);
        grid->addWidget(Label_DescAcc, 1, 4);
        grid->addWidget(Ed_DescAcc, 1, 5, 1, 3);
    }
    Check_ViewAcc = new QCheckBox(u"وضعيت حساب :"_s, panel);
    Check_ViewAcc->setObjectName(u"Check_ViewAcc"_s);
    Label_ViewAccFee = label("Label_ViewAccFee", u"0"_s, panel);
    Label_Tel = label("Label_Tel", u"---"_s, panel);
    Label_Address = label("Label_Address", u"---"_s, panel);
    grid->addWidget(Check_ViewAcc, 3, 0);
    grid->addWidget(Label_ViewAccFee, 3, 1);
    grid->addWidget(Label_Tel, 3, 2);
    grid->addWidget(Label_Address, 3, 3, 1, 5);
    return panel;
}

QWidget *CashSheetForm::buildFoot()
{
    auto *panel = new QWidget(Panel_Work);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    Label_StatusCaption = label("Label_StatusCaption", u"وضعیت حساب:"_s, panel);
    DBNumEdit_StatusAcc = edit("DBNumEdit_StatusAcc", panel);
    DBNumEdit_StatusAcc->setReadOnly(true);
    RzDBLabel_StatusStr = label("RzDBLabel_StatusStr", QString(), panel);
    // The casts give the list one element type, which labels mixed with an edit would not have.
    // The three are hidden in the detail form, where refreshAlphaFee does not fill them.
    for (QWidget *w : {static_cast<QWidget *>(Label_StatusCaption), static_cast<QWidget *>(DBNumEdit_StatusAcc),
                       static_cast<QWidget *>(RzDBLabel_StatusStr)})
        w->setVisible(!m_detail);
    grid->addWidget(Label_StatusCaption, 0, 0);
    grid->addWidget(DBNumEdit_StatusAcc, 0, 1);
    grid->addWidget(RzDBLabel_StatusStr, 0, 2);
    Label_AlphaFee = label("Label_AlphaFee", u"---"_s, panel);
    grid->addWidget(Label_AlphaFee, 0, 3, 1, 3);
    grid->addWidget(new QLabel(u"حذف ردیف = F8"_s, panel), 1, 0);
    grid->addWidget(new QLabel(u"ابزار = راست کليک"_s, panel), 1, 1);
    Label_ReView = label("Label_ReView", u"مرور اسناد = PgUp , PgDown"_s, panel);
    grid->addWidget(Label_ReView, 1, 2);
    // The detail-account form moves no balance into the amount.
    Label_SpaceHint = label("Label_SpaceHint", u"انتقال مانده= Space"_s, panel);
    Label_SpaceHint->setVisible(!m_detail);
    grid->addWidget(Label_SpaceHint, 1, 3);
    Label_Explan = label("Label_Explan", u"توضیح:"_s, panel);
    Ed_Explan = edit("Ed_Explan", panel, 100);
    grid->addWidget(Label_Explan, 2, 0);
    grid->addWidget(Ed_Explan, 2, 1, 1, 5);
    return panel;
}

QWidget *CashSheetForm::buildButtons()
{
    Panel_App = new QWidget(this);
    Panel_App->setObjectName(u"Panel_App"_s);
    auto *row = new QHBoxLayout(Panel_App);
    row->setContentsMargins(0, 0, 0, 0);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, Panel_App);
    Bit_Save = button("Bit_Save", u"ذخیره F5"_s, Panel_App);
    Bit_Cancel = button("Bit_Cancel", u"انصراف Esc"_s, Panel_App);
    Bit_New = button("Bit_New", u"جديد F4"_s, Panel_App);
    Bit_Print = button("Bit_Print", u"چاپ F11"_s, Panel_App);
    Bit_Edit = button("Bit_Edit", u"ويرايش F2"_s, Panel_App);
    Bit_PrintMulti = button("Bit_PrintMulti", u"سند حسابداری"_s, Panel_App);
    for (QPushButton *b : {Bit_New, Bit_Edit, Bit_Save, Bit_Cancel, Bit_Print, Bit_PrintMulti, Bit_Exit})
        row->addWidget(b);
    row->addStretch(1);
    // The bundle from controls() does not name Bit_PrintMulti, so its state is copied from
    // Bit_Print after the steps that run the engine.
    const auto followPrint = [this] { Bit_PrintMulti->setEnabled(Bit_Print->isEnabled()); };
    connect(Bit_New, &QPushButton::clicked, this, [this, followPrint] {
        if (!ensureContext())
            return;
        // The automatic account is filled in after the engine's step, because a load during that
        // step clears the header edits.
        EntryFormEngine(*m_ctx).PRO_BitNew_SaveDoc(controls(), m_state);
        presetHeader();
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
            EntryFormEngine(*m_ctx).PRO_BitCancel_SaveDoc(controls(), Id_InputDoc, true);
        followPrint();
    });
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(Bit_Print, &QPushButton::clicked, this, &CashSheetForm::printSheet);
    connect(Bit_PrintMulti, &QPushButton::clicked, this, &CashSheetForm::printVoucher);
    return Panel_App;
}

QWidget *CashSheetForm::buildHidden()
{
    // This panel keeps the sheet's working values as text, out of the user's sight. firstShow
    // reads the id, the edit switch, the kind and the menu code from it once, so an opener must
    // write them before the form is first shown.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    auto *row = new QHBoxLayout(Panel1);
    Ed_IdMain = edit("Ed_IdMain", Panel1);
    Ed_TsEdit = edit("Ed_TsEdit", Panel1);
    Ed_Id_InputDoc = edit("Ed_Id_InputDoc", Panel1);
    Ed_FormNUpMenu = edit("Ed_FormNUpMenu", Panel1);
    Ed_IDWokInput = edit("Ed_IDWokInput", Panel1);
    Ed_Free = edit("Ed_Free", Panel1);
    Ed_IDAcc4GroupAccTafsili = edit("Ed_IDAcc4GroupAccTafsili", Panel1);
    for (QLineEdit *e : {Ed_IdMain, Ed_TsEdit, Ed_Id_InputDoc, Ed_FormNUpMenu, Ed_IDWokInput, Ed_Free,
                         Ed_IDAcc4GroupAccTafsili})
        row->addWidget(e);
    // The edits of the detail header that hold ids and switches are parked here, so they exist for
    // reading and writing without showing in the header.
    if (m_detail) {
        Ed_DecisiveNum = edit("Ed_DecisiveNum", Panel1);
        for (QLineEdit *e : {Ed_IdAcc4_Tafsili, Ed_IDAcc4_GroupTafsili, Ed_Ts4Tafsili_GroupTafsili, Ed_DecisiveNum})
            row->addWidget(e);
    } else {
        Ed_IdAcc = edit("Ed_IdAcc", Panel1);
        row->addWidget(Ed_IdAcc);
    }
    Bit_ConfigAll = button("Bit_ConfigAll", u"Config"_s, Panel1);
    Bit_AddNullRow = button("Bit_AddNullRow", u"AddNullRow"_s, Panel1);
    row->addWidget(Bit_ConfigAll);
    row->addWidget(Bit_AddNullRow);
    // The engine receives these two buttons as Bit_Config and Bit_AddNullRow, so a click from
    // there can load the sheet or add a line although the user does not see them.
    connect(Bit_ConfigAll, &QPushButton::clicked, this, &CashSheetForm::load);
    connect(Bit_AddNullRow, &QPushButton::clicked, this, &CashSheetForm::addBlankRow);
    // Label_IDMain is made later, in buildHeader; nothing writes Ed_IdMain between the two, so the
    // label exists when the first text arrives.
    connect(Ed_IdMain, &QLineEdit::textChanged, this, [this](const QString &text) { Label_IDMain->setText(text); });
    Panel1->hide();
    return Panel1;
}

// The eight columns, with the titles of the kind.
void CashSheetForm::setColumns()
{
    // The table is bound once and later calls just lay out the columns again. firstShow and
    // closeEvent take a grid without a table as one that has no layout to restore or save.
    if (!DBGrid_CashBank->table())
        DBGrid_CashBank->setTable(&m_table);
    GridColumn fee = column(u"Fee"_s, u"مبلغ"_s, 150);
    fee.DisplayFormat = u"###,"_s;
    fee.FooterKind = GridColumn::Footer::Sum;
    fee.Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Like the first column this one is read only. Both are filled by a pick through m_lines, so
    // the shown name and the stored id change together.
    GridColumn name = column(m_detail ? u"NameTafsili"_s : u"AccDesc"_s, CashSheetKinds::secondTitle(Id_InputDoc, m_detail),
                             m_detail ? 150 : 300, true);
    DBGrid_CashBank->setGridColumns(
        {column(firstField(), CashSheetKinds::firstTitle(Id_InputDoc, m_detail),
                m_detail ? 150 : 70, true),
         name, fee, column(u"Explanation"_s, u"شرح"_s, 300), column(u"CodeCostCentral"_s, u"مرکز هزینه|شماره"_s, 60, true),
         column(u"NameCostCentral"_s, u"مرکز هزینه|نام"_s, 100, true),
         column(u"CodeProjectCentral"_s, u"پروژه|شماره"_s, 60, true),
         column(u"NameProjectCentral"_s, u"پروژه|نام"_s, 100, true)});
    DBGrid_CashBank->setFooterVisible(true);
}

// The bundle is built anew for each engine call and holds pointers, so what the engine does to it
// acts on the live form.
EntryFormControls CashSheetForm::controls() const
{
    // The method changes nothing itself, but the engine needs writable pointers to the widgets and
    // the table.
    auto *self = const_cast<CashSheetForm *>(this);
    EntryFormControls c;
    c.FormObj = self;
    c.Panel_ForDoc = Panel_Work;
    c.Panel_ForApp = Panel_App;
    c.MaskDate = MaskDate;
    c.Edt_PaperNum = Ed_PaperNum;
    c.Edt_Shakh = m_detail ? Ed_ShakhTafsili : Ed_Shakh;
    c.DBGrid_4Doc = DBGrid_CashBank;
    c.Bit_Exit = Bit_Exit;
    c.Bit_Print = Bit_Print;
    c.Bit_Save = Bit_Save;
    c.Bit_Cancel = Bit_Cancel;
    c.Bit_Edit = Bit_Edit;
    c.Bit_New = Bit_New;
    c.Bit_Config = Bit_ConfigAll;
    c.Bit_AddNullRow = Bit_AddNullRow;
    c.Label_ReView = Label_ReView;
    c.Label_CaptWorkerAcc = Label_CaptWorkerAcc;
    c.Label_DescAcc = Label_DescAcc;
    c.Label_AlphaFee = Label_AlphaFee;
    // isVisibleTo asks whether the edit would show together with the form, so the answer holds
    // even while the window is not on screen. With the paper number switched off in the settings
    // the focus goes to the date.
    c.FocusObj = Ed_PaperNum->isVisibleTo(self) ? static_cast<QWidget *>(Ed_PaperNum) : MaskDate;
    c.Ed_Explan = Ed_Explan;
    c.MemTable_Doc = const_cast<MemoryTable *>(&m_table);
    return c;
}

bool CashSheetForm::ensureContext()
{
    // The context is made at the first need and then kept. If the maker gives null, the next call
    // tries again, so callers have to test the answer before they use m_ctx.
    if (!m_ctx && m_contextMaker)
        m_ctx = m_contextMaker();
    return bool(m_ctx);
}

void CashSheetForm::tell(const QString &text)
{
    // Without a message hook the text is dropped, so a caller has to signal the refusal through
    // its return value as well.
    if (m_prompts.message)
        m_prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

void CashSheetForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    // Set before firstShow runs, so that a show event arriving meanwhile does not start the set-up
    // a second time. A form hidden and shown again keeps its sheet.
    m_shown = true;
    firstShow();
}

// The named values the opener wrote decide the kind, the menu code and
// whether a stored sheet opens for editing.
void CashSheetForm::firstShow()
{
    Panel1->hide();
    // A code that is not above 0 falls back to the default. The layout is restored and later saved
    // under this same code.
    FormNUpMenu = numberIn(Ed_FormNUpMenu) > 0 ? int(numberIn(Ed_FormNUpMenu)) : kDefaultMenuCode;
    Id_InputDoc = int(numberIn(Ed_Id_InputDoc));
    m_state.ID_Input = Id_InputDoc;
    m_header.kind = Id_InputDoc;
    m_header.detailMode = m_detail;
    const qint64 id = numberIn(Ed_IdMain);
    // A stored sheet opens just when both values say so: id 57 with a 1 in Ed_TsEdit gives
    // Ts_NewDoc false and IDDoc_4Work 57, while id 57 with a 0 there starts a new sheet with id 0.
    m_state.Ts_NewDoc = !(id > 0 && numberIn(Ed_TsEdit) == 1);
    m_state.IDDoc_4Work = m_state.Ts_NewDoc ? 0 : id;
    // The kind must be set by now, since the settings and the column titles are chosen by it. The
    // settings also decide whether the paper number shows, which controls() looks at for the
    // focus.
    applySettings();
    setColumns();
    PRO_CleanObject();
    if (!ensureContext())
        return;
    EntryFormEngine(*m_ctx).PRO_OnShow_InForm_SaveDoc(controls(), m_state, m_state.Ts_NewDoc, false, 0, false);
    Label_CaptWorkerAcc->setText(CashSheetKinds::headerCaption(Id_InputDoc));
    Bit_PrintMulti->setEnabled(Bit_Print->isEnabled());
    // Read before the automatic new sheet below, whose button handler fills the header from these
    // values.
    readAutoAccount();
    if (m_state.Ts_NewDoc && TSetting4_ThisCashBank.AutoNewDoc == kOn)
        Bit_New->click();
    // This comes after the automatic new sheet, since a load started by it sets the grid columns
    // again.
    FormSettings(m_hub.environment(), quint32(FormNUpMenu), FormNUpMenu)
        .restore(this, DBGrid_CashBank->table() ? DBGrid_CashBank : nullptr);
}

// Each sheet keeps the settings of its own kind, read when it is shown.
void CashSheetForm::applySettings()
{
    // Without a reader the sheet works with default-constructed settings.
    TSetting4_ThisCashBank = m_settingsReader ? m_settingsReader(Id_InputDoc, int(m_hub.environment().details().UserID))
                                  : TSettingWorkDoc();
    // Hiding a field does not take it out of the sheet: load still fills the paper number and the
    // explanation and save still reads them, so a stored value survives an edit in which it was
    // not shown.
    Label_PaperNum->setVisible(TSetting4_ThisCashBank.ShowPaperNum == kOn);
    Ed_PaperNum->setVisible(TSetting4_ThisCashBank.ShowPaperNum == kOn);
    MaskDate->setReadOnly(false);
    Check_ViewAcc->setVisible(TSetting4_ThisCashBank.ShowRemainAcc == kOn);
    Label_ViewAccFee->setVisible(TSetting4_ThisCashBank.ShowRemainAcc == kOn);
    Label_Explan->setVisible(TSetting4_ThisCashBank.ShowDesc == kOn);
    Ed_Explan->setVisible(TSetting4_ThisCashBank.ShowDesc == kOn);
}

// The user's automatic account of the kind's unit: the cash box for the
// cash kinds (plain form), the cash box or the banks (detail form).
void CashSheetForm::readAutoAccount()
{
    // m_ctx is used without a test here; firstShow calls this after ensureContext has succeeded.
    AccAutoLookup lookup(*m_ctx);
    if (!m_detail) {
        // A bank kind in the plain form gets 0, which makes presetHeader leave the account to the
        // user.
        IDAcc4_AutoWork = CashSheetKinds::isBank(Id_InputDoc)
                              ? 0
                              : lookup.PRO_GetAccAuto(0, 0, 1, quint32(m_ctx->app.UserID), true);
        return;
    }
    qint32 acc = 0;
    lookup.PRO_GetAccAutoNew(CashSheetKinds::autoUnit(Id_InputDoc), 0, acc, IdAcc4_AutoTafsili, NameAcc4_AutoWork,
                             NameAcc4_AutoTafsili, Ts4Tafsili_AutoWork, true);
    // The lookup fills a signed number, and a negative one is turned into 0 before it goes into
    // the unsigned id.
    IDAcc4_AutoWork = quint32(qMax(0, acc));
}

void CashSheetForm::presetHeader()
{
    if (!m_detail) {
        if (IDAcc4_AutoWork > 0)
            useHeaderAccount(IDAcc4_AutoWork);
        return;
    }
    // The edits are written directly and not through useHeaderAccount, as the lookup has already
    // supplied the id, the name and the switch.
    Ed_IDAcc4_GroupTafsili->setText(QString::number(IDAcc4_AutoWork));
    Ed_NameAcc4_GroupTafsili->setText(NameAcc4_AutoWork);
    // An automatic detail account turns the switch on: with IdAcc4_AutoTafsili 412 the edit gets
    // 11, with 0 it gets the switch the lookup returned. save reads an 11 here as needing a detail
    // account.
    Ed_Ts4Tafsili_GroupTafsili->setText(IdAcc4_AutoTafsili > 0 ? u"11"_s : QString::number(Ts4Tafsili_AutoWork));
    // The detail account itself starts at 0 with blank texts, for the user to pick.
    Ed_IdAcc4_Tafsili->setText(u"0"_s);
    Ed_ShakhTafsili->clear();
    Ed_NameAcc4_Tafsili->clear();
}

void CashSheetForm::PRO_CleanObject()
{
    Ed_IDWokInput->clear();
    Ed_Explan->clear();
    Label_ViewAccFee->setText(u"0"_s);
    Label_Address->setText(u"---"_s);
    Label_Tel->setText(u"---"_s);
}

// Fills the form from m_state: the header edits are emptied, the lines are fetched, and a stored
// sheet then gets its header from loadHeader. Whoever calls it must have set Ts_NewDoc and
// IDDoc_4Work first.
void CashSheetForm::load()
{
    // Reset before anything can fail, so a new sheet does not inherit the lock of the sheet shown
    // before and addBlankRow works again.
    Ts4InpUnit_Other = false;
    for (QLineEdit *e : {Ed_PaperNum, Ed_IdAcc, Ed_Shakh, Ed_Name, Ed_DescAcc, Ed_Explan, Ed_IDAcc4_GroupTafsili,
                         Ed_NameAcc4_GroupTafsili, Ed_IdAcc4_Tafsili, Ed_ShakhTafsili, Ed_NameAcc4_Tafsili,
                         Ed_DescTafsili})
        if (e)
            e->clear();
    // The working date is the starting value; loadHeader replaces it with the stored date of an
    // existing sheet.
    MaskDate->setText(m_hub.environment().details().Tarikh_Main);
    Label_DocID->setText(u"0"_s);
    // A leftover id from the last sheet would make the call below ask for that sheet's lines.
    if (m_state.Ts_NewDoc)
        m_state.IDDoc_4Work = 0;
    try {
        m_table.load(m_hub.environment().connection().call(
            u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, m_state.IDDoc_4Work},
                                     {u"@InpUnitCode"_s, 0},
                                     {u"@IdInpUnit"_s, 0},
                                     {u"@IDRow_4Sel"_s, QString()},
                                     {u"@YearsID_In"_s, int(m_hub.environment().details().YearsID)}}));
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, true, u"Loading the sheet lines failed"_s, u"Bit_ConfigAllClick"_s);
        // The steps below count on freshly loaded lines, so they are skipped; the header edits
        // stay cleared.
        return;
    }
    setColumns();
    if (!m_state.Ts_NewDoc) {
        // Lines that were made elsewhere lock the sheet against new blank lines, which addBlankRow
        // tests.
        Ts4InpUnit_Other = m_lines.anyMadeElsewhere();
        loadHeader();
    }
    // The cursor goes to the first line so that the balance shown by refreshAlphaFee belongs to
    // it.
    m_table.First();
    refreshAlphaFee();
}

void CashSheetForm::loadHeader()
{
    m_records.documents.PRO_Get_1MainRowChek(0, int(m_state.IDDoc_4Work));
    // r refers to the shared record, which the next read overwrites. The voucher id is therefore
    // copied into IDMnDoc_4WorkOnIt for a later save.
    const TMainAndRow_ChekLv01 &r = m_records.documents.MainAndRow_ChekLv01;
    const QString id = QString::number(m_state.IDDoc_4Work);
    Ed_IdMain->setText(id);
    Ed_IDWokInput->setText(id);
    Ed_PaperNum->setText(r.PaperNum);
    MaskDate->setText(r.DocDate);
    // The account is set before the detail account that belongs to it. The sheet's own description
    // is written after both, so it replaces whatever those steps may have put in the edit.
    useHeaderAccount(quint32(r.Mn_IdAcc));
    if (m_detail) {
        useHeaderTafsili(quint32(r.Mn_IdTafsili));
        Ed_DescTafsili->setText(r.Mn_AccDesc);
    } else {
        Ed_DescAcc->setText(r.Mn_AccDesc);
    }
    Ed_Explan->setText(r.Mn_Explanation);
    IDMnDoc_4WorkOnIt = r.ID_Doc;
    Label_DocID->setText(QString::number(r.ID_Doc));
}

void CashSheetForm::useHeaderAccount(quint32 accountId)
{
    if (m_detailHeader) {
        m_detailHeader->useAccount(accountId);
        return;
    }
    AccountRecord &record = m_hub.record();
    // Id 0 or an account that cannot be read empties the three edits and sets the balance to 0, so
    // no part of the account shown before stays behind.
    const bool read = accountId > 0 && record.loadAccount(accountId);
    const TMain1Acc &acc = record.Main1Acc;
    Ed_IdAcc->setText(read ? QString::number(acc.IdAcc) : QString());
    Ed_Shakh->setText(read ? QString::number(acc.ShakhesAcc) : QString());
    Ed_Name->setText(read ? acc.Nm4Acc : QString());
    Label_ViewAccFee->setText(read ? acc.StatusBedBes : u"0"_s);
}

void CashSheetForm::useHeaderTafsili(quint32 tafsiliId)
{
    if (m_detailHeader)
        m_detailHeader->useTafsili(tafsiliId);
}

void CashSheetForm::addBlankRow()
{
    // A sheet with lines made elsewhere takes no further ones by hand, and without an active table
    // there is nothing to append to.
    if (Ts4InpUnit_Other || !m_table.Active())
        return;
    m_lines.appendBlank(Id_InputDoc, m_state.IDDoc_4Work, m_hub.environment().details().Tarikh_Main);
    // The cursor goes to the account column, where the next key can open the picker.
    DBGrid_CashBank->setCurrentField(firstField());
}

void CashSheetForm::refreshAlphaFee()
{
    // The text is worked out from the kind, the number of lines and their total, so a step that
    // changes a line or an amount has to call this afterwards.
    Label_AlphaFee->setText(AlphaFeeText::text(Id_InputDoc, m_lines.count(), m_lines.total()));
    if (!m_detail && m_table.Active() && !m_table.IsEmpty()) {
        // The balance is that of the current line. The English locale groups the digits, so
        // 1250000 shows as 1,250,000.
        DBNumEdit_StatusAcc->setText(QLocale(QLocale::English).toString(
            MemoryTable::wholeNumberOf(m_table.value(u"RemainFee"_s))));
        RzDBLabel_StatusStr->setText(m_table.value(u"RemainStr"_s).toString());
    }
}

bool CashSheetForm::columnShown(const QString &field) const
{
    // A hidden column and an unknown field both answer false, which lets Enter pass over the
    // centre columns that are not shown.
    for (const GridColumn &c : DBGrid_CashBank->gridColumns())
        if (c.FieldName.compare(field, Qt::CaseInsensitive) == 0)
            return c.Visible;
    return false;
}

qint64 CashSheetForm::balanceOf(quint32 accountId)
{
    // The call leaves its result in the hub's shared record, so the balance is taken from there at
    // once, before other account work can replace it.
    m_hub.record().PRO_GetStr_StatusBedBesAcc(accountId, u"1300/01/01"_s, u"1500/01/01"_s, 0, 0);
    return m_hub.record().RemainAcc4Out;
}

void CashSheetForm::chooseLineAccount(quint32 accountId)
{
    // The account is loaded just when there is a line to take it; an id that cannot be read leaves
    // the line as it was.
    if (!m_table.Active() || m_table.IsEmpty() || !m_hub.record().loadAccount(accountId))
        return;
    // A copy and not a reference, because balanceOf works on the same shared record and could
    // change it before the line is filled.
    const TMain1Acc acc = m_hub.record().Main1Acc;
    // The detail form shows no balance and moves none into the amount, so it is spared the query.
    const qint64 balance = m_detail ? 0 : balanceOf(accountId);
    m_lines.useAccount({acc.IdAcc, acc.ShakhesAcc, acc.Nm4Acc, acc.Ts4Tafsili, acc.CostCentral, acc.ProjectCentral},
                       m_detail, balance);
    refreshAlphaFee();
    // An account that takes a detail account sends the cursor there in the detail form; otherwise
    // it goes straight to the amount.
    DBGrid_CashBank->setCurrentField(m_detail && acc.Ts4Tafsili == kOn ? u"NameTafsili"_s : u"Fee"_s);
}

void CashSheetForm::chooseLineCentre(int group, quint32 id)
{
    const TMain1WorkCentral &c = m_records.detailAccounts.Main1WorkCentral;
    // The shared record counts just when it holds the chosen id. Otherwise the line gets the id
    // with code 0 and an empty name, and not the name of some other centre.
    m_lines.useCentre(group, id, c.Id == id ? c.CodeAcc : 0, c.Id == id ? c.NameAcc : QString());
    DBGrid_CashBank->setFocus();
    // A chosen project ends the line, and so does a cost centre while the project column is
    // hidden. With that column shown, a cost centre leads on to it.
    if (group == kProject || !columnShown(u"CodeProjectCentral"_s))
        PRO_Go2_FinalWorkRow();
    else
        DBGrid_CashBank->setCurrentField(u"CodeProjectCentral"_s);
}

void CashSheetForm::PRO_ShowAccGrid(const QString &keyText)
{
    AccountHub::PickRequest request;
    request.left = x();
    request.top = y() + DBGrid_CashBank->y();
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    // The flag tells whether a row was chosen. After a cancelled pick the record may still hold an
    // earlier account, which must not get into the line.
    if (m_hub.SelectNewRow_From_ViewForms)
        chooseLineAccount(m_hub.record().Main1Acc.IdAcc);
}

void CashSheetForm::PRO_ShowMainTafsili(const QString &keyText)
{
    const qint64 acc = MemoryTable::wholeNumberOf(m_table.value(u"Id_Acc"_s));
    // The picker opens for a line that has an account whose switch is 11; in other cases the
    // cursor just moves on.
    if (m_pickers && acc > 0 && MemoryTable::wholeNumberOf(m_table.value(u"Ts4Tafsili"_s)) == kOn) {
        // The account goes in as a list between commas, so account 412 is passed as ",412,".
        m_pickers->PRO_Views_MainTafsili(x(), y() + DBGrid_CashBank->y(), u","_s + QString::number(acc) + u","_s, 0,
                                         0, 0, 1, 0, kOn, 0, 10, QString(), 0, keyText);
        if (m_hub.SelectNewRow_From_ViewForms) {
            const TMain1Tafsili &t = m_records.detailAccounts.Main1Tafsili;
            m_lines.useTafsili(t.IdAcc, t.CodeAcc, t.NameFull);
        }
    }
    // Reached whether a detail account was chosen, the pick was cancelled or the picker did not
    // open, so the cursor moves on to the amount in each case.
    DBGrid_CashBank->setCurrentField(u"Fee"_s);
}

// Under forcing, the picker opens only for an account that takes the
// dimension; without forcing, for any account.
void CashSheetForm::PRO_ShowMainWorkCentral(int group)
{
    // A line without an account name has nothing a centre could be attached to.
    if (!m_pickers || m_table.value(u"AccDesc"_s).toString().trimmed().isEmpty())
        return;
    const bool cost = group == kCostCentre;
    const int forced = cost ? m_hub.Setting4_Acc.IdGroup7_Ts4ForceUseInAccDoc
                            : m_hub.Setting4_Acc.IdGroup6_Ts4ForceUseInAccDoc;
    // CostCentral and ProjectCentral in the line are switches taken over from its account; the
    // chosen centre itself shows in the Code and Name fields. With forcing at 11 and the switch at
    // 0 nothing opens.
    const qint64 takes = MemoryTable::wholeNumberOf(m_table.value(cost ? u"CostCentral"_s : u"ProjectCentral"_s));
    if (forced == kOn && takes != kOn)
        return;
    m_pickers->PRO_Views_MainWorkCentral(x() + 600, y() + DBGrid_CashBank->y(), group, 1, 0, 0, 1, 0, kOn);
    if (m_hub.SelectNewRow_From_ViewForms)
        chooseLineCentre(group, m_records.detailAccounts.Main1WorkCentral.Id);
}

void CashSheetForm::pickHeaderAccount(const QString &keyText)
{
    if (m_detailHeader) {
        // A cancelled pick keeps the focus where it was.
        if (!m_detailHeader->pickAccount(keyText, pos()))
            return;
        // Qt ignores setFocus on a disabled widget, which would leave the keys in the account
        // edit, so a disabled detail edit is passed over in favour of the grid.
        if (m_detailHeader->needsTafsili() && Ed_ShakhTafsili->isEnabled())
            Ed_ShakhTafsili->setFocus();
        else
            DBGrid_CashBank->setFocus();
        return;
    }
    AccountHub::PickRequest request;
    request.left = x();
    request.top = y();
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    if (!m_hub.SelectNewRow_From_ViewForms)
        return;
    useHeaderAccount(m_hub.record().Main1Acc.IdAcc);
    Ed_DescAcc->setFocus();
}

void CashSheetForm::pickHeaderTafsili(const QString &keyText)
{
    if (m_detailHeader && m_detailHeader->pickTafsili(keyText, pos()))
        Ed_DescTafsili->setFocus();
}

// The line being typed is posted before a key that leaves it.
bool CashSheetForm::postRow()
{
    // On a false answer gridKey swallows Enter and Down, which keeps the cursor on the line until
    // it can be posted.
    return postEditedRow(m_table, [this](const QString &text) { tell(text); });
}

QString CashSheetForm::firstField() const
{
    // gridEnter, gridKey and pickInColumn compare these names with regard to case, so the spelling
    // "nameacc" must stay the same in all of them.
    return m_detail ? u"nameacc"_s : u"Shakhes"_s;
}

// The current line has an account and an amount above 0; a bad line is
// reported and the cursor goes back to its first column.
bool CashSheetForm::PRO_TsValuesRow(bool ShowError)
{
    if (m_lines.currentIsValid())
        return true;
    if (ShowError) {
        tell(u"داده های ردیف نادرست ایت"_s);
        DBGrid_CashBank->setCurrentField(firstField());
    }
    return false;
}

// Leaves a finished line: a new one after the last, else the next one.
void CashSheetForm::PRO_Go2_FinalWorkRow()
{
    const QString first = firstField();
    // A line that is not valid is not left, and no new one is started behind it.
    if (!PRO_TsValuesRow(true)) {
        refreshAlphaFee();
        return;
    }
    // On the last line addBlankRow normally supplies the next one. When the lines were made
    // elsewhere it adds none, and the cursor returns to the first column of the same line.
    if (m_lines.currentIsLast())
        addBlankRow();
    else
        m_table.Next();
    DBGrid_CashBank->setCurrentField(first);
    refreshAlphaFee();
}

// Moves Enter along the line: a filled account leads to the amount, the amount to the explanation,
// then to the centre columns that are shown, and from the last of them to the next line. The
// answer is true on each path, so the grid does not move the cursor by itself.
bool CashSheetForm::gridEnter(const QString &field)
{
    const QString value = m_table.value(field).toString().trimmed();
    // A 0 counts as empty, so an account code or an amount of 0 does not pass as entered.
    const bool filled = !value.isEmpty() && value != u"0"_s;
    const bool first = field == u"Shakhes"_s || field == u"nameacc"_s;
    const bool second = field == u"AccDesc"_s || field == u"NameTafsili"_s;
    if (!filled && first) {
        PRO_ShowAccGrid(QString());
        return true;
    }
    if (!filled && second) {
        m_detail ? PRO_ShowMainTafsili(QString()) : PRO_ShowAccGrid(QString());
        return true;
    }
    if (first || second) {
        DBGrid_CashBank->setCurrentField(u"Fee"_s);
    } else if (field == u"Fee"_s) {
        // Without an amount Enter changes nothing and the cursor stays in the cell.
        if (filled)
            DBGrid_CashBank->setCurrentField(u"Explanation"_s);
    } else if (field == u"Explanation"_s) {
        // Each test looks for the nearest centre column still shown; with both hidden the
        // explanation is the last cell of the line.
        if (columnShown(u"CodeCostCentral"_s))
            DBGrid_CashBank->setCurrentField(u"CodeCostCentral"_s);
        else if (columnShown(u"CodeProjectCentral"_s))
            DBGrid_CashBank->setCurrentField(u"CodeProjectCentral"_s);
        else
            PRO_Go2_FinalWorkRow();
    } else if (field.endsWith(u"CostCentral"_s) && columnShown(u"CodeProjectCentral"_s)) {
        DBGrid_CashBank->setCurrentField(u"CodeProjectCentral"_s);
    } else {
        PRO_Go2_FinalWorkRow();
    }
    return true;
}

// True swallows the key and false leaves it to the grid. The tests run from the general to the
// particular: account tools, other modifiers, keys for whole lines, then keys whose meaning
// depends on the column. eventFilter calls this just while the table has a line.
bool CashSheetForm::gridKey(QKeyEvent *key)
{
    if (m_accountTools->ctrlKeyOn(*key, lineAccount()))
        return true;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int k = key->key();
    const QString field = DBGrid_CashBank->currentFieldName();
    const bool first = field == u"Shakhes"_s || field == u"nameacc"_s;
    const bool second = field == u"AccDesc"_s || field == u"NameTafsili"_s;
    // Matching the end of the name catches both columns of a pair, so CodeCostCentral and
    // NameCostCentral give the same group.
    const int group = field.endsWith(u"CostCentral"_s) ? kCostCentre
                      : field.endsWith(u"ProjectCentral"_s) ? kProject : 0;
    const qint64 acc = MemoryTable::wholeNumberOf(m_table.value(u"Id_Acc"_s));
    if (k == Qt::Key_F8) {
        if (!m_table.IsEmpty()) {
            // A line still being typed is posted first, so the deletion does not meet an open
            // edit. The result is not looked at, since the line goes anyway.
            postRow();
            m_table.Delete();
            // An empty table gets no grid keys from eventFilter, so the last line's deletion is
            // followed by a blank one to type in.
            if (m_table.IsEmpty())
                addBlankRow();
            refreshAlphaFee();
        }
        return true;
    }
    // Swallowed, so that new lines come through addBlankRow with the kind, sheet id and date it
    // passes.
    if (k == Qt::Key_Insert)
        return true;
    // Up on the first line leaves the grid for the header account in the plain form; in the detail
    // form the cursor stays.
    if (k == Qt::Key_Up && m_table.RecNo() <= 1) {
        if (!m_detail)
            Ed_Shakh->setFocus();
        return true;
    }
    if (k == Qt::Key_Down) {
        // Down on a line without an account is swallowed, which stops blank lines from piling up.
        if (postRow() && acc > 0)
            PRO_Go2_FinalWorkRow();
        return true;
    }
    // If the line cannot be posted, Enter is swallowed and the cursor stays.
    if (isEnter(k))
        return !postRow() || gridEnter(field);
    // In the account columns these keys pick anew instead of erasing text. On a centre the first
    // press clears the one that is set, and a press on a cleared one opens the picker. In the
    // amount and the explanation they go to the grid as ordinary editing.
    if (k == Qt::Key_Backspace || k == Qt::Key_Delete) {
        if (first || (second && !m_detail && m_table.value(u"AccDesc"_s).toString().trimmed().isEmpty()))
            PRO_ShowAccGrid(QString());
        else if (second && m_detail)
            PRO_ShowMainTafsili(QString());
        else if (group != 0)
            m_lines.hasCentre(group) ? m_lines.clearCentre(group) : PRO_ShowMainWorkCentral(group);
        else
            return false;
        return true;
    }
    // The form is laid out from right to left, so Left is the way forward through the columns. It
    // opens the picker for a missing account or detail account before the cursor can move past it.
    if (k == Qt::Key_Left) {
        if ((first || (second && !m_detail)) && acc < 1) {
            PRO_ShowAccGrid(QString());
            return true;
        }
        if (second && m_detail && MemoryTable::wholeNumberOf(m_table.value(u"IDTafsili"_s)) < 1) {
            PRO_ShowMainTafsili(QString());
            return true;
        }
        // An amount of 0 or less holds the cursor in its cell; in other columns the grid moves as
        // usual.
        return field == u"Fee"_s && MemoryTable::wholeNumberOf(m_table.value(u"Fee"_s)) <= 0;
    }
    if (field == u"Fee"_s) {
        // The plus sign is a command on the line's amount and is not typed into it.
        if (key->text() == u"+"_s) {
            m_lines.thousandsOnCurrent();
            refreshAlphaFee();
            return true;
        }
        if (k == Qt::Key_Space) {
            // In the detail form Space is swallowed without effect, in step with the hint that is
            // hidden there.
            if (!m_detail) {
                m_lines.balanceIntoAmount();
                refreshAlphaFee();
            }
            return true;
        }
        const QString text = key->text();
        // A printable character other than a digit or a dot is swallowed: 7 reaches the cell and x
        // does not. Keys without printable text, such as the arrows, go on to the grid.
        return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isDigit() && text != u"."_s;
    }
    // The typed text becomes the picker's search text. The explanation has no picker, so the
    // answer is false and the character is typed into the cell.
    return opensPicker(*key) && pickInColumn(field, key->text());
}

// The picker of a column: the account, the detail account (detail form) or
// the account again while the line has none (plain form), the cost centre
// or the project; answers whether the column has one.
bool CashSheetForm::pickInColumn(const QString &field, const QString &keyText)
{
    const bool first = field == u"Shakhes"_s || field == u"nameacc"_s;
    const bool second = field == u"AccDesc"_s || field == u"NameTafsili"_s;
    const int group = field.endsWith(u"CostCentral"_s) ? kCostCentre
                      : field.endsWith(u"ProjectCentral"_s) ? kProject : 0;
    // Once a plain line has its account, the name column offers no picker and the answer is false.
    // The centre picker takes no search text, so keyText serves the other two.
    if (first || (second && !m_detail && lineAccount() < 1))
        PRO_ShowAccGrid(keyText);
    else if (second && m_detail)
        PRO_ShowMainTafsili(keyText);
    else if (group != 0)
        PRO_ShowMainWorkCentral(group);
    else
        return false;
    return true;
}

bool CashSheetForm::headerKey(QObject *watched, QKeyEvent *key)
{
    const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
    // Backspace and Delete carry control characters, which do not count as printable, so they are
    // named here; they open the picker with an empty search text.
    const bool opener = printable || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
    // The edits of the other mode are null and therefore match no watched object.
    if (watched == Ed_Shakh || watched == Ed_Name || watched == Ed_NameAcc4_GroupTafsili) {
        // In the detail form Enter on an empty account name opens the picker too; with a name in
        // place it falls through to the focus step below.
        if (opener || (watched == Ed_NameAcc4_GroupTafsili && isEnter(key->key())
                       && Ed_NameAcc4_GroupTafsili->text().isEmpty())) {
            pickHeaderAccount(printable ? key->text() : QString());
            return true;
        }
    }
    if ((watched == Ed_ShakhTafsili || watched == Ed_NameAcc4_Tafsili) && opener) {
        pickHeaderTafsili(printable ? key->text() : QString());
        return true;
    }
    if (isEnter(key->key()) || key->key() == Qt::Key_Down) {
        // These edits end the header and lead into the grid; from the others the focus follows the
        // tab order.
        if (watched == Ed_Explan || watched == Ed_DescAcc || watched == Ed_DescTafsili)
            DBGrid_CashBank->setFocus();
        else
            focusNextChild();
        return true;
    }
    if (key->key() == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    return false;
}

// Ctrl+F2, Ctrl+Insert and Ctrl+F5 in the header's account edits: the
// tools of the header menu, on the ledger account (plain form) or the
// detail account (detail form).
bool CashSheetForm::headerCtrlKey(QObject *watched, const QKeyEvent &key)
{
    if (!m_detail)
        return (watched == Ed_Shakh || watched == Ed_Name) && m_accountTools->ctrlKey(key);
    return m_detailHeader->ctrlKey(watched, key);
}

// A click in the header account's index or name edit opens its picker, as
// a key would, with no search text.
bool CashSheetForm::headerClick(QObject *watched)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    // isEnabled also answers false when a parent panel is disabled, so a header that is locked as
    // a whole opens no picker on a click.
    if (!edit || !edit->isEnabled())
        return false;
    if (edit == Ed_Shakh || edit == Ed_Name || edit == Ed_NameAcc4_GroupTafsili)
        pickHeaderAccount(QString());
    else if (edit == Ed_ShakhTafsili || edit == Ed_NameAcc4_Tafsili)
        pickHeaderTafsili(QString());
    else
        return false;
    return true;
}

bool CashSheetForm::eventFilter(QObject *watched, QEvent *event)
{
    // The line being typed is posted when the focus leaves the grid, so a click on the save button
    // finds it in the table and the totals match.
    if (event->type() == QEvent::FocusOut && watched == DBGrid_CashBank && m_table.Active() && !m_table.IsEmpty()) {
        postRow();
        refreshAlphaFee();
    }
    // False lets the edit receive the press as well, after the picker call has returned.
    if (event->type() == QEvent::MouseButtonPress && headerClick(watched))
        return false;
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Form keys are tried first and work on an empty grid too; the grid's own keys need a current
    // line.
    if (watched == DBGrid_CashBank)
        return formKey(*key) || (m_table.Active() && !m_table.IsEmpty() && gridKey(key));
    // Combinations with Ctrl or Alt must not reach headerKey, where their text could open a picker
    // as if it had been typed.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return headerCtrlKey(watched, *key) || QWidget::eventFilter(watched, event);
    return headerKey(watched, key) || QWidget::eventFilter(watched, event);
}

void CashSheetForm::keyPressEvent(QKeyEvent *event)
{
    // Serves the keys that no child widget used up, for instance while the focus is on a button.
    if (!formKey(*event))
        QWidget::keyPressEvent(event);
}

// Form keys as the engine knows them (Windows codes); none while a
// modifier is held. They come before the grid's own keys, so F2, F4 and F5
// in the account column act on the sheet instead of opening the picker.
bool CashSheetForm::formKey(const QKeyEvent &event)
{
    static const QHash<int, int> kFormKeys{{Qt::Key_Escape, 27}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
                                           {Qt::Key_F2, 113},    {Qt::Key_F4, 115},     {Qt::Key_F5, 116},
                                           {Qt::Key_F11, 122}};
    const bool modified = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    int key = kFormKeys.value(event.key());
    // A key outside the table maps to 0 and is left alone: F5 becomes 116, F8 becomes 0 and goes
    // on to the grid.
    if (modified || key == 0 || !ensureContext())
        return false;
    EntryFormEngine(*m_ctx).PRO_KeyDown_InForm_SaveDoc(controls(), m_state, key, TSetting4_ThisCashBank.SaveFromGrid);
    Bit_PrintMulti->setEnabled(Bit_Print->isEnabled());
    // True is given whatever the engine did with the key, so a plain PgUp or PgDn does not also
    // scroll the grid.
    return true;
}

// Answers true once the sheet is stored. After that come the reload, the engine's return from
// entry mode, the printing and the next new sheet, and this order matters because each step works
// on what the one before left in the form.
bool CashSheetForm::save()
{
    const bool connected = ensureContext();
    // An empty text means there is nothing against saving.
    if (const QString refusal = SaveRefusal::ofDocument(connected, connected && m_table.Active()); !refusal.isEmpty()) {
        tell(refusal);
        return false;
    }
    m_header.kind = Id_InputDoc;
    // A new sheet goes in with both ids at 0, a stored one with its own id and that of its
    // voucher. After a successful save the ids are taken back from m_header.
    m_header.isNew = m_state.Ts_NewDoc;
    m_header.headerId = m_state.Ts_NewDoc ? 0 : m_state.IDDoc_4Work;
    m_header.voucherId = m_state.Ts_NewDoc ? 0 : IDMnDoc_4WorkOnIt;
    m_header.date = MaskDate->text();
    m_header.paperNum = Ed_PaperNum->text();
    m_header.explanation = Ed_Explan->text();
    if (m_detail) {
        m_header.account = numberIn(Ed_IDAcc4_GroupTafsili);
        m_header.tafsili = numberIn(Ed_IdAcc4_Tafsili);
        m_header.needsTafsili = Ed_Ts4Tafsili_GroupTafsili->text() == u"11"_s;
        m_header.accountName = Ed_NameAcc4_GroupTafsili->text();
        m_header.accountDesc = Ed_DescTafsili->text();
    } else {
        m_header.account = numberIn(Ed_IdAcc);
        m_header.accountIndex = Ed_Shakh->text();
        m_header.accountName = Ed_Name->text();
        m_header.accountDesc = Ed_DescAcc->text();
    }
    CashSheetSave sheet(*m_ctx);
    // The check is optional. It is wrapped so that it works on this form's edits and with the
    // state at the time it is called.
    if (m_ctx->paperNumCheck)
        sheet.setPaperNumberCheck([this] {
            m_ctx->paperNumCheck(this, Ed_IdMain, Ed_PaperNum, u"MainChek"_s, Id_InputDoc, m_state.Ts_NewDoc, QString());
        });
    // A refused save leaves the lines as the user typed them.
    const MemoryTable::Snapshot typed = m_table.snapshot();
    if (sheet.save(m_header, m_table) != CashSheetSave::Outcome::Saved) {
        // The save works on the table itself and may have changed lines before it refused.
        m_table.restore(typed);
        refreshAlphaFee();
        return false;
    }
    // Must come before load, which for a new sheet sets the id to 0 and would fetch no stored
    // header.
    m_state.Ts_NewDoc = false;
    m_state.IDDoc_4Work = m_header.headerId;
    IDMnDoc_4WorkOnIt = m_header.voucherId;
    // load does not clear this edit, so the printing below has the id even when the reload fails.
    Ed_IdMain->setText(QString::number(m_header.headerId));
    Ed_IDWokInput->setText(Ed_IdMain->text());
    load();
    EntryFormEngine(*m_ctx).PRO_BitCancel_SaveDoc(controls(), Id_InputDoc, false);
    // With ShowPrint at 11 the user is asked first, and a missing question hook counts as no. With
    // another value the sheet prints without asking.
    if (TSetting4_ThisCashBank.PrintAfterSave == kOn) {
        const bool print = TSetting4_ThisCashBank.ShowPrint != kOn
                           || (m_prompts.question
                               && m_prompts.question(u"برگه این عملیات چاپ شود"_s, u"چاپ"_s, u"خیر"_s, u"بله"_s,
                                                     mtConfirmation, 1)
                                      == mrOk);
        if (print)
            printSheet();
    }
    Bit_PrintMulti->setEnabled(Bit_Print->isEnabled());
    // The next sheet starts just when the buttons show that entry has ended: Save is off and New
    // is on.
    if (!Bit_Save->isEnabled() && Bit_New->isEnabled() && TSetting4_ThisCashBank.AutoNewDoc == kOn)
        Bit_New->click();
    return true;
}

void CashSheetForm::printSheet()
{
    // Without a print hook or a stored id the command does nothing.
    if (m_sheetPrint && !Ed_IdMain->text().trimmed().isEmpty())
        m_sheetPrint(numberIn(Ed_IdMain), TSetting4_ThisCashBank);
}

void CashSheetForm::printVoucher()
{
    const qint64 id = numberIn(Ed_IdMain);
    if (id <= 0 || !m_voucherPrint)
        return;
    // The voucher id is read afresh from the stored sheet and not taken from IDMnDoc_4WorkOnIt;
    // when it is 0 nothing is printed.
    m_records.documents.PRO_Get_1MainRowChek(0, int(id));
    const qint64 voucher = m_records.documents.MainAndRow_ChekLv01.ID_Doc;
    if (voucher != 0)
        m_voucherPrint(voucher);
}

void CashSheetForm::closeEvent(QCloseEvent *event)
{
    const FormSettings layout(m_hub.environment(), quint32(FormNUpMenu), FormNUpMenu);
    // A grid that did not get a table has no columns of its own yet, so no grid layout is saved
    // for it.
    DBGridEh *grid = DBGrid_CashBank->table() ? DBGrid_CashBank : nullptr;
    if (!m_detail) {
        // The plain form keeps its size and layout first, then asks while a
        // sheet is being entered.
        layout.save(this, grid);
        if (Bit_Save->isEnabled() && !confirmLeave()) {
            event->ignore();
            return;
        }
        QWidget::closeEvent(event);
        return;
    }
    // In the detail form the engine is asked first, and the layout is saved just when the form
    // really closes. Without a context there is no engine to ask and closing goes ahead.
    if (m_ctx && !EntryFormEngine(*m_ctx).PRO_OnExit_InForm_SaveDoc(controls(), true)) {
        event->ignore();
        return;
    }
    layout.save(this, grid);
    QWidget::closeEvent(event);
}

bool CashSheetForm::confirmLeave()
{
    // Without a question hook the answer is no, so a plain form with entry in progress stays open.
    return m_prompts.question
           && m_prompts.question(u"انصراف از ذخیره"_s, u"انصراف"_s, u"خیر"_s, u"بله"_s, mtConfirmation, 1) == mrOk;
}
