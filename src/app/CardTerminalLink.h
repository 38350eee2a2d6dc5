#pragma once

class CardTerminalProviders;

// Joins the payment dialogs of the treasury to the card-terminal providers
// of the devices subsystem: installs, at start, the services the dialogs
// call for each terminal kind. Kinds whose provider is not built stay
// empty and are answered as not installed.
class CardTerminalLink
{
public:
    explicit CardTerminalLink(CardTerminalProviders &providers);
    ~CardTerminalLink();
};
