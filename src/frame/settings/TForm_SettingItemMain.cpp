/*
 * Shows a check box for each main-form item and stores which of them a chosen user sees. The boxes
 * are built once from MainFormItemList, and the item name on a box is the key that ties it to its
 * database row. Choosing a user reads that user's rows and sets the boxes; saving reads the rows
 * again, compares them with the boxes and sends the differences. UserID_4WorkThis carries the
 * chosen user from the first step to the second, so a save belongs to the user picked last.
 */
#include "frame/settings/TForm_SettingItemMain.h"

#include "frame/settings/MainFormItemList.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/users/TableKUsers.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "shared/TForm_Pro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kItemsCode = 999901;

} // namespace

TForm_SettingItemMain::TForm_SettingItemMain(HubEnvironment &env, std::function<void()> applyToMainForm,
                                             QWidget *parent)
    : QWidget(parent), m_env(env), m_applyToMainForm(std::move(applyToMainForm))
{
    setObjectName(u"Form_SettingItemMain"_s);
    setWindowTitle(u"تنظیمات صفحه اصلی"_s);
    buildUi();
}

void TForm_SettingItemMain::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_users = new QComboBox(this);
    m_users->setObjectName(u"RzCombo_User"_s);
    layout->addWidget(m_users);
    auto *pages = new QTabWidget(this);
    pages->setObjectName(u"RzPageControl_Main"_s);
    pages->addTab(buildPage(int(MainFormItemList::Page::Operations)), u"گزینه های عملیات"_s);
    pages->addTab(buildPage(int(MainFormItemList::Page::Reports)), u"گزینه های گزارشی"_s);
    layout->addWidget(pages, 1);

    auto *commands = new QHBoxLayout;
    auto *save = new QPushButton(u"ذخیره F5"_s, this);
    save->setObjectName(u"Bit_Save"_s);
    auto *close = new QPushButton(u"بستن Esc"_s, this);
    close->setObjectName(u"Bit_Close"_s);
    commands->addWidget(save);
    commands->addWidget(close);
    commands->addStretch(1);
    layout->addLayout(commands);

    connect(save, &QPushButton::clicked, this, &TForm_SettingItemMain::Bit_SaveClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // activated fires only when the person picks an entry, not on setCurrentIndex, which is why
    // FormShow calls RzCombo_UserChange itself after selecting the first user.
    connect(m_users, &QComboBox::activated, this, &TForm_SettingItemMain::RzCombo_UserChange);
    resize(560, 600);
}

QWidget *TForm_SettingItemMain::buildPage(int page)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    auto *boxes = new QVBoxLayout(content);
    for (const MainFormItemList::Item &item : MainFormItemList::items()) {
        if (int(item.page) != page)
            continue;
        auto *box = new QCheckBox(item.designCaption, content);
        // showRows and saveSwitches look up the SettingItem row by this object name, so it must
        // stay equal to the stored ItemName.
        box->setObjectName(item.name);
        // The designed caption is kept apart from the text because showRows may replace the text
        // with a stored caption and needs the design one again for the next user.
        box->setProperty("designCaption", item.designCaption);
        if (item.indented)
            box->setContentsMargins(24, 0, 0, 0);
        // The hidden box is still a child of the page, so findChildren returns it and its state is
        // loaded and saved with the others.
        if (item.name == MainFormItemList::hiddenItem())
            box->setVisible(false);
        boxes->addWidget(box);
    }
    boxes->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

void TForm_SettingItemMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the window reappears; the flag limits the filling to the
    // first one, so the chosen user and unsaved ticks survive a hide and show.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TForm_SettingItemMain::FormShow()
{
    // Zero makes RzCombo_UserChange return at once while the list is being filled. It goes back to
    // 1 before the explicit call below, which would otherwise load nothing.
    TS4_CanShow = 0;
    TableKUsers(m_env).PRO_TableK_2RzCombo(m_users, false);
    UserID_4WorkThis = m_env.pro().DetailsApp.UserID;
    // findData gives -1 for a user not in the list; the combo box then has no current entry and
    // RzCombo_UserChange works with user 0.
    m_users->setCurrentIndex(m_users->findData(QString::number(UserID_4WorkThis)));
    TS4_CanShow = 1;
    RzCombo_UserChange();
}

void TForm_SettingItemMain::RzCombo_UserChange()
{
    if (TS4_CanShow == 0)
        return;
    UserID_4WorkThis = m_users->currentData().toInt();
    DataSet items;
    if (!DataSetCatalogue(m_env).configure(kItemsCode, items))
        return;
    items.Parameters().set(u"@UserID_In"_s, UserID_4WorkThis);
    try {
        items.Open();
    } catch (const std::exception &error) {
        m_env.reportError(&error, true, QString::fromUtf8(error.what()), className() + u".RzCombo_UserChange"_s);
        return;
    }
    showRows(items);
}

// Each box shows its row: ticked when ShowHide is 11, captioned from the
// installation's caption set. An item without a row shows on the main form
// as designed, so its box is ticked and keeps its design caption.
void TForm_SettingItemMain::showRows(DataSet &items)
{
    const int set = m_env.itemCaptionSet();
    // Only sets 1 to 6 are read as caption columns: set 3 reads ItemCaption03, while set 0 or 7
    // leaves the boxes with their design captions.
    const bool captions = set >= 1 && set <= 6;
    const QString captionColumn = u"ItemCaption0%1"_s.arg(set);
    for (QCheckBox *box : findChildren<QCheckBox *>()) {
        const QString design = box->property("designCaption").toString();
        if (!items.Locate(u"ItemName"_s, box->objectName())) {
            box->setChecked(true);
            box->setText(design);
            continue;
        }
        // Locate has moved to the box's row, so the values read here are that row's. A value other
        // than 11, such as 10 or an empty one, clears the tick.
        box->setChecked(items.value(u"ShowHide"_s).toInt() == 11);
        const QString caption = captions ? items.value(captionColumn).toString().trimmed() : QString();
        box->setText(caption.isEmpty() ? design : caption);
    }
}

void TForm_SettingItemMain::Bit_SaveClick()
{
    try {
        saveSwitches();
    } catch (const std::exception &error) {
        m_env.reportError(&error, true, QString::fromUtf8(error.what()), className() + u".Bit_SaveClick"_s);
        return;
    }
    // The main form shows the logged-in user's items, so saving another user's changes nothing on
    // it. The callback may also be empty, and a failed save has returned before this point.
    if (UserID_4WorkThis == m_env.pro().DetailsApp.UserID && m_applyToMainForm)
        m_applyToMainForm();
}

// The user's rows are read again and each box's state is written into its
// row; a box without a row adds one. Only changed rows reach the database.
void TForm_SettingItemMain::saveSwitches()
{
    DataSet rows;
    if (!DataSetCatalogue(m_env).configure(kItemsCode, rows))
        return;
    rows.Parameters().set(u"@UserID_In"_s, UserID_4WorkThis);
    MemoryTable table;
    table.setDataSet(&rows);
    table.Open();
    for (QCheckBox *box : findChildren<QCheckBox *>()) {
        const int showHide = box->isChecked() ? 11 : 10;
        if (table.Locate(u"ItemName"_s, box->objectName())) {
            // The value is set only when it differs, so that an untouched row does not count as a
            // change for UpdatesPending and ApplyUpdates.
            if (table.value(u"ShowHide"_s).toInt() != showHide)
                table.setValue(u"ShowHide"_s, showHide);
        } else {
            table.Append();
            table.setValue(u"UserID"_s, UserID_4WorkThis);
            table.setValue(u"ItemName"_s, box->objectName());
            table.setValue(u"ShowHide"_s, showHide);
            // showRows gives a box without a row its design caption, so a new row starts with that
            // text in the first caption column.
            table.setValue(u"ItemCaption01"_s, box->text());
        }
        table.Post();
    }
    // With no differences the method ends before a company connection is requested.
    if (!table.UpdatesPending())
        return;
    std::unique_ptr<CompanyConnection> company = companyConnection(m_env);
    if (!company)
        return;
    table.ApplyUpdates(*company, [&company](const MemoryTable::Change &change) {
        company->call(u"AU_SettingItem_ShowHide"_s, {{u"@UserID_In"_s, change.newValue(u"UserID"_s)},
                                                      {u"@ItemName_In"_s, change.newValue(u"ItemName"_s)},
                                                      {u"@ShowHide_In"_s, change.newValue(u"ShowHide"_s)},
                                                      {u"@ItemCaption_In"_s, change.newValue(u"ItemCaption01"_s)}});
    });
}

void TForm_SettingItemMain::keyPressEvent(QKeyEvent *event)
{
    // Only Shift, Alt and Ctrl are tested, so Shift+F5 goes on to QWidget while a keypad flag on
    // the key does not matter.
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier));
    if (event->key() == Qt::Key_Escape && plain) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F5 && plain) {
        Bit_SaveClick();
        return;
    }
    QWidget::keyPressEvent(event);
}
