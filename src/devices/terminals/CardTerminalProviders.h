#pragma once

#include "devices/terminals/AsanPardakhtTerminal.h"
#include "devices/terminals/MellatTerminal.h"
#include "devices/terminals/PardakhtNovinTerminal.h"
#include "devices/terminals/ParsianTerminal.h"
#include "devices/terminals/PcPosTerminalTests.h"
#include "devices/terminals/SamanKishTerminal.h"
#include "devices/terminals/TPosTolmoQuillex.h"
#include "devices/terminals/TolmoMelliTerminal.h"
#include "platform/devices/PcPosComponentLoader.h"

#include <memory>

class QWidget;

// The card-terminal providers this program speaks to, kept for the run:
// each keeps its own connection between calls, as the terminals expect.
// The outside components (the PC-POS library, the Quillex control, the
// Asan Pardakht object) come from the plugin folder; a missing one is
// answered as not installed.
class CardTerminalProviders
{
public:
    struct Setup
    {
        PardakhtNovinSettings pardakhtNovin;
        PcPosComponentLoader components;
        // Failures reported without a box, and those the user must see.
        TerminalErrorLog log;
        TerminalErrorLog errorBox;
        int mellatResponseSeconds = MellatTerminal::kResponseSeconds;
        int parsianReadTimeOutMs = 44500;
    };

    CardTerminalProviders();
    explicit CardTerminalProviders(Setup setup);

    ParsianTerminal &parsian() { return m_parsian; }
    PardakhtNovinTerminal &pardakhtNovin() { return m_pardakhtNovin; }
    MellatTerminal &mellat() { return m_mellat; }
    SamanKishTerminal &samanKish() { return m_samanKish; }
    AsanPardakhtTerminal &asanPardakht() { return m_asanPardakht; }
    TolmoMelliTerminal &tolmoMelli() { return m_tolmoMelli; }
    // A Tolmo terminal object for the owner form; null when the Quillex
    // control is not installed.
    std::unique_ptr<TPosTolmoQuillex> makePosTolmo(QWidget *owner, TPosTolmo::TConnectionType connection) const;
    // The terminal tests of the settings form's test button.
    PcPosTerminalTests tests();

private:
    Setup m_setup;
    ParsianTerminal m_parsian;
    PardakhtNovinTerminal m_pardakhtNovin;
    MellatTerminal m_mellat;
    SamanKishTerminal m_samanKish;
    AsanPardakhtTerminal m_asanPardakht;
    TolmoMelliTerminal m_tolmoMelli;
};
