#pragma once

#include "devices/terminals/TerminalErrorLog.h"
#include "platform/devices/PcPosComponentLoader.h"

#include <QString>
#include <QStringList>

// The Saman Kish terminals through the provider's PC-POS library: the
// purchase started from this side for the payment forms, and the terminal
// query of the settings form's test. Only the address reaches the library;
// the bound port plays no part.
class SamanKishTerminal
{
public:
    SamanKishTerminal(PcPosComponentLoader components, TerminalErrorLog log);

    // The terminal's response code text; 100 in the code only when it reads
    // as the number 0. A library that is not installed answers
    // "ابزار ارتباط نصب نشده است"; failing library calls throw to the caller.
    QString PRO_PcPosSamanKish(int &PcPosResultIntCode, QString &Resultmessage, const QString &PosTypeName,
                               const QString &IpAddress, int PortNum, const QString &Str_Money,
                               const QString &Str_Payerid, const QString &Str_Merchant,
                               const QString &MerchantAdditionalData);
    // One memo line per result field of the terminal's information; throws
    // when the library is missing or a call fails (the lines so far stay).
    void PRO_Ts4PcPosSamanKish(QStringList &Memo4Resul, const QString &IpAddress, int ConfigTimeOut, int PcPosResult);

    // The purchase's hidden inputs.
    QString edt_Pur_AddData;
    QString edt_Pur_Refdata;
    QString edt_Conf_Terminal;

    static constexpr int kTimeOutSeconds = 10;

private:
    PcPosComponentLoader m_components;
    TerminalErrorLog m_log;
};
