#pragma once

#include "accounts/AccountFormRoute.h"
#include "hub/settings/FormSettings.h"
#include "accounts/AccountGridExport.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

class AccountHub;
class DBGridEh;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;

// Bulk edit of account particulars: tax identity, postal code, bank cards
// and party type of the active accounts without sub-accounts below one
// parent, edited in a grid and saved together.
class TForm_ConfigDetailsAcc : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 2010600;
    static constexpr int kAccountReportCode = 255;

    explicit TForm_ConfigDetailsAcc(AccountHub &hub, QWidget *parent = nullptr);

    MemoryTable &rows() { return m_table; }
    // Chooses the parent account and loads its accounts when it changed.
    void chooseParent(qint64 id, const QString &name);
    void load();
    void saveEdits();
    // Sets the party type (1..6) of the selected rows, or of the current row.
    void setPartyType(int type);
    // "مقدار یکسان به ردیف های انتخاب شده" on the grid's current column.
    void setSameValueForSelected();
    // Writes text into fieldName of every selected row; false (reported)
    // when a row refuses it.
    bool fillSelected(const QString &fieldName, const QString &text);
    void printRows();
    // The account commands on the current row, through the hub and the router.
    void editAccount();
    void createAccount();
    void reportAccount();
    void setRoute(AccountFormRoute route) { m_route = std::move(route); }
    QString printTitle() const;
    // Answers the file written, or empty.
    QString exportGrid();
    AccountGridExport &gridExport() { return m_export; }

    QLineEdit *Ed_AccUp = nullptr;
    QLineEdit *Ed_IdAccUp = nullptr;
    QLabel *Lab_Status = nullptr;
    DBGridEh *DBGrid_Main = nullptr;
    QListWidget *List_AccStatusType = nullptr;
    QMenu *PopupMenu_Grid = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void buildMenu();
    void pickParent();
    void showPartyTypeList();
    bool tickKey(const QKeyEvent *event);
    bool gridKey(const QKeyEvent *event);
    bool postCurrent();
    quint32 currentAccount() const;

    AccountHub &m_hub;
    DataSet m_source;
    MemoryTable m_table;
    AccountGridExport m_export;
    AccountFormRoute m_route;
    FormSettings m_settings;
};
