#pragma once

#include "platform/data/MemoryTable.h"

#include <QWidget>
#include <functional>

class DBGridEh;
class HubEnvironment;
class QMenu;
class StockServices;

// The index list ("شاخص برای کالا"): every goods item grouped by its index
// code, with the commands to re-index an item, edit or create goods and
// open an item's kardex.
class TForm_Shakhes2Stuff : public QWidget
{
    Q_OBJECT
public:
    // The index editor for an item (the hub's PRO_EditShakhes4Stuff);
    // answers whether the user confirmed an index code.
    using IndexEditor = std::function<bool(QWidget *form, quint32 IdStuff, quint32 ShakhesStuff)>;
    using KardexOpener = std::function<void(quint32 IdStuff)>;

    TForm_Shakhes2Stuff(HubEnvironment &env, StockServices &stock, IndexEditor indexEditor, KardexOpener kardex,
                        QWidget *parent = nullptr);

    // "نمايش F5": reads the list again, grouped by index code.
    void showList();
    // "شاخص گذاری F6" on the focused row.
    void editIndex();
    // "جستجو F4": the column search over the rows read, in the focused column.
    void searchColumn();
    MemoryTable &rows() { return m_rows; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    quint32 currentId() const;
    void editGoods();
    void createGoods();
    void openKardex();

    HubEnvironment &m_env;
    StockServices &m_stock;
    IndexEditor m_indexEditor;
    KardexOpener m_kardex;
    MemoryTable m_rows;
    DBGridEh *m_grid = nullptr;
    QMenu *m_menu = nullptr;
};
