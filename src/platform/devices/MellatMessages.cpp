/*
 * Builds the purchase request for the terminal and turns its JSON reply into a filled
 * Result_Transaction_Table and a result name. A reply is parsed, its members are copied through a
 * table of keys and setters, and the stored return code is then looked up in two code tables, one
 * for letter codes and one for numbers. The two checks test an amount and a payer id by length and
 * by number parsing. The class holds no state; the code tables are built on first use and then
 * only read.
 */
#include "platform/devices/MellatMessages.h"

#include "platform/devices/TerminalLinkError.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The limits count characters. Numbers of 12 or 17 digits fit in 64 bits, so a text within them
// does not fail wholeNumber by overflow.
constexpr int kLongestAmount = 12;
constexpr int kShortestPayerId = 3;
constexpr int kLongestPayerId = 17;

// Only the success flag of the conversion matters; the value is dropped. Empty text, letters, a
// decimal point or a value beyond 64 bits answer false.
bool wholeNumber(const QString &text)
{
    bool number = false;
    text.toLongLong(&number);
    return number;
}

// A string as it stands, a number as its decimal text, null as empty.
QString textOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const double d = value.toDouble();
        // Below 9.0e15 a double holds each whole number exactly, so the cast loses nothing and
        // 5000 becomes "5000" without exponent or fraction.
        if (std::trunc(d) == d && std::abs(d) < 9.0e15)
            return QString::number(qint64(d));
        // Seventeen significant digits are enough to read the same double back; 12.5 gives "12.5".
        return QString::number(d, 'g', 17);
    }
    if (value.isBool())
        return value.toBool() ? u"true"_s : u"false"_s;
    // Arrays and objects end here too, as empty text.
    return {};
}

using Setter = void (Result_Transaction_Table::*)(const QString &);

// Pairs each required reply key with the setter that stores it. A key added here becomes
// mandatory, because MellatReplyToResult throws when one is absent.
const std::pair<const char *, Setter> kReplyKeys[] = {
    {"ReqID", &Result_Transaction_Table::setResult_ReqId},
    {"SerialTransaction", &Result_Transaction_Table::setResult_SerialTransaction},
    {"TraceNumber", &Result_Transaction_Table::setResult_TraceNumber},
    {"TerminalNo", &Result_Transaction_Table::setResult_TerminalNo},
    {"TransactionDate", &Result_Transaction_Table::setResult_TransactionDate},
    {"TransactionTime", &Result_Transaction_Table::setResult_TransactionTime},
    {"PAN", &Result_Transaction_Table::setResult_PAN},
    {"AccountNo", &Result_Transaction_Table::setResult_AccountNo},
    {"ReasonCode", &Result_Transaction_Table::setResult_ReasonCode},
    {"ReturnCode", &Result_Transaction_Table::setResult_ReturnCode},
    {"PcID", &Result_Transaction_Table::setResult_PcId},
    {"TotalAmount", &Result_Transaction_Table::setResult_TotalAmount},
    {"DiscountAmount", &Result_Transaction_Table::setResult_DiscountAmount},
};

struct LetterCode
{
    const char *english;
    const char16_t *persian;   // null: as the English name
};

// Returned by reference to one static table, so the iterators that MellatCodeText takes from
// separate calls belong to the same container.
const QHash<QString, LetterCode> &letterCodes()
{
    static const QHash<QString, LetterCode> codes{
        {u"FF"_s, {"ERR_POS_ResultPONSE_RECEIVED_TOO_LATE", u"دریافت پاسخ تراکنش از مرکز مقدور نمی باشد"}},
        {u"FE"_s, {"ERR_POS_INVALID_DATA", u"طول پیام دریافتی از سیستم یا کد عملیات صحیح نمی باشد"}},
        {u"FB"_s, {"ERR_POS_INVALID_INPUT_AMOUNT", u"فرمت مبلغ دریافتی از سيستم صحیح نمی باشد"}},
        {u"FT"_s, {"ERR_POS_INVALID_MULTI_PAYMENT_AMOUNT", nullptr}},
        {u"FC"_s, {"ERR_POS_INVALID_INPUT_PAYERID", nullptr}},
        {u"FI"_s, {"ERR_POS_INVALID_INPUT_ADDITIONALDATA", nullptr}},
        {u"FL"_s, {"ERR_POS_UNCONFIRM_REC_DATA", u"مبلغ دریافتی تایید نگردید"}},
        {u"FU"_s, {"ERR_POS_USER_ABORT", u"انجام تراکنش توسط کاربر لغو گردید"}},
        {u"FD"_s, {"ERR_POS_TO_SEND_TRANSACTION", nullptr}},
        {u"FA"_s, {"ERR_POS_COMMUNICATION", u"برقراری ارتباط پایانه با مرکز مقدور نمی باشد"}},
        {u"FH"_s, {"ERR_POS_INVALID_INPUT_ACCOUNTID", nullptr}},
        {u"FG"_s, {"ERR_POS_INVALID_INPUT_BILL_ID", nullptr}},
        {u"FP"_s, {"ERR_POS_INVALID_INPUT_PAYMENT_ID", nullptr}},
        {u"FR"_s, {"ERR_POS_PC_CRCERROR_INVALID_DATA", u"کد همگام سازی سیستم با دستگاه یکسان نمی باشد"}},
        {u"FM"_s, {"ERR_POS_INVALID_INPUT_REFRENCE_NUMBER", nullptr}},
        {u"FS"_s, {"ERR_POS_PC_OTHER", nullptr}},
    };
    return codes;
}

// Keyed by value rather than text, so the code is converted before the lookup. These names have no
// Persian form.
const QHash<qint64, const char *> &numberCodes()
{
    static const QHash<qint64, const char *> codes{
        {100, "RET_OK"},
        {101, "ERR_PC_INVALID_REC_SIZE"},
        {102, "ERR_POS_INVALID_DATA"},
        {103, "ERR_PC_INVALID_REC_PROCESS_CODE"},
        {104, "ERR_PC_INVALID_AMOUNT"},
        {105, "ERR_PC_INVALID_INPUT_PAYERID"},
        {106, "ERR_PC_INVALID_INPUT_TIMEOUT"},
        {107, "ERR_PC_PORT_TIMEOUT_FOR_REC"},
        {108, "ERR_POS_RESPONSE_RECEIVED_TOO_LATE"},
        {109, "ERR_POS_FAILED_TRANSACTION"},
        {110, "ERR_POS_PRINTER"},
        {111, "ERR_POS_COMMUNICATION"},
        {112, "ERR_POS_TO_SEND_TRANSACTION"},
        {113, "ERR_PC_INVALID_INPUT_PORTNAME"},
        {114, "ERR_POS_USER_ABORT"},
        {115, "ERR_PC_INVALID_INPUT_BILLID"},
        {116, "ERR_PC_INVALID_INPUT_PAYID"},
        {117, "ERR_PC_PORT_OPEN_FAILED"},
        {118, "ERR_PC_PORT_ACCESS_FAILED"},
        {119, "ERR_PC_INVALID_PORT_STATE"},
        {120, "ERR_PC_INVALID_PORT_PARAMETERS"},
        {121, "ERR_PC_INVALID_PORT_NAME"},
        {122, "ERR_PC_NULL_STR_TO_WRITE_IN_PORT"},
        {123, "ERR_PC_PORT_TIMEOUT_FOR_SEND"},
        {124, "ERR_POS_CARD_SWIPE_FAILED"},
        {125, "ERR_PC_INVALID_INPUT_ACCOUNTID"},
        {126, "ERR_POS_INVALID_INPUT_ACCOUNTID"},
        {127, "ERR_POS_INVALID_INPUT_PAYERID"},
        {128, "ERR_POS_INVALID_INPUT_AMOUNT"},
        {129, "ERR_POS_INVALID_INPUT_REFRENCE_NUMBER"},
        {130, "ERR_POS_INVALID_INPUT_BILL_ID"},
        {131, "ERR_POS_INVALID_INPUT_PAYMENT_ID"},
        {132, "ERR_POS_INVALID_INPUT_ADDITIONALDATA"},
        {133, "ERR_POS_INVALID_MULTI_PAYMENT_AMOUNT"},
        {134, "ERR_POS_UNCONFIRM_REC_DATA"},
        {161, "ERR_PC_INVALID_INPUT_MULTI_PAYMENT_REQUEST_LIST"},
        {162, "ERR_PC_INVALID_INPUT_MULTI_PAYMENT_AMOUNT"},
        {163, "ERR_PC_INVALID_INPUT_REFERENCE_NUMBER"},
        {164, "ERR_POS_PC_CRCERROR_INVALID_DATA"},
        {165, "ERR_PC_INVALID_POSPC_COMMUNICATION_TYPE"},
        {166, "ERR_PC_INVALID_INPUT_TCP_SOCKET_PORT"},
        {167, "ERR_PC_INVALID_INPUT_TCP_SOCKET_RECEIVED_TIMEOUT"},
        {168, "ERR_PC_TCP_SOCKET_FAILED"},
        {169, "ERR_PC_TCP_SOCKET_SEND_MSG_FAILED"},
        {170, "ERR_PC_TCP_SOCKET_RECEIVED_MSG_FAILED"},
        {176, "ERR_PC_INVALID_LEN_ADDITIONAL_DATA"},
        {200, "ERR_POS_PC_INVALID_COMMUNICATION_TYPE"},
    };
    return codes;
}

// Each character as one byte, its code's low eight bits.
QByteArray lowBytes(const QString &text)
{
    // One byte per UTF-16 unit, so the result is exactly as long as the text.
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF));
    return bytes;
}

} // namespace

QByteArray MellatMessages::MellatRequestJson(const QString &amount, const QString &payerId,
                                             const QString &merchantMsg, const QString &additionalData)
{
    // The values are pasted in as given, and an empty one still sends its member. Amount "5000"
    // with the rest empty gives {"ServiceCode"
    // :"1","Amount":"5000","PayerId":"","MerchantMsg":"","MerchantadditionalData":"" }.
    const QString text = u"{\"ServiceCode\" :\"1\",\"Amount\":\""_s + amount + u"\",\"PayerId\":\""_s + payerId
                         + u"\",\"MerchantMsg\":\""_s + merchantMsg + u"\",\"MerchantadditionalData\":\""_s
                         + additionalData + u"\" }"_s;
    return lowBytes(text);
}

void MellatMessages::MellatReplyToResult(const QByteArray &reply, QString &Result_Message,
                                         Result_Transaction_Table &table)
{
    if (reply.isEmpty())
        return;
    QJsonParseError error{};
    // Qt's parser wants UTF-8, while the reply is read as one byte per character. Going through
    // Latin-1 keeps a byte such as 0xE9 as one character instead of making the text invalid.
    const QJsonDocument document = QJsonDocument::fromJson(QString::fromLatin1(reply).toUtf8(), &error);
    if (!document.isObject())
        throw TerminalLinkError(u"The terminal's reply is no JSON object: "_s + error.errorString());
    const QJsonObject object = document.object();
    // Members are stored in table order as they are found. If PAN is missing, the six fields
    // before it are already changed when the exception leaves, and Result_Message is not.
    for (const auto &[key, setter] : kReplyKeys) {
        const QString name = QString::fromLatin1(key);
        if (!object.contains(name))
            throw TerminalLinkError(u"The terminal's reply has no member "_s + name);
        (table.*setter)(textOf(object.value(name)));
    }
    // Read back from the table, not from the reply, because the setter turns "000" into "100".
    // "00" needs its own test here: MellatCodeText would parse it as 0 and answer
    // ERR_POS_PC_OTHER.
    const QString code = table.Result_ReturnCode();
    Result_Message = code == u"00" || code == u"100" ? u"RET_OK"_s : MellatCodeText(code, 1);
}

// Tries the letter codes first, then the numbers, and answers ERR_POS_PC_OTHER when neither knows
// the code. "FA" gives ERR_POS_COMMUNICATION with flag 1 and Persian text with flag 0; "FT" gives
// its English name with either. The letters must be upper case.
QString MellatMessages::MellatCodeText(const QString &code, int flag)
{
    const QString other = u"ERR_POS_PC_OTHER"_s;
    if (code.isEmpty())
        return other;
    if (code.size() == 2) {
        const auto letters = letterCodes().constFind(code);
        if (letters != letterCodes().constEnd()) {
            if (flag == 0 && letters->persian)
                return QString::fromUtf16(letters->persian);
            return QString::fromLatin1(letters->english);
        }
    }
    bool number = false;
    const qint64 value = code.toLongLong(&number);
    if (!number)
        return other;
    // Two-digit codes such as "51" are not in the letter table and arrive here; the whole range
    // shares one name, so the exact number is lost to the caller.
    if (value >= 1 && value <= 99)
        return u"ERR_POS_FAILED_TRANSACTION"_s;
    const auto found = numberCodes().constFind(value);
    return found == numberCodes().constEnd() ? other : QString::fromLatin1(*found);
}

bool MellatMessages::MellatCheckAmount(const QString &amount, QString &message)
{
    // Twelve digits pass and thirteen fail.
    if (amount.isEmpty() || amount.size() > kLongestAmount || !wholeNumber(amount) || amount == u"0") {
        message = u"ERR_PC_INVALID_AMOUNT"_s;
        return false;
    }
    return true;
}

bool MellatMessages::MellatCheckPayerId(const QString &payerId, QString &message)
{
    // The payer id is optional. An empty one passes and also clears an earlier message, whereas a
    // filled one that passes leaves the message as it was.
    if (payerId.isEmpty()) {
        message.clear();
        return true;
    }
    if (payerId.size() < kShortestPayerId || payerId.size() > kLongestPayerId || !wholeNumber(payerId)) {
        message = u"ERR_PC_INVALID_INPUT_PAYERID"_s;
        return false;
    }
    return true;
}
