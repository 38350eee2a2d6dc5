/*
 * Keeps form values in six fixed slots, where a slot with an empty name is unused. Lookups scan
 * from slot 0 and skip unused slots, so gaps do no harm.
 */
#include "hub/router/NamedValues.h"

NamedValues::NamedValues(std::initializer_list<Pair> pairs)
{
    int i = 0;
    // Pairs after the sixth are dropped.
    for (const Pair &p : pairs)
        if (i < kMaxPairs)
            m_pairs[i++] = p;
}

void NamedValues::set(int index, const QString &name, const QString &value)
{
    if (index >= 0 && index < kMaxPairs)
        m_pairs[index] = Pair{name, value};
}

NamedValues::Pair NamedValues::at(int index) const
{
    return index >= 0 && index < kMaxPairs ? m_pairs[index] : Pair{};
}

// Slots keep their positions: a count of 2 copies slots 0 and 1, and 0 or less copies none.
NamedValues NamedValues::firstPairs(int count) const
{
    NamedValues out;
    for (int i = 0; i < count && i < kMaxPairs; ++i)
        out.m_pairs[i] = m_pairs[i];
    return out;
}

bool NamedValues::contains(const QString &name) const
{
    for (const Pair &p : m_pairs)
        if (!p.name.isEmpty() && p.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// An empty result can also be a stored empty value; contains() tells the two apart.
QString NamedValues::valueFor(const QString &name) const
{
    for (const Pair &p : m_pairs)
        if (!p.name.isEmpty() && p.name.compare(name, Qt::CaseInsensitive) == 0)
            return p.value;
    return QString();
}

QList<NamedValues::Pair> NamedValues::nonEmpty() const
{
    QList<Pair> out;
    for (const Pair &p : m_pairs)
        if (!p.name.isEmpty())
            out << p;
    return out;
}
