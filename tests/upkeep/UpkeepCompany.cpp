/*
 * Builds the small SQLite company that the upkeep tests work on and hands out restore steps wired
 * to it. The constructor creates the folders and database, applies the schema, registers the
 * procedures and fills the state records with matching names and paths. Tests change and read the
 * probe table to see which state of the database they have, while the restore steps count or
 * record what a run did.
 */
#include "upkeep/UpkeepCompany.h"

#include "database/CompanySchema.h"
#include "database/engine/EngineRestore.h"
#include "database/procedures/upkeep/UpkeepProcedures.h"
#include "platform/data/DataSet.h"
#include "shared/DatabaseServices.h"

#include <QDir>

UpkeepCompany::UpkeepCompany()
{
    // SQLite creates a missing database file but not its folder, so "Data" must exist before the
    // database is opened.
    QDir(m_dir.path()).mkpath(QStringLiteral("Data"));
    QDir(m_dir.path()).mkpath(QStringLiteral("BackUp"));
    m_db = std::make_unique<Database>(ConnectionSettings::sqlite(folder() + QStringLiteral("Data/DBVarda0001.sqlite")));
    m_db->open();
    CompanySchema::upgrade(*m_db);
    registerUpkeepProcedures(m_registry);
    // Takes references to the registry and the open database, so both must be ready by now.
    m_connection = std::make_unique<CompanyConnection>(m_registry, *m_db);
    m_db->execDdl(QStringLiteral("CREATE TABLE RestoreProbe (ID INTEGER PRIMARY KEY)"));
    for (int id = 1; id <= 3; ++id)
        addProbe(id);
    m_pro.Detail4Sql.Part01_InitialCatalog = QStringLiteral("DBVarda");
    m_pro.Detail4Sql.Initial_Catalog = QStringLiteral("DBVarda0001");
    m_pro.DetailsApp.DataBaseName = QStringLiteral("DBVarda0001");
    m_pro.DetailsApp.BackUp2Folder = folder() + QStringLiteral("BackUp/");
    m_pro.DetailsApp.AddressAutoCreateBackUp = m_pro.DetailsApp.BackUp2Folder;
    m_pro.DetailsApp.Tarikh_Main = QStringLiteral("1403/07/15");
}

void UpkeepCompany::addProbe(int id)
{
    m_db->exec(QStringLiteral("INSERT INTO RestoreProbe (ID) VALUES (:i)"), {{QStringLiteral("i"), id}});
}

// Sorts by ID, so the text does not depend on the order in which rows were added: after
// addProbe(4) it reads "1,2,3,4".
QString UpkeepCompany::probeIds()
{
    QStringList out;
    DataSet rows = m_db->query(QStringLiteral("SELECT ID FROM RestoreProbe ORDER BY ID"));
    for (rows.First(); !rows.Eof(); rows.Next())
        out << rows.FieldByName(QStringLiteral("ID")).AsString();
    return out.join(QLatin1Char(','));
}

// The lambdas capture this company by pointer, so the steps must not outlive it; the right is
// captured by value because the parameter ends with the call.
CompanyRestoreRun::Steps UpkeepCompany::restoreSteps(bool mayRestore)
{
    CompanyRestoreRun::Steps s;
    s.mayRestore = [mayRestore] { return mayRestore; };
    s.extract = [this](const QString &archive) { return DatabaseServices(m_pro).PRO_CompreesExtract(archive); };
    s.backupDetails = [this](const QString &backup) {
        const DataSet row = m_connection->call(QStringLiteral("AV_DetailsBackFile"),
                                               {{QStringLiteral("@FilePath"), backup}, {QStringLiteral("@IdWork"), 85214}});
        return QStringList{row.FieldByName(QStringLiteral("Expr1")).AsString(),
                           row.FieldByName(QStringLiteral("Expr2")).AsString()};
    };
    s.databaseFolder = [this] {
        return m_connection
            ->call(QStringLiteral("AV_DetailsPathDBVarda"),
                   {{QStringLiteral("@DBName"), m_pro.DetailsApp.DataBaseName}, {QStringLiteral("@IdWork"), 85214}})
            .FieldByName(QStringLiteral("Expr1"))
            .AsString();
    };
    // The path is noted before the restore starts, so an attempt that throws is listed too.
    s.restore = [this](const QString &backup) {
        restored << backup;
        EngineRestore(*m_db).restore(backup);
    };
    s.reloadUser = [this] { ++reloads; };
    s.log = [this](const std::exception *, const QString &) { ++logged; };
    return s;
}
