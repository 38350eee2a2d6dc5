/*
 * Reports the trade of one kind (purchase, sale or either return) between two dates, narrowed by
 * goods, account group, seller and a least amount. Choosing a kind sets FactorType and proposes
 * the user's account group; Bit_F5Click then checks the rights and filters and opens the rows into
 * the report table, which the grid, ticked totals, row actions and print share. No query runs
 * unless TS4_CanView is 11. The form starts either on the spring dates, waiting for the user, or
 * on an opener's account and dates, with a run at once.
 */
#include "reports/financial/TForm_ReportTaxSeason169.h"

#include "hub/HubEnvironment.h"
#include "hub/documents/EntryHeaderControls.h"
#include "platform/dates/SolarCalendar.h"
#include "platform/money/AmountOutOfRange.h"
#include "platform/money/Money.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/common/ReportColumns.h"
#include "reports/common/ReportControls.h"
#include "reports/financial/TaxSeasonRules.h"
#include "shared/TAppDetail.h"
#include "shared/TextNumberProcedures.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

using namespace Qt::Literals::StringLiterals;

namespace {

// The kinds are sent as @IDInput_In and compared with IDInput_Out of the rows, so they must stay
// the values the procedure works with.
constexpr int kBuy = 7;
constexpr int kSale = 6;
constexpr int kReBuy = 16;
constexpr int kReSale = 15;
constexpr int kReportRight = 4;
// The form asked for by openTurnover; the value equals TForm_ReportAccWithWorkStuff::kFormCode.
constexpr int kTurnover = 255;
// Levels handed to the account picker: the account filter picks at the group level, the seller at
// the posting level.
constexpr int kGroupLevel = 1;
constexpr int kPostingLevel = 0;
const QSize kLeast(900, 500);
const QSize kDesigned(1250, 650);

// The order counts: seasonColumns pairs these fields with its titles by position, and
// fillTickedFooters totals the same fields.
const QStringList &amountFields()
{
    static const QStringList fields{u"SumFeeTrueRow"_s,  u"SumFeeDisCount"_s, u"SumFeeTax"_s,
                                    u"SumllFeePluss"_s, u"SumAllFeeMinus"_s, u"SumFeePure"_s};
    return fields;
}

using ReportColumns::of;

QList<GridColumn> seasonColumns()
{
    using F = GridColumn::Footer;
    QList<GridColumn> out{of(u"NameAcc"_s, u"حساب|نام"_s, 180, F::Count),
                          of(u"MelliCode"_s, u"حساب|شناسه ملی"_s, 100),
                          of(u"EconomyID"_s, u"حساب|شناسه اقتصادی"_s, 100),
                          of(u"CityName"_s, u"نشانی|شهر"_s, 80),
                          of(u"Address01"_s, u"نشانی|خیابان"_s, 160),
                          of(u"PostCode"_s, u"نشانی|شماره پستی"_s, 90),
                          of(u"Tel01"_s, u"تلفن"_s, 90)};
    const QStringList titles{u"بهای  اولیه"_s, u"مبلغ تخفیف"_s, u"مالیات و عوارض"_s,
                             u"اضافات"_s,       u"کسورات"_s,     u"بهای کل (نهایی)"_s};
    // Title i belongs to amount field i: the first goes with SumFeeTrueRow, the sixth with
    // SumFeePure. Both lists must keep the same length and order, or captions would stand over the
    // wrong amounts.
    for (qsizetype i = 0; i < titles.size(); ++i)
        out << of(amountFields()[i], titles[i], 110, F::Sum);
    return out;
}

using ReportControls::namedEdit;

QRadioButton *namedRadio(const char *name, const QString &caption, QWidget *parent)
{
    auto *radio = new QRadioButton(caption, parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

} // namespace

// The base takes services.report before services is moved into m_season, because bases are
// initialised ahead of members.
TForm_ReportTaxSeason169::TForm_ReportTaxSeason169(TaxSeasonServices services, QWidget *parent)
    : ReportForm(services.report, Design{kFormCode, kLayoutTopic, kDesigned, kLeast}, parent),
      m_season(std::move(services))
{
    setObjectName(u"Form_ReportTaxSeason169"_s);
    setWindowTitle(u"معاملات فصلی"_s);
    buildUi();
}

TForm_ReportTaxSeason169::~TForm_ReportTaxSeason169() = default;

// ------------------------------------------------------------------ layout

void TForm_ReportTaxSeason169::buildUi()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(panel);
    row->addWidget(buildKinds(panel));
    row->addWidget(buildFilters(panel), 1);
    reportLayout()->addWidget(panel);
    // The grid must exist before buildMenu and the connections below, which use it.
    DBGrid_Work = addReportGrid("DBGrid_Work", seasonColumns(), ReportFooters::none());
    reportLayout()->addWidget(DBGrid_Work, 1);
    reportLayout()->addWidget(buildButtons());
    buildMenu();
    DBGrid_Work->installEventFilter(this);
    // Totals of the ticked rows are worked out again at each change of the ticks.
    connect(DBGrid_Work->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillTickedFooters(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { print(); });
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F2, Qt::ControlModifier, [this] { editAccount(); });
    addKey(Qt::Key_F5, Qt::ControlModifier, [this] { openTurnover(); });
}

QWidget *TForm_ReportTaxSeason169::buildKinds(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    auto *kinds = new QGroupBox(u"نوع"_s, box);
    auto *kindRow = new QVBoxLayout(kinds);
    const struct
    {
        const char *name;
        QString caption;
        int kind;
    } options[] = {{"Radio_Buy", u"خرید"_s, kBuy},
                   {"Radio_Sale", u"فروش"_s, kSale},
                   {"Radio_ReBuy", u"برگشت .خ"_s, kReBuy},
                   {"Radio_ReSale", u"برگشت. ف"_s, kReSale}};
    for (const auto &o : options) {
        QRadioButton *radio = namedRadio(o.name, o.caption, kinds);
        // The property ties the radio to its kind; kindRadio finds the button by it.
        radio->setProperty("kind", o.kind);
        connect(radio, &QRadioButton::clicked, this, [this, kind = o.kind] { kindClicked(kind); });
        kindRow->addWidget(radio);
        m_kinds << radio;
    }
    MaskDate01 = namedEdit("MaskDate01", box);
    MaskDate02 = namedEdit("MaskDate02", box);
    for (QLineEdit *edit : {MaskDate01, MaskDate02}) {
        // Under this mask text() keeps the slashes, so an empty box reads "//" and not an empty
        // string.
        edit->setInputMask(u"9999/99/99;_"_s);
        edit->setLayoutDirection(Qt::LeftToRight);
    }
    RzCombo4_YearsSeason = new QComboBox(box);
    RzCombo4_YearsSeason->setObjectName(u"RzCombo4_YearsSeason"_s);
    RzCombo4_YearsSeason->addItems(TaxSeasonRules::seasonNames());
    // activated comes from the user's choice and not from setCurrentIndex, so prepare can show an
    // entry without the dates changing. The index is used as the season value, so the names must
    // stand in the order of TaxSeasonRules::Season.
    connect(RzCombo4_YearsSeason, &QComboBox::activated, this, [this](int season) { chooseSeason(season); });
    grid->addWidget(kinds, 0, 0, 4, 1);
    grid->addWidget(new QLabel(u"دوره"_s, box), 0, 1);
    grid->addWidget(RzCombo4_YearsSeason, 0, 2);
    grid->addWidget(new QLabel(u"از تاریخ"_s, box), 1, 1);
    grid->addWidget(MaskDate01, 1, 2);
    grid->addWidget(new QLabel(u"تا تاریخ"_s, box), 2, 1);
    grid->addWidget(MaskDate02, 2, 2);
    return box;
}

QWidget *TForm_ReportTaxSeason169::buildFilters(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    // Builds one filter line, "all" or one chosen thing, and hands the new widgets back through
    // the reference parameters into the members.
    const auto filter = [this, box, grid](int row, const QString &caption, const char *all, const char *chosen,
                                          const QString &chosenCaption, const char *name, const char *id,
                                          QRadioButton *&allRadio, QRadioButton *&chosenRadio, QLineEdit *&nameEdit,
                                          QLineEdit *&idEdit) {
        auto *group = new QGroupBox(caption, box);
        auto *line = new QHBoxLayout(group);
        allRadio = namedRadio(all, u"همه"_s, group);
        chosenRadio = namedRadio(chosen, chosenCaption, group);
        nameEdit = namedEdit(name, group);
        // The name is written by a pick; eventFilter turns keys and clicks on the box into one.
        // The hidden id beside it is what the query reads.
        nameEdit->setReadOnly(true);
        nameEdit->installEventFilter(this);
        idEdit = namedEdit(id, group);
        idEdit->hide();
        line->addWidget(allRadio);
        line->addWidget(chosenRadio);
        line->addWidget(nameEdit, 1);
        grid->addWidget(group, row, 0);
        // Plain pointer copies for the click handler, which is called long after this function has
        // returned.
        QLineEdit *n = nameEdit;
        QLineEdit *i = idEdit;
        // Runs on a click alone, so code that checks the "all" radio has to empty the boxes
        // itself, as prepare and kindClicked do.
        connect(allRadio, &QRadioButton::clicked, this, [n, i] {
            n->clear();
            i->clear();
        });
    };
    filter(0, u"کالا"_s, "Radio_AllStuff", "Radio_SelStuff", u"کالاي خاص"_s, "Ed_NameStuff", "Ed_IDStuff",
           Radio_AllStuff, Radio_SelStuff, Ed_NameStuff, Ed_IDStuff);
    filter(1, u"گروه حساب"_s, "Radio_AllAcc", "Radio_SelAcc", u"گروه خاص"_s, "Ed_NameAcc", "Ed_IdAcc", Radio_AllAcc,
           Radio_SelAcc, Ed_NameAcc, Ed_IdAcc);
    filter(2, u"فروشنده / بازاریاب"_s, "Radio_AllSaller", "Radio_SelSaller", u"حساب خاص"_s, "Ed_Saller",
           "Ed_SallerID", Radio_AllSaller, Radio_SelSaller, Ed_Saller, Ed_SallerID);
    Ed_FilterFee = namedEdit("Ed_FilterFee", box);
    Ed_FilterFee->setMaxLength(15);
    // Commas are accepted beside digits and count towards the 15 characters: "1,500,000" uses nine
    // of them.
    Ed_FilterFee->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9,]{0,15}"_s), Ed_FilterFee));
    Ed_FilterFee->setText(u"0"_s);
    Ed_FilterFee->installEventFilter(this);
    // Holds the value sent as @Ts4SumWorkStuff2Acc_In; an empty box is sent as 0.
    Ed_Ts4SumWorkStuff2Acc = namedEdit("Ed_Ts4SumWorkStuff2Acc", box);
    Ed_Ts4SumWorkStuff2Acc->hide();
    // Receives the description the account picker writes, which this form does not show.
    Ed_Free = namedEdit("Ed_Free", box);
    Ed_Free->hide();
    auto *fee = new QHBoxLayout;
    fee->addWidget(new QLabel(u"حداقل مبلغ نهایی"_s, box));
    fee->addWidget(Ed_FilterFee);
    grid->addLayout(fee, 3, 0);
    return box;
}

QWidget *TForm_ReportTaxSeason169::buildButtons()
{
    return buttonPanel({{"Bit_F5", u"نمايش F5"_s, [this] { Bit_F5Click(); }},
                        {"Bit_F11", u"چاپF11"_s, [this] { print(); }},
                        {"Bit_Exit", u"بستن Esc"_s, [this] { close(); }}});
}

void TForm_ReportTaxSeason169::buildMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(u"PopupMenu_Work"_s);
    // The key names in the captions are plain text; the actions get no shortcut here. The keys are
    // bound in buildUi or handled in eventFilter.
    const auto item = [this, menu](const QString &name, const QString &text, std::function<void()> run) {
        QAction *a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, std::move(run));
    };
    item(u"N_EditAcc"_s, u"ویرایش حساب Ctrl+F2"_s, [this] { editAccount(); });
    item(u"N_ReportAcc"_s, u"گردش این حساب Ctrl+F5"_s, [this] { openTurnover(); });
    item(u"N_Search"_s, u"جستجو F4"_s, [this] {
        // Searching needs an open report and a grid that has a search panel; otherwise the item
        // does nothing.
        if (reportTable().Active() && DBGrid_Work->searchPanel())
            DBGrid_Work->searchPanel()->setFocus();
    });
    item(u"N_SelectAllRow"_s, u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { DBGrid_Work->selectAllRows(); });
    item(u"N_DeselectAllRow"_s, u"لغو انتخاب همه Ctrl+D"_s, [this] { DBGrid_Work->clearSelectedRows(); });
    item(u"N_ExportEhGrid2Excel"_s, u"خروجی جدول به اکسل"_s, [this] { exportGrid(); });
    // The request signal used below is sent under this policy alone. Its position is in viewport
    // coordinates, hence the mapping through the viewport.
    DBGrid_Work->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid_Work, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &at) { menu->popup(DBGrid_Work->viewport()->mapToGlobal(at)); });
}

// ------------------------------------------------------------------ show

void TForm_ReportTaxSeason169::prepare()
{
    for (QLineEdit *e : {Ed_NameStuff, Ed_IDStuff, Ed_NameAcc, Ed_IdAcc, Ed_Saller, Ed_SallerID})
        e->clear();
    // setChecked does not send clicked, so the boxes are emptied separately above.
    for (QRadioButton *r : {Radio_AllStuff, Radio_AllAcc, Radio_AllSaller})
        r->setChecked(true);
    // Purchase, then sale: the form starts on sale with the user's sale group.
    for (const int kind : {kBuy, kSale}) {
        // Checking the radio from code sends no clicked signal, so kindClicked is called by hand.
        // Sale comes last and leaves FactorType at 6.
        kindRadio(kind)->setChecked(true);
        kindClicked(kind);
    }
    // Even where it stops before the query, this closes the report of the last showing and drops
    // its column filters.
    Bit_F5Click();
    if (!openedForAccount()) {
        RzCombo4_YearsSeason->setCurrentIndex(TaxSeasonRules::Spring);
        // Fills in the dates without running; the user starts the report.
        chooseSeason(TaxSeasonRules::Spring);
        return;
    }
    const qint64 account = objectPassed();
    // Must follow the loop above, because kindClicked writes the user's own group into the same
    // boxes.
    Radio_SelAcc->setChecked(true);
    Ed_IdAcc->setText(QString::number(account));
    Ed_NameAcc->setText(m_season.accountName ? m_season.accountName(account) : QString());
    // Remembered so that leaving the account box without a new pick does not count as a change in
    // eventFilter.
    m_enteredAccount = Ed_IdAcc->text();
    MaskDate01->setText(passedStart());
    MaskDate02->setText(passedEnd());
    // Only shows the whole year in the list; the opener's dates set above stay.
    RzCombo4_YearsSeason->setCurrentIndex(TaxSeasonRules::Year);
    // Opens the gate in Bit_F5Click, so it must come before the call.
    TS4_CanView = 11;
    Bit_F5Click();
}

void TForm_ReportTaxSeason169::finish()
{
    // Ticks do not carry over to the next showing.
    DBGrid_Work->clearSelectedRows();
}

// Asks the Ed_IDObject box each time and keeps no flag of its own. A missing box, an empty text or
// "0" means no account, which is how eventFilter can end this state by writing "0".
bool TForm_ReportTaxSeason169::openedForAccount() const
{
    const auto *edit = findChild<QLineEdit *>(u"Ed_IDObject"_s);
    const QString text = edit ? edit->text().trimmed() : QString();
    return !text.isEmpty() && text != u"0"_s;
}

// Returns null for a kind without a button; a kind read from the rows must be tested for that, as
// followFirstRowKind does.
QRadioButton *TForm_ReportTaxSeason169::kindRadio(int kind) const
{
    for (QRadioButton *r : m_kinds)
        if (r->property("kind").toInt() == kind)
            return r;
    return nullptr;
}

// Finds the unit of the other party for the kind and proposes the account the user has for it, or
// "all" when there is none. A group chosen earlier is replaced. FactorType is what the next run
// and the seller picker go by; nothing is run here.
void TForm_ReportTaxSeason169::kindClicked(int kind)
{
    InpUnitCode_4AccAuto = unsigned(TaxSeasonRules::counterpartyUnitOf(kind));
    const TaxSeasonServices::Pick group =
        m_season.userAccountOf ? m_season.userAccountOf(int(InpUnitCode_4AccAuto)) : TaxSeasonServices::Pick{};
    if (group.id > 0) {
        Radio_SelAcc->setChecked(true);
        Ed_IdAcc->setText(QString::number(group.id));
        Ed_NameAcc->setText(group.name);
    } else {
        Radio_AllAcc->setChecked(true);
        Ed_IdAcc->clear();
        Ed_NameAcc->clear();
    }
    FactorType = unsigned(kind);
}

void TForm_ReportTaxSeason169::chooseSeason(int season)
{
    // An opener's dates are not overwritten by a season, and without the environment the start of
    // the year is not known.
    if (openedForAccount() || !env())
        return;
    const TaxSeasonRules::Range range =
        TaxSeasonRules::rangeOf(TaxSeasonRules::Season(season), env()->details().Date4_StartThisYears);
    MaskDate01->setText(range.from);
    MaskDate02->setText(range.to);
}

// ------------------------------------------------------------------ run

void TForm_ReportTaxSeason169::Bit_F5Click()
{
    const qint64 least = TaxSeasonRules::minimumOf(Ed_FilterFee->text());
    // The old rows go before the checks, so a refused run leaves an empty grid and not rows of
    // other filters.
    closeReport();
    DBGrid_Work->dataModel()->clearFilters();
    DBGrid_Work->dataModel()->setTickedFooterTextOf(u"NameAcc"_s, u"0"_s);
    if (TS4_CanView != 11 || !env())
        return;
    // The kind doubles as the permission: without a rights column or the right itself it becomes 0
    // and the run ends below. Sale is sent as 6 when permitted.
    const QString rights = TaxSeasonRules::rightsColumnOf(int(FactorType));
    const int kind = !rights.isEmpty() && mayReport(rights, kReportRight) ? int(FactorType) : 0;
    // The filters are tested first, so a missing choice is reported even when the right is missing
    // too.
    if (!filtersChosen() || kind == 0)
        return;
    // A filter on "all" is sent as 0, whatever its id box still holds.
    const ProcParams params{{u"@IDStuff_In"_s, Radio_AllStuff->isChecked() ? 0 : Ed_IDStuff->text().toLongLong()},
                            {u"@IDAcc_In"_s, Radio_AllAcc->isChecked() ? 0 : Ed_IdAcc->text().toLongLong()},
                            {u"@IDInput_In"_s, kind},
                            {u"@IDSaller_In"_s, Radio_AllSaller->isChecked() ? 0 : Ed_SallerID->text().toLongLong()},
                            {u"@Date01_In"_s, MaskDate01->text()},
                            {u"@Date02_In"_s, MaskDate02->text()},
                            {u"@Ts4SumWorkStuff2Acc_In"_s, Ed_Ts4SumWorkStuff2Acc->text().toInt()},
                            {u"@YearsID_In"_s, int(env()->details().YearsID)}};
    if (!openReport(u"AV_TaxSeason169"_s, params))
        return;
    // Comes before the amount filter, so the kind is read from the first row found even if that
    // row is then hidden.
    if (openedForAccount())
        followFirstRowKind();
    if (least > 0) {
        MemoryTable &table = reportTable();
        const int payable = table.fieldIndex(u"SumFeePure"_s);
        // Both values are captured by copy, since the filter is used after this method has
        // returned. With a minimum of 1000000, a row of 999999 is hidden and one of 1000000 stays.
        // A minimum of 0 sets no filter.
        table.setFilter([payable, least](const MemoryTable &t, int record) {
            return t.recordWhole(record, payable) >= least;
        });
    }
}

// A filter is complete when "all" is checked or its id is filled. The checks go account, goods,
// seller and stop at the first gap, so the user gets one message and the focus lands in the box to
// fill.
bool TForm_ReportTaxSeason169::filtersChosen()
{
    const struct
    {
        QRadioButton *all;
        QLineEdit *id;
        QLineEdit *name;
        QString message;
    } checks[] = {{Radio_AllAcc, Ed_IdAcc, Ed_NameAcc, u"حساب را مشخص نمایید"_s},
                  {Radio_AllStuff, Ed_IDStuff, Ed_NameStuff, u"کالا را مشخص نمایید"_s},
                  {Radio_AllSaller, Ed_SallerID, Ed_Saller, u"بازاریاب را مشخص نمایید"_s}};
    for (const auto &c : checks) {
        if (c.all->isChecked() || !c.id->text().trimmed().isEmpty())
            continue;
        if (m_season.tell)
            m_season.tell(c.message, u"خطا"_s, u"بازگشت"_s);
        c.name->setFocus();
        return false;
    }
    return true;
}

// Opened for an account, the kind follows what the report found.
void TForm_ReportTaxSeason169::followFirstRowKind()
{
    // Reads the first row alone; an empty report leaves the kind as it was.
    const MemoryTable &table = reportTable();
    if (table.IsEmpty())
        return;
    const int kind = table.valueAt(0, table.fieldIndex(u"IDInput_Out"_s)).toInt();
    QRadioButton *radio = kindRadio(kind);
    // Stops for a kind without a button, and when the kind is already checked, so the account
    // group is not proposed afresh without need.
    if (!radio || radio->isChecked())
        return;
    radio->setChecked(true);
    // Sets FactorType to the kind found, for the next run; the rows on show are not read again.
    kindClicked(kind);
}

void TForm_ReportTaxSeason169::fillTickedFooters()
{
    DataGridModel *model = DBGrid_Work->dataModel();
    const QList<int> recNos = DBGrid_Work->selectedRecNos();
    // Emptied first, so that amounts of an earlier set of ticks do not stay when nothing is ticked
    // now.
    model->clearTickedFooterTexts();
    model->setTickedFooterTextOf(u"NameAcc"_s, QString::number(recNos.size()));
    if (recNos.isEmpty() || !reportTable().Active())
        return;
    const MemoryTable &table = reportTable();
    // A total beyond 64 bits ends the whole loop: fields already done keep their totals, the
    // failing one and those after it stay blank, and the error is reported.
    try {
        for (const QString &field : amountFields()) {
            qint64 sum = 0;
            // Record numbers start at 1 and table positions at 0, so record 1 is read at position
            // 0 in the sum below.
            const int f = table.fieldIndex(field);
            for (int recNo : recNos)
                sum = Money::require(Money::add(sum, MemoryTable::wholeNumberOf(table.valueAt(recNo - 1, f))));
            model->setTickedFooterTextOf(field, TextNumberProcedures::PRO_Bakhsh_Text(QString::number(sum)));
        }
    } catch (const AmountOutOfRange &e) {
        reportError(e, true, u"The ticked rows' totals leave the 64-bit range"_s);
    }
}

qint64 TForm_ReportTaxSeason169::rowAccount() const
{
    const MemoryTable &table = reportTable();
    // 0 stands for "no row"; editAccount and openTurnover do nothing for it.
    if (!table.Active() || table.IsEmpty())
        return 0;
    return MemoryTable::wholeNumberOf(table.value(u"Id_Acc"_s));
}

void TForm_ReportTaxSeason169::editAccount()
{
    const qint64 account = rowAccount();
    if (account > 0 && m_season.editAccount)
        m_season.editAccount(quint32(account));
}

void TForm_ReportTaxSeason169::openTurnover()
{
    const qint64 account = rowAccount();
    if (account <= 0 || !services().route)
        return;
    // The request carries this form's dates, so the turnover is asked for the same period as the
    // row it was opened from.
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = kTurnover;
    request.FormCaption = u"گزارش حساب"_s;
    request.IDObject_4Work = int(account);
    request.StartDate_4Work = MaskDate01->text();
    request.EndDate_4Work = MaskDate02->text();
    services().route(request);
}

// ------------------------------------------------------------------ print and export

QString TForm_ReportTaxSeason169::printTitle() const
{
    TaxSeasonRules::TitleParts p;
    // Returns set neither flag; purchase and sale cannot both be set, as the radios share one
    // group.
    p.purchase = kindRadio(kBuy)->isChecked();
    p.sale = kindRadio(kSale)->isChecked();
    p.season = RzCombo4_YearsSeason->currentText();
    p.from = MaskDate01->text();
    p.to = MaskDate02->text();
    p.today = SolarCalendar::format(SolarCalendar::today());
    return TaxSeasonRules::printTitleOf(p);
}

void TForm_ReportTaxSeason169::print()
{
    // The question comes last in the chain, so the user is not asked about an empty report.
    // Without the ask service nothing is printed.
    if (!reportTable().Active() || reportTable().IsEmpty() || !m_season.ask
        || !m_season.ask(u"گزارش چاپ شود"_s, u"چاپ"_s))
        return;
    // The message appears when the print service reports failure; with no print service the call
    // ends silently.
    if (m_season.printGrid && !m_season.printGrid(DBGrid_Work, printTitle()) && m_season.tell)
        m_season.tell(u"خطا در فراخوانی چاپگر"_s + QChar(13) + u"درست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s,
                      u"بازگشت"_s);
}

QString TForm_ReportTaxSeason169::exportGrid()
{
    // The dates in the heading come from the boxes as they are at export time.
    return ReportForm::exportGrid(DBGrid_Work, u"TaxSeason169_"_s, windowTitle(),
                                  u"از تاریخ : "_s + MaskDate01->text() + u"  تا  "_s + MaskDate02->text());
}

// ------------------------------------------------------------------ pickers and keys

void TForm_ReportTaxSeason169::pick(QLineEdit *nameEdit, int key, const QString &keyText)
{
    if (nameEdit == Ed_NameStuff) {
        // The radio is switched even if nothing gets picked; filtersChosen then asks for the goods
        // until an id is there or "all" is checked.
        Radio_SelStuff->setChecked(true);
        const TaxSeasonServices::Pick goods = m_season.pickGoods ? m_season.pickGoods(keyText) : TaxSeasonServices::Pick{};
        // Without a pick the id is not positive, and the earlier goods stay in the boxes.
        if (goods.id > 0) {
            Ed_IDStuff->setText(QString::number(goods.id));
            Ed_NameStuff->setText(goods.name);
        }
        return;
    }
    const bool seller = nameEdit == Ed_Saller;
    (seller ? Radio_SelSaller : Radio_SelAcc)->setChecked(true);
    // Goods come back as a value, while the account picker writes its choice straight into the
    // boxes named here. The id box decides which filter it fills.
    HeaderLookupTarget t;
    t.Ed_IdAcc = seller ? Ed_SallerID : Ed_IdAcc;
    t.Ed_Name = nameEdit;
    t.Edt_DescAcc = Ed_Free;
    t.PriorObj = MaskDate01;
    t.NextObj = nameEdit;
    // The kind of seller looked for depends on the trade kind in force; the group filter sends 0.
    t.kindCode = seller ? TaxSeasonRules::sellerKindOf(int(FactorType)) : 0;
    showAccountPicker(t, seller ? kPostingLevel : kGroupLevel, key, keyText, 0, false);
}

bool TForm_ReportTaxSeason169::eventFilter(QObject *watched, QEvent *event)
{
    // Null for the grid and other objects that are not line edits, so none of the box tests below
    // holds for them.
    auto *edit = qobject_cast<QLineEdit *>(watched);
    const bool nameBox = edit == Ed_NameStuff || edit == Ed_NameAcc || edit == Ed_Saller;
    // While the box is being edited it shows the bare number; leaving it brings back the formatted
    // text. Neither branch ends the event, so the edit still handles its focus.
    if (edit == Ed_FilterFee && event->type() == QEvent::FocusIn)
        Ed_FilterFee->setText(QString::number(TaxSeasonRules::minimumOf(Ed_FilterFee->text())));
    if (edit == Ed_FilterFee && event->type() == QEvent::FocusOut)
        Ed_FilterFee->setText(
            TextNumberProcedures::PRO_Bakhsh_Text(QString::number(TaxSeasonRules::minimumOf(Ed_FilterFee->text()))));
    // The id on entry is kept to be compared with the id on leaving.
    if (edit == Ed_NameAcc && event->type() == QEvent::FocusIn)
        m_enteredAccount = Ed_IdAcc->text();
    // Another group picked: the report is no longer the opener's account's.
    if (edit == Ed_NameAcc && event->type() == QEvent::FocusOut && Ed_IdAcc->text() != m_enteredAccount) {
        // From here openedForAccount is false: the season list sets the dates again, and a run no
        // longer changes the kind.
        if (auto *object = findChild<QLineEdit *>(u"Ed_IDObject"_s))
            object->setText(u"0"_s);
        Ed_Ts4SumWorkStuff2Acc->setText(u"0"_s);
    }
    // Entering a name box chooses its filter even before a pick, so stepping through it makes an
    // id necessary until "all" is checked again.
    if (nameBox && event->type() == QEvent::FocusIn)
        (edit == Ed_NameStuff ? Radio_SelStuff : edit == Ed_NameAcc ? Radio_SelAcc : Radio_SelSaller)->setChecked(true);
    if (nameBox && event->type() == QEvent::MouseButtonPress) {
        pick(edit, Qt::Key_0, QString());
        return true;
    }
    if (nameBox && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Tab, Enter and Space carry white space at most, which trims to nothing, so they do not
        // open the picker. Backspace is named so that it opens it whatever text the key carries.
        const bool opens = key->key() == Qt::Key_Backspace || !key->text().trimmed().isEmpty();
        // Combinations with Ctrl or Alt are passed on, so they do not count as typed text.
        if (opens && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            pick(edit, key->key(), key->text().trimmed());
            return true;
        }
    }
    if (watched == DBGrid_Work && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Taken before the grid sees the key, so Ctrl+A ticks the rows instead of running the
        // view's own select-all. The modifiers must match exactly: Ctrl+Shift+A goes through.
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_A) {
            DBGrid_Work->selectAllRows();
            return true;
        }
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_D) {
            DBGrid_Work->clearSelectedRows();
            return true;
        }
    }
    return ReportForm::eventFilter(watched, event);
}
