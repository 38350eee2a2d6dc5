#pragma once

#include <QString>
#include <QStringList>

// What the walk did, one line a step, printed with any failure so that a
// reader sees how the books got where they are.
class BooksLog
{
public:
    void step(int number, const QString &what) { m_lines << QStringLiteral("%1: %2").arg(number).arg(what); }
    void note(const QString &what) { m_lines << QStringLiteral("   ") + what; }
    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    const QStringList &lines() const { return m_lines; }

private:
    QStringList m_lines;
};
