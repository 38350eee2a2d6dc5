#pragma once

#include "platform/devices/QuillexLogEntry.h"
#include "platform/devices/QuillexSaleResult.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The Tolmo provider's PC-POS control: connection settings, the amount, a
// sale started without waiting, card information and the transaction log.
// Answers come through the three events, on the user-interface thread. A
// call that fails throws std::exception with the control's text.
class IQuillex
{
public:
    using SaleResultEvent = std::function<void(const QuillexSaleResult &)>;
    // The card information object's texts; the first is the card information.
    using CardInfoResultEvent = std::function<void(const QStringList &)>;
    using LogResultEvent = std::function<void(const QList<QuillexLogEntry> &)>;

    virtual ~IQuillex() = default;

    virtual void NewPcPos() = 0;
    // 0 network, 1 serial port.
    virtual void setConnectionType(int type) = 0;
    // The serial port names, separated by ",".
    virtual QString GetSerialPort() = 0;
    virtual void setIp(const QString &ip) = 0;
    virtual void setPort(int port) = 0;
    virtual void setComPortName(const QString &name) = 0;
    virtual void setAmount(const QString &amount) = 0;
    // Three millisecond values in one text, separated by ",".
    virtual void setRetryTimeOut(const QString &values) = 0;
    virtual void setResponseTimeout(const QString &values) = 0;
    virtual bool SetMultiAccountData(const QString &multiAccountValue, int multiAccountMode) = 0;
    virtual void SetCardInfo(const QString &cardInfo) = 0;
    virtual void AsyncSaleTransaction() = 0;
    virtual void AbortOperation() = 0;
    // Header, merchant name, address, port, terminal id, merchant id, brand.
    virtual QStringList SyncGetPosDeviceInfo() = 0;
    virtual void AsyncCardInfo() = 0;
    virtual void StartGettingCardInfo() = 0;
    virtual void StopGettingCardInfo() = 0;
    virtual void AsyncTransactionReport(int count, int type_) = 0;

    virtual void setOnSaleResultEvent(SaleResultEvent handler) = 0;
    virtual void setOnCardInfoResultEvent(CardInfoResultEvent handler) = 0;
    virtual void setOnLogResultEvent(LogResultEvent handler) = 0;
};
