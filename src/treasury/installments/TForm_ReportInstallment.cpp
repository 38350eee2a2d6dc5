/*
 * Lists the installments of one side at a time, received or paid, and starts the payment of a
 * ticked one. Showing the form resets the filters; a load then turns the controls into a filter,
 * runs the procedure through DataSP4_WorkThisForm and puts the rows into m_table, from which the
 * grid, ticked sum, export, search and payment work. A changed filter control takes effect at the
 * next load. FormShow must have set CanShow_Report to kReady before a load reads anything. Payment
 * goes through a hook, which answers by a flag in the hand-over.
 */
#include "treasury/installments/TForm_ReportInstallment.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/lookups/HubLookups.h"
#include "hub/settings/FormSettings.h"
#include "hub/users/RightsSource.h"
#include "platform/data/CurrentRow.h"
#include "platform/data/DataSet.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/ColumnSearchBox.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "shared/TextNumberProcedures.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeDateRangeBox.h"
#include "treasury/cheques/ChequeFormControls.h"
#include "treasury/installments/InstallmentListRules.h"

#include <QAction>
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
namespace Rules = InstallmentListRules;

namespace {

// States of CanShow_Report and TS4_CanReSize: kShowing while FormShow sets the form up, kReady
// afterwards. Bit_ViewClick reads lines only in kReady.
constexpr int kReady = 11;
constexpr int kShowing = 22;
// The grid positions (the tick column counting as 0) whose account items
// act on the plan's account and on the line's account.
constexpr int kPlanAccountPosition = 7;
constexpr int kLineAccountPosition = 8;
// The virtual-key code a click in the account box stands for (the digit 0).
constexpr int kClickKey = 48;
const QString kFee = u"Fee"_s;

GridColumn column(const char *field, const QString &title, int width)
{
    return GridColumn::of(field, title, width, true);
}

// The order matters beyond looks, since currentCellAccount tells the columns by position. With the
// tick column at 0, Str_Status stands at 7 and DateLastWork at 8, so a column added, removed or
// moved before them calls for new values of kPlanAccountPosition and kLineAccountPosition.
QList<GridColumn> lineColumns()
{
    GridColumn tick = column("IDPluss_4WorkCheck", QString(), 24);
    tick.Checkbox = true;
    GridColumn fee = column("Fee", u"قسط|مبلغ"_s, 110);
    fee.DisplayFormat = u"###,"_s;
    fee.FooterKind = GridColumn::Footer::Sum;
    return {tick,
            column("DocDate", u"تاریخ ثبت"_s, 75),
            column("ID_Doc", u"سند|ثبت"_s, 55),
            column("ID4DocLast", u"سند|عملیات"_s, 55),
            column("WorkDate", u"قسط|سررسيد"_s, 75),
            column("Mn_Name", u"قسط|طرف حساب"_s, 160),
            fee,
            column("Str_Status", u"وضعيت پایانی|نوع"_s, 80),
            column("DateLastWork", u"وضعيت پایانی|تاریخ"_s, 75),
            column("NameAccLastStatus", u"وضعيت پایانی|طرف حساب"_s, 140),
            column("Lv01_Explanation", u"توضيح"_s, 180)};
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Unpaid lines in white on fuchsia, paid ones in white on green; only in
// the status column.
GridRowLook statusLook(const MemoryTable &table, int pos, const QString &field)
{
    GridRowLook look;
    if (field.compare(u"Str_Status"_s, Qt::CaseInsensitive) != 0)
        return look;
    const qint64 status = GridRowDelegate::number(table, pos, u"Id_Status"_s);
    if (status == Rules::kUnpaid)
        look.background = look.selectedBackground = QColor(0xFF, 0x00, 0xFF);
    else if (status == Rules::kPaid)
        look.background = look.selectedBackground = QColor(0x00, 0x80, 0x00);
    else
        return look;
    look.text = look.selectedText = QColor(Qt::white);
    return look;
}

} // namespace

// services is moved from here, so the prompts are built from m_services, which therefore has to be
// declared before m_prompts. accounts must not be null: it is followed at once to reach the
// environment.
TForm_ReportInstallment::TForm_ReportInstallment(InstallmentListServices services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)),
      m_prompts(ServicePrompts::of(m_services.accounts->environment().pro()))
{
    setObjectName(className());
    setWindowTitle(u"نمایش قسط های دریافتی و پرداختی"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    buildUi();
    // The design size; the grid takes what the form has beyond the filters.
    setMinimumSize(Panel_Work2FixedWidth + 25, Panel_Work2FixedHeight + 105);
    resize(Panel_Work2FixedWidth + 25, Panel_Work2FixedHeight + 105);
}

// Defined here, where DocumentEngineContext is a complete type, as destroying what m_ctx owns
// requires.
TForm_ReportInstallment::~TForm_ReportInstallment() = default;

// ------------------------------------------------------------------ build

void TForm_ReportInstallment::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(Panel_Work);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildKinds());
    row->addWidget(buildStatuses());
    row->addWidget(buildDates());
    row->addWidget(buildAccount(), 1);
    layout->addWidget(Panel_Work);
    buildGrid();
    layout->addWidget(DBGrid_ReportInstallment, 1);
    layout->addWidget(buildButtons());
    buildMenu();
}

QWidget *TForm_ReportInstallment::buildKinds()
{
    auto *group = new QGroupBox(u"   نوع قسط      "_s, this);
    group->setObjectName(u"RzGroup_Kind"_s);
    auto *box = new QVBoxLayout(group);
    Radio_Inp = radio("Radio_Inp", u"دریافتی"_s, group);
    Radio_Out = radio("Radio_Out", u"پرداختی"_s, group);
    box->addWidget(Radio_Inp);
    box->addWidget(Radio_Out);
    box->addStretch(1);
    Radio_Inp->setChecked(true);
    // The kind takes effect at the next load (F5).
    connect(Radio_Inp, &QRadioButton::toggled, this,
            [this] { Details_4WorkCheck.Id_InputDoc = Rules::kindOf(Radio_Out->isChecked()); });
    return group;
}

QWidget *TForm_ReportInstallment::buildStatuses()
{
    auto *group = new QGroupBox(u"  وضعیت قسط    "_s, this);
    group->setObjectName(u"RzGroup_Status"_s);
    auto *box = new QVBoxLayout(group);
    Radio_ViewAll = radio("Radio_ViewAll", u"همه"_s, group);
    Radio_ViewCash = radio("Radio_ViewCash", u"پرداخت شده"_s, group);
    Radio_ViewAvailable = radio("Radio_ViewAvailable", u"پرداخت نشده"_s, group);
    for (QRadioButton *r : {Radio_ViewAll, Radio_ViewCash, Radio_ViewAvailable}) {
        box->addWidget(r);
        r->installEventFilter(this);
    }
    box->addStretch(1);
    Radio_ViewAll->setChecked(true);
    return group;
}

QWidget *TForm_ReportInstallment::buildDates()
{
    m_dates = new ChequeDateRangeBox({"Radio_DateOut", u"تاريخ ثبت"_s, "MaskDate_Out01", "MaskDate_Out02", "Radio_WorkDate", u"تاريخ سررسيد"_s,
                                      "MaskDate_Work01", "MaskDate_Work02"},
                                     true, this);
    Radio_DateOut = m_dates->docRadio();
    Radio_WorkDate = m_dates->dueRadio();
    MaskDate_Out01 = m_dates->docFrom();
    MaskDate_Out02 = m_dates->docTo();
    MaskDate_Work01 = m_dates->dueFrom();
    MaskDate_Work02 = m_dates->dueTo();
    for (QWidget *w : m_dates->controls())
        w->installEventFilter(this);
    return m_dates;
}

QWidget *TForm_ReportInstallment::buildAccount()
{
    auto *group = new QGroupBox(u"  طرف حساب    "_s, this);
    group->setObjectName(u"RzGroup_Bank"_s);
    auto *box = new QVBoxLayout(group);
    auto *row = new QHBoxLayout;
    Radio_BankAll = radio("Radio_BankAll", u"همه"_s, group);
    Radio_BankSel = radio("Radio_BankSel", u"حساب خاص"_s, group);
    Ed_Bank = edit("Ed_Bank", group, 40);
    // Typing never edits this box: eventFilter turns clicks and typed characters into the account
    // lookup. The id a load filters by stands in the hidden Ed_IdBank, so the two have to change
    // together, as in clearAccount and useAccount.
    Ed_Bank->setReadOnly(true);
    Ed_IdBank = edit("Ed_IdBank", group);
    Ed_IdBank->hide();
    row->addWidget(Radio_BankAll);
    row->addWidget(Radio_BankSel);
    box->addLayout(row);
    box->addWidget(Ed_Bank);
    box->addStretch(1);
    // The lookup's auxiliary controls, never shown.
    Panel1 = new QWidget(group);
    Panel1->setObjectName(u"Panel1"_s);
    Edt_DescAcc = edit("Edt_DescAcc", Panel1);
    Label_ViewAccFee = label("Label_ViewAccFee", u"0"_s, Panel1);
    Panel1->hide();
    Radio_BankAll->setChecked(true);
    // clicked comes from the user's choice and not from setChecked, so code that selects
    // Radio_BankAll has to call clearAccount itself, as FormShow does. Without that, a load would
    // still filter by the id left in Ed_IdBank, which it reads whichever radio is checked.
    connect(Radio_BankAll, &QRadioButton::clicked, this, &TForm_ReportInstallment::clearAccount);
    Ed_Bank->installEventFilter(this);
    return group;
}

QWidget *TForm_ReportInstallment::buildButtons()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Button"_s);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    Bit_View = button("Bit_View", u"نمايش F5"_s, panel);
    Bit_F6 = button("Bit_F6", u"پرداخت قسط F6"_s, panel);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, panel);
    connect(Bit_View, &QPushButton::clicked, this, &TForm_ReportInstallment::Bit_ViewClick);
    connect(Bit_F6, &QPushButton::clicked, this, &TForm_ReportInstallment::Bit_F6Click);
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(Bit_View);
    row->addWidget(Bit_F6);
    row->addStretch(1);
    row->addWidget(Bit_Exit);
    return panel;
}

void TForm_ReportInstallment::buildGrid()
{
    DBGrid_ReportInstallment = new DBGridEh(this);
    DBGrid_ReportInstallment->setObjectName(u"DBGrid_ReportInstallment"_s);
    DBGrid_ReportInstallment->setTable(&m_table);
    DBGrid_ReportInstallment->setFooterVisible(true);
    DBGrid_ReportInstallment->setFilterRowVisible(true);
    DBGrid_ReportInstallment->setSearchPanelVisible(true);
    DBGrid_ReportInstallment->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_ReportInstallment->setGridColumns(lineColumns());
    DBGrid_ReportInstallment->setItemDelegate(new GridRowDelegate(&statusLook, DBGrid_ReportInstallment));
    connect(DBGrid_ReportInstallment->dataModel(), &DataGridModel::ticksChanged, this,
            &TForm_ReportInstallment::fillTickedSum);
}

// The line's accounts (edit, turnover), then the export, the due-date
// averaging and the column search.
void TForm_ReportInstallment::buildMenu()
{
    m_accountTools = new ChequeAccountTools(*m_services.accounts, *m_services.records, nullptr,
                                            [this] { return context(); }, ChequeAccountTools::Controls(), this);
    // The create item is found again below by the object name given here, so the two names have to
    // stay the same. The account comes from a callback because it depends on the current cell.
    QMenu *menu = m_accountTools->menuFor(DBGrid_ReportInstallment, [this] { return currentCellAccount(); },
                                          {u"PopupMenu_Grid"_s, u"N_Grid_EditAcc"_s, u"N_Grid_CreateAcc"_s,
                                           u"N_Grid_ReportAcc"_s});
    // This list edits and shows accounts; it creates none.
    if (auto *create = menu->findChild<QAction *>(u"N_Grid_CreateAcc"_s))
        create->setVisible(false);
    menu->addSeparator();
    const auto item = [this, menu](const char *name, const QString &text, std::function<void()> run) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, std::move(run));
    };
    item("N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); });
    item("N_RaisSelected", u"راس گیری انتخاب شده ها"_s, [this] { N_RaisSelectedClick(); });
    item("F41", u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
}

// ------------------------------------------------------------------ show

void TForm_ReportInstallment::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // is restored; running FormShow then would throw away the user's filters and loaded lines.
    if (event->spontaneous())
        return;
    if (!m_placed && screen()) {
        const QRect area = screen()->availableGeometry();
        resize(size().boundedTo(area.size()));
        // Centres the form at its first showing; later ones skip this. For an area of 1920 by 1040
        // at the origin and a form of 900 by 600, the centres (959, 519) and (449, 299) give a top
        // left corner of (510, 220).
        move(area.center() - rect().center());
        m_placed = true;
    }
    FormShow();
}

// Every showing starts again on received installments of every status by
// due date, for every account, with an empty list.
void TForm_ReportInstallment::FormShow()
{
    Panel1->hide();
    TS4_CanReSize = kShowing;
    FormNUpMenu = kFormNUpMenu;
    // Keeps the Bit_ViewClick further down from reading the database: it clears the list and stops
    // at the CanShow_Report test.
    CanShow_Report = kShowing;
    Details_4WorkCheck.Id_InputDoc = Rules::kReceivedKind;
    // Created at the first showing and reused afterwards. If creation fails the member stays null,
    // loads stop after clearing the list, and the next showing tries again.
    if (!DataSP4_WorkThisForm) {
        DataSP4_WorkThisForm = DataSetCatalogue(m_services.accounts->environment()).create(this, kDataSetCode);
        if (DataSP4_WorkThisForm)
            DataSP4_WorkThisForm->setProcedure(Rules::listProcedure());
    }
    Radio_Inp->setChecked(true);
    Radio_ViewAll->setChecked(true);
    Radio_WorkDate->setChecked(true);
    Radio_BankAll->setChecked(true);
    setDefaultDates();
    clearAccount();
    Radio_ViewAll->setFocus();
    Bit_ViewClick();
    CanShow_Report = kReady;
    FormSettings(m_services.accounts->environment(), kFormNUpMenu, kFormNUpMenu).restore(this, DBGrid_ReportInstallment);
    TS4_CanReSize = kReady;
}

void TForm_ReportInstallment::setDefaultDates()
{
    HubEnvironment &env = m_services.accounts->environment();
    const auto [startDays, endDays] =
        m_services.reportDays ? m_services.reportDays() : std::pair<qint16, qint16>{0, 0};
    const QString latest = HubLookups(env).PRO_GetMinMax_DocDate(0, 2, 0);
    TForm_Pro &pro = env.pro();
    // The offsets count back from the latest date, and one of 0 or less falls back: the start to
    // the beginning of the year, the end to the latest date itself. With offsets 30 and 0 the
    // range runs from 30 days before the latest date up to that date.
    const QString start = startDays <= 0 ? env.details().Date4_StartThisYears : pro.PRO_Date_IncDec(latest, -startDays);
    const QString end = endDays <= 0 ? latest : pro.PRO_Date_IncDec(latest, -endDays);
    MaskDate_Out01->setText(start);
    MaskDate_Work01->setText(start);
    MaskDate_Out02->setText(end);
    MaskDate_Work02->setText(end);
}

void TForm_ReportInstallment::showDue(const QString &from, const QString &to)
{
    // Meant for a form already shown: FormShow would reset the status and dates set here, and the
    // click reads lines just when CanShow_Report is kReady.
    Radio_ViewAvailable->setChecked(true);
    Radio_ViewAvailable->setFocus();
    Radio_WorkDate->setChecked(true);
    MaskDate_Work01->setText(from);
    MaskDate_Work02->setText(to);
    Bit_View->click();
}

void TForm_ReportInstallment::closeEvent(QCloseEvent *event)
{
    DBGrid_ReportInstallment->dataModel()->clearTicks();
    clearTickedSum();
    // Saved while the data is still open, under the same key FormShow restores from. The data set
    // is then closed but not deleted, so another FormShow finds it and creates no second one.
    FormSettings(m_services.accounts->environment(), kFormNUpMenu, kFormNUpMenu).save(this, DBGrid_ReportInstallment);
    if (DataSP4_WorkThisForm)
        DataSP4_WorkThisForm->Close();
    m_table.Close();
    QWidget::closeEvent(event);
}

// ------------------------------------------------------------------ account

void TForm_ReportInstallment::clearAccount()
{
    Ed_Bank->clear();
    Ed_IdBank->clear();
}

void TForm_ReportInstallment::pickAccount(int key, const QString &keyText)
{
    DocumentEngineContext *ctx = context();
    if (!ctx)
        return;
    // The form has one visible account box, so Ed_Bank serves as both Ed_Shak and Ed_Name, while
    // the id goes to the hidden Ed_IdBank that Bit_ViewClick reads. Edt_DescAcc and
    // Label_ViewAccFee sit in the hidden Panel1 and give the lookup its remaining targets.
    HeaderLookupTarget t;
    t.Ed_IdAcc = Ed_IdBank;
    t.Ed_Shak = Ed_Bank;
    t.Ed_Name = Ed_Bank;
    t.Edt_DescAcc = Edt_DescAcc;
    t.Label_ViewAccFee = Label_ViewAccFee;
    t.PriorObj = MaskDate_Out01;
    t.NextObj = Ed_Bank;
    HeaderAccountLookup::CustomList custom;
    custom.ID4SP_4InCustome = 12;
    custom.YearsIDIn_4Custome = 1;
    custom.TS4MultiSelected_In = HeaderAccountLookup::kMultipleChoice;
    HeaderAccountLookup(*ctx).PRO_ShowAcc(this, t, 2, key, custom, keyText);
}

void TForm_ReportInstallment::useAccount(quint32 accountId, const QString &name)
{
    // Checking this radio from code does not run clearAccount, which hangs on a click of
    // Radio_BankAll. An id of 0 is stored as given, but the next load refuses it, since a chosen
    // account needs an id.
    Radio_BankSel->setChecked(true);
    Ed_IdBank->setText(QString::number(accountId));
    Ed_Bank->setText(name.left(40));
}

DocumentEngineContext *TForm_ReportInstallment::context()
{
    // Created at the first request and kept in m_ctx, so callers borrow the pointer and must not
    // delete it. A null result is not remembered: the next call tries again, and pickAccount does
    // nothing meanwhile.
    if (!m_ctx)
        m_ctx = m_services.context ? m_services.context() : HubDocumentContext::make(m_services.accounts->environment());
    return m_ctx.get();
}

// ------------------------------------------------------------------ load

int TForm_ReportInstallment::statusChoice() const
{
    if (Radio_ViewCash->isChecked())
        return Rules::kPaid;
    if (Radio_ViewAvailable->isChecked())
        return Rules::kUnpaid;
    return Rules::kEveryStatus;
}

bool TForm_ReportInstallment::byDueDate() const
{
    return !m_dates->byDocDate();
}

QString TForm_ReportInstallment::rangeFrom() const
{
    return m_dates->from();
}

QString TForm_ReportInstallment::rangeTo() const
{
    return m_dates->to();
}

bool TForm_ReportInstallment::mayUse(int kind, quint16 right) const
{
    // Without a rights source nothing is permitted, and any answer other than 1 counts as a
    // refusal.
    return m_services.rights
           && m_services.rights->PRO_GetStatusOneCol_OfTableK(int(m_services.accounts->environment().details().UserID),
                                                              Rules::rightsColumnOf(kind), right)
                  == 1;
}

void TForm_ReportInstallment::tell(const QString &text)
{
    if (m_prompts.message)
        m_prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

void TForm_ReportInstallment::Bit_ViewClick()
{
    // Ticks, sum and rows go before any test, so a load that is refused leaves an empty list
    // instead of lines that belong to earlier filters.
    clearTickedSum();
    DBGrid_ReportInstallment->dataModel()->clearTicks();
    m_table.Close();
    if (DataSP4_WorkThisForm)
        DataSP4_WorkThisForm->Close();
    if (Ed_IdBank->text().trimmed().isEmpty())
        Ed_IdBank->setText(u"0"_s);
    if (CanShow_Report != kReady || !DataSP4_WorkThisForm)
        return;
    // Radio_BankSel gets checked as soon as Ed_Bank takes the focus, even if no account is then
    // chosen. The id is still 0 in that case and would list every account, so the load stops here.
    if (Radio_BankSel->isChecked() && numberIn(Ed_IdBank) == 0) {
        tell(u"بانک را مشخص نمایید"_s);
        return;
    }
    const int kind = Rules::kindOf(Radio_Out->isChecked());
    // The form opens without a rights test; each side's lines still need
    // the report right of that side.
    if (!mayUse(kind, Rules::kReportRight)) {
        tell(u"شما مجوز گزارش این نوع قسط را ندارید"_s);
        return;
    }
    Rules::Filter f;
    f.kind = kind;
    f.status = statusChoice();
    f.byDueDate = byDueDate();
    f.from = rangeFrom();
    f.to = rangeTo();
    f.account = numberIn(Ed_IdBank);
    f.yearsId = int(m_services.accounts->environment().details().YearsID);
    Rules::fillParameters(DataSP4_WorkThisForm->Parameters(), f);
    // The rows go from the data set into m_table, which the grid and the tools read. On an
    // exception the data set is closed again and the error reported, and F5 can be pressed once
    // more.
    try {
        DataSP4_WorkThisForm->Open();
        m_table.load(*DataSP4_WorkThisForm);
    } catch (const std::exception &e) {
        DataSP4_WorkThisForm->Close();
        if (m_prompts.reportError)
            m_prompts.reportError(&e, true, u"Reading the installments failed"_s, u"Bit_ViewClick"_s);
    }
}

bool TForm_ReportInstallment::hasLines() const
{
    return m_table.Active() && !m_table.IsEmpty();
}

// ------------------------------------------------------------------ sums

void TForm_ReportInstallment::clearTickedSum()
{
    DBGrid_ReportInstallment->dataModel()->setTickedFooterTextOf(kFee, QString());
    DBGrid_ReportInstallment->viewport()->update();
}

void TForm_ReportInstallment::fillTickedSum()
{
    // Cleared first, so each early return below leaves no sum of earlier ticks.
    clearTickedSum();
    // Ticks are record numbers counted from 1, while sumWhole takes positions from 0: ticks on
    // records 3 and 5 give positions 2 and 4.
    QVector<int> positions;
    for (int recNo : DBGrid_ReportInstallment->dataModel()->tickedRecNos())
        positions << recNo - 1;
    const int field = m_table.fieldIndex(kFee);
    if (positions.isEmpty() || field < 0)
        return;
    const std::optional<qint64> sum = m_table.sumWhole(field, &positions);
    if (!sum)
        return;
    DBGrid_ReportInstallment->dataModel()->setTickedFooterTextOf(
        kFee, TextNumberProcedures::PRO_Bakhsh_Text(QString::number(*sum)));
    DBGrid_ReportInstallment->viewport()->update();
}

// ------------------------------------------------------------------ pay

// Only the first ticked line is paid; a paid line asks first. The list is
// loaded again when the dialog saved the payment.
void TForm_ReportInstallment::Bit_F6Click()
{
    Details_4WorkCheck.Id_InputDoc = Rules::kindOf(!Radio_Inp->isChecked());
    const QList<int> ticked = DBGrid_ReportInstallment->dataModel()->tickedRecNos();
    if (ticked.isEmpty() || !hasLines())
        return;
    if (!mayUse(Details_4WorkCheck.Id_InputDoc, Rules::kCreateRight)) {
        tell(u"شما مجوز ثبت پرداخت این نوع قسط را ندارید"_s);
        return;
    }
    // Makes the ticked line the table's current record. The hand-over below reads by position, one
    // less than the record number, so record 3 is read at position 2.
    m_table.setRecNo(ticked.first());
    bool askFirst = false;
    std::optional<InstallmentPaymentHandOver> handOver =
        Rules::handOverOf(m_table, ticked.first() - 1, Details_4WorkCheck.Id_InputDoc, askFirst);
    // A line without an account, or with an amount of 0 or less, gives no hand-over; the click
    // then ends without a message.
    if (!handOver)
        return;
    // A paid line goes on only after an explicit mrOk. Without a question hook nobody can confirm,
    // so the payment is dropped rather than assumed to be wanted.
    if (askFirst
        && (!m_prompts.question
            || m_prompts.question(Rules::paidRowQuestion(), u"اخطار"_s, u"خیر"_s, u"بله"_s, mtError, 2) != mrOk))
        return;
    handOver->FormCallThisForm = this;
    handOver->Form_4Obj = this;
    if (!m_services.payInstallment)
        return;
    // The hand-over is passed by reference and lives in this method, so the hook has to be done
    // with it when it returns: the save flag is read right after, and the object ends with the
    // method.
    m_services.payInstallment(*handOver);
    // The reload also clears the ticks, so another F6 does nothing until a line is ticked anew.
    if (handOver->TS4_SaveWork_OnThisForm)
        Bit_ViewClick();
}

// ------------------------------------------------------------------ tools

void TForm_ReportInstallment::columnSearch()
{
    if (!hasLines())
        return;
    const DataGridModel &model = *DBGrid_ReportInstallment->dataModel();
    // With no current column, or with the tick column current, the search falls back to the due
    // date, as ticks hold nothing to search for.
    int at = DBGrid_ReportInstallment->columnOf(DBGrid_ReportInstallment->currentFieldName());
    if (at < 0 || model.column(at).Checkbox)
        at = model.columnOf(u"WorkDate"_s);
    ColumnSearchBox::search(DBGrid_ReportInstallment->dataModel(), m_table.RecordCount(), model.column(at).FieldName,
                            model.column(at).Title, this);
}

QString TForm_ReportInstallment::N_ExportEhGrid2ExcelClick()
{
    if (!hasLines())
        return {};
    HubEnvironment &env = m_services.accounts->environment();
    const TAppDetail &app = env.details();
    GridExporter exporter({env.sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main, app.Folder4Export}, this);
    if (m_exportChooser)
        exporter.setFileChooser(m_exportChooser);
    if (m_exportNotice)
        exporter.setWrittenNotice(m_exportNotice);
    // The sheet reads each column from the model column at the same place:
    // the tick column stays in the list, unexported.
    QList<GridColumn> columns = DBGrid_ReportInstallment->gridColumns();
    // Hidden rather than removed, because removal would shift the later columns by one: Fee, at
    // position 6, would move to 5 and stand over the values of Mn_Name.
    for (GridColumn &c : columns)
        if (c.Checkbox)
            c.Visible = false;
    const Rules::ExportNames names = Rules::exportNames(statusChoice(), byDueDate(), rangeFrom(), rangeTo());
    try {
        return exporter.exportFormattedXlsx(*DBGrid_ReportInstallment->dataModel(), columns, names.sheetName,
                                            windowTitle() + u" -"_s + names.statusText, names.rangeLine, true);
    } catch (const GridExportError &e) {
        env.reportError(&e, true, u"Exporting the installments failed"_s, objectName());
    }
    return {};
}

void TForm_ReportInstallment::N_RaisSelectedClick()
{
    if (m_services.averageSelected)
        m_services.averageSelected(kAveragingSide, DBGrid_ReportInstallment);
}

// The plan's account on the status column, the line's account on the
// status date; none elsewhere.
quint32 TForm_ReportInstallment::currentCellAccount() const
{
    if (!CurrentRow::present(m_table))
        return 0;
    const int position = DBGrid_ReportInstallment->columnOf(DBGrid_ReportInstallment->currentFieldName());
    QString field;
    if (position == kPlanAccountPosition)
        field = u"Mn_IdAcc"_s;
    else if (position == kLineAccountPosition)
        field = u"Lv01_IdAcc"_s;
    else
        return 0;
    // Clamped before the cast: a stored -1 would otherwise become 4294967295 as a quint32, while 0
    // stands for no account.
    return quint32(qMax<qint64>(0, CurrentRow::whole(m_table, field)));
}

// ------------------------------------------------------------------ keys

// Enter checks the date and moves on: from the start box to the end box,
// from the end box to the account; Up moves back.
bool TForm_ReportInstallment::dateKey(QLineEdit *edit, const QKeyEvent &key)
{
    const auto valid = [this](const QString &date) {
        return m_services.accounts->environment().pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
    };
    // The range box does the moving and gets the date test as a function, with Radio_BankAll as
    // the stop after the end date. A result of true means the key was used up, and eventFilter
    // then passes it no further.
    return m_dates->dateKey(edit, key, valid, Radio_BankAll);
}

bool TForm_ReportInstallment::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    // Entering a box selects the radio it belongs to, so the next load uses the range or account
    // the user is working on. The event is not consumed, and the box still gets its own focus
    // handling.
    if (event->type() == QEvent::FocusIn) {
        if (edit == MaskDate_Out01 || edit == MaskDate_Out02)
            Radio_DateOut->setChecked(true);
        else if (edit == MaskDate_Work01 || edit == MaskDate_Work02)
            Radio_WorkDate->setChecked(true);
        else if (edit == Ed_Bank)
            Radio_BankSel->setChecked(true);
    }
    if (edit == Ed_Bank && event->type() == QEvent::MouseButtonPress) {
        pickAccount(kClickKey, QString());
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Combinations with Ctrl or Alt keep their usual meaning, such as copying. Shift is let
    // through to the tests below because capital letters need it.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QWidget::eventFilter(watched, event);
    if (edit == Ed_Bank) {
        // A typed character starts the lookup with that text; Backspace, Delete and F3 start it
        // with an empty one. Backspace and Enter carry control characters as their text, which
        // isPrint rejects, so Backspace is named separately and Enter goes on to the box.
        const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (printable || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete || key->key() == Qt::Key_F3) {
            pickAccount(key->key(), printable ? key->text() : QString());
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (edit)
        return dateKey(edit, *key) || QWidget::eventFilter(watched, event);
    if (!isEnter(key->key()))
        return QWidget::eventFilter(watched, event);
    // Enter on a date radio jumps to the start box of its pair, and from Radio_ViewAll to the
    // start box of the pair in use. On other watched radios it is passed on.
    if (watched == Radio_DateOut)
        MaskDate_Out01->setFocus();
    else if (watched == Radio_WorkDate)
        MaskDate_Work01->setFocus();
    else if (watched == Radio_ViewAll)
        (byDueDate() ? MaskDate_Work01 : MaskDate_Out01)->setFocus();
    else
        return QWidget::eventFilter(watched, event);
    return true;
}

void TForm_ReportInstallment::keyPressEvent(QKeyEvent *event)
{
    // Keys of the numeric pad carry KeypadModifier, so that one counts as unmodified.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        // Escape, F5 and F6 press the buttons instead of calling the handlers, so a disabled
        // button blocks its key as well.
        case Qt::Key_Escape: Bit_Exit->click(); return;
        case Qt::Key_F4: columnSearch(); return;
        case Qt::Key_F5: Bit_View->click(); return;
        case Qt::Key_F6: Bit_F6->click(); return;
        // These keys are swallowed: they do not reach QWidget, which would leave them to the
        // parent widget.
        case Qt::Key_F2:
        case Qt::Key_F8:
        case Qt::Key_F11: return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}
