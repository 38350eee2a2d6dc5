/*
 * Makes the card terminals reachable for the settlement code by installing a set of callables
 * while this object lives and an empty set when it goes. The callables refer to the providers by
 * address, so this object must be destroyed before them.
 */
#include "app/CardTerminalLink.h"

#include "devices/terminals/CardTerminalProviders.h"
#include "treasury/settlement/terminal/CardTerminalServices.h"

#include <functional>

CardTerminalLink::CardTerminalLink(CardTerminalProviders &providers)
{
    CardTerminalServices s;
    s.PRO_PcPosParsian = std::bind_front(&ParsianTerminal::PRO_PcPosParsian, &providers.parsian());
    s.PRO_PcPosBehPardakhtMellat = std::bind_front(&MellatTerminal::PRO_PcPosBehPardakhtMellat, &providers.mellat());
    s.PRO_PcPosPardakhtNovin =
        std::bind_front(&PardakhtNovinTerminal::PRO_PcPosPardakhtNovin, &providers.pardakhtNovin());
    s.PRO_PcPosSamanKish = std::bind_front(&SamanKishTerminal::PRO_PcPosSamanKish, &providers.samanKish());
    s.makePosTolmo = [&providers](QWidget *owner, TPosTolmo::TConnectionType connection) {
        // The new terminal object is handed over as a unique_ptr, so whoever asked for it owns it.
        return std::unique_ptr<TPosTolmo>(providers.makePosTolmo(owner, connection));
    };
    CardTerminalServices::install(std::move(s));
}

// Dialogs made after the providers are gone find nothing installed.
CardTerminalLink::~CardTerminalLink()
{
    CardTerminalServices::install(CardTerminalServices());
}
