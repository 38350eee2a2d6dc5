/*
 * Lists the invoices of one kind within a date or number range, narrowed by counterparty, marketer
 * and the user who entered them, and prints them as a batch, singly or as a list. Choosing a kind
 * sets FactorType; Bit_ViewClick checks range and parties, runs the procedure into the report
 * table, then sorts and filters the rows in memory. A party change loads at once through setParty,
 * while a new kind or user waits for the next load. The print batch is given the same m_run that
 * Bit_ViewClick tests, so that no load starts while it is running.
 */
#include "reports/goods/TForm_ReportPrintGroupUserWorkStuff.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/printing/InvoiceGroupBatch.h"
#include "hub/printing/InvoicePrintKinds.h"
#include "hub/printing/InvoicePrintRange.h"
#include "platform/data/CurrentRow.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridColumnSearch.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/ReadOnlyColumn.h"
#include "shared/SolarDateProcedures.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kReportRight = 4;
constexpr int kCounterpartyLevel = 2;
constexpr int kAnyKind = 0;

// Fields are bound by name to what the procedure returns. IdMain, ID_Input, Id_Acc and
// Id_CreateUser have no column here, yet the prints, the editors and the user filter read them
// from the same rows, so they must stay in the result. Columns sharing the word before the bar
// stand side by side.
QList<GridColumn> invoiceColumns()
{
    using F = GridColumn::Footer;
    return {readOnlyColumn(u"UNameCreateUser"_s, u"کاربر ثبت کننده"_s, 90),
            readOnlyColumn(u"WorkName"_s, u"فاکتور|نوع"_s, 80),
            readOnlyColumn(u"DecisiveNum"_s, u"فاکتور|شماره"_s, 60),
            readOnlyColumn(u"Id_WokInput"_s, u"فاکتور|شناسه"_s, 60, {}, F::Count),
            readOnlyColumn(u"PaperNum"_s, u"فاکتور|حواله"_s, 60),
            readOnlyColumn(u"DocDate"_s, u"فاکتور|تاريخ"_s, 75),
            readOnlyColumn(u"ID_Doc"_s, u"فاکتور|ش.سند"_s, 55),
            readOnlyColumn(u"NameAcc"_s, u"طرف حساب"_s, 150),
            readOnlyColumn(u"FeePure"_s, u"قابل پرداخت"_s, 110, u"###,"_s, F::Sum),
            readOnlyColumn(u"Ts4Print"_s, u"چاپ|شمارنده"_s, 50),
            readOnlyColumn(u"UName4Print"_s, u"چاپ|کاربر"_s, 80),
            readOnlyColumn(u"DateTime4Print"_s, u"چاپ|تاریخ"_s, 110),
            readOnlyColumn(u"Mn_Explanation"_s, u"توضیح"_s, 150),
            readOnlyColumn(u"NameSaller"_s, u"بازاریاب"_s, 100),
            readOnlyColumn(u"NameDriverCar"_s, u"راننده"_s, 100),
            readOnlyColumn(u"NameDistribution"_s, u"پخش کننده"_s, 100),
            readOnlyColumn(u"SolarCreate"_s, u"تاریخ عملیات|ثبت"_s, 75),
            readOnlyColumn(u"SolarEdit"_s, u"تاریخ عملیات|ویرایش"_s, 75)};
}

// Qt leaves the blanks out of a masked edit's text but keeps the slashes, so an unfilled edit
// gives "//", not an empty string, and a half-typed date comes out shorter than ten characters.
QLineEdit *dateEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setInputMask(u"9999/99/99;_"_s);
    edit->setMaximumWidth(110);
    return edit;
}

// Ten digits at most, digits only.
QLineEdit *numberEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(u"0"_s, parent);
    edit->setObjectName(QString::fromLatin1(name));
    // Ten digits reach 9999999999, past 32 bits, which is why Bit_ViewClick reads the numbers with
    // toLongLong.
    edit->setMaxLength(10);
    edit->setMaximumWidth(110);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
    return edit;
}

// Qt makes radio buttons of one parent exclude each other, so the group box passed as parent is
// what keeps the choices apart: checking a kind leaves the range and the parties as they are.
QRadioButton *radio(const char *name, const QString &caption, QWidget *parent)
{
    auto *r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

TForm_ReportPrintGroupUserWorkStuff::TForm_ReportPrintGroupUserWorkStuff(InvoiceWorkServices services,
                                                                         QWidget *parent)
    : InvoiceWorkForm(std::move(services), {kFormNUpMenu, kLayoutTopic, QSize(1000, 640), QSize()}, parent)
{
    setObjectName(u"Form_ReportPrintGroupUserWorkStuff"_s);
    setWindowTitle(u"چاپ فاکتورهای هرکاربر"_s);
    buildUi();
    addMenus();
    addKeys();
}

// ------------------------------------------------------------------ build

void TForm_ReportPrintGroupUserWorkStuff::buildUi()
{
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(Panel_Work);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildKinds(Panel_Work));
    auto *column = new QVBoxLayout;
    column->addWidget(buildRange(Panel_Work));
    auto *parties = new QHBoxLayout;
    m_acc.missing = "حساب را مشخص نمایید";
    m_saller.missing = "بازاریاب را مشخص نمایید";
    parties->addWidget(buildParty(Panel_Work, m_acc, u"  طرف یا گروه حساب    "_s, "Radio_AllAcc", "Radio_SelAcc",
                                  "Ed_Name", "Ed_IdAcc"));
    parties->addWidget(buildParty(Panel_Work, m_saller, u"  همکار / بازاریاب    "_s, "Radio_AllSaller",
                                  "Radio_SelSaller", "Ed_Saller", "Ed_SallerID"));
    column->addLayout(parties);
    column->addWidget(buildUsers(Panel_Work));
    row->addLayout(column, 1);
    reportLayout()->addWidget(Panel_Work);
    reportLayout()->addWidget(buildButtons());
    DBGrid_Work = addReportGrid("DBGrid_Work", invoiceColumns());
    DBGrid_Work->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid_Work->installEventFilter(this);
    reportLayout()->addWidget(DBGrid_Work, 1);
}

QWidget *TForm_ReportPrintGroupUserWorkStuff::buildRange(QWidget *parent)
{
    auto *group = new QGroupBox(u"  نمایش بر اساس    "_s, parent);
    auto *row = new QHBoxLayout(group);
    // Qt's tab order follows creation, and editKey moves along it: Enter in MaskDate_01 reaches
    // MaskDate02 because the two are created one after the other. Another order of these lines
    // would change where Enter, Down and Up lead.
    Radio_SDate = radio("Radio_SDate", u"تاريخ"_s, group);
    MaskDate_01 = dateEdit("MaskDate_01", group);
    MaskDate02 = dateEdit("MaskDate02", group);
    Radio_SFactorNum = radio("Radio_SFactorNum", u"ش. فاکتور"_s, group);
    Ed_FactorNum01 = numberEdit("Ed_FactorNum01", group);
    Ed_FactorNum02 = numberEdit("Ed_FactorNum02", group);
    for (QWidget *w : {static_cast<QWidget *>(Radio_SDate), static_cast<QWidget *>(MaskDate_01),
                       static_cast<QWidget *>(MaskDate02), static_cast<QWidget *>(Radio_SFactorNum),
                       static_cast<QWidget *>(Ed_FactorNum01), static_cast<QWidget *>(Ed_FactorNum02)})
        row->addWidget(w);
    row->addStretch(1);
    // editKey tests for these four by pointer, so an edit added here has to be added there as
    // well.
    for (QLineEdit *edit : {MaskDate_01, MaskDate02, Ed_FactorNum01, Ed_FactorNum02})
        edit->installEventFilter(this);
    return group;
}

QWidget *TForm_ReportPrintGroupUserWorkStuff::buildKinds(QWidget *parent)
{
    auto *group = new QGroupBox(u"  نوع فاکتور    "_s, parent);
    group->setObjectName(u"RzGroup_Kind"_s);
    auto *box = new QVBoxLayout(group);
    // prepare relies on this order: it takes entry 0 of m_kinds as kind 6 and entry 1 as kind 7,
    // so a change in the order of options() must be followed there.
    for (const InvoicePrintKinds::Option &o : InvoicePrintKinds::options()) {
        auto *r = new QRadioButton(o.caption, group);
        r->setObjectName(u"Radio_T"_s + o.sheetWord);
        // Copied by value because the lambda outlives the loop. It hangs on clicked, which
        // setChecked does not emit, so code that checks a button must also call chooseKind.
        const int kind = o.kind;
        connect(r, &QRadioButton::clicked, this, [this, kind] { chooseKind(kind); });
        box->addWidget(r);
        m_kinds << r;
    }
    return group;
}

// Builds the same choice for counterparty and marketer, filling the widget pointers of the Party
// it is given. The lambda of the "همه" button keeps a reference to that Party, so it must live as
// long as the form, as m_acc and m_saller do. The id sits in a hidden edit beside the visible
// name.
QWidget *TForm_ReportPrintGroupUserWorkStuff::buildParty(QWidget *parent, Party &party, const QString &caption,
                                                         const char *all, const char *one, const char *name,
                                                         const char *id)
{
    auto *group = new QGroupBox(caption, parent);
    auto *row = new QHBoxLayout(group);
    party.all = radio(all, u"همه"_s, group);
    party.all->setChecked(true);
    party.one = radio(one, u"حساب خاص"_s, group);
    party.name = new QLineEdit(group);
    party.name->setObjectName(QString::fromLatin1(name));
    party.id = new QLineEdit(group);
    party.id->setObjectName(QString::fromLatin1(id));
    party.id->hide();
    row->addWidget(party.all);
    row->addWidget(party.one);
    row->addWidget(party.name, 1);
    row->addWidget(party.id);
    party.name->installEventFilter(this);
    party.one->installEventFilter(this);
    connect(party.all, &QRadioButton::clicked, this, [this, &party] { setParty(party, 0, QString()); });
    connect(party.name, &QLineEdit::textChanged, this, [this] { Bit_ViewClick(); });
    return group;
}

// No signal is connected to the combo: another user takes effect when the list is next loaded,
// through applyUserFilter. prepare fills the entries.
QWidget *TForm_ReportPrintGroupUserWorkStuff::buildUsers(QWidget *parent)
{
    auto *group = new QGroupBox(u"  کاربر        "_s, parent);
    auto *row = new QHBoxLayout(group);
    row->addWidget(new QLabel(u"کاربر مورد نظر"_s, group));
    RzCombo_User = new QComboBox(group);
    RzCombo_User->setObjectName(u"RzCombo_User"_s);
    RzCombo_User->setMinimumWidth(180);
    row->addWidget(RzCombo_User);
    row->addStretch(1);
    return group;
}

QWidget *TForm_ReportPrintGroupUserWorkStuff::buildButtons()
{
    Panel_App = new QWidget(this);
    Panel_App->setObjectName(u"Panel_App"_s);
    Panel_App->setFixedHeight(50);
    auto *row = new QHBoxLayout(Panel_App);
    addButton(row, "Bit_View", u"نمايش F5"_s, [this] { Bit_ViewClick(); });
    addButton(row, "Bit_PrintWork", u"چاپ فاکتورها F11"_s, [this] { printInvoices(); });
    addButton(row, "Bit_PrintReport", u"چاپ گزراش F10"_s, [this] { printList(); });
    addButton(row, "Bit_StopPrint", u"توقف چاپ"_s, [this] { stopPrint(); });
    row->addStretch(1);
    addButton(row, "Bit_Exit", u"بستن Esc"_s, [this] { close(); });
    return Panel_App;
}

void TForm_ReportPrintGroupUserWorkStuff::addMenus()
{
    DBGridEh *g = DBGrid_Work;
    addMenuItem(g, "N_PrintReport", u"چاپ گزارش F11"_s, [this] { printList(); });
    addMenuSeparator(g);
    addMenuItem(g, "N_PrintFactore", u"چاپ فاکتور F10"_s, [this] { printThisInvoice(); });
    addMenuItem(g, "N_EditFactore", u"ویرایش فاکتور F2"_s, [this] { editInvoice(); });
    addMenuSeparator(g);
    addMenuItem(g, "N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, [this] { editAccount(); });
    addMenuItem(g, "N_ReportAcc", u"گزارش این حساب Ctrl+F6"_s, [this] { accountReport(); });
    addMenuItem(g, "N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { exportList(); });
    addMenuItem(g, "N_SearchCol", u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
}

void TForm_ReportPrintGroupUserWorkStuff::addKeys()
{
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_ViewClick(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { printInvoices(); });
    addKey(Qt::Key_F10, Qt::NoModifier, [this] { printList(); });
}

// ------------------------------------------------------------------ show

// The form starts on sale invoices when the user may report them; the list
// stays empty until asked for.
void TForm_ReportPrintGroupUserWorkStuff::prepare()
{
    m_run.reset();
    Radio_SDate->setChecked(true);
    const auto [startDays, endDays] = work().invoiceDays ? work().invoiceDays() : std::pair<qint16, qint16>{-1, 0};
    MaskDate_01->setText(defaultStart(startDays, kAnyKind));
    MaskDate02->setText(defaultEnd(endDays, kAnyKind));
    Ed_FactorNum01->setText(u"0"_s);
    Ed_FactorNum02->setText(u"0"_s);
    // Kind 6 is handled last, so its button is the one left checked and its result the one left in
    // FactorType. Turning the two round would start the form on kind 7.
    for (int kind : {7, 6}) {
        m_kinds.at(kind == 6 ? 0 : 1)->setChecked(true);
        chooseKind(kind);
    }
    Radio_SDate->setChecked(true);
    // Cleared first so that a second prepare does not double the entries. If no users are filled
    // in, a single entry with data 0 stands in, and 0 means no user filter.
    RzCombo_User->clear();
    if (work().fillUsers)
        work().fillUsers(RzCombo_User);
    if (RzCombo_User->count() == 0)
        RzCombo_User->addItem(u"همه"_s, 0);
    RzCombo_User->setCurrentIndex(0);
    m_kinds.first()->setFocus();
}

// Resolves the chosen option to the kind really used, which depends on the report right for its
// column. An unknown kind gives FactorType 0, and with 0 Bit_ViewClick returns at once without a
// message.
void TForm_ReportPrintGroupUserWorkStuff::chooseKind(int kind)
{
    const InvoicePrintKinds::Option *option = InvoicePrintKinds::optionOf(kind);
    FactorType = option ? qint16(InvoicePrintKinds::kindFor(*option, mayReport(option->rightsColumn, kReportRight)))
                        : qint16(0);
}

// ------------------------------------------------------------------ rows

bool TForm_ReportPrintGroupUserWorkStuff::byNumber() const
{
    return Radio_SFactorNum->isChecked();
}

// Answers whether the chosen range may be loaded and tells the verdict's message. The two are
// separate: the answer is returned even when there are no prompts to show the text. With neither
// mode checked it fails silently.
bool TForm_ReportPrintGroupUserWorkStuff::rangePasses()
{
    if (!Radio_SDate->isChecked() && !Radio_SFactorNum->isChecked())
        return false;
    InvoicePrintRange::Verdict verdict;
    if (byNumber()) {
        verdict = InvoicePrintRange::ofNumbers(Ed_FactorNum01->text(), Ed_FactorNum02->text());
    } else {
        TForm_Pro &pro = env()->pro();
        // The && stops at a first date that fails, so the second is then not checked; ofDates gets
        // the joint result along with both texts.
        const bool datesPass = pro.PRO_Ts_Tarikh(QString(), MaskDate_01->text(), false, false, true, true, true)
                               && pro.PRO_Ts_Tarikh(QString(), MaskDate02->text(), false, false, true, true, true);
        verdict = InvoicePrintRange::ofDates(MaskDate_01->text(), MaskDate02->text(), datesPass);
    }
    if (!verdict.message.isEmpty() && prompts())
        prompts()->tell(verdict.message, u"خطا"_s, u"بازگشت"_s, mtError);
    return verdict.passes;
}

// Everyone passes, and so does a single party with an id. Otherwise its missing text is told and
// the focus goes to its name edit; when both parties fail, the focus ends on the marketer, which
// is checked last.
bool TForm_ReportPrintGroupUserWorkStuff::partyPasses(Party &party)
{
    if (party.all->isChecked() || !party.id->text().trimmed().isEmpty())
        return true;
    if (prompts())
        prompts()->tell(QString::fromUtf8(party.missing), u"خطا"_s, u"بازگشت"_s, mtError);
    party.name->setFocus();
    return false;
}

// The checked button decides: with "همه" the procedure is sent 0, and an id still in the hidden
// edit is ignored.
qint64 TForm_ReportPrintGroupUserWorkStuff::partyId(const Party &party) const
{
    return party.all->isChecked() ? 0 : party.id->text().trimmed().toLongLong();
}

// Range, counterparty and marketer are each checked, the last two even when
// the range failed, so that every missing choice is told.
void TForm_ReportPrintGroupUserWorkStuff::Bit_ViewClick()
{
    // A load during a print run would replace the rows the batch is working on. env() is needed
    // further down for the date check and the year.
    if (FactorType == 0 || TS4_CanView != 11 || m_run.running() || !env())
        return;
    const bool range = rangePasses();
    const bool acc = partyPasses(m_acc);
    const bool saller = partyPasses(m_saller);
    if (!range || !acc || !saller)
        return;
    // In date mode both number bounds go as 0. In number mode they go as typed, say 100 and 120,
    // and the dates are sent as well.
    const bool numbers = byNumber();
    closeReport();
    openReport(u"AV_ReportMainWorkStuff4Print"_s,
               {{u"@IdMain"_s, 0},
                {u"@IdAcc_In"_s, partyId(m_acc)},
                {u"@IdWorkInput_01"_s, numbers ? Ed_FactorNum01->text().toLongLong() : 0},
                {u"@IdWorkInput_02"_s, numbers ? Ed_FactorNum02->text().toLongLong() : 0},
                {u"@DocDate01"_s, MaskDate_01->text()},
                {u"@DocDate02"_s, MaskDate02->text()},
                {u"@WorkDate01"_s, QString()},
                {u"@WorkDate02"_s, QString()},
                {u"@IDSaller"_s, partyId(m_saller)},
                {u"@Ts4Print_In"_s, 0},
                {u"@IdStatus_In"_s, 0},
                {u"@IDInput_Str"_s, QString::number(FactorType)},
                {u"@YearsID_In"_s, int(env()->details().YearsID)}});
    MemoryTable &rows = reportTable();
    // Only an open table is sorted, by date and then by Id_WokInput within a day. The filter
    // follows, and First comes last so that the current row is taken from the finished list.
    if (rows.Active()) {
        rows.sortBy({{rows.fieldIndex(u"DocDate"_s)}, {rows.fieldIndex(u"Id_WokInput"_s)}});
        applyUserFilter();
        rows.First();
    }
    m_run.reset();
}

// The loaded rows narrowed to the invoices the chosen user entered.
void TForm_ReportPrintGroupUserWorkStuff::applyUserFilter()
{
    const qint64 user = RzCombo_User->currentData().toLongLong();
    MemoryTable &rows = reportTable();
    if (user == 0) {
        rows.clearFilter();
        return;
    }
    // The field is looked up once and captured by value with the user, because the table can call
    // the filter long after this function has returned.
    const int field = rows.fieldIndex(u"Id_CreateUser"_s);
    rows.setFilter([field, user](const MemoryTable &table, int record) {
        return table.recordWhole(record, field) == user;
    });
}

// ------------------------------------------------------------------ parties

void TForm_ReportPrintGroupUserWorkStuff::setCounterparty(qint64 id, const QString &name)
{
    (id > 0 ? m_acc.one : m_acc.all)->setChecked(true);
    // The radio button is set before this call, since setParty can load the list at once and the
    // load reads which button is checked.
    setParty(m_acc, id, name);
}

void TForm_ReportPrintGroupUserWorkStuff::setSaller(qint64 id, const QString &name)
{
    (id > 0 ? m_saller.one : m_saller.all)->setChecked(true);
    setParty(m_saller, id, name);
}

// Writes the id first, then sees to it that Bit_ViewClick is called once. A changed name does so
// through textChanged; setText with the same text emits nothing, so that case calls it directly.
// Going from id 12 to id 15 of the same name would otherwise leave the rows of 12 on screen.
void TForm_ReportPrintGroupUserWorkStuff::setParty(Party &party, qint64 id, const QString &name)
{
    party.id->setText(id > 0 ? QString::number(id) : QString());
    if (party.name->text() == name)
        Bit_ViewClick();
    else
        party.name->setText(name);
}

// Asks the account picker for a party, handing it the typed text, or none after a click. The
// marketer is told apart by address and gets its own kind and level 0. When nothing is picked the
// party stays as it was.
void TForm_ReportPrintGroupUserWorkStuff::pick(Party &party, const QString &keyText)
{
    if (!work().pickAccount)
        return;
    const bool saller = &party == &m_saller;
    const int kind = saller ? InvoicePrintKinds::sellerKindOf(FactorType) : FactorType;
    const auto picked = work().pickAccount(this, kind, saller ? 0 : kCounterpartyLevel, keyText);
    if (!picked)
        return;
    // Checked before setParty, whose load would otherwise still see "همه" and send 0.
    party.one->setChecked(true);
    setParty(party, picked->id, picked->name);
}

// ------------------------------------------------------------------ prints

int TForm_ReportPrintGroupUserWorkStuff::printInvoices()
{
    AccountHub *accounts = services().accounts;
    // The batch's question callback answers no when there is no account hub, so a missing hub
    // never counts as consent. The other hooks are passed on as they are.
    InvoiceGroupBatch batch(m_run, {[accounts](const QString &text, const QString &caption, const QString &yes,
                                               const QString &no) {
                                        return accounts
                                               && accounts->prompts().ask(text, caption, yes, no, mtConfirmation, true);
                                    },
                                    work().loadInvoiceSettings, work().printInvoice, work().letEventsIn});
    // With selected rows the grid is kept from repainting until the batch returns. Updates are
    // switched on again in both cases, which changes nothing when they were not switched off.
    const bool ticked = !DBGrid_Work->selectedRecNos().isEmpty();
    if (ticked)
        DBGrid_Work->setUpdatesEnabled(false);
    const int printed = batch.print(reportTable(), DBGrid_Work->selectedRecNos(), FactorType, MaskDate_01->text(),
                                    MaskDate02->text());
    DBGrid_Work->setUpdatesEnabled(true);
    return printed;
}

void TForm_ReportPrintGroupUserWorkStuff::printThisInvoice()
{
    printRowInvoice(reportTable(), u"IdMain"_s, FactorType);
}

QString TForm_ReportPrintGroupUserWorkStuff::userName() const
{
    return RzCombo_User->currentData().toLongLong() == 0 ? QString() : RzCombo_User->currentText();
}

UserInvoicePrintTexts::Range TForm_ReportPrintGroupUserWorkStuff::range() const
{
    return {byNumber(), Ed_FactorNum01->text(), Ed_FactorNum02->text(), MaskDate_01->text(), MaskDate02->text()};
}

void TForm_ReportPrintGroupUserWorkStuff::printList()
{
    const QString counterparty = m_acc.all->isChecked() ? QString() : m_acc.name->text();
    printGridAsked(DBGrid_Work, UserInvoicePrintTexts::title(windowTitle(), FactorType, range(), counterparty, userName()),
                   false);
}

QString TForm_ReportPrintGroupUserWorkStuff::exportList()
{
    return exportGrid(DBGrid_Work, UserInvoicePrintTexts::sheet(FactorType),
                      UserInvoicePrintTexts::exportHeading(FactorType), UserInvoicePrintTexts::exportDetails(range()));
}

void TForm_ReportPrintGroupUserWorkStuff::columnSearch()
{
    searchColumn(DBGrid_Work);
}

void TForm_ReportPrintGroupUserWorkStuff::editInvoice()
{
    // The tests run left to right: the current row is looked for only in an open table, and its
    // values are read only when there is such a row and an editor to give them to.
    if (reportTable().Active() && CurrentRow::present(reportTable()) && work().editDocument)
        work().editDocument(int(CurrentRow::whole(reportTable(), u"ID_Input"_s)),
                         CurrentRow::whole(reportTable(), u"IdMain"_s));
}

void TForm_ReportPrintGroupUserWorkStuff::editAccount()
{
    editRowAccount(reportTable());
}

void TForm_ReportPrintGroupUserWorkStuff::accountReport()
{
    openForm(kAccountReport, u"گزارش حساب"_s, CurrentRow::whole(reportTable(), u"Id_Acc"_s), MaskDate_01->text(),
             MaskDate02->text());
}

// ------------------------------------------------------------------ keys

bool TForm_ReportPrintGroupUserWorkStuff::eventFilter(QObject *watched, QEvent *event)
{
    // The handlers are asked in turn, and the first that returns true ends the event there, so the
    // watched widget does not see it. Everything else goes on to the base form.
    if (gridKey(watched, event) || partyEvent(watched, event) || editKey(watched, event))
        return true;
    return InvoiceWorkForm::eventFilter(watched, event);
}

// F10 in the grid prints the focused invoice only, F4 searches its column.
bool TForm_ReportPrintGroupUserWorkStuff::gridKey(QObject *watched, QEvent *event)
{
    if (watched != DBGrid_Work || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!plainKey(key))
        return false;
    if (key->key() == Qt::Key_F10)
        printThisInvoice();
    else if (key->key() == Qt::Key_F4)
        columnSearch();
    else
        return false;
    return true;
}

// Turns a click or a printable key in a name edit into a pick and consumes it, so the character is
// not typed into the name. Keys without printable text, such as Tab, pass through. Enter on the
// single-party button leads to the name edit, whose FocusIn keeps that button checked.
bool TForm_ReportPrintGroupUserWorkStuff::partyEvent(QObject *watched, QEvent *event)
{
    for (Party *party : {&m_acc, &m_saller}) {
        if (watched == party->name && event->type() == QEvent::FocusIn)
            party->one->setChecked(true);
        if (watched == party->name && event->type() == QEvent::MouseButtonPress) {
            pick(*party, QString());
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            continue;
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == party->name && !key->text().isEmpty() && key->text().at(0).isPrint()) {
            pick(*party, key->text());
            return true;
        }
        if (watched == party->one && isEnter(key)) {
            party->name->setFocus();
            return true;
        }
    }
    return false;
}

// Entering an edit ticks its mode; Enter and Down move on, Up moves back.
bool TForm_ReportPrintGroupUserWorkStuff::editKey(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || !(edit == MaskDate_01 || edit == MaskDate02 || edit == Ed_FactorNum01 || edit == Ed_FactorNum02))
        return false;
    const bool dates = edit == MaskDate_01 || edit == MaskDate02;
    // Tab and mouse both bring FocusIn, so either way of entering sets the mode. The event is not
    // consumed, and the edit still takes the focus.
    if (event->type() == QEvent::FocusIn)
        (dates ? Radio_SDate : Radio_SFactorNum)->setChecked(true);
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!plainKey(key))
        return false;
    if (isEnter(key) || key->key() == Qt::Key_Down) {
        focusNextChild();
        return true;
    }
    if (key->key() == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    return false;
}
