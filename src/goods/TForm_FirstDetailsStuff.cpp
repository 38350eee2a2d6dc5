/*
 * Shows goods details in an editable grid over an in-memory table, which one stored procedure
 * fills and one save writes back. Showing the form runs prepare, which ends up in loadRows;
 * choosing a store or a group puts its key in a hidden edit and calls loadRows again. Keys pressed
 * in the grid pass through the event filter to gridKey, which runs commands, posts the edit and
 * moves to the next cell. Both unit columns share one floating list: showUnitList notes which unit
 * is being set, and setUnitFromList applies the choice when the list loses focus.
 */
#include "goods/TForm_FirstDetailsStuff.h"

#include "goods/GoodsGridOutput.h"
#include "hub/pickers/StoreOrGroupChoice.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/records/HubRecords.h"
#include "hub/settings/FormSettings.h"
#include "hub/stock/StockServices.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/NumberKeyCellDelegate.h"
#include "platform/widgets/InputBoxDialog.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kStatusIdle = u"---"_s;
// Suffix 01 is the small unit and 02 the large one. The id fields id_stuffunit_01 and
// id_stuffunit_02 follow the same numbering, so a name and its id must be kept paired wherever
// both are used.
const QString kSmallUnitField = u"Name_stuffunit_01"_s;
const QString kLargeUnitField = u"Name_stuffunit_02"_s;

// Blank or non-numeric text counts as 0, which loadRows takes as "nothing chosen", so a cleared
// edit needs no check of its own. For example " 12 " gives 12 and "12a" gives 0.
qint64 numberIn(const QLineEdit *edit)
{
    bool ok = false;
    const qint64 value = edit->text().trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

QLineEdit *hiddenEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->hide();
    return edit;
}

GridColumn column(const char *field, const QString &title, int width, bool readOnly = false,
                  const QString &format = QString())
{
    GridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Title = title;
    c.Width = width;
    c.ReadOnly = readOnly;
    c.DisplayFormat = format;
    return c;
}

// The order here is the order on screen, and enterInColumn names some of these fields for its
// jumps, so change the two together. The read-only flag also matters outside the grid:
// sameValueForSelected refuses such columns, except the two unit names, which are set through the
// unit list. A bar in a title separates a heading from the caption below it.
QList<GridColumn> detailColumns()
{
    GridColumn tick;
    tick.Checkbox = true;
    tick.Width = 24;
    return {tick,
            column("Shakhes", u"کالا|شاخص"_s, 60, true),
            column("StuffName", u"کالا|شرح"_s, 200, true),
            column("Name_stuffunit_02", u"نام واحد کل (فرعی)"_s, 90, true),
            column("Name_stuffunit_01", u"نام واحد جزء (اصلی)"_s, 90, true),
            column("RespectUnit", u"نسبت کل به جزء"_s, 80, false, u"###.##"_s),
            column("MinStoreUnit01", u"کمترین موجودی"_s, 80),
            column("MaxStoreUnit01", u"بیشترین موجودی"_s, 80),
            column("profitCent", u"درصد فروش"_s, 70, false, u"##.##"_s),
            column("SellerCent", u"درصد بازاریاب"_s, 70, false, u"##.##"_s),
            column("TaxCent", u"درصد مالیات"_s, 70, false, u"##.##"_s),
            column("DiscountCent", u"درصد تخفیف"_s, 70, false, u"##.##"_s),
            column("DescStuff", u"توضیح"_s, 120),
            column("Num4Tozin", u"شماره حافظه در ترازو"_s, 80),
            column("NtswStuffID", u"شناسه| جامع تجارت"_s, 100),
            column("TaxStuffID", u"شناسه| سامانه مودیان"_s, 100),
            column("IranCodeStuffID", u"شناسه| ایران کد GS1"_s, 100)};
}

} // namespace

// The user number is fetched through a callback, so it is the one in force when the work object
// asks, not the one at construction. The hub and the records are kept by reference and must
// outlive the form.
TForm_FirstDetailsStuff::TForm_FirstDetailsStuff(AccountHub &hub, HubRecords &records, RightsSource &rights,
                                                 HubPickers *pickers, StockServices *stock, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_records(records), m_stock(stock),
      m_work(rights, [&hub] { return qint32(hub.environment().details().UserID); }), m_commands(hub, stock)
{
    setObjectName(u"Form_FirstDetailsStuff"_s);
    setWindowTitle(u"جزئیات کالا"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    // Made before buildUi, which puts it in the layout and connects its signals.
    m_choice = new StoreOrGroupChoice(u"  انبار یا سرگروه    "_s, hub, records, pickers, this);
    buildUi();
    resize(825, 505);
    m_saveQuestion = [this](const QString &text) {
        return m_hub.prompts().ask(text, u"ذخیره"_s, u"بله"_s, u"خیر"_s, mtWarning, false);
    };
    m_valueQuestion = [this](const QString &caption, const QString &prompt) {
        return InputBoxDialog::ask(caption, prompt, QString(), u"تایید"_s, false, this);
    };
}

// Replaces both questions together. They are called without a test for emptiness, and calling an
// empty std::function throws, so pass a real function for each.
void TForm_FirstDetailsStuff::setQuestions(Question saveQuestion, ValueQuestion valueQuestion)
{
    m_saveQuestion = std::move(saveQuestion);
    m_valueQuestion = std::move(valueQuestion);
}

void TForm_FirstDetailsStuff::buildUi()
{
    auto *box = new QVBoxLayout(this);
    // These edits stay out of sight and hold numbers as text; clearing one is the same as setting
    // it to 0 for numberIn.
    m_whatShow = hiddenEdit("Ed_IDWhatShow", this);
    m_menuCode = hiddenEdit("Ed_FormNUpMenu", this);
    m_storeId = hiddenEdit("Ed_StoreID1", this);
    m_groupId = hiddenEdit("Ed_StuffID1", this);
    m_status = new QLabel(kStatusIdle, this);
    m_status->setObjectName(u"Label1"_s);
    box->addWidget(m_choice);
    box->addWidget(m_status);
    connect(m_choice, &StoreOrGroupChoice::storeChosen, this, &TForm_FirstDetailsStuff::useStore);
    connect(m_choice, &StoreOrGroupChoice::groupChosen, this, &TForm_FirstDetailsStuff::useGroup);
    connect(m_choice, &StoreOrGroupChoice::moveOn, this, &TForm_FirstDetailsStuff::moveToFirstEditable);
    buildGrid();

    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(u"ذخیره F5"_s, this);
    save->setObjectName(u"Bit_Save"_s);
    save->setAutoDefault(false);
    auto *exit = new QPushButton(u"بستن Esc"_s, this);
    exit->setObjectName(u"Bit_Exit"_s);
    exit->setAutoDefault(false);
    auto *print = new QPushButton(u"چاپ F11"_s, this);
    print->setObjectName(u"Bit_Print"_s);
    print->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &TForm_FirstDetailsStuff::printGrid);
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(save);
    buttons->addWidget(exit);
    box->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &TForm_FirstDetailsStuff::save);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

void TForm_FirstDetailsStuff::buildGrid()
{
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Work"_s);
    m_grid->setTable(&m_table);
    m_grid->setGridColumns(detailColumns());
    // Ratios, stock limits and percents may carry a fraction; the scale
    // memory number is a whole number.
    auto *keys = new NumberKeyCellDelegate({u"RespectUnit"_s, u"MinStoreUnit01"_s, u"MaxStoreUnit01"_s,
                                            u"profitCent"_s, u"SellerCent"_s, u"TaxCent"_s, u"DiscountCent"_s},
                                           false, m_grid);
    keys->addFields({u"Num4Tozin"_s}, true);
    m_grid->setItemDelegate(keys);
    m_grid->installEventFilter(this);
    // A double click on another column is left to the grid's own handling.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] {
        if (m_grid->currentFieldName().startsWith(u"Name_stuffunit"_s, Qt::CaseInsensitive))
            showUnitList();
    });
    // layout() is the box that buildUi has just set on the form, so buildGrid can't run before
    // that.
    layout()->addWidget(m_grid);

    // Kept out of the layout, because showUnitList moves it below the cell being set. It is
    // editable so that the name of a new unit can be typed.
    m_units = new QComboBox(this);
    m_units->setObjectName(u"RzComboBox_Unit"_s);
    m_units->setEditable(true);
    m_units->hide();
    m_units->installEventFilter(this);
    // Picking an entry just moves the focus away. The focus loss then reaches eventFilter, which
    // calls setUnitFromList, so the choice is applied in one place.
    connect(m_units, &QComboBox::activated, this, [this] { m_grid->setFocus(); });

    auto *same = new QAction(u"مقدار یکسان به ردیف های انتخاب شده"_s, this);
    same->setObjectName(u"Menu_SameValue"_s);
    connect(same, &QAction::triggered, this, &TForm_FirstDetailsStuff::sameValueForSelected);
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_grid->addAction(same);
    // The last parameter is generic because some entries pass a lambda and others a member
    // function; connect takes both with this as the receiver.
    const auto item = [this](const char *name, const QString &text, auto run) {
        auto *action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, run);
        m_grid->addAction(action);
    };
    item("N_EditStuff", u"ویرایش کالا Ctrl+F2"_s, [this] { m_commands.editGoods(currentGoods()); });
    item("N_CreateStuff", u"ساخت کالا Ctrl+Insert"_s, [this] { m_commands.createGoods(currentGoods()); });
    item("N_Kardex", u"کاردکس کالا Ctrl+F5"_s, [this] { m_commands.openKardex(currentGoods()); });
    item("N_SelectAll", u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { m_grid->dataModel()->tickAll(); });
    item("N_UnSelectAll", u"لغو انتخاب همه Ctrl+D"_s, [this] { m_grid->dataModel()->clearTicks(); });
    item("N_Print", u"چاپ F11"_s, &TForm_FirstDetailsStuff::printGrid);
    item("N_Excel", u"خروجی به اکسل"_s, &TForm_FirstDetailsStuff::exportGrid);
}

// Answers 0 when there is no current goods row. A negative id is raised to 0 first, since the cast
// to unsigned would otherwise turn -1 into 4294967295.
quint32 TForm_FirstDetailsStuff::currentGoods() const
{
    if (!m_table.Active() || m_table.IsEmpty() || m_table.RecNo() == 0)
        return 0;
    return quint32(qMax<qint64>(0, m_table.value(u"ID_Stuff"_s).toLongLong()));
}

void TForm_FirstDetailsStuff::printGrid()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    if (!m_hub.prompts().ask(u"گزارش چاپ شود"_s, u"چاپ"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return;
    // With neither a store nor a group chosen, the title carries no name at all.
    const QString chosen = m_choice->byStore()   ? u"انبار : "_s + m_choice->chosenName()
                           : m_choice->byGroup() ? u"گروه : "_s + m_choice->chosenName()
                                                 : QString();
    output().print(u"گزارش کالا با جزئیات فروشگاه"_s + chosen + u"\rتاریخ گزارش: "_s
                   + m_hub.environment().details().Tarikh_Main);
}

QString TForm_FirstDetailsStuff::exportGrid()
{
    return output().toXlsx(u"DetailsStuff"_s, m_choice->chosenCaption() + u": "_s + m_choice->chosenName(),
                           u"تاریخ: "_s + m_hub.environment().details().Tarikh_Main);
}

// Built anew for each print or export, so it takes the file chooser that is set at that moment.
GoodsGridOutput TForm_FirstDetailsStuff::output()
{
    GoodsGridOutput out(m_hub.environment(), &m_hub.prompts(), this, m_grid);
    out.setFileChooser(m_fileChooser);
    return out;
}

void TForm_FirstDetailsStuff::traceLayout(const QString &prefix)
{
    DocumentTraceRelay &trace = m_hub.environment().documentTrace();
    trace.traceLine(prefix + u"_Initial_Catalog: "_s + m_hub.environment().details().DataBaseName);
    trace.traceLine(prefix + u"_Self: "_s + objectName());
    trace.traceLine(prefix + u"_DBGrid_Work: "_s + m_grid->objectName());
}

// A blank edit gives mode 0, for which prepare hides the store or group choice.
int TForm_FirstDetailsStuff::showMode() const
{
    return int(numberIn(m_whatShow));
}

// Runs at each fresh showing and starts from nothing: the old keys and names are cleared before
// loadRows, or the rows would still be narrowed to the last choice.
void TForm_FirstDetailsStuff::prepare()
{
    m_status->setText(kStatusIdle);
    m_units->hide();
    m_records.stores.PRO_StuffUnitName_2RzCombo(m_units, false, 0, QString());
    m_storeId->clear();
    m_groupId->clear();
    m_choice->clearStore();
    m_choice->clearGroup();
    // Must come before loadRows, which treats a visible choice with no key as a reason to load
    // nothing.
    m_choice->setVisible(showMode() == 2 || showMode() == 3);
    loadRows();
    // The menu code serves as the settings key here and in closeEvent; the two must stay equal for
    // a saved layout to be found again.
    FormSettings(m_hub.environment(), kMenuCode, int(kMenuCode)).restore(this, m_grid);
    traceLayout(u"RestoreGrid"_s);
}

// Looks the store up by key and reads the result from the shared Main1Store record. If the key
// found there is not positive, the method leaves the present choice and rows as they are.
void TForm_FirstDetailsStuff::useStore(int keyNum)
{
    m_records.stores.PRO_Get_1Store_Of_MainStore(keyNum);
    const TMain1Store &store = m_records.stores.Main1Store;
    if (store.KeyNum <= 0)
        return;
    m_choice->setStore(store.Name);
    m_storeId->setText(QString::number(store.KeyNum));
    loadRows();
}

// Works like useStore, with the group read from the shared Main1Stuff record; an id of 0 there
// leaves the present choice and rows alone.
void TForm_FirstDetailsStuff::useGroup(quint32 groupId)
{
    m_records.goods.loadGoods(groupId, 0, QString(), QString());
    const TMain1Stuff &group = m_records.goods.Main1Stuff;
    if (group.IDStuff == 0)
        return;
    m_choice->setGroup(group.Nm4Stuff);
    m_groupId->setText(QString::number(group.IDStuff));
    loadRows();
}

// Reloads the grid from the current choice, dropping edits not yet saved. Store and group exclude
// each other: the side not in use is cleared and goes to the procedure as 0. With store 5 chosen,
// the group edit is emptied and the call gets group 0 and store 5.
void TForm_FirstDetailsStuff::loadRows()
{
    m_status->setText(kStatusIdle);
    qint64 group = 0;
    qint64 store = 0;
    if (m_choice->byStore()) {
        m_groupId->clear();
        m_choice->clearGroup();
        store = numberIn(m_storeId);
    } else if (m_choice->byGroup()) {
        m_storeId->clear();
        m_choice->clearStore();
        group = numberIn(m_groupId);
    }
    // Closed before the test below, so that a missing choice leaves an empty grid and not the rows
    // of the last one.
    m_table.Close();
    // A hidden choice means there is nothing to pick, so the call is made with both keys 0.
    // isVisibleTo is asked because it answers for the choice itself even while the form is not yet
    // on screen.
    if (m_choice->isVisibleTo(this) && group <= 0 && store <= 0)
        return;
    HubEnvironment &env = m_hub.environment();
    try {
        m_table.load(env.connection().call(u"AC_ConfigDetailStuff"_s,
                                           {{u"@Id_StuffUp_In"_s, group}, {u"@Id_Store_In"_s, store}}));
    } catch (const std::exception &e) {
        env.reportError(&e, false, u"Reading the goods details failed"_s, objectName());
    }
    // Ticks are kept as record numbers, so old ones would point at different goods in the new
    // rows.
    m_grid->dataModel()->clearTicks();
}

// Writes the edited rows after a confirmation. Refusing the question reloads from the database,
// while a failed or disallowed save leaves the grid as it is.
void TForm_FirstDetailsStuff::save()
{
    // A cell still being edited is posted first, so that its value is part of what gets saved.
    if (m_table.Active() && m_table.state() != MemoryTable::State::Browse)
        m_table.Post();
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    if (!m_saveQuestion(u"ویرایش ها ذخیره شود"_s)) {
        loadRows();   // the edits are dropped, as the user chose
        return;
    }
    HubEnvironment &env = m_hub.environment();
    const std::unique_ptr<CompanyConnection> company = companyConnection(env);
    try {
        // A null connection ends here too, before the work object is called.
        if (!company || !m_work.save(m_table, *company))
            return;   // without the edit right nothing is written
    } catch (const std::exception &e) {
        // The edits stay in the grid for the user to mend and save again.
        env.reportError(&e, false, u"Saving the goods details failed"_s, objectName());
        m_status->setText(u"خطا: "_s + QString::fromUtf8(e.what()));
        return;
    }
    loadRows();
    // Set after loadRows, which puts the status back to idle and would wipe this text.
    m_status->setText(u"ویرایش ها ذخیره شد"_s);
}

QList<int> TForm_FirstDetailsStuff::tickedRows() const
{
    return m_grid->dataModel()->tickedRecNos();
}

// Any field other than the large unit's name counts as the small unit, so callers first make sure
// that the current column is a unit column.
GoodsDetailsWork::Unit TForm_FirstDetailsStuff::unitOfColumn(const QString &field) const
{
    return field.compare(kLargeUnitField, Qt::CaseInsensitive) == 0 ? GoodsDetailsWork::Unit::Large
                                                                    : GoodsDetailsWork::Unit::Small;
}

void TForm_FirstDetailsStuff::showUnitList()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    // Noted now, because setUnitFromList runs later and must not depend on the column that is
    // current by then.
    m_unitBeingSet = unitOfColumn(m_grid->currentFieldName());
    const qint64 current = m_table
                               .value(m_unitBeingSet == GoodsDetailsWork::Unit::Small ? u"id_stuffunit_01"_s
                                                                                      : u"id_stuffunit_02"_s)
                               .toLongLong();
    // Ids up to 1 count as no unit chosen, the same limit as in enterInColumn. An id of 7 is
    // preselected if the list has it; with 0 or 1 the list is left at its present entry.
    if (current > 1) {
        const int index = m_units->findData(current);
        if (index >= 0)
            m_units->setCurrentIndex(index);
    }
    const QRect cell = m_grid->visualRect(m_grid->currentIndex());
    m_units->move(m_grid->mapTo(this, cell.bottomLeft()));
    m_units->show();
    m_units->setFocus();
}

// Turns the text in the list into a unit id, writes it to the rows, then refills and hides the
// list. An id of 0 means no unit, and the rows stay untouched.
void TForm_FirstDetailsStuff::setUnitFromList()
{
    const QString text = m_units->currentText().trimmed();
    bool number = false;
    // findText matches the whole text and is case-sensitive by default, so a name that differs in
    // case is treated as a new one.
    const int index = m_units->findText(text);
    // When the name isn't found, no conversion takes place, so number stays false and the id stays
    // 0.
    qint64 id = index >= 0 ? m_units->itemData(index).toLongLong(&number) : 0;
    if (!number)
        id = 0;
    // A typed name that is not in the list may become a new unit. Empty text, or a form built
    // without stock services, skips this.
    if (id == 0 && !text.isEmpty() && m_stock)
        id = m_stock->PRO_CreateEdit_StuffUnit(0, text);   // asks first; declining answers 0
    if (id != 0) {
        try {
            GoodsDetailsWork::setUnit(m_table, tickedRows(), m_unitBeingSet, id, text);
        } catch (const std::exception &e) {
            m_hub.environment().reportError(&e, false, u"Setting the unit failed"_s, objectName());
        }
    }
    // Filled again from the records so that a unit just created is offered the next time.
    m_units->clear();
    m_records.stores.PRO_StuffUnitName_2RzCombo(m_units, false, 0, QString());
    m_units->hide();
}

// Asks for one value and hands it to the work object for the ticked rows.
void TForm_FirstDetailsStuff::sameValueForSelected()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    const QString field = m_grid->currentFieldName();
    // Unit columns need an id as well as a name, so they go to the list. This test has to precede
    // the read-only check below, which would refuse them.
    if (field.startsWith(u"Name_stuffunit"_s, Qt::CaseInsensitive)) {
        showUnitList();
        return;
    }
    const int column = m_grid->columnOf(field);
    // A negative index means that the field is not a grid column. Code and name of the goods are
    // stopped here by their read-only flag.
    if (column < 0 || m_grid->dataModel()->column(column).ReadOnly)
        return;
    // The bar is a mark for the grid's headings, so it is taken out of the prompt: "A|B" is shown
    // as "AB".
    const QString title = QString(m_grid->dataModel()->column(column).Title).remove(QLatin1Char('|'));
    const QString answer = m_valueQuestion(u"مقدار یکسان به ردیف های انتخاب شده"_s,
                                           u"برای ستون \""_s + title + u"\" :"_s);
    try {
        GoodsDetailsWork::setSameValue(m_table, tickedRows(), field, answer);
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, false, u"Writing the same value failed"_s, objectName());
    }
}

void TForm_FirstDetailsStuff::moveToFirstEditable()
{
    m_grid->setFocus();
    if (m_table.Active() && !m_table.IsEmpty())
        m_grid->setCurrentField(kLargeUnitField);
}

// Decides where Enter leads. From the code or name it goes to the large unit, then the small unit,
// then the ratio; from there cell by cell to the last identifier, which leads to the next row.
void TForm_FirstDetailsStuff::enterInColumn(const QString &field)
{
    const auto is = [&field](const QString &name) { return field.compare(name, Qt::CaseInsensitive) == 0; };
    if (is(u"Shakhes"_s) || is(u"StuffName"_s)) {
        m_grid->setCurrentField(kLargeUnitField);
    } else if (is(kLargeUnitField) || is(kSmallUnitField)) {
        const bool large = is(kLargeUnitField);
        // A unit column is passed once its unit is set. With id 5 in the large unit, Enter moves
        // on to the small one; with id 0 or 1 the list opens instead.
        if (m_table.value(large ? u"id_stuffunit_02"_s : u"id_stuffunit_01"_s).toLongLong() > 1)
            m_grid->setCurrentField(large ? kSmallUnitField : u"RespectUnit"_s);
        else
            showUnitList();
    } else if (is(u"IranCodeStuffID"_s)) {
        // On the last row, say 10 of 10, there is no next record, so the cursor goes back to the
        // large unit of the same row.
        if (m_table.RecNo() < m_table.RecordCount())
            m_table.Next();
        m_grid->setCurrentField(kLargeUnitField);
    } else {
        m_grid->moveToNextCell();
    }
}

// Answers true when the key is used up; with false, the grid handles it as usual. An empty or
// closed table leaves all keys to the grid.
bool TForm_FirstDetailsStuff::gridKey(const QKeyEvent *key)
{
    if (!m_table.Active() || m_table.IsEmpty())
        return false;
    // Qt adds the keypad modifier to Enter on the number pad. Without removing it, that key would
    // be turned away below as a modified one.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    // The row commands see the key first, so a shortcut they take never reaches the cases below.
    if (m_commands.key(*key, currentGoods()))
        return true;
    if (mods == Qt::ControlModifier && key->key() == Qt::Key_A) {
        m_grid->dataModel()->tickAll();
        return true;
    }
    if (mods == Qt::ControlModifier && key->key() == Qt::Key_D) {
        m_grid->dataModel()->clearTicks();
        return true;
    }
    if (mods != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        try {
            // The edit is posted before the cell moves, because the move may go to another record.
            if (m_table.state() != MemoryTable::State::Browse)
                m_table.Post();
        } catch (const std::exception &) {
            m_hub.prompts().tell(u"داده ورودی نادرست است"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        }
        enterInColumn(m_grid->currentFieldName());
        return true;
    // Plain Insert is swallowed here and never reaches the grid.
    case Qt::Key_Insert:
        return true;
    default:
        break;
    }
    // Typing a letter or digit in a unit column opens the list, since the cell itself is
    // read-only.
    if (m_grid->currentFieldName().startsWith(u"Name_stuffunit"_s, Qt::CaseInsensitive) &&
        !key->text().isEmpty() && key->text().at(0).isLetterOrNumber()) {
        showUnitList();
        return true;
    }
    return false;
}

bool TForm_FirstDetailsStuff::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress && gridKey(static_cast<QKeyEvent *>(event)))
        return true;
    // The visibility test keeps a list that is already hidden from being applied a second time.
    if (watched == m_units && event->type() == QEvent::FocusOut && m_units->isVisible())
        setUnitFromList();
    if (watched == m_units && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
            // Moving the focus normally triggers the focus-out branch above, which applies the
            // choice and hides the list. The check that follows covers the case where the list is
            // still showing, so the choice is applied once.
            m_grid->setFocus();
            if (m_units->isVisible())
                setUnitFromList();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_FirstDetailsStuff::keyPressEvent(QKeyEvent *event)
{
    // While the unit list is open, Escape belongs to it and must not close the form.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape && !m_units->isVisible()) {
        close();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F5) {
        save();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F11) {
        printGrid();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The layout is saved before the table closes; the next showing loads the rows afresh through
// prepare.
void TForm_FirstDetailsStuff::closeEvent(QCloseEvent *event)
{
    m_grid->dataModel()->clearTicks();
    FormSettings(m_hub.environment(), kMenuCode, int(kMenuCode)).save(this, m_grid);
    traceLayout(u"SaveGrid"_s);
    m_table.Close();
    QWidget::closeEvent(event);
}

void TForm_FirstDetailsStuff::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window.
    // Preparing again then would clear the choice and drop unsaved edits.
    if (!event->spontaneous())
        prepare();
}
