#include "database/procedures/documents/KeptChequeDocuments.h"

#include <algorithm>

namespace {

// Ids at most this many places apart per document, beyond a few million
// places, still fit a table by id.
constexpr qint64 kPlacesPerDocument = 8;
constexpr qint64 kPlacesAnyway = qint64(1) << 22;

} // namespace

bool KeptChequeDocuments::settle()
{
    const std::vector<std::pair<qint64, qint64>> read = std::move(m_read);
    m_read.clear();
    m_accounts.clear();
    if (read.empty())
        return true;
    const auto [low, high] = std::minmax_element(read.cbegin(), read.cend());
    const qint64 places = high->first - low->first + 1;
    if (places > kPlacesAnyway + kPlacesPerDocument * qint64(read.size()))
        return false;
    m_first = low->first;
    m_accounts.assign(size_t(places), kNotKept);
    for (const auto &[id, account] : read)
        m_accounts[size_t(id - m_first)] = account;
    return true;
}
