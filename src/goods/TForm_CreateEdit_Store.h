#pragma once

#include "goods/RoleAccountLine.h"
#include "goods/StoreEditorWork.h"
#include "goods/TCreateEditStuff.h"
#include "platform/data/MemoryTable.h"

#include <QDialog>

#include <array>

class AccountHub;
class DBGridEh;
class QCheckBox;
class QLineEdit;
class StoreRecords;

// The store editor: the name, the made-goods switch, the thirteen posting
// accounts and the list of cost accounts of one store, made or edited
// modally. Shown through the hub with a key number in CreateEditStuff; the
// key it leaves there is the saved store's, or the caller's when nothing was
// saved.
class TForm_CreateEdit_Store : public QDialog
{
    Q_OBJECT
public:
    TForm_CreateEdit_Store(AccountHub &accounts, StoreRecords &stores, QWidget *parent = nullptr);

    TCreateEditStuff CreateEditStuff;

    // Clears the form and fills it for CreateEditStuff.KeyNum_4Save: a new
    // store (below 1) with the user's default accounts, or the store of that
    // key.
    void prepare();
    void save();
    // Puts an account into a role (0-based in role order); 0 clears it.
    void setRoleAccount(int role, qint32 account);
    qint32 roleAccount(int role) const;
    MemoryTable &costAccounts() { return m_costList; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void buildRoles(QWidget *panel);
    void buildCostGrid(QWidget *panel);
    void clearRoles();
    void loadCostList();
    void pickRoleAccount(int role, const QString &firstKey);
    void pickCostAccount(const QString &firstKey);
    bool roleKey(int role, QKeyEvent *event);
    bool costGridKey(QKeyEvent *event);
    bool postCostRow();
    void appendEmptyCostRow();
    void nextCostRowOrAppend();
    qint32 currentCostAccount() const;

    AccountHub &m_accounts;
    StoreEditorWork m_work;
    std::array<RoleAccountLine, StoreAccountRoles::kCount> m_roles;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_key = nullptr;
    QLineEdit *m_id = nullptr;
    QCheckBox *m_madeGoods = nullptr;
    DBGridEh *m_costGrid = nullptr;
    MemoryTable m_costList;
};
