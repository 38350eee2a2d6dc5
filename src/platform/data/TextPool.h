#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

// Texts read from a long answer that repeats a few hundred dates and names
// in no particular order: each distinct text is made once and shared by
// every row that holds it. (RepeatedText shares a text only with the row
// just above, which costs no look-up.)
class TextPool
{
public:
    QString text(QByteArrayView utf8);

private:
    QHash<QByteArray, QString> m_texts;
};
