/*
 * Loads the goods of one store or one group into a memory table, lets the user edit them in a grid
 * and saves the table in one go. Choosing a store or group, or changing a filter, ends in
 * loadRows(), which closes the table and reads it again, so unsaved edits are dropped. The hidden
 * edits m_storeKey and m_groupId hold the chosen key between reads. The kind and state columns are
 * read-only in the grid and change through pick lists laid over the cell. Keys pressed in the grid
 * pass through eventFilter() first.
 */
#include "goods/TForm_ConfigMainStuff.h"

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
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// These columns show text. The codes behind them, which showPickList() reads, are in
// ID_StuffService and VisableRow.
const QString kKindField = u"StrStuffService"_s;
const QString kStateField = u"StrVisableRow"_s;

GridColumn column(const char *field, const QString &title, int width, bool readOnly = false)
{
    GridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Title = title;
    c.Width = width;
    c.ReadOnly = readOnly;
    return c;
}

// Empty or non-numeric text gives 0, which loadRows() takes as nothing chosen.
qint64 numberIn(const QLineEdit *edit)
{
    bool ok = false;
    const qint64 value = edit->text().trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// The order of the items matters, because leavePickList() stores the list index plus 1 as the
// code.
QComboBox *pickList(const char *name, const QStringList &items, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(items);
    list->hide();
    return list;
}

} // namespace

// The user number is handed to m_work as a callable, so it is looked up at each call and not fixed
// at construction. The question goes to the hub's prompts until setQuestion() puts another in its
// place.
TForm_ConfigMainStuff::TForm_ConfigMainStuff(AccountHub &hub, HubRecords &records, RightsSource &rights,
                                             HubPickers *pickers, StockServices *stock, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_records(records), m_stock(stock),
      m_work(rights, [&hub] { return qint32(hub.environment().details().UserID); })
{
    setObjectName(u"Form_ConfigMainStuff"_s);
    setWindowTitle(u"ویرایش مشخصات کالاها"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    m_choice = new StoreOrGroupChoice(u"انبار یا سرگروه"_s, hub, records, pickers, this);
    m_choice->setEditNames(u"Ed_Store1"_s, u"Ed_UpStuff1"_s);
    m_question = [this](const QString &text, const QString &caption) {
        return m_hub.prompts().ask(text, caption, u"بله"_s, u"خیر"_s, mtConfirmation, true);
    };
    buildUi();
    setFixedSize(900, 600);
}

QButtonGroup *TForm_ConfigMainStuff::addFilter(const QString &title, const QStringList &items, int checked)
{
    auto *box = new QGroupBox(title, this);
    auto *row = new QHBoxLayout(box);
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items.at(i), box);
        radio->setChecked(i == checked);
        // The position becomes the button's id, and loadRows() sends checkedId() to the procedure
        // unchanged. Reordering the captions would therefore change what each filter asks for.
        group->addButton(radio, i);
        row->addWidget(radio);
    }
    // idClicked comes from the user's clicks and not from setChecked(), so setting the first
    // choice above reads nothing, and setFilters() has to call loadRows() itself.
    connect(group, &QButtonGroup::idClicked, this, [this] { loadRows(); });
    // layout() is the vertical layout made at the start of buildUi(), so this method can't run
    // before it.
    layout()->addWidget(box);
    return group;
}

void TForm_ConfigMainStuff::buildUi()
{
    auto *box = new QVBoxLayout(this);
    // The two key edits are in no layout and stay hidden; they only carry the chosen key as text.
    m_storeKey = new QLineEdit(this);
    m_storeKey->setObjectName(u"Ed_StoreID1"_s);
    m_storeKey->hide();
    m_groupId = new QLineEdit(this);
    m_groupId->setObjectName(u"Ed_StuffID1"_s);
    m_groupId->hide();
    box->addWidget(m_choice);
    connect(m_choice, &StoreOrGroupChoice::storeChosen, this, &TForm_ConfigMainStuff::useStore);
    connect(m_choice, &StoreOrGroupChoice::groupChosen, this, &TForm_ConfigMainStuff::useGroup);
    // The grid doesn't exist yet at this point. The lambda reads m_grid when the signal arrives,
    // by which time buildUi() has created it.
    connect(m_choice, &StoreOrGroupChoice::moveOn, this, [this] {
        m_grid->setCurrentField(u"code"_s);
        m_grid->setFocus();
    });
    m_kindFilter = addFilter(u"ساختار"_s, {u"همه"_s, u"کالا"_s, u"خدمات"_s}, 0);
    // The inactive-only choice exists but is not offered.
    m_stateFilter = addFilter(u"وضعیت"_s, {u"همه"_s, u"فعال"_s, u"غیرفعال"_s}, 1);
    m_stateFilter->button(2)->hide();

    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Main"_s);
    m_grid->setTable(&m_table);
    m_grid->setGridColumns({column("Shakhes", u"شاخص"_s, 60), column("name", u"نام یا شرح"_s, 220),
                            column("code", u"کد"_s, 90), column("StrStuffService", u"ساختار کالا  یا  خدمات"_s, 90, true),
                            column("StrVisableRow", u"وضعیت"_s, 70, true), column("Desc01", u"توضیح 1"_s, 100),
                            column("Desc02", u"توضیح 2"_s, 100), column("Desc03", u"توضیح 3"_s, 100)});
    m_grid->setFooterVisible(true);
    m_grid->installEventFilter(this);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &TForm_ConfigMainStuff::showPickList);
    box->addWidget(m_grid, 1);
    // The lists are children of the viewport, so the cell rectangle from visualRect() can be used
    // as their geometry without conversion.
    RzCombo_StuffService = pickList("RzCombo_StuffService", {u"کالا"_s, u"خدمات"_s}, m_grid->viewport());
    RzCombo_VisableRow = pickList("RzCombo_VisableRow", {u"فعال"_s, u"غیرفعال"_s}, m_grid->viewport());
    for (QComboBox *list : {RzCombo_StuffService, RzCombo_VisableRow})
        list->installEventFilter(this);

    const auto action = [this](const QString &text, std::function<void()> run) {
        auto *a = new QAction(text, this);
        connect(a, &QAction::triggered, this, std::move(run));
        m_grid->addAction(a);
    };
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The first three actions must keep this order: gridKey() triggers them by position, 0 for
    // Ctrl+F2, 1 for Ctrl+Insert and 2 for Ctrl+F5. The keys in the captions are plain text and
    // set no shortcut.
    action(u"ويرايش کالا Ctrl+F2"_s, [this] {
        if (m_stock && currentId() > 0)
            m_stock->PRO_CreateEditStuff_From_WorkStuff(false, quint32(currentId()));
    });
    action(u"ساخت کالا Ctrl+Insert"_s, [this] {
        // The current item's id goes along with the request for a new one, or 0 when there is no
        // current row.
        if (m_stock)
            m_stock->PRO_CreateEditStuff_From_WorkStuff(true, quint32(qMax<qint64>(0, currentId())));
    });
    action(u"کاردکس این کالا Ctrl+F5"_s, [this] {
        if (m_route && currentId() > 0)
            m_route(kKardexCode, u"کاردکس کالا"_s, int(currentId()));
    });
    action(u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); });

    auto *buttons = new QHBoxLayout;
    const struct
    {
        const char *name;
        QString caption;
        std::function<void()> run;
    } list[] = {{"Bit_Save", u"ذخیره F5"_s, [this] { Bit_SaveClick(); }},
                {"Bit_Print", u"چاپ F11"_s, [this] { Bit_PrintClick(); }},
                {"Bit_Exit", u"بستن Esc"_s, [this] { close(); }}};
    for (const auto &b : list) {
        auto *button = new QPushButton(b.caption, this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.run);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    box->addLayout(buttons);
}

void TForm_ConfigMainStuff::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Going on would clear the choice and drop the user's edits.
    if (event->spontaneous())
        return;
    RzCombo_StuffService->hide();
    RzCombo_VisableRow->hide();
    m_storeKey->clear();
    m_groupId->clear();
    m_choice->clearStore();
    m_choice->clearGroup();
    settings().restore(this, m_grid);
    // Both keys are empty now, so this only closes the table, and the form opens without rows
    // until a store or group is chosen.
    loadRows();
}

FormSettings TForm_ConfigMainStuff::settings() const
{
    return FormSettings(m_hub.environment(), kFormCode, kLayoutTopic);
}

// Loads the store into the hub's current store record and takes its name and key from there. If no
// store comes back, the edits and the rows stay as they were. The key takes effect only while the
// choice stands on stores, since loadRows() clears it when the choice is on groups.
void TForm_ConfigMainStuff::useStore(int keyNum)
{
    m_records.stores.PRO_Get_1Store_Of_MainStore(keyNum);
    const TMain1Store &store = m_records.stores.Main1Store;
    if (store.KeyNum <= 0)
        return;
    m_choice->setStore(store.Name);
    m_storeKey->setText(QString::number(store.KeyNum));
    loadRows();
}

// The counterpart of useStore(): an IDStuff of 0 means the group was not found and leaves the
// present choice and rows alone.
void TForm_ConfigMainStuff::useGroup(quint32 groupId)
{
    m_records.goods.loadGoods(groupId, 0, QString(), QString());
    const TMain1Stuff &group = m_records.goods.Main1Stuff;
    if (group.IDStuff == 0)
        return;
    m_choice->setGroup(group.Nm4Stuff);
    m_groupId->setText(QString::number(group.IDStuff));
    loadRows();
}

// Values out of range are pulled to the nearest allowed one: kind 5 becomes 2, and state 2 becomes
// 1 because the hidden inactive-only button must not be reached from here either.
void TForm_ConfigMainStuff::setFilters(int stuffService, int visableRow)
{
    m_kindFilter->button(qBound(0, stuffService, 2))->setChecked(true);
    m_stateFilter->button(qBound(0, visableRow, 1))->setChecked(true);
    loadRows();
}

void TForm_ConfigMainStuff::loadRows()
{
    qint64 group = 0;
    qint64 store = 0;
    // The key of the side not chosen is cleared, so at most one of the two ids sent to the
    // procedure is above 0, and switching back later doesn't revive an old choice.
    if (m_choice->byStore()) {
        m_groupId->clear();
        m_choice->clearGroup();
        store = numberIn(m_storeKey);
    } else if (m_choice->byGroup()) {
        m_storeKey->clear();
        m_choice->clearStore();
        group = numberIn(m_groupId);
    }
    // Closed before the check and before the read, so rows of the former choice can't stay on
    // screen under a new one. After a failed call the table simply remains closed.
    m_table.Close();
    if (group <= 0 && store <= 0)
        return;
    HubEnvironment &env = m_hub.environment();
    try {
        m_table.load(env.connection().call(u"AC_ConfigMainStuff"_s, {{u"@Id_StuffUp_In"_s, group},
                                                                     {u"@Id_Store_In"_s, store},
                                                                     {u"@IDStuffService_In"_s, m_kindFilter->checkedId()},
                                                                     {u"@IDVisableRow_In"_s, m_stateFilter->checkedId()}}));
    } catch (const std::exception &e) {
        env.reportError(&e, true, u"Reading the goods for the bulk edit failed"_s, objectName());
    }
}

void TForm_ConfigMainStuff::Bit_SaveClick()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    HubEnvironment &env = m_hub.environment();
    // There may be no company connection; nothing is written then, and the edits stay in the grid.
    const std::unique_ptr<CompanyConnection> company = companyConnection(env);
    try {
        if (!company || !m_work.save(m_table, *company))
            return;   // without the edit right nothing is written
    } catch (const std::exception &e) {
        // The edits stay in the grid for the user to mend and save again.
        env.reportError(&e, true, u"Saving the bulk goods edit failed"_s, objectName());
        return;
    }
    // Reading again shows what is stored now and applies the filters anew: an item just made
    // inactive leaves the list while the state filter is on active.
    loadRows();
}

void TForm_ConfigMainStuff::Bit_PrintClick()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    if (!m_question(u"گزارش چاپ شود"_s, u"چاپ"_s))
        return;
    // The name comes from the hub record that useStore() or useGroup() loaded, not from the text
    // in the choice widget.
    const QString place = m_choice->byStore() ? u"انبار : "_s + m_records.stores.Main1Store.Name
                                              : u"گروه : "_s + m_records.goods.Main1Stuff.Nm4Stuff;
    GoodsGridOutput(m_hub.environment(), &m_hub.prompts(), this, m_grid)
        .print(u"گزارش کالا "_s + place + u"\r"_s + u"تاریخ گزارش: "_s + m_hub.environment().details().Tarikh_Main);
}

// Exports the grid as it stands, without the question that printing asks. The first argument ends
// in Store or Stuff, after the side chosen, and the title follows the same choice.
void TForm_ConfigMainStuff::N_ExportEhGrid2ExcelClick()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    const bool byStore = m_choice->byStore();
    const QString title = byStore ? u"انبار کالا: "_s + m_records.stores.Main1Store.Name
                                  : u"سرگروه کالا: "_s + m_records.goods.Main1Stuff.Nm4Stuff;
    GoodsGridOutput(m_hub.environment(), &m_hub.prompts(), this, m_grid)
        .toXlsx(u"DetailsMain4Stuff_"_s + (byStore ? u"Store"_s : u"Stuff"_s), title,
                u"تاریخ: "_s + m_hub.environment().details().Tarikh_Main);
}

// Returns 0 when the table is closed or empty, which is why the callers test for a value above 0
// before they use it as an item id.
qint64 TForm_ConfigMainStuff::currentId() const
{
    return m_table.Active() && !m_table.IsEmpty() ? MemoryTable::wholeNumberOf(m_table.value(u"id"_s)) : 0;
}

void TForm_ConfigMainStuff::showPickList()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    const QString field = m_grid->currentFieldName();
    QComboBox *list = nullptr;
    int value = 0;
    // The kind can be changed only while the kind filter is on all (0); under goods only or
    // services only this column opens no list. The state column has no such limit.
    if (field.compare(kKindField, Qt::CaseInsensitive) == 0 && m_kindFilter->checkedId() == 0) {
        list = RzCombo_StuffService;
        value = int(MemoryTable::wholeNumberOf(m_table.value(u"ID_StuffService"_s)));
    } else if (field.compare(kStateField, Qt::CaseInsensitive) == 0) {
        list = RzCombo_VisableRow;
        value = int(MemoryTable::wholeNumberOf(m_table.value(u"VisableRow"_s)));
    }
    if (!list)
        return;
    // Code 1 is entry 0 and code 2 is entry 1. Any other value falls on the first entry.
    list->setCurrentIndex(value == 2 ? 1 : 0);
    const QRect cell = m_grid->visualRect(m_grid->currentIndex());
    // The list takes the cell's place and width but its own preferred height, so that its text
    // isn't cut off in a low row.
    list->setGeometry(cell.left(), cell.top(), cell.width(), list->sizeHint().height());
    list->show();
    list->setFocus();
}

bool TForm_ConfigMainStuff::pickListShown() const
{
    return RzCombo_StuffService->isVisible() || RzCombo_VisableRow->isVisible();
}

// Hides the list and writes its value to the current row. Hiding takes the focus away, and the
// FocusOut that follows leads back here through eventFilter(); the visibility check stops that
// second call, so the value is written once.
void TForm_ConfigMainStuff::leavePickList(QComboBox *list)
{
    if (!list->isVisible())
        return;
    list->hide();
    // Turns the entry back into its code, the reverse of the mapping in showPickList(): entry 0
    // gives 1 and entry 1 gives 2.
    const int value = list->currentIndex() + 1;
    if (list == RzCombo_StuffService)
        GoodsBulkEdit::setStuffService(m_table, value);
    else
        GoodsBulkEdit::setVisableRow(m_table, value);
    m_grid->setFocus();
}

// Returns true when the key is used up and the grid must not see it. False lets the grid handle
// the key in its own way.
bool TForm_ConfigMainStuff::gridKey(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl) {
        const QList<QAction *> actions = m_grid->actions();
        const int index = event->key() == Qt::Key_F2 ? 0 : event->key() == Qt::Key_Insert ? 1 : event->key() == Qt::Key_F5 ? 2 : -1;
        // Other Ctrl combinations are left to the grid.
        if (index < 0)
            return false;
        actions.at(index)->trigger();
        return true;
    }
    const QString field = m_grid->currentFieldName();
    const bool coded = field.compare(kKindField, Qt::CaseInsensitive) == 0
                       || field.compare(kStateField, Qt::CaseInsensitive) == 0;
    switch (event->key()) {
    // Insert without Ctrl is used up here, so the grid can't react to it.
    case Qt::Key_Insert:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An open edit is posted before the cursor moves on. If the table refuses the data, the
        // user is told and the cursor stays on the same cell, so the entry can be mended.
        try {
            if (m_table.Active() && m_table.state() != MemoryTable::State::Browse)
                m_table.Post();
        } catch (const std::exception &) {
            m_hub.prompts().tell(u"داده ورودی نادرست است"_s, u"خطا"_s, u"بازگشت"_s, mtError);
            return true;
        }
        m_grid->moveToNextCell();
        return true;
    default:
        break;
    }
    // A letter or digit on a coded column opens the pick list instead of starting an edit. The
    // character itself selects nothing, and it is used up even when the kind filter keeps the list
    // from opening.
    if (coded && !event->text().isEmpty() && event->text().at(0).isLetterOrNumber()) {
        showPickList();
        return true;
    }
    return false;
}

bool TForm_ConfigMainStuff::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The grid has the focus most of the time, so the form's own keys are handed on from here.
        // Ctrl is left out because Ctrl+F5 is the kardex key in gridKey(), while plain F5 saves.
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_F5 || key->key() == Qt::Key_F11)
            && !(key->modifiers() & Qt::ControlModifier)) {
            keyPressEvent(key);
            return true;
        }
        return gridKey(key);
    }
    auto *list = qobject_cast<QComboBox *>(watched);
    if (list && (list == RzCombo_StuffService || list == RzCombo_VisableRow)) {
        if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(event)->key();
            // Escape ends the list the same way as Enter and loss of focus do: the entry shown is
            // written to the row. The key is used up, so it doesn't go on to close the form.
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
                leavePickList(list);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // The event is not used up here, because the combo box still has to process its own
            // loss of focus.
            leavePickList(list);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_ConfigMainStuff::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // While a pick list is open, Escape doesn't close the form.
        if (!pickListShown())
            close();
        return;
    case Qt::Key_F5:
        Bit_SaveClick();
        return;
    case Qt::Key_F11:
        Bit_PrintClick();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// With rows shown the user confirms leaving; "خیر" keeps the form and its
// edits. The size and layout are kept either way.
void TForm_ConfigMainStuff::closeEvent(QCloseEvent *event)
{
    settings().save(this, m_grid);
    // The test is for rows, not for changes, so the question comes even when nothing was edited.
    // An empty or closed table closes without it.
    if (m_table.Active() && !m_table.IsEmpty() && !m_question(u"انصراف از ذخیره"_s, u"انصراف"_s)) {
        event->ignore();
        return;
    }
    RzCombo_StuffService->hide();
    RzCombo_VisableRow->hide();
    // Reached only once leaving is settled; ignoring the event above keeps the table open with its
    // edits.
    m_table.Close();
    QWidget::closeEvent(event);
}
