#pragma once

#include <QDateTime>
#include <QString>

// One message of a GetMessages answer.
struct TMessageInfoRec
{
    qint32 MessageId = 0;
    qint32 UserId = 0;
    double Tariff = 0;
    QString Content;
    QDateTime ActionDateTime;
    // 1 received, 2 sent, 3 scheduled, -10 any other.
    qint32 MessageType = 0;
    QString Sender;
    QString Receiver;
    bool IsFlash = false;
    qint32 Pages = 0;
    // 1 Persian, 2 English, -10 any other.
    qint32 SmsLang = 0;
    qint32 SmsStatus = 0;
    QString Title;
    qint32 Count = 0;
    qint32 Sent = 0;
    QString Description;
    qint32 NotSent = 0;
    bool MoneyIsRefunded = false;
    bool IsRead = false;
};
