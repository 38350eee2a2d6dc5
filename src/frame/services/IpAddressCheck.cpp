/*
 * Checks whether a host answers by running the system's ping command once and reading its exit
 * code. PRO_PingIP() first normalizes the address, then pings it, and shows a message box if asked
 * to. The calling thread is blocked meanwhile.
 */
#include "frame/services/IpAddressCheck.h"

#include "shared/TForm_Pro.h"

#include <QProcess>
#include <QStringList>

namespace {

// Applies to the start and to the finish separately, so the two waits together can take up to 6
// seconds.
constexpr int kPingWaitMs = 3000;

} // namespace

QString IpAddressCheck::PRO_IpConvertStandard2Normal(const QString &IpInp, const ErrorReporter &report)
{
    const QString text = IpInp.trimmed();
    if (text.isEmpty())
        return {};
    QStringList parts;
    for (const QString &part : text.split(QLatin1Char('.'))) {
        bool ok = false;
        const qlonglong number = part.trimmed().toLongLong(&ok);
        if (!ok) {
            if (report)
                report(QStringLiteral("'%1' is not an IP address").arg(text),
                       QStringLiteral("PRO_IpConvertStandard2Normal"));
            return {};
        }
        parts << QString::number(number);
    }
    return parts.join(QLatin1Char('.'));
}

IpAddressCheck::PingOutcome IpAddressCheck::ping(const QString &address, QString &failure)
{
    if (address.isEmpty()) {
        failure = QStringLiteral("No address");
        return PingOutcome::Failure;
    }
    QProcess process;
    // Sends a single packet and prints numeric addresses, which avoids a name lookup.
    process.start(QStringLiteral("ping"), {QStringLiteral("-n"), QStringLiteral("-c"), QStringLiteral("1"),
                                           QStringLiteral("-W"), QStringLiteral("0.2"), QStringLiteral("-s"),
                                           QStringLiteral("24"), address});
    if (!process.waitForStarted(kPingWaitMs)) {
        failure = process.errorString();
        return PingOutcome::Failure;
    }
    if (!process.waitForFinished(kPingWaitMs)) {
        // An overdue ping is killed and waited for, so that no running process is left when the
        // QProcess is destroyed. It counts as no reply, not as a failure.
        process.kill();
        process.waitForFinished();
        return PingOutcome::NoReply;
    }
    // ping answers 0 with a reply, 1 without one, 2 and more on an error.
    switch (process.exitCode()) {
    case 0: return PingOutcome::Reply;
    case 1: return PingOutcome::NoReply;
    default:
        failure = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return PingOutcome::Failure;
    }
}

// The failure text is shown only for the Failure outcome.
void IpAddressCheck::showOutcome(PingOutcome outcome, const QString &address, const QString &failure)
{
    const QString close = QStringLiteral("بستن");
    const QString line = QStringLiteral("IP : ") + address + QLatin1Char('\r');
    switch (outcome) {
    case PingOutcome::Reply:
        TForm_Pro::PRO_FarsiMsg_Ok(line + QStringLiteral("پیدا شد"), QStringLiteral("جستجوی IP"), close, mtInformation);
        break;
    case PingOutcome::NoReply:
        TForm_Pro::PRO_FarsiMsg_Ok(line + QStringLiteral("پیدا نشد"), QStringLiteral("خطای IP"), close, mtError);
        break;
    case PingOutcome::Failure:
        TForm_Pro::PRO_FarsiMsg_Ok(QStringLiteral("خطادر بررسی IP : ") + QLatin1Char('\r') + failure,
                                   QStringLiteral("خطا Ping"), close, mtError);
        break;
    }
}

bool IpAddressCheck::PRO_PingIP(const QString &HostIp, bool ShowErr, const ErrorReporter &report)
{
    // An address that cannot be converted comes back empty, and ping() turns that into a Failure
    // with the text "No address" without starting a process.
    const QString address = PRO_IpConvertStandard2Normal(HostIp, report);
    QString failure;
    const PingOutcome outcome = ping(address, failure);
    if (ShowErr)
        showOutcome(outcome, address, failure);
    return outcome == PingOutcome::Reply;
}
