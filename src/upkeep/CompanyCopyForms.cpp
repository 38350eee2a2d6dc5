#include "upkeep/CompanyCopyForms.h"

#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/documents/DocumentServices.h"
#include "hub/helpers/CompanyCopyCleanup.h"
#include "hub/router/FormRequest.h"
#include "hub/router/Router.h"
#include "upkeep/TForm_DocBetweenComp.h"

#include <QPointer>

namespace {

constexpr qint16 kShowPreview = 11;

CompanyCopyRun::Services copyServices(HubBundle &hub)
{
    CompanyCopyRun::Services s;
    HubEnvironment *env = &hub.env;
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
    s.editDocument = [dispatch](int kind, qint64 id, qint64 voucherId, qint64 rowId) {
        dispatch->editDocument(kind, quint32(id), quint32(voucherId), quint32(rowId));
    };
    Router *router = &hub.router;
    s.route = [router](int code, const QString &caption, qint64 objectId) {
        FormRequest request;
        request.ID_Form4Show = code;
        request.FormCaption = caption;
        request.IDObject_4Work = int(objectId);
        router->show(request);
    };
    return s;
}

} // namespace

void CompanyCopyForms::registerWith(HubBundle &hub)
{
    QPointer<QWidget> main(hub.mainForm);
    HubBundle *bundle = &hub;
    hub.router.registerForm(TForm_DocBetweenComp::className(),
                            [bundle, main] { return new TForm_DocBetweenComp(voucherRowServices(*bundle), main); });
}
