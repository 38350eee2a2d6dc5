#include "treasury/cash/CashForms.h"

#include "hub/router/Router.h"
#include "treasury/cash/TForm_BasicInpOut4CashorBank.h"
#include "treasury/cash/TForm_BasicInpOut4CashorBankNew.h"

using namespace Qt::Literals::StringLiterals;

void CashForms::wire(CashSheetForm &form) const
{
    form.setPickers(m_pickers);
    form.setSettingsReader(m_settings);
    form.setSheetPrint(m_sheetPrint);
    form.setVoucherPrint(m_voucherPrint);
}

void CashForms::registerForms(Router &router)
{
    router.registerForm(u"TForm_BasicInpOut4CashorBank"_s, [this] {
        auto *form = new TForm_BasicInpOut4CashorBank(m_accounts, m_records);
        wire(*form);
        return form;
    });
    router.registerForm(u"TForm_BasicInpOut4CashorBankNew"_s, [this] {
        auto *form = new TForm_BasicInpOut4CashorBankNew(m_accounts, m_records);
        wire(*form);
        return form;
    });
}
