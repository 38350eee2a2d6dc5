/*
 * Keeps a call's parameters as a list of name and value pairs. One linear search, indexOf, decides
 * for writing and reading alike whether a name is already there, and since each write goes through
 * set, a repeated name does not grow the list.
 */
#include "ProcParams.h"

#include "ParamName.h"

ProcParams::ProcParams(std::initializer_list<QPair<QString, QVariant>> values)
{
    for (const auto &v : values)
        set(v.first, v.second);
}

QString ProcParams::normalized(const QString &name)
{
    QString n = name.trimmed().toLower();
    if (!n.startsWith(QLatin1Char('@')))
        n.prepend(QLatin1Char('@'));
    return n;
}

int ProcParams::indexOf(const QString &name) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (ParamName::same(m_items.at(i).first, name))
            return i;
    return -1;
}

ProcParams &ProcParams::add(const QString &name, const QVariant &value)
{
    set(name, value);
    return *this;
}

void ProcParams::set(const QString &name, const QVariant &value)
{
    // A repeated name keeps its place and first spelling: "@A" 1, "@B" 2, "@A" 3 leaves "@A" 3,
    // "@B" 2.
    const int i = indexOf(name);
    if (i >= 0)
        m_items[i].second = value;
    else
        m_items.append({name, value});
}

bool ProcParams::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

QVariant ProcParams::value(const QString &name) const
{
    const int i = indexOf(name);
    return i >= 0 ? m_items.at(i).second : QVariant();
}

QStringList ProcParams::names() const
{
    QStringList out;
    for (const auto &p : m_items)
        out << p.first;
    return out;
}
