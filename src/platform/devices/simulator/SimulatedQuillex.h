#pragma once

#include "platform/devices/IQuillex.h"

#include <QObject>

#include <memory>

// The simulated Quillex control: journals every call and raises the
// script's sale, card-information and log events after their delays, on
// the event loop as the control does.
class SimulatedQuillex : public IQuillex
{
public:
    SimulatedQuillex();
    ~SimulatedQuillex() override;

    void NewPcPos() override;
    void setConnectionType(int type) override;
    QString GetSerialPort() override;
    void setIp(const QString &ip) override;
    void setPort(int port) override;
    void setComPortName(const QString &name) override;
    void setAmount(const QString &amount) override;
    void setRetryTimeOut(const QString &values) override;
    void setResponseTimeout(const QString &values) override;
    bool SetMultiAccountData(const QString &multiAccountValue, int multiAccountMode) override;
    void SetCardInfo(const QString &cardInfo) override;
    void AsyncSaleTransaction() override;
    void AbortOperation() override;
    QStringList SyncGetPosDeviceInfo() override;
    void AsyncCardInfo() override;
    void StartGettingCardInfo() override;
    void StopGettingCardInfo() override;
    void AsyncTransactionReport(int count, int type_) override;

    void setOnSaleResultEvent(SaleResultEvent handler) override { m_onSale = std::move(handler); }
    void setOnCardInfoResultEvent(CardInfoResultEvent handler) override { m_onCardInfo = std::move(handler); }
    void setOnLogResultEvent(LogResultEvent handler) override { m_onLog = std::move(handler); }

private:
    void raiseSale(const QString &responseCode);
    void raiseCardInfo();

    // Pending events die with the control.
    std::unique_ptr<QObject> m_events;
    SaleResultEvent m_onSale;
    CardInfoResultEvent m_onCardInfo;
    LogResultEvent m_onLog;
};
