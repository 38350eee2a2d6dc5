/*
 * Reports the stock and stock value of one chosen store or goods group up to a date.
 * Bit_ShowClick() is the centre: it closes the old rows, takes the choice, runs the procedure with
 * params() and then filters the loaded rows by the sign of their stock. A new choice or price
 * basis runs the query again, while a new sign only filters again. Printing and export work on
 * what is loaded and read their headings from the same controls. While building, the choice must
 * exist before its hidden carriers, and the grid before its menu.
 */
#include "reports/goods/TForm_ReportRemainStorStuff.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/StockCellLook.h"
#include "reports/goods/StockValueFigures.h"
#include "reports/goods/StoreGroupChoice.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

using Sign = StockRowRules::Sign;

const QSize kLeast(825, 500);
const QSize kDesigned(1200, 700);
// Counted from 0, this is MinStoreUnit01: three goods columns, three of the whole unit, three of
// the single unit, then the minimum. Moving a column in stockColumns() means changing this number.
constexpr int kQuantityColumn = 9;

// An amount gets thousands grouping and a sum gets a footer. Prices of one unit are amounts
// without a sum, because adding up prices of different goods says nothing; their row totals have
// both.
GridColumn column(const QString &field, const QString &title, int width, bool sum = false, bool amount = false)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    if (amount)
        c.DisplayFormat = u"###,"_s;
    if (sum)
        c.FooterKind = GridColumn::Footer::Sum;
    return c;
}

// The 19 columns, numbered from 0 as the highlighting and the formats name
// them.
QList<GridColumn> stockColumns(const QString &quantityFormat)
{
    QList<GridColumn> out{
        column(u"shakhes"_s, u"کالا|شاخص"_s, 60),
        column(u"name"_s, u"کالا|نام"_s, 200),
        column(u"code"_s, u"کالا|کد"_s, 70),
        column(u"FirstStoreUnit02"_s, u"واحد کل|موجودی|اول دوره"_s, 70, true),
        column(u"ValuesUnit02_InDate"_s, u"واحد کل|موجودی|این تاریخ"_s, 70, true),
        column(u"NmUnit02"_s, u"واحد کل|نام"_s, 60),
        column(u"FirstStoreUnit01"_s, u"واحد جز|موجودی|اول دوره"_s, 70, true),
        column(u"ValuesUnit01_InDate"_s, u"واحد جز|موجودی|این تاریخ"_s, 70, true),
        column(u"NmUnit01"_s, u"واحد جز|نام"_s, 60),
        column(u"MinStoreUnit01"_s, u"واحد جز|کمترین موجودی"_s, 70),
        column(u"MaxStoreUnit01"_s, u"واحد جز|بیشترین موجودی"_s, 70),
        column(u"AvgFee_Float"_s, u"میانگین خرید|مبلغ"_s, 90, false, true),
        column(u"AllFeeRow"_s, u"میانگین خرید|جمع کل"_s, 100, true, true),
        column(u"LastFeeBuy"_s, u"آخرین خرید|مبلغ"_s, 90, false, true),
        column(u"AllLastFeeBuy"_s, u"آخرین خرید|جمع"_s, 100, true, true),
        column(u"FeeLv01"_s, u"فروش یک|مبلغ"_s, 90, false, true),
        column(u"AllFeeLv01"_s, u"فروش یک|جمع کل"_s, 100, true, true),
        column(u"FeeLv02"_s, u"فروش دو|مبلغ"_s, 90, false, true),
        column(u"AllFeeLv02"_s, u"فروش دو|جمع کل"_s, 100, true, true)};
    // Replaces the format of the minimum stock alone; applyQuantityFormat() later finds the same
    // column by its field name.
    out[kQuantityColumn].DisplayFormat = quantityFormat;
    return out;
}

ReportFooters stockFooters()
{
    ReportFooters f;
    f.labelField = u"name"_s;
    f.selectionCaption.clear();
    f.sideField.clear();
    f.amountField.clear();
    return f;
}

QRadioButton *namedRadio(const char *name, const QString &caption, QWidget *parent)
{
    auto *radio = new QRadioButton(caption, parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

} // namespace

// The form number is also given as the layout topic, so changing it changes both.
TForm_ReportRemainStorStuff::TForm_ReportRemainStorStuff(StockReportServices services, QWidget *parent)
    : GoodsReportForm(std::move(services), Design{kFormNUpMenu, kFormNUpMenu, kDesigned, kLeast}, u"ID"_s, parent)
{
    setObjectName(u"Form_ReportRemainStorStuff"_s);
    setWindowTitle(u"گزارش موجودی کالا"_s);
    buildUi();
}

TForm_ReportRemainStorStuff::~TForm_ReportRemainStorStuff() = default;

// ------------------------------------------------------------------ layout

void TForm_ReportRemainStorStuff::buildUi()
{
    // buildChoice() runs first because it creates m_choice, which buildCarriers() dereferences
    // further down.
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(Panel_Work);
    row->addWidget(buildChoice(Panel_Work));
    row->addWidget(buildSigns(Panel_Work));
    row->addWidget(buildBases(Panel_Work));
    row->addWidget(buildButtons(Panel_Work));
    reportLayout()->addWidget(Panel_Work);
    reportLayout()->addWidget(buildCarriers());
    DBGridEh_Work = addReportGrid("DBGridEh_Work", stockColumns(u"###,"_s), stockFooters());
    // The delegate's rule is given the present stock in both units. The grid is its parent, since
    // Qt's views do not own their delegates.
    DBGridEh_Work->setItemDelegate(
        new GridRowDelegate(StockCellLook::rule(u"ValuesUnit01_InDate"_s, u"ValuesUnit02_InDate"_s), DBGridEh_Work));
    setGoodsGrid(DBGridEh_Work);
    // Routes the grid's keys through eventFilter(), which swallows most of them.
    DBGridEh_Work->installEventFilter(this);
    reportLayout()->addWidget(DBGridEh_Work, 1);
    buildMenu();
    connect(DBGridEh_Work, &QAbstractItemView::doubleClicked, this, [this] { openKardex(); });
    // The three keys call the same methods as the visible buttons, so key and button cannot behave
    // differently.
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_ShowClick(); });
    addKey(Qt::Key_F6, Qt::NoModifier, [this] { recomputeStock(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { print(false); });
}

QWidget *TForm_ReportRemainStorStuff::buildChoice(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    addDateEdits(grid, u"تاریخ"_s);
    // The period begins where prepare() sets it, at the start of the year; only the end can be
    // typed.
    startEdit()->setReadOnly(true);
    // The lambda reads the check box when it is called, not when it is made. The box is created
    // just below, so nothing may call it before then.
    m_choice = new StoreGroupChoice(stock(), [this] { return RzCheck_NoVisableStuff->isChecked() ? 0 : 1; }, box);
    connect(m_choice, &StoreGroupChoice::changed, this, [this] { Bit_ShowClick(); });
    grid->addWidget(m_choice->box(), 1, 0, 1, 4);
    // Ticking the box starts no query here; the new value counts from the next show, when params()
    // reads it.
    RzCheck_NoVisableStuff = ReportControls::namedBox("RzCheck_NoVisableStuff", u"کالاهای غیرفعال"_s, box);
    grid->addWidget(RzCheck_NoVisableStuff, 2, 0, 1, 4);
    return box;
}

QGroupBox *TForm_ReportRemainStorStuff::buildSigns(QWidget *parent)
{
    auto *group = new QGroupBox(u"  کالا با مانده    "_s, parent);
    auto *column = new QVBoxLayout(group);
    // Each radio's id is its Sign value, which lets sign() cast the checked id straight back. Sign
    // values must not be negative, because Qt uses -1 for no button.
    m_signs = new QButtonGroup(group);
    const std::pair<const char *, Sign> radios[] = {
        {"Radio_All", Sign::All}, {"Radio_Zero", Sign::Zero}, {"Radio_UpZero", Sign::UpZero},
        {"Radio_DownZero", Sign::DownZero}};
    for (const auto &[name, sign] : radios) {
        QRadioButton *radio = namedRadio(name, StockRowRules::captionOf(sign), group);
        m_signs->addButton(radio, int(sign));
        column->addWidget(radio);
    }
    // idClicked comes from clicks and not from setChecked(), so prepare() can preset a radio
    // without filtering a table that is not loaded yet.
    connect(m_signs, &QButtonGroup::idClicked, this, [this] { PRO_FilterReport(); });
    return group;
}

QGroupBox *TForm_ReportRemainStorStuff::buildBases(QWidget *parent)
{
    auto *group = new QGroupBox(u"  نمایش بهای کالا با تاثیر    "_s, parent);
    auto *column = new QVBoxLayout(group);
    m_bases = new QButtonGroup(group);
    const std::pair<const char *, QString> radios[] = {
        {"Radio_FeeOnly", u"بهای فاکتور"_s},
        {"Radio_DisCount", u"تخفیف فاکتور"_s},
        {"Radio_DisCountTax", u"تخفیف و مالیات فاکتور"_s},
        {"Radio_DisCountMinusPluss", u"تخفیف،اضافات باکسورات فاکتور"_s},
        {"Radio_DisCountTaxMinusPluss", u"تخفیف، مالیات و اضافات با کسورات"_s}};
    // The ids count up from 1 in the order of the list and are sent to the procedure as
    // @ID4_TypeFee. Discount with tax stands third and so sends 3; reordering the list would
    // change what each caption asks for.
    int value = 1;
    for (const auto &[name, caption] : radios) {
        QRadioButton *radio = namedRadio(name, caption, group);
        m_bases->addButton(radio, value++);
        column->addWidget(radio);
    }
    m_bases->button(1)->setChecked(true);
    // The procedure receives the basis, so a change needs a new query, unlike the sign, which is
    // applied to rows already loaded.
    connect(m_bases, &QButtonGroup::idClicked, this, [this] { Bit_ShowClick(); });
    return group;
}

QWidget *TForm_ReportRemainStorStuff::buildButtons(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    Bit_Show = ReportControls::namedButton("Bit_Show", u"نمایش F5"_s, box);
    Bit_UpDateRemain = ReportControls::namedButton("Bit_UpDateRemain", u"بروزرسانی F6"_s, box);
    Bit_Print = ReportControls::namedButton("Bit_Print", u"چاپ F11"_s, box);
    Bit_DesignPrint = ReportControls::namedButton("Bit_DesignPrint", u"طراحی برگه"_s, box);
    Bit_Close = ReportControls::namedButton("Bit_Close", u"بستن Esc"_s, box);
    for (QPushButton *b : {Bit_Show, Bit_UpDateRemain, Bit_Print, Bit_DesignPrint, Bit_Close})
        column->addWidget(b);
    connect(Bit_Show, &QPushButton::clicked, this, [this] { Bit_ShowClick(); });
    connect(Bit_UpDateRemain, &QPushButton::clicked, this, [this] { recomputeStock(); });
    // The flag tells print() whether to print (false) or to open the sheet's design (true).
    connect(Bit_Print, &QPushButton::clicked, this, [this] { print(false); });
    connect(Bit_DesignPrint, &QPushButton::clicked, this, [this] { print(true); });
    connect(Bit_Close, &QPushButton::clicked, this, [this] { close(); });
    return box;
}

// The hidden edits the pickers write and the hidden buttons of the menu.
QWidget *TForm_ReportRemainStorStuff::buildCarriers()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Carriers"_s);
    auto *row = new QHBoxLayout(panel);
    Bit_F4 = ReportControls::namedButton("Bit_F4", u"جستجو F4"_s, panel);
    Bit_Kardex = ReportControls::namedButton("Bit_Kardex", u"کاردکس 2Click"_s, panel);
    // Adding the choice's own edits to this row makes them children of the panel, so hiding the
    // panel hides them too.
    for (QWidget *w : m_choice->carriers() + QList<QWidget *>{Bit_F4, Bit_Kardex})
        row->addWidget(w);
    connect(Bit_F4, &QPushButton::clicked, this, [this] { searchColumn(); });
    connect(Bit_Kardex, &QPushButton::clicked, this, [this] { openKardex(); });
    panel->hide();
    return panel;
}

void TForm_ReportRemainStorStuff::buildMenu()
{
    PopupM_TreeStuff = new QMenu(this);
    PopupM_TreeStuff->setObjectName(u"PopupM_TreeStuff"_s);
    // Every entry gets an object name and runs its action with this form as context, so the
    // connection ends with the form.
    const auto item = [this](const QString &name, const QString &caption, std::function<void()> run) {
        QAction *action = PopupM_TreeStuff->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, std::move(run));
    };
    // Search and kardex go through the hidden buttons, leaving one route for menu and button.
    item(u"Menu_Search"_s, u"جستجو F4"_s, [this] { Bit_F4->click(); });
    item(u"N1"_s, u"ویرایش کالا"_s, [this] { editGoods(); });
    item(u"Menu_Kardex"_s, u"کاردکس کالا"_s, [this] { Bit_Kardex->click(); });
    PopupM_TreeStuff->addSeparator();
    item(u"N_Collapse"_s, u"بستن همه گره ها"_s, [this] { DBGridEh_Work->dataModel()->collapseAll(); });
    item(u"N_Expand"_s, u"باز کردن همه گره ها"_s, [this] { DBGridEh_Work->dataModel()->expandAll(); });
    item(u"N_ShowStuff"_s, u"نمایش همه کالا ها F5"_s, [this] { Bit_ShowClick(); });
    PopupM_TreeStuff->addSeparator();
    item(u"N_ExportEhGrid2Excel"_s, u"خروجی به اکسل"_s, [this] { exportGrid(); });
    DBGridEh_Work->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in viewport coordinates, hence the mapping through the viewport.
    connect(DBGridEh_Work, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupM_TreeStuff->popup(DBGridEh_Work->viewport()->mapToGlobal(at)); });
}

// ------------------------------------------------------------------ showing

// The values of every row worked out as it is read.
DataSet TForm_ReportRemainStorStuff::completedRows(DataSet rows) const
{
    // The rows are passed by value and moved on, so a large result is not copied on its way.
    return StockValueFigures::withFigures(std::move(rows));
}

// Order matters here: dates, choice, sign and basis must all be set before Bit_ShowClick(), which
// reads every one of them.
void TForm_ReportRemainStorStuff::prepare()
{
    if (env()) {
        const TAppDetail &app = env()->details();
        startEdit()->setText(app.Date4_StartThisYears);
        endEdit()->setText(defaultEnd(0, 0));
    }
    m_choice->reset();
    m_signs->button(int(Sign::All))->setChecked(true);
    // The stored basis is optional and is checked before use: 4 selects the fourth radio, while 0
    // or 7 falls back to 1. Without the check button() would return null for an unknown id.
    const int basis = stock().priceBasis ? stock().priceBasis() : 1;
    m_bases->button(basis >= 1 && basis <= 5 ? basis : 1)->setChecked(true);
    Bit_ShowClick();
    // Leaves the cursor in the end date, where Enter runs the report for another day.
    endEdit()->setFocus();
}

void TForm_ReportRemainStorStuff::applyQuantityFormat()
{
    // Any number of decimals other than 0 gives the same two-place format, so 1 and 3 both show as
    // #,##0.00; 0, or no service, shows whole numbers.
    const int decimals = stock().quantityDecimals ? stock().quantityDecimals() : 0;
    QList<GridColumn> columns = DBGridEh_Work->gridColumns();
    const QString format = decimals != 0 ? u"#,##0.00"_s : u"###,"_s;
    for (GridColumn &c : columns)
        if (c.FieldName == u"MinStoreUnit01" && c.DisplayFormat != format) {
            // The loop works on a copy of the columns, so the changed copy has to be handed back
            // to the grid. When the format already fits, nothing is set and the grid is left
            // alone.
            c.DisplayFormat = format;
            DBGridEh_Work->setGridColumns(columns);
            return;
        }
}

// level and id name the node chosen in the store or group picker. Without an environment the year
// goes out as 0, and a ticked box for inactive goods sends 0 instead of 1, just as the lambda in
// buildChoice() does.
ProcParams TForm_ReportRemainStorStuff::params(int level, qint64 id) const
{
    const TAppDetail *app = env() ? &env()->details() : nullptr;
    return {{u"@SubStuff"_s, 0},
            {u"@LvStuff"_s, level},
            {u"@IdUpStuff"_s, id},
            {u"@StartDate"_s, startEdit()->text()},
            {u"@EndDate"_s, endEdit()->text()},
            {u"@ID4_TypeFee"_s, priceBasis()},
            {u"@VisableRow_In"_s, RzCheck_NoVisableStuff->isChecked() ? 0 : 1},
            {u"@YearsID_In"_s, app ? int(app->YearsID) : 0}};
}

// With nothing chosen nothing is queried and the grid stays empty; the
// data set never runs with the values an earlier show left in it.
void TForm_ReportRemainStorStuff::Bit_ShowClick()
{
    // Closing comes before every test, so a missing choice or a failed query leaves an empty grid
    // and not the previous rows.
    closeReport();
    // With any other value of TS4_CanView the choice is not even taken.
    if (TS4_CanView == 11) {
        const StoreGroupChoice::Chosen chosen = m_choice->take();
        const int level = chosen.level;
        const qint64 id = chosen.id;
        // An id of 0 stops the condition before openReport() is reached. The filter is set only
        // after a successful opening, because it needs the new table's fields.
        if (id > 0 && openReport(u"AV_RemainStuffInStore"_s, params(level, id)))
            PRO_FilterReport();
    }
    // Runs whether or not rows were loaded, so a changed decimals setting is picked up at each
    // show.
    applyQuantityFormat();
}

StockRowRules::Sign TForm_ReportRemainStorStuff::sign() const
{
    // With no radio checked the id is -1, which is raised to 0 before the cast.
    return Sign(qMax(0, m_signs->checkedId()));
}

int TForm_ReportRemainStorStuff::priceBasis() const
{
    // No checked radio gives -1 and is raised to 1, the first basis; a checked 3 stays 3.
    return qMax(1, m_bases->checkedId());
}

// Applied to the rows loaded; the footers sum the rows that pass.
void TForm_ReportRemainStorStuff::PRO_FilterReport()
{
    MemoryTable &table = reportTable();
    // A closed table has no rows to filter; the sign is read again by the next successful show.
    if (!table.Active())
        return;
    const Sign chosen = sign();
    // The field positions are looked up once here and not for every row. They belong to the table
    // as loaded now, which is why each show sets the filter anew.
    const int subStuff = table.fieldIndex(u"SubStuff"_s);
    // Inside this method the local name hides the stock() services.
    const int stock = table.fieldIndex(u"ValuesUnit01_InDate"_s);
    // The sign is captured by value, so a later click has an effect only by running this method
    // again. A row's SubStuff is passed along with its stock, and keeps() decides from both.
    table.setFilter([chosen, subStuff, stock](const MemoryTable &t, int record) {
        return StockRowRules::keeps(chosen, int(t.recordWhole(record, subStuff)),
                                    MemoryTable::realNumberOf(t.recordValue(record, stock)));
    });
}

// The report is not run again: F5 shows the new stock.
void TForm_ReportRemainStorStuff::recomputeStock()
{
    if (!stock().recomputeStock)
        return;
    // Qt stacks override cursors, so this call and the restore below must stay paired.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    stock().recomputeStock();
    QApplication::restoreOverrideCursor();
}

// ------------------------------------------------------------------ print and export

StockReportServices::PrintTexts TForm_ReportRemainStorStuff::printTexts() const
{
    StockReportServices::PrintTexts t;
    t.start = startEdit()->text();
    t.end = endEdit()->text();
    t.place = StockRowRules::placeText(m_choice->storeName(), m_choice->groupName());
    t.sign = StockRowRules::signText(sign());
    // No checked basis gives an empty text in place of a null pointer's caption.
    t.basis = m_bases->checkedButton() ? m_bases->checkedButton()->text() : QString();
    return t;
}

void TForm_ReportRemainStorStuff::print(bool design)
{
    // The design of the sheet needs loaded rows just as printing does; with none, or without a
    // print service, the call does nothing.
    if (!reportTable().Active() || reportTable().IsEmpty() || !stock().print)
        return;
    stock().print(reportTable(), printTexts(), design);
}

QString TForm_ReportRemainStorStuff::sheetName() const
{
    // The suffix follows the sign checked at the moment of export, so exports under different
    // filters get different sheet names.
    return u"StuffRemain_"_s + StockRowRules::sheetSuffixOf(sign());
}

QString TForm_ReportRemainStorStuff::exportGrid()
{
    // The heading names either the store or the group, depending on which of the two the choice is
    // set to.
    const QString place = m_choice->storeChecked() ? u" -انبار: "_s + m_choice->storeName()
                                                   : u" -گروه: "_s + m_choice->groupName();
    return ReportForm::exportGrid(DBGridEh_Work, sheetName(), place,
                                  u"از تاریخ : "_s + startEdit()->text() + u"  تا  "_s + endEdit()->text());
}

// ------------------------------------------------------------------ dates and keys

// Enter in a date box checks its date; a valid start moves on to the end,
// a valid end shows the report.
bool TForm_ReportRemainStorStuff::dateEntered(QLineEdit *edit)
{
    // A date that fails the check still counts as handled: the focus stays in the box and no query
    // runs. Without an environment the date is not checked.
    if (env() && !env()->pro().PRO_Ts_Tarikh(QString(), edit->text(), false, false, true, true, true))
        return true;
    if (edit == startEdit())
        endEdit()->setFocus();
    else
        Bit_ShowClick();
    return true;
}

bool TForm_ReportRemainStorStuff::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == startEdit() || watched == endEdit()) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Covers both the main Enter key and the one on the number pad.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return dateEntered(static_cast<QLineEdit *>(watched));
    }
    // Only the arrows move in the grid; every other key of it does nothing.
    if (watched == DBGridEh_Work && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        // The function keys and Escape are let through as well, so F5, F6, F11 and closing still
        // work from the grid. Left, Right, Tab, Page Down and letters are among the keys that stop
        // here.
        if (k != Qt::Key_Up && k != Qt::Key_Down && !(k >= Qt::Key_F1 && k <= Qt::Key_F12) && k != Qt::Key_Escape)
            return true;
    }
    return ReportForm::eventFilter(watched, event);
}
