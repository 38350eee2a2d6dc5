#pragma once

#include "devices/terminals/PcPosTerminalTests.h"

#include <QString>

#include <functional>

// What the card-terminal settings form reaches outside itself: the account
// editor, the router and the installed terminal tests. The module wires
// them; tests hand in their own. A door left unset does nothing.
struct PcPos2AccServices
{
    // The account editor: a new account (under the given one when above 0)
    // or the given account.
    std::function<void(bool create, qint64 accountId)> editAccount;
    // The router: a form code with an object id and a caption.
    std::function<void(int code, qint64 objectId, const QString &caption)> openForm;
    PcPosTerminalTests tests;
};
