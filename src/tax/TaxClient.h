#pragma once

#include "tax/TaxHttpExchange.h"
#include "tax/TaxInvoicePacket.h"
#include "tax/TaxPacketCrypto.h"

#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <optional>

class TaxJsonValue;

// The tax system's client: the token, the server's key and timestamp, and
// every exchange with the service, recorded in the response area, the error
// area and the send log. An HTTP error status is recorded and taken as no
// answer; no answer at all, a malformed answer and a key that cannot sign
// throw, and end the caller's action.
class TaxClient
{
public:
    enum class Auth { None, Signed, Bearer, Lookup };

    TaxClient();

    // Identity of the current exchange.
    QString TaxUniqueID;
    QString TaxPrivateKeyInp;
    qint32 TaxURLMainOrSanBox = 0;
    QString TaxToken;
    QString TaxTokenBearer;
    // The base addresses; each request's path is appended.
    QString baseUrl;
    QString productionBaseUrl;

    // Shared for the run.
    QString TaxServerTimestamp;
    QString TaxServerPublicKey;
    QString TaxServerKeyId;

    QStringList responseArea;
    QStringList errorArea;
    QStringList sendLog;

    // The packet of the last send and the answers of the last exchanges.
    TaxInvoicePacket packet;
    QString TaxLastReference;
    QString TaxInquiryAnswer;

    // Random bytes of keys and IVs; the clock of the packet times.
    TaxPacketCrypto::ByteSource random;
    std::function<qint64()> utcNowMs;
    std::function<QTime()> localTimeOfDay;

    void clearToken();
    void GetServerInformation();
    void GetToken();

    struct Invoice
    {
        QString text;
        QString factorDate;
        QString factorInno;
    };
    // Sends one invoice: token, packet, enqueue. The trace receives the
    // packet's lines. Answers the reference number, empty when the service
    // refused the packet.
    QString sendInvoice(const Invoice &invoice, QStringList &trace);
    // The inquiry by reference number; nothing is asked for a memory id of
    // fewer than 6 or a reference of fewer than 15 characters. Answers
    // whether an answer came (then in TaxInquiryAnswer).
    bool inquireByReferenceNumber(const QString &referenceNumber);

    // The answer's body, or none when the service answered an error status.
    std::optional<QByteArray> post(const QString &base, const QString &path, const QString &body, int readTimeoutMs,
                                   Auth auth, bool replaceErrorArea = false);
    static QString urlOf(const QString &base, const QString &path);
    static QString separatorLine(const QString &title);

private:
    void addSeparator(const QString &title);
    void recordAnswer(const QByteArray &body, bool replace);
    QString sign(const QString &text) const;
    QList<QPair<QByteArray, QByteArray>> headersFor(Auth auth) const;
};
