#pragma once

#include "devices/terminals/TerminalErrorLog.h"
#include "platform/devices/PcPosComponentLoader.h"

#include <QString>

#include <memory>

// The Asan Pardakht terminal object, made and set up for the network on
// its fixed port; it takes no payment.
class AsanPardakhtTerminal
{
public:
    static constexpr int kPort = 17000;

    AsanPardakhtTerminal(PcPosComponentLoader components, TerminalErrorLog log);
    ~AsanPardakhtTerminal();

    // Always port 17000, whatever port is bound; answers empty.
    QString PRO_PcPosAsanPardakht(const QString &IpAddress, int PortNum, int PcPosResult);

    bool made() const { return m_pcPos != nullptr; }

private:
    PcPosComponentLoader m_components;
    TerminalErrorLog m_log;
    std::unique_ptr<TPCPos> m_pcPos;
};
