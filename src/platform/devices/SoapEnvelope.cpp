/*
 * Builds a request by appending each parameter to one string, then wraps it in the operation and
 * envelope when toString is called. The adders return the object so calls can be chained, and
 * their order is the order on the wire. Text values and list items are escaped; element names are
 * written as given, so they must already be valid XML names.
 */
#include "platform/devices/SoapEnvelope.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kEnvelopeNamespaces = u" xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""
                                    u" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                                    u" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
                                    u" xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\""_s;
const QString kArrayNamespace = u"http://schemas.microsoft.com/2003/10/Serialization/Arrays"_s;

QString element(const QString &name, const QString &inner)
{
    return u"<"_s + name + u">"_s + inner + u"</"_s + name + u">"_s;
}

} // namespace

SoapEnvelope::SoapEnvelope(const QString &operation, const QString &serviceNamespace)
    : m_operation(operation), m_namespace(serviceNamespace)
{
}

SoapEnvelope &SoapEnvelope::text(const QString &name, const QString &value)
{
    m_parameters += element(name, escaped(value));
    return *this;
}

SoapEnvelope &SoapEnvelope::integer(const QString &name, qint64 value)
{
    m_parameters += element(name, QString::number(value));
    return *this;
}

SoapEnvelope &SoapEnvelope::boolean(const QString &name, bool value)
{
    m_parameters += element(name, value ? u"true"_s : u"false"_s);
    return *this;
}

SoapEnvelope &SoapEnvelope::list(const QString &name, const QStringList &items)
{
    // The prefix "a" is declared on the list element itself, which puts it in scope for the
    // a:string children. An empty list still writes the opening and closing tags.
    QString inner;
    for (const QString &item : items)
        inner += element(u"a:string"_s, escaped(item));
    m_parameters += u"<"_s + name + u" xmlns:a=\""_s + kArrayNamespace + u"\">"_s + inner + u"</"_s + name + u">"_s;
    return *this;
}

SoapEnvelope &SoapEnvelope::empty(const QString &name)
{
    m_parameters += u"<"_s + name + u"/>"_s;
    return *this;
}

// Changes nothing in the object, so it can be called again after more parameters are added. The
// default namespace on the operation element also covers its unprefixed parameters.
QString SoapEnvelope::toString() const
{
    return u"<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope"_s + kEnvelopeNamespaces
           + u"><soap:Body><"_s + m_operation + u" xmlns=\""_s + escaped(m_namespace) + u"\">"_s + m_parameters
           + u"</"_s + m_operation + u"></soap:Body></soap:Envelope>"_s;
}

QString SoapEnvelope::escaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    // Each input character is looked at once, so the ampersands of inserted escapes are not
    // escaped again: "a<b&c" becomes "a&lt;b&amp;c".
    for (const QChar c : value) {
        if (c == u'&')
            out += u"&amp;"_s;
        else if (c == u'<')
            out += u"&lt;"_s;
        else if (c == u'>')
            out += u"&gt;"_s;
        else
            out += c;
    }
    return out;
}
