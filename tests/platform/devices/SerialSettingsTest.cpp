/*
 * Checks how serial port names become numbers, how a combo box is filled with the ports, and how
 * the caller-id port saves, loads and applies its settings file. The fixture puts that file in a
 * temporary folder and uses a pseudo terminal as the serial device, so opening a port and
 * receiving bytes run without hardware. Saving comes before loading in the round trips, and the
 * result codes tell network mode, an open port, a failed opening and a missing file apart.
 */
#include "platform/devices/CallerIdPort.h"
#include "platform/devices/SerialPortList.h"
#include "support/PseudoTerminalDevice.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>


namespace {

// A file that cannot be opened gives an empty string, so a comparison with expected text fails
// without a separate check.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The port reports errors into failures and boxes, and asks for its devices through a callback.
// That callback returns the list as it is at the time of the call, so a test can clear or change
// devices after the port has been made.
class CallerIdPortTest : public ::testing::Test
{
protected:
    CallerIdPortTest()
    {
        port.setErrorReporter([this](const QString &error, const QString &, bool box) {
            failures << error;
            boxes += box ? 1 : 0;
        });
        port.setDeviceSource([this] { return devices; });
        // Without a pseudo terminal the list stays empty; tests that need the device assert
        // device.ok() first.
        if (device.ok())
            devices << SerialDevice{QStringLiteral("pty caller device %1").arg(device.number()), device.path()};
    }

    // Opening for writing truncates the file, so each call replaces the earlier settings. A failed
    // assertion here ends this helper but not the test that called it.
    void writeSettings(const QByteArray &text)
    {
        QFile file(port.settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir folder;
    PseudoTerminalDevice device;
    SerialDeviceList devices;
    // Built from the folder's path, so it must stay declared after folder.
    CallerIdPort port{folder.path()};
    QStringList failures;
    int boxes = 0;
};

} // namespace

TEST(SerialPortList, PortNumbersCountLikeComPorts)
{
    // COM names carry their own number, while the tty and pts names count from zero and get one
    // added: ttyS0 is 1 and /dev/pts/5 is 6. A name without digits gives 0.
    const std::pair<const char *, int> cases[] = {
        {"COM3", 3}, {"com12", 12}, {"ttyS0", 1}, {"ttyUSB1", 2}, {"/dev/pts/5", 6}, {"weird", 0},
    };
    for (const auto &[name, number] : cases)
        EXPECT_EQ(SerialPortList::portNumber(QString::fromLatin1(name)), number) << name;
    // The lookup goes by number and not by position: ttyS0 counts as 1 and COM2 as 2, and a number
    // no port has gives an empty name.
    const SerialDeviceList ports{{QStringLiteral("a"), QStringLiteral("ttyS0")}, {QStringLiteral("b"), QStringLiteral("COM2")}};
    EXPECT_EQ(SerialPortList::portNameFor(2, ports), QStringLiteral("COM2"));
    EXPECT_EQ(SerialPortList::portNameFor(1, ports), QStringLiteral("ttyS0"));
    EXPECT_TRUE(SerialPortList::portNameFor(7, ports).isEmpty());
}

TEST(SerialPortList, TheComboListsPortsAndSelectsTheSearchedDevice)
{
    // COM3 stands before COM2 to show that the combo keeps the order of the list and does not sort
    // it.
    const SerialDeviceList three{{QStringLiteral("\\Device\\Serial0"), QStringLiteral("COM1")},
                                 {QStringLiteral("\\Device\\Serial2"), QStringLiteral("COM3")},
                                 {QStringLiteral("\\Device\\Serial1"), QStringLiteral("COM2")}};
    // The items' data hold the port number as text, with "0" for the extra first entry. A first
    // text of one letter is replaced by a default one, and selected is -1 where no device matches
    // the search.
    const struct
    {
        const char *what;
        SerialDeviceList ports;
        bool first;
        const char *firstText;
        const char *search;
        QStringList items;
        QStringList values;
        int selected;
    } cases[] = {
        {"no ports", {}, false, "", "", {}, {}, -1},
        {"no ports, network first", {}, true, "شبکه", "Serial2", {"شبکه"}, {"0"}, -1},
        {"short first text", {}, true, "x", "", {"همه"}, {"0"}, -1},
        {"caller-id device second", three, true, "شبکه", "Serial2",
         {"شبکه", "COM1", "COM3- CallerID", "COM2"}, {"0", "1", "3", "2"}, 2},
        {"no search", three, false, "", "", {"COM1", "COM3", "COM2"}, {"1", "3", "2"}, -1},
        {"no match", three, false, "", "Serial9", {"COM1", "COM3", "COM2"}, {"1", "3", "2"}, -1},
    };
    for (const auto &c : cases) {
        QComboBox combo;
        // An entry left from an earlier filling must be gone afterwards, even when there are no
        // ports to list.
        combo.addItem(QStringLiteral("stale"));
        // The search text is padded with blanks and must still match. With an empty search it is
        // blanks alone, which must select nothing rather than the first device.
        SerialPortList::PRO_PortList2RzComboBox(&combo, c.first, QString::fromUtf8(c.firstText),
                                                QStringLiteral(" %1 ").arg(QString::fromLatin1(c.search)),
                                                QStringLiteral(" CallerID "), c.ports);
        QStringList items, values;
        for (int i = 0; i < combo.count(); ++i) {
            items << combo.itemText(i);
            values << combo.itemData(i).toString();
        }
        EXPECT_EQ(items, c.items) << c.what;
        EXPECT_EQ(values, c.values) << c.what;
        EXPECT_EQ(combo.currentIndex(), c.selected) << c.what;
    }
}

TEST_F(CallerIdPortTest, SavingForTheNetworkWritesTheFileWithoutTouchingThePort)
{
    // Port number 4 is passed, yet the file below holds ComPortNo=1: a save for the network does
    // not take over the number.
    EXPECT_EQ(port.PRO_NrComm4ComInCallerIDSaveSetting(4, CallerIdPort::OverNetwork), CallerIdPort::Saved);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(readText(QDir(folder.path()).filePath(QStringLiteral("CallerIDSetting.ini"))),
              QStringLiteral("Ts4PortOrLan=12\nBaudRate=115200\nComPortNo=1\nParity=0\nStopBits=0\nStreamProtocol=0\n"));
    EXPECT_EQ(port.PRO_NrComm4ComInCallerIDLoadSetting(), CallerIdPort::NetworkMode);
}

TEST_F(CallerIdPortTest, APortThatDoesNotOpenIsReportedAndStillSaved)
{
    // With no devices the opening must fail; the file is still written, with 11 for the serial
    // port where a network save writes 12.
    devices.clear();
    EXPECT_EQ(port.PRO_NrComm4ComInCallerIDSaveSetting(0, CallerIdPort::OnSerialPort), CallerIdPort::OpenFailed);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(readText(port.settingsFile()).contains(QStringLiteral("Ts4PortOrLan=11\nBaudRate=115200\nComPortNo=1\n")));
    // Loading it again does not pretend the port is open.
    EXPECT_EQ(port.PRO_NrComm4ComInCallerIDLoadSetting(), CallerIdPort::OpenFailed);
    EXPECT_FALSE(port.isOpen());
}

TEST_F(CallerIdPortTest, LoadResultsByFile)
{
    EXPECT_EQ(port.PRO_NrComm4ComInCallerIDLoadSetting(), CallerIdPort::NoSettingsFile);
    writeSettings("Ts4PortOrLan=12\nComPortNo=3\n");
    EXPECT_EQ(port.PRO_NrComm4ComInCallerIDLoadSetting(), CallerIdPort::NetworkMode);
    // The value 1 loads as network mode too, just as 12 does.
    writeSettings("Ts4PortOrLan=1\n");
    EXPECT_EQ(port.PRO_NrComm4ComInCallerIDLoadSetting(), CallerIdPort::NetworkMode);
}

TEST_F(CallerIdPortTest, SettingsRoundTripOpensTheDeviceAndTakesItsBytes)
{
    ASSERT_TRUE(device.ok());
    {
        // This port lives only inside the block, so it is gone before the fixture's port opens the
        // same device from the saved file.
        CallerIdPort first(folder.path());
        first.setDeviceSource([this] { return devices; });
        ASSERT_EQ(first.PRO_NrComm4ComInCallerIDSaveSetting(device.number(), CallerIdPort::OnSerialPort),
                  CallerIdPort::Saved);
        EXPECT_TRUE(first.isOpen());
    }

    EXPECT_EQ(port.PRO_NrComm4ComInCallerIDLoadSetting(), CallerIdPort::PortOpen)
        << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(port.settings().ComPortNo, device.number());
    EXPECT_EQ(port.settings().BaudRate, 115200);

    // Each byte becomes one character, whatever blocks the line delivers.
    const QByteArray frame("\x02" "RING 09121234567\xE9\r\n", 20);
    QString all;
    QObject::connect(&port, &CallerIdPort::received, [&all](const QString &block) { all += block; });
    device.send(frame);
    // The wait runs the event loop, which the port needs to deliver its blocks, and gives up after
    // five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return all.size() >= frame.size(); }, 5000));
    // The frame holds the byte E9, which is not valid UTF-8 in this place; read as Latin-1 it
    // stays one character, so the 20 bytes give 20 characters.
    EXPECT_EQ(all, QString::fromLatin1(frame));
    EXPECT_TRUE(all.endsWith(port.CallerID_StrRecived));
    EXPECT_EQ(port.Ed_nrComm4ComInCallerID()->text(), port.CallerID_StrRecived);
    EXPECT_EQ(port.Ed_nrComm4ComInCallerID()->objectName(), QStringLiteral("Ed_nrComm4ComInCallerID"));
}

TEST_F(CallerIdPortTest, ASavedNumberNoDeviceNamesKeepsThePreviousPort)
{
    ASSERT_TRUE(device.ok());
    // No device has number 97, so the load must fall back on the number set beforehand.
    writeSettings("Ts4PortOrLan=11\nBaudRate=9600\nComPortNo=97\n");
    CallerIdPort::LineSettings previous;
    previous.ComPortNo = device.number();
    previous.BaudRate = 9600;
    port.setSettings(previous);
    EXPECT_EQ(port.PRO_NrComm4ComInCallerIDLoadSetting(), CallerIdPort::PortOpen);
    EXPECT_EQ(port.settings().ComPortNo, device.number());
    // The file and the earlier settings both say 9600, but the port comes up at 115200: the stored
    // rate is not what is applied.
    EXPECT_EQ(port.settings().BaudRate, 115200);
}

TEST(CallerIdPortFolder, TheSettingsFileIsWrittenIntoAnOtherFolderNotMadeYet)
{
    // The folder is named but not created, so the save has to make it before it can write.
    QTemporaryDir root;
    const QString other = QDir(root.path()).filePath(QStringLiteral("Other"));
    CallerIdPort port(other);
    EXPECT_EQ(port.PRO_NrComm4ComInCallerIDSaveSetting(0, CallerIdPort::OverNetwork), CallerIdPort::Saved);
    EXPECT_EQ(port.PRO_NrComm4ComInCallerIDLoadSetting(), CallerIdPort::NetworkMode);
}
