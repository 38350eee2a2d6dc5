/*
 * Builds the one set of services the invoice forms share and registers the forms, their tab hosts
 * and the invoice picker. setEntryHub has to come first, because the registrations test its
 * pointers at once and skip what they cannot serve. The router receives factories, and the entry
 * forms' factories call services() only when a form is made, so registering needs no open company.
 * The first services() call makes the document context, then the doors bound to it, then the copy
 * and print wiring; later calls reuse the result.
 */
#include "invoices/InvoiceForms.h"
#include "invoices/save/SheetInvoiceSave.h"

#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentTabHost.h"
#include "hub/documents/GoodsDocumentCopy.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/TabHostProfile.h"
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
#include "invoices/orders/TForm_BasicOrderBuy.h"
#include "invoices/picker/TForm_1Grid_4MainWorkStuff.h"
#include "platform/data/DbError.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/report/QtPrinterList.h"
#include "shared/InstallationSettings.h"
#include "shared/TForm_Pro.h"

#include <QCoreApplication>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSwitchOn = 11;
// The label print form, and the work type that makes an open one take the
// goods item again.
constexpr int kLabelPrintForm = 67224;
constexpr int kForceNewValues = -6661;

// The installation's invoice values; an unreadable file keeps the defaults.
InstallationSettings installationOf(const QString &folder)
{
    try {
        return InstallationSettings::loadFor(folder);
    } catch (const std::exception &) {
        return {};
    }
}

// The kinds the main form offers for copying: its hidden group of choices,
// each choice's tag a kind; a choice hidden on its own is not offered.
QList<GoodsDocumentCopy::KindButton> kindButtonsOf(QWidget *mainForm)
{
    QList<GoodsDocumentCopy::KindButton> buttons;
    QWidget *group = mainForm ? mainForm->findChild<QWidget *>(u"Group_4AllWorkStuffType"_s) : nullptr;
    // Without a main form or its group the list is empty, which leaves no kinds to copy to or
    // from.
    if (!group)
        return buttons;
    // The number advances for hidden choices too, so it follows the position in the group: with
    // the second of three hidden, the third still gets 2.
    int image = 0;
    for (QRadioButton *radio : group->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        buttons.append({radio->property("tag").toInt(), radio->text(), image++, !radio->isHidden()});
    return buttons;
}

} // namespace

InvoiceForms::InvoiceForms(TForm_1View &view, HubRecords &records)
    : m_view(view), m_records(records), m_printers(std::make_unique<QtPrinterList>())
{
}

// Destroying the unique_ptr members needs their complete types, which the includes above supply.
InvoiceForms::~InvoiceForms() = default;

void InvoiceForms::setEntryHub(TForm_Pro &pro, RightsSource &rights, AccountHub &accounts, FormRegistry &forms,
                               QWidget *mainForm)
{
    // Addresses alone are kept, so these objects must outlive this one and the forms it makes. The
    // main form may be null; the other four are tested before the entry forms are registered.
    m_pro = &pro;
    m_rights = &rights;
    m_accounts = &accounts;
    m_forms = &forms;
    m_mainForm = mainForm;
}

QStringList InvoiceForms::entryClasses()
{
    // The same four names are spelled out again in registerEntryForms, so a change to one list has
    // to be made in the other.
    return {u"TForm_SaleStuff"_s, u"TForm_SaleStuffNew"_s, u"TForm_BasicWorkStuff"_s, u"TForm_BasicWorkStuffNew"_s};
}

QStringList InvoiceForms::hostClasses()
{
    // registerEntryForms walks this list and takes the caption from the kind in the class's
    // TabHostProfile, so a new name here needs a profile as well.
    return {u"TForm_MasterSaleStuff"_s,    u"TForm_MasterBuyStuff"_s,     u"TForm_MasterReSaleStuff"_s,
            u"TForm_MasterReBuyStuff"_s,   u"TForm_MasterPreSaleStuff"_s, u"TForm_MasterPreBuyStuff"_s};
}

// Made when the first invoice form is: by then a company is open.
SheetSaleInvoice::Outcome InvoiceForms::saveSheetInvoice(const SheetSaleInvoice &invoice)
{
    // With no company connection open, services() throws DbError, so the caller gets an exception
    // and not an Outcome.
    return SheetInvoiceSave(services()).save(invoice);
}

InvoiceFormServices &InvoiceForms::services()
{
    // The doors and values below are fixed by the first call: pickers, router, phone book flag or
    // installation settings that change afterwards do not reach an existing set.
    if (m_services)
        return *m_services;
    HubEnvironment &env = m_view.environment();
    m_ctx = HubDocumentContext::make(env);
    // Thrown before m_services is made, so a later call, once the connection is open, starts again
    // from the top.
    if (!m_ctx)
        throw DbError(u"The company connection is not open"_s);
    const QString folder = QCoreApplication::applicationDirPath();
    const InstallationSettings installation = installationOf(folder);
    m_ctx->rights = m_rights;
    m_ctx->accounts = m_accounts;
    // The context points at the account hub's own flag, so both see one selection state.
    // m_accounts is dereferenced here without a test, hence the need for setEntryHub before this.
    m_ctx->selectFlag = &m_accounts->SelectNewRow_From_ViewForms;
    m_ctx->customerCaption = installation.InvoiceCustomerWording;
    TForm_Pro *pro = m_pro;
    // The services hold a reference to *m_ctx and several doors capture it too, so the context
    // must live as long as they are used.
    m_services = std::make_unique<InvoiceFormServices>(*m_ctx);
    InvoiceFormServices &s = *m_services;
    DocumentEngineContext &ctx = *m_ctx;
    s.env = &env;
    s.records = &m_records;
    s.pickers = m_pickers;
    s.programFolder = folder;
    s.counterSales = installation.InvoiceCounterSales == kSwitchOn;
    s.phoneBook = m_phoneBook;
    // The hub leaves its answer in SettingWorkStuff, which the next request for another kind or
    // user overwrites; the door returns a copy, so a form's settings stay put.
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
    // The lookup writes straight into the caller's answer, and a result above zero counts as
    // found. On false the fields should not be relied on.
    s.accAutoNew = [&ctx](int unit, InvoiceFormServices::AutoAccount &a) {
        return AccAutoLookup(ctx).PRO_GetAccAutoNew(unit, 0, a.account, a.detail, a.accountName, a.detailName,
                                                    a.ts4Tafsili, true)
               > 0;
    };
    AccountHub *accounts = m_accounts;
    s.account = [accounts](quint32 id, QString &code, QString &name) {
        // A successful load is not enough: the id in the shared record must match the one asked
        // for, otherwise another account's code and name could be handed back.
        if (!accounts->record().loadAccount(id) || accounts->record().Main1Acc.IdAcc != id)
            return false;
        code = QString::number(accounts->record().Main1Acc.ShakhesAcc);
        name = accounts->record().Main1Acc.Nm4Acc;
        return true;
    };
    s.detailAccount = [this](quint32 id, QString &code, QString &name) {
        m_records.detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(int(id));
        const TMain1Tafsili &t = m_records.detailAccounts.Main1Tafsili;
        // The call's own result is not looked at, so this comparison is the whole test of success.
        // On a mismatch code and name are left as the caller passed them.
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
    // The registry is asked at each settlement, so a dialog registered after the services were
    // built is still found. An unknown class gives a null form and the cast gives null for a form
    // that is no InvoiceSettlementTarget; both end in the message, with handOver untouched.
    s.settlement = [forms, &ctx](const QString &dialogClass, TPaymentHandOver &handOver) {
        QWidget *form = forms && forms->has(dialogClass) ? forms->sharedInstance(dialogClass) : nullptr;
        if (auto *dialog = dynamic_cast<InvoiceSettlementTarget *>(form)) {
            dialog->settleInvoice(handOver);
            return;
        }
        if (ctx.prompts.message)
            ctx.prompts.message(u"فرم تسویه فاکتور در این نسخه موجود نیست"_s, u"خطا"_s, u"بازگشت"_s, mtError);
    };
    // m_router is set by registerForms; if the services are built without it, this door stays
    // unset.
    if (Router *router = m_router) {
        s.printBarcode = [router](qint64 goods) {
            // Availability is tested at the time of printing, and an unavailable form is passed
            // over without a message.
            if (!router->isAvailable(kLabelPrintForm))
                return;
            FormRequest request;
            request.ID_Form4Show = kLabelPrintForm;
            request.ID4_WorkType = kForceNewValues;
            request.pairs.set(0, u"Ed_IdStuff"_s, QString::number(goods));
            request.BitBtn4Work = u"BitBtn4Work2OtherForm"_s;
            router->show(request);
        };
    }
    // Both are pointers into hub objects, so what the goods picker writes there is what the form
    // reads, with no copying between.
    s.scaleFlag = &m_view.SelectTozinWorkFrom_ViewForms;
    s.chosenIds = &m_accounts->IDArray_4SelecedRow;
    wireCopyAndPrint(s);
    return s;
}

// The copy menu's kinds come from the main form and its items open the
// invoice picker; the invoice print is the print subsystem's, reached
// through the hub, and the voucher print is the hub's own.
void InvoiceForms::wireCopyAndPrint(InvoiceFormServices &s)
{
    GoodsDocumentCopy::Hooks hooks;
    // Reads the main form when the hook is called, so choices hidden or shown since the wiring are
    // taken into account.
    hooks.kindButtons = [main = m_mainForm] { return kindButtonsOf(main); };
    if (HubPickers *pickers = m_pickers) {
        hooks.pickDocument = [this, pickers](int kind) -> qint64 {
            pickers->PRO_ShowGrid_4WorkStuff(0, 0, QString(), QString(), QString(), QString(), 0,
                                             QString::number(kind));
            // The picker call hands nothing back directly: the flag tells whether a row was
            // chosen, and the id is then read from the records. 0 stands for no choice.
            return m_accounts->SelectNewRow_From_ViewForms ? qint64(m_records.documents.Main1WorkStuff.IdMain) : 0;
        };
    }
    hooks.copyLimit = [this](int kind) {
        // This replaces the hub's current settings with those of the kind asked about, so code
        // that reads SettingWorkStuff afterwards must load its own kind again.
        m_view.PRO_GetSettingWorkStuff(kind, m_view.environment().details().UserID);
        return int(m_view.SettingWorkStuff.CopyCount);
    };
    // Owned here; the services carry a plain pointer to it, valid as long as this object keeps it.
    m_documentCopy = std::make_unique<GoodsDocumentCopy>(*m_ctx, std::move(hooks));
    s.documentCopy = m_documentCopy.get();
    TForm_1View &view = m_view;
    s.printWorkStuff = [&view](int id, int kind, int remain, int preview, int count, bool design, bool settings,
                               const QString &file) {
        view.PRO_PrintOneWorkStuff(id, kind, remain, preview, count, design, settings, file);
    };
    s.printBoothSlips = [&view](int id, quint16 preview) { view.PRO_PrintPayment4Booth(id, preview, false); };
    s.printVoucher = [&view](int decisive, int voucher, qint16 preview, bool answer, qint16 count, bool design,
                             bool pdf, const QString &folder) {
        view.PRO_PrintOneDocMulti(decisive, voucher, preview, answer, count, design, pdf, folder);
    };
}

GoodsDocumentCopy *InvoiceForms::documentCopy()
{
    // Null tells the caller that the entry hub is not set. The test has to precede services(),
    // which relies on these pointers and also makes m_documentCopy.
    if (!m_forms || !m_pro || !m_rights || !m_accounts)
        return nullptr;
    services();
    return m_documentCopy.get();
}

void InvoiceForms::registerPicker()
{
    HubPickers *pickers = m_pickers;
    pickers->TForm_1Grid_4MainWorkStuff.showModal = [this](const WorkStuffPickerShow &request) {
        // Made at the first showing and kept for later ones. The report days come through a
        // function, so the picker can ask for the current range and is not tied to the one in
        // force when it was made.
        if (!m_workStuffPicker) {
            TForm_1View &view = m_view;
            m_workStuffPicker = new TForm_1Grid_4MainWorkStuff(
                *m_accounts, m_records.documents,
                [&view] {
                    const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
                    return std::make_pair(days.StartDay4Report_WorkStuff, days.EndDay4Report_WorkStuff);
                },
                m_mainForm);
        }
        m_workStuffPicker->showFor(request);
    };
    pickers->TForm_1Grid_4MainWorkStuff.closeIfShowing = [this] {
        // Rejecting closes a visible picker as a cancelled dialog; one that was not made yet or is
        // hidden is left alone.
        if (m_workStuffPicker && m_workStuffPicker->isVisible())
            m_workStuffPicker->reject();
    };
}

void InvoiceForms::registerForms(Router &router)
{
    // Kept before anything is registered, since services() needs it for the barcode door.
    m_router = &router;
    // The settings form does without services(), so it is registered even when the entry hub is
    // not set.
    router.registerForm(TForm_SettingWorkStuff::className(), [this] {
        TForm_1View &view = m_view;
        auto *form = new TForm_SettingWorkStuff(
            view.environment(),
            [&view](int kind, int user) {
                view.PRO_GetSettingWorkStuff(kind, user);
                return view.SettingWorkStuff;
            },
            *m_printers, [this](QComboBox *list) { m_records.stores.PRO_Store_2RzCombo(list, false); },
            // The logged-in user's default report range of the kind saved.
            [&view](int kind) { view.PRO_GetDayDate4Report(kind); });
        form->setTemplateDesigner([&view](int kind, const QString &column, const QString &templateName) {
            designTemplate(view, kind, column, templateName);
        });
        return form;
    });
    if (m_forms && m_pro && m_rights && m_accounts)
        registerEntryForms(router);
    if (m_pickers && m_accounts)
        registerPicker();
}

// The paper sizes' templates open through the invoice print on no invoice;
// the booth slip, coupon and order paper through their own prints, which
// read the kind's templates as last saved.
void InvoiceForms::designTemplate(TForm_1View &view, int kind, const QString &column, const QString &templateName)
{
    constexpr int kNoBalance = 10;
    constexpr int kPreview = 11;
    constexpr int kNoDocument = -1;
    if (column == QLatin1String("PrintFileName4Booth") || column == QLatin1String("PrintFileName4Award")
        || column == QLatin1String("PrintPaper4TouchGroupStuff")) {
        // The three prints below take neither a kind nor a file name, so the settings of this kind
        // must be loaded first or they would work from whichever kind was loaded last.
        // templateName plays no part in this branch.
        view.PRO_GetSettingWorkStuff(kind, view.environment().details().UserID);
        if (column == QLatin1String("PrintFileName4Booth"))
            view.PRO_PrintPayment4Booth(kNoDocument, 0, true);
        else if (column == QLatin1String("PrintFileName4Award"))
            view.PRO_PrintAwardSale(0, true, true);
        else
            view.PRO_PrintPaper4TouchGroupStuff(kNoDocument, 0, true);
        return;
    }
    // No document, no balance, preview, one copy, with the design switch on and the template given
    // by name.
    view.PRO_PrintOneWorkStuff(kNoDocument, kind, kNoBalance, kPreview, 1, true, true, templateName);
}

void InvoiceForms::registerEntryForms(Router &router)
{
    router.registerForm(u"TForm_SaleStuff"_s, [this]() -> QWidget * { return new TForm_SaleStuff(services()); });
    router.registerForm(u"TForm_SaleStuffNew"_s, [this]() -> QWidget * { return new TForm_SaleStuffNew(services()); });
    router.registerForm(u"TForm_BasicWorkStuff"_s,
                        [this]() -> QWidget * { return new TForm_BasicWorkStuff(services()); });
    router.registerForm(u"TForm_BasicWorkStuffNew"_s,
                        [this]() -> QWidget * { return new TForm_BasicWorkStuffNew(services()); });
    for (const QString &hostClass : hostClasses())
        registerHost(router, hostClass, InvoiceKinds::hostCaption(TabHostProfile::of(hostClass).kind));
}

void InvoiceForms::registerStoreHosts(Router &router)
{
    if (!m_forms || !m_pro || !m_rights || !m_accounts)
        return;
    // These hosts take their captions from here, not from InvoiceKinds as the sale and purchase
    // hosts do.
    registerHost(router, u"TForm_Master4ReceiptStore"_s, u"رسید انبار"_s);
    registerHost(router, u"TForm_MasterOrderStore"_s, u"حواله خروج انبار"_s);
}

void InvoiceForms::registerOrderForms(Router &router)
{
    // Returns without registering anything when the entry hub is incomplete, because both the
    // forms' services and the host depend on it.
    if (!m_forms || !m_pro || !m_rights || !m_accounts)
        return;
    router.registerForm(u"TForm_OrderWorkStuff"_s,
                        [this]() -> QWidget * { return new TForm_OrderWorkStuff(services()); });
    router.registerForm(u"TForm_BasicOrderBuy"_s,
                        [this]() -> QWidget * { return new TForm_BasicOrderBuy(services()); });
    registerHost(router, u"TForm_MasterOrderBuy"_s, u"سفارش خرید روباری"_s);
}

void InvoiceForms::registerHost(Router &router, const QString &hostClass, const QString &caption)
{
    // The class name and caption are captured by value because the factory runs after this method
    // has returned. It dereferences m_forms and m_pro, which the callers have tested.
    router.registerForm(hostClass, [this, hostClass, caption]() -> QWidget * {
        DocumentTabHost *host = DocumentTabHost::create(m_view.environment(), *m_forms, hostClass);
        host->setPrompts(ServicePrompts::of(*m_pro));
        host->setWindowTitle(caption);
        // The host gets a function and not a fixed size, so it can read the main form's size as it
        // is at that moment; without a main form none is set.
        if (m_mainForm)
            host->setMainFormSize([main = m_mainForm] { return main ? main->size() : QSize(); });
        return host;
    });
}
