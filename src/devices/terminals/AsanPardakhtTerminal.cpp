/*
 * Makes the terminal object through the component loader and points it at the given address,
 * logging when none can be made.
 */
#include "devices/terminals/AsanPardakhtTerminal.h"

#include <utility>

AsanPardakhtTerminal::AsanPardakhtTerminal(PcPosComponentLoader components, TerminalErrorLog log)
    : m_components(std::move(components)), m_log(std::move(log))
{
}

AsanPardakhtTerminal::~AsanPardakhtTerminal() = default;

QString AsanPardakhtTerminal::PRO_PcPosAsanPardakht(const QString &IpAddress, int PortNum, int PcPosResult)
{
    Q_UNUSED(PortNum);
    Q_UNUSED(PcPosResult);
    // Replaces the object of an earlier call, so made() reflects the latest attempt.
    m_pcPos = m_components.createTPCPos();
    if (!m_pcPos) {
        if (m_log)
            m_log(nullptr, QStringLiteral("The Asan Pardakht terminal object is not installed"));
        return {};
    }
    m_pcPos->InitLAN(IpAddress, kPort);
    return {};
}
