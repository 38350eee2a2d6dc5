/*
 * Lists the parameters for writing one role set, giving each account twice: under its role's
 * parameter and under its detail parameter.
 */
#include "goods/RoleSetParams.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// In role order, because the loop pairs each name with the account at the same index; moving an
// entry would write an account to another role.
const char *const kAccountParameters[StoreAccountRoles::kCount] = {
    "@IdAcc4InpLv01_Buy_In", "@IdAcc4InpLv02_2Create_In", "@IdAcc4InpLv03_TrueCreated_In", "@IdAcc4Final_Sale_In",
    "@IDAcc4BesInSale",      "@IDAcc4DisCountSale",       "@IDAcc4TaxSale",                "@IDAcc4ReSale",
    "@IDAcc4DisCountBuy",    "@IDAcc4TaxBuy",             "@IDACC4ReBuy",                  "@IDACC4CostSalary_In",
    "@IDACC4CostOverHead_In"};

QString detailParameter(const StoreAccountRoles::RoleInfo &role)
{
    return u"@"_s + QString::fromUtf8(role.detailColumn) + u"_In"_s;
}

} // namespace

ProcParams RoleSetParams::of(qint64 address, const StoreAccountRoles::AccountSet &accounts, int allSubRows)
{
    ProcParams p{{u"@Id_In"_s, address}, {u"@Ts4Doc2StoreWork_In"_s, 1}};
    for (int i = 0; i < StoreAccountRoles::kCount; ++i) {
        // Index 4 is the fifth role, so the switch lands between @IdAcc4Final_Sale_In and
        // @IDAcc4BesInSale.
        if (i == 4)
            p.add(u"@Ts4DoIDAcc4AllSubRow"_s, allSubRows);
        p.add(QString::fromUtf8(kAccountParameters[i]), accounts.at(std::size_t(i)));
    }
    for (int i = 0; i < StoreAccountRoles::kCount; ++i)
        p.add(detailParameter(StoreAccountRoles::all().at(std::size_t(i))), accounts.at(std::size_t(i)));
    p.add(u"@Work_ID"_s, kRoleSetWrite);
    return p;
}
