/*
 * Shows the stock of one store or goods group from AV_RemainStuffInStore, for counting, printing
 * and export. A run takes the choice from StoreGroupChoice, loads the rows and then applies the
 * sign filter, which works on the loaded rows alone. The visibility of the whole-unit columns is
 * shared state: the tick box sets it, the layout restored on showing sets the box, and sheetUnits
 * reads it to pick the printed sheet. prepare() fills the dates before the first run.
 */
#include "reports/goods/TForm_ReportStor_4Store.h"

#include "hub/HubEnvironment.h"
#include "platform/widgets/DBGridEh.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/StoreGroupChoice.h"
#include "reports/goods/StoreSummaryColumns.h"
#include "shared/TAppDetail.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

using Sign = StockRowRules::Sign;

const QSize kDesigned(900, 600);
const QSize kLeast(700, 400);
// The first name stands for the pair wherever visibility is read; showWholeUnits sets both.
const QStringList kWholeUnitFields{u"Val02"_s, u"NmUnit02"_s};

QList<GridColumn> countColumns()
{
    using F = GridColumn::Footer;
    using StoreSummaryColumns::of;
    // Ends in the bar that parts the levels of a title, so it forms the top level over all four
    // quantity columns.
    const QString counted = u"موجودی شمارش شده|"_s;
    return {of(u"shakhes"_s, u"کالا|شاخص"_s, 60, F::None),
            of(u"name"_s, u"کالا|نام"_s, 250, F::None),
            of(u"Val02"_s, counted + u"واحد کل|مقدار"_s, 80, F::None),
            of(u"NmUnit02"_s, counted + u"واحد کل|نام"_s, 70, F::None),
            of(u"Val01"_s, counted + u"واحد جزء|مقدار"_s, 80, F::None),
            of(u"NmUnit01"_s, counted + u"واحد جزء|نام"_s, 70, F::None)};
}

} // namespace

TForm_ReportStor_4Store::TForm_ReportStor_4Store(StockReportServices services, QWidget *parent)
    : GoodsReportForm(std::move(services), Design{kFormNUpMenu, kLayoutTopic, kDesigned, kLeast}, u"ID"_s, parent)
{
    setObjectName(u"Form_ReportStor_4Store"_s);
    setWindowTitle(u"انبار گردانی"_s);
    buildUi();
}

TForm_ReportStor_4Store::~TForm_ReportStor_4Store() = default;

// ------------------------------------------------------------------ layout

void TForm_ReportStor_4Store::buildUi()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(panel);
    // buildFilters has to come first, because it creates m_choice, whose carriers are placed in
    // the hidden panel below.
    row->addWidget(buildFilters(panel), 1);
    auto *buttons = new QVBoxLayout;
    Bit_Show = ReportControls::namedButton("Bit_Show", u"نمایش F5"_s, panel);
    Bit_Print = ReportControls::namedButton("Bit_Print", u"چاپ F11"_s, panel);
    Bit_DesignPrint = ReportControls::namedButton("Bit_DesignPrint", u"طراحی برگه"_s, panel);
    Bit_Close = ReportControls::namedButton("Bit_Close", u"بستن Esc"_s, panel);
    for (QPushButton *b : {Bit_Show, Bit_Print, Bit_DesignPrint, Bit_Close})
        buttons->addWidget(b);
    row->addLayout(buttons);
    reportLayout()->addWidget(panel);
    // The dates, the ids and the buttons of the keys lie out of sight.
    auto *hidden = new QWidget(this);
    hidden->setObjectName(u"Panel1"_s);
    auto *carriers = new QHBoxLayout(hidden);
    Bit_F4 = ReportControls::namedButton("Bit_F4", u"جستجو F4"_s, hidden);
    Bit_Kardex = ReportControls::namedButton("Bit_Kardex", u"کاردکس 2Click"_s, hidden);
    Bit_UpDateRemain = ReportControls::namedButton("Bit_UpDateRemain", u"بروزرسانی انبار F6"_s, hidden);
    for (QWidget *w : m_choice->carriers() + QList<QWidget *>{Bit_F4, Bit_Kardex, Bit_UpDateRemain})
        carriers->addWidget(w);
    hidden->hide();
    reportLayout()->addWidget(hidden);
    DBGridEh_Work = addReportGrid("DBGridEh_Work", countColumns(), ReportFooters::none());
    withoutTicks(DBGridEh_Work);
    setGoodsGrid(DBGridEh_Work);
    reportLayout()->addWidget(DBGridEh_Work, 1);
    // Comes after the grid and the hidden buttons, since the menu is attached to the one and
    // clicks the others.
    buildMenu();
    connect(Bit_Show, &QPushButton::clicked, this, [this] { Bit_ShowClick(); });
    connect(Bit_Print, &QPushButton::clicked, this, [this] { print(false); });
    connect(Bit_DesignPrint, &QPushButton::clicked, this, [this] { print(true); });
    connect(Bit_Close, &QPushButton::clicked, this, [this] { close(); });
    connect(Bit_F4, &QPushButton::clicked, this, [this] { searchColumn(); });
    connect(Bit_Kardex, &QPushButton::clicked, this, [this] { openKardex(); });
    connect(Bit_UpDateRemain, &QPushButton::clicked, this, [this] { recomputeStock(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_ShowClick(); });
    addKey(Qt::Key_F6, Qt::NoModifier, [this] { recomputeStock(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { print(false); });
}

QWidget *TForm_ReportStor_4Store::buildFilters(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    // The group picker lists active goods only, whatever the box says.
    m_choice = new StoreGroupChoice(stock(), [] { return 1; }, box);
    // A new store or group runs the report at once, without waiting for F5.
    connect(m_choice, &StoreGroupChoice::changed, this, [this] { Bit_ShowClick(); });
    row->addWidget(m_choice->box());
    auto *signs = new QGroupBox(u"  کالا با مانده    "_s, box);
    auto *column = new QVBoxLayout(signs);
    m_signs = new QButtonGroup(signs);
    const std::pair<const char *, Sign> radios[] = {
        {"Radio_All", Sign::All}, {"Radio_Zero", Sign::Zero}, {"Radio_UpZero", Sign::UpZero},
        {"Radio_DownZero", Sign::DownZero}};
    for (const auto &[name, value] : radios) {
        auto *radio = new QRadioButton(StockRowRules::captionOf(value), signs);
        radio->setObjectName(QString::fromLatin1(name));
        // The button id is the Sign value itself, which lets sign() cast it back. No value may be
        // -1, as QButtonGroup would then assign an id of its own.
        m_signs->addButton(radio, int(value));
        column->addWidget(radio);
    }
    m_signs->button(int(Sign::All))->setChecked(true);
    connect(m_signs, &QButtonGroup::idClicked, this, [this] { applySignFilter(); });
    row->addWidget(signs);
    auto *ticks = new QVBoxLayout;
    RzCheck_Unit02 = ReportControls::namedBox("RzCheck_Unit02", u"واحد کل"_s, box);
    // Ticked before the signal is connected: the grid does not exist yet at this point, and
    // showWholeUnits would reach through a null pointer.
    RzCheck_Unit02->setChecked(true);
    // Nothing is connected to this box here; params() reads it, so a change shows with the next
    // run.
    RzCheck_NoVisableStuff = ReportControls::namedBox("RzCheck_NoVisableStuff", u"نمایش کالاهای غیرفعال"_s, box);
    ticks->addWidget(RzCheck_Unit02);
    ticks->addWidget(RzCheck_NoVisableStuff);
    row->addLayout(ticks);
    connect(RzCheck_Unit02, &QCheckBox::toggled, this, [this](bool on) { showWholeUnits(on); });
    return box;
}

void TForm_ReportStor_4Store::buildMenu()
{
    PopupM_TreeStuff = new QMenu(this);
    PopupM_TreeStuff->setObjectName(u"PopupM_TreeStuff"_s);
    const auto item = [this](const QString &name, const QString &caption, std::function<void()> run) {
        QAction *action = PopupM_TreeStuff->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, std::move(run));
    };
    // Clicking the hidden button works because click() needs it enabled, not visible. A disabled
    // button would make the menu item do nothing.
    item(u"Menu_Search"_s, u"جستجو F4"_s, [this] { Bit_F4->click(); });
    item(u"N_EditStuff"_s, u"ویرایش کالا"_s, [this] { editGoods(); });
    item(u"Menu_Kardex"_s, u"کاردکس کالا"_s, [this] { Bit_Kardex->click(); });
    PopupM_TreeStuff->addSeparator();
    item(u"N_ExportEhGrid2Excel"_s, u"خروجی به اکسل"_s, [this] { exportGrid(); });
    // For a scroll area Qt reports the menu position in viewport coordinates, hence the mapping
    // through viewport() and not through the grid itself.
    DBGridEh_Work->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGridEh_Work, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupM_TreeStuff->popup(DBGridEh_Work->viewport()->mapToGlobal(at)); });
}

// ------------------------------------------------------------------ showing

void TForm_ReportStor_4Store::prepare()
{
    // Without an environment the date edits keep what they hold, and the run still follows.
    if (env()) {
        startEdit()->setText(env()->details().Date4_StartThisYears);
        endEdit()->setText(defaultEnd(0, 0));
    }
    m_choice->reset();
    Bit_ShowClick();
}

// The layout restored on showing decides the whole-unit box.
void TForm_ReportStor_4Store::showEvent(QShowEvent *event)
{
    GoodsReportForm::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimized window
    // returns; the box and the focus are then left as the user had them.
    if (event->spontaneous())
        return;
    bool shown = true;
    for (const GridColumn &c : DBGridEh_Work->gridColumns())
        if (c.FieldName == kWholeUnitFields.first())
            shown = c.Visible;
    // toggled fires only on a change. If the layout hides Val02 while the box is ticked, the box
    // is cleared and showWholeUnits hides NmUnit02 as well.
    RzCheck_Unit02->setChecked(shown);
    endEdit()->setFocus();
}

void TForm_ReportStor_4Store::showWholeUnits(bool shown)
{
    // Works on a copy of the columns and hands the whole list back; nothing but Visible is
    // altered.
    QList<GridColumn> columns = DBGridEh_Work->gridColumns();
    for (GridColumn &c : columns)
        if (kWholeUnitFields.contains(c.FieldName))
            c.Visible = shown;
    DBGridEh_Work->setGridColumns(columns);
}

int TForm_ReportStor_4Store::sheetUnits() const
{
    // Asks the grid, not the tick box, so the sheet follows the columns on screen: 2 with Val02
    // visible, 1 with it hidden.
    for (const GridColumn &c : DBGridEh_Work->gridColumns())
        if (c.FieldName == kWholeUnitFields.first())
            return c.Visible ? 2 : 1;
    return 1;
}

ProcParams TForm_ReportStor_4Store::params(int level, qint64 id) const
{
    const TAppDetail *app = env() ? &env()->details() : nullptr;
    // The visibility parameter is the reverse of the box: ticked to show inactive goods sends 0,
    // unticked sends 1. Without a priceBasis service the price type is 1, and without an
    // environment the year is 0.
    return {{u"@SubStuff"_s, 1},
            {u"@LvStuff"_s, level},
            {u"@IdUpStuff"_s, id},
            {u"@StartDate"_s, startEdit()->text()},
            {u"@EndDate"_s, endEdit()->text()},
            {u"@ID4_TypeFee"_s, stock().priceBasis ? stock().priceBasis() : 1},
            {u"@VisableRow_In"_s, RzCheck_NoVisableStuff->isChecked() ? 0 : 1},
            {u"@YearsID_In"_s, app ? int(app->YearsID) : 0}};
}

// With nothing chosen nothing is queried and the grid stays empty.
void TForm_ReportStor_4Store::Bit_ShowClick()
{
    // The old rows go before anything is checked, so a missing right or choice leaves an empty
    // grid and not figures of an earlier choice.
    closeReport();
    if (TS4_CanView != 11)
        return;
    const StoreGroupChoice::Chosen chosen = m_choice->take();
    // The sign filter is set anew after each successful load, so the radio chosen earlier keeps
    // its effect on the new rows.
    if (chosen.id > 0 && openReport(u"AV_RemainStuffInStore"_s, params(chosen.level, chosen.id)))
        applySignFilter();
}

Sign TForm_ReportStor_4Store::sign() const
{
    // checkedId() is -1 when no radio is checked; qMax turns that into 0 before the cast.
    return Sign(qMax(0, m_signs->checkedId()));
}

// On the rows loaded, every row whatever its kind; every goods item leaves
// them unfiltered.
void TForm_ReportStor_4Store::applySignFilter()
{
    MemoryTable &table = reportTable();
    // With no report open there is nothing to filter; the chosen radio takes effect after the next
    // load.
    if (!table.Active())
        return;
    const Sign chosen = sign();
    if (chosen == Sign::All) {
        table.clearFilter();
        return;
    }
    // The field is looked up once, not for every record. The filter outlives this call, so it
    // captures the index and the sign by value.
    const int stock01 = table.fieldIndex(u"ValuesUnit01_InDate"_s);
    table.setFilter([chosen, stock01](const MemoryTable &t, int record) {
        // The sign is judged by ValuesUnit01_InDate, a field that is not among the grid's columns.
        return StockRowRules::ofSign(chosen, MemoryTable::realNumberOf(t.recordValue(record, stock01)));
    });
}

// The report is not run again: F5 shows the new stock.
void TForm_ReportStor_4Store::recomputeStock()
{
    if (!stock().recomputeStock)
        return;
    // Override cursors form a stack in Qt, so each one set must be restored once; otherwise the
    // wait cursor would stay over the whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    stock().recomputeStock();
    QApplication::restoreOverrideCursor();
}

// ------------------------------------------------------------------ print and export

StockReportServices::PrintTexts TForm_ReportStor_4Store::printTexts() const
{
    StockReportServices::PrintTexts t;
    t.start = startEdit()->text();
    t.end = endEdit()->text();
    t.place = StockRowRules::placeText(m_choice->storeName(), m_choice->groupName());
    t.sign = StockRowRules::signText(sign());
    return t;
}

void TForm_ReportStor_4Store::print(bool design)
{
    // Does nothing without rows or without a print service, for the design button as well as for
    // F11.
    if (!hasRows() || !stock().printSheet)
        return;
    stock().printSheet(sheetUnits(), reportTable(), printTexts(), design);
}

QString TForm_ReportStor_4Store::exportGrid()
{
    const bool store = m_choice->storeChecked();
    const QString place = store ? u"انبار کالا: "_s + m_choice->storeName() : u"سرگروه کالا: "_s + m_choice->groupName();
    // The class name is needed because the exportGrid() declared here hides the base one with
    // parameters. The date is Tarikh_Main from the environment, not the end date of the report,
    // and stays blank without an environment.
    return ReportForm::exportGrid(DBGridEh_Work, u"StoreBalance"_s, place,
                                  u"تاریخ: "_s + (env() ? env()->details().Tarikh_Main : QString()));
}
