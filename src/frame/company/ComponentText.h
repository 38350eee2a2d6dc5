#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <stdexcept>

// The text notation of a component stream, as the memory table of the
// company list saves itself: objects that open with "object Name: TClass",
// hold one property a line ("Name = value") and their child objects, and
// close with "end". Values are quoted texts (an inner quote doubled,
// characters outside printable ASCII written as "#" and their code, pieces
// joined and a long text continued after " +"), numbers, identifiers
// (Null, True, fdtStringEh) and lists in parentheses.
class ComponentText
{
public:
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    struct Value
    {
        enum class Kind { Text, Number, Identifier, List };

        Kind kind = Kind::Identifier;
        QString text;           // Text, Number, Identifier
        QList<Value> items;     // List

        static Value ofText(const QString &t) { return {Kind::Text, t, {}}; }
        static Value ofNumber(qint64 n) { return {Kind::Number, QString::number(n), {}}; }
        static Value ofIdentifier(const QString &id) { return {Kind::Identifier, id, {}}; }
        static Value ofList(const QList<Value> &items) { return {Kind::List, {}, items}; }
        bool isNull() const { return kind == Kind::Identifier && text.compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0; }
    };

    struct Object
    {
        QString name;
        QString className;
        QList<QPair<QString, Value>> properties;
        QList<Object> children;

        const Value *property(const QString &propertyName) const;
        const Object *child(const QString &childName) const;
    };

    // Throws Error on text that is not in the notation.
    static Object parse(const QString &text);
    // Lines end with CR LF.
    static QString write(const Object &root);
    // A text value as the notation writes it.
    static QString quote(const QString &text);
};
