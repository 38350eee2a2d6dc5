#pragma once

#include <QString>

// The Asan Pardakht terminal object: only set up for the network here.
class TPCPos
{
public:
    virtual ~TPCPos() = default;
    virtual void InitLAN(const QString &ipAddress, int port) = 0;
};
