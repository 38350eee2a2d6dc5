#pragma once

#include <QByteArray>

// A terminal's framed reply with the given response code and the card,
// terminal and time fields after it, about 60 characters long.
inline QByteArray taggedReply(const QByteArray &code)
{
    const QByteArray body = "RS002" + code + "TR006123456RN006654321TM00888776655PN0166037991234567890"
                            "TI0191403/10/07 10:20:30SR003777PD0011";
    return QByteArray::number(body.size() + 5).rightJustified(4, '0') + "RQ"
           + QByteArray::number(body.size()).rightJustified(3, '0') + body;
}
