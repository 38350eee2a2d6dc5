#include "reports/goods/GoodsReportsModule.h"

#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/router/Router.h"
#include "hub/users/TableKUsers.h"
#include "platform/widgets/GridReportOutput.h"
#include "reports/goods/TForm_AcMainWorkStuff_4Details.h"
#include "reports/goods/TForm_ExportStuff_FromStore_IDMn.h"
#include "reports/goods/TForm_ReportPrintGroupUserWorkStuff.h"
#include "shared/TAppDetail.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

constexpr qint16 kNoBalance = 10;
constexpr qint16 kPrintAtOnce = 10;
constexpr qint16 kActive = 1;
// The custom picker's procedure of the automatic-account roles.
constexpr qint32 kCustomRoleList = 12;

// The account the hub's picker was closed on, if one was chosen.
std::optional<InvoiceWorkServices::Picked> picked(AccountHub &accounts, const AccountHub::PickRequest &request)
{
    accounts.SelectNewRow_From_ViewForms = false;
    accounts.PRO_Views_Acc(request);
    if (!accounts.SelectNewRow_From_ViewForms)
        return std::nullopt;
    const TMain1Acc &acc = accounts.record().Main1Acc;
    return InvoiceWorkServices::Picked{qint64(acc.IdAcc), acc.Nm4Acc};
}

} // namespace

GoodsReportsModule::GoodsReportsModule(HubBundle &hub)
    : m_report(ReportFormServices::fromHub(hub)), m_invoiceWork(invoiceWorkServices(hub))
{
    hub.router.registerForm(TForm_ReportPrintGroupUserWorkStuff::className(),
                            [this] { return new TForm_ReportPrintGroupUserWorkStuff(m_invoiceWork); });
    hub.router.registerForm(TForm_AcMainWorkStuff_4Details::className(),
                            [this] { return new TForm_AcMainWorkStuff_4Details(m_invoiceWork); });
    hub.router.registerForm(TForm_ExportStuff_FromStore_IDMn::className(),
                            [this] { return new TForm_ExportStuff_FromStore_IDMn(m_invoiceWork); });
}

GoodsReportsModule::~GoodsReportsModule() = default;

InvoiceWorkServices GoodsReportsModule::invoiceWorkServices(HubBundle &hub)
{
    InvoiceWorkServices s;
    s.report = ReportFormServices::fromHub(hub);
    TForm_1View *view = &hub.view;
    HubEnvironment *env = &hub.env;
    s.invoiceDays = [view] {
        const TSetting4DayDate4Report &days = view->Setting4_DayDate4Report();
        return std::make_pair(days.StartDay4Report_WorkStuff, days.EndDay4Report_WorkStuff);
    };
    s.loadInvoiceSettings = [view, env](int kind) { view->PRO_GetSettingWorkStuff(kind, env->details().UserID); };
    s.printInvoice = [view](int idMain, int kind, bool reload) {
        view->PRO_PrintOneWorkStuff(idMain, kind, kNoBalance, kPrintAtOnce, 1, false, reload, QString());
    };
    DocumentDispatch *dispatch = &hub.dispatch;
    s.editDocument = [dispatch](int kind, qint64 id) { dispatch->editDocument(kind, quint32(id), 0, 0); };
    AccountHub *accounts = &hub.accounts;
    s.editAccount = [accounts](qint64 account) {
        accounts->services().PRO_CreateEditAcc_From_WorkAcc(false, quint32(account));
    };
    s.pickAccount = [accounts](QWidget *form, int kind, int subLevel,
                               const QString &keyText) -> std::optional<InvoiceWorkServices::Picked> {
        AccountHub::PickRequest request;
        request.left = form ? form->x() + 10 : 10;
        request.top = form ? form->y() + 50 : 50;
        request.subAcc = quint16(subLevel);
        request.documentKind = kind;
        request.keyText = keyText;
        return picked(*accounts, request);
    };
    s.pickOfRole = [accounts, env](QWidget *form, int role) -> std::optional<InvoiceWorkServices::Picked> {
        AccountHub::PickRequest request;
        request.left = form ? form->x() + 100 : 100;
        request.top = form ? form->y() + 50 : 50;
        request.visible = kActive;
        request.role = role;
        request.source = kCustomRoleList;
        request.user = int(env->details().UserID);
        return picked(*accounts, request);
    };
    s.printGrid = &GridReportOutput::print;
    s.fillUsers = [env](QComboBox *combo) { TableKUsers(*env).PRO_TableK_2RzCombo(combo, true); };
    s.letEventsIn = [] { QCoreApplication::processEvents(); };
    return s;
}
