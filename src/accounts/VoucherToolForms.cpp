/*
 * Gathers what the voucher tools need from the hub into one set of callbacks and hands it to the
 * forms. The constructor fills the set, registerForms() gives the router a factory for each form,
 * and registerPicker() hooks the voucher picker into the hub. The callbacks hold references to the
 * router, the view, the dispatch, the account hub and its environment, so these must outlive the
 * forms that use them.
 */
#include "accounts/VoucherToolForms.h"

#include "hub/settings/FormSettings.h"
#include "accounts/AccountGridExport.h"
#include "accounts/TForm_1Grid_4MainDoc.h"
#include "accounts/TForm_ClosedDoc4Years.h"
#include "accounts/TForm_DecisiveNum4Doc.h"
#include "accounts/TForm_DocManage.h"
#include "accounts/TForm_DocNoBalance.h"
#include "accounts/TForm_Ed_Doc.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/documents/DocumentDispatchers.h"
#include "hub/lookups/HubLookups.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "hub/router/Router.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridPrinter.h"
#include "shared/TForm_Pro.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void open(Router &router, int code, int objectId, const QString &caption, const QString &name, const QString &value,
          bool runAtOnce)
{
    FormRequest request;
    request.ID_Form4Show = code;
    request.FormCaption = caption;
    request.IDObject_4Work = objectId;
    request.TS4_WorkIsShow_OrExecute = runAtOnce;
    // The pair goes into slot 0 even when its name is empty, so the receiving form can meet an
    // empty pair there.
    request.pairs.set(0, name, value);
    router.show(request);
}

} // namespace

VoucherToolForms::VoucherToolForms(AccountHub &accounts, Router &router, TForm_1View &view,
                                   DocumentDispatch &dispatch)
{
    // The environment belongs to the hub. Its address is also kept in m_env because the picker is
    // built later, outside this constructor.
    HubEnvironment &env = accounts.environment();
    m_env = &env;
    m_services.connection = &env.connection();
    m_services.prompts = &accounts.prompts();
    m_services.details = &env.details();
    m_services.checkDate = [&env](const QString &date, bool insidePeriod) {
        return env.pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, insidePeriod);
    };
    // A row's document opens in the form that owns its kind, a manual row's
    // voucher in the voucher form; a voucher is deleted as kind 250, forced,
    // whole, under the hub's rights test, final-voucher rule and questions.
    m_services.editDocument = [&dispatch](int kind, int sourceId, int voucherId, int rowId) {
        // Negative ids become 0 before the unsigned conversion; without the qMax, -1 would arrive
        // as 4294967295.
        dispatch.editDocument(kind, quint32(qMax(0, sourceId)), quint32(qMax(0, voucherId)), quint32(qMax(0, rowId)));
    };
    m_services.deleteVoucher = [&dispatch](int voucherId) {
        return dispatch.deleteDocument(DocumentDispatchers::kVoucherKind, quint32(voucherId), true, 1, true, QString());
    };
    m_services.printVoucher = [&view](int decisiveNum, int voucherId, bool composite) {
        if (composite)
            view.PRO_PrintOneDocMulti(decisiveNum, voucherId, 11, false, 1, false, false, QString());
        else
            view.PRO_PrintOneDoc(decisiveNum, voucherId, 11, false, 1, false);
    };
    m_services.openForm = [&router](int code, int objectId, const QString &caption, const QString &name,
                                    const QString &value) {
        // A form the router does not offer is skipped without a message. The last argument sets
        // the run-at-once flag: true when no named value is given, false when there is one.
        if (router.isAvailable(code))
            open(router, code, objectId, caption, name, value, name.isEmpty());
    };
    m_services.firstLastDate = [&env](int firstOrLast) {
        return HubLookups(env).PRO_GetMinMax_DocDate(0, quint16(firstOrLast), 0);
    };
    m_services.printGrid = GridPrinter::printOrPreview;
    m_services.exportGrid = [&env, &accounts](QWidget *form, DBGridEh *grid, const QString &sheet,
                                              const QString &line1) {
        // The exporter is made anew for each call, so nothing carries over from one export to the
        // next.
        AccountGridExport(env, accounts.prompts()).toXlsx(form, grid, sheet, line1, QString());
    };
    m_services.loadSettings = [&env](QWidget *form, DBGridEh *grid, quint32 menuCode, int topic) {
        // Restoring and saving find the settings by menu code and topic, so a form has to pass the
        // same pair to both to get its layout back.
        FormSettings(env, menuCode, topic).restore(form, grid);
    };
    m_services.saveSettings = [&env](QWidget *form, DBGridEh *grid, quint32 menuCode, int topic) {
        FormSettings(env, menuCode, topic).save(form, grid);
    };
    m_services.logError = [&env](const QString &text, const QString &location) {
        // There is no exception object to pass on, hence the null; the text and the location carry
        // the whole report.
        env.reportError(nullptr, false, text, location);
    };
}

void VoucherToolForms::registerForms(Router &router)
{
    // Each factory captures its own copy of the services, so it does not depend on this object
    // staying alive. A later change to m_services would not reach forms registered before it.
    const VoucherToolServices s = m_services;
    // The name must match the class name the router looks up. Every run of the factory makes a new
    // form.
    router.registerForm(u"TForm_Ed_Doc"_s, [s] { return new TForm_Ed_Doc(s); });
    router.registerForm(u"TForm_DocManage"_s, [s] { return new TForm_DocManage(s); });
    router.registerForm(u"TForm_DecisiveNum4Doc"_s, [s] { return new TForm_DecisiveNum4Doc(s); });
    router.registerForm(u"TForm_DocNoBalance"_s, [s] { return new TForm_DocNoBalance(s); });
    router.registerForm(u"TForm_ClosedDoc4Years"_s, [s] { return new TForm_ClosedDoc4Years(s); });
}

VoucherToolForms::~VoucherToolForms()
{
    // The QPointer turns null if the picker was destroyed elsewhere, and deleting null does
    // nothing, so the picker is not deleted twice.
    delete m_picker;
}

void VoucherToolForms::registerPicker(HubPickers &pickers, HubRecords &records, bool &selectFlag)
{
    // The hooks capture this object and the picker uses records and selectFlag by reference, so
    // all three must live as long as the picker can be shown.
    pickers.TForm_1Grid_4MainDoc.showModal = [this, &records, &selectFlag](const MainDocPickerShow &request) {
        // Built at the first show and reused afterwards, so later shows keep the flag and the
        // loading callback of the first. If the picker was destroyed meanwhile, the null QPointer
        // leads to a new one.
        if (!m_picker)
            m_picker = new TForm_1Grid_4MainDoc(*m_env, selectFlag,
                                                [&records](int id) { records.documents.loadVoucher(id); });
        m_picker->showFor(request);
    };
    pickers.TForm_1Grid_4MainDoc.closeIfShowing = [this] {
        // Ends the dialog as cancelled. A picker that was never made or is hidden is left alone.
        if (m_picker && m_picker->isVisible())
            m_picker->reject();
    };
}
