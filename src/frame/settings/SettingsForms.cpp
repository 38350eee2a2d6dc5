#include "frame/settings/SettingsForms.h"

#include "frame/settings/TForm_Code4DB.h"
#include "frame/settings/TForm_Contract.h"
#include "frame/settings/TForm_SettingItemMain.h"
#include "frame/settings/TForm_SettingMenuName.h"
#include "frame/settings/TForm_SettingWorkDoc.h"
#include "frame/settings/TForm_Skin.h"
#include "hub/TForm_1View.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/router/Router.h"
#include "hub/settings/SettingItemAppliers.h"
#include "platform/data/DataSet.h"

#include <QPointer>

namespace {

constexpr int kSettingItemsCode = 999902;

// The main form's items, bars and panels as the logged-in user's rows say.
void applyItemsToMainForm(HubEnvironment &env, QWidget *mainForm)
{
    if (!mainForm)
        return;
    DataSet items;
    if (!DataSetCatalogue(env).configure(kSettingItemsCode, items))
        return;
    try {
        SettingItemAppliers(env).PRO_ItemSetting_4MainForm(mainForm, items, 0);
    } catch (const std::exception &e) {
        env.reportError(&e, false, QStringLiteral("Can Not Apply The User's Main-Form Items"),
                        QStringLiteral("TForm_SettingItemMain.Bit_SaveClick"));
    }
}

} // namespace

void SettingsForms::registerForms(Router &router, TForm_1View &view, QWidget *mainForm)
{
    router.registerForm(TForm_SettingWorkDoc::className(), [&view] {
        return new TForm_SettingWorkDoc(view.environment(), [&view](int kind, int user) {
            view.PRO_GetSettingWorkDoc(kind, user);
            return view.SettingWorkDoc;
        });
    });
    router.registerForm(TForm_Contract::className(),
                        [&view] { return new TForm_Contract(view.environment().pro()); });
    router.registerForm(TForm_Skin::className(), [&view] { return new TForm_Skin(view.environment().pro()); });
    router.registerForm(TForm_Code4DB::className(), [&view] { return new TForm_Code4DB(view.environment()); });
    QPointer<QWidget> main(mainForm);
    const std::function<void()> applyItems = [&view, main] { applyItemsToMainForm(view.environment(), main); };
    router.registerForm(TForm_SettingItemMain::className(),
                        [&view, applyItems] { return new TForm_SettingItemMain(view.environment(), applyItems); });
    router.registerForm(TForm_SettingMenuName::className(),
                        [&view, applyItems] { return new TForm_SettingMenuName(view.environment(), applyItems); });
}
