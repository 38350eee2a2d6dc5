#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class AccountHub;
struct GoodsTreeRoute;
class QWidget;
class HubPickers;
class HubRecords;
class RightsSource;
class Router;
class StockServices;
class TFrm_1GridStore;
class TForm_1GridStuff_4Shakhes;
class TForm_CreateEditNew_Stuff;
class TForm_CreateEdit_Stuff;
class TForm_CreateEdit_Store;

// The store and goods forms as the program wires them at start: the router
// learns the store list, the step-by-step goods form and the index list by
// class name; the hub learns how to show the store editor, the goods editor
// of either goods tree, the index editor and the store picker, each made
// once on first use and kept for the run. The hub's store and goods
// services live here while no other subsystem holds them.
class StoreForms : public QObject
{
    Q_OBJECT
public:
    // pickers and mainForm may be null (tests that drive the forms directly).
    StoreForms(AccountHub &accounts, HubRecords &records, RightsSource &rights, HubPickers *pickers,
               QWidget *mainForm = nullptr, QObject *parent = nullptr);
    ~StoreForms() override;

    void registerForms(Router &router);
    StockServices &stock() { return *m_stock; }
    TForm_CreateEdit_Store *storeEditor();
    // The goods editors of the multi-store and the one-store tree, each made
    // on first use and kept.
    TForm_CreateEditNew_Stuff *goodsEditor();
    TForm_CreateEdit_Stuff *oneStoreGoodsEditor();
    // The decimal places of the user's invoice settings, which the one-store
    // editor's opening price follows.
    void setDecimalDigits(std::function<int()> decimalDigits) { m_decimalDigits = std::move(decimalDigits); }
    // The index-code editor the hub shows for one item.
    TForm_1GridStuff_4Shakhes *indexEditor();
    TFrm_1GridStore *storePicker();

private:
    static constexpr int kKardexForm = 6070;
    static constexpr int kCreateGoodsForm = 2002;

    void installPicker(HubPickers &pickers);
    // A goods tree of either layout, wired to the store services and the
    // router.
    template <class Tree>
    QWidget *goodsTree(bool multiStore);
    void routeFromTree(const GoodsTreeRoute &request);
    void openKardex(quint32 id);

    AccountHub &m_accounts;
    HubRecords &m_records;
    RightsSource &m_rights;
    HubPickers *m_pickers;
    QWidget *m_mainForm;
    std::unique_ptr<StockServices> m_stock;
    QPointer<TForm_CreateEdit_Store> m_editor;
    QPointer<TForm_CreateEditNew_Stuff> m_goodsEditor;
    QPointer<TForm_CreateEdit_Stuff> m_oneStoreEditor;
    std::function<int()> m_decimalDigits;
    QPointer<TForm_1GridStuff_4Shakhes> m_indexEditor;
    Router *m_router = nullptr;
    QPointer<TFrm_1GridStore> m_picker;
};
