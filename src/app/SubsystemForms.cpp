#include "app/SubsystemForms.h"

#include "frame/about/AboutForms.h"
#include "invoices/payment/TForm_1GridMainStufInPayment.h"
#include "invoices/payment/TForm_PaymentAheadFactore.h"
#include "frame/settings/SettingsForms.h"
#include "frame/users/UserForms.h"
#include "accounts/AccAutoSettingForms.h"
#include "accounts/AccountForms.h"
#include "hub/HubEnvironment.h"
#include "accounts/VoucherForms.h"
#include "accounts/AnalysisTreeForms.h"
#include "accounts/VoucherToolForms.h"
#include "goods/GoodsForms.h"
#include "goods/StoreForms.h"
#include "goods/kardex/KardexForms.h"
#include "goods/transfers/TForm_EdStore_InpOutStuff.h"
#include "goods/production/BillOfMaterialForms.h"
#include "goods/production/MadeStuffEditRule.h"
#include "goods/production/MadeStuffForms.h"
#include "goods/production/ProductionGridExport.h"
#include "goods/production/reports/TForm_ReportMadeStuffGroupFullWork.h"
#include "goods/production/reports/TForm_ReportMaterialStuff.h"
#include "goods/transfers/TransferForms.h"
#include "goods/count/StockCountForms.h"
#include "goods/count/TForm_EdStore_MinussPluss.h"
#include "invoices/InvoiceForms.h"
#include "invoices/counter/CarForms.h"
#include "invoices/counter/CounterForms.h"
#include "invoices/list/TForm_EdWorkStore.h"
#include "invoices/list/TForm_Ed_WorkStuff.h"
#include "invoices/pricing/PricingForms.h"
#include "invoices/repricing/TForm_UpdateFeePerWorkStuff.h"
#include "treasury/cheques/ChequeForms.h"
#include "treasury/cash/CashForms.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/documents/GoodsDocumentCopy.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/pickers/DocumentLookupHooks.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "hub/router/FormRegistry.h"
#include "hub/router/Router.h"
#include "hub/users/RightsColumn.h"
#include "hub/users/RightsSource.h"
#include "hub/stock/StockServices.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "platform/money/Rounding.h"
#include "hub/pickers/PickerShowRecords.h"
#include "hub/printing/ChequeReportPrints.h"
#include "hub/printing/GoodsDocumentPrints.h"
#include "hub/printing/StockReportPrints.h"
#include "hub/printing/GroupChequePrint.h"
#include "hub/printing/PrintHub.h"
#include "platform/report/ReportTable.h"
#include "treasury/cheques/TForm_CheckRais.h"
#include "treasury/cheques/TForm_FirstInpCheck.h"
#include "treasury/cheques/TForm_FirstOutCheck.h"
#include "treasury/cheques/TForm_CheckBookNew.h"
#include "treasury/cheques/TForm_BasicInpCheckNew.h"
#include "treasury/cheques/TForm_BasicOutCheckNew.h"
#include "treasury/cheques/TForm_ReportChekOnDay.h"
#include "treasury/cheques/TForm_ReportGroupInpCheck01.h"
#include "treasury/cheques/TForm_ReportGroupOutCheck01.h"
#include "treasury/installments/GroupPaymentLink.h"
#include "treasury/installments/TForm_ReportInstallment.h"
#include "treasury/cash/TForm_Edit4CashOrBank.h"
#include "treasury/cash/TForm_Edit4CashOrBankNew.h"
#include "treasury/cheques/TForm_WorkOutChekNew.h"
#include "treasury/cheques/lists/ChequePanelServices.h"
#include "treasury/cheques/lists/PaidChequeOperationPanel.h"
#include "treasury/cheques/lists/ReceivedChequeOperationPanel.h"
#include "treasury/cheques/lists/TForm_ReportInpChek.h"
#include "treasury/cheques/lists/TForm_ReportInpChekTafsili.h"
#include "treasury/cheques/lists/TForm_ReportOutChek.h"
#include "treasury/cheques/lists/TForm_ReportOutChekTafsili.h"
#include "app/PaymentInstallmentDialog.h"
#include "app/PaymentGroupDialog.h"
#include "treasury/settlement/group/GroupAutoAccounts.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/HubDocumentContext.h"
#include "platform/files/GridExportError.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "shared/TDetails4Sql.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Employer2_Ts4UseTafsili of a company that keeps floating detail accounts.
constexpr int kDetailAccounts = 11;

// A form a goods document list opens through the router, with one named
// value written into it and the button to press.
void showFromList(Router &router, int code, const QString &caption, quint32 id, int workType, const QString &name,
                  const QString &value, const QString &button)
{
    router.PRO_ShowForm_FromOtherForm(nullptr, code, caption, int(id), QString(), QString(), true, true, workType, name,
                                      value, QString(), QString(), QString(), QString(), QString(), QString(),
                                      QString(), QString(), QString(), QString(), button);
}

// The router hook of forms that open a form of another subsystem by its
// code, when this installation has it.
std::function<void(int, const QString &, quint32)> routeWhenAvailable(Router &router)
{
    return [&router](int code, const QString &caption, quint32 id) {
        if (router.isAvailable(code))
            showFromList(router, code, caption, id, 0, QString(), QString(), QString());
    };
}

// The hub's prints of cheque documents, cheque leaves and cheque operations,
// as the cheque windows of both company modes call them.
ChequeForms::Prints chequePrints(TForm_1View &view)
{
    ChequeForms::Prints prints;
    prints.receipt = [&view](qint64 header, const TSettingWorkDoc &settings) {
        view.printing().chequeDocuments().PRO_PrintOneChekLv01(int(header), true, qint16(settings.ShowPreview),
                                                               qint16(settings.PrintCount), 0, false);
    };
    prints.documentLeaves = [&view](qint64 header) {
        view.printing().chequeDocuments().PRO_PrintChekSayadLv01(int(header), 0, false);
    };
    prints.chequeLeaf = [&view](qint64 chequeRow) {
        view.printing().chequeDocuments().PRO_PrintChekSayadLv01(0, int(chequeRow), false);
    };
    prints.operationSheet = [&view](int operationId) {
        view.printing().chequeOperations().PRO_PrintOneChekLv02(operationId, false);
    };
    return prints;
}

// The sheet of a stored cheque operation, without a question or the designer.
std::function<void(qint64)> chosenOperationSheet(TForm_1View &view)
{
    return [&view](qint64 operationId) {
        view.printing().chequeOperations().PRO_Print_ChekInLv02(int(operationId), 0, true, false);
    };
}

// The cheque books' list print: the leaves through the hub's cheque-book list.
std::function<void(const MemoryTable &, const QString &, bool)> checkBookListPrint(TForm_1View &view)
{
    return [&view](const MemoryTable &leaves, const QString &caption, bool design) {
        ChequeReportPrints(view.printing().routine())
            .PRO_PrintReportCheckBook(ReportTable::fromMemoryTable(leaves), caption, design);
    };
}

} // namespace

SubsystemForms::SubsystemForms(Router &router, FormRegistry &forms, TForm_1View &view, RightsSource &rights,
                               TForm_Pro &pro, QWidget *mainForm)
    : m_env(view.environment())
{
    AboutForms::registerForms(router, pro, mainForm);
    SettingsForms::registerForms(router, view, mainForm);

    // The account pickers leave their choice in the hub object's buffer.
    m_accounts = std::make_unique<AccountHub>(view.environment(), rights, view.SelectNewRow_From_ViewForms,
                                              view.IDArray_4SelecedRow, view.NameArray_4SelectedRow);
    m_records = std::make_unique<HubRecords>(view.environment(), m_accounts->record(), view.SelectNewRow_From_ViewForms,
                                             view.SelectTozinWorkFrom_ViewForms);
    m_records->employees.setForms(&forms);
    // The pickers of subsystems not built yet stay unregistered; opening one
    // reports that instead of making a choice.
    m_pickers = std::make_unique<HubPickers>(view.environment(), rights, *m_accounts, *m_records);
    UserForms::registerForms(router, view.environment(), *m_accounts, *m_pickers, *m_records, rights);
    m_pickers->setTrace([&view](const QString &line) { emit view.traceLine(line); });
    view.environment().setDocumentContextHooks([this, &router](DocumentEngineContext &ctx) {
        DocumentLookupHooks::wire(ctx, *m_pickers, *m_records);
        // The header's account boxes of every entry form open the account picker.
        ctx.accounts = m_accounts.get();
        // The entry forms' turnover and kardex keys open their reports over
        // the fiscal period up to today.
        ctx.showForm = [&router, &ctx](int code, const QString &caption, quint32 id) {
            if (router.isAvailable(code))
                router.PRO_ShowForm_FromOtherForm(nullptr, code, caption, int(id), ctx.app.Date4_StartThisYears,
                                                  ctx.app.Tarikh_Main, true, true, 0, QString(), QString(), QString(),
                                                  QString(), QString(), QString(), QString(), QString(), QString(),
                                                  QString(), QString(), QString(), QString());
        };
    });
    m_dispatch = std::make_unique<DocumentDispatch>(view.environment(), rights);
    m_accountForms = std::make_unique<AccountForms>(*m_accounts, &router);
    m_accountForms->registerForms(router);
    m_voucherForms = std::make_unique<VoucherForms>(view, pro, rights, *m_accounts, *m_pickers, *m_records, &router);
    m_voucherForms->setMainForm(mainForm);
    m_voucherForms->setFormRegistry(&forms);
    m_voucherForms->registerForms(router);
    m_analysisForms = std::make_unique<AnalysisTreeForms>(*m_accounts, m_records->detailAccounts, m_pickers.get());
    m_analysisForms->registerForms(router);
    m_voucherTools = std::make_unique<VoucherToolForms>(*m_accounts, router, view, *m_dispatch);
    m_voucherTools->registerForms(router);
    m_voucherTools->registerPicker(*m_pickers, *m_records, view.SelectNewRow_From_ViewForms);
    m_accAutoSettings = std::make_unique<AccAutoSettingForms>(*m_accounts, *m_pickers, *m_records, router);
    m_accAutoSettings->registerForms(router);
    m_storeForms = std::make_unique<StoreForms>(*m_accounts, *m_records, rights, m_pickers.get(), mainForm);
    m_storeForms->registerForms(router);
    m_storeForms->setDecimalDigits([&view] { return int(view.SettingWorkStuff.RealNumber); });
    m_goodsForms = std::make_unique<GoodsForms>(*m_accounts, *m_records, rights, view.SelectTozinWorkFrom_ViewForms,
                                                m_pickers.get(), &m_storeForms->stock(), mainForm);
    m_goodsForms->setDecimalDigits([&view] { return int(view.SettingWorkStuff.RealNumber); });
    m_goodsForms->setWorkSettingsSaved([&view](int kind) {
        view.PRO_GetSettingWorkStuff(kind, view.environment().details().UserID);
        view.PRO_GetDayDate4Report(kind);
    });
    m_goodsForms->registerForms(router);
    registerKardex(router, view, rights);
    registerTransfers(router, forms, view);
    m_invoiceForms = std::make_unique<InvoiceForms>(view, *m_records);
    m_invoiceForms->setEntryHub(pro, rights, *m_accounts, forms, mainForm);
    m_invoiceForms->setPickers(*m_pickers);
    m_invoiceForms->registerForms(router);
    m_pricingForms = std::make_unique<PricingForms>(view, *m_accounts, *m_records, m_pickers.get(),
                                                    &m_storeForms->stock(), mainForm);
    m_pricingForms->registerForms(router);
    registerRepricing(router, view, rights);
    m_chequeForms = std::make_unique<ChequeForms>(*m_accounts, *m_records, m_pickers.get());
    m_chequeForms->setEntryServices(
        [&view](int kind, int user) {
            view.PRO_GetSettingWorkDoc(kind, user);
            return view.SettingWorkDoc;
        },
        [&view](qint64 voucher) { view.PRO_PrintOneDocMulti(0, int(voucher), 11, false, 1, false, false, QString()); });
    m_chequeForms->setCheckBookListPrint(checkBookListPrint(view));
    m_chequeForms->setPrints(chequePrints(view));
    m_chequeForms->registerForms(router);
    registerBills(router, view, rights, mainForm);
    registerCashSheets(router, view);
    registerCounter(router, view);
    registerChequeReports(router, view);
    registerStockCount(router, forms, view);
    registerProduction(router, view, rights);
    registerInvoiceList(router, view, rights);
    registerOpeningCheques(router, view);
    registerStoreReceipts(router, view, pro, rights);
    registerDetailCheques(router, view);
    registerChequeDueReports(router, view, rights);
    registerSeparation(router, view, pro, rights);
    registerProductionReports(router, view);
    registerCashSearch(router, view, rights);
    registerCars(router, pro);
    registerPaidChequeOperationDocument(router, view);
    registerChequeLists(router, view, rights);
    registerDetailReceivedCheques(router, view);
    registerInstallmentsAndPaidSummary(router, forms, view, rights);
    registerDetailPaidCheques(router, view);
    registerOrders(router);
    registerPaymentInstallment(router, view, pro);
    registerPaymentGroup(router, view, pro);
    registerPreInvoiceSettlement(router, view, mainForm);
}

// The goods and store kardex, printed through the hub's stock reports; a
// row's document and store paper print through the hub's print of its kind.
void SubsystemForms::registerKardex(Router &router, TForm_1View &view, RightsSource &rights)
{
    KardexFormServices kardex;
    kardex.env = &view.environment();
    kardex.rights = &rights;
    kardex.records = m_records.get();
    kardex.pickers = m_pickers.get();
    kardex.selectFlag = &view.SelectNewRow_From_ViewForms;
    kardex.editDocument = [this](int kind, quint32 idMain, quint32 rowId) {
        m_dispatch->editDocument(kind, idMain, 0, rowId);
    };
    kardex.editGoods = [this](quint32 id) { m_storeForms->stock().PRO_CreateEditStuff_From_WorkStuff(false, id); };
    kardex.realNumber = [&view] { return int(view.SettingWorkStuff.RealNumber); };
    kardex.reportDays = [&view] {
        const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
        return std::make_pair(days.StartDay4Report_WorkStuff, days.EndDay4Report_WorkStuff);
    };
    kardex.printKardex = [&view](const MemoryTable &rows, const QString &name, const QString &dates,
                                 const QString &costType, int printKind, bool design) {
        StockReportPrints(view.printing().routine())
            .printKardexForm(ReportTable::fromMemoryTable(rows), name, dates, costType, printKind, design);
    };
    kardex.printDocument = [this, &view](KardexRowActions::Print what, quint32 idMain, int kind, bool storePaper) {
        printKardexRow(view, what, idMain, kind, storePaper);
    };
    m_kardexForms = std::make_unique<KardexForms>(std::move(kardex));
    m_kardexForms->registerForms(router);
}

// The hub's prints of goods and production documents, with the user's
// price type for the production rows.
GoodsDocumentPrints SubsystemForms::goodsDocumentPrints(TForm_1View &view) const
{
    return GoodsDocumentPrints(view.printing().routine(), m_records->goods.Setting4_Stuff);
}

// The document (or its store paper) of a kardex row, by what the row is.
void SubsystemForms::printKardexRow(TForm_1View &view, KardexRowActions::Print what, quint32 idMain, int kind,
                                   bool storePaper) const
{
    switch (what) {
    case KardexRowActions::Print::WorkStuff:
        if (storePaper)
            goodsDocumentPrints(view).PRO_PrintStorePaper4WorkStuff(int(idMain), QString(), QString(), 0, false);
        else
            view.PRO_PrintOneWorkStuff(int(idMain), kind, 10, 11, 1, false, true, QString());
        break;
    case KardexRowActions::Print::MadeStuff:
        goodsDocumentPrints(view).PRO_PrintMainRow_MadeStuff(GoodsDocumentPrints::kProduction, int(idMain), false);
        break;
    case KardexRowActions::Print::MadeMaterials:
        goodsDocumentPrints(view).PRO_PrintRowSubRowMadeStuff4_PaperStore(0, int(idMain), 0, 0, false);
        break;
    case KardexRowActions::Print::StoreInpOut:
        view.printing().storeTransfer().PRO_PrintStoreInpOut(int(idMain), kind, false, true, QString());
        break;
    case KardexRowActions::Print::None:
        break;
    }
}

// The transfer lists and entry windows, printing through the hub's transfer
// print with the user's transfer settings.
void SubsystemForms::registerTransfers(Router &router, FormRegistry &forms, TForm_1View &view)
{
    TransferListServices s;
    s.env = &view.environment();
    s.prompts = &m_accounts->prompts();
    s.editDocument = [this](int kind, quint32 idMain, quint32 rowId) {
        m_dispatch->editDocument(kind, idMain, 0, rowId);
    };
    s.deleteDocument = [this](int kind, quint32 id, const QString &goods) {
        return m_dispatch->deleteDocument(kind, id, false, 1, true, goods);
    };
    s.printTransfer = [&view](quint32 idMain, bool design) {
        view.printing().storeTransfer().PRO_PrintStoreInpOut(int(idMain), StoreTransferPrint::kTransferKind, design,
                                                             true, QString());
    };
    TransferEntryServices entry;
    entry.env = &view.environment();
    entry.printTransfer = [&view](quint32 idMain) {
        view.printing().storeTransfer().PRO_PrintStoreInpOut(int(idMain), StoreTransferPrint::kTransferKind, false,
                                                             true, QString());
    };
    entry.records = m_records.get();
    entry.settings = [&view](int kind, int user) {
        view.PRO_GetSettingWorkStuff(kind, user);
        return view.SettingWorkStuff;
    };
    entry.selectFlag = &view.SelectNewRow_From_ViewForms;
    entry.chosenIds = &m_accounts->IDArray_4SelecedRow;
    entry.goodsPicker = [this](const StuffPickerShow &request, bool sharedGoods) {
        if (sharedGoods)
            m_pickers->PRO_Views_StuffNew(request);
        else
            m_pickers->PRO_Views_Stuff(request);
    };
    entry.editGoods = [this](bool create, quint32 id) {
        m_storeForms->stock().PRO_CreateEditStuff_From_WorkStuff(create, id);
    };
    entry.refreshList = [&forms] {
        auto *list = dynamic_cast<TForm_EdStore_InpOutStuff *>(forms.existingShared(u"TForm_EdStore_InpOutStuff"_s));
        if (list && list->isVisible())
            list->Bit_ViewClick();
    };
    m_transferForms = std::make_unique<TransferForms>(std::move(s), std::move(entry));
    m_transferForms->registerForms(router);
}

// The price change in open pre-invoices and orders, with the hub's goods
// picker and account lookup behind its filter boxes.
void SubsystemForms::registerRepricing(Router &router, TForm_1View &view, RightsSource &rights)
{
    router.registerForm(u"TForm_UpdateFeePerWorkStuff"_s, [this, &router, &view, &rights] {
        RepricingFormServices s;
        s.env = &view.environment();
        s.rights = &rights;
        s.prompts = &m_accounts->prompts();
        s.pickGoods = [this, &view](const QString &keyText) -> std::optional<RepricingFormServices::Picked> {
            StuffPickerShow request;
            request.Left_In = 10;
            request.Top_In = 50;
            request.VisableRow_4View = 1;
            request.keyText = keyText;
            view.SelectNewRow_From_ViewForms = false;
            m_pickers->PRO_Views_Stuff(request);
            if (!view.SelectNewRow_From_ViewForms)
                return std::nullopt;
            const TMain1Stuff &goods = m_records->goods.Main1Stuff;
            return RepricingFormServices::Picked{qint64(goods.IDStuff), goods.Nm4Stuff};
        };
        s.pickAccount = [this](int family, const QString &keyText) -> std::optional<RepricingFormServices::Picked> {
            AccountHub::PickRequest request;
            request.left = 10;
            request.top = 50;
            request.documentKind = family;
            request.keyText = keyText;
            m_accounts->PRO_Views_Acc(request);
            if (!m_accounts->SelectNewRow_From_ViewForms)
                return std::nullopt;
            const TMain1Acc &acc = m_accounts->record().Main1Acc;
            return RepricingFormServices::Picked{qint64(acc.IdAcc), acc.Nm4Acc};
        };
        s.editDocument = [this](int kind, qint64 idMain, qint64 rowId) {
            m_dispatch->editDocument(kind, quint32(idMain), 0, quint32(rowId));
        };
        s.printDocument = [&view](qint64 idMain, int kind) {
            view.PRO_PrintOneWorkStuff(int(idMain), kind, 10, 11, 1, false, true, QString());
        };
        s.editAccount = [this](qint64 account) {
            m_accounts->services().PRO_CreateEditAcc_From_WorkAcc(false, quint32(account));
        };
        s.route = [&router](int code, const QString &caption, qint64 objectId, const QString &from,
                            const QString &to) {
            router.PRO_ShowForm_FromOtherForm(nullptr, code, caption, int(objectId), from, to, true, true, 0,
                                              QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                              QString(), QString(), QString(), QString(), QString(), QString());
        };
        s.reportDays = [&view] {
            const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
            return std::make_pair(days.StartDay4Report_WorkStuff, days.EndDay4Report_WorkStuff);
        };
        return new TForm_UpdateFeePerWorkStuff(std::move(s));
    });
}

SubsystemForms::~SubsystemForms()
{
    // The hooks reach the pickers and records that go with this object.
    m_env.setDocumentContextHooks({});
}

// The bills of material, with the hub's goods picker, the bill picker and
// the hub's bill print (the parts definitions share it).
void SubsystemForms::registerBills(Router &router, TForm_1View &view, RightsSource &rights,
                                   QWidget *mainForm)
{
    BillFormServices s;
    bool *flag = &view.SelectNewRow_From_ViewForms;
    s.pickGoods = [this, flag](QWidget *form, const QString &date, qint64 store, const QString &keyText,
                               bool twin) -> std::optional<BillOfMaterialRows::PickedGoods> {
        StuffPickerShow r;
        r.Left_In = form ? form->x() : 0;
        r.Top_In = form ? form->y() + 100 : 0;
        r.SubStuff_4View = 1;
        r.StartLv_4View = 2;
        r.VisableRow_4View = 1;
        r.RemainStuff_4View = 2;
        r.Ts4AVGFloat_4View = 1;
        r.DateUse01_4View = twin ? date : QString();
        r.DateUse02_4View = date;
        r.keyText = keyText;
        *flag = false;
        if (twin) {
            r.IDStore_In = u","_s + QString::number(store) + u","_s;
            m_pickers->PRO_Views_StuffNew(r);
        } else {
            m_pickers->PRO_Views_Stuff(r);
        }
        if (!*flag)
            return std::nullopt;
        const GoodsRecords &g = m_records->goods;
        BillOfMaterialRows::PickedGoods picked;
        picked.id = g.Main1Stuff.IDStuff;
        picked.storeKey = g.Main1Stuff.StoreKeyNum;
        picked.shakhes = g.Main1Stuff.ShakhesStuff;
        picked.name = g.Main1Stuff.Nm4Stuff;
        picked.unitName = g.Details1Stuff.NameUnit01;
        picked.averageCost = Rounding::toRials(g.Details1Stuff.AvgFee, Rounding::Rule::HalfAwayFromZero);
        return picked.id > 0 ? std::optional(picked) : std::nullopt;
    };
    s.feeType = [this] { return int(m_records->goods.Setting4_Stuff.ID_TypeFee); };
    s.mayEdit = [&rights, &view] {
        quint32 kind = 67001;
        return rights.PRO_GetStatusOneCol_OfTableK(int(view.environment().details().UserID),
                                                   RightsColumn::PRO_ColName_4TsAccessUser(kind), 2)
               == 1;
    };
    s.editGoods = [this](bool create, quint32 id) {
        m_storeForms->stock().PRO_CreateEditStuff_From_WorkStuff(create, id);
    };
    s.route = routeWhenAvailable(router);
    s.printBill = [this, &view](quint32 id) {
        goodsDocumentPrints(view).PRO_PrintMainRow_Material4Stuff(int(id), false);
    };
    BillListServices list;
    list.printBill = [this, &view](quint32 id, bool design) {
        goodsDocumentPrints(view).PRO_PrintMainRow_Material4Stuff(int(id), design);
    };
    list.editBill = [this](quint32 id) { m_dispatch->editDocument(67001, id, 0, 0); };
    list.deleteBill = [this](quint32 id) { return m_dispatch->deleteDocument(67001, id, false, 1, true, QString()); };
    list.feeType = s.feeType;
    list.route = s.route;
    m_billForms = std::make_unique<BillOfMaterialForms>(view.environment(), std::move(s), std::move(list),
                                                        m_pickers.get(), *flag, mainForm);
    m_billForms->registerForms(router);
}

// The cash and bank sheets, which print their slip (PRO_PrintCashBankInpOut:
// no question, preview and copies as the user's settings of the kind say)
// and their voucher.
void SubsystemForms::registerCashSheets(Router &router, TForm_1View &view)
{
    m_cashForms = std::make_unique<CashForms>(*m_accounts, *m_records, m_pickers.get());
    m_cashForms->setServices(
        [&view](int kind, int user) {
            view.PRO_GetSettingWorkDoc(kind, user);
            return view.SettingWorkDoc;
        },
        [&view](qint64 sheet, const TSettingWorkDoc &settings) {
            view.printing().chequeDocuments().PRO_PrintCashBankInpOut(int(sheet), true, qint16(settings.ShowPreview),
                                                                      qint16(settings.PrintCount), 0, false);
        },
        [&view](qint64 voucher) { view.PRO_PrintOneDocMulti(0, int(voucher), 11, false, 1, false, false, QString()); });
    m_cashForms->registerForms(router);
}

// The booth and touch-group editors, with the goods picker for their links,
// and the shop scale form with the goods editor and kardex behind its menu.
void SubsystemForms::registerCounter(Router &router, TForm_1View &view)
{
    CounterFormServices s;
    s.env = &view.environment();
    s.prompts = &m_accounts->prompts();
    s.pickGoodsGroup = [this, &view](const QString &keyText) -> std::optional<CounterFormServices::Picked> {
        StuffPickerShow request;
        request.Left_In = 10;
        request.Top_In = 50;
        request.VisableRow_4View = 1;
        request.RemainStuff_4View = 2;
        request.keyText = keyText;
        view.SelectNewRow_From_ViewForms = false;
        m_pickers->PRO_Views_Stuff(request);
        if (!view.SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Stuff &goods = m_records->goods.Main1Stuff;
        return CounterFormServices::Picked{qint64(goods.IDStuff), goods.Nm4Stuff};
    };
    ScaleFormServices scale;
    scale.env = s.env;
    scale.prompts = s.prompts;
    scale.editGoods = [this](bool create, qint64 id) {
        m_storeForms->stock().PRO_CreateEditStuff_From_WorkStuff(create, quint32(id));
    };
    scale.route = [&router](int code, const QString &caption, qint64 id) {
        router.PRO_ShowForm_FromOtherForm(nullptr, code, caption, int(id), QString(), QString(), true, true, 0,
                                          QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                          QString(), QString(), QString(), QString(), QString(), QString());
    };
    CounterForms::registerForms(router, s, scale);
}

// The cheque reports and the due-date calculator, which prints a side
// through the hub's due-date sheet. The calculator's invoice pickers are not
// wired yet: its menu items for them do nothing until they are.
void SubsystemForms::registerChequeReports(Router &router, TForm_1View &view)
{
    router.registerForm(u"TForm_CheckRais"_s, [this, &view] {
        auto *form = new TForm_CheckRais(*m_accounts, m_records.get(), m_pickers.get());
        form->setPrint([&view](const MemoryTable &rows, const QString &baseDate, const QString &finalDate,
                               qint64 finalFee, const QString &accountName, bool design) {
            ChequeReportPrints(view.printing().routine())
                .PRO_PrintCheckRais(ReportTable::fromMemoryTable(rows), baseDate, finalDate, finalFee, accountName,
                                    design);
        });
        return form;
    });
}

// The store adjustments and their list: the store picker and the goods
// picker asked for goods groups, the hub's edit and delete dispatch, and the
// print of goods documents (PRO_PrintOneWorkStuff) through the hub's view.
void SubsystemForms::registerStockCount(Router &router, FormRegistry &forms, TForm_1View &view)
{
    StockCountServices s;
    s.env = &view.environment();
    s.settings = [&view](int kind, int user) {
        view.PRO_GetSettingWorkStuff(kind, user);
        return view.SettingWorkStuff;
    };
    s.pickStore = [this, &view](const QString &keyText) -> std::optional<StockCountServices::Picked> {
        view.SelectNewRow_From_ViewForms = false;
        m_pickers->PRO_View_Store(10, 50, 0, keyText);
        if (!view.SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Store &store = m_records->stores.Main1Store;
        return StockCountServices::Picked{store.KeyNum, store.Name, 0};
    };
    s.pickGroup = [this, &view](const QString &keyText) -> std::optional<StockCountServices::Picked> {
        StuffPickerShow request;
        request.SubStuff_4View = 2;
        request.VisableRow_4View = 1;
        request.Left_In = 10;
        request.Top_In = 50;
        request.keyText = keyText;
        view.SelectNewRow_From_ViewForms = false;
        m_pickers->PRO_Views_Stuff(request);
        if (!view.SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Stuff &group = m_records->goods.Main1Stuff;
        return StockCountServices::Picked{qint64(group.IDStuff), group.Nm4Stuff, int(group.Lv4Stuff)};
    };
    s.editGoods = [this](bool create, quint32 id) {
        m_storeForms->stock().PRO_CreateEditStuff_From_WorkStuff(create, id);
    };
    s.print = [&view](quint32 idMain) {
        view.PRO_PrintOneWorkStuff(int(idMain), 601701, 0, 11, 1, false, true, QString());
    };
    StockCountListServices list;
    list.env = &view.environment();
    list.prompts = &m_accounts->prompts();
    list.editDocument = [this](int kind, quint32 idMain, quint32 rowId) {
        m_dispatch->editDocument(kind, idMain, 0, rowId);
    };
    list.deleteDocument = [this](int kind, quint32 id, const QString &goods) {
        return m_dispatch->deleteDocument(kind, id, false, 1, true, goods);
    };
    list.print = [&view](quint32 idMain) {
        view.PRO_PrintOneWorkStuff(int(idMain), 601701, 10, 10, 1, false, true, QString());
    };
    s.refreshList = [&forms] {
        auto *shown = dynamic_cast<TForm_EdStore_MinussPluss *>(forms.existingShared(u"TForm_EdStore_MinussPluss"_s));
        if (shown && shown->isVisible())
            shown->Bit_ViewClick();
    };
    m_stockCountForms = std::make_unique<StockCountForms>(std::move(list), std::move(s));
    m_stockCountForms->registerForms(router);
}

// Production by bills of material and without one, and the made-goods list:
// the bill picker at average cost as of the production's date, the goods,
// cost-centre and project pickers, the goods editor and kardex, the edit of
// a stored production under the edit right and the final-voucher rule, the
// hub's edit and delete of a listed production, and the hub's production
// and material-issue prints.
void SubsystemForms::registerProduction(Router &router, TForm_1View &view, RightsSource &rights)
{
    MadeStuffFormServices s;
    bool *flag = &view.SelectNewRow_From_ViewForms;
    s.pickBill = [this, flag](QWidget *form, const QString &date, const QString &keyText) {
        return pickAnalysis(*flag, form, 67002, date, true, keyText);
    };
    s.pickGoods = [this, flag](QWidget *form, const QString &date,
                               const QString &keyText) -> std::optional<ConsumedRows::PickedGoods> {
        StuffPickerShow r;
        r.Left_In = form ? form->x() : 0;
        r.Top_In = form ? form->y() + 100 : 0;
        r.SubStuff_4View = 1;
        r.StartLv_4View = 2;
        r.VisableRow_4View = 1;
        r.RemainStuff_4View = 2;
        r.Ts4AVGFloat_4View = 1;
        r.DateUse02_4View = date;
        r.keyText = keyText;
        *flag = false;
        m_pickers->PRO_Views_Stuff(r);
        if (!*flag || m_records->goods.Main1Stuff.IDStuff == 0)
            return std::nullopt;
        const GoodsRecords &g = m_records->goods;
        return ConsumedRows::PickedGoods{qint64(g.Main1Stuff.IDStuff), qint64(g.Main1Stuff.ShakhesStuff),
                                         g.Main1Stuff.Nm4Stuff,        g.Details1Stuff.NameUnit01,
                                         double(g.Details1Stuff.AvgFee), qint64(g.Main1Stuff.StoreKeyNum)};
    };
    s.pickCentre = [this, flag](QWidget *form, int group) -> std::optional<MadeStuffRows::Centre> {
        *flag = false;
        m_pickers->PRO_Views_MainWorkCentral(form ? form->x() + 850 : 0, form ? form->y() + 70 : 0, group, 1, 0, 0, 1,
                                             0, 11);
        if (!*flag)
            return std::nullopt;
        const TMain1WorkCentral &c = m_records->detailAccounts.Main1WorkCentral;
        return MadeStuffRows::Centre{qint64(c.Id), qint64(c.CodeAcc), c.NameAcc, qint64(c.shakhes)};
    };
    s.mayEdit = [this](qint64 id) { return MadeStuffEditRule::mayEdit(m_madeForms->context(), id); };
    s.editGoods = [this](bool create, quint32 id) {
        m_storeForms->stock().PRO_CreateEditStuff_From_WorkStuff(create, id);
    };
    s.route = routeWhenAvailable(router);
    HubEnvironment *env = &view.environment();
    s.exportGrid = [env](QWidget *form, DBGridEh *grid, const QString &sheet, const QStringList &details) {
        ProductionGridExport::toXlsx(*env, form, grid, sheet, details);
    };
    s.print = [this, &view](int kind, quint32 id) {
        goodsDocumentPrints(view).PRO_PrintMainRow_MadeStuff(kind, int(id), false);
    };
    MadeListServices list;
    list.print = [this, &view](quint32 id, bool design) {
        goodsDocumentPrints(view).PRO_PrintMainRow_MadeStuff(GoodsDocumentPrints::kProduction, int(id), design);
    };
    list.printStorePaper = [this, &view](quint32 id) {
        goodsDocumentPrints(view).PRO_PrintRowSubRowMadeStuff4_PaperStore(0, int(id), 0, 0, false);
    };
    list.editDocument = [this](int kind, quint32 id) { m_dispatch->editDocument(kind, id, 0, 0); };
    list.deleteDocument = [this](quint32 id, const QString &goods) {
        return m_dispatch->deleteDocument(67002, id, false, 1, true, goods);
    };
    list.pickStuff = [this, flag](QWidget *form, MadeListServices::ChosenStuff &chosen) {
        *flag = false;
        m_pickers->PRO_View_MadeStuff(form ? form->x() : 0, form ? form->y() : 0, 67001, QString(), false);
        if (!*flag || !m_billForms)
            return false;
        const TMain1Material4Stuff &bill = m_billForms->chosenBill();
        chosen = {qint64(bill.Id_Stuff), qint64(bill.shakhes), bill.NameStuff};
        return chosen.id > 0;
    };
    list.route = s.route;
    m_madeForms = std::make_unique<MadeStuffForms>(view.environment(), std::move(s), std::move(list), &rights,
                                                   m_accounts.get());
    m_madeForms->registerForms(router);
}

// What the lists of goods documents reach through the hub: the edit,
// delete and copy of any document, the invoice print and store paper, the
// goods editor and the kardex and account reports.
WorkStuffListServices SubsystemForms::goodsListServices(Router &router, TForm_1View &view, RightsSource &rights,
                                                        const QString &listClass)
{
    WorkStuffListServices s;
    s.env = &view.environment();
    s.prompts = &m_accounts->prompts();
    s.rights = &rights;
    s.settings = [&view](int kind, int user) {
        view.PRO_GetSettingWorkStuff(kind, user);
        return view.SettingWorkStuff;
    };
    s.editDocument = [this](int kind, quint32 idMain, quint32 rowId) {
        m_dispatch->editDocument(kind, idMain, 0, rowId);
    };
    s.deleteDocument = [this](int kind, quint32 id, const QString &goods) {
        return m_dispatch->deleteDocument(kind, id, false, 1, true, goods);
    };
    s.printInvoice = [&view](quint32 idMain, int kind, int showRemain) {
        view.PRO_PrintOneWorkStuff(int(idMain), kind, showRemain, 11, 1, false, true, QString());
    };
    s.printStorePaper = [this, &view](quint32 idMain, int) {
        goodsDocumentPrints(view).PRO_PrintStorePaper4WorkStuff(int(idMain), QString(), QString(), 0, false);
    };
    s.fillCopyMenu = [this, &view, listClass](QMenu *menu, DataSet *source) {
        try {
            if (GoodsDocumentCopy *copy = m_invoiceForms->documentCopy())
                copy->PRO_Itme4PopupMenuCopy2WorkStuff(u"به عملیات  "_s, source, menu);
        } catch (const std::exception &e) {
            view.environment().reportError(&e, false, u"Building the copy menu failed"_s, listClass);
        }
    };
    s.editGoods = [this](quint32 id) { m_storeForms->stock().PRO_CreateEditStuff_From_WorkStuff(false, id); };
    s.route = [&router](int code, const QString &caption, quint32 id) {
        showFromList(router, code, caption, id, 0, QString(), QString(), QString());
    };
    return s;
}

// The invoice list, with the hub's edit, delete, copy and voucher print.
// The invoice print and the store paper go through the hub; the booth slips
// hook stays empty until that print exists.
void SubsystemForms::registerInvoiceList(Router &router, TForm_1View &view, RightsSource &rights)
{
    router.registerForm(TForm_Ed_WorkStuff::className(), [this, &router, &view, &rights] {
        WorkStuffListServices s = goodsListServices(router, view, rights, TForm_Ed_WorkStuff::className());
        s.printVoucher = [&view](quint32 voucher) {
            view.PRO_PrintOneDocMulti(0, int(voucher), 11, false, 1, false, false, QString());
        };
        s.printBarcode = [&router](quint32 goods) {
            showFromList(router, 67224, QString(), 0, -6661, u"Ed_IdStuff"_s, QString::number(goods),
                         u"BitBtn4Work2OtherForm"_s);
        };
        return new TForm_Ed_WorkStuff(std::move(s));
    });
}

// The received and paid cheques a fiscal period starts with, each one
// window kept by the router, with the user's document settings of its kind.
// Their sheet prints through the hub's opening-cheque sheet without its
// question, previewed or printed as the settings say.
void SubsystemForms::registerOpeningCheques(Router &router, TForm_1View &view)
{
    const auto settings = [&view](int kind, int user) {
        view.PRO_GetSettingWorkDoc(kind, user);
        return view.SettingWorkDoc;
    };
    const auto sheetPrint = [&view](int kind, bool design, const TSettingWorkDoc &s) {
        ChequeReportPrints(view.printing().routine())
            .PRO_PrintFirstCheckInp(kind, true, s.ShowPreview, s.PrintCount, design);
    };
    router.registerForm(u"TForm_FirstInpCheck"_s, [this, settings, sheetPrint] {
        auto *form = new TForm_FirstInpCheck(*m_accounts, *m_records);
        form->setSettingsReader(settings);
        form->setSheetPrint(sheetPrint);
        form->setPickers(m_pickers.get());
        return form;
    });
    router.registerForm(u"TForm_FirstOutCheck"_s, [this, settings, sheetPrint] {
        auto *form = new TForm_FirstOutCheck(*m_accounts, *m_records);
        form->setSettingsReader(settings);
        form->setSheetPrint(sheetPrint);
        form->setPickers(m_pickers.get());
        return form;
    });
}

// The store receipt and issue hosts (tabs of the invoice entry form) and
// their list, whose searched dates pass the shared date check.
void SubsystemForms::registerStoreReceipts(Router &router, TForm_1View &view, TForm_Pro &pro, RightsSource &rights)
{
    m_invoiceForms->registerStoreHosts(router);
    router.registerForm(TForm_EdWorkStore::className(), [this, &router, &view, &pro, &rights] {
        WorkStuffListServices s = goodsListServices(router, view, rights, TForm_EdWorkStore::className());
        s.dateCheck = [&pro](const QString &date) {
            return pro.PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
        };
        return new TForm_EdWorkStore(std::move(s));
    });
}

// The cheque forms of a company that keeps detail accounts; the router
// picks them instead of the plain ones by the company's option. The cheque
// books print their list and the cheque written on a leaf through the hub.
void SubsystemForms::registerDetailCheques(Router &router, TForm_1View &view)
{
    router.registerForm(u"TForm_CheckBookNew"_s, [this, &view] {
        auto *form = new TForm_CheckBookNew(*m_accounts, *m_records, m_pickers.get());
        form->setListPrint(checkBookListPrint(view));
        form->setChequePrint(chequePrints(view).chequeLeaf);
        return form;
    });
}

// The cheques of the day and the received cheques by status, which prints
// through the hub's grouped cheque list.
void SubsystemForms::registerChequeDueReports(Router &router, TForm_1View &view, RightsSource &rights)
{
    router.registerForm(TForm_ReportChekOnDay::className(), [this, &view, &rights] {
        return new TForm_ReportChekOnDay(view.environment(), *m_records, rights);
    });
    router.registerForm(TForm_ReportGroupInpCheck01::className(), [this, &view] {
        auto *form = new TForm_ReportGroupInpCheck01(*m_accounts, *m_records, m_pickers.get());
        form->setReportDays([&view] {
            const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
            return std::make_pair(days.StartDay4Report_InpCheck, days.EndDay4Report_InpCheck);
        });
        form->setPrint([&view](const MemoryTable &lines, const QString &title, const QString &range, bool design) {
            GroupChequePrint(view.printing().routine())
                .PRO_PrintReportGroupInpOutchek(TForm_ReportGroupInpCheck01::kFormCode,
                                                ReportTable::fromMemoryTable(lines), title, range, design);
        });
        return form;
    });
}

// The analysis picker (PRO_View_MadeStuff) for the kind; the chosen bill or
// parts definition, empty when none was chosen.
std::optional<MadeStuffRows::PickedBill> SubsystemForms::pickAnalysis(bool &flag, QWidget *form, int kind,
                                                                      const QString &date, bool atAverage,
                                                                      const QString &keyText)
{
    flag = false;
    m_pickers->PRO_View_MadeStuff(form ? form->x() : 0, form ? form->y() : 0, kind, date, atAverage, keyText);
    if (!flag || !m_billForms)
        return std::nullopt;
    const TMain1Material4Stuff &bill = m_billForms->chosenBill();
    return MadeStuffRows::PickedBill{qint64(bill.IdMain), qint64(bill.Id_Stuff), qint64(bill.shakhes),
                                     bill.NameStuff,      bill.NameUnit01,        double(bill.Fee),
                                     qint64(bill.StoreKeyNum)};
}

// The parts definitions share the bill forms and their picker; the
// separations of goods into parts use the hub's edit and delete and print
// through the hub's production print.
void SubsystemForms::registerSeparation(Router &router, TForm_1View &view, TForm_Pro &pro, RightsSource &rights)
{
    Q_UNUSED(pro)
    const auto mayEdit = [&rights, &view](quint32 kind) {
        return rights.PRO_GetStatusOneCol_OfTableK(int(view.environment().details().UserID),
                                                   RightsColumn::PRO_ColName_4TsAccessUser(kind), 2)
               == 1;
    };
    BillFormServices parts;
    parts.mayEdit = [mayEdit] { return mayEdit(67021); };
    BillListServices partsList;
    partsList.editBill = [this](quint32 id) { m_dispatch->editDocument(67021, id, 0, 0); };
    partsList.deleteBill = [this](quint32 id) {
        return m_dispatch->deleteDocument(67021, id, false, 1, true, QString());
    };
    m_billForms->registerPartsForms(router, std::move(parts), std::move(partsList));

    bool *flag = &view.SelectNewRow_From_ViewForms;
    MadeStuffFormServices separation;
    separation.pickBill = [this, flag](QWidget *form, const QString &, const QString &keyText) {
        return pickAnalysis(*flag, form, 67022, QString(), false, keyText);
    };
    separation.mayEdit = [mayEdit](qint64) { return mayEdit(67022); };
    separation.print = [this, &view](int kind, quint32 id) {
        goodsDocumentPrints(view).PRO_PrintMainRow_MadeStuff(kind, int(id), false);
    };
    MadeListServices separationList;
    separationList.print = [this, &view](quint32 id, bool design) {
        goodsDocumentPrints(view).PRO_PrintMainRow_MadeStuff(GoodsDocumentPrints::kSeparation, int(id), design);
    };
    separationList.deleteDocument = [this](quint32 id, const QString &goods) {
        return m_dispatch->deleteDocument(67022, id, false, 1, true, goods);
    };
    separationList.pickStuff = [this, flag](QWidget *form, MadeListServices::ChosenStuff &chosen) {
        const auto picked = pickAnalysis(*flag, form, 67021, QString(), false);
        if (!picked)
            return false;
        chosen = {picked->stuff, picked->shakhes, picked->name};
        return chosen.id > 0;
    };
    m_madeForms->registerSeparationForms(router, std::move(separation), std::move(separationList));
}

// The bill-of-material report and the cost of produced goods sold, with the
// hub's bill and store pickers, the document edit, the kardex and the hub's
// bill, production and material-issue prints.
void SubsystemForms::registerProductionReports(Router &router, TForm_1View &view)
{
    ProductionReportServices s;
    s.env = &view.environment();
    s.prompts = &m_accounts->prompts();
    s.reportDays = [&view] {
        const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
        return std::make_pair(days.StartDay4Report_WorkStuff, days.EndDay4Report_WorkStuff);
    };
    s.feeType = [this] { return int(m_records->goods.Setting4_Stuff.ID_TypeFee); };
    s.route = routeWhenAvailable(router);
    s.editDocument = [this](int kind, quint32 id) { m_dispatch->editDocument(kind, id, 0, 0); };
    s.printDocument = [this, &view](int kind, quint32 id) {
        if (kind == GoodsDocumentPrints::kBill)
            goodsDocumentPrints(view).PRO_PrintMainRow_Material4Stuff(int(id), false);
        else
            goodsDocumentPrints(view).PRO_PrintMainRow_MadeStuff(kind, int(id), false);
    };
    s.printStorePaper = [this, &view](quint32 id) {
        goodsDocumentPrints(view).PRO_PrintRowSubRowMadeStuff4_PaperStore(0, int(id), 0, 0, false);
    };
    bool *flag = &view.SelectNewRow_From_ViewForms;
    s.pickBill = [this, flag](QWidget *form, const QString &keyText, ProductionReportServices::Chosen &chosen) {
        *flag = false;
        m_pickers->PRO_View_MadeStuff(form ? form->x() : 0, form ? form->y() : 0, 67001, QString(), false, keyText);
        if (!*flag || !m_billForms)
            return false;
        const TMain1Material4Stuff &bill = m_billForms->chosenBill();
        chosen = {qint64(bill.Id_Stuff), qint64(bill.shakhes), bill.NameStuff};
        return chosen.id > 0;
    };
    s.pickStore = [this, flag](QWidget *form, const QString &keyText, ProductionReportServices::Chosen &chosen) {
        *flag = false;
        m_pickers->PRO_View_Store(form ? form->x() + 10 : 0, form ? form->y() + 60 : 0, 0, keyText);
        if (!*flag)
            return false;
        const TMain1Store &store = m_records->stores.Main1Store;
        chosen = {qint64(store.KeyNum), qint64(store.KeyNum), store.Name};
        return true;
    };
    router.registerForm(u"TForm_ReportMaterialStuff"_s, [s] { return new TForm_ReportMaterialStuff(s); });
    router.registerForm(u"TForm_ReportMadeStuffGroupFullWork"_s,
                        [s] { return new TForm_ReportMadeStuffGroupFullWork(s); });
}

// The search of cash and bank lines by day, in both company modes: edit and
// delete go through the hub's dispatch, the averaging through the due-date
// chain, the sheet print through the hub's slip (no question, preview, one
// copy).
void SubsystemForms::registerCashSearch(Router &router, TForm_1View &view, RightsSource &rights)
{
    const auto services = [this, &view, &rights] {
        CashSearchServices s;
        s.accounts = m_accounts.get();
        s.records = m_records.get();
        s.rights = &rights;
        s.editLine = [this](int kind, quint32 line) { m_dispatch->editDocument(kind, line, 0, 0); };
        s.deleteLine = [this](int kind, int line) { return m_dispatch->deleteChequeCashBank(kind, line, 0, 0); };
        s.printSheet = [&view](quint32 sheet) {
            view.printing().chequeDocuments().PRO_PrintCashBankInpOut(int(sheet), true, 11, 1, 0, false);
        };
        s.averageSelected = [this](int side, DBGridEh *grid) {
            m_pickers->dueDates.PRO_RaisSelected(
                side, grid, {u"Fee"_s, QString(), u"WorkDate"_s, u"InpUnit_Code"_s, u"ID_Input"_s, QString(), u"id"_s});
        };
        return s;
    };
    router.registerForm(u"TForm_Edit4CashOrBank"_s, [services] { return new TForm_Edit4CashOrBank(services()); });
    router.registerForm(u"TForm_Edit4CashOrBankNew"_s, [services] { return new TForm_Edit4CashOrBankNew(services()); });
}

// The car types, brands and cars for sale, with the date test of the car
// record.
void SubsystemForms::registerCars(Router &router, TForm_Pro &pro)
{
    CounterFormServices s;
    s.env = &m_env;
    s.prompts = &m_accounts->prompts();
    s.dateCheck = [&pro](const QString &date) {
        return pro.PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
    };
    CarForms::registerForms(router, s);
}

// The paid-cheque operation document of the detail-account mode, which
// prints its operation sheet.
void SubsystemForms::registerPaidChequeOperationDocument(Router &router, TForm_1View &view)
{
    router.registerForm(u"TForm_WorkOutChekNew"_s, [this, &view] {
        auto *form = new TForm_WorkOutChekNew(*m_accounts, *m_records, m_pickers.get());
        form->setPrint(chequePrints(view).operationSheet);
        return form;
    });
}

// The received and paid cheque lists of both company modes (the router picks
// the variant by the company's option): edit and delete through the hub's
// dispatch, the averaging through the due-date chain, F6 through the side's
// operation panel, whose saved operations print their sheets; the list
// prints through the hub's cheque list, a line its last operation's sheet
// (or its own document's receipt sheet) and its cheque leaf.
void SubsystemForms::registerChequeLists(Router &router, TForm_1View &view, RightsSource &rights)
{
    ChequePanelServices panel;
    panel.accounts = m_accounts.get();
    panel.records = m_records.get();
    panel.pickers = m_pickers.get();
    panel.rights = &rights;
    panel.printSheet = chosenOperationSheet(view);
    const auto services = [this, &view, panel](bool received) {
        ChequeListServices s;
        s.operationPanel = [panel, received](bool detail, QWidget *parent) -> ChequeListOperationPanel * {
            if (received)
                return new ReceivedChequeOperationPanel(panel, detail, parent);
            return new PaidChequeOperationPanel(panel, detail, parent);
        };
        s.accounts = m_accounts.get();
        s.records = m_records.get();
        s.pickers = m_pickers.get();
        s.reportDays = [&view, received] {
            const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
            return received ? std::make_pair(days.StartDay4Report_InpCheck, days.EndDay4Report_InpCheck)
                            : std::make_pair(days.StartDay4Report_OutCheck, days.EndDay4Report_OutCheck);
        };
        s.editDocument = [this](int kind, quint32 id) { m_dispatch->editDocument(kind, id, 0, 0); };
        s.deleteDocument = [this](int kind, quint32 id) {
            return m_dispatch->deleteChequeCashBank(kind, int(id), 0, 0);
        };
        s.printList = [&view](int side, const MemoryTable &rows, const QString &title, const QString &range,
                              bool design) {
            ChequeReportPrints(view.printing().routine())
                .PRO_PrintReportInpOutchek(side, ReportTable::fromMemoryTable(rows), title, range, design);
        };
        s.averageSelected = [this](int side, DBGridEh *grid) {
            m_pickers->dueDates.PRO_RaisSelected(
                side, grid, {u"Fee"_s, QString(), u"WorkDate"_s, u"InpUnit_Code"_s, u"ID_Input"_s, QString(), u"id"_s});
        };
        s.printOperation = chosenOperationSheet(view);
        s.printChequeDocument = [&view](qint64 header) {
            view.printing().chequeDocuments().PRO_PrintOneChekLv01(int(header), true, 11, 1, 0, false);
        };
        s.printLeaf = chequePrints(view).chequeLeaf;
        return s;
    };
    router.registerForm(TForm_ReportInpChek::className(), [services] { return new TForm_ReportInpChek(services(true)); });
    router.registerForm(TForm_ReportInpChekTafsili::className(),
                        [services] { return new TForm_ReportInpChekTafsili(services(true)); });
    router.registerForm(TForm_ReportOutChek::className(), [services] { return new TForm_ReportOutChek(services(false)); });
    router.registerForm(TForm_ReportOutChekTafsili::className(),
                        [services] { return new TForm_ReportOutChekTafsili(services(false)); });
}

// The received-cheque window of the detail-account mode, which the hub's
// opener numbers (form code 3 when the company keeps detail accounts), with
// its voucher and receipt-sheet prints.
void SubsystemForms::registerDetailReceivedCheques(Router &router, TForm_1View &view)
{
    router.registerForm(u"TForm_BasicInpCheckNew"_s, [this, &view] {
        auto *form = new TForm_BasicInpCheckNew(*m_accounts, *m_records);
        form->setSettingsReader([&view](int kind, int user) {
            view.PRO_GetSettingWorkDoc(kind, user);
            return view.SettingWorkDoc;
        });
        form->setVoucherPrint(
            [&view](qint64 voucher) { view.PRO_PrintOneDocMulti(0, int(voucher), 11, false, 1, false, false, QString()); });
        form->setReceiptPrint(chequePrints(view).receipt);
        form->setPickers(m_pickers.get());
        return form;
    });
}

// The installment list: the lines of both sides under their cheque rights,
// paid through the group payment dialog, which is found by its class name
// once the payments side registers it; the averaging through the due-date
// chain. The paid cheques by receiver print through the hub's grouped
// cheque list.
void SubsystemForms::registerInstallmentsAndPaidSummary(Router &router, FormRegistry &forms, TForm_1View &view,
                                          RightsSource &rights)
{
    router.registerForm(TForm_ReportInstallment::className(), [this, &forms, &view, &rights] {
        InstallmentListServices s;
        s.accounts = m_accounts.get();
        s.records = m_records.get();
        s.rights = &rights;
        s.reportDays = [&view] {
            const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
            return std::make_pair(days.StartDay4Report_OutCheck, days.EndDay4Report_OutCheck);
        };
        s.payInstallment = [this, &forms](InstallmentPaymentHandOver &handOver) {
            GroupPaymentLink::pay(&forms, handOver, ServicePrompts::of(m_env.pro()));
        };
        s.averageSelected = [this](int side, DBGridEh *grid) {
            m_pickers->dueDates.PRO_RaisSelected(
                side, grid, {u"Fee"_s, QString(), u"WorkDate"_s, u"InpUnit_Code"_s, u"ID_Input"_s, QString(), u"id"_s});
        };
        return new TForm_ReportInstallment(std::move(s));
    });
    router.registerForm(TForm_ReportGroupOutCheck01::className(), [this, &view] {
        auto *form = new TForm_ReportGroupOutCheck01(*m_accounts, *m_records, m_pickers.get());
        form->setReportDays([&view] {
            const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
            return std::make_pair(days.StartDay4Report_OutCheck, days.EndDay4Report_OutCheck);
        });
        form->setPrint([&view](const MemoryTable &lines, const QString &title, const QString &range, bool design) {
            GroupChequePrint(view.printing().routine())
                .PRO_PrintReportGroupInpOutchek(TForm_ReportGroupOutCheck01::kFormCode,
                                                ReportTable::fromMemoryTable(lines), title, range, design);
        });
        return form;
    });
}

// The paid-cheque window of the detail-account mode, which the hub's opener
// numbers (form code 2 when the company keeps detail accounts), with its
// receipt sheet and the leaves of its cheques.
void SubsystemForms::registerDetailPaidCheques(Router &router, TForm_1View &view)
{
    router.registerForm(u"TForm_BasicOutCheckNew"_s, [this, &view] {
        auto *form = new TForm_BasicOutCheckNew(*m_accounts, *m_records);
        form->setSettingsReader([&view](int kind, int user) {
            view.PRO_GetSettingWorkDoc(kind, user);
            return view.SettingWorkDoc;
        });
        const ChequeForms::Prints prints = chequePrints(view);
        form->setReceiptPrint(prints.receipt);
        form->setChequePrint(prints.documentLeaves);
        form->setPickers(m_pickers.get());
        return form;
    });
}

// The purchase orders "روباری" (form code 73): their tab host and the order
// forms of its tabs, over the invoice forms' services. The order print is
// the print subsystem's, reached through the hub.
void SubsystemForms::registerOrders(Router &router)
{
    m_invoiceForms->registerOrderForms(router);
}

namespace {

// The payment dialogs' boxes, their errors reported through the hub.
ServicePrompts paymentPrompts(HubEnvironment &env, TForm_Pro &pro)
{
    ServicePrompts prompts = ServicePrompts::of(pro);
    prompts.reportError = [&env](const std::exception *error, bool showBox, const QString &english,
                                 const QString &where) { env.reportError(error, showBox, english, where); };
    return prompts;
}

} // namespace

// The invoice settlement the plain-account invoice save opens (one instance
// for the run): its save runs in the hub's document context with the
// fiscal-period date test, the credit-limit question of the account record
// and the user's automatic accounts; Ctrl+P reaches the card-terminal
// services the program installed.
void SubsystemForms::registerPaymentInstallment(Router &router, TForm_1View &view, TForm_Pro &pro)
{
    router.registerForm(TForm_PaymentInstallment::className(), [this, &view, &pro] {
        HubEnvironment &env = m_env;
        PaymentInstallmentServices s;
        s.contextMaker = [&env] { return HubDocumentContext::make(env); };
        s.dates = &pro;
        s.prompts = paymentPrompts(env, pro);
        s.hooks.accAuto = [&env](int unit) -> qint64 {
            std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(env);
            return ctx ? qint64(AccAutoLookup(*ctx).PRO_GetAccAuto(0, 0, quint32(unit), env.details().UserID, true))
                       : 0;
        };
        s.hooks.creditCheck = [this](qint64 account, int kind, qint64 fee, qint64 withDoc, qint64 cheques) {
            AccountRecord &record = m_accounts->record();
            record.PRO_Get_1AccAndDetails_Of_MainAcc(int(account), 0, 0, 0, 0, 2, 0);
            return record.PRO_Ts4GoToNextWork_WithRemainAcc(int(account), kind, fee, withDoc, cheques);
        };
        s.saveDoc4Work = [&view, &env](int kind) {
            view.PRO_GetSettingWorkStuff(kind, env.details().UserID);
            return int(view.SettingWorkStuff.SaveDoc4Work);
        };
        s.terminals = CardTerminalServices::installed();
        s.accAutoList = [&env] {
            DataSet list;
            std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(env);
            if (!ctx)
                return list;
            AccAutoLookup(*ctx).PRO_ViewAccAuto(0, 0, quint32(env.details().UserID), list);
            list.Open();
            return list;
        };
        s.exportGrid = [&env](DBGridEh *grid, const QString &sheet, const QString &line1, const QString &line2) {
            const GridExportContext context{env.sqlDetails().IDUnit_Co, env.details().NameComany,
                                            env.details().Tarikh_Main, env.details().Folder4Export};
            GridExporter exporter(context, grid->window());
            try {
                exporter.exportFormattedXlsx(*grid->dataModel(), grid->dataModel()->columns(), sheet, line1, line2,
                                             true);
            } catch (const GridExportError &e) {
                env.reportError(&e, true, u"Exporting the installment rows failed"_s, u"PaymentInstallment"_s);
            }
        };
        return new PaymentInstallmentDialog(*m_accounts, std::move(s));
    });
}

// The group payment both the invoice save and the installment list open (one
// instance for the run): its loads and its save run in the hub's document
// context with the fiscal-period date test, the user's automatic accounts
// and the invoice settings; its detail accounts come from the hub's
// detail-account picker. A new cheque line's holder is the user's automatic
// account of the cheque kind, with its detail account where the company
// keeps detail accounts; the card terminals are the installed ones.
void SubsystemForms::registerPaymentGroup(Router &router, TForm_1View &view, TForm_Pro &pro)
{
    router.registerForm(TForm_PaymentGroupAllInpOut::className(), [this, &view, &pro] {
        HubEnvironment &env = m_env;
        PaymentGroupServices s;
        s.contextMaker = [&env] { return HubDocumentContext::make(env); };
        s.dates = &pro;
        s.prompts = paymentPrompts(env, pro);
        s.accAuto = [&env](int unit) {
            std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(env);
            const TAppDetail &d = env.details();
            return ctx ? GroupAutoAccounts::read(*ctx, unit, d.UserID, d.Employer2_Ts4UseTafsili == kDetailAccounts)
                       : GroupPaymentLoader::AutoAccount{};
        };
        s.saveDoc4Work = [&view, &env](int kind) {
            view.PRO_GetSettingWorkStuff(kind, env.details().UserID);
            return int(view.SettingWorkStuff.SaveDoc4Work);
        };
        HubPickers *pickers = m_pickers.get();
        HubRecords *records = m_records.get();
        AccountHub *accounts = m_accounts.get();
        s.pickDetail = [pickers, records, accounts](QPoint place, qint64 account,
                                                    const QString &keyText) -> std::optional<GroupLinePicks::Detail> {
            // The detail accounts of the groups the line's account names.
            pickers->PRO_Views_MainTafsili(place.x(), place.y(), u","_s + QString::number(account) + u","_s, 1, 0, 0,
                                           1, 0, 11, 0, 0, QString(), 0, keyText);
            if (!accounts->SelectNewRow_From_ViewForms)
                return std::nullopt;
            const TMain1Tafsili &chosen = records->detailAccounts.Main1Tafsili;
            return GroupLinePicks::Detail{qint64(chosen.IdAcc), chosen.Nm4Acc};
        };
        s.exportGrid = [&env](DBGridEh *grid, const QString &sheet, const QString &line1, const QString &line2) {
            const GridExportContext context{env.sqlDetails().IDUnit_Co, env.details().NameComany,
                                            env.details().Tarikh_Main, env.details().Folder4Export};
            GridExporter exporter(context, grid->window());
            try {
                exporter.exportFormattedXlsx(*grid->dataModel(), grid->dataModel()->columns(), sheet, line1, line2,
                                             true);
            } catch (const GridExportError &e) {
                env.reportError(&e, true, u"Exporting the installment plan failed"_s, u"PaymentGroupAllInpOut"_s);
            }
        };
        s.terminals = CardTerminalServices::installed();
        return new PaymentGroupDialog(*m_accounts, std::move(s));
    });
}

// The settlement of sale pre-invoices at the counter (form code 6001), with
// its pre-invoice picker made on first use and kept. Its save runs in a
// document context of its own over the company connection; its two prints
// belong to the print subsystem and are reached through the hub.
void SubsystemForms::registerPreInvoiceSettlement(Router &router, TForm_1View &view, QWidget *mainForm)
{
    m_pickers->TForm_1GridMainStufInPayment.showModal = [this, mainForm](const PaymentPickerShow &request) {
        if (!m_preInvoicePicker)
            m_preInvoicePicker = new TForm_1GridMainStufInPayment(*m_accounts, m_records->documents, mainForm, mainForm);
        m_preInvoicePicker->showFor(request);
    };
    m_pickers->TForm_1GridMainStufInPayment.closeIfShowing = [this] {
        if (m_preInvoicePicker && m_preInvoicePicker->isVisible())
            m_preInvoicePicker->reject();
    };
    router.registerForm(TForm_PaymentAheadFactore::className(), [this, &view]() -> QWidget * {
        HubEnvironment &env = m_env;
        std::shared_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(env);
        if (!ctx)
            return nullptr;
        PreInvoicePaymentServices s(*ctx);
        s.keep = ctx;
        s.accAuto = [c = ctx.get(), &env](int unit) {
            return AccAutoLookup(*c).PRO_GetAccAuto(0, 0, quint32(unit), env.details().UserID, true);
        };
        s.picker = [this](int left, int top, const QString &start, const QString &end, int kind, int work) {
            m_pickers->PRO_Views_SaleInPayment(left, top, start, end, kind, work);
        };
        s.chosen = [this]() -> const TMain1WorkStuff * {
            return m_accounts->SelectNewRow_From_ViewForms ? &m_records->documents.Main1WorkStuff : nullptr;
        };
        s.printPayment = [&view](quint32 id, quint32 invoice, bool one) {
            view.PRO_PrintPaymentSaleStuff(id, invoice, one);
        };
        s.printAward = [&view](quint32 id, bool noAnswer, bool design) { view.PRO_PrintAwardSale(id, noAnswer, design); };
        return new TForm_PaymentAheadFactore(std::move(s));
    });
}
