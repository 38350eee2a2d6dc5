/*
 * Wraps the hub's pickers, account editors, rights and router in one set of callbacks and
 * registers a factory for each user form. The forms thus call plain functions and need not know
 * the hub classes behind them. The callbacks and factories keep references to the hub objects,
 * which must therefore outlive both the registrations and the forms. Pickers answer through shared
 * state, a flag and a record, so a callback reads both straight after its call.
 */
#include "frame/users/UserForms.h"

#include "frame/users/TForm26K.h"
#include "frame/users/TForm_Acc4User.h"
#include "frame/users/TForm_Acc4UserNew.h"
#include "frame/users/TForm_Stuff4User.h"
#include "frame/users/TForm_YearsUser.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "hub/reports/AccOrStuffCreator.h"
#include "hub/router/Router.h"
#include "hub/users/RightsSource.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint16 kActiveRows = 1;
constexpr quint16 kUsableInDocuments = 11;
constexpr int kCreateAccounts = 2001;
constexpr int kAllStores = 0;

// The lambdas capture reference parameters by reference, which binds them to the caller's objects
// and not to this function's frame, so they stay usable after it returns.
UserListServices listServices(Router &router, HubEnvironment &env, AccountHub &accounts, HubPickers &pickers,
                              HubRecords &records, RightsSource &rights)
{
    UserListServices s;
    s.pickAccount = [&accounts](QPoint place, const QString &keyText) -> std::optional<UserListServices::Choice> {
        AccountHub::PickRequest request;
        request.left = place.x();
        request.top = place.y();
        request.visible = kActiveRows;
        request.keyText = keyText;
        accounts.PRO_Views_Acc(request);
        // The picker call returns no result; this flag tells whether a row was chosen. Without the
        // test, a cancelled pick would hand out whatever the record holds.
        if (!accounts.SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Acc &chosen = accounts.record().Main1Acc;
        return UserListServices::Choice{qint64(chosen.IdAcc), qint64(chosen.ShakhesAcc), chosen.Nm4Acc,
                                        chosen.NmUp4Acc};
    };
    // The detail accounts allowed for the section's automatic account.
    s.pickDetailAccount = [&accounts, &pickers, &records](QPoint place, int section, const QString &keyText)
        -> std::optional<UserListServices::Choice> {
        // The section is passed twice: as a text between commas and as a plain number. Section 156
        // gives ",156," here and 156 near the end of the call.
        pickers.PRO_Views_MainTafsili(place.x(), place.y(), u","_s + QString::number(section) + u","_s, 1, 0, 0,
                                      kActiveRows, 0, kUsableInDocuments, section, 0, QString(), 0, keyText);
        // The flag belongs to accounts even though pickers opened the list, and the chosen record
        // is found in a third object, records.
        if (!accounts.SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Tafsili &chosen = records.detailAccounts.Main1Tafsili;
        return UserListServices::Choice{qint64(chosen.IdAcc), qint64(chosen.ShakhesAcc), chosen.Nm4Acc, QString()};
    };
    s.pickDetailUnder = [&accounts, &pickers, &records](QPoint place, qint64 group, const QString &keyText)
        -> std::optional<UserListServices::Choice> {
        // Here the parent group goes in without commas, so 1200 becomes "1200"; 0 or less gives an
        // empty text. The section argument is 0, unlike in pickDetailAccount.
        pickers.PRO_Views_MainTafsili(place.x(), place.y(), group > 0 ? QString::number(group) : QString(), 1, 0, 0,
                                      kActiveRows, 0, kUsableInDocuments, 0, 0, QString(), 0, keyText);
        if (!accounts.SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Tafsili &chosen = records.detailAccounts.Main1Tafsili;
        return UserListServices::Choice{qint64(chosen.IdAcc), qint64(chosen.ShakhesAcc), chosen.Nm4Acc, QString()};
    };
    s.pickStore = [&accounts, &pickers, &records](QPoint place) -> std::optional<UserListServices::Choice> {
        pickers.PRO_View_Store(place.x(), place.y(), kAllStores);
        // A store number of 0 or less counts as no pick, even when the flag is set.
        if (!accounts.SelectNewRow_From_ViewForms || records.stores.Main1Store.KeyNum <= 0)
            return std::nullopt;
        const TMain1Store &chosen = records.stores.Main1Store;
        // A store has a single number, which fills both the id and the displayed number of the
        // choice; accounts supply two separate values.
        return UserListServices::Choice{chosen.KeyNum, chosen.KeyNum, chosen.Name, QString()};
    };
    s.createAccountTree = [&router] { AccOrStuffCreator(router, nullptr).PRO_ShowCreate_AccOrStuff(kCreateAccounts); };
    s.editAccount = [&accounts](bool create, qint64 accountId) {
        accounts.services().PRO_CreateEditAcc_From_WorkAcc(create, quint32(accountId));
    };
    s.editDetailAccount = [&accounts](bool create, qint64 detailId) {
        accounts.analysisTrees().PRO_ShowFrm4_InsertEdit1MainTafsili(create, quint32(detailId), QString());
    };
    s.mayWorkAccounts = [&env, &rights](int right) {
        // The right is looked up at each call for the user logged in at that moment, not once at
        // registration. Only a status of exactly 1 grants it.
        return rights.PRO_GetStatusOneCol_OfTableK(env.details().UserID, u"StrWorkAcc"_s, quint16(right)) == 1;
    };
    s.openForm = [&router](int code, qint64 objectId, const QString &caption) {
        // A form code that the router does not offer is dropped silently, before any request is
        // built.
        if (!router.isAvailable(code))
            return;
        FormRequest request;
        request.ID_Form4Show = code;
        request.FormCaption = caption;
        request.IDObject_4Work = int(objectId);
        router.show(request);
    };
    return s;
}

} // namespace

void UserForms::registerForms(Router &router, HubEnvironment &env, AccountHub &accounts, HubPickers &pickers,
                              HubRecords &records, RightsSource &rights)
{
    // One set is built and then copied into the factories that need it, so a form does not depend
    // on this local variable.
    const UserListServices services = listServices(router, env, accounts, pickers, records, rights);
    router.registerForm(TForm26K::className(), [&env, &accounts, services] {
        auto *form = new TForm26K(env, &accounts);
        // TForm26K takes its callbacks through a setter, so they are put in before the router
        // receives the form.
        form->setListServices(services);
        return form;
    });
    // This form opens no picker and so gets no callbacks.
    router.registerForm(TForm_YearsUser::className(), [&env] { return new TForm_YearsUser(env); });
    router.registerForm(TForm_Acc4User::className(), [&env, services] { return new TForm_Acc4User(env, services); });
    router.registerForm(TForm_Acc4UserNew::className(),
                        [&env, services] { return new TForm_Acc4UserNew(env, services); });
    router.registerForm(TForm_Stuff4User::className(),
                        [&env, services] { return new TForm_Stuff4User(env, services); });
}
