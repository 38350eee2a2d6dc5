/*
 * Builds the invoice subsystem's forms on top of the hub. The constructor makes the invoice and
 * pricing form sets and then registers the rest with the router. Most of the factories here run
 * later, when a form is asked for: they fill a services struct with hub pointers and lambdas and
 * move it into the new form. Pickers answer through a selection flag and a shared hub record
 * rather than a return value, so both have to be read right after the call. The lambdas hold this
 * module and the hub's objects by pointer or reference, so these must outlive the forms.
 */
#include "invoices/InvoicesModule.h"

#include "invoices/InvoiceForms.h"
#include "invoices/counter/CarForms.h"
#include "invoices/counter/CounterForms.h"
#include "invoices/list/TForm_EdWorkStore.h"
#include "invoices/list/TForm_Ed_WorkStuff.h"
#include "invoices/payment/TForm_1GridMainStufInPayment.h"
#include "invoices/payment/TForm_PaymentAheadFactore.h"
#include "invoices/pricing/PricingForms.h"
#include "invoices/repricing/TForm_UpdateFeePerWorkStuff.h"
#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/GoodsDocumentCopy.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/pickers/HubPickers.h"
#include "hub/pickers/PickerShowRecords.h"
#include "hub/printing/PrintHub.h"
#include "hub/records/HubRecords.h"
#include "hub/router/Router.h"
#include "hub/stock/StockServices.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

using namespace Qt::Literals::StringLiterals;

// The hub's parts and the stock services are borrowed, not owned; only the two form sets belong to
// the module.
InvoicesModule::InvoicesModule(HubBundle &hub, StockServices &stock)
    : m_env(hub.env), m_accounts(&hub.accounts), m_records(&hub.records), m_pickers(&hub.pickers),
      m_dispatch(&hub.dispatch), m_stock(stock)
{
    Router &router = hub.router;
    FormRegistry &forms = hub.forms;
    TForm_1View &view = hub.view;
    RightsSource &rights = hub.rights;
    TForm_Pro &pro = hub.pro;
    QWidget *mainForm = hub.mainForm;
    // Made before the register calls below, since registerStoreReceipts and registerOrders call
    // into it at once and the copy menus of the lists use it later.
    m_invoiceForms = std::make_unique<InvoiceForms>(view, *m_records);
    m_invoiceForms->setEntryHub(pro, rights, *m_accounts, forms, mainForm);
    m_invoiceForms->setPickers(*m_pickers);
    m_invoiceForms->registerForms(router);
    m_pricingForms = std::make_unique<PricingForms>(view, *m_accounts, *m_records, m_pickers, &m_stock, mainForm);
    m_pricingForms->registerForms(router);
    registerRepricing(router, view, rights);
    registerCounter(router, view);
    registerInvoiceList(router, view, rights);
    registerStoreReceipts(router, view, pro, rights);
    registerCars(router, pro);
    registerOrders(router);
    registerPreInvoiceSettlement(router, view, mainForm);
}

SheetSaleInvoice::Save InvoicesModule::sheetInvoiceSave()
{
    // The function holds a bare pointer to the invoice forms, so it must not be called once the
    // module is gone.
    InvoiceForms *forms = m_invoiceForms.get();
    return [forms](const SheetSaleInvoice &invoice) { return forms->saveSheetInvoice(invoice); };
}

void InvoicesModule::setPhoneBookAvailable(bool available)
{
    m_invoiceForms->setPhoneBookAvailable(available);
}

// Defined here because the header only declares InvoiceForms and PricingForms, and unique_ptr
// needs the complete types to delete them.
InvoicesModule::~InvoicesModule() = default;

// The price change in open pre-invoices and orders, with the hub's goods
// picker and account lookup behind its filter boxes.
void InvoicesModule::registerRepricing(Router &router, TForm_1View &view, RightsSource &rights)
{
    // Router, view and rights are reference parameters, so capturing them by reference binds to
    // the hub's own objects and stays valid after this method has returned. The services are built
    // anew for each form the factory makes.
    router.registerForm(u"TForm_UpdateFeePerWorkStuff"_s, [this, &router, &view, &rights] {
        RepricingFormServices s;
        s.env = &view.environment();
        s.rights = &rights;
        s.prompts = &m_accounts->prompts();
        // Shows the goods picker started with the typed text and answers the id and name of the
        // chosen goods, or nothing when the user chose none.
        s.pickGoods = [this, &view](const QString &keyText) -> std::optional<RepricingFormServices::Picked> {
            StuffPickerShow request;
            request.Left_In = 10;
            request.Top_In = 50;
            request.VisableRow_4View = 1;
            request.keyText = keyText;
            // Cleared before the picker is shown, or a choice left from an earlier picker would
            // pass for this one.
            view.SelectNewRow_From_ViewForms = false;
            m_pickers->PRO_Views_Stuff(request);
            if (!view.SelectNewRow_From_ViewForms)
                return std::nullopt;
            // The picker leaves its choice in the hub's shared goods record, which the next pick
            // may overwrite, so id and name are taken out at once.
            const TMain1Stuff &goods = m_records->goods.Main1Stuff;
            return RepricingFormServices::Picked{qint64(goods.IDStuff), goods.Nm4Stuff};
        };
        // Works like the goods pick, but the flag and the chosen record are those of the account
        // hub, not of the view, and the family goes in as the document kind.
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
        // The form keeps its ids in 64 bits while the hub takes 32, so the casts here and in the
        // callbacks below rely on ids that fit.
        s.editDocument = [this](int kind, qint64 idMain, qint64 rowId) {
            m_dispatch->editDocument(kind, quint32(idMain), 0, quint32(rowId));
        };
        s.printDocument = [&view](qint64 idMain, int kind) {
            view.PRO_PrintOneWorkStuff(int(idMain), kind, 10, 11, 1, false, true, QString());
        };
        s.editAccount = [this](qint64 account) {
            m_accounts->services().PRO_CreateEditAcc_From_WorkAcc(false, quint32(account));
        };
        // Opens another form by its code, handing it the object to work on and the two ends of a
        // date range as text.
        s.route = [&router](int code, const QString &caption, qint64 objectId, const QString &from,
                            const QString &to) {
            FormRequest request;
            request.ID_Form4Show = code;
            request.FormCaption = caption;
            request.IDObject_4Work = int(objectId);
            request.StartDate_4Work = from;
            request.EndDate_4Work = to;
            router.show(request);
        };
        // Asks the view at each call rather than once when the form is made; make_pair copies the
        // two days, so no reference into the view's settings gets out.
        s.reportDays = [&view] {
            const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
            return std::make_pair(days.StartDay4Report_WorkStuff, days.EndDay4Report_WorkStuff);
        };
        return new TForm_UpdateFeePerWorkStuff(std::move(s));
    });
}

// The booth and touch-group editors, with the goods picker for their links,
// and the shop scale form with the goods editor and kardex behind its menu.
void InvoicesModule::registerCounter(Router &router, TForm_1View &view)
{
    // Unlike in the repricing factory, these services are filled once, at registration, and handed
    // to registerForms, so what they capture has to last as long as the forms can be opened.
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
        // The same protocol as in the repricing form: clear the flag, show the picker, test the
        // flag, then read the shared goods record.
        view.SelectNewRow_From_ViewForms = false;
        m_pickers->PRO_Views_Stuff(request);
        if (!view.SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Stuff &goods = m_records->goods.Main1Stuff;
        return CounterFormServices::Picked{qint64(goods.IDStuff), goods.Nm4Stuff};
    };
    ScaleFormServices scale;
    // The scale form shares the environment and the prompts set above, so those two must be filled
    // in before this point.
    scale.env = s.env;
    scale.prompts = s.prompts;
    // Here the form itself says whether goods are created or edited; the callback of the document
    // lists passes false and so only edits.
    scale.editGoods = [this](bool create, qint64 id) {
        m_stock.PRO_CreateEditStuff_From_WorkStuff(create, quint32(id));
    };
    scale.route = [&router](int code, const QString &caption, qint64 id) {
        FormRequest request;
        request.ID_Form4Show = code;
        request.FormCaption = caption;
        request.IDObject_4Work = int(id);
        router.show(request);
    };
    CounterForms::registerForms(router, s, scale);
}

// What the lists of goods documents reach through the hub: the edit,
// delete and copy of any document, the invoice print and store paper, the
// goods editor and the kardex and account reports.
WorkStuffListServices InvoicesModule::goodsListServices(Router &router, TForm_1View &view, RightsSource &rights,
                                                        const QString &listClass)
{
    // Fills what both document lists have in common. The factories that call this add their own
    // callbacks to the result, such as the voucher print or the date check, before they move it
    // into the form.
    WorkStuffListServices s;
    s.env = &view.environment();
    s.prompts = &m_accounts->prompts();
    s.rights = &rights;
    // Loads the settings of the kind and user into the view's shared record and answers a copy of
    // it. The record itself stays loaded with the kind asked for last, which matters to code that
    // reads it from the view afterwards.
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
    // The caller's showRemain goes where the repricing form's print passes a fixed 10; the other
    // arguments are the same in both.
    s.printInvoice = [&view](quint32 idMain, int kind, int showRemain) {
        view.PRO_PrintOneWorkStuff(int(idMain), kind, showRemain, 11, 1, false, true, QString());
    };
    // The second argument is left unnamed because the store paper is printed from the header id
    // alone.
    s.printStorePaper = [this, &view](quint32 idMain, int) {
        view.printing()
            .goodsDocuments(m_records->goods.Setting4_Stuff)
            .PRO_PrintStorePaper4WorkStuff(int(idMain), QString(), QString(), 0, false);
    };
    // The class name is captured by value: the lambda outlives this call, and the string behind
    // the reference parameter may be gone by the time a menu is built.
    s.fillCopyMenu = [this, &view, listClass](QMenu *menu, DataSet *source) {
        // A failure while the menu is built is reported under the list's class name and ends here,
        // so it doesn't travel on into the list that asked for the menu. When documentCopy answers
        // null, nothing is added to the menu.
        try {
            if (GoodsDocumentCopy *copy = m_invoiceForms->documentCopy())
                copy->PRO_Itme4PopupMenuCopy2WorkStuff(u"به عملیات  "_s, source, menu);
        } catch (const std::exception &e) {
            view.environment().reportError(&e, false, u"Building the copy menu failed"_s, listClass);
        }
    };
    s.editGoods = [this](quint32 id) { m_stock.PRO_CreateEditStuff_From_WorkStuff(false, id); };
    s.route = [&router](int code, const QString &caption, quint32 id) {
        router.show(FormRequest::fromList(code, caption, id));
    };
    return s;
}

// The invoice list, with the hub's edit, delete, copy and voucher print.
// The invoice print, the store paper and the booth slips go through the hub.
void InvoicesModule::registerInvoiceList(Router &router, TForm_1View &view, RightsSource &rights)
{
    router.registerForm(TForm_Ed_WorkStuff::className(), [this, &router, &view, &rights] {
        // Starts from the common services and adds the three prints that only this list gets.
        WorkStuffListServices s = goodsListServices(router, view, rights, TForm_Ed_WorkStuff::className());
        s.printVoucher = [&view](quint32 voucher) {
            view.PRO_PrintOneDocMulti(0, int(voucher), 11, false, 1, false, false, QString());
        };
        // The goods number travels as text together with the names Ed_IdStuff and
        // BitBtn4Work2OtherForm. The compiler checks neither name, so renaming a control means
        // searching for its string as well.
        s.printBarcode = [&router](quint32 goods) {
            router.show(FormRequest::fromList(67224, QString(), 0, -6661, u"Ed_IdStuff"_s, QString::number(goods),
                                              u"BitBtn4Work2OtherForm"_s));
        };
        // The list's settings of the kind are loaded into the hub's record,
        // which the booth slips read.
        s.printBoothSlips = [&view](quint32 idMain) {
            constexpr quint16 kPreview = 11;
            view.PRO_PrintPayment4Booth(int(idMain), kPreview, false);
        };
        return new TForm_Ed_WorkStuff(std::move(s));
    });
}

// The store receipt and issue hosts (tabs of the invoice entry form) and
// their list, whose searched dates pass the shared date check.
void InvoicesModule::registerStoreReceipts(Router &router, TForm_1View &view, TForm_Pro &pro, RightsSource &rights)
{
    // Runs during construction, not inside a factory, and so needs m_invoiceForms to exist
    // already.
    m_invoiceForms->registerStoreHosts(router);
    router.registerForm(TForm_EdWorkStore::className(), [this, &router, &view, &pro, &rights] {
        WorkStuffListServices s = goodsListServices(router, view, rights, TForm_EdWorkStore::className());
        // Passes the same flags as the date check in registerCars; change both together if the two
        // are to accept the same dates.
        s.dateCheck = [&pro](const QString &date) {
            return pro.PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
        };
        return new TForm_EdWorkStore(std::move(s));
    });
}

// The car types, brands and cars for sale, with the date test of the car
// record.
void InvoicesModule::registerCars(Router &router, TForm_Pro &pro)
{
    // Only the environment, the prompts and the date check are filled here. The goods group picker
    // of the same struct stays unset, so a car form that comes to need it must have it filled here
    // first.
    CounterFormServices s;
    s.env = &m_env;
    s.prompts = &m_accounts->prompts();
    s.dateCheck = [&pro](const QString &date) {
        return pro.PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
    };
    CarForms::registerForms(router, s);
}

// The purchase orders "روباری" (form code 73): their tab host and the order
// forms of its tabs, over the invoice forms' services. The order print is
// the print subsystem's, reached through the hub.
void InvoicesModule::registerOrders(Router &router)
{
    m_invoiceForms->registerOrderForms(router);
}

// The settlement of sale pre-invoices at the counter (form code 6001), with
// its pre-invoice picker made on first use and kept. Its save runs in a
// document context of its own over the company connection; its two prints
// belong to the print subsystem and are reached through the hub.
void InvoicesModule::registerPreInvoiceSettlement(Router &router, TForm_1View &view, QWidget *mainForm)
{
    // The hub's picker entry is a set of hooks, filled here so that hub code can show or close the
    // picker without knowing its class.
    m_pickers->TForm_1GridMainStufInPayment.showModal = [this, mainForm](const PaymentPickerShow &request) {
        // The pointer is a QPointer and turns null when the dialog is destroyed, so the next call
        // makes a new one instead of using a dead one.
        if (!m_preInvoicePicker)
            m_preInvoicePicker = new TForm_1GridMainStufInPayment(*m_accounts, m_records->documents, mainForm, mainForm);
        m_preInvoicePicker->showFor(request);
    };
    m_pickers->TForm_1GridMainStufInPayment.closeIfShowing = [this] {
        // Does nothing when the picker was never made or is hidden; a visible one is closed as if
        // the user had cancelled it.
        if (m_preInvoicePicker && m_preInvoicePicker->isVisible())
            m_preInvoicePicker->reject();
    };
    // The return type is spelled out because one branch returns nullptr and the other a form
    // pointer, from which the lambda couldn't deduce a common type.
    router.registerForm(TForm_PaymentAheadFactore::className(), [this, &view]() -> QWidget * {
        HubEnvironment &env = m_env;
        // Each form gets a context of its own. When none can be made the factory answers null, so
        // whoever asks for this form has to be ready for that.
        std::shared_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(env);
        if (!ctx)
            return nullptr;
        PreInvoicePaymentServices s(*ctx);
        // The services refer to the context by reference, and this shared pointer keeps it alive
        // for as long as the form holds them.
        s.keep = ctx;
        // A bare pointer is enough here, as the lambda sits in the same struct as the shared
        // pointer that keeps the context. The user id is read at each call.
        s.accAuto = [c = ctx.get(), &env](int unit) {
            return AccAutoLookup(*c).PRO_GetAccAuto(0, 0, quint32(unit), env.details().UserID, true);
        };
        s.picker = [this](int left, int top, const QString &start, const QString &end, int kind, int work) {
            m_pickers->PRO_Views_SaleInPayment(left, top, start, end, kind, work);
        };
        // To be asked right after the picker: the answer points into the hub's shared documents
        // record, which a later choice can overwrite, and null means nothing was chosen. The flag
        // tested is the account hub's, although a pre-invoice is being picked.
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
