#pragma once

#include "platform/devices/PcPosComponents.h"

#include <QObject>

// The terminal simulator as a plugin: every component of the terminal
// providers, answering from its script (see SimulatorScript). The script's
// "missing" list names components it does not make, to stand for an
// installation without them.
class PcPosSimulatorPlugin : public QObject, public PcPosComponents
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PcPosComponents_iid)
    Q_INTERFACES(PcPosComponents)
public:
    std::unique_ptr<IPcPosFactory> createPcPosFactory() override;
    std::shared_ptr<IPosResult> createPosResult() override;
    std::unique_ptr<IQuillex> createQuillex() override;
    std::unique_ptr<TPCPos> createTPCPos() override;
};
