#include "database/procedures/documents/KeptChequeDocuments.h"

#include <algorithm>

namespace {

// Ids at most this many places apart per document, beyond a few million
// places, still fit a table by id.
constexpr qint64 kPlacesPerDocument = 64;
constexpr qint64 kPlacesAnyway = qint64(1) << 24;

} // namespace

bool KeptChequeDocuments::settle()
{
    const std::vector<qint64> read = std::move(m_read);
    m_read.clear();
    m_kept.clear();
    if (read.empty())
        return true;
    const auto [low, high] = std::minmax_element(read.cbegin(), read.cend());
    const qint64 places = *high - *low + 1;
    if (places > kPlacesAnyway + kPlacesPerDocument * qint64(read.size()))
        return false;
    m_first = *low;
    m_kept.assign(size_t(places), false);
    for (const qint64 id : read)
        m_kept[size_t(id - m_first)] = true;
    return true;
}
