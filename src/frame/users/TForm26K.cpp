/*
 * Builds the user manager window and moves one user between three places: the rows of m_list, the
 * widgets of the data panel and the save request. newUser() and editUser() fill the widgets and
 * switch editing on. save() collects them again, hands them to m_work and, once an id comes back,
 * stores the invoice accounts under that id and reloads the list. The user's id and two status
 * values have no widget, so they wait in members between loading and saving. The type combo drives
 * the right boxes through its change signal, so code that sets the combo must either want the
 * preset or block the signal. Keys and clicks on the grid, the name fields and the account fields
 * pass through eventFilter() first.
 */
#include "frame/users/TForm26K.h"

#include "frame/users/InvoiceAccountListGrid.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/users/TableKUsers.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace UserRightsLayout;

namespace {

// RightsGroup::tab counts from 1 up to this value. The first three entries of kTabCaptions belong
// to these tabs, so the tools and invoice tabs take entries 3 and 4.
constexpr int kRightsTabs = 3;
constexpr int kInvoiceTab = 4;          // 0-based: the fifth tab
constexpr int kNewUserType = 3;         // a new user starts as the cash and cheque clerk
constexpr int kGroupsWithShowBox = 3;   // the accounts, vouchers and goods groups
constexpr int kAllowedToWork = 11111;
constexpr int kNowStatusOfNewUser = 1;
constexpr int kPasswordLength = 10;

// Indexed by Box, so the captions must stay in the order of that enum.
const char16_t *const kBoxCaptions[kBoxCount] = {u"ساخت", u"ویرایش", u"پاک کردن", u"گزارش", u"نمایش"};
const char16_t *const kTabCaptions[] = {u"دسترسی به حساب و اسناد", u"دسترسی به انبار و کالا",
                                        u"دسترسی به عملیات کالا", u"دسترسی به ابزار برنامه",
                                        u"حساب های کاربردی در فاکتورها"};
// The four role tables are read with the same index, a UserInvoiceAccounts::Role, so a new or
// moved role has to change in all of them at once.
const char *const kRoleNameEdits[] = {"Ed_CashName", "Ed_BuyOtherName01", "Ed_SaleOtherName01"};
const char *const kRoleIdEdits[] = {"Ed_CashID", "Ed_BuyOtherID01", "Ed_SaleOtherID01"};
const char *const kRoleDetailIdEdits[] = {"Ed_CashIDTafsili", "Ed_BuyOtherIDTafsili", "Ed_SaleOtherIDTafsili"};
const char16_t *const kRoleCaptions[] = {u"صندوق", u"مشتریان متفرقه", u"فروشندگان متفرقه"};

// Looks at Shift, Ctrl and Alt only. The keypad flag is ignored, so keys from the numeric keypad
// still count as plain.
bool plainKey(const QKeyEvent *event)
{
    return (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// The length limit applies to setText() as well as to typing: a longer text loaded from code is
// cut, and save() then reads the shortened text back.
QLineEdit *edit(const QString &name, int maxLength, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

} // namespace

// Qt::Window gives the form a window of its own even when it has a parent. The account lists are
// constructed before buildUi() runs, which matters because the list grids are built on
// m_accountLists.
TForm26K::TForm26K(HubEnvironment &env, AccountHub *accounts, QWidget *parent)
    : QWidget(parent, Qt::Window), m_env(env), m_accounts(accounts), m_work(env), m_invoiceAccounts(env), m_accountLists(env)
{
    setObjectName(className());
    setWindowTitle(u"sa"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(900, 640);
}

void TForm26K::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGridEh_View"_s);
    m_grid->setTable(&m_list);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setGridColumns({
        {u"UserName"_s, u"نام و نام خانوادگی"_s, 160},
        {u"WorkName"_s, u"نام کاربری"_s, 100},
        {u"StrIDWorkType"_s, u"رده کاری"_s, 110},
        {u"PersionNowStatus"_s, u"درحال کار"_s, 70},
        {u"PersionWorkStatus"_s, u"مجاز به کار"_s, 80},
        {u"UserCreate"_s, u"کاربر سازنده"_s, 110},
        {u"UserEdit"_s, u"کاربر ویرایش"_s, 110},
    });
    // Both objects are watched because key presses arrive at the grid itself, while mouse double
    // clicks arrive at its viewport.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    layout->addWidget(m_grid, 2);
    layout->addWidget(new QLabel(u"مجاز به کار: تغییر = Space"_s, this));

    m_dataPanel = new QWidget(this);
    m_dataPanel->setObjectName(u"Panel_Data"_s);
    auto *data = new QVBoxLayout(m_dataPanel);
    data->setContentsMargins(0, 0, 0, 0);
    data->addWidget(buildNamePanel());
    // The tab widget must exist before the tab builders run, since they create their pages as its
    // children.
    m_pages = new QTabWidget(m_dataPanel);
    m_pages->setObjectName(u"RzPage_User"_s);
    for (int tab = 1; tab <= kRightsTabs; ++tab)
        m_pages->addTab(buildRightsTab(tab), QString::fromUtf16(kTabCaptions[tab - 1]));
    m_pages->addTab(buildToolsTab(), QString::fromUtf16(kTabCaptions[3]));
    m_pages->addTab(buildInvoiceTab(), QString::fromUtf16(kTabCaptions[4]));
    data->addWidget(m_pages, 1);
    layout->addWidget(m_dataPanel, 3);

    auto *buttons = new QHBoxLayout;
    m_new = button(u"Bit_New"_s, u"جديد F4"_s, this);
    m_edit = button(u"Bit_Edit"_s, u"ويرايش F2"_s, this);
    m_save = button(u"Bit_Save"_s, u"ذخيره F5"_s, this);
    m_cancel = button(u"Bit_Cancel"_s, u"بازگشت Esc"_s, this);
    m_exit = button(u"Bit_Exit"_s, u"بستن Esc"_s, this);
    connect(m_new, &QPushButton::clicked, this, &TForm26K::newUser);
    connect(m_edit, &QPushButton::clicked, this, &TForm26K::editUser);
    connect(m_save, &QPushButton::clicked, this, &TForm26K::save);
    connect(m_cancel, &QPushButton::clicked, this, &TForm26K::cancel);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton *b : {m_new, m_edit, m_save, m_cancel, m_exit})
        buttons->addWidget(b);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // Comes last because it enables and disables the data panel and all five buttons, which must
    // exist by then.
    setEditing(false);
}

QWidget *TForm26K::buildNamePanel()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    m_userName = edit(u"Ed_UserName"_s, 50, panel);
    m_workName = edit(u"Ed_WName"_s, 20, panel);
    m_pass1 = edit(u"Ed_Pass01"_s, kPasswordLength, panel);
    m_pass2 = edit(u"Ed_Pass02"_s, kPasswordLength, panel);
    for (QLineEdit *e : {m_pass1, m_pass2})
        e->setEchoMode(QLineEdit::Password);
    m_type = new QComboBox(panel);
    m_type->setObjectName(u"RzCombo_TypeID"_s);
    // This signal also fires when code changes the index. At this point the right boxes do not
    // exist yet, and applyPreset() reads every one of them, so the combo has to stay empty until
    // buildUi() has finished; showEvent() fills it.
    connect(m_type, &QComboBox::currentIndexChanged, this, &TForm26K::applyPreset);
    grid->addWidget(new QLabel(u"* نام و نام خانوادگی"_s, panel), 0, 0);
    grid->addWidget(m_userName, 0, 1);
    grid->addWidget(new QLabel(u"* نام کاربری"_s, panel), 0, 2);
    grid->addWidget(m_workName, 0, 3);
    grid->addWidget(new QLabel(u"* کلمه عبور"_s, panel), 1, 0);
    grid->addWidget(m_pass1, 1, 1);
    grid->addWidget(new QLabel(u"* تکرار کلمه عبور"_s, panel), 1, 2);
    grid->addWidget(m_pass2, 1, 3);
    grid->addWidget(new QLabel(u"* رده کاری"_s, panel), 2, 0);
    grid->addWidget(m_type, 2, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{m_userName, m_workName, m_pass1, m_pass2, m_type})
        w->installEventFilter(this);
    return panel;
}

// Creates the check boxes of the groups whose tab number matches and records them in m_rightBoxes.
// Each group must belong to one of the tabs 1 to 3; otherwise its pointers would stay null and
// showBoxes() and boxesShown() would dereference them.
QWidget *TForm26K::buildRightsTab(int tab)
{
    auto *page = new QWidget(m_pages);
    auto *grid = new QGridLayout(page);
    int placed = 0;
    for (int g = 0; g < kGroupCount; ++g) {
        const RightsGroup &group = groups()[g];
        if (group.tab != tab)
            continue;
        auto *box = new QGroupBox(QString::fromUtf16(group.caption), page);
        auto *row = new QHBoxLayout(box);
        for (int b = 0; b < kBoxCount; ++b) {
            QString caption = QString::fromUtf16(kBoxCaptions[b]);
            if (b == Create && group.entryCaption)
                caption = u"ثبت"_s;
            auto *check = new QCheckBox(caption, box);
            check->setObjectName(groupBoxName(group, Box(b)));
            // Show is asked only of the accounts, vouchers and goods; the other
            // show boxes still count and follow the presets.
            check->setVisible(b != Show || g < kGroupsWithShowBox);
            row->addWidget(check);
            m_rightBoxes[g][b] = check;
        }
        // Two groups per row, counted by those placed on this tab and not by g: the third one has
        // placed = 2 and lands in row 1, column 0.
        grid->addWidget(box, placed / 2, placed % 2);
        ++placed;
    }
    // rowCount() is one past the last used row, so the empty row below the groups takes the spare
    // height.
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

QWidget *TForm26K::buildToolsTab()
{
    auto *page = new QWidget(m_pages);
    auto *grid = new QGridLayout(page);
    for (int s = 0; s < kSwitchCount; ++s) {
        auto *check = new QCheckBox(QString::fromUtf16(switches()[s].caption), page);
        check->setObjectName(QString::fromLatin1(switches()[s].boxName));
        grid->addWidget(check, s / 2, s % 2);
        m_switchBoxes[s] = check;
    }
    const int line = kSwitchCount / 2;
    m_timeOut = edit(u"Ed_TimeOutWork"_s, 4, page);
    // Restrains typing to 0 to 9999. The lower bound named in the label is not checked here;
    // save() passes the text on unchanged as idleLimitText.
    m_timeOut->setValidator(new QIntValidator(0, 9999, m_timeOut));
    m_timeOut->setText(u"0"_s);
    auto *timeRow = new QHBoxLayout;
    timeRow->addWidget(new QLabel(u"زمان برای قفل شدن خودکار"_s, page));
    timeRow->addWidget(m_timeOut);
    timeRow->addWidget(new QLabel(u"(ثانیه > 29)"_s, page));
    grid->addLayout(timeRow, line, 0, 1, 2);
    m_backupFolder = edit(u"Ed_AddressAutoCreateBackUp"_s, 490, page);
    auto *folderButton = button(u"Bit_AddressAutoCreateBackUp"_s, u"نشانی ..."_s, page);
    connect(folderButton, &QPushButton::clicked, this, &TForm26K::chooseBackupFolder);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_backupFolder, 1);
    folderRow->addWidget(folderButton);
    grid->addLayout(folderRow, line + 1, 0, 1, 2);
    grid->setRowStretch(line + 2, 1);
    return page;
}

QWidget *TForm26K::buildInvoiceTab()
{
    auto *page = new QWidget(m_pages);
    auto *grid = new QGridLayout(page);
    for (int r = 0; r < UserInvoiceAccounts::kRoleCount; ++r) {
        grid->addWidget(new QLabel(QString::fromUtf16(kRoleCaptions[r]), page), r, 0);
        m_roleNames[r] = edit(QString::fromLatin1(kRoleNameEdits[r]), 100, page);
        m_roleNames[r]->setReadOnly(true);
        // The field is read only, so its keys and clicks are handled in invoiceAccountKey(), which
        // picks or clears the account.
        m_roleNames[r]->installEventFilter(this);
        grid->addWidget(m_roleNames[r], r, 1);
        // The two hidden fields carry the account and detail ids as text while the user is edited.
        // readInvoiceAccounts() takes the ids from them, so code that changes a role's name must
        // set them too.
        m_roleIds[r] = edit(QString::fromLatin1(kRoleIdEdits[r]), 12, page);
        m_roleIds[r]->setVisible(false);
        m_roleDetailIds[r] = edit(QString::fromLatin1(kRoleDetailIdEdits[r]), 12, page);
        m_roleDetailIds[r]->setVisible(false);
    }
    // The cheque-book banks are kept but not shown.
    const std::pair<const char *, const char16_t *> lists[] = {
        {"DBGridEh_Check", u"حساب بانک دسته چک"},
        {"DBGridEh_Pos", u"بانک ها (کارت خوان) در تسویه فاکتور"},
        {"DBGridEh_Other", u"حساب دیگر در تسویه فاکتور"},
    };
    auto *row = new QHBoxLayout;
    // The same index selects the caption entry and the List value, so the entries of lists must
    // follow the order of that enum and match kListCount.
    for (int l = 0; l < UserInvoiceAccountLists::kListCount; ++l) {
        m_listGrids[l] = new InvoiceAccountListGrid(m_accountLists, UserInvoiceAccountLists::List(l),
                                                    QString::fromLatin1(lists[l].first),
                                                    QString::fromUtf16(lists[l].second), page);
        m_listGrids[l]->setVisible(l != UserInvoiceAccountLists::Cheques);
        row->addWidget(m_listGrids[l], 1);
    }
    grid->addLayout(row, UserInvoiceAccounts::kRoleCount, 0, 1, 2);
    grid->setRowStretch(UserInvoiceAccounts::kRoleCount, 1);
    return page;
}

// Keeps the services for the role fields and gives them to each list grid. Until this is called
// m_services is empty, and picking a role's detail account does nothing but return the focus.
void TForm26K::setListServices(const UserListServices &services)
{
    m_services = services;
    for (int l = 0; l < UserInvoiceAccountLists::kListCount; ++l) {
        InvoiceAccountListGrid *g = m_listGrids[l];
        g->setServices(services);
        const bool banks = l != UserInvoiceAccountLists::Others;
        g->setPicker([this, services, banks](QPoint place, const QString &keyText)
                         -> std::optional<UserListServices::Choice> {
            // The mode is asked at each pick and not when the picker is installed, so the answer
            // fits the accounts loaded at that moment. A service that was not supplied counts as
            // nothing chosen.
            if (!m_accountLists.detailMode())
                return services.pickAccount ? services.pickAccount(place, keyText) : std::nullopt;
            if (!services.pickDetailUnder)
                return std::nullopt;
            // Both bank lists offer only the details under the bank group; the list of other
            // accounts passes 0 as its group.
            return services.pickDetailUnder(place, banks ? m_accountLists.bankGroup() : 0, keyText);
        });
    }
}

// newUser() passes 0 here, editUser() the id from the list. The role fields are refreshed right
// after their load, so a later readInvoiceAccounts() does not write the previous user's values
// back.
void TForm26K::loadInvoiceAccounts(int user)
{
    m_invoiceAccounts.load(user);
    showInvoiceAccounts();
    m_accountLists.load(user);
    const bool detail = m_accountLists.detailMode();
    for (InvoiceAccountListGrid *g : m_listGrids)
        g->showDetailNames(detail);
}

void TForm26K::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The types are read once, at the first show, and again only if the combo is still empty.
    if (m_type->count() == 0)
        fillTypes();
    // A window that is shown again in the middle of an edit keeps its tab and its list as they
    // are.
    if (!m_editing) {
        m_pages->setCurrentIndex(0);
        loadList();
    }
}

void TForm26K::fillTypes()
{
    // Adding the first item to an empty combo selects it, which would run applyPreset() and change
    // the boxes. The same automatic selection is why the index is set back to -1 at the end.
    const QSignalBlocker quiet(m_type);
    m_type->clear();
    const DataSet types = m_work.userTypes();
    const int id = types.fieldIndex(u"ID"_s);
    const int name = types.fieldIndex(u"GroupName"_s);
    // Each item carries the type's ID as data, but presets and typePosition() work with the
    // 1-based place in the combo, so the row order delivered by userTypes() matters.
    for (const QVariantList &row : types.allRows())
        m_type->addItem(row.at(name).toString(), row.at(id));
    m_type->setCurrentIndex(-1);
}

// With a positive selectId the cursor returns to that user after the reload; the default 0 leaves
// it where the load puts it.
void TForm26K::loadList(int selectId)
{
    m_list.load(m_work.users());
    if (selectId > 0)
        m_list.Locate(u"ID"_s, selectId);
}

// Switches the state and the enabled widgets only; no field is filled or cleared here. Callers set
// the focus afterwards, since a field in a disabled panel cannot take it.
void TForm26K::setEditing(bool editing)
{
    m_editing = editing;
    m_dataPanel->setEnabled(editing);
    m_exit->setEnabled(!editing);
    m_edit->setEnabled(!editing);
    m_new->setEnabled(!editing);
    m_save->setEnabled(editing);
    m_cancel->setEnabled(editing);
}

void TForm26K::showBoxes(const UserRightsBoxes &boxes)
{
    for (int g = 0; g < kGroupCount; ++g)
        for (int b = 0; b < kBoxCount; ++b)
            m_rightBoxes[g][b]->setChecked(boxes.right(g, Box(b)));
    for (int s = 0; s < kSwitchCount; ++s)
        m_switchBoxes[s]->setChecked(boxes.switchOn(s));
}

// Reads hidden boxes as well as visible ones, so show rights set by a preset reach the saved entry
// even where the user cannot see them.
UserRightsBoxes TForm26K::boxesShown() const
{
    UserRightsBoxes boxes;
    for (int g = 0; g < kGroupCount; ++g)
        for (int b = 0; b < kBoxCount; ++b)
            boxes.setRight(g, Box(b), m_rightBoxes[g][b]->isChecked());
    for (int s = 0; s < kSwitchCount; ++s)
        boxes.setSwitch(s, m_switchBoxes[s]->isChecked());
    return boxes;
}

// Starts from the boxes on screen, so whatever the preset does not set keeps its present state.
// The preset number is the 1-based combo position: index 2 asks for preset 3, and no selection
// asks for 0.
void TForm26K::applyPreset()
{
    UserRightsBoxes boxes = boxesShown();
    boxes.applyPreset(m_type->currentIndex() + 1);
    showBoxes(boxes);
}

void TForm26K::showInvoiceAccounts()
{
    for (int r = 0; r < UserInvoiceAccounts::kRoleCount; ++r) {
        const UserInvoiceAccounts::Binding &b = m_invoiceAccounts.binding(UserInvoiceAccounts::Role(r));
        m_roleNames[r]->setText(b.name);
        // An id of zero or less is shown as an empty field, which readInvoiceAccounts() turns back
        // into 0.
        m_roleIds[r]->setText(b.account > 0 ? QString::number(b.account) : QString());
        m_roleDetailIds[r]->setText(b.detail > 0 ? QString::number(b.detail) : QString());
    }
}

void TForm26K::readInvoiceAccounts()
{
    for (int r = 0; r < UserInvoiceAccounts::kRoleCount; ++r) {
        const auto role = UserInvoiceAccounts::Role(r);
        // Begins with the stored binding and replaces just the three values that have fields. An
        // empty id field converts to 0, meaning no account.
        UserInvoiceAccounts::Binding b = m_invoiceAccounts.binding(role);
        b.account = m_roleIds[r]->text().trimmed().toLongLong();
        b.detail = m_roleDetailIds[r]->text().trimmed().toLongLong();
        b.name = m_roleNames[r]->text();
        m_invoiceAccounts.setBinding(role, b);
    }
}

// Empties the fields only. The binding changes when save() calls readInvoiceAccounts(), so a
// cancelled edit leaves it untouched.
void TForm26K::clearInvoiceAccount(int role)
{
    m_roleNames[role]->clear();
    m_roleIds[role]->clear();
    m_roleDetailIds[role]->clear();
}

// In a detail-account company the role takes a floating detail account under
// its group account, which stays the role's account.
void TForm26K::pickInvoiceDetailAccount(int role, const QString &firstKey)
{
    const auto r = UserInvoiceAccounts::Role(role);
    const qint64 group = m_invoiceAccounts.groupOf(r);
    if (m_services.pickDetailUnder) {
        const std::optional<UserListServices::Choice> chosen =
            m_services.pickDetailUnder(m_roleNames[role]->mapToGlobal(QPoint(0, 0)), group, firstKey);
        // Without a choice all three fields keep their old values. With one, they change together,
        // so the name and the ids always describe the same account.
        if (chosen) {
            m_roleIds[role]->setText(group > 0 ? QString::number(group) : QString());
            m_roleDetailIds[role]->setText(QString::number(chosen->id));
            m_roleNames[role]->setText(chosen->name);
        }
    }
    // The focus comes back whether or not something was chosen, so the user can go on typing or
    // clear the role.
    m_roleNames[role]->setFocus();
}

void TForm26K::pickInvoiceAccount(int role, const QString &firstKey)
{
    // In detail mode the pick goes through m_services and does not need the account hub; otherwise
    // a missing hub ends the call with nothing changed.
    if (m_invoiceAccounts.detailAccountMode()) {
        pickInvoiceDetailAccount(role, firstKey);
        return;
    }
    if (!m_accounts)
        return;
    AccountHub::PickRequest request;
    request.left = x();
    request.top = y();
    request.visible = 1;
    request.keyText = firstKey;
    m_accounts->PRO_Views_Acc(request);
    // The hub reports the result through its own state: the flag tells whether a row was taken,
    // and the account is then read from its current record. Both must be read directly after the
    // call.
    if (m_accounts->SelectNewRow_From_ViewForms) {
        const TMain1Acc &picked = m_accounts->record().Main1Acc;
        m_roleIds[role]->setText(QString::number(picked.IdAcc));
        m_roleNames[role]->setText(picked.Nm4Acc);
    }
    m_roleNames[role]->setFocus();
}

// Backspace and Delete clear the role; a printable key or F3 opens the
// account picker with that key in its search box, and so does a click.
bool TForm26K::invoiceAccountKey(int role, QEvent *event)
{
    // Returning true consumes the event, so the field itself does not see it; false lets
    // eventFilter() carry on with its other rules.
    if (event->type() == QEvent::MouseButtonRelease) {
        pickInvoiceAccount(role, QString());
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // plainKey() rejects Shift, yet Shift alone is let through so that capitals and other shifted
    // characters can start a search. Combinations with Ctrl or Alt are left to others.
    if (!plainKey(key) && key->modifiers() != Qt::ShiftModifier)
        return false;
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
        clearInvoiceAccount(role);
        return true;
    }
    const QString text = key->text();
    // Shift+A opens the picker with "A", F3 opens it with an empty search. Space, Tab and keys
    // without text, such as F5, fall through, so the form's shortcuts still work from these
    // fields.
    if (key->key() == Qt::Key_F3 || (text.size() == 1 && text.at(0).isPrint() && !text.at(0).isSpace())) {
        pickInvoiceAccount(role, key->key() == Qt::Key_F3 ? QString() : text);
        return true;
    }
    return false;
}

void TForm26K::newUser()
{
    if (m_editing)
        return;
    // An id of 0 marks a user who does not exist yet; save() sends it as IdUserIn_4TbK.
    IDUser_4Work = 0;
    WorkStatus = kAllowedToWork;
    NowStatus = kNowStatusOfNewUser;
    setEditing(true);
    m_pages->setCurrentIndex(0);
    // The boxes are emptied before the type is chosen below, so the preset of the new type starts
    // from a clear set and not from the last user's rights.
    showBoxes(UserRightsBoxes());
    for (QLineEdit *e : {m_userName, m_workName, m_pass1, m_pass2, m_backupFolder})
        e->clear();
    m_timeOut->setText(u"0"_s);
    loadInvoiceAccounts(0);
    // editUser() may have left the combo disabled for the user's own account.
    m_type->setEnabled(true);
    // Going through -1 forces a change signal even if the combo already stood on the wanted type;
    // without it the preset would not be applied to the emptied boxes.
    m_type->setCurrentIndex(-1);
    // Turns the 1-based type into an index and stays within the list: with five types it gives 2,
    // with two types 1, and with none -1.
    m_type->setCurrentIndex(qMin(kNewUserType, m_type->count()) - 1);
    m_userName->setFocus();
}

// Fills the panel from the current row of m_list without asking m_work again, so it shows the data
// of the last loadList().
void TForm26K::editUser()
{
    if (m_editing || m_list.IsEmpty() || m_list.RecNo() < 1)
        return;
    IDUser_4Work = int(m_list.value(u"ID"_s).toLongLong());
    m_userName->setText(m_list.value(u"UserName"_s).toString());
    m_workName->setText(m_list.value(u"WorkName"_s).toString());
    // Neither status has a field in the panel. They are kept here so that save() can send them
    // back with the other values.
    WorkStatus = m_list.value(u"StrWorkStatus"_s).toString().toInt();
    NowStatus = m_list.value(u"StrNowStatus"_s).toString().toInt();
    {
        // Loading a user keeps their own boxes, not the type's preset.
        const QSignalBlocker quiet(m_type);
        // typePosition() counts from 1, so a position of 0 becomes index -1 and leaves no type
        // selected.
        m_type->setCurrentIndex(UserManagerWork::typePosition(m_list.value(u"StrAdminStatus"_s).toString()) - 1);
    }
    UserRightsBoxes boxes;
    boxes.load([this](const QString &column) { return m_list.value(column).toString(); });
    showBoxes(boxes);
    m_backupFolder->setText(m_list.value(u"AdressAutoCreateBackUp"_s).toString());
    bool ok = false;
    const int idle = m_list.value(u"TimeOutWork"_s).toString().toInt(&ok);
    // A stored limit that is empty or not a number is shown as 0.
    m_timeOut->setText(QString::number(ok ? idle : 0));
    // The password fields start empty for an existing user; save() passes them on as they are, and
    // m_work decides what an empty password means.
    m_pass1->clear();
    m_pass2->clear();
    // Users cannot change their own type. The combo stays disabled on its own account when
    // setEditing() enables the panel, but save() still reads its value.
    m_type->setEnabled(IDUser_4Work != m_env.details().UserID);
    loadInvoiceAccounts(IDUser_4Work);
    setEditing(true);
    m_pages->setCurrentIndex(0);
    m_userName->setFocus();
}

void TForm26K::save()
{
    if (!m_editing)
        return;
    UserSaveRequest request;
    TableKUserEntry &e = request.entry;
    e.IdUserIn_4TbK = IDUser_4Work;
    e.UserName_In = m_userName->text();
    e.WorkName_In = m_workName->text();
    e.WorkPass_In = m_pass1->text();
    e.WorkStatus_In = WorkStatus;
    e.NowStatus_In = NowStatus;
    e.AdressAutoCreateBackUp_In = m_backupFolder->text();
    boxesShown().packInto(e);
    request.passwordAgain = m_pass2->text();
    request.typePosition = m_type->currentIndex() + 1;
    request.typeValue = m_type->currentData().toInt();
    request.idleLimitText = m_timeOut->text();
    // Must run before cashSet(), which answers from the bindings and not from the fields.
    readInvoiceAccounts();
    request.cashAccountSet = m_invoiceAccounts.cashSet();

    // Three results are possible: a message, which is shown while the edit stays open; no message
    // and id 0, which also keeps the edit open; or the id of the saved user, and only then are the
    // accounts stored and the panel closed.
    const UserSaveOutcome outcome = m_work.save(request);
    if (!outcome.message.isEmpty()) {
        if (outcome.showInvoiceAccounts)
            m_pages->setCurrentIndex(kInvoiceTab);
        tell(outcome.message);
        return;
    }
    if (outcome.savedId == 0)
        return;
    // The accounts are saved after the user because a new user's id is known only from the
    // outcome.
    m_invoiceAccounts.save(outcome.savedId);
    m_accountLists.save(outcome.savedId);
    loadList(outcome.savedId);
    // If the saved user is the one held in the environment's details, those details are fetched
    // again.
    if (outcome.savedId == m_env.details().UserID)
        TableKUsers(m_env).PRO_GetDetailOfUser(outcome.savedId);
    setEditing(false);
    m_new->setFocus();
}

// Leaves the fields as they are; the next newUser() or editUser() overwrites them. IDUser_4Work is
// not reset either, so editedUser() is meaningful only together with editing().
void TForm26K::cancel()
{
    if (m_editing)
        setEditing(false);
}

void TForm26K::toggleBlock()
{
    if (m_list.IsEmpty() || m_list.RecNo() < 1)
        return;
    const int id = int(m_list.value(u"ID"_s).toLongLong());
    // An empty message means the change went through. The list is then reloaded to show the new
    // status, with the cursor put back on the same user.
    const QString message = m_work.toggleBlock(id, m_list.value(u"StrAdminStatus"_s).toString(),
                                               m_list.value(u"StrWorkStatus"_s).toString());
    if (!message.isEmpty()) {
        tell(message);
        return;
    }
    loadList(id);
}

void TForm26K::chooseBackupFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, u"نشانی گرفتن پشتیبان خودکار"_s,
                                                             m_backupFolder->text());
    // An empty result means the dialog was cancelled, and the old folder stays. Otherwise a
    // separator is appended: on Windows D:/Backup becomes D:\Backup\.
    if (!folder.isEmpty())
        m_backupFolder->setText(QDir::toNativeSeparators(folder + QLatin1Char('/')));
}

void TForm26K::tell(const QString &message)
{
    m_env.pro().showMessage(message, u"خطا"_s, u"بازگشت"_s, mtError);
}

// Sees the keys that the focused widget left unhandled. F5 needs no check here because save()
// returns at once outside editing.
void TForm26K::keyPressEvent(QKeyEvent *event)
{
    if (!plainKey(event))
        return QWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_F4: newUser(); return;
    case Qt::Key_F2: if (!m_editing) editUser(); return;
    case Qt::Key_F5: save(); return;
    case Qt::Key_Escape:
        // Escape works in two steps: the first press leaves the edit, the next one closes the
        // window.
        if (m_editing)
            cancel();
        else
            close();
        return;
    default: QWidget::keyPressEvent(event);
    }
}

bool TForm26K::eventFilter(QObject *watched, QEvent *event)
{
    // The role fields come first because they need mouse events and shifted keys, both of which
    // the tests further down would pass over.
    for (int r = 0; r < UserInvoiceAccounts::kRoleCount; ++r)
        if (watched == m_roleNames[r] && invoiceAccountKey(r, event))
            return true;
    // A double click on the list is consumed even during an edit, where it does nothing.
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        if (!m_editing)
            editUser();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (!plainKey(key))
        return QWidget::eventFilter(watched, event);
    if (watched == m_grid && key->key() == Qt::Key_Space) {
        toggleBlock();
        return true;
    }
    // Keys from the name panel, and those the role fields did not take, are offered to the shared
    // Enter handling. The grid is left out, so its keys keep their usual meaning there.
    if (watched != m_grid && watched != m_grid->viewport()
        && TForm_Pro::PRO_KeyDown_EnterSimulate(m_dataPanel, watched, key->key(), key->modifiers()))
        return true;
    return QWidget::eventFilter(watched, event);
}
