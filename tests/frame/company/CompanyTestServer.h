#pragma once

#include "database/engine/DatabaseServer.h"

#include <QStringList>
#include <QTemporaryDir>

class TForm_Pro;

// A place to make company databases on one engine: SQLite files in a
// temporary data folder, or the PostgreSQL test server of VARDA_TEST_PG.
// Databases it named are dropped when it goes.
class CompanyTestServer
{
public:
    explicit CompanyTestServer(const QString &engine);
    ~CompanyTestServer();

    QString serverText() const { return m_serverText; }
    QString user() const { return m_user; }
    // The creation panel wants a password; a trusting test server ignores it.
    QString password() const { return m_password.isEmpty() ? QStringLiteral("x") : m_password; }
    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    QString dataFolder() const { return folder() + QStringLiteral("Data/"); }
    DatabaseServer server() const;

    // A four-digit id whose database does not exist yet.
    QString freshId();
    // The id of a database made here and now: another test process on the
    // same server may take an id between the check and the creation, so a
    // creation refused because the name is taken tries the next id.
    QString createFresh();
    static QString catalog(const QString &id) { return QStringLiteral("DBVarda") + id; }

    // The state records of an installation in the temporary folder, pointed
    // at the company of the id on this server.
    void fillState(TForm_Pro &pro, const QString &id) const;

private:
    QTemporaryDir m_dir;
    QString m_serverText;
    QString m_user;
    QString m_password;
    QStringList m_ids;
};
