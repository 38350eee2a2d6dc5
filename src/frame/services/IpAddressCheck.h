#pragma once

#include <QString>
#include <functional>

// The two network checks of the caller-identification settings: writing an
// IPv4 address without leading zeros, and whether an address answers a ping.
class IpAddressCheck
{
public:
    // englishError, location
    using ErrorReporter = std::function<void(const QString &, const QString &)>;

    // "192.168.001.010" -> "192.168.1.10"; empty for an empty text or one
    // with a part that is not a number (logged).
    static QString PRO_IpConvertStandard2Normal(const QString &IpInp, const ErrorReporter &report = {});
    // One echo request (200 ms reply time-out, 24 bytes) through the
    // system's ping, which may send ICMP where this program may not. With
    // ShowErr the outcome is shown in a box.
    static bool PRO_PingIP(const QString &HostIp, bool ShowErr, const ErrorReporter &report = {});

private:
    enum class PingOutcome { Reply, NoReply, Failure };
    static PingOutcome ping(const QString &address, QString &failure);
    static void showOutcome(PingOutcome outcome, const QString &address, const QString &failure);
};
