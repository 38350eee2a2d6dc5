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
class QMenu;
class QPushButton;

// The chart of accounts as a tree under its groups: the main place where
// accounts are created, edited, moved, activated and deleted. In view-only
// mode ("-2" in Ed_TS4_CreateOrReportAcc) it lists active accounts only and
// offers no editing command.
class TForm_CreateAcc_Tree : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 2010100;
    static constexpr int kAccountReportCode = 255;
    static constexpr int kLayoutTopic = 11;
    static constexpr int kImportAccountsCode = 992020000;
    // Company flag Ts4NewCodeAcc once the chart has the new code structure.
    static constexpr int kNewCodeStructure = 11;

    struct TDetailsWorkAcc
    {
        quint32 IDAcc_4CreateAcc = 0;
    };

    explicit TForm_CreateAcc_Tree(AccountHub &hub, QWidget *parent = nullptr);

    TDetailsWorkAcc DetailsWorkAcc;
    bool viewOnly() const;
    MemoryTable &rows() { return m_table; }
    DBGridEh *grid() const { return DBGrid_Main; }

    // Applies the mode and loads the rows; locates DetailsWorkAcc's account.
    void open();
    void reload();
    void showAll();
    void PRO_Show_CreateEdit_1Acc(bool NewCreateAcc, bool Acc4DownSelect);
    void deleteCurrent(int work);
    void moveSelected();
    void setSelectedActivity(int visible);
    void search();
    // The spreadsheet import of accounts under the current row, or into the
    // subtree the tree shows (Ed_IdUpAcc_In), through the hub's router.
    void importUnderCurrent();
    void importIntoShownRows();
    // The chart's conversion to the new code structure.
    void convertCodes();
    // The index editor on the current row; reloads when it changed the index.
    void editIndexOfCurrent();
    // The turnover report of the current account, through the router.
    void reportCurrent();
    void setRoute(AccountFormRoute route) { m_route = std::move(route); }
    // Answers the file written, or empty.
    QString exportGrid();
    AccountGridExport &gridExport() { return m_export; }

    QLineEdit *Ed_TS4_CreateOrReportAcc = nullptr;
    QLineEdit *Ed_IdUpAcc_In = nullptr;
    QLineEdit *Ed_ShowGroupAcc_In = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void explainRefusal(const QString &why);
    static QString viewOnlyText();
    void buildUi();
    QPushButton *addButton(const char *name, const QString &text, void (TForm_CreateAcc_Tree::*slot)());
    void buildMenu();
    void applyMode();
    // Visibility and state of the menu items that follow the data, not the mode.
    void updateDataItems();
    void openImport(qint64 parent, const QString &parentName);
    QList<qint64> selectedKeys();
    void locate(qint64 key);
    void printTree();

    AccountHub &m_hub;
    DataSet m_source;
    MemoryTable m_table;
    DBGridEh *DBGrid_Main = nullptr;
    QMenu *m_menu = nullptr;
    QLabel *m_redLabel = nullptr;
    QList<QWidget *> m_editButtons;
    QList<QAction *> m_editActions;
    QAction *m_importHere = nullptr;
    QAction *m_newCodeAcc = nullptr;
    QAction *m_editIndex = nullptr;
    AccountGridExport m_export;
    AccountFormRoute m_route;
    FormSettings m_settings;
};
