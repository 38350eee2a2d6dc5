#pragma once

#include <QString>

#include <functional>

class MemoryTable;

// What the phone-book list reaches outside itself: the contact card and the
// phone-book print. The module wires them; tests hand in their own.
struct PhoneBookServices
{
    // PRO_PhoneBookAddOrEdit: contact id, account id, the opener's kind and
    // a name or number; answers the card's export text.
    std::function<QString(int id, int accountId, int unitCode, const QString &nameOrPhone)> contactCard;
    // PRO_PrintPhoneBook over the list's rows; the designer when design.
    std::function<void(const MemoryTable &rows, bool design)> print;
    // The clock of the SMS-panel file's name; a null time gives "01:01:01".
    std::function<QTime()> clock;
};
