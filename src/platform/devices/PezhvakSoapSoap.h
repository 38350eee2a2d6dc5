#pragma once

#include <QString>
#include <QUrl>

class SoapEnvelope;

// The client of the outside service that keeps the SMS panel's user
// accounts, called at its plain endpoint address with hand-built SOAP 1.1
// envelopes (document style, text parameters in the operation's order).
// Each operation answers the text of its result; a failed call throws
// SoapError.
class PezhvakSoapSoap
{
public:
    PezhvakSoapSoap(QUrl endpoint, QString serviceNamespace, int timeoutMs = 30000);

    QString Login(const QString &Username, const QString &Password) const;
    QString AddUser(const QString &FirstName, const QString &LastName, const QString &Username,
                    const QString &Password, const QString &Mobile, const QString &Location, qint64 Amount) const;
    QString EditAllFildsUser(const QString &IDuser, const QString &FirstName, const QString &LastName,
                             const QString &Username, const QString &Password, const QString &Mobile,
                             const QString &Location, qint64 Amount) const;
    QString EditUser(const QString &IDuser, const QString &ColName, const QString &Value) const;
    QString GetQuery(const QString &IDuser, const QString &ColName) const;
    QString DeleteUser(const QString &IDuser) const;

private:
    SoapEnvelope request(const QString &operation) const;
    static void person(SoapEnvelope &e, const QString &FirstName, const QString &LastName, const QString &Username,
                       const QString &Password, const QString &Mobile, const QString &Location, qint64 Amount);
    QString call(const QString &operation, const SoapEnvelope &envelope) const;

    QUrl m_endpoint;
    QString m_namespace;
    int m_timeoutMs;
};
