#pragma once

#include <QString>
#include <QStringList>

struct TPhoneDetailsAcc;

// The lines the caller-identification window shows of a call.
namespace CallerIdMemo {

// A call the device reported, with the contact its number belongs to
// (an empty entry when none).
QStringList callLines(int line, const QString &number, const TPhoneDetailsAcc &entry);
// The newest call another workstation logged, as the ring log gives it.
QStringList loggedLines(const QString &number, const QString &ringDetails, const QString &address);

} // namespace CallerIdMemo
