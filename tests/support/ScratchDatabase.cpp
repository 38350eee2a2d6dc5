/*
 * Creates one database per object and opens it: a file in the object's temporary directory for
 * SQLite, or a newly named database on the server for PostgreSQL. The destructor closes the
 * connection before it removes the database. Check available() first, since any engine name but
 * "sqlite" takes the PostgreSQL path.
 */
#include "ScratchDatabase.h"

#include <QAtomicInt>
#include <QCoreApplication>

namespace {

QString pgKeywords()
{
    // Trimmed, so a variable holding only blanks counts as not set.
    return QString::fromLocal8Bit(qgetenv("VARDA_TEST_PG")).trimmed();
}

QString nextPgName()
{
    static QAtomicInt counter;
    // The process id keeps parallel test programs apart and the counter separates databases within
    // one: process 4711 gets varda_t_4711_1, then varda_t_4711_2.
    return QStringLiteral("varda_t_%1_%2")
        .arg(QCoreApplication::applicationPid())
        .arg(counter.fetchAndAddRelaxed(1) + 1);
}

} // namespace

bool ScratchDatabase::available(const QString &engine)
{
    return engine == QLatin1String("sqlite") || !pgKeywords().isEmpty();
}

bool ScratchDatabase::requiredHere(const QString &engine)
{
    return engine == QLatin1String("postgres") && !qEnvironmentVariableIsEmpty("CI");
}

QString ScratchDatabase::reason(const QString &engine)
{
    return QStringLiteral("%1 is not available: VARDA_TEST_PG is not set").arg(engine);
}

ScratchDatabase::ScratchDatabase(const QString &engine) : m_engine(engine)
{
    if (engine == QLatin1String("sqlite")) {
        m_db = std::make_unique<Database>(ConnectionSettings::sqlite(m_dir.filePath(QStringLiteral("company.sqlite"))));
    } else {
        const ConnectionSettings admin = ConnectionSettings::fromPostgresKeywords(pgKeywords());
        m_pgName = nextPgName();
        Database server(admin);
        server.open();
        // PostgreSQL accepts an encoding that differs from the template's only with template0.
        server.execDdl(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(m_pgName));
        m_db = std::make_unique<Database>(admin.withDatabase(m_pgName));
    }
    m_db->open();
}

ScratchDatabase::~ScratchDatabase()
{
    // Taken before the reset, because the connection is gone afterwards.
    const ConnectionSettings settings = m_db->settings();
    m_db.reset();
    if (!m_pgName.isEmpty()) {
        try {
            // PostgreSQL cannot drop the database a session is connected to, so this one connects
            // to another.
            Database server(settings.withDatabase(QStringLiteral("postgres")));
            server.open();
            server.execDdl(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgName));
        } catch (...) {
            // a scratch database left behind dies with the throwaway cluster
        }
    }
}
