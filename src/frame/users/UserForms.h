#pragma once

class AccountHub;
class HubEnvironment;
class HubPickers;
class HubRecords;
class RightsSource;
class Router;

// Registers the frame's user forms with the router, all behind the five
// rights on the user manager switch: the user manager (form code 65441), the
// period access per user (999996), the accounts per user and section (999905
// ledger accounts, 1150500 floating detail accounts) and the stores per user
// (29014).
class UserForms
{
public:
    static void registerForms(Router &router, HubEnvironment &env, AccountHub &accounts, HubPickers &pickers,
                              HubRecords &records, RightsSource &rights);
};
