/*
 * Calls a remote user-account service over SOAP, one blocking-style method per operation. Each
 * operation starts an envelope with request(), adds its parameters in order, and passes it to
 * call(), which posts it and takes the result text out of the answer. The object keeps only the
 * endpoint, namespace and time-out, and its operations are const, so calls leave nothing behind
 * for later ones. What the result text means is left to the caller.
 */
#include "platform/devices/PezhvakSoapSoap.h"

#include "platform/devices/SoapAnswer.h"
#include "platform/devices/SoapEnvelope.h"
#include "platform/devices/SoapPost.h"

using namespace Qt::Literals::StringLiterals;

PezhvakSoapSoap::PezhvakSoapSoap(QUrl endpoint, QString serviceNamespace, int timeoutMs)
    : m_endpoint(std::move(endpoint)), m_namespace(std::move(serviceNamespace)), m_timeoutMs(timeoutMs)
{
}

SoapEnvelope PezhvakSoapSoap::request(const QString &operation) const
{
    return SoapEnvelope(operation, m_namespace);
}

// The result is the text inside the response's first element; an empty
// result element answers an empty text.
QString PezhvakSoapSoap::call(const QString &operation, const SoapEnvelope &envelope) const
{
    // The namespace and operation are joined with nothing between them, so the namespace must
    // bring its own trailing separator. The quotes are part of the action value.
    const QString action = u"\""_s + m_namespace + operation + u"\""_s;
    const SoapAnswer answer(SoapPost::post(m_endpoint, action, envelope.toString().toUtf8(), m_timeoutMs),
                            SoapAnswer::Body::AnyPrefix);
    // The child test comes before the read, so a result without content answers an empty QString.
    return answer.hasChildNodes({0}) ? answer.value({0}) : QString();
}

// The account's fields, in the order both the add and the full edit take them.
void PezhvakSoapSoap::person(SoapEnvelope &e, const QString &FirstName, const QString &LastName,
                             const QString &Username, const QString &Password, const QString &Mobile,
                             const QString &Location, qint64 Amount)
{
    // AddUser and EditAllFildsUser share this order, so a change here alters both requests.
    e.text(u"FirstName"_s, FirstName)
        .text(u"LastName"_s, LastName)
        .text(u"Username"_s, Username)
        .text(u"Password"_s, Password)
        .text(u"Mobile"_s, Mobile)
        .text(u"Location"_s, Location)
        .integer(u"Amount"_s, Amount);
}

QString PezhvakSoapSoap::Login(const QString &Username, const QString &Password) const
{
    // The operation name is given twice, to the envelope and to the action; the two must agree.
    SoapEnvelope e = request(u"Login"_s);
    e.text(u"Username"_s, Username).text(u"Password"_s, Password);
    return call(u"Login"_s, e);
}

QString PezhvakSoapSoap::AddUser(const QString &FirstName, const QString &LastName, const QString &Username,
                                 const QString &Password, const QString &Mobile, const QString &Location,
                                 qint64 Amount) const
{
    SoapEnvelope e = request(u"AddUser"_s);
    person(e, FirstName, LastName, Username, Password, Mobile, Location, Amount);
    return call(u"AddUser"_s, e);
}

QString PezhvakSoapSoap::EditAllFildsUser(const QString &IDuser, const QString &FirstName, const QString &LastName,
                                          const QString &Username, const QString &Password, const QString &Mobile,
                                          const QString &Location, qint64 Amount) const
{
    // The spelling goes out in the request, so changing it would call another operation.
    SoapEnvelope e = request(u"EditAllFildsUser"_s);
    // IDuser has to be added before person(), as parameters are written in the order they are
    // added.
    e.text(u"IDuser"_s, IDuser);
    person(e, FirstName, LastName, Username, Password, Mobile, Location, Amount);
    return call(u"EditAllFildsUser"_s, e);
}

QString PezhvakSoapSoap::EditUser(const QString &IDuser, const QString &ColName, const QString &Value) const
{
    // Changes one column, named by text, where EditAllFildsUser sends the whole account.
    SoapEnvelope e = request(u"EditUser"_s);
    e.text(u"IDuser"_s, IDuser).text(u"ColName"_s, ColName).text(u"Value"_s, Value);
    return call(u"EditUser"_s, e);
}

QString PezhvakSoapSoap::GetQuery(const QString &IDuser, const QString &ColName) const
{
    SoapEnvelope e = request(u"GetQuery"_s);
    e.text(u"IDuser"_s, IDuser).text(u"ColName"_s, ColName);
    return call(u"GetQuery"_s, e);
}

QString PezhvakSoapSoap::DeleteUser(const QString &IDuser) const
{
    SoapEnvelope e = request(u"DeleteUser"_s);
    e.text(u"IDuser"_s, IDuser);
    return call(u"DeleteUser"_s, e);
}
