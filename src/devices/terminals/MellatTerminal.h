#pragma once

#include "devices/terminals/TerminalErrorLog.h"

#include <QString>

// The Beh Pardakht Mellat terminal's purchase for the payment forms: one
// request object out, one reply object back, within the response time.
class MellatTerminal
{
public:
    static constexpr int kResponseSeconds = 60;

    // responseSeconds: the connect and read time-outs (tests shorten them).
    explicit MellatTerminal(TerminalErrorLog log, int responseSeconds = kResponseSeconds);

    // The terminal's return code; 100 in the code only when it answered
    // "000" (kept as "100"). A reply that cannot be read goes to the log and
    // leaves the code as the caller set it.
    QString PRO_PcPosBehPardakhtMellat(int &PcPosResultIntCode, QString &Resultmessage, const QString &IpAddress,
                                       int PortNum, const QString &Str_Money, const QString &Str_Payerid,
                                       const QString &Str_Merchant, const QString &MerchantAdditionalData);

private:
    TerminalErrorLog m_log;
    int m_responseSeconds;
};
