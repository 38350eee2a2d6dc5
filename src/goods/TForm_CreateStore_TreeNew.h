#pragma once

#include "goods/StoreListCommands.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

#include <functional>

class DBGridEh;
class FormSettings;
class HubEnvironment;
class QMenu;
class QPushButton;

// The store list: every store, one row each, where stores are made, edited,
// deleted, made active or inactive, and from where a store's kardex and the
// stock report open. Inactive stores show white on red.
class TForm_CreateStore_TreeNew : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 3010100;
    static constexpr int kKardexCode = 4071300;
    static constexpr int kStockReportCode = 6171;

    // Opens another form by code through the router: code, object, caption.
    using Route = std::function<void(int code, int objectId, const QString &caption)>;

    TForm_CreateStore_TreeNew(HubEnvironment &env, StoreListCommands commands, QWidget *parent = nullptr);

    void setRoute(Route route) { m_route = std::move(route); }

    void load();
    void createStore();
    void editStore();
    void deleteStore();
    void setActivity(int visible);
    void showKardex();
    void showStockReport();
    void printList();
    void exportList();

    MemoryTable &rows() { return m_table; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void buildMenu();
    QPushButton *addButton(const char *name, const QString &text, std::function<void()> run);
    bool formKey(const QKeyEvent *event);
    // The size and grid layout kept under the form's menu code.
    FormSettings settings();
    qint64 currentValue(const QString &field) const;
    bool listHasRows() const { return m_table.Active() && !m_table.IsEmpty(); }

    HubEnvironment &m_env;
    StoreListCommands m_commands;
    DBGridEh *m_grid = nullptr;
    QMenu *m_menu = nullptr;
    MemoryTable m_table;
    Route m_route;
};
