/*
 * Edits a list of accounts in memory and writes the differences to the database when the user
 * saves. Keys on the grid pass through eventFilter() to gridKey(), which opens the account picker,
 * adds or removes rows, or starts an account form. A picked account comes back through the hub's
 * shared record and enters the current row by putAccount(), which refuses duplicates. The list
 * keeps an empty row when it has no accounts, so there is a row to fill; saveEdits() drops such
 * rows before it turns the remaining changes into add and remove calls.
 */
#include "accounts/TForm_FloatingAccGroup.h"

#include "accounts/AccountGridColumn.h"
#include "accounts/EditedRowPost.h"
#include "accounts/AccountLinkKeys.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/CompanyDatabase.h"
#include "platform/data/CompanyConnection.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// Work codes for AU_FloatingAccGroup. There is none for a change, since saveEdits() writes a
// replaced account as a removal and an addition.
constexpr int kAdd = 1;
constexpr int kRemove = 3;

// Throws when the procedure answers anything but 1, which carries the failure out of
// ApplyUpdates() to the catch in saveEdits(). An account of zero or less is skipped without an
// error, as it stands for an empty row.
void writeChange(CompanyConnection &connection, qint64 account, int work)
{
    if (account <= 0)
        return;
    if (connection.call(u"AU_FloatingAccGroup"_s, {{u"@ID_Acc_In"_s, account}, {u"@Work_In"_s, work}}).Expr1() != 1)
        throw std::runtime_error("the floating group refused an account");
}

} // namespace

TForm_FloatingAccGroup::TForm_FloatingAccGroup(AccountHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub)
{
    setObjectName(u"Form_FloatingAccGroup"_s);
    setWindowTitle(u"گروه تفضیلی شناور"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(760, 520);
}

void TForm_FloatingAccGroup::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    DBGrid_Main = new DBGridEh(this);
    DBGrid_Main->setObjectName(u"DBGrid_Main"_s);
    DBGrid_Main->setTable(&m_table);
    // Cells are not typed into; an account's five values come together from the picker, so a row
    // cannot mix two accounts.
    DBGrid_Main->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Main->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter lets gridKey() see a key before the grid uses it for its own navigation.
    DBGrid_Main->installEventFilter(this);
    DBGrid_Main->setGridColumns({accountGridColumn("Shakhes", u"گروه حساب| شاخص"_s, 80),
                                 accountGridColumn("NameAcc", u"گروه حساب|نام"_s, 260),
                                 accountGridColumn("CodeAcc", u"گروه حساب| کد"_s, 120),
                                 accountGridColumn("NameKol", u"گروه حساب|جزئیات"_s, 200)});
    layout->addWidget(DBGrid_Main, 1);
    Label_01 = new QLabel(u"--"_s, this);
    Label_01->setObjectName(u"Label_01"_s);
    layout->addWidget(Label_01);
    auto *buttons = new QHBoxLayout;
    const auto addButton = [this, buttons](const char *name, const QString &text, std::function<void()> run) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // In a dialog, Qt would otherwise let Enter press one of these buttons, while Enter in
        // this list belongs to enterKey().
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, std::move(run));
        buttons->addWidget(b);
    };
    addButton("Bit_Save", u"ذخیره F5"_s, [this] { saveEdits(); });
    addButton("Bit_Delete", u"پاک کردن F8"_s, [this] { removeCurrent(); });
    addButton("Bit_Close", u"بستن Esc"_s, [this] { close(); });
    layout->addLayout(buttons);
    m_menu = new QMenu(this);
    connect(m_menu->addAction(u"ویرایش حساب Ctrl+F2"_s), &QAction::triggered, this, [this] { editAccount(); });
    connect(m_menu->addAction(u"ساخت حساب Ctrl+Insert"_s), &QAction::triggered, this, [this] { createAccount(); });
    connect(m_menu->addAction(u"گزارش این حساب Ctrl+F5"_s), &QAction::triggered, this,
            [this] { reportAccount(); });
    connect(DBGrid_Main, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { m_menu->popup(DBGrid_Main->viewport()->mapToGlobal(p)); });
}

void TForm_FloatingAccGroup::editAccount()
{
    if (currentAccount() > 0 && m_hub.services().hasRight(2))
        m_hub.services().PRO_CreateEditAcc_From_WorkAcc(false, quint32(currentAccount()));
}

// The current account goes along as a starting point; without one, zero is sent.
void TForm_FloatingAccGroup::createAccount()
{
    if (m_route && m_hub.services().hasRight(1))
        m_route(kCreateAccountCode, u"ساخت حساب"_s, int(qMax<qint64>(0, currentAccount())));
}

void TForm_FloatingAccGroup::reportAccount()
{
    if (m_route && currentAccount() >= 1)
        m_route(kAccountReportCode, u"گزارش حساب"_s, int(currentAccount()));
}

// Zero stands for a closed table, an empty one or an empty row, so callers need just one test
// before they use the id.
qint64 TForm_FloatingAccGroup::currentAccount() const
{
    return m_table.Active() && !m_table.IsEmpty() ? m_table.value(u"ID_Acc"_s).toLongLong() : 0;
}

// The zero id marks the row as unused: currentAccount() reports no account for it and saveEdits()
// deletes it.
void TForm_FloatingAccGroup::addEmptyRow()
{
    m_table.Append();
    m_table.setValue(u"ID_Acc"_s, 0);
    m_table.setValue(u"Shakhes"_s, 0);
    m_table.setValue(u"NameAcc"_s, QString());
    m_table.setValue(u"CodeAcc"_s, 0);
    m_table.setValue(u"NameKol"_s, QString());
    m_table.Post();
}

// Drops unsaved edits and reads the list again. The table is closed first, so after a failed query
// it stays closed and the methods that test Active() do nothing.
void TForm_FloatingAccGroup::load()
{
    m_table.Close();
    try {
        m_source = m_hub.environment().connection().call(u"ACAv_FloatingAccGroup"_s, {{u"@IdAcc_In"_s, 0}});
        m_table.load(m_source);
        // The keys work on a current row, so an empty list gets one to fill.
        if (m_table.IsEmpty())
            addEmptyRow();
        m_table.First();
        DBGrid_Main->setCurrentField(u"NameAcc"_s);
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, true, u"Loading the floating detail group failed"_s,
                                        u"TForm_FloatingAccGroup"_s);
    }
}

// Writes the account into the current row, replacing what stood there. False means that nothing
// changed: the table is closed, the id is not positive or the account is already listed.
bool TForm_FloatingAccGroup::putAccount(qint64 id, qint64 shakhes, const QString &name, qint64 code,
                                        const QString &parentName)
{
    if (!m_table.Active() || id <= 0)
        return false;
    // Locate() moves the cursor, so the position is restored before the answer is used. With
    // accounts 12 and 15 listed and the cursor on an empty third row, picking 15 returns to row
    // three and leaves it empty; picking 20 fills it.
    const int current = m_table.RecNo();
    const bool listed = m_table.Locate(u"ID_Acc"_s, id);
    if (current > 0)
        m_table.setRecNo(current);
    if (listed)
        return false;
    if (m_table.IsEmpty())
        m_table.Append();
    m_table.setValue(u"ID_Acc"_s, id);
    m_table.setValue(u"Shakhes"_s, shakhes);
    m_table.setValue(u"NameAcc"_s, name);
    m_table.setValue(u"CodeAcc"_s, code);
    m_table.setValue(u"NameKol"_s, parentName);
    m_table.Post();
    Label_01->setText(u"--"_s);
    return true;
}

// Opens the picker near the top middle of the grid, with the typed key as the start of the search
// if there is one.
void TForm_FloatingAccGroup::pick(const QString &keyText)
{
    AccountHub::PickRequest request;
    request.subAcc = 2;
    request.visible = 1;
    request.keyText = keyText;
    const QPoint near = DBGrid_Main->mapToGlobal(QPoint(DBGrid_Main->width() / 2, 0));
    request.left = near.x();
    request.top = near.y();
    m_hub.PRO_Views_Acc(request);
    // The hub's flag tells whether a row was chosen. Without this test, a cancelled picker would
    // put whatever account the hub's record holds into the list.
    if (!m_hub.SelectNewRow_From_ViewForms)
        return;
    const TMain1Acc &a = m_hub.record().Main1Acc;
    putAccount(a.IdAcc, a.ShakhesAcc, a.Nm4Acc, a.CodeAcc, a.NmUp4Acc);
}

// Removes the row from the table in memory; the database keeps the account until saveEdits() runs.
void TForm_FloatingAccGroup::removeCurrent()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    try {
        m_table.Delete();
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, true, u"Removing a row of the floating detail group failed"_s,
                                        u"TForm_FloatingAccGroup"_s);
    }
    // Deleting the last row would leave nothing for the keys to act on.
    if (m_table.IsEmpty())
        addEmptyRow();
    Label_01->setText(u"--"_s);
}

// After the user agrees, strips the empty rows, writes the differences and loads the list again.
// An error restores the table in memory and shows the report.
void TForm_FloatingAccGroup::saveEdits()
{
    if (!m_table.Active())
        return;
    if (!m_hub.prompts().ask(u"ویرایش ها ذخیره شود"_s, u"ذخیره"_s, u"بله"_s, u"خیر"_s, mtWarning, true))
        return;
    const std::unique_ptr<CompanyConnection> open = companyConnection(m_hub.environment());
    CompanyConnection *connection = open.get();
    // Taken before the empty rows are deleted, so the catch can bring them back too.
    const MemoryTable::Snapshot before = m_table.snapshot();
    try {
        // Thrown inside the try so that a missing connection is reported in the same way as a
        // failed write.
        if (!connection)
            throw std::runtime_error("the company connection is not open");
        // Rows without an account are no part of the list.
        for (m_table.First(); !m_table.Eof();) {
            // Delete() leaves the cursor on the following row, so the loop moves on by itself only
            // when it keeps a row; doing both would skip one.
            if (m_table.value(u"ID_Acc"_s).toLongLong() <= 0)
                m_table.Delete();
            else
                m_table.Next();
        }
        m_table.ApplyUpdates(*connection, [connection](const MemoryTable::Change &change) {
            // The old id says what the database holds and the new one what the list shows. A row
            // changed from 12 to 15 removes 12 and then adds 15; a changed row with the same id
            // writes nothing.
            const qint64 was = change.oldValue(u"ID_Acc"_s).toLongLong();
            const qint64 now = change.newValue(u"ID_Acc"_s).toLongLong();
            if (change.state == MemoryTable::RowState::Deleted) {
                writeChange(*connection, was, kRemove);
            } else if (change.state == MemoryTable::RowState::Inserted) {
                writeChange(*connection, now, kAdd);
            } else if (change.state == MemoryTable::RowState::Modified && was != now) {
                writeChange(*connection, was, kRemove);
                writeChange(*connection, now, kAdd);
            }
        });
    } catch (const std::exception &e) {
        // The list stays as the user left it, empty rows included.
        m_table.restore(before);
        m_hub.environment().reportError(&e, true, u"Saving the floating detail group failed"_s,
                                        u"TForm_FloatingAccGroup"_s);
        Label_01->setText(u"--"_s);
        return;
    }
    // The reload makes the stored list the new starting point, so the next save compares against
    // it.
    load();
    Label_01->setText(u"ویرایش ها ذخیره شد"_s);
}

// The list's columns by the place the keys give them: 0 index, 1 name,
// 2 code, 3 parent; -1 for any other.
int TForm_FloatingAccGroup::currentColumn() const
{
    const QString current = DBGrid_Main->currentFieldName();
    const QString fields[] = {u"Shakhes"_s, u"NameAcc"_s, u"CodeAcc"_s, u"NameKol"_s};
    for (int i = 0; i < 4; ++i)
        if (current.compare(fields[i], Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Both enterKey() and downKey() stop when this answers false, so the user stays on a row that
// could not be posted.
bool TForm_FloatingAccGroup::postCurrent()
{
    return EditedRowPost::post(m_table, m_hub.prompts());
}

// Enter fills an empty cell through the picker and adds a row after a filled one. A cell counts as
// empty when it is blank or "0", the values addEmptyRow() writes; a column outside the four counts
// as empty too.
void TForm_FloatingAccGroup::enterKey()
{
    if (!postCurrent() || !m_table.Active())
        return;
    const QString cell =
        currentColumn() >= 0 ? m_table.value(DBGrid_Main->currentFieldName()).toString().trimmed() : QString();
    if (cell.isEmpty() || cell == u"0"_s)
        pick();
    else if (currentColumn() >= 0)
        addEmptyRow();
}

// Moves down, or adds a row when the cursor is on the last one. With three filled rows, Down on
// the second goes to the third, and Down on the third adds a fourth.
void TForm_FloatingAccGroup::downKey()
{
    if (!postCurrent() || !m_table.Active())
        return;
    const int column = currentColumn();
    if (m_table.value(u"Shakhes"_s).toLongLong() <= 0) {
        // A row without an index is filled before the list grows.
        if (column == 0 || column == 1) {
            DBGrid_Main->setCurrentField(u"NameAcc"_s);
            pick();
        }
        // In the code and parent columns the key does nothing while the row is unfilled, so empty
        // rows do not pile up.
        return;
    }
    if (m_table.RecNo() >= m_table.RecordCount())
        addEmptyRow();
    else
        m_table.Next();
    DBGrid_Main->setCurrentField(u"NameAcc"_s);
}

bool TForm_FloatingAccGroup::typesIntoPicker(const QKeyEvent *event)
{
    if (event->modifiers() & Qt::KeypadModifier)
        return true;
    const int key = event->key();
    if (key == Qt::Key_Slash || (key >= 130 && key <= 200))
        return true;
    const QString text = event->text();
    return text.size() == 1 && (text.at(0).isLetterOrNumber() || text.at(0) == u'/');
}

// Answers true when the key is used up here and false when the grid should handle it. The fixed
// keys are tested first; what remains may start a search in the picker.
bool TForm_FloatingAccGroup::gridKey(const QKeyEvent *event)
{
    // The keypad flag is taken off so that keypad Enter and arrows match the same cases as the
    // main keys.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_F2: editAccount(); return true;
        case Qt::Key_Insert: createAccount(); return true;
        case Qt::Key_F5: reportAccount(); return true;
        default: return false;
        }
    }
    if (mods != Qt::NoModifier)
        return false;
    switch (event->key()) {
    // Both keys open the picker to replace the account; taking a row out is left to F8.
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        pick();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enterKey();
        return true;
    case Qt::Key_Down:
        downKey();
        return true;
    case Qt::Key_F8:
        removeCurrent();
        return true;
    case Qt::Key_Left:
        return true;
    // Alone, the key starts a new account with no starting point, while Ctrl+Insert passes the
    // current one.
    case Qt::Key_Insert:
        if (m_route)
            m_route(kCreateAccountCode, u"ساخت حساب"_s, 0);
        return true;
    default:
        break;
    }
    if (!typesIntoPicker(event))
        return false;
    // Typing on the index, name or code starts the picker's search with
    // the key; on the parent column it does nothing.
    const int column = currentColumn();
    if (column >= 0 && column <= 2)
        pick(AccountLinkKeys::searchText(event->text()));
    // The key is used up on the parent column as well, so the grid does not act on it.
    return true;
}

bool TForm_FloatingAccGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid_Main && event->type() == QEvent::KeyPress && gridKey(static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == DBGrid_Main && event->type() == QEvent::MouseButtonDblClick) {
        const int column = currentColumn();
        if (column >= 0 && column <= 2)
            pick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Receives the keys that the focused child did not use. gridKey() lets a plain F5 through but
// takes Ctrl+F5 for the account report, so the two do not collide.
void TForm_FloatingAccGroup::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F5)
        return saveEdits();
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape)
        return void(close());
    QWidget::keyPressEvent(event);
}

void TForm_FloatingAccGroup::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Skipped when the window system shows the form again, as after minimising; load() would
    // otherwise throw away unsaved edits.
    if (event->spontaneous())
        return;
    Label_01->setText(u"--"_s);
    load();
}

void TForm_FloatingAccGroup::closeEvent(QCloseEvent *event)
{
    // Edits that were not saved end here; the next show reads the list from the database again.
    m_table.Close();
    m_source.Close();
    QWidget::closeEvent(event);
}
