/*
 * Hands out the simulated components, asking the current script at each creation whether that
 * component is to be made. A caller gets a null pointer for a component the script withholds, so
 * it must test the result before use.
 */
#include "PcPosSimulatorPlugin.h"

#include "SimulatedPcPosFactory.h"
#include "SimulatedPosResult.h"
#include "SimulatedQuillex.h"
#include "SimulatedTPCPos.h"
#include "SimulatorScript.h"

#include <QJsonArray>

namespace {

bool makes(const char *component)
{
    // Without a "missing" entry the array is empty and every component is made; names match
    // exactly, letter case included.
    return !SimulatorScript::current().value(QStringLiteral("missing")).toArray().contains(
        QString::fromLatin1(component));
}

} // namespace

std::unique_ptr<IPcPosFactory> PcPosSimulatorPlugin::createPcPosFactory()
{
    return makes("IPcPosFactory") ? std::make_unique<SimulatedPcPosFactory>() : nullptr;
}

std::shared_ptr<IPosResult> PcPosSimulatorPlugin::createPosResult()
{
    return makes("IPosResult") ? std::make_shared<SimulatedPosResult>() : nullptr;
}

std::unique_ptr<IQuillex> PcPosSimulatorPlugin::createQuillex()
{
    return makes("IQuillex") ? std::make_unique<SimulatedQuillex>() : nullptr;
}

std::unique_ptr<TPCPos> PcPosSimulatorPlugin::createTPCPos()
{
    return makes("TPCPos") ? std::make_unique<SimulatedTPCPos>() : nullptr;
}
