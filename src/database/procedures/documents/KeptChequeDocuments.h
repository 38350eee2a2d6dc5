#pragma once

#include <QtGlobal>

#include <vector>

// The cheque documents a report keeps, marked in a table by id: read once
// from the documents, then asked of every cheque line as the lines are read,
// in whatever order they come.
class KeptChequeDocuments
{
public:
    // Keeps a document; asked of only after settle().
    void add(qint64 id) { m_read.push_back(id); }
    // Makes the table of the documents added. False, and nothing kept, when
    // their ids lie too far apart for a table by id.
    bool settle();

    bool isEmpty() const { return m_kept.empty(); }
    // The smallest and the largest id kept.
    qint64 first() const { return m_first; }
    qint64 last() const { return m_first + qint64(m_kept.size()) - 1; }

    bool keeps(qint64 id) const
    {
        const quint64 at = quint64(id - m_first);
        return at < m_kept.size() && m_kept[at];
    }

private:
    std::vector<qint64> m_read;
    qint64 m_first = 0;
    std::vector<bool> m_kept;   // by id from m_first
};
