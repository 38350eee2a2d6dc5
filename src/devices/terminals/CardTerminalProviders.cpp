#include "devices/terminals/CardTerminalProviders.h"

PcPosTerminalTests CardTerminalProviders::tests()
{
    PcPosTerminalTests t;
    t.PRO_Ts4PcPosParsian = [this](QStringList &Memo4Resul, const QString &IpAddress, int PortNum, int PcPosResult) {
        return m_parsian.PRO_Ts4PcPosParsian(Memo4Resul, IpAddress, PortNum, PcPosResult);
    };
    return t;
}
