#pragma once

// A scratch company database for the benchmarks: on SQLite in a temporary
// folder or, with VARDA_TEST_PG set, a PostgreSQL database of its own that is
// dropped again at the end; the schema made and the procedures registered.
#include "database/CompanySchema.h"
#include "database/DatabaseProcedures.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

namespace bench {

// The engines a benchmark runs on: SQLite, and PostgreSQL when VARDA_TEST_PG
// names a server (else it says it leaves PostgreSQL out); BENCH_ENGINE
// "sqlite" or "postgres" keeps to the one named.
inline std::vector<bool> engines()
{
    const QString only = qEnvironmentVariable("BENCH_ENGINE");
    std::vector<bool> list;
    if (only != QStringLiteral("postgres"))
        list.push_back(false);
    if (only == QStringLiteral("sqlite"))
        return list;
    if (!qEnvironmentVariableIsEmpty("VARDA_TEST_PG"))
        list.push_back(true);
    else
        std::printf("VARDA_TEST_PG is not set: PostgreSQL is left out\n");
    return list;
}

// A benchmark's whole run: run(postgres) once on each engine.
template <typename Run>
int runOnEngines(int argc, char **argv, Run run)
{
    QCoreApplication app(argc, argv);
    for (bool postgres : engines())
        run(postgres);
    return 0;
}

// The numbers 1 .. :n as a query made by the engine itself, for filling
// tables in one statement.
inline QString numbersQuery(const Database &db)
{
    return db.dialect().isPostgres() ? QStringLiteral("SELECT i FROM generate_series(1, :n) AS g(i)")
                                     : QStringLiteral("WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g "
                                                      "WHERE i < :n) SELECT i FROM g");
}

// The freshly filled tables' statistics gathered; on PostgreSQL the tables
// are vacuumed too, as a served company's are by the time anyone lists
// them: an index alone answers only for pages known to hold no row still
// being written, and a bulk fill leaves none known until the server's
// vacuum passes, a minute or so later.
inline void settle(Database &db)
{
    if (db.dialect().isPostgres()) {
        db.execDdl(QStringLiteral("VACUUM (ANALYZE)"));
        std::printf("  PostgreSQL tables vacuumed and analysed after the fill, as a served company's are\n");
    } else {
        db.execDdl(QStringLiteral("ANALYZE"));
    }
}

class BenchDatabase
{
public:
    // The tag tells apart the PostgreSQL databases of one run.
    BenchDatabase(bool postgres, const QString &tag)
    {
        if (postgres) {
            const ConnectionSettings admin =
                ConnectionSettings::fromPostgresKeywords(QString::fromLocal8Bit(qgetenv("VARDA_TEST_PG")));
            m_pgName = QStringLiteral("varda_bench_%1_%2").arg(tag).arg(QCoreApplication::applicationPid());
            Database server(admin);
            server.open();
            server.execDdl(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(m_pgName));
            m_db = std::make_unique<Database>(admin.withDatabase(m_pgName));
        } else {
            // BENCH_KEEP_DB keeps the SQLite file (and the PostgreSQL
            // database) for a look at its plans.
            if (qEnvironmentVariableIsSet("BENCH_KEEP_DB")) {
                m_dir.setAutoRemove(false);
                std::fprintf(stderr, "  SQLite file kept: %s\n", qPrintable(m_dir.filePath(QStringLiteral("bench.sqlite"))));
            }
            m_db = std::make_unique<Database>(ConnectionSettings::sqlite(m_dir.filePath(QStringLiteral("bench.sqlite"))));
        }
        m_db->open();
        CompanySchema::upgrade(*m_db);
        registerDatabaseProcedures(m_registry);
        m_connection = std::make_unique<CompanyConnection>(m_registry, *m_db);
    }

    ~BenchDatabase()
    {
        const ConnectionSettings settings = m_db->settings();
        m_connection.reset();
        m_db.reset();
        if (m_pgName.isEmpty())
            return;
        if (qEnvironmentVariableIsSet("BENCH_KEEP_DB")) {
            std::fprintf(stderr, "  PostgreSQL database kept: %s\n", qPrintable(m_pgName));
            return;
        }
        Database server(settings.withDatabase(QStringLiteral("postgres")));
        server.open();
        server.execDdl(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgName));
    }

    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    Database &db() { return *m_db; }
    CompanyConnection &connection() { return *m_connection; }
    const ProcedureRegistry &registry() const { return m_registry; }
    bool postgres() const { return !m_pgName.isEmpty(); }

    // The stock and average cost recomputed over every date: of every goods
    // item (document 0) or of a document's goods; averageFee as the
    // procedure's @TS4_AVGFee.
    void recomputeStock(qint64 document = 0, int averageFee = 0)
    {
        m_connection->call(QStringLiteral("AU_UpDateRemainStuff"),
                           {{QStringLiteral("@IdStuff"), 0},
                            {QStringLiteral("@StartDate"), QStringLiteral("1300/01/01")},
                            {QStringLiteral("@EndDate"), QStringLiteral("1500/01/01")},
                            {QStringLiteral("@IdWorkStuff"), document},
                            {QStringLiteral("@WhatUnit"), 0},
                            {QStringLiteral("@TS4_AVGFee"), averageFee},
                            {QStringLiteral("@YearsID_In"), 1}});
    }

protected:
    // The numbers 1 to n as a query of column i, in either engine's SQL.
    QString series(const QString &n) const
    {
        return postgres() ? QStringLiteral("SELECT i FROM generate_series(1, %1) AS g(i)").arg(n)
                          : QStringLiteral("WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g "
                                           "WHERE i < %1) SELECT i FROM g")
                                .arg(n);
    }
    QString series(int n) const { return series(QString::number(n)); }

    // The solar date of day index e (0 to 299) of 1403, thirty days a month,
    // as an SQL expression over e.
    QString dateOf(const QString &e) const
    {
        const auto two = [this](const QString &v) {
            return postgres() ? QStringLiteral("lpad(CAST(%1 AS TEXT), 2, '0')").arg(v)
                              : QStringLiteral("substr('0' || (%1), -2)").arg(v);
        };
        return QStringLiteral("'1403/' || %1 || '/' || %2")
            .arg(two(QStringLiteral("(%1) / 30 + 1").arg(e)), two(QStringLiteral("(%1) - ((%1) / 30) * 30 + 1").arg(e)));
    }

    std::unique_ptr<Database> m_db;
    std::unique_ptr<CompanyConnection> m_connection;

private:
    QTemporaryDir m_dir;
    QString m_pgName;
    ProcedureRegistry m_registry;
};

} // namespace bench
