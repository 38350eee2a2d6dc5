/*
 * Runs the trade reports: lays out the filters and grid, opens the procedure for the ticked
 * invoice kind and serves printing, export and drill-downs from the result. A derived constructor
 * calls build once; prepare then sets the dates and filters and makes the first run. Each run goes
 * through Bit_F5Click, which checks the right and the filters, asks the derived class for
 * parameters and ends in its shown hook. WorkStuff_ID is the shared state: a kind click sets it
 * for the pickers, and a run resets it to the admitted kind or 0.
 */
#include "reports/goods/TradeReportForm.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "platform/data/CurrentRow.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/InvoiceDatePair.h"
#include "reports/goods/PaymentListKinds.h"
#include "reports/goods/TradePartyFilter.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

using ReportControls::namedRadio;

constexpr int kReportRight = 4;
constexpr int kReady = 11;
constexpr int kKardex = 6070;
constexpr int kAccountReport = 255;
constexpr int kMarketerSubLevel = 0;
constexpr qint16 kFirstDaysOf = 1;
// Used both as the picker's kind when a variant does not narrow by kind and as the date kind of
// the default range end.
constexpr int kAnyKind = 0;

} // namespace

// The base is initialised first and reads services and variant before they are moved into the
// members. The body must therefore use m_variant, as the parameters are already moved from.
TradeReportForm::TradeReportForm(TradeReportServices services, Variant variant, QWidget *parent)
    : InvoiceWorkForm(services.work, {variant.formNUpMenu, variant.layoutTopic, QSize(1200, 680), QSize()}, parent),
      m_trade(std::move(services)), m_variant(std::move(variant))
{
    setObjectName(QString::fromLatin1(m_variant.objectName));
    setWindowTitle(m_variant.caption);
}

TradeReportForm::~TradeReportForm() = default;

// ------------------------------------------------------------------ layout

void TradeReportForm::build(const QList<GridColumn> &columns)
{
    // The order matters: buildFilters creates the filters that wirePickers needs, and the grid
    // must exist before a derived constructor adds its menu.
    reportLayout()->addWidget(buildFilters());
    DBGrid_Work = addReportGrid("DBGrid_Work", columns, ReportFooters::none());
    DBGrid_Work->installEventFilter(this);
    reportLayout()->addWidget(DBGrid_Work, 1);
    reportLayout()->addWidget(buildButtons());
    wirePickers();
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { Bit_F11Click(); });
}

QWidget *TradeReportForm::buildFilters()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(panel);
    auto *dates = new InvoiceDatePair(this);
    MaskDate01 = dates->first();
    MaskDate02 = dates->second();
    dates->setAfterSecond(MaskDate01, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down});
    if (m_variant.checksDates)
        dates->setDateCheck([this](const QString &date) { return dateHolds(date); });
    row->addWidget(dates->panel());
    row->addWidget(buildKinds(panel));
    m_goods = new TradePartyFilter(u"  از يک کالا یا گروه کالا    "_s, u"کالاي خاص"_s,
                                   {"Radio_AllStuff", "Radio_SelStuff", "Ed_NameStuff", "Ed_IdStuff"}, panel);
    m_account = new TradePartyFilter(m_variant.accountTitle, m_variant.accountChosen,
                                     {"Radio_AllAcc", "Radio_SelAcc", "Ed_Name", "Ed_IdAcc"}, panel);
    m_marketer = new TradePartyFilter(m_variant.marketerTitle, u"حساب خاص"_s,
                                      {"Radio_AllSaller", "Radio_SelSaller", "Ed_Saller", "Ed_SallerID"}, panel);
    for (TradePartyFilter *f : {m_goods, m_account, m_marketer})
        row->addWidget(f->box(), 1);
    // Without a title no row radios are created and m_rowRadios keeps its null pointers, which
    // rowKeep allows for.
    if (!m_variant.rowFilter.title.isEmpty())
        row->addWidget(buildRowFilter(panel));
    return panel;
}

QWidget *TradeReportForm::buildKinds(QWidget *parent)
{
    auto *box = new QGroupBox(u"  نوع فاکتور     "_s, parent);
    auto *grid = new QGridLayout(box);
    int at = 0;
    for (const TradeKinds::Kind &k : TradeKinds::all()) {
        QRadioButton *radio = namedRadio(k.radio, k.caption, box);
        // Capturing k by reference is sound because it refers to an element of the static list in
        // TradeKinds::all, which outlives the form.
        connect(radio, &QRadioButton::clicked, this, [this, &k] { kindClicked(k); });
        // Fills downwards, three to a column: the fifth kind, at 4, lands in row 1, column 1. The
        // radios are appended in list order, which tickedKind and tickKind rely on.
        grid->addWidget(radio, at % 3, at / 3);
        m_kindRadios << radio;
        ++at;
    }
    return box;
}

QWidget *TradeReportForm::buildRowFilter(QWidget *parent)
{
    auto *box = new QGroupBox(m_variant.rowFilter.title, parent);
    auto *column = new QVBoxLayout(box);
    const QString captions[] = {u"همه"_s, u"بیشتر از صفر"_s, u"صفر"_s};
    for (int i = 0; i < 3; ++i) {
        m_rowRadios[i] = namedRadio(m_variant.rowFilter.radios[i], captions[i], box);
        connect(m_rowRadios[i], &QRadioButton::clicked, this, [this] { applyRowFilter(); });
        column->addWidget(m_rowRadios[i]);
    }
    // setChecked emits no clicked signal, so applyRowFilter does not run here, where DBGrid_Work
    // is still null.
    m_rowRadios[0]->setChecked(true);
    return box;
}

QWidget *TradeReportForm::buildButtons()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    addButton(row, "Bit_F5", u"نمايش F5"_s, [this] { Bit_F5Click(); });
    addButton(row, "Bit_F11", u"چاپF11"_s, [this] { Bit_F11Click(); });
    addButton(row, "Bit_Exit", u"بستن Esc"_s, [this] { close(); });
    row->addStretch(1);
    return panel;
}

void TradeReportForm::wirePickers()
{
    m_goods->setPicker([this](const QString &keyText) -> std::optional<TradePartyFilter::Picked> {
        if (!m_trade.pickGoods)
            return std::nullopt;
        return m_trade.pickGoods(keyText);
    });
    m_account->setPicker([this](const QString &keyText) -> std::optional<TradePartyFilter::Picked> {
        if (!work().pickAccount)
            return std::nullopt;
        // Read when the picker opens, not when it is wired, so the latest click or run decides the
        // kind.
        const int kind = m_variant.accountPickerOfKind ? WorkStuff_ID : kAnyKind;
        return work().pickAccount(this, kind, m_variant.accountSubLevel, keyText);
    });
    m_marketer->setPicker([this](const QString &keyText) -> std::optional<TradePartyFilter::Picked> {
        if (!work().pickAccount)
            return std::nullopt;
        const TradeKinds::Kind *ticked = tickedKind();
        // Both values are passed because they can differ: after a run refused for lack of the
        // right, WorkStuff_ID is 0 while the radio still names its kind.
        const int side = PaymentListKinds::marketerPickerKind(WorkStuff_ID, ticked ? ticked->kind : 0);
        return work().pickAccount(this, side, kMarketerSubLevel, keyText);
    });
    if (!m_variant.pickRefreshes)
        return;
    // Picking and choosing "all" both end in the hidden id edit, so one signal covers them.
    // Setting an id that is already there emits nothing and starts no run.
    for (TradePartyFilter *f : {m_goods, m_account, m_marketer})
        connect(f->idEdit(), &QLineEdit::textChanged, this, [this] { Bit_F5Click(); });
}

// ------------------------------------------------------------------ show

void TradeReportForm::prepare()
{
    // Without the service the offsets are 1 for the start and 0 for the end. An end offset of 0 or
    // less takes the branch that ignores the variant's date kind.
    const std::pair<qint16, qint16> days =
        work().invoiceDays ? work().invoiceDays() : std::pair<qint16, qint16>{kFirstDaysOf, 0};
    // The dates are set before resetFilters, because its click on a kind radio can run the report
    // in a derived class and that run reads them.
    MaskDate01->setText(defaultStart(days.first, m_variant.dateKind));
    MaskDate02->setText(days.second > 0 ? defaultEnd(days.second, m_variant.dateKind) : defaultEnd(0, kAnyKind));
    {
        // Keeps the resets from starting a run for each emptied id when pickRefreshes is on. The
        // block ends before Bit_F5Click, so later picks are heard again.
        const QSignalBlocker quietGoods(m_goods->idEdit());
        const QSignalBlocker quietAccount(m_account->idEdit());
        const QSignalBlocker quietMarketer(m_marketer->idEdit());
        resetFilters();
    }
    Bit_F5Click();
    MaskDate01->setFocus();
}

void TradeReportForm::resetFilters()
{
    // Both steps work through real clicks: the first reaches the virtual kindClicked, the second
    // empties the edits. Filters come last so that an account brought by an override of
    // kindClicked does not remain.
    tickKind(7);
    for (TradePartyFilter *f : {m_goods, m_account, m_marketer})
        f->chooseAll();
}

void TradeReportForm::finish()
{
    DBGrid_Work->clearSelectedRows();
}

// ------------------------------------------------------------------ kinds

const TradeKinds::Kind *TradeReportForm::tickedKind() const
{
    // Relies on m_kindRadios and TradeKinds::all having the same order. The result is null when no
    // radio is checked, and callers test for that.
    for (qsizetype i = 0; i < m_kindRadios.size(); ++i)
        if (m_kindRadios.at(i)->isChecked())
            return &TradeKinds::all().at(i);
    return nullptr;
}

void TradeReportForm::tickKind(int kind)
{
    for (qsizetype i = 0; i < m_kindRadios.size(); ++i)
        if (TradeKinds::all().at(i).kind == kind)
            m_kindRadios.at(i)->click();
}

void TradeReportForm::kindClicked(const TradeKinds::Kind &kind)
{
    // Set without a rights check; the next Bit_F5Click clears it and admits the kind anew.
    WorkStuff_ID = kind.kind;
}

// ------------------------------------------------------------------ run

// Each failing filter tells its own message, all of them on one press.
bool TradeReportForm::filtersHold(qint64 &goods, qint64 &account, qint64 &marketer) const
{
    struct Check
    {
        TradePartyFilter *filter;
        QString missing;
        qint64 *id;
        bool checked;
    };
    // The goods filter is checked in every variant, the other two only with checksEveryFilter.
    const Check checks[] = {{m_goods, u"کالا را مشخص نمایید"_s, &goods, true},
                            {m_account, u"حساب را مشخص نمایید"_s, &account, m_variant.checksEveryFilter},
                            {m_marketer, u"بازاریاب را مشخص نمایید"_s, &marketer, m_variant.checksEveryFilter}};
    bool hold = true;
    for (const Check &c : checks) {
        *c.id = c.filter->passedId();
        // The id is stored before this test, so an unchecked filter with an empty id simply passes
        // 0, meaning all.
        if (!c.checked || c.filter->holds())
            continue;
        // The loop goes on after a failure, so the remaining ids are still filled and the focus
        // ends on the last failing filter. Without prompts the run is still refused, only
        // silently.
        hold = false;
        if (AccountPrompts *tell = prompts())
            tell->tell(c.missing, u"خطا"_s, u"بازگشت"_s, mtError);
        c.filter->nameEdit()->setFocus();
    }
    return hold;
}

void TradeReportForm::Bit_F5Click()
{
    // Starts from nothing admitted and a closed report, so a run that stops at any later check
    // leaves no kind or rows of the previous one.
    WorkStuff_ID = 0;
    closeReport();
    if (const TradeKinds::Kind *ticked = tickedKind(); ticked && mayReport(ticked->rightsColumn, kReportRight))
        WorkStuff_ID = ticked->kind;
    if (TS4_CanView == kReady && env()) {
        qint64 goods = 0, account = 0, marketer = 0;
        // The order of the tests counts: missing filters are reported even when the kind was not
        // admitted, and parameters is evaluated only with checked ids and a kind above 0.
        if (filtersHold(goods, account, marketer) && WorkStuff_ID > 0
            && openReport(m_variant.procedure, parameters(goods, account, marketer))
            && m_variant.rowFilter.keptAfterShow)
            applyRowFilter();
    }
    // Comes after the row filter, so footer texts set here replace those that rowsFiltered may
    // just have set.
    shown();
}

TradeRowFilter::Keep TradeReportForm::rowKeep() const
{
    // The null tests serve variants without a row filter, which end up keeping all rows.
    if (m_rowRadios[1] && m_rowRadios[1]->isChecked())
        return TradeRowFilter::Keep::AboveZero;
    if (m_rowRadios[2] && m_rowRadios[2]->isChecked())
        return TradeRowFilter::Keep::Zero;
    return TradeRowFilter::Keep::All;
}

void TradeReportForm::applyRowFilter()
{
    if (m_variant.rowFilter.title.isEmpty())
        return;
    // The ticks are dropped first, since the rows they stand on may be hidden by the new filter.
    DBGrid_Work->clearSelectedRows();
    TradeRowFilter::apply(reportTable(), m_variant.rowFilter.field, rowKeep());
    // Moves to the first row that was kept, so the drill-downs start from a visible one.
    if (reportTable().Active())
        reportTable().First();
    rowsFiltered();
}

// ------------------------------------------------------------------ commands

void TradeReportForm::Bit_F11Click()
{
    printGridAsked(DBGrid_Work, printTitle(), false);
}

QString TradeReportForm::exportSheet()
{
    const ExportTexts t = exportTexts();
    return exportGrid(DBGrid_Work, t.sheet, t.heading, t.details);
}

void TradeReportForm::kardex()
{
    // Hands the date range of the form on to the goods ledger, whereas accountReport opens its
    // form with both dates empty. Neither does anything while no report is open.
    if (reportTable().Active())
        openForm(kKardex, u"کاردکس کالا"_s, CurrentRow::whole(reportTable(), u"Id_Stuff"_s), from(), to());
}

void TradeReportForm::accountReport()
{
    if (reportTable().Active())
        openForm(kAccountReport, u"گزارش حساب"_s, CurrentRow::whole(reportTable(), u"Id_Acc"_s), QString(), QString());
}

void TradeReportForm::editAccount()
{
    editRowAccount(reportTable());
}

void TradeReportForm::columnSearch()
{
    searchColumn(DBGrid_Work);
}

// ------------------------------------------------------------------ texts

QString TradeReportForm::from() const
{
    return MaskDate01->text();
}

QString TradeReportForm::to() const
{
    return MaskDate02->text();
}

QString TradeReportForm::rangeText() const
{
    return u"از تاریخ : "_s + from() + u"  تا  "_s + to();
}

QString TradeReportForm::titleWith(const QString &head) const
{
    return head + u"\r\n\r\nاز تاریخ  "_s + from() + u"  تا  "_s + to() + u"\r\n\r\nتاریخ برنامه : "_s + today();
}

QString TradeReportForm::kindCaption() const
{
    // The three kind texts follow the ticked radio, not WorkStuff_ID, and are empty when no radio
    // is ticked.
    const TradeKinds::Kind *ticked = tickedKind();
    return ticked ? ticked->caption : QString();
}

QString TradeReportForm::kindPrintText() const
{
    const TradeKinds::Kind *ticked = tickedKind();
    return ticked ? ticked->printText : QString();
}

QString TradeReportForm::kindExportWord() const
{
    const TradeKinds::Kind *ticked = tickedKind();
    return ticked ? ticked->exportWord : QString();
}

bool TradeReportForm::takeSideAccount(int kind)
{
    // The id text is compared before and after, so the answer does not depend on signals. With 15
    // in the edit, a side account 15 answers false, while no side account empties the edit and
    // answers true.
    const QString before = m_account->idEdit()->text();
    const TradePartyFilter::Picked side =
        m_trade.sideAccount ? m_trade.sideAccount(TradeKinds::sideAccountUnit(kind)) : TradePartyFilter::Picked{};
    if (side.id > 0)
        m_account->choose(side);
    else
        m_account->chooseAll();
    return m_account->idEdit()->text() != before;
}

void TradeReportForm::addSelectionMenu()
{
    addGridMenu("N_SelectAllRow", u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { DBGrid_Work->selectAllRows(); });
    addGridMenu("N_DeselectAllRow", u"لغو انتخاب همه Ctrl+D"_s, [this] { DBGrid_Work->clearSelectedRows(); });
}

QString TradeReportForm::today() const
{
    // Without an environment the title simply carries no date.
    return env() ? env()->details().Tarikh_Main : QString();
}

// ------------------------------------------------------------------ grid menu and keys

void TradeReportForm::addGridMenu(const char *name, const QString &text, std::function<void()> run)
{
    addMenuItem(DBGrid_Work, name, text, std::move(run));
}

void TradeReportForm::addGridKey(int key, Qt::KeyboardModifiers modifiers, std::function<void()> run)
{
    // Keys are tried in the order they were added and the first match ends the search, so a second
    // entry for the same combination would not run.
    m_gridKeys.append({key, modifiers, std::move(run)});
}

bool TradeReportForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid_Work && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Other modifiers, such as the keypad flag, are masked out so they cannot spoil a match.
        // The three kept ones must match exactly: a key registered with Ctrl does not react to
        // Ctrl+Shift.
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        for (const GridKey &k : std::as_const(m_gridKeys))
            if (k.key == key->key() && k.modifiers == mods) {
                k.run();
                // The key is consumed here, so the grid does not also act on it; unmatched keys go
                // on to the base form.
                return true;
            }
    }
    return InvoiceWorkForm::eventFilter(watched, event);
}
