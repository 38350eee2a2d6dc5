#pragma once

#include <QStringList>

// The party types of an account's particulars, stored as 1..6 (0 none).
namespace AccountPartyTypes {

inline const QStringList &names()
{
    static const QStringList list{QStringLiteral("حقیقی"),          QStringLiteral("حقوقی دولتی"),
                                  QStringLiteral("حقوقی غیر دولتی"), QStringLiteral("مشارکت مدنی"),
                                  QStringLiteral("اتباع غیرایرانی"), QStringLiteral("مصرف کننده نهایی (مودیان)")};
    return list;
}

// The text of a stored type; empty for 0 or an unknown number.
inline QString nameOf(int type)
{
    return type >= 1 && type <= names().size() ? names().at(type - 1) : QString();
}

} // namespace AccountPartyTypes
