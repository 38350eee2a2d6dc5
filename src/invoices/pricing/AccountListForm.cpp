/*
 * Runs one or more editable account lists in a window, each list being a grid over its own memory
 * table and addressed by its index. Subclasses add the lists and supply reading, columns, placing
 * and writing, while this code drives the order of those calls. Showing the window loads the
 * lists, and grid keys pass from the event filter to the key handler and on to the picking, moving
 * or deleting methods. Edits stay in the tables until a save posts, tidies, asks, writes and loads
 * again. Most actions post the pending row first and stop if that fails.
 */
#include "invoices/pricing/AccountListForm.h"

#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kAccountReportCode = 255;

// Tells whether a key should start a pick: a letter, a digit, Backspace, Delete or a keypad key.
// Ctrl and Alt combinations are refused, so shortcuts are not taken for typed text. listKey tests
// Enter and Down first, so their keypad forms do not reach this check.
bool opensPicker(const QKeyEvent *key)
{
    if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    const int k = key->key();
    return k == Qt::Key_Backspace || k == Qt::Key_Delete || (key->modifiers() & Qt::KeypadModifier) ||
           (!key->text().isEmpty() && key->text().at(0).isLetterOrNumber());
}

} // namespace

AccountListForm::AccountListForm(AccountHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub)
{
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlags(Qt::Window);
    auto *box = new QVBoxLayout(this);
    m_area = new QGridLayout;
    box->addLayout(m_area, 1);
    buildButtons();
    // The question and the picker set here are defaults; setSaveQuestion and setPicker replace
    // them.
    m_saveQuestion = [this](const QString &text) {
        return m_hub.prompts().ask(text, u"ذخیره"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true);
    };
    m_picker = [this](const QString &keyText) {
        AccountHub::PickRequest request;
        const QPoint at = mapToGlobal(QPoint(0, 0));
        request.left = at.x();
        request.top = at.y();
        request.keyText = keyText;
        m_hub.PRO_Views_Acc(request);
        // The hub answers through its own state: this flag says whether a row was chosen, and the
        // chosen account is then read from the hub's record. The empty account has id 0, which
        // pickFor takes as no pick.
        if (!m_hub.SelectNewRow_From_ViewForms)
            return AccountPriceLists::Account{};
        const TMain1Acc &acc = m_hub.record().Main1Acc;
        return AccountPriceLists::Account{qint64(acc.IdAcc), qint64(acc.ShakhesAcc), acc.Nm4Acc};
    };
}

void AccountListForm::buildButtons()
{
    auto *row = new QHBoxLayout;
    auto *save = new QPushButton(u"ذخیره F5"_s, this);
    save->setObjectName(u"Bit_Save"_s);
    save->setAutoDefault(false);
    auto *exit = new QPushButton(u"بستن Esc"_s, this);
    exit->setObjectName(u"Bit_Exit"_s);
    exit->setAutoDefault(false);
    row->addStretch(1);
    row->addWidget(save);
    row->addWidget(exit);
    // The cast relies on the constructor having installed a vertical box layout before it calls
    // this method.
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    connect(save, &QPushButton::clicked, this, &AccountListForm::save);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

// Each list lives behind a unique_ptr, so the table address handed to the grid stays valid when
// m_lists grows. The returned reference stays good for the same reason.
AccountListForm::List &AccountListForm::addList(const QString &objectName, int level, int row, int column)
{
    auto list = std::make_unique<List>();
    list->level = level;
    list->grid = new DBGridEh(this);
    list->grid->setObjectName(objectName);
    list->grid->setTable(&list->table);
    list->grid->installEventFilter(this);
    // Taken before push_back, so it equals the position the list is about to get; the double-click
    // handler finds the list by it.
    const int index = int(m_lists.size());
    connect(list->grid, &QAbstractItemView::doubleClicked, this, [this, index] { pickFor(index); });
    buildMenu(list->grid);
    m_area->addWidget(list->grid, row, column);
    m_lists.push_back(std::move(list));
    return *m_lists.back();
}

// The keys named in the captions are only text here; listKey and keyPressEvent act on the real
// keys. The row and account actions work on the focused list, not on the grid the menu was built
// for.
void AccountListForm::buildMenu(DBGridEh *grid)
{
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto add = [this, grid](const char *name, const QString &caption, const std::function<void()> &run) {
        auto *action = new QAction(caption, grid);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, run);
        grid->addAction(action);
    };
    add("N_DeleteRow", u"حذف ردیف F8"_s, [this] { removeCurrentRow(focusedList()); });
    add("N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, [this] { editAccount(false); });
    add("N_CreateAcc", u"ساخت حساب Ctrl+Insert"_s, [this] { editAccount(true); });
    add("N_ReportAcc", u"گزارش این حساب Ctrl+F5"_s, [this] { accountReport(); });
}

// The fallback 0 is used as an index by the menu actions, so a form needs at least one list.
int AccountListForm::focusedList() const
{
    for (std::size_t i = 0; i < m_lists.size(); ++i)
        if (m_lists.at(i)->grid->hasFocus())
            return int(i);
    return 0;
}

void AccountListForm::loadLists()
{
    for (auto &list : m_lists) {
        // Closed before reading, so when the read throws the list stays closed and the editing
        // methods, which test Active(), leave it alone. The other lists are still loaded.
        list->table.Close();
        try {
            list->table.load(read(*list));
        } catch (const std::exception &e) {
            m_hub.environment().reportError(&e, true, u"Reading the account pricing list failed"_s, objectName());
        }
        bindColumns(*list);
    }
    if (!m_lists.empty())
        m_lists.front()->grid->setFocus();
}

// Writes a pending edit into the table. False means the user has been told and the caller must
// stop, leaving the row as it is; a closed table or one without a pending edit counts as success.
bool AccountListForm::postRow(MemoryTable &table)
{
    try {
        if (table.Active() && table.state() != MemoryTable::State::Browse)
            table.Post();
        return true;
    } catch (const std::exception &) {
        m_hub.prompts().tell(u"داده ورودی نادرست است"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return false;
    }
}

// Asks the picker for an account and hands it to the subclass to place. An id of 0 changes
// nothing, and the grid gets the focus back in either case.
void AccountListForm::pickFor(int index, const QString &keyText)
{
    List &list = *m_lists.at(std::size_t(index));
    if (!list.table.Active() || !pickerColumn(list))
        return;
    const AccountPriceLists::Account account = m_picker(keyText);
    if (account.id > 0) {
        try {
            placePick(list, account);
        } catch (const std::exception &e) {
            m_hub.environment().reportError(&e, true, u"Placing the picked account failed"_s, objectName());
        }
    }
    list.grid->setFocus();
}

void AccountListForm::removeCurrentRow(int index)
{
    MemoryTable &table = list(index);
    if (!table.Active() || table.IsEmpty() || !postRow(table))
        return;
    table.Delete();
}

// Enter on a row without an account, or in an empty list, opens the picker. On a filled row it
// appends only from the last one: record 3 of 3 gets a new row after it, record 2 of 3 does
// nothing.
void AccountListForm::enterOn(int index)
{
    List &l = *m_lists.at(std::size_t(index));
    if (!l.table.Active() || !postRow(l.table))
        return;
    if (!AccountPriceLists::rowHasAccount(l.table)) {
        pickFor(index);
        return;
    }
    if (l.table.RecNo() == l.table.RecordCount())
        appendEmpty(l);
}

// Unlike Enter, Down stops on a row without an account, so repeated presses do not stack empty
// rows at the end. From record 2 of 3 it moves to 3; from 3 of 3 it appends.
void AccountListForm::downOn(int index)
{
    List &l = *m_lists.at(std::size_t(index));
    if (!l.table.Active() || !postRow(l.table) || !AccountPriceLists::rowHasAccount(l.table))
        return;
    if (l.table.RecNo() < l.table.RecordCount())
        l.table.Next();
    else
        appendEmpty(l);
}

void AccountListForm::save()
{
    // Every list is posted and tidied before the question is asked, so the write meets only tidied
    // rows. One closed list or one row that cannot be posted ends the save with nothing written.
    for (auto &list : m_lists) {
        if (!list->table.Active() || !postRow(list->table))
            return;
        tidy(*list);
    }
    if (!m_saveQuestion(u"ویرایش ها ذخیره شود"_s)) {
        loadLists();   // the edits are dropped, as the user chose
        return;
    }
    HubEnvironment &env = m_hub.environment();
    const std::unique_ptr<CompanyConnection> company = companyConnection(env);
    // Without a connection the edits stay in the tables, as no reload happens on this path.
    if (!company)
        return;
    try {
        write(*company);
    } catch (const std::exception &e) {
        env.reportError(&e, true, u"Saving the account pricing lists failed"_s, objectName());
    }
    // Runs after a failed write too, so the grids return to what the database holds.
    loadLists();
}

// 0 stands for no current account: a closed list, an empty one or a row not yet filled.
qint64 AccountListForm::currentAccount(int index) const
{
    const MemoryTable &table = m_lists.at(std::size_t(index))->table;
    return table.Active() && !table.IsEmpty() ? MemoryTable::wholeNumberOf(table.value(u"Id_Acc"_s)) : 0;
}

void AccountListForm::editAccount(bool create)
{
    const qint64 account = currentAccount(focusedList());
    // Creating works without a current account and then passes 0; editing needs one. The clamp
    // keeps a negative id from turning into a huge unsigned number.
    if (create || account > 0)
        m_hub.services().PRO_CreateEditAcc_From_WorkAcc(create, quint32(qMax<qint64>(0, account)));
}

void AccountListForm::accountReport()
{
    const qint64 account = currentAccount(focusedList());
    if (account < 1)
        return;
    FormRequest request;
    request.ID_Form4Show = kAccountReportCode;
    request.FormCaption = u"گزارش حساب"_s;
    request.IDObject_4Work = int(account);
    m_hub.PRO_ShowForm(request);
}

// True means the key is used up. Ctrl combinations are settled first, so Ctrl+Insert creates an
// account while plain Insert opens the account tree. The keypad flag is stripped so that keypad
// keys match too.
bool AccountListForm::listKey(int index, const QKeyEvent *key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        switch (key->key()) {
        case Qt::Key_F2: editAccount(false); return true;
        case Qt::Key_Insert: editAccount(true); return true;
        case Qt::Key_F5: accountReport(); return true;
        default: return false;
        }
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enterOn(index);
        return true;
    case Qt::Key_Down:
        downOn(index);
        return true;
    case Qt::Key_Insert:
        if (m_accountTree)
            m_accountTree();
        return true;
    case Qt::Key_F8:
        removeCurrentRow(index);
        return true;
    default:
        break;
    }
    if (opensPicker(key) && pickerColumn(*m_lists.at(std::size_t(index)))) {
        // The typed character goes along to the picker instead of being lost.
        pickFor(index, key->text());
        return true;
    }
    return false;
}

// Sees the keys before the grid does; returning true keeps the grid from acting on the same key
// again.
bool AccountListForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        for (std::size_t i = 0; i < m_lists.size(); ++i)
            if (watched == m_lists.at(i)->grid && listKey(int(i), static_cast<QKeyEvent *>(event)))
                return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Gets the keys the focused child leaves unhandled. F5 must come without modifiers, since Ctrl+F5
// is the account report.
void AccountListForm::keyPressEvent(QKeyEvent *event)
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

void AccountListForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Loading waits for the show because it calls pure virtual methods, which the constructor
    // cannot do. A show sent by the window system, such as restoring a minimized window, is
    // skipped, as a reload would drop unsaved edits.
    if (!event->spontaneous())
        loadLists();
}
