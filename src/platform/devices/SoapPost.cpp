/*
 * Sends one request and holds the caller in a local event loop until the reply finishes, then
 * returns the body or throws SoapError.
 */
#include "platform/devices/SoapPost.h"

#include "platform/devices/SoapError.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

QByteArray SoapPost::post(const QUrl &endpoint, const QString &soapAction, const QByteArray &body, int timeoutMs)
{
    if (!endpoint.isValid() || (endpoint.scheme() != u"http"_s && endpoint.scheme() != u"https"_s))
        throw SoapError(u"The service address is not an HTTP address"_s);
    QNetworkAccessManager network;
    QNetworkRequest request(endpoint);
    request.setRawHeader("SOAPAction", soapAction.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml;charset=UTF-8"));
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = network.post(request, body);
    QEventLoop loop;
    // Aborting the reply makes it emit finished, which ends the loop. With a 30000 ms time-out the
    // guard fires at 31000 ms, after the transfer time-out has had its turn.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The reply's own time-out ends it; this guard only keeps a stalled
    // loop from waiting for ever.
    QTimer::singleShot(timeoutMs + 1000, &loop, [reply] { reply->abort(); });
    // A finished signal that came before exec() could not end the loop, hence the check. User
    // input is held back while waiting, but timers and network events still run.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Everything needed is copied out before the reply is deleted. An HTTP error status also
    // counts as an error, so its body is dropped.
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    const QByteArray answer = reply->readAll();
    delete reply;
    if (error != QNetworkReply::NoError)
        throw SoapError(u"The SOAP call failed: "_s + errorText);
    return answer;
}
