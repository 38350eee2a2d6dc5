/*
 * A window that lists the sections of one chosen user and lets an account be bound to each. The
 * user combo drives loadUser(), which fills SectionAccountRows; keys, double clicks and buttons
 * then change the current row in memory, and save() writes after a confirmation. Work on accounts
 * outside this window goes through the callbacks in UserListServices, each tested before it is
 * called. The same class serves the ledger and the detail form, and detailForm() separates the two
 * where they differ.
 */
#include "frame/users/SectionAccountsForm.h"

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

constexpr int kTurnoverReport = 255;
// These two numbers are the rights that editAccount() asks mayWorkAccounts about.
constexpr int kCreateRight = 1;
constexpr int kEditRight = 2;
const QString kNoStatus = u"--"_s;

// The modifiers must equal Ctrl exactly, so Ctrl+Shift+F2 does not match.
bool ctrlKey(const QKeyEvent *event, int key)
{
    return event->modifiers() == Qt::ControlModifier && event->key() == key;
}

} // namespace

// Qt::Window makes this a window of its own even when it has a parent.
SectionAccountsForm::SectionAccountsForm(HubEnvironment &env, SectionAccountRows::Kind kind,
                                         UserListServices services, QWidget *parent)
    : QWidget(parent, Qt::Window), m_env(env), m_rows(env, kind), m_services(std::move(services))
{
    setWindowTitle(u"حساب های کاربر در هر بخش"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(760, 520);
}

void SectionAccountsForm::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(u"کاربر :"_s, this));
    // The combo receives loadUser() as its callback, so the rows follow the chosen user.
    m_users = new UserChoiceCombo(m_env, [this] { loadUser(); }, this);
    // Lets eventFilter() turn Enter in the combo into a jump to the grid.
    m_users->installEventFilter(this);
    top->addWidget(m_users, 1);
    layout->addLayout(top);

    const QString group = detailForm() ? u"تفصیل|"_s : u"گروه حساب|"_s;
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Work"_s);
    m_grid->setTable(&m_rows.table());
    // Cells are not edited in place: typed keys are free to open the picker, and an account's
    // fields are set together by bindCurrent().
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setGridColumns({
        {u"UserName"_s, u"نام کاربر"_s, 110},
        {u"UnitName"_s, u"نام بخش عملیات"_s, 170},
        {u"Accshakhes"_s, group + u" شاخص"_s, 80},
        {u"AccName"_s, group + u"نام"_s, 180},
        {u"NameKol"_s, group + u"جزئیات"_s, 160},
    });
    m_grid->installEventFilter(this);
    // Double clicks arrive at the viewport and key presses at the grid, so both are watched.
    m_grid->viewport()->installEventFilter(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(new QLabel(u"حذف حساب = F8"_s, this));
    if (detailForm()) {
        auto *note = new QLabel(u"فقط برای ردیف های عملیاتی میتوان تفصیل مشخص نمایید که در بخش  *سرفصل حساب اسناد خودکار *"
                                "\nدارای حساب باشد و آن حساب تفصیل پذیر نیز باشد"_s,
                                this);
        note->setObjectName(u"Label_Note"_s);
        note->setWordWrap(true);
        layout->addWidget(note);
    }

    auto *buttons = new QHBoxLayout;
    // Builds a button and connects it. The layout pointer is captured by value, and each caller
    // hands in its own slot, whose type differs, hence the auto parameter.
    const auto button = [this, buttons](const QString &name, const QString &caption, auto slot) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        // Keeps Enter from pressing a button by way of auto-default.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
    };
    button(u"Bit_Save"_s, u"ذخیره F5"_s, [this] { save(); });
    button(u"Bit_Delete"_s, u"پاک کردن گروه حساب F8"_s, [this] { unbind(); });
    button(u"Bit_EditAcc"_s, u"ویرایش حساب Ctrl+F2"_s, [this] { editAccount(false); });
    button(u"Bit_CreateAcc"_s, u"ساخت حساب Ctrl+Insert"_s, [this] { editAccount(true); });
    button(u"Bit_Report"_s, u"گزارش این حساب Ctrl+F5"_s, [this] { openTurnover(); });
    button(u"Bit_Close"_s, u"بستن Esc"_s, [this] { close(); });
    buttons->addStretch(1);
    m_status = new QLabel(kNoStatus, this);
    m_status->setObjectName(u"Label_01"_s);
    buttons->addWidget(m_status);
    layout->addLayout(buttons);

}

void SectionAccountsForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt can send more than one show event while the window is open, for instance after it was
    // minimised. Without this guard each would reload the rows and drop pending edits.
    if (m_shown)
        return;
    m_shown = true;
    // Loading waits until the combo holds the logged-in user.
    m_users->fillWithLoggedInUser();
    loadUser();
}

void SectionAccountsForm::closeEvent(QCloseEvent *event)
{
    // The rows are released here, and clearing m_shown makes the next opening start over with the
    // logged-in user.
    m_rows.table().Close();
    m_shown = false;
    QWidget::closeEvent(event);
}

void SectionAccountsForm::loadUser()
{
    m_status->setText(kNoStatus);
    // Pending edits of the previously shown user are dropped by this load.
    m_rows.load(m_users->user());
    // Puts the cursor on an account column, so that typing opens the picker at once.
    m_grid->setCurrentField(u"Accshakhes"_s);
}

void SectionAccountsForm::save()
{
    // The last argument 1 places the focus on the confirming button, so Enter saves.
    const int answer = TForm_Pro::PRO_FarsiMsg_OkNo(u"ویرایش ها ذخیره شود"_s, u"ذخیره"_s, u"خیر"_s, u"بله"_s,
                                                    mtConfirmation, 1);
    // Brings this window back to the front after the message box, before the answer is looked at.
    activateWindow();
    raise();
    if (answer != mrOk)
        return;
    // No error text is requested: the rows object has already reported the details, and the user
    // gets a fixed message below.
    if (m_rows.save(nullptr)) {
        m_status->setText(u"ویرایش ها ذخیره شد"_s);
        return;
    }
    m_status->setText(kNoStatus);
    TForm_Pro::PRO_FarsiMsg_Ok(u"ویرایش ها ذخیره نشد؛ تغییرات در جدول باقی است"_s, u"خطا"_s, u"بازگشت"_s, mtError);
    activateWindow();
}

// Keys and double clicks open the picker on these two columns; the user, section and detail
// columns do not react. Case is ignored in the comparison of the field names.
bool SectionAccountsForm::onAccountColumn() const
{
    const QString field = m_grid->currentFieldName();
    return field.compare(u"Accshakhes"_s, Qt::CaseInsensitive) == 0
        || field.compare(u"AccName"_s, Qt::CaseInsensitive) == 0;
}

void SectionAccountsForm::pick(const QString &keyText)
{
    // Tested before the picker opens, so the user is not asked for an account that bindCurrent()
    // would then refuse.
    if (!m_rows.canBindCurrent())
        return;
    const QPoint place = m_grid->mapToGlobal(QPoint(0, 0));
    std::optional<UserListServices::Choice> chosen;
    // The detail picker also receives the section code of the row, which the ledger picker does
    // not need.
    if (detailForm()) {
        if (m_services.pickDetailAccount)
            chosen = m_services.pickDetailAccount(place, m_rows.table().value(u"InpUnit_Code"_s).toInt(), keyText);
    } else if (m_services.pickAccount) {
        chosen = m_services.pickAccount(place, keyText);
    }
    // A cancelled picker leaves the row as it was.
    if (chosen)
        m_rows.bindCurrent(chosen->id, chosen->name, chosen->code, chosen->detail);
    // Focus returns to the grid whether or not something was chosen, so keyboard work can go on.
    m_grid->setFocus();
}

void SectionAccountsForm::unbind()
{
    m_rows.unbindCurrent();
    // Clears a message such as the one about a finished save, which no longer holds after this
    // change.
    m_status->setText(kNoStatus);
}

void SectionAccountsForm::editAccount(bool create)
{
    // 0 when there is no row or no account; editing then stops, while creating may go on.
    const qint64 account = m_rows.currentAccount();
    if (detailForm()) {
        const int right = create ? kCreateRight : kEditRight;
        // In the detail form an unset permission callback counts as a refusal. The ledger branch
        // below asks for no right here.
        if ((!create && account <= 0) || !m_services.mayWorkAccounts || !m_services.mayWorkAccounts(right))
            return;
        // Creating passes 0 here, whereas the ledger branch hands over the current account even
        // for a new one.
        if (m_services.editDetailAccount)
            m_services.editDetailAccount(create, create ? 0 : account);
        return;
    }
    if (!create && account <= 0)
        return;
    if (m_services.editAccount)
        m_services.editAccount(create, account);
}

void SectionAccountsForm::openTurnover()
{
    const qint64 account = m_rows.currentAccount();
    // A row without an account gives 0, and no report is opened.
    if (account >= 1 && m_services.openForm)
        m_services.openForm(kTurnoverReport, account, u"گزارش حساب"_s);
}

// Shortcuts for the whole window; they arrive here when the focused child leaves the key
// unaccepted.
void SectionAccountsForm::keyPressEvent(QKeyEvent *event)
{
    if (UserChoiceCombo::plainKey(event) && event->key() == Qt::Key_F5)
        return save();
    // The cast discards the bool from close(), since this handler returns nothing.
    if (UserChoiceCombo::plainKey(event) && event->key() == Qt::Key_Escape)
        return void(close());
    if (ctrlKey(event, Qt::Key_F2))
        return editAccount(false);
    if (ctrlKey(event, Qt::Key_Insert))
        return editAccount(true);
    if (ctrlKey(event, Qt::Key_F5))
        return openTurnover();
    QWidget::keyPressEvent(event);
}

// The grid's keys: on the account columns a typed key opens the picker with
// that key, Enter opens it for a row without an account, Down never adds a
// row, F8 unbinds the row.
bool SectionAccountsForm::gridKey(QKeyEvent *key)
{
    // Done for each key press in the grid, so a status message lasts until the next key.
    m_status->setText(kNoStatus);
    // Plain keys, Shift alone and the keypad flag alone go on; other combinations return false and
    // can reach the shortcuts in keyPressEvent().
    if (!UserChoiceCombo::plainKey(key) && key->modifiers() != Qt::ShiftModifier && key->modifiers() != Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_F8:
        unbind();
        return true;
    // Consumed on the last row too, so the grid never sees the key. With five rows, Down on row 5
    // stays there.
    case Qt::Key_Down:
        if (m_rows.table().RecNo() < m_rows.table().RecordCount())
            m_rows.table().Next();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // On a row that already has an account Enter does nothing, though it is still consumed;
        // replacing the account takes a typed key or a double click.
        if (onAccountColumn() && !m_rows.currentHasAccount())
            pick(QString());
        return true;
    case Qt::Key_Insert:
        // In the detail form Insert is swallowed without effect.
        if (!detailForm() && m_services.createAccountTree)
            m_services.createAccountTree();
        return true;
    default:
        break;
    }
    if (onAccountColumn() && UserChoiceCombo::opensPicker(key)) {
        // Backspace and Delete open the picker with an empty search text; they do not clear the
        // account, which is the work of F8.
        const bool erase = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
        pick(erase ? QString() : key->text());
        return true;
    }
    return false;
}

bool SectionAccountsForm::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps Enter away from the combo, and the cursor lands on the same column that
    // loadUser() selects.
    if (watched == m_users && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            m_grid->setFocus();
            m_grid->setCurrentField(u"Accshakhes"_s);
            return true;
        }
    }
    if (watched == m_grid && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent *>(event));
    // A double click is swallowed on all columns, but opens the picker on the account columns
    // alone.
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        if (onAccountColumn())
            pick(QString());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
