/*
 * Wraps a grid over one of the user's account lists and turns keys and double clicks into
 * operations on that list. The event filter catches input before the grid does: gridKey() decides
 * between deleting, moving on, calling an outside service and opening the picker. The rows belong
 * to the UserInvoiceAccountLists passed in, which is held by reference and must outlive this
 * widget. The picker and the services are set separately, and each is tested before use.
 */
#include "frame/users/InvoiceAccountListGrid.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TForm_Pro.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kTurnoverReport = 255;

// Accepts one letter or digit, or an erasing key. Space, punctuation and keys that carry no text
// are left to the grid.
bool opensPicker(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    const QString text = event->text();
    return text.size() == 1 && text.at(0).isLetterOrNumber();
}

} // namespace

InvoiceAccountListGrid::InvoiceAccountListGrid(UserInvoiceAccountLists &lists, UserInvoiceAccountLists::List list,
                                               const QString &gridName, const QString &caption, QWidget *parent)
    : QWidget(parent), m_lists(lists), m_list(list), m_caption(caption)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(gridName);
    m_grid->setTable(&m_lists.table(list));
    // Editing in the cell is off, so an account enters the list through the picker and not as free
    // text.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->installEventFilter(this);
    // Two filters are needed: key presses arrive at the grid itself, mouse events at its viewport.
    m_grid->viewport()->installEventFilter(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(new QLabel(u"اضافه = Insert * پاک کردن = F8"_s, this));
    showDetailNames(false);
}

void InvoiceAccountListGrid::showDetailNames(bool detail)
{
    m_grid->setGridColumns({{detail ? u"NameTafsili"_s : u"NameAcc"_s, m_caption, 260}});
}

qint64 InvoiceAccountListGrid::currentAccount() const
{
    MemoryTable &t = m_lists.table(m_list);
    // 0 stands for no account, and is also the answer for an empty table or when no row is
    // current. The callers test for a value above 0.
    return t.IsEmpty() || t.RecNo() < 1 ? 0 : t.value(u"Id_Acc"_s).toLongLong();
}

void InvoiceAccountListGrid::pick(const QString &keyText)
{
    if (!m_picker)
        return;
    const std::optional<UserListServices::Choice> chosen = m_picker(m_grid->mapToGlobal(QPoint(0, 0)), keyText);
    // An empty result means nothing was chosen, and the list stays as it was.
    if (chosen)
        m_lists.take(m_list, chosen->id, chosen->id, chosen->name);
    m_grid->setFocus();
}

// After a row with an account: a new row at the end (and, for Down, its
// picker), or the next row.
void InvoiceAccountListGrid::goOn(bool pickOnNewRow)
{
    MemoryTable &t = m_lists.table(m_list);
    // A row still without an account blocks the way, so empty rows do not pile up at the end.
    if (!m_lists.currentHasAccount(m_list))
        return;
    // With three rows, row 2 moves on to row 3, while row 3 gets a new row 4 after it.
    if (t.RecNo() < t.RecordCount()) {
        t.Next();
        return;
    }
    m_lists.appendEmptyRow(m_list);
    if (pickOnNewRow)
        pick(QString());
}

bool InvoiceAccountListGrid::gridKey(QKeyEvent *key)
{
    // The keypad flag is removed so that Enter and digits on the keypad act like the main ones.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    // Ctrl must be the sole modifier. A shortcut whose account or service is absent returns false
    // and goes on to normal handling.
    if (mods == Qt::ControlModifier) {
        if (key->key() == Qt::Key_F2 && currentAccount() > 0 && m_services.editAccount)
            m_services.editAccount(false, currentAccount());
        else if (key->key() == Qt::Key_Insert && m_services.editAccount)
            m_services.editAccount(true, currentAccount());
        else if (key->key() == Qt::Key_F5 && currentAccount() > 0 && m_services.openForm)
            m_services.openForm(kTurnoverReport, currentAccount(), u"گزارش حساب"_s);
        else
            return false;
        return true;
    }
    // Shift is let through because capital letters carry it; Alt and other combinations stay with
    // the grid.
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_F8:
        m_lists.deleteCurrent(m_list);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_lists.table(m_list).IsEmpty() || !m_lists.currentHasAccount(m_list))
            pick(QString());
        else
            goOn(false);
        return true;
    // The key is consumed even when goOn() refuses to move, so the grid does not move the row by
    // itself.
    case Qt::Key_Down:
    case Qt::Key_Insert:
        if (m_lists.table(m_list).IsEmpty())
            pick(QString());
        else
            goOn(true);
        return true;
    default:
        break;
    }
    if (opensPicker(key)) {
        // An erasing key opens the picker with an empty search text, a typed character is handed
        // over as its start.
        const bool erase = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
        pick(erase ? QString() : key->text());
        return true;
    }
    return false;
}

bool InvoiceAccountListGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent *>(event));
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        pick(QString());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
