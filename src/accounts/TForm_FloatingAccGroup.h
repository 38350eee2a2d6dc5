#pragma once

#include "accounts/AccountFormRoute.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

class AccountHub;
class DBGridEh;
class QLabel;
class QMenu;

// The floating detail group: one company-wide list of ledger accounts,
// filled through the account picker and saved together. A failed save
// keeps the list as the user left it.
class TForm_FloatingAccGroup : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 2100100;
    static constexpr int kAccountReportCode = 255;
    static constexpr int kCreateAccountCode = 2001;

    explicit TForm_FloatingAccGroup(AccountHub &hub, QWidget *parent = nullptr);

    MemoryTable &rows() { return m_table; }
    void setRoute(AccountFormRoute route) { m_route = std::move(route); }

    void load();
    // The account picker, its search starting with keyText; a picked
    // account not yet listed fills the current row.
    void pick(const QString &keyText = QString());
    // Puts an account into the current row unless it is listed already.
    bool putAccount(qint64 id, qint64 shakhes, const QString &name, qint64 code, const QString &parentName);
    void removeCurrent();
    void saveEdits();

    QLabel *Label_01 = nullptr;
    DBGridEh *DBGrid_Main = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void addEmptyRow();
    bool gridKey(const QKeyEvent *event);
    static bool typesIntoPicker(const QKeyEvent *event);
    void enterKey();
    void downKey();
    bool postCurrent();
    int currentColumn() const;
    void editAccount();
    void createAccount();
    void reportAccount();
    qint64 currentAccount() const;

    AccountHub &m_hub;
    DataSet m_source;
    MemoryTable m_table;
    QMenu *m_menu = nullptr;
    AccountFormRoute m_route;
};
