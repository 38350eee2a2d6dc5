#include "app/CardTerminalLink.h"

#include "devices/terminals/CardTerminalProviders.h"
#include "treasury/settlement/terminal/CardTerminalServices.h"

CardTerminalLink::CardTerminalLink(CardTerminalProviders &providers)
{
    CardTerminalServices s;
    ParsianTerminal &parsian = providers.parsian();
    s.PRO_PcPosParsian = [&parsian](int &PcPosResultIntCode, const QString &IpAddress, int PortNum,
                                    const QString &Amount_Txt) {
        return parsian.PRO_PcPosParsian(PcPosResultIntCode, IpAddress, PortNum, Amount_Txt);
    };
    CardTerminalServices::install(std::move(s));
}

// Dialogs made after the providers are gone find nothing installed.
CardTerminalLink::~CardTerminalLink()
{
    CardTerminalServices::install(CardTerminalServices());
}
