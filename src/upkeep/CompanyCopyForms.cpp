/*
 * Registers the three company-copy forms with the router and builds the services they call. The
 * router keeps a factory for each form, and the services are built when a factory runs, as lambdas
 * over pointers into the hub, which must therefore outlive the router's use of them. The voucher
 * and invoice forms each get their own set for printing, editing and opening other forms, and all
 * three share copyServices() for the clean-up and the day number.
 */
#include "upkeep/CompanyCopyForms.h"

#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/documents/DocumentServices.h"
#include "hub/helpers/CompanyCopyCleanup.h"
#include "hub/router/FormRequest.h"
#include "hub/router/Router.h"
#include "hub/users/RightsSource.h"
#include "shared/TAppDetail.h"
#include "upkeep/TForm_AccStuffBetweenComp.h"
#include "upkeep/TForm_DocBetweenComp.h"
#include "upkeep/TForm_WorkStuffBetweenComp.h"

#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint16 kShowPreview = 11;
constexpr int kRemainingBalance = 10;
constexpr quint16 kReportRight = 4;
constexpr int kAccountReport = 255;

// The target connection stays null here, because it belongs to the form's own run:
// CompanyCopyListForm::runCopy sets it just before copying.
CompanyCopyRun::Services copyServices(HubBundle &hub)
{
    CompanyCopyRun::Services s;
    HubEnvironment *env = &hub.env;
    // The clean-up object lives for one call; its bool goes back to CompanyCopyRun, which refuses
    // to start a copy on false.
    s.cleanUp = [env](const QString &database) {
        return CompanyCopyCleanup(*env).PRO_DeleteErrorAllRow4BetWeen(database);
    };
    s.dayNumber = [](const QString &date) { return DocumentServices::PRO_GetDay_4DayNumDoc(date, QString()); };
    return s;
}

TForm_DocBetweenComp::Services voucherRowServices(HubBundle &hub)
{
    TForm_DocBetweenComp::Services s;
    s.env = &hub.env;
    s.copy = copyServices(hub);
    TForm_1View *view = &hub.view;
    s.printVoucher = [view](int decisive, int idMain) {
        view->PRO_PrintOneDoc(decisive, idMain, kShowPreview, false, 1, false);
    };
    s.printVoucherMulti = [view](int decisive, int idMain) {
        view->PRO_PrintOneDocMulti(decisive, idMain, kShowPreview, false, 1, false, false, QString());
    };
    DocumentDispatch *dispatch = &hub.dispatch;
    // Ids travel as qint64 in the form and are narrowed to quint32 for the dispatch, so they must
    // be non-negative and fit 32 bits. The invoice set below passes 0 for the voucher and the row,
    // having neither.
    s.editDocument = [dispatch](int kind, qint64 id, qint64 voucherId, qint64 rowId) {
        dispatch->editDocument(kind, quint32(id), quint32(voucherId), quint32(rowId));
    };
    Router *router = &hub.router;
    // Opens another form through the router by its code, with the object's id narrowed to int in
    // the request.
    s.route = [router](int code, const QString &caption, qint64 objectId) {
        FormRequest request;
        request.ID_Form4Show = code;
        request.FormCaption = caption;
        request.IDObject_4Work = int(objectId);
        router->show(request);
    };
    return s;
}

TForm_WorkStuffBetweenComp::Services invoiceServices(HubBundle &hub)
{
    TForm_WorkStuffBetweenComp::Services s;
    s.env = &hub.env;
    s.copy = copyServices(hub);
    HubEnvironment *env = &hub.env;
    RightsSource *rights = &hub.rights;
    // Reads the user id at each call, so the answer belongs to whoever is logged in then; 1 is the
    // only value that grants the report.
    s.reportRight = [env, rights](const QString &column) {
        return rights->PRO_GetStatusOneCol_OfTableK(int(env->details().UserID), column, kReportRight) == 1;
    };
    AccountHub *accounts = &hub.accounts;
    s.pickAccount = [accounts](QWidget *form, int kind,
                               const QString &keyText) -> std::optional<TForm_WorkStuffBetweenComp::PickedAccount> {
        AccountHub::PickRequest request;
        // Places the list a little inside the calling form: a form at (200, 100) gives left 210
        // and top 150. Without a form the offsets alone are used, 10 and 50.
        request.left = form ? form->x() + 10 : 10;
        request.top = form ? form->y() + 50 : 50;
        request.documentKind = kind;
        request.keyText = keyText;
        // The flag is shared state of the account hub, so it is lowered before the list opens.
        // Left raised by an earlier pick, it would make a cancelled list look like a choice and
        // return the old record.
        accounts->SelectNewRow_From_ViewForms = false;
        accounts->PRO_Views_Acc(request);
        // The outcome is read as soon as PRO_Views_Acc returns: a flag still down means no account
        // was picked, and the form gets nullopt rather than an empty account.
        if (!accounts->SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Acc &acc = accounts->record().Main1Acc;
        return TForm_WorkStuffBetweenComp::PickedAccount{qint64(acc.IdAcc), acc.Nm4Acc};
    };
    TForm_1View *view = &hub.view;
    s.printInvoice = [view](int idMain, int kind) {
        view->PRO_PrintOneWorkStuff(idMain, kind, kRemainingBalance, kShowPreview, 1, false, true, QString());
    };
    DocumentDispatch *dispatch = &hub.dispatch;
    s.editDocument = [dispatch](int kind, qint64 id) { dispatch->editDocument(kind, quint32(id), 0, 0); };
    s.editAccount = [accounts](qint64 account) {
        accounts->services().PRO_CreateEditAcc_From_WorkAcc(false, quint32(account));
    };
    Router *router = &hub.router;
    s.accountReport = [router](qint64 account, const QString &date) {
        FormRequest request;
        request.ID_Form4Show = kAccountReport;
        request.FormCaption = u"گزارش حساب"_s;
        request.IDObject_4Work = int(account);
        // Both ends get the same date, so the report is asked for that single day.
        request.StartDate_4Work = date;
        request.EndDate_4Work = date;
        router->show(request);
    };
    return s;
}

} // namespace

void CompanyCopyForms::registerWith(HubBundle &hub)
{
    // The factories may run long after registration, so the main form is held by QPointer: once it
    // is destroyed the pointer turns null and a new form is made without a parent instead of with
    // a dangling one.
    QPointer<QWidget> main(hub.mainForm);
    HubBundle *bundle = &hub;
    hub.router.registerForm(TForm_DocBetweenComp::className(),
                            [bundle, main] { return new TForm_DocBetweenComp(voucherRowServices(*bundle), main); });
    hub.router.registerForm(TForm_AccStuffBetweenComp::className(), [bundle, main] {
        return new TForm_AccStuffBetweenComp({&bundle->env, copyServices(*bundle)}, main);
    });
    hub.router.registerForm(TForm_WorkStuffBetweenComp::className(), [bundle, main] {
        return new TForm_WorkStuffBetweenComp(invoiceServices(*bundle), main);
    });
}
