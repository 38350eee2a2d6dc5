#include "reports/goods/GoodsReportsModule.h"

#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/router/Router.h"
#include "hub/users/TableKUsers.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "reports/goods/ClubReportRules.h"
#include "reports/goods/TForm_ReportBashgah_PhoneWork.h"
#include "reports/goods/TForm_ReportBashgah_SumFee.h"
#include "reports/goods/TForm_ReportPayment4WorkStuff.h"
#include "reports/goods/TForm_ReportPaymentUser4WorkStuff.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPreview = 11;
constexpr int kNoRemain = 10;
constexpr int kNoPreview = 10;

} // namespace

GoodsReportsModule::GoodsReportsModule(HubBundle &hub)
    : m_report(ReportFormServices::fromHub(hub)), m_club(clubServices(hub)), m_payments(paymentServices(hub))
{
    hub.router.registerForm(TForm_ReportBashgah_SumFee::className(),
                            [this] { return new TForm_ReportBashgah_SumFee(m_club); });
    hub.router.registerForm(TForm_ReportBashgah_PhoneWork::className(),
                            [this] { return new TForm_ReportBashgah_PhoneWork(m_club); });
    hub.router.registerForm(TForm_ReportPayment4WorkStuff::className(),
                            [this] { return new TForm_ReportPayment4WorkStuff(m_payments); });
    hub.router.registerForm(TForm_ReportPaymentUser4WorkStuff::className(),
                            [this] { return new TForm_ReportPaymentUser4WorkStuff(m_payments); });
}

GoodsReportsModule::~GoodsReportsModule() = default;

ClubReportServices GoodsReportsModule::clubServices(HubBundle &hub)
{
    ClubReportServices s;
    s.report = ReportFormServices::fromHub(hub);
    DocumentDispatch *dispatch = &hub.dispatch;
    s.editInvoice = [dispatch](int kind, quint32 idMain) { dispatch->editDocument(kind, idMain, 0, 0); };
    TForm_1View *view = &hub.view;
    HubEnvironment *env = &hub.env;
    s.printInvoice = [view, env](quint32 idMain, int kind) {
        view->PRO_GetSettingWorkStuff(kind, int(env->details().UserID));
        const int remain = ClubReportRules::remainChoiceOf(view->SettingWorkStuff.ShowRemainAcc);
        view->PRO_PrintOneWorkStuff(int(idMain), kind, remain, kPreview, 1, false, true, QString());
    };
    s.confirm = [](const QString &question) {
        return TForm_Pro::PRO_FarsiMsg_OkNo(question, u"چاپ"_s, u"خیر"_s, u"بله"_s, mtConfirmation, 1) == mrOk;
    };
    s.printGrid = [](DBGridEh *grid, const QString &title) { GridPrinter::printOrPreview(grid, title, false); };
    return s;
}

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
