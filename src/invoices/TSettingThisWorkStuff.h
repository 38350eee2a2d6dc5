#pragma once

#include "hub/printing/TSettingWorkStuff.h"

// The invoice form's copy of the logged-in user's settings of its kind,
// taken from the hub's record when the form is shown. The fields the form
// has no use for (the voucher-of-cost switch, the club and waiting-time
// messages, the printers and the order receipt) stay empty in the copy, as
// does SendSms in the detail-account twin.
struct TSettingThisWorkStuff : TSettingWorkStuff
{
    qint16 UserAccess_4EditWorkStuff = 0;   // neither filled nor read by the form

    static TSettingThisWorkStuff fromHub(const TSettingWorkStuff &hub, bool withSendSms);

    static bool yes(qint32 value) { return value == 11; }
    // Only 10 turns the voucher off; a kind without a row still posts.
    bool postsVoucher() const { return SaveDoc4Work != 10; }
};
