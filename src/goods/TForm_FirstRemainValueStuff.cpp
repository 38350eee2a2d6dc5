/*
 * Lets the user pick a store or goods group, edit its goods' opening figures in a grid and save
 * them. The picked ids are kept as text in hidden line edits: useStore and useGroup write them,
 * loadRows turns them into the procedure's parameters, and save reads them again for its request.
 * The grid works directly on m_table, and eventFilter sends its keys through gridKey, which
 * converts between the units, works out row values and moves the cursor. Showing the window runs
 * prepare, which empties the last choice, so the ids must be set after the show.
 */
#include "goods/TForm_FirstRemainValueStuff.h"

#include "goods/OpeningStockRules.h"
#include "goods/OpeningStockSave.h"
#include "goods/RolePickerKeys.h"
#include "hub/pickers/StoreOrGroupChoice.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/records/HubRecords.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/money/AmountOutOfRange.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/NumberKeyCellDelegate.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The one show mode with a voucher: prepare then shows the store or group choice and the account
// fields, and save asks for the voucher. In other modes these widgets are hidden and postVoucher
// is false.
constexpr int kShowWithVoucher = 1;
// The lookup's sub-account switch for every account.
constexpr quint16 kAnyAccount = 2;
// The columns that take only number keys, and those shown in rials.
const QStringList kFigureFields{u"FirstStoreUnit02"_s, u"FirstStoreUnit01"_s, u"FirstFeeUnit01"_s};
const QStringList kRialFields{u"FirstFeeUnit01"_s, u"SumFeeRow"_s};
// A double click on an account edit opens the picker as the key "0" would.
const QString kClickKey = u"0"_s;

// Serves store and goods records alike, since both carry the same account fields. The values are
// matched to AccountSet by position, so their order here must stay that of its members.
template <typename Record>
StoreAccountRoles::AccountSet accountsOf(const Record &r)
{
    return {r.IdAcc4InpLv01_Buy, r.IdAcc4InpLv02_2Create, r.IdAcc4InpLv03_TrueCreated, r.IdAcc4Final_Sale,
            r.IDAcc4BesInSale,   r.IDAcc4DisCountSale,    r.IDAcc4TaxSale,             r.IDAcc4ReSale,
            r.IDAcc4DisCountBuy, r.IDAcc4TaxBuy,          r.IDACC4ReBuy,               r.IDACC4CostSalary,
            r.IDACC4CostOverHead};
}

// Gives 0 for text that is empty, not a number or too large for 64 bits, so callers can treat 0 as
// "nothing chosen". A negative number does come through, which is why callers test for above 0 or
// clamp.
qint64 numberIn(const QLineEdit *edit)
{
    bool ok = false;
    const qint64 value = edit->text().trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// The edit joins no layout and serves only as a named store for a value. The parent widget deletes
// it.
QLineEdit *hiddenEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->hide();
    return edit;
}

// Takes "editable" and stores its opposite in ReadOnly, so a true at the call means the user may
// type in the column.
GridColumn column(const char *field, const QString &title, int width, bool editable,
                  GridColumn::Footer footer = GridColumn::Footer::None, const QString &format = QString())
{
    GridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Title = title;
    c.Width = width;
    c.ReadOnly = !editable;
    c.FooterKind = footer;
    c.DisplayFormat = format;
    return c;
}

} // namespace

TForm_FirstRemainValueStuff::TForm_FirstRemainValueStuff(AccountHub &hub, HubRecords &records, HubPickers *pickers,
                                                         StockServices *stock, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_records(records), m_pickers(pickers), m_commands(hub, stock)
{
    setObjectName(u"Form_FirstRemainValueStuff"_s);
    setWindowTitle(u"موجودی ابتدای دوره کالا"_s);
    setLayoutDirection(Qt::RightToLeft);
    // Qt::Window keeps this a window of its own even when a parent is passed.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    buildUi();
    resize(900, 560);
}

void TForm_FirstRemainValueStuff::buildUi()
{
    // The layout attaches itself to the form. buildHeader and buildGrid fetch it with layout() and
    // cast it to QVBoxLayout, so it has to exist first and be of that type.
    new QVBoxLayout(this);
    m_whatShow = hiddenEdit("Ed_IDWhatShow", this);
    m_accountId = hiddenEdit("Ed_IDACC", this);
    m_storeId = hiddenEdit("Ed_StoreID", this);
    m_groupId = hiddenEdit("Ed_StuffID", this);
    m_storeKeyNum = hiddenEdit("Ed_StoreKeyNum", this);
    m_storeKeyNum->setText(u"0"_s);
    buildHeader();
    buildGrid();
}

void TForm_FirstRemainValueStuff::buildHeader()
{
    auto *box = static_cast<QVBoxLayout *>(layout());
    auto *row = new QHBoxLayout;
    m_date = new QLineEdit(this);
    m_date->setObjectName(u"MaskDate"_s);
    m_date->setReadOnly(true);
    m_accountIndex = new QLineEdit(this);
    m_accountIndex->setObjectName(u"Ed_Shakh"_s);
    // Read-only, because the account is never typed here: key presses go through eventFilter to
    // accountKey, which may open the picker instead.
    m_accountIndex->setReadOnly(true);
    m_accountName = new QLineEdit(this);
    m_accountName->setObjectName(u"Ed_AccName"_s);
    m_accountName->setReadOnly(true);
    for (QLineEdit *edit : {m_accountIndex, m_accountName})
        edit->installEventFilter(this);
    // The menu actions are attached to both account edits, so these must have been created by now.
    buildAccountMenu();
    row->addWidget(new QLabel(u"تاریخ"_s, this));
    row->addWidget(m_date);
    row->addWidget(new QLabel(u"حساب"_s, this));
    row->addWidget(m_accountIndex);
    row->addWidget(m_accountName, 2);
    box->addLayout(row);

    m_choice = new StoreOrGroupChoice(u"  انبار یا سرگروه برای مقدار دهی    "_s, m_hub, m_records, m_pickers, this);
    connect(m_choice, &StoreOrGroupChoice::storeChosen, this, &TForm_FirstRemainValueStuff::useStore);
    connect(m_choice, &StoreOrGroupChoice::groupChosen, this, &TForm_FirstRemainValueStuff::useGroup);
    // The grid is built after the header, so the lambda reads m_grid when the signal arrives and
    // not while connecting.
    connect(m_choice, &StoreOrGroupChoice::moveOn, this, [this] { m_grid->setFocus(); });
    box->addWidget(m_choice);
}

void TForm_FirstRemainValueStuff::buildGrid()
{
    auto *box = static_cast<QVBoxLayout *>(layout());
    const QString opening = u"موجودی ابتدای دوره|"_s;
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Work"_s);
    m_grid->setTable(&m_table);
    // The column order matters: moveToQuantity looks up position 3, counted from 0, and expects
    // FirstStoreUnit02 there. The number formats of the price and value columns hold only until
    // prepare puts in the one for the user's decimal places.
    m_grid->setGridColumns({column("Shakhes", u"کالا|شاخص"_s, 60, false),
                            column("StuffName", u"کالا|شرح"_s, 200, false),
                            column("Code", u"کالا|کد"_s, 80, false),
                            column("FirstStoreUnit02", opening + u"واحد کل - مقدار"_s, 80, true,
                                   GridColumn::Footer::Sum),
                            column("NameStuffunit_02", opening + u"واحد کل - نام"_s, 60, false),
                            column("FirstStoreUnit01", opening + u"واحد جزء - مقدار"_s, 80, true,
                                   GridColumn::Footer::Sum),
                            column("NameStuffunit_01", opening + u"واحد جزء - نام"_s, 60, false),
                            column("FirstFeeUnit01", opening + u"واحد جزء - بهاي اولیه"_s, 100, true,
                                   GridColumn::Footer::None, u"###,"_s),
                            column("SumFeeRow", opening + u"واحد جزء - جمع بها"_s, 120, false,
                                   GridColumn::Footer::Sum, u"###,"_s)});
    m_grid->setFooterVisible(true);
    m_grid->setItemDelegate(new NumberKeyCellDelegate(kFigureFields, false, m_grid));
    // Lets gridKey see each key press before the grid does.
    m_grid->installEventFilter(this);
    box->addWidget(m_grid, 1);

    auto *buttons = new QHBoxLayout;
    m_sum = new QLabel(u"0"_s, this);
    m_sum->setObjectName(u"Label_Sum"_s);
    m_save = new QPushButton(u"ذخیره F5"_s, this);
    m_save->setObjectName(u"Bit_Save"_s);
    m_save->setAutoDefault(false);
    m_exit = new QPushButton(u"بستن Esc"_s, this);
    m_exit->setObjectName(u"Bit_Exit"_s);
    m_exit->setAutoDefault(false);
    buttons->addWidget(m_sum, 1);
    buttons->addWidget(m_save);
    buttons->addWidget(m_exit);
    box->addLayout(buttons);
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
}

void TForm_FirstRemainValueStuff::buildAccountMenu()
{
    // Makes one action and adds it to both account edits, whose context menu is then simply their
    // list of actions. The id is read when the action runs, so it is that of the account shown at
    // that moment.
    const auto item = [this](const char *name, const QString &text, auto run) {
        auto *action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, run);
        for (QLineEdit *edit : {m_accountIndex, m_accountName}) {
            edit->setContextMenuPolicy(Qt::ActionsContextMenu);
            edit->addAction(action);
        }
    };
    item("N_EditAcc", u"ويرايش حساب Ctrl+F2"_s, [this] {
        if (numberIn(m_accountId) > 0)
            m_hub.services().PRO_CreateEditAcc_From_WorkAcc(false, quint32(numberIn(m_accountId)));
    });
    item("N_CreateAcc", u"ساخت حساب Ctrl+Insert"_s, [this] {
        // With no account the call gets 0. The clamp comes before the cast because a negative id
        // would wrap round: -1 would turn into 4294967295.
        m_hub.services().PRO_CreateEditAcc_From_WorkAcc(true, quint32(qMax<qint64>(0, numberIn(m_accountId))));
    });
    item("N_ReportAcc", u"گردش اين حساب Ctrl+F5"_s, [this] {
        if (numberIn(m_accountId) < 1)
            return;
        FormRequest request;
        request.ID_Form4Show = kAccountReportCode;
        request.FormCaption = u"گزارش حساب"_s;
        request.IDObject_4Work = int(numberIn(m_accountId));
        m_hub.PRO_ShowForm(request);
    });
}

// A store or group that names its inventory account leaves no choice.
bool TForm_FirstRemainValueStuff::accountChosen() const
{
    return numberIn(m_accountId) > 0;
}

// The choice comes back through the hub's shared state and not as a return value. The flag and the
// account record are therefore read straight after the picker call, before anything else can load
// another account. Without a new choice the fields stay as they were.
void TForm_FirstRemainValueStuff::pickAccount(const QString &keyText)
{
    AccountHub::PickRequest request;
    request.left = x();
    request.top = y();
    // Any account, a subsidiary one as well as a ledger.
    request.subAcc = HeaderAccountLookup::subAccViewOf(kAnyAccount);
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    if (m_hub.SelectNewRow_From_ViewForms)
        showAccount(qint32(m_hub.record().Main1Acc.IdAcc));
    m_accountName->setFocus();
}

// Returns true when the key has been used up, and eventFilter then keeps it from the edit. Once an
// account is set the key is left alone, so an account that came with the store or group is not
// replaced from here.
bool TForm_FirstRemainValueStuff::accountKey(QKeyEvent *key)
{
    if (accountChosen() || !RolePickerKeys::opensPicker(*key, m_accountIndex->text().isEmpty()))
        return false;
    pickAccount(key->text());
    return true;
}

// The goods id of the current row, or 0 when the table is closed, empty or has no current row.
// gridKey passes it to the row commands.
quint32 TForm_FirstRemainValueStuff::currentGoods() const
{
    if (!m_table.Active() || m_table.IsEmpty() || m_table.RecNo() == 0)
        return 0;
    return quint32(qMax<qint64>(0, m_table.value(u"ID_Stuff"_s).toLongLong()));
}

// Read from a hidden edit that this class creates but does not fill or clear, so a mode written
// there before the show is still there when prepare runs.
int TForm_FirstRemainValueStuff::showMode() const
{
    return int(numberIn(m_whatShow));
}

// Clears the ids before loadRows, which then finds neither store nor group, closes the rows of the
// last showing and fills in the date. The saved form settings are restored after the columns have
// been set again.
void TForm_FirstRemainValueStuff::prepare()
{
    m_accountId->clear();
    m_accountIndex->clear();
    m_accountName->clear();
    m_storeId->clear();
    m_groupId->clear();
    m_storeKeyNum->setText(u"0"_s);
    m_choice->clearStore();
    m_choice->clearGroup();
    m_sum->setText(u"0"_s);
    const bool withVoucher = showMode() == kShowWithVoucher;
    m_choice->setVisible(withVoucher);
    m_accountIndex->setVisible(withVoucher);
    m_accountName->setVisible(withVoucher);
    // The callback is optional, and calling an empty std::function would throw, so 0 decimal
    // places are used without one.
    const QString format = OpeningStockRules::valueFormat(m_decimalDigits ? m_decimalDigits() : 0);
    // Works on a copy of the column list, so the new formats reach the grid only through
    // setGridColumns below.
    QList<GridColumn> columns = m_grid->gridColumns();
    for (GridColumn &c : columns) {
        if (kRialFields.contains(c.FieldName))
            c.DisplayFormat = format;
    }
    m_grid->setGridColumns(columns);
    loadRows();
    FormSettings(m_hub.environment(), kFormCode, kFormCode).restore(this, m_grid);
    m_date->setFocus();
}

// Stores the id and blanks the index and name before looking the account up, so the texts of the
// previous account cannot stay beside a new id. For an id of 0 it stops there, and accountChosen
// then lets the user open the picker.
void TForm_FirstRemainValueStuff::showAccount(qint32 accountId)
{
    m_accountId->setText(QString::number(accountId));
    m_accountIndex->clear();
    m_accountName->clear();
    if (accountId <= 0 || !m_hub.record().loadAccount(accountId))
        return;
    m_accountIndex->setText(QString::number(m_hub.record().Main1Acc.ShakhesAcc));
    m_accountName->setText(m_hub.record().Main1Acc.Nm4Acc);
}

// The lookup leaves its result in the shared Main1Store record. A KeyNum of 0 or less counts as
// not found, and the form keeps its previous choice.
void TForm_FirstRemainValueStuff::useStore(int keyNum)
{
    m_records.stores.PRO_Get_1Store_Of_MainStore(keyNum);
    const TMain1Store &store = m_records.stores.Main1Store;
    if (store.KeyNum <= 0)
        return;
    m_choice->setStore(store.Name);
    // The number is kept twice. loadRows empties m_storeId when the choice is by group, while
    // m_storeKeyNum keeps the store that save passes as totalStoreKey in both cases.
    m_storeId->setText(QString::number(store.KeyNum));
    m_storeKeyNum->setText(QString::number(store.KeyNum));
    showAccount(OpeningStockRules::storeAccount(accountsOf(store), store.TsCreator));
    // Has to come last, as it reads the id back from the hidden edit.
    loadRows();
}

// The counterpart of useStore for a goods group; an IDStuff of 0 means not found and changes
// nothing.
void TForm_FirstRemainValueStuff::useGroup(quint32 groupId)
{
    m_records.goods.loadGoods(groupId, 0, QString(), QString());
    const TMain1Stuff &group = m_records.goods.Main1Stuff;
    if (group.IDStuff == 0)
        return;
    m_choice->setGroup(group.Nm4Stuff);
    m_groupId->setText(QString::number(group.IDStuff));
    // A group brings its own store. For group 12 in store 7, save sends groupId 12, storeKey 0 and
    // totalStoreKey 7; for store 7 chosen directly it sends 0, 7 and 7.
    m_storeKeyNum->setText(QString::number(group.StoreKeyNum));
    showAccount(OpeningStockRules::groupAccount(accountsOf(group)));
    loadRows();
}

// Reads the rows for the current choice from the database, replacing what the grid holds. The side
// not chosen is emptied, so at most one of the two ids is above 0: store 5 gives a group of 0 and
// a store of 5.
void TForm_FirstRemainValueStuff::loadRows()
{
    HubEnvironment &env = m_hub.environment();
    // The first day of the fiscal year, which save later takes from this field as the voucher
    // date.
    m_date->setText(env.details().Date4_StartThisYears);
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
    // Closed before the check below, so that with nothing chosen no rows of an earlier store or
    // group remain.
    m_table.Close();
    if (group <= 0 && store <= 0)
        return;
    try {
        m_table.load(env.connection().call(u"AC_ConfigFirstRemainValueStuff"_s,
                                           {{u"@Id_StuffUp_In"_s, group},
                                            {u"@Id_Store_In"_s, store},
                                            {u"@YearsID_In"_s, qint64(env.details().YearsID)},
                                            {u"@WorkID_In"_s, OpeningStockSave::kOperation}}));
    } catch (const std::exception &e) {
        env.reportError(&e, true, u"Reading the opening stock failed"_s, objectName());
    }
    // A table that is not open counts as a total of 0. When sumWhole yields no value the label is
    // left blank instead of showing a number. The English locale groups the digits, so 1234567
    // appears as 1,234,567.
    const std::optional<qint64> total = m_table.Active() ? m_table.sumWhole(m_table.fieldIndex(u"SumFeeRow"_s))
                                                         : std::optional<qint64>(0);
    m_sum->setText(total ? QLocale(QLocale::English).toString(*total) : QString());
}

// Works out the current row's value from the small-unit quantity and the price. A result that
// rowValue cannot give is thrown as AmountOutOfRange; both paths here start in gridKey, which
// catches it and tells the user.
void TForm_FirstRemainValueStuff::computeRowValue()
{
    if (!m_table.Active() || m_table.RecNo() < 1)
        return;
    const std::optional<qint64> value =
        OpeningStockRules::rowValue(m_table.value(u"FirstStoreUnit01"_s).toDouble(),
                                    m_table.value(u"FirstFeeUnit01"_s).toLongLong());
    if (!value)
        throw AmountOutOfRange();
    // Writes only a changed value, so walking down the list does not touch rows whose value is
    // already right.
    if (m_table.value(u"SumFeeRow"_s).toLongLong() != *value)
        m_table.setValue(u"SumFeeRow"_s, *value);
}

void TForm_FirstRemainValueStuff::moveToQuantity()
{
    // Position 3 is the large-unit quantity. When that column is hidden the cursor goes to the
    // small-unit quantity.
    m_grid->setCurrentField(m_grid->gridColumns().at(3).Visible ? u"FirstStoreUnit02"_s : u"FirstStoreUnit01"_s);
}

// What Enter does depends on the column. A quantity fills in the other unit and moves one cell on,
// and a price completes the row and goes to the next. In the row value column the cursor stays,
// from a unit name it moves one cell on, and from the other columns it jumps to the quantity.
void TForm_FirstRemainValueStuff::enterInColumn(const QString &field)
{
    const double ratio = m_table.value(u"RespectUnit"_s).toDouble();
    if (field.compare(u"FirstStoreUnit02"_s, Qt::CaseInsensitive) == 0) {
        // When the conversion gives no result, the other quantity keeps what it had.
        if (auto small = OpeningStockRules::smallFromLarge(m_table.value(u"FirstStoreUnit02"_s).toDouble(), ratio))
            m_table.setValue(u"FirstStoreUnit01"_s, *small);
        m_grid->moveToNextCell();
    } else if (field.compare(u"FirstStoreUnit01"_s, Qt::CaseInsensitive) == 0) {
        if (auto large = OpeningStockRules::largeFromSmall(m_table.value(u"FirstStoreUnit01"_s).toDouble(), ratio))
            m_table.setValue(u"FirstStoreUnit02"_s, *large);
        m_grid->moveToNextCell();
    } else if (field.compare(u"FirstFeeUnit01"_s, Qt::CaseInsensitive) == 0) {
        computeRowValue();
        // On the last row the cursor stays in the row: with 3 rows and RecNo 3 it only returns to
        // the quantity column.
        if (m_table.RecNo() < m_table.RecordCount())
            m_table.Next();
        moveToQuantity();
    } else if (field.compare(u"SumFeeRow"_s, Qt::CaseInsensitive) != 0) {
        if (field.startsWith(u"NameStuffunit"_s, Qt::CaseInsensitive))
            m_grid->moveToNextCell();
        else
            moveToQuantity();
    }
}

// Returns true when the key is used up, and false to let the grid handle it. With no rows it takes
// no key at all.
bool TForm_FirstRemainValueStuff::gridKey(const QKeyEvent *key)
{
    if (!m_table.Active() || m_table.IsEmpty())
        return false;
    const QString field = m_grid->currentFieldName();
    // Qt marks keys of the numeric keypad with KeypadModifier. Without this mask its Enter and
    // Plus would count as modified and be turned away below.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    // The row commands see the key first and with its modifiers, because the check below sends
    // away combinations such as those with Ctrl.
    if (m_commands.key(*key, currentGoods()))
        return true;
    if (mods != Qt::NoModifier)
        return false;
    try {
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Stores the cell being edited first, since enterInColumn calculates from the table's
            // values.
            if (m_table.state() != MemoryTable::State::Browse)
                m_table.Post();
            enterInColumn(field);
            return true;
        case Qt::Key_Down:
            // Runs before the move because it works on the current row. If it throws, the cursor
            // stays on the row at fault.
            computeRowValue();
            if (m_table.RecNo() < m_table.RecordCount())
                m_table.Next();
            moveToQuantity();
            return true;
        // Swallowed, so Insert does not reach the grid.
        case Qt::Key_Insert:
            return true;
        case Qt::Key_Plus:
            if (field.compare(u"FirstFeeUnit01"_s, Qt::CaseInsensitive) != 0)
                return false;
            // Without a result the price stays as it is. The key is used up either way, so no plus
            // sign lands in the cell.
            if (auto price = OpeningStockRules::thousandfold(m_table.value(u"FirstFeeUnit01"_s).toLongLong()))
                m_table.setValue(u"FirstFeeUnit01"_s, *price);
            return true;
        default:
            return false;
        }
    } catch (const std::exception &) {
        // Any failure in the key handling ends in this one message, an amount out of range
        // included.
        tell(u"داده ورودی نادرست است"_s, u"خطا"_s, true);
        return true;
    }
}

bool TForm_FirstRemainValueStuff::ask(const QString &text)
{
    // The starting value of -1 means the user is asked; 0 and 1 answer no and yes without a box.
    if (m_answer >= 0)
        return m_answer == 1;
    return m_hub.prompts().ask(text, u"ذخیره"_s, u"بله"_s, u"خیر"_s, mtWarning, false);
}

void TForm_FirstRemainValueStuff::tell(const QString &text, const QString &caption, bool error)
{
    m_hub.prompts().tell(text, caption, error ? u"بازگشت"_s : u"بستن"_s, error ? mtError : mtInformation);
}

// Returns false when the user declines, there is no company connection or an exception is caught.
// The outcomes without rows or without an account also return true, but after their own message
// and without reloading the grid.
bool TForm_FirstRemainValueStuff::save()
{
    if (!ask(u"ویرایش ها ذخیره شود"_s))
        return false;
    HubEnvironment &env = m_hub.environment();
    const std::unique_ptr<CompanyConnection> company = companyConnection(env);
    if (!company) {
        tell(u"به پایگاه داده وصل نیست"_s, u"خطا"_s, true);
        return false;
    }
    try {
        // The request points at m_table itself, so a row still being edited has to be posted first
        // to be part of the save.
        if (m_table.Active() && m_table.state() != MemoryTable::State::Browse)
            m_table.Post();
        DocumentEngineContext ctx(company->db(), *company, env.details());
        ctx.registry = &env.registry();
        OpeningStockSave::Request request;
        request.rows = &m_table;
        request.groupId = m_choice->byGroup() ? numberIn(m_groupId) : 0;
        request.storeKey = m_choice->byStore() ? numberIn(m_storeId) : 0;
        request.totalStoreKey = numberIn(m_storeKeyNum);
        request.accountId = numberIn(m_accountId);
        request.postVoucher = showMode() == kShowWithVoucher;
        request.voucherDate = m_date->text();
        switch (OpeningStockSave(ctx).save(request)) {
        case OpeningStockSave::Outcome::NoRows:
            tell(u"کالایی برای ذخیره نیست"_s, u"موجودی کالا"_s, true);
            return true;
        case OpeningStockSave::Outcome::NoAccount:
            // The message tells the user that the figures were stored but no voucher was posted.
            tell(u"حساب موجودی کالا برای این انبار تعیین نشده است؛ مقادیر ذخیره شد ولی سندی ثبت نشد"_s,
                 u"موجودی کالا"_s, true);
            return true;
        case OpeningStockSave::Outcome::Posted:
        case OpeningStockSave::Outcome::FiguresOnly:
            break;
        }
    } catch (const std::exception &e) {
        env.reportError(&e, true, u"Saving the opening stock failed"_s, objectName());
        return false;
    }
    // Reads the rows again, so the grid and the total show what the database now holds.
    loadRows();
    tell(u"ویرایش موجودی ابتدایی کالا ها انجام شد"_s, u"موجودی کالا"_s, false);
    return true;
}

// Returning true ends the event here. Grid keys that gridKey declines, and account edit events
// that open no picker, go on to their widget as usual.
bool TForm_FirstRemainValueStuff::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress && gridKey(static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == m_accountIndex || watched == m_accountName) {
        if (event->type() == QEvent::KeyPress && accountKey(static_cast<QKeyEvent *>(event)))
            return true;
        // A double click follows the same rule as a key: it opens the picker only while no account
        // is set.
        if (event->type() == QEvent::MouseButtonDblClick && !accountChosen()) {
            pickAccount(kClickKey);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Reached by keys that the focused child did not use, so Esc and F5 work from anywhere in the
// window unless a child takes them.
void TForm_FirstRemainValueStuff::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F5) {
        save();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm_FirstRemainValueStuff::closeEvent(QCloseEvent *event)
{
    // Saved under the same form code with which prepare restores the settings at the next show.
    FormSettings(m_hub.environment(), kFormCode, kFormCode).save(this, m_grid);
    m_table.Close();
    QWidget::closeEvent(event);
}

void TForm_FirstRemainValueStuff::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Running prepare then would throw away the chosen store or group and the figures
    // not yet saved.
    if (!event->spontaneous())
        prepare();
}
