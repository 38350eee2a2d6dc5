#pragma once

#include <QList>
#include <QString>

// One serial port of the computer as the port lists see it: the device's
// own name (driver, location and description) and the port name users pick
// (COM3, ttyS2, ttyUSB0).
struct SerialDevice
{
    QString deviceName;
    QString portName;
};

using SerialDeviceList = QList<SerialDevice>;
