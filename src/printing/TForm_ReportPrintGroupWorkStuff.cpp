/*
 * Lists invoices by kind, range and party, and prints them singly, as a batch or as a list report.
 * The filter controls write FactorType, m_mode and the two Party records, and Bit_ViewClick turns
 * these into one procedure call that fills m_rows. CanShow_Report holds loading back while the
 * form is being set up, and m_run holds it back while a batch is running. Changes to a party's
 * name load at once through textChanged, so its id and radio button must be set before its text.
 */
#include "printing/TForm_ReportPrintGroupWorkStuff.h"

#include "hub/HubEnvironment.h"
#include "hub/printing/InvoiceGroupBatch.h"
#include "hub/printing/InvoicePrintKinds.h"
#include "hub/printing/InvoicePrintRange.h"
#include "hub/settings/FormSettings.h"
#include "hub/users/RightsSource.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "printing/VoucherRowColumns.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint16 kReportRight = 4;
constexpr int kCounterpartyLevel = 2;

QList<GridColumn> invoiceColumns()
{
    using V = VoucherRowColumns;
    GridColumn tick = V::plain(u"IdMain"_s, QString(), 24);
    tick.Checkbox = true;
    return {tick,
            V::plain(u"WorkName"_s, u"فاکتور|نوع"_s, 80),
            V::plain(u"DecisiveNum"_s, u"فاکتور|شماره"_s, 60),
            V::plain(u"Id_WokInput"_s, u"فاکتور|شناسه"_s, 60, GridColumn::Footer::Count),
            V::plain(u"PaperNum"_s, u"فاکتور|حواله"_s, 60),
            V::plain(u"DocDate"_s, u"فاکتور|تاريخ"_s, 75),
            V::plain(u"ID_Doc"_s, u"فاکتور|ش.سند"_s, 55),
            V::plain(u"NameAcc"_s, u"طرف حساب"_s, 150),
            V::plain(u"FeePure"_s, u"قابل پرداخت"_s, 110, GridColumn::Footer::Sum, u"###,"_s),
            V::plain(u"Ts4Print"_s, u"شمارنده چاپ"_s, 50),
            V::plain(u"Mn_Explanation"_s, u"توضیح"_s, 150),
            V::plain(u"NameSaller"_s, u"بازاریاب"_s, 100),
            V::plain(u"NameDriverCar"_s, u"راننده"_s, 100),
            V::plain(u"NameDistribution"_s, u"پخش کننده"_s, 100),
            V::plain(u"SolarCreate"_s, u"تاریخ عملیات|ثبت"_s, 75),
            V::plain(u"SolarEdit"_s, u"تاریخ عملیات|ویرایش"_s, 75)};
}

QLineEdit *numberEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(u"0"_s, parent);
    edit->setObjectName(name);
    // Ten digits can exceed 32 bits, for example 9999999999, which is why the query reads these
    // boxes with toLongLong. The validator also lets the box be empty, which reads as 0.
    edit->setMaxLength(10);
    edit->setMaximumWidth(110);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
    return edit;
}

} // namespace

TForm_ReportPrintGroupWorkStuff::TForm_ReportPrintGroupWorkStuff(PrintListServices services, QWidget *parent)
    : PrintListForm(std::move(services), parent)
{
    setObjectName(u"Form_ReportPrintGroupWorkStuff"_s);
    setWindowTitle(u"چاپ فاکتور"_s);
    setMinimumSize(985, 450);
    resize(1000, 620);
    buildUi();
}

// ------------------------------------------------------------------ build

void TForm_ReportPrintGroupWorkStuff::buildUi()
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(5, 5, 5, 5);
    auto *filters = new QWidget(this);
    filters->setObjectName(u"Panel_Filter"_s);
    auto *row = new QHBoxLayout(filters);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildKinds());
    auto *right = new QVBoxLayout;
    right->addWidget(buildRange());
    right->addWidget(buildParties());
    row->addLayout(right, 1);
    box->addWidget(filters);
    box->addWidget(buildCommands());
    DBGridEh *g = makeGrid(u"DBGrid_Work"_s, invoiceColumns());
    g->setSearchPanelVisible(true);
    g->setFilterRowVisible(true);
    // The filter sees the grid's keys before the form does, which lets F10 mean something else
    // inside the grid than in the rest of the form.
    g->installEventFilter(this);
    box->addWidget(g, 1);
    // Comes after makeGrid, because the menu code reaches into the grid's actions.
    addMenus();
}

QWidget *TForm_ReportPrintGroupWorkStuff::buildKinds()
{
    auto *group = new QGroupBox(u"  نوع فاکتور    "_s, this);
    group->setObjectName(u"RzGroup_Kind"_s);
    auto *grid = new QVBoxLayout(group);
    for (const InvoicePrintKinds::Option &o : InvoicePrintKinds::options()) {
        auto *radio = new QRadioButton(o.caption, group);
        radio->setObjectName(o.name);
        const int kind = o.kind;
        // Answers clicks only. A setChecked from code does not emit clicked, so setUp calls
        // chooseKind itself.
        connect(radio, &QRadioButton::clicked, this, [this, kind] { chooseKind(kind); });
        grid->addWidget(radio);
        m_kindOptions << radio;
    }
    return group;
}

QWidget *TForm_ReportPrintGroupWorkStuff::buildRange()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    Radio_Date = new QRadioButton(u"تاريخ"_s, panel);
    Radio_Date->setObjectName(u"Radio_Date"_s);
    Radio_Number = new QRadioButton(u"ش. فاکتور"_s, panel);
    Radio_Number->setObjectName(u"Radio_Number"_s);
    connect(Radio_Date, &QRadioButton::clicked, this, [this] { chooseMode(Mode::Date); });
    connect(Radio_Number, &QRadioButton::clicked, this, [this] { chooseMode(Mode::Number); });
    row->addWidget(Radio_Date);
    row->addWidget(buildDateFilter([this] { Bit_ViewClick(); }), 1);
    row->addWidget(Radio_Number);
    Ed_FactorID01 = numberEdit(u"Ed_FactorID01"_s, panel);
    Ed_FactorID02 = numberEdit(u"Ed_FactorID02"_s, panel);
    row->addWidget(Ed_FactorID01);
    row->addWidget(new QLabel(u"تا"_s, panel));
    row->addWidget(Ed_FactorID02);
    // The date boxes must exist by now, so buildDateFilter has to run before this loop. The filter
    // lets a focused box choose the range mode.
    for (QLineEdit *edit : {MaskDate01, MaskDate02, Ed_FactorID01, Ed_FactorID02})
        edit->installEventFilter(this);
    return panel;
}

QWidget *TForm_ReportPrintGroupWorkStuff::buildParties()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    const auto party = [this, panel, row](Party &p, const QString &caption, const QString &prefix, bool seller) {
        auto *group = new QGroupBox(caption, panel);
        auto *line = new QHBoxLayout(group);
        p.all = new QRadioButton(u"همه"_s, group);
        p.all->setObjectName(u"Radio_"_s + prefix + u"All"_s);
        p.all->setChecked(true);
        p.one = new QRadioButton(u"حساب خاص"_s, group);
        p.one->setObjectName(u"Radio_"_s + prefix + u"One"_s);
        p.name = new QLineEdit(group);
        p.name->setObjectName(u"Ed_Name"_s + prefix);
        p.name->installEventFilter(this);
        p.one->installEventFilter(this);
        // The reference p is bound to m_account or m_seller, members that live as long as the
        // form, so the handler may use it after this function ends. Choosing all sets id 0 and an
        // empty name.
        connect(p.all, &QRadioButton::clicked, this, [this, &p] { setParty(p, 0, QString()); });
        // The one place where a new name starts a load. Code that changes the text must have the
        // party's id and radio button right beforehand.
        connect(p.name, &QLineEdit::textChanged, this, [this] { Bit_ViewClick(); });
        Q_UNUSED(seller);
        line->addWidget(p.all);
        line->addWidget(p.one);
        line->addWidget(p.name, 1);
        row->addWidget(group, 1);
    };
    party(m_account, u"طرف حساب"_s, u"Acc"_s, false);
    party(m_seller, u"بازاریاب"_s, u"Saller"_s, true);
    return panel;
}

QWidget *TForm_ReportPrintGroupWorkStuff::buildCommands()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    panel->setFixedHeight(50);
    auto *row = new QHBoxLayout(panel);
    addButton(row, u"Bit_PrintFactors"_s, u"چاپ فاکتورها F11"_s, [this] { groupPrint(); });
    addButton(row, u"Bit_F10"_s, u"چاپ گزراش F10"_s, [this] { printReport(); });
    addButton(row, u"Bit_StopPrint"_s, u"توقف چاپ"_s, [this] { stopPrint(); });
    row->addStretch(1);
    addButton(row, u"Bit_Exit"_s, u"بستن Esc"_s, [this] { close(); });
    return panel;
}

void TForm_ReportPrintGroupWorkStuff::addMenus()
{
    addMenu(u"N_PrintFactor"_s, u"چاپ فاکتور F10"_s, [this] { printThisInvoice(); });
    addMenu(u"N_EditFactor"_s, u"ویرایش فاکتور F2"_s, [this] { editInvoice(); });
    addMenu(u"N_EditAcc"_s, u"ویرایش حساب Ctrl+F2"_s, [this] { editAccount(); });
    addMenu(u"N_ReportAcc"_s, u"گزارش این حساب Ctrl+F6"_s, [this] { accountReport(); });
    addMenu(u"N_SearchCol"_s, u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
    addMenu(u"N_F11"_s, u"چاپ گزارش F11"_s, [this] { printReport(); });
    addMenu(u"N_ExportEhGrid2Excel"_s, u"خروجی به اکسل"_s, [this] { exportGrid(); });
    addMenu(u"N_KardexStuff"_s, u"کاردکس کالا Ctrl+F5"_s, [] {});
    // Hides the entry added last, so a new entry has to go above that one; otherwise the new entry
    // would be the hidden one.
    grid()->actions().constLast()->setVisible(false);
}

// ------------------------------------------------------------------ show

void TForm_ReportPrintGroupWorkStuff::showEvent(QShowEvent *event)
{
    // Calls QWidget directly and so skips the show handling of PrintListForm. The set-up runs
    // again at each show made by the program, but not when the window system restores the window.
    QWidget::showEvent(event);
    if (!event->spontaneous())
        setUp();
}

// The form starts on sale invoices when the user may report them; the list
// stays empty until asked for.
void TForm_ReportPrintGroupWorkStuff::setUp()
{
    // Until this becomes kReady, Bit_ViewClick returns at once, so the dates, numbers and restored
    // settings written below cannot start a query.
    CanShow_Report = kShowing;
    m_run.reset();
    if (!m_s.env)
        return;
    Radio_Date->setChecked(true);
    chooseMode(Mode::Date);
    presetDates(m_s.invoiceDays);
    Ed_FactorID01->setText(u"0"_s);
    Ed_FactorID02->setText(u"0"_s);
    // Kind 7 goes first and kind 6 last, and each chooseKind overwrites FactorType, so the result
    // for 6 stands and the first button stays checked. The indexes rely on InvoicePrintKinds
    // listing 6 first and 7 second.
    for (int kind : {7, 6}) {
        m_kindOptions.at(kind == 6 ? 0 : 1)->setChecked(true);
        chooseKind(kind);
    }
    FormSettings(*m_s.env, kFormNUpMenu, kLayoutOption).restore(this, grid());
    CanShow_Report = kReady;
    m_kindOptions.first()->setFocus();
}

void TForm_ReportPrintGroupWorkStuff::closeEvent(QCloseEvent *event)
{
    // Uses the same form and option numbers as the restore in setUp; if only one side changed, the
    // saved layout would no longer be found.
    if (m_s.env)
        FormSettings(*m_s.env, kFormNUpMenu, kLayoutOption).save(this, grid());
    m_rows.Close();
    QWidget::closeEvent(event);
}

void TForm_ReportPrintGroupWorkStuff::chooseKind(int kind)
{
    // Cleared first, so an unknown kind or a missing service leaves 0, which Bit_ViewClick
    // refuses. No load starts here.
    FactorType = 0;
    const InvoicePrintKinds::Option *option = InvoicePrintKinds::optionOf(kind);
    if (!option || !m_s.rights || !m_s.env)
        return;
    // Only an answer of exactly 1 counts as having the right. The right does not block here;
    // kindFor turns it and the option into the kind that is used.
    const bool right =
        m_s.rights->PRO_GetStatusOneCol_OfTableK(m_s.env->details().UserID, option->rightsColumn, kReportRight) == 1;
    FactorType = qint16(InvoicePrintKinds::kindFor(*option, right));
}

void TForm_ReportPrintGroupWorkStuff::chooseMode(Mode mode)
{
    m_mode = mode;
    (mode == Mode::Date ? Radio_Date : Radio_Number)->setChecked(true);
}

void TForm_ReportPrintGroupWorkStuff::setCounterparty(qint64 id, const QString &name)
{
    m_account.one->setChecked(id > 0);
    setParty(m_account, id, name);
}

void TForm_ReportPrintGroupWorkStuff::setSeller(qint64 id, const QString &name)
{
    m_seller.one->setChecked(id > 0);
    setParty(m_seller, id, name);
}

void TForm_ReportPrintGroupWorkStuff::setParty(Party &party, qint64 id, const QString &name)
{
    // The id is stored before the text, since setText emits textChanged and the load it starts
    // reads the id. Qt emits nothing when the text stays the same, so that case loads directly:
    // going from account 12 to account 15 with the same name still refreshes the list.
    party.id = id;
    if (party.name->text() == name)
        Bit_ViewClick();
    else
        party.name->setText(name);
}

void TForm_ReportPrintGroupWorkStuff::pick(Party &party, bool seller, const QString &keyText)
{
    if (!m_s.pickAccount)
        return;
    // Sellers are picked by a kind derived from FactorType and at level 0, counterparties by
    // FactorType itself and at level 2.
    const int kind = seller ? InvoicePrintKinds::sellerKindOf(FactorType) : FactorType;
    const auto picked = m_s.pickAccount(this, kind, seller ? 0 : kCounterpartyLevel, keyText);
    // A cancelled picker changes nothing, neither the button nor the party.
    if (!picked)
        return;
    // Must come before setParty, which loads at once; the query sends the party's id only while
    // this button is checked, and would otherwise send 0.
    party.one->setChecked(true);
    setParty(party, picked->id, picked->name);
}

// ------------------------------------------------------------------ rows

bool TForm_ReportPrintGroupWorkStuff::filtersPass()
{
    const InvoicePrintRange::Verdict range =
        m_mode == Mode::Number ? InvoicePrintRange::ofNumbers(Ed_FactorID01->text(), Ed_FactorID02->text())
                               : InvoicePrintRange::ofDates(MaskDate01->text(), MaskDate02->text(),
                                                            datesPass(MaskDate01->text(), MaskDate02->text()));
    // The message and the verdict are tested separately, so a range can be commented on and still
    // pass.
    if (!range.message.isEmpty())
        tellError(range.message);
    if (!range.passes)
        return false;
    // A party set to one account but without an id stops the load and gets the focus. Without this
    // the query would send id 0 for it, the same value that is sent for all accounts.
    for (const auto &[party, message] :
         {std::pair{&m_account, u"حساب را مشخص نمایید"_s}, std::pair{&m_seller, u"بازاریاب را مشخص نمایید"_s}})
        if (party->one->isChecked() && party->id <= 0) {
            tellError(message);
            party->name->setFocus();
            return false;
        }
    return true;
}

void TForm_ReportPrintGroupWorkStuff::Bit_ViewClick()
{
    // The test of m_run matters because a batch works on m_rows and may let events in between
    // invoices; a load started then would close the rows under it.
    if (FactorType == 0 || CanShow_Report != kReady || m_run.running() || !m_s.env || !filtersPass())
        return;
    const bool byNumber = m_mode == Mode::Number;
    m_rows.Close();
    load(
        [&] {
            return m_s.env->connection().call(
                u"AV_ReportMainWorkStuff4Print"_s,
                {{u"@IdMain"_s, 0},
                 {u"@IdAcc_In"_s, m_account.one->isChecked() ? m_account.id : 0},
                 {u"@IdWorkInput_01"_s, byNumber ? Ed_FactorID01->text().toLongLong() : 0},
                 {u"@IdWorkInput_02"_s, byNumber ? Ed_FactorID02->text().toLongLong() : 0},
                 {u"@DocDate01"_s, MaskDate01->text()},
                 {u"@DocDate02"_s, MaskDate02->text()},
                 {u"@WorkDate01"_s, QString()},
                 {u"@WorkDate02"_s, QString()},
                 {u"@IDSaller"_s, m_seller.one->isChecked() ? m_seller.id : 0},
                 {u"@Ts4Print_In"_s, 0},
                 {u"@IdStatus_In"_s, 0},
                 {u"@IDInput_Str"_s, QString::number(FactorType)},
                 {u"@YearsID_In"_s, int(m_s.env->details().YearsID)}});
        },
        false);
    // The list is new, so the state left by an earlier group print no longer applies to it.
    m_run.reset();
}

// ------------------------------------------------------------------ prints

int TForm_ReportPrintGroupWorkStuff::groupPrint()
{
    // The batch gets its questions, settings and printing as functions and works on m_run, which
    // belongs to the form. This is how Bit_ViewClick can tell that a batch is running.
    InvoiceGroupBatch batch(m_run, {[this](const QString &text, const QString &caption, const QString &yes,
                                           const QString &no) { return ask(text, caption, yes, no); },
                                    m_s.loadInvoiceSettings, m_s.printInvoice, m_s.letEventsIn});
    // Both the ticked record numbers and the whole row table are handed over; the batch chooses
    // between them.
    return batch.print(m_rows, grid()->dataModel()->tickedRecNos(), FactorType, MaskDate01->text(),
                       MaskDate02->text());
}

void TForm_ReportPrintGroupWorkStuff::printThisInvoice()
{
    if (!hasRows() || !m_s.printInvoice)
        return;
    // Prints the row under the cursor and ignores ticks, unlike groupPrint.
    m_s.printInvoice(int(currentWhole(u"IdMain"_s)), FactorType, true);
}

QString TForm_ReportPrintGroupWorkStuff::kindTitle() const
{
    const InvoicePrintKinds::Option *option = InvoicePrintKinds::optionOf(FactorType);
    // FactorType may be 0 or a kind without an option; the title part is then empty.
    return option ? option->titlePart : QString();
}

void TForm_ReportPrintGroupWorkStuff::printReport()
{
    // Names the account only when one is both selected and known; otherwise the heading speaks of
    // all accounts.
    const QString parties = m_account.one->isChecked() && m_account.id > 0
                                ? u"با طرف حساب به نام  :  "_s + m_account.name->text()
                                : u"با همه طرف حساب ها"_s;
    const QString title = windowTitle() + u" از فاکتور  :  "_s + kindTitle() + u"\r\r"_s + u" از تاریخ "_s
                          + MaskDate01->text() + u" تا "_s + MaskDate02->text() + u"\r\r"_s + parties;
    // The class name is needed, because the printReport of this class hides the one of the base
    // with its parameters.
    PrintListForm::printReport(title, {u"گزارش چاپ شود"_s, u"چاپ"_s, u"بله"_s, u"خیر"_s, false,
                                       u"خطا در فراخوانی چاپگر\rدرست بودن چاپگر را بررسی نمایید"_s});
}

void TForm_ReportPrintGroupWorkStuff::editInvoice()
{
    if (hasRows() && m_s.editDocument)
        m_s.editDocument(int(currentWhole(u"ID_Input"_s)), currentWhole(u"IdMain"_s), 0, 0);
}

void TForm_ReportPrintGroupWorkStuff::editAccount()
{
    const qint64 account = currentWhole(u"Id_Acc"_s);
    // An invoice row without an account id, 0 or less, opens nothing.
    if (account > 0 && m_s.editAccount)
        m_s.editAccount(account);
}

void TForm_ReportPrintGroupWorkStuff::accountReport()
{
    const qint64 account = currentWhole(u"Id_Acc"_s);
    if (account >= 1 && m_s.route)
        m_s.route(kAccountReport, u"گزارش حساب"_s, account);
}

QString TForm_ReportPrintGroupWorkStuff::exportGrid()
{
    const InvoicePrintKinds::Option *option = InvoicePrintKinds::optionOf(FactorType);
    // With no option for FactorType the name is just the prefix AllWorkStuff_ and the caption
    // stays without a kind.
    return exportSheet(u"AllWorkStuff_"_s + (option ? option->sheetWord : QString()),
                       u"فاکتور "_s + (option ? option->caption : QString()),
                       u"از تاریخ: "_s + MaskDate01->text() + u" تا "_s + MaskDate02->text());
}

// ------------------------------------------------------------------ keys

bool TForm_ReportPrintGroupWorkStuff::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    // Entering a box selects the mode it belongs to, so the range typed last is the one used. The
    // event is not consumed and goes on to the tests below.
    if (event->type() == QEvent::FocusIn && edit) {
        if (edit == MaskDate01 || edit == MaskDate02)
            chooseMode(Mode::Date);
        else if (edit == Ed_FactorID01 || edit == Ed_FactorID02)
            chooseMode(Mode::Number);
    }
    for (Party *party : {&m_account, &m_seller}) {
        // A click in a name box opens the picker instead of placing the cursor, so a name comes
        // with its id.
        if (watched == party->name && event->type() == QEvent::MouseButtonPress) {
            pick(*party, party == &m_seller, QString());
            return true;
        }
        if (watched == party->name && event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // A printable key opens the picker with that character as the start of the search.
            // Keys such as Tab have no printable text and keep their usual effect.
            if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
                pick(*party, party == &m_seller, key->text());
                return true;
            }
        }
        if (watched == party->one && event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                party->name->setFocus();
                return true;
            }
        }
    }
    if (watched == grid() && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Consumed here, so it does not reach keyPressEvent, where F10 prints the list report.
        if (plainKey(key) && key->key() == Qt::Key_F10) {
            printThisInvoice();
            return true;
        }
        if (plainKey(key) && key->key() == Qt::Key_F4) {
            columnSearch();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && edit && (edit == Ed_FactorID01 || edit == Ed_FactorID02)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (plainKey(key) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Enter works like Tab in the number boxes and does not load the list.
            focusNextChild();
            return true;
        }
    }
    return PrintListForm::eventFilter(watched, event);
}

void TForm_ReportPrintGroupWorkStuff::keyPressEvent(QKeyEvent *event)
{
    // Only Shift, Ctrl and Alt are kept, so other flags such as the keypad one do not spoil the
    // comparison with Ctrl alone.
    const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_F2) {
        editAccount();
        return;
    }
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_F6) {
        accountReport();
        return;
    }
    // The Ctrl combinations are settled above, so F2 here edits the invoice while Ctrl+F2 edits
    // its account. Keys not listed fall through to the base form.
    if (plainKey(event)) {
        switch (event->key()) {
        case Qt::Key_F5: Bit_ViewClick(); return;
        case Qt::Key_F11: groupPrint(); return;
        case Qt::Key_F10: printReport(); return;
        case Qt::Key_F2: editInvoice(); return;
        case Qt::Key_Escape: close(); return;
        default: break;
        }
    }
    PrintListForm::keyPressEvent(event);
}
