#include "reports/goods/GoodsReportsModule.h"

#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/router/Router.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "reports/goods/ClubReportRules.h"
#include "reports/goods/TForm_ReportBashgah_PhoneWork.h"
#include "reports/goods/TForm_ReportBashgah_SumFee.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPreview = 11;

} // namespace

GoodsReportsModule::GoodsReportsModule(HubBundle &hub)
    : m_report(ReportFormServices::fromHub(hub)), m_club(clubServices(hub))
{
    hub.router.registerForm(TForm_ReportBashgah_SumFee::className(),
                            [this] { return new TForm_ReportBashgah_SumFee(m_club); });
    hub.router.registerForm(TForm_ReportBashgah_PhoneWork::className(),
                            [this] { return new TForm_ReportBashgah_PhoneWork(m_club); });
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
