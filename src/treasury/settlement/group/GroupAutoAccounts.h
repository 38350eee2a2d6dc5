#pragma once

#include "treasury/settlement/group/GroupPaymentLoader.h"

struct DocumentEngineContext;

// The user's automatic account of a unit as the group payment reads it: in a
// company that keeps floating detail accounts, the account with its detail
// account, the account's detail flag and both names (PRO_GetAccAutoNew);
// in any other company the account alone (PRO_GetAccAuto), whose bindings
// have no detail account. A failed read is reported by the lookup and
// answers no account.
class GroupAutoAccounts
{
public:
    static GroupPaymentLoader::AutoAccount read(DocumentEngineContext &ctx, int unit, int user, bool detailAccounts);
};
