/*
 * Shows the goods of one store or one goods group in a grid where four sale prices can be edited,
 * changed in bulk, saved, printed and exported. The setup passed in decides the basis and
 * percentage columns, the menu entries and the operation number sent to the database. A choice
 * fills the hidden id fields, and loading reads these to fetch rows into the memory table. Edits
 * and bulk operations change that table only, until a save writes it and loads again. Keys reach
 * the grid's filter first and the form afterwards. Showing the form resets it; closing stores the
 * layout and empties the table.
 */
#include "invoices/pricing/PriceGridForm.h"

#include "hub/pickers/StoreOrGroupChoice.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/records/HubRecords.h"
#include "hub/settings/FormSettings.h"
#include "hub/stock/StockServices.h"
#include "invoices/pricing/PriceCellDelegate.h"
#include "invoices/pricing/PriceGridRows.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/ColumnSearchBox.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/SameValueDialog.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kKardexCode = 6070;
constexpr int kGoodsLayoutTopic = 12;

// Empty or non-numeric text counts as 0, which loadRows takes as nothing chosen.
qint64 numberIn(const QLineEdit *edit)
{
    bool ok = false;
    const qint64 value = edit->text().trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// Hidden line edits hold the chosen ids as text; useStore and useGroup write them and loadRows
// reads them back.
QLineEdit *hiddenEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->hide();
    return edit;
}

GridColumn column(const QString &field, const QString &title, int width, bool readOnly, const QString &format = {},
                  GridColumn::Footer footer = GridColumn::Footer::None)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = readOnly;
    c.DisplayFormat = format;
    c.FooterKind = footer;
    return c;
}

const QString kAmountFormat = u"###,"_s;

} // namespace

PriceGridForm::PriceGridForm(const PriceGridSetup &setup, AccountHub &hub, HubRecords &records, HubPickers *pickers,
                             StockServices *stock, QWidget *parent)
    : QWidget(parent), m_setup(setup), m_hub(hub), m_records(records), m_stock(stock)
{
    setObjectName(setup.objectName);
    setWindowTitle(setup.caption);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlags(Qt::Window);
    // Made before buildUi, which places this widget in the top row and connects its signals.
    m_choice = new StoreOrGroupChoice(QString(), hub, records, pickers, this);
    buildUi();
    resize(900, 560);
    // The default question for a bulk operation. It reads the row and tick counts when called, so
    // they match the grid at that moment.
    m_numberQuestion = [this](const QString &prompt, const QString &label, bool amount) {
        return SameValueDialog::askForSelectedRows(m_grid, m_table.RecordCount(),
                                                   m_grid->dataModel()->tickedCount(),
                                                   u"مقدار دهی یکسان به ردیف های انتخاب شده"_s, prompt, label, amount);
    };
}

// The order matters: the grid is added through the layout created here, and the menu attaches its
// actions to the grid, so buildGrid must run after the layout and before buildMenu.
void PriceGridForm::buildUi()
{
    auto *box = new QVBoxLayout(this);
    m_formCode = hiddenEdit("Ed_FormNUpMenu", this);
    m_storeId = hiddenEdit("Ed_StoreID", this);
    m_groupId = hiddenEdit("Ed_StuffID", this);
    m_groupLevel = hiddenEdit("Ed_StuffLv", this);
    m_topRow = new QHBoxLayout;
    m_topRow->addWidget(m_choice, 1);
    box->addLayout(m_topRow);
    connect(m_choice, &StoreOrGroupChoice::storeChosen, this, &PriceGridForm::useStore);
    connect(m_choice, &StoreOrGroupChoice::groupChosen, this, &PriceGridForm::useGroup);
    connect(m_choice, &StoreOrGroupChoice::moveOn, this, [this] { m_grid->setFocus(); });
    buildGrid();
    buildMenu();
    buildButtons();
}

// The column order is part of how runOperation works: each level's percentage stands directly to
// the right of its price. With a basis and percentages the positions are tick 0, index 1, name 2,
// basis 3, price 4, percentage 5, and so on. The bar in a title splits it into two heading levels.
QList<GridColumn> PriceGridForm::columns() const
{
    GridColumn tick;
    tick.Checkbox = true;
    tick.Width = 24;
    QList<GridColumn> out{tick,
                          column(u"shakhes"_s, u"کالا|شاخص"_s, 70, true, {}, GridColumn::Footer::Count),
                          column(u"name"_s, u"کالا|نام"_s, 220, true)};
    if (!m_setup.basisField.isEmpty())
        out << column(m_setup.basisField, m_setup.basisTitle, 90, true, kAmountFormat, GridColumn::Footer::Sum);
    static const QString levels[] = {u"فروش 1"_s, u"فروش 2"_s, u"فروش 3"_s, u"فروش 4"_s};
    for (int level = 1; level <= 4; ++level) {
        out << column(PriceGridRows::priceFields().at(level - 1), levels[level - 1] + u"|بها"_s, 95, false,
                      kAmountFormat, GridColumn::Footer::Sum);
        // The level is padded to two digits, so a pattern ending in %1 gives names ending in 01 to
        // 04.
        if (!m_setup.percentField.isEmpty())
            out << column(m_setup.percentField.arg(level, 2, 10, QLatin1Char('0')),
                          levels[level - 1] + u"|درصد به "_s + m_setup.basisTitle, 70, true, u"0.##"_s);
    }
    return out;
}

void PriceGridForm::buildGrid()
{
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGridEh_Main"_s);
    m_grid->setTable(&m_table);
    m_grid->setGridColumns(columns());
    // These names must be built just as in columns(); otherwise the delegate would not recognise
    // the percentage cells it has to colour.
    QStringList percents;
    if (!m_setup.percentField.isEmpty())
        for (int level = 1; level <= 4; ++level)
            percents << m_setup.percentField.arg(level, 2, 10, QLatin1Char('0'));
    auto *cells = new PriceCellDelegate(PriceGridRows::priceFields(), percents, m_grid);
    m_grid->setItemDelegate(cells);
    connect(cells, &PriceCellDelegate::plusTyped, this, &PriceGridForm::multiplyCurrentByThousand);
    connect(cells, &PriceCellDelegate::typing, this, &PriceGridForm::showNumberBox);
    // The number box is created further down; the handler reads the member only when an editor
    // closes, by which time it exists.
    connect(cells, &QAbstractItemDelegate::closeEditor, this, [this] { m_numberBox->hide(); });
    m_grid->installEventFilter(this);
    layout()->addWidget(m_grid);

    // A read-only box that cannot take the focus, so typing goes on in the cell editor while the
    // box floats above it. It belongs to the form and not to the layout, which lets showNumberBox
    // place it freely.
    m_numberBox = new QLineEdit(this);
    m_numberBox->setObjectName(u"Ed_ShowNumber"_s);
    m_numberBox->setReadOnly(true);
    m_numberBox->setFocusPolicy(Qt::NoFocus);
    m_numberBox->hide();
}

// Adding the action to the grid puts it in the grid's context menu. The shortcut is set only when
// keys are given, and then works while the grid or one of its children has the focus.
QAction *PriceGridForm::addMenuItem(const QString &name, const QString &caption, const std::function<void()> &run,
                                    const QKeySequence &keys)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    if (!keys.isEmpty()) {
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    connect(action, &QAction::triggered, this, run);
    m_grid->addAction(action);
    return action;
}

void PriceGridForm::buildMenu()
{
    using K = PriceOperation::Kind;
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Builds the handler of a bulk operation; the menu caption also serves as the prompt of the
    // number question.
    const auto op = [this](K kind, const QString &caption) {
        return [this, kind, caption] { runOperation(kind, caption); };
    };
    const QString same = u"بهای یکسان به ردیف های انتخاب شده"_s;
    addMenuItem(u"N_Numer2AllRow"_s, same, op(K::SetAmount, same));
    if (m_setup.amountOperations) {
        const QString up = u"افزایش مبلغ یکسان به ردیف های انتخاب شده"_s;
        const QString down = u"کاهش مبلغ یکسان از ردیف های انتخاب شده"_s;
        addMenuItem(u"N1"_s, up, op(K::AddAmount, up));
        addMenuItem(u"N3"_s, down, op(K::SubtractAmount, down));
    }
    const QString centUp = u"درصد افزایش یکسان به ردیف های انتخاب شده"_s;
    const QString centDown = u"درصد کاهش یکسان از ردیف های انتخاب شده"_s;
    addMenuItem(u"N_CentPluss2AllRow"_s, centUp, op(K::AddPercent, centUp));
    addMenuItem(u"N_CentMinuss2AllRow"_s, centDown, op(K::SubtractPercent, centDown));
    // The two basis operations need a basis field to calculate from, so a setup without one does
    // not get them.
    if (!m_setup.basisField.isEmpty()) {
        addMenuItem(m_setup.basisUpName, m_setup.basisUpCaption, op(K::BasisAddPercent, m_setup.basisUpCaption));
        addMenuItem(m_setup.basisDownName, m_setup.basisDownCaption,
                    op(K::BasisSubtractPercent, m_setup.basisDownCaption));
    }
    // The keys in these captions are plain text, as no shortcut is passed; gridKey and
    // keyPressEvent handle them.
    addMenuItem(u"N_SelectAll"_s, u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { m_grid->dataModel()->tickAll(); });
    addMenuItem(u"N_UnSelectAll"_s, u"لغو انتخاب همه Ctrl+D"_s, [this] { m_grid->dataModel()->clearTicks(); });
    addMenuItem(u"N_Search"_s, u"جستجوی ستونی F4"_s, [this] { searchColumn(); });
    addMenuItem(u"N_EditStuff"_s, u"ويرايش کالا Ctrl+F2"_s, [this] { editGoods(false); });
    addMenuItem(u"N_CreateStuff"_s, u"ساخت کالا Ctrl+Insert"_s, [this] { editGoods(true); });
    addMenuItem(u"N_Kardex"_s, u"کاردکس این کالا Ctrl+F5"_s, [this] { showKardex(); });
    addMenuItem(u"N_Export"_s, u"خروجی به اکسل"_s, [this] { exportRows(); });
    // The action is kept because keyPressEvent lets F8 delete only while this entry exists and is
    // visible.
    if (m_setup.amountOperations)
        m_removeRow = addMenuItem(u"N_DeleteRow"_s, u"حذف ردیف F8"_s, [this] { removeCurrentRow(); });
}

void PriceGridForm::buildButtons()
{
    m_buttons = new QHBoxLayout;
    const auto button = [this](const char *name, const QString &caption, const std::function<void()> &run) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, run);
        m_buttons->addWidget(b);
        return b;
    };
    button("Bit_Show", u"نمایش F3"_s, [this] { loadRows(); });
    button("Bit_Search", u"جستجوي ستوني F4"_s, [this] { searchColumn(); });
    m_save = button("Bit_Save", u"ذخیره F5"_s, [this] { save(); });
    button("Bit_Print", u"چاپ F11"_s, [this] { print(); });
    m_buttons->addStretch(1);
    button("Bit_Exit", u"بستن Esc"_s, [this] { close(); });
    // Relies on buildUi having installed a vertical box layout.
    static_cast<QVBoxLayout *>(layout())->addLayout(m_buttons);
}

// Brings the form back to its starting state at each showing: no store, no group, no rows, and the
// focus on the choice. Subclasses extend it to preset their own options.
void PriceGridForm::prepare()
{
    m_numberBox->hide();
    m_storeId->clear();
    m_groupId->clear();
    m_groupLevel->clear();
    m_choice->clearStore();
    m_choice->clearGroup();
    m_choice->setStore(QString());
    m_storeName.clear();
    m_groupName.clear();
    m_table.Close();
    m_choice->setFocus();
}

// Takes over a chosen store and loads its goods. The lookup leaves its result in the shared store
// record; a key not above 0 there keeps the earlier choice and rows.
void PriceGridForm::useStore(int keyNum)
{
    m_records.stores.PRO_Get_1Store_Of_MainStore(keyNum);
    const TMain1Store &store = m_records.stores.Main1Store;
    if (store.KeyNum <= 0)
        return;
    m_choice->setStore(store.Name);
    m_storeName = store.Name;
    // Must be set before loadRows, which takes the store's id from this field.
    m_storeId->setText(QString::number(store.KeyNum));
    loadRows();
}

void PriceGridForm::useGroup(quint32 groupId)
{
    m_records.goods.loadGoods(groupId, 0, QString(), QString());
    const TMain1Stuff &group = m_records.goods.Main1Stuff;
    if (group.IDStuff == 0)
        return;
    m_choice->setGroup(group.Nm4Stuff);
    m_groupName = group.Nm4Stuff;
    m_groupId->setText(QString::number(group.IDStuff));
    // A group's level is at least 1, because loadRows sends level 0 for a store.
    m_groupLevel->setText(QString::number(qMax<int>(1, group.Lv4Stuff)));
    loadRows();
}

// Reads the rows of the current choice, dropping unsaved edits. The side not in use is cleared, so
// only one of the store and group names remains for the print heading. Without an id the grid
// stays closed.
void PriceGridForm::loadRows()
{
    m_table.Close();
    // Ticks stand for record numbers, so left in place they would mark other goods after the
    // reload.
    m_grid->dataModel()->clearTicks();
    qint64 id = 0;
    qint64 level = 0;
    if (m_choice->byStore()) {
        m_groupId->clear();
        m_groupName.clear();
        m_choice->clearGroup();
        id = numberIn(m_storeId);
    } else {
        m_storeId->clear();
        m_storeName.clear();
        m_choice->clearStore();
        id = numberIn(m_groupId);
        level = qMax<qint64>(1, numberIn(m_groupLevel));
    }
    if (id <= 0)
        return;
    HubEnvironment &env = m_hub.environment();
    try {
        // For a store with id 5 the call carries level 0 and id 5; for a group with id 5 at level
        // 2 it carries 2 and 5. The composition comes from a virtual method, so a subclass's
        // option takes effect here.
        m_table.load(env.connection().call(u"AC_ConfigFee4Stuff"_s,
                                           {{u"@LvStuff"_s, level}, {u"@IDStuff_In"_s, id},
                                            {u"@ID4_TypeFee"_s, composition()}, {u"@IDWork"_s, m_setup.operation},
                                            {u"@YearsID_In"_s, int(env.details().YearsID)}}));
    } catch (const std::exception &e) {
        env.reportError(&e, true, u"Reading the goods prices failed"_s, objectName());
    }
}

// True only when the prices were written and the reload was started. A form that may not save, a
// closed table or a missing connection gives false and leaves the rows alone.
bool PriceGridForm::save()
{
    if (!saveAllowed() || !m_table.Active())
        return false;
    HubEnvironment &env = m_hub.environment();
    const std::unique_ptr<CompanyConnection> company = companyConnection(env);
    if (!company)
        return false;
    try {
        PriceGridRows::save(m_table, *company);
    } catch (const std::exception &e) {
        // Nothing was written; the edits stay in the grid to be mended.
        env.reportError(&e, true, u"Saving the goods prices failed"_s, objectName());
        return false;
    }
    // Reloading clears the ticks and shows the prices as stored.
    loadRows();
    return true;
}

// Joins both heading levels with a space, so the question names the level as well as the column; a
// title without a second level is used whole.
QString PriceGridForm::columnLabel(int c) const
{
    const GridColumn &col = m_grid->dataModel()->column(c);
    return col.titleLevel2().isEmpty() ? col.Title : col.titleLevel1() + u" "_s + col.titleLevel2();
}

// Applies one operation to the ticked rows of the column under the cursor. The column is checked
// before the user is asked for a number, so a wrong place or no ticks ends it without a question.
void PriceGridForm::runOperation(PriceOperation::Kind kind, const QString &prompt)
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    const int cursor = m_grid->columnOf(m_grid->currentFieldName());
    const bool basis = PriceOperation::usesBasis(kind);
    // A basis operation starts from a percentage column and changes the price to its left: cursor
    // 5 gives target 4, the first price. From the basis column 3 the target is the read-only name
    // column 2, so nothing happens.
    const int target = basis ? cursor - 1 : cursor;
    if (cursor < 0 || target < 0 || m_grid->dataModel()->column(target).ReadOnly ||
        m_grid->dataModel()->column(target).Checkbox)
        return;
    // Covers a setup with a basis but no percentage columns: there the left neighbour of a price
    // is another editable price, which must not be changed from here.
    if (basis && !m_grid->dataModel()->column(cursor).ReadOnly)
        return;
    const QList<int> selected = m_grid->dataModel()->tickedRecNos();
    if (selected.isEmpty()) {
        m_grid->setFocus();
        return;
    }
    const bool amount = PriceOperation::isAmount(kind);
    const QString label = (amount ? u"برای ستون \""_s : u"ستون \""_s) + columnLabel(cursor) + u"\" :"_s;
    const double number = PriceOperation::answerNumber(m_numberQuestion(prompt, label, amount), amount);
    // An answer of 0 ends the operation with every price unchanged.
    if (number == 0.0)
        return;
    const QString cursorField = m_grid->currentFieldName();
    try {
        PriceGridRows::apply(m_table, selected, m_grid->dataModel()->column(target).FieldName, kind, number,
                             m_setup.basisField);
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, false, u"A selected-rows price change failed"_s, objectName());
    }
    m_grid->setCurrentField(cursorField);   // the rows were redrawn; the cursor stays in its column
}

void PriceGridForm::removeCurrentRow()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    // A pending edit is cancelled rather than posted, since a value that cannot be posted should
    // not keep its row from being deleted.
    if (m_table.state() != MemoryTable::State::Browse)
        m_table.Cancel();
    m_table.Delete();
}

void PriceGridForm::tellBadRow()
{
    m_hub.prompts().tell(u"داده ورودی نادرست است"_s, u"خطا"_s, u"بازگشت"_s, mtError);
}

// Turns a price of 25 into 25000. Both the delegate's plusTyped signal and gridKey lead here, so
// it checks the field itself.
void PriceGridForm::multiplyCurrentByThousand()
{
    const QString field = m_grid->currentFieldName();
    if (!m_table.Active() || m_table.IsEmpty() || !PriceGridRows::isPriceField(field))
        return;
    try {
        // Posts a pending edit first, so the multiplication works on the price as last typed.
        if (m_table.state() != MemoryTable::State::Browse)
            m_table.Post();
        const std::optional<qint64> bigger = PriceOperation::timesThousand(MemoryTable::wholeNumberOf(m_table.value(field)));
        // No result means the price stays as it was.
        if (!bigger)
            return;
        m_table.setValue(field, *bigger);
        m_table.Post();
    } catch (const std::exception &) {
        tellBadRow();
    }
}

void PriceGridForm::showNumberBox(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // Text that does not parse as a whole number is shown just as typed.
    m_numberBox->setText(ok ? QLocale::c().toString(value) : text);
    const QRect cell = m_grid->visualRect(m_grid->currentIndex());
    m_numberBox->resize(qMax(cell.width(), 120), m_numberBox->sizeHint().height());
    // The cell's rectangle is in viewport coordinates while the box is a child of the form, so the
    // point is mapped. Subtracting the box's height puts its lower edge on the cell's upper edge.
    m_numberBox->move(m_grid->viewport()->mapTo(this, cell.topLeft() - QPoint(0, m_numberBox->height())));
    m_numberBox->show();
    // Raised because the grid is a sibling that could otherwise cover it.
    m_numberBox->raise();
}

// Searches the column under the cursor; without a current column or an open table nothing opens.
void PriceGridForm::searchColumn()
{
    const int c = m_grid->columnOf(m_grid->currentFieldName());
    if (c < 0 || !m_table.Active())
        return;
    const GridColumn &target = m_grid->dataModel()->column(c);
    ColumnSearchBox::search(m_grid->dataModel(), m_table.RecordCount(), target.FieldName, target.Title, this);
}

// 0 stands for no current goods item, which showKardex refuses and editGoods passes on.
qint64 PriceGridForm::currentGoods() const
{
    if (!m_table.Active() || m_table.IsEmpty())
        return 0;
    return MemoryTable::wholeNumberOf(m_table.value(u"Id_Stuff"_s));
}

// Does nothing when the form was built without stock services. The clamp keeps a negative id from
// becoming a huge unsigned number.
void PriceGridForm::editGoods(bool create)
{
    if (m_stock)
        m_stock->PRO_CreateEditStuff_From_WorkStuff(create, quint32(qMax<qint64>(0, currentGoods())));
}

void PriceGridForm::showKardex()
{
    const qint64 goods = currentGoods();
    if (goods < 1)
        return;
    FormRequest request;
    request.ID_Form4Show = kKardexCode;
    request.FormCaption = u"کاردکس کالا"_s;
    request.IDObject_4Work = int(goods);
    m_hub.PRO_ShowForm(request);
}

// Goes by the store's name, which loadRows empties when a group is in use, whereas choiceLine asks
// the choice widget directly.
QString PriceGridForm::headerText() const
{
    if (!m_storeName.isEmpty())
        return u"انبار:  "_s + m_storeName;
    return u"سرگروه:  "_s + m_groupName;
}

QString PriceGridForm::choiceLine() const
{
    return m_choice->byStore() ? u"انبار کالا: "_s + m_storeName : u"سرگروه کالا: "_s + m_groupName;
}

QString PriceGridForm::todayText() const
{
    return m_hub.environment().details().Tarikh_Main;
}

// Prints to a device given by the caller and hands back the printer's result; printGrid treats 0
// as a failure.
int PriceGridForm::printGridTo(QPagedPaintDevice *device)
{
    GridPrinter printer(m_grid);
    printer.setTitle(u"قیمت کالا های  "_s + headerText() + u"\r"_s + u"تاریخ:  "_s + todayText());
    return printer.print(device);
}

void PriceGridForm::printGrid()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    const bool direct = m_hub.prompts().ask(u"گزارش چاپ شود یا پیش نمایش باز شود"_s, u"چاپ گزارش"_s, u"چاپ"_s,
                                            u"پیش نمایش"_s, mtConfirmation, true);
    // The preview sets the same title as printGridTo, so a change to one heading has to be made in
    // both places.
    if (!direct) {
        GridPrinter printer(m_grid);
        printer.setTitle(u"قیمت کالا های  "_s + headerText() + u"\r"_s + u"تاریخ:  "_s + todayText());
        printer.preview(this);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter);
    if (printGridTo(&printer) == 0)
        m_hub.prompts().tell(u"خطا در فراخوانی چاپگر\rدرست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s, u"بازگشت"_s,
                             mtError);
}

// Returns the exporter's result, or an empty string when there are no rows or the export fails. A
// chooser set beforehand takes the place of the exporter's own way of getting the file.
QString PriceGridForm::exportRows()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return {};
    HubEnvironment &env = m_hub.environment();
    const GridExportContext context{env.sqlDetails().IDUnit_Co, env.details().NameComany, todayText(),
                                    env.details().Folder4Export};
    GridExporter exporter(context, this);
    if (m_exportChooser)
        exporter.setFileChooser(m_exportChooser);
    try {
        return exporter.exportFormattedXlsx(*m_grid->dataModel(), m_grid->dataModel()->columns(), m_setup.sheetName,
                                            exportLine1(), exportLine2(), true);
    } catch (const GridExportError &e) {
        env.reportError(&e, true, u"Exporting the goods prices failed"_s, objectName());
    }
    return {};
}

// Handles a key pressed in the grid itself; true means it is used up. Ctrl+A and Ctrl+D come
// before the test for rows, other combinations are left to the form, and the keypad flag is
// dropped so that a keypad "+" counts as a plain key.
bool PriceGridForm::gridKey(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier)
        m_numberBox->hide();
    if (mods == Qt::ControlModifier && (key->key() == Qt::Key_A || key->key() == Qt::Key_D)) {
        key->key() == Qt::Key_A ? m_grid->dataModel()->tickAll() : m_grid->dataModel()->clearTicks();
        return true;
    }
    if (mods != Qt::NoModifier || !m_table.Active() || m_table.IsEmpty())
        return false;
    const bool price = PriceGridRows::isPriceField(m_grid->currentFieldName());
    if (key->text() == u"+"_s) {
        if (price)
            multiplyCurrentByThousand();
        // Used up in other columns as well, so a "+" does nothing there.
        return true;
    }
    if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        m_numberBox->hide();
        try {
            // The row is posted before the cursor may leave it. If that fails, the key is used up
            // and the cursor stays on the row to be mended.
            if (m_table.state() != MemoryTable::State::Browse)
                m_table.Post();
        } catch (const std::exception &) {
            tellBadRow();
            return true;
        }
        if (key->key() == Qt::Key_Down) {
            // Down moves through the table itself and is used up even on the last row, so it
            // cannot lead past the end or add a row.
            if (m_table.RecNo() < m_table.RecordCount())
                m_table.Next();
            return true;
        }
        // Enter is only half handled: the row is posted, and the grid then does its own movement.
        return false;
    }
    // A price cell takes digits and Backspace only.
    const QString text = key->text();
    // Keys that carry no text, such as the left and right arrows, go on to the grid.
    if (price && !text.isEmpty() && key->key() != Qt::Key_Backspace && !text.at(0).isDigit())
        return true;
    return false;
}

// Focus leaving the grid hides the number box, also when it passes into a cell editor; the next
// typed character shows the box again.
bool PriceGridForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress && gridKey(static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == m_grid && event->type() == QEvent::FocusOut)
        m_numberBox->hide();
    return QWidget::eventFilter(watched, event);
}

// Receives what the grid and the other children leave unhandled. Ctrl combinations are looked at
// first, so Ctrl+F5 opens the kardex while plain F5 saves.
void PriceGridForm::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_F2: editGoods(false); return;
        case Qt::Key_Insert: editGoods(true); return;
        case Qt::Key_F5: showKardex(); return;
        default: break;
        }
    }
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Escape: close(); return;
        case Qt::Key_F3: loadRows(); return;
        case Qt::Key_F4: searchColumn(); return;
        case Qt::Key_F5: save(); return;
        case Qt::Key_F11: print(); return;
        case Qt::Key_F8:
            // The key follows the menu entry: where the entry is absent or hidden, F8 is used up
            // without deleting.
            if (m_removeRow && m_removeRow->isVisible())
                removeCurrentRow();
            return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}

void PriceGridForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show sent by the window system, as after minimizing, must not run prepare, which would
    // clear the choice and the rows.
    if (event->spontaneous())
        return;
    // The form is reset before the stored settings are applied, so the reset cannot undo them.
    prepare();
    settings().restore(this, m_grid);
}

// Built anew for each use; restoring and saving both go through here, so they share the same code
// and topic.
FormSettings PriceGridForm::settings() const
{
    return FormSettings(m_hub.environment(), settingsCode(), kGoodsLayoutTopic);
}

// The layout is saved before the table is closed, while the grid still stands as the user left it.
// Closing asks nothing, and edits not saved by then go with the table.
void PriceGridForm::closeEvent(QCloseEvent *event)
{
    settings().save(this, m_grid);
    m_grid->dataModel()->clearTicks();
    m_table.Close();
    QWidget::closeEvent(event);
}
