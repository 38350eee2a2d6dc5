#pragma once

#include "database/vocabulary/StoreAccountRoles.h"
#include "platform/data/ProcParams.h"

// The parameters of AA_CreateEdit_IDAcc4StoreStuff for a role set written by
// an editor: the address (a goods id, or a store's root id), the accounts
// with the apply-to-sub-rows switch after role 4, and each detail account
// equal to its role's account (the editors offer no separate detail-account
// choice).
class RoleSetParams
{
public:
    // The operation number of a role-set write.
    static constexpr int kRoleSetWrite = 405020;

    // allSubRows: 1 the set goes to every goods item below the address too,
    // 2 it does not.
    static ProcParams of(qint64 address, const StoreAccountRoles::AccountSet &accounts, int allSubRows);
};
