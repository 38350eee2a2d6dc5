/*
 * Builds the Persian text lines for a call, either from a contact entry or from what the ring log
 * holds. Lines of a contact that would carry no information are left out.
 */
#include "devices/messaging/CallerIdMemo.h"

#include "hub/documents/PhoneBookRecords.h"

using namespace Qt::Literals::StringLiterals;

QStringList CallerIdMemo::callLines(int line, const QString &number, const TPhoneDetailsAcc &entry)
{
    QStringList lines{u"شماره (خط "_s + QString::number(line) + u"): "_s + number};
    const QString account = u" (ش:"_s + QString::number(entry.ShakhesAcc) + u")"_s;
    // A first name equal to the last name is shown once, and an empty one leaves no leading space.
    if (!entry.FName.isEmpty() && entry.FName != entry.LName)
        lines << entry.FName + u" "_s + entry.LName + account;
    else
        lines << entry.LName + account;
    if (!entry.Address01.isEmpty())
        lines << u"نشانی: "_s + entry.Address01;
    // A zero or negative RemainFee_Acc adds no line.
    if (entry.RemainFee_Acc > 0)
        lines << u"مانده: "_s + QString::number(entry.RemainFee_Acc) + u" "_s + entry.RemainStr_Acc;
    return lines;
}

QStringList CallerIdMemo::loggedLines(const QString &number, const QString &ringDetails, const QString &address)
{
    return {u"شماره: "_s + number, ringDetails, u"نشانی: "_s + address};
}
