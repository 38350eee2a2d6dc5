#pragma once

#include "platform/devices/TMessageInfoRec.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

class SoapAnswer;
class SoapEnvelope;
struct SmsService;

using ArrayOfString = QStringList;
using ArrayOfInteger = QList<qint32>;
using ArrayOfMessageInfoRec = QList<TMessageInfoRec>;

// The client of the SMS panel's web service (contract ISendService), with
// no state: every call builds its envelope, posts it and reads the answer
// by position. A failed post or answer shows "خطا در ارتباط با سرويس دهنده"
// through the service's notice and returns what the call held by then.
class TSendSmsWS
{
public:
    // A missing user name, password, message or recipient; nothing was sent.
    class ArgumentError : public std::runtime_error
    {
    public:
        explicit ArgumentError(const QString &message);
        QString text() const { return QString::fromStdString(what()); }
    };

    static qint32 SendSms(const SmsService &service, const QString &UserName, const QString &Password,
                          const ArrayOfString &ToNumbers, const QString &FromNumber, const QString &MessageContent,
                          bool IsFlash, qint32 &BatchSmsId);
    static double GetCredit(const SmsService &service, const QString &UserName, const QString &Password);
    static qint32 GetInboxCount(const SmsService &service, const QString &UserName, const QString &Password,
                                bool IsRead);
    static ArrayOfMessageInfoRec GetMessages(const SmsService &service, const QString &UserName,
                                             const QString &Password, qint32 MessageType,
                                             const ArrayOfString &FromNumbers, qint32 Index, qint32 Count);
    static qint32 GetDelivery(const SmsService &service, const QString &UserName, const QString &Password,
                              qint32 BatchSmsId, ArrayOfString &Numbers, ArrayOfInteger &DeliveryStatus,
                              qint32 Index, qint32 Count);
    static QString GetSenderNumbers(const SmsService &service, const QString &UserName, const QString &Password);

    // The text whose characters are the bytes of the UTF-8 form of AStr, so
    // that a Persian message leaves as its UTF-8 bytes.
    static QString UTF8EncodeToString(const QString &AStr);

    // The mappings of the answers' texts, letter case ignored.
    static qint32 smsStatusCode(const QString &text);
    static qint32 messageTypeCode(const QString &text);
    static qint32 smsLanguageCode(const QString &text);

    static QString failureText();

private:
    static SoapEnvelope envelope(const SmsService &service, const QString &operation, const QString &UserName,
                                 const QString &Password);
    static SoapAnswer call(const SmsService &service, const QString &operation, const SoapEnvelope &request);
    static void checkLogin(const QString &UserName, const QString &Password);
    static TMessageInfoRec message(const SoapAnswer &answer, int i);
};
