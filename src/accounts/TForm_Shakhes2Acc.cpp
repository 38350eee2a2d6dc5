/*
 * Lists accounts with their index numbers and ties the list's commands to the account hub.
 * IndexListForm supplies the grid, the rows and the current id; this class fills the rows, passes
 * a new number to the hub and adds the menu commands. The hub is held by reference, so it must
 * outlive the form.
 */
#include "accounts/TForm_Shakhes2Acc.h"

#include "accounts/AccountIndexRows.h"
#include "hub/accounts/AccountHub.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/ReadOnlyColumn.h"

#include <QKeyEvent>

using namespace Qt::Literals::StringLiterals;

TForm_Shakhes2Acc::TForm_Shakhes2Acc(AccountHub &hub, TurnoverOpener turnover, QWidget *parent)
    : IndexListForm({u"شاخص گذاری حساب باعث دسترسی سریعتری به ان ها"_s, u"Bit_Work"_s, u"id"_s}, parent), m_hub(hub),
      m_turnover(std::move(turnover))
{
    setObjectName(u"Form_Shakhes2Acc"_s);
    setWindowTitle(u"شاخص گذاری حساب ها"_s);
    grid()->setGridColumns({readOnlyColumn(u"shakhes"_s, u"شاخص"_s, 90),
                            readOnlyColumn(u"nameacc"_s, u"نام حساب"_s, 300),
                            readOnlyColumn(u"NameUp"_s, u"سرگروه"_s, 220)});
    // Key presses go to the focused grid rather than to the form, so the form has to watch the
    // grid to catch Enter.
    grid()->installEventFilter(this);
    connect(grid(), &QAbstractItemView::doubleClicked, this, &TForm_Shakhes2Acc::editIndex);
    addMenuItem(u"N_EditAcc"_s, u"ویرایش حساب Ctrl+F2"_s, QKeySequence(Qt::CTRL | Qt::Key_F2),
                [this] { editAccount(); });
    addMenuItem(u"N_CreateAcc"_s, u"ساخت حساب Ctrl+Insert"_s, QKeySequence(Qt::CTRL | Qt::Key_Insert),
                [this] { createAccount(); });
    addMenuItem(u"N_ReportAcc"_s, u"گزارش این حساب Ctrl+F5"_s, QKeySequence(Qt::CTRL | Qt::Key_F5),
                [this] { openTurnover(); });
}

void TForm_Shakhes2Acc::load(MemoryTable &rows)
{
    AccountIndexRows::load(m_hub.environment(), rows, AccountIndexRows::kEveryAccount, true);
}

bool TForm_Shakhes2Acc::editIndexOf(quint32 id, qint64 index)
{
    return m_hub.PRO_EditShakhes4Acc(this, id, index);
}

void TForm_Shakhes2Acc::closeEvent(QCloseEvent *event)
{
    // Grouping is dropped while the rows are still open, before the table under the grid is
    // closed.
    grid()->setGroupByField(QString());
    rows().Close();
    IndexListForm::closeEvent(event);
}

void TForm_Shakhes2Acc::editAccount()
{
    // An id of 0 means there is no account to edit.
    if (currentId() > 0)
        m_hub.services().PRO_CreateEditAcc_From_WorkAcc(false, currentId());
}

void TForm_Shakhes2Acc::createAccount()
{
    // Creating needs no current account, so the id is passed on unchecked and may be 0.
    m_hub.services().PRO_CreateEditAcc_From_WorkAcc(true, currentId());
}

void TForm_Shakhes2Acc::openTurnover()
{
    // The opener is optional; an empty std::function would throw if called.
    if (rows().Active() && currentId() >= 1 && m_turnover)
        m_turnover(this, currentId());
}

bool TForm_Shakhes2Acc::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            editIndex();
            // Returning true stops the key here, so the grid does not also act on it. Enter with a
            // modifier goes to the base class.
            return true;
        }
    }
    return IndexListForm::eventFilter(watched, event);
}
