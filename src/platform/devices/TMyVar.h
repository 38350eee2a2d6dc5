#pragma once

#include "platform/devices/BlockingTcpLink.h"

#include <QString>
#include <QStringList>

// One connection to a Parsian card terminal: the purchase request in the
// framed text, its reply kept raw and parsed, and the reply's response code.
class TMyVar
{
public:
    static constexpr int kReadTimeOutMs = 44500;
    // The Parsian client has no connect time-out of its own; this stands for
    // the system's.
    static constexpr int kConnectTimeOutMs = 10000;
    static constexpr int kReplyPauseMs = 100;

    TMyVar(const QString &IpAddress, int PortNumber);

    // Disconnects when connected (answers empty), otherwise connects and
    // says whether that worked.
    QString Config_TCP_IP(const QString &IpAddress);
    bool connected() const { return MediaTCP.connected(); }
    // Sends the purchase request and reads the reply; a broken exchange
    // throws TerminalLinkError. Answers a message only when not connected.
    QString ParsianBuy(const QString &Amount);
    void GetTransactionResult(QString &EditCard, QString &EditDate, QString &EditTime, QString &EditErrorCode,
                              QString &EditTerminal, QString &EditSerial) const;
    // The parsed lines of a reply ("RS=..", ...); sets RSCode.
    QStringList ParseParsianReply(const QString &reply);

    // The reply wait; tests make it short.
    int ReadTimeOut = kReadTimeOutMs;
    int fPortNumber = 0;
    QString fIpAddress;
    QStringList raw_resp_txt;
    QStringList resp_txt;
    QString rqStr_txt;
    QString RSCode;
    QString PrCode_txt = QStringLiteral("000000");
    QString Curr_txt = QStringLiteral("364");
    QString r1_txt = QStringLiteral("Text1");
    QString r2_txt = QStringLiteral("Text2");
    QString t1_txt;
    QString t2_txt;
    QString sv_txt;
    QString svGrp_txt;

private:
    QString requestFields(const QString &amount) const;
    QString replyValue(const QString &tag) const;

    BlockingTcpLink MediaTCP;
};
