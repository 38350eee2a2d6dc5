#pragma once

#include "devices/terminals/CardTerminalProviders.h"

struct HubBundle;
struct PcPos2AccServices;

// Where the devices subsystem is wired: the card-terminal settings form,
// registered with the router from the hub's bundle when the program starts,
// and the card-terminal providers, kept for the run with the installation's
// terminal settings and the plugin folder beside the program.
class DevicesModule
{
public:
    explicit DevicesModule(HubBundle &hub);

    // The providers behind the payment dialogs' card-terminal calls.
    CardTerminalProviders &terminals() { return m_terminals; }

    static CardTerminalProviders::Setup providerSetup(HubBundle &hub);

private:
    PcPos2AccServices settingsServices(HubBundle &hub);

    CardTerminalProviders m_terminals;
};
