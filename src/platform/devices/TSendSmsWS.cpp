/*
 * Offers the SMS panel's operations as plain functions. Each builds a request with envelope(),
 * posts it through call(), and picks values out of the SoapAnswer by position. A SoapError is
 * caught inside the operation, shown through the service's failure notice and turned into a
 * fallback result. An ArgumentError from the input checks is thrown before anything is sent and
 * reaches the caller.
 */
#include "platform/devices/TSendSmsWS.h"

#include "platform/devices/SmsPanelCodes.h"
#include "platform/devices/SmsService.h"
#include "platform/devices/SoapAnswer.h"
#include "platform/devices/SoapEnvelope.h"
#include "platform/devices/SoapError.h"
#include "platform/devices/SoapPost.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The panel's times are read as local time and then moved back by four and
// a half hours, as the panel writes them.
constexpr qint64 kPanelTimeShiftSeconds = 16200;

// Compares the whole text without regard to case: "pending" finds "Pending". The text is not
// trimmed, and a name outside the table gives -10.
qint32 codeOf(const QString &text, std::initializer_list<std::pair<const char16_t *, qint32>> table)
{
    for (const auto &[name, code] : table) {
        if (text.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return code;
    }
    return -10;
}

} // namespace

TSendSmsWS::ArgumentError::ArgumentError(const QString &message) : std::runtime_error(message.toStdString()) {}

QString TSendSmsWS::failureText()
{
    return SmsPanelCodes::messageStatusText(-1);
}

// Produces one character per UTF-8 byte. The Persian letter U+0645 becomes the two characters
// U+00D9 and U+0085, which toLatin1() in call() turns back into the bytes D9 85. Text outside
// Latin-1 that skips this step cannot survive that conversion.
QString TSendSmsWS::UTF8EncodeToString(const QString &AStr)
{
    return QString::fromLatin1(AStr.toUtf8());
}

void TSendSmsWS::checkLogin(const QString &UserName, const QString &Password)
{
    if (UserName.trimmed().isEmpty())
        throw ArgumentError(u"وب سرويس -> نام کاربري خالي است"_s);
    if (Password.trimmed().isEmpty())
        throw ArgumentError(u"وب سرويس -> کلمه عبور خالي است"_s);
}

// The credentials go first; callers append their own parameters behind them, and that order is
// kept in the request.
SoapEnvelope TSendSmsWS::envelope(const SmsService &service, const QString &operation, const QString &UserName,
                                  const QString &Password)
{
    SoapEnvelope request(operation, service.serviceNamespace);
    request.text(u"userName"_s, UserName).text(u"password"_s, Password);
    return request;
}

// Posts the request; the body leaves one character to one byte, so a text
// passed through UTF8EncodeToString leaves as its UTF-8 bytes.
SoapAnswer TSendSmsWS::call(const SmsService &service, const QString &operation, const SoapEnvelope &request)
{
    // The header value is quoted, and the namespace is joined without a separator: "urn:x/" with
    // GetCredit gives "urn:x/ISendService/GetCredit" in quotes. The operation here must be the one
    // the envelope was built with.
    const QString action = u"\""_s + service.serviceNamespace + u"ISendService/"_s + operation + u"\""_s;
    return SoapAnswer(SoapPost::post(service.endpoint, action, request.toString().toLatin1(), service.timeoutMs));
}

// Returns the panel's result code, where 0 means sent, or -1 when the call failed or the code was
// not a number. MessageContent and FromNumber are passed on as given, so text outside Latin-1 must
// have gone through UTF8EncodeToString first.
qint32 TSendSmsWS::SendSms(const SmsService &service, const QString &UserName, const QString &Password,
                           const ArrayOfString &ToNumbers, const QString &FromNumber, const QString &MessageContent,
                           bool IsFlash, qint32 &BatchSmsId)
{
    checkLogin(UserName, Password);
    if (MessageContent.trimmed().isEmpty())
        throw ArgumentError(u"وب سرويس -> متن پيامک خالي است"_s);
    if (ToNumbers.isEmpty())
        throw ArgumentError(u"وب سرويس -> گيرنده اي وجود ندارد"_s);
    qint32 result = -1;
    SoapEnvelope request = envelope(service, u"SendBatchSms"_s, UserName, Password);
    request.text(u"fromNumber"_s, FromNumber)
        .list(u"toNumbers"_s, ToNumbers)
        .text(u"messageContent"_s, MessageContent)
        .boolean(u"isFlash"_s, IsFlash)
        .empty(u"batchSmsId"_s);
    try {
        const SoapAnswer answer = call(service, u"SendBatchSms"_s, request);
        // The batch id is the second element of the answer and the result code the first.
        // BatchSmsId is assigned before the result is read, so use it only after checking the
        // returned code.
        BatchSmsId = qint32(SoapAnswer::toInteger(answer.value({1}), -1));
        result = qint32(SoapAnswer::toInteger(answer.value({0}), -1));
    } catch (const SoapError &) {
        service.notifyFailure(failureText());
    }
    return result;
}

// A failed call also returns 0; only the notice tells it apart from an account with no credit.
double TSendSmsWS::GetCredit(const SmsService &service, const QString &UserName, const QString &Password)
{
    checkLogin(UserName, Password);
    try {
        const SoapAnswer answer = call(service, u"GetCredit"_s, envelope(service, u"GetCredit"_s, UserName, Password));
        return SoapAnswer::toDecimal(answer.value({0}));
    } catch (const SoapError &) {
        service.notifyFailure(failureText());
    }
    return 0;
}

qint32 TSendSmsWS::GetInboxCount(const SmsService &service, const QString &UserName, const QString &Password,
                                 bool IsRead)
{
    SoapEnvelope request = envelope(service, u"GetInboxCount"_s, UserName, Password);
    request.boolean(u"isRead"_s, IsRead);
    try {
        const SoapAnswer answer = call(service, u"GetInboxCount"_s, request);
        // The converter without a fallback is used, so a count that is not a number shows the
        // notice and gives -1, just as a failed connection does.
        return qint32(SoapAnswer::toInteger(answer.value({0})));
    } catch (const SoapError &) {
        service.notifyFailure(failureText());
    }
    return -1;
}

// Reads message i from its 19 children, numbered 0 to 18, under the answer's first element. The
// numbers must follow the panel's element order exactly, since names are not compared. A missing
// element or an unreadable number or Boolean throws SoapError, which GetMessages catches.
TMessageInfoRec TSendSmsWS::message(const SoapAnswer &answer, int i)
{
    const auto field = [&answer, i](int child) { return answer.value({0, i, child}); };
    TMessageInfoRec m;
    // A time without a zone is taken as local, so "2024-01-01T12:00:00" becomes 07:30 after the
    // shift of 16200 seconds. One with a zone is converted to local time first. Text that is not
    // an ISO date leaves an invalid QDateTime.
    m.ActionDateTime = QDateTime::fromString(field(0).trimmed(), Qt::ISODateWithMs)
                           .toLocalTime()
                           .addSecs(-kPanelTimeShiftSeconds);
    m.Content = field(1);
    m.Count = qint32(SoapAnswer::toInteger(field(2)));
    // value() throws for an element without content, so the check lets a message with no
    // description through as an empty string.
    m.Description = answer.hasChildNodes({0, i, 3}) ? field(3) : QString();
    m.IsFlash = SoapAnswer::toBoolean(field(4));
    m.IsRead = SoapAnswer::toBoolean(field(5));
    m.SmsLang = smsLanguageCode(field(6));
    m.MessageId = qint32(SoapAnswer::toInteger(field(7)));
    m.MessageType = messageTypeCode(field(8));
    m.MoneyIsRefunded = SoapAnswer::toBoolean(field(9));
    m.NotSent = qint32(SoapAnswer::toInteger(field(10)));
    m.Pages = qint32(SoapAnswer::toInteger(field(11)));
    m.Receiver = field(12);
    m.Sender = field(13);
    m.Sent = qint32(SoapAnswer::toInteger(field(14)));
    m.SmsStatus = smsStatusCode(field(15));
    m.Tariff = SoapAnswer::toDecimal(field(16));
    m.Title = field(17);
    m.UserId = qint32(SoapAnswer::toInteger(field(18)));
    return m;
}

ArrayOfMessageInfoRec TSendSmsWS::GetMessages(const SmsService &service, const QString &UserName,
                                              const QString &Password, qint32 MessageType,
                                              const ArrayOfString &FromNumbers, qint32 Index, qint32 Count)
{
    SoapEnvelope request = envelope(service, u"GetMessages"_s, UserName, Password);
    request.integer(u"messageType"_s, MessageType)
        .list(u"fromNumbers"_s, FromNumbers)
        .integer(u"index"_s, Index)
        .integer(u"count"_s, Count);
    ArrayOfMessageInfoRec messages;
    try {
        const SoapAnswer answer = call(service, u"GetMessages"_s, request);
        const int n = answer.childCount({0});
        // The list gets its full size before it is filled. If reading message 2 of 5 throws, the
        // result still has five entries: 0 and 1 filled, the rest with default values. When the
        // call itself fails the list is empty.
        messages.resize(n);
        for (int i = 0; i < n; ++i)
            messages[i] = message(answer, i);
    } catch (const SoapError &) {
        service.notifyFailure(failureText());
    }
    return messages;
}

// Fills Numbers and DeliveryStatus as parallel lists, so entry i of one belongs to entry i of the
// other. Both are replaced only when the panel's result is 0; with another code the caller's lists
// stay as they were.
qint32 TSendSmsWS::GetDelivery(const SmsService &service, const QString &UserName, const QString &Password,
                               qint32 BatchSmsId, ArrayOfString &Numbers, ArrayOfInteger &DeliveryStatus,
                               qint32 Index, qint32 Count)
{
    checkLogin(UserName, Password);
    qint32 result = -1;
    SoapEnvelope request = envelope(service, u"GetBatchDelivery"_s, UserName, Password);
    request.integer(u"batchSmsId"_s, BatchSmsId)
        .empty(u"numbers"_s)
        .empty(u"deliveryStatus"_s)
        .integer(u"index"_s, Index)
        .integer(u"count"_s, Count);
    try {
        const SoapAnswer answer = call(service, u"GetBatchDelivery"_s, request);
        result = qint32(SoapAnswer::toInteger(answer.value({0}), -1));
        if (result == 0) {
            // The number list alone sets the size. A status missing at the same index throws,
            // while one that is present but not a number becomes -8.
            const int n = answer.childCount({1});
            Numbers = ArrayOfString(n);
            DeliveryStatus = ArrayOfInteger(n);
            for (int i = 0; i < n; ++i) {
                Numbers[i] = answer.value({1, i});
                DeliveryStatus[i] = qint32(SoapAnswer::toInteger(answer.value({2, i}), -8));
            }
        }
    } catch (const SoapError &) {
        service.notifyFailure(failureText());
    }
    return result;
}

QString TSendSmsWS::GetSenderNumbers(const SmsService &service, const QString &UserName, const QString &Password)
{
    checkLogin(UserName, Password);
    QString numbers;
    try {
        const SoapAnswer answer =
            call(service, u"GetSenderNumbers"_s, envelope(service, u"GetSenderNumbers"_s, UserName, Password));
        // The panel's text is returned unsplit. It is empty after a failure, and an answer with no
        // value counts as one.
        numbers = answer.value({0});
    } catch (const SoapError &) {
        service.notifyFailure(failureText());
    }
    return numbers;
}

qint32 TSendSmsWS::smsStatusCode(const QString &text)
{
    // No name maps to 5, and -10 marks a status not listed here.
    return codeOf(text, {{u"Pending", 1},
                         {u"Illegal", 2},
                         {u"Sending", 3},
                         {u"NotApproved", 4},
                         {u"Canceled", 6},
                         {u"Error", 7},
                         {u"NoCredit", 8},
                         {u"NotSent", 9},
                         {u"WaitForSend", 10}});
}

qint32 TSendSmsWS::messageTypeCode(const QString &text)
{
    return codeOf(text, {{u"In", 1}, {u"Out", 2}, {u"Schedule", 3}});
}

qint32 TSendSmsWS::smsLanguageCode(const QString &text)
{
    return codeOf(text, {{u"FA", 1}, {u"EN", 2}});
}
