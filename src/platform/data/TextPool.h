#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

// Texts read from a long answer that repeats a few hundred dates and names
// in no particular order: each distinct text is made once and shared by
// every row that holds it. A text equal to the one asked for just before
// (a column read in its own order, or one left empty down the list) is
// answered without a look-up.
class TextPool
{
public:
    QString text(QByteArrayView utf8) { return m_texts.at(place(utf8)); }
    // The text's place among the distinct texts met so far, in the order
    // they were first met; a new text is added.
    int place(QByteArrayView utf8);
    const QStringList &texts() const { return m_texts; }

private:
    QHash<QByteArray, int> m_places;
    QStringList m_texts;
    QByteArray m_lastUtf8;
    int m_last = -1;
};
