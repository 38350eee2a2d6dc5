#pragma once

#include "platform/devices/BlockingTcpLink.h"

#include <QByteArray>
#include <QString>

// One write-then-read exchange with a Beh Pardakht Mellat terminal. Its
// failures never throw: they only set the status text it answers.
class TPOS_Media_TCP
{
public:
    static constexpr int kDefaultResponseTimeMs = 3000;

    TPOS_Media_TCP() = default;
    ~TPOS_Media_TCP();

    void Config_TCP_IP(const QString &IpAddress, int PortNumber, int ResponseTimeSeconds);
    // Connects when needed, writes the request and reads until one whole
    // JSON object has come or the read time-out has passed.
    QString Send_Message_Then_Read_Data(const QByteArray &Send_Message, QByteArray &Rec_Message,
                                        int ResponseTimeSeconds, QString &Result_Message);

    const QByteArray &Rec_Buf() const { return FRecBuf; }
    int timeOutMs() const { return FResponseTimeMs; }

private:
    BlockingTcpLink FClient;
    QString m_host;
    quint16 m_port = 0;
    int FResponseTimeMs = kDefaultResponseTimeMs;
    QByteArray FRecBuf;
    qsizetype FRecSize = 0;
};
