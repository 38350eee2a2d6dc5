/*
 * Runs one cheque list window, received or paid, from a variant record that supplies its captions,
 * filters, columns and stored procedure, with service callbacks doing the printing, editing,
 * deleting and panel creation. The constructor builds the widgets once; each real showing resets
 * the filters and leaves an empty list. Bit_ViewClick then turns the filter controls into
 * procedure parameters and copies the result into m_rows, which the grid, the sums, the prints and
 * the export read. CanShow_Report holds that load back during the reset. The operation panel works
 * on a copy of the ticked rows while the list is frozen, and answers through its saved and left
 * signals.
 */
#include "treasury/cheques/lists/ChequeListForm.h"

#include "database/vocabulary/ChequeCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/lookups/HubLookups.h"
#include "hub/pickers/HubPickers.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/CurrentRow.h"
#include "platform/data/DataSet.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/ColumnSearchBox.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/ScreenFit.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TForm_Pro.h"
#include "shared/TextNumberProcedures.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeDateRangeBox.h"
#include "treasury/cheques/ChequeFormControls.h"
#include "treasury/cheques/ChequeTypeBox.h"
#include "treasury/cheques/lists/ChequeListOperationPanel.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

// The two states of CanShow_Report. Bit_ViewClick queries in kReady alone; during kShowing it
// still empties the list, so the resets in FormShow can fire its slot without reaching the
// database.
constexpr int kReady = 11;
constexpr int kShowing = 22;
constexpr int kFilterHeight = 230;
// The constructor adds 25 and 105 to these, so the window starts at 1005 by 605 and cannot be made
// smaller by hand.
constexpr int kDesignWidth = 980;
constexpr int kDesignHeight = 500;
const QString kFee = u"Fee"_s;
const QString kNumber = u"ChekNumber"_s;
const QString kDueRange = u"تاریخ سر رسید از  :  "_s;
const QString kDueExport = u"تاریخ سررسید: "_s;

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The keys that open an account filter's picker: Backspace, Delete,
// digits, letters, the numeric pad and F3.
bool opensPicker(const QKeyEvent &key)
{
    // Backspace and Delete carry control characters or no text, so they fail the printable test
    // and are recognised by key code instead. A space counts as printable.
    const bool printable = !key.text().isEmpty() && key.text().at(0).isPrint();
    return printable || key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete || key.key() == Qt::Key_F3;
}

// An id edit holds a whole number; anything else reads as none.
qint64 idIn(const QLineEdit *edit)
{
    // " 12 " reads as 12; an empty text, "12a" or a number beyond 64 bits reads as 0, which the
    // callers treat as no account.
    bool ok = false;
    const qint64 v = edit->text().trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

// m_prompts is made from m_s, not from the moved-from parameter, so m_s must be initialised first.
// C++ follows the order of declaration in the class, not the order written here. The accounts
// service is dereferenced at once and must not be null.
ChequeListForm::ChequeListForm(const ChequeListVariant &variant, ChequeListServices services, QWidget *parent)
    : QWidget(parent), m_v(variant), m_s(std::move(services)),
      m_prompts(ServicePrompts::of(m_s.accounts->environment().pro()))
{
    setObjectName(m_v.className);
    setWindowTitle(m_v.title);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    buildUi();
    setMinimumSize(kDesignWidth + 25, kDesignHeight + 105);
    resize(kDesignWidth + 25, kDesignHeight + 105);
}

ChequeListForm::~ChequeListForm() = default;

// ------------------------------------------------------------------ build

void ChequeListForm::buildUi()
{
    // The order matters at the end: the menu is attached to the grid and made by m_accountTools,
    // so both must exist before buildMenu runs.
    auto *layout = new QVBoxLayout(this);
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    Panel_Work->setMaximumHeight(kFilterHeight);
    auto *row = new QHBoxLayout(Panel_Work);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildStatus());
    row->addWidget(buildDates());
    auto *right = new QVBoxLayout;
    for (QWidget *group : buildFilters())
        right->addWidget(group);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(buildTypes(), 1);
    auto *hints = new QVBoxLayout;
    if (!m_v.detail)
        hints->addWidget(label("Label_GridColumns", u"ستون های جدول = فلش جدول"_s, Panel_Work));
    hints->addWidget(label("Label_Tools", u"ابزار=راست کلیک"_s, Panel_Work));
    bottom->addLayout(hints);
    right->addLayout(bottom);
    row->addLayout(right, 1);
    layout->addWidget(Panel_Work);
    buildGrid();
    layout->addWidget(DBGrid_View, 1);
    // The paid list gets no text line under its grid; its two label pointers stay null, which
    // showRowTexts tests.
    if (m_v.side == ChequeCodes::kReceivedKind) {
        auto *texts = new QHBoxLayout;
        DBText_AccNumber = label("DBText_AccNumber", QString(), this);
        DBText_Explanation = label("DBText_Explanation", QString(), this);
        texts->addWidget(DBText_AccNumber);
        texts->addWidget(DBText_Explanation, 1);
        layout->addLayout(texts);
    }
    layout->addWidget(buildButtons());
    // The tools receive a callback instead of a context, so the document context is made when an
    // action first asks for it and not while the window is built.
    m_accountTools = new ChequeAccountTools(*m_s.accounts, *m_s.records, m_s.pickers, [this] { return context(); },
                                            ChequeAccountTools::Controls(), this);
    buildMenu();
}

QWidget *ChequeListForm::buildStatus()
{
    auto *group = new QGroupBox(u"  وضعیت چک ها    "_s, this);
    group->setObjectName(u"RzGroup_Status"_s);
    auto *box = new QVBoxLayout(group);
    for (const ChequeListStatus &s : m_v.statuses) {
        QRadioButton *r = radio(s.radio, s.caption, group);
        // The code is copied into the click handler, which therefore holds no reference to the
        // loop's element.
        const int status = s.status;
        connect(r, &QRadioButton::clicked, this, [this, status] { chooseStatus(status); });
        r->installEventFilter(this);
        // A hidden status still gets its button and its place in m_statusRadios, so positions in
        // that list match m_v.statuses.
        r->setHidden(s.hidden);
        box->addWidget(r);
        m_statusRadios << r;
    }
    RzCheck_StatusInDateReport = new QCheckBox(u"آخرین وضعیت این دوره مالی"_s, group);
    RzCheck_StatusInDateReport->setObjectName(u"RzCheck_StatusInDateReport"_s);
    box->addWidget(RzCheck_StatusInDateReport);
    box->addStretch(1);
    return group;
}

QWidget *ChequeListForm::buildDates()
{
    // The names are positional: radio, caption, first and second edit of the document date, then
    // the same four for the due date. Swapping them would mislabel the pairs without a build
    // error.
    m_dates = new ChequeDateRangeBox({m_v.docRadio, m_v.docCaption, m_v.docFrom, m_v.docTo, m_v.dueRadio,
                                      m_v.dueCaption, m_v.dueFrom, m_v.dueTo},
                                     false, this);
    // These pointers are shortcuts to widgets of the date box; eventFilter compares against them
    // to tell which pair has the focus.
    m_docRadio = m_dates->docRadio();
    m_dueRadio = m_dates->dueRadio();
    m_docFrom = m_dates->docFrom();
    m_docTo = m_dates->docTo();
    m_dueFrom = m_dates->dueFrom();
    m_dueTo = m_dates->dueTo();
    // The received list loads on a change of date kind; the paid list waits
    // for F5.
    if (m_v.side == ChequeCodes::kReceivedKind)
        for (QRadioButton *r : {m_docRadio, m_dueRadio})
            connect(r, &QRadioButton::clicked, this, &ChequeListForm::Bit_ViewClick);
    // The form watches the box's controls itself, because taking the focus can change the date
    // kind and Enter can lead out of the box to the account filters.
    for (QWidget *w : m_dates->controls())
        w->installEventFilter(this);
    return m_dates;
}

QList<QWidget *> ChequeListForm::buildFilters()
{
    QList<QWidget *> groups;
    QHash<QString, QGridLayout *> boxes;
    for (const ChequeListFilter &f : m_v.filters) {
        // Filters with the same group name, or the same title where no name is given, share one
        // group box. The first of them creates the box and later ones find its grid in the hash.
        const QString key = f.groupName ? QString::fromLatin1(f.groupName) : f.groupTitle;
        QGridLayout *grid = boxes.value(key);
        if (!grid) {
            auto *group = new QGroupBox(f.groupTitle, this);
            if (f.groupName)
                group->setObjectName(QString::fromLatin1(f.groupName));
            grid = new QGridLayout(group);
            boxes.insert(key, grid);
            groups << group;
        }
        QWidget *group = grid->parentWidget();
        FilterControls c;
        // The control set points into m_v.filters, so that list must not be changed or reallocated
        // while the form lives.
        c.filter = &f;
        c.all = radio(f.allRadio, f.allCaption, group);
        c.chosen = radio(f.chosenRadio, f.chosenCaption, group);
        c.name = edit(f.nameEdit, group, 50);
        c.name->setReadOnly(true);
        c.id = edit(f.idEdit, group);
        c.id->hide();
        c.index = new QLineEdit(group);
        // Without a name of its own the index edit borrows the id edit's: "Ed_X" gives
        // "Ed_X_Shakh".
        c.index->setObjectName(f.indexEdit ? QString::fromLatin1(f.indexEdit)
                                           : QString::fromLatin1(f.idEdit) + u"_Shakh"_s);
        c.index->hide();
        // The "all" and "chosen" buttons of a filter form their own choice.
        auto *choice = new QButtonGroup(group);
        // Radio buttons with one parent exclude each other by default. Without a group per filter,
        // choosing in one filter would uncheck the buttons of its neighbours in the same box.
        choice->addButton(c.all);
        choice->addButton(c.chosen);
        // The row count is read before anything is added, so the filter lands on a fresh line
        // below those already in the box.
        const int line = grid->rowCount();
        grid->addWidget(c.all, line, 0);
        grid->addWidget(c.chosen, line, 1);
        grid->addWidget(c.name, line, 2);
        grid->addWidget(c.id, line, 3);
        grid->setColumnStretch(2, 1);
        for (QWidget *w : std::initializer_list<QWidget *>{c.all, c.chosen, c.name})
            w->installEventFilter(this);
        m_filters << c;
    }
    // Connected in a second pass, by index: while m_filters was still growing, an append could
    // have moved its elements and left a captured pointer dangling. The list must keep its order
    // afterwards.
    for (int i = 0; i < m_filters.size(); ++i) {
        connect(m_filters[i].all, &QRadioButton::clicked, this, [this, i] { clearFilter(m_filters[i]); });
        // With this flag any change of the id text loads the list, whether a picker, useFilter or
        // clearFilter made it. Code that rewrites an id without wanting a load has to block the
        // edit's signals.
        if (m_filters[i].filter->loadsOnChange)
            connect(m_filters[i].id, &QLineEdit::textChanged, this, &ChequeListForm::Bit_ViewClick);
    }
    if (!groups.isEmpty()) {
        // The balance label of the account lookup, and the banks' ledger
        // account of the paid lists.
        QWidget *first = groups.first();
        // One hidden label serves all filters. clearFilter and pick find it by its object name, so
        // renaming it would silently disconnect both.
        auto *balance = label("Label_ViewAccFee", u"0"_s, first);
        balance->hide();
        // Exists for a paid list with at least one filter; otherwise the pointer stays null, and
        // readBanksLedger and Bit_ViewClick test for that.
        if (m_v.side == ChequeCodes::kPaidKind) {
            m_banksLedger = edit(m_v.detail ? "Ed_IDAcc4_GroupTafsiliBank" : "Ed_IDAcc4_GroupTafsili", first);
            m_banksLedger->hide();
        }
    }
    return groups;
}

QWidget *ChequeListForm::buildTypes()
{
    m_types = new ChequeTypeBox(this);
    return m_types;
}

QWidget *ChequeListForm::buildButtons()
{
    Panel_Button = new QWidget(this);
    Panel_Button->setObjectName(u"Panel_Button"_s);
    auto *row = new QHBoxLayout(Panel_Button);
    row->setContentsMargins(0, 0, 0, 0);
    // Returns the button so the caller can keep it or change its visibility afterwards.
    const auto add = [this, row](const char *name, const QString &text, std::function<void()> run) {
        QPushButton *b = button(name, text, Panel_Button);
        connect(b, &QPushButton::clicked, this, std::move(run));
        row->addWidget(b);
        return b;
    };
    const bool received = m_v.side == ChequeCodes::kReceivedKind;
    add(received ? "Bit_F5" : "Bit_View", u"نمايش F5"_s, [this] { Bit_ViewClick(); });
    add("Bit_Print", u"چاپ F11"_s, [this] { Bit_PrintClick(false); });
    add("Bit_DesignPrint", u"طراحی چاپ"_s, [this] { Bit_PrintClick(true); });
    add("Bit_Edit", u"ويرايش F2"_s, [this] { Bit_EditClick(); });
    // Kept as a member because Bit_F6Click checks its visibility: hiding the button also switches
    // off the F6 key.
    Bit_F6 = add("Bit_F6", u"عمليات چک F6"_s, [this] { Bit_F6Click(); });
    QPushButton *del = add("Bit_F8", received ? u"پاک F8"_s : u"پاک Del"_s, [this] { Bit_F8Click(); });
    QPushButton *search = add("Bit_F4", received ? u"جستجوي درون جدول F4"_s : u"جستجو در جدول F4"_s,
                              [this] { columnSearch(); });
    // The button is made but not shown; the search is reached through F4 and the grid's menu.
    search->hide();
    // Hiding the button does not stop the F8 key, so Bit_F8Click tests the same flag again.
    del->setVisible(m_v.deletes);
    add("Bit_PrintLastWorkCheck", m_v.lastOperationCaption, [this] { Bit_PrintLastWorkCheckClick(); });
    if (m_v.printsLeaf)
        add("Bit_PrintCheckSayd", u"چاپ چک"_s, [this] { Bit_PrintCheckSaydClick(); });
    row->addStretch(1);
    add("Bit_Exit", u"بستن Esc"_s, [this] { close(); });
    return Panel_Button;
}

void ChequeListForm::buildGrid()
{
    DBGrid_View = new DBGridEh(this);
    DBGrid_View->setObjectName(u"DBGrid_View"_s);
    // The grid shows m_rows itself, not a copy, so closing or loading that table is what changes
    // the list.
    DBGrid_View->setTable(&m_rows);
    DBGrid_View->setFooterVisible(true);
    DBGrid_View->setFilterRowVisible(true);
    DBGrid_View->setSearchPanelVisible(true);
    DBGrid_View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_View->setGridColumns(m_v.columns);
    DBGrid_View->installEventFilter(this);
    connect(DBGrid_View->dataModel(), &DataGridModel::ticksChanged, this, &ChequeListForm::fillTickedSum);
    connect(DBGrid_View, &QAbstractItemView::doubleClicked, this, [this] { Bit_PrintLastWorkCheckClick(); });
    // A Qt view replaces its selection model when another model is set on it, so this connection
    // must follow setTable and would be lost if the model were changed later.
    connect(DBGrid_View->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ChequeListForm::showRowTexts);
}

// The current cheque's account number and its document's explanation,
// under the received list's grid.
void ChequeListForm::showRowTexts()
{
    if (!DBText_AccNumber)
        return;
    // With no current row both texts are blanked, so the details of an earlier cheque do not
    // linger under an empty list.
    const bool row = hasRows();
    DBText_AccNumber->setText(row ? m_rows.value(u"ChekAccNumber"_s).toString() : QString());
    DBText_Explanation->setText(row ? m_rows.value(u"Mn_Explanation"_s).toString() : QString());
}

// The account items, then the export, the selection, the averaging, the
// column search and the prints of a cheque.
void ChequeListForm::buildMenu()
{
    // The tools build the menu with their account items and report a choice back through the
    // callback, so menu clicks and the grid's Ctrl keys both end in actOnCell.
    PopupMenu_Grid = m_accountTools->menuWith(DBGrid_View, [this](ChequeAccountTools::Action a) { actOnCell(a); },
                                              {u"PopupMenu_Grid"_s, u"N_Grid_EditAcc"_s, u"N_Grid_CreateAcc"_s,
                                               u"N_Grid_ReportAcc"_s});
    PopupMenu_Grid->addSeparator();
    const auto item = [this](const char *name, const QString &text, std::function<void()> run) {
        QAction *a = PopupMenu_Grid->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, std::move(run));
    };
    item("N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); });
    // The Ctrl+A and Ctrl+D in these captions are plain text; the keys themselves are handled in
    // eventFilter.
    item("N_SelectAllRow", u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { DBGrid_View->selectAllRows(); });
    item("N_DeselectAllRow", u"لغو انتخاب همه Ctrl+D"_s, [this] { DBGrid_View->clearSelectedRows(); });
    item("N_RaisSelected", u"راس گیری انتخاب شده ها"_s, [this] { N_RaisSelectedClick(); });
    item("N2", u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
    if (m_v.printsLeaf)
        item("N_PrintCheckSayd", u"چاپ چک برای دسته چک"_s, [this] { Bit_PrintCheckSaydClick(); });
    item("N_PrintLastWorkCheck", u"چاپ آخرین عملیات روی چک"_s, [this] { Bit_PrintLastWorkCheckClick(); });
}

// ------------------------------------------------------------------ show

void ChequeListForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for example when a minimised window is
    // restored. Resetting there would throw away the user's filters and list.
    if (event->spontaneous())
        return;
    // Placed once, so a window the user has moved keeps its position when shown again. With no
    // screen yet, the next showing tries again.
    if (!m_placed && screen()) {
        ScreenFit::cutAndCentre(this);
        m_placed = true;
    }
    FormShow();
}

// Every showing starts again from the default filters and an empty list;
// the commercial type keeps its last choice.
void ChequeListForm::FormShow()
{
    // From here to the end of the reset, slots that fire Bit_ViewClick empty the list without
    // querying. clearFilter does so for filters that load on change.
    CanShow_Report = kShowing;
    HubEnvironment &env = m_s.accounts->environment();
    // Made at the first showing and kept. If the catalogue returns nothing, the list stays empty
    // and the next showing tries again.
    if (!DataSP4_WorkThisForm) {
        DataSP4_WorkThisForm = DataSetCatalogue(env).create(this, m_v.dataSetCode);
        if (DataSP4_WorkThisForm)
            DataSP4_WorkThisForm->setProcedure(m_v.listProcedure);
    }
    if (m_v.side == ChequeCodes::kPaidKind)
        readBanksLedger();
    // setChecked does not emit clicked, so chooseStatus is not called and Id_Status has to be set
    // by hand on the next line. The variant must have at least one status.
    m_statusRadios.first()->setChecked(true);
    Id_Status = ChequeCodes::kEveryStatus;
    for (FilterControls &f : m_filters) {
        f.all->setChecked(true);
        clearFilter(f);
    }
    setDefaultDates();
    // In the last active period the current statuses are the period's own.
    const TAppDetail &app = env.details();
    RzCheck_StatusInDateReport->setChecked(false);
    // Example: period 5 with last active period 7 shows the box ticked, and a load sends 5 as
    // @YearsID_In. With 7 and 7 the box is hidden and unticked, and the load sends 0. The hidden
    // state also decides the status column in bindColumns.
    const bool lastActive = app.YearsID == app.YearsID_LastActive;
    RzCheck_StatusInDateReport->setHidden(lastActive);
    RzCheck_StatusInDateReport->setChecked(!lastActive);
    m_statusRadios.first()->setFocus();
    if (m_panel) {
        m_panel->hide();
        freeze(false);
    }
    // Still in kShowing, so this clears ticks, grid filters and rows but runs no query. Setting
    // kReady before it would load the list at every showing.
    Bit_ViewClick();
    CanShow_Report = kReady;
    FormSettings(env, quint32(m_v.formNUpMenu), m_v.formNUpMenu).restore(this, DBGrid_View);
    // Repeated after the settings are restored, so the period box and not a stored layout decides
    // whether the period's status column shows.
    bindColumns();
}

void ChequeListForm::setDefaultDates()
{
    HubEnvironment &env = m_s.accounts->environment();
    // Without the callback both numbers are 0, giving the range from the year's start to the
    // latest date. With 30 and 7, the range runs from the latest date moved by -30 to the latest
    // date moved by -7. Zero or less means no shift for either end.
    const auto [startDays, endDays] = m_s.reportDays ? m_s.reportDays() : std::pair<qint16, qint16>{0, 0};
    const QString latest = HubLookups(env).PRO_GetMinMax_DocDate(0, 2, 0);
    TForm_Pro &pro = env.pro();
    const QString start = startDays <= 0 ? env.details().Date4_StartThisYears : pro.PRO_Date_IncDec(latest, -startDays);
    const QString end = endDays <= 0 ? latest : pro.PRO_Date_IncDec(latest, -endDays);
    // Both pairs get the same range, so switching between document and due date starts from equal
    // limits.
    m_docFrom->setText(start);
    m_dueFrom->setText(start);
    m_docTo->setText(end);
    m_dueTo->setText(end);
}

// The banks' ledger account: the automatic account of unit 1150 for the
// user; none when it is not set.
void ChequeListForm::readBanksLedger()
{
    if (!m_banksLedger)
        return;
    // The lookup fills these through references. With no document context it is skipped, and the
    // account stays 0.
    qint32 account = 0;
    qint32 detail = 0;
    qint32 flag = 0;
    QString name;
    QString detailName;
    if (DocumentEngineContext *ctx = context())
        AccAutoLookup(*ctx).PRO_GetAccAutoNew(ChequeListVariant::kBanksUnit, qint32(m_s.accounts->environment().details().UserID),
                                              account, detail, name, detailName, flag, true);
    // A negative answer is stored as 0, the same value as no account.
    m_banksLedger->setText(QString::number(qMax(0, account)));
}

void ChequeListForm::closeEvent(QCloseEvent *event)
{
    // A panel still open is put away and the list unfrozen, so neither carries over to the next
    // showing of the same form object.
    if (m_panel && m_panel->isVisible()) {
        m_panel->hide();
        freeze(false);
    }
    DBGrid_View->clearSelectedRows();
    clearTickedSum();
    FormSettings(m_s.accounts->environment(), quint32(m_v.formNUpMenu), m_v.formNUpMenu).save(this, DBGrid_View);
    m_rows.Close();
    if (DataSP4_WorkThisForm)
        DataSP4_WorkThisForm->Close();
    QWidget::closeEvent(event);
}

DocumentEngineContext *ChequeListForm::context()
{
    // Made on first demand and reused afterwards; a factory in the services takes precedence over
    // the standard one. A null result is not remembered, so the next call tries again, and callers
    // must test for null.
    if (!m_ctx)
        m_ctx = m_s.context ? m_s.context() : HubDocumentContext::make(m_s.accounts->environment());
    return m_ctx.get();
}

// ------------------------------------------------------------------ filters

void ChequeListForm::clearFilter(FilterControls &f)
{
    // Clearing the id comes after the name and index because it can start a load. Bit_ViewClick
    // writes "0" into empty ids, so even an unused filter changes from "0" to empty here, and
    // pressing its "all" button loads again if it loads on change.
    f.name->clear();
    f.index->clear();
    f.id->clear();
    if (auto *balance = findChild<QLabel *>(u"Label_ViewAccFee"_s))
        balance->setText(u"0"_s);
    // "All" of the ledger account also drops the detail account chosen
    // under it.
    for (FilterControls &other : m_filters)
        if (other.filter->ledgerEdit && QLatin1String(other.filter->ledgerEdit) == f.id->objectName()) {
            // Dependants are found by name, through a ledgerEdit equal to the cleared id edit.
            // This goes one level deep: a filter that hangs on `other` is not visited.
            other.all->setChecked(true);
            other.name->clear();
            other.id->clear();
        }
}

void ChequeListForm::useFilter(const QString &idEdit, qint64 id, const QString &name)
{
    for (FilterControls &f : m_filters)
        if (f.id->objectName() == idEdit) {
            // The id is written last: for a filter that loads on change it starts the load, when
            // button and name are already in place. An unknown edit name changes nothing.
            f.chosen->setChecked(true);
            f.name->setText(name);
            f.id->setText(QString::number(id));
        }
}

// The account picker, or the detail-account picker under the filter's
// ledger account (or the banks' ledger account).
void ChequeListForm::pick(FilterControls &f, const QString &keyText)
{
    // Set before the picker opens and not undone if the user picks nothing. Such a filter counts
    // as chosen with id 0, which Bit_ViewClick refuses when the filter has an empty message.
    f.chosen->setChecked(true);
    AccountHub &hub = *m_s.accounts;
    if (f.filter->pick == ChequeListFilter::Pick::Detail) {
        if (!m_s.pickers)
            return;
        LookupEdits edits;
        edits.FormObj = this;
        edits.Ed_Id = f.id;
        edits.Ed_Name = f.name;
        HubPickers::TafsiliLookup lookup;
        // The ledger edit is found by object name and may belong to another filter or be the
        // hidden banks' ledger edit; a filter that names none passes null.
        QWidget *ledger = f.filter->ledgerEdit ? findChild<QLineEdit *>(QString::fromLatin1(f.filter->ledgerEdit))
                                               : nullptr;
        lookup.Ed_IDAcc4GroupAccTafsili = ledger;
        lookup.ID4SP_4InCustome = quint16(f.filter->customList);
        lookup.IDInputIn_4Custome = m_v.side;
        lookup.keyText = keyText;
        m_s.pickers->PRO_ShowTafsili(edits, lookup);
        return;
    }
    AccountHub::PickRequest request;
    request.left = x();
    request.top = y();
    request.visible = 1;
    request.keyText = keyText;
    request.source = f.filter->customList;
    request.documentKind = m_v.side;
    request.subAcc = quint16(f.filter->subAcc);
    // The user is sent along with a role and otherwise left at the request's default, so filters
    // without a role are not tied to the current user here.
    if (f.filter->role) {
        request.role = f.filter->role;
        request.user = qint32(hub.environment().details().UserID);
    }
    hub.PRO_Views_Acc(request);
    // Nothing was selected, so the edits keep their former account.
    if (!hub.SelectNewRow_From_ViewForms)
        return;
    AccountEdits shown;
    shown.id = f.id;
    shown.index = f.index;
    shown.name = f.name;
    // The label may be null, since it is looked up by name.
    shown.balance = findChild<QLabel *>(u"Label_ViewAccFee"_s);
    showAccount(hub.record(), hub.record().Main1Acc.IdAcc, shown);
}

// ------------------------------------------------------------------ list

bool ChequeListForm::byDocDate() const
{
    return m_dates->byDocDate();
}

QString ChequeListForm::rangeFrom() const
{
    return m_dates->from();
}

QString ChequeListForm::rangeTo() const
{
    return m_dates->to();
}

int ChequeListForm::commercialType() const
{
    return m_types->commercialType();
}

void ChequeListForm::chooseStatus(int status)
{
    // Remembered apart from the buttons, because the query, the print title and the export all
    // read the status from here.
    Id_Status = status;
    // The received list loads at once; the paid list waits for F5.
    if (m_v.side == ChequeCodes::kReceivedKind)
        Bit_ViewClick();
}

// Empties the list first, then loads if the form is ready and no filter refuses. A refused or
// failed load therefore leaves an empty list, never the rows of the previous filters.
void ChequeListForm::Bit_ViewClick()
{
    clearTickedSum();
    // Ticks and grid filters belong to the rows about to go. Tick numbers are positions in m_rows
    // and would point at other cheques after a reload.
    DBGrid_View->dataModel()->clearTicks();
    DBGrid_View->dataModel()->clearFilters();
    m_rows.Close();
    if (DataSP4_WorkThisForm)
        DataSP4_WorkThisForm->Close();
    if (CanShow_Report == kReady && DataSP4_WorkThisForm) {
        // An empty or unreadable id reads as none; writing it back must not
        // load the list again.
        for (FilterControls &f : m_filters) {
            const QSignalBlocker quiet(f.id);
            f.id->setText(QString::number(idIn(f.id)));
        }
        bool refused = false;
        // The loop does not stop at the first refusal: two chosen filters left empty give two
        // messages and no query.
        for (const FilterControls &f : m_filters)
            if (!f.filter->emptyMessage.isEmpty() && f.chosen->isChecked() && idIn(f.id) == 0) {
                refused = true;
                if (m_prompts.message)
                    m_prompts.message(f.filter->emptyMessage, u"خطا"_s, u"بازگشت"_s, mtError);
            }
        if (!refused) {
            HubEnvironment &env = m_s.accounts->environment();
            const bool doc = byDocDate();
            ProcParams &p = DataSP4_WorkThisForm->Parameters();
            // A variant's filters may name just some of these parameters, and the dataset is
            // reused between loads. Zeroing the four first keeps an account from an earlier load
            // out of this one.
            for (const QString &name : {u"@Mn_IdAcc"_s, u"@Row_IdAcc"_s, u"@Mn_IdTafsili"_s, u"@Row_IdTafsili"_s})
                p.set(name, 0);
            // Placed before the filter loop, so a filter that uses the same parameter overrides
            // the banks' ledger account.
            if (m_v.banksLedger && m_banksLedger)
                p.set(u"@Mn_IdAcc"_s, idIn(m_banksLedger));
            for (const FilterControls &f : m_filters)
                p.set(f.filter->parameter, idIn(f.id));
            // One pair of dates carries the range and the other goes empty. By due date,
            // @DocDate01 and @DocDate02 are empty while @WorkDate01 and @WorkDate02 hold the
            // limits.
            p.set(u"@DocDate01"_s, doc ? rangeFrom() : QString());
            p.set(u"@DocDate02"_s, doc ? rangeTo() : QString());
            p.set(u"@WorkDate01"_s, doc ? QString() : rangeFrom());
            p.set(u"@WorkDate02"_s, doc ? QString() : rangeTo());
            p.set(u"@IdStatus"_s, Id_Status);
            p.set(u"@IDInput"_s, m_v.side);
            p.set(u"@InpUnit_Code_In"_s, 0);
            p.set(u"@Id_InpUnit_In"_s, 0);
            p.set(u"@YearsID_In"_s, RzCheck_StatusInDateReport->isChecked() ? int(env.details().YearsID) : 0);
            p.set(u"@CommericalType_In"_s, commercialType());
            try {
                DataSP4_WorkThisForm->Open();
                // The rows are copied into m_rows, and later commands read that copy and not the
                // dataset.
                m_rows.load(*DataSP4_WorkThisForm);
                m_rows.First();
            } catch (const std::exception &e) {
                // Closing both covers a failure in the query as well as one halfway through the
                // copy, so no partial list is shown.
                DataSP4_WorkThisForm->Close();
                m_rows.Close();
                if (m_prompts.reportError)
                    m_prompts.reportError(&e, true, u"Reading the cheque list failed"_s, u"Bit_ViewClick"_s);
            }
        }
    }
    // Runs after every outcome, so the footers and the texts under the grid also match a list that
    // was refused or failed.
    bindColumns();
    showRowTexts();
}

// The period's status column shows exactly while its box does; the widths
// and order the user left stay.
void ChequeListForm::bindColumns()
{
    QList<GridColumn> shown = DBGrid_View->gridColumns();
    // isHidden tells whether the box itself was hidden. isVisible would also be false while the
    // form is not on screen, and the column would vanish with it.
    const bool period = !RzCheck_StatusInDateReport->isHidden();
    bool changed = false;
    for (GridColumn &c : shown)
        if (c.FieldName.compare(m_v.periodStatusField, Qt::CaseInsensitive) == 0 && c.Visible != period) {
            c.Visible = period;
            changed = true;
        }
    // The columns are handed back only on a real change, so an ordinary load leaves the grid's
    // layout alone.
    if (changed)
        DBGrid_View->setGridColumns(shown);
    clearTickedSum();
}

bool ChequeListForm::isOpen() const
{
    return m_rows.Active();
}

bool ChequeListForm::hasRows() const
{
    return CurrentRow::present(m_rows);
}

qint64 ChequeListForm::currentWhole(const QString &field) const
{
    return CurrentRow::whole(m_rows, field);
}

// ------------------------------------------------------------------ sums

void ChequeListForm::clearTickedSum()
{
    DataGridModel *model = DBGrid_View->dataModel();
    model->setFooterTextOf(kNumber, u"جمع"_s);
    model->setTickedFooterTextOf(kNumber, u"جمع انتخاب ها"_s);
    // The sum goes blank and not to zero; fillTickedSum starts from this state, so each of its
    // early returns leaves no old total behind.
    model->setTickedFooterTextOf(kFee, QString());
    DBGrid_View->viewport()->update();
}

// The amounts of the ticked cheques, added in 64 bits; a total beyond them
// is not shown rather than shown wrong.
void ChequeListForm::fillTickedSum()
{
    clearTickedSum();
    const QList<int> ticked = DBGrid_View->dataModel()->tickedRecNos();
    const int field = m_rows.fieldIndex(kFee);
    if (ticked.isEmpty() || field < 0 || !m_rows.Active())
        return;
    qint64 total = 0;
    // Record numbers count from 1 and rows from 0. Ticks on records 1 and 3 with amounts 500 and
    // 700 read rows 0 and 2 and give 1200.
    for (int recNo : ticked)
        if (qAddOverflow(total, MemoryTable::wholeNumberOf(m_rows.valueAt(recNo - 1, field)), &total))
            return;
    DBGrid_View->dataModel()->setTickedFooterTextOf(kFee, TextNumberProcedures::PRO_Bakhsh_Text(QString::number(total)));
    DBGrid_View->viewport()->update();
}

// ------------------------------------------------------------------ commands

void ChequeListForm::Bit_PrintClick(bool design)
{
    if (!hasRows() || !m_s.printList)
        return;
    // The caption, the first date, the word for "to" and the second date form one text, taken from
    // the edits as they stand now, which may differ from those of the last load.
    const QString range = (byDocDate() ? m_v.docPrintRange : kDueRange) + rangeFrom() + u"  تا  "_s + rangeTo();
    m_s.printList(m_v.side, m_rows, m_v.statusOf(Id_Status).printTitle, range, design);
}

// A cheque never operated on prints its own receipt or issue sheet; else
// the sheet of its last operation.
void ChequeListForm::Bit_PrintLastWorkCheckClick()
{
    if (!hasRows())
        return;
    // With 57 in IDMainLast the sheet of operation 57 prints; with 0 the cheque's own document in
    // IdMain is used.
    const qint64 last = currentWhole(u"IDMainLast"_s);
    if (last >= 1) {
        if (m_s.printOperation)
            m_s.printOperation(last);
    } else if (m_s.printChequeDocument) {
        m_s.printChequeDocument(currentWhole(u"IdMain"_s));
    }
}

void ChequeListForm::Bit_PrintCheckSaydClick()
{
    if (!m_v.printsLeaf || !hasRows() || !m_s.printLeaf)
        return;
    // A line id below 1 identifies no stored line, so nothing is printed.
    const qint64 line = currentWhole(u"id"_s);
    if (line >= 1)
        m_s.printLeaf(line);
}

void ChequeListForm::Bit_EditClick()
{
    if (!hasRows() || !m_s.editDocument)
        return;
    // The id is raised to 0 before the conversion, since -1 as an unsigned 32-bit number would
    // become 4294967295.
    m_s.editDocument(int(currentWhole(u"ID_Input"_s)), quint32(qMax<qint64>(0, currentWhole(u"Id"_s))));
}

void ChequeListForm::Bit_F8Click()
{
    if (!m_v.deletes || !hasRows() || !m_s.deleteDocument)
        return;
    // The answer 1 alone reloads the list; with any other the rows, ticks and current cheque stay
    // as they are.
    if (m_s.deleteDocument(int(currentWhole(u"ID_Input"_s)), quint32(qMax<qint64>(0, currentWhole(u"Id"_s)))) == 1)
        Bit_ViewClick();
}

void ChequeListForm::columnSearch()
{
    if (!hasRows())
        return;
    const DataGridModel &model = *DBGrid_View->dataModel();
    // The search runs in the current cell's column. With no current column, or on a tick box, it
    // falls back to the cheque number, so the variant's columns must include that field.
    int at = DBGrid_View->columnOf(DBGrid_View->currentFieldName());
    if (at < 0 || model.column(at).Checkbox)
        at = model.columnOf(kNumber);
    ColumnSearchBox::search(DBGrid_View->dataModel(), m_rows.RecordCount(), model.column(at).FieldName,
                            model.column(at).Title, this);
}

// Returns the exporter's result, and an empty string when there are no rows or the export throws a
// GridExportError, which is reported here and goes no further.
QString ChequeListForm::N_ExportEhGrid2ExcelClick()
{
    if (!hasRows())
        return {};
    HubEnvironment &env = m_s.accounts->environment();
    const TAppDetail &app = env.details();
    GridExporter exporter({env.sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main, app.Folder4Export}, this);
    // The chooser and the notice replace the exporter's own behaviour when set; left empty, its
    // defaults apply.
    if (m_exportChooser)
        exporter.setFileChooser(m_exportChooser);
    if (m_exportNotice)
        exporter.setWrittenNotice(m_exportNotice);
    // Takes the columns as the grid has them now, without tick boxes and hidden ones, so the
    // period's status column is exported just when it is shown.
    QList<GridColumn> columns;
    for (const GridColumn &c : DBGrid_View->dataModel()->columns())
        if (!c.Checkbox && c.Visible)
            columns << c;
    const ChequeListStatus &status = m_v.statusOf(Id_Status);
    const QString range = (byDocDate() ? m_v.docExportRange : kDueExport) + rangeFrom() + u" تا "_s + rangeTo();
    try {
        return exporter.exportFormattedXlsx(*DBGrid_View->dataModel(), columns, m_v.sheetPrefix + status.exportKey,
                                            status.exportText, range, true);
    } catch (const GridExportError &e) {
        env.reportError(&e, true, u"Exporting the cheque list failed"_s, objectName());
    }
    return {};
}

void ChequeListForm::N_RaisSelectedClick()
{
    if (m_s.averageSelected)
        m_s.averageSelected(m_v.side, DBGrid_View);
}

// The received list's items act on the payer wherever the cell is; the
// paid list's on the bank at its column and the receiver at its own.
quint32 ChequeListForm::currentCellAccount() const
{
    const ChequeListAccountColumn *a = accountColumnAtCell();
    // 0 stands for no account: the cell is outside the account columns, or the stored id is zero
    // or negative.
    return a ? quint32(qMax<qint64>(0, currentWhole(a->idField))) : 0;
}

const ChequeListAccountColumn *ChequeListForm::accountColumnAtCell() const
{
    if (!hasRows())
        return nullptr;
    const QString field = DBGrid_View->currentFieldName();
    // An empty cellField matches every cell and the first match wins, so such an entry must come
    // after those tied to a column. The returned pointer leads into m_v.accountColumns.
    for (const ChequeListAccountColumn &a : m_v.accountColumns)
        if (a.cellField.isEmpty() || a.cellField.compare(field, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

// Away from an account's column the items do nothing, a new account too.
void ChequeListForm::actOnCell(ChequeAccountTools::Action action)
{
    if (accountColumnAtCell())
        m_accountTools->actOn(action, currentCellAccount());
}

// ------------------------------------------------------------------ panel

DataSet ChequeListForm::tickedRows() const
{
    // The ticked rows are copied whole, so the panel's data survives the reload that follows a
    // save. A closed list gives a set without rows.
    QVector<QVariantList> picked;
    if (m_rows.Active())
        for (int recNo : DBGrid_View->dataModel()->tickedRecNos())
            picked << m_rows.rowAt(recNo - 1);
    return DataSet(m_rows.fieldNames(), std::move(picked));
}

bool ChequeListForm::panelShown() const
{
    return m_panel && m_panel->isVisible();
}

// The list stays as it is while the panel works on its ticked rows.
void ChequeListForm::freeze(bool frozen)
{
    // These three widgets are disabled one by one, not the form, because the operation panel is a
    // child of the form and would be disabled with it.
    Panel_Work->setEnabled(!frozen);
    DBGrid_View->setEnabled(!frozen);
    Panel_Button->setEnabled(!frozen);
}

void ChequeListForm::Bit_F6Click()
{
    if (!m_s.operationPanel || !Bit_F6->isVisible() || panelShown())
        return;
    // Made on first use and kept, so its signals are connected once. Connecting at each opening
    // would run panelSaved several times per save.
    if (!m_panel) {
        m_panel = m_s.operationPanel(m_v.detail, this);
        if (!m_panel)
            return;
        m_panel->hide();
        connect(m_panel, &ChequeListOperationPanel::saved, this, &ChequeListForm::panelSaved);
        connect(m_panel, &ChequeListOperationPanel::left, this, &ChequeListForm::panelLeft);
    }
    freeze(true);
    const DataSet picked = tickedRows();
    // Nothing ticked means nothing to operate on; the list is released again without a message.
    if (picked.RecordCount() == 0) {
        freeze(false);
        return;
    }
    // Centred over the form: with a form 1005 wide and a panel 805 wide, the left edge is at 100.
    m_panel->move((width() - m_panel->width()) / 2, (height() - m_panel->height()) / 2);
    m_panel->show();
    m_panel->raise();
    // The panel may refuse the cheques. It is then hidden and the list freed here, without waiting
    // for its left signal.
    if (!m_panel->openFor(picked)) {
        m_panel->hide();
        freeze(false);
    }
}

void ChequeListForm::panelSaved(qint64 rowId)
{
    // Reloads while the list may still be frozen; hiding the panel and unfreezing belong to
    // panelLeft. After the reload the saved row is looked up by id, which finds nothing if the
    // current filters now exclude it.
    Bit_ViewClick();
    if (m_rows.Active())
        m_rows.Locate(u"id"_s, rowId);
}

void ChequeListForm::panelLeft()
{
    if (m_panel)
        m_panel->hide();
    // Unfreezing must come before the focus call, since Qt gives no keyboard focus to a disabled
    // widget.
    freeze(false);
    DBGrid_View->setFocus();
}

// ------------------------------------------------------------------ keys

// Enter checks the date and moves on: from the first edit of a pair to the
// second, from the second to the first account filter; Up moves back.
bool ChequeListForm::dateKey(QLineEdit *edit, const QKeyEvent &key)
{
    const auto valid = [this](const QString &date) {
        return m_s.accounts->environment().pro().PRO_Ts_Tarikh(QString(), date, false, false, false, true, true);
    };
    // The date box decides what a key does; the form lends it the date check and the widget that
    // follows the second edit, null when the variant has no filters.
    return m_dates->dateKey(edit, key, valid, m_filters.isEmpty() ? nullptr : m_filters.first().all);
}

bool ChequeListForm::eventFilter(QObject *watched, QEvent *event)
{
    // Non-null for the date edits and the filters' name edits alike. The name edits are dealt with
    // first below, so the later branch for edits is left with the dates.
    auto *edit = qobject_cast<QLineEdit *>(watched);
    FilterControls *filter = nullptr;
    for (FilterControls &f : m_filters)
        if (watched == f.name || watched == f.all || watched == f.chosen)
            filter = &f;
    if (event->type() == QEvent::FocusIn) {
        QRadioButton *kind = nullptr;
        if (edit == m_docFrom || edit == m_docTo)
            kind = m_docRadio;
        else if (edit == m_dueFrom || edit == m_dueTo)
            kind = m_dueRadio;
        // Entering a date edit selects its kind of date. setChecked emits no clicked signal, so
        // the received list's load is started explicitly; the test for a change avoids a reload at
        // every focus.
        if (kind && !kind->isChecked()) {
            kind->setChecked(true);
            if (m_v.side == ChequeCodes::kReceivedKind)
                Bit_ViewClick();
        }
        if (filter && watched == filter->name)
            filter->chosen->setChecked(true);
    }
    // A press on the read-only name opens the picker and is consumed, so the edit does not handle
    // it as well.
    if (filter && watched == filter->name && event->type() == QEvent::MouseButtonPress) {
        pick(*filter, QString());
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == DBGrid_View) {
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_A) {
            DBGrid_View->selectAllRows();
            return true;
        }
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_D) {
            DBGrid_View->clearSelectedRows();
            return true;
        }
        // Reached after Ctrl+A and Ctrl+D, which are therefore taken by the selection even if the
        // account tools knew them.
        if (const std::optional<ChequeAccountTools::Action> action = ChequeAccountTools::ctrlAction(*key)) {
            actOnCell(*action);
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    // Shift is not listed, so a capital letter typed in a name edit still opens the picker.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QWidget::eventFilter(watched, event);
    if (filter && watched == filter->name) {
        if (opensPicker(*key)) {
            // The typed character goes along as the picker's first text: "a" opens it with "a",
            // while Backspace, Delete and F3 open it empty.
            const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
            pick(*filter, printable ? key->text() : QString());
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (edit)
        return dateKey(edit, *key) || QWidget::eventFilter(watched, event);
    auto *button = qobject_cast<QRadioButton *>(watched);
    if (!button)
        return QWidget::eventFilter(watched, event);
    if (isEnter(key->key())) {
        // Enter walks down the form: a status leads to the first edit of the active date kind, a
        // date button to its own first edit, "chosen" to the name, and "all" to the next filter's
        // "all". On the last filter's "all" the key is passed on.
        if (m_statusRadios.contains(button))
            (byDocDate() ? m_docFrom : m_dueFrom)->setFocus();
        else if (button == m_docRadio || button == m_dueRadio)
            (button == m_docRadio ? m_docFrom : m_dueFrom)->setFocus();
        else if (filter && button == filter->chosen)
            filter->name->setFocus();
        else if (filter && button == filter->all && filter != &m_filters.last())
            (filter + 1)->all->setFocus();
        else
            return QWidget::eventFilter(watched, event);
        return true;
    }
    // Up from either button of the first filter returns to the due date; name edits have already
    // left this function above.
    if (key->key() == Qt::Key_Up && filter && filter == &m_filters.first()) {
        m_dueRadio->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The list's keys, without Shift, Ctrl or Alt; while the operation panel
// shows, they are the panel's.
void ChequeListForm::keyPressEvent(QKeyEvent *event)
{
    // Keys the panel's controls leave unhandled travel up to this form, its parent. Without the
    // panel test, Esc there could close the whole list. The keypad modifier is let through because
    // it marks where a key sits, not a combination.
    if (!panelShown() && (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)) {
        switch (event->key()) {
        case Qt::Key_Escape: close(); return;
        case Qt::Key_F2: Bit_EditClick(); return;
        case Qt::Key_F4: columnSearch(); return;
        case Qt::Key_F5: Bit_ViewClick(); return;
        case Qt::Key_F6: Bit_F6Click(); return;
        case Qt::Key_F8: Bit_F8Click(); return;
        case Qt::Key_F11: Bit_PrintClick(false); return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}
