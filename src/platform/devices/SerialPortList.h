#pragma once

#include "platform/devices/SerialDevice.h"

#include <functional>

class QComboBox;

// The computer's serial ports for the settings forms (PRO_PortList2RzComboBox)
// and the port numbers the settings files keep. A port's number follows the
// COM convention: COM3 is 3, and the Unix names count from 1 as COM does
// (ttyS0 is 1, ttyUSB1 is 2), so that 0 never names a real port.
class SerialPortList
{
public:
    using Source = std::function<SerialDeviceList()>;

    // The ports QSerialPortInfo lists, in its order.
    static SerialDeviceList systemPorts();

    static int portNumber(const QString &portName);
    // The listed port with that number; empty when none has it.
    static QString portNameFor(int number, const SerialDeviceList &ports);

    // Fills the combo box: an optional first item ("همه" when its text is
    // shorter than two characters) with the value "0", then every port with
    // its number as value; a device whose name contains the search text is
    // shown as port + "- " + suffix and selected.
    static void PRO_PortList2RzComboBox(QComboBox *RzCombo4PortWork, bool AddItemInFirst,
                                        const QString &Text4AddItemInFirst, const QString &Text4SearchInPortName,
                                        const QString &Text4AddInPortName, const SerialDeviceList &ports);
    static void PRO_PortList2RzComboBox(QComboBox *RzCombo4PortWork, bool AddItemInFirst,
                                        const QString &Text4AddItemInFirst, const QString &Text4SearchInPortName,
                                        const QString &Text4AddInPortName);
};
