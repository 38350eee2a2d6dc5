/*
 * Teaches the router to make the four cash and bank sheets, each created on demand and given the
 * pickers and services before it is handed over.
 */
#include "treasury/cash/CashForms.h"

#include "hub/router/Router.h"
#include "treasury/cash/TForm_BasicInpOut4CashorBank.h"
#include "treasury/cash/TForm_BasicInpOut4CashorBankNew.h"
#include "treasury/cash/TForm_InpOut4CashOrBank.h"
#include "treasury/cash/TForm_InpOut4CashOrBankNew.h"

using namespace Qt::Literals::StringLiterals;

void CashForms::wire(CashSheetForm &form) const
{
    form.setPickers(m_pickers);
    // The services are read when a sheet is made, so setServices has to run before the router
    // opens the first one.
    form.setSettingsReader(m_settings);
    form.setSheetPrint(m_sheetPrint);
    form.setVoucherPrint(m_voucherPrint);
}

template <typename Sheet>
void CashForms::registerSheet(Router &router, const QString &className)
{
    // The router keeps this lambda with a bare this, so the CashForms object must outlive the
    // router's use of it.
    router.registerForm(className, [this] {
        auto *form = new Sheet(m_accounts, m_records);
        wire(*form);
        return form;
    });
}

// The router keeps a hidden shared sheet of the company's mode before its
// opener makes the numbered windows.
void CashForms::registerForms(Router &router)
{
    registerSheet<TForm_InpOut4CashOrBank>(router, u"TForm_InpOut4CashOrBank"_s);
    registerSheet<TForm_InpOut4CashOrBankNew>(router, u"TForm_InpOut4CashOrBankNew"_s);
    registerSheet<TForm_BasicInpOut4CashorBank>(router, u"TForm_BasicInpOut4CashorBank"_s);
    registerSheet<TForm_BasicInpOut4CashorBankNew>(router, u"TForm_BasicInpOut4CashorBankNew"_s);
}
