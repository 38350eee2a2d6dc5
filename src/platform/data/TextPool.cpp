#include "platform/data/TextPool.h"

QString TextPool::text(QByteArrayView utf8)
{
    if (m_hasLast && utf8 == QByteArrayView(m_lastUtf8))
        return m_last;
    auto known = m_texts.constFind(QByteArray::fromRawData(utf8.data(), utf8.size()));
    if (known == m_texts.cend())
        known = m_texts.insert(utf8.toByteArray(), QString::fromUtf8(utf8));
    m_lastUtf8 = known.key();
    m_last = *known;
    m_hasLast = true;
    return m_last;
}
