#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// One blocking HTTP POST of a SOAP 1.1 request: the SOAPAction header, the
// content type "text/xml;charset=UTF-8" and the body, waited for in a local
// event loop up to the time-out. An https address is checked as usual
// (certificate and host name). Throws SoapError when no answer body comes.
class SoapPost
{
public:
    static constexpr int DefaultTimeoutMs = 30000;

    static QByteArray post(const QUrl &endpoint, const QString &soapAction, const QByteArray &body,
                           int timeoutMs = DefaultTimeoutMs);
};
