#pragma once

#include "platform/data/CompanyConnection.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "shared/TForm_Pro.h"
#include "upkeep/CompanyRestoreRun.h"

#include <QTemporaryDir>
#include <memory>

// A small embedded company "DBVarda0001" with the whole schema and the
// upkeep procedures, in a folder of its own with a backup folder, and the
// state records pointed at it.
class UpkeepCompany
{
public:
    UpkeepCompany();

    Database &db() { return *m_db; }
    CompanyConnection &connection() { return *m_connection; }
    TForm_Pro &pro() { return m_pro; }
    QString folder() const { return m_dir.path() + QLatin1Char('/'); }

    // Rows of a probe table, "1,2,3"; the probe starts with those three.
    QString probeIds();
    void addProbe(int id);

    // The restore steps on this company through its own services; the
    // right answers as given, and nothing is logged but counted.
    CompanyRestoreRun::Steps restoreSteps(bool mayRestore);
    int logged = 0;
    int reloads = 0;
    QStringList restored;

private:
    QTemporaryDir m_dir;
    TForm_Pro m_pro;
    ProcedureRegistry m_registry;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<CompanyConnection> m_connection;
};
