/*
 * Runs purchases and connection tests over one TCP client, using tagged text with a length in
 * front. A purchase resets the client, connects, gathers the request in ReqStr4PcPosPardakhtNovin,
 * sends it, reads the reply and turns the response code into a message and a paid or unpaid
 * number. RS_Code4PcPosPardakhtNovin carries the outcome between the steps: exchange presets it
 * with failure codes and the parser replaces it with the terminal's own. The request text only
 * grows as fields are added, so it must be cleared before buildFrame.
 */
#include "devices/terminals/PardakhtNovinTerminal.h"

#include "platform/devices/TaggedTextFrame.h"
#include "platform/devices/TerminalLinkError.h"

#include <QHash>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPaid = 100;
constexpr int kNotPaid = 666;
constexpr int kFrameDigits = 4;
constexpr int kReplyPauseMs = 100;

QString place(const QString &PosTypeName, const QString &IpAddress)
{
    return PosTypeName + u" -"_s + IpAddress;
}

} // namespace

PardakhtNovinTerminal::PardakhtNovinTerminal(PardakhtNovinSettings settings, TerminalErrorLog log)
    : m_settings(std::move(settings)), m_log(std::move(log))
{
}

// The number is put before its text, so 51 gives "51- " and the message for too low a balance. An
// empty answer tells the purchase that it has no text for the code.
QString PardakhtNovinTerminal::codeMessage(int code)
{
    static const QHash<int, QString> texts{
        {12, u"تراکنش نامعتبر"_s},
        {50, u"عدم برقراری ارتباط با مرکز"_s},
        {51, u"موجودی کافی نمی باشد"_s},
        {54, u"تاریخ انقضای کارت سپری شده است"_s},
        {55, u"رمز کارت اشتباه است"_s},
        {56, u"کارت نامعتبر است"_s},
        {58, u"پایانه غیرمجاز است"_s},
        {61, u"مبلغ تراکنش بیش از حدمجاز است"_s},
        {65, u"تعداد دفعات ورود رمز غلط بیش از حد مجاز"_s},
        {99, u"لغو درخواست"_s},
        {101, u"خطا در خواندن پاسخ"_s},
        {102, u"خطا در خواندن نتیجه"_s},
        {103, u"خطا در خواندن داده"_s},
    };
    const auto found = texts.constFind(code);
    return found == texts.constEnd() ? QString() : QString::number(code) + u"- "_s + *found;
}

QString PardakhtNovinTerminal::LeftPad4PcPosPardakhtNovin(const QString &S, QChar Ch, int Len)
{
    return TaggedTextFrame::leftPad(S, Ch, Len);
}

QString PardakhtNovinTerminal::AddEntry4PcPosPardakhtNovin(const QString &tag, const QString &value, int PcPosResult)
{
    Q_UNUSED(PcPosResult);
    ReqStr4PcPosPardakhtNovin += TaggedTextFrame::field(tag, value);
    return ReqStr4PcPosPardakhtNovin;
}

QStringList PardakhtNovinTerminal::ParsReceiveMsg4PcPosPardakhtNovin(const QString &ValueInp)
{
    const QString code = TaggedTextFrame::responseCode(ValueInp);
    // The stored code is trimmed because the purchase later converts and returns it, while the
    // "RS" line shows it as received.
    RS_Code4PcPosPardakhtNovin = code.trimmed();
    QStringList lines{u"RS = "_s + code};
    // A reply of at most kShortReply characters is searched for PD alone; a longer one is searched
    // for each of the reply tags.
    const QStringList tags = ValueInp.size() <= TaggedTextFrame::kShortReply ? QStringList{u"PD"_s}
                                                                             : TaggedTextFrame::replyTags();
    for (const QString &tag : tags)
        lines << tag + u" = "_s + TaggedTextFrame::valueOf(ValueInp, tag);
    return lines;
}

// A failed disconnect is logged and not thrown, so it neither stops the next connection attempt
// nor spoils a purchase that already has its result.
void PardakhtNovinTerminal::resetClient()
{
    try {
        IdTCPClient4PardakhtNovin.disconnect();
    } catch (const std::exception &e) {
        if (m_log)
            m_log(&e, u"Resetting the Pardakht Novin client failed"_s);
    }
}

// A refused or silent terminal is the connection error of the client: the
// error goes to the log and the caller ends its call.
bool PardakhtNovinTerminal::connectClient(const QString &IpAddress, int PortNum)
{
    // The port must fit in 16 bits, since the cast would turn 65537 into 1.
    if (IdTCPClient4PardakhtNovin.connectTo(IpAddress, quint16(PortNum), m_settings.connectTimeOutMs))
        return true;
    if (m_log)
        m_log(nullptr, u"Connecting to the Pardakht Novin terminal at %1:%2 failed"_s.arg(IpAddress).arg(PortNum));
    return false;
}

// The 13 fields in the terminal's order (T2 goes twice, as it takes it).
QString PardakhtNovinTerminal::buildFrame(const QString &Str_Money)
{
    const std::pair<const char *, QString> fields[] = {
        {"PR", u"000000"_s}, {"AM", Str_Money},          {"CU", u"364"_s},
        {"R1", u"Text1"_s},  {"R2", u"Text2"_s},         {"T2", QString()},
        {"T2", QString()},   {"SV", QString()},          {"SG", QString()},
        {"BI", m_settings.billId}, {"PI", m_settings.paymentId}, {"AD", QString()},
        {"PD", u"1"_s},
    };
    // The fields are added in array order behind whatever the request text already holds, so the
    // caller has to start it empty.
    for (const auto &[tag, value] : fields)
        AddEntry4PcPosPardakhtNovin(QString::fromLatin1(tag), value, 0);
    return TaggedTextFrame::frame(TaggedTextFrame::message(ReqStr4PcPosPardakhtNovin));
}

QString PardakhtNovinTerminal::exchange(const QString &frame)
{
    // The code is set ahead of each step that may throw: an error while writing leaves "666", and
    // one while reading leaves "102", which codeMessage words as a failure to read the result.
    RS_Code4PcPosPardakhtNovin = u"666"_s;
    IdTCPClient4PardakhtNovin.write(TaggedTextFrame::wire(frame));
    RS_Code4PcPosPardakhtNovin = u"102"_s;
    MemoRaw_Resp_TxtPcPosPardakhtNovin.clear();
    BlockingTcpLink::pause(kReplyPauseMs);
    // The reply opens with four digits that count the bytes after them. With "0120" the next read
    // asks for 120 bytes and the method returns 124 characters, prefix included, because Latin-1
    // makes one character of each byte.
    const QString length = QString::fromLatin1(IdTCPClient4PardakhtNovin.read(kFrameDigits, m_settings.readTimeOutMs));
    bool number = false;
    const int count = length.toInt(&number);
    // A text such as "-001" converts without error to -1, so the sign is checked as well before
    // the value is used as a read size.
    if (!number || count < 0)
        throw TerminalLinkError(u"'%1' is not a valid integer value"_s.arg(length));
    return length + QString::fromLatin1(IdTCPClient4PardakhtNovin.read(count, m_settings.readTimeOutMs));
}

QString PardakhtNovinTerminal::PRO_PcPosPardakhtNovin(int &PcPosResultIntCode, QString &Resultmessage,
                                                      const QString &PosTypeName, const QString &IpAddress,
                                                      int PortNum, const QString &Str_Money, const QString &,
                                                      const QString &, const QString &)
{
    // An exception from exchange skips the closing reset further down, so a link left by an
    // interrupted purchase is closed here before connecting again.
    resetClient();
    if (!connectClient(IpAddress, PortNum)) {
        Resultmessage = u"پرداخت نوین- خطا 02- ارتباط با کارت خوان: "_s + place(PosTypeName, IpAddress);
        // Nothing has been sent at this point. The answer is "50", while PcPosResultIntCode keeps
        // the caller's value and the stored response code keeps that of an earlier call.
        return u"50"_s;
    }
    Resultmessage = u"پرداخت نوین- ارتباط درست با کارت خوان: "_s + place(PosTypeName, IpAddress);
    MemoResp_txt4PcPosPardakhtNovin.clear();
    // Without this clearing, a second purchase would send the first one's fields, amount included,
    // ahead of its own.
    ReqStr4PcPosPardakhtNovin.clear();
    const QString frame = buildFrame(Str_Money);
    MemoResp_txt4PcPosPardakhtNovin = QStringList{frame};
    const QString reply = exchange(frame);
    Memo4English = QStringList{reply};
    MemoRaw_Resp_TxtPcPosPardakhtNovin = QStringList{reply};
    MemoResp_txt4PcPosPardakhtNovin = ParsReceiveMsg4PcPosPardakhtNovin(reply);
    // Unpaid is the starting point and only code 0 changes it: "00" converts to 0 and gives 100,
    // while "51" stays at 666 and gets its text from codeMessage. A code that is not a number also
    // stays at 666.
    PcPosResultIntCode = kNotPaid;
    bool number = false;
    const int code = RS_Code4PcPosPardakhtNovin.toInt(&number);
    if (!number)
        Resultmessage = RS_Code4PcPosPardakhtNovin + u" -خطا در ارتباط با مرکز"_s;
    else if (code == 0) {
        Resultmessage = u"تراکنش موفق"_s;
        PcPosResultIntCode = kPaid;
    } else if (const QString known = codeMessage(code); !known.isEmpty())
        Resultmessage = known;
    resetClient();
    return RS_Code4PcPosPardakhtNovin;
}

// The test opens and closes the connection without sending a frame, so no purchase is started. Its
// single result line tells whether the terminal accepted the connection.
void PardakhtNovinTerminal::PRO_Ts4PcPosPardakhtNovin(QStringList &Memo4Resul, const QString &IpAddress, int PortNum,
                                                      int PcPosResult)
{
    Q_UNUSED(PcPosResult);
    Memo4Resul.clear();
    resetClient();
    if (connectClient(IpAddress, PortNum))
        Memo4Resul << u"پرداخت نوین- ارتباط درست با کارت خوان:  -"_s + IpAddress;
    else
        Memo4Resul << u"پرداخت نوین- خطا 02- ارتباط با کارت خوان:  -"_s + IpAddress;
    resetClient();
}
