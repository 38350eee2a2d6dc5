#include "reports/goods/GoodsReportsModule.h"

#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/router/Router.h"
#include "hub/users/TableKUsers.h"
#include "platform/widgets/GridReportOutput.h"
#include "reports/goods/TForm_ReportPrintGroupUserWorkStuff.h"
#include "shared/TAppDetail.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

constexpr qint16 kNoBalance = 10;
constexpr qint16 kPrintAtOnce = 10;

} // namespace

GoodsReportsModule::GoodsReportsModule(HubBundle &hub)
    : m_report(ReportFormServices::fromHub(hub)), m_userInvoicePrint(userInvoicePrintServices(hub))
{
    hub.router.registerForm(TForm_ReportPrintGroupUserWorkStuff::className(),
                            [this] { return new TForm_ReportPrintGroupUserWorkStuff(m_userInvoicePrint); });
}

GoodsReportsModule::~GoodsReportsModule() = default;

UserInvoicePrintServices GoodsReportsModule::userInvoicePrintServices(HubBundle &hub)
{
    UserInvoicePrintServices s;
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
                               const QString &keyText) -> std::optional<UserInvoicePrintServices::Picked> {
        AccountHub::PickRequest request;
        request.left = form ? form->x() + 10 : 10;
        request.top = form ? form->y() + 50 : 50;
        request.subAcc = quint16(subLevel);
        request.documentKind = kind;
        request.keyText = keyText;
        accounts->SelectNewRow_From_ViewForms = false;
        accounts->PRO_Views_Acc(request);
        if (!accounts->SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Acc &acc = accounts->record().Main1Acc;
        return UserInvoicePrintServices::Picked{qint64(acc.IdAcc), acc.Nm4Acc};
    };
    s.printGrid = &GridReportOutput::print;
    s.fillUsers = [env](QComboBox *combo) { TableKUsers(*env).PRO_TableK_2RzCombo(combo, true); };
    s.letEventsIn = [] { QCoreApplication::processEvents(); };
    return s;
}
