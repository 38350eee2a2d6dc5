#pragma once

struct HubBundle;
struct PcPos2AccServices;

// Where the devices subsystem's forms are wired: the card-terminal settings
// form, registered with the router from the hub's bundle when the program
// starts.
class DevicesModule
{
public:
    explicit DevicesModule(HubBundle &hub);

private:
    static PcPos2AccServices settingsServices(HubBundle &hub);
};
