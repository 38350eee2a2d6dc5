/*
 * Declares a purely abstract, stateless interface, so callers can drive the terminal library
 * without linking to it. SetCom and SetLan take the address of the link and Initialization_ the
 * set-up values, none of them answering anything. The test, information and purchase calls each
 * hand back a shared IPosResult.
 */
#pragma once

#include "platform/devices/IPosResult.h"

#include <QString>

#include <memory>

// The PC-POS COM library: the link to a terminal (serial port or network),
// its set-up, and the calls that answer a result object. A call that fails
// throws std::exception with the library's text.
class IPcPosFactory
{
public:
    // Both ids are GUID texts in the braced form that Windows functions such as CLSIDFromString
    // parse.
    static constexpr const char *kClassId = "{1E6D3F5F-DC16-4FF0-A0D7-EFCE00962EDA}";
    static constexpr const char *kInterfaceId = "{A17EF783-06CC-44CD-A41B-9634482F5D37}";

    // Virtual because owners hold the object as std::unique_ptr to this interface and delete it
    // through that type.
    virtual ~IPcPosFactory() = default;

    virtual void SetCom(const QString &portName) = 0;
    virtual void SetLan(const QString &ipAddress) = 0;
    // The time-out is in seconds, unlike the millisecond texts that IQuillex takes.
    virtual void Initialization_(int accountType, int timeOutSeconds, int language) = 0;
    virtual std::shared_ptr<IPosResult> ConnectionTest() = 0;
    virtual std::shared_ptr<IPosResult> TerminalInfo() = 0;
    virtual std::shared_ptr<IPosResult> PcStarterPurchase(const QString &amount, int a2, const QString &additionalData,
                                                          const QString &referenceData, const QString &terminalId,
                                                          int a6, int a7, int a8, int a9, int a10, int a11) = 0;
    // Takes one int more than PcStarterPurchase, between referenceData and terminalId, so the two
    // argument lists are not interchangeable.
    virtual std::shared_ptr<IPosResult> PosStarterPurchase(const QString &amount, int a2,
                                                           const QString &additionalData,
                                                           const QString &referenceData, int a5,
                                                           const QString &terminalId, int a7, int a8, int a9,
                                                           int a10, int a11, int a12) = 0;
    virtual std::shared_ptr<IPosResult> PosStarterPurchaseInit() = 0;
    virtual std::shared_ptr<IPosResult> PosStarterPurchaseInitFara() = 0;
    virtual std::shared_ptr<IPosResult> PaymentServiceSendData(const QString &serviceData,
                                                               const QString &additionalData,
                                                               const QString &referenceData, int a4) = 0;
    // The defaulted destructor above does not call this.
    virtual void Dispose() = 0;
};
