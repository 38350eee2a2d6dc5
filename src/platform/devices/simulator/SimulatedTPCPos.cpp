#include "SimulatedTPCPos.h"

#include "SimulatorScript.h"

void SimulatedTPCPos::InitLAN(const QString &ipAddress, int port)
{
    SimulatorScript::current().called(QStringLiteral("InitLAN"), {ipAddress, QString::number(port)});
}
