/*
 * Combines the provider, address and login from the SQL details with the application's data folder
 * into one DatabaseServer.
 */
#include "shared/CompanyServer.h"

#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

DatabaseServer CompanyServer::ofCurrentCompany(const TDetails4Sql &sql, const TAppDetail &app,
                                               int connectTimeoutSeconds)
{
    return DatabaseServer(sql.Provider4Sql, sql.Data_Source, sql.UserID4Login, sql.Pass4Login, app.DataBaseFolder,
                          connectTimeoutSeconds);
}
