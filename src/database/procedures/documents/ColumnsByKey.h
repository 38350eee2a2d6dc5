#pragma once

#include <QList>
#include <QSet>
#include <QVariantList>
#include <QVector>

class KeyedLookup;

// Columns of a long list's lines that a row of another table holds, named by
// a key column of the line (a line's document, its latest operation): a
// list of many lines naming a few such rows reads each row once, found by
// its key (KeyedLookup), rather than once a line through a join, and each
// line is given the row's values, shared, in their places.
class ColumnsByKey
{
public:
    // key: the place of the key in a line; places: the places in a line of
    // the columns filled, in the order the look-up answers them.
    ColumnsByKey(int key, QList<int> places);

    // The keys the rows name.
    QSet<qint64> keysOf(const QVector<QVariantList> &rows) const;

    // Each row's columns set from the values its key finds; a row whose key
    // finds none keeps what it holds.
    void fill(QVector<QVariantList> &rows, const KeyedLookup &found) const;

private:
    int m_key;
    QList<int> m_places;
};
