/*
 * Shows the goods tree in a grid over an in-memory table and turns buttons, menu entries and keys
 * into commands on its rows. showEvent sets the start order: form code, edit or view mode, load,
 * saved layout, then the row the caller asked for. Changes to rows go through m_commands; when it
 * reports something done, the form loads the whole tree again, reopens the nodes that were open
 * and reveals a row. Three countings meet here: record numbers start at 1, table positions at 0,
 * and grid rows cover just the shown nodes, so helpers convert between them. m_twin picks the
 * second layout, with its own procedure, extra columns and form code.
 */
#include "goods/GoodsTreeFormBase.h"

#include "database/vocabulary/GoodsTreeCodes.h"
#include "goods/GoodsGridOutput.h"
#include "goods/GoodsTreeRowDelegate.h"
#include "hub/HubEnvironment.h"
#include "hub/lookups/HubLookups.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/ColumnSearchBox.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The one-store layout takes this code as FormNUpMenu. The twin starts its Ed_FormNUpMenu box with
// the next one and falls back to it when the box holds no whole number.
constexpr int kPlainFormCode = 3020000;
constexpr int kTwinFormCode = 3010200;
constexpr int kBarcodeLabels = 67224;
constexpr int kBarcodeWork = -6661;

// Columns come out read-only, because rows are changed through the commands and not in the cells.
// bindColumns lifts this for the tick column alone.
GridColumn treeColumn(const char *field, const QString &title, int width, bool centred = true,
                      const QString &format = QString())
{
    GridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    c.DisplayFormat = format;
    c.Alignment = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    return c;
}

} // namespace

// The commands object keeps references to its services, so these must outlive the form. Nothing is
// loaded here: the load waits for showEvent, which leaves the caller time to fill the input boxes
// first.
GoodsTreeFormBase::GoodsTreeFormBase(HubEnvironment &env, GoodsTreeCommands commands, bool twin, QWidget *parent)
    : QWidget(parent), m_env(env), m_commands(std::move(commands)), m_twin(twin)
{
    setWindowTitle(u"نمايش درختي کالا ها"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildUi();
    setMinimumSize(kMinWidth, kMinHeight);
    resize(1000, 600);
}

// Creates the button and connects it, but leaves placing it in a layout to the caller. With edit
// set it also joins m_editButtons, the list applyMode hides in view mode.
QPushButton *GoodsTreeFormBase::addButton(const char *name, const QString &text, std::function<void()> run, bool edit)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    // Qt turns auto-default on for push buttons inside a QDialog, where Enter would then press one
    // of them.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(run));
    if (edit)
        m_editButtons << b;
    return b;
}

// Needs m_menu to exist already. With edit set the entry joins m_editActions and disappears in
// view mode together with the edit buttons.
QAction *GoodsTreeFormBase::addMenuItem(const QString &text, std::function<void()> run, bool edit)
{
    QAction *a = m_menu->addAction(text);
    connect(a, &QAction::triggered, this, std::move(run));
    if (edit)
        m_editActions << a;
    return a;
}

// Builds the widgets from top to bottom. buildMenu comes last because it connects to the grid and
// fills the menu captions from the table.
void GoodsTreeFormBase::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    // This panel stays hidden. Its boxes carry the caller's parameters as text: the ID of a row to
    // select and the mode that viewOnly reads.
    m_inputs = new QWidget(this);
    m_inputs->setObjectName(u"Panel_Inputs"_s);
    auto *inputs = new QHBoxLayout(m_inputs);
    Ed_IDStuff_4CreateStuff = new QLineEdit(u"0"_s, m_inputs);
    Ed_IDStuff_4CreateStuff->setObjectName(u"Ed_IDStuff_4CreateStuff"_s);
    Ed_TS4_CreateOrReportAcc = new QLineEdit(u"0"_s, m_inputs);
    Ed_TS4_CreateOrReportAcc->setObjectName(u"Ed_TS4_CreateOrReportAcc"_s);
    inputs->addWidget(Ed_IDStuff_4CreateStuff);
    inputs->addWidget(Ed_TS4_CreateOrReportAcc);
    // The box exists only in the twin, so each use of Ed_FormNUpMenu needs the m_twin test, as in
    // showEvent.
    if (m_twin) {
        Ed_FormNUpMenu = new QLineEdit(QString::number(kTwinFormCode), m_inputs);
        Ed_FormNUpMenu->setObjectName(u"Ed_FormNUpMenu"_s);
        inputs->addWidget(Ed_FormNUpMenu);
    }
    m_inputs->hide();
    layout->addWidget(m_inputs);

    DBGridEh_Tree = new DBGridEh(this);
    DBGridEh_Tree->setObjectName(u"DBGridEh_Tree"_s);
    DBGridEh_Tree->setTable(&m_table);
    DBGridEh_Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this policy Qt emits customContextMenuRequested instead of opening a menu itself, which
    // gives buildMenu's handler the chance to refresh the captions first.
    DBGridEh_Tree->setContextMenuPolicy(Qt::CustomContextMenu);
    DBGridEh_Tree->setItemDelegate(new GoodsTreeRowDelegate(m_twin ? 1 : 0, DBGridEh_Tree));
    // Lets eventFilter see the grid's key presses before the grid does; the form's shortcuts
    // depend on it while the grid has the focus.
    DBGridEh_Tree->installEventFilter(this);
    layout->addWidget(DBGridEh_Tree, 1);

    auto *notes = new QHBoxLayout;
    notes->addWidget(new QLabel(u"ابزار = راست کلیک"_s, this));
    notes->addWidget(new QLabel(u"ستون های جدول = فلش جدول"_s, this));
    m_redNote = new QLabel(u"ردیف قرمز = غیرفعال"_s, this);
    m_redNote->setStyleSheet(u"QLabel { background: red; color: white; }"_s);
    notes->addWidget(m_redNote);
    notes->addStretch();
    layout->addLayout(notes);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addButton("Bit_Close", u"بستن Esc"_s, [this] { close(); }, false));
    Bit_Print = addButton("Bit_Print", u"چاپ F11"_s, [this] { Bit_PrintClick(); }, false);
    Bit_Search1 = addButton("Bit_Search1", u"جستجو F4"_s, [this] { Bit_Search1Click(); }, false);
    // The three arguments mean: create rather than edit, below the current row rather than beside
    // it, and 1 for goods or 2 for services.
    Bit_NewStuff = addButton("Bit_NewStuff", u"ساخت کالا Insert"_s,
                             [this] { PRO_Show_CreateEdit_1Stuff(true, false, 1); }, true);
    Bit_SubStuffNew = addButton("Bit_SubStuffNew", u"ساخت زیرکالا Shift+Insert"_s,
                                [this] { PRO_Show_CreateEdit_1Stuff(true, true, 1); }, true);
    Bit_NewService = addButton("Bit_NewService", u"خدمات Ctrl+Insert"_s,
                               [this] { PRO_Show_CreateEdit_1Stuff(true, false, 2); }, true);
    Bit_SubServiceNew = addButton("Bit_SubServiceNew", u"ساخت زیرخدمات Alt+Insert"_s,
                                  [this] { PRO_Show_CreateEdit_1Stuff(true, true, 2); }, true);
    Bit_Edit = addButton("Bit_Edit", u"ویرایش F2"_s, [this] { PRO_Show_CreateEdit_1Stuff(false, false, 1); }, true);
    Bit_Del = addButton("Bit_Del", u"پاک کردن Del"_s, [this] { Bit_DelClick(); }, true);
    for (QPushButton *b : {Bit_Print, Bit_Search1, Bit_NewStuff, Bit_SubStuffNew, Bit_NewService, Bit_SubServiceNew,
                           Bit_Edit, Bit_Del})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    buildMenu();
}

void GoodsTreeFormBase::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(u"PopupMenu_Tree"_s);
    // The first four entries start without text, since DBGridEh_TreeContextPopup writes it for the
    // level of the current row. They click the buttons, so menu, key and mouse end in the same
    // call.
    m_newAction = addMenuItem(QString(), [this] { Bit_NewStuff->click(); }, true);
    m_subAction = addMenuItem(QString(), [this] { Bit_SubStuffNew->click(); }, true);
    m_serviceAction = addMenuItem(QString(), [this] { Bit_NewService->click(); }, true);
    m_subServiceAction = addMenuItem(QString(), [this] { Bit_SubServiceNew->click(); }, true);
    // The one-store tree keeps the import entry in view mode, where it does
    // nothing since its button is hidden.
    addMenuItem(m_twin ? u"خواندن از فایل اکسل برای زیر کالا"_s : u"اضافه شدن کالا از اکسل به زیر این کالا"_s,
                [this] { N_ImportExcel2TBClick(); }, m_twin)
        ->setObjectName(u"N_ImportExcel2TB"_s);
    m_menu->addSeparator();
    addMenuItem(u"جستجو F4"_s, [this] { Bit_Search1Click(); }, false);
    // This entry stays visible in view mode, and click() works on a hidden button too. What stops
    // the edit there is the viewOnly test in PRO_Show_CreateEdit_1Stuff.
    addMenuItem(u"ويرايش F2"_s, [this] { Bit_Edit->click(); }, false);
    addMenuItem(u"پاک کردن Del"_s, [this] { Bit_DelClick(); }, true);
    addMenuItem(u"کاردکس کالا F9"_s, [this] { Menu_KardexClick(); }, false);
    addMenuItem(u"* فعال سازی کالا"_s, [this] { N_VisableRowClick(); }, true);
    addMenuItem(u"* غیرفعال سازی کالا"_s, [this] { N_NoVisableRowClick(); }, true);
    addMenuItem(u"گزارش موجودی F10"_s, [this] { Menu_RemainClick(); }, false);
    if (!m_twin)
        addMenuItem(u"چاپ بارکد کالا"_s, [this] { N_BarCodeStuffPrintClick(); }, false);
    m_menu->addSeparator();
    addMenuItem(u"بستن همه گره ها"_s, [this] { N_CollapseClick(); }, false);
    addMenuItem(u"باز کردن همه گره ها"_s, [this] { N_ExpandClick(); }, false);
    addMenuItem(u"نمایش همه کالا ها F5"_s, [this] { N_ShowStuffClick(); }, false);
    m_menu->addSeparator();
    addMenuItem(u"انتقال ردیف های انتخاب شده به زیرگروه این ردیف انتخاب شده"_s, [this] { N_Past2SubStuffClick(); },
                true);
    m_menu->addSeparator();
    addMenuItem(u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); }, false);
    // Gives the entries their captions before the first popup. While the table is closed, the
    // captions of level 2 are used.
    DBGridEh_TreeContextPopup();
    // The captions are set again at each popup because the current row may have changed. For a
    // scroll area Qt gives the position in viewport coordinates, so it is the viewport that maps
    // it to the screen.
    connect(DBGridEh_Tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        DBGridEh_TreeContextPopup();
        m_menu->popup(DBGridEh_Tree->viewport()->mapToGlobal(at));
    });
}

// The box is read at each call, so the answer follows its text at once, while the widgets follow
// only at the next applyMode. The text must match exactly: "-2 " with a space counts as edit mode.
bool GoodsTreeFormBase::viewOnly() const
{
    return Ed_TS4_CreateOrReportAcc->text() == u"-2"_s;
}

// Gives keys and menu entries the same limits as a mouse click. isHidden tells whether the button
// itself was hidden; isVisible would also be false while the form around it is not shown.
bool GoodsTreeFormBase::usable(const QPushButton *button) const
{
    return !button->isHidden() && button->isEnabled();
}

// Print and search are not in the edit lists, so they stay in both modes. Hiding a button also
// blocks its key, because keyPressEvent asks usable first.
void GoodsTreeFormBase::applyMode()
{
    const bool edit = !viewOnly();
    for (QWidget *w : m_editButtons)
        w->setVisible(edit);
    for (QAction *a : m_editActions)
        a->setVisible(edit);
    m_redNote->setVisible(edit);
}

// The columns are built again only when the mode changes, so a reload keeps
// the widths and order the user gave them.
void GoodsTreeFormBase::bindColumns()
{
    if (m_boundViewOnly == int(viewOnly()))
        return;
    m_boundViewOnly = int(viewOnly());
    QList<GridColumn> columns;
    // The tick column exists only in edit mode and comes first, which moves FullName from index 0
    // to index 1. Bit_Search1Click counts on this when it falls back to a column.
    if (!viewOnly()) {
        GridColumn tick = treeColumn("Tick", QString(), 24);
        tick.Checkbox = true;
        tick.ReadOnly = false;
        columns << tick;
    }
    const QString money = u"###,"_s;
    columns << treeColumn("FullName", u"نام کالا"_s, 350, false) << treeColumn("StrCodeStuff", u"کد"_s, 80)
            << treeColumn("StrShakhes", u"شاخص"_s, 80) << treeColumn("Barcode", u"بارکد"_s, 100)
            << treeColumn("NowStoreUnit01", u"واحد جزء|موجودی"_s, 80)
            << treeColumn("FeeLv01", u"واحد جزء|قیمت یک"_s, 80, true, money)
            << treeColumn("FeeLv02", u"واحد جزء|قیمت دو"_s, 80, true, money)
            << treeColumn("FeeLv03", u"واحد جزء|قیمت سه"_s, 80, true, money)
            << treeColumn("FeeLv04", u"واحد جزء|قیمت چهار"_s, 80, true, money)
            << treeColumn("NmUnit01", u"واحد جزء|نام"_s, m_twin ? 60 : 64)
            << treeColumn("NowStoreUnit02", u"واحد کل|موجودی"_s, 70)
            << treeColumn("NmUnit02", u"واحد کل|نام"_s, m_twin ? 60 : 64);
    if (m_twin)
        columns << treeColumn("NtswStuffID", u"شناسه|جامع تجارت"_s, 100)
                << treeColumn("TaxStuffID", u"شناسه|سامانه مودیان"_s, 100)
                << treeColumn("IranCodeStuffID", u"شناسه|ایران کد GS1"_s, 100);
    columns << treeColumn("SellerCent", u"درصد بازیاب"_s, 40) << treeColumn("ProfitCent", u"درصد فروش"_s, 40)
            << treeColumn("DiscountCent", u"درصد تخفیف"_s, 40) << treeColumn("TaxCent", u"درصد مالیات"_s, 40)
            << treeColumn("Desc01", u"توضیح"_s, 60) << treeColumn("Desc02", u"توضیح"_s, 60)
            << treeColumn("Desc03", u"توضیح"_s, 60);
    DBGridEh_Tree->setGridColumns(columns);
}

// Serves the first load, F5 and each reload after a change. The table is closed before the call,
// so a call that fails leaves it closed instead of keeping the old rows. After a good load all
// nodes are closed; reloadAndLocate opens the earlier ones again.
void GoodsTreeFormBase::N_ShowStuffClick()
{
    bindColumns();
    m_table.Close();
    // The table and the grid model each hold a filter of their own, so showing all goods means
    // clearing both.
    m_table.clearFilter();
    DBGridEh_Tree->dataModel()->clearFilters();
    const TAppDetail &details = m_env.details();
    ProcParams params{{u"@IdStuff"_s, 0},
                      {u"@ShakhesStuff"_s, 0},
                      {u"@SubStuff"_s, 0},
                      {u"@LvStuff"_s, 0},
                      {u"@IdUpStuff"_s, 0},
                      {u"@VisableRow_In"_s, viewOnly() ? 1 : 0},
                      {u"@IDUser_In"_s, qint64(details.UserID)},
                      {u"@RemainStuff_In"_s, 2},
                      {u"@YearsID_In"_s, details.YearsID},
                      {u"@Ts4AVGFloat"_s, 0},
                      {u"@DateUse01"_s, QString()},
                      {u"@DateUse02"_s, QString()}};
    // The two procedures differ in this one parameter, so the choice here must agree with the
    // procedure name chosen in the call below.
    if (m_twin)
        params.set(u"@IDStore_In"_s, QString());
    else
        params.set(u"@ShowStore"_s, 1);
    try {
        m_source = m_env.connection().call(m_twin ? u"AV_MainStuffNew"_s : u"AV_MainStuff"_s, params);
        m_table.load(m_source);
        // IDUp_New holds the IdNew of the parent row. positionOfKey and reveal follow the same
        // link, so these field names must stay in step with theirs.
        DBGridEh_Tree->setTreeFields(u"IdNew"_s, u"IDUp_New"_s, u"FullName"_s);
        m_table.sortBy({{m_table.fieldIndex(u"code"_s), Qt::AscendingOrder}});
        m_table.Last();
        m_table.First();
        // Collapsing reaches only shown nodes: open them all first so that
        // every level starts closed.
        DBGridEh_Tree->dataModel()->expandAll();
        DBGridEh_Tree->dataModel()->collapseAll();
    } catch (const std::exception &e) {
        // The one-store tree reports without a box; the twin shows it.
        m_env.reportError(&e, m_twin, u"Loading the goods tree failed"_s, objectName());
    }
}

// recNo starts at 1, so record 1 is read from position 0. Outside 1 to RecordCount the answer is a
// default Row, whose ID 0 callers take as no row. A field that the result lacks reads as 0, even
// VisableRow, whose default in Row is 1.
GoodsTreeCommands::Row GoodsTreeFormBase::rowAt(int recNo) const
{
    GoodsTreeCommands::Row row;
    if (recNo < 1 || recNo > m_table.RecordCount())
        return row;
    const auto whole = [this, recNo](const QString &field) {
        const int f = m_table.fieldIndex(field);
        return f < 0 ? 0 : MemoryTable::wholeNumberOf(m_table.valueAt(recNo - 1, f));
    };
    row.ID = whole(u"ID"_s);
    row.IdNew = whole(u"IdNew"_s);
    row.IDUp_New = whole(u"IDUp_New"_s);
    row.ID_Up = whole(u"ID_Up"_s);
    row.code = whole(u"code"_s);
    row.Lv_Stuff = int(whole(u"Lv_Stuff"_s));
    row.VisableRow = int(whole(u"VisableRow"_s));
    const int name = m_table.fieldIndex(u"FullName"_s);
    row.FullName = name < 0 ? QString() : m_table.valueAt(recNo - 1, name).toString();
    return row;
}

// Answers a Row with ID 0 when the tree is closed or empty, so a caller that tests the ID needs no
// further test of the table.
GoodsTreeCommands::Row GoodsTreeFormBase::currentRow() const
{
    return treeOpen() && !m_table.IsEmpty() ? rowAt(m_table.RecNo()) : GoodsTreeCommands::Row{};
}

// The rows are copies, so they still hold their values after a reload has replaced the table's
// contents.
QList<GoodsTreeCommands::Row> GoodsTreeFormBase::tickedRows() const
{
    QList<GoodsTreeCommands::Row> rows;
    for (int recNo : DBGridEh_Tree->dataModel()->tickedRecNos())
        rows << rowAt(recNo);
    return rows;
}

// Opens every node so that the row cannot sit inside a closed one, and leaves them open even when
// the value is not found. reveal is the gentler way: it opens just the nodes above the row.
bool GoodsTreeFormBase::locate(const QString &field, qint64 value)
{
    if (!treeOpen())
        return false;
    DBGridEh_Tree->dataModel()->expandAll();
    return m_table.Locate(field, value);
}

// pos starts at 0, unlike the recNo of rowAt. Without an IdNew field the answer is 0, a key
// positionOfKey does not search for.
qint64 GoodsTreeFormBase::treeKeyAt(int pos) const
{
    const int field = m_table.fieldIndex(u"IdNew"_s);
    return field < 0 ? 0 : MemoryTable::wholeNumberOf(m_table.valueAt(pos, field));
}

// Nodes are remembered by IdNew, because row numbers may differ after a reload. The walk covers
// shown rows only, so an open node inside a closed one is not remembered.
QSet<qint64> GoodsTreeFormBase::openNodes() const
{
    QSet<qint64> open;
    const DataGridModel &model = *DBGridEh_Tree->dataModel();
    for (int row = 0; treeOpen() && row < model.rowCount(); ++row)
        if (model.hasChildren(row) && model.isExpanded(row))
            open << treeKeyAt(model.recNoAt(row) - 1);
    return open;
}

// Opening a node puts its children below it, where the walk then comes to
// them.
void GoodsTreeFormBase::reopen(const QSet<qint64> &open)
{
    DataGridModel &model = *DBGridEh_Tree->dataModel();
    // rowCount is asked again on each turn because opening a node makes the list longer. A key
    // whose row has gone simply matches nothing.
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.hasChildren(row) && open.contains(treeKeyAt(model.recNoAt(row) - 1)))
            model.setExpanded(row, true);
}

// Answers a position from 0, or -1 when there is none. A key below 1 ends the loop before the
// first comparison: a top row with IDUp_New 0 has no parent to find.
int GoodsTreeFormBase::positionOfKey(qint64 key) const
{
    for (int pos = 0; key >= 1 && pos < m_table.RecordCount(); ++pos)
        if (treeKeyAt(pos) == key)
            return pos;
    return -1;
}

// Opens the nodes above the row whose field holds value, from the top
// down, and selects it.
bool GoodsTreeFormBase::reveal(const QString &field, qint64 value)
{
    if (!treeOpen() || !m_table.Locate(field, value))
        return false;
    const int parentField = m_table.fieldIndex(u"IDUp_New"_s);
    QList<int> path;
    // Climbs from the found row to the top and puts each parent in front. For C under B under A
    // the path becomes B, then A, B, so A is opened first.
    for (int pos = m_table.RecNo() - 1; parentField >= 0;) {
        const int up = positionOfKey(MemoryTable::wholeNumberOf(m_table.valueAt(pos, parentField)));
        // Ends at a row without a parent in the table. The second test ends the climb when parents
        // point at each other in a circle, which would otherwise go on for ever.
        if (up < 0 || path.contains(up))
            break;
        path.prepend(up);
        pos = up;
    }
    DataGridModel &model = *DBGridEh_Tree->dataModel();
    // A node inside a closed parent has no grid row yet, so the row number is looked up only when
    // its turn comes, after the nodes above it are open.
    for (int pos : path)
        if (const int row = model.rowOfRecNo(pos + 1); row >= 0)
            model.setExpanded(row, true);
    // Looked up after the path is open, because opening nodes shifts the rows below them. The
    // user's column is kept; without a current cell it is column 0.
    if (const int row = model.rowOfRecNo(m_table.RecNo()); row >= 0) {
        const QModelIndex current = DBGridEh_Tree->currentIndex();
        const QModelIndex at = model.index(row, current.isValid() ? current.column() : 0);
        // The grid scrolls to its current row by itself.
        DBGridEh_Tree->setCurrentIndex(at);
    }
    return true;
}

// After a change the tree comes back as the user left it: the nodes that
// were open are open again, and the row to select is shown.
void GoodsTreeFormBase::reloadAndLocate(const QString &field, qint64 value)
{
    // Must be read before the load, which ends with every node closed. The nodes are reopened
    // before reveal, so that the selected row is placed in the final list of rows.
    const QSet<qint64> open = openNodes();
    DBGridEh_Tree->setFocus();
    N_ShowStuffClick();
    reopen(open);
    reveal(field, value);
}

// An empty tree is not turned away here, unlike in Bit_DelClick: the command then gets a Row of
// zeros as the current one. Only a saved editor answers something other than 0 and causes a
// reload.
void GoodsTreeFormBase::PRO_Show_CreateEdit_1Stuff(bool NewCreateStuff, bool Stuff4DownSelect, quint16 StuffOrService)
{
    if (!treeOpen() || viewOnly())
        return;
    const qint64 saved = m_commands.createOrEdit(NewCreateStuff, Stuff4DownSelect, StuffOrService, currentRow());
    DBGridEh_Tree->setFocus();
    if (saved != 0)
        reloadAndLocate(u"IdNew"_s, saved);
}

// The menu entry and the button call this directly, so the button state is tested here as well as
// in keyPressEvent. The row is found again by ID and not by IdNew.
void GoodsTreeFormBase::Bit_DelClick()
{
    if (!usable(Bit_Del) || !treeOpen() || m_table.IsEmpty() || !m_commands.hasRight(GoodsTreeCommands::kDeleteRight))
        return;
    // Both the row and the ID to return to are read before the delete, while the record numbers
    // still fit. With record 5 current, the ID of record 4 is kept; with record 1, its own.
    const GoodsTreeCommands::Row row = currentRow();
    // The row to come back to: the one before, or the row itself at the top.
    const qint64 back = m_table.RecNo() > 1 ? rowAt(m_table.RecNo() - 1).ID : row.ID;
    if (m_commands.remove(row))
        reloadAndLocate(u"ID"_s, back);
}

// Runs the command at once, with painting off so the grid does not redraw during the work. A
// selectIdNew of 0 means no row was visited, and the tree then stays as it is, without a reload.
void GoodsTreeFormBase::runBulk(const std::function<GoodsTreeCommands::Outcome()> &command)
{
    if (!treeOpen() || viewOnly())
        return;
    DBGridEh_Tree->setUpdatesEnabled(false);
    const GoodsTreeCommands::Outcome outcome = command();
    DBGridEh_Tree->setUpdatesEnabled(true);
    if (outcome.selectIdNew != 0)
        reloadAndLocate(u"IdNew"_s, outcome.selectIdNew);
}

// The lambda may hold ticked by reference because runBulk finishes the command before it returns.
void GoodsTreeFormBase::setActivity(int visible)
{
    const QList<GoodsTreeCommands::Row> ticked = tickedRows();
    runBulk([this, &ticked, visible] { return m_commands.setActivity(ticked, visible); });
}

void GoodsTreeFormBase::N_VisableRowClick()
{
    setActivity(1);
}

void GoodsTreeFormBase::N_NoVisableRowClick()
{
    setActivity(2);
}

// The current row is the target and the ticked rows are what moves. Both are read before the
// command starts, so it works on a fixed list.
void GoodsTreeFormBase::N_Past2SubStuffClick()
{
    const QList<GoodsTreeCommands::Row> ticked = tickedRows();
    const GoodsTreeCommands::Row target = currentRow();
    runBulk([this, &ticked, &target] { return m_commands.moveUnder(target, ticked); });
}

// Without a receiver in m_route the request is dropped silently.
void GoodsTreeFormBase::route(GoodsTreeRoute request)
{
    if (m_route)
        m_route(request);
}

// Imported goods go below the current row, so the state of the child-goods button and the create
// right decide. In the one-store tree the menu entry stays visible in view mode and this test of
// the button stops it.
void GoodsTreeFormBase::N_ImportExcel2TBClick()
{
    if (!usable(Bit_SubStuffNew) || !treeOpen() || m_table.IsEmpty()
        || !m_commands.hasRight(GoodsTreeCommands::kCreateRight))
        return;
    const GoodsTreeCommands::Row row = currentRow();
    // Rows with an ID above kStoreBase are turned away first, so the hub is asked about the others
    // only; an ID equal to kStoreBase still reaches the hub.
    if (row.ID > GoodsTreeCodes::kStoreBase || !m_commands.mayCreateBelow(row.ID))
        return;
    GoodsTreeRoute request;
    request.code = m_twin ? 993010200 : 993020000;
    request.values = {{u"Ed_IDUp_In"_s, QString::number(row.ID)}, {u"Ed_Detail_UpStuff"_s, row.FullName}};
    route(request);
}

// No test of the table is needed: a closed or empty tree gives a Row with ID 0, which the next
// test turns away.
void GoodsTreeFormBase::Menu_KardexClick()
{
    const GoodsTreeCommands::Row row = currentRow();
    if (row.ID < 1)
        return;
    GoodsTreeRoute request{kKardexCode, u"کاردکس کالا"_s, int(row.ID)};
    // Only the one-store tree sends a date range, from the start of the year in the details to a
    // document date asked of the hub. The twin's request leaves both dates at their defaults.
    if (!m_twin) {
        request.startDate = m_env.details().Date4_StartThisYears;
        request.endDate = HubLookups(m_env).PRO_GetMinMax_DocDate(0, 2, 0);
    }
    route(request);
}

// Needs no current row, so it also works on an empty tree.
void GoodsTreeFormBase::Menu_RemainClick()
{
    route(GoodsTreeRoute{kStockReportCode});
}

void GoodsTreeFormBase::N_BarCodeStuffPrintClick()
{
    const GoodsTreeCommands::Row row = currentRow();
    // The twin has no menu entry for this; the test makes a direct call do nothing there too.
    if (m_twin || row.ID < 1)
        return;
    GoodsTreeRoute request{kBarcodeLabels};
    request.workType = kBarcodeWork;
    request.values = {{u"Ed_IdStuff"_s, QString::number(row.ID)}};
    request.button = u"BitBtn4Work2OtherForm"_s;
    route(request);
}

void GoodsTreeFormBase::Bit_PrintClick()
{
    if (!usable(Bit_Print) || !treeOpen() || m_table.IsEmpty())
        return;
    QMessageBox ask(QMessageBox::Question, u"چاپ"_s, u"نمایش درختی چاپ شود"_s, QMessageBox::NoButton, this);
    QPushButton *yes = ask.addButton(u"بله"_s, QMessageBox::YesRole);
    ask.addButton(u"خیر"_s, QMessageBox::NoRole);
    ask.setDefaultButton(yes);
    ask.exec();
    // Only the yes button goes on. Closing the box with Escape counts as no, since the clicked
    // button is then not yes.
    if (ask.clickedButton() != yes)
        return;
    GoodsGridOutput(m_env, nullptr, this, DBGridEh_Tree)
        .print(u"نمایش همه کالاها"_s + u"\rتاریخ : "_s + m_env.details().Tarikh_Main);
}

void GoodsTreeFormBase::Bit_Search1Click()
{
    if (!treeOpen() || m_table.IsEmpty())
        return;
    const DataGridModel &model = *DBGridEh_Tree->dataModel();
    int column = DBGridEh_Tree->columnOf(DBGridEh_Tree->currentFieldName());
    // There is no text to search in the tick column, and the current field may have no column at
    // all. The fallback is the first column after the tick: index 1 in edit mode, index 0 in view
    // mode.
    if (column < 0 || model.column(column).Checkbox)
        column = viewOnly() ? 0 : 1;
    ColumnSearchBox::search(DBGridEh_Tree->dataModel(), m_table.RecordCount(), model.column(column).FieldName,
                            model.column(column).Title, this);
}

// Opens all nodes before the export and leaves them open afterwards. Answers what toXlsx returns,
// or an empty string when there are no rows.
QString GoodsTreeFormBase::N_ExportEhGrid2ExcelClick()
{
    if (!treeOpen() || m_table.IsEmpty())
        return {};
    DBGridEh_Tree->dataModel()->expandAll();
    return GoodsGridOutput(m_env, nullptr, this, DBGridEh_Tree).toXlsx(u"TreeStuff_"_s, u"نمایش کالاها"_s, QString());
}

void GoodsTreeFormBase::N_CollapseClick()
{
    if (treeOpen())
        DBGridEh_Tree->dataModel()->collapseAll();
}

void GoodsTreeFormBase::N_ExpandClick()
{
    if (treeOpen())
        DBGridEh_Tree->dataModel()->expandAll();
}

// Names the four create entries after what they would make at the current level. The one-store
// tree has a set each for level 0, level 1 and deeper levels. The twin has two sets: levels 0 and
// 1 share one, and at level 0 the two child entries are disabled. Without a row, level 2 is taken.
void GoodsTreeFormBase::DBGridEh_TreeContextPopup()
{
    const int level = m_table.Active() && !m_table.IsEmpty() ? currentRow().Lv_Stuff : 2;
    QStringList captions;
    bool subEnabled = true;
    if (m_twin) {
        const bool top = level <= 1;
        captions = top ? QStringList{u"ساخت ردیف سرگروه کالا Insert"_s, u"ساخت زیر ردیف کالا Shift+Insert"_s,
                                     u"ساخت ردیف سرگروه خدمات Ctrl+Insert"_s, u"ساخت زیر ردیف خدمات Alt+Insert"_s}
                       : QStringList{u"ساخت ردیف کالا Insert"_s, u"ساخت زیر ردیف کالا Shift+Insert"_s,
                                     u"ساخت ردیف خدمات Ctrl+Insert"_s, u"ساخت زیر ردیف خدمات Alt+Insert"_s};
        subEnabled = level != 0;
    } else if (level == 0) {
        captions = {u"ساخت انبار Insert"_s, u"ساخت سرگروه کالا Shift+Insert"_s, u"ساخت انبار خدماتی Ctrl+Insert"_s,
                    u"ساخت سرگروه خدمات Alt+Insert"_s};
    } else if (level == 1) {
        captions = {u"ساخت سرگروه کالا Insert"_s, u"ساخت کالا Shift+Insert"_s, u"ساخت سرگروه خدمات Ctrl+Insert"_s,
                    u"ساخت خدمات Alt+Insert"_s};
    } else {
        captions = {u"ساخت کالا Insert"_s, u"ساخت زیر کالا Shift+Insert"_s, u"ساخت خدمات Ctrl+Insert"_s,
                    u"ساخت زیر خدمات Alt+Insert"_s};
    }
    // The order must match the captions: goods, child goods, service, child service.
    const QList<QAction *> actions{m_newAction, m_subAction, m_serviceAction, m_subServiceAction};
    for (int i = 0; i < actions.size(); ++i)
        actions[i]->setText(captions.at(i));
    m_subAction->setEnabled(subEnabled);
    m_subServiceAction->setEnabled(subEnabled);
}

void GoodsTreeFormBase::keyPressEvent(QKeyEvent *event)
{
    // Other flags are masked out; Qt marks keys of the numeric pad with one, and Insert pressed
    // there must still count as a key without modifiers.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const auto press = [this](QPushButton *b) {
        if (usable(b))
            b->click();
    };
    // Shift is tested first and Control second, so Ctrl+Shift+Insert makes child goods. Alt
    // decides only when it is alone.
    if (event->key() == Qt::Key_Insert && mods != Qt::NoModifier) {
        if (mods & Qt::ShiftModifier)
            press(Bit_SubStuffNew);
        else if (mods & Qt::ControlModifier)
            press(Bit_NewService);
        else
            press(Bit_SubServiceNew);
        return;
    }
    // The keys below count only without modifiers, so Shift+Delete does not delete a row.
    if (mods != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Insert:
        press(Bit_NewStuff);
        return;
    case Qt::Key_Delete:
        press(Bit_Del);
        return;
    case Qt::Key_F2:
        press(Bit_Edit);
        return;
    case Qt::Key_F4:
        press(Bit_Search1);
        return;
    case Qt::Key_F5:
        N_ShowStuffClick();
        return;
    case Qt::Key_F11:
        press(Bit_Print);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Every key reaching the grid stays there; the form sees its own keys
// first. Left opens the node, Right goes to the parent or closes a node at
// the top.
void GoodsTreeFormBase::gridKey(QKeyEvent *event)
{
    DataGridModel &model = *DBGridEh_Tree->dataModel();
    const QModelIndex current = DBGridEh_Tree->currentIndex();
    // Without a current cell the arrows count from row 0 and column 0, so Down goes to row 1.
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() : 0;
    switch (event->key()) {
    case Qt::Key_Left:
        if (current.isValid())
            model.setExpanded(row, true);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int next = row + (event->key() == Qt::Key_Up ? -1 : 1);
        // At either end the key does nothing: Up on row 0 gives -1, which is outside the rows.
        if (next >= 0 && next < model.rowCount())
            DBGridEh_Tree->setCurrentIndex(model.index(next, column));
        break;
    }
    case Qt::Key_Right: {
        // A row with a parent moves the table to that parent and closes nothing. Pressing Right
        // again and again therefore climbs to the top row, and one more press closes it.
        const GoodsTreeCommands::Row r = currentRow();
        if (r.IDUp_New >= 1)
            m_table.Locate(u"IdNew"_s, r.IDUp_New);
        else if (current.isValid())
            model.setExpanded(row, false);
        break;
    }
    default:
        break;
    }
}

// Returning true keeps the key press from the grid, so its built-in key handling does not run;
// this is why gridKey moves the current row itself. Other events go on as usual.
bool GoodsTreeFormBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGridEh_Tree && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        keyPressEvent(key);
        gridKey(key);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GoodsTreeFormBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Without this test each of them would load the tree again and lose the user's
    // place.
    if (event->spontaneous())
        return;
    // Holds 22 while the form is loading and 11 once the tree and its layout are in place.
    CanShow_Report = 22;
    bool ok = false;
    if (m_twin) {
        // The caller may have put another code in the box. It must be settled before settings() is
        // used, since the twin's layout is stored under it.
        const int code = Ed_FormNUpMenu->text().toInt(&ok);
        FormNUpMenu = ok ? code : kTwinFormCode;
    } else {
        FormNUpMenu = kPlainFormCode;
    }
    applyMode();
    DBGridEh_Tree->setSelectionMode(viewOnly() ? QAbstractItemView::SingleSelection
                                               : QAbstractItemView::ExtendedSelection);
    N_ShowStuffClick();
    // Must follow the load: bindColumns may have just built the columns with their default widths,
    // which would overwrite a layout restored earlier.
    settings().restore(this, DBGridEh_Tree);
    CanShow_Report = 11;
    // Text that is not a whole number turns into 0 in the box and no row is searched: " 42 "
    // selects ID 42, while "abc" leaves the tree as loaded. An ID that is not found goes to the
    // first row.
    const qint64 id = Ed_IDStuff_4CreateStuff->text().trimmed().toLongLong(&ok);
    Ed_IDStuff_4CreateStuff->setText(QString::number(ok ? id : 0));
    if (ok && id > 0 && !locate(u"ID"_s, id))
        m_table.First();
}

// Built anew at each call from FormNUpMenu, so showEvent must have set that first. The twin keeps
// its layout under its own form code, the one-store tree under kGoodsLayoutTopic.
FormSettings GoodsTreeFormBase::settings() const
{
    return FormSettings(m_env, quint32(FormNUpMenu), m_twin ? FormNUpMenu : kGoodsLayoutTopic);
}

void GoodsTreeFormBase::closeEvent(QCloseEvent *event)
{
    // The layout is saved while the grid still has its open table. The table is closed before the
    // source it was loaded from; showing the form again loads both anew.
    settings().save(this, DBGridEh_Tree);
    m_table.Close();
    m_source.Close();
    QWidget::closeEvent(event);
}
