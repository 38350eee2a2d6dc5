/*
 * Edits one store: its name, its made-goods mark, its posting accounts and the list of cost
 * accounts that count in its profit and loss. The caller sets CreateEditStuff.KeyNum_4Save, below
 * 1 for a new store, and calls prepare(), which fills the record and then the widgets. save()
 * carries the widgets back into the record and hands it to StoreEditorWork together with the cost
 * list, which until then is changed in memory only. Cost accounts picked by the user arrive
 * through the hub's current account record.
 */
#include "goods/TForm_CreateEdit_Store.h"

#include "goods/RoleAccountPicker.h"
#include "goods/RolePickerKeys.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/router/FormRequest.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The cost grid's menu and its Ctrl+F5 key both send this number to PRO_ShowForm.
constexpr int kAccountReportCode = 255;

} // namespace

TForm_CreateEdit_Store::TForm_CreateEdit_Store(AccountHub &accounts, StoreRecords &stores, QWidget *parent)
    : QDialog(parent), m_accounts(accounts), m_work(accounts.environment(), stores)
{
    setObjectName(u"Form_CreateEdit_Store"_s);
    setWindowTitle(u"ساخت یا ویرایش انبار"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildUi();
    resize(820, 640);
}

void TForm_CreateEdit_Store::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(u"نام انبار"_s, this));
    m_name = new QLineEdit(this);
    m_name->setObjectName(u"Ed_Name"_s);
    m_name->setMaxLength(100);
    m_name->installEventFilter(this);
    nameRow->addWidget(m_name, 1);
    // The store's key number, read-only, and its row id out of sight.
    nameRow->addWidget(new QLabel(u"شماره"_s, this));
    m_key = new QLineEdit(this);
    m_key->setObjectName(u"Ed_KeyNum"_s);
    m_key->setReadOnly(true);
    m_key->setFocusPolicy(Qt::NoFocus);
    m_key->setMaximumWidth(60);
    nameRow->addWidget(m_key);
    m_id = new QLineEdit(this);
    m_id->setObjectName(u"Ed_IDStore"_s);
    m_id->setVisible(false);
    m_madeGoods = new QCheckBox(u"برای کالای های ساخته شده"_s, this);
    m_madeGoods->setObjectName(u"RzCheck_CreatedStore"_s);
    nameRow->addWidget(m_madeGoods);
    layout->addLayout(nameRow);

    auto *panels = new QHBoxLayout;
    auto *rolePanel = new QWidget(this);
    buildRoles(rolePanel);
    panels->addWidget(rolePanel, 3);
    auto *costPanel = new QWidget(this);
    buildCostGrid(costPanel);
    panels->addWidget(costPanel, 2);
    layout->addLayout(panels, 1);

    auto *buttons = new QHBoxLayout;
    auto *saveButton = new QPushButton(u"ذخیره F5"_s, this);
    saveButton->setObjectName(u"Bit_Save"_s);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit would
    // then press one. Here Enter has its own uses in the name edit and the cost list.
    saveButton->setAutoDefault(false);
    connect(saveButton, &QPushButton::clicked, this, &TForm_CreateEdit_Store::save);
    auto *closeButton = new QPushButton(u"بستن Esc"_s, this);
    closeButton->setObjectName(u"Bit_Close"_s);
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

void TForm_CreateEdit_Store::buildRoles(QWidget *panel)
{
    auto *grid = new QGridLayout(panel);
    grid->addWidget(new QLabel(u"شاخص"_s, panel), 0, 1);
    grid->addWidget(new QLabel(u"نام"_s, panel), 0, 2);
    int line = 1;
    for (StoreAccountRoles::Role r : StoreAccountRoles::screenOrder()) {
        // The lines stand in screenOrder(), but each is stored under its role number less 1, so
        // role 1 is m_roles[0] wherever it appears on screen. The account set is read and written
        // with the same index.
        const int role = int(r) - 1;
        RoleAccountLine &c = m_roles.at(std::size_t(role));
        c = RoleAccountLine::make(panel, role);
        // Unticking a role removes its account. Ticking does nothing by itself; an account comes
        // from the picker.
        connect(c.check, &QCheckBox::toggled, this, [this, role](bool on) {
            if (!on)
                setRoleAccount(role, 0);
        });
        // The form watches both edits of a line, so that keys and double clicks in either can open
        // the account picker.
        for (QLineEdit *edit : {c.index, c.name})
            edit->installEventFilter(this);
        grid->addWidget(c.check, line, 0);
        grid->addWidget(c.index, line, 1);
        grid->addWidget(c.name, line, 2);
        ++line;
    }
    grid->setColumnStretch(2, 1);
}

void TForm_CreateEdit_Store::buildCostGrid(QWidget *panel)
{
    auto *layout = new QVBoxLayout(panel);
    m_costGrid = new DBGridEh(panel);
    m_costGrid->setObjectName(u"DBGridEh_CostAccGroup"_s);
    m_costGrid->setTable(&m_costList);
    // Cells are not edited in place; a row gets its account from the picker.
    m_costGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_costGrid->installEventFilter(this);
    // A scroll area receives key presses itself but mouse events on its viewport, so both are
    // watched: the grid for keys, the viewport for double clicks.
    m_costGrid->viewport()->installEventFilter(this);
    GridColumn column;
    column.FieldName = u"NameAcc"_s;
    column.Title = u"حساب هزینه های موثر در سود زیان انبار"_s;
    column.Width = 260;
    column.ReadOnly = true;
    m_costGrid->setGridColumns({column});
    layout->addWidget(m_costGrid, 1);
    layout->addWidget(new QLabel(u"پاک کردن = F8"_s, panel));

    m_costGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *menu = new QMenu(this);
    connect(menu->addAction(u"حذف ردیف F8"_s), &QAction::triggered, this, [this] {
        // The row leaves the list in memory; save() is what passes the change on.
        if (!m_costList.IsEmpty())
            m_costList.Delete();
    });
    connect(menu->addAction(u"ویرایش حساب Ctrl+F2"_s), &QAction::triggered, this, [this] {
        if (currentCostAccount() > 0)
            m_accounts.services().PRO_CreateEditAcc_From_WorkAcc(false, quint32(currentCostAccount()));
    });
    connect(menu->addAction(u"ساخت حساب Ctrl+Insert"_s), &QAction::triggered, this, [this] {
        m_accounts.services().PRO_CreateEditAcc_From_WorkAcc(true, quint32(qMax(0, currentCostAccount())));
    });
    connect(menu->addAction(u"گزارش این حساب Ctrl+F5"_s), &QAction::triggered, this, [this] {
        if (currentCostAccount() < 1)
            return;
        FormRequest request;
        request.ID_Form4Show = kAccountReportCode;
        request.FormCaption = u"گزارش حساب"_s;
        request.IDObject_4Work = currentCostAccount();
        m_accounts.PRO_ShowForm(request);
    });
    // For a scroll area the position is given in viewport coordinates, so the viewport has to do
    // the mapping.
    connect(m_costGrid, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &at) { menu->popup(m_costGrid->viewport()->mapToGlobal(at)); });
}

void TForm_CreateEdit_Store::clearRoles()
{
    for (int role = 0; role < StoreAccountRoles::kCount; ++role)
        setRoleAccount(role, 0);
}

// Account 0 empties the line, which is how clearRoles() and the unticked box use it.
void TForm_CreateEdit_Store::setRoleAccount(int role, qint32 account)
{
    m_roles.at(std::size_t(role)).show(m_accounts.record(), account);
}

qint32 TForm_CreateEdit_Store::roleAccount(int role) const
{
    return m_roles.at(std::size_t(role)).account();
}

// Must run before each showing. Fills the form for the key the caller left in the record: a key
// below 1 starts a new store with the user's default accounts, any other key loads that store.
void TForm_CreateEdit_Store::prepare()
{
    clearRoles();
    // The key is the caller's only input, so it is kept aside while the reset wipes what an
    // earlier use left in the record.
    const qint32 key = CreateEditStuff.KeyNum_4Save;
    CreateEditStuff = StoreEditorWork::cleared();
    CreateEditStuff.KeyNum_4Save = key;
    if (key < 1)
        CreateEditStuff.accounts = m_work.defaultAccounts(qint32(m_accounts.environment().details().UserID));
    else
        m_work.loadStore(CreateEditStuff);
    m_name->setText(CreateEditStuff.Name_4Save);
    m_id->setText(QString::number(CreateEditStuff.ID_4Save));
    m_key->setText(QString::number(CreateEditStuff.KeyNum_4Save));
    m_madeGoods->setChecked(CreateEditStuff.Creator_4Save == 2);
    for (int role = 0; role < StoreAccountRoles::kCount; ++role)
        setRoleAccount(role, CreateEditStuff.accounts.at(std::size_t(role)));
    loadCostList();
    m_name->setFocus();
}

void TForm_CreateEdit_Store::loadCostList()
{
    // Drops the rows of the store edited before, along with any changes to them that were not
    // saved.
    m_costList.Close();
    m_costList.load(m_work.costAccounts(CreateEditStuff.KeyNum_4Save));
}

void TForm_CreateEdit_Store::save()
{
    // The trimmed name is put back in the edit, so the user sees what will be stored. A name of
    // nothing but spaces counts as empty and ends the save without a message.
    m_name->setText(m_name->text().trimmed());
    if (m_name->text().isEmpty())
        return;
    CreateEditStuff.Name_4Save = m_name->text();
    CreateEditStuff.Creator_4Save = m_madeGoods->isChecked() ? 2 : 1;
    for (int role = 0; role < StoreAccountRoles::kCount; ++role)
        CreateEditStuff.accounts.at(std::size_t(role)) = roleAccount(role);
    const qint32 user = qint32(m_accounts.environment().details().UserID);
    // A refused save keeps the form open with the user's input; the caller
    // gets its own key back if the user then closes it.
    if (m_work.save(CreateEditStuff, m_costList, user) > 0)
        accept();
}

// firstKey is the typed character that opened the picker, or empty after a double click. If
// nothing is picked, the line keeps its account; the focus returns to the index edit in both
// cases.
void TForm_CreateEdit_Store::pickRoleAccount(int role, const QString &firstKey)
{
    if (const std::optional<qint32> account = RoleAccountPicker::pick(m_accounts, *this, role, firstKey))
        setRoleAccount(role, *account);
    m_roles.at(std::size_t(role)).index->setFocus();
}

bool TForm_CreateEdit_Store::roleKey(int role, QKeyEvent *event)
{
    // Whether the index edit is empty has a say in which keys open the picker. A key that doesn't
    // is left to the edit.
    if (!RolePickerKeys::opensPicker(*event, m_roles.at(std::size_t(role)).index->text().isEmpty()))
        return false;
    pickRoleAccount(role, event->text());
    return true;
}

// Returns 0 without a current row and also for a row still waiting for its account, so callers
// need just one test.
qint32 TForm_CreateEdit_Store::currentCostAccount() const
{
    if (m_costList.IsEmpty() || m_costList.RecNo() == 0)
        return 0;
    return m_costList.FieldByName(u"Id_Acc"_s).AsInteger();
}

// Account 0 marks the row as waiting: Enter on it opens the picker, and neither Enter nor Down
// moves on from it. The row is posted at once and so can be the current row when pickCostAccount()
// fills it.
void TForm_CreateEdit_Store::appendEmptyCostRow()
{
    m_costList.Append();
    m_costList.setValue(u"Id_Unit"_s, StoreEditorWork::kCostListUnit);
    m_costList.setValue(u"ID_InputOrStore"_s, CreateEditStuff.KeyNum_4Save);
    m_costList.setValue(u"Id_Acc"_s, 0);
    m_costList.setValue(u"Id_CreateUser"_s, qint32(m_accounts.environment().details().UserID));
    m_costList.Post();
}

void TForm_CreateEdit_Store::pickCostAccount(const QString &firstKey)
{
    AccountHub::PickRequest request;
    request.visible = 1;
    request.keyText = firstKey;
    m_accounts.PRO_Views_Acc(request);
    // The flag says whether the user chose an account; if so, it is in the hub's current account
    // record.
    if (m_accounts.SelectNewRow_From_ViewForms) {
        const TMain1Acc &a = m_accounts.record().Main1Acc;
        const qint32 id = qint32(a.IdAcc);
        // An account may be listed once. The search reads rows by position and so leaves the
        // current row where it is, which matters because that row is the one about to be filled.
        bool listed = false;
        for (int pos = 0; pos < m_costList.RecordCount(); ++pos)
            listed = listed || m_costList.valueAt(pos, m_costList.fieldIndex(u"Id_Acc"_s)).toInt() == id;
        if (!listed) {
            // Only an empty list gets a new row here; otherwise the current row is overwritten.
            // With accounts 12 and 15 listed, picking 20 on the row of 15 leaves 12 and 20, while
            // picking 12 there changes nothing.
            if (m_costList.IsEmpty())
                appendEmptyCostRow();
            m_costList.setValue(u"Id_Unit"_s, StoreEditorWork::kCostListUnit);
            m_costList.setValue(u"ID_InputOrStore"_s, CreateEditStuff.KeyNum_4Save);
            m_costList.setValue(u"Id_Acc"_s, id);
            m_costList.setValue(u"NameAcc"_s, a.Nm4Acc);
            m_costList.setValue(u"Id_CreateUser"_s, qint32(m_accounts.environment().details().UserID));
            m_costList.Post();
        }
    }
    m_costGrid->setFocus();
}

// Returns false when the table refuses the row. The user has been told by then, and the caller
// must not move off the row.
bool TForm_CreateEdit_Store::postCostRow()
{
    try {
        if (m_costList.state() == MemoryTable::State::Edit || m_costList.state() == MemoryTable::State::Insert)
            m_costList.Post();
        return true;
    } catch (const std::exception &) {
        m_accounts.prompts().tell(u"داده ورودی نادرست است"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return false;
    }
}

// Record numbers start at 1: in a list of three, row 2 moves to row 3, and row 3 gets a new row
// after it. Callers come here only from a row with an account, so waiting rows don't pile up.
void TForm_CreateEdit_Store::nextCostRowOrAppend()
{
    if (m_costList.RecNo() < m_costList.RecordCount())
        m_costList.Next();
    else
        appendEmptyCostRow();
}

bool TForm_CreateEdit_Store::costGridKey(QKeyEvent *event)
{
    // Other modifier bits are masked out. Enter on the number pad carries the keypad modifier and
    // would otherwise not pass as a plain key.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier) {
        if (event->key() == Qt::Key_F5 && currentCostAccount() >= 1) {
            FormRequest request;
            request.ID_Form4Show = kAccountReportCode;
            request.FormCaption = u"گزارش حساب"_s;
            request.IDObject_4Work = currentCostAccount();
            m_accounts.PRO_ShowForm(request);
        } else if (event->key() == Qt::Key_F2 && currentCostAccount() > 0) {
            m_accounts.services().PRO_CreateEditAcc_From_WorkAcc(false, quint32(currentCostAccount()));
        } else if (event->key() == Qt::Key_Insert) {
            // Unlike the report and edit keys, this one works without a current account and then
            // passes 0.
            m_accounts.services().PRO_CreateEditAcc_From_WorkAcc(true, quint32(qMax(0, currentCostAccount())));
        } else {
            return false;
        }
        return true;
    }
    if (mods != Qt::NoModifier)
        return false;
    switch (event->key()) {
    // Used up, so the grid can't act on it; a new row comes from Enter or Down on the last one.
    case Qt::Key_Insert:
        return true;
    case Qt::Key_F8:
        if (!m_costList.IsEmpty())
            m_costList.Delete();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!postCostRow())
            return true;
        // Repeated Enter builds the list: on a filled last row it appends a waiting row, and on
        // that row, or in an empty list, it opens the picker.
        if (currentCostAccount() > 0)
            nextCostRowOrAppend();
        else
            pickCostAccount(QString());
        return true;
    // Down moves and appends like Enter but doesn't open the picker. It is used up even when the
    // cursor stays, so the grid can't move on its own.
    case Qt::Key_Down:
        if (postCostRow() && currentCostAccount() > 0)
            nextCostRowOrAppend();
        return true;
    default:
        break;
    }
    // There is no index edit here whose text could count, so the emptiness argument is a fixed
    // false.
    if (!RolePickerKeys::opensPicker(*event, false))
        return false;
    pickCostAccount(event->text());
    return true;
}

bool TForm_CreateEdit_Store::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_name) {
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Enter in a filled name moves to the save button and doesn't save yet, so a second
            // key press is needed. Other keys go on to the edit as usual.
            if (enter && !m_name->text().trimmed().isEmpty()) {
                findChild<QPushButton *>(u"Bit_Save"_s)->setFocus();
                return true;
            }
            return false;
        }
        if (watched == m_costGrid)
            return costGridKey(key);
        // A negative index means the watched object is no role edit, and the event goes on to the
        // base class.
        const int role = RoleAccountLine::roleOf(m_roles, watched);
        if (role >= 0)
            return roleKey(role, key);
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_costGrid->viewport()) {
            pickCostAccount(QString());
            return true;
        }
        const int role = RoleAccountLine::roleOf(m_roles, watched);
        if (role >= 0) {
            pickRoleAccount(role, QString());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm_CreateEdit_Store::keyPressEvent(QKeyEvent *event)
{
    // The modifier test keeps Ctrl+F5 from saving: without a current cost account the grid leaves
    // that key unused, and it can then travel up to the dialog.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F5) {
        save();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm_CreateEdit_Store::closeEvent(QCloseEvent *event)
{
    // Cost rows not saved by now are dropped without a question.
    m_costList.Close();
    QDialog::closeEvent(event);
}
