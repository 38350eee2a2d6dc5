#pragma once

#include <QString>
#include <QStringList>

// A SOAP 1.1 request written as one text, element after element with no
// white space between them, the way the SMS panel's services expect it: the
// declaration, the envelope with its four prefixes, the body and one
// operation element in the service's namespace holding its parameters in
// the order they are added.
class SoapEnvelope
{
public:
    SoapEnvelope(const QString &operation, const QString &serviceNamespace);

    SoapEnvelope &text(const QString &name, const QString &value);
    SoapEnvelope &integer(const QString &name, qint64 value);
    SoapEnvelope &boolean(const QString &name, bool value);
    // One a:string element per item, in list order.
    SoapEnvelope &list(const QString &name, const QStringList &items);
    // An element with nothing inside ("<numbers/>").
    SoapEnvelope &empty(const QString &name);

    QString toString() const;

    // The ampersand, less-than and greater-than escapes, nothing more.
    static QString escaped(const QString &value);

private:
    QString m_operation;
    QString m_namespace;
    QString m_parameters;
};
