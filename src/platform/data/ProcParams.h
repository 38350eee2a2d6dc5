#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// Named parameters of a procedure call, in the order they were given.
// Names keep their "@" ("@Inp05", "@ID4Inp") and match case-insensitively,
// as the server did.
class ProcParams
{
public:
    ProcParams() = default;
    ProcParams(std::initializer_list<QPair<QString, QVariant>> values);

    ProcParams &add(const QString &name, const QVariant &value);
    void set(const QString &name, const QVariant &value);   // replaces or adds
    bool contains(const QString &name) const;
    QVariant value(const QString &name) const;
    QStringList names() const;
    int size() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    void clear() { m_items.clear(); }
    const QList<QPair<QString, QVariant>> &items() const { return m_items; }

    // "@Inp05" and "Inp05" name the same parameter.
    static QString normalized(const QString &name);
    // Whether two names name the same parameter, as their normalized forms
    // compare, without making either: calls look names up many times.
    static bool sameName(QStringView a, QStringView b);

private:
    int indexOf(const QString &name) const;
    QList<QPair<QString, QVariant>> m_items;
};
