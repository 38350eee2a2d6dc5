#pragma once

#include "devices/terminals/CardTerminalProviders.h"

#include <QString>

#include <functional>

struct CallerIdServices;
struct PhoneBookServices;
struct HubBundle;
struct PcPos2AccServices;

// Where the devices subsystem is wired: the card-terminal settings form and
// the messaging forms (caller identification, ring log, blocked numbers,
// phone book and its contact card), registered with the router from the
// hub's bundle when the program starts, and the card-terminal providers,
// kept for the run with the installation's terminal settings and the plugin
// folder beside the program.
class DevicesModule
{
public:
    explicit DevicesModule(HubBundle &hub);

    // The providers behind the payment dialogs' card-terminal calls.
    CardTerminalProviders &terminals() { return m_terminals; }

    static CardTerminalProviders::Setup providerSetup(HubBundle &hub);

private:
    using AccountEditor = std::function<void(bool create, qint64 accountId)>;
    using FormOpener = std::function<void(int code, qint64 objectId, const QString &caption)>;

    static AccountEditor accountEditor(HubBundle &hub);
    static FormOpener formOpener(HubBundle &hub);
    PcPos2AccServices settingsServices(HubBundle &hub);
    using ContactCard = std::function<QString(int id, int accountId, int unitCode, const QString &nameOrPhone)>;
    static ContactCard contactCard(HubBundle &hub);
    static CallerIdServices callerIdServices(HubBundle &hub);
    static PhoneBookServices phoneBookServices(HubBundle &hub);

    CardTerminalProviders m_terminals;
};
