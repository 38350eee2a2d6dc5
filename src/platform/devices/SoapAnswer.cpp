/*
 * Parses a SOAP reply once in the constructor and then answers queries by child position. Each
 * query walks from the response element through Tree::at, which throws SoapError as soon as a step
 * is missing, so callers need no null checks. The static converters are separate: they take the
 * text value() returned and either throw or fall back when it has the wrong form.
 */
#include "platform/devices/SoapAnswer.h"

#include "platform/devices/SoapError.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>

using namespace Qt::Literals::StringLiterals;

struct SoapAnswer::Tree
{
    QDomElement at(std::initializer_list<int> path) const;

    QDomDocument document;
    QDomElement response;
};

// Defined here because unique_ptr can destroy a Tree only where the type is complete. After a move
// the source holds no tree and must not be queried.
SoapAnswer::~SoapAnswer() = default;
SoapAnswer::SoapAnswer(SoapAnswer &&) noexcept = default;

SoapAnswer::SoapAnswer(const QByteArray &body, Body find) : m_tree(std::make_unique<Tree>())
{
    QDomDocument &document = m_tree->document;
    QString error;
    // Without namespace processing the parser keeps the prefix in the tag name, so "s:Body" is
    // matched literally; with it, the prefix is split off and the envelope's namespace decides.
    const bool namespaces = find == Body::AnyPrefix;
    if (!document.setContent(body, namespaces, &error))
        throw SoapError(u"The answer is not XML: "_s + error);
    const QDomNodeList bodies =
        namespaces ? document.elementsByTagNameNS(u"http://schemas.xmlsoap.org/soap/envelope/"_s, u"Body"_s)
                   : document.elementsByTagName(u"s:Body"_s);
    if (bodies.isEmpty())
        throw SoapError(u"The answer has no body"_s);
    m_tree->response = bodies.at(0).firstChildElement();
    if (m_tree->response.isNull())
        throw SoapError(u"The answer's body is empty"_s);
}

QDomElement SoapAnswer::Tree::at(std::initializer_list<int> path) const
{
    QDomElement node = response;
    // Positions count from 0 and cover elements only, not text. The path {1, 2} means the third
    // child of the response's second child; an empty path is the response itself.
    for (const int position : path) {
        QDomElement child = node.firstChildElement();
        for (int i = 0; i < position && !child.isNull(); ++i)
            child = child.nextSiblingElement();
        if (child.isNull())
            throw SoapError(u"The answer has no element at position %1"_s.arg(position));
        node = child;
    }
    return node;
}

QString SoapAnswer::value(std::initializer_list<int> path) const
{
    // An element with no content has no first child and throws, so an optional value needs a
    // hasChildNodes check first.
    const QDomNode first = m_tree->at(path).firstChild();
    if (first.isNull())
        throw SoapError(u"The answer's element holds no value"_s);
    return first.nodeValue();
}

int SoapAnswer::childCount(std::initializer_list<int> path) const
{
    int count = 0;
    for (QDomElement child = m_tree->at(path).firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        ++count;
    return count;
}

bool SoapAnswer::hasChildNodes(std::initializer_list<int> path) const
{
    return m_tree->at(path).hasChildNodes();
}

qint64 SoapAnswer::toInteger(const QString &text, qint64 fallback)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    return ok ? number : fallback;
}

qint64 SoapAnswer::toInteger(const QString &text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw SoapError(u"The answer's value is not a number"_s);
    return number;
}

double SoapAnswer::toDecimal(const QString &text)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok)
        throw SoapError(u"The answer's value is not a decimal number"_s);
    return number;
}

bool SoapAnswer::toBoolean(const QString &text)
{
    // Accepts both spellings XML Schema allows, words and digits, in either case.
    const QString t = text.trimmed().toLower();
    if (t == u"true"_s || t == u"1"_s)
        return true;
    if (t == u"false"_s || t == u"0"_s)
        return false;
    throw SoapError(u"The answer's value is not a Boolean"_s);
}
