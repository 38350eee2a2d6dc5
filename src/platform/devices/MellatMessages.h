#pragma once

#include "platform/devices/Result_Transaction_Table.h"

#include <QByteArray>
#include <QString>

// The Beh Pardakht Mellat terminal's messages: the request object's bytes,
// the reply read into the result table, the names of its result codes and
// the checks of the amount and the payer id.
class MellatMessages
{
public:
    // The request exactly as the terminal takes it: no escaping, one blank
    // before the first colon and one before the closing brace.
    static QByteArray MellatRequestJson(const QString &amount, const QString &payerId, const QString &merchantMsg,
                                        const QString &additionalData);
    // Stores the reply's 13 keys in the table and names its return code in
    // Result_Message; an empty reply changes nothing. Throws
    // TerminalLinkError for a reply that is no JSON object or lacks a key.
    static void MellatReplyToResult(const QByteArray &reply, QString &Result_Message, Result_Transaction_Table &table);
    // flag 1 the English name of a code, flag 0 its Persian text where it
    // has one.
    static QString MellatCodeText(const QString &code, int flag);
    // Both set the message only when the check fails.
    static bool MellatCheckAmount(const QString &amount, QString &message);
    static bool MellatCheckPayerId(const QString &payerId, QString &message);
};
