#pragma once

#include "platform/devices/SerialDevice.h"

#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QString>
#include <functional>

class QLineEdit;

// The caller-identification device's serial port: its line settings, the
// settings file "CallerIDSetting.ini" in the installation's Other folder,
// and the bytes the device sends. The caller-identification form of the
// messaging subsystem drives it; it reads the received text from
// CallerID_StrRecived or the hidden edit `Ed_nrComm4ComInCallerID`.
class CallerIdPort : public QObject
{
    Q_OBJECT

public:
    // Values of `Ts4PortOrLan`.
    static constexpr int OnSerialPort = 11;
    static constexpr int OverNetwork = 12;
    // Result codes. OpenFailed also answers a settings file that could not
    // be written, and a saved port that no longer opens.
    static constexpr int Saved = 2;
    static constexpr int OpenFailed = 41;
    static constexpr int PortOpen = 11;
    static constexpr int NetworkMode = 12;
    static constexpr int NoSettingsFile = 31;

    static constexpr int FixedBaudRate = 115200;

    // The serial component's settings; Parity, StopBits and StreamProtocol
    // are the ordinal numbers the file keeps (0: none, one, none).
    struct LineSettings
    {
        int ComPortNo = 1;
        int BaudRate = FixedBaudRate;
        int Parity = 0;
        int StopBits = 0;
        int StreamProtocol = 0;
    };

    // englishError, location, show a box
    using ErrorReporter = std::function<void(const QString &, const QString &, bool)>;
    using DeviceSource = std::function<SerialDeviceList()>;

    explicit CallerIdPort(const QString &otherFolder, QObject *parent = nullptr);
    ~CallerIdPort() override;

    static QString fileName() { return QStringLiteral("CallerIDSetting.ini"); }
    QString settingsFile() const;

    void setErrorReporter(ErrorReporter reporter) { m_report = std::move(reporter); }
    void setDeviceSource(DeviceSource source) { m_devices = std::move(source); }
    const DeviceSource &deviceSource() const { return m_devices; }

    const LineSettings &settings() const { return m_settings; }
    void setSettings(const LineSettings &settings) { m_settings = settings; }
    bool isOpen() const { return m_port.isOpen(); }
    void close() { m_port.close(); }
    // The name of the port the settings number, among the listed devices;
    // empty when none has it.
    QString portName() const;
    // Sends the bytes on the open port; false, with the port's error, when
    // they could not go.
    bool write(const QByteArray &bytes, QString &error);

    int PRO_NrComm4ComInCallerIDSaveSetting(int ComPortNo_In, int Ts4PortOrLan);
    int PRO_NrComm4ComInCallerIDLoadSetting();

    // The last block of bytes received, one character per byte.
    QString CallerID_StrRecived;
    QLineEdit *Ed_nrComm4ComInCallerID() const { return m_receivedEdit; }
    void nrComm4ModemCallerIDAfterReceive(const QByteArray &Buffer);

signals:
    void received(const QString &text);

private:
    bool openPort(const QString &location, bool showBox);
    bool writeSettings(int Ts4PortOrLan);
    void report(const QString &englishError, const QString &location, bool showBox) const;

    QString m_otherFolder;
    LineSettings m_settings;
    QSerialPort m_port;
    QLineEdit *m_receivedEdit = nullptr;
    ErrorReporter m_report;
    DeviceSource m_devices;
};
