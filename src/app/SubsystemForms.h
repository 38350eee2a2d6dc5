/*
 * Declares the object that owns the form groups and the shared hub objects of the program through
 * unique_ptr members, and splits their registration into many private methods. Each register
 * method takes the router, plus whichever of the view, rights, form registry, TForm_Pro or main
 * form it works with. What has to last beyond such a call belongs in the members. Callers outside
 * get plain references to four hub objects, which stay owned here and must not be used after this
 * object is gone.
 */
#pragma once

#include "goods/kardex/KardexRowActions.h"
#include "goods/production/MadeStuffRows.h"

#include <QPointer>
#include <memory>
#include <optional>

// Names are enough here because the class uses these types only through pointers and references or
// as return types. KardexRowActions and MadeStuffRows are included in full because types nested in
// them appear below, and a nested type cannot be declared ahead from outside its class.
class AccAutoSettingForms;
class AccountForms;
class BillOfMaterialForms;
class VoucherForms;
class AccountHub;
class HubEnvironment;
class AnalysisTreeForms;
class DocumentDispatch;
class FormRegistry;
class GoodsDocumentPrints;
class GoodsForms;
class InvoiceForms;
class KardexForms;
class TransferForms;
class PricingForms;
class ChequeForms;
class CashForms;
class StockCountForms;
class MadeStuffForms;
class HubPickers;
class HubRecords;
class QWidget;
class RightsSource;
class Router;
class TForm_1View;
class TForm_Pro;
class StoreForms;
class VoucherToolForms;
class QString;
class TForm_1GridMainStufInPayment;
struct WorkStuffListServices;

// The one place where each subsystem's forms are made known to the router
// (form classes by name) and where the hub sides of the subsystems live for
// the run. A subsystem not built yet registers nothing; its menu items stay
// disabled.
class SubsystemForms
{
public:
    // forms: the router's form classes (the voucher tab host makes its tabs' forms from them).
    SubsystemForms(Router &router, FormRegistry &forms, TForm_1View &view, RightsSource &rights, TForm_Pro &pro,
                   QWidget *mainForm);
    // Must be defined in a source file that includes the full types of the unique_ptr members;
    // deleting a type that is only declared does not compile there.
    ~SubsystemForms();

    // These accessors dereference without a check, so they may be called only once the constructor
    // has filled the pointer behind them.
    AccountHub &accounts() { return *m_accounts; }
    HubRecords &records() { return *m_records; }
    HubPickers &pickers() { return *m_pickers; }
    // Edit and delete of any document; the program wires its doors to the forms.
    DocumentDispatch &documentDispatch() { return *m_dispatch; }

private:
    void registerKardex(Router &router, TForm_1View &view, RightsSource &rights);
    // Returning a type that is only declared is allowed in a declaration, but the definition and
    // each caller need its full header. The const keeps the pointer members from being replaced,
    // not the objects behind them from being changed.
    GoodsDocumentPrints goodsDocumentPrints(TForm_1View &view) const;
    // idMain is unsigned: a caller passing -1 would hand over 4294967295, so a negative "no row"
    // marker must be tested before the call.
    void printKardexRow(TForm_1View &view, KardexRowActions::Print what, quint32 idMain, int kind,
                        bool storePaper) const;
    // Takes the form registry besides the router, as the stock count and the installments
    // registration do.
    void registerTransfers(Router &router, FormRegistry &forms, TForm_1View &view);
    void registerRepricing(Router &router, TForm_1View &view, RightsSource &rights);
    void registerBills(Router &router, TForm_1View &view, RightsSource &rights, QWidget *mainForm);
    void registerCashSheets(Router &router, TForm_1View &view);
    void registerCounter(Router &router, TForm_1View &view);
    void registerChequeReports(Router &router, TForm_1View &view);
    void registerStockCount(Router &router, FormRegistry &forms, TForm_1View &view);
    void registerProduction(Router &router, TForm_1View &view, RightsSource &rights);
    void registerInvoiceList(Router &router, TForm_1View &view, RightsSource &rights);
    void registerOpeningCheques(Router &router, TForm_1View &view);
    // The hub services of the goods document lists.
    WorkStuffListServices goodsListServices(Router &router, TForm_1View &view, RightsSource &rights,
                                            const QString &listClass);
    // No member keeps view, pro or rights, so a callback that needs them after the call has to
    // capture them, and they must outlive it.
    void registerStoreReceipts(Router &router, TForm_1View &view, TForm_Pro &pro, RightsSource &rights);
    void registerDetailCheques(Router &router, TForm_1View &view);
    void registerChequeDueReports(Router &router, TForm_1View &view, RightsSource &rights);
    void registerSeparation(Router &router, TForm_1View &view, TForm_Pro &pro, RightsSource &rights);
    // The bill or parts-definition picker; keyText starts its search.
    std::optional<MadeStuffRows::PickedBill> pickAnalysis(bool &flag, QWidget *form, int kind, const QString &date,
                                                          bool atAverage, const QString &keyText = QString());
    void registerProductionReports(Router &router, TForm_1View &view);
    void registerCashSearch(Router &router, TForm_1View &view, RightsSource &rights);
    void registerCars(Router &router, TForm_Pro &pro);
    void registerPaidChequeOperationDocument(Router &router, TForm_1View &view);
    void registerChequeLists(Router &router, TForm_1View &view, RightsSource &rights);
    void registerDetailReceivedCheques(Router &router, TForm_1View &view);
    void registerInstallmentsAndPaidSummary(Router &router, FormRegistry &forms, TForm_1View &view, RightsSource &rights);
    void registerDetailPaidCheques(Router &router, TForm_1View &view);
    void registerOrders(Router &router);
    void registerPaymentInstallment(Router &router, TForm_1View &view, TForm_Pro &pro);
    void registerPaymentGroup(Router &router, TForm_1View &view, TForm_Pro &pro);
    void registerPreInvoiceSettlement(Router &router, TForm_1View &view, QWidget *mainForm);

    // Not owned: whoever made the environment must keep it alive longer than this object. Being a
    // reference, it is bound in the constructor and cannot be changed later.
    HubEnvironment &m_env;
    // Members are destroyed from the bottom up, so the hub objects declared first outlast the form
    // groups below, unless the destructor's body resets them sooner. Keep a new form group below
    // whatever it uses.
    std::unique_ptr<AccountHub> m_accounts;
    std::unique_ptr<HubRecords> m_records;
    std::unique_ptr<HubPickers> m_pickers;
    std::unique_ptr<DocumentDispatch> m_dispatch;
    std::unique_ptr<AccountForms> m_accountForms;
    std::unique_ptr<VoucherForms> m_voucherForms;
    std::unique_ptr<AnalysisTreeForms> m_analysisForms;
    std::unique_ptr<VoucherToolForms> m_voucherTools;
    std::unique_ptr<AccAutoSettingForms> m_accAutoSettings;
    std::unique_ptr<StoreForms> m_storeForms;
    std::unique_ptr<GoodsForms> m_goodsForms;
    std::unique_ptr<KardexForms> m_kardexForms;
    std::unique_ptr<TransferForms> m_transferForms;
    std::unique_ptr<InvoiceForms> m_invoiceForms;
    std::unique_ptr<PricingForms> m_pricingForms;
    std::unique_ptr<ChequeForms> m_chequeForms;
    std::unique_ptr<BillOfMaterialForms> m_billForms;
    std::unique_ptr<CashForms> m_cashForms;
    std::unique_ptr<StockCountForms> m_stockCountForms;
    std::unique_ptr<MadeStuffForms> m_madeForms;
    // Does not own the picker: the pointer turns null by itself when the widget is destroyed, so
    // test it before each use.
    QPointer<TForm_1GridMainStufInPayment> m_preInvoicePicker;
};
