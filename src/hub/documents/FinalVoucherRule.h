#pragma once

#include "shared/ServicePrompts.h"

#include <QtGlobal>

// Editing a document whose voucher carries a final number: open to
// administrators only, after one warning and two confirmations; any other
// user is refused without a word.
class FinalVoucherRule
{
public:
    static bool mayEdit(qint64 decisiveNum, bool isAdministrator, const ServicePrompts &prompts);
};
