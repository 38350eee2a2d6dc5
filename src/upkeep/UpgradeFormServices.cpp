#include "upkeep/UpgradeFormServices.h"

#include "database/CompanySchema.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/company/ReleaseStamps.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/DataSet.h"
#include "shared/DatabaseServices.h"
#include "shared/InstallationSettings.h"
#include "shared/TForm_Pro.h"

#include <QCoreApplication>
#include <QFile>

namespace {

Database &company(HubEnvironment &env)
{
    Database *db = companyDatabase(env.connection());
    if (!db)
        throw DbError(QStringLiteral("پایگاه داده شرکت باز نیست"));
    return *db;
}

InstallationSettings installation(HubEnvironment &env)
{
    try {
        return InstallationSettings::loadFor(env.details().ExtractFileAddress);
    } catch (const std::exception &e) {
        env.reportError(&e, false, QStringLiteral("Can Not Read Installation Settings"),
                        QStringLiteral("UpgradeFormServices"));
        return {};
    }
}

// A delivered object script, unscrambled with the installation's key.
QString readObjectScript(HubEnvironment &env, const QString &file)
{
    const int key = installation(env).UpgradeScriptKey;
    if (key < 0)
        throw DbError(QStringLiteral("کلید فایل های بروزرسانی در تنظیمات نصب (Installation.ini) نیست"));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("فایل %1 خوانده نشد").arg(file));
    return env.pro().PRO_DecStr(QString::fromUtf8(f.readAll()), quint16(key));
}

} // namespace

namespace UpgradeFormServices {

DatabaseUpgradeRun::Services upgrade(HubBundle &hub)
{
    HubEnvironment *env = &hub.env;
    DatabaseUpgradeRun::Services s;
    s.backUp = [env] {
        if (Database *db = companyDatabase(env->connection()))
            DatabaseServices(env->pro())
                .PRO_BackUpDB(QString(), QStringLiteral("BeforeUpDate"), env->pro().Detail4Sql.Initial_Catalog, *db,
                              false, true, true);
    };
    s.pendingScripts = [env] { return CompanySchema::pendingScripts(company(*env)); };
    s.applyScript = [env](const SchemaRunner::Script &script) { CompanySchema::applyScript(company(*env), script); };
    s.finishScripts = [env](int ran) { CompanySchema::finishUpgrade(company(*env), ran); };
    s.readObjectScript = [env](const QString &file) { return readObjectScript(*env, file); };
    s.runObjectScript = [env](const QString &text) { CompanySchema::runObjectScript(company(*env), text); };
    s.recordRelease = [env] { CompanySchema::recordRelease(company(*env)); };
    s.readStamps = [env] { ReleaseStamps::fill(*env); };
    s.followUp = [env] {
        env->connection().call(QStringLiteral("AU_TableK_AutoBackUpAfterUpDate"),
                               {{QStringLiteral("@AdressAutoBk"), env->details().AddressAutoCreateBackUp}});
    };
    s.wait = [](int ms) { TForm_Pro::PRO_Delay(quint32(ms)); };
    s.endProgram = [] { QCoreApplication::quit(); };
    s.log = [env](const std::exception *error, const QString &english) {
        env->reportError(error, false, english, QStringLiteral("TForm_ProgUpDate"));
    };
    return s;
}

TForm_ProgUpDate::Services of(HubBundle &hub)
{
    TForm_ProgUpDate::Services s;
    s.upgrade = upgrade(hub);
    s.updaterAddress = installation(hub.env).UpdaterAddress;
    return s;
}

} // namespace UpgradeFormServices
