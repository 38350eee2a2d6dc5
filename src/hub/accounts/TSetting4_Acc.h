#pragma once

// The company's account settings of the cost-object groups 6 (projects) and
// 7 (cost centres); 11 yes, 12 no. Ts4OnlyDoc2SubZeroAcc: documents take
// last-level items only; Ts4ExpiryDate: the end date is checked when a
// document is saved; Ts4ForceUseInAccDoc: accounts flagged for the group
// require an item of it.
struct TSetting4_Acc
{
    int IdGroup6_Ts4OnlyDoc2SubZeroAcc = 11;
    int IdGroup6_Ts4ExpiryDate = 12;
    int IdGroup6_Ts4ForceUseInAccDoc = 11;
    int IdGroup7_Ts4OnlyDoc2SubZeroAcc = 11;
    int IdGroup7_Ts4ExpiryDate = 12;
    int IdGroup7_Ts4ForceUseInAccDoc = 11;

    bool operator==(const TSetting4_Acc &) const = default;
};
