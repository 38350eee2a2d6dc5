#pragma once

#include "devices/terminals/PardakhtNovinSettings.h"
#include "devices/terminals/TerminalErrorLog.h"
#include "platform/devices/BlockingTcpLink.h"

#include <QString>
#include <QStringList>

// The Pardakht Novin terminal's purchase and test over the framed text, with
// the one client that lives as long as the providers. Every call starts and
// ends by resetting the client; the response code text keeps its last value
// between calls.
class PardakhtNovinTerminal
{
public:
    PardakhtNovinTerminal(PardakhtNovinSettings settings, TerminalErrorLog log);

    // The response code text; 100 in the code only for an approved purchase.
    // A broken reply (its length no number, the link closed, no reply in
    // time) throws to the caller with the code at 666.
    QString PRO_PcPosPardakhtNovin(int &PcPosResultIntCode, QString &Resultmessage, const QString &PosTypeName,
                                   const QString &IpAddress, int PortNum, const QString &Str_Money,
                                   const QString &Str_Payerid, const QString &Str_Merchant,
                                   const QString &MerchantAdditionalData);
    void PRO_Ts4PcPosPardakhtNovin(QStringList &Memo4Resul, const QString &IpAddress, int PortNum, int PcPosResult);

    // Appends one field to the request text and answers the whole text.
    QString AddEntry4PcPosPardakhtNovin(const QString &tag, const QString &value, int PcPosResult);
    static QString LeftPad4PcPosPardakhtNovin(const QString &S, QChar Ch, int Len);
    // The parsed reply as lines "tag = value"; sets the response code text.
    QStringList ParsReceiveMsg4PcPosPardakhtNovin(const QString &ValueInp);
    // "code- text" of the terminal's known codes; empty for any other.
    static QString codeMessage(int code);

    QString RS_Code4PcPosPardakhtNovin;
    QString ReqStr4PcPosPardakhtNovin;
    QStringList MemoResp_txt4PcPosPardakhtNovin;
    QStringList MemoRaw_Resp_TxtPcPosPardakhtNovin;
    QStringList Memo4English;

private:
    void resetClient();
    bool connectClient(const QString &IpAddress, int PortNum);
    QString buildFrame(const QString &Str_Money);
    QString exchange(const QString &frame);

    PardakhtNovinSettings m_settings;
    TerminalErrorLog m_log;
    BlockingTcpLink IdTCPClient4PardakhtNovin;
};
