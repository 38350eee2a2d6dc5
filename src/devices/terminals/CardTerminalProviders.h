#pragma once

#include "devices/terminals/ParsianTerminal.h"
#include "devices/terminals/PcPosTerminalTests.h"

// The card-terminal providers this program speaks to, kept for the run:
// each keeps its own connection between calls, as the terminals expect.
// Providers not built here are left out; the payment dialogs then say the
// link is not installed.
class CardTerminalProviders
{
public:
    ParsianTerminal &parsian() { return m_parsian; }
    // The terminal tests of the settings form's test button.
    PcPosTerminalTests tests();

private:
    ParsianTerminal m_parsian;
};
