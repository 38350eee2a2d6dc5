#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

// One POST to the tax system with a fresh client of its own: TLS 1.2 or
// newer with the chain checked against the trusted roots and the host
// against the address, redirects followed, blocking until the answer or
// the read time-out. Each request goes to the send log as sent, except the
// Authorization header's value. An HTTP error status is an answer (its
// body kept); no answer at all throws TaxConnectionError.
class TaxHttpExchange
{
public:
    struct Request
    {
        QUrl url;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        // Without a read time-out a request still ends after this long.
        int readTimeoutMs = 0;
    };
    struct Answer
    {
        int status = 0;
        QByteArray body;
        bool protocolError() const { return status >= 400; }
    };

    static constexpr int NoTimeoutCapMs = 120000;

    static Answer post(const Request &request, QStringList &sendLog);

private:
    static void logRequest(const Request &request, QStringList &sendLog);
};
