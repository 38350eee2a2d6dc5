#pragma once

#include "devices/terminals/TPosTolmoQuillex.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

// The shared form's own Tolmo sale (no payment form uses it): it keeps one
// terminal object, made on the first call's form, and the last answer in
// the hidden texts the handler fills. The sale goes on in the background,
// so a call reports the answer of the sale before it.
class TolmoMelliTerminal
{
public:
    using MakeTolmo = std::function<std::unique_ptr<TPosTolmoQuillex>(QWidget *owner)>;

    TolmoMelliTerminal(MakeTolmo make, TerminalErrorLog log);
    ~TolmoMelliTerminal();

    // The previous answer's response code; "50" when nothing has answered.
    QString PRO_PcPosTolmoMelli(QWidget *&Form4Work, QString &Resultmessage, const QString &PosTypeName,
                                const QString &IpAddress, int PortNum, const QString &Str_Money,
                                const QString &Str_Payerid, const QString &Str_Merchant,
                                const QString &MerchantAdditionalData, int PcPosResult);
    void PRO_PcPosTolmoMelliOnTransactionResult(const TTransactionResult &AResult);

    QString txtTransactionNo;
    QString txtRrn;
    QString txtTransactionDateTime;
    QString txtResponseCode;
    QString txtStatus;
    QString txtDesc;

private:
    MakeTolmo m_make;
    TerminalErrorLog m_log;
    std::unique_ptr<TPosTolmoQuillex> PcPosTolmo;
};
