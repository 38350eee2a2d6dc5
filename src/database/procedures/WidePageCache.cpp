#include "database/procedures/WidePageCache.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"

using namespace Qt::Literals::StringLiterals;

WidePageCache::WidePageCache(Database &db, int mebibytes) : m_db(db)
{
    if (m_db.dialect().isPostgres())
        return;
    m_before = m_db.scalar(u"PRAGMA cache_size"_s).toLongLong();
    m_db.execDdl(u"PRAGMA cache_size = %1"_s.arg(-qint64(mebibytes) * 1024));
    m_widened = true;
}

// Shrinking the cache inside the transaction leaves its changed pages for
// the commit to write; only pages already written are let go.
WidePageCache::~WidePageCache()
{
    if (!m_widened)
        return;
    try {
        m_db.execDdl(u"PRAGMA cache_size = %1"_s.arg(m_before));
    } catch (const DbError &) {
        // A lost connection has no cache left to shrink.
    }
}
