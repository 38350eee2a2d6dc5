/*
 * Performs a write-then-read exchange over a link that stays open between calls and is closed by
 * the destructor. Config_TCP_IP must come first, since it supplies the host and port used when
 * connecting.
 */
#include "platform/devices/TPOS_Media_TCP.h"

using namespace Qt::Literals::StringLiterals;

TPOS_Media_TCP::~TPOS_Media_TCP()
{
    if (FClient.connected())
        FClient.disconnect();
}

void TPOS_Media_TCP::Config_TCP_IP(const QString &IpAddress, int PortNumber, int ResponseTimeSeconds)
{
    m_host = IpAddress;
    m_port = quint16(PortNumber);
    FResponseTimeMs = ResponseTimeSeconds > 0 ? ResponseTimeSeconds * 1000 : kDefaultResponseTimeMs;
}

QString TPOS_Media_TCP::Send_Message_Then_Read_Data(const QByteArray &Send_Message, QByteArray &Rec_Message,
                                                    int ResponseTimeSeconds, QString &Result_Message)
{
    Result_Message = u"Start: Send_Message_Then_Read_Data"_s;
    // A value below 1 falls back to the configured time: 0 after Config_TCP_IP with 5 seconds
    // waits 5000 ms. Connecting uses the configured time in either case.
    const int readTimeOut = ResponseTimeSeconds < 1 ? FResponseTimeMs : ResponseTimeSeconds * 1000;
    if (!FClient.connected() && !FClient.connectTo(m_host, m_port, FResponseTimeMs))
        Result_Message = u"Error: FClient.Connected"_s;
    if (!Send_Message.isEmpty()) {
        try {
            FClient.write(Send_Message);
        } catch (const std::exception &) {
            Result_Message = u"Error: FClient.IOHandler.Write(Send_Message)"_s;
        }
    }
    // Emptied before reading so that bytes of an earlier reply cannot pass for this one.
    FRecBuf.clear();
    Rec_Message.clear();
    try {
        FRecBuf = FClient.readJsonObject(readTimeOut);
    } catch (const std::exception &) {
        Result_Message = u"Error: FClient.IOHandler.ReadBytes(FRecBuf, -1, False)"_s;
    }
    FRecSize = FRecBuf.size();
    // The final status depends only on whether bytes arrived. Texts set by the connect, write and
    // read steps are replaced here, by the time-out code or by OK.
    if (FRecSize == 0) {
        Result_Message = u"ERR_PC_PORT_TIMEOUT_FOR_REC"_s;
    } else {
        Rec_Message = FRecBuf;
        Result_Message = u"OK"_s;
    }
    return Result_Message;
}
