#pragma once

class Database;

// A larger page cache for an SQLite connection while one great write runs
// (the first posting of a period's kardex): the rows and the index kept up
// with them stay in memory until the transaction writes them, rather than
// being spilled to the log half-built and written again. The pages are taken
// only as the write needs them; the connection's own size comes back when
// this goes. A server keeps its own cache: there it does nothing.
class WidePageCache
{
public:
    WidePageCache(Database &db, int mebibytes);   // throws DbError
    ~WidePageCache();
    WidePageCache(const WidePageCache &) = delete;
    WidePageCache &operator=(const WidePageCache &) = delete;

private:
    Database &m_db;
    bool m_widened = false;
    // The connection's own size as SQLite tells it (pages, or KiB when
    // negative).
    long long m_before = 0;
};
