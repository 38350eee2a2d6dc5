/*
 * Opens the company connection from the state records and runs free SQL on it. Both slots start
 * without settings, so connectCompany must succeed before CommandAll can work; until then db()
 * throws DbError.
 */
#include "TForm_1Con.h"
#include "shared/CompanyServer.h"

#include "database/engine/DatabaseServer.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"


TForm_1Con::TForm_1Con(const ProcedureRegistry &registry, QObject *parent)
    : QObject(parent), Connection_Sql(registry), ADOConnectionMovadian(registry), m_registry(registry)
{
    setObjectName(QStringLiteral("Form_1Con"));
}

void TForm_1Con::connectCompany(const TDetails4Sql &sql, const TAppDetail &app, int timeoutSeconds)
{
    const DatabaseServer server = CompanyServer::ofCurrentCompany(sql, app, timeoutSeconds);
    // An embedded company that does not exist must not be made by opening it.
    Connection_Sql.setSettings(server.databaseSettings(sql.Initial_Catalog));
    if (server.isEmbedded() && !server.databaseExists(sql.Initial_Catalog))
        throw DbError(QStringLiteral("Cannot open %1: the database does not exist").arg(sql.Initial_Catalog));
    Connection_Sql.open();
}

qint64 TForm_1Con::CommandAll(const QString &sql, const QVariantMap &params)
{
    return Connection_Sql.db().exec(sql, params);
}
