/*
 * Shows one user's menu item rows in an editable grid and writes the changed captions and shown
 * switches back. The first show fills the user list, configures the data set and selects the
 * logged-in user; from then on a pick in the list reopens the rows for that user. The data set
 * fetches the rows, the memory table works on top of it, and the grid displays that table. Saving
 * turns each modified row into one procedure call and then runs the callback given to the
 * constructor.
 */
#include "frame/settings/TForm_SettingMenuName.h"

#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/users/TableKUsers.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TForm_Pro.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kItemsCode = 999901;

// One edited row back to its SettingItem row: the shown switch and the six captions.
void writeRow(CompanyConnection &company, const MemoryTable::Change &change)
{
    // Rows in another state send nothing, so saving can update items but not add or remove them.
    if (change.state != MemoryTable::RowState::Modified)
        return;
    // The old ID is the key, so the call still names the stored row if the ID cell itself was
    // edited.
    ProcParams params{{u"@ID_In"_s, change.oldValue(u"ID"_s)}, {u"@ShowHide_In"_s, change.newValue(u"ShowHide"_s)}};
    for (int set = 1; set <= 6; ++set) {
        // Set 1 gives column ItemCaption01 and parameter @ItemCaption01_In.
        const QString column = u"ItemCaption0%1"_s.arg(set);
        params.add(u"@"_s + column + u"_In"_s, change.newValue(column));
    }
    company.call(u"AU_ConfigSettingItem"_s, params);
}

} // namespace

TForm_SettingMenuName::TForm_SettingMenuName(HubEnvironment &env, std::function<void()> applyToMainForm,
                                             QWidget *parent)
    : QWidget(parent), m_env(env), m_applyToMainForm(std::move(applyToMainForm)),
      DataSP4_Work(std::make_unique<DataSet>())
{
    setObjectName(u"Form_SettingMenuName"_s);
    setWindowTitle(u"نام گذاری فهرست ها"_s);
    buildUi();
}

// Defined here because the header only forward-declares DataSet, and unique_ptr needs the complete
// type to delete it.
TForm_SettingMenuName::~TForm_SettingMenuName() = default;

void TForm_SettingMenuName::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_users = new QComboBox(this);
    m_users->setObjectName(u"RzCombo_User"_s);
    layout->addWidget(m_users);
    MemTable4_Work = new MemoryTable(this);
    MemTable4_Work->setObjectName(u"MemTable4_Work"_s);
    MemTable4_Work->setDataSet(DataSP4_Work.get());
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Work"_s);
    m_grid->setTable(MemTable4_Work);
    layout->addWidget(m_grid, 1);

    auto *commands = new QHBoxLayout;
    auto *save = new QPushButton(u"ذخیره F5"_s, this);
    save->setObjectName(u"Bit_Save"_s);
    auto *close = new QPushButton(u"بستن Esc"_s, this);
    close->setObjectName(u"Bit_Close"_s);
    commands->addWidget(save);
    commands->addWidget(close);
    commands->addStretch(1);
    layout->addLayout(commands);

    connect(save, &QPushButton::clicked, this, &TForm_SettingMenuName::Bit_SaveClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_users, &QComboBox::activated, this, &TForm_SettingMenuName::RzCombo_UserChange);
    resize(900, 560);
}

void TForm_SettingMenuName::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TForm_SettingMenuName::FormShow()
{
    // The guard stays down until the catalogue has set up the data set, so when configure fails,
    // picking a user does nothing.
    m_guard = false;
    TableKUsers(m_env).PRO_TableK_2RzCombo(m_users, false);
    UserID_4WorkThis = m_env.pro().DetailsApp.UserID;
    m_users->setCurrentIndex(m_users->findData(QString::number(UserID_4WorkThis)));
    if (!DataSetCatalogue(m_env).configure(kItemsCode, *DataSP4_Work))
        return;
    m_guard = true;
    // setCurrentIndex does not emit activated, so the first load has to be called directly.
    RzCombo_UserChange();
}

void TForm_SettingMenuName::RzCombo_UserChange()
{
    if (!m_guard)
        return;
    UserID_4WorkThis = m_users->currentData().toInt();
    // Table and data set are closed before the parameter changes, so that Open starts afresh with
    // the new user's ID.
    MemTable4_Work->Close();
    DataSP4_Work->Close();
    DataSP4_Work->Parameters().set(u"@UserID_In"_s, UserID_4WorkThis);
    try {
        MemTable4_Work->Open();
    } catch (const std::exception &error) {
        m_env.reportError(&error, true, QString::fromUtf8(error.what()), className() + u".RzCombo_UserChange"_s);
    }
}

void TForm_SettingMenuName::Bit_SaveClick()
{
    if (MemTable4_Work->Active() && MemTable4_Work->RecordCount() > 0) {
        std::unique_ptr<CompanyConnection> company = companyConnection(m_env);
        if (!company)
            return;
        try {
            MemTable4_Work->Post();
            MemTable4_Work->ApplyUpdates(*company,
                                         [&company](const MemoryTable::Change &change) { writeRow(*company, change); });
        } catch (const std::exception &error) {
            // The edits stay in the grid for another try.
            m_env.reportError(&error, true, QString::fromUtf8(error.what()), className() + u".Bit_SaveClick"_s);
            return;
        }
    }
    // Also reached when the table is closed or empty; a missing connection or a failed write has
    // already returned, so the main form is not refreshed after those.
    if (m_applyToMainForm)
        m_applyToMainForm();
}

void TForm_SettingMenuName::closeEvent(QCloseEvent *event)
{
    // Closing applies no updates; edits reach the database through Bit_SaveClick alone.
    MemTable4_Work->Close();
    DataSP4_Work->Close();
    QWidget::closeEvent(event);
}

void TForm_SettingMenuName::keyPressEvent(QKeyEvent *event)
{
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
