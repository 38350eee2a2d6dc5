/*
 * Requires an open company database, then hands the backup file and the before-swap hook to an
 * EngineRestore built on that database.
 */
#include "hub/company/CompanyRestore.h"

#include "database/engine/EngineRestore.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "platform/data/DbError.h"

void CompanyRestore::restore(const QString &backupFile)
{
    Database *db = companyDatabase(m_env.connection());
    if (!db)
        throw DbError(QStringLiteral("پایگاه داده شرکت باز نیست"));
    EngineRestore engine(*db);
    engine.setBeforeSwap(m_beforeSwap);
    engine.restore(backupFile);
}
