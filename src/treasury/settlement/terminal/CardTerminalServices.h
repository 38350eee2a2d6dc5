#pragma once

#include "platform/devices/TPosTolmo.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

// The card-terminal services the payment dialogs call, one per terminal
// kind. The program installs the real ones once at start; a kind whose
// service is missing is reported as a terminal that could not be reached,
// never as a charged card. Every synchronous service leaves 100 in the
// result code when the card was charged and keeps 666 otherwise.
struct CardTerminalServices
{
    // Kind 1: answers the terminal's return code; the message is shown.
    std::function<QString(int &PcPosResultIntCode, QString &Resultmessage, const QString &IpAddress, int PortNum,
                          const QString &Str_Money, const QString &Str_Payerid, const QString &Str_Merchant,
                          const QString &MerchantAdditionalData)>
        PRO_PcPosBehPardakhtMellat;
    // Kinds 4 and 5: answer the response code text.
    using NamedTerminalSale =
        std::function<QString(int &PcPosResultIntCode, QString &Resultmessage, const QString &PosTypeName,
                              const QString &IpAddress, int PortNum, const QString &Str_Money,
                              const QString &Str_Payerid, const QString &Str_Merchant,
                              const QString &MerchantAdditionalData)>;
    NamedTerminalSale PRO_PcPosPardakhtNovin;
    NamedTerminalSale PRO_PcPosSamanKish;
    // Kind 6: answers the message.
    std::function<QString(int &PcPosResultIntCode, const QString &IpAddress, int PortNum, const QString &Amount_Txt)>
        PRO_PcPosParsian;
    // Kind 2: the terminal object of a dialog, owned by the caller.
    std::function<std::unique_ptr<TPosTolmo>(QWidget *owner, TPosTolmo::TConnectionType connection)> makePosTolmo;

    // The services the program installed (none until it does).
    static const CardTerminalServices &installed();
    static void install(CardTerminalServices services);
};
