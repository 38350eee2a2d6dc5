#pragma once

#include <QString>

// The operations of the blocked-number list procedure (ACAv_PhoneNumBlock)
// and the form its numbers are kept in.
namespace PhoneNumBlockWork {

// Answers the list's rows of one number (columns "ID" and "PhoneNumber").
constexpr int Read = 551144;
// Takes the number off the list.
constexpr int Remove = 441155;
// Puts the number on the list once and answers its row.
constexpr int Add = 551166;
// Answers the whole list (columns "ID" and "PhoneNumber"), in list order.
constexpr int WholeList = 66332;

// The list keeps a number as the decimal text of the integer it reads as,
// so a leading zero or a sign never makes a second entry; text that is not
// an integer becomes "0".
inline QString normalised(const QString &number)
{
    bool ok = false;
    const qint64 value = number.trimmed().toLongLong(&ok);
    return ok ? QString::number(value) : QStringLiteral("0");
}

} // namespace PhoneNumBlockWork
