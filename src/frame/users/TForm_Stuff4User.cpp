/*
 * Lets the user edit the list of stores bound to one chosen user. The rows live in m_rows, whose
 * table the grid displays, so keys, double clicks and picks all end in calls on m_rows. Choosing a
 * user loads the rows, the injected store picker fills the current one, and saving hands them back
 * to m_rows. The status label follows along: it announces a save and falls back to the neutral
 * mark when the list changes.
 */
#include "frame/users/TForm_Stuff4User.h"

#include "hub/users/UserChoiceCombo.h"
#include "hub/HubEnvironment.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNoStatus = u"--"_s;

} // namespace

TForm_Stuff4User::TForm_Stuff4User(HubEnvironment &env, UserListServices services, QWidget *parent)
    : QWidget(parent, Qt::Window), m_env(env), m_rows(env), m_services(std::move(services))
{
    setObjectName(className());
    setWindowTitle(u"مدیرین انبار های کاربر"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(520, 460);
}

void TForm_Stuff4User::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(u"کاربر :"_s, this));
    // The callback uses m_status and m_grid, which are created further down, so filling the combo
    // is left to showEvent.
    m_users = new UserChoiceCombo(m_env, [this] { loadUser(); }, this);
    m_users->installEventFilter(this);
    top->addWidget(m_users, 1);
    layout->addLayout(top);

    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGridEh_01"_s);
    m_grid->setTable(&m_rows.table());
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridColumn number{u"Shakhes"_s, u"انبارها|شماره"_s, 80};
    number.ReadOnly = true;
    GridColumn name{u"NameStuff"_s, u"انبارها|نام"_s, 260};
    name.ReadOnly = true;
    m_grid->setGridColumns({number, name});
    m_grid->installEventFilter(this);
    // Item views get mouse events on their viewport but key presses on the view itself, so the
    // filter has to sit on both.
    m_grid->viewport()->installEventFilter(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(new QLabel(u"حذف رديف = F8"_s, this));

    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(u"ذخیره F5"_s, this);
    save->setObjectName(u"Bit_Save"_s);
    auto *close = new QPushButton(u"بستن Esc"_s, this);
    close->setObjectName(u"Bit_Close"_s);
    for (QPushButton *b : {save, close}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    m_status = new QLabel(kNoStatus, this);
    m_status->setObjectName(u"Label_01"_s);
    buttons->addWidget(m_status);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &TForm_Stuff4User::save);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void TForm_Stuff4User::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt also sends show events when a minimised window is restored. Without this guard such an
    // event would reset the combo and load over unsaved edits.
    if (m_shown)
        return;
    m_shown = true;
    m_users->fillWithLoggedInUser();
    loadUser();
}

void TForm_Stuff4User::closeEvent(QCloseEvent *event)
{
    m_rows.table().Close();
    // Clearing the flag makes the next show choose the logged-in user and load again, which is
    // needed because the table has just been closed.
    m_shown = false;
    QWidget::closeEvent(event);
}

void TForm_Stuff4User::loadUser()
{
    m_status->setText(kNoStatus);
    m_rows.load(m_users->user());
    m_grid->setFocus();
    m_grid->setCurrentField(u"Shakhes"_s);
}

void TForm_Stuff4User::save()
{
    if (m_rows.save(nullptr)) {
        m_status->setText(u"ویرایش ها ذخیره شد"_s);
        return;
    }
    // Resets the label so that the notice of an earlier successful save does not stand beside the
    // error message.
    m_status->setText(kNoStatus);
    TForm_Pro::PRO_FarsiMsg_Ok(u"ویرایش ها ذخیره نشد؛ تغییرات در جدول باقی است"_s, u"خطا"_s, u"بازگشت"_s, mtError);
    activateWindow();
}

void TForm_Stuff4User::pick()
{
    if (!m_services.pickStore)
        return;
    const std::optional<UserListServices::Choice> chosen = m_services.pickStore(m_grid->mapToGlobal(QPoint(0, 0)));
    // takeStore can turn a pick down; the saved notice is then kept, because the list has not
    // changed.
    if (chosen && m_rows.takeStore(chosen->id, chosen->name))
        m_status->setText(kNoStatus);
    m_grid->setFocus();
    m_grid->setCurrentField(u"Shakhes"_s);
}

void TForm_Stuff4User::keyPressEvent(QKeyEvent *event)
{
    if (UserChoiceCombo::plainKey(event) && event->key() == Qt::Key_F5)
        return save();
    if (UserChoiceCombo::plainKey(event) && event->key() == Qt::Key_Escape)
        return void(close());
    QWidget::keyPressEvent(event);
}

// Enter and Down go on to a new row after a row with a store; a typed key,
// or Enter on a row without a store, opens the store picker; F8 deletes the
// row.
bool TForm_Stuff4User::gridKey(QKeyEvent *key)
{
    // Qt marks Enter and digits from the numeric keypad with KeypadModifier, so that modifier on
    // its own still counts as a plain key.
    if (!UserChoiceCombo::plainKey(key) && key->modifiers() != Qt::KeypadModifier)
        return false;
    MemoryTable &table = m_rows.table();
    switch (key->key()) {
    case Qt::Key_F8:
        m_rows.deleteCurrent();
        m_status->setText(kNoStatus);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_rows.currentHasStore())
            pick();
        else if (m_rows.isLastRow())
            m_rows.appendEmptyRow();
        else
            table.Next();
        return true;
    case Qt::Key_Down:
        // A row still waiting for its store swallows Down, so empty rows cannot pile up. An empty
        // table is let through, since its first row is created just below.
        if (!m_rows.currentHasStore() && !table.IsEmpty())
            return true;
        // Down on the last row appends and opens the picker in one step, whereas Enter there only
        // appends and needs a second Enter to open it.
        if (table.IsEmpty() || m_rows.isLastRow()) {
            m_rows.appendEmptyRow();
            pick();
        } else {
            table.Next();
        }
        return true;
    default:
        break;
    }
    if (UserChoiceCombo::opensPicker(key)) {
        pick();
        return true;
    }
    return false;
}

bool TForm_Stuff4User::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_users && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        // Enter in the combo moves on to the grid, and the key is consumed so that the combo does
        // not act on it as well.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            m_grid->setFocus();
            m_grid->setCurrentField(u"Shakhes"_s);
            return true;
        }
    }
    if (watched == m_grid && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent *>(event));
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        pick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
