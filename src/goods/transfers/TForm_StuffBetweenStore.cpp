/*
 * Runs the entry window for a stock transfer: a header, a grid of lines and a row of buttons over
 * one in-memory table. Keys reach the event filter, which asks the column walk for the next step;
 * that step moves the cursor, opens a goods choice or completes the line. Saving posts and prunes
 * the lines, hands them to StuffTransferSave and then reloads the stored result. The document
 * engine drives the buttons and calls back through the hidden Bit_Config button. The flag
 * TS4_SetValued2Combo must be down whenever code, not the user, changes a store box, or the lines
 * lose their goods.
 */
#include "goods/transfers/TForm_StuffBetweenStore.h"

#include "goods/transfers/StuffTransferSave.h"
#include "goods/transfers/TransferLines.h"
#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/EntryFormEngine.h"
#include "hub/documents/EntryFormFiller.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/pickers/PickerShowRecords.h"
#include "hub/records/HubRecords.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The settings fields hold 11 for "on"; comparing with this value, instead of testing for
// non-zero, treats every other number as off.
constexpr int kOn = 11;
constexpr int kEntryLayout = 12;
constexpr int kKardexCode = 6070;

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A maxLength of 0 sets no limit of its own and leaves the one QLineEdit starts with.
QLineEdit *edit(const char *name, QWidget *parent, int maxLength = 0)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QLabel *label(const char *name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

// Blank or non-numeric text gives 0, which the callers read as "no stored transfer" or "not set".
qint64 numberIn(const QLineEdit *e)
{
    return e->text().trimmed().toLongLong();
}

} // namespace

TForm_StuffBetweenStore::TForm_StuffBetweenStore(TransferEntryServices services, QWidget *parent)
    : TForm_StuffBetweenStore(std::move(services), false, parent)
{
}

// Both variants are built here; the flag selects the stored procedure, the grid columns, the
// picker request and the walk. The walk starts with the second unit shown and is replaced in
// applySettings once the user's settings are known.
TForm_StuffBetweenStore::TForm_StuffBetweenStore(TransferEntryServices services, bool sharedGoods, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)), m_shared(sharedGoods), m_walk(sharedGoods, true)
{
    setObjectName(sharedGoods ? u"Form_StuffBetweenStoreNew"_s : u"Form_StuffBetweenStore"_s);
    setWindowTitle(u"جایجایی بین انبار ها"_s);
    setLayoutDirection(Qt::RightToLeft);
    // A context maker given by the caller wins. The fallback captures the environment pointer and
    // not the form, and it runs at the first ensureContext, so the environment must still exist
    // then.
    if (!m_services.contextMaker && m_services.env) {
        HubEnvironment *env = m_services.env;
        m_services.contextMaker = [env] { return HubDocumentContext::make(*env); };
    }
    m_state.ID_Input = kKind;
    m_state.TableName = u"MainWorkOnStuff"_s;
    m_state.Ts_NewDoc = true;
    m_header.sharedGoods = sharedGoods;
    buildUi();
    resize(m_shared ? 900 : 1100, 620);
}

TForm_StuffBetweenStore::~TForm_StuffBetweenStore() = default;

// The order matters: the event filters and the menu at the end use the boxes and the grid, so
// these must have been created before. The hidden panel is built first but laid out last.
void TForm_StuffBetweenStore::buildUi()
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
    auto *foot = new QGridLayout;
    Label_009 = label("Label_009", u"توضيح :"_s, Panel_Work);
    Ed_Explan = edit("Ed_Explan", Panel_Work, 100);
    Label_010 = label("Label_010", u"تحويل گيرنده :"_s, Panel_Work);
    Ed_Trans = edit("Ed_Trans", Panel_Work, 50);
    Label_011 = label("Label_011", u"ش. پلاک خودرو :"_s, Panel_Work);
    Ed_CarNum = edit("Ed_CarNum", Panel_Work, 15);
    foot->addWidget(Label_009, 0, 0);
    foot->addWidget(Ed_Explan, 0, 1, 1, 3);
    foot->addWidget(Label_010, 1, 0);
    foot->addWidget(Ed_Trans, 1, 1);
    foot->addWidget(Label_011, 1, 2);
    foot->addWidget(Ed_CarNum, 1, 3);
    work->addLayout(foot);
    Label_AlphaFee = label("Label_AlphaFee", u"---"_s, Panel_Work);
    work->addWidget(Label_AlphaFee);
    layout->addWidget(Panel_Work, 1);
    layout->addWidget(buildButtons());
    layout->addWidget(hidden);
    // These boxes send their keys to headerKey, and the two store boxes also report gaining the
    // focus. The grid installs its own filters in buildGrid.
    for (QWidget *w : std::initializer_list<QWidget *>{MaskDate, Ed_PaperNum, Ed_DecisiveNum, Ed_IDWokInput,
                                                       RzCombo_StoreOut, RzCombo_StorrInp, Ed_Explan, Ed_Trans,
                                                       Ed_CarNum})
        w->installEventFilter(this);
    buildMenu();
}

QWidget *TForm_StuffBetweenStore::buildHeader()
{
    auto *panel = new QWidget(Panel_Work);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    Ed_DecisiveNum = edit("Ed_DecisiveNum", panel, 7);
    Ed_IDWokInput = edit("Ed_IDWokInput", panel);
    for (QLineEdit *e : {Ed_DecisiveNum, Ed_IDWokInput})
        e->setReadOnly(true);
    Label_003 = label("Label_003", u"ش. حواله :"_s, panel);
    Ed_PaperNum = edit("Ed_PaperNum", panel, 10);
    // The pattern has to match the whole text, so only digits can be typed; an empty number is
    // accepted as well.
    Ed_PaperNum->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), Ed_PaperNum));
    Label_004 = label("Label_004", u"تاريخ :"_s, panel);
    MaskDate = edit("MaskDate", panel, 10);
    // In the mask a 9 demands a digit while a 0 merely permits one, so the mask accepts a day of
    // one digit. Whether the date is valid is decided in save.
    MaskDate->setInputMask(u"9999/99/00;_"_s);
    MaskDate->setLayoutDirection(Qt::LeftToRight);
    grid->addWidget(new QLabel(u"ش. قطعی :"_s, panel), 0, 0);
    grid->addWidget(Ed_DecisiveNum, 0, 1);
    grid->addWidget(new QLabel(u"شناسه :"_s, panel), 0, 2);
    grid->addWidget(Ed_IDWokInput, 0, 3);
    grid->addWidget(Label_003, 0, 4);
    grid->addWidget(Ed_PaperNum, 0, 5);
    grid->addWidget(Label_004, 0, 6);
    grid->addWidget(MaskDate, 0, 7);
    RzCombo_StoreOut = new QComboBox(panel);
    RzCombo_StoreOut->setObjectName(u"RzCombo_StoreOut"_s);
    RzCombo_StorrInp = new QComboBox(panel);
    RzCombo_StorrInp->setObjectName(u"RzCombo_StorrInp"_s);
    grid->addWidget(new QLabel(u"انبار مبدا"_s, panel), 1, 0);
    grid->addWidget(RzCombo_StoreOut, 1, 1, 1, 3);
    grid->addWidget(new QLabel(u"انبار مقصد"_s, panel), 1, 4);
    grid->addWidget(RzCombo_StorrInp, 1, 5, 1, 3);
    // The boxes of the first line share the width evenly, so that each store
    // box keeps half of it when the settings hide the paper number and the
    // date above the destination.
    for (int column : {1, 3, 5, 7})
        grid->setColumnStretch(column, 1);
    // The signal also fires when code fills or sets a box, which is why storeChanged looks at
    // TS4_SetValued2Combo before it touches the lines.
    for (QComboBox *box : {RzCombo_StoreOut, RzCombo_StorrInp})
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { storeChanged(box); });
    return panel;
}

void TForm_StuffBetweenStore::buildGrid()
{
    DBGrid_Work = new DBGridEh(Panel_Work);
    DBGrid_Work->setObjectName(u"DBGrid_Work"_s);
    // Keys and focus changes arrive at the grid itself, but mouse events arrive at its viewport,
    // so the double click needs the second filter.
    DBGrid_Work->installEventFilter(this);
    DBGrid_Work->viewport()->installEventFilter(this);
    // While a transfer is entered, a quantity above the stock the line was
    // chosen with is drawn in fuchsia; nothing else limits it.
    DBGrid_Work->setItemDelegate(new GridRowDelegate(
        [this](const MemoryTable &table, int pos, const QString &field) {
            // The unchanged look means no marking. A quantity equal to the stock stays plain: with
            // a stock of 10, an entry of 10 is not coloured and 10.5 is.
            GridRowLook look;
            if (!inEntry())
                return look;
            const bool second = field.compare(u"ValueUnit02"_s, Qt::CaseInsensitive) == 0;
            if (!second && field.compare(u"ValueUnit01"_s, Qt::CaseInsensitive) != 0)
                return look;
            const double quantity = GridRowDelegate::number(table, pos, field);
            const double stock =
                GridRowDelegate::number(table, pos, second ? u"NowStoreUnit02"_s : u"NowStoreUnit01"_s);
            // Both backgrounds are set so that the mark stays visible when the cell is selected.
            if (quantity > stock)
                look.background = look.selectedBackground = QColor(Qt::magenta);
            return look;
        },
        DBGrid_Work));
}

QWidget *TForm_StuffBetweenStore::buildButtons()
{
    Panel_App = new QWidget(this);
    Panel_App->setObjectName(u"Panel_App"_s);
    auto *row = new QHBoxLayout(Panel_App);
    row->setContentsMargins(0, 0, 0, 0);
    Bit_New = button("Bit_New", u"جديد F4"_s, Panel_App);
    Bit_Edit = button("Bit_Edit", u"ويرايش F2"_s, Panel_App);
    Bit_Save = button("Bit_Save", u"ذخیره F5"_s, Panel_App);
    Bit_Cancel = button("Bit_Cancel", u"انصراف Esc"_s, Panel_App);
    Bit_Print = button("Bit_Print", u"چاپ F11"_s, Panel_App);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, Panel_App);
    for (QPushButton *b : {Bit_New, Bit_Edit, Bit_Save, Bit_Cancel, Bit_Print, Bit_Exit})
        row->addWidget(b);
    Label_305 = label("Label_305", u"مرور = PgUp, PgDown"_s, Panel_App);
    row->addWidget(Label_305, 1);
    connect(Bit_New, &QPushButton::clicked, this, [this] {
        if (ensureContext())
            EntryFormEngine(*m_ctx).PRO_BitNew_SaveDoc(controls(), m_state);
    });
    connect(Bit_Edit, &QPushButton::clicked, this, [this] {
        if (ensureContext())
            EntryFormEngine(*m_ctx).PRO_BitEdit_SaveDoc(controls(), m_state, m_state.IDDoc_4Work, true);
    });
    connect(Bit_Save, &QPushButton::clicked, this, [this] { save(); });
    connect(Bit_Cancel, &QPushButton::clicked, this, [this] {
        // Read before the cancel, because the engine receives the form's controls and may change
        // what is shown. Only a cancelled edit in a window of its own closes; a cancelled new
        // transfer leaves the window open.
        const bool existing = !m_state.Ts_NewDoc;
        if (ensureContext() && EntryFormEngine(*m_ctx).PRO_BitCancel_SaveDoc(controls(), kKind, true) && existing
            && !parentWidget())
            close();
    });
    // Inside a parent widget the button does nothing, since closing would merely hide the form
    // within its host.
    connect(Bit_Exit, &QPushButton::clicked, this, [this] {
        if (!parentWidget())
            close();
    });
    connect(Bit_Print, &QPushButton::clicked, this, &TForm_StuffBetweenStore::print);
    return Panel_App;
}

// These boxes carry values rather than show them: the opener's id and edit flag are read from
// Ed_IdMain and Ed_TsEdit at first show, and save and print use the others as stored numbers. The
// two buttons give the engine a way to trigger load and to add an empty line.
QWidget *TForm_StuffBetweenStore::buildHidden()
{
    RzPanel_Hidden = new QWidget(this);
    RzPanel_Hidden->setObjectName(u"RzPanel_Hidden"_s);
    auto *row = new QHBoxLayout(RzPanel_Hidden);
    Ed_IdMain = edit("Ed_IdMain", RzPanel_Hidden);
    Ed_TsEdit = edit("Ed_TsEdit", RzPanel_Hidden);
    Ed_IDACC = edit("Ed_IDACC", RzPanel_Hidden);
    Ed_Ts4Print = edit("Ed_Ts4Print", RzPanel_Hidden);
    Ed_IdStatus = edit("Ed_IdStatus", RzPanel_Hidden);
    Ed_FormNUpMenu = edit("Ed_FormNUpMenu", RzPanel_Hidden);
    for (QLineEdit *e : {Ed_IdMain, Ed_TsEdit, Ed_IDACC, Ed_Ts4Print, Ed_IdStatus, Ed_FormNUpMenu})
        row->addWidget(e);
    Bit_Config = button("Bit_Config", u"Config"_s, RzPanel_Hidden);
    Bit_AddNullRow = button("Bit_AddNullRow", u"AddNullRow"_s, RzPanel_Hidden);
    row->addWidget(Bit_Config);
    row->addWidget(Bit_AddNullRow);
    connect(Bit_Config, &QPushButton::clicked, this, &TForm_StuffBetweenStore::load);
    connect(Bit_AddNullRow, &QPushButton::clicked, this, [this] {
        if (m_lines.Active())
            TransferLines::appendEmpty(m_lines);
    });
    // An explicit hide keeps the panel out of sight when the window is shown; its boxes can still
    // be read and written.
    RzPanel_Hidden->hide();
    return RzPanel_Hidden;
}

void TForm_StuffBetweenStore::buildMenu()
{
    PopupMenu_Grid = new QMenu(this);
    PopupMenu_Grid->setObjectName(u"PopupMenu_Grid"_s);
    const auto item = [this](const char *name, const QString &text, auto slot) {
        QAction *a = PopupMenu_Grid->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
    };
    item("N_DelRow", u"حذف ردیف F8"_s, [this] { deleteLine(); });
    // The walk answers Stay for a column that offers no goods choice, so the menu entry does
    // nothing there.
    item("N_SelectStuff", u"انتخاب کالا Double Click"_s, [this] {
        const TransferEntryWalk::Move m = m_walk.choiceOn(column());
        if (m.step != TransferEntryWalk::Step::Stay)
            applyMove(m);
    });
    item("N_EditStuff", u"ويرايش کالا Ctrl+F2"_s, [this] { editGoods(false); });
    item("N_CreateStuff", u"ساخت کالا Ctrl+Insert"_s, [this] { editGoods(true); });
    item("N_KardexStuff", u"کاردکس این کالا Ctrl+F5"_s, [this] { openKardex(); });
    DBGrid_Work->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view Qt reports the position in viewport coordinates, so it is mapped
    // through the viewport and not through the grid.
    connect(DBGrid_Work, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu_Grid->popup(DBGrid_Work->viewport()->mapToGlobal(at)); });
}

// The bundle is assembled anew for each engine call, so that FocusObj follows the boxes the
// settings currently show. It holds plain pointers into this form, and the casts let the engine
// change the form and its lines although this method is const.
EntryFormControls TForm_StuffBetweenStore::controls() const
{
    EntryFormControls c;
    c.FormObj = const_cast<TForm_StuffBetweenStore *>(this);
    c.Panel_ForDoc = Panel_Work;
    c.Panel_ForApp = Panel_App;
    c.MaskDate = MaskDate;
    c.Edt_PaperNum = Ed_PaperNum;
    c.DBGrid_4Doc = DBGrid_Work;
    c.Bit_Exit = Bit_Exit;
    c.Bit_Print = Bit_Print;
    c.Bit_Save = Bit_Save;
    c.Bit_Cancel = Bit_Cancel;
    c.Bit_Edit = Bit_Edit;
    c.Bit_New = Bit_New;
    c.Bit_Config = Bit_Config;
    c.Bit_AddNullRow = Bit_AddNullRow;
    c.Label_ReView = Label_305;
    c.Label_AlphaFee = Label_AlphaFee;
    c.FocusObj = firstVisible({Ed_PaperNum, MaskDate, RzCombo_StoreOut});
    c.Ed_Explan = Ed_Explan;
    c.MemTable_Doc = const_cast<MemoryTable *>(&m_lines);
    return c;
}

// The context is made on first need and then kept for the life of the form. False means there is
// no maker or it returned nothing, and callers give up their action.
bool TForm_StuffBetweenStore::ensureContext()
{
    if (!m_ctx && m_services.contextMaker)
        m_ctx = m_services.contextMaker();
    return bool(m_ctx);
}

// Without a context or a message callback the text is dropped silently, so callers must not depend
// on the user having seen it.
void TForm_StuffBetweenStore::tell(const QString &text)
{
    if (ensureContext() && m_ctx->prompts.message)
        m_ctx->prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

// isHidden tells whether a widget was hidden itself, whereas isVisible would be false for every
// widget until the window is on screen. Callers get null when all candidates are hidden.
QWidget *TForm_StuffBetweenStore::firstVisible(std::initializer_list<QWidget *> widgets) const
{
    for (QWidget *w : widgets)
        if (w && !w->isHidden())
            return w;
    return nullptr;
}

// There is no separate entry flag: a disabled Bit_New stands for an entry in progress. The test
// for null covers calls made before the buttons exist.
bool TForm_StuffBetweenStore::inEntry() const
{
    return Bit_New && !Bit_New->isEnabled();
}

// A show event also comes when a minimised window returns, and running firstShow again would
// discard the entry. Waiting for the first show lets the opener fill the hidden boxes after
// construction.
void TForm_StuffBetweenStore::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    firstShow();
}

// The hidden boxes decide what opens: id 41 with edit flag 1 edits transfer 41, while id 41 with
// flag 0, or id 0, starts a new one. Settings are applied first because the walk, the grid columns
// and the first focus depend on them.
void TForm_StuffBetweenStore::firstShow()
{
    if (m_shared) {
        bool ok = false;
        const int code = Ed_FormNUpMenu->text().trimmed().toInt(&ok);
        // An empty or non-numeric code falls back to this menu number.
        FormNUpMenu = ok ? code : 1060600;
    }
    applySettings();
    IDStore_OnEnter = 0;
    m_state.Ts_NewDoc = true;
    m_state.IDDoc_4Work = 0;
    const qint64 id = numberIn(Ed_IdMain);
    if (id != 0 && numberIn(Ed_TsEdit) == 1) {
        m_state.Ts_NewDoc = false;
        m_state.IDDoc_4Work = id;
    }
    // The shared variant fills its store boxes once, here; the other variant refills them on every
    // load.
    if (m_shared)
        fillStores();
    PRO_CleanAll();
    if (!ensureContext())
        return;
    EntryFormEngine(*m_ctx).PRO_OnShow_InForm_SaveDoc(controls(), m_state, m_state.Ts_NewDoc, false, 10, false);
    // The engine may already have loaded the lines through Bit_Config; a second load would clear
    // the header again, so it is skipped once the table is active.
    if (m_state.Ts_NewDoc && !m_lines.Active())
        load();
}

// With no settings service a default-constructed record is used, and with no environment the user
// number is 0. Each label is shown or hidden together with its box, which also lets firstVisible
// skip fields that are switched off.
void TForm_StuffBetweenStore::applySettings()
{
    const int user = m_services.env ? int(m_services.env->details().UserID) : 0;
    SettingThisWorkStuff = m_services.settings ? m_services.settings(kKind, user) : TSettingWorkStuff();
    const TSettingWorkStuff &s = SettingThisWorkStuff;
    Label_003->setVisible(s.ShowPaperNum == kOn);
    Ed_PaperNum->setVisible(s.ShowPaperNum == kOn);
    Label_004->setVisible(s.ChangeDate == kOn);
    MaskDate->setVisible(s.ChangeDate == kOn);
    Label_009->setVisible(s.ShowDesc == kOn);
    Ed_Explan->setVisible(s.ShowDesc == kOn);
    Label_010->setVisible(s.ShowTrans == kOn);
    Ed_Trans->setVisible(s.ShowTrans == kOn);
    Label_011->setVisible(s.ShowCarNum == kOn);
    Ed_CarNum->setVisible(s.ShowCarNum == kOn);
    // The walk must agree with bindGrid, which hides columns 2 and 3 by this same setting;
    // otherwise the cursor could be sent to a hidden column.
    m_walk = TransferEntryWalk(m_shared, s.ShowUnit02 == kOn);
}

void TForm_StuffBetweenStore::fillStores()
{
    if (!m_services.records)
        return;
    // Filling a box changes its index and so calls storeChanged, which would empty the lines. The
    // earlier value is put back rather than true, because the caller may have the flag down
    // already.
    const bool keep = TS4_SetValued2Combo;
    TS4_SetValued2Combo = false;
    for (QComboBox *box : {RzCombo_StoreOut, RzCombo_StorrInp}) {
        box->clear();
        m_services.records->stores.PRO_Store_2RzCombo(box, false);
        // No store is preselected, so storeOf gives 0 and the goods choice refuses to open until
        // the user picks one.
        box->setCurrentIndex(-1);
    }
    TS4_SetValued2Combo = keep;
}

// Ed_IdMain and Ed_TsEdit are left alone, as they identify the transfer rather than describe it.
// The number boxes get "0" instead of being emptied, and the date starts at the environment's main
// date.
void TForm_StuffBetweenStore::PRO_CleanAll()
{
    for (QLineEdit *e : {Ed_PaperNum, Ed_Explan, Ed_IDWokInput, Ed_CarNum, Ed_Trans})
        e->clear();
    if (m_services.env)
        MaskDate->setText(m_services.env->details().Tarikh_Main);
    for (QLineEdit *e : {Ed_Ts4Print, Ed_IdStatus, Ed_IDACC})
        e->setText(u"0"_s);
}

// Bit_Config: the lines of the shown transfer, none for a new one.
void TForm_StuffBetweenStore::load()
{
    // Cleaning comes first because the filler below writes the stored header into these same
    // boxes; the other order would wipe it.
    PRO_CleanAll();
    if (!m_shared)
        fillStores();
    if (m_state.Ts_NewDoc)
        m_state.IDDoc_4Work = 0;
    m_header.idMain = m_state.IDDoc_4Work;
    m_header.newWork = m_state.Ts_NewDoc;
    m_header.goodsAsLoaded.clear();
    if (!m_services.env)
        return;
    try {
        // Both variants ask for one transfer by its id and leave the other filters at zero or
        // empty. For a new transfer the id is 0, which still opens the table with its columns.
        m_lines.load(m_services.env->connection().call(
            m_shared ? u"AV_Report_StoreNew_InpOutStuff"_s : u"AV_Report_Store_InpOutStuff"_s,
            {{u"@IdMain_In"_s, m_state.IDDoc_4Work},
             {u"@Id_Stuff_In"_s, 0},
             {u"@DocDate01_In"_s, QString()},
             {u"@DocDate02_In"_s, QString()},
             {u"@WorkNum"_s, 0},
             {u"@PaperNum_In"_s, QString()},
             {u"@TS4_ReportOrNewIns"_s, kEntryLayout},
             {u"@YearsID_In"_s, int(m_services.env->details().YearsID)}}));
    } catch (const std::exception &e) {
        // After a failed call the grid is not bound and the store-change flag stays as it was; the
        // error is reported instead of thrown, because this also runs as a button's slot.
        m_services.env->reportError(&e, true, u"Loading the transfer lines failed"_s, u"Bit_ConfigClick"_s);
        return;
    }
    if (!m_state.Ts_NewDoc) {
        // Setting the boxes from the loaded lines must not count as a change of store, or
        // storeChanged would empty the lines just read.
        TS4_SetValued2Combo = false;
        selectStores();
        // Taken before the user can change anything: the save also passes on these goods, so that
        // one removed during the edit still has its stock and cost recomputed.
        m_header.goodsAsLoaded = TransferLines::goodsOfBothSides(m_lines);
        if (ensureContext()) {
            EntryFormFiller::Controls c;
            c.Edt_IdMain = Ed_IdMain;
            c.Edt_IDWokInput = Ed_IDWokInput;
            c.Edt_PaperNum = Ed_PaperNum;
            c.MaskDate = MaskDate;
            c.Edt_Explan = Ed_Explan;
            c.Edt_Trans = Ed_Trans;
            c.Edt_CarNum = Ed_CarNum;
            c.Edt_Ts4Print = Ed_Ts4Print;
            c.Edt_IdStatus = Ed_IdStatus;
            EntryFormFiller(*m_ctx).PRO_FillForm_FromEditMain(c, m_state.IDDoc_4Work, kKind, {}, true);
        }
    }
    // From here on a changed store box means the user changed it, and the lines of that side are
    // emptied.
    TS4_SetValued2Combo = true;
    bindGrid();
    m_lines.First();
}

// The stores of a stored transfer, read from its first line.
void TForm_StuffBetweenStore::selectStores()
{
    if (m_lines.IsEmpty())
        return;
    // whole reads the current line, so the first one must be current before the picks are made.
    m_lines.First();
    const QString source = m_shared ? u"IDStore"_s : u"StoreCode"_s;
    const QString destination = m_shared ? u"IDStore_02"_s : u"StoreCode_02"_s;
    const std::pair<QComboBox *, qint64> picks[] = {{RzCombo_StoreOut, whole(source)},
                                                    {RzCombo_StorrInp, whole(destination)}};
    // The boxes carry the store id as text, so the key is turned into text to match. An id that is
    // not in the list gives -1 and leaves the box without a choice.
    for (const auto &[box, key] : picks)
        box->setCurrentIndex(box->findData(QString::number(key)));
}

void TForm_StuffBetweenStore::bindGrid()
{
    // Later loads refill the same table object, so the binding and the columns are set up once and
    // column settings made since then survive.
    if (DBGrid_Work->table() == &m_lines && !DBGrid_Work->gridColumns().isEmpty())
        return;
    DBGrid_Work->setTable(&m_lines);
    // The shared variant has no destination columns, so its titles need no prefix to tell the
    // sides apart.
    const QString side = m_shared ? QString() : u"انبار مبدا|"_s;
    const auto col = [&](int number, const QString &title, int width, bool readOnly) {
        GridColumn c;
        c.FieldName = TransferEntryWalk::fieldOf(number);
        c.Title = title;
        c.Width = width;
        c.ReadOnly = readOnly;
        return c;
    };
    QList<GridColumn> columns{col(0, side + u"کالا|شاخص"_s, 60, true),
                              col(1, side + u"کالا|شرح"_s, 200, false),
                              col(2, side + u"واحد کل|مقدار"_s, 70, false),
                              col(3, side + u"واحد کل|نام"_s, 60, true),
                              col(4, side + u"واحد جزء|مقدار"_s, 70, false),
                              col(5, side + u"واحد جزء|نام"_s, 60, true),
                              col(6, side + u"بهاي واحد"_s, 100, false)};
    // The list positions equal the walk's column numbers here, so a column inserted in between
    // would shift these indexes.
    columns[2].FooterKind = columns[4].FooterKind = GridColumn::Footer::Sum;
    columns[6].DisplayFormat = u"###,"_s;
    const bool secondUnit = SettingThisWorkStuff.ShowUnit02 == kOn;
    columns[2].Visible = columns[3].Visible = secondUnit;
    if (!m_shared) {
        columns << col(7, u"انبار مقصد|کالا|شاخص"_s, 60, true) << col(8, u"انبار مقصد|کالا|شرح"_s, 200, false);
    }
    DBGrid_Work->setGridColumns(columns);
    DBGrid_Work->setFooterVisible(true);
}

void TForm_StuffBetweenStore::storeEntered(QComboBox *box)
{
    // storeChanged compares against this store. If the box had store 3 when it got the focus,
    // choosing 5 empties the side, while an index change that ends on 3 leaves it alone.
    IDStore_OnEnter = storeOf(box);
}

// Another store on a side empties that side of every line.
void TForm_StuffBetweenStore::storeChanged(QComboBox *box)
{
    if (!TS4_SetValued2Combo || storeOf(box) == IDStore_OnEnter)
        return;
    TransferLines::clearSide(m_lines, box == RzCombo_StoreOut ? TransferLines::Side::Source
                                                                : TransferLines::Side::Destination);
}

qint64 TForm_StuffBetweenStore::storeOf(const QComboBox *box) const
{
    // No choice reads as 0, and the callers accept only ids above 0 as a store.
    return box->currentIndex() < 0 ? 0 : box->currentData().toString().toLongLong();
}

// A closed table or one without a current line reads as 0, so callers can test a value without
// checking the table first. The same holds for whole.
double TForm_StuffBetweenStore::real(const QString &field) const
{
    return m_lines.Active() && m_lines.RecNo() > 0 ? MemoryTable::realNumberOf(m_lines.value(field)) : 0;
}

qint64 TForm_StuffBetweenStore::whole(const QString &field) const
{
    return m_lines.Active() && m_lines.RecNo() > 0 ? MemoryTable::wholeNumberOf(m_lines.value(field)) : 0;
}

int TForm_StuffBetweenStore::column() const
{
    return TransferEntryWalk::columnOf(DBGrid_Work->currentFieldName());
}

void TForm_StuffBetweenStore::goTo(int column)
{
    DBGrid_Work->setCurrentField(TransferEntryWalk::fieldOf(column));
}

bool TForm_StuffBetweenStore::hasSecondUnit() const
{
    // Unit ids 0 and 1 both count as having no second unit; the goods choice applies the same test
    // to unit02.
    return whole(u"Id_Unit02"_s) > 1;
}

// RespectUnit of the line's source goods: first units in one second unit.
double TForm_StuffBetweenStore::respectUnit()
{
    const qint64 goods = whole(u"Id_Stuff"_s);
    if (goods <= 0 || !m_services.records)
        return 0;
    // This overwrites the goods held in the shared records, so a picker's result has to be copied
    // out with chosenGoods before anything asks for this ratio.
    m_services.records->goods.loadGoods(quint32(goods), 0, QString(), QString());
    return m_services.records->goods.Details1Stuff.RespectUnit;
}

// True means there is nothing left pending, including when no edit was open. After a rejected post
// the user is told, and callers stop so that he can correct the line.
bool TForm_StuffBetweenStore::postLine()
{
    if (!m_lines.Active() || m_lines.state() == MemoryTable::State::Browse)
        return true;
    try {
        m_lines.Post();
        return true;
    } catch (const std::exception &) {
        tell(u"داده ورودی نادرست است"_s);
        return false;
    }
}

// OutOrInp 2 asks for the destination goods and any other value for the source; keyText is the
// typed character that opened the choice. The picker call must return only after the user has
// chosen, because its results are read straight after it.
void TForm_StuffBetweenStore::PRO_ShowStuff(int OutOrInp, const QString &keyText)
{
    const bool destination = OutOrInp == 2;
    if (!m_services.goodsPicker || !m_services.records || !m_lines.Active() || m_lines.RecNo() < 1)
        return;
    const qint64 source = storeOf(RzCombo_StoreOut);
    const qint64 target = storeOf(RzCombo_StorrInp);
    // The shared variant chooses goods on the source side only and needs both stores, since one
    // choice fills both sides. The other variant needs just the store of the side being chosen.
    const bool ready = m_shared ? !destination && source > 0 && target > 0 : (destination ? target : source) > 0;
    if (!ready) {
        goTo(TransferEntryWalk::afterNoChoice(destination));
        return;
    }
    // The picker is placed by the centre of the current cell, converted to the coordinates of the
    // grid's parent.
    const QRect cell = DBGrid_Work->visualRect(DBGrid_Work->currentIndex());
    const QPoint at = DBGrid_Work->viewport()->mapTo(DBGrid_Work->parentWidget(), cell.center());
    StuffPickerShow request;
    request.Left_In = at.x();
    request.Top_In = at.y();
    request.SubStuff_4View = 1;
    request.StartLv_4View = 2;
    request.VisableRow_4View = 1;
    request.keyText = keyText;
    if (m_shared) {
        // The store list is text with a comma on both ends, so store 3 is passed as ",3,".
        request.IDStore_In = u","_s + QString::number(source) + u","_s;
        request.RemainStuff_4View = SettingThisWorkStuff.ShowStuffNoValue == kOn ? 2 : 1;
        request.DateUse01_4View = request.DateUse02_4View = MaskDate->text();
        request.TS4MultiSelected_4View = 11;
    } else {
        request.LvStuff_4View = 100;
        request.IdUpStuff_4View = quint32(destination ? target : source);
        request.RemainStuff_4View = 2;
    }
    // The flag is shared and keeps its last value; without the reset, a cancelled choice after a
    // successful one would be taken as a new pick.
    if (m_services.selectFlag)
        *m_services.selectFlag = false;
    m_services.goodsPicker(request, m_shared);
    const bool one = m_services.selectFlag && *m_services.selectFlag;
    // A single pick takes precedence, and the shared variant alone reads a group of ids. Neither a
    // pick nor a group counts as no choice.
    const QList<qint32> several = one || !m_shared ? QList<qint32>() : groupChoice();
    if (!one && several.isEmpty()) {
        goTo(TransferEntryWalk::afterNoChoice(destination));
        return;
    }
    // The destination completes a line, so the line is closed at once and entry goes on in the
    // first column of the last line, even if an earlier line was being changed.
    if (destination) {
        TransferLines::setDestination(m_lines, chosenGoods());
        PRO_Go2_FinalWorkRow();
        m_lines.Last();
        goTo(0);
    } else if (one) {
        const TransferLines::Goods goods = chosenGoods();
        if (m_shared)
            TransferLines::setSharedGoods(m_lines, goods, source, target);
        else
            TransferLines::setSource(m_lines, goods);
        goTo(m_walk.afterSourceChoice(goods.unit02 > 1));
    } else {
        takeSeveral(several, source, target);
    }
    // The picker took the focus; giving it back lets the user continue by keyboard.
    DBGrid_Work->setFocus();
}

// The ids of a group choice, in the order they were ticked.
QList<qint32> TForm_StuffBetweenStore::groupChoice() const
{
    QList<qint32> ids;
    if (!m_services.chosenIds)
        return ids;
    // Slot 0 is skipped and the first value below 1 ends the list: slots 0, 14, 27, 0, 9 give 14
    // and 27.
    for (std::size_t i = 1; i < m_services.chosenIds->size() && (*m_services.chosenIds)[i] >= 1; ++i)
        ids << (*m_services.chosenIds)[i];
    return ids;
}

// The goods the picker left in the hub's records.
TransferLines::Goods TForm_StuffBetweenStore::chosenGoods() const
{
    // The values are copied out of the shared records, because the next load of any goods replaces
    // them.
    const TMain1Stuff &main = m_services.records->goods.Main1Stuff;
    const TDetails1Stuff &details = m_services.records->goods.Details1Stuff;
    TransferLines::Goods goods;
    goods.id = main.IDStuff;
    goods.code = main.ShakhesStuff;
    goods.name = main.Nm4Stuff;
    goods.unit01 = details.IdUnit01;
    goods.unit02 = details.IdUnit02;
    goods.unitName01 = details.NameUnit01;
    goods.unitName02 = details.NameUnit02;
    goods.averageCost = details.AvgFee;
    goods.stock01 = details.NowStoreUn01;
    goods.stock02 = details.NowStoreUn02;
    return goods;
}

// Several goods chosen at once: the first fills the current line, each
// further one its own new line, all read with the source store's stock.
void TForm_StuffBetweenStore::takeSeveral(const QList<qint32> &ids, qint64 source, qint64 target)
{
    const QString stores = u","_s + QString::number(source) + u","_s;
    bool first = true;
    for (const qint32 id : ids) {
        // The same date is passed as both ends of the period, so the goods are read as of the
        // transfer's date.
        m_services.records->goods.loadGoodsNew(quint32(id), 0, MaskDate->text(), MaskDate->text(), stores);
        // After an unsuccessful load the records do not hold the requested goods; skipping the id
        // avoids storing other goods under it.
        if (m_services.records->goods.Main1Stuff.IDStuff != quint32(id))
            continue;
        // The current line is used for the first goods only if it is still empty. Ids 14 and 27 on
        // an empty line give one extra line; on a line that already has goods they give two.
        if (!first || whole(u"Id_Stuff"_s) > 0)
            TransferLines::appendEmpty(m_lines);
        first = false;
        TransferLines::setSharedGoods(m_lines, chosenGoods(), source, target);
    }
    // The unit is read from the line, not from the records, because the last id may have been
    // skipped.
    goTo(m_walk.afterSourceChoice(whole(u"Id_Unit02"_s) > 1));
}

// Brings the second quantity in line with the first one; the result says whether both sides have
// goods, which is what Complete needs before it may close the line.
bool TForm_StuffBetweenStore::PRO_Calculate_ValueRow()
{
    if (!m_lines.Active() || m_lines.RecNo() < 1)
        return false;
    if (whole(u"Id_Stuff"_s) > 0) {
        const double converted =
            TransferEntryWalk::toSecondUnit(real(u"ValueUnit01"_s), respectUnit(), real(u"ValueUnit02"_s));
        // Written only when it differs, so that merely passing over a line does not alter it.
        if (converted != real(u"ValueUnit02"_s))
            m_lines.setValue(u"ValueUnit02"_s, converted);
    } else if (real(u"ValueUnit02"_s) != 0) {
        // Without goods there is no ratio between the units, so a leftover second quantity is
        // reset.
        m_lines.setValue(u"ValueUnit02"_s, 0);
    }
    return whole(u"Id_Stuff"_s) > 0 && whole(u"Id_Stuff_02"_s) > 0;
}

void TForm_StuffBetweenStore::PRO_DelErrorRow()
{
    TransferLines::removeIncomplete(m_lines);
}

void TForm_StuffBetweenStore::PRO_Go2_FinalWorkRow()
{
    if (!postLine())
        return;
    if (!TransferLines::isComplete(m_lines)) {
        tell(u"داده ستون ها را وارد نمایید"_s);
        goTo(0);
        return;
    }
    if (m_lines.RecNo() >= m_lines.RecordCount())
        TransferLines::appendEmpty(m_lines);
    else
        m_lines.Next();
    goTo(0);
}

// The walk only decides; this carries the decision out. The key text matters to the two choice
// steps alone, where it is handed to the picker.
void TForm_StuffBetweenStore::applyMove(const TransferEntryWalk::Move &move, const QString &keyText)
{
    using S = TransferEntryWalk::Step;
    switch (move.step) {
    case S::MoveTo:
        goTo(move.column);
        break;
    case S::PickSource:
        PRO_ShowStuff(1, keyText);
        break;
    case S::PickDestination:
        PRO_ShowStuff(2, keyText);
        break;
    case S::Complete:
        // If either side still lacks goods, the step ends here without a message and the cursor
        // stays.
        if (PRO_Calculate_ValueRow())
            PRO_Go2_FinalWorkRow();
        break;
    case S::Stay:
        break;
    }
}

// Enter in the grid: a line without source goods opens a goods choice;
// otherwise a filled cell converts its unit and moves on, an empty one
// moves as its column says.
bool TForm_StuffBetweenStore::enterKey()
{
    // The key counts as handled even when the post fails, so the grid does not move off the faulty
    // line.
    if (!postLine())
        return true;
    const int col = column();
    // Only columns 0, 1, 7 and 8 can open a choice here. In the others Enter is swallowed, since a
    // quantity or price means nothing before goods are chosen.
    if (whole(u"Id_Stuff"_s) <= 0) {
        if (col == 0 || col == 1)
            PRO_ShowStuff(1);
        else if (col == 7 || col == 8)
            PRO_ShowStuff(2);
        return true;
    }
    const double respect = respectUnit();
    const QString value = m_lines.value(TransferEntryWalk::fieldOf(col)).toString().trimmed();
    // A typed zero counts as empty, so Enter cannot pass a zero off as a finished entry.
    const bool filled = !value.isEmpty() && value != u"0"_s;
    if (!filled) {
        applyMove(m_walk.enterOnEmpty(col));
        return true;
    }
    // The cell being left decides: column 2 recomputes the first quantity and column 4 the second,
    // so the number the user just typed is not overwritten by its counterpart.
    if (col == 2) {
        const double v01 = TransferEntryWalk::toFirstUnit(real(u"ValueUnit02"_s), respect, real(u"ValueUnit01"_s));
        if (v01 != real(u"ValueUnit01"_s))
            m_lines.setValue(u"ValueUnit01"_s, v01);
    } else if (col == 4) {
        const double v02 = TransferEntryWalk::toSecondUnit(real(u"ValueUnit01"_s), respect, real(u"ValueUnit02"_s));
        if (v02 != real(u"ValueUnit02"_s))
            m_lines.setValue(u"ValueUnit02"_s, v02);
    }
    // A converted value puts the line back into editing after the post at the top, so it is posted
    // again before the cursor moves.
    if (m_lines.state() != MemoryTable::State::Browse)
        m_lines.Post();
    applyMove(m_walk.enterOnFilled(col, hasSecondUnit(), real(u"ValueUnit01"_s)));
    return true;
}

// True swallows the key and false leaves it to the grid. Pending edits are posted before the
// cursor may leave a line, except on Up, where the quantity is only recalculated.
bool TForm_StuffBetweenStore::gridKey(QKeyEvent *key)
{
    // The keypad flag is masked out, so Enter on the numeric keypad works like the main one.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int k = key->key();
    if (mods == Qt::ControlModifier) {
        if (k == Qt::Key_F2)
            editGoods(false);
        else if (k == Qt::Key_Insert)
            editGoods(true);
        else if (k == Qt::Key_F5)
            openKardex();
        else
            return false;
        return true;
    }
    if (mods != Qt::NoModifier || !m_lines.Active() || m_lines.RecNo() < 1)
        return false;
    const int col = column();
    if (isEnter(k))
        return enterKey();
    switch (k) {
    case Qt::Key_Up:
        PRO_Calculate_ValueRow();
        // Up on the first line leaves the grid for the source store box, which sits above it.
        if (m_lines.RecNo() <= 1) {
            RzCombo_StoreOut->setFocus();
            return true;
        }
        return false;
    // Down does not reach the grid: a complete line leads to the next or a new one, a missing
    // goods cell opens its choice, and otherwise the cursor stays on the incomplete line.
    case Qt::Key_Down:
        if (!postLine())
            return true;
        if (TransferLines::isComplete(m_lines))
            PRO_Go2_FinalWorkRow();
        else if (col == 0 && whole(u"Id_Stuff"_s) <= 0)
            PRO_ShowStuff(1);
        else if (col == 7 && whole(u"Id_Stuff_02"_s) <= 0)
            PRO_ShowStuff(2);
        return true;
    // The window runs right to left, so Left is the way forward. It opens the choice for an empty
    // goods cell and refuses to leave column 4 while the first quantity is not above zero.
    case Qt::Key_Left:
        if ((col == 0 && whole(u"Id_Stuff"_s) <= 0)
            || (col == 1 && m_lines.value(u"StuffDesc"_s).toString().trimmed().isEmpty())) {
            PRO_ShowStuff(1);
            return true;
        }
        if (col == 4 && real(u"ValueUnit01"_s) <= 0)
            return true;
        if (!m_shared
            && ((col == 7 && whole(u"Id_Stuff_02"_s) <= 0)
                || (col == 8 && m_lines.value(u"StuffDesc_02"_s).toString().trimmed().isEmpty()))) {
            PRO_ShowStuff(2);
            return true;
        }
        return false;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // In a column with a goods choice these keys open the choice instead of erasing text; in
        // the others they edit as usual.
        if (m_walk.choiceOn(col).step == TransferEntryWalk::Step::Stay)
            return false;
        applyMove(m_walk.choiceOn(col));
        return true;
    case Qt::Key_Insert:
        return true;
    case Qt::Key_F8:
        deleteLine();
        return true;
    default:
        break;
    }
    const QString text = key->text();
    // Keys without text, such as arrows and function keys, fall through to the grid here.
    if (text.isEmpty() || !text.at(0).isLetterOrNumber()) {
        // The quantity columns take digits, "/" and "." only.
        const bool quantity = col == 2 || col == 4;
        return quantity && !text.isEmpty() && text.at(0).isPrint() && text != u"/"_s && text != u"."_s;
    }
    // Typing a letter or digit in a goods column starts the choice with that character as its
    // search text.
    const TransferEntryWalk::Move choice = m_walk.choiceOn(col);
    if (choice.step != TransferEntryWalk::Step::Stay) {
        applyMove(choice, text);
        return true;
    }
    // Letters are kept out of the quantity columns. isDigit accepts decimal digits of other
    // scripts too, so Persian digits pass.
    return (col == 2 || col == 4) && !text.at(0).isDigit();
}

// Leaving the grid for another control of the window drops the incomplete
// lines; a picker or message taking the focus does not. An empty line is
// kept so that the grid can be typed into again.
void TForm_StuffBetweenStore::gridLeft(Qt::FocusReason reason)
{
    if (!inEntry() || !m_lines.Active() || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // Opening a cell editor also takes the focus from the grid, but the editor lies inside it, so
    // the lines must stay.
    if (DBGrid_Work->isAncestorOf(QApplication::focusWidget()))
        return;
    PRO_DelErrorRow();
    if (m_lines.IsEmpty())
        TransferLines::appendEmpty(m_lines);
}

// F8: a line goes only while another stays.
void TForm_StuffBetweenStore::deleteLine()
{
    // postLine comes last in the test, so an edit is posted only when a line can really be
    // deleted; a rejected post cancels the deletion.
    if (!m_lines.Active() || m_lines.RecordCount() < 2 || !postLine())
        return;
    m_lines.Delete();
}

void TForm_StuffBetweenStore::editGoods(bool create)
{
    const qint64 goods = whole(u"Id_Stuff"_s);
    // Creating works without a current goods item, while editing needs one.
    if (!m_services.editGoods || (!create && goods <= 0))
        return;
    // Clamping at 0 keeps a negative id from turning into a huge unsigned number.
    m_services.editGoods(create, quint32(qMax<qint64>(goods, 0)));
}

void TForm_StuffBetweenStore::openKardex()
{
    const qint64 goods = whole(u"Id_Stuff"_s);
    if (goods >= 1 && m_services.route)
        m_services.route(kKardexCode, u"کاردکس کالا"_s, quint32(goods));
}

void TForm_StuffBetweenStore::print()
{
    // The id is read from the hidden box, which save fills, so a transfer not yet stored has
    // nothing to print.
    const qint64 id = numberIn(Ed_IdMain);
    if (id > 0 && m_services.printTransfer)
        m_services.printTransfer(quint32(id));
}

// True means the transfer is stored. False covers a failed check, a failed save and the detour to
// the explanation, after which the user can simply save again.
bool TForm_StuffBetweenStore::save()
{
    if (!m_services.env || !ensureContext() || !m_lines.Active())
        return false;
    const QString date = MaskDate->text();
    // A check supplied by the caller replaces the environment's own date check.
    const bool dateOk = m_services.dateCheck
                            ? m_services.dateCheck(date)
                            : m_services.env->pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
    if (!dateOk)
        return false;
    // The open line is posted before incomplete lines are dropped, so that what was just typed
    // counts; the saver relies on getting complete lines only.
    if (!postLine())
        return false;
    PRO_DelErrorRow();
    if (m_lines.RecordCount() < 1) {
        // Nothing to save; an empty line to type into again.
        TransferLines::appendEmpty(m_lines);
        return false;
    }
    Ed_Explan->setText(Ed_Explan->text().trimmed());
    // F5 in the grid first visits the explanation.
    QWidget *focus = focusWidget();
    // The first press moves the focus from the grid to the explanation and stores nothing; the
    // next one finds the focus elsewhere and saves. With the explanation switched off, the first
    // press saves.
    if (focus == DBGrid_Work && !Ed_Explan->isHidden()) {
        Ed_Explan->setFocus();
        return false;
    }
    // Kept now because the state is switched to "stored" further down, before the closing step
    // needs to know what it was.
    const bool wasEdit = !m_state.Ts_NewDoc;
    m_header.newWork = m_state.Ts_NewDoc;
    m_header.idMain = m_state.Ts_NewDoc ? 0 : m_state.IDDoc_4Work;
    m_header.date = MaskDate->text();
    m_header.paperNum = Ed_PaperNum->text().trimmed();
    m_header.explanation = Ed_Explan->text();
    m_header.transferee = Ed_Trans->text();
    m_header.carNumber = Ed_CarNum->text();
    m_header.ts4Print = int(numberIn(Ed_Ts4Print));
    m_header.idStatus = int(numberIn(Ed_IdStatus));
    // The saver posts and walks these lines, so a copy is kept to give the user back exactly what
    // was typed when it returns false.
    const MemoryTable::Snapshot typed = m_lines.snapshot();
    StuffTransferSave saver(*m_ctx);
    if (!saver.save(m_header, m_lines)) {
        m_lines.restore(typed);
        return false;
    }
    // The state must name the stored transfer before load runs, or load would treat it as new and
    // show an empty form.
    m_state.Ts_NewDoc = false;
    m_state.IDDoc_4Work = m_header.idMain;
    Ed_IdMain->setText(QString::number(m_header.idMain));
    load();
    // load clears this box, so the number given by the save is set after it.
    if (!saver.shownNumber().isEmpty())
        Ed_IDWokInput->setText(saver.shownNumber());
    // The saver's request switches this step off, so it is done here, once the reloaded transfer
    // is on screen.
    EntryFormEngine(*m_ctx).PRO_StatusObject_AfterSaveDoc(controls(), m_state, 10, 1, 0);
    // A saved edit refreshes the list and closes a window of its own; after a new transfer the
    // window stays open.
    if (wasEdit) {
        if (m_services.refreshList)
            m_services.refreshList();
        if (!parentWidget())
            close();
    }
    return true;
}

// True means the key moved the focus. Below the grid, Enter and Down go forward and Up goes back,
// skipping hidden fields; above it only Enter is taken, so the store boxes keep their arrow keys.
bool TForm_StuffBetweenStore::headerKey(QObject *watched, int key)
{
    const bool forward = isEnter(key) || key == Qt::Key_Down;
    if (watched == Ed_Explan || watched == Ed_Trans || watched == Ed_CarNum) {
        QWidget *target = nullptr;
        if (forward)
            target = watched == Ed_Explan  ? firstVisible({Ed_Trans, Ed_CarNum, Bit_Save})
                     : watched == Ed_Trans ? firstVisible({Ed_CarNum, Bit_Save})
                                           : Bit_Save;
        else if (key == Qt::Key_Up)
            target = watched == Ed_Explan  ? DBGrid_Work
                     : watched == Ed_Trans ? firstVisible({Ed_Explan, DBGrid_Work})
                                           : firstVisible({Ed_Trans, Ed_Explan, DBGrid_Work});
        if (!target)
            return false;
        target->setFocus();
        return true;
    }
    if (!isEnter(key))
        return false;
    // The destination store is the last header field, so Enter leads into the grid and acts as
    // Enter there: an empty line opens the source goods choice at once.
    if (watched == RzCombo_StorrInp) {
        DBGrid_Work->setFocus();
        goTo(0);
        if (m_lines.Active() && m_lines.RecNo() > 0)
            enterKey();
        return true;
    }
    focusNextChild();
    return true;
}

bool TForm_StuffBetweenStore::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid_Work->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const int col = column();
        if (col == 0 || col == 1) {
            PRO_ShowStuff(1);
            return true;
        }
        return false;
    }
    // This and the focus-out case only take note; the event still goes on to the widget.
    if (event->type() == QEvent::FocusIn && (watched == RzCombo_StoreOut || watched == RzCombo_StorrInp))
        storeEntered(static_cast<QComboBox *>(watched));
    if (event->type() == QEvent::FocusOut && watched == DBGrid_Work)
        gridLeft(static_cast<QFocusEvent *>(event)->reason());
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // The grid comes before the modifier test, because gridKey has Ctrl shortcuts of its own.
    if (watched == DBGrid_Work)
        return gridKey(key);
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return QWidget::eventFilter(watched, event);
    return headerKey(watched, key->key()) || QWidget::eventFilter(watched, event);
}

void TForm_StuffBetweenStore::keyPressEvent(QKeyEvent *event)
{
    // The engine expects Windows virtual-key codes, for example 116 for F5. A key missing from the
    // table yields 0 and goes to the default handling.
    static const QHash<int, int> kFormKeys{{Qt::Key_Escape, 27}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
                                           {Qt::Key_F2, 113},    {Qt::Key_F4, 115},     {Qt::Key_F5, 116},
                                           {Qt::Key_F11, 122}};
    // Modified keys are left out so that Ctrl+F2 or Ctrl+F5 is not mistaken for edit or save.
    const bool modified = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    int key = kFormKeys.value(event->key());
    if (modified || key == 0 || !ensureContext()) {
        QWidget::keyPressEvent(event);
        return;
    }
    EntryFormEngine(*m_ctx).PRO_KeyDown_InForm_SaveDoc(controls(), m_state, key, 10);
}

void TForm_StuffBetweenStore::closeEvent(QCloseEvent *event)
{
    // The engine can refuse the exit. Ignoring the event keeps the window open, and derived
    // windows check whether it was accepted before they delete themselves. Without a context there
    // is nothing to ask.
    if (m_ctx && !EntryFormEngine(*m_ctx).PRO_OnExit_InForm_SaveDoc(controls(), true)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
