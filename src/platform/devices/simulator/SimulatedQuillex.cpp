/*
 * Imitates an event-driven payment control: calls are journalled, and sale, card and log results
 * reach the registered handlers later through single-shot timers. The timers are tied to one
 * context object, so destroying it cancels whatever is still pending. Aborting uses this by
 * replacing the context and then raising the sale result directly. Handlers should be registered
 * before a result is due, since a result without a handler is dropped, and delayed results need a
 * running event loop.
 */
#include "SimulatedQuillex.h"

#include "SimulatorScript.h"

#include <QJsonArray>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

void journal(const QString &name, const QStringList &args = {})
{
    SimulatorScript::current().called(name, args);
}

// The response code is passed in, not read from the object, so that a completed and an aborted
// sale can share the same scripted details and differ in their code.
QuillexSaleResult saleFrom(const QJsonObject &o, const QString &responseCode)
{
    // Only JSON strings count: an absent key, or a number written without quotes, gives an empty
    // text.
    const auto t = [&o](const char *key) { return o.value(QString::fromLatin1(key)).toString(); };
    QuillexSaleResult r;
    r.TransactionNo = t("TransactionNo");
    r.Rrn = t("Rrn");
    r.TransactionDate = t("TransactionDate");
    r.TransactionTime = t("TransactionTime");
    r.ResponseCode = responseCode;
    r.StatusCodeText = t("StatusCodeText");
    // The one numeric field; it is 0 when the script gives none or gives a text.
    r.StatusCode = o.value(u"StatusCode"_s).toInt();
    r.OptionalField = t("OptionalField");
    r.Amount = t("Amount");
    r.ApprovalCode = t("ApprovalCode");
    r.CardNo = t("CardNo");
    r.MerchantId = t("MerchantId");
    r.PcPosStatus = t("PcPosStatus");
    r.ProcessingCode = t("ProcessingCode");
    r.TerminalNo = t("TerminalNo");
    return r;
}

} // namespace

// The context object exists from the start, so a timer can be tied to it at any moment.
SimulatedQuillex::SimulatedQuillex() : m_events(std::make_unique<QObject>()) {}

SimulatedQuillex::~SimulatedQuillex() = default;

void SimulatedQuillex::NewPcPos() { journal(u"NewPcPos"_s); }
// Property setters journal under the bare property name, without "set": setPort(1024) is entered
// as "Port" with "1024".
void SimulatedQuillex::setConnectionType(int type) { journal(u"ConnectionType"_s, {QString::number(type)}); }
void SimulatedQuillex::setIp(const QString &ip) { journal(u"Ip"_s, {ip}); }
void SimulatedQuillex::setPort(int port) { journal(u"Port"_s, {QString::number(port)}); }
void SimulatedQuillex::setComPortName(const QString &name) { journal(u"ComPortName"_s, {name}); }
void SimulatedQuillex::setAmount(const QString &amount) { journal(u"Amount"_s, {amount}); }
void SimulatedQuillex::setRetryTimeOut(const QString &values) { journal(u"RetryTimeOut"_s, {values}); }
void SimulatedQuillex::setResponseTimeout(const QString &values) { journal(u"ResponseTimeout"_s, {values}); }
void SimulatedQuillex::SetCardInfo(const QString &cardInfo) { journal(u"SetCardInfo"_s, {cardInfo}); }
void SimulatedQuillex::StopGettingCardInfo() { journal(u"StopGettingCardInfo"_s); }

QString SimulatedQuillex::GetSerialPort()
{
    journal(u"GetSerialPort"_s);
    return SimulatorScript::current().text(u"serialPorts"_s, u"COM1,COM2"_s);
}

bool SimulatedQuillex::SetMultiAccountData(const QString &multiAccountValue, int multiAccountMode)
{
    journal(u"SetMultiAccountData"_s, {multiAccountValue, QString::number(multiAccountMode)});
    return true;
}

void SimulatedQuillex::raiseSale(const QString &responseCode)
{
    // The result is complete before the handler runs, and nothing of this object is touched after
    // it, which lets the handler destroy the control.
    const QuillexSaleResult result = saleFrom(SimulatorScript::current().object(u"sale"_s), responseCode);
    // A copy: the handler may let this control go while it runs.
    if (const SaleResultEvent handler = m_onSale)
        handler(result);
}

// The sale's answer comes after the script's "saleDelayMs"; a negative
// delay keeps the terminal silent until it is aborted.
void SimulatedQuillex::AsyncSaleTransaction()
{
    journal(u"AsyncSaleTransaction"_s);
    const SimulatorScript script = SimulatorScript::current();
    const int delay = script.number(u"saleDelayMs"_s, 10);
    if (delay < 0)
        return;
    // The code is fixed when the sale starts, while the other sale details are read from the
    // script when the answer is raised.
    const QString code = script.object(u"sale"_s).value(u"ResponseCode"_s).toString(u"00"_s);
    // The lambda uses this, so the timer must have m_events as its context: once that object is
    // gone, the lambda is not called.
    QTimer::singleShot(delay, m_events.get(), [this, code] { raiseSale(code); });
}

// An aborted sale ends at once with the script's "abortCode" ("05" unless
// it says otherwise); its pending answer is dropped.
void SimulatedQuillex::AbortOperation()
{
    journal(u"AbortOperation"_s);
    // Replacing the context before raising the result keeps the pending sale from answering a
    // second time. Card and log events still waiting are dropped with it, and the new object
    // serves the calls that follow.
    m_events = std::make_unique<QObject>();
    // Runs inside this call, without a timer, so the handler has finished before AbortOperation
    // returns; it is raised even when no sale was pending.
    raiseSale(SimulatorScript::current().text(u"abortCode"_s, u"05"_s));
}

QStringList SimulatedQuillex::SyncGetPosDeviceInfo()
{
    journal(u"SyncGetPosDeviceInfo"_s);
    QStringList info;
    for (const QJsonValue &v : SimulatorScript::current().value(u"deviceInfo"_s).toArray())
        info << v.toString();
    // Callers can read positions 0 to 6 whatever the script holds: three scripted entries are
    // followed by four empty ones, and a longer list keeps its extra entries.
    while (info.size() < 7)
        info << QString();
    return info;
}

void SimulatedQuillex::raiseCardInfo()
{
    // The list has one entry, the whole scripted text, and that entry is there even if the text is
    // empty.
    const QStringList info{SimulatorScript::current().text(u"cardInfo"_s)};
    if (const CardInfoResultEvent handler = m_onCardInfo)
        handler(info);
}

void SimulatedQuillex::AsyncCardInfo()
{
    journal(u"AsyncCardInfo"_s);
    QTimer::singleShot(SimulatorScript::current().number(u"cardInfoDelayMs"_s, 10), m_events.get(),
                       [this] { raiseCardInfo(); });
}

// Raises one event for each call, just as AsyncCardInfo does; only the journal tells the two
// apart.
void SimulatedQuillex::StartGettingCardInfo()
{
    journal(u"StartGettingCardInfo"_s);
    QTimer::singleShot(SimulatorScript::current().number(u"cardInfoDelayMs"_s, 10), m_events.get(),
                       [this] { raiseCardInfo(); });
}

void SimulatedQuillex::AsyncTransactionReport(int count, int type_)
{
    // count and type_ are only journalled; they do not limit or filter the scripted entries.
    journal(u"AsyncTransactionReport"_s, {QString::number(count), QString::number(type_)});
    QList<QuillexLogEntry> entries;
    for (const QJsonValue &v : SimulatorScript::current().value(u"logs"_s).toArray()) {
        const QJsonObject o = v.toObject();
        const auto t = [&o](const char *key) { return o.value(QString::fromLatin1(key)).toString(); };
        // The values are matched to the entry's members by position, so their order must follow
        // the member order of QuillexLogEntry.
        entries.append({t("CardNo"), t("Rrn"), t("ResponseCode"), t("TraceNumber"), t("TransactionDate"),
                        t("TransactionTime"), t("TransactionType")});
    }
    // The entries are captured by value because the local list is gone when the timer fires. An
    // empty log still raises the event, with an empty list.
    QTimer::singleShot(10, m_events.get(), [this, entries] {
        if (const LogResultEvent handler = m_onLog)
            handler(entries);
    });
}
