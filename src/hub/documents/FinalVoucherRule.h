#pragma once

#include "shared/ServicePrompts.h"

#include <QtGlobal>

// Editing or deleting a document whose voucher carries a final number: open
// to administrators only, after one warning and two confirmations; any other
// user is refused without a word.
class FinalVoucherRule
{
public:
    static bool mayEdit(qint64 decisiveNum, bool isAdministrator, const ServicePrompts &prompts);
    static bool mayDelete(qint64 decisiveNum, bool isAdministrator, const ServicePrompts &prompts);

    // Kinds that post no voucher and so are never held by the rule.
    static bool postsNoVoucher(int kind);

private:
    static bool passes(qint64 decisiveNum, bool isAdministrator, const ServicePrompts &prompts, bool deleting);
};
