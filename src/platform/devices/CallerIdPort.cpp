/*
 * Keeps a serial line's settings in step with a small name=value file and passes on what the port
 * receives. Saving opens the port first and then writes the file; loading reads the file and opens
 * the port it names. Both go through openPort(), which turns the port number into a system name
 * using the replaceable device source. Received bytes take a separate path, from the port's
 * readyRead signal to the public text, the hidden edit and the received() signal.
 */
#include "platform/devices/CallerIdPort.h"

#include "platform/devices/SerialPortList.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>

namespace {

// The file's name=value lines; later lines do not override earlier ones.
QHash<QString, QString> readLines(QFile &file)
{
    QHash<QString, QString> values;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines with no equals sign or with nothing before it. The split is at the first
        // one, so a=b=c gives the name a and the value b=c.
        if (eq <= 0)
            continue;
        const QString name = line.left(eq).trimmed();
        if (!values.contains(name))
            values.insert(name, line.mid(eq + 1).trimmed());
    }
    return values;
}

} // namespace

CallerIdPort::CallerIdPort(const QString &otherFolder, QObject *parent)
    : QObject(parent), m_otherFolder(otherFolder), m_receivedEdit(new QLineEdit), m_devices(&SerialPortList::systemPorts)
{
    m_receivedEdit->setObjectName(QStringLiteral("Ed_nrComm4ComInCallerID"));
    m_receivedEdit->hide();
    connect(&m_port, &QSerialPort::readyRead, this, [this] { nrComm4ModemCallerIDAfterReceive(m_port.readAll()); });
}

CallerIdPort::~CallerIdPort()
{
    // The edit was made without a parent, so nothing else here deletes it.
    delete m_receivedEdit;
}

QString CallerIdPort::settingsFile() const
{
    return QDir(m_otherFolder).filePath(fileName());
}

void CallerIdPort::report(const QString &englishError, const QString &location, bool showBox) const
{
    // Without a reporter set, errors are dropped and only the result codes tell of them.
    if (m_report)
        m_report(englishError, location, showBox);
}

bool CallerIdPort::openPort(const QString &location, bool showBox)
{
    // Closed before the look-up, so a number that no device has also leaves the port closed.
    m_port.close();
    const QString name = SerialPortList::portNameFor(m_settings.ComPortNo, m_devices());
    if (name.isEmpty()) {
        report(QStringLiteral("No serial port has the number %1").arg(m_settings.ComPortNo), location, showBox);
        return false;
    }
    m_port.setPortName(name);
    m_port.setBaudRate(m_settings.BaudRate);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (m_port.open(QIODevice::ReadWrite))
        return true;
    report(QStringLiteral("Cannot open %1: %2").arg(name, m_port.errorString()), location, showBox);
    return false;
}

int CallerIdPort::PRO_NrComm4ComInCallerIDSaveSetting(int ComPortNo_In, int Ts4PortOrLan)
{
    int result = Saved;
    // For any other mode the port is left as it is and the current line settings are written
    // unchanged.
    if (Ts4PortOrLan == OnSerialPort) {
        m_settings = LineSettings{};
        // Zero stands for no choice and becomes port 1.
        m_settings.ComPortNo = ComPortNo_In == 0 ? 1 : ComPortNo_In;
        if (!openPort(QStringLiteral("PRO_NrComm4ComInCallerIDSaveSetting"), true))
            result = OpenFailed;
    }
    // The file is written even when the port did not open, so the chosen number is kept for the
    // next load. A failed write turns Saved into OpenFailed.
    if (!writeSettings(Ts4PortOrLan) && result == Saved)
        result = OpenFailed;
    return result;
}

bool CallerIdPort::writeSettings(int Ts4PortOrLan)
{
    // A new installation has no Other folder yet.
    QDir().mkpath(m_otherFolder);
    // The text goes to a temporary file that replaces the real one only on commit(), so a failed
    // write leaves the earlier settings whole.
    QSaveFile file(settingsFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream out(&file);
        out << "Ts4PortOrLan=" << Ts4PortOrLan << '\n'
            << "BaudRate=" << m_settings.BaudRate << '\n'
            << "ComPortNo=" << m_settings.ComPortNo << '\n'
            << "Parity=" << m_settings.Parity << '\n'
            << "StopBits=" << m_settings.StopBits << '\n'
            << "StreamProtocol=" << m_settings.StreamProtocol << '\n';
        // The stream has its own buffer, which must reach the file before commit() closes it.
        out.flush();
        if (file.commit())
            return true;
    }
    report(QStringLiteral("Cannot write %1: %2").arg(settingsFile(), file.errorString()),
           QStringLiteral("PRO_NrComm4ComInCallerIDSaveSetting"), true);
    return false;
}

int CallerIdPort::PRO_NrComm4ComInCallerIDLoadSetting()
{
    QFile file(settingsFile());
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return NoSettingsFile;
    const QHash<QString, QString> values = readLines(file);
    // A missing mode line also answers NetworkMode, and this early return leaves the port and the
    // settings untouched.
    if (values.value(QStringLiteral("Ts4PortOrLan")) != QLatin1String("11"))
        return NetworkMode;
    m_port.close();
    // The speed saved in the file is not read back; the fixed one is used.
    m_settings.BaudRate = FixedBaudRate;
    const QString saved = values.value(QStringLiteral("ComPortNo"));
    bool isNumber = false;
    const int number = saved.toInt(&isNumber);
    if (isNumber && !saved.isEmpty()) {
        const SerialDeviceList devices = m_devices();
        const bool named = std::any_of(devices.cbegin(), devices.cend(), [&saved](const SerialDevice &d) {
            return d.deviceName.contains(saved, Qt::CaseInsensitive)
                || d.portName.contains(saved, Qt::CaseInsensitive);
        });
        // The saved number is taken only when some listed device or port name contains its digits.
        // Otherwise the number already in the settings stays, 1 on a fresh object, and that port
        // is opened instead.
        if (named)
            m_settings.ComPortNo = number;
    }
    // A port that does not open is a failure, not an open port.
    return openPort(QStringLiteral("PRO_NrComm4ComInCallerIDLoadSetting"), false) ? PortOpen : OpenFailed;
}

QString CallerIdPort::portName() const
{
    return SerialPortList::portNameFor(m_settings.ComPortNo, m_devices());
}

bool CallerIdPort::write(const QByteArray &bytes, QString &error)
{
    if (!m_port.isOpen()) {
        error = QStringLiteral("The caller-identification port is not open");
        return false;
    }
    if (m_port.write(bytes) == bytes.size() && m_port.flush())
        return true;
    error = m_port.errorString();
    return false;
}

void CallerIdPort::nrComm4ModemCallerIDAfterReceive(const QByteArray &Buffer)
{
    // Clearing first makes the edit signal a text change even when the same block arrives twice
    // running.
    m_receivedEdit->clear();
    CallerID_StrRecived = QString::fromLatin1(Buffer);
    m_receivedEdit->setText(CallerID_StrRecived);
    // Sent last, so a slot that reads the member or the edit already finds the new text.
    emit received(CallerID_StrRecived);
}
