#pragma once

// The values the login form and the main form agree on: the form's display
// mode, the login status the main form reads, and the state of an attempt.
class LoginStatus
{
public:
    // Locate2Show
    enum Mode { FirstLogin = 1, ChangeUser = 2 };
    // Can2Main
    enum Status { Before = 10, Success = 11, After = 12 };
    // Go2MyApp and Ts4_MyPc
    enum Attempt { Shown = 0, Attempting = 1, Accepted = 2, Taken = 3 };
};
