/*
 * Fills a group payment's model without a widget: handParty writes the counterpart into the
 * hand-over, and show starts the model on the company's calendar before the loader fills its cash
 * and bank rows.
 */
#include "BooksGroupPaymentDialog.h"

#include "treasury/settlement/group/GroupAutoAccounts.h"
#include "treasury/settlement/group/GroupPaymentLoader.h"
#include "treasury/settlement/group/GroupPaymentModel.h"

void BooksGroupPaymentDialog::handParty(GroupPaymentModel &m, const BooksCompany::Party &party)
{
    TPaymentGroupHandOver &h = m.handOver;
    h.InpOut_IDAcc4_GroupTafsili = party.account;
    h.InpOut_NameAcc4_GroupTafsili = party.name;
    h.InpOut_IdAcc4_Tafsili = party.detail;
    // The code follows the detail account: 11 when the party has one, 12 when it has none, and
    // then the detail name stays empty.
    h.InpOut_Ts4Tafsili_GroupTafsili = party.detail > 0 ? 11 : 12;
    h.InpOut_NameAcc4_Tafsili = party.detail > 0 ? party.name : QString();
}

void BooksGroupPaymentDialog::show(BooksCompany &company, GroupPaymentModel &m)
{
    m.startShowing(company.dates());
    const bool detail = company.detail();
    GroupPaymentLoader(company.connection(), company.ctx().prompts,
                       {BooksCompany::kUser, BooksCompany::kYears,
                        [&company, detail](int unit) {
                            return GroupAutoAccounts::read(company.ctx(), unit, BooksCompany::kUser, detail);
                        }})
        .load(m);
}
