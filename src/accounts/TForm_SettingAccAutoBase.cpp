/*
 * Runs a settings form in which a user's rows are loaded into a memory table, changed through
 * pickers and written back together. Showing the form fills the combo and loads the grid; choosing
 * another user loads it again. Grid keys and double clicks reach PRO_SelectAcc, which puts the
 * choice into the current row through writeRow, and Bit_SaveClick later sends the modified rows to
 * the database one by one. Derived forms supply the query, columns, binding mode and usage test
 * through virtual methods. The rows, the user id they were loaded for and the two show flags are
 * the shared state.
 */
#include "accounts/TForm_SettingAccAutoBase.h"

#include "hub/accounts/AccountPrompts.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The keypad modifier is left out on purpose of the mask: a key from the numeric pad, such as its
// Enter, still counts as pressed without modifiers.
constexpr Qt::KeyboardModifiers kModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
constexpr int kTurnoverReport = 255;

// The keys that open a picker in the grid: Backspace, the keys from Delete
// to Z and the numeric pad (and a letter of another keyboard layout).
bool isPickerKey(const QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || (event->modifiers() & Qt::KeypadModifier))
        return true;
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return true;
    // A Persian letter has a key code outside A to Z, so its text decides. Keys such as F5, with
    // empty text, and Escape, with a control character, fall through and remain available to the
    // form.
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isLetterOrNumber();
}

} // namespace

// Only widgets are built here. Rows and columns wait for showEvent, since readRows and columns are
// pure virtual and cannot be called until the derived form is constructed.
TForm_SettingAccAutoBase::TForm_SettingAccAutoBase(AccAutoSettingServices services, int menuCode, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)), m_menuCode(menuCode)
{
    setWindowTitle(u"اسناد خودکار"_s);
    buildUi();
    buildPopupMenu();
}

TForm_SettingAccAutoBase::~TForm_SettingAccAutoBase() = default;

void TForm_SettingAccAutoBase::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QWidget(this);
    top->setObjectName(u"Panel_Top"_s);
    auto *topRow = new QHBoxLayout(top);
    auto *userLabel = new QLabel(u"کاربر مورد نظر :"_s, top);
    userLabel->setObjectName(u"Label_User"_s);
    RzCombo_User = new QComboBox(top);
    RzCombo_User->setObjectName(u"RzCombo_User"_s);
    RzCombo_User->setMinimumWidth(220);
    RzCombo_User->installEventFilter(this);
    Ed_FormNUpMenu = new QLineEdit(QString::number(m_menuCode), top);
    Ed_FormNUpMenu->setObjectName(u"Ed_FormNUpMenu"_s);
    Ed_FormNUpMenu->hide();
    topRow->addWidget(userLabel);
    topRow->addWidget(RzCombo_User);
    topRow->addStretch(1);
    layout->addWidget(top);

    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *work = new QVBoxLayout(Panel_Work);
    Label_Attention = new QLabel(attention(false), Panel_Work);
    Label_Attention->setObjectName(u"Label_Attention"_s);
    work->addWidget(Label_Attention);
    DBGrid_Work = new DBGridEh(Panel_Work);
    DBGrid_Work->setObjectName(u"DBGrid_Work"_s);
    DBGrid_Work->setTable(&m_rows);
    // No in-place editor opens, so cell values change through writeRow, which also records who
    // made the change.
    DBGrid_Work->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Work->installEventFilter(this);
    // Qt delivers mouse events of a scroll area to its viewport and key events to the widget
    // itself, so the filter is needed on both.
    DBGrid_Work->viewport()->installEventFilter(this);
    work->addWidget(DBGrid_Work, 1);
    layout->addWidget(Panel_Work, 1);

    Panel_Button = new QWidget(this);
    Panel_Button->setObjectName(u"Panel_Button"_s);
    auto *buttons = new QHBoxLayout(Panel_Button);
    Bit_Save = new QPushButton(u"ذخیره F5"_s, Panel_Button);
    Bit_Save->setObjectName(u"Bit_Save"_s);
    Bit_Exit = new QPushButton(u"بستن Esc"_s, Panel_Button);
    Bit_Exit->setObjectName(u"Bit_Exit"_s);
    buttons->addWidget(Bit_Save);
    buttons->addWidget(Bit_Exit);
    buttons->addStretch(1);
    layout->addWidget(Panel_Button);

    connect(Bit_Save, &QPushButton::clicked, this, &TForm_SettingAccAutoBase::Bit_SaveClick);
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(RzCombo_User, &QComboBox::currentIndexChanged, this, &TForm_SettingAccAutoBase::userChanged);
}

void TForm_SettingAccAutoBase::buildPopupMenu()
{
    PopupMenu_Work = new QMenu(this);
    PopupMenu_Work->setObjectName(u"PopupMenu_Work"_s);
    // The slots call virtual methods, so a derived form's override serves both the menu entry and
    // its Ctrl shortcut, which triggers the same action.
    auto action = [this](const QString &name, const QString &caption, auto slot) {
        auto *a = PopupMenu_Work->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    N_EditAcc = action(u"N_EditAcc"_s, u"ویرایش حساب Ctrl+F2"_s, [this] { N_EditAccClick(); });
    N_CreateAcc = action(u"N_CreateAcc"_s, u"ساخت حساب Ctrl+Insert"_s, [this] { N_CreateAccClick(); });
    N_ReportAcc = action(u"N_ReportAcc"_s, u"گزارش حساب Ctrl+F5"_s, [this] { N_ReportAccClick(); });
    DBGrid_Work->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid_Work, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        updatePopup();
        PopupMenu_Work->popup(DBGrid_Work->viewport()->mapToGlobal(at));
    });
}

// ---- Showing and loading ---------------------------------------------------------

void TForm_SettingAccAutoBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Going on would reload the grid and lose the edits in it.
    if (event->spontaneous())
        return;
    // Clearing, filling and selecting in the combo each may emit currentIndexChanged. The flags
    // keep userChanged quiet throughout, so that the explicit PRO_ShowGrid below is the single
    // load for this show.
    m_shown = false;
    m_showing = true;
    RzCombo_User->clear();
    if (m_services.fillUsers)
        m_services.fillUsers(RzCombo_User);
    const int own = m_services.details ? m_services.details->UserID : 0;
    // The users' combo keeps each id as text.
    int index = RzCombo_User->findData(QString::number(own));
    if (index < 0)
        index = RzCombo_User->findData(own);
    // When the logged-in user is not in the list, the first entry is taken. An empty combo stays
    // without a selection, and PRO_ShowGrid then reads user id 0.
    RzCombo_User->setCurrentIndex(index >= 0 ? index : 0);
    m_showing = false;
    PRO_ShowGrid();
    m_shown = true;
}

void TForm_SettingAccAutoBase::userChanged()
{
    if (m_showing || !m_shown)
        return;
    PRO_ShowGrid();
}

void TForm_SettingAccAutoBase::PRO_ShowGrid()
{
    m_rows.Close();
    // The id is kept with the rows it was used to load, and writeChange saves under this id rather
    // than asking the combo again.
    m_userId = RzCombo_User->currentData().toInt();
    try {
        m_rows.load(readRows(m_userId));
    } catch (const DbError &e) {
        // A failed query leaves an empty table in place of the previous user's rows, so those
        // cannot be mistaken for this user's or saved under the new id.
        m_rows.load(DataSet());
        showRefusal(e.message(), u"خطا"_s, u"بستن"_s);
    }
    // The field test matters after a failed load, when the empty data set brings no Id_Unit column
    // to sort by.
    if (m_rows.hasField(u"Id_Unit"_s))
        m_rows.sortBy({{m_rows.fieldIndex(u"Id_Unit"_s), Qt::AscendingOrder}});
    DBGrid_Work->setGridColumns(columns());
    m_rows.First();
    afterLoad();
}

// ---- Saving ----------------------------------------------------------------------

void TForm_SettingAccAutoBase::Bit_SaveClick()
{
    // Without a prompts service nothing can be confirmed, so nothing is saved.
    if (!m_services.prompts
        || !m_services.prompts->ask(u"ویرایش ها ذخیره شود"_s, u"ذخیره"_s, u"بله"_s, u"خیر"_s, mtWarning, true))
        return;
    // A row still in edit state has to be posted first for its values to be among the changes
    // applied below.
    postCurrentRow();
    if (!m_services.applyChanges)
        return;
    try {
        m_services.applyChanges(m_rows, [this](const MemoryTable::Change &c) { writeChange(c); });
    } catch (const std::exception &e) {
        // The hook runs before the error is shown, and there is no reload on this path, because
        // PRO_ShowGrid would replace the edits with the stored rows.
        afterSave(false);
        reportSaveFailure(QString::fromUtf8(e.what()));
        return;
    }
    // The reload comes before the hook, so afterSave(true) sees rows freshly read from the
    // database.
    PRO_ShowGrid();
    afterSave(true);
}

void TForm_SettingAccAutoBase::afterSave(bool saved)
{
    Q_UNUSED(saved)
}

// The application's own error box: the edits stay in the grid, unsaved.
void TForm_SettingAccAutoBase::reportSaveFailure(const QString &error)
{
    showRefusal(error, u"خطا"_s, u"بستن"_s);
}

// Only changed rows come here: the forms never add or remove a role.
void TForm_SettingAccAutoBase::writeChange(const MemoryTable::Change &change)
{
    // Rows in another state are skipped without an error.
    if (change.state != MemoryTable::RowState::Modified)
        return;
    // Id_EditUser comes from the row, where writeRow stored it, while the user and the binding
    // mode come from the form. An exception from the call travels through applyChanges to the
    // handler in Bit_SaveClick.
    m_services.connection->call(u"AC_SaveAccAuto"_s,
                                {{u"@ID_In"_s, change.newValue(u"ID"_s).toLongLong()},
                                 {u"@Id_User_In"_s, m_userId},
                                 {u"@Id_Unit_In"_s, change.newValue(u"Id_Unit"_s).toInt()},
                                 {u"@Id_Acc_In"_s, change.newValue(u"Id_Acc"_s).toLongLong()},
                                 {u"@IDTafsili_In"_s, change.newValue(u"IDTafsili"_s).toLongLong()},
                                 {u"@ID_Input_In"_s, bindingMode()},
                                 {u"@Id_EditUser_In"_s, change.newValue(u"Id_EditUser"_s).toInt()}});
}

void TForm_SettingAccAutoBase::closeEvent(QCloseEvent *event)
{
    // Closing does not ask or save. The next show loads the rows again.
    m_rows.Close();
    QWidget::closeEvent(event);
}

// ---- Rows ------------------------------------------------------------------------

void TForm_SettingAccAutoBase::postCurrentRow()
{
    // Post is called only while a row is being edited or inserted, so callers may use this at any
    // time, including on a table that is just being browsed.
    if (m_rows.state() == MemoryTable::State::Edit || m_rows.state() == MemoryTable::State::Insert)
        m_rows.Post();
}

qint64 TForm_SettingAccAutoBase::rowValue(const QString &field) const
{
    // A closed or empty table and an absent field all give 0, the same value as a row with no
    // account. Callers can therefore test for a positive id without checking the table first.
    if (!m_rows.Active() || m_rows.IsEmpty() || !m_rows.hasField(field))
        return 0;
    return m_rows.value(field).toLongLong();
}

QString TForm_SettingAccAutoBase::currentField() const
{
    return DBGrid_Work->currentFieldName();
}

void TForm_SettingAccAutoBase::writeRow(const QList<QPair<QString, QVariant>> &values)
{
    // Needs an active table with a current row, which PRO_SelectAcc checks beforehand. Edit must
    // come before the values and Post after them; the editor's id is written last, so it wins over
    // one passed in the list.
    m_rows.Edit();
    for (const auto &[field, value] : values)
        m_rows.setValue(field, value);
    m_rows.setValue(u"Id_EditUser"_s, m_services.details ? m_services.details->UserID : 0);
    m_rows.Post();
    DBGrid_Work->setFocus();
}

QString TForm_SettingAccAutoBase::attention(bool starred)
{
    const QString second = u"دیگر نمیتوانید حساب را حذف یا ویرایش نمایید"_s;
    return u"توجه : فقط یکبار میتوانید حساب برای هر بخش انتخاب کنید، و اگر برای این حساب سند ثبت شود"_s + u"\n"_s
           + (starred ? u"*"_s + second + u"*"_s : second);
}

GridColumn TForm_SettingAccAutoBase::readOnlyColumn(const QString &field, const QString &title, int width)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    return c;
}

QPoint TForm_SettingAccAutoBase::pickerPlace() const
{
    return DBGrid_Work->mapToGlobal(QPoint(0, 0));
}

void TForm_SettingAccAutoBase::showRefusal(const QString &text, const QString &caption, const QString &button)
{
    if (m_services.prompts)
        m_services.prompts->tell(text, caption, button, mtError);
}

void TForm_SettingAccAutoBase::PRO_SelectAcc(const QString &keyText)
{
    if (!m_rows.Active() || m_rows.IsEmpty())
        return;
    // The usage test applies only to a row that already has an account. With Id_Acc 0 the picker
    // opens at once; with Id_Acc 57 accountMayChange decides, and has shown the refusal itself
    // when it returns false.
    if (rowValue(u"Id_Acc"_s) > 0 && !accountMayChange())
        return;
    if (!m_services.pickAccount)
        return;
    const auto chosen = m_services.pickAccount(pickerPlace(), keyText);
    // Cancelling leaves the row as it was, without marking it modified, and gives the keyboard
    // back to the grid.
    if (!chosen) {
        DBGrid_Work->setFocus();
        return;
    }
    // Id and name are written together so the displayed name keeps matching the id that will be
    // saved.
    writeRow({{u"Id_Acc"_s, chosen->id}, {u"NameAcc"_s, chosen->name}});
}

// ---- Account commands ------------------------------------------------------------

void TForm_SettingAccAutoBase::N_EditAccClick()
{
    const qint64 account = rowValue(u"Id_Acc"_s);
    if (account > 0 && m_services.editAccount)
        m_services.editAccount(false, account);
}

void TForm_SettingAccAutoBase::N_CreateAccClick()
{
    // The first argument tells creating (true) from editing (false). Creating also works on a row
    // without an account or in an empty grid; the id passed is then 0.
    if (m_services.editAccount)
        m_services.editAccount(true, qMax<qint64>(rowValue(u"Id_Acc"_s), 0));
}

void TForm_SettingAccAutoBase::N_ReportAccClick()
{
    const qint64 account = rowValue(u"Id_Acc"_s);
    if (account >= 1 && m_services.openForm)
        m_services.openForm(kTurnoverReport, int(account), u"گزارش حساب"_s);
}

// ---- Keys ------------------------------------------------------------------------

void TForm_SettingAccAutoBase::keyPressEvent(QKeyEvent *event)
{
    // Plain F5 saves here, whereas Ctrl+F5 in the grid opens the account report through ctrlKey.
    // Both keys below arrive only when the focused widget has not consumed them.
    if (!(event->modifiers() & kModifiers)) {
        if (event->key() == Qt::Key_F5) {
            Bit_SaveClick();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool TForm_SettingAccAutoBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RzCombo_User && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter in the combo moves straight to the account column, where the picker keys work.
            DBGrid_Work->setFocus();
            DBGrid_Work->setCurrentField(u"NameAcc"_s);
            return true;
        }
    }
    // Returning true consumes the key. False lets the grid handle it, and what the grid ignores
    // goes on to its parents and so to keyPressEvent.
    if (watched == DBGrid_Work && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent *>(event));
    if (watched == DBGrid_Work->viewport() && event->type() == QEvent::MouseButtonDblClick)
        return pickerKey(QString());
    return QWidget::eventFilter(watched, event);
}

bool TForm_SettingAccAutoBase::gridKey(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & kModifiers;
    if (mods == Qt::ControlModifier)
        return ctrlKey(event->key());
    // Combinations with Shift or Alt, or Ctrl together with them, are left to the grid.
    if (mods != Qt::NoModifier)
        return false;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return enterKey();
    if (key == Qt::Key_Down) {
        // The roles are fixed: Down on the last row adds nothing.
        if (m_rows.RecNo() < m_rows.RecordCount()) {
            // Pending edits are posted before the cursor leaves the row. With 3 rows, Down on row
            // 2 moves to row 3; on row 3 the test 3 < 3 fails and the key is swallowed.
            postCurrentRow();
            m_rows.Next();
        }
        return true;
    }
    // The derived form is asked before the picker test, so it can claim a key that would otherwise
    // open a picker.
    if (ownGridKey(key))
        return true;
    if (isPickerKey(event)) {
        // Backspace and Delete open the picker with an empty search instead of passing their
        // control character as text. They do not clear the account.
        const bool erases = key == Qt::Key_Backspace || key == Qt::Key_Delete;
        return pickerKey(erases ? QString() : event->text());
    }
    return false;
}

bool TForm_SettingAccAutoBase::ctrlKey(int key)
{
    // Refreshed first, as before the popup opens, so the shortcuts act on actions that match the
    // current column.
    updatePopup();
    switch (key) {
    case Qt::Key_F2: N_EditAcc->trigger(); return true;
    case Qt::Key_Insert: N_CreateAcc->trigger(); return true;
    case Qt::Key_F5: N_ReportAcc->trigger(); return true;
    default: return false;
    }
}

bool TForm_SettingAccAutoBase::pickerKey(const QString &keyText)
{
    // Outside the account column the key is reported as unhandled. A derived form can override
    // this to give further columns a picker.
    if (currentField().compare(u"NameAcc"_s, Qt::CaseInsensitive) != 0)
        return false;
    PRO_SelectAcc(keyText);
    return true;
}

bool TForm_SettingAccAutoBase::ownGridKey(int key)
{
    Q_UNUSED(key)
    return false;
}
