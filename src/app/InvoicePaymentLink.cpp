#include "app/InvoicePaymentLink.h"

#include "app/PaymentGroupDialog.h"
#include "app/PaymentInstallmentDialog.h"
#include "treasury/settlement/group/GroupAutoAccounts.h"
#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "hub/router/Router.h"
#include "platform/files/GridExportError.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TForm_Pro.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Employer2_Ts4UseTafsili of a company that keeps floating detail accounts.
constexpr int kDetailAccounts = 11;

// The payment dialogs' boxes, their errors reported through the hub.
ServicePrompts paymentPrompts(HubEnvironment &env, TForm_Pro &pro)
{
    ServicePrompts prompts = ServicePrompts::of(pro);
    prompts.reportError = [&env](const std::exception *error, bool showBox, const QString &english,
                                 const QString &where) { env.reportError(error, showBox, english, where); };
    return prompts;
}

// The payment dialogs' grid export to a spreadsheet; a failure is reported
// through the hub in the words given.
std::function<void(DBGridEh *, const QString &, const QString &, const QString &)>
gridExport(HubEnvironment &env, const QString &failure, const QString &source)
{
    return [&env, failure, source](DBGridEh *grid, const QString &sheet, const QString &line1, const QString &line2) {
        const GridExportContext context{env.sqlDetails().IDUnit_Co, env.details().NameComany,
                                        env.details().Tarikh_Main, env.details().Folder4Export};
        GridExporter exporter(context, grid->window());
        try {
            exporter.exportFormattedXlsx(*grid->dataModel(), grid->dataModel()->columns(), sheet, line1, line2, true);
        } catch (const GridExportError &e) {
            env.reportError(&e, true, failure, source);
        }
    };
}

} // namespace

InvoicePaymentLink::InvoicePaymentLink(HubBundle &hub)
    : m_env(hub.env), m_accounts(&hub.accounts), m_records(&hub.records), m_pickers(&hub.pickers)
{
    registerPaymentInstallment(hub.router, hub.view, hub.pro);
    registerPaymentGroup(hub.router, hub.view, hub.pro);
}

// The invoice settlement the plain-account invoice save opens (one instance
// for the run): its save runs in the hub's document context with the
// fiscal-period date test, the credit-limit question of the account record
// and the user's automatic accounts; Ctrl+P reaches the card-terminal
// services the program installed.
void InvoicePaymentLink::registerPaymentInstallment(Router &router, TForm_1View &view, TForm_Pro &pro)
{
    router.registerForm(TForm_PaymentInstallment::className(), [this, &view, &pro] {
        HubEnvironment &env = m_env;
        PaymentInstallmentServices s;
        s.contextMaker = [&env] { return HubDocumentContext::make(env); };
        s.dates = &pro;
        s.prompts = paymentPrompts(env, pro);
        s.hooks.accAuto = [&env](int unit) -> qint64 {
            std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(env);
            return ctx ? qint64(AccAutoLookup(*ctx).PRO_GetAccAuto(0, 0, quint32(unit), env.details().UserID, true))
                       : 0;
        };
        s.hooks.creditCheck = [this](qint64 account, int kind, qint64 fee, qint64 withDoc, qint64 cheques) {
            AccountRecord &record = m_accounts->record();
            record.PRO_Get_1AccAndDetails_Of_MainAcc(int(account), 0, 0, 0, 0, 2, 0);
            return record.PRO_Ts4GoToNextWork_WithRemainAcc(int(account), kind, fee, withDoc, cheques);
        };
        s.saveDoc4Work = [&view, &env](int kind) {
            view.PRO_GetSettingWorkStuff(kind, env.details().UserID);
            return int(view.SettingWorkStuff.SaveDoc4Work);
        };
        s.terminals = CardTerminalServices::installed();
        s.accAutoList = [&env] {
            DataSet list;
            std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(env);
            if (!ctx)
                return list;
            AccAutoLookup(*ctx).PRO_ViewAccAuto(0, 0, quint32(env.details().UserID), list);
            list.Open();
            return list;
        };
        s.exportGrid = gridExport(env, u"Exporting the installment rows failed"_s, u"PaymentInstallment"_s);
        return new PaymentInstallmentDialog(*m_accounts, std::move(s));
    });
}

// The group payment both the invoice save and the installment list open (one
// instance for the run): its loads and its save run in the hub's document
// context with the fiscal-period date test, the user's automatic accounts
// and the invoice settings; its detail accounts come from the hub's
// detail-account picker. A new cheque line's holder is the user's automatic
// account of the cheque kind, with its detail account where the company
// keeps detail accounts; the card terminals are the installed ones.
void InvoicePaymentLink::registerPaymentGroup(Router &router, TForm_1View &view, TForm_Pro &pro)
{
    router.registerForm(TForm_PaymentGroupAllInpOut::className(), [this, &view, &pro] {
        HubEnvironment &env = m_env;
        PaymentGroupServices s;
        s.contextMaker = [&env] { return HubDocumentContext::make(env); };
        s.dates = &pro;
        s.prompts = paymentPrompts(env, pro);
        s.accAuto = [&env](int unit) {
            std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(env);
            const TAppDetail &d = env.details();
            return ctx ? GroupAutoAccounts::read(*ctx, unit, d.UserID, d.Employer2_Ts4UseTafsili == kDetailAccounts)
                       : GroupPaymentLoader::AutoAccount{};
        };
        s.saveDoc4Work = [&view, &env](int kind) {
            view.PRO_GetSettingWorkStuff(kind, env.details().UserID);
            return int(view.SettingWorkStuff.SaveDoc4Work);
        };
        HubPickers *pickers = m_pickers;
        HubRecords *records = m_records;
        AccountHub *accounts = m_accounts;
        s.pickDetail = [pickers, records, accounts](QPoint place, qint64 account,
                                                    const QString &keyText) -> std::optional<GroupLinePicks::Detail> {
            // The detail accounts of the groups the line's account names.
            pickers->PRO_Views_MainTafsili(place.x(), place.y(), u","_s + QString::number(account) + u","_s, 1, 0, 0,
                                           1, 0, 11, 0, 0, QString(), 0, keyText);
            if (!accounts->SelectNewRow_From_ViewForms)
                return std::nullopt;
            const TMain1Tafsili &chosen = records->detailAccounts.Main1Tafsili;
            return GroupLinePicks::Detail{qint64(chosen.IdAcc), chosen.Nm4Acc};
        };
        s.exportGrid = gridExport(env, u"Exporting the installment plan failed"_s, u"PaymentGroupAllInpOut"_s);
        s.terminals = CardTerminalServices::installed();
        return new PaymentGroupDialog(*m_accounts, std::move(s));
    });
}
