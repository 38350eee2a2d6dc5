#pragma once

#include "hub/pickers/IndexListForm.h"

#include <functional>

class HubEnvironment;
class StockServices;

// The index list ("شاخص برای کالا"): every goods item grouped by its index
// code, with the commands to re-index an item, edit or create goods and
// open an item's kardex.
class TForm_Shakhes2Stuff : public IndexListForm
{
    Q_OBJECT
public:
    // The index editor for an item (the hub's PRO_EditShakhes4Stuff);
    // answers whether the user confirmed an index code.
    using IndexEditor = std::function<bool(QWidget *form, quint32 IdStuff, quint32 ShakhesStuff)>;
    using KardexOpener = std::function<void(quint32 IdStuff)>;

    TForm_Shakhes2Stuff(HubEnvironment &env, StockServices &stock, IndexEditor indexEditor, KardexOpener kardex,
                        QWidget *parent = nullptr);

protected:
    void load(MemoryTable &rows) override;
    bool editIndexOf(quint32 id, qint64 index) override;

private:
    void editGoods();
    void createGoods();
    void openKardex();

    HubEnvironment &m_env;
    StockServices &m_stock;
    IndexEditor m_indexEditor;
    KardexOpener m_kardex;
};
