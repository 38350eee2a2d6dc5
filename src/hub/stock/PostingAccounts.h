#pragma once

#include <array>

// The posting accounts of a store or goods item: thirteen roles, each an
// account and a floating detail account, in the order of the roles: buy or
// input, to be made, made, final sale, sale credit, sale discount, sale tax,
// sale return, buy discount, buy tax, buy return, salary cost, overhead
// cost.
struct PostingAccounts
{
    static constexpr int kRoles = 13;
    int Ts4Doc2StoreWork_In = 1;
    int Ts4DoIDAcc4AllSubRow = 0;   // 1 applies a goods item's set to every item below it
    std::array<int, kRoles> accounts{};
    std::array<int, kRoles> details{};
};
