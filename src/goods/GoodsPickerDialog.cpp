/*
 * Shows a modal, searchable list of goods and hands back one item, a ticked group or a scanned
 * label. showFor keeps the request, prepare resets the state shared with the hub, loads the rows
 * and picks the search column, and exec then runs the dialog. Text typed in one of three edits
 * filters the in-memory table, and the focused edit also decides the sort order. A single choice
 * goes to a callback, while groups and labels travel through fields of the hub and the records
 * object, so the caller reads those and not a return value. Closing passes through done, which
 * saves the settings and drops the rows.
 */
#include "goods/GoodsPickerDialog.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/pickers/PickerGroupSelection.h"
#include "hub/records/HubRecords.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/PickerSearchFile.h"
#include "platform/files/PickerSearchSettings.h"
#include "platform/widgets/ControlKeys.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/SearchEditColumns.h"
#include "shared/TAppDetail.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// A stored value outside this pair, such as 0, is shown as ticked and written back as 21 when the
// picker closes.
constexpr int kOn = 21;
constexpr int kOff = 22;

// A saved switch: 22 unticks, anything else leaves it ticked.
bool ticked(int saved)
{
    return saved != kOff;
}

// Undoes ticked for 21 and 22. Any other stored value comes back as one of the two, which
// storeSettingsWhenChanged sees as a change.
int savedOf(bool on)
{
    return on ? kOn : kOff;
}

GridColumn column(const char *field, const QString &title, int width, const QString &format = QString())
{
    GridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    c.DisplayFormat = format;
    return c;
}

// The tick column has no field name and stands first when asked for. prepare rebuilds the columns
// at each showing, because whether ticks are wanted depends on the request.
QList<GridColumn> goodsColumns(bool ticks)
{
    const QString sale = u"بهای فروش|"_s;
    QList<GridColumn> columns;
    if (ticks) {
        GridColumn tick;
        tick.Checkbox = true;
        tick.Width = 24;
        columns << tick;
    }
    columns << column("shakhes", u"کالا|شاخص"_s, 60) << column("name", u"کالا|نام"_s, 220)
            << column("Code", u"کالا|کد"_s, 80) << column("Barcode", u"بارکد"_s, 100)
            << column("FeeLv01", sale + u"اول"_s, 80, u"###,"_s) << column("FeeLv02", sale + u"دوم"_s, 80, u"###,"_s)
            << column("FeeLv03", sale + u"سوم"_s, 80, u"###,"_s) << column("FeeLv04", sale + u"چهارم"_s, 80, u"###,"_s)
            << column("AvgFee", u"بهای خرید|میانگین"_s, 80, u"###,"_s)
            << column("LastFeeBuy", u"بهای خرید|آخرین"_s, 80, u"###,"_s)
            << column("NowStoreUnit01", u"واحد جز|موجودي"_s, 70) << column("NmUnit01", u"واحد جز|واحد"_s, 60)
            << column("NowStoreUnit02", u"واحد کل|موجودي"_s, 70) << column("NmUnit02", u"واحد کل|واحد"_s, 60)
            << column("Desc01", u"ویژگی 1"_s, 80) << column("Desc02", u"ویژگی 2"_s, 80)
            << column("Desc03", u"ویژگی 3"_s, 80) << column("NameUpOnly", u"سرگروه"_s, 120);
    return columns;
}

// A negative stock stands out white on magenta; a selected row of an
// inactive item red on green.
GridRowLook cellLook(const MemoryTable &table, int pos, const QString &field)
{
    GridRowLook look;
    // Just the selected colours are set, so an inactive item looks like the others until the row
    // is selected.
    if (GridRowDelegate::number(table, pos, u"VisableRow"_s) == 2) {
        look.selectedText = QColor(Qt::red);
        look.selectedBackground = QColor(Qt::green);
    }
    const bool stock = field == u"NowStoreUnit01"_s || field == u"NowStoreUnit02"_s;
    const int f = table.fieldIndex(field);
    // Tested after the inactive look and overriding it: on a selected inactive item a stock of -3
    // is white on magenta while the other cells of the row stay red on green. The index test
    // covers a table without the field.
    if (stock && f >= 0 && table.valueAt(pos, f).toDouble() < 0) {
        look.text = look.selectedText = QColor(Qt::white);
        look.background = look.selectedBackground = QColor(Qt::magenta);
    }
    return look;
}

// With digits set the edit takes 0 to 9 and may be empty. The validator is a child of the edit and
// is deleted with it.
QLineEdit *searchEdit(const char *name, bool digits, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (digits)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
    return edit;
}

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default, so Enter could press one of them. Here Enter has
    // to stay free for the search edits and the grid.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The tree decides three things later on: which procedure loads the rows, whether cells are
// coloured, and whether the grid layout is saved. m_search works on the dialog's own m_table, the
// same rows that loadRows fills and the grid shows.
GoodsPickerDialog::GoodsPickerDialog(Tree tree, AccountHub &hub, HubRecords &records, bool &scaleFlag,
                                     Choice choose, QWidget *mainForm, QWidget *parent)
    : QDialog(parent), m_tree(tree), m_hub(hub), m_records(records), m_scaleFlag(scaleFlag), m_choose(std::move(choose)),
      m_mainForm(mainForm), m_search(m_table)
{
    setWindowTitle(u"کالا"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    buildUi();
    resize(1000, 540);
}

void GoodsPickerDialog::buildUi()
{
    // The root layout must exist before the three builders run, as each fetches it with layout()
    // and casts it to QVBoxLayout. The tools come last because their menu actions are added to the
    // edits and the grid.
    new QVBoxLayout(this);
    buildSearchRow();
    buildGrid();
    buildTools();
}

void GoodsPickerDialog::buildSearchRow()
{
    auto *row = new QHBoxLayout;
    m_index = searchEdit("Ed_ShakhNum", true, this);
    m_name = searchEdit("Ed_Name", false, this);
    m_code = searchEdit("Ed_CodeNum", true, this);
    row->addWidget(m_index, 1);
    row->addWidget(m_name, 3);
    row->addWidget(m_code, 1);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    for (QLineEdit *edit : {m_index, m_name, m_code}) {
        edit->installEventFilter(this);
        // textChanged also fires for text set by code, so the last search text that prepare puts
        // back filters the list just as typing does.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { filterFrom(edit); });
    }
}

void GoodsPickerDialog::buildGrid()
{
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGridEh_View"_s);
    m_grid->setTable(&m_table);
    m_grid->setGridColumns(goodsColumns(false));
    m_grid->setFilterRowVisible(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->installEventFilter(this);
    if (m_tree == Tree::MultiStore)
        m_grid->setItemDelegate(new GridRowDelegate(&cellLook, m_grid));
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { chooseRow(currentId()); });
    // A change counts when its column range covers the tick column. With ticks in column 0, a
    // change over columns 0 to 2 rebuilds the group and one in column 3 does not; a negative tick
    // column means there are no ticks.
    connect(m_grid->dataModel(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) {
                const int tick = m_grid->dataModel()->tickColumn();
                if (tick >= 0 && tick >= from.column() && tick <= to.column())
                    rebuildGroup();
            });
    static_cast<QVBoxLayout *>(layout())->addWidget(m_grid, 1);
}

void GoodsPickerDialog::buildTools()
{
    auto *box = static_cast<QVBoxLayout *>(layout());
    auto *panel = new QGroupBox(u"  نمایش براساس    "_s, this);
    panel->setObjectName(u"GroupBox_SearchBy"_s);
    auto *radios = new QHBoxLayout(panel);
    m_byIndex = new QRadioButton(u"شاخص"_s, panel);
    m_byIndex->setObjectName(u"Radio_Shakhes"_s);
    m_byName = new QRadioButton(u"نام"_s, panel);
    m_byName->setObjectName(u"Radio_Name"_s);
    m_byCode = new QRadioButton(u"کد کالا"_s, panel);
    m_byCode->setObjectName(u"Radio_Code"_s);
    for (QRadioButton *r : {m_byIndex, m_byName, m_byCode})
        radios->addWidget(r);
    // clicked is used because setSearchColumn checks the radio itself, and setChecked does not
    // emit clicked, so the slot is not entered a second time.
    connect(m_byIndex, &QRadioButton::clicked, this, [this] { setSearchColumn(GoodsPickerSearch::ByIndex); });
    connect(m_byName, &QRadioButton::clicked, this, [this] { setSearchColumn(GoodsPickerSearch::ByName); });
    connect(m_byCode, &QRadioButton::clicked, this, [this] { setSearchColumn(GoodsPickerSearch::ByCode); });

    auto *tools = new QHBoxLayout;
    tools->addWidget(panel);
    m_allParticulars = new QCheckBox(u"جستجو در همه مشخصات کالا"_s, this);
    m_allParticulars->setObjectName(u"RzCheck_GroupSearch"_s);
    m_smart = new QCheckBox(u"جستجوی هوشمند"_s, this);
    m_smart->setObjectName(u"RzCheck_SearchAI"_s);
    m_select = button("Bit_Select", u"انتخاب = 2کلیک و Enter"_s, this);
    m_selectGroup = button("Bit_GroupSelect", u"انتخاب گروهی = Ctrl+Enter"_s, this);
    m_close = button("Bit_Exit", u"بستن Esc"_s, this);
    for (QWidget *w : std::initializer_list<QWidget *>{m_allParticulars, m_smart, m_select, m_selectGroup, m_close})
        tools->addWidget(w);
    box->addLayout(tools);
    connect(m_select, &QPushButton::clicked, this, [this] { chooseRow(currentId()); });
    connect(m_selectGroup, &QPushButton::clicked, this, &GoodsPickerDialog::chooseGroup);
    // Lowers the hub's flag before closing, as Esc does in keyPressEvent, so that the caller does
    // not take the closing for a choice.
    connect(m_close, &QPushButton::clicked, this, [this] {
        m_hub.SelectNewRow_From_ViewForms = false;
        reject();
    });

    auto *labels = new QHBoxLayout;
    labels->addWidget(new QLabel(u"ابزار = راست کلیک"_s, this));
    labels->addWidget(new QLabel(u"جابجابی بین شاخص، نام و کد = Ctrl+Q"_s, this));
    box->addLayout(labels);
    m_group = new QPlainTextEdit(this);
    m_group->setObjectName(u"Memo_StuffGroup"_s);
    m_group->setReadOnly(true);
    m_group->setMaximumHeight(90);
    box->addWidget(m_group);

    // The right-click menu of the grid and the three edits.
    auto *edit = new QAction(u"ويرايش کالا Ctrl+F2"_s, this);
    edit->setObjectName(u"Menu_EditStuff"_s);
    connect(edit, &QAction::triggered, this, &GoodsPickerDialog::editCurrent);
    auto *clear = new QAction(u"لغو انتخاب ها Ctrl+D"_s, this);
    clear->setObjectName(u"Menu_ClearSelection"_s);
    connect(clear, &QAction::triggered, this, &GoodsPickerDialog::clearSelection);
    // The same two actions serve all four widgets, and in the edits they replace the standard cut
    // and paste menu. The key names in the captions are plain text; keyPressEvent handles the keys
    // themselves.
    for (QWidget *w : std::initializer_list<QWidget *>{m_grid, m_index, m_name, m_code}) {
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
        w->addAction(edit);
        w->addAction(clear);
    }
}

// Blocks until the picker is closed. The request has to be stored first, since prepare, loadRows
// and the later choice read it from DetailsFormShow.
void GoodsPickerDialog::showFor(const StuffPickerShow &request)
{
    DetailsFormShow = request;
    prepare();
    exec();
}

// Brings a reused dialog back to a clean start. The order matters: flags are lowered first,
// columns are set and rows loaded next, and the search column and starting text come after,
// because sorting and filtering do nothing on a closed table.
void GoodsPickerDialog::prepare()
{
    setWindowTitle(u"انتخاب کالا"_s);
    TS4_CanReSize = 22;
    m_selectGroup->setEnabled(false);
    Counter4MultiSelect = 0;
    // Any value but 11 makes rebuildGroup return at once, so nothing that happens to the grid
    // during preparation can write to the hub's selection arrays. The last line of this method
    // sets 11.
    TS4WorkGridSelect = 0;
    placeOnMainForm();
    readSettings();
    m_scaleFlag = false;
    m_hub.SelectNewRow_From_ViewForms = false;
    const bool multi = DetailsFormShow.TS4MultiSelected_4View == kMultiSelect;
    m_grid->setGridColumns(goodsColumns(multi));
    loadRows();
    // Follows setGridColumns, so that the saved layout is applied to the columns of this showing,
    // with or without ticks.
    if (layoutMenuCode() != 0)
        FormSettings(m_hub.environment(), layoutMenuCode(), int(layoutMenuCode())).restore(this, m_grid);
    SearchEditColumns::follow(*m_grid, {{u"shakhes"_s, m_index, m_byIndex},
                                        {u"name"_s, m_name, m_byName},
                                        {u"Code"_s, m_code, m_byCode}});
    m_group->clear();
    m_selectGroup->setEnabled(multi);
    for (QLineEdit *edit : {m_name, m_index}) {
        // Without the blocker, clearing the text would emit textChanged and run the filter on rows
        // that have just been loaded unfiltered.
        const QSignalBlocker quiet(edit);
        edit->clear();
    }
    m_name->setFocus();
    // Also moves the focus from the name edit to the edit of the remembered column.
    setSearchColumn(GoodsPickerSearch::columnOf(m_hub.environment().details().ID4SearchItem_AllStuff));
    // If the last item was chosen with 12 in the focused edit, 12 is put back here, now in the
    // edit of the current search column. The cursor goes to its end so that typing continues it.
    if (DetailsFormShow.TS4ShowLastText4SearchIn == kShowLastText) {
        QLineEdit *edit = editOf(GoodsPickerSearch::columnOf(ID4_SearchObj));
        edit->setText(LastText4Search);
        edit->setCursorPosition(int(edit->text().size()));
    }
    // The key typed in the calling form starts the search; one the search
    // edit cannot take (a letter in the index edit) goes to the name.
    if (!ControlKeys::startSearch(editOf(GoodsPickerSearch::columnOf(ID4_SearchObj)), DetailsFormShow.keyText)
        && ControlKeys::startSearch(m_name, DetailsFormShow.keyText))
        setSearchColumn(GoodsPickerSearch::ByName);
    // A label read in an earlier showing must not pass for one read now; readLabel accepts a scale
    // label when both of these are above zero.
    m_records.labels.DetailsBarCode_2WorkStuff.BoothID = 0;
    m_records.labels.DetailsBarCode_2WorkStuff.IDStuff = 0;
    TS4_CanReSize = 11;
    TS4WorkGridSelect = 11;
}

// The asked-for corner is not used: the picker sits in the middle of the
// main form.
void GoodsPickerDialog::placeOnMainForm()
{
    if (!m_mainForm)
        return;
    const QRect main = m_mainForm->geometry();
    // For a main form at left 100 and 1200 wide, a picker 1000 wide goes to 100 + 600 - 500 = 200.
    move(main.left() + qRound(main.width() / 2.0) - qRound(width() / 2.0),
         main.top() + qRound(main.height() / 2.0) - qRound(height() / 2.0));
}

void GoodsPickerDialog::loadRows()
{
    // Keeps rebuildGroup quiet while rows and ticks are replaced. The flag is lowered at the end
    // after a failed call too, because the handler reports the error and does not rethrow.
    m_loading = true;
    m_search.reset();
    m_table.clearFilter();
    m_table.Close();
    HubEnvironment &env = m_hub.environment();
    const StuffPickerShow &r = DetailsFormShow;
    // A failure reaches the error report without a box; the list stays empty
    // and Enter then only reads labels.
    try {
        // Selects both the store parameter and the procedure name below, and the two must stay
        // matched: AV_MainStuff is called with @ShowStore, AV_MainStuffNew with @IDStore_In, whose
        // store list is cut to 500 characters.
        const bool oneStore = m_tree == Tree::OneStore;
        ProcParams params{{u"@IdStuff"_s, 0},
                          {u"@ShakhesStuff"_s, 0},
                          {u"@SubStuff"_s, r.SubStuff_4View},
                          {u"@LvStuff"_s, r.LvStuff_4View},
                          {u"@IdUpStuff"_s, qint64(r.IdUpStuff_4View)}};
        // The one-store tree lists the goods of every store.
        if (oneStore)
            params.add(u"@ShowStore"_s, 2);
        else
            params.add(u"@IDStore_In"_s, r.IDStore_In.left(500));
        params.add(u"@VisableRow_In"_s, r.VisableRow_4View)
            .add(u"@IDUser_In"_s, qint64(env.details().UserID))
            .add(u"@RemainStuff_In"_s, r.RemainStuff_4View)
            .add(u"@YearsID_In"_s, qint64(env.details().YearsID))
            .add(u"@Ts4AVGFloat"_s, 0)
            .add(u"@DateUse01"_s, QString())
            .add(u"@DateUse02"_s, QString());
        m_table.load(env.connection().call(oneStore ? u"AV_MainStuff"_s : u"AV_MainStuffNew"_s, params));
        // The first key in any search edit then finds its text ready.
        for (const QString &field : {u"name"_s, u"SearchName"_s, u"StrShakhes"_s, u"StrCodeStuff"_s})
            m_table.prepareTextSearch(m_table.fieldIndex(field));
    } catch (const std::exception &e) {
        env.reportError(&e, false, u"Reading the goods list failed"_s, objectName());
    }
    // Stands outside the try block so that ticks from the previous showing go even when the
    // loading failed.
    m_grid->dataModel()->clearTicks();
    m_loading = false;
}

void GoodsPickerDialog::readSettings()
{
    const TAppDetail &d = m_hub.environment().details();
    m_allParticulars->setChecked(ticked(d.ID4GroupSearch_AllStuff));
    m_smart->setChecked(ticked(d.ID4_AISearchAllStuff));
}

// Skips the file when none of the three settings differs from those in memory. Memory is updated
// before the file, so after a failed write the new choices still hold for this run, but closing
// again with the same settings does not repeat the write.
void GoodsPickerDialog::storeSettingsWhenChanged()
{
    TAppDetail &d = m_hub.environment().details();
    const int column = ID4_SearchObj;
    const int all = savedOf(m_allParticulars->isChecked());
    const int smart = savedOf(m_smart->isChecked());
    if (column == d.ID4SearchItem_AllStuff && all == d.ID4GroupSearch_AllStuff && smart == d.ID4_AISearchAllStuff)
        return;
    d.ID4SearchItem_AllStuff = column;
    d.ID4GroupSearch_AllStuff = all;
    d.ID4_AISearchAllStuff = smart;
    PickerSearchSettings s;
    s.ID4SearchItem_AllStuff = column;
    s.ID4GroupSearch_AllStuff = all;
    s.ID4_AISearchAllStuff = smart;
    try {
        PickerSearchFile::write(kPickerCode, PickerSearchFile::filePath(d.AppOptionFolder, d.DataBaseName), s);
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, false, u"Writing the picker settings failed"_s,
                                        u"PRO_WriteConfigINIGridIndex"_s);
    }
}

// Name is the fallback: its case leaves the switch for the shared return, so an edit comes back
// for any value.
QLineEdit *GoodsPickerDialog::editOf(GoodsPickerSearch::Column column) const
{
    switch (column) {
    case GoodsPickerSearch::ByIndex:
        return m_index;
    case GoodsPickerSearch::ByCode:
        return m_code;
    case GoodsPickerSearch::ByName:
        break;
    }
    return m_name;
}

// The inverse of editOf, with the same fallback: an edit that is neither index nor code counts as
// the name.
GoodsPickerSearch::Column GoodsPickerDialog::columnOf(const QLineEdit *edit) const
{
    if (edit == m_index)
        return GoodsPickerSearch::ByIndex;
    if (edit == m_code)
        return GoodsPickerSearch::ByCode;
    return GoodsPickerSearch::ByName;
}

// Null when the focus is elsewhere, for example in the grid or on a button; chooseRow then leaves
// the remembered search text as it was.
QLineEdit *GoodsPickerDialog::focusedEdit() const
{
    for (QLineEdit *edit : {m_index, m_name, m_code})
        if (edit->hasFocus())
            return edit;
    return nullptr;
}

void GoodsPickerDialog::setSearchColumn(GoodsPickerSearch::Column column)
{
    // Must be stored before the setFocus at the end. That call raises FocusIn, and eventFilter
    // calls this method again whenever the stored column differs from the focused edit's.
    ID4_SearchObj = column;
    QRadioButton *radio = column == GoodsPickerSearch::ByIndex  ? m_byIndex
                          : column == GoodsPickerSearch::ByCode ? m_byCode
                                                                : m_byName;
    radio->setChecked(true);
    const int field = m_table.fieldIndex(GoodsPickerSearch::sortFieldOf(column));
    // With a closed table or a missing sort field the row order is left alone, but the radio and
    // the focus still change.
    if (m_table.Active() && field >= 0)
        m_table.sortBy({{field, Qt::AscendingOrder}});
    editOf(column)->setFocus();
}

void GoodsPickerDialog::filterFrom(QLineEdit *edit)
{
    if (!m_table.Active())
        return;
    // A new search text discards the ticks and the group gathered from them. Emptying the edit, or
    // leaving just spaces in it, keeps them.
    if (!edit->text().trimmed().isEmpty())
        clearSelection();
    m_search.apply(columnOf(edit), edit->text(), m_allParticulars->isChecked(), m_smart->isChecked());
}

// Gives 0 for a closed or empty table and when there is no current record; callers take 0 as no
// row.
qint64 GoodsPickerDialog::currentId() const
{
    if (!m_table.Active() || m_table.IsEmpty() || m_table.RecNo() < 1)
        return 0;
    return m_table.FieldByName(u"ID"_s).AsLargeInt();
}

void GoodsPickerDialog::choose()
{
    chooseRow(currentId());
}

// A positive id goes to the callback along with the request, and the dialog is not closed here.
// With no current row, say when a scanned code has filtered everything away, the text of the name
// edit is tried as a label, whichever edit has the focus.
void GoodsPickerDialog::chooseRow(qint64 id)
{
    if (id > 0) {
        if (QLineEdit *edit = focusedEdit())
            LastText4Search = edit->text();
        if (m_choose)
            m_choose(quint32(id), DetailsFormShow);
        return;
    }
    readLabel(m_name->text());
}

// Both calls take the same leading arguments; the multi-store one ends with the request's store
// list, the one-store one with 0.
void GoodsPickerDialog::readGoods(quint32 id)
{
    if (m_tree == Tree::OneStore)
        m_records.goods.PRO_Get_1Stuff_Of_MainStuff(id, 0, 0, 0, 0, 2, 0, 2, 0, QString(), QString(), 0);
    else
        m_records.goods.PRO_Get_1Stuff_Of_MainStuffNew(id, 0, 0, 0, 0, 2, 0, 2, 0, QString(), QString(),
                                                       DetailsFormShow.IDStore_In);
}

// Text that is not a label changes nothing and leaves the picker open.
void GoodsPickerDialog::readLabel(const QString &text)
{
    switch (GoodsPickerSearch::labelOf(text)) {
    case GoodsPickerSearch::Label::ScaleLabel: {
        m_records.labels.PRO_GetGetails_BarCodeWorkStuff(text);
        const TDetailsBarCode_2WorkStuff &label = m_records.labels.DetailsBarCode_2WorkStuff;
        // Both numbers are needed: booth 3 with goods 0 leaves the picker open and the hub's flag
        // down.
        if (label.BoothID <= 0 || label.IDStuff <= 0)
            return;
        m_hub.SelectNewRow_From_ViewForms = true;
        // The goods are read before accept, so that they are in place when the caller continues.
        readGoods(quint32(label.IDStuff));
        accept();
        return;
    }
    case GoodsPickerSearch::Label::WeighingSlip:
        m_records.labels.PRO_GetGetails_BarCodeTozinWorkStuff(text);
        // prepare lowered m_scaleFlag. If it is up after the slip has been read, the picker closes
        // as a choice; otherwise it stays open and the hub's flag stays down.
        m_hub.SelectNewRow_From_ViewForms = m_scaleFlag;
        if (m_scaleFlag)
            accept();
        return;
    case GoodsPickerSearch::Label::None:
        return;
    }
}

void GoodsPickerDialog::chooseGroup()
{
    // Ctrl+Enter arrives here without passing through the button, so the enabled state is tested
    // again. Group entries start at slot 1, and nothing above zero there means that no group was
    // gathered.
    if (!m_selectGroup->isEnabled() || m_hub.IDArray_4SelecedRow[1] <= 0)
        return;
    // done clears the ticks after this. Were the value still 11, a change reported by that
    // clearing would make rebuildGroup find no ticks and zero the arrays the caller is about to
    // read.
    TS4WorkGridSelect = 0;
    accept();
}

void GoodsPickerDialog::clearSelection()
{
    // The earlier value is put back rather than false, so a call made during loading does not end
    // the quiet period early. The ticks are cleared under the flag because the group is emptied
    // directly below.
    const bool wasLoading = m_loading;
    m_loading = true;
    m_grid->dataModel()->clearTicks();
    m_loading = wasLoading;
    m_group->clear();
    Counter4MultiSelect = 0;
    m_hub.PRO_SetZero4_IDArraySelectRow();
}

// Builds the group anew from all ticked rows at each change instead of adding or removing one. The
// arrays are emptied first, so more than kMaxRows ticks give an empty group and not a part of one.
void GoodsPickerDialog::rebuildGroup()
{
    if (m_loading || !m_selectGroup->isEnabled() || TS4WorkGridSelect != 11)
        return;
    m_group->clear();
    Counter4MultiSelect = 0;
    m_hub.PRO_SetZero4_IDArraySelectRow();
    const QList<int> ticked = m_grid->dataModel()->tickedRecNos();
    if (ticked.isEmpty() || ticked.size() > PickerGroupSelection::kMaxRows)
        return;
    // Reading the ticked rows moves the table's current record, so the user's position is kept
    // here and restored after the loop.
    const int current = m_table.RecNo();
    QList<PickerGroupSelection::Row> rows;
    for (int recNo : ticked) {
        m_table.setRecNo(recNo);
        rows << PickerGroupSelection::Row{m_table.value(u"ID"_s).toLongLong(), m_table.value(u"shakhes"_s).toString(),
                                          m_table.value(u"name"_s).toString(), m_table.value(u"Code"_s).toString(),
                                          m_table.value(u"NameUpOnly"_s).toString()};
    }
    m_table.setRecNo(current);
    const QList<PickerGroupSelection::Row> collected = PickerGroupSelection::collect(rows);
    for (const PickerGroupSelection::Row &row : collected) {
        // Raised before use, so two rows fill slots 1 and 2, the counter ends at 2 and slot 0 is
        // not written. The id is narrowed from 64 to 32 bits on the way into the array.
        ++Counter4MultiSelect;
        m_hub.IDArray_4SelecedRow[Counter4MultiSelect] = qint32(row.id);
        m_hub.NameArray_4SelectedRow[Counter4MultiSelect] = row.name;
    }
    m_group->setPlainText(PickerGroupSelection::listText(collected, true));
}

// Does nothing without a current row or an editor callback. The list is not reloaded here
// afterwards, so the rows shown are still those read by loadRows.
void GoodsPickerDialog::editCurrent()
{
    const qint64 id = currentId();
    if (id > 0 && m_editGoods)
        m_editGoods(quint32(id));
}

// Ctrl+Q: name to index, index to name, code to index when it shows.
void GoodsPickerDialog::moveFocusFrom(QLineEdit *edit)
{
    // Moving the focus is enough: the FocusIn event makes eventFilter switch the radio and the
    // sort order to the new edit.
    if (edit == m_name)
        m_index->setFocus();
    else if (edit == m_index)
        m_name->setFocus();
    else if (m_index->isVisible())
        m_index->setFocus();
}

// True means the key is used up and the edit never sees it; false lets the edit handle it as
// usual.
bool GoodsPickerDialog::searchKey(QLineEdit *edit, const QKeyEvent *key)
{
    // Enter on the numeric keypad carries KeypadModifier, which is masked out so that it counts as
    // a plain Enter.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Q && mods == Qt::ControlModifier) {
        moveFocusFrom(edit);
        return true;
    }
    if (mods != Qt::NoModifier || !m_table.Active())
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        chooseRow(currentId());
        return true;
    case Qt::Key_Up:
        // The arrows move the table's record while the focus stays in the edit, so typing can go
        // on. At the first or last row nothing moves, but the key is still used up.
        if (m_table.RecNo() > 1)
            m_table.Prior();
        return true;
    case Qt::Key_Down:
        if (m_table.RecNo() < m_table.RecordCount())
            m_table.Next();
        return true;
    default:
        return false;
    }
}

bool GoodsPickerDialog::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    // Clicking or tabbing into another edit makes its column the search column. The comparison
    // also ends the loop that setSearchColumn's own setFocus would otherwise start.
    if (edit && event->type() == QEvent::FocusIn && ID4_SearchObj != columnOf(edit))
        setSearchColumn(columnOf(edit));
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (edit && searchKey(edit, key))
            return true;
        // Caught before the grid can act on Enter itself. Ctrl+Enter does not match and is passed
        // on.
        if (watched == m_grid && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            chooseRow(currentId());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Does not call QDialog's handler, whose Enter would press a default button. Esc is therefore
// handled here, and lowers the hub's flag before rejecting.
void GoodsPickerDialog::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier) {
        if (event->key() == Qt::Key_Escape) {
            m_hub.SelectNewRow_From_ViewForms = false;
            reject();
        }
        return;   // Insert and the rest do nothing here
    }
    if (mods != Qt::ControlModifier)
        return;
    switch (event->key()) {
    case Qt::Key_D:
        clearSelection();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        chooseGroup();
        break;
    case Qt::Key_F2:
        editCurrent();
        break;
    default:
        break;
    }
}

// Every way of closing ends here (Esc, a choice, the buttons, the window).
quint32 GoodsPickerDialog::layoutMenuCode() const
{
    // 0 stands for no saved layout. prepare and done both test it, so restoring and saving stay
    // paired.
    return m_tree == Tree::MultiStore ? kDataSetCode : 0;
}

// The layout and the search settings are saved before QDialog::done ends exec, hence before
// showFor returns. The table is closed as well, since the next showing loads its rows again.
void GoodsPickerDialog::done(int result)
{
    if (layoutMenuCode() != 0)
        FormSettings(m_hub.environment(), layoutMenuCode(), int(layoutMenuCode())).save(this, m_grid);
    m_grid->dataModel()->clearTicks();
    storeSettingsWhenChanged();
    m_table.Close();
    QDialog::done(result);
}
