#pragma once

#include "platform/devices/IPcPosFactory.h"

// The simulated COM library: journals every call and answers the script's
// results.
class SimulatedPcPosFactory : public IPcPosFactory
{
public:
    void SetCom(const QString &portName) override;
    void SetLan(const QString &ipAddress) override;
    void Initialization_(int accountType, int timeOutSeconds, int language) override;
    std::shared_ptr<IPosResult> ConnectionTest() override;
    std::shared_ptr<IPosResult> TerminalInfo() override;
    // The numbered parameters have no effect on the answer; they reach the journal as decimal
    // text, in their place among the others.
    std::shared_ptr<IPosResult> PcStarterPurchase(const QString &amount, int a2, const QString &additionalData,
                                                  const QString &referenceData, const QString &terminalId, int a6,
                                                  int a7, int a8, int a9, int a10, int a11) override;
    std::shared_ptr<IPosResult> PosStarterPurchase(const QString &amount, int a2, const QString &additionalData,
                                                   const QString &referenceData, int a5, const QString &terminalId,
                                                   int a7, int a8, int a9, int a10, int a11, int a12) override;
    std::shared_ptr<IPosResult> PosStarterPurchaseInit() override;
    std::shared_ptr<IPosResult> PosStarterPurchaseInitFara() override;
    std::shared_ptr<IPosResult> PaymentServiceSendData(const QString &serviceData, const QString &additionalData,
                                                       const QString &referenceData, int a4) override;
    void Dispose() override;

private:
    // Static because it needs no factory state: the call's name and arguments are enough. The
    // caller shares ownership of the result, which does not refer back to the factory and may
    // outlive it.
    static std::shared_ptr<IPosResult> answer(const QString &call, const QStringList &args);
};
