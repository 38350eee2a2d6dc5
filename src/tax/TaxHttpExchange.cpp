/*
 * Turns Qt's asynchronous POST into a blocking call by running a local event loop until the reply
 * finishes. The address is checked before anything is logged or sent, and the outcome is judged
 * last: statuses of 400 and above are returned with their body, while other failures throw. Calls
 * share nothing but the caller's send log.
 */
#include "tax/TaxHttpExchange.h"

#include "tax/TaxConnectionError.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

void TaxHttpExchange::logRequest(const Request &request, QStringList &sendLog)
{
    sendLog.append(u"POST "_s + request.url.toString());
    for (const auto &[name, value] : request.headers) {
        // The header's name is still logged, with an empty value, so the log shows that a token
        // was sent without holding it. Header names ignore case, and so does the test.
        const bool secret = name.compare("Authorization", Qt::CaseInsensitive) == 0;
        sendLog.append(QString::fromLatin1(name) + u": "_s + (secret ? QString() : QString::fromUtf8(value)));
    }
    sendLog.append(QString::fromUtf8(request.body));
}

TaxHttpExchange::Answer TaxHttpExchange::post(const Request &request, QStringList &sendLog)
{
    if (!request.url.isValid() || request.url.scheme() != u"https"_s)
        throw TaxConnectionError("The tax system's address is not an HTTPS address");
    QNetworkAccessManager network;
    QNetworkRequest out(request.url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    out.setSslConfiguration(tls);
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto &[name, value] : request.headers)
        out.setRawHeader(name, value);
    // A limit of 5000 stays 5000, while 0 becomes 120000. Qt restarts this timer whenever bytes
    // move, so it bounds silence, not the total time.
    const int limit = request.readTimeoutMs > 0 ? request.readTimeoutMs : NoTimeoutCapMs;
    out.setTransferTimeout(limit);
    // Logged before sending, so a request that fails still appears in the log.
    logRequest(request, sendLog);

    QNetworkReply *reply = network.post(out, request.body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // If the reply has already finished, its signal is gone and the loop would wait forever. User
    // input is held back meanwhile, so a click cannot start a second exchange inside this one.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    Answer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen())
        answer.body = reply->readAll();
    // Qt reports 4xx and 5xx statuses as errors too, so they are excluded here: a 404 is returned,
    // but a 200 cut off midway throws.
    const bool failed = reply->error() != QNetworkReply::NoError && !answer.protocolError();
    const QString error = reply->errorString();
    delete reply;
    // A stalled or cut answer is no answer, even after its status line.
    if (answer.status == 0 || failed)
        throw TaxConnectionError((u"The tax system did not answer: "_s + error).toStdString());
    return answer;
}
