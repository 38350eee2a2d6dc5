/*
 * Binds the backup form and the restore run to the hub. The hooks that need the hub capture
 * pointers into the HubBundle and read the user, the connection and the database name only when
 * called, so the bundle must outlive whoever holds them. of() builds the form's set and takes its
 * restore part from restoreSteps(). Facts about a backup file and the database's folder come from
 * two procedures called with the same operation code.
 */
#include "upkeep/BackupFormServices.h"

#include "hub/CompanyDatabase.h"
#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/company/CompanyRestore.h"
#include "hub/users/RightsSource.h"
#include "hub/users/TableKUsers.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/DatabaseServices.h"
#include "shared/TForm_Pro.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {

// The operation code the two detail procedures are called with.
constexpr int kDetailsWork = 85214;
// Qt's own file dialog: it follows the program's language and direction,
// and never waits on a desktop service that may not answer.
constexpr QFileDialog::Options kOwnDialog = QFileDialog::DontUseNativeDialog;
// The show right of a rights column.
constexpr quint16 kShowRight = 5;

// Builds a check that asks the rights source anew at each call, with the user id of that moment,
// so it follows a change of user. Just the answer 1 grants the right; another value refuses it.
std::function<bool()> showRight(HubBundle &hub, const QString &column)
{
    RightsSource *rights = &hub.rights;
    HubEnvironment *env = &hub.env;
    return [rights, env, column] {
        return rights->PRO_GetStatusOneCol_OfTableK(env->details().UserID, column, kShowRight) == 1;
    };
}

// The two texts come back by position, Expr1 first and Expr2 second, so the order of this list is
// part of the contract with the restore run.
QStringList backupDetails(HubEnvironment &env, const QString &backup)
{
    const DataSet row = env.connection().call(QStringLiteral("AV_DetailsBackFile"),
                                              {{QStringLiteral("@FilePath"), backup},
                                               {QStringLiteral("@IdWork"), kDetailsWork}});
    return {row.FieldByName(QStringLiteral("Expr1")).AsString(), row.FieldByName(QStringLiteral("Expr2")).AsString()};
}

QString databaseFolder(HubEnvironment &env)
{
    const DataSet row = env.connection().call(QStringLiteral("AV_DetailsPathDBVarda"),
                                              {{QStringLiteral("@DBName"), env.details().DataBaseName},
                                               {QStringLiteral("@IdWork"), kDetailsWork}});
    return row.FieldByName(QStringLiteral("Expr1")).AsString();
}

QString backUp(HubEnvironment &env, const QString &address, bool compress)
{
    TForm_Pro &pro = env.pro();
    Database *db = companyDatabase(env.connection());
    // With no company database there is nothing to back up: the caller gets the "not done" text as
    // its answer, and PRO_BackUpDB is not called.
    if (!db)
        return DatabaseServices::kNotDoneText;
    DatabaseServices services(pro);
    return services.PRO_BackUpDB(address, QString(), pro.Detail4Sql.Initial_Catalog, *db, false, compress, false);
}

} // namespace

namespace BackupFormServices {

CompanyRestoreRun::Steps restoreSteps(HubBundle &hub)
{
    HubEnvironment *env = &hub.env;
    CompanyRestoreRun::Steps s;
    s.mayRestore = showRight(hub, QStringLiteral("StrRestorBackUp"));
    s.extract = [env](const QString &archive) { return DatabaseServices(env->pro()).PRO_CompreesExtract(archive); };
    s.backupDetails = [env](const QString &backup) { return backupDetails(*env, backup); };
    s.databaseFolder = [env] { return databaseFolder(*env); };
    s.restore = [env](const QString &backup) { CompanyRestore(*env).restore(backup); };
    s.reloadUser = [env] { TableKUsers(*env).PRO_GetDetailOfUser(env->details().UserID); };
    s.log = [env](const std::exception *error, const QString &english) {
        env->reportError(error, false, english, QStringLiteral("TForm_Work"));
    };
    return s;
}

TForm_Work::Services of(HubBundle &hub)
{
    HubEnvironment *env = &hub.env;
    TForm_Work::Services s;
    s.chooseBackupFile = [](QWidget *parent, const QString &proposed) {
        // Qt answers an empty string when the user cancels, so the form has to take an empty path
        // as "nothing chosen". The same holds for the restore dialog below.
        return QFileDialog::getSaveFileName(parent, QString(), proposed, QStringLiteral("Backup(*.bak)"), nullptr,
                                            kOwnDialog);
    };
    s.chooseRestoreFile = [](QWidget *parent, const QString &folder) {
        // The zip filter stands first, so the dialog opens on archives and the user switches to
        // see plain .bak files.
        return QFileDialog::getOpenFileName(parent, QString(), folder, QStringLiteral("Zip(*.zip);;Backup(*.bak)"),
                                            nullptr, kOwnDialog);
    };
    s.mayBackUp = showRight(hub, QStringLiteral("StrCreateBackUp"));
    s.backUp = [env](const QString &address, bool compress) { return backUp(*env, address, compress); };
    s.restore = restoreSteps(hub);
    s.endProgram = [] {
        // The delay has to come before quit(): quit() only asks the event loop to end and returns
        // at once, so nothing after it would hold the program open.
        TForm_Pro::PRO_Delay(5000);
        QCoreApplication::quit();
    };
    return s;
}

} // namespace BackupFormServices
