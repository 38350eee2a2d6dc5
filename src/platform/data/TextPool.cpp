#include "platform/data/TextPool.h"

QString TextPool::text(QByteArrayView utf8)
{
    auto known = m_texts.constFind(QByteArray::fromRawData(utf8.data(), utf8.size()));
    if (known == m_texts.cend())
        known = m_texts.insert(utf8.toByteArray(), QString::fromUtf8(utf8));
    return *known;
}
