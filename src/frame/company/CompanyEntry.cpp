/*
 * Turns a chosen company row into the connection parameters a login works from. A row that
 * canEnter refuses stops fill before its first assignment, so both records stay as they were.
 */
#include "CompanyEntry.h"

#include "database/engine/CompanyId.h"
#include "database/engine/DatabaseServer.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

bool CompanyEntry::canEnter(const Row &row)
{
    return !row.name.trimmed().isEmpty() && CompanyId::isValid(row.id.trimmed()) && !row.server.trimmed().isEmpty();
}

bool CompanyEntry::fill(const Row &row, bool cloud, const QString &hostedLogin, const QString &hostedPassword,
                        TDetails4Sql &sql, TAppDetail &app)
{
    if (!canEnter(row))
        return false;
    sql.IDUnit_Co = row.id.trimmed();
    // Built from the id stored just above and the Part01_InitialCatalog already in sql, so that
    // part has to be set before fill runs.
    sql.Initial_Catalog = CompanyId::databaseName(sql.Part01_InitialCatalog, sql.IDUnit_Co);
    app.NameComany = row.name.trimmed();
    sql.Data_Source = row.server.trimmed();
    sql.UserID4Login = cloud ? hostedLogin : row.user.trimmed();
    sql.Pass4Login = cloud ? hostedPassword : row.password.trimmed();
    return true;
}

void CompanyEntry::chooseProvider(int index, TDetails4Sql &sql)
{
    const QString provider = DatabaseServer::providerOfIndex(index);
    if (!provider.isEmpty())
        sql.Provider4Sql = provider;
}
