#pragma once

#include "goods/GoodsTreeCommands.h"
#include "goods/GoodsTreeRoute.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include "hub/settings/FormSettings.h"

#include <QSet>
#include <QWidget>

#include <functional>

class DBGridEh;
class HubEnvironment;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// What the one-store goods tree and its multi-store twin share: every store
// with its goods and services as one tree, where nodes are made, edited,
// deleted, activated, deactivated and moved, and from where the spreadsheet
// import of sub-items, the kardex, the stock report, print and export open.
// With "-2" in Ed_TS4_CreateOrReportAcc the tree only shows active rows and
// offers no editing.
class GoodsTreeFormBase : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKardexCode = 6070;
    static constexpr int kStockReportCode = 6171;
    static constexpr int kMinWidth = 900;
    static constexpr int kMinHeight = 500;
    static constexpr int kGoodsLayoutTopic = 12;

    void setRouter(GoodsTreeRouter route) { m_route = std::move(route); }

    bool viewOnly() const;
    MemoryTable &rows() { return m_table; }
    DBGridEh *grid() const { return DBGridEh_Tree; }
    // The form code its size and layout are kept under.
    int formNUpMenu() const { return FormNUpMenu; }

    void N_ShowStuffClick();
    void PRO_Show_CreateEdit_1Stuff(bool NewCreateStuff, bool Stuff4DownSelect, quint16 StuffOrService);
    void Bit_DelClick();
    void N_VisableRowClick();
    void N_NoVisableRowClick();
    void N_Past2SubStuffClick();
    void N_ImportExcel2TBClick();
    void Menu_KardexClick();
    void Menu_RemainClick();
    void N_BarCodeStuffPrintClick();
    void Bit_PrintClick();
    void Bit_Search1Click();
    // Answers the file written, empty when none was.
    QString N_ExportEhGrid2ExcelClick();
    void N_CollapseClick();
    void N_ExpandClick();
    // The create entries' captions for the current row's level.
    void DBGridEh_TreeContextPopup();
    // Selects the row whose field holds value (all nodes open); false when
    // no row does.
    bool locate(const QString &field, qint64 value);
    // The current row and the ticked rows as the commands read them.
    GoodsTreeCommands::Row currentRow() const;
    QList<GoodsTreeCommands::Row> tickedRows() const;

protected:
    // twin: the multi-store layout (form code from Ed_FormNUpMenu, its own
    // procedure, editor, columns and captions).
    GoodsTreeFormBase(HubEnvironment &env, GoodsTreeCommands commands, bool twin, QWidget *parent);

    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void buildMenu();
    QPushButton *addButton(const char *name, const QString &text, std::function<void()> run, bool edit);
    QAction *addMenuItem(const QString &text, std::function<void()> run, bool edit);
    void applyMode();
    void bindColumns();
    // The plain tree keeps its layout in the goods layout file (topic 12),
    // the twin under its form code; both keep their size under the form code.
    FormSettings settings() const;
    bool treeOpen() const { return m_table.Active(); }
    bool usable(const QPushButton *button) const;
    // The tree key (IdNew) of the row at table position pos.
    qint64 treeKeyAt(int pos) const;
    // The table position of the row of tree key key, -1 when none.
    int positionOfKey(qint64 key) const;
    // The tree keys of the nodes shown open.
    QSet<qint64> openNodes() const;
    void reopen(const QSet<qint64> &open);
    bool reveal(const QString &field, qint64 value);
    void reloadAndLocate(const QString &field, qint64 value);
    void runBulk(const std::function<GoodsTreeCommands::Outcome()> &command);
    void setActivity(int visible);
    void route(GoodsTreeRoute request);
    void gridKey(QKeyEvent *event);
    GoodsTreeCommands::Row rowAt(int recNo) const;

    HubEnvironment &m_env;
    GoodsTreeCommands m_commands;
    const bool m_twin;
    GoodsTreeRouter m_route;
    DataSet m_source;
    MemoryTable m_table;
    int FormNUpMenu = 3020000;
    int CanShow_Report = 22;
    int m_boundViewOnly = -1;   // the mode the columns were built for; -1 none yet

    QWidget *m_inputs = nullptr;
    QLineEdit *Ed_IDStuff_4CreateStuff = nullptr;
    QLineEdit *Ed_TS4_CreateOrReportAcc = nullptr;
    QLineEdit *Ed_FormNUpMenu = nullptr;
    DBGridEh *DBGridEh_Tree = nullptr;
    QLabel *m_redNote = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_newAction = nullptr;
    QAction *m_subAction = nullptr;
    QAction *m_serviceAction = nullptr;
    QAction *m_subServiceAction = nullptr;
    QPushButton *Bit_NewStuff = nullptr;
    QPushButton *Bit_SubStuffNew = nullptr;
    QPushButton *Bit_NewService = nullptr;
    QPushButton *Bit_SubServiceNew = nullptr;
    QPushButton *Bit_Edit = nullptr;
    QPushButton *Bit_Del = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Search1 = nullptr;
    QList<QWidget *> m_editButtons;
    QList<QAction *> m_editActions;
};
