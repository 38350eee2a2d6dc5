/*
 * Gives tests a place to make company databases on either engine. The constructor settles the
 * connection values once, and server() builds a new DatabaseServer from them on every call. Ids
 * handed out are remembered in m_ids, and the destructor drops the databases behind them, so an id
 * must leave the list when its database proves to belong to another process.
 */
#include "CompanyTestServer.h"

#include "shared/TForm_Pro.h"
#include "platform/data/ConnectionSettings.h"

#include <QCoreApplication>
#include <QDir>

CompanyTestServer::CompanyTestServer(const QString &engine)
{
    QDir().mkpath(dataFolder());
    if (engine == QLatin1String("sqlite")) {
        m_serverText = DatabaseServer::embeddedServerText();
        m_user = QStringLiteral("sa");
        return;
    }
    const ConnectionSettings pg = ConnectionSettings::fromPostgresKeywords(QString::fromLocal8Bit(qgetenv("VARDA_TEST_PG")));
    m_serverText = QStringLiteral("%1:%2").arg(pg.host).arg(pg.port);
    m_user = pg.user;
    m_password = pg.password;
}

CompanyTestServer::~CompanyTestServer()
{
    for (const QString &id : m_ids) {
        try {
            if (server().databaseExists(catalog(id)))
                server().dropDatabase(catalog(id));
        } catch (...) {
            // a database left behind dies with the throwaway cluster
        }
    }
}

DatabaseServer CompanyTestServer::server() const
{
    return DatabaseServer(DatabaseServer::providerOfIndex(2), m_serverText, m_user, m_password, dataFolder());
}

QString CompanyTestServer::freshId()
{
    static int counter = 0;
    for (;;) {
        // The remainder keeps ids between 1000 and 9999. With process id 1000 the first call tries
        // 1000 + 44919 % 9000 = 9919 and the second 1000 + 52838 % 9000 = 8838, so the counter
        // moves the search on when a name is taken.
        const qint64 n = 1000 + (QCoreApplication::applicationPid() * 37 + ++counter * 7919) % 9000;
        const QString id = QString::number(n);
        if (!server().databaseExists(catalog(id))) {
            m_ids << id;
            return id;
        }
    }
}

QString CompanyTestServer::createFresh()
{
    for (int attempt = 1;; ++attempt) {
        const QString id = freshId();
        try {
            server().createDatabase(catalog(id));
            return id;
        } catch (const std::exception &) {
            // Another process's database: not ours to drop.
            m_ids.removeOne(id);
            // If no database of that name exists, the creation failed for some other reason than a
            // taken id, and a new id would not help. The twentieth failure is passed on too.
            if (attempt >= 20 || !server().databaseExists(catalog(id)))
                throw;
        }
    }
}

void CompanyTestServer::fillState(TForm_Pro &pro, const QString &id) const
{
    TAppDetail &app = pro.DetailsApp;
    app.ExtractFileAddress = folder();
    app.DataBaseFolder = dataFolder();
    app.BackUp2Folder = folder() + QStringLiteral("BackUp/");
    app.AppOptionFolder = folder() + QStringLiteral("AppOption/");
    app.Tarikh_Main = QStringLiteral("1403/07/15");
    TDetails4Sql &sql = pro.Detail4Sql;
    sql.Part01_InitialCatalog = QStringLiteral("DBVarda");
    sql.Provider4Sql = DatabaseServer::providerOfIndex(2);
    sql.Data_Source = m_serverText;
    sql.UserID4Login = m_user;
    sql.Pass4Login = m_password;
    sql.IDUnit_Co = id;
    sql.Initial_Catalog = catalog(id);
}
