/*
 * Builds one set of callbacks through which two settings forms reach the company data, the account
 * pickers and other forms, and registers a factory for each form with the router. The constructor
 * fills the set and registerForms hands copies of it to the factories, so a form gets its services
 * without knowing the hub classes behind them.
 */
#include "accounts/AccAutoSettingForms.h"

#include "hub/settings/FormSettings.h"
#include "accounts/TForm_SettingAccAuto.h"
#include "accounts/TForm_SettingAccAutoNew.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "hub/reports/AccOrStuffCreator.h"
#include "hub/router/Router.h"
#include "hub/users/TableKUsers.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DbError.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kActiveRows = 1;
constexpr int kUserAccountList = 12;
constexpr quint16 kUsableInDocuments = 11;
constexpr quint16 kDetailAccountList = 10;

} // namespace

AccAutoSettingForms::AccAutoSettingForms(AccountHub &accounts, HubPickers &pickers, HubRecords &records, Router &router)
{
    // The callbacks capture the hub objects by reference and run long after this constructor, so
    // those objects must outlive every form that holds the services. Capturing the local reference
    // env is sound because it binds to the environment itself.
    HubEnvironment &env = accounts.environment();
    AccAutoSettingServices &s = m_services;
    s.connection = &env.connection();
    s.prompts = &accounts.prompts();
    s.details = &env.details();
    s.fillUsers = [&env](QComboBox *combo) { TableKUsers(env).PRO_TableK_2RzCombo(combo, false); };
    s.applyChanges = [&env](MemoryTable &table, const MemoryTable::Writer &writer) {
        const std::unique_ptr<CompanyConnection> company = companyConnection(env);
        // Throwing keeps the caller from taking unsaved changes for saved ones. The connection
        // obtained here is released when the call ends.
        if (!company)
            throw DbError(u"The company connection is not open"_s);
        table.ApplyUpdates(*company, writer);
    };
    s.pickAccount = [&accounts](QPoint place, const QString &keyText) -> std::optional<AccAutoSettingServices::Choice> {
        AccountHub::PickRequest request;
        request.left = place.x();
        request.top = place.y();
        request.visible = kActiveRows;
        request.source = kUserAccountList;
        request.keyText = keyText;
        accounts.PRO_Views_Acc(request);
        // The picker returns nothing itself: this flag tells whether a row was chosen, and the
        // record holds it. Both pick callbacks read the same flag, so it must be read straight
        // after its own picker, and the choice is copied out.
        if (!accounts.SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Acc &chosen = accounts.record().Main1Acc;
        return AccAutoSettingServices::Choice{qint64(chosen.IdAcc), chosen.Nm4Acc};
    };
    s.pickDetailAccount = [&accounts, &pickers, &records](QPoint place, qint64 accountId,
                                                           const QString &) -> std::optional<AccAutoSettingServices::Choice> {
        // The key text is ignored here, unlike in pickAccount. The list is opened through pickers,
        // yet the flag is read from accounts and the chosen row from records.
        pickers.PRO_Views_MainTafsili(place.x(), place.y(), QString::number(accountId), 1, 0, 0, kActiveRows, 0,
                                      kUsableInDocuments, 0, kDetailAccountList, QString(), 0);
        if (!accounts.SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Tafsili &chosen = records.detailAccounts.Main1Tafsili;
        return AccAutoSettingServices::Choice{qint64(chosen.IdAcc), chosen.Nm4Acc};
    };
    s.accountFree = [&accounts](qint64 accountId) {
        return accounts.services().PRO_TS_WorkDoc4_OneAcc(quint32(accountId));
    };
    s.createAccountTree = [&router] { AccOrStuffCreator(router, nullptr).PRO_ShowCreate_AccOrStuff(2001); };
    s.editAccount = [&accounts](bool create, qint64 accountId) {
        accounts.services().PRO_CreateEditAcc_From_WorkAcc(create, quint32(accountId));
    };
    s.editDetailAccount = [&accounts](bool create, qint64 detailId, qint64 accountId) {
        accounts.analysisTrees().PRO_ShowFrm4_InsertEdit1MainTafsili(create, quint32(detailId),
                                                                     QString::number(accountId));
    };
    s.openForm = [&router](int code, int objectId, const QString &caption) {
        // An unavailable form is skipped silently; the caller gets no sign of it.
        if (!router.isAvailable(code))
            return;
        FormRequest request;
        request.ID_Form4Show = code;
        request.FormCaption = caption;
        request.IDObject_4Work = objectId;
        router.show(request);
    };
    s.trace = [&env](const QString &line) { env.documentTrace().traceLine(line); };
    s.keepSettings = [&env](QWidget *form, DBGridEh *grid, bool save) {
        // The key is the same whichever form calls, so forms using this callback share one set of
        // stored settings.
        const FormSettings settings(env, TForm_SettingAccAutoNew::FormNUpMenu,
                                           TForm_SettingAccAutoNew::FormNUpMenu);
        if (save)
            settings.save(form, grid);
        else
            settings.restore(form, grid);
    };
}

void AccAutoSettingForms::registerForms(Router &router)
{
    // The factories capture this copy by value, so they do not depend on this object staying
    // alive; each call makes a new form.
    const AccAutoSettingServices s = m_services;
    router.registerForm(u"TForm_SettingAccAuto"_s, [s] { return new TForm_SettingAccAuto(s); });
    router.registerForm(u"TForm_SettingAccAutoNew"_s, [s] { return new TForm_SettingAccAutoNew(s); });
}
