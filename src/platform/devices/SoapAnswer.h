#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <memory>

// The answer of a SOAP call, read by position only: the first child of the
// "s:Body" element is the operation's response, and a value is the node
// value of the first child node of the element reached by a path of child
// positions. Element names of the answer are never compared. Everything
// missing throws SoapError.
class SoapAnswer
{
public:
    // Throws SoapError when the body is not XML or has no response. The
    // SMS panel answers under the "s" prefix; other services' bodies are
    // found by the envelope's namespace under any prefix.
    enum class Body { PrefixS, AnyPrefix };
    explicit SoapAnswer(const QByteArray &body, Body find = Body::PrefixS);
    ~SoapAnswer();
    SoapAnswer(SoapAnswer &&) noexcept;

    QString value(std::initializer_list<int> path) const;
    // The number of child elements at the path.
    int childCount(std::initializer_list<int> path) const;
    bool hasChildNodes(std::initializer_list<int> path) const;

    // A decimal integer, or fallback when the text is not one.
    static qint64 toInteger(const QString &text, qint64 fallback);
    // Throws SoapError when the text is not a decimal integer.
    static qint64 toInteger(const QString &text);
    static double toDecimal(const QString &text);
    static bool toBoolean(const QString &text);

private:
    struct Tree;
    std::unique_ptr<Tree> m_tree;
};
