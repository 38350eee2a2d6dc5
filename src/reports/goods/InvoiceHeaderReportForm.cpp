/*
 * Runs an invoice report for one checked kind, with date, account and marketer filters, and offers
 * commands on the resulting rows. The constructor builds the controls from the variant; prepare
 * then sets the dates and clears the filters. Bit_F5Click is the one path to the query: it closes
 * the old result, checks filters and rights, and passes the derived form's params to openReport.
 * FactorType keeps the kind of the last run and steers the account pickers. Buttons, menu and keys
 * share the same command methods, while the event filter handles focus moves, pickers and grid
 * keys.
 */
#include "reports/goods/InvoiceHeaderReportForm.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "platform/money/AmountOutOfRange.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "reports/common/ReportCommands.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/InvoiceDateEdits.h"
#include "reports/goods/InvoiceHiddenEdits.h"
#include "reports/goods/TickedTotals.h"
#include "reports/goods/InvoiceListRules.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "shared/TextNumberProcedures.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kReportRight = 4;
constexpr int kAnyKind = 0;
constexpr int kTurnover = 255;
constexpr int kAnyAccounts = 2;
constexpr int kPostingAccounts = 0;
constexpr int kCustomProcedure = 12;
constexpr int kPeriodChoice = 1;
const QSize kLeast(1005, 550);
const QSize kDesigned(1250, 680);

using ReportControls::namedEdit;

// Qt reports the main key as Key_Return and the number pad's as Key_Enter, so both must be tested.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

const QStringList &dashedFields()
{
    static const QStringList fields{u"WorkName"_s, u"PaperNum"_s, u"DocDate"_s, u"NameAcc"_s};
    return fields;
}

} // namespace

// The base class is initialised before m_s, so it reads services.invoices.report before the move
// empties the parameter. The derived part does not exist yet when buildUi runs, so buildUi must
// not call the virtual hooks; params is even pure here.
InvoiceHeaderReportForm::InvoiceHeaderReportForm(InvoiceHeaderReportServices services, const Variant &variant,
                                                 QWidget *parent)
    : ReportForm(services.invoices.report, Design{variant.formNUpMenu, variant.layoutTopic, kDesigned, kLeast},
                 parent),
      m_s(std::move(services)), m_variant(variant)
{
    setObjectName(QString::fromLatin1(variant.objectName));
    setWindowTitle(variant.caption);
    buildUi();
}

InvoiceHeaderReportForm::~InvoiceHeaderReportForm() = default;

// ------------------------------------------------------------------ layout

void InvoiceHeaderReportForm::buildUi()
{
    // The hidden edits come first because the filter groups below take Ed_IdAcc and Ed_SallerID as
    // pointers and would otherwise store null.
    reportLayout()->addWidget(buildHidden());
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    m_filterRow = new QHBoxLayout(Panel_Work);
    const InvoiceDateEdits dates =
        InvoiceDateEdits::make(Panel_Work, this, QString(), {"MaskDate01", "MaskDate02"}, u"از تاريخ"_s);
    MaskDate01 = dates.from;
    MaskDate02 = dates.to;
    m_filterRow->addWidget(dates.box);
    m_filterRow->addWidget(buildKinds(Panel_Work));
    auto *parties = new QVBoxLayout;
    m_accounts = InvoiceFilterGroup::make(Panel_Work, this, u"  طرف یا گروه حساب    "_s,
                                          {"Radio_AllAcc", "Radio_SelAcc", "Ed_Name"}, u"حساب خاص"_s, Ed_IdAcc);
    m_marketers = InvoiceFilterGroup::make(Panel_Work, this, u"  همکار / بازاریاب    "_s,
                                           {"Radio_AllSaller", "Radio_SelSaller", "Ed_Saller"}, u"حساب خاص"_s,
                                           Ed_SallerID);
    parties->addWidget(m_accounts.box);
    parties->addWidget(m_marketers.box);
    m_filterRow->addLayout(parties, 1);
    reportLayout()->addWidget(Panel_Work);
    DBGrid_Work = addReportGrid("DBGrid_Work", m_variant.columns, ReportFooters::none());
    reportLayout()->addWidget(DBGrid_Work, 1);
    QWidget *buttons = buttonPanel({{"Bit_F5", u"نمايش F5"_s, [this] { Bit_F5Click(); }},
                                    {"Bit_F2", u"ويرايش فاکتور F2"_s, [this] { Bit_F2Click(); }},
                                    {"Bit_F11", u"چاپF11"_s, [this] { Bit_F11Click(); }},
                                    {"Bit_Exit", u"بستن Esc"_s, [this] { close(); }},
                                    // Pressed by the keys only.
                                    {"Bit_F10", u"چاپ فاکتور F10"_s, [this] { Bit_F10Click(); }},
                                    {"Bit_F4", u"جستجوي ستوني F4"_s, [this] { searchColumn(); }}});
    for (const char *name : {"Bit_F10", "Bit_F4"})
        buttons->findChild<QPushButton *>(QString::fromLatin1(name))->hide();
    reportLayout()->addWidget(buttons);
    buildMenu();
    DBGrid_Work->installEventFilter(this);
    // Ticking rows changes no data, so the selection totals are recomputed from this signal and
    // need no new query.
    connect(DBGrid_Work->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillSelectionTotals(); });
    connect(DBGrid_Work, &QAbstractItemView::doubleClicked, this, [this] { Bit_F10Click(); });
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F2, Qt::NoModifier, [this] { Bit_F2Click(); });
    addKey(Qt::Key_F4, Qt::NoModifier, [this] { searchColumn(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F10, Qt::NoModifier, [this] { Bit_F10Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { Bit_F11Click(); });
}

QWidget *InvoiceHeaderReportForm::buildHidden()
{
    const InvoiceHiddenEdits h = InvoiceHiddenEdits::make(this);
    Panel1 = h.panel;
    Ed_IdAcc = h.Ed_IdAcc;
    Ed_SallerID = h.Ed_SallerID;
    Ed_Shakh = h.Ed_Shakh;
    Ed_Free = h.Ed_Free;
    Label_ViewAccFee = h.Label_ViewAccFee;
    return Panel1;
}

QWidget *InvoiceHeaderReportForm::buildKinds(QWidget *parent)
{
    auto *box = new QGroupBox(u"  نوع فاکتور    "_s, parent);
    box->setObjectName(u"Group_Kinds"_s);
    auto *column = new QVBoxLayout(box);
    // Hidden kinds get a button too, so that index i in m_kindRadios matches index i in the
    // variant's kinds; checkedKind depends on that match.
    for (const InvoiceHeaderReportRules::Kind &k : m_variant.kinds) {
        auto *radio = new QRadioButton(k.caption, box);
        radio->setObjectName(QString::fromLatin1(k.radio));
        radio->setVisible(k.shown);
        column->addWidget(radio);
        m_kindRadios << radio;
    }
    return box;
}

void InvoiceHeaderReportForm::buildMenu()
{
    using ReportCommands::separator;
    PopupMenu_Stuff = ReportCommands::menu(
        this, "PopupMenu_Stuff",
        {{"N_PrintReport", u"چاپ گزارش F11"_s, [this] { Bit_F11Click(); }},
         separator(),
         {"N_PrintFactore", u"چاپ فاکتور F10"_s, [this] { Bit_F10Click(); }},
         {"N_EditFactore", u"ویرایش فاکتور F2"_s, [this] { Bit_F2Click(); }},
         separator(),
         {"N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, [this] { N_EditAccClick(); }},
         {"N_ReportAcc", u"گزارش این حساب Ctrl+F6"_s, [this] { N_ReportAccClick(); }},
         separator(),
         {"N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); }},
         {"N_SearchCol", u"جستجوی درون ستونی F4"_s, [this] { searchColumn(); }},
         {"N_SelectAllRow", u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { DBGrid_Work->selectAllRows(); }},
         {"N_DeselectAllRow", u"لغو انتخاب همه Ctrl+D"_s, [this] { DBGrid_Work->clearSelectedRows(); }}});
    ReportCommands::popUpOn(DBGrid_Work, PopupMenu_Stuff);
}

// ------------------------------------------------------------------ show

void InvoiceHeaderReportForm::setDefaultDates(const InvoiceListSettings &days)
{
    MaskDate01->setText(defaultStart(days.startDays, kAnyKind));
    MaskDate02->setText(defaultEnd(days.endDays, kAnyKind));
}

// The list opens empty: the show of the first showing runs before the form
// is ready and queries nothing.
void InvoiceHeaderReportForm::prepare()
{
    Panel1->hide();
    setDefaultDates(m_s.days ? m_s.days() : InvoiceListSettings{});
    {
        // The buttons are clicked, not just checked, because the clicked slot is what empties the
        // id and name edits. The blockers keep the id edits from signalling their change while the
        // form is being set up.
        const QSignalBlocker quietAccounts(Ed_IdAcc);
        const QSignalBlocker quietMarketers(Ed_SallerID);
        m_accounts.all->click();
        m_marketers.all->click();
    }
    // While no kind button is checked this stops short of the query, but it still resets
    // FactorType, closes the report and writes the dashes in the footers.
    Bit_F5Click();
    MaskDate01->setFocus();
}

void InvoiceHeaderReportForm::finish()
{
    DBGrid_Work->clearSelectedRows();
}

// ------------------------------------------------------------------ run

const InvoiceHeaderReportRules::Kind *InvoiceHeaderReportForm::checkedKind() const
{
    // The returned pointer refers into m_variant, so it lives as long as the form. Null means no
    // button is checked, which callers must test.
    for (qsizetype i = 0; i < m_kindRadios.size(); ++i)
        if (m_kindRadios.at(i)->isChecked())
            return &m_variant.kinds.at(i);
    return nullptr;
}

bool InvoiceHeaderReportForm::chosen(const InvoiceFilterGroup &group, const QString &missing)
{
    // An id of blanks counts as missing. The focus moves to the name edit even when there are no
    // prompts to show the message.
    if (group.all->isChecked() || !group.id->text().trimmed().isEmpty())
        return true;
    if (m_s.invoices.prompts)
        m_s.invoices.prompts->tell(missing, u"خطا"_s, u"بازگشت"_s, mtError);
    group.name->setFocus();
    return false;
}

void InvoiceHeaderReportForm::Bit_F5Click()
{
    // Cleared first, so a run that stops early, or a kind without the report right, leaves 0 and
    // not the kind of an earlier run.
    FactorType = 0;
    closeReport();
    DataGridModel *model = DBGrid_Work->dataModel();
    for (const QString &field : dashedFields())
        model->setFooterTextOf(field, u"----"_s);
    if (TS4_CanView != 11 || !env())
        return;
    // Both filters are tested before either result is used, so two missing choices give two
    // messages and the focus is last sent to the marketer's name.
    const bool accounts = chosen(m_accounts, u"حساب را مشخص نمایید"_s);
    const bool marketers = chosen(m_marketers, u"بازاریاب را مشخص نمایید"_s);
    QString kinds;
    // Kind 6 becomes the text "6,", two characters long. With no button checked or no right for
    // the kind, the text stays empty and the size test below ends the run.
    if (const InvoiceHeaderReportRules::Kind *k = checkedKind(); k && mayReport(k->rightsColumn, kReportRight)) {
        kinds = QString::number(k->kind) + u',';
        FactorType = k->kind;
    }
    // Called even when a missing filter or kind stops the query just after, so an override cannot
    // take a run for granted.
    beforeQuery();
    if (!accounts || !marketers || kinds.size() <= 1)
        return;
    openReport(m_variant.procedure, params(kinds, m_accounts.sentIds(), m_marketers.sentIds()), m_variant.errorBox);
}

void InvoiceHeaderReportForm::fillSelectionTotals()
{
    // The exception is reported here because it must not travel out of a slot into Qt's event
    // loop.
    try {
        TickedTotals::fill(DBGrid_Work, reportTable(), u"Id_WokInput"_s, m_variant.summedFields);
    } catch (const AmountOutOfRange &e) {
        reportError(e, true, u"The selected invoices' totals leave the 64-bit range"_s);
    }
}

void InvoiceHeaderReportForm::showColumn(const QString &field, bool shown)
{
    // A negative index means the grid has no such column, so a variant may leave the field out and
    // the call does nothing.
    const int column = DBGrid_Work->columnOf(field);
    if (column >= 0)
        DBGrid_Work->setColumnHidden(column, !shown);
}

qint64 InvoiceHeaderReportForm::rowWhole(const QString &field) const
{
    // No rows and an unknown field both give 0, which lets callers use a test for a positive id as
    // their only guard.
    if (!hasRows() || !reportTable().hasField(field))
        return 0;
    return MemoryTable::wholeNumberOf(reportTable().value(field));
}

// ------------------------------------------------------------------ the current row

void InvoiceHeaderReportForm::Bit_F2Click()
{
    // The edit hook takes ID_Input first and IdMain second; the print hook in Bit_F10Click takes
    // them the other way round, with the integer types swapped too.
    if (reportTable().Active() && hasRows() && m_s.invoices.editInvoice)
        m_s.invoices.editInvoice(int(rowWhole(u"ID_Input"_s)), quint32(rowWhole(u"IdMain"_s)));
}

void InvoiceHeaderReportForm::Bit_F10Click()
{
    if (hasRows() && m_s.invoices.printInvoice)
        m_s.invoices.printInvoice(quint32(rowWhole(u"IdMain"_s)), int(rowWhole(u"ID_Input"_s)));
}

void InvoiceHeaderReportForm::searchColumn()
{
    if (hasRows() && DBGrid_Work->searchPanel())
        DBGrid_Work->searchPanel()->setFocus();
}

void InvoiceHeaderReportForm::N_EditAccClick()
{
    if (const qint64 account = rowWhole(u"Id_Acc"_s); account > 0 && m_s.invoices.editAccount)
        m_s.invoices.editAccount(quint32(account));
}

void InvoiceHeaderReportForm::N_ReportAccClick()
{
    // Read once and tested before use: rowWhole gives 0 without a row, so an empty grid opens no
    // turnover window.
    const qint64 account = rowWhole(u"Id_Acc"_s);
    if (account < 1 || !services().route)
        return;
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = kTurnover;
    request.FormCaption = u"گزارش حساب"_s;
    request.IDObject_4Work = int(account);
    services().route(request);
}

// ------------------------------------------------------------------ print and export

QString InvoiceHeaderReportForm::printTitle() const
{
    InvoiceHeaderReportRules::TitleParts p;
    p.caption = windowTitle();
    const InvoiceHeaderReportRules::Kind *k = checkedKind();
    p.kindPart = k ? k->titlePart : QString();
    p.from = MaskDate01->text();
    p.to = MaskDate02->text();
    // dueRange returns a pair, and the tie spreads it over both title fields. The base version
    // gives two empty texts.
    std::tie(p.dueFrom, p.dueTo) = dueRange();
    p.accountName = m_accounts.shownName();
    p.marketerName = m_marketers.name->text().trimmed();
    p.today = env() ? env()->details().Tarikh_Main : QString();
    return InvoiceHeaderReportRules::printTitleOf(p);
}

void InvoiceHeaderReportForm::Bit_F11Click()
{
    AccountPrompts *prompts = m_s.invoices.prompts;
    // The tests run from left to right, so the question appears only when there are rows to print.
    // Without prompts nothing is printed, as nobody can confirm.
    if (!hasRows() || !prompts || !prompts->ask(u"گزارش چاپ شود"_s, u"چاپ"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return;
    const QString title = printTitle();
    // A printGrid hook, when set, replaces the built-in printer entirely; either way a false
    // result leads to the error message.
    const bool printed = m_s.invoices.printGrid ? m_s.invoices.printGrid(DBGrid_Work, title)
                                                : GridPrinter::printOrPreview(DBGrid_Work, title, false);
    if (!printed)
        prompts->tell(u"خطا در فراخوانی چاپگر"_s + QChar(13) + u"درست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s,
                      u"بازگشت"_s, mtError);
}

QString InvoiceHeaderReportForm::N_ExportEhGrid2ExcelClick()
{
    const InvoiceHeaderReportRules::Kind *k = checkedKind();
    QString dates = u"تاریخ: "_s + MaskDate01->text() + u" تا "_s + MaskDate02->text();
    // One filled end is enough to add the due range, so the other end may appear as an empty text
    // in the line.
    if (const auto [from, to] = dueRange(); !from.isEmpty() || !to.isEmpty())
        dates += u" -سررسید: "_s + from + u" تا "_s + to;
    return exportGrid(DBGrid_Work, m_variant.sheet, u"فاکتور: "_s + u" -"_s + (k ? k->caption : QString()), dates);
}

// ------------------------------------------------------------------ pickers and keys

void InvoiceHeaderReportForm::pick(bool marketer, int key, const QString &keyText)
{
    // Both filters share this path and differ in the group they fill and the kind code they send.
    // That code comes from FactorType, so it follows the last run and not a button checked since;
    // after a run without a permitted kind it is 0.
    const InvoiceFilterGroup &group = marketer ? m_marketers : m_accounts;
    HeaderLookupTarget t;
    t.Ed_IdAcc = group.id;
    t.Ed_Name = group.name;
    t.Ed_Shak = Ed_Shakh;
    t.Edt_DescAcc = Ed_Free;
    t.Label_ViewAccFee = Label_ViewAccFee;
    t.PriorObj = MaskDate01;
    t.NextObj = group.name;
    t.kindCode = marketer ? InvoiceListRules::marketerKindOf(FactorType) : FactorType;
    showAccountPicker(t, marketer ? kPostingAccounts : kAnyAccounts, key, keyText, kCustomProcedure,
                      m_variant.multiplePicks, kPeriodChoice);
    // Read after the picker call, and only for variants with multiple picks. If the buffer holds
    // no group, takeGroupPick changes nothing and the edits keep what they had.
    if (m_variant.multiplePicks && services().accounts)
        group.takeGroupPick(*services().accounts);
}

bool InvoiceHeaderReportForm::dateHolds(const QString &date) const
{
    // Without an environment there is no test to ask, so each date is taken as valid.
    return !env() || env()->pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
}

QWidget *InvoiceHeaderReportForm::afterSecondDate() const
{
    return m_accounts.all;
}

bool InvoiceHeaderReportForm::dateKey(QLineEdit *edit, int key)
{
    QWidget *next = edit == MaskDate01 ? MaskDate02 : afterSecondDate();
    // Enter goes forward from both edits. Down does so only from the first and Up only from the
    // second, where the next control is by default the accounts' "all" button.
    const bool forward = isEnter(key) || (edit == MaskDate01 ? key == Qt::Key_Down : key == Qt::Key_Up);
    if (!forward || !next)
        return false;
    // A date that fails keeps the focus where it is, yet the key still counts as handled and goes
    // no further.
    if (dateHolds(edit->text()))
        next->setFocus();
    return true;
}

bool InvoiceHeaderReportForm::eventFilter(QObject *watched, QEvent *event)
{
    const bool nameEdit = watched == m_accounts.name || watched == m_marketers.name;
    const bool dateEdit = watched == MaskDate01 || watched == MaskDate02;
    // Entering a name edit selects its "chosen" button. setChecked emits no clicked signal, and
    // the "all" button's clearing slot is not run.
    if (nameEdit && event->type() == QEvent::FocusIn)
        (watched == m_accounts.name ? m_accounts : m_marketers).chosen->setChecked(true);
    // The text on entry is kept so that leaving can tell a changed date from a mere visit. One
    // member serves both edits, since only one has the focus at a time.
    if (dateEdit && event->type() == QEvent::FocusIn)
        DateInMask = static_cast<QLineEdit *>(watched)->text();
    // Moving on with Enter also takes the focus away, so a changed date that passes dateKey runs
    // the report through this branch.
    if (dateEdit && event->type() == QEvent::FocusOut && leavingRuns()
        && static_cast<QLineEdit *>(watched)->text() != DateInMask)
        Bit_F5Click();
    if (event->type() != QEvent::KeyPress)
        return ReportForm::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Shift and the keypad flag are masked out, so a capital letter or a number pad digit still
    // counts as an unmodified key.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const int k = key->key();
    // The name edits are read-only, so typing opens the account picker with the typed text. Tab,
    // Enter and Space carry only white space, which trims to nothing, so their text does not open
    // it.
    if (nameEdit && mods == Qt::NoModifier
        && (k == Qt::Key_Backspace || k == Qt::Key_F3 || !key->text().trimmed().isEmpty()
            || (k >= Qt::Key_Delete && k <= 300))) {
        pick(watched == m_marketers.name, k, key->text().trimmed());
        return true;
    }
    if (dateEdit && mods == Qt::NoModifier && dateKey(static_cast<QLineEdit *>(watched), k))
        return true;
    // Focusing the name edit comes back through the FocusIn branch above. Variants without
    // multiple picks leave Enter to the base form.
    if (watched == m_accounts.chosen && isEnter(k) && m_variant.multiplePicks) {
        m_accounts.name->setFocus();
        return true;
    }
    if (watched == m_marketers.chosen && isEnter(k) && m_variant.multiplePicks) {
        m_marketers.name->setFocus();
        return true;
    }
    if (watched == DBGrid_Work) {
        // The derived form is asked first, so its gridKey can take over a key handled below, such
        // as Ctrl+F6 or Up.
        if (gridKey(key))
            return true;
        if (mods == Qt::ControlModifier && k == Qt::Key_F2 && m_variant.ctrlF2EditsAccount) {
            N_EditAccClick();
            return true;
        }
        if (mods == Qt::ControlModifier && k == Qt::Key_F6) {
            N_ReportAccClick();
            return true;
        }
        // On the first row, or with a record number below 1, there is no row above, so Up leaves
        // the grid for the first date.
        if (mods == Qt::NoModifier && k == Qt::Key_Up && reportTable().RecNo() <= 1) {
            MaskDate01->setFocus();
            return true;
        }
    }
    return ReportForm::eventFilter(watched, event);
}
