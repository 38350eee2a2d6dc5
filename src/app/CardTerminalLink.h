#pragma once

class CardTerminalProviders;

// Joins the payment dialogs of the treasury to the card-terminal providers
// of the devices subsystem: installs, at start, the services the dialogs
// call for each terminal kind, and the maker of the Tolmo terminal object.
class CardTerminalLink
{
public:
    explicit CardTerminalLink(CardTerminalProviders &providers);
    ~CardTerminalLink();
};
