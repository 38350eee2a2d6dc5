/*
 * Keeps the fixed table of the four cash and bank kinds and hands it out whole, in its stored
 * order, or one row at a time by code.
 */
#include "treasury/cash/CashSearchKinds.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kReceivedSide = 3;
constexpr int kPaidSide = 2;

const CashSearchKind kKinds[] = {
    {1101, "Radio_TCashInp", u"دریافت نقدی"_s, u"StrCashInp"_s, u"CashInp"_s, u"دریافت نقدی توسط"_s,
     u"پرداخت نقدی توسط"_s, kReceivedSide},
    {1102, "Radio_TCashOut", u"پرداخت نقدی"_s, u"StrCashOut"_s, u"CashOut"_s, u"پرداخت نقدی از"_s,
     u"پرداخت نقدی به"_s, kPaidSide},
    {1151, "Radio_TBankInp", u"حواله دریافتی بانک"_s, u"StrBankInp"_s, u"BankInp"_s, u"واریزی به بانک"_s,
     u"واریزی بانک توسط"_s, kReceivedSide},
    {1152, "Radio_TBankOut", u"حواله پرداختی بانک"_s, u"StrBankOut"_s, u"BankOut"_s, u"پرداخت از بانک"_s,
     u"واریزی به حساب"_s, kPaidSide},
};

} // namespace

std::span<const CashSearchKind> CashSearchKind::all()
{
    return kKinds;
}

const CashSearchKind *CashSearchKind::find(int code)
{
    // A code not in the table, such as 0, matches no row and gives null, so test the result before
    // use.
    for (const CashSearchKind &k : kKinds)
        if (k.code == code)
            return &k;
    return nullptr;
}
