#pragma once

#include <QList>
#include <QString>

// The up to six name/value pairs a form request carries into the edits of
// the form it opens. A pair with an empty name counts as absent; names
// compare without regard to letter case and the first matching pair wins.
class NamedValues
{
public:
    struct Pair
    {
        QString name;
        QString value;
    };
    static constexpr int kMaxPairs = 6;

    NamedValues() = default;
    NamedValues(std::initializer_list<Pair> pairs);

    void set(int index, const QString &name, const QString &value);   // index 0..5
    Pair at(int index) const;                                         // empty pair outside the list
    // The pairs from the first up to `count`; the rest empty.
    NamedValues firstPairs(int count) const;

    bool contains(const QString &name) const;
    QString valueFor(const QString &name) const;
    QList<Pair> nonEmpty() const;

private:
    Pair m_pairs[kMaxPairs];
};
