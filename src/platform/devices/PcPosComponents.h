#pragma once

#include "platform/devices/IPcPosFactory.h"
#include "platform/devices/IQuillex.h"
#include "platform/devices/TPCPos.h"

#include <QtPlugin>

#include <memory>

// What a card-terminal plugin offers: the outside components of the
// terminal providers. A plugin makes the objects it has and answers null
// for the others.
class PcPosComponents
{
public:
    virtual ~PcPosComponents() = default;

    virtual std::unique_ptr<IPcPosFactory> createPcPosFactory() = 0;
    virtual std::shared_ptr<IPosResult> createPosResult() = 0;
    virtual std::unique_ptr<IQuillex> createQuillex() = 0;
    virtual std::unique_ptr<TPCPos> createTPCPos() = 0;
};

#define PcPosComponents_iid "ir.varda.acc.PcPosComponents/1.0"
Q_DECLARE_INTERFACE(PcPosComponents, PcPosComponents_iid)
