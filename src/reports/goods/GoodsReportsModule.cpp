#include "reports/goods/GoodsReportsModule.h"

#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/router/Router.h"
#include "hub/users/TableKUsers.h"
#include "reports/goods/TForm_ReportPayment4WorkStuff.h"
#include "reports/goods/TForm_ReportPaymentUser4WorkStuff.h"
#include "shared/TAppDetail.h"

namespace {

constexpr int kNoRemain = 10;
constexpr int kNoPreview = 10;

} // namespace

GoodsReportsModule::GoodsReportsModule(HubBundle &hub)
    : m_report(ReportFormServices::fromHub(hub)), m_payments(paymentServices(hub))
{
    hub.router.registerForm(TForm_ReportPayment4WorkStuff::className(),
                            [this] { return new TForm_ReportPayment4WorkStuff(m_payments); });
    hub.router.registerForm(TForm_ReportPaymentUser4WorkStuff::className(),
                            [this] { return new TForm_ReportPaymentUser4WorkStuff(m_payments); });
}

GoodsReportsModule::~GoodsReportsModule() = default;

InvoicePaymentsServices GoodsReportsModule::paymentServices(HubBundle &hub) const
{
    InvoicePaymentsServices s;
    s.report = ReportFormServices::fromHub(hub);
    s.prompts = &hub.accounts.prompts();
    HubEnvironment *env = &hub.env;
    s.fillUsers = [env](QComboBox *list) { TableKUsers(*env).PRO_TableK_2RzCombo(list, true); };
    TForm_1View *view = &hub.view;
    s.showDatePayment = [view, env](int kind) {
        view->PRO_GetSettingWorkStuff(kind, int(env->details().UserID));
        return int(view->SettingWorkStuff.ShowDatePayment);
    };
    DocumentDispatch *dispatch = &hub.dispatch;
    s.editInvoice = [dispatch](int kind, quint32 id) { dispatch->editDocument(kind, id, 0, 0); };
    s.printInvoice = [view](quint32 id, int kind) {
        view->PRO_PrintOneWorkStuff(int(id), kind, kNoRemain, kNoPreview, 1, false, true, QString());
    };
    AccountHub *accounts = &hub.accounts;
    s.editAccount = [accounts](quint32 id) { accounts->services().PRO_CreateEditAcc_From_WorkAcc(false, id); };
    return s;
}
