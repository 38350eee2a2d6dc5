/*
 * Maps UTF-8 bytes to the place of one shared string, decoding each distinct text once.
 */
#include "platform/data/TextPool.h"

int TextPool::place(QByteArrayView utf8)
{
    if (m_last >= 0 && utf8 == QByteArrayView(m_lastUtf8))
        return m_last;
    // The raw key borrows the caller's bytes for this look-up only; an insert stores its own copy.
    auto known = m_places.constFind(QByteArray::fromRawData(utf8.data(), utf8.size()));
    if (known == m_places.cend()) {
        known = m_places.insert(utf8.toByteArray(), int(m_texts.size()));
        m_texts.append(QString::fromUtf8(utf8));
    }
    m_lastUtf8 = known.key();
    m_last = *known;
    return m_last;
}
