#pragma once

#include "platform/devices/Result_Transaction_Table.h"
#include "platform/devices/TPOS_Media_TCP.h"

#include <QString>

// The Beh Pardakht Mellat purchase: checks the inputs, sends the request
// object and reads the reply into its result table.
class TApplication_Layer
{
public:
    TApplication_Layer(const QString &IpAddress, int PortNumber, int Response_Second);

    // The table, unchanged when an input check failed (nothing is sent
    // then). Throws TerminalLinkError for a reply that cannot be read.
    const Result_Transaction_Table &POS_PC_Debits_Goods_And_Service(const QString &Str_Money,
                                                                    const QString &Str_Payerid,
                                                                    const QString &Str_Merchant,
                                                                    QString &Result_Message,
                                                                    const QString &MerchantAdditionalData);

    const Result_Transaction_Table &result() const { return R; }

private:
    Result_Transaction_Table R;
    int fResponse_Second = 0;
    TPOS_Media_TCP MediaTCP;
    int fPortNumber = 0;
    QString fIpAddress;
};
