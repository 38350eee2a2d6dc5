#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

// Texts read from a long answer that repeats a few hundred dates and names
// in no particular order: each distinct text is made once and shared by
// every row that holds it. A text equal to the one asked for just before
// (a column read in its own order, or one left empty down the list) is
// answered without a look-up.
class TextPool
{
public:
    QString text(QByteArrayView utf8);

private:
    QHash<QByteArray, QString> m_texts;
    QByteArray m_lastUtf8;
    QString m_last;
    bool m_hasLast = false;
};
