#pragma once

#include "platform/devices/TTransactionResult.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// The Tolmo terminal object a payment form keeps for terminal kind 2: the
// form sets the terminal's address, retry time-outs, result handler, amount
// and portion, then starts the sale without waiting; the answer arrives
// later through the handler. The terminal services supply the object.
class TPosTolmo
{
public:
    enum class TConnectionType { ctLan = 0, ctSerialPort = 1 };
    using TTransactionResultEvent = std::function<void(const TTransactionResult &)>;

    virtual ~TPosTolmo() = default;

    virtual void setIp(const QString &ip) = 0;
    virtual void setRetryTimeOut(int RetryTimeOut1, int RetryTimeOut2, int RetryTimeOut3) = 0;
    virtual void setOnTransactionResultEvent(TTransactionResultEvent OnTransactionResultEvent) = 0;
    virtual void setAmount(qint64 amount) = 0;
    // 5: the portion splits the amount by amounts.
    virtual void SetPortionDevideType(int FPortionDevideType) = 0;
    // Account, ":", value; entries separated by ",".
    virtual void setPortion(const QString &Portion) = 0;
    // Starts the sale and returns at once; failures are thrown.
    virtual void AsyncSaleTransaction() = 0;
};
