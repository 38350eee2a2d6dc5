/*
 * Plays the terminal library by turning each call into a journal entry and, where the call has an
 * answer, a result object built from the script. The name of the call serves twice, as the journal
 * entry and as the key under which the result looks up its texts. Answers come back from the call
 * itself, not through events. Nothing is kept between calls, so the setup calls leave a trace in
 * the journal but do not alter later results.
 */
#include "SimulatedPcPosFactory.h"

#include "SimulatedPosResult.h"
#include "SimulatorScript.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Turns numbers into journal arguments in the order given: {1, 60, 0} becomes "1", "60", "0".
QStringList numbers(std::initializer_list<int> values)
{
    QStringList list;
    for (int v : values)
        list << QString::number(v);
    return list;
}

} // namespace

std::shared_ptr<IPosResult> SimulatedPcPosFactory::answer(const QString &call, const QStringList &args)
{
    // The journal entry comes before the result is built, so the order of entries is the order in
    // which the calls arrived.
    SimulatorScript::current().called(call, args);
    return std::make_shared<SimulatedPosResult>(call);
}

void SimulatedPcPosFactory::SetCom(const QString &portName)
{
    SimulatorScript::current().called(u"SetCom"_s, {portName});
}

void SimulatedPcPosFactory::SetLan(const QString &ipAddress)
{
    SimulatorScript::current().called(u"SetLan"_s, {ipAddress});
}

void SimulatedPcPosFactory::Initialization_(int accountType, int timeOutSeconds, int language)
{
    SimulatorScript::current().called(u"Initialization_"_s, numbers({accountType, timeOutSeconds, language}));
}

std::shared_ptr<IPosResult> SimulatedPcPosFactory::ConnectionTest()
{
    return answer(u"ConnectionTest"_s, {});
}

std::shared_ptr<IPosResult> SimulatedPcPosFactory::TerminalInfo()
{
    return answer(u"TerminalInfo"_s, {});
}

std::shared_ptr<IPosResult> SimulatedPcPosFactory::PcStarterPurchase(const QString &amount, int a2,
                                                                     const QString &additionalData,
                                                                     const QString &referenceData,
                                                                     const QString &terminalId, int a6, int a7,
                                                                     int a8, int a9, int a10, int a11)
{
    // The journal holds the eleven arguments in parameter order: five texts, a2 being the second,
    // then a6 to a11. The first part is spelled out as a QStringList because a bare braced list
    // cannot stand to the left of +.
    return answer(u"PcStarterPurchase"_s, QStringList{amount, QString::number(a2), additionalData, referenceData,
                                                      terminalId}
                                              + numbers({a6, a7, a8, a9, a10, a11}));
}

std::shared_ptr<IPosResult> SimulatedPcPosFactory::PosStarterPurchase(const QString &amount, int a2,
                                                                      const QString &additionalData,
                                                                      const QString &referenceData, int a5,
                                                                      const QString &terminalId, int a7, int a8,
                                                                      int a9, int a10, int a11, int a12)
{
    // Twelve arguments here, since a5 sits between referenceData and terminalId; code that reads
    // the journal by position finds terminalId sixth, not fifth as in PcStarterPurchase.
    return answer(u"PosStarterPurchase"_s, QStringList{amount, QString::number(a2), additionalData, referenceData,
                                                       QString::number(a5), terminalId}
                                               + numbers({a7, a8, a9, a10, a11, a12}));
}

std::shared_ptr<IPosResult> SimulatedPcPosFactory::PosStarterPurchaseInit()
{
    // The result is looked up under this call's own name and does not depend on an earlier
    // PosStarterPurchase.
    return answer(u"PosStarterPurchaseInit"_s, {});
}

std::shared_ptr<IPosResult> SimulatedPcPosFactory::PosStarterPurchaseInitFara()
{
    return answer(u"PosStarterPurchaseInitFara"_s, {});
}

std::shared_ptr<IPosResult> SimulatedPcPosFactory::PaymentServiceSendData(const QString &serviceData,
                                                                          const QString &additionalData,
                                                                          const QString &referenceData, int a4)
{
    return answer(u"PaymentServiceSendData"_s, {serviceData, additionalData, referenceData, QString::number(a4)});
}

void SimulatedPcPosFactory::Dispose()
{
    // There is no connection or handle to release, so the call only leaves its journal entry.
    SimulatorScript::current().called(u"Dispose"_s);
}
