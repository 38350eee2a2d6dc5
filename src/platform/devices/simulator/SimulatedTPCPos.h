#pragma once

#include "platform/devices/TPCPos.h"

// The simulated Asan Pardakht terminal object: journals its set-up.
class SimulatedTPCPos : public TPCPos
{
public:
    void InitLAN(const QString &ipAddress, int port) override;
};
