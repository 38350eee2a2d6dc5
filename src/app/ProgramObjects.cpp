#include "app/ProgramObjects.h"

#include "app/InstallmentReminderLink.h"
#include "app/MainFormPanels.h"
#include "app/SubsystemModules.h"
#include "reports/goods/GoodsReportsModule.h"
#include "database/DatabaseProcedures.h"
#include "frame/company/TForm_SelCo_Fr_Grid.h"
#include "frame/login/TForm25_K.h"
#include "frame/main/TForm1.h"
#include "shared/TForm_Pro.h"
#include "hub/company/ReleaseStamps.h"
#include "hub/TForm_111Con.h"
#include "hub/TForm_11Con.h"
#include "hub/TForm_1Con.h"
#include "hub/TForm_1IOCon.h"
#include "hub/TForm_1LabBasCon.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/router/FormRequest.h"
#include "hub/router/ReportOpener.h"
#include "hub/router/HubForms.h"
#include "hub/router/NumberedDocumentOpeners.h"
#include "hub/router/WindowStyle.h"
#include "hub/router/Router.h"
#include "hub/users/TableKUsers.h"
#include "platform/data/ProcedureRegistry.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

ProgramObjects::ProgramObjects(const QString &programFolder)
{
    m_registry = std::make_unique<ProcedureRegistry>();
    registerDatabaseProcedures(*m_registry);

    m_main = std::make_unique<TForm1>(programFolder);
    m_pro = std::make_unique<TForm_Pro>();
    m_pro->DetailsApp.ExtractFileAddress = programFolder.endsWith(QLatin1Char('/')) ? programFolder
                                                                                    : programFolder + QLatin1Char('/');
    // The hub object works on the first data module's connection, so the
    // modules come before it.
    m_con = std::make_unique<TForm_1Con>(*m_registry);
    m_con11 = std::make_unique<TForm_11Con>(*m_con);
    m_con111 = std::make_unique<TForm_111Con>(*m_con);
    m_conLab = std::make_unique<TForm_1LabBasCon>(*m_con);
    m_conIO = std::make_unique<TForm_1IOCon>(*m_con);
    m_view = std::make_unique<TForm_1View>(*m_pro, *m_con);
    m_users = std::make_unique<TableKUsers>(m_view->environment());
    m_forms = std::make_unique<HubForms>();
    m_reports = std::make_unique<ReportOpener>(*m_forms);
    m_router = std::make_unique<Router>(m_view->environment(), *m_users, *m_forms, *m_reports);
    m_subsystems = std::make_unique<SubsystemModules>(*m_router, m_forms->registry(), *m_view, *m_users, *m_pro,
                                                      m_main.get());
    // The numbered document windows the router opens; cash and bank windows
    // take the caption of their main-menu item.
    m_openers = std::make_unique<NumberedDocumentOpeners>(m_view->environment(), *m_forms);
    m_openers->setMenuCaption([main = QPointer<TForm1>(m_main.get())](const QString &item) {
        QObject *menuItem = main ? main->findChild<QObject *>(item) : nullptr;
        return menuItem ? WindowStyle::senderCaption(menuItem) : QString();
    });
    m_openers->registerWith(*m_router);
    wireDocumentDispatch();

    m_company = std::make_unique<TForm_SelCo_Fr_Grid>(*m_pro, *m_con);
    m_login = std::make_unique<TForm25_K>(*m_pro, *m_con, *m_view, *m_users);
    m_login->setRouter(m_router.get());
    m_login->terminateProgram = [] { QCoreApplication::quit(); };
    m_login->fillReleaseStamps = [this] { ReleaseStamps::fill(m_view->environment()); };

    MainFormLinks links;
    links.pro = m_pro.get();
    links.con = m_con.get();
    links.view = m_view.get();
    links.router = m_router.get();
    links.company = m_company.get();
    links.login = m_login.get();
    m_main->setLinks(links);
    // The account side writes its trace into the main form's trace edit,
    // hands named values to the forms it opens through the router, and
    // reads its settings once the main form has loaded the company after a
    // login.
    AccountHub &accounts = m_subsystems->accounts();
    accounts.services().setTraceEdit([edit = QPointer<QLineEdit>(m_main->Edit4TS)](const QString &text) {
        if (edit)
            edit->setText(text);
    });
    accounts.setFormRouter([router = m_router.get()](const FormRequest &request) { router->show(request); });
    QObject::connect(m_view.get(), &TForm_1View::companyIdentityLoaded, m_main.get(),
                     [hub = &accounts] { hub->PRO_GetSetting4_Acc(1, 0); });
    m_panels = std::make_unique<MainFormPanels>(*m_main, *m_pro, m_view->environment(), *m_users, *m_router);
    InstallmentReminderLink::wire(*m_main, m_panels->dueCheques(), m_view->environment(), m_forms->registry());
    // After the cheques and installments due, the goods outside their limits.
    m_main->goodsBelowLimit = [reports = &m_subsystems->goodsReports()] { return reports->goodsOutsideLimits(); };
    wireAccountLookups();
}

// The account-group items of the main menu open the user's account of their
// section of the chart; in detail-account mode they, and the cash box and
// petty cash items, open the automatic account of their role.
void ProgramObjects::wireAccountLookups()
{
    TForm1 *main = m_main.get();
    HubEnvironment *env = &m_view->environment();
    main->accountOfUserInUnit = [main, env](int unit) {
        const std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(*env);
        if (!ctx)
            return 0;
        return int(AccAutoLookup(*ctx).PRO_GetAcc4User_InUnit(quint32(unit), main->NameAcc4_Inp,
                                                              main->ShakhesAcc4_Inp));
    };
    main->automaticAccountOf = [main, env](int unit) {
        const std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(*env);
        if (!ctx)
            return 0;
        AccAutoLookup(*ctx).PRO_GetAccAutoNew(unit, 0, main->IDAcc_4Result, main->IDTafsili_4Result,
                                              main->NameAcc_4Result, main->NameTafsili_4Result,
                                              main->Ts4Tafsili_4Result, true);
        return main->IDAcc_4Result;
    };
}

// The doors through which editing a document from any form reaches the
// entry form that owns it: the shared form instances, the numbered document
// windows and the router with the main-menu item of the document's area as
// sender.
void ProgramObjects::wireDocumentDispatch()
{
    DocumentDispatchOpeners doors;
    doors.ensureForm = [forms = m_forms.get()](const QString &className) {
        forms->registry().sharedInstance(className);
    };
    doors.editWorkDoc = [openers = m_openers.get()](int id, int kind, quint32 row) {
        openers->PRO_Master_EditWorkDoc(id, kind, row);
    };
    doors.editCopyWorkStuff = [openers = m_openers.get()](int id, int kind, quint32 row, quint16 copy, quint16 rowOnly) {
        openers->PRO_Master_EditCopyWorkStuff(id, kind, row, copy, rowOnly);
    };
    doors.route = [router = m_router.get(), main = QPointer<TForm1>(m_main.get())](
                      const QString &menuItem, int code, const QString &caption, int objectId,
                      const NamedValues &pairs) {
        FormRequest request;
        request.SenderObj = main ? main->findChild<QObject *>(menuItem) : nullptr;
        request.ID_Form4Show = code;
        request.FormCaption = caption;
        request.IDObject_4Work = objectId;
        request.pairs = pairs;
        router->show(request);
    };
    // The voucher form of either company mode keeps the document it works on
    // in properties its registration names.
    doors.currentVoucher = [forms = m_forms.get()](qint64 id, bool isNew, int kind) {
        for (const char *name : {"TForm_CreateDoc", "TForm_CreateDocNew"}) {
            if (QWidget *form = forms->registry().existingShared(QString::fromLatin1(name))) {
                form->setProperty("Ts_NewDoc", isNew);
                form->setProperty("IDDoc_4Work_OnIt", int(id));
                form->setProperty("ID_InputDoc", kind);
            }
        }
    };
    m_subsystems->documentDispatch().setOpeners(std::move(doors));
}

ProgramObjects::~ProgramObjects()
{
    // Forms go before the objects they use; the reminder's steps use the panels.
    if (m_main) {
        InstallmentReminderLink::unwire(*m_main);
        m_main->goodsBelowLimit = nullptr;
    }
    m_panels.reset();
    m_login.reset();
    m_company.reset();
    m_main.reset();
    m_subsystems.reset();
}
