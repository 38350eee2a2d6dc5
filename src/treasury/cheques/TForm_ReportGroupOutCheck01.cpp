/*
 * Builds the window that lists paid cheques grouped by receiver, and turns its filter widgets into
 * the parameters of one read. The lookups leave their picks in hidden id edits; a change of the
 * bank or receiver id runs Bit_ViewClick, which closes the old lines, tidies the ids, checks the
 * choices and opens the new lines through the base form. CanShow_Report holds reads back while
 * FormShow resets the filters, and m_viewing stops the tidying from starting a second view.
 * eventFilter ties focus, clicks and keys in the boxes to the matching radio button, lookup or
 * next date edit.
 */
#include "treasury/cheques/TForm_ReportGroupOutCheck01.h"

#include "database/vocabulary/ChequeCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/documents/LookupEdits.h"
#include "hub/pickers/HubPickers.h"
#include "platform/data/ProcParams.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "treasury/cheques/ChequeDateRangeBox.h"
#include "treasury/cheques/ChequeFormControls.h"
#include "treasury/cheques/ChequeTypeBox.h"
#include "treasury/cheques/PaidChequeReportTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

// Values of CanShow_Report: Bit_ViewClick goes on to read only at kReady. FormShow holds it at
// kShowing while it changes the filters.
constexpr int kReady = 11;
constexpr int kShowing = 22;
// Compared with the company setting in detailMode. It shares the number 11 with kReady, but the
// two are unrelated and must not be merged.
constexpr int kDetailAccountMode = 11;
// The kind of cheque this form works on: it goes to the read as @IDInput and to the lookups as
// IDInputIn_4Custome, so both cover the same cheques.
constexpr int kPaidKind = 2;
// The virtual-key code a click in a picker's box stands for (the digit 0).
constexpr int kClickKey = 48;

// The field names must match those of the lines read. Only the count and the total have a sum in
// the footer; adding up the smallest or largest amounts, or the dates, would give a figure without
// meaning.
QList<GridColumn> lineColumns()
{
    using Footer = GridColumn::Footer;
    // Wraps the base form's function of the same name to give footer and amount their defaults, so
    // that plain text columns need three arguments.
    const auto column = [](const char *field, const QString &title, int width, Footer footer = Footer::None,
                           bool amount = false) {
        return GroupChequeReportForm::column(field, title, width, footer, amount);
    };
    return {GroupChequeReportForm::tickColumn(),
            column("ShakhesWork", u"دریافت کننده|شاخص"_s, 70),
            column("NameWork", u"دریافت کننده|نام"_s, 200),
            column("CodeWork", u"دریافت کننده|کد"_s, 90),
            column("CommericalType_Str", u"ماهیت"_s, 70),
            column("RecCount", u"تعداد"_s, 50, Footer::Sum),
            column("SumFee", u"مبلغ|جمع"_s, 120, Footer::Sum, true),
            column("MinFee", u"مبلغ|کمترین"_s, 110, Footer::None, true),
            column("MaxFee", u"مبلغ|بیشترین"_s, 110, Footer::None, true),
            column("MinWorkDate", u"سررسید|کمترین"_s, 80),
            column("MaxWorkDate", u"سررسید|بیشترین"_s, 80)};
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// An id edit's integer value as decimal text, "0" when it holds no number.
void normalizeId(QLineEdit *edit)
{
    bool ok = false;
    // Spaces and leading zeros go: " 0012 " becomes "12". Empty text, "12a" or a number too large
    // for 64 bits sets ok to false and becomes "0", which the view takes as no choice.
    const qint64 v = edit->text().trimmed().toLongLong(&ok);
    const QString text = ok ? QString::number(v) : u"0"_s;
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

// The base form gets the form code, the title, the receiver's field names and the text for a
// failed read; the widgets are built here, but the filters get their starting values only in
// FormShow.
TForm_ReportGroupOutCheck01::TForm_ReportGroupOutCheck01(AccountHub &hub, HubRecords &records, HubPickers *pickers,
                                                         QWidget *parent)
    : GroupChequeReportForm(hub, records, pickers,
                            {kFormCode, u"نمايش همه چک هاي پرداختي با وضعيت"_s, u"NameWork"_s,
                             {u"ShakhesWork"_s, u"NameWork"_s, u"CodeWork"_s},
                             u"Reading the paid cheques by receiver failed"_s},
                            parent)
{
    setObjectName(className());
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setToolTip(u"ابزار=راست کلیک"_s);
    buildUi();
    // The smallest size is also the first size: 980 + 25 = 1005 wide and 500 + 105 = 605 high.
    setMinimumSize(Panel_Work2FixedWidth + 25, Panel_Work2FixedHeight + 105);
    resize(Panel_Work2FixedWidth + 25, Panel_Work2FixedHeight + 105);
}

// The widgets are children of the form and Qt deletes them with it, so the raw widget pointers
// need no delete here.
TForm_ReportGroupOutCheck01::~TForm_ReportGroupOutCheck01() = default;

// ------------------------------------------------------------------ build

void TForm_ReportGroupOutCheck01::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *filters = new QWidget(this);
    filters->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(filters);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildStatus());
    row->addWidget(buildDates());
    auto *right = new QVBoxLayout;
    right->addWidget(buildBank());
    right->addWidget(buildReceiver());
    right->addWidget(buildTypes());
    row->addLayout(right, 1);
    layout->addWidget(filters);
    // The grid has to be built before DBGrid_View is put in the layout on the next line; the
    // stretch of 1 gives it the height the filters and buttons leave.
    buildGrid(lineColumns());
    layout->addWidget(DBGrid_View, 1);
    layout->addWidget(buildButtons());
    buildMenu();
}

QWidget *TForm_ReportGroupOutCheck01::buildStatus()
{
    auto *group = new QGroupBox(u"  وضعیت چک ها    "_s, this);
    group->setObjectName(u"RzGroup_Status"_s);
    auto *box = new QVBoxLayout(group);
    // The order of this table is a contract: the named pointers below are taken from
    // m_statusRadios by position, so a row added or moved here needs the same change there.
    const struct
    {
        const char *name;
        QString caption;
        int status;
    } statuses[] = {{"Radio_ViewAll", u"همه"_s, kEveryStatus},
                    {"Radio_ViewCash", u"پاس شده"_s, ChequeCodes::Collected},
                    {"Radio_ViewAvailable", u"پاس نشده"_s, ChequeCodes::WithCashBox},
                    {"Radio_ViewReturn", u"برگشت شده"_s, ChequeCodes::Bounced}};
    for (const auto &s : statuses) {
        QRadioButton *r = radio(s.name, s.caption, group);
        // The status is copied into the lambda because the table is local and gone by the time a
        // button is clicked.
        connect(r, &QRadioButton::clicked, this, [this, status = s.status] { chooseStatus(status); });
        r->installEventFilter(this);
        box->addWidget(r);
        m_statusRadios << r;
    }
    Radio_ViewAll = m_statusRadios.at(0);
    Radio_ViewCash = m_statusRadios.at(1);
    Radio_ViewAvailable = m_statusRadios.at(2);
    Radio_ViewReturn = m_statusRadios.at(3);
    // Hidden but kept in m_statusRadios, so its position and its connection stay as for the
    // others.
    Radio_ViewReturn->hide();
    RzCheck_StatusInDateReport = new QCheckBox(u"آخرین وضعیت این دوره مالی"_s, group);
    RzCheck_StatusInDateReport->setObjectName(u"RzCheck_StatusInDateReport"_s);
    box->addWidget(RzCheck_StatusInDateReport);
    return group;
}

QWidget *TForm_ReportGroupOutCheck01::buildDates()
{
    // The box makes the two radio buttons and four date edits under the given object names. The
    // members taken from it below are just shortcuts to its widgets.
    m_dates = new ChequeDateRangeBox({"Radio_DateOut", u"تاريخ پرداخت"_s, "MaskDate_Out01", "MaskDate_Out02", "Radio_WorkDate", u"تاريخ سررسيد"_s,
                                      "MaskDate_Work01", "MaskDate_Work02"},
                                     false, this);
    Radio_DateOut = m_dates->docRadio();
    Radio_WorkDate = m_dates->dueRadio();
    MaskDate_Out01 = m_dates->docFrom();
    MaskDate_Out02 = m_dates->docTo();
    MaskDate_Work01 = m_dates->dueFrom();
    MaskDate_Work02 = m_dates->dueTo();
    // Connected to clicked, not toggled: when eventFilter checks one of these because a date edit
    // got the focus, no view starts while the user is still typing the date.
    for (QRadioButton *r : {Radio_DateOut, Radio_WorkDate})
        connect(r, &QRadioButton::clicked, this, &TForm_ReportGroupOutCheck01::Bit_ViewClick);
    // The box's widgets report to this form, so that focus in a date edit selects its radio button
    // and Enter moves on; see eventFilter.
    for (QWidget *w : m_dates->controls())
        w->installEventFilter(this);
    return m_dates;
}

QWidget *TForm_ReportGroupOutCheck01::buildBank()
{
    auto *group = new QGroupBox(u"  بانک چک    "_s, this);
    group->setObjectName(u"RzGroup_Bank"_s);
    auto *row = new QHBoxLayout(group);
    Radio_BankAll = radio("Radio_BankAll", u"همه"_s, group);
    Radio_BankSel = radio("Radio_BankSel", u"بانک"_s, group);
    Ed_Bank = edit("Ed_Bank", group, 40);
    // Read-only because the name must belong to the id in Ed_IdBank; eventFilter turns a click or
    // a typed character into a lookup instead.
    Ed_Bank->setReadOnly(true);
    Ed_IdBank = edit("Ed_IdBank", group);
    Ed_IDAcc4_GroupTafsiliBank = edit("Ed_IDAcc4_GroupTafsiliBank", group);
    Ed_NameAcc4_GroupTafsiliBank = edit("Ed_NameAcc4_GroupTafsiliBank", group);
    Ed_Ts4Tafsili_GroupTafsiliBank = edit("Ed_Ts4Tafsili_GroupTafsiliBank", group);
    // These edits only carry values: the chosen bank's id, and the banks' ledger account that
    // readBankLedger fills in. They are in no layout and stay hidden.
    for (QWidget *hidden : std::initializer_list<QWidget *>{Ed_IdBank, Ed_IDAcc4_GroupTafsiliBank,
                                                            Ed_NameAcc4_GroupTafsiliBank, Ed_Ts4Tafsili_GroupTafsiliBank})
        hidden->hide();
    row->addWidget(Radio_BankAll);
    row->addWidget(Radio_BankSel);
    row->addWidget(Ed_Bank, 1);
    Radio_BankAll->setChecked(true);
    Ed_Bank->installEventFilter(this);
    // Clearing the id is what starts the view. It works even with no bank chosen, since the
    // earlier view left "0" there and "0" to empty is still a change.
    connect(Radio_BankAll, &QRadioButton::clicked, this, [this] {
        Ed_Bank->clear();
        Ed_IdBank->clear();
    });
    // Both a lookup and useBank reach the report through this signal, so neither has to call the
    // view itself.
    connect(Ed_IdBank, &QLineEdit::textChanged, this, &TForm_ReportGroupOutCheck01::Bit_ViewClick);
    return group;
}

QWidget *TForm_ReportGroupOutCheck01::buildReceiver()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto *group = new QGroupBox(u"  دريافت کننده    "_s, panel);
    group->setObjectName(u"RzGroup_Acc"_s);
    auto *accRow = new QHBoxLayout(group);
    Radio_AccAll = radio("Radio_AccAll", u"همه"_s, group);
    Radio_AccSel = radio("Radio_AccSel", u"حساب"_s, group);
    Ed_NameAccRecive = edit("Ed_NameAccRecive", group);
    Ed_NameAccRecive->setReadOnly(true);
    Ed_IdAccRecive = edit("Ed_IdAccRecive", group);
    Ed_IdAccRecive->hide();
    accRow->addWidget(Radio_AccAll);
    accRow->addWidget(Radio_AccSel);
    accRow->addWidget(Ed_NameAccRecive, 1);
    Radio_AccAll->setChecked(true);
    row->addWidget(group, 1);

    // A group box of its own, because Qt makes radio buttons exclusive within one parent: in the
    // same box as the account pair, choosing a detail account would uncheck the account choice.
    // FormShow hides it when detailMode is false.
    RzGroup_Tafsili = new QGroupBox(panel);
    RzGroup_Tafsili->setObjectName(u"RzGroup_Tafsili"_s);
    auto *detailRow = new QHBoxLayout(RzGroup_Tafsili);
    Radio_TafsiliAll = radio("Radio_TafsiliAll", u"همه"_s, RzGroup_Tafsili);
    Radio_TafsiliSel = radio("Radio_TafsiliSel", u"تفصیل"_s, RzGroup_Tafsili);
    Ed_NameTafsiliRecive = edit("Ed_NameTafsiliRecive", RzGroup_Tafsili);
    Ed_NameTafsiliRecive->setReadOnly(true);
    Ed_IdTafsiliRecive = edit("Ed_IdTafsiliRecive", RzGroup_Tafsili);
    Ed_IdTafsiliRecive->hide();
    detailRow->addWidget(Radio_TafsiliAll);
    detailRow->addWidget(Radio_TafsiliSel);
    detailRow->addWidget(Ed_NameTafsiliRecive, 1);
    Radio_TafsiliAll->setChecked(true);
    row->addWidget(RzGroup_Tafsili, 1);

    for (QLineEdit *e : {Ed_NameAccRecive, Ed_NameTafsiliRecive})
        e->installEventFilter(this);
    connect(Radio_AccAll, &QRadioButton::clicked, this, [this] {
        Ed_NameAccRecive->clear();
        Ed_IdAccRecive->clear();
    });
    // Unlike the account's button above, this one starts no view, as the detail id's change is not
    // connected; the wider choice shows at the next view.
    connect(Radio_TafsiliAll, &QRadioButton::clicked, this, [this] {
        Ed_NameTafsiliRecive->clear();
        Ed_IdTafsiliRecive->clear();
    });
    // A chosen receiver shows at once; its detail account waits for F5.
    connect(Ed_IdAccRecive, &QLineEdit::textChanged, this, &TForm_ReportGroupOutCheck01::Bit_ViewClick);
    return panel;
}

QWidget *TForm_ReportGroupOutCheck01::buildTypes()
{
    // Nothing in this form listens to the type box; commercialType reads it at the moment
    // Bit_ViewClick builds the parameters.
    m_types = new ChequeTypeBox(this);
    return m_types;
}

QWidget *TForm_ReportGroupOutCheck01::buildButtons()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_App"_s);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    Bit_View = button("Bit_View", u"نمايش F5"_s, panel);
    Bit_Print = button("Bit_Print", u"چاپ F11"_s, panel);
    Bit_DesignPrint = button("Bit_DesignPrint", u"طراحی چاپ"_s, panel);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, panel);
    // Panel1 is in no layout and stays hidden, so the column search is reached through the menu
    // entry that buildMenu adds for it.
    Panel1 = new QWidget(panel);
    Panel1->setObjectName(u"Panel1"_s);
    Bit_F4 = button("Bit_F4", u"جستجو در جدول F4"_s, Panel1);
    Panel1->hide();
    connect(Bit_View, &QPushButton::clicked, this, &TForm_ReportGroupOutCheck01::Bit_ViewClick);
    connect(Bit_Print, &QPushButton::clicked, this, [this] { printReport(false); });
    connect(Bit_DesignPrint, &QPushButton::clicked, this, [this] { printReport(true); });
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(Bit_F4, &QPushButton::clicked, this, &GroupChequeReportForm::columnSearch);
    for (QPushButton *b : {Bit_View, Bit_Print, Bit_DesignPrint})
        row->addWidget(b);
    row->addStretch(1);
    row->addWidget(Bit_Exit);
    // Hands the view, print and close buttons to the base form for its key handling.
    setKeyButtons(Bit_View, Bit_Print, Bit_Exit);
    return panel;
}

// The receiver's account commands, the export, the averaging (off: a line
// of the summary has no due date of its own to average), the column search,
// and the list's two cheque prints, which have no meaning on a summary.
void TForm_ReportGroupOutCheck01::buildMenu()
{
    // The account commands come first so that the separator and the entries below follow them in
    // the same popup menu.
    buildAccountTools(ChequeAccountTools::Controls());
    PopupMenu_Grid->addSeparator();
    addMenuItem("N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); });
    addMenuItem("N_RaisSelected", u"راس گیری انتخاب شده ها"_s, {})->setEnabled(false);
    addMenuItem("F41", u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
    addMenuItem("N_PrintCheckSayd", u"چاپ چک برای دسته چک"_s, {});
    addMenuItem("N_PrintLastWorkCheck", u"چاپ آخرین عملیات روی چک"_s, {});
}

// ------------------------------------------------------------------ show

void TForm_ReportGroupOutCheck01::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for example after minimizing; running
    // FormShow then would wipe the filters and lines the user left.
    if (event->spontaneous())
        return;
    // Done once, so a later show keeps the place the user moved the window to. With a free area of
    // 1920 by 1040 at 0,0 and a window of 1005 by 605, the centres are 959,519 and 502,302, and
    // the window goes to 457,217.
    if (!m_placed && screen()) {
        const QRect area = screen()->availableGeometry();
        resize(size().boundedTo(area.size()));
        move(area.center() - rect().center());
        m_placed = true;
    }
    FormShow();
}

void TForm_ReportGroupOutCheck01::FormShow()
{
    Panel1->hide();
    TS4_CanReSize = kShowing;
    FormNUpMenu = kFormCode;
    RzGroup_Tafsili->setVisible(detailMode());
    Ed_NameTafsiliRecive->setVisible(detailMode());
    // Must come before the edits are cleared below: a cleared bank or receiver id calls
    // Bit_ViewClick, which would otherwise read with half-reset filters.
    CanShow_Report = kShowing;
    Details_4WorkCheck.Id_InputDoc = kPaidKind;
    readBankLedger();
    // Placed before the id edits are cleared, because their changes already run Bit_ViewClick and
    // with it closeLines.
    ensureDataSet();
    Radio_ViewAll->setChecked(true);
    // setChecked does not emit clicked, so chooseStatus is not called by the line above and the
    // status has to be set here as well.
    Id_Status = kEveryStatus;
    Radio_BankAll->setChecked(true);
    Radio_AccAll->setChecked(true);
    const auto [start, end] = defaultRange();
    // Both date pairs get the same default range, so switching between payment and due date starts
    // from the same period.
    MaskDate_Out01->setText(start);
    MaskDate_Work01->setText(start);
    MaskDate_Out02->setText(end);
    MaskDate_Work02->setText(end);
    for (QLineEdit *e : {Ed_Bank, Ed_IdBank, Ed_NameAccRecive, Ed_IdAccRecive, Ed_NameTafsiliRecive, Ed_IdTafsiliRecive})
        e->clear();
    // In the last active period the current statuses are the period's own.
    const TAppDetail &app = m_hub.environment().details();
    // In the last active period the box is hidden and unchecked, and @YearsID_In goes out as 0. In
    // an earlier period it starts checked and the period's own YearsID is sent.
    const bool lastActive = app.YearsID == app.YearsID_LastActive;
    RzCheck_StatusInDateReport->setVisible(!lastActive);
    RzCheck_StatusInDateReport->setChecked(!lastActive);
    // A status button takes the focus because focus in the bank or receiver box would check its
    // radio button and so ask for a choice.
    Radio_ViewAll->setFocus();
    // CanShow_Report is still kShowing, so this call closes old lines and turns the empty ids into
    // "0" but reads nothing. Only after it does the next line allow reads.
    Bit_ViewClick();
    CanShow_Report = kReady;
    restoreSettings();
    TS4_CanReSize = kReady;
}

void TForm_ReportGroupOutCheck01::readBankLedger()
{
    // Without a context the lookup is skipped and these starting values are stored, so the ledger
    // account becomes "0" and its name empty. The detail account found with it is not kept.
    qint32 account = 0, detail = 0, ts4Tafsili = 0;
    QString name, detailName;
    if (ensureContext())
        AccAutoLookup(*m_ctx).PRO_GetAccAutoNew(kBankUnit, 0, account, detail, name, detailName, ts4Tafsili, true);
    Ed_IDAcc4_GroupTafsiliBank->setText(QString::number(account));
    Ed_NameAcc4_GroupTafsiliBank->setText(name);
    Ed_Ts4Tafsili_GroupTafsiliBank->setText(QString::number(ts4Tafsili));
}

bool TForm_ReportGroupOutCheck01::detailMode() const
{
    return m_hub.environment().details().Employer2_Ts4UseTafsili == kDetailAccountMode;
}

// ------------------------------------------------------------------ choices

void TForm_ReportGroupOutCheck01::useBank(qint64 id, const QString &name)
{
    // The order matters: changing Ed_IdBank runs the view at once, and by then the radio button
    // and the name must already be set. Choosing the id already there changes no text and so
    // starts no new read.
    Radio_BankSel->setChecked(true);
    Ed_Bank->setText(name.left(40));
    Ed_IdBank->setText(QString::number(id));
}

void TForm_ReportGroupOutCheck01::useReceiver(qint64 id, const QString &name)
{
    // As in useBank, the id comes last because its change starts the view.
    Radio_AccSel->setChecked(true);
    Ed_NameAccRecive->setText(name);
    Ed_IdAccRecive->setText(QString::number(id));
}

void TForm_ReportGroupOutCheck01::useReceiverDetail(qint64 id, const QString &name)
{
    // The id's change is not connected, so the choice takes effect at the next view, for instance
    // with F5.
    Radio_TafsiliSel->setChecked(true);
    Ed_NameTafsiliRecive->setText(name);
    Ed_IdTafsiliRecive->setText(QString::number(id));
}

// The bank: with detail accounts the bank's detail account under the banks'
// ledger account, else a bank account (the automatic accounts of the banks'
// unit). The receiver: an account, or its detail account, of the paid
// cheques.
void TForm_ReportGroupOutCheck01::pick(QLineEdit *edit, int key, const QString &keyText)
{
    const bool detail = detailMode();
    // Detail accounts come from the pickers: for the receiver's detail box in any case, for the
    // bank only in detail mode. The bank box therefore changes its lookup with the company's
    // setting, while its id still lands in Ed_IdBank. Without pickers nothing opens.
    if (edit == Ed_NameTafsiliRecive || (edit == Ed_Bank && detail)) {
        if (!m_pickers)
            return;
        LookupEdits target;
        target.FormObj = this;
        target.Ed_Id = edit == Ed_Bank ? Ed_IdBank : Ed_IdTafsiliRecive;
        target.Ed_Name = edit;
        target.NextObj = edit;
        HubPickers::TafsiliLookup lookup;
        lookup.SubAcc_Value = 2;
        lookup.Key_Inp = key;
        lookup.VisableRow_In = 1;
        lookup.keyText = keyText;
        if (edit == Ed_Bank) {
            // Limits the list to detail accounts under the banks' ledger account, which is why
            // readBankLedger must have filled this edit before.
            lookup.Ed_IDAcc4GroupAccTafsili = Ed_IDAcc4_GroupTafsiliBank;
            lookup.ID4SP_4InCustome = 10;
        } else {
            lookup.IDAcc_StrIn_4Custome = u"MainChek"_s;
            lookup.ID4SP_4InCustome = 11;
            lookup.IDInputIn_4Custome = kPaidKind;
        }
        m_pickers->PRO_ShowTafsili(target, lookup);
        return;
    }
    if (!ensureContext())
        return;
    HeaderLookupTarget t;
    t.Ed_IdAcc = edit == Ed_Bank ? Ed_IdBank : Ed_IdAccRecive;
    // The box shows one text, so it stands for both the index and the name edit of the lookup, and
    // is also where the focus goes next.
    t.Ed_Shak = edit;
    t.Ed_Name = edit;
    t.NextObj = edit;
    HeaderAccountLookup::CustomList custom;
    custom.IDInputIn_4Custome = kPaidKind;
    // The bank without detail accounts and the receiver's account with them both use list 12; only
    // the receiver in a company without detail accounts uses list 11 with "MainChek".
    if (edit == Ed_Bank || detail) {
        custom.ID4SP_4InCustome = 12;
    } else {
        custom.IDAcc_StrIn_4Custome = u"MainChek"_s;
        custom.ID4SP_4InCustome = 11;
    }
    HeaderAccountLookup(*m_ctx).PRO_ShowAcc(this, t, 2, key, custom, keyText);
}

// ------------------------------------------------------------------ view

bool TForm_ReportGroupOutCheck01::byPayment() const
{
    return m_dates->byDocDate();
}

QString TForm_ReportGroupOutCheck01::rangeFrom() const
{
    return m_dates->from();
}

QString TForm_ReportGroupOutCheck01::rangeTo() const
{
    return m_dates->to();
}

int TForm_ReportGroupOutCheck01::commercialType() const
{
    return m_types->commercialType();
}

void TForm_ReportGroupOutCheck01::chooseStatus(int status)
{
    // Set before the view, which sends it as @IdStatus. The radio buttons are not touched, so a
    // call from code leaves the checked one as it was.
    Id_Status = qint16(status);
    Bit_ViewClick();
}

void TForm_ReportGroupOutCheck01::Bit_ViewClick()
{
    // normalizeId may change Ed_IdBank or Ed_IdAccRecive, say from empty to "0", and that signal
    // leads straight back here; the flag ends the inner call at once.
    if (m_viewing)
        return;
    m_viewing = true;
    // The old lines go before the checks, so a view refused for a missing bank or account leaves
    // no lines that belong to other filters.
    closeLines();
    for (QLineEdit *e : {Ed_IDAcc4_GroupTafsiliBank, Ed_IdBank, Ed_IdAccRecive, Ed_IdTafsiliRecive})
        normalizeId(e);
    m_viewing = false;
    if (CanShow_Report != kReady)
        return;
    // "Bank" can be selected with no bank chosen, since focus in Ed_Bank alone checks the button.
    // An id of 0 would then go out as no bank, so the user is asked for one instead.
    if (Radio_BankSel->isChecked() && numberIn(Ed_IdBank) == 0) {
        tell(u"بانک را مشخص نمایید"_s);
        return;
    }
    if (Radio_AccSel->isChecked() && numberIn(Ed_IdAccRecive) == 0) {
        tell(u"حساب را مشخص نمایید"_s);
        return;
    }
    const bool detail = detailMode();
    const bool payment = byPayment();
    const TAppDetail &app = m_hub.environment().details();
    openLines([&](ProcParams &p) {
        // The chosen bank moves between two parameters. With ledger account 300 and chosen id 45,
        // detail mode sends @Mn_IdAcc 300 and @Mn_IdTafsili 45; without it, @Mn_IdAcc is 45 and
        // @Mn_IdTafsili is 0.
        p.set(u"@Mn_IdAcc"_s, numberIn(detail ? Ed_IDAcc4_GroupTafsiliBank : Ed_IdBank));
        p.set(u"@Row_IdAcc"_s, numberIn(Ed_IdAccRecive));
        p.set(u"@Mn_IdTafsili"_s, detail ? numberIn(Ed_IdBank) : 0);
        p.set(u"@Row_IdTafsili"_s, detail ? numberIn(Ed_IdTafsiliRecive) : 0);
        // Just one date pair carries the range; the other is sent as null strings, so payment and
        // due date are not both limited.
        p.set(u"@DocDate01"_s, payment ? rangeFrom() : QString());
        p.set(u"@DocDate02"_s, payment ? rangeTo() : QString());
        p.set(u"@WorkDate01"_s, payment ? QString() : rangeFrom());
        p.set(u"@WorkDate02"_s, payment ? QString() : rangeTo());
        p.set(u"@IdStatus"_s, int(Id_Status));
        p.set(u"@IDInput"_s, Details_4WorkCheck.Id_InputDoc);
        p.set(u"@InpUnit_Code_In"_s, 0);
        p.set(u"@Id_InpUnit_In"_s, 0);
        p.set(u"@YearsID_In"_s, RzCheck_StatusInDateReport->isChecked() ? int(app.YearsID) : 0);
        p.set(u"@CommericalType_In"_s, commercialType());
    });
}

QString TForm_ReportGroupOutCheck01::printTitle() const
{
    // Title, range and export names are worked out from the filters as they stand when asked for,
    // not stored with the lines.
    return PaidChequeReportTexts::printTitle(Id_Status);
}

QString TForm_ReportGroupOutCheck01::printRange() const
{
    return PaidChequeReportTexts::printRange(byPayment(), rangeFrom(), rangeTo());
}

ReceivedChequeReportTexts::Export TForm_ReportGroupOutCheck01::exportNames() const
{
    return PaidChequeReportTexts::exportNames(u"ReportGroupCheck_Out_"_s, Id_Status, byPayment(), rangeFrom(),
                                              rangeTo());
}

// ------------------------------------------------------------------ keys

// Enter checks the date and moves on: from the first edit of a pair to the
// second, from the second to the bank; Up moves back.
bool TForm_ReportGroupOutCheck01::dateKey(QLineEdit *edit, const QKeyEvent &key)
{
    // The date box does the moving between edits; this form supplies the check of a typed date and
    // Radio_BankAll as the stop after the pair.
    const auto valid = [this](const QString &date) {
        return m_hub.environment().pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
    };
    return m_dates->dateKey(edit, key, valid, Radio_BankAll);
}

bool TForm_ReportGroupOutCheck01::eventFilter(QObject *watched, QEvent *event)
{
    // Null when the watched object is not a line edit; it then matches none of the boxes below,
    // which exist once buildUi is done.
    auto *edit = qobject_cast<QLineEdit *>(watched);
    const bool pickerBox = edit == Ed_Bank || edit == Ed_NameAccRecive || edit == Ed_NameTafsiliRecive;
    // Entering a box selects its radio button. The event is not consumed and goes on to the base
    // form, and since setChecked emits no clicked, no view starts.
    if (event->type() == QEvent::FocusIn) {
        if (edit == MaskDate_Out01 || edit == MaskDate_Out02)
            Radio_DateOut->setChecked(true);
        else if (edit == MaskDate_Work01 || edit == MaskDate_Work02)
            Radio_WorkDate->setChecked(true);
        else if (edit == Ed_Bank)
            Radio_BankSel->setChecked(true);
        else if (edit == Ed_NameAccRecive)
            Radio_AccSel->setChecked(true);
        else if (edit == Ed_NameTafsiliRecive)
            Radio_TafsiliSel->setChecked(true);
    }
    // Consumed, so the read-only edit does not handle the press itself after the lookup has
    // opened.
    if (pickerBox && event->type() == QEvent::MouseButtonPress) {
        pick(edit, kClickKey, QString());
        return true;
    }
    if (event->type() != QEvent::KeyPress || watched == DBGrid_View)
        return GroupChequeReportForm::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Shortcuts with Ctrl or Alt are not text for a lookup. Shift is not in the mask, so capital
    // letters still open one.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return GroupChequeReportForm::eventFilter(watched, event);
    if (pickerBox) {
        // A typed character opens the lookup and is passed on as its first search text: pressing A
        // gives key 65 and "a". Backspace, Delete and F3 yield no printable text, so they are
        // named one by one and open it with an empty search. Enter and Tab fall through to the
        // base form.
        const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (printable || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete || key->key() == Qt::Key_F3) {
            pick(edit, key->key(), printable ? key->text() : QString());
            return true;
        }
        return GroupChequeReportForm::eventFilter(watched, event);
    }
    // The picker boxes have returned by now, so what remains are the date edits; keys that dateKey
    // does not use go on to the base form.
    if (edit)
        return dateKey(edit, *key) || GroupChequeReportForm::eventFilter(watched, event);
    auto *button = qobject_cast<QRadioButton *>(watched);
    if (button && isEnter(key->key())) {
        // Enter on a status goes to the first date of the range in use, while on a date button it
        // goes to that button's own range, whose focus then checks the button.
        if (m_statusRadios.contains(button))
            (byPayment() ? MaskDate_Out01 : MaskDate_Work01)->setFocus();
        else
            (button == Radio_DateOut ? MaskDate_Out01 : MaskDate_Work01)->setFocus();
        return true;
    }
    return GroupChequeReportForm::eventFilter(watched, event);
}
