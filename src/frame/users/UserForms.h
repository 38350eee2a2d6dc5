#pragma once

class AccountHub;
class HubEnvironment;
class Router;

// Registers the frame's user forms with the router: the user manager (form
// code 65441) and the period access per user (999996), both behind all five
// rights on the user manager switch.
class UserForms
{
public:
    static void registerForms(Router &router, HubEnvironment &env, AccountHub &accounts);
};
