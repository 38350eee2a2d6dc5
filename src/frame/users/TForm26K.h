#pragma once

#include "frame/users/UserInvoiceAccountLists.h"
#include "frame/users/UserInvoiceAccounts.h"
#include "frame/users/UserListServices.h"
#include "frame/users/UserManagerWork.h"
#include "frame/users/UserRightsBoxes.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>
#include <array>

class AccountHub;
class InvoiceAccountListGrid;
class DBGridEh;
class HubEnvironment;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The user manager: the users of the company with their names, login,
// password, type, the rights of every work area, the tool switches, the
// idle limit, the automatic backup and the accounts of their invoices.
// Browse state shows the list; New and Edit open the data panel.
class TForm26K : public QWidget
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm26K"); }

    // accounts: the hub's account picker for the invoice accounts; without it
    // those accounts are only shown.
    TForm26K(HubEnvironment &env, AccountHub *accounts, QWidget *parent = nullptr);

    // The pickers and editors of the invoice account lists.
    void setListServices(const UserListServices &services);

    bool editing() const { return m_editing; }
    int editedUser() const { return IDUser_4Work; }

    void newUser();
    // Loads the user under the list's cursor; nothing on an empty list.
    void editUser();
    void save();
    void cancel();
    // Blocks or unblocks the user under the list's cursor.
    void toggleBlock();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildNamePanel();
    QWidget *buildRightsTab(int tab);
    QWidget *buildToolsTab();
    QWidget *buildInvoiceTab();
    void fillTypes();
    void loadList(int selectId = 0);
    void setEditing(bool editing);
    void showBoxes(const UserRightsBoxes &boxes);
    UserRightsBoxes boxesShown() const;
    void applyPreset();
    void showInvoiceAccounts();
    void readInvoiceAccounts();
    bool invoiceAccountKey(int role, QEvent *event);
    void pickInvoiceAccount(int role, const QString &firstKey);
    void pickInvoiceDetailAccount(int role, const QString &firstKey);
    void clearInvoiceAccount(int role);
    void loadInvoiceAccounts(int user);
    void chooseBackupFolder();
    void tell(const QString &message);

    HubEnvironment &m_env;
    AccountHub *m_accounts;
    UserManagerWork m_work;
    UserInvoiceAccounts m_invoiceAccounts;
    UserInvoiceAccountLists m_accountLists;
    MemoryTable m_list;

    int IDUser_4Work = 0;
    int WorkStatus = 0;
    int NowStatus = 0;
    bool m_editing = false;

    DBGridEh *m_grid = nullptr;
    QWidget *m_dataPanel = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_workName = nullptr;
    QLineEdit *m_pass1 = nullptr;
    QLineEdit *m_pass2 = nullptr;
    QComboBox *m_type = nullptr;
    QTabWidget *m_pages = nullptr;
    std::array<std::array<QCheckBox *, UserRightsLayout::kBoxCount>, UserRightsLayout::kGroupCount> m_rightBoxes{};
    std::array<QCheckBox *, UserRightsLayout::kSwitchCount> m_switchBoxes{};
    QLineEdit *m_timeOut = nullptr;
    QLineEdit *m_backupFolder = nullptr;
    std::array<QLineEdit *, UserInvoiceAccounts::kRoleCount> m_roleNames{};
    std::array<QLineEdit *, UserInvoiceAccounts::kRoleCount> m_roleIds{};
    std::array<QLineEdit *, UserInvoiceAccounts::kRoleCount> m_roleDetailIds{};
    UserListServices m_services;
    std::array<InvoiceAccountListGrid *, UserInvoiceAccountLists::kListCount> m_listGrids{};
    QPushButton *m_new = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_exit = nullptr;
};
