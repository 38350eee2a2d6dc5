/*
 * Tells from a connection's settings and transaction state whether a second connection to its file
 * would read the same data.
 */
#include "database/procedures/SideConnection.h"

#include "platform/data/SqlDialect.h"

namespace SideConnection {

bool possible(const Database &db)
{
    const QString file = db.settings().filePath;
    return !db.dialect().isPostgres() && !file.isEmpty() && file != QLatin1String(":memory:")
           && db.transactionDepth() <= 1
           && !db.wroteInTransaction();
}

} // namespace SideConnection
