/*
 * Turns port names into the numbers the settings keep, finds names again from those numbers, and
 * fills a combo box with both. Every path goes through portNumber, so the value stored beside a
 * combo item is the one portNameFor matches later. The work is done on a SerialDeviceList handed
 * in by the caller; only systemPorts asks Qt for the real ports, which lets the other functions
 * run on any list.
 */
#include "platform/devices/SerialPortList.h"

#include <QComboBox>
#include <QSerialPortInfo>
#include <limits>

SerialDeviceList SerialPortList::systemPorts()
{
    SerialDeviceList ports;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        // A part that is empty leaves a double or trailing space after the join; simplified()
        // removes it, so searches see single spaces only.
        const QString device = QStringList{info.systemLocation(), info.description(), info.manufacturer()}
                                   .join(QLatin1Char(' '))
                                   .simplified();
        ports << SerialDevice{device, info.portName()};
    }
    return ports;
}

// The number the digits of the name make together; -1 when they make none
// or one no port number could hold.
static qint64 digitsOf(const QString &portName)
{
    // Digits are gathered from the whole name, not just its end: "ttyUSB12" gives 12. The upper
    // bound excludes the largest int because portNumber may add 1 to the result and must not
    // overflow.
    QString digits;
    for (const QChar c : portName)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    return ok && number < std::numeric_limits<int>::max() ? number : -1;
}

// "COM3" and "com3" give 3, while "ttyS0" gives 1 because Unix names count from zero. A name
// without usable digits gives 0, the value of the combo box's optional first item.
int SerialPortList::portNumber(const QString &portName)
{
    const qint64 number = digitsOf(portName);
    if (number < 0)
        return 0;
    const int digits = int(number);
    if (portName.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        return digits;
    return digits + 1;
}

QString SerialPortList::portNameFor(int number, const SerialDeviceList &ports)
{
    // Different names can share a number, as ttyS0 and ttyUSB0 both give 1; the first in the list
    // wins.
    for (const SerialDevice &port : ports)
        if (portNumber(port.portName) == number)
            return port.portName;
    return {};
}

void SerialPortList::PRO_PortList2RzComboBox(QComboBox *RzCombo4PortWork, bool AddItemInFirst,
                                             const QString &Text4AddItemInFirst,
                                             const QString &Text4SearchInPortName,
                                             const QString &Text4AddInPortName, const SerialDeviceList &ports)
{
    if (!RzCombo4PortWork)
        return;
    const QString search = Text4SearchInPortName.trimmed();
    const QString suffix = Text4AddInPortName.trimmed();
    RzCombo4PortWork->clear();
    if (AddItemInFirst) {
        const QString first = Text4AddItemInFirst.size() < 2 ? QStringLiteral("همه") : Text4AddItemInFirst;
        RzCombo4PortWork->addItem(first, QStringLiteral("0"));
    }
    // Stays -1 when no device matches. When several match, each gets the suffix and the last one
    // is selected.
    int selected = -1;
    for (const SerialDevice &port : ports) {
        const QString value = QString::number(portNumber(port.portName));
        if (!search.isEmpty() && port.deviceName.contains(search)) {
            RzCombo4PortWork->addItem(port.portName + QStringLiteral("- ") + suffix, value);
            selected = RzCombo4PortWork->count() - 1;
        } else {
            RzCombo4PortWork->addItem(port.portName, value);
        }
    }
    // Needed even for -1: Qt makes the first item added to an empty combo box current, and this
    // call undoes that.
    RzCombo4PortWork->setCurrentIndex(selected);
}

void SerialPortList::PRO_PortList2RzComboBox(QComboBox *RzCombo4PortWork, bool AddItemInFirst,
                                             const QString &Text4AddItemInFirst,
                                             const QString &Text4SearchInPortName,
                                             const QString &Text4AddInPortName)
{
    PRO_PortList2RzComboBox(RzCombo4PortWork, AddItemInFirst, Text4AddItemInFirst, Text4SearchInPortName,
                            Text4AddInPortName, systemPorts());
}
