/*
 * Shows goods with stock, prices, percentages and identifiers in one grid, as a tree or as flat
 * rows. Bit_F5Click() is the centre: it reads the store or group choice, loads the rows through a
 * procedure, sorts them and hands over to PRO_FilterReport(), which narrows the loaded rows by the
 * radio groups without loading again. The predicate kept in m_rowFilter is shared with
 * printTicked(), which tightens it to the ticked rows and then puts it back. Changing the choice
 * or the view reloads, while changing a filter only refilters. Keys pressed in the grid pass
 * through gridKey() first.
 */
#include "reports/goods/TForm_ReportStuffDetails.h"

#include "hub/HubEnvironment.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "reports/common/ReportCommands.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/StoreGroupChoice.h"
#include "shared/TAppDetail.h"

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
#include <QShowEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

using StuffDetailsRules::Group;
using StuffDetailsRules::Has;
using Sign = StockRowRules::Sign;

const QSize kLeast(1030, 485);
const QSize kDesigned(1200, 700);
// Both indexes count the base's tick column as 0, so they point at FullName and Check4Print in
// detailColumns(). Reordering the first columns there means changing these too, since
// setPrintColumnShown() relies on them.
constexpr int kNameColumn = 1;    // after the base's tick column
constexpr int kPrintColumn = 2;
// The background of a selected cell (clGradientInactiveCaption).
const QColor kSelected(0xD7, 0xE4, 0xF2);

// Columns are read-only unless asked otherwise; in detailColumns() only the print tick and the
// three identifier columns are editable.
GridColumn column(const QString &field, const QString &title, int width, bool editable = false,
                  bool amount = false)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = !editable;
    if (amount)
        c.DisplayFormat = u"###,"_s;
    return c;
}

// The 18 columns, numbered from 0 after the base's tick column.
QList<GridColumn> detailColumns()
{
    return {column(u"FullName"_s, u"نام کالا"_s, 220),
            column(u"Check4Print"_s, u"چاپ"_s, 40, true),
            column(u"Barcode"_s, u"بارکد"_s, 100),
            column(u"NowStoreUnit01"_s, u"واحد جزء|موجودی"_s, 70),
            column(u"FeeLv01"_s, u"واحد جزء|قیمت یک"_s, 80, false, true),
            column(u"FeeLv02"_s, u"واحد جزء|قیمت دو"_s, 80, false, true),
            column(u"FeeLv03"_s, u"واحد جزء|قیمت سه"_s, 80, false, true),
            column(u"FeeLv04"_s, u"واحد جزء|قیمت چهار"_s, 80, false, true),
            column(u"NmUnit01"_s, u"واحد جزء|نام"_s, 60),
            column(u"NowStoreUnit02"_s, u"واحد کل|موجودی"_s, 70),
            column(u"NmUnit02"_s, u"واحد کل|نام"_s, 60),
            column(u"SellerCent"_s, u"درصد بازیاب"_s, 60),
            column(u"ProfitCent"_s, u"درصد فروش"_s, 60),
            column(u"DiscountCent"_s, u"درصد تخفیف"_s, 60),
            column(u"TaxCent"_s, u"درصد مالیات"_s, 60),
            column(u"NtswStuffID"_s, u"شناسه|جامع تجارت"_s, 100, true),
            column(u"TaxStuffID"_s, u"شناسه|سامانه مودیان"_s, 100, true),
            column(u"IranCodeStuffID"_s, u"شناسه|ایران کد GS1"_s, 100, true)};
}

// A field absent from the result counts as 0.0 instead of failing.
double realAt(const MemoryTable &table, int pos, const QString &field)
{
    const int f = table.fieldIndex(field);
    return f < 0 ? 0.0 : MemoryTable::realNumberOf(table.valueAt(pos, f));
}

// The level's font on every cell, the stock cells below zero of a goods row
// white on fuchsia.
GridRowLook detailLook(const MemoryTable &table, int pos, const QString &field)
{
    GridRowLook look = StuffDetailsRules::levelLook(int(GridRowDelegate::number(table, pos, u"Lv_Stuff"_s)));
    look.selectedBackground = kSelected;
    // The service id goes into the decision along with the field and its value, so a negative
    // number alone does not settle the marking. The marking comes after the level look and
    // overrides its colours.
    const int service = int(GridRowDelegate::number(table, pos, u"ID_StuffService"_s));
    if (StuffDetailsRules::marked(field, service, realAt(table, pos, field))) {
        look.text = look.selectedText = Qt::white;
        look.background = QColor(Qt::magenta);
        // A marked cell stays recognisable when selected: darker(130) divides the brightness by
        // 1.3, taking magenta from 255 to about 196, in place of the usual selection colour.
        look.selectedBackground = QColor(Qt::magenta).darker(130);
    }
    return look;
}

QRadioButton *namedRadio(const QString &name, const QString &caption, QWidget *parent)
{
    auto *radio = new QRadioButton(caption, parent);
    radio->setObjectName(name);
    return radio;
}

// The fields a row filter reads, found once per filter.
struct FilterFields
{
    // An index is -1 when the table lacks the field. The indexes belong to the table they were
    // looked up in, so a newly loaded table needs a new object.
    explicit FilterFields(const MemoryTable &t)
        : sub(t.fieldIndex(u"SubStuff"_s)), stock(t.fieldIndex(u"NowStoreUnit01"_s)),
          barcode(t.fieldIndex(u"Barcode"_s)), fee(t.fieldIndex(u"FeeLv01"_s)),
          unit02(t.fieldIndex(u"id_stuffunit_02"_s)), seller(t.fieldIndex(u"SellerCent"_s)),
          sale(t.fieldIndex(u"ProfitCent"_s)), discount(t.fieldIndex(u"DiscountCent"_s)),
          tax(t.fieldIndex(u"TaxCent"_s)), print(t.fieldIndex(u"Check4Print"_s))
    {
    }

    // The values are returned by position, so their order must follow the members of
    // StuffDetailsRules::Row. Missing fields read as 0, and a barcode made only of spaces counts
    // as no barcode. Values are fetched by record number, unlike realAt(), which takes a row
    // position.
    StuffDetailsRules::Row rowOf(const MemoryTable &t, int record) const
    {
        const auto real = [&t, record](int f) { return f < 0 ? 0.0 : MemoryTable::realNumberOf(t.recordValue(record, f)); };
        const auto whole = [&t, record](int f) { return f < 0 ? qint64(0) : t.recordWhole(record, f); };
        return {int(whole(sub)),
                real(stock),
                barcode >= 0 && !t.recordValue(record, barcode).toString().trimmed().isEmpty(),
                whole(fee),
                whole(unit02),
                real(seller),
                real(sale),
                real(discount),
                real(tax)};
    }

    int sub, stock, barcode, fee, unit02, seller, sale, discount, tax, print;
};

} // namespace

TForm_ReportStuffDetails::TForm_ReportStuffDetails(StockReportServices services, QWidget *parent)
    : GoodsReportForm(std::move(services), Design{kFormNUpMenu, kFormNUpMenu, kDesigned, kLeast}, u"Id"_s, parent)
{
    setObjectName(u"Form_ReportStuffDetails"_s);
    setWindowTitle(u"جزئیات کالا"_s);
    buildUi();
}

TForm_ReportStuffDetails::~TForm_ReportStuffDetails() = default;

// ------------------------------------------------------------------ layout

void TForm_ReportStuffDetails::buildUi()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_App"_s);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildChoice(panel));
    row->addWidget(buildFilters(panel), 1);
    row->addWidget(buildButtons(panel));
    reportLayout()->addWidget(panel);

    // The choice hands out further widgets that need a place in the form but are not to be seen,
    // so they sit in a panel that is hidden. buildChoice() must have run by now, since it creates
    // m_choice.
    auto *carriers = new QWidget(this);
    carriers->setObjectName(u"Panel1"_s);
    auto *hidden = new QHBoxLayout(carriers);
    for (QWidget *w : m_choice->carriers())
        hidden->addWidget(w);
    carriers->hide();
    reportLayout()->addWidget(carriers);

    DBGridEh_Tree = addReportGrid("DBGridEh_Tree", detailColumns());
    // The whole column list is read back, changed and set again; index 0 is the tick column the
    // base put in front of detailColumns().
    QList<GridColumn> columns = DBGridEh_Tree->gridColumns();
    columns[0].Visible = false;   // the ticks of this report are its print column
    DBGridEh_Tree->setGridColumns(columns);
    // Editing starts with a double click or a click on the selected cell, not with typing, which
    // gridKey() swallows.
    DBGridEh_Tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    DBGridEh_Tree->setItemDelegate(new GridRowDelegate(detailLook, DBGridEh_Tree));
    // Lets eventFilter() see key presses before the grid acts on them.
    DBGridEh_Tree->installEventFilter(this);
    setGoodsGrid(DBGridEh_Tree);
    reportLayout()->addWidget(DBGridEh_Tree, 1);
    // The menu takes the grid's data model and attaches itself to the grid, so it can be built
    // only after the grid exists.
    buildMenu();
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { printTicked(); });
}

QWidget *TForm_ReportStuffDetails::buildChoice(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    m_choice = new StoreGroupChoice(stock(), [] { return 1; }, box);
    // A new store or group ticks the box and loads at once. Setting the tick from code emits no
    // clicked signal, so storeStuffTicked() does not run. The box is created a few lines further
    // down; the handler reads the member only when it is called.
    connect(m_choice, &StoreGroupChoice::changed, this, [this] {
        RzCheck_StoreStuff->setChecked(true);
        Bit_F5Click();
    });
    column->addWidget(m_choice->box());
    RzCheck_StoreStuff = ReportControls::namedBox("RzCheck_StoreStuff", u"انبار یا سرگروه خاص"_s, box);
    column->addWidget(RzCheck_StoreStuff);
    // The radios are looked up by object name, so these strings must match the names given inside
    // StoreGroupChoice; resetChoice() depends on the same two.
    for (const char *name : {"Radio_Store", "Radio_Stuff"}) {
        auto *radio = m_choice->box()->findChild<QRadioButton *>(QString::fromLatin1(name));
        // This handler only carries the radio's state over to the box and loads nothing itself.
        connect(radio, &QRadioButton::clicked, this, [this, radio] { RzCheck_StoreStuff->setChecked(radio->isChecked()); });
    }
    // Connected to clicked and not to toggled, so that only the user's own click can reset the
    // choice; the setChecked() calls elsewhere in this form stay without effect here.
    connect(RzCheck_StoreStuff, &QCheckBox::clicked, this, &TForm_ReportStuffDetails::storeStuffTicked);
    column->addWidget(buildView(box));
    column->addWidget(new QLabel(u"ابزار=راست کلیک"_s, box));
    return box;
}

QWidget *TForm_ReportStuffDetails::buildView(QWidget *parent)
{
    auto *group = new QGroupBox(u"نمایش به روش"_s, parent);
    auto *row = new QHBoxLayout(group);
    RzRadio_ViewTree = namedRadio(u"RzRadio_ViewTree"_s, u"درختی"_s, group);
    RzRadio_ViewRow = namedRadio(u"RzRadio_ViewRow"_s, u"ردیفی"_s, group);
    for (QRadioButton *radio : {RzRadio_ViewTree, RzRadio_ViewRow}) {
        row->addWidget(radio);
        // Switching the view loads the report again, because applyView() is run as part of
        // Bit_F5Click().
        connect(radio, &QRadioButton::clicked, this, [this] { Bit_F5Click(); });
    }
    return group;
}

// The position of a name in the list becomes the button id, which choice() later casts to an enum
// value, so the order of the lists carries meaning. Cells fill three to a row: at = 7 gives row 2,
// column 1. A click refilters the loaded rows; checking a button from code does not, because
// idClicked reports user clicks only.
QButtonGroup *TForm_ReportStuffDetails::filterGroup(QGridLayout *grid, int at, const QString &caption,
                                                    const QStringList &names, const QStringList &captions)
{
    auto *group = new QGroupBox(caption, grid->parentWidget());
    auto *row = new QHBoxLayout(group);
    auto *buttons = new QButtonGroup(group);
    for (int i = 0; i < names.size(); ++i) {
        QRadioButton *radio = namedRadio(names.at(i), captions.at(i), group);
        buttons->addButton(radio, i);
        row->addWidget(radio);
    }
    connect(buttons, &QButtonGroup::idClicked, this, [this] { PRO_FilterReport(); });
    grid->addWidget(group, at / 3, at % 3);
    return buttons;
}

QWidget *TForm_ReportStuffDetails::buildFilters(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // The ids run 0 to 3 for all, zero, above zero and below zero, and must agree with the values
    // of StockRowRules::Sign.
    m_stock = filterGroup(grid, 0, u"  کالا با مانده    "_s,
                          {u"Radio_RemainAll"_s, u"Radio_RemainZero"_s, u"Radio_RemainUpZero"_s,
                           u"Radio_RemainDownZero"_s},
                          {u"همه کالا"_s, u"صفر"_s, u"بیشتر از صفر"_s, u"کمتر از صفر"_s});
    struct Named
    {
        Group group;
        QString caption, stem;
    };
    // The stem yields three object names, for example RzRadio_FeeAll, RzRadio_FeeTrue and
    // RzRadio_FeeFalse, with the ids 0, 1 and 2 for all, with and without. These ids are cast to
    // StuffDetailsRules::Has.
    const Named groups[] = {{Group::Barcode, u"  کالاهای که بارکد    "_s, u"RzRadio_BarCode"_s},
                            {Group::Fee, u"    کالاهای که قیمت فروش  "_s, u"RzRadio_Fee"_s},
                            {Group::Unit02, u"کالا با واحد کل"_s, u"RzRadio_Unit02"_s},
                            {Group::Seller, u"کالا با درصد بازاریاب"_s, u"RzRadio_CentSeller"_s},
                            {Group::Sale, u"کالا با درصد فروش"_s, u"RzRadio_CentSale"_s},
                            {Group::Discount, u"      کالاهای با درصد تخفیف  "_s, u"RzRadio_DisCount"_s},
                            {Group::Tax, u"کالا با درصد مالیات"_s, u"RzRadio_CentTax"_s}};
    // Cell 0 is taken by the stock group. The cell follows the order of the list, but the slot in
    // m_groups follows the Group value, so the list can be rearranged on screen without changing
    // the filter. Every slot must be filled, as prepare() and choice() go through them all.
    int at = 1;
    for (const Named &n : groups)
        m_groups[int(n.group)] = filterGroup(grid, at++, n.caption,
                                             {n.stem + u"All"_s, n.stem + u"True"_s, n.stem + u"False"_s},
                                             {u"همه"_s, u"دارند"_s, u"ندارند"_s});
    return box;
}

QWidget *TForm_ReportStuffDetails::buildButtons(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    Bit_F5 = ReportControls::namedButton("Bit_F5", u"نمایش F5"_s, box);
    Bit_Print = ReportControls::namedButton("Bit_Print", u"چاپ F11"_s, box);
    Bit_Search1 = ReportControls::namedButton("Bit_Search1", u"جستجو F4"_s, box);
    Bit_Close = ReportControls::namedButton("Bit_Close", u"بستن Esc"_s, box);
    for (QPushButton *b : {Bit_F5, Bit_Print, Bit_Search1, Bit_Close})
        column->addWidget(b);
    connect(Bit_F5, &QPushButton::clicked, this, [this] { Bit_F5Click(); });
    connect(Bit_Print, &QPushButton::clicked, this, [this] { printTicked(); });
    connect(Bit_Search1, &QPushButton::clicked, this, [this] { searchColumn(); });
    connect(Bit_Close, &QPushButton::clicked, this, [this] { close(); });
    return box;
}

void TForm_ReportStuffDetails::buildMenu()
{
    // The collapse and expand entries keep this pointer, so the grid has to keep the same model
    // for as long as the menu is used.
    DataGridModel *model = DBGridEh_Tree->dataModel();
    PopupM_TreeStuff = ReportCommands::menu(
        this, "PopupM_TreeStuff",
        {{"Menu_Search", u"جستجو F4"_s, [this] { searchColumn(); }},
         {"N_EditStuff", u"ويرايش کالا Ctrl+F2"_s, [this] { editGoods(); }},
         {"N_KardexStuff", u"کاردکس کالا Ctrl+F5"_s, [this] { openKardex(); }},
         ReportCommands::separator(),
         {"N_Collapse", u"بستن همه گره ها"_s, [model] { model->collapseAll(); }},
         {"N_Expand", u"باز کردن همه گره ها"_s, [model] { model->expandAll(); }},
         {"N_ShowStuff", u"نمایش همه کالا ها F5"_s, [this] { Bit_F5Click(); }},
         ReportCommands::separator(),
         {"N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { exportGrid(); }}});
    ReportCommands::popUpOn(DBGridEh_Tree, PopupM_TreeStuff);
}

// ------------------------------------------------------------------ choice

// Neither a store nor a group is chosen: every goods item.
void TForm_ReportStuffDetails::resetChoice()
{
    m_choice->reset();
    for (const char *name : {"Radio_Store", "Radio_Stuff"}) {
        auto *radio = m_choice->box()->findChild<QRadioButton *>(QString::fromLatin1(name));
        // Qt does not let the checked button of an exclusive set be unchecked directly, so
        // exclusivity is lifted for the moment and restored afterwards.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    RzCheck_StoreStuff->setChecked(false);
}

void TForm_ReportStuffDetails::storeStuffTicked(bool ticked)
{
    // Ticking the box by hand loads nothing; the load comes when a store or group is picked.
    // Removing the tick drops the choice and loads all goods.
    if (ticked)
        return;
    resetChoice();
    Bit_F5Click();
}

// Returns the controls to tree view, no store or group, and "all" in every filter. Nothing is
// loaded, because these state changes emit no click signals; the caller loads afterwards.
void TForm_ReportStuffDetails::prepare()
{
    RzRadio_ViewTree->setChecked(true);
    resetChoice();
    m_stock->button(0)->setChecked(true);
    for (QButtonGroup *group : m_groups)
        group->button(0)->setChecked(true);
}

// ------------------------------------------------------------------ showing

// Every showing starts afresh and loads all goods again, as a tree.
void TForm_ReportStuffDetails::showEvent(QShowEvent *event)
{
    GoodsReportForm::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. They must not throw away the user's filters and ticks.
    if (event->spontaneous())
        return;
    // Only a repeated showing resets the controls from here; the first one just sets the flag and
    // loads.
    if (m_shown)
        prepare();
    m_shown = true;
    Bit_F5Click();
}

// Level and id carry the store or group choice, and the user and year come from the environment,
// or are 0 when there is none. The remaining values are fixed. Names must match the parameters of
// AV_MainStuff.
ProcParams TForm_ReportStuffDetails::params(int level, qint64 id) const
{
    const TAppDetail *app = env() ? &env()->details() : nullptr;
    return {{u"@IdStuff"_s, 0},
            {u"@ShakhesStuff"_s, 0},
            {u"@SubStuff"_s, 0},
            {u"@LvStuff"_s, level},
            {u"@IdUpStuff"_s, id},
            {u"@ShowStore"_s, 1},
            {u"@VisableRow_In"_s, 1},
            {u"@IDUser_In"_s, app ? qint64(app->UserID) : 0},
            {u"@RemainStuff_In"_s, 2},
            {u"@YearsID_In"_s, app ? qint64(app->YearsID) : 0},
            {u"@Ts4AVGFloat"_s, 0},
            {u"@DateUse01"_s, QString()},
            {u"@DateUse02"_s, QString()}};
}

// Tree view links rows through IdNew and IDUp_New and draws the nodes in FullName; row view clears
// these links.
void TForm_ReportStuffDetails::applyView()
{
    if (RzRadio_ViewTree->isChecked())
        DBGridEh_Tree->setTreeFields(u"IdNew"_s, u"IDUp_New"_s, u"FullName"_s);
    else
        DBGridEh_Tree->setTreeFields(QString(), QString());
}

// A store chosen sends its key at level 100, a group its id at level 0,
// neither 0 and 0: every goods item.
void TForm_ReportStuffDetails::Bit_F5Click()
{
    // The old report is closed before the permission is checked, so without TS4_CanView equal to
    // 11 the method ends with no new data loaded.
    closeReport();
    applyView();
    if (TS4_CanView != 11)
        return;
    const bool store = m_choice->storeChecked();
    const StoreGroupChoice::Chosen chosen = m_choice->take();
    // Store 5 is sent as level 100 with id 5, group 5 as level 0 with id 5. The level alone tells
    // the two apart, as both ids travel in @IdUpStuff.
    const int level = store && chosen.id > 0 ? kStoreLevel : 0;
    if (!openReport(u"AV_MainStuff"_s, params(level, chosen.id)))
        return;
    reportTable().sortBy({{reportTable().fieldIndex(u"code"_s), Qt::AscendingOrder}});
    // The filter is rebuilt after each load because its field indexes are taken from the table as
    // it now stands. Collapsing comes last, so the tree starts closed.
    PRO_FilterReport();
    DBGridEh_Tree->dataModel()->collapseAll();
}

StuffDetailsRules::Choice TForm_ReportStuffDetails::choice() const
{
    StuffDetailsRules::Choice c;
    // checkedId() is -1 when no button is checked; qMax turns that into 0, which means no
    // restriction. The same holds for the groups below.
    c.stock = Sign(qMax(0, m_stock->checkedId()));
    for (int g = 0; g < StuffDetailsRules::kGroups; ++g)
        c.has[g] = Has(qMax(0, m_groups[g]->checkedId()));
    return c;
}

// Applied to the rows loaded: group rows never show.
void TForm_ReportStuffDetails::PRO_FilterReport()
{
    // With no report open the click has no immediate effect, but the radio keeps its state and the
    // next load applies it.
    MemoryTable &table = reportTable();
    if (!table.Active())
        return;
    const StuffDetailsRules::Choice chosen = choice();
    const FilterFields fields(table);
    // The choice and the indexes are captured by value, so the predicate does not change when a
    // radio is clicked later; the click builds a new one. It is kept as a member so that
    // printTicked() can combine it and put it back.
    m_rowFilter = [chosen, fields](const MemoryTable &t, int record) {
        return StuffDetailsRules::keeps(chosen, fields.rowOf(t, record));
    };
    table.setFilter(m_rowFilter);
}

// ------------------------------------------------------------------ print and export

QString TForm_ReportStuffDetails::printTitle() const
{
    // Title lines are separated by \r. The store name takes precedence over the group name, and
    // with neither only the heading and the date line remain; the date is empty without an
    // environment.
    QString title = u"گزارش کالاها"_s + u"\rتاریخ : "_s + (env() ? env()->details().Tarikh_Main : QString());
    if (!m_choice->storeName().isEmpty())
        title += u"\rاز انبار :  "_s + m_choice->storeName();
    else if (!m_choice->groupName().isEmpty())
        title += u"\rاز سرگروه :  "_s + m_choice->groupName();
    return title;
}

// The name column takes over the width of the print column, so the total stays equal: with 220 and
// 40, hiding gives 260 and showing gives 220 again. Calls must come in pairs, since hiding twice
// would widen the name to 300.
void TForm_ReportStuffDetails::setPrintColumnShown(bool shown)
{
    QList<GridColumn> columns = DBGridEh_Tree->gridColumns();
    const int width = columns[kPrintColumn].Width;
    columns[kNameColumn].Width += shown ? -width : width;
    columns[kPrintColumn].Visible = shown;
    DBGridEh_Tree->setGridColumns(columns);
}

// The rows the filter shows that are ticked for print; afterwards the
// filter and the columns are as they were.
bool TForm_ReportStuffDetails::printTicked()
{
    MemoryTable &table = reportTable();
    if (!table.Active())
        return false;
    const MemoryTable::RowPredicate shown = m_rowFilter;
    const int print = table.fieldIndex(u"Check4Print"_s);
    // A row prints only if it is ticked and also passes the current filter, so ticks on rows
    // filtered out are ignored. Without a Check4Print field no row passes and the result is false.
    table.setFilter([shown, print](const MemoryTable &t, int record) {
        return print >= 0 && t.recordWhole(record, print) == 1 && (!shown || shown(t, record));
    });
    setPrintColumnShown(false);
    bool printed = false;
    // The printer function is optional, and an empty selection never reaches it; in both cases the
    // method goes on to restore the grid and returns false.
    if (!table.IsEmpty() && stock().printGrid)
        printed = stock().printGrid(DBGridEh_Tree, printTitle(), false);
    // Restoring happens whether or not printing succeeded. The saved predicate is empty if no
    // filter was ever set, and the table is then left unfiltered.
    table.clearFilter();
    setPrintColumnShown(true);
    if (shown)
        table.setFilter(shown);
    return printed;
}

QString TForm_ReportStuffDetails::exportGrid()
{
    // Without a checked store the group label is used, even when no group is chosen either.
    const QString place = m_choice->storeChecked() ? u"انبار: "_s + m_choice->storeName()
                                                   : u"گروه کالا: "_s + m_choice->groupName();
    // The base is named explicitly because this class's own exportGrid() hides the overload with
    // arguments.
    return ReportForm::exportGrid(DBGridEh_Tree, u"StuffDetails"_s, place, QString());
}

// ------------------------------------------------------------------ keys

// Ctrl+F5 the kardex, Ctrl+F2 the editor; without Ctrl the arrows open and
// close a node and move between rows; the form's own keys pass on; every
// other key does nothing.
bool TForm_ReportStuffDetails::gridKey(const QKeyEvent *key)
{
    // The result goes back through eventFilter(): true stops the key here, false lets the grid and
    // then the form handle it.
    const int k = key->key();
    // Every combination with Ctrl ends here, including those that do nothing, so none of them
    // reaches the grid.
    if (key->modifiers() & Qt::ControlModifier) {
        if (k == Qt::Key_F5)
            openKardex();
        else if (k == Qt::Key_F2)
            editGoods();
        return true;
    }
    if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_F4 || k == Qt::Key_F5 || k == Qt::Key_F11
        || k == Qt::Key_Escape)
        return false;
    // Left opens a node and Right closes it. On a row without children both do nothing, and they
    // are still consumed, so the arrows do not move the current cell sideways.
    if (k == Qt::Key_Left || k == Qt::Key_Right) {
        const QModelIndex at = DBGridEh_Tree->currentIndex();
        if (at.isValid() && DBGridEh_Tree->dataModel()->hasChildren(at.row()))
            DBGridEh_Tree->dataModel()->setExpanded(at.row(), k == Qt::Key_Left);
    }
    return true;
}

// Only key presses of this grid are taken over; all other events go on to the base class.
bool TForm_ReportStuffDetails::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGridEh_Tree && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent *>(event));
    return GoodsReportForm::eventFilter(watched, event);
}
