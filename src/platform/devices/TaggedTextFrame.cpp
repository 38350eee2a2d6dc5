/*
 * Builds and reads length-prefixed tagged text. Outgoing text passes through field, message, frame
 * and wire in that order, because each length counts what the step before produced. A reply is
 * read either at a fixed position or by searching for a tag.
 */
#include "platform/devices/TaggedTextFrame.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLengthDigits = 3;
constexpr int kFrameDigits = 4;
constexpr int kCodeAt = 14;   // 0-based start of the response code

} // namespace

QString TaggedTextFrame::leftPad(const QString &S, QChar Ch, int Len)
{
    return S.size() >= Len ? S : QString(Len - S.size(), Ch) + S;
}

QString TaggedTextFrame::field(const QString &tag, const QString &value)
{
    // The value "1000" under "AM" gives "AM0041000". leftPad never shortens, so the length keeps
    // to three digits only for values up to 999 characters.
    return tag + leftPad(QString::number(value.size()), u'0', kLengthDigits) + value;
}

QString TaggedTextFrame::message(const QString &fields)
{
    return u"RQ"_s + leftPad(QString::number(fields.size()), u'0', kLengthDigits) + fields;
}

QString TaggedTextFrame::frame(const QString &message)
{
    return leftPad(QString::number(message.size()), u'0', kFrameDigits) + message;
}

QByteArray TaggedTextFrame::wire(const QString &frame)
{
    // CR LF is added after the length was counted: "0014RQ009AM0041000" counts the 14 characters
    // from "RQ" on.
    return frame.toLatin1() + "\r\n";
}

QString TaggedTextFrame::responseCode(const QString &reply)
{
    return reply.mid(kCodeAt, 2);
}

QString TaggedTextFrame::valueOf(const QString &reply, const QString &tag)
{
    const qsizetype at = reply.indexOf(tag);
    if (at < 0)
        return {};
    bool number = false;
    const int length = reply.mid(at + tag.size(), kLengthDigits).toInt(&number);
    // A text such as "-01" parses as -1, which mid would take as "to the end of the reply".
    if (!number || length < 0)
        return {};
    return reply.mid(at + tag.size() + kLengthDigits, length);
}

QStringList TaggedTextFrame::replyTags()
{
    return {u"TR"_s, u"RN"_s, u"TM"_s, u"AM"_s, u"AF"_s, u"PN"_s, u"TI"_s, u"SR"_s, u"PD"_s};
}
