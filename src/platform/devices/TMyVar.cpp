/*
 * Holds a connection to a card terminal and runs a purchase over it. Config_TCP_IP must have
 * connected first; ParsianBuy then sends the framed fields, reads a length and that many more
 * characters, and stores the parsed reply as "TAG=value" lines in resp_txt. GetTransactionResult
 * reads those lines, so it reflects the latest purchase and must be called after it.
 */
#include "platform/devices/TMyVar.h"

#include "platform/devices/TaggedTextFrame.h"

#include "platform/devices/TerminalLinkError.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFrameDigits = 4;

} // namespace

TMyVar::TMyVar(const QString &IpAddress, int PortNumber) : fPortNumber(PortNumber), fIpAddress(IpAddress) {}

// Works as a toggle: while connected it only disconnects, and the address passed in is not taken
// over. A second call then connects to the new address. Exceptions from connecting become part of
// the returned text.
QString TMyVar::Config_TCP_IP(const QString &IpAddress)
{
    if (MediaTCP.connected()) {
        MediaTCP.disconnect();
        return {};
    }
    fIpAddress = IpAddress;
    try {
        if (MediaTCP.connectTo(fIpAddress, quint16(fPortNumber), kConnectTimeOutMs))
            return u"اتصال به کارت خوان پارسیان انجام شد"_s;
        return u"خطا در اتصال به کارت خوان پارسیان"_s;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what()) + u" _خطا در اتصال به پارسیان"_s;
    }
}

// T2 goes twice, as the terminal takes it.
QString TMyVar::requestFields(const QString &amount) const
{
    return TaggedTextFrame::field(u"PR"_s, PrCode_txt) + TaggedTextFrame::field(u"AM"_s, amount.trimmed())
           + TaggedTextFrame::field(u"CU"_s, Curr_txt) + TaggedTextFrame::field(u"R1"_s, r1_txt)
           + TaggedTextFrame::field(u"R2"_s, r2_txt) + TaggedTextFrame::field(u"T2"_s, t1_txt)
           + TaggedTextFrame::field(u"T2"_s, t2_txt) + TaggedTextFrame::field(u"SV"_s, sv_txt)
           + TaggedTextFrame::field(u"SG"_s, svGrp_txt) + TaggedTextFrame::field(u"AD"_s, QString())
           + TaggedTextFrame::field(u"PD"_s, u"1"_s);
}

QString TMyVar::ParsianBuy(const QString &Amount)
{
    // Cleared before the connection check, so a purchase that cannot start leaves no earlier
    // result for GetTransactionResult to pick up.
    resp_txt.clear();
    rqStr_txt.clear();
    if (!MediaTCP.connected())
        return u"خطا_ کارت خوان پارسیان پیدا نشد"_s;
    rqStr_txt = TaggedTextFrame::frame(TaggedTextFrame::message(requestFields(Amount)));
    MediaTCP.write(TaggedTextFrame::wire(rqStr_txt));
    BlockingTcpLink::pause(kReplyPauseMs);
    // The reply starts with its length in four digits: "0057" means 57 more characters follow. A
    // header that is not a number, including an empty one, throws.
    const QString length = QString::fromLatin1(MediaTCP.read(kFrameDigits, ReadTimeOut));
    bool number = false;
    const int count = length.toInt(&number);
    if (!number || count < 0)
        throw TerminalLinkError(u"'%1' is not a valid integer value"_s.arg(length));
    // The length digits stay at the front, so the size compared below, and the text handed to the
    // parser, include them.
    const QString reply = length + QString::fromLatin1(MediaTCP.read(count, ReadTimeOut));
    if (reply.size() >= TaggedTextFrame::kShortReply) {
        raw_resp_txt = QStringList{reply};
        resp_txt = ParseParsianReply(reply);
    }
    return {};
}

QStringList TMyVar::ParseParsianReply(const QString &reply)
{
    RSCode = TaggedTextFrame::responseCode(reply);
    QStringList lines{u"RS="_s + RSCode};
    // A reply no longer than kShortReply is searched for PD alone; longer ones are searched for
    // every tag in replyTags().
    const QStringList tags = reply.size() <= TaggedTextFrame::kShortReply ? QStringList{u"PD"_s}
                                                                          : TaggedTextFrame::replyTags();
    for (const QString &tag : tags)
        lines << tag + u"="_s + TaggedTextFrame::valueOf(reply, tag);
    return lines;
}

QString TMyVar::replyValue(const QString &tag) const
{
    // Including the equals sign makes the whole tag match, not just its beginning. The first
    // matching line wins, and an absent tag gives an empty string.
    const QString prefix = tag + u"="_s;
    for (const QString &line : resp_txt)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return {};
}

void TMyVar::GetTransactionResult(QString &EditCard, QString &EditDate, QString &EditTime, QString &EditErrorCode,
                                  QString &EditTerminal, QString &EditSerial) const
{
    const QString code = replyValue(u"RS"_s);
    // For code 99 only EditErrorCode is written; the other arguments keep what the caller put in
    // them.
    if (code == u"99") {
        EditErrorCode = code;
        return;
    }
    // Date and time are cut from the two ends of one value: "2024/01/02 10:20:30" would give
    // "2024/01/02" and "10:20:30".
    const QString when = replyValue(u"TI"_s);
    EditCard = replyValue(u"PN"_s);
    EditDate = when.left(10);
    EditTime = when.right(8);
    EditTerminal = replyValue(u"TM"_s);
    EditSerial = replyValue(u"SR"_s);
    EditErrorCode = code;
}
