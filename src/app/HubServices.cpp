#include "app/HubServices.h"

#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/pickers/DocumentLookupHooks.h"
#include "hub/pickers/HubPickers.h"
#include "hub/printing/PrintHub.h"
#include "hub/records/HubRecords.h"
#include "hub/router/Router.h"
#include "shared/TAppDetail.h"

namespace {

// The hub object's doors to the invoice print and the counter's settlement
// slips and coupons: each call goes to the print hub the object holds at
// that moment.
void openPrintDoors(TForm_1View &view)
{
    view.setWorkStuffPrint([&view](int idMain, int kind, int showRemain, int showPreview, int copies, bool design,
                                   bool loadSettings, const QString &fileName) {
        view.printing().workStuff().PRO_PrintOneWorkStuff(idMain, kind, showRemain, showPreview, copies, design,
                                                          loadSettings, fileName);
    });
    view.setPaymentSalePrint([&view](quint32 idMain, quint32 invoice, bool printOne) {
        view.printing().counterSlips().PRO_PrintPaymentSaleStuff(idMain, invoice, printOne);
    });
    view.setAwardSalePrint([&view](quint32 idMain, bool noAnswer, bool design) {
        view.printing().awardCoupons().PRO_PrintAwardSale(idMain, noAnswer, design);
    });
}

} // namespace

HubServices::HubServices(Router &router, FormRegistry &forms, TForm_1View &view, RightsSource &rights,
                         TForm_Pro &pro, QWidget *mainForm)
    : m_env(view.environment())
{
    openPrintDoors(view);
    // The account pickers leave their choice in the hub object's buffer.
    m_accounts = std::make_unique<AccountHub>(view.environment(), rights, view.SelectNewRow_From_ViewForms,
                                              view.IDArray_4SelecedRow, view.NameArray_4SelectedRow);
    m_records = std::make_unique<HubRecords>(view.environment(), m_accounts->record(), view.SelectNewRow_From_ViewForms,
                                             view.SelectTozinWorkFrom_ViewForms);
    m_records->employees.setForms(&forms);
    // The pickers of subsystems not built yet stay unregistered; opening one
    // reports that instead of making a choice.
    m_pickers = std::make_unique<HubPickers>(view.environment(), rights, *m_accounts, *m_records);
    m_pickers->setTrace([&view](const QString &line) { emit view.traceLine(line); });
    view.environment().setDocumentContextHooks([this, &router](DocumentEngineContext &ctx) {
        DocumentLookupHooks::wire(ctx, *m_pickers, *m_records);
        // The header's account boxes of every entry form open the account picker.
        ctx.accounts = m_accounts.get();
        // The entry forms' turnover and kardex keys open their reports over
        // the fiscal period up to today.
        ctx.showForm = [&router, &ctx](int code, const QString &caption, quint32 id) {
            if (!router.isAvailable(code))
                return;
            FormRequest request;
            request.ID_Form4Show = code;
            request.FormCaption = caption;
            request.IDObject_4Work = int(id);
            request.StartDate_4Work = ctx.app.Date4_StartThisYears;
            request.EndDate_4Work = ctx.app.Tarikh_Main;
            router.show(request);
        };
    });
    m_dispatch = std::make_unique<DocumentDispatch>(view.environment(), rights);
    m_bundle.reset(new HubBundle{router, forms, view, view.environment(), rights, *m_accounts, *m_records, *m_pickers,
                                 *m_dispatch, view.printing(), pro, mainForm});
}

HubServices::~HubServices()
{
    // The hooks reach the pickers and records that go with this object.
    m_env.setDocumentContextHooks({});
}
