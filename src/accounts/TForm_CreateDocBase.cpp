/*
 * Runs the entry of one accounting voucher: opening or copying it, editing its rows, saving,
 * printing and closing. MemTable4_Work holds the rows, and DetailsThisDoc says which voucher is
 * open and whether it is new. Buttons and form keys go to the shared engine, with toEngine() and
 * fromEngine() copying that state to it and back. Bit_ConfigClick() loads the rows after opening,
 * cancelling and saving, so the id and the new flag must be right before it runs. Grid keys arrive
 * through eventFilter() and act by column number in workColumns(), which derived forms supply.
 */
#include "accounts/TForm_CreateDocBase.h"

#include "hub/settings/FormSettings.h"
#include "accounts/AccountGridExport.h"
#include "accounts/VoucherBalance.h"
#include "accounts/VoucherRowDelegate.h"
#include "accounts/VoucherRowStore.h"
#include "accounts/VoucherSave.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/RowCheck.h"
#include "hub/documents/SaveTrace.h"
#include "hub/documents/TemplateGridControls.h"
#include "hub/documents/StoredTextsPanel.h"
#include "hub/documents/TemplateGridKeys.h"
#include "hub/helpers/TmpDescriptions.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "hub/users/RightsColumn.h"
#include "hub/users/RightsSource.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The engine's form keys are the Windows key codes.
int engineKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_F2: return 113;
    case Qt::Key_F4: return 115;
    case Qt::Key_F5: return 116;
    case Qt::Key_F11: return 122;
    // 0 means the key is not one for the engine; keyPressEvent() then leaves it to QWidget.
    default: return 0;
    }
}

// A parameter edit that holds no number counts as 0.
qint64 numberIn(const QLineEdit *edit)
{
    bool ok = false;
    const qint64 n = edit->text().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Uses the C locale so that the result is the same under every system language: 1234567 becomes
// "1,234,567".
QString withSeparators(qint64 n)
{
    QLocale c(QLocale::C);
    // Qt's C locale leaves out group separators by default, so the options are reset to get the
    // commas.
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(n);
}

QLineEdit *readOnlyEdit(const char *name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    return e;
}

QPushButton *namedButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// These group numbers match the IdGroup7 and IdGroup6 settings that PRO_ShowMainWorkCentral()
// reads.
constexpr int kCostCentre = 7;
constexpr int kProject = 6;

// The description lists' keys, as the engine knows them (Windows codes).
int listKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Up: return 38;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_F8: return 119;
    // descriptionKey() leaves a key that maps to 0 to the list's own grid, which is how text gets
    // typed there.
    default: return 0;
    }
}

// The keys after which the number box shows a typed amount.
bool isAmountKey(const QKeyEvent *event)
{
    // Plus counts on the numeric keypad only, told by its modifier; digits count from either
    // block.
    const int k = event->key();
    return k == Qt::Key_Backspace || k == Qt::Key_Delete || (k >= Qt::Key_0 && k <= Qt::Key_9)
           || (k == Qt::Key_Plus && (event->modifiers() & Qt::KeypadModifier));
}

} // namespace

TForm_CreateDocBase::TForm_CreateDocBase(VoucherFormServices &services, QWidget *parent)
    : QWidget(parent), m_services(services), m_engine(services.ctx)
{
    setWindowTitle(u"سند حسابداری"_s);
    setLayoutDirection(Qt::RightToLeft);
    resize(Panel_Work2FixedWidth + 15, Panel_Work2FixedHeight + 15);
    // m_ownRows owns the table and MemTable4_Work merely points to it. The table must exist before
    // connectButtons(), which connects to its signals.
    m_ownRows = std::make_unique<MemoryTable>();
    MemTable4_Work = m_ownRows.get();
    MemTable4_TmpThisDoc = std::make_unique<MemoryTable>();
    MemTable4_TmpConstDoc = std::make_unique<MemoryTable>();
    buildUi();
    connectButtons();
}

TForm_CreateDocBase::~TForm_CreateDocBase() = default;

// ---------------------------------------------------------------- layout

void TForm_CreateDocBase::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *work = new QVBoxLayout(Panel_Work);
    work->addWidget(buildHeader());
    DBGrid_Work = new DBGridEh(Panel_Work);
    DBGrid_Work->setObjectName(u"DBGrid_Work"_s);
    DBGrid_Work->setItemDelegate(new VoucherRowDelegate(DBGrid_Work));
    // A cell click or leaving a column hides the number box.
    connect(DBGrid_Work, &QAbstractItemView::clicked, this, [this] { showNumberBox(false); });
    connect(DBGrid_Work->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this] { showNumberBox(false); });
    // Both are watched because keys and focus changes arrive at the grid itself, while double
    // clicks and new cell editors arrive at its viewport.
    DBGrid_Work->installEventFilter(this);
    DBGrid_Work->viewport()->installEventFilter(this);
    work->addWidget(DBGrid_Work, 1);
    work->addWidget(buildFooter());
    buildDescriptionPanel();
    work->addWidget(Panel_TmpDesc);
    layout->addWidget(Panel_Work, 1);
    layout->addWidget(buildButtons());
    layout->addWidget(buildHiddenPanel());
    buildPopupMenu();
    // The box is a child of the grid and not of the viewport, so showNumberBox() has to add the
    // viewport's position to the cell's rectangle.
    DBNumberEdit = readOnlyEdit("DBNumberEdit", DBGrid_Work);
    DBNumberEdit->hide();
}

QWidget *TForm_CreateDocBase::buildHeader()
{
    auto *header = new QWidget(Panel_Work);
    auto *h = new QGridLayout(header);
    MaskDate = new QLineEdit(header);
    MaskDate->setObjectName(u"MaskDate"_s);
    // The mask keeps both slashes in the text even when no digit is typed, so an empty-text test
    // would not reveal a missing date.
    MaskDate->setInputMask(u"9999/99/99;_"_s);
    MaskDate->installEventFilter(this);
    // The id is shown here and not typed. Loading writes it, and printing and exporting read it
    // back from this box.
    Ed_IDDoc = readOnlyEdit("Ed_IDDoc", header);
    Ed_IDDoc->setMaxLength(7);
    Ed_IDDoc->installEventFilter(this);
    Ed_Explan = new QLineEdit(header);
    Ed_Explan->setObjectName(u"Ed_Explan"_s);
    Ed_Explan->setMaxLength(200);
    Ed_Explan->installEventFilter(this);
    Label_Explan = new QLabel(u"شرح سند :"_s, header);
    Group_DocNum = new QGroupBox(header);
    Group_DocNum->setObjectName(u"Group_DocNum"_s);
    auto *nums = new QHBoxLayout(Group_DocNum);
    Ed_DocDayID = readOnlyEdit("Ed_DocDayID", Group_DocNum);
    Ed_ConstDocNum = readOnlyEdit("Ed_ConstDocNum", Group_DocNum);
    nums->addWidget(new QLabel(u"شماره موقت :"_s, Group_DocNum));
    nums->addWidget(Ed_DocDayID);
    nums->addWidget(new QLabel(u"شماره قطعی :"_s, Group_DocNum));
    nums->addWidget(Ed_ConstDocNum);
    Bit_DocCopy = namedButton("Bit_DocCopy", u"کپی از سند"_s, header);
    SpeedBut_EdDoc = new QToolButton(header);
    SpeedBut_EdDoc->setObjectName(u"SpeedBut_EdDoc"_s);
    SpeedBut_EdDoc->setText(u"..."_s);
    h->addWidget(new QLabel(u"شناسه :"_s, header), 0, 0);
    h->addWidget(Ed_IDDoc, 0, 1);
    h->addWidget(SpeedBut_EdDoc, 0, 2);
    h->addWidget(new QLabel(u"تاریخ :"_s, header), 0, 3);
    h->addWidget(MaskDate, 0, 4);
    h->addWidget(Group_DocNum, 0, 5);
    h->addWidget(Bit_DocCopy, 0, 6);
    h->addWidget(Label_Explan, 1, 0);
    h->addWidget(Ed_Explan, 1, 1, 1, 6);
    return header;
}

QWidget *TForm_CreateDocBase::buildFooter()
{
    auto *footer = new QWidget(Panel_Work);
    auto *f = new QGridLayout(footer);
    Group_SubDoc = new QGroupBox(footer);
    Group_SubDoc->setObjectName(u"Group_SubDoc"_s);
    auto *sums = new QHBoxLayout(Group_SubDoc);
    Ed_SumBed = readOnlyEdit("Ed_SumBed", Group_SubDoc);
    Ed_SumBes = readOnlyEdit("Ed_SumBes", Group_SubDoc);
    Ed_Taraz = readOnlyEdit("Ed_Taraz", Group_SubDoc);
    Lab_Taraz = new QLabel(u"--"_s, Group_SubDoc);
    Lab_Taraz->setObjectName(u"Lab_Taraz"_s);
    for (QWidget *w : {static_cast<QWidget *>(Ed_SumBed), static_cast<QWidget *>(Ed_SumBes),
                       static_cast<QWidget *>(Ed_Taraz), static_cast<QWidget *>(Lab_Taraz)})
        sums->addWidget(w);
    Label_CapStatusAcc = new QLabel(u"مانده حساب :"_s, footer);
    Label_CapStatusAcc->setObjectName(u"Label_CapStatusAcc"_s);
    DBNumEdit_StatusAcc = readOnlyEdit("DBNumEdit_StatusAcc", footer);
    RzDBLabel_StatusStr = new QLabel(footer);
    RzDBLabel_StatusStr->setObjectName(u"RzDBLabel_StatusStr"_s);
    DBText_AccRoot = new QLabel(footer);
    DBText_AccRoot->setObjectName(u"DBText_AccRoot"_s);
    RzCheck_ContraryYes = new QCheckBox(u"سند بدون تراز بودن ذخیره شود"_s, footer);
    RzCheck_ContraryYes->setObjectName(u"RzCheck_ContraryYes"_s);
    Label_ReviewDoc = new QLabel(u"مرور اسناد = PageUp - Page Down"_s, footer);
    Label_ReviewDoc->setObjectName(u"Label_ReviewDoc"_s);
    f->addWidget(Group_SubDoc, 0, 0, 1, 3);
    f->addWidget(Label_CapStatusAcc, 1, 0);
    f->addWidget(DBNumEdit_StatusAcc, 1, 1);
    f->addWidget(RzDBLabel_StatusStr, 1, 2);
    f->addWidget(new QLabel(u"جزئیات حساب:"_s, footer), 2, 0);
    f->addWidget(DBText_AccRoot, 2, 1, 1, 2);
    f->addWidget(RzCheck_ContraryYes, 3, 0, 1, 3);
    int row = 4;
    for (const QString &help : {u"انتقال مغايرت (تراز شدن)  = F4"_s, u"اضافه کردن رديف بین ردیف = F6"_s,
                                u"حذف رديف = F8"_s, u"ابزار = راست کلیک"_s,
                                u"انتخاب ازشرح های این سند=F1 یا Enter"_s, u"انتخاب از شرح سندهای ثابت = Ctrl+Space"_s})
        f->addWidget(new QLabel(help, footer), row / 3 + 3, row % 3), ++row;
    f->addWidget(Label_ReviewDoc, 6, 0, 1, 3);
    return footer;
}

QWidget *TForm_CreateDocBase::buildButtons()
{
    Panel_App = new QWidget(this);
    Panel_App->setObjectName(u"Panel_App"_s);
    auto *b = new QHBoxLayout(Panel_App);
    Bit_New = namedButton("Bit_New", u"جديد F4"_s, Panel_App);
    Bit_Edit = namedButton("Bit_Edit", u"ويرايش F2"_s, Panel_App);
    Bit_Save = namedButton("Bit_Save", u"ذخيره F5"_s, Panel_App);
    Bit_Cancel = namedButton("Bit_Cancel", u"انصراف Esc"_s, Panel_App);
    Bit_Print = namedButton("Bit_Print", u"چاپ F11"_s, Panel_App);
    Bit_Exit = namedButton("Bit_Exit", u"بستن Esc"_s, Panel_App);
    for (QPushButton *button : {Bit_New, Bit_Edit, Bit_Save, Bit_Cancel, Bit_Print, Bit_Exit}) {
        // Keeps a button from becoming the target of Enter if the form ever stands inside a
        // dialog; Enter belongs to the walk through the cells.
        button->setAutoDefault(false);
        b->addWidget(button);
    }
    return Panel_App;
}

// The edits an opener writes before the form shows, and the idle controls
// and hidden buttons the engine is handed.
QWidget *TForm_CreateDocBase::buildHiddenPanel()
{
    Panel4Object = new QWidget(this);
    Panel4Object->setObjectName(u"Panel4Object"_s);
    auto *p = new QHBoxLayout(Panel4Object);
    const auto edit = [this, p](const char *name, const QString &text) {
        auto *e = new QLineEdit(text, Panel4Object);
        e->setObjectName(QLatin1String(name));
        p->addWidget(e);
        return e;
    };
    // The number edits start at 0, which readParameters() takes as a new voucher, so an opener
    // writes just what differs.
    Ed_Id_InputDoc = edit("Ed_Id_InputDoc", u"0"_s);
    Ed_IdMain = edit("Ed_IdMain", u"0"_s);
    Ed_TsEdit = edit("Ed_TsEdit", u"0"_s);
    Ed_DocType = edit("Ed_DocType", u"0"_s);
    Ed_IDRow_4EditDoc = edit("Ed_IDRow_4EditDoc", u"0"_s);
    // Ed_Free and Label_Free stand in for engine controls that this form does not have;
    // engineControls() passes each of them in several places.
    Ed_Free = edit("Ed_Free", QString());
    Label_Free = new QLabel(Panel4Object);
    Label_Free->setObjectName(u"Label_Free"_s);
    // Neither button is seen, but a click raised on them in code runs Bit_ConfigClick() or
    // Bit_AddNullRowClick() through connectButtons().
    Bit_Config = namedButton("Bit_Config", QString(), Panel4Object);
    Bit_AddNullRow = namedButton("Bit_AddNullRow", QString(), Panel4Object);
    p->addWidget(Label_Free);
    p->addWidget(Bit_Config);
    p->addWidget(Bit_AddNullRow);
    Panel4Object->hide();
    return Panel4Object;
}

void TForm_CreateDocBase::buildDescriptionPanel()
{
    Panel_TmpDesc = new QWidget(Panel_Work);
    Panel_TmpDesc->setObjectName(u"Panel_TmpDesc"_s);
    auto *d = new QVBoxLayout(Panel_TmpDesc);
    DBGrid_TmpDesc = new DBGridEh(Panel_TmpDesc);
    DBGrid_TmpDesc->setObjectName(u"DBGrid_TmpDesc"_s);
    DBGrid_TmpDesc->installEventFilter(this);
    d->addWidget(DBGrid_TmpDesc);
    d->addLayout(StoredTextsPanel::keyHelp(Panel_TmpDesc));
    Panel_TmpDesc->hide();
}

void TForm_CreateDocBase::buildPopupMenu()
{
    PopupMenu_Grid = new QMenu(this);
    PopupMenu_Grid->setObjectName(u"PopupMenu_Grid"_s);
    const auto item = [this](const char *name, const QString &text, void (TForm_CreateDocBase::*slot)()) {
        QAction *a = PopupMenu_Grid->addAction(text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
    };
    item("N_DelRow", u"حذف ردیف F8"_s, &TForm_CreateDocBase::N_DelRowClick);
    item("N_InsRow", u"ردیف پیش از ردیف F6"_s, &TForm_CreateDocBase::N_InsRowClick);
    PopupMenu_Grid->addSeparator();
    item("N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, &TForm_CreateDocBase::N_EditAccClick);
    item("N_CreateAcc", u"ساخت حساب Ctrl+Insert"_s, &TForm_CreateDocBase::N_CreateAccClick);
    item("N_ReportAcc", u"گزارش این حساب Ctrl+F5"_s, &TForm_CreateDocBase::N_ReportAccClick);
    PopupMenu_Grid->addSeparator();
    item("N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, &TForm_CreateDocBase::N_ExportEhGrid2ExcelClick);
    DBGrid_Work->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in viewport coordinates, so it is mapped through the
    // viewport; mapping through the grid would shift the menu by the height of the header.
    connect(DBGrid_Work, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu_Grid->popup(DBGrid_Work->viewport()->mapToGlobal(at)); });
}

void TForm_CreateDocBase::connectButtons()
{
    connect(Bit_New, &QPushButton::clicked, this, &TForm_CreateDocBase::Bit_NewClick);
    connect(Bit_Edit, &QPushButton::clicked, this, &TForm_CreateDocBase::Bit_EditClick);
    connect(Bit_Cancel, &QPushButton::clicked, this, &TForm_CreateDocBase::Bit_CancelClick);
    connect(Bit_Exit, &QPushButton::clicked, this, &TForm_CreateDocBase::Bit_ExitClick);
    connect(Bit_Save, &QPushButton::clicked, this, &TForm_CreateDocBase::Bit_SaveClick);
    connect(Bit_Print, &QPushButton::clicked, this, &TForm_CreateDocBase::Bit_PrintClick);
    connect(Bit_Config, &QPushButton::clicked, this, &TForm_CreateDocBase::Bit_ConfigClick);
    connect(Bit_AddNullRow, &QPushButton::clicked, this, &TForm_CreateDocBase::Bit_AddNullRowClick);
    connect(Bit_DocCopy, &QPushButton::clicked, this, &TForm_CreateDocBase::Bit_DocCopyClick);
    connect(SpeedBut_EdDoc, &QToolButton::clicked, this, &TForm_CreateDocBase::SpeedBut_EdDocClick);
    // Connected to clicked and not to toggled, so the warning follows a click by the user and not
    // a change made in code.
    connect(RzCheck_ContraryYes, &QCheckBox::clicked, this, &TForm_CreateDocBase::RzCheck_ContraryYesClick);
    // A new current row makes the next digit start a new amount: on a cell holding 500, typing 7
    // gives 7 and not 5007. The connection is made once, to the table in place now; pointing
    // MemTable4_Work at another table later would lose it.
    connect(MemTable4_Work, &MemoryTable::currentChanged, this, [this] {
        m_freshAmount = true;
        showNumberBox(false);
        showBalanceOfRow();
    });
    connect(MemTable4_Work, &MemoryTable::rowChanged, this, [this] {
        // Totals are worked out only once the row is back in Browse, not for each field set during
        // an edit.
        if (MemTable4_Work->state() == MemoryTable::State::Browse)
            PRO_SumList();
    });
}

// ---------------------------------------------------------------- engine

EntryFormControls TForm_CreateDocBase::engineControls()
{
    // Built afresh for each engine call, because the focus target below depends on the state of
    // the date box at that moment.
    EntryFormControls c;
    c.FormObj = this;
    c.Panel_ForDoc = Panel_Work;
    c.Panel_ForApp = Panel_App;
    c.MaskDate = MaskDate;
    c.Edt_PaperNum = Ed_Free;
    c.Edt_Shakh = Ed_Free;
    c.DBGrid_4Doc = DBGrid_Work;
    c.Bit_Exit = Bit_Exit;
    c.Bit_Print = Bit_Print;
    c.Bit_Save = Bit_Save;
    c.Bit_Cancel = Bit_Cancel;
    c.Bit_Edit = Bit_Edit;
    c.Bit_New = Bit_New;
    c.Bit_Config = Bit_Config;
    c.Bit_AddNullRow = Bit_AddNullRow;
    c.Label_ReView = Label_ReviewDoc;
    c.Label_CaptWorkerAcc = Label_Free;
    c.Label_DescAcc = Label_Free;
    c.Label_AlphaFee = Label_Free;
    const bool dateWritable = MaskDate->isVisible() && MaskDate->isEnabled() && !MaskDate->isReadOnly();
    // Focus goes to the date when the user can change it, otherwise straight to the rows.
    c.FocusObj = dateWritable ? static_cast<QWidget *>(MaskDate) : static_cast<QWidget *>(DBGrid_Work);
    c.Check4_AccDoc = RzCheck_ContraryYes;
    c.Ed_Explan = Ed_Explan;
    c.MemTable_Doc = MemTable4_Work;
    c.AdoDataSet_Doc = &DataSP4_WorkThisForm;
    return c;
}

void TForm_CreateDocBase::toEngine()
{
    // ID_Input goes to the engine but fromEngine() does not take it back, so the kind of document
    // stays as readParameters() set it.
    m_state.Ts_NewDoc = DetailsThisDoc.Ts_NewDoc;
    m_state.IDDoc_4Work = DetailsThisDoc.IDDoc_4Work_OnIt;
    m_state.TableName = DetailsThisDoc.TableName;
    m_state.ID_Input = DetailsThisDoc.ID_InputDoc;
}

void TForm_CreateDocBase::fromEngine()
{
    // Takes back the values the engine may have changed. Without this the next load, save or edit
    // would still work with the old id and the old new flag.
    DetailsThisDoc.Ts_NewDoc = m_state.Ts_NewDoc;
    DetailsThisDoc.IDDoc_4Work_OnIt = quint32(m_state.IDDoc_4Work);
    DetailsThisDoc.TableName = m_state.TableName;
}

// ---------------------------------------------------------------- show

void TForm_CreateDocBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the widget is shown again, so the flag keeps FormShow() from
    // starting over and dropping an entry in progress.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TForm_CreateDocBase::readParameters()
{
    DetailsThisDoc.ID_InputDoc = qint32(numberIn(Ed_Id_InputDoc));
    DetailsThisDoc.Ts_NewDoc = true;
    DetailsThisDoc.IDDoc_4Work_OnIt = 0;
    const qint64 id = numberIn(Ed_IdMain);
    const qint64 edit = numberIn(Ed_TsEdit);
    DetailsThisDoc.DocType_4Doc = quint16(numberIn(Ed_DocType));
    // Both edits must agree before a stored voucher is opened: id 57 with edit flag 1 opens
    // voucher 57, while id 57 with flag 0 still starts a new one.
    if (id != 0 && edit == 1) {
        DetailsThisDoc.Ts_NewDoc = false;
        DetailsThisDoc.IDDoc_4Work_OnIt = quint32(id);
    }
}

void TForm_CreateDocBase::applySettings()
{
    // Without a settings source the values already in Setting4_ThisWorkDoc stay in force.
    if (m_services.settings)
        Setting4_ThisWorkDoc = m_services.settings(m_services.ctx.app.UserID);
    // Each of these switches counts as on at exactly 11; another value, 0 included, counts as off.
    const TSettingWorkDoc &s = Setting4_ThisWorkDoc;
    if (s.ChangeDate == 11)
        MaskDate->setReadOnly(false);
    MaskDate->setEnabled(true);
    Bit_DocCopy->setEnabled(s.ShowCopyDoc == 11);
    Group_DocNum->setVisible(s.ShowNumberType == 11);
    // The balance needs both the user's setting and a form whose rows have one account balance to
    // show, which showsAccountBalance() tells.
    const bool balance = s.ShowRemainAcc == 11 && showsAccountBalance();
    for (QWidget *w : {static_cast<QWidget *>(Label_CapStatusAcc), static_cast<QWidget *>(DBNumEdit_StatusAcc),
                       static_cast<QWidget *>(RzDBLabel_StatusStr)})
        w->setVisible(balance);
    Ed_Explan->setVisible(s.ShowDesc == 11);
    Label_Explan->setVisible(s.ShowDesc == 11);
    RzCheck_ContraryYes->setEnabled(s.ShowNoBalance == 11);
}

void TForm_CreateDocBase::FormShow()
{
    Panel4Object->hide();
    const QString kind = QString::number(numberIn(Ed_Id_InputDoc));
    trace(u"ED2- IDInp: "_s + kind);
    Panel_TmpDesc->hide();
    DBNumberEdit->hide();
    Group_DocNum->setEnabled(false);
    Group_SubDoc->setEnabled(false);
    trace(u"ED3"_s);
    // A form with a parent widget is embedded and has no exit of its own. closeEvent(),
    // Bit_CancelClick() and saveSucceeded() make the same distinction.
    Bit_Exit->setVisible(parentWidget() == nullptr);
    trace(u"ED4"_s);
    applySettings();
    // Must come before toEngine(), which passes on the id, the kind and the new flag read here.
    readParameters();
    DataSP4_WorkThisForm = DataSet();
    DBGrid_Work->setGridColumns(workColumns());
    DBGrid_Work->setTable(MemTable4_Work);
    trace(u"ED6- IDInp: "_s + kind);
    toEngine();
    m_engine.PRO_OnShow_InForm_SaveDoc(engineControls(), m_state, DetailsThisDoc.Ts_NewDoc, false, 10, false);
    fromEngine();
    trace(u"ED61"_s);
    trace(u"ED7"_s);
    trace(u"ED8"_s);
    MemTable4_TmpThisDoc->Close();
    trace(u"ED9"_s);
    MemTable4_TmpConstDoc->Close();
    trace(u"ED10"_s);
    bindColumns();
    if (!DetailsThisDoc.Ts_NewDoc) {
        DBGrid_Work->setFocus();
    } else if (DetailsThisDoc.DocType_4Doc == 11 && Bit_New->isEnabled() && Setting4_ThisWorkDoc.AutoNewDoc == 11) {
        Bit_NewClick();
    }
    // Restored last, when the grid already has its columns, so that the saved widths, order and
    // hidden state have something to apply to.
    if (m_services.env)
        FormSettings(*m_services.env, FormNUpMenu, FormNUpMenu).restore(this, DBGrid_Work);
    TS4_CanReSize = 11;
}

// The progress of showing and loading, on the main form's trace caption.
void TForm_CreateDocBase::trace(const QString &caption) const
{
    SaveTrace(m_services.ctx.trace).gr04Caption(caption);
}

// Binding again keeps what the user made of the columns (widths, order,
// hidden ones).
void TForm_CreateDocBase::bindColumns()
{
    DBGrid_Work->setFooterVisible(false);
    const QList<GridColumn> current = DBGrid_Work->gridColumns();
    // An empty list means that nothing has been bound yet, so the form's own columns are used.
    DBGrid_Work->setGridColumns(current.isEmpty() ? workColumns() : current);
    DBGrid_Work->setFooterVisible(true);
}

// ---------------------------------------------------------------- buttons

void TForm_CreateDocBase::Bit_NewClick()
{
    setWindowTitle(m_services.menuCaption);
    // A leftover row id would make the next load look for a row of the earlier voucher.
    Ed_IDRow_4EditDoc->setText(u"0"_s);
    toEngine();
    m_engine.PRO_BitNew_SaveDoc(engineControls(), m_state);
    fromEngine();
    // Has to follow the engine's call: a load run through Bit_Config calls PRO_CleanAll(), which
    // would overwrite the year's start date with Tarikh_Main.
    if (DetailsThisDoc.DocType_4Doc == 11 && !m_services.ctx.app.Date4_StartThisYears.isEmpty())
        MaskDate->setText(m_services.ctx.app.Date4_StartThisYears);
}

void TForm_CreateDocBase::Bit_EditClick()
{
    toEngine();
    m_engine.PRO_BitEdit_SaveDoc(engineControls(), m_state, DetailsThisDoc.IDDoc_4Work_OnIt, false);
    fromEngine();
}

void TForm_CreateDocBase::Bit_CancelClick()
{
    toEngine();
    // On false the entry simply goes on, with its rows and its panel left as they are.
    const bool cancelled = m_engine.PRO_BitCancel_SaveDoc(engineControls(), DetailsThisDoc.ID_InputDoc, true);
    fromEngine();
    if (cancelled) {
        // The pending row changes are dropped first and the voucher is then read again, so the
        // form shows what is stored and not what was typed.
        MemTable4_Work->CancelUpdates();
        Bit_ConfigClick();
        Panel_Work->setEnabled(false);
        // isHidden() tells whether the button itself was hidden, as FormShow() does in an embedded
        // form. So a form standing alone closes after a cancel, and an embedded one stays.
        if (!Bit_Exit->isHidden() && Bit_Exit->isEnabled())
            Bit_ExitClick();
    }
}

void TForm_CreateDocBase::Bit_ExitClick()
{
    close();
}

void TForm_CreateDocBase::Bit_AddNullRowClick()
{
    if (!rowsOpen())
        return;
    // Pending changes of the current row are posted before the append moves away from it. The new
    // row is posted at once too, so it rests in Browse and later changes go through editRow().
    postRow();
    MemTable4_Work->Append();
    MemTable4_Work->setValue(u"InpUnit_Code"_s, 0);
    MemTable4_Work->setValue(u"Id_InpUnit"_s, 0);
    MemTable4_Work->setValue(u"Id_CreateUser"_s, m_services.ctx.app.UserID);
    MemTable4_Work->Post();
}

// ---------------------------------------------------------------- load

void TForm_CreateDocBase::Bit_ConfigClick()
{
    PRO_CleanAll();
    trace(u"ED62"_s);
    // A new voucher asks for the rows of id 0, never for those of an id left over from earlier
    // work.
    if (DetailsThisDoc.Ts_NewDoc) {
        DetailsThisDoc.IDDoc_4Work_OnIt = 0;
        Ed_IDRow_4EditDoc->setText(u"0"_s);
    }
    // Closed before the read, so that if rowsOf() throws the table stays closed and the commands
    // that test rowsOpen() do nothing, instead of working on the rows of another voucher.
    MemTable4_Work->Close();
    try {
        MemTable4_Work->load(VoucherRowStore::rowsOf(m_services.ctx.caller, DetailsThisDoc.IDDoc_4Work_OnIt,
                                                     m_services.ctx.app.YearsID));
    } catch (const std::exception &e) {
        if (m_services.ctx.prompts.reportError)
            m_services.ctx.prompts.reportError(&e, true, QString(), u"TForm_CreateDoc.Bit_ConfigClick"_s);
        return;
    }
    trace(u"ED63"_s);
    // Only a stored voucher has a header to read; a new one keeps the blank values PRO_CleanAll()
    // has just set.
    if (!DetailsThisDoc.Ts_NewDoc)
        PRO_FillForm_FromEditMain();
    trace(u"ED64"_s);
    trace(u"ED65"_s);
    PRO_SumList();
    trace(u"ED66"_s);
    bindColumns();
    // The row the opener asked for is found after the load; 0 leaves the cursor where the load put
    // it.
    const qint64 row = numberIn(Ed_IDRow_4EditDoc);
    if (row != 0)
        MemTable4_Work->Locate(u"Id"_s, row);
    trace(u"ED67"_s);
    showBalanceOfRow();
}

void TForm_CreateDocBase::PRO_FillForm_FromEditMain()
{
    // Without the record source the header stays as PRO_CleanAll() left it.
    if (!m_services.records)
        return;
    DocumentHeaderRecords &docs = m_services.records->documents;
    docs.loadVoucher(int(DetailsThisDoc.IDDoc_4Work_OnIt));
    const TMain1Doc &h = docs.Main1Doc;
    MaskDate->setText(h.DocDate);
    Ed_IDDoc->setText(QString::number(DetailsThisDoc.IDDoc_4Work_OnIt));
    // The two day numbers share one box, for example "12 - 3".
    Ed_DocDayID->setText(QString::number(h.DayNum) + u" - "_s + QString::number(h.DocDayNum));
    Ed_ConstDocNum->setText(QString::number(h.DecisiveNum));
    Ed_Explan->setText(h.Explanation);
}

void TForm_CreateDocBase::PRO_CleanAll()
{
    Ed_IDDoc->clear();
    Ed_Explan->clear();
    // Tarikh_Main is the starting date; for a stored voucher PRO_FillForm_FromEditMain() replaces
    // it with the voucher's own.
    MaskDate->setText(m_services.ctx.app.Tarikh_Main);
    Label_Free->setText(u"0"_s);
    Ed_ConstDocNum->clear();
    Ed_DocDayID->clear();
    Lab_Taraz->setText(u"-"_s);
    Ed_SumBes->setText(u"0"_s);
    Ed_SumBed->setText(u"0"_s);
    Ed_Taraz->setText(u"0"_s);
}

void TForm_CreateDocBase::PRO_SumList()
{
    // Reset first, so that a closed table or an overflow leaves zeros in the boxes and not the
    // totals of earlier rows.
    Ed_SumBed->setText(u"0"_s);
    Ed_SumBes->setText(u"0"_s);
    Ed_Taraz->setText(u"0"_s);
    Lab_Taraz->setText(u"--"_s);
    if (!rowsOpen())
        return;
    const VoucherBalance b = VoucherBalance::of(*MemTable4_Work);
    // A sum beyond 64 bits is reported and the zeros stay, since a wrapped total would look like a
    // real one.
    if (b.overflow) {
        const DbError error(u"The voucher's total leaves the 64-bit range"_s);
        if (m_services.ctx.prompts.reportError)
            m_services.ctx.prompts.reportError(&error, false, QString(), u"TForm_CreateDoc.PRO_SumList"_s);
        return;
    }
    Ed_SumBed->setText(withSeparators(b.debit));
    Ed_SumBes->setText(withSeparators(b.credit));
    Ed_Taraz->setText(withSeparators(b.difference()));
    Lab_Taraz->setText(b.side());
}

void TForm_CreateDocBase::showBalanceOfRow()
{
    // Rows without a RemainFee field are treated like an empty table: the boxes are cleared so
    // that no other row's balance stays in view.
    if (!rowsOpen() || MemTable4_Work->IsEmpty() || !MemTable4_Work->hasField(u"RemainFee"_s)) {
        DBNumEdit_StatusAcc->clear();
        RzDBLabel_StatusStr->clear();
        DBText_AccRoot->clear();
        return;
    }
    // RemainFee holds the amount without its sign, as PRO_ShowAcc() writes it, and RemainStr tells
    // the side.
    DBNumEdit_StatusAcc->setText(withSeparators(MemTable4_Work->value(u"RemainFee"_s).toLongLong()));
    RzDBLabel_StatusStr->setText(MemTable4_Work->value(u"RemainStr"_s).toString());
    if (showsAccountBalance())
        DBText_AccRoot->setText(MemTable4_Work->value(u"AccRoot"_s).toString());
}

// ---------------------------------------------------------------- save

int TForm_CreateDocBase::message(const QString &text, const QString &caption, const QString &button, int type)
{
    // With no prompt function set, the answer is mrOk, as if the user had confirmed.
    return m_services.ctx.prompts.message ? m_services.ctx.prompts.message(text, caption, button, type) : mrOk;
}

void TForm_CreateDocBase::showError(const QString &text, const QString &caption, const QString &button)
{
    message(text, caption, button, mtError);
}

void TForm_CreateDocBase::Bit_SaveClick()
{
    // Stays false on each early return and failed outcome below; saveSucceeded() sets it to true.
    m_lastSaveOk = false;
    if (!rowsOpen())
        return;
    try {
        // Edit followed by Post puts the current row through the table's posting even when nothing
        // was typed, so wrong input throws here, before a check or a write has begun.
        editRow();
        postRow();
    } catch (const std::exception &) {
        showError(u"داده ورودی نادرست است"_s, u"خطا"_s, u"بازگشت"_s);
        DBGrid_Work->setFocus();
        return;
    }
    DocumentEngineContext &ctx = m_services.ctx;
    // The date is checked when a check function is set; a refused date gets the focus back and
    // nothing is stored.
    if (ctx.dateCheck && !ctx.dateCheck(MaskDate->text())) {
        MaskDate->setFocus();
        return;
    }
    RowCheck check(ctx);
    if (!check.PRO_RowUpdate_SaveDoc(MemTable4_Work, DetailsThisDoc.IDDoc_4Work_OnIt, [](bool b) { return TForm_1View::RRO_FuncNull(b); },
                                     DetailsThisDoc.ID_InputDoc, true, true, [this] { DBGrid_Work->setFocus(); })) {
        DBGrid_Work->setFocus();
        return;
    }
    // Runs after the row check, so the totals come from the rows as that check leaves them. The
    // box decides whether an unbalanced voucher, say debit 500 against credit 400, may go on.
    if (!VoucherBalance::of(*MemTable4_Work).maySave(RzCheck_ContraryYes->isChecked())) {
        showError(u"سند اختلاف تراز دارد"_s, u"خطا"_s, u"بازگشت"_s);
        DBGrid_Work->setFocus();
        return;
    }
    VoucherSave::Request request;
    request.id = DetailsThisDoc.IDDoc_4Work_OnIt;
    request.isNew = DetailsThisDoc.Ts_NewDoc;
    request.date = MaskDate->text();
    request.explanation = Ed_Explan->text();
    request.docType = DetailsThisDoc.DocType_4Doc;
    request.rows = MemTable4_Work;
    qint64 saved = 0;
    switch (VoucherSave(ctx).save(request, saved)) {
    case VoucherSave::Outcome::Saved:
        // The id must be taken over before saveSucceeded(), whose reload reads the voucher by it.
        DetailsThisDoc.IDDoc_4Work_OnIt = quint32(saved);
        saveSucceeded();
        return;
    case VoucherSave::Outcome::HeaderRefused:
        showError(u"خطا در ذخیره سند\n\nسند ذخیره نشد"_s, u"خطا"_s, u"بستن"_s);
        return;
    case VoucherSave::Outcome::NoRows:
        // The header went with the rows; the entry holds no stored voucher.
        DetailsThisDoc.IDDoc_4Work_OnIt = 0;
        DetailsThisDoc.Ts_NewDoc = true;
        showError(u"خطا در ذخیره سند\n\nداده های ردیف سند، صحیح وارد نشده است\n\nسند ذخیره نشد"_s, u"خطا"_s,
                  u"بستن"_s);
        return;
    case VoucherSave::Outcome::Failed:
        // The id, the new flag and the rows stay as they were, so the user can correct the entry
        // and save again.
        DBGrid_Work->setFocus();
        return;
    }
}

void TForm_CreateDocBase::saveSucceeded()
{
    m_lastSaveOk = true;
    Label_ReviewDoc->show();
    for (QPushButton *b : {Bit_New, Bit_Exit, Bit_Print, Bit_Edit})
        b->setEnabled(true);
    Panel_Work->setEnabled(false);
    Bit_Cancel->setEnabled(false);
    Bit_Save->setEnabled(false);
    Bit_New->setFocus();
    // Must be cleared before the reload: while it is true, Bit_ConfigClick() sets the id to 0 and
    // would not show the voucher just saved.
    DetailsThisDoc.Ts_NewDoc = false;
    Bit_ConfigClick();
    // Printing follows the reload because Bit_PrintClick() takes the id and the final number from
    // the boxes, which the reload fills.
    printAfterSave();
    // A form standing alone closes after a save. An embedded one, whose exit button is hidden,
    // stays and starts the next voucher if AutoNewDoc is on.
    if (!Bit_Exit->isHidden() && Bit_Exit->isVisible() && Bit_Exit->isEnabled())
        Bit_ExitClick();
    else if (Setting4_ThisWorkDoc.AutoNewDoc == 11)
        Bit_NewClick();
}

void TForm_CreateDocBase::printAfterSave()
{
    if (Setting4_ThisWorkDoc.PrintAfterSave != 11)
        return;
    // With ShowPrint on the user is asked first, and a missing question function counts as a no.
    // With it off, printing starts without asking.
    if (Setting4_ThisWorkDoc.ShowPrint == 11) {
        const auto &ask = m_services.ctx.prompts.question;
        if (!ask || ask(u"سند چاپ شود"_s, u"چاپ"_s, u"خير"_s, u"بله"_s, mtConfirmation, 1) != mrOk)
            return;
    }
    Bit_PrintClick();
}

void TForm_CreateDocBase::Bit_PrintClick()
{
    const qint64 id = numberIn(Ed_IDDoc);
    const qint64 decisive = numberIn(Ed_ConstDocNum);
    // An empty id box reads as 0, so a voucher that has not been stored yet cannot be printed.
    if (id == 0) {
        showError(u"سند را مشخص نمایید"_s, u"خطا"_s, u"بازگشت"_s);
        return;
    }
    if (m_services.print)
        m_services.print(int(decisive), int(id), Setting4_ThisWorkDoc.ShowPreview, Setting4_ThisWorkDoc.PrintCount);
}

void TForm_CreateDocBase::RzCheck_ContraryYesClick()
{
    // Unticking needs no warning, and the warning does not undo the tick.
    if (RzCheck_ContraryYes->isChecked())
        message(u"ثبت سند بدون تراز بودن\nباعث بهم ریختگی در تراز حساب ها میشود"_s, u"سند بدون تراز"_s,
                u"هشدار"_s, mtWarning);
}

// ---------------------------------------------------------------- copy and open

int TForm_CreateDocBase::chooseVoucher()
{
    // Answers 0 when a service is not set or when the user leaves the picker without choosing. The
    // choice itself comes back through the hub: a flag says that one was made and
    // IDArray_4SelecedRow[1] holds the voucher's id.
    if (!m_services.pickers || !m_services.accounts)
        return 0;
    MainDocPickerShow show;
    show.Left_In = x() + Bit_DocCopy->x();
    show.Top_In = y() + DBGrid_Work->y();
    m_services.pickers->PRO_View_MainDoc(show);
    if (!m_services.accounts->SelectNewRow_From_ViewForms)
        return 0;
    return m_services.accounts->IDArray_4SelecedRow[1];
}

void TForm_CreateDocBase::Bit_DocCopyClick()
{
    const int source = chooseVoucher();
    if (source <= 0 || !rowsOpen())
        return;
    DataSet rows;
    try {
        // The source is read completely before the open voucher is touched, so a failed read
        // leaves the current rows as they were.
        rows = VoucherRowStore::rowsOf(m_services.ctx.caller, source, m_services.ctx.app.YearsID);
    } catch (const std::exception &e) {
        if (m_services.ctx.prompts.reportError)
            m_services.ctx.prompts.reportError(&e, true, QString(), u"TForm_CreateDoc.Bit_DocCopyClick"_s);
        return;
    }
    postRow();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Rows without an account, such as an empty last row, are not copied.
        if (rows.FieldByName(u"Id_Acc"_s).AsLargeInt() <= 0)
            continue;
        MemTable4_Work->Append();
        // The source row's Id is not among these fields, so the copies do not carry the identity
        // of the rows they came from. They are added after the rows already in the voucher.
        for (const char *field : {"Id_Acc", "RowDesc", "RialBed", "RialBes", "NameAcc", "Shakhes", "CostCentral",
                                  "ProjectCentral"})
            MemTable4_Work->setValue(QLatin1String(field), rows.FieldByName(QLatin1String(field)).Value());
        MemTable4_Work->setValue(u"InpUnit_Code"_s, 0);
        MemTable4_Work->setValue(u"Id_InpUnit"_s, 0);
        MemTable4_Work->setValue(u"Id_CreateUser"_s, m_services.ctx.app.UserID);
        // The three RowViewSel fields are emptied, as PRO_ShowAcc() also does, so that what the
        // source row holds there does not pass to the copy.
        MemTable4_Work->setValue(u"IDUser4RowViewSel"_s, 0);
        MemTable4_Work->setValue(u"Date4RowViewSel"_s, QString());
        MemTable4_Work->setValue(u"Time4RowViewSel"_s, QString());
        // Called before Post(), so a derived form can set further fields within the same edit.
        copyRowExtras(rows);
        MemTable4_Work->Post();
    }
    DBGrid_Work->setFocus();
    goToColumn(1);
    PRO_SumList();
}

void TForm_CreateDocBase::copyRowExtras(const DataSet &source)
{
    MemTable4_Work->setValue(u"RemainFee"_s, source.FieldByName(u"RemainFee"_s).Value());
    MemTable4_Work->setValue(u"RemainStr"_s, source.FieldByName(u"RemainStr"_s).Value());
}

bool TForm_CreateDocBase::hasReportRight() const
{
    const DocumentEngineContext &ctx = m_services.ctx;
    // Without a source of rights the answer is no; with one, a status of 1 is needed.
    if (!ctx.rights)
        return false;
    quint32 kind = quint32(DetailsThisDoc.ID_InputDoc);
    const QString column = RightsColumn::PRO_ColName_4TsAccessUser(kind);
    return ctx.rights->PRO_GetStatusOneCol_OfTableK(ctx.app.UserID, column, 4) == 1;
}

void TForm_CreateDocBase::SpeedBut_EdDocClick()
{
    if (!Bit_Edit->isEnabled() || !hasReportRight())
        return;
    const int id = chooseVoucher();
    if (id <= 0)
        return;
    // The flag and the id are both set before the load: with the new flag still true,
    // Bit_ConfigClick() would put the chosen id back to 0.
    DetailsThisDoc.Ts_NewDoc = false;
    DetailsThisDoc.IDDoc_4Work_OnIt = quint32(id);
    Ed_IDDoc->setText(QString::number(id));
    Bit_ConfigClick();
}

// ---------------------------------------------------------------- menu commands

void TForm_CreateDocBase::N_EditAccClick()
{
    if (!rowsOpen() || MemTable4_Work->IsEmpty())
        return;
    const quint32 id = quint32(MemTable4_Work->value(u"Id_Acc"_s).toLongLong());
    if (id > 0 && m_services.editAccount)
        m_services.editAccount(false, id);
}

void TForm_CreateDocBase::N_CreateAccClick()
{
    quint32 id = 0;
    // The row's account goes along with the request. A negative id becomes 0 first, because the
    // cast to quint32 would turn -1 into 4294967295.
    if (rowsOpen() && !MemTable4_Work->IsEmpty())
        id = quint32(qMax<qint64>(0, MemTable4_Work->value(u"Id_Acc"_s).toLongLong()));
    if (m_services.editAccount)
        m_services.editAccount(true, id);
}

void TForm_CreateDocBase::N_ReportAccClick()
{
    if (!rowsOpen() || MemTable4_Work->IsEmpty())
        return;
    const qint64 id = MemTable4_Work->value(u"Id_Acc"_s).toLongLong();
    // 255 is the code that TForm_CreateAcc_Tree names kAccountReportCode. A row without an account
    // opens no report.
    if (id >= 1 && m_services.showForm)
        m_services.showForm(255, u"گزارش حساب"_s, int(id));
}

// The rows as a formatted sheet: "Doc_ID" and the id names the sheet, the
// voucher's id and date head it.
void TForm_CreateDocBase::N_ExportEhGrid2ExcelClick()
{
    if (!m_services.env)
        return;
    const HubEnvironment &env = *m_services.env;
    GridExporter exporter(GridExportContext{env.sqlDetails().IDUnit_Co, env.details().NameComany,
                                            env.details().Tarikh_Main, env.details().Folder4Export},
                          this);
    // When set, this function supplies the target file in place of the exporter's own choice.
    if (m_services.exportTarget)
        exporter.setFileChooser(m_services.exportTarget);
    exporter.setWrittenNotice([this](const QString &path) {
        message(GridExporter::writtenText(path), GridExporter::writtenCaption(), u"بستن"_s, mtInformation);
    });
    const QString id = Ed_IDDoc->text();
    try {
        exporter.exportFormattedXlsx(*DBGrid_Work->dataModel(), DBGrid_Work->gridColumns(), u"Doc_ID"_s + id,
                                     AccountGridExport::firstLine(windowTitle(), u"سند حسابداری: "_s + id),
                                     u"تاریخ : "_s + MaskDate->text(), true);
    } catch (const GridExportError &e) {
        if (m_services.ctx.prompts.reportError)
            m_services.ctx.prompts.reportError(&e, true, QString(), u"TForm_CreateDoc.N_ExportEhGrid2ExcelClick"_s);
    }
}

void TForm_CreateDocBase::N_DelRowClick()
{
    deleteRow();
}

void TForm_CreateDocBase::N_InsRowClick()
{
    insertRowBefore();
}

// ---------------------------------------------------------------- close and keys

void TForm_CreateDocBase::closeEvent(QCloseEvent *event)
{
    // The size and the grid layout are kept also when the close is refused.
    if (m_services.env)
        FormSettings(*m_services.env, FormNUpMenu, FormNUpMenu).save(this, DBGrid_Work);
    // Only a form standing alone asks the engine whether it may close; on a refusal the event is
    // ignored and the window stays open with its rows.
    if (parentWidget() == nullptr) {
        toEngine();
        if (!m_engine.PRO_OnExit_InForm_SaveDoc(engineControls(), true)) {
            event->ignore();
            return;
        }
    }
    DBGrid_Work->clearSelectedRows();
    DBGrid_Work->setFooterVisible(false);
    QWidget::closeEvent(event);
}

void TForm_CreateDocBase::keyPressEvent(QKeyEvent *event)
{
    // Keys with a modifier, and all keys while the description list is open, stay away from the
    // engine. An Esc meant for the list therefore does not act on the voucher.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) || Panel_TmpDesc->isVisible()) {
        QWidget::keyPressEvent(event);
        return;
    }
    int key = engineKeyOf(event->key());
    if (key == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    toEngine();
    m_engine.PRO_KeyDown_InForm_SaveDoc(engineControls(), m_state, key, Setting4_ThisWorkDoc.SaveFromGrid);
    fromEngine();
    // Accepting the event keeps a parent widget from handling the same key a second time.
    event->accept();
}

bool TForm_CreateDocBase::rowsOpen() const
{
    return MemTable4_Work && MemTable4_Work->Active();
}

// Does nothing unless the row is in Browse, so a row already being edited or inserted keeps its
// pending values.
void TForm_CreateDocBase::editRow()
{
    if (rowsOpen() && !MemTable4_Work->IsEmpty() && MemTable4_Work->state() == MemoryTable::State::Browse)
        MemTable4_Work->Edit();
}

void TForm_CreateDocBase::postRow()
{
    if (!rowsOpen())
        return;
    if (QWidget *editor = DBGrid_Work->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        editor && editor != DBNumberEdit && editor->isVisible()) {
        emit DBGrid_Work->itemDelegate()->commitData(editor);
        emit DBGrid_Work->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // A row in Browse has nothing to post, so callers may use this method without knowing the
    // row's state.
    const MemoryTable::State s = MemTable4_Work->state();
    if (s == MemoryTable::State::Edit || s == MemoryTable::State::Insert)
        MemTable4_Work->Post();
}

// Answers the place in workColumns(), counted from 1 and found by field name, not by position on
// screen: the user may move columns, and the numbers in the key handling must still mean the same
// fields. 0 means that the cell belongs to none of them.
int TForm_CreateDocBase::currentColumn() const
{
    const QString field = DBGrid_Work->currentFieldName();
    const QList<GridColumn> columns = workColumns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).FieldName.compare(field, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

// A number out of range leaves the cell where it is. Either way the next digit starts a new
// amount: arriving on 250 and typing 4 gives 4.
void TForm_CreateDocBase::goToColumn(int column)
{
    const QList<GridColumn> columns = workColumns();
    if (column >= 1 && column <= columns.size())
        DBGrid_Work->setCurrentField(columns.at(column - 1).FieldName);
    m_freshAmount = true;
}

void TForm_CreateDocBase::goToNextRow()
{
    postRow();
    // On the last row the walk goes on by appending an empty row; elsewhere it moves to the next
    // one.
    if (MemTable4_Work->RecNo() >= MemTable4_Work->RecordCount())
        Bit_AddNullRowClick();
    else
        MemTable4_Work->Next();
    goToColumn(1);
}

bool TForm_CreateDocBase::isPrintableKey(int key, const QString &text) const
{
    // Esc, Enter and the function keys carry no printable text, so the text decides and the key
    // code is not needed.
    Q_UNUSED(key)
    return !text.isEmpty() && text.at(0).isPrint();
}

bool TForm_CreateDocBase::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded && watched == DBGrid_Work->viewport()) {
        // The grid's cell editors: their Enter ends the cell the walk's way.
        if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
            child->installEventFilter(this);
        return false;
    }
    if (watched == DBGrid_Work->viewport() && event->type() == QEvent::MouseButtonDblClick)
        return gridDoubleClick();
    // The focus and key-release branches only take note. They do not return, so the widget still
    // gets its event through the base filter below.
    if (watched == DBGrid_Work && event->type() == QEvent::FocusOut)
        leaveGrid();
    if (watched == Ed_Explan && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        colourExplanation(event->type() == QEvent::FocusIn);
    if (watched == DBGrid_TmpDesc && event->type() == QEvent::FocusOut)
        leaveDescriptionGrid(static_cast<QFocusEvent *>(event)->reason());
    if (watched == DBGrid_Work && event->type() == QEvent::KeyRelease)
        gridKeyUp(static_cast<QKeyEvent *>(event));
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == DBGrid_Work)
        return gridKeyDown(key);
    if (watched == DBGrid_TmpDesc)
        return descriptionKey(key);
    // Enter in the explanation saves the voucher, and Up goes back to the rows; other keys are
    // left to the edit.
    if (watched == Ed_Explan) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Bit_SaveClick();
            return true;
        }
        if (key->key() == Qt::Key_Up) {
            DBGrid_Work->setFocus();
            return true;
        }
        return false;
    }
    if (watched == Ed_IDDoc && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        MaskDate->setFocus();
        return true;
    }
    if (watched == MaskDate && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Down)) {
        // 13 is passed for all three keys, so Down leaves the date the same way as Enter.
        m_engine.PRO_KeyDown_InMaskDate_SaveDoc(MaskDate, MaskDate, DBGrid_Work, 13);
        return true;
    }
    // A direct child of the viewport is taken to be a cell editor; the filter was installed on it
    // when it was added.
    if (auto *editor = qobject_cast<QWidget *>(watched); editor && editor->parentWidget() == DBGrid_Work->viewport())
        return editorKey(editor, key);
    return QWidget::eventFilter(watched, event);
}

// A double click on a picker column acts as the key "0" there, on the
// description as F1; the amounts take none.
bool TForm_CreateDocBase::gridDoubleClick()
{
    if (!rowsOpen() || MemTable4_Work->IsEmpty() || !Panel_Work->isEnabled())
        return false;
    const int column = currentColumn();
    // Answering true swallows the double click, so no editor opens on an amount; amounts are typed
    // through amountKey().
    if (column == 4 || column == 5)
        return true;
    if (column == 3) {
        showThisDocDescriptions();
        return true;
    }
    plainGridKey(Qt::Key_0, u"0"_s);
    return true;
}

// The explanation box takes the info colour while it has the focus.
void TForm_CreateDocBase::colourExplanation(bool focused)
{
    QPalette p = Ed_Explan->palette();
    p.setColor(QPalette::Base, palette().color(focused ? QPalette::ToolTipBase : QPalette::Base));
    Ed_Explan->setPalette(p);
}

// Focus leaving the list for another window (a box, a menu) is no leave.
void TForm_CreateDocBase::leaveDescriptionGrid(Qt::FocusReason reason)
{
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // Focus that moved to another widget of the same panel does not count as leaving the list.
    if (QWidget *now = QApplication::focusWidget(); now && Panel_TmpDesc->isAncestorOf(now))
        return;
    leaveDescriptions();
}

// After a key that types an amount the number box shows the cell's amount
// with separators over the cell; any other key hides it.
void TForm_CreateDocBase::gridKeyUp(QKeyEvent *event)
{
    const bool held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int at = DBGrid_Work->dataModel()->columnOf(DBGrid_Work->currentFieldName());
    // Amount columns are recognised by their display format, so a change of that format in the
    // column list must be made here too.
    const bool amountColumn = at >= 0 && DBGrid_Work->dataModel()->column(at).DisplayFormat == u"###,"_s;
    // A row locked for typing (source kind 2 and above) takes no amount.
    if (held || !amountColumn || !isAmountKey(event) || !rowsOpen() || MemTable4_Work->IsEmpty()
        || VoucherRowRules::sourceKind(*MemTable4_Work) >= 2) {
        showNumberBox(false);
        return;
    }
    try {
        // amountKey() has already stored the digit when the key went down, so on release the box
        // can show the finished amount.
        editRow();
        postRow();
    } catch (const std::exception &e) {
        if (m_services.ctx.prompts.reportError)
            m_services.ctx.prompts.reportError(&e, false, QString(), u"TForm_CreateDoc.DBGrid_WorkKeyUp"_s);
        return;
    }
    showNumberBox(true);
}

// Whether the cost-centre (6) and project (8) columns show: a restored
// layout may hide them, and the walk then passes them by.
VoucherRowRules::Shown TForm_CreateDocBase::shownColumns() const
{
    // workColumns() must hold at least eight entries, because the lambda indexes it without a
    // check.
    const QList<GridColumn> columns = workColumns();
    const auto shown = [this, &columns](int column) {
        const int at = DBGrid_Work->dataModel()->columnOf(columns.at(column - 1).FieldName);
        // A field that the grid does not have at all counts as not shown.
        return at >= 0 && !DBGrid_Work->isColumnHidden(at);
    };
    return {shown(6), shown(8)};
}

void TForm_CreateDocBase::leaveGrid()
{
    // A cell editor taking the focus does not leave the grid.
    if (QWidget *now = QApplication::focusWidget(); now && DBGrid_Work->isAncestorOf(now))
        return;
    showNumberBox(false);
    if (!rowsOpen() || MemTable4_Work->IsEmpty())
        return;
    try {
        // A failed post is reported and goes no further, so the totals below are worked out in
        // either case.
        postRow();
    } catch (const std::exception &e) {
        if (m_services.ctx.prompts.reportError)
            m_services.ctx.prompts.reportError(&e, false, QString(), u"TForm_CreateDoc.DBGrid_WorkExit"_s);
    }
    PRO_SumList();
}

bool TForm_CreateDocBase::editorKey(QWidget *editor, QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // The editor's text is written to the table before the editor closes, and the grid takes the
    // focus before the walk starts. enterWalk() decides by the stored value, so it would see the
    // old one if it ran earlier.
    emit DBGrid_Work->itemDelegate()->commitData(editor);
    emit DBGrid_Work->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    DBGrid_Work->setFocus();
    enterWalk();
    return true;
}

bool TForm_CreateDocBase::gridKeyDown(QKeyEvent *event)
{
    if (!rowsOpen())
        return false;
    // The keypad flag is masked out, so digits from the numeric keypad count as keys without a
    // modifier.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int column = currentColumn();
    if (mods != Qt::NoModifier) {
        if (column == 3 && mods == Qt::ControlModifier && event->key() == Qt::Key_Space) {
            showFixedDescriptions();
            return true;
        }
        // In the description column these shortcuts are left alone. The test looks at the Ctrl bit
        // only, so Ctrl together with Shift works as well.
        if (column != 3 && (mods & Qt::ControlModifier)) {
            switch (event->key()) {
            case Qt::Key_F5: N_ReportAccClick(); return true;
            case Qt::Key_F2: N_EditAccClick(); return true;
            case Qt::Key_Insert: N_CreateAccClick(); return true;
            default: break;
            }
        }
        return false;
    }
    // On a locked row just Up and Down pass, so the user can leave it; the other plain keys end
    // here and reach neither the cell nor the form.
    if (!MemTable4_Work->IsEmpty() && VoucherRowRules::sourceKind(*MemTable4_Work) >= 2)
        return event->key() != Qt::Key_Up && event->key() != Qt::Key_Down;
    return plainGridKey(event->key(), event->text());
}

bool TForm_CreateDocBase::plainGridKey(int key, const QString &text)
{
    const int column = currentColumn();
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // A derived form may handle the key in column 2 itself; in the base columnTwoKey() answers
        // false and deleteKey() opens the account picker.
        if (column == 2 && columnTwoKey(key, text))
            return true;
        deleteKey(column);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enterWalk();
        return true;
    // Swallowed without effect, so the grid does not move the current cell on Left.
    case Qt::Key_Left:
        return true;
    case Qt::Key_Up:
        // Up from the first row, or from an empty table, leaves the grid for the date.
        if (MemTable4_Work->RecNo() <= 1) {
            MaskDate->setFocus();
            return true;
        }
        return false;
    case Qt::Key_Down:
        downKey();
        return true;
    case Qt::Key_Insert:
        if (m_services.showForm)
            m_services.showForm(2001, u"ساخت حساب"_s, 0);
        return true;
    case Qt::Key_F1:
        if (column == 3)
            showThisDocDescriptions();
        return true;
    // Taken here, F4 moves the difference to the row and does not reach keyPressEvent(); outside
    // the grid the same key goes to the engine.
    case Qt::Key_F4:
        VoucherRowRules::moveDifference(*MemTable4_Work);
        PRO_SumList();
        return true;
    case Qt::Key_F6:
        insertRowBefore();
        return true;
    case Qt::Key_F8:
        deleteRow();
        return true;
    default:
        break;
    }
    // Keys such as F2, F5 and Esc have no printable text; false lets them pass on to the grid and
    // from there to the form.
    if (!isPrintableKey(key, text))
        return false;
    switch (column) {
    case 1:
        PRO_ShowAcc(text);
        return true;
    case 2:
        if (!columnTwoKey(key, text))
            PRO_ShowAcc(text);
        return true;
    case 3:
        // Without an account the character is swallowed, so a description cannot be typed ahead of
        // the account.
        return !VoucherRowRules::hasAccount(*MemTable4_Work);   // the grid's editor takes the character
    case 4:
    case 5:
        return amountKey(column, key, text);
    case 6:
    case 7:
        PRO_ShowMainWorkCentral(kCostCentre, text);
        return true;
    case 8:
    case 9:
        PRO_ShowMainWorkCentral(kProject, text);
        return true;
    default:
        return false;
    }
}

// The amount cells take digits and "+" through the form: the digits build
// the amount, "+" multiplies it by 1000; the number box shows it with
// separators while it is typed.
bool TForm_CreateDocBase::amountKey(int column, int key, const QString &text)
{
    Q_UNUSED(key)
    const bool debit = column == 4;
    const QString field = debit ? u"RialBed"_s : u"RialBes"_s;
    // A cell that may not take an amount swallows the key, so the grid opens no editor for it
    // either.
    if (!VoucherRowRules::amountTakesKeys(*MemTable4_Work, debit))
        return true;
    // Typing 2, 5 and "+" on a cell that held 900 gives 2, then 25, then 25000: the first digit
    // replaces the old amount because m_freshAmount is still set.
    const qint64 amount = MemTable4_Work->value(field).toLongLong();
    std::optional<qint64> next;
    if (text == u"+"_s)
        next = VoucherRowRules::timesThousand(amount);
    else if (text.size() == 1 && text.at(0).isDigit() && text.at(0).unicode() < 128)
        next = VoucherRowRules::withDigit(m_freshAmount ? 0 : amount, text.at(0).digitValue());
    // Another character leaves next empty: the key is swallowed and the amount stays.
    if (!next)
        return true;
    editRow();
    MemTable4_Work->setValue(field, *next);
    MemTable4_Work->Post();
    m_freshAmount = false;
    return true;
}

void TForm_CreateDocBase::showNumberBox(bool shown)
{
    if (!shown || !rowsOpen() || MemTable4_Work->IsEmpty()) {
        DBNumberEdit->hide();
        return;
    }
    const int column = currentColumn();
    // Every column but 4 is read as the credit side, so the caller must make sure that the cell is
    // an amount; gridKeyUp() does.
    const QString field = column == 4 ? u"RialBed"_s : u"RialBes"_s;
    DBNumberEdit->setText(withSeparators(MemTable4_Work->value(field).toLongLong()));
    const QRect cell = DBGrid_Work->visualRect(DBGrid_Work->currentIndex());
    // The cell's rectangle is in viewport coordinates and the box lies in the grid, hence the
    // shift. The adjustment lowers the top and the bottom edge by 5 alike, so the height stays
    // that of the cell.
    DBNumberEdit->setGeometry(cell.translated(DBGrid_Work->viewport()->pos()).adjusted(0, 5, 0, 5));
    DBNumberEdit->show();
    DBNumberEdit->raise();
}

void TForm_CreateDocBase::enterWalk()
{
    showNumberBox(false);
    try {
        // The row is posted before the step is chosen, so wrong input stops the walk with a
        // message and the cell stays where it is.
        editRow();
        postRow();
    } catch (const std::exception &) {
        showError(u"داده ورودی نادرست است"_s, u"خطا"_s, u"بازگشت"_s);
        return;
    }
    if (MemTable4_Work->IsEmpty())
        return;
    const int column = currentColumn();
    const QList<GridColumn> columns = workColumns();
    // Column 0 stands for a cell outside workColumns(), from which there is no defined next step.
    if (column < 1 || column > columns.size())
        return;
    const QString value = MemTable4_Work->value(columns.at(column - 1).FieldName).toString().trimmed();
    // "0" counts as not filled, so an amount of zero is treated like an empty cell.
    const bool filled = !value.isEmpty() && value != u"0"_s;
    applyStep(VoucherRowRules::afterEnter(*MemTable4_Work, column, filled, shownColumns()));
}

void TForm_CreateDocBase::applyStep(VoucherRowRules::Step step)
{
    using Go = VoucherRowRules::Go;
    // VoucherRowRules decides where to go and this method carries it out, so the rules need no
    // access to the grid or the pickers.
    switch (step.go) {
    case Go::Column:
        goToColumn(step.column);
        break;
    case Go::NextRow:
        goToNextRow();
        PRO_SumList();
        break;
    case Go::AccountPicker:
        PRO_ShowAcc();
        break;
    case Go::Descriptions:
        showThisDocDescriptions();
        break;
    case Go::Stay:
        break;
    }
}

void TForm_CreateDocBase::downKey()
{
    try {
        editRow();
        postRow();
    } catch (const std::exception &) {
        showError(u"داده ورودی نادرست است"_s, u"خطا"_s, u"بازگشت"_s);
        return;
    }
    const int column = currentColumn();
    // A complete row leads to the next one, which is appended after the last. On an incomplete row
    // the account columns open the picker, and from the other columns the cursor does not move.
    if (VoucherRowRules::isComplete(*MemTable4_Work)) {
        goToNextRow();
        PRO_SumList();
    } else if (column == 1 || column == 2) {
        goToColumn(1);
        PRO_ShowAcc();
    }
}

void TForm_CreateDocBase::deleteKey(int column)
{
    switch (column) {
    case 1:
    case 2:
        PRO_ShowAcc();
        break;
    case 3:
        editRow();
        MemTable4_Work->setValue(u"RowDesc"_s, QString());
        MemTable4_Work->Post();
        break;
    case 4:
    case 5: {
        const QString field = column == 4 ? u"RialBed"_s : u"RialBes"_s;
        editRow();
        // Whole-number division drops the last digit: 1250 becomes 125, then 12, 1 and 0.
        MemTable4_Work->setValue(field, MemTable4_Work->value(field).toLongLong() / 10);
        MemTable4_Work->Post();
        // The next digit continues the shortened amount: 125 followed by 7 gives 1257.
        m_freshAmount = false;
        break;
    }
    case 6:
    case 7:
        clearCostObject(kCostCentre);
        break;
    case 8:
    case 9:
        clearCostObject(kProject);
        break;
    default:
        break;
    }
}

void TForm_CreateDocBase::clearCostObject(int group)
{
    const QString prefix = group == kCostCentre ? u"CostCentral"_s : u"ProjectCentral"_s;
    const QString shakhes = group == kCostCentre ? u"shakhesCostCentral"_s : u"shakhesProjectCentral"_s;
    // With nothing to clear, the key opens the picker instead.
    if (MemTable4_Work->value(u"Id"_s + prefix).toLongLong() <= 0) {
        PRO_ShowMainWorkCentral(group);
        return;
    }
    editRow();
    MemTable4_Work->setValue(u"Id"_s + prefix, 0);
    MemTable4_Work->setValue(shakhes, 0);
    MemTable4_Work->setValue(u"Code"_s + prefix, 0);
    MemTable4_Work->setValue(u"Name"_s + prefix, QString());
    MemTable4_Work->Post();
}

// The rows from the current one on move one place down, each keeping its
// own values, and the current place takes an empty row: the stored rows
// keep the order the user sees.
void TForm_CreateDocBase::insertRowBefore()
{
    // With fewer than three rows the command does nothing.
    if (MemTable4_Work->RecordCount() < 3)
        return;
    postRow();
    const int current = MemTable4_Work->RecNo();
    // The extra row at the end makes room for the shift; the loop below fills it from the row
    // above.
    MemTable4_Work->Append();
    MemTable4_Work->Post();
    const QStringList fields = MemTable4_Work->fieldNames();
    // Id and Id_Main stay with their place while the other fields move, so each stored row keeps
    // its identity and takes over the content of the row above it.
    const auto kept = [](const QString &f) {
        return f.compare(u"Id"_s, Qt::CaseInsensitive) == 0 || f.compare(u"Id_Main"_s, Qt::CaseInsensitive) == 0;
    };
    // Runs from the bottom up so that no row is overwritten before it has been copied. rowAt()
    // counts from 0, so recNo - 2 is the row above. With rows A B C D and the cursor on 2, places
    // 5, 4 and 3 take D, C and B; place 2 is then emptied, giving A, empty, B, C, D.
    for (int recNo = MemTable4_Work->RecordCount(); recNo > current; --recNo) {
        const QVariantList above = MemTable4_Work->rowAt(recNo - 2);
        MemTable4_Work->setRecNo(recNo);
        MemTable4_Work->Edit();
        for (int i = 0; i < fields.size(); ++i)
            if (!kept(fields.at(i)))
                MemTable4_Work->setValue(fields.at(i), above.at(i));
        MemTable4_Work->Post();
    }
    MemTable4_Work->setRecNo(current);
    MemTable4_Work->Edit();
    for (const QString &field : fields)
        if (!kept(field))
            MemTable4_Work->setValue(field, QVariant());
    MemTable4_Work->setValue(u"InpUnit_Code"_s, 0);
    MemTable4_Work->setValue(u"Id_InpUnit"_s, 0);
    MemTable4_Work->setValue(u"Id_CreateUser"_s, m_services.ctx.app.UserID);
    MemTable4_Work->Post();
    PRO_SumList();
}

void TForm_CreateDocBase::deleteRow()
{
    if (!rowsOpen() || MemTable4_Work->IsEmpty())
        return;
    // Deleting needs source kind 0, which is stricter than the key lock in gridKeyDown(): a row of
    // kind 1 passes that lock but cannot be removed.
    if (VoucherRowRules::sourceKind(*MemTable4_Work) != 0) {
        message(u"نمیتوانید این ردیف سند را پاک یا ویرایش نمایید"_s, u"خطا در پاک"_s, u"بازگشت"_s, mtError);
        return;
    }
    try {
        postRow();
        MemTable4_Work->Delete();
    } catch (const std::exception &e) {
        if (m_services.ctx.prompts.reportError)
            m_services.ctx.prompts.reportError(&e, true, QString(), u"TForm_CreateDoc.N_DelRowClick"_s);
        return;
    }
    // After the last row is removed an empty one takes its place, so the user always has a row to
    // type in.
    if (MemTable4_Work->IsEmpty()) {
        Bit_AddNullRowClick();
        goToColumn(1);
    }
    PRO_SumList();
}

// ---------------------------------------------------------------- pickers

void TForm_CreateDocBase::PRO_ShowAcc(const QString &keyText)
{
    AccountHub *hub = m_services.accounts;
    if (!hub || !rowsOpen() || MemTable4_Work->IsEmpty())
        return;
    // Remembered to tell, after the choice, whether the row really got another account.
    const qint64 before = MemTable4_Work->value(u"Id_Acc"_s).toLongLong();
    AccountHub::PickRequest request;
    request.left = x() + 850;
    request.top = y() + DBGrid_Work->y() + 70;
    request.visible = 1;
    request.keyText = keyText;
    hub->PRO_Views_Acc(request);
    if (!hub->SelectNewRow_From_ViewForms)
        return;
    // Kept as a copy, so the balance call on the same record object cannot change the values
    // written below.
    const TMain1Acc account = hub->record().Main1Acc;
    hub->record().PRO_GetStr_StatusBedBesAcc(account.IdAcc, u"1300/01/01"_s, u"1500/01/01"_s, 1, 0);
    // The balance is handed over in a member of the record, so it is read straight after the call
    // that works it out.
    const qint64 balance = hub->record().RemainAcc4Out;
    const bool changed = qint64(account.IdAcc) != before;
    editRow();
    MemTable4_Work->setValue(u"Id_Acc"_s, qint64(account.IdAcc));
    MemTable4_Work->setValue(u"Shakhes"_s, qint64(account.ShakhesAcc));
    MemTable4_Work->setValue(u"NameAcc"_s, account.Nm4Acc);
    MemTable4_Work->setValue(u"CostCentral"_s, account.CostCentral);
    MemTable4_Work->setValue(u"ProjectCentral"_s, account.ProjectCentral);
    // A cost centre and a project chosen for the old account are dropped when the account changes;
    // choosing the same account again keeps them.
    if (changed) {
        for (const char *field : {"IdCostCentral", "CodeCostCentral", "IdProjectCentral", "CodeProjectCentral"})
            MemTable4_Work->setValue(QLatin1String(field), 0);
        MemTable4_Work->setValue(u"NameCostCentral"_s, QString());
        MemTable4_Work->setValue(u"NameProjectCentral"_s, QString());
    }
    MemTable4_Work->setValue(u"IDUser4RowViewSel"_s, 0);
    MemTable4_Work->setValue(u"Date4RowViewSel"_s, QString());
    MemTable4_Work->setValue(u"Time4RowViewSel"_s, QString());
    if (showsAccountBalance()) {
        // The sign is split off: a balance of -2500 is stored as 2500 with the text for the
        // negative side, and 0 gets "--".
        MemTable4_Work->setValue(u"RemainFee"_s, balance < 0 ? -balance : balance);
        MemTable4_Work->setValue(u"RemainStr"_s, balance > 0 ? u"بد"_s : balance < 0 ? u"بس"_s : u"--"_s);
    }
    // Runs while the row is still in edit, so the fields of a derived form go into the same
    // Post().
    writeAccountExtras(account, changed);
    MemTable4_Work->Post();
    afterAccountChosen();
}

// The base has nothing to add. An override sets fields only and leaves posting to PRO_ShowAcc().
void TForm_CreateDocBase::writeAccountExtras(const TMain1Acc &, bool)
{
}

void TForm_CreateDocBase::afterAccountChosen()
{
    DBGrid_Work->setFocus();
    // The cell is moved before edit() runs, because that opens the editor on the current index;
    // the user can type the description at once.
    goToColumn(3);
    static_cast<QAbstractItemView *>(DBGrid_Work)->edit(DBGrid_Work->currentIndex());
}

// False means not handled, and plainGridKey() then goes on to the account picker.
bool TForm_CreateDocBase::columnTwoKey(int, const QString &)
{
    return false;
}

void TForm_CreateDocBase::PRO_ShowMainWorkCentral(int IdGroup4_In, const QString &keyText)
{
    Q_UNUSED(keyText)
    if (!m_services.pickers || !m_services.records || !m_services.accounts)
        return;
    // The picker opens only for a complete row, the same condition under which downKey() moves on.
    if (!VoucherRowRules::isComplete(*MemTable4_Work))
        return;
    const TSetting4_Acc &s = m_services.accounts->Setting4_Acc;
    // When the company setting forces the use of this group, only a row whose account is marked 11
    // for it may choose; without the setting a complete row is enough.
    const bool forced = (IdGroup4_In == kCostCentre ? s.IdGroup7_Ts4ForceUseInAccDoc : s.IdGroup6_Ts4ForceUseInAccDoc) == 11;
    // The name does two jobs: alone it is the field with the account's mark, and behind "Id",
    // "Code" and "Name" it gives the fields of the choice, such as IdCostCentral.
    const QString takes = IdGroup4_In == kCostCentre ? u"CostCentral"_s : u"ProjectCentral"_s;
    if (forced && MemTable4_Work->value(takes).toInt() != 11)
        return;
    m_services.pickers->PRO_Views_MainWorkCentral(x() + 850, y() + DBGrid_Work->y() + 70, IdGroup4_In, 1, 0, 0, 1, 0, 11);
    if (!m_services.accounts->SelectNewRow_From_ViewForms)
        return;
    const TMain1WorkCentral &chosen = m_services.records->detailAccounts.Main1WorkCentral;
    DBGrid_Work->setFocus();
    editRow();
    MemTable4_Work->setValue(u"Id"_s + takes, qint64(chosen.Id));
    MemTable4_Work->setValue(u"Code"_s + takes, qint64(chosen.CodeAcc));
    MemTable4_Work->setValue(u"Name"_s + takes, chosen.NameAcc);
    MemTable4_Work->Post();
    // After a project the row is finished and the walk goes to the next one. After a cost centre
    // the rules choose the step, knowing whether the project column shows.
    if (IdGroup4_In == kProject)
        applyStep({VoucherRowRules::Go::NextRow, 0});
    else
        applyStep(VoucherRowRules::afterCostCentre(shownColumns()));
}

// ---------------------------------------------------------------- descriptions

void TForm_CreateDocBase::showThisDocDescriptions()
{
    QStringList seen;
    for (int pos = 0; pos < MemTable4_Work->RecordCount(); ++pos) {
        const QString text = MemTable4_Work->valueAt(pos, MemTable4_Work->fieldIndex(u"RowDesc"_s)).toString();
        // Each text is listed once, in the order of its first row. Blank texts are left out, and
        // the comparison is exact, so two texts that differ by one space are both listed.
        if (!text.trimmed().isEmpty() && !seen.contains(text))
            seen << text;
    }
    if (seen.isEmpty())
        return;
    QList<QVariantList> list;
    for (const QString &text : seen)
        list.append(QVariantList{text});
    // At most one of the two lists is open at a time: descriptionKey() and leaveDescriptions()
    // tell which list is showing by whether MemTable4_TmpConstDoc is active.
    MemTable4_TmpConstDoc->Close();
    MemTable4_TmpThisDoc->load(DataSet({u"RowDesc"_s}, list));
    showDescriptionList(MemTable4_TmpThisDoc.get(), u"RowDesc"_s, false);
}

// The user's ready-made voucher descriptions, which the list may add to,
// change and remove.
void TForm_CreateDocBase::showFixedDescriptions()
{
    if (!m_services.env)
        return;
    DataSet fixed;
    // On false nothing has been switched yet: the lists and the panel stay as they were.
    if (!TmpDescriptions(*m_services.env)
             .PRO_ConfigTmpDesc_ShowPanel(this, DBGrid_Work, DBGrid_TmpDesc, fixed, Panel_TmpDesc,
                                          DetailsThisDoc.ID_InputDoc, 1, true, false, nullptr))
        return;
    MemTable4_TmpThisDoc->Close();
    MemTable4_TmpConstDoc->load(fixed);
    showDescriptionList(MemTable4_TmpConstDoc.get(), u"name"_s, true);
}

void TForm_CreateDocBase::showDescriptionList(MemoryTable *list, const QString &field, bool editable)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = u"شرح"_s;
    c.Width = 365;
    // The texts of the voucher's own rows can only be picked; the ready-made ones can be changed
    // in place.
    c.ReadOnly = !editable;
    DBGrid_TmpDesc->setGridColumns({c});
    DBGrid_TmpDesc->setTable(list);
    DBGrid_TmpDesc->setCurrentField(field);
    Panel_TmpDesc->show();
    DBGrid_TmpDesc->setFocus();
}

// Keys of the shown list go to the engine: Enter takes the text into the
// row, Esc returns, Up and Down walk, and in the fixed list Insert adds a
// description and F8 removes one.
bool TForm_CreateDocBase::descriptionKey(QKeyEvent *event)
{
    int key = listKeyOf(event->key());
    // Other keys go to the list's grid, where they type into an editable cell.
    if (key == 0)
        return false;
    const bool fixed = MemTable4_TmpConstDoc->Active();
    MemoryTable *list = fixed ? MemTable4_TmpConstDoc.get() : MemTable4_TmpThisDoc.get();
    if (key == 45 && fixed && list->IsEmpty() && event->modifiers() == Qt::NoModifier) {
        // An empty list has no current column for the engine to add under.
        list->Append();
        list->setValue(u"InpUnit_Code"_s, TemplateGridKeys::inpUnitCodeOf(DetailsThisDoc.ID_InputDoc));
        list->setValue(u"Decisive"_s, 1);
        list->Post();
        DBGrid_TmpDesc->setCurrentField(u"name"_s);
        return true;
    }
    TemplateGridControls t;
    t.DBGrid4_MainWork = DBGrid_Work;
    t.DBGrid4_TmpWork = DBGrid_TmpDesc;
    t.MemTable4_MainWork = MemTable4_Work;
    t.MemTable4_TmpWork = list;
    t.FieldName4_MainWork = u"RowDesc"_s;
    t.ID4_InputDoc = DetailsThisDoc.ID_InputDoc;
    t.TS4_ConstTmpTb = fixed ? 1 : 2;
    t.TS4_StateThisCol4EditRowDesc = true;
    m_engine.PRO_KeyDown_InDBGridTmp_SaveDoc(t, key, event->modifiers());
    // Focus outside the panel after the engine's call means that the user is done with the list,
    // so it is stored if need be and closed.
    if (QWidget *now = QApplication::focusWidget(); !now || !Panel_TmpDesc->isAncestorOf(now))
        leaveDescriptions();
    return true;
}

// Leaving the list: the fixed list stores what the user added, changed or
// removed in it, whatever becomes of the voucher.
void TForm_CreateDocBase::leaveDescriptions()
{
    // A focus change and a key can both lead here for the same leave; the second call finds the
    // panel hidden and returns, so the list is stored once.
    if (Panel_TmpDesc->isHidden())
        return;
    // Stored before Close(), which would take the changes away with the rows.
    if (MemTable4_TmpConstDoc->Active())
        storeFixedDescriptions();
    MemTable4_TmpConstDoc->Close();
    MemTable4_TmpThisDoc->Close();
    Panel_TmpDesc->hide();
}

void TForm_CreateDocBase::storeFixedDescriptions()
{
    MemoryTable &list = *MemTable4_TmpConstDoc;
    ProcedureCaller &caller = m_services.ctx.caller;
    try {
        // A row still being edited is posted first, so that its text is among the changes to
        // store.
        if (list.state() != MemoryTable::State::Browse)
            list.Post();
        for (list.First(); !list.Eof(); list.Next()) {
            list.Edit();
            list.setValue(u"InpUnit_Code"_s, 1);
            list.setValue(u"Decisive"_s, 1);
            list.Post();
        }
        list.ApplyUpdates(m_services.ctx.db, [&caller](const MemoryTable::Change &change) {
            // One procedure serves the three cases: an added text goes with id 0 and work 1, a
            // changed one with its own id and work 2, a removed one with its id and work 3.
            const bool removed = change.state == MemoryTable::RowState::Deleted;
            const bool added = change.state == MemoryTable::RowState::Inserted;
            caller.call(u"AU_TmpDesc"_s,
                        {{u"@Id_In"_s, added ? QVariant(0) : change.oldValue(u"id"_s)},
                         {u"@Name_In"_s, change.newValue(u"name"_s)},
                         {u"@InpUnit_Code_In"_s, change.newValue(u"InpUnit_Code"_s)},
                         {u"@Decisive_In"_s, change.newValue(u"Decisive"_s)},
                         {u"@Work_In"_s, removed ? 3 : added ? 1 : 2}});
        });
    } catch (const std::exception &e) {
        // The error is reported and not passed on, so leaveDescriptions() still closes the lists
        // and hides the panel.
        if (m_services.ctx.prompts.reportError)
            m_services.ctx.prompts.reportError(&e, true, QString(), u"TForm_CreateDoc.DBGrid_TmpDescExit"_s);
    }
}
