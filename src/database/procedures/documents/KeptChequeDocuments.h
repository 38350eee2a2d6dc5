#pragma once

#include <QtGlobal>

#include <limits>
#include <utility>
#include <vector>

// The cheque documents a report keeps, each with its account, held in a
// table by id: read once from the documents, then asked of every cheque line
// as the lines are read, in whatever order they come.
class KeptChequeDocuments
{
public:
    // Keeps a document; asked of only after settle().
    void add(qint64 id, qint64 account) { m_read.emplace_back(id, account); }
    // Makes the table of the documents added. False, and nothing kept, when
    // their ids lie too far apart for a table by id.
    bool settle();

    bool isEmpty() const { return m_accounts.empty(); }
    // The smallest and the largest id kept.
    qint64 first() const { return m_first; }
    qint64 last() const { return m_first + qint64(m_accounts.size()) - 1; }

    bool keeps(qint64 id) const
    {
        const quint64 at = quint64(id - m_first);
        return at < m_accounts.size() && m_accounts[at] != kNotKept;
    }
    // The account of a document kept.
    qint64 account(qint64 id) const { return m_accounts[size_t(id - m_first)]; }

private:
    static constexpr qint64 kNotKept = std::numeric_limits<qint64>::min();

    std::vector<std::pair<qint64, qint64>> m_read;   // id, account
    qint64 m_first = 0;
    std::vector<qint64> m_accounts;   // by id from m_first
};
