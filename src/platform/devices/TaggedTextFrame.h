#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The framed text of the Parsian and Pardakht Novin terminals: a field is a
// two-letter tag, its value's length in three digits and the value; the
// request is "RQ" with the length of its fields; the frame sent is the
// request's length in four digits, the request and CR LF. A reply is four
// digits of length and that many characters.
class TaggedTextFrame
{
public:
    // S preceded by as many Ch as make it Len characters; a longer S stays.
    static QString leftPad(const QString &S, QChar Ch, int Len);
    static QString field(const QString &tag, const QString &value);
    // "RQ" and the length of the fields, then the fields.
    static QString message(const QString &fields);
    // The message behind its four-digit length, without CR LF.
    static QString frame(const QString &message);
    static QByteArray wire(const QString &frame);

    // The response code: characters 15 and 16 of the reply (counted from 1,
    // the four digits of length included).
    static QString responseCode(const QString &reply);
    // The value of the first occurrence of the tag's two letters anywhere in
    // the reply, read with the three digits after it; empty when absent.
    static QString valueOf(const QString &reply, const QString &tag);
    // The reply fields the terminals' callers read, in order after RS.
    static QStringList replyTags();
    // From a reply of at most this many characters only RS and PD are read.
    static constexpr int kShortReply = 22;
};
