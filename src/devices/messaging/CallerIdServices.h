#pragma once

#include "platform/devices/SerialDevice.h"

#include <QString>

#include <functional>

// What the caller-identification windows reach outside themselves: the
// account editor, the router, the contact card, the main form's clock and
// height, and the computer's serial ports. The module wires them; tests
// hand in their own. A door left unset does nothing.
struct CallerIdServices
{
    std::function<void(bool create, qint64 accountId)> editAccount;
    std::function<void(int code, qint64 objectId, const QString &caption)> openForm;
    // The contact card (PRO_PhoneBookAddOrEdit): contact id, account id,
    // the opener's document kind and a name or number.
    std::function<QString(int id, int accountId, int unitCode, const QString &nameOrPhone)> contactCard;
    // The text of the main form's clock label.
    std::function<QString()> clockText;
    std::function<int()> mainFormHeight;
    std::function<SerialDeviceList()> serialPorts;
};
