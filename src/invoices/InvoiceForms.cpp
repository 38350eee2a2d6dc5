#include "invoices/InvoiceForms.h"

#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/records/HubRecords.h"
#include "hub/router/Router.h"
#include "invoices/TForm_SettingWorkStuff.h"
#include "platform/report/QtPrinterList.h"
#include "shared/TForm_Pro.h"

InvoiceForms::InvoiceForms(TForm_1View &view, HubRecords &records)
    : m_view(view), m_records(records), m_printers(std::make_unique<QtPrinterList>())
{
}

InvoiceForms::~InvoiceForms() = default;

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
            // Leaves the hub's record on the logged-in user's row of the kind saved.
            [&view](int kind) { view.PRO_GetSettingWorkStuff(kind, view.environment().pro().DetailsApp.UserID); });
    });
}
