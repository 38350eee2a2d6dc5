/*
 * Shows fiscal periods with users and switches the access of the current row. Space in the grid
 * and the change button both go to m_rows.toggleCurrent, while F5 and the save button both go to
 * save, which asks before m_rows writes. The rows are loaded when the window is shown, and the
 * grid displays the table owned by m_rows.
 */
#include "frame/users/TForm_YearsUser.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TForm_Pro.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Tests only Shift, Ctrl and Alt, so a key from the numeric keypad still counts as plain, while
// Ctrl+F5 does not.
bool plainKey(const QKeyEvent *event)
{
    return (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

} // namespace

TForm_YearsUser::TForm_YearsUser(HubEnvironment &env, QWidget *parent)
    : QWidget(parent, Qt::Window), m_rows(env)
{
    setObjectName(className());
    setWindowTitle(u"دسترسی کاربران به دوره مالی"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(640, 480);
}

void TForm_YearsUser::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Work"_s);
    m_grid->setTable(&m_rows.table());
    // In-place editing is off, so access changes only through toggleCurrent.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setGridColumns({
        {u"PeriodNum"_s, u"دوره مالی|شماره"_s, 60},
        {u"StartYears"_s, u"دوره مالی|از تاریخ"_s, 90},
        {u"FisishYears"_s, u"دوره مالی|تا تاریخ"_s, 90},
        {u"UserName"_s, u"کاربر|نام"_s, 160},
        {u"StrWorkAble"_s, u"کاربر|دسترسی"_s, 70},
    });
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid, 1);

    auto *buttons = new QHBoxLayout;
    auto *toggle = new QPushButton(u"تغییر Space"_s, this);
    toggle->setObjectName(u"Bit_Change"_s);
    auto *save = new QPushButton(u"ذخیره F5"_s, this);
    save->setObjectName(u"Bit_Save"_s);
    auto *close = new QPushButton(u"بستن Esc"_s, this);
    close->setObjectName(u"Bit_Close"_s);
    for (QPushButton *b : {toggle, save, close}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(toggle, &QPushButton::clicked, this, [this] { m_rows.toggleCurrent(); });
    connect(save, &QPushButton::clicked, this, &TForm_YearsUser::save);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void TForm_YearsUser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Loading here and not in the constructor gives a window that is hidden and shown again
    // freshly read rows.
    m_rows.load();
}

void TForm_YearsUser::save()
{
    // With no open table or no rows there is nothing to write, so the question is not asked at
    // all.
    if (!m_rows.table().Active() || m_rows.table().IsEmpty())
        return;
    // Buttons from the right: yes, then no.
    const int answer = TForm_Pro::PRO_FarsiMsg_OkNo(u"ویرایش های انجام شده ذخیره شود"_s, u"ذخیره"_s, u"خیر"_s,
                                                    u"بله"_s, mtConfirmation, 1);
    // The message box took the activation, so the window is brought back to the front whichever
    // answer was given. Any answer but mrOk leaves the switched rows in memory, unsaved.
    activateWindow();
    raise();
    if (answer == mrOk)
        m_rows.save();
}

void TForm_YearsUser::keyPressEvent(QKeyEvent *event)
{
    // Qt passes key events that a child ignores up to its parent, which is how F5 and Escape
    // pressed in the grid arrive here.
    if (plainKey(event) && event->key() == Qt::Key_F5)
        return save();
    if (plainKey(event) && event->key() == Qt::Key_Escape)
        return void(close());
    QWidget::keyPressEvent(event);
}

bool TForm_YearsUser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Space is caught before the grid sees it, because an item view has its own use for that
        // key in selecting cells. Returning true ends the handling there.
        if (plainKey(key) && key->key() == Qt::Key_Space) {
            m_rows.toggleCurrent();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
