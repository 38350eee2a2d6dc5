/*
 * Keeps a counter as decimal text in one small file: count() reads and checks it, addReading()
 * writes back the next value.
 */
#include "frame/settings/TrustCounter.h"

#include <QFile>
#include <QSaveFile>

#include <climits>

QString TrustCounter::path() const
{
    return m_folder + QLatin1Char('/') + fileName();
}

int TrustCounter::count() const
{
    QFile file(path());
    QString text = QStringLiteral("0");
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.read(64));
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (ok && n >= 0)
        return n;
    if (m_report)
        m_report(QStringLiteral("TrustSys.ocx holds no number"));
    return 0;
}

bool TrustCounter::addReading() const
{
    const int now = count();
    // At INT_MAX the value stays as it is, because adding one would overflow a signed int.
    const int next = now < INT_MAX ? now + 1 : now;
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::number(next));
    // The old file is replaced at commit(), so a failed write leaves the earlier count.
    return file.commit();
}
