/*
 * Wires the upgrade form to the rest of the program by filling its service structs with lambdas
 * over the hub. upgrade supplies the database steps, online the download and updater steps, and of
 * joins both with the installation settings. The lambdas keep pointers into the hub, so the hub
 * must outlive the structs. Work happens when a lambda is called, while the settings that of
 * copies are read at once.
 */
#include "upkeep/UpgradeFormServices.h"

#include "database/CompanySchema.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/company/ReleaseStamps.h"
#include "hub/users/RightsSource.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/DataSet.h"
#include "shared/DatabaseServices.h"
#include "shared/InstallationSettings.h"
#include "shared/TForm_Pro.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// Turns a missing company database into a DbError, so the script steps can use the reference
// without a null test of their own.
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
        // The settings are read anew on each call. A failure is logged and default settings are
        // returned, so callers must cope with values that are not set.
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
    // A negative key means that none is configured; stopping here keeps a script from being
    // decoded with a meaningless key.
    if (key < 0)
        throw DbError(QStringLiteral("کلید فایل های بروزرسانی در تنظیمات نصب (Installation.ini) نیست"));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("فایل %1 خوانده نشد").arg(file));
    // The key is narrowed to 16 bits, so a value above 65535 would lose its upper part.
    return env.pro().PRO_DecStr(QString::fromUtf8(f.readAll()), quint16(key));
}

// The maker's public key the updater's signature is checked with.
bool isAdministrator(HubEnvironment &env, RightsSource &rights)
{
    // Only a status of exactly 1 counts as administrator; other values mean no.
    return rights.PRO_GetStatusOneCol_OfTableK(env.details().UserID, QStringLiteral("StrAdminStatus"), 6) == 1;
}

QByteArray publicKey(HubEnvironment &env)
{
    const QString file = installation(env).UpdaterPublicKey.trimmed();
    if (file.isEmpty())
        return {};
    // A relative file name is resolved against the program's folder, while an absolute one is used
    // as it stands. An unset name and an unreadable file both give an empty array.
    QFile f(QDir(env.details().ExtractFileAddress).absoluteFilePath(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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
    // company is called inside each lambda, so the database is looked up when the step runs and
    // not when the services are built.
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
    // The delay is converted to an unsigned number, so ms must not be negative.
    s.wait = [](int ms) { TForm_Pro::PRO_Delay(quint32(ms)); };
    s.endProgram = [] { QCoreApplication::quit(); };
    s.log = [env](const std::exception *error, const QString &english) {
        env->reportError(error, false, english, QStringLiteral("TForm_ProgUpDate"));
    };
    return s;
}

OnlineUpdateRun::Doors online(HubBundle &hub, const UpkeepDoors &doors)
{
    HubEnvironment *env = &hub.env;
    TForm_1View *view = &hub.view;
    RightsSource *rights = &hub.rights;
    OnlineUpdateRun::Doors d;
    d.connected = doors.connected;
    d.fileSize = doors.fileSize;
    d.download = doors.download;
    d.latestDate = [view] { return view->PRO_AVDBDetails_LastUpDate(); };
    // The updater is started detached, so it goes on running after endProgram has ended this
    // process.
    d.start = [](const QString &file) { return QProcess::startDetached(file, {}); };
    d.isAdministrator = [env, rights] { return isAdministrator(*env, *rights); };
    d.publicKey = [env] { return publicKey(*env); };
    d.trace = [env](const QString &line) { env->documentTrace().traceLine(line); };
    d.wait = [](int ms) { TForm_Pro::PRO_Delay(quint32(ms)); };
    d.endProgram = [] { QCoreApplication::quit(); };
    // There is no exception to pass on here, so the report gets a null error and the text alone.
    d.log = [env](const QString &english) { env->reportError(nullptr, false, english, QStringLiteral("TForm_ProgUpDate")); };
    return d;
}

TForm_ProgUpDate::Services of(HubBundle &hub, const UpkeepDoors &doors)
{
    TForm_ProgUpDate::Services s;
    s.upgrade = upgrade(hub);
    s.online = online(hub, doors);
    s.downloadBar = doors.downloadBar;
    // One reading serves both the address and the key. The key handed to the form is a copy, while
    // readObjectScript reads the settings again for each script.
    const InstallationSettings settings = installation(hub.env);
    s.updaterAddress = settings.UpdaterAddress;
    s.scriptKey = settings.UpgradeScriptKey;
    TForm_1View *view = &hub.view;
    s.publishDate = [view](const QString &date) { return view->PRO_UpDate2DBDetailsInternetServer(date); };
    HubEnvironment *env = &hub.env;
    RightsSource *rights = &hub.rights;
    // The right is checked at each call, so a changed status takes effect at once; callers must
    // expect null for a user who is not an administrator.
    s.taxWorkForm = [view, env, rights]() -> QWidget * {
        return isAdministrator(*env, *rights) ? view->sharedForm(QStringLiteral("TForm_TaxMovadin")) : nullptr;
    };
    return s;
}

} // namespace UpgradeFormServices
