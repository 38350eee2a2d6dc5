/*
 * Opens the data set of setting items and applies its rows to a form in two passes, visibility and
 * captions first, then looks. A data set that cannot be configured answers false without a log
 * entry here, while an exception is logged first.
 */
#include "hub/settings/MainFormUserLayout.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/settings/ItemLookApplier.h"
#include "hub/settings/SettingItemAppliers.h"
#include "platform/data/DataSet.h"

#include <QString>
#include <QWidget>

#include <exception>

namespace {

constexpr int kSettingItemsCode = 999902;

} // namespace

bool MainFormUserLayout::apply(HubEnvironment &env, QWidget *form, const QString &location)
{
    if (!form)
        return false;
    try {
        DataSet items;
        if (!DataSetCatalogue(env).configure(kSettingItemsCode, items))
            return false;
        SettingItemAppliers appliers(env);
        appliers.PRO_ItemSetting_4MainForm(form, items, 0);
        // Must follow the call above, which loads the rows used here.
        ItemLookApplier::applyToForm(form, appliers.rows());
        return true;
    } catch (const std::exception &e) {
        env.reportError(&e, false, QStringLiteral("Can Not Apply The User's Main-Form Items"), location);
        return false;
    }
}
