#pragma once

#include "accounts/AccountFormRoute.h"
#include "accounts/AccountGridExport.h"
#include "accounts/AnalysisTreeCommands.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>
#include <functional>

class AccountHub;
class DBGridEh;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// What the floating detail tree and the project and cost-centre trees share:
// the grid of the tree with its tick boxes, the buttons, the context menu,
// the keys, the delete with the database's refusals, activation of ticked
// rows, the report, search, print and export. In view-only mode ("-2" in
// Ed_TS4_CreateOrReportAcc) no editing command is offered.
class AnalysisTreeFormBase : public QWidget
{
    Q_OBJECT
public:
    bool viewOnly() const;
    MemoryTable &rows() { return m_table; }
    DBGridEh *grid() const { return DBGrid_Main; }
    void setRoute(AccountFormRoute route) { m_route = std::move(route); }
    AccountGridExport &gridExport() { return m_export; }

    // Applies the mode and loads every row.
    void open();
    void reload();
    void locate(qint64 id);

    // create: a new item (below: under the current row, else beside it).
    void createOrEdit(bool create, bool below);
    // work: the delete or removal operation code.
    void deleteCurrent(int work);
    void setTickedActivity(int visible);
    void reportCurrent();
    void search();
    void printTree();
    QString exportGrid();

    QLineEdit *Ed_FormNUpMenu = nullptr;
    QLineEdit *Ed_TS4_CreateOrReportAcc = nullptr;

protected:
    // group 0: the detail tree; 6 or 7: a cost-object group.
    AnalysisTreeFormBase(AccountHub &hub, QWidget *parent);

    AccountHub &hub() const { return m_hub; }
    virtual int group() const = 0;
    virtual DataSet fetchRows() = 0;
    virtual QString nameField() const = 0;
    virtual QString nameTitle() const = 0;
    virtual int reportCode() const = 0;
    // Opens the editor; answers the saved id, 0 when nothing was saved.
    virtual quint32 openEditor(bool create, quint32 id) = 0;
    // The right and level tests of a new item under the current row; false
    // stops the command (after any message of its own).
    virtual bool mayCreateBelow(qint64 id, int level) = 0;
    virtual bool mayCreateOrEdit(bool create) = 0;
    virtual QString deleteQuestion(int work) const = 0;
    virtual int callDelete(qint64 id, int work) = 0;
    virtual void settingsRestore() = 0;
    virtual void settingsSave() = 0;

    void buildUi();
    QAction *addMenuItem(const QString &text, bool editOnly, std::function<void()> run);
    void addMenuSeparator();
    QList<AnalysisTreeCommands::Row> tickedRows();
    QPushButton *button(const char *name) const;
    // Extra widgets of a tree (the cost-object settings) above the buttons.
    QWidget *extraPanel() const { return m_extra; }

    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *addButton(const char *name, const QString &text, std::function<void()> run, bool editOnly);
    void applyMode();
    bool loaded() const;
    static QString refusalText(int answer);

    AccountHub &m_hub;
    DataSet m_source;
    MemoryTable m_table;
    DBGridEh *DBGrid_Main = nullptr;
    QMenu *m_menu = nullptr;
    QLabel *m_redLabel = nullptr;
    QWidget *m_extra = nullptr;
    QList<QWidget *> m_editButtons;
    QList<QAction *> m_editActions;
    AccountGridExport m_export;
    AccountFormRoute m_route;
};
