/*
 * Runs the entry sheet for the cheques a period opens with, one grid row per cheque, stored
 * together with their opening voucher. buildUi must come before the first show, which resets the
 * fields and hands the controls to the entry engine; load then fills the table, binds the columns
 * and finds the notes account. Grid keys reach gridKey through eventFilter and move the cursor,
 * open a picker or finish the row in endRow. save posts and prunes the table, checks the date and
 * passes both to OpeningChequeSave, after which the list stays open for editing.
 */
#include "treasury/cheques/OpeningChequeForm.h"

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
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "treasury/cheques/ChequeFormControls.h"
#include "treasury/cheques/ChequeLineCentres.h"
#include "treasury/cheques/ChequeVoucherOptions.h"
#include "treasury/cheques/OpeningChequeRules.h"
#include "treasury/cheques/OpeningChequeSave.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

using namespace ChequeFormControls;

namespace {

// The value the settings fields hold for a switched-on option, as applySettings and save compare
// it.
constexpr int kOn = 11;
// Selects the opening voucher in load's document lookup. It equals kOn by value only, so the two
// must not be merged.
constexpr int kOpeningVoucher = 11;

bool isEnter(int key)
{
    // Qt reports the main key as Key_Return and the one on the numeric pad as Key_Enter.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isCostField(const QString &field)
{
    // Goes by the column's group and not by one field name, so each column that groupOf puts under
    // the cost centre is treated alike.
    return ChequeLineCentres::groupOf(field) == ChequeLineCentres::kCostCentre;
}

bool isProjectField(const QString &field)
{
    return ChequeLineCentres::groupOf(field) == ChequeLineCentres::kProject;
}

} // namespace

OpeningChequeForm::OpeningChequeForm(AccountHub &hub, HubRecords &records, const Profile &profile, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_records(records), m_profile(profile),
      m_prompts(ServicePrompts::of(hub.environment().pro()))
{
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(profile.caption);
    m_contextMaker = [this] { return HubDocumentContext::make(m_hub.environment()); };
    // The flag is true for the sheet's own date and false for the WorkDate of a row, so a cheque's
    // date is not held to the fiscal period.
    m_dateCheck = [this](const QString &date, bool fiscalPeriod) {
        return m_hub.environment().pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, fiscalPeriod);
    };
    // The same kind goes to the load procedure, into new rows and to the save rules, so the engine
    // state must agree with the profile.
    m_state.ID_Input = profile.kind;
    m_state.Ts_NewDoc = true;
}

OpeningChequeForm::~OpeningChequeForm() = default;

void OpeningChequeForm::buildUi()
{
    // Creates the widgets that the other methods use without a null check. The grid gets its table
    // and columns only later, in bindColumns.
    auto *layout = new QVBoxLayout(this);
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *work = new QVBoxLayout(Panel_Work);
    work->setContentsMargins(0, 0, 0, 0);

    auto *header = new QHBoxLayout;
    Label_PaperNum = label("Label_PaperNum", u"ش. برگه :"_s, Panel_Work);
    Ed_PaperNum = edit("Ed_PaperNum", Panel_Work, 10);
    Ed_PaperNum->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), Ed_PaperNum));
    MaskDate = dateEdit("MaskDate", Panel_Work);
    // A 9 in the mask demands a digit and a 0 merely allows one, so year and month are required
    // while the day may stay blank. The mask does not test the date itself; m_dateCheck does.
    MaskDate->setInputMask(u"9999/99/00;_"_s);
    Label_DocID = label("Label_DocID", u"0"_s, Panel_Work);
    header->addWidget(Label_PaperNum);
    header->addWidget(Ed_PaperNum);
    header->addWidget(new QLabel(u"تاريخ :"_s, Panel_Work));
    header->addWidget(MaskDate);
    header->addWidget(new QLabel(u"ش. سند :"_s, Panel_Work));
    header->addWidget(Label_DocID);
    header->addStretch(1);
    work->addLayout(header);

    DBGrid_Work = new DBGridEh(Panel_Work);
    DBGrid_Work->setObjectName(u"DBGrid_Work"_s);
    DBGrid_Work->setAmountsGroupedWhileTyping(true);
    // Lets eventFilter hand the keys to gridKey before the grid sees them, and post the row when
    // the grid loses focus.
    DBGrid_Work->installEventFilter(this);
    work->addWidget(DBGrid_Work, 1);

    m_options = new ChequeVoucherOptions(m_profile.oneRowOption, Panel_Work);
    if (m_profile.exclusiveOptions)
        m_options->excludeEachOther(m_profile.oneRowWarning, [this](const QString &text) {
            if (m_prompts.message)
                m_prompts.message(text, u"ثبت بدون سند"_s, u"هشدار"_s, mtWarning);
        });
    RzGroup_CustomDoc = m_options->group();
    RzCheck_NoAccDoc = m_options->noVoucher();
    RzCheck_1RowDoc = m_options->notesOnly();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(RzGroup_CustomDoc);
    auto *notes = new QVBoxLayout;
    auto *explanation = new QHBoxLayout;
    Label_Explan = label("Label_Explan", u"توضيح :"_s, Panel_Work);
    Ed_Explan = edit("Ed_Explan", Panel_Work, 100);
    explanation->addWidget(Label_Explan);
    explanation->addWidget(Ed_Explan, 1);
    notes->addLayout(explanation);
    Label_AlphaFee = label("Label_AlphaFee", u"---"_s, Panel_Work);
    notes->addWidget(Label_AlphaFee);
    bottom->addLayout(notes, 1);
    work->addLayout(bottom);
    layout->addWidget(Panel_Work, 1);

    Panel_App = new QWidget(this);
    Panel_App->setObjectName(u"Panel_App"_s);
    auto *buttons = new QHBoxLayout(Panel_App);
    buttons->setContentsMargins(0, 0, 0, 0);
    Bit_Save = button("Bit_Save", u"ذخيره F5"_s, Panel_App);
    Bit_Print = button("Bit_Print", u"چاپ F11"_s, Panel_App);
    Bit_DesignPrint = button("Bit_DesignPrint", u"طراحی چاپ"_s, Panel_App);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, Panel_App);
    for (QPushButton *b : {Bit_Save, Bit_Print, Bit_DesignPrint, Bit_Exit})
        buttons->addWidget(b);
    buttons->addStretch(1);
    layout->addWidget(Panel_App);
    connect(Bit_Save, &QPushButton::clicked, this, &OpeningChequeForm::save);
    connect(Bit_Print, &QPushButton::clicked, this, [this] { print(false); });
    connect(Bit_DesignPrint, &QPushButton::clicked, this, [this] { print(true); });
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);

    // The panel is hidden, but its buttons still work through click(): save reloads the list by
    // clicking Bit_Config, and the engine receives both buttons in controls().
    RzPanel1 = new QWidget(this);
    RzPanel1->setObjectName(u"RzPanel1"_s);
    auto *hidden = new QHBoxLayout(RzPanel1);
    Ed_IDWokInput = edit("Ed_IDWokInput", RzPanel1);
    Bit_Config = button("Bit_Config", u"Config"_s, RzPanel1);
    Bit_AddNullRow = button("Bit_AddNullRow", u"AddNullRow"_s, RzPanel1);
    for (QWidget *w : std::initializer_list<QWidget *>{Ed_IDWokInput, Bit_Config, Bit_AddNullRow})
        hidden->addWidget(w);
    connect(Bit_Config, &QPushButton::clicked, this, &OpeningChequeForm::load);
    connect(Bit_AddNullRow, &QPushButton::clicked, this, &OpeningChequeForm::addBlankRow);
    RzPanel1->hide();
    layout->addWidget(RzPanel1);

    // Their Enter key is handled in eventFilter, which leads from the paper number to the date and
    // from the date into the grid.
    for (QLineEdit *e : {MaskDate, Ed_PaperNum, Ed_Explan})
        e->installEventFilter(this);
    // Cheques an operation has moved since are drawn white on fuchsia.
    DBGrid_Work->setItemDelegate(new GridRowDelegate(
        [](const MemoryTable &table, int pos, const QString &) {
            GridRowLook look;
            // The same limit of 2 locks a row in currentIsReadOnly, so the colour and the lock
            // have to change together.
            if (GridRowDelegate::number(table, pos, u"Id_Status"_s) >= 2) {
                look.text = look.selectedText = QColor(Qt::white);
                look.background = QColor(Qt::magenta);
                look.selectedBackground = QColor(Qt::magenta).darker(130);
            }
            return look;
        },
        DBGrid_Work));
    // Editing is switched on or off for the grid as a whole, so it has to be set again whenever
    // another row becomes current.
    connect(&m_table, &MemoryTable::currentChanged, this, &OpeningChequeForm::followCurrentRow);
    connect(DBGrid_Work, &QAbstractItemView::doubleClicked, this, &OpeningChequeForm::gridDoubleClicked);
    // The design size, which the entry engine's fit grows by its margins:
    // the window stays inside a 1366×768 screen.
    resize(1010, 690);
}

bool OpeningChequeForm::ensureContext()
{
    // After a true result callers may dereference m_ctx. A maker that gave null is asked again at
    // the next call.
    if (!m_ctx && m_contextMaker)
        m_ctx = m_contextMaker();
    return bool(m_ctx);
}

void OpeningChequeForm::tell(const QString &text)
{
    if (m_prompts.message)
        m_prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

// The sheet's controls as the entry engine drives them: no new, edit or
// cancel button and no table, so the browse keys do nothing here.
EntryFormControls OpeningChequeForm::controls() const
{
    // The engine's list takes pointers it may change the widgets and the table through, so this
    // const method has to cast itself.
    auto *self = const_cast<OpeningChequeForm *>(this);
    EntryFormControls c;
    c.FormObj = self;
    c.Panel_ForDoc = Panel_Work;
    c.Panel_ForApp = Panel_App;
    c.MaskDate = MaskDate;
    c.Edt_PaperNum = Ed_PaperNum;
    c.DBGrid_4Doc = DBGrid_Work;
    c.Bit_Exit = Bit_Exit;
    c.Bit_Print = Bit_Print;
    c.Bit_Save = Bit_Save;
    c.Bit_Config = Bit_Config;
    c.Bit_AddNullRow = Bit_AddNullRow;
    c.Label_AlphaFee = Label_AlphaFee;
    // isVisibleTo asks whether the field would be shown along with the form, which also works
    // while the form itself is still hidden; isVisible would then be false.
    c.FocusObj = Ed_PaperNum->isVisibleTo(self) ? static_cast<QWidget *>(Ed_PaperNum)
                                                : static_cast<QWidget *>(MaskDate);
    c.Group_CustomeCode = RzGroup_CustomDoc;
    c.Check4_AccDoc = RzCheck_NoAccDoc;
    c.Check4_1RowDoc = RzCheck_1RowDoc;
    c.Ed_Explan = Ed_Explan;
    c.MemTable_Doc = &self->m_table;
    return c;
}

// After a save the engine sees only the exit, print and reload buttons:
// the same list stays open to be edited and saved again.
EntryFormControls OpeningChequeForm::afterSaveControls() const
{
    EntryFormControls c;
    c.FormObj = const_cast<OpeningChequeForm *>(this);
    c.Bit_Exit = Bit_Exit;
    c.Bit_Print = Bit_Print;
    c.Bit_Config = Bit_Config;
    return c;
}

void OpeningChequeForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    firstShow();
}

// Every show starts a new entry over the stored list of the period.
void OpeningChequeForm::firstShow()
{
    // Comes first because it shows or hides the paper number, and controls() picks the first focus
    // by that.
    applySettings();
    RzGroup_CustomDoc->setEnabled(true);
    RzGroup_CustomDoc->setChecked(false);
    cleanAll();
    // Without a context the engine is not started, and the form stays up with cleared fields.
    if (!ensureContext())
        return;
    m_state.Ts_NewDoc = true;
    EntryFormEngine(*m_ctx).PRO_OnShow_InForm_SaveDoc(controls(), m_state, false, false, 0, false);
    // Relies on the context ensured above, as startNew does not check it again.
    startNew();
    // The grid is passed only once bindColumns has given it a table; until then the settings are
    // restored for the form alone.
    FormSettings(m_hub.environment(), quint32(m_profile.formMenu), m_profile.formMenu)
        .restore(this, DBGrid_Work->table() ? DBGrid_Work : nullptr);
}

void OpeningChequeForm::applySettings()
{
    // Read again at each show, by kind and user, so a changed setting takes effect the next time
    // the form opens. Without a reader the defaults apply.
    m_settings = m_settingsReader ? m_settingsReader(m_profile.settingsKind, m_hub.environment().details().UserID)
                                  : TSettingWorkDoc();
    Label_PaperNum->setVisible(m_settings.ShowPaperNum == kOn);
    Ed_PaperNum->setVisible(m_settings.ShowPaperNum == kOn);
    Label_Explan->setVisible(m_settings.ShowDesc == kOn);
    Ed_Explan->setVisible(m_settings.ShowDesc == kOn);
}

void OpeningChequeForm::cleanAll()
{
    for (QLineEdit *e : {Ed_IDWokInput, Ed_PaperNum, Ed_Explan})
        e->clear();
    RzGroup_CustomDoc->setChecked(false);
}

void OpeningChequeForm::startNew()
{
    m_state.Ts_NewDoc = true;
    EntryFormEngine(*m_ctx).PRO_BitNew_SaveDoc(controls(), m_state);
    // Set after the engine call so that these two states win over what it did to the buttons. Exit
    // is enabled again by the callback in save.
    Bit_Exit->setEnabled(false);
    Bit_Save->setEnabled(true);
}

// Bit_Config: the stored list of the period, dated as the opening voucher
// (or the period's first document), and the notes account of the sheet.
void OpeningChequeForm::load()
{
    if (!ensureContext())
        return;
    Ed_PaperNum->clear();
    Ed_Explan->clear();
    Label_DocID->setText(u"0"_s);
    const TAppDetail &app = m_hub.environment().details();
    // The lookup leaves its result in the shared Main1Doc, so it is read right away. An Id of 0
    // means that no opening voucher was found.
    m_records.documents.PRO_Get_1Doc_Of_MainDoc(0, 0, 0, 0, 0, 0, QString(), QString(), kOpeningVoucher, 0, 0, 0);
    const QString opening = m_records.documents.Main1Doc.Id > 0 ? m_records.documents.Main1Doc.DocDate : QString();
    // Tarikh_Main is the last resort, used when there is neither an opening voucher date nor a
    // first document date.
    MaskDate->setText(!opening.isEmpty() ? opening : !app.Date4_StartMinDoc.isEmpty() ? app.Date4_StartMinDoc
                                                                                         : app.Tarikh_Main);
    try {
        m_table.load(m_ctx->caller.call(u"AC_ConfigFirstCheck"_s,
                                        {{u"@IDInput_In"_s, m_profile.kind}, {u"@YearsID_In"_s, int(app.YearsID)}}));
    } catch (const std::exception &e) {
        // The return leaves the columns and the notes account as they were, while the header
        // fields above have already been reset.
        m_hub.environment().reportError(&e, true, u"Loading the opening cheques failed"_s, u"Bit_ConfigClick"_s);
        return;
    }
    bindColumns();
    // addBlankRow writes this account into each new row as Id_AccLast, so it has to be known
    // before rows are added.
    IDAccAuto4_ThisDoc = AccAutoLookup(*m_ctx).PRO_GetAccAuto(0, 0, quint32(OpeningChequeRules::notesRole(m_profile.kind)),
                                                             quint32(app.UserID), true);
    m_table.First();
    refreshCount();
    // Called directly so that the edit state of the first row does not depend on currentChanged
    // being sent after a load.
    followCurrentRow();
}

void OpeningChequeForm::bindColumns()
{
    // Binds once. A reload after saving keeps the columns as they are, including widths the user
    // has set since.
    if (!DBGrid_Work->gridColumns().isEmpty() && DBGrid_Work->table())
        return;
    DBGrid_Work->setTable(&m_table);
    DBGrid_Work->setGridColumns(columns());
    DBGrid_Work->setFooterVisible(true);
}

QString OpeningChequeForm::firstField() const
{
    return u"ShakhesAcc_Main"_s;
}

void OpeningChequeForm::addBlankRow()
{
    if (!m_table.Active())
        return;
    // A row still being typed is posted first, so that Append does not start while its values are
    // pending.
    if (m_table.state() != MemoryTable::State::Browse)
        m_table.Post();
    m_table.Append();
    // An id of 0 means that nothing is chosen yet; the key handling and the picker read it that
    // way.
    m_table.setValue(u"ID"_s, 0);
    m_table.setValue(u"IDAcc_Main"_s, 0);
    m_table.setValue(u"ShakhesAcc_Main"_s, 0);
    m_table.setValue(u"NameAcc_Main"_s, QString());
    // A placeholder, but not an empty value: Enter on it goes to the date check in enterKey and
    // not to ownEmptyEnter.
    m_table.setValue(u"WorkDate"_s, u"1300/00/00"_s);
    m_table.setValue(u"Id_Main"_s, 0);
    m_table.setValue(u"Id_Acc"_s, 0);
    m_table.setValue(u"Fee"_s, 0);
    // Status 1 is below the lock limit of 2, so the new row can be edited.
    m_table.setValue(u"Id_Status"_s, 1);
    m_table.setValue(u"InpUnit_Code"_s, m_profile.kind);
    m_table.setValue(u"Id_InpUnit"_s, 0);
    m_table.setValue(u"Id_AccLast"_s, IDAccAuto4_ThisDoc);
    m_table.setValue(u"CommericalType"_s, 1);
    // Posted while still incomplete, so that the row is part of RecordCount and the last-row test
    // in endRow holds. Unfinished rows are dealt with by dropIncomplete at save.
    m_table.Post();
    DBGrid_Work->setCurrentField(firstField());
}

bool OpeningChequeForm::currentIsReadOnly() const
{
    // Record numbers start at 1. With no current row the answer is false, so callers test for an
    // empty table themselves.
    return m_table.Active() && m_table.RecNo() >= 1 && MemoryTable::wholeNumberOf(m_table.value(u"Id_Status"_s)) >= 2;
}

void OpeningChequeForm::followCurrentRow()
{
    using V = QAbstractItemView;
    // Double click is left out of the triggers on purpose, as gridDoubleClicked uses it to open
    // the pickers.
    DBGrid_Work->setEditTriggers(currentIsReadOnly() ? V::EditTriggers(V::NoEditTriggers)
                                                     : V::EditTriggers(V::EditKeyPressed | V::AnyKeyPressed));
}

void OpeningChequeForm::refreshCount()
{
    // Counts the rows with a positive amount: 500, 0 and 200 give a count of 2 and a total of 700.
    // Without a Fee column, or with no such row, no total is passed at all.
    const int f = m_table.fieldIndex(u"Fee"_s);
    int n = 0;
    for (int pos = 0; f >= 0 && pos < m_table.RecordCount(); ++pos)
        if (MemoryTable::wholeNumberOf(m_table.valueAt(pos, f)) > 0)
            ++n;
    Label_AlphaFee->setText(AlphaFeeText::text(m_profile.kind, n, f < 0 || n == 0 ? std::nullopt : m_table.sumWhole(f)));
}

// The row being typed is posted before the keys that leave it; a value the
// row cannot hold is told and the row stays in editing.
bool OpeningChequeForm::postRow()
{
    return postEditedRow(m_table, [this](const QString &text) { tell(text); });
}

OpeningChequeForm::Side OpeningChequeForm::sideOf(const QString &field) const
{
    // The index and name columns of an account open the same picker. None tells the callers that
    // the cell belongs to neither account.
    if (field == u"ShakhesAcc_Main"_s || field == u"NameAcc_Main"_s)
        return Side::Header;
    if (field == u"ShakhesAcc_Row"_s || field == u"NameAcc_Row"_s)
        return Side::Row;
    return Side::None;
}

bool OpeningChequeForm::columnShown(const QString &field) const
{
    // A field the grid does not have counts as hidden, so the cursor paths simply skip it.
    for (const GridColumn &c : DBGrid_Work->gridColumns())
        if (c.FieldName.compare(field, Qt::CaseInsensitive) == 0)
            return c.Visible;
    return false;
}

// The account picker for one side of the row: the pick fills the side's
// id, index, name and description, marks the row as the sheet's and moves
// on. Another account than the one the cost centre and project followed
// drops them.
void OpeningChequeForm::pickAccount(Side side, const QString &keyText)
{
    if (!m_table.Active() || m_table.IsEmpty() || currentIsReadOnly())
        return;
    AccountHub::PickRequest request;
    // The picker is placed from the form's position: 850 to the right and 70 below the top of the
    // grid.
    request.left = x() + 850;
    request.top = y() + DBGrid_Work->y() + 70;
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    // The flag tells whether a line was picked; if not, the row has not been touched and the
    // cursor stays.
    if (!m_hub.SelectNewRow_From_ViewForms)
        return;
    const TMain1Acc &acc = m_hub.record().Main1Acc;
    const bool header = side == Side::Header;
    const QString idField = header ? u"IDAcc_Main"_s : u"Id_Acc"_s;
    // Must be worked out before the new id is written. Going from account 0 to 57 is a change;
    // picking 57 again is not, and keeps the cost centre and project.
    const bool changed = MemoryTable::wholeNumberOf(m_table.value(idField)) != qint64(acc.IdAcc);
    m_table.Edit();
    m_table.setValue(idField, qint64(acc.IdAcc));
    m_table.setValue(header ? u"ShakhesAcc_Main"_s : u"ShakhesAcc_Row"_s, qint64(acc.ShakhesAcc));
    m_table.setValue(header ? u"NameAcc_Main"_s : u"NameAcc_Row"_s, acc.Nm4Acc);
    m_table.setValue(header ? u"AccDesc_Main"_s : u"AccDesc"_s, acc.Nm4Acc);
    m_table.setValue(u"IDInput_Main"_s, m_profile.kind);
    m_table.setValue(u"InpUnit_Code"_s, m_profile.kind);
    m_table.setValue(u"Id_InpUnit"_s, 0);
    // The centre flags come only from the account on the side the centres follow; a pick on the
    // other side must not overwrite them.
    if (side == centreSide()) {
        m_table.setValue(u"CostCentral"_s, int(acc.CostCentral));
        m_table.setValue(u"ProjectCentral"_s, int(acc.ProjectCentral));
    }
    m_table.Post();
    // Runs after Post because ChequeLineCentres works on the table itself, not on the values set
    // above.
    if (changed && side == centreSide()) {
        ChequeLineCentres(m_table).clear(ChequeLineCentres::kCostCentre);
        ChequeLineCentres(m_table).clear(ChequeLineCentres::kProject);
    }
    // Focus returns to the grid first, then the cursor goes to the first cell still to be typed on
    // that side.
    DBGrid_Work->setFocus();
    DBGrid_Work->setCurrentField(header ? u"WorkDate"_s : u"ChekNumber"_s);
}

// Under forcing, the picker opens only when the account the dimension
// follows takes it.
void OpeningChequeForm::pickCentre(int group)
{
    if (!m_pickers || !centresOpen() || currentIsReadOnly())
        return;
    // When nothing is picked the cursor stays in the cell.
    if (ChequeLineCentres(m_table).pick(group, m_hub, *m_pickers, m_records, x() + 850, y() + DBGrid_Work->y() + 70))
        afterCentre(group);
}

void OpeningChequeForm::afterCentre(int group)
{
    // The project follows the cost centre if its column is shown; otherwise, and after the project
    // itself, the row is finished.
    if (group == ChequeLineCentres::kCostCentre && columnShown(u"CodeProjectCentral"_s))
        DBGrid_Work->setCurrentField(u"CodeProjectCentral"_s);
    else
        endRow();
}

// PRO_Go2_FinalWorkRow: a finished row goes on to the next (a new one after
// the last); an unfinished one is told.
void OpeningChequeForm::endRow()
{
    // Read from the table and not from the cell editor, so the row has to be posted before this
    // call, as gridKey does.
    const OpeningChequeRules::Row row{MemoryTable::wholeNumberOf(m_table.value(u"IDAcc_Main"_s)),
                                      MemoryTable::wholeNumberOf(m_table.value(u"Id_Acc"_s)),
                                      m_table.value(u"AccDesc"_s).toString(),
                                      m_table.value(u"ChekNumber"_s).toString(),
                                      MemoryTable::wholeNumberOf(m_table.value(u"Fee"_s))};
    if (!OpeningChequeRules::isComplete(m_profile.kind, row)) {
        tell(u"جزئیات چک را وارد نمایید"_s);
        DBGrid_Work->setCurrentField(firstField());
        return;
    }
    // Refreshed only for a finished row, when its amount counts towards the text under the grid.
    refreshCount();
    // Record numbers start at 1, so on the last row the number equals the count: with 3 rows, row
    // 3 gets a new fourth row and row 2 moves on to row 3.
    if (m_table.RecNo() == m_table.RecordCount())
        addBlankRow();
    else
        m_table.Next();
    DBGrid_Work->setCurrentField(firstField());
}

// Enter: a filled cell moves on by its column; an empty one opens the
// column's picker or list, or skips, as the column asks.
bool OpeningChequeForm::enterKey(const QString &field)
{
    const QString value = m_table.value(field).toString().trimmed();
    // A stored 0 counts as empty, since the account columns hold 0 until an account is chosen.
    const bool filled = !value.isEmpty() && value != u"0"_s;
    const Side side = sideOf(field);
    // The explanation and the two centres are tested before emptiness, so Enter moves on from them
    // even when they are blank.
    if (field == u"Explanation"_s) {
        if (columnShown(u"CodeCostCentral"_s))
            DBGrid_Work->setCurrentField(u"CodeCostCentral"_s);
        else if (columnShown(u"CodeProjectCentral"_s))
            DBGrid_Work->setCurrentField(u"CodeProjectCentral"_s);
        else
            endRow();
    } else if (isCostField(field)) {
        if (columnShown(u"CodeProjectCentral"_s))
            DBGrid_Work->setCurrentField(u"CodeProjectCentral"_s);
        else
            endRow();
    } else if (isProjectField(field)) {
        endRow();
    } else if (!filled) {
        if (side != Side::None)
            pickAccount(side, QString());
        else
            ownEmptyEnter(field);
    } else if (field == u"WorkDate"_s) {
        // A refused date still consumes the key, which keeps the cursor in the cell.
        if (m_dateCheck && !m_dateCheck(value, false))
            return true;
        // The next column comes from the profile here and need not be the neighbour in the grid.
        DBGrid_Work->setCurrentField(m_profile.afterDue);
    } else {
        const QList<GridColumn> all = DBGrid_Work->gridColumns();
        // Stops one short of the end because it reads the column after the match; on the last
        // column the cursor stays.
        for (int at = 0; at + 1 < all.size(); ++at)
            if (all.at(at).FieldName == field) {
                DBGrid_Work->setCurrentField(all.at(at + 1).FieldName);
                break;
            }
    }
    return true;
}

bool OpeningChequeForm::gridKey(QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    // An empty grid takes no keys of this sheet, which is why save adds a row after it has found
    // none.
    if (!m_table.Active() || m_table.IsEmpty())
        return false;
    const int k = key->key();
    const QString field = DBGrid_Work->currentFieldName();
    // There is no row above the first, so Up leaves the grid for the date field.
    if (k == Qt::Key_Up && m_table.RecNo() <= 1) {
        MaskDate->setFocus();
        return true;
    }
    // Left to the grid, and tested before the lock so that the user can move away from a locked
    // row.
    if (k == Qt::Key_Up || k == Qt::Key_PageUp || k == Qt::Key_PageDown || k == Qt::Key_Tab)
        return false;
    // Swallowed so that rows are appended through addBlankRow, with its starting values, and not
    // by the grid.
    if (k == Qt::Key_Insert)
        return true;
    if (k == Qt::Key_F8) {
        // At least one row must remain for the grid to keep taking keys, and a locked row cannot
        // be deleted.
        if (m_table.RecordCount() >= 2 && !currentIsReadOnly()) {
            m_table.Delete();
            refreshCount();
        }
        return true;
    }
    // The row is locked: Down, Left and Right still go to the grid as plain moves, while keys that
    // would edit or pick do not get through.
    if (currentIsReadOnly())
        return k != Qt::Key_Down && k != Qt::Key_Left && k != Qt::Key_Right;
    // Asked before the common handling, so a column's own key treatment takes precedence over
    // posting, pickers and moves.
    if (ownKey(field, key))
        return true;
    // endRow and enterKey read the table, so the typed value has to be posted first. If the row is
    // refused, the cursor stays.
    if ((k == Qt::Key_Down || isEnter(k)) && !postRow())
        return true;
    // Only the two accounts are filled in; the empty texts and the 0 merely complete the
    // structure, so mayLeave must not depend on them.
    const OpeningChequeRules::Row row{MemoryTable::wholeNumberOf(m_table.value(u"IDAcc_Main"_s)),
                                      MemoryTable::wholeNumberOf(m_table.value(u"Id_Acc"_s)), QString(), QString(), 0};
    if (k == Qt::Key_Down) {
        // Down goes through endRow like Enter, so on the last row it adds a new one. A row that
        // may not be left yet holds the cursor.
        if (OpeningChequeRules::mayLeave(m_profile.kind, row))
            endRow();
        return true;
    }
    if (isEnter(k))
        return enterKey(field);
    const Side side = sideOf(field);
    if (k == Qt::Key_Left) {
        // In this right-to-left form Left leads forward, so an empty account cell opens its picker
        // instead of being skipped.
        const bool empty = side == Side::Header ? row.headerAccount == 0 : row.rowAccount == 0;
        if (side != Side::None && empty) {
            pickAccount(side, QString());
            return true;
        }
        return false;
    }
    if (k == Qt::Key_Right) {
        // Right is the way back along the path of Enter: from the project to the cost centre, and
        // from there to the explanation.
        if (isCostField(field)) {
            DBGrid_Work->setCurrentField(u"Explanation"_s);
            return true;
        }
        if (isProjectField(field)) {
            DBGrid_Work->setCurrentField(u"CodeCostCentral"_s);
            return true;
        }
        return false;
    }
    const QString text = key->text();
    // Backspace and Delete carry no printable text and are named explicitly. Keys without text,
    // such as F5, are not typing and pass on.
    const bool typed = k == Qt::Key_Backspace || k == Qt::Key_Delete || (!text.isEmpty() && text.at(0).isPrint());
    if (!typed)
        return false;
    // A typed character becomes the start of the picker's search; Backspace and Delete open it
    // without one.
    const QString search = k == Qt::Key_Backspace || k == Qt::Key_Delete ? QString() : text;
    if (side != Side::None) {
        pickAccount(side, search);
        return true;
    }
    // groupOf gives 0 for a column that is no centre. Account and centre cells are filled by
    // picking, so typing there opens no cell editor.
    if (const int group = ChequeLineCentres::groupOf(field)) {
        pickCentre(group);
        return true;
    }
    return false;
}

void OpeningChequeForm::gridDoubleClicked()
{
    if (!m_table.Active() || m_table.IsEmpty() || currentIsReadOnly())
        return;
    const QString field = DBGrid_Work->currentFieldName();
    if (const Side side = sideOf(field); side != Side::None)
        pickAccount(side, QString());
    else if (const int group = ChequeLineCentres::groupOf(field); group && m_profile.doubleClickCentres)
        pickCentre(group);
    else
        ownDoubleClick(field);
}

bool OpeningChequeForm::save()
{
    if (!ensureContext() || !m_table.Active())
        return false;
    // Without this the value still in the cell would be missing from the saved table.
    if (!postRow())
        return false;
    // Must come before the test for an empty table: a sheet holding nothing but a blank row is
    // empty only after the drop.
    OpeningChequeSave::dropIncomplete(m_profile.kind, m_table);
    refreshCount();
    if (m_table.IsEmpty()) {
        tell(u"ردیفی وارد نشده است"_s);
        // An empty grid takes no keys: the user gets a row to type into.
        addBlankRow();
        DBGrid_Work->setFocus();
        DBGrid_Work->setCurrentField(firstField());
        return false;
    }
    // Unless saving from the grid is switched on, a save started there first stops at an empty,
    // visible explanation. The next call finds the focus in that field and goes through, even if
    // it was left blank.
    if (m_settings.SaveFromGrid != kOn && !Ed_Explan->hasFocus() && Ed_Explan->text().isEmpty() && !Bit_Save->hasFocus()
        && DBGrid_Work->hasFocus() && Ed_Explan->isVisible()) {
        Ed_Explan->setFocus();
        return false;
    }
    // The date of every cheque's header and of a new opening voucher.
    if (m_dateCheck && !m_dateCheck(MaskDate->text(), true)) {
        MaskDate->setFocus();
        return false;
    }
    OpeningChequeSheet sheet;
    sheet.kind = m_profile.kind;
    sheet.date = MaskDate->text();
    sheet.paperNum = Ed_PaperNum->text().trimmed();
    sheet.explanation = Ed_Explan->text().trimmed();
    // Taken before the callback below clears the flag, so saving the open list a second time goes
    // in as an edit.
    sheet.isNew = m_state.Ts_NewDoc;
    sheet.option = m_options->option();
    // Finds the account for a role with the same lookup that load uses for the notes account.
    OpeningChequeSave entry(*m_ctx, [this](int role) {
        return qint64(AccAutoLookup(*m_ctx).PRO_GetAccAuto(0, 0, quint32(role), quint32(m_ctx->app.UserID), true));
    });
    // The first callback reloads the stored list. The second reads the voucher id from the sheet,
    // which it holds by reference, so it is valid only during this call.
    const OpeningChequeSave::Outcome outcome = entry.save(
        sheet, m_table, [this] { Bit_Config->click(); },
        [this, &sheet] {
            IDMnDoc4_WorkOnIt = sheet.voucherId;
            // Cleared before the engine is told about the save, because the engine receives the
            // same state.
            m_state.Ts_NewDoc = false;
            EntryFormEngine(*m_ctx).PRO_StatusObject_AfterSaveDoc(afterSaveControls(), m_state, m_settings.PrintAfterSave,
                                                                  m_settings.PrintCount, m_settings.ShowPrint);
            // Set after the engine call so that both buttons end up enabled whatever it did; this
            // ends the lock on Exit from startNew.
            Bit_Exit->setEnabled(true);
            Bit_Print->setEnabled(true);
        });
    refreshCount();
    return outcome == OpeningChequeSave::Outcome::Saved;
}

void OpeningChequeForm::print(bool design)
{
    // The print design can be opened on an empty sheet; printing needs at least one row.
    if (!m_sheetPrint || (!design && (!m_table.Active() || m_table.IsEmpty())))
        return;
    m_sheetPrint(m_profile.kind, design, m_settings);
}

bool OpeningChequeForm::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the grid (not for its own cell editor) posts the row.
    if (watched == DBGrid_Work && event->type() == QEvent::FocusOut
        && !DBGrid_Work->isAncestorOf(QApplication::focusWidget())) {
        // The cell editor is a child of the grid, so moving into it is no leaving; a post at that
        // moment would end the edit just begun. The event itself still goes on to the grid.
        postRow();
        refreshCount();
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // True keeps the key from the grid, false lets the grid handle it.
    if (watched == DBGrid_Work)
        return gridKey(key);
    if (!isEnter(key->key()))
        return QWidget::eventFilter(watched, event);
    if (watched == Ed_PaperNum) {
        MaskDate->setFocus();
        return true;
    }
    if (watched == MaskDate) {
        // A refused date consumes Enter, so the focus stays in the date field until the date is
        // accepted.
        if (m_dateCheck && !m_dateCheck(MaskDate->text(), true))
            return true;
        DBGrid_Work->setFocus();
        DBGrid_Work->setCurrentField(firstField());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OpeningChequeForm::keyPressEvent(QKeyEvent *event)
{
    // Form keys as the engine knows them (Windows codes); none while a
    // modifier is held or a list is over the grid.
    static const QHash<int, int> kFormKeys{{Qt::Key_Escape, 27}, {Qt::Key_F5, 116}, {Qt::Key_F11, 122}};
    const bool modified = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // A key outside the table gives 0 and goes to the base class; F5 gives 116. The context is
    // tested last, so unrelated keys do not cause one to be made.
    int key = kFormKeys.value(event->key());
    if (modified || key == 0 || keysPaused() || !ensureContext()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The engine works on a copy with the table name emptied, so m_state keeps its own name and is
    // not changed by a key.
    EntryDocumentState keys = m_state;
    keys.TableName.clear();
    EntryFormEngine(*m_ctx).PRO_KeyDown_InForm_SaveDoc(controls(), keys, key, m_settings.SaveFromGrid);
}

void OpeningChequeForm::closeEvent(QCloseEvent *event)
{
    // Uses the same menu number as the restore in firstShow, and likewise leaves out a grid that
    // has no table yet.
    FormSettings(m_hub.environment(), quint32(m_profile.formMenu), m_profile.formMenu)
        .save(this, DBGrid_Work->table() ? DBGrid_Work : nullptr);
    QWidget::closeEvent(event);
}
