#pragma once

struct HubBundle;

// Where the frame's own forms are wired: the about form, the settings
// forms and the users and rights forms, registered with the router from the
// hub's bundle when the program starts. The main form, the company form and
// the login are the program's own objects and are not registered here.
class FrameModule
{
public:
    explicit FrameModule(HubBundle &hub);
};
