#include "invoices/InvoiceForms.h"

#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentTabHost.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "hub/router/FormRegistry.h"
#include "hub/router/Router.h"
#include "invoices/InvoiceFormServices.h"
#include "invoices/InvoiceKinds.h"
#include "invoices/InvoiceSettlementTarget.h"
#include "invoices/TPaymentHandOver.h"
#include "invoices/TForm_BasicWorkStuff.h"
#include "invoices/TForm_BasicWorkStuffNew.h"
#include "invoices/TForm_SettingWorkStuff.h"
#include "platform/data/DbError.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/report/QtPrinterList.h"
#include "shared/InstallationSettings.h"
#include "shared/TForm_Pro.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSwitchOn = 11;

// The installation's invoice values; an unreadable file keeps the defaults.
InstallationSettings installationOf(const QString &folder)
{
    try {
        return InstallationSettings::loadFor(folder);
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace

InvoiceForms::InvoiceForms(TForm_1View &view, HubRecords &records)
    : m_view(view), m_records(records), m_printers(std::make_unique<QtPrinterList>())
{
}

InvoiceForms::~InvoiceForms() = default;

void InvoiceForms::setEntryHub(TForm_Pro &pro, RightsSource &rights, AccountHub &accounts, FormRegistry &forms,
                               QWidget *mainForm)
{
    m_pro = &pro;
    m_rights = &rights;
    m_accounts = &accounts;
    m_forms = &forms;
    m_mainForm = mainForm;
}

QStringList InvoiceForms::entryClasses()
{
    return {u"TForm_SaleStuff"_s, u"TForm_SaleStuffNew"_s, u"TForm_BasicWorkStuff"_s, u"TForm_BasicWorkStuffNew"_s};
}

QStringList InvoiceForms::hostClasses()
{
    return {u"TForm_MasterSaleStuff"_s,    u"TForm_MasterBuyStuff"_s,     u"TForm_MasterReSaleStuff"_s,
            u"TForm_MasterReBuyStuff"_s,   u"TForm_MasterPreSaleStuff"_s, u"TForm_MasterPreBuyStuff"_s};
}

// Made when the first invoice form is: by then a company is open.
InvoiceFormServices &InvoiceForms::services()
{
    if (m_services)
        return *m_services;
    HubEnvironment &env = m_view.environment();
    m_ctx = HubDocumentContext::make(env);
    if (!m_ctx)
        throw DbError(u"The company connection is not open"_s);
    const QString folder = QCoreApplication::applicationDirPath();
    const InstallationSettings installation = installationOf(folder);
    m_ctx->rights = m_rights;
    m_ctx->accounts = m_accounts;
    m_ctx->selectFlag = &m_accounts->SelectNewRow_From_ViewForms;
    m_ctx->customerCaption = installation.InvoiceCustomerWording;
    TForm_Pro *pro = m_pro;
    m_ctx->dateCheck = [pro](const QString &date) {
        return pro->PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
    };
    m_services = std::make_unique<InvoiceFormServices>(*m_ctx);
    InvoiceFormServices &s = *m_services;
    DocumentEngineContext &ctx = *m_ctx;
    s.env = &env;
    s.records = &m_records;
    s.pickers = m_pickers;
    s.programFolder = folder;
    s.counterSales = installation.InvoiceCounterSales == kSwitchOn;
    s.settings = [this](int kind, int user) {
        m_view.PRO_GetSettingWorkStuff(kind, user);
        return m_view.SettingWorkStuff;
    };
    s.stores = [this](QComboBox *list) { m_records.stores.PRO_Store_2RzCombo(list, false); };
    s.accAuto = [&ctx](int unit) { return AccAutoLookup(ctx).PRO_GetAccAuto(0, 0, quint32(unit), ctx.app.UserID, true); };
    s.acc4UserInUnit = [&ctx](int unit) {
        QString name;
        qint32 code = 0;
        return qint32(AccAutoLookup(ctx).PRO_GetAcc4User_InUnit(quint32(unit), name, code));
    };
    s.accAutoNew = [&ctx](int unit, InvoiceFormServices::AutoAccount &a) {
        return AccAutoLookup(ctx).PRO_GetAccAutoNew(unit, 0, a.account, a.detail, a.accountName, a.detailName,
                                                    a.ts4Tafsili, true)
               > 0;
    };
    AccountHub *accounts = m_accounts;
    s.account = [accounts](quint32 id, QString &code, QString &name) {
        if (!accounts->record().loadAccount(id))
            return false;
        code = QString::number(accounts->record().Main1Acc.ShakhesAcc);
        name = accounts->record().Main1Acc.Nm4Acc;
        return true;
    };
    s.detailAccount = [this](quint32 id, QString &code, QString &name) {
        m_records.detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(int(id));
        const TMain1Tafsili &t = m_records.detailAccounts.Main1Tafsili;
        if (t.IdAcc != id)
            return false;
        code = QString::number(t.ShakhesAcc);
        name = t.Nm4Acc;
        return true;
    };
    s.dateIncDec = [pro](const QString &date, int days) { return pro->PRO_Date_IncDec(date, days); };
    if (HubPickers *pickers = m_pickers) {
        s.goodsPicker = [pickers](const StuffPickerShow &request, bool detailTwin) {
            if (detailTwin)
                pickers->PRO_Views_StuffNew(request);
            else
                pickers->PRO_Views_Stuff(request);
        };
    }
    // The settlement dialogs belong to the cash and payments subsystem; they
    // are found by class name when they have registered.
    FormRegistry *forms = m_forms;
    s.settlement = [forms, &ctx](const QString &dialogClass, TPaymentHandOver &handOver) {
        QWidget *form = forms && forms->has(dialogClass) ? forms->sharedInstance(dialogClass) : nullptr;
        if (auto *dialog = dynamic_cast<InvoiceSettlementTarget *>(form)) {
            dialog->settleInvoice(handOver);
            return;
        }
        if (ctx.prompts.message)
            ctx.prompts.message(u"فرم تسویه فاکتور در این نسخه موجود نیست"_s, u"خطا"_s, u"بازگشت"_s, mtError);
    };
    s.scaleFlag = &m_view.SelectTozinWorkFrom_ViewForms;
    s.chosenIds = &m_accounts->IDArray_4SelecedRow;
    return s;
}

void InvoiceForms::registerForms(Router &router)
{
    router.registerForm(TForm_SettingWorkStuff::className(), [this] {
        TForm_1View &view = m_view;
        return new TForm_SettingWorkStuff(
            view.environment(),
            [&view](int kind, int user) {
                view.PRO_GetSettingWorkStuff(kind, user);
                return view.SettingWorkStuff;
            },
            *m_printers, [this](QComboBox *list) { m_records.stores.PRO_Store_2RzCombo(list, false); },
            // The logged-in user's default report range of the kind saved.
            [&view](int kind) { view.PRO_GetDayDate4Report(kind); });
    });
    if (m_forms && m_pro && m_rights && m_accounts)
        registerEntryForms(router);
}

void InvoiceForms::registerEntryForms(Router &router)
{
    router.registerForm(u"TForm_SaleStuff"_s, [this]() -> QWidget * { return new TForm_SaleStuff(services()); });
    router.registerForm(u"TForm_SaleStuffNew"_s, [this]() -> QWidget * { return new TForm_SaleStuffNew(services()); });
    router.registerForm(u"TForm_BasicWorkStuff"_s,
                        [this]() -> QWidget * { return new TForm_BasicWorkStuff(services()); });
    router.registerForm(u"TForm_BasicWorkStuffNew"_s,
                        [this]() -> QWidget * { return new TForm_BasicWorkStuffNew(services()); });
    for (const QString &hostClass : hostClasses()) {
        router.registerForm(hostClass, [this, hostClass]() -> QWidget * {
            DocumentTabHost *host = DocumentTabHost::create(m_view.environment(), *m_forms, hostClass);
            host->setPrompts(ServicePrompts::of(*m_pro));
            host->setWindowTitle(InvoiceKinds::hostCaption(host->profile().kind));
            if (m_mainForm)
                host->setMainFormSize([main = m_mainForm] { return main ? main->size() : QSize(); });
            return host;
        });
    }
}
