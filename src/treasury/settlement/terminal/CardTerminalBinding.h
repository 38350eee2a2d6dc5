#pragma once

#include <QString>
#include <QtGlobal>

class ProcedureCaller;

// The card terminal bound to a bank account (ACAv_PcPos2Acc, data set
// 1153). It counts only when exactly one binding row comes back; otherwise
// the address and port read as empty and 0.
struct CardTerminalBinding
{
    QString PosIP;
    int IDPosType = 0;
    int PosPort = 0;
    QString PosTypeName;

    // The shortest address each dialog accepts.
    static constexpr int kSettlementAddressLength = 10;
    static constexpr int kGroupAddressLength = 9;
    static constexpr int kLowestPort = 100;

    // Reads the binding; a failing read throws.
    static CardTerminalBinding read(ProcedureCaller &caller, qint64 bankAccount);

    bool usable(int shortestAddress) const
    {
        return PosIP.size() >= shortestAddress && PosPort >= kLowestPort;
    }
};
