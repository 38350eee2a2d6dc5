#pragma once

#include "goods/kardex/KardexRowActions.h"
#include "goods/production/MadeStuffRows.h"

#include <memory>
#include <optional>

class AccountHub;
class BillOfMaterialForms;
class DocumentDispatch;
class FormRegistry;
class GoodsDocumentPrints;
class GoodsForms;
class HubPickers;
class HubRecords;
class KardexForms;
class MadeStuffForms;
class QString;
class QWidget;
class RightsSource;
class Router;
class StockCountForms;
class StockServices;
class StoreForms;
class TForm_1View;
class TForm_Pro;
class TransferForms;
struct HubBundle;

// Where the goods subsystem's forms are wired: stores and goods with their
// pickers and editors, the kardex, the transfers between stores, the stock
// counts, the bills of material, production and separation with their
// reports, registered with the router from the hub's bundle when the
// program starts, and kept for the run.
class GoodsModule
{
public:
    explicit GoodsModule(HubBundle &hub);
    ~GoodsModule();

    // The hub's store and goods services, which the goods editors behind
    // them belong to.
    StockServices &stock();

private:
    void registerKardex(Router &router, TForm_1View &view, RightsSource &rights);
    GoodsDocumentPrints goodsDocumentPrints(TForm_1View &view) const;
    void printKardexRow(TForm_1View &view, KardexRowActions::Print what, quint32 idMain, int kind,
                        bool storePaper) const;
    void registerTransfers(Router &router, FormRegistry &forms, TForm_1View &view);
    void registerBills(Router &router, TForm_1View &view, RightsSource &rights, QWidget *mainForm);
    void registerStockCount(Router &router, FormRegistry &forms, TForm_1View &view);
    void registerProduction(Router &router, TForm_1View &view, RightsSource &rights);
    void registerSeparation(Router &router, TForm_1View &view, TForm_Pro &pro, RightsSource &rights);
    // The bill or parts-definition picker; keyText starts its search.
    std::optional<MadeStuffRows::PickedBill> pickAnalysis(bool &flag, QWidget *form, int kind, const QString &date,
                                                          bool atAverage, const QString &keyText = QString());
    void registerProductionReports(Router &router, TForm_1View &view);

    AccountHub *m_accounts;
    HubRecords *m_records;
    HubPickers *m_pickers;
    DocumentDispatch *m_dispatch;
    std::unique_ptr<StoreForms> m_storeForms;
    std::unique_ptr<GoodsForms> m_goodsForms;
    std::unique_ptr<KardexForms> m_kardexForms;
    std::unique_ptr<TransferForms> m_transferForms;
    std::unique_ptr<BillOfMaterialForms> m_billForms;
    std::unique_ptr<StockCountForms> m_stockCountForms;
    std::unique_ptr<MadeStuffForms> m_madeForms;
};
