#include "treasury/cheques/ChequeForms.h"

#include "treasury/cheques/TForm_WorkInpChek.h"
#include "hub/router/Router.h"

using namespace Qt::Literals::StringLiterals;

ChequeForms::ChequeForms(AccountHub &accounts, HubRecords &records, HubPickers *pickers, QObject *parent)
    : QObject(parent), m_accounts(accounts), m_records(records), m_pickers(pickers)
{
}

void ChequeForms::registerForms(Router &router)
{
    router.registerForm(u"TForm_WorkInpChek"_s,
                        [this] { return new TForm_WorkInpChek(m_accounts, m_records, m_pickers); });
}
