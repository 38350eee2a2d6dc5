#pragma once

#include <QByteArray>
#include <QString>

// One receive notification of the caller-identification device, read by
// the device's frame rules: the bytes of this notification alone, every
// "@" dropped and the text trimmed. The device's identity answer holds
// "POSwareSystems"; a call frame starts with "L", the line digit and "C"
// (letters in either case) and ends with the caller's ten digits.
class CallerIdFrame
{
public:
    enum class Kind {
        Ignored,     // neither an identity answer nor a call frame
        Identity,    // the answer to the probe
        BadLine,     // a call frame whose line is not a digit
        TooShort,    // a call frame of fewer than ten characters
        BadNumber,   // a call frame whose last ten characters are no number
        Call,        // a call: line and number
    };

    static CallerIdFrame read(const QByteArray &bytes);
    static bool isIdentity(const QString &text);

    Kind kind = Kind::Ignored;
    QString text;       // the trimmed text without "@"
    int line = 0;
    qint64 number = 0;
    // For BadLine and BadNumber: the conversion's error. For BadLine the
    // memo shows lineErrorText().
    QString error;

    QString lineErrorText() const;
    // The ten-digit number as the memo and the ring log show it.
    QString numberText() const { return QString::number(number); }
};
