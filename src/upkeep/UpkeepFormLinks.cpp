/*
 * Builds the two bundles of callbacks through which the period and repair forms reach the company
 * database, the shared message boxes and the program's doors. Each callback does its work when a
 * form calls it, so the current user, fiscal period and connection are looked up at that moment
 * and not when the bundle is made. The callbacks hold plain pointers into the hub, which therefore
 * has to outlive the forms. Most of the database work is a stored procedure call whose work id,
 * often taken from UpkeepGuard or YearsGuard, selects the action.
 */
#include "upkeep/UpkeepFormLinks.h"

#include "database/vocabulary/UpkeepGuard.h"
#include "database/vocabulary/YearsGuard.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/company/FiscalPeriodLookup.h"
#include "hub/lookups/HubLookups.h"
#include "hub/records/HubRecords.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "shared/DatabaseServices.h"
#include "shared/TForm_Pro.h"

#include <QCoreApplication>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// PRO_GetMinMax_DocDate's kind for the documents of a period.
constexpr int kPeriodDocuments = 606060;
constexpr int kAccessWork = 44;
// Work id for listing the periods. It is a different constant from UpkeepGuard::kAllPeriods, which
// the deletion below passes as its scope, so the qualifier there matters.
constexpr int kAllPeriods = 24;

DataSet periodsOf(HubEnvironment &env, int workId)
{
    return env.connection().call(u"AV_YearsTb"_s, {{u"@ID_In"_s, 0}, {u"@WorkID"_s, workId}});
}

// Turns a closed company database into a DbError, so that callers can use the reference without a
// null check. The database stays owned by the connection side.
Database &companyOf(HubEnvironment &env)
{
    Database *db = companyDatabase(env.connection());
    if (!db)
        throw DbError(u"پایگاه داده شرکت باز نیست"_s);
    return *db;
}

PeriodCreation::Outcome createPeriod(HubEnvironment &env, const PeriodCreation::Request &r,
                                     std::function<void(int)> progress)
{
    // The connection is owned here and lives until the run is over, because PeriodCreation works
    // on it and on its database.
    std::unique_ptr<CompanyConnection> company = companyConnection(env);
    if (!company)
        return {0, PeriodCreation::periodFailed(), u"no company database"_s};
    // A missing connection comes back as an ordinary Outcome and does not throw, so the form can
    // show it like another failed creation.
    return PeriodCreation(*company, company->db(), std::move(progress)).run(r);
}

void tell(const QString &text, const QString &caption, const QString &button, int type)
{
    TForm_Pro::PRO_FarsiMsg_Ok(text, caption, button, type);
}

bool ask(const QString &text, const QString &caption, int type)
{
    // The box offers "خیر" (no) and "بله" (yes); just mrOk counts as consent, and another way of
    // leaving the box answers false.
    return TForm_Pro::PRO_FarsiMsg_OkNo(text, caption, u"خیر"_s, u"بله"_s, type, 1) == mrOk;
}

} // namespace

namespace UpkeepFormLinks {

PeriodFormLinks periods(HubBundle &hub, const UpkeepDoors &doors)
{
    // The lambdas copy these pointers, not the bundle, so they see later changes of user or
    // period.
    HubEnvironment *env = &hub.env;
    TForm_Pro *pro = &hub.pro;
    PeriodFormLinks l;
    l.periods = [env](int workId) { return periodsOf(*env, workId); };
    // A positive answer grants access; zero or less refuses it.
    l.userMayOpen = [env](qint64 period) {
        return FiscalPeriodLookup(*env).PRO_AV_YearsUser(env->details().UserID, int(period), kAccessWork) > 0;
    };
    l.documentDate = [env](qint64 period, int which) {
        return HubLookups(*env).PRO_GetMinMax_DocDate(kPeriodDocuments, quint16(which), int(period));
    };
    l.create = [env](const PeriodCreation::Request &r, std::function<void(int)> progress) {
        return createPeriod(*env, r, std::move(progress));
    };
    // The procedure serves creating and editing too, so its whole parameter list is filled: the
    // years are 0 and the dates empty, and kSetStatus marks the call as a change of status for the
    // period in @ID_In.
    l.setStatus = [env](qint64 period, int status) {
        return env->connection()
            .call(u"AA_CreateEdit_YearsTb"_s,
                  {{u"@ID_In"_s, period}, {u"@YearsID"_s, 0}, {u"@YearsID_Old"_s, 0}, {u"@StartD"_s, QString()},
                   {u"@FinishD"_s, QString()}, {u"@UserID"_s, env->details().UserID}, {u"@StatusYears"_s, status},
                   {u"@WorkID"_s, YearsGuard::kSetStatus}, {u"@ID4Inp"_s, YearsGuard::kID4Inp}})
            .Expr1();
    };
    l.validDate = [pro](const QString &date) {
        return pro->PRO_Ts_Tarikh(QString(), date, false, false, false, true, false);
    };
    l.shiftYears = [pro](const QString &date, int years) { return pro->PRO_Date_IncYears(date, years); };
    l.periodSwitched = doors.periodSwitched;
    l.tell = tell;
    l.ask = ask;
    l.log = [env](const QString &english, const QString &detail) {
        // reportError takes an exception, so the plain text is wrapped in one; it lives on the
        // stack just for the length of the call. The false keeps the message box away.
        const std::runtime_error error(detail.toStdString());
        env->reportError(&error, false, english, u"TForm_CreateYearsTb"_s);
    };
    l.endProgram = [] {
        // The delay has to come first: quit() asks the event loop to end and returns at once.
        TForm_Pro::PRO_Delay(5000);
        QCoreApplication::quit();
    };
    return l;
}

RepairFormLinks repairs(HubBundle &hub, const UpkeepDoors &doors)
{
    HubEnvironment *env = &hub.env;
    HubRecords *records = &hub.records;
    RepairFormLinks l;
    // Throws when no company database is open, whereas the check below answers false in that case.
    l.reconnect = [env] { companyOf(*env).reconnect(); };
    l.connected = [env] {
        Database *db = companyDatabase(env->connection());
        return db && db->isOpen();
    };
    // The catalogue name and the database are read at the time of the backup, so a backup after a
    // switch of company takes the current one. A closed database throws.
    l.backUp = [env](const QString &prefix) {
        TForm_Pro &pro = env->pro();
        DatabaseServices(pro).PRO_BackUpDB(QString(), prefix, pro.Detail4Sql.Initial_Catalog, companyOf(*env), false,
                                           true, false);
    };
    l.rebuildIndexes = [env] {
        env->connection().call(u"ZZ_UpRebuildIndexTB"_s, {{u"@IDWork"_s, UpkeepGuard::kRebuildIndexes}});
    };
    l.repost = [env, records] {
        // The average-fee type comes from the goods settings as they stand at the call, and the
        // procedure's single result value is handed back to the form.
        return env->connection()
            .call(u"GG_ReBuildWorkStuffAndDoc_AVGFee"_s,
                  {{u"@ID4Type_AVG"_s, records->goods.Setting4_Stuff.ID_TypeFee},
                   {u"@YearsID_In"_s, int(env->details().YearsID)},
                   {u"@IDWork"_s, UpkeepGuard::kRepostAtAverage}})
            .Expr1();
    };
    // Without the goods' stock services the recompute is reported as failed.
    l.recomputeStock = doors.recomputeAllStock ? doors.recomputeAllStock : std::function<int()>([] { return 0; });
    l.periods = [env] { return periodsOf(*env, kAllPeriods); };
    // The current period goes along in both cases; the scope flag is what tells the procedure
    // whether to go beyond it.
    l.deleteDocuments = [env](bool allPeriods) {
        env->connection().call(u"AD_DelOrTruncateDocComp"_s,
                               {{u"@YearsID_In"_s, int(env->details().YearsID)},
                                {u"@Ts4AllYears"_s, allPeriods ? UpkeepGuard::kAllPeriods : UpkeepGuard::kThisPeriod},
                                {u"@IDWork"_s, UpkeepGuard::kDeleteDocuments}});
    };
    l.tell = tell;
    l.ask = ask;
    // Unlike the period forms' log, the caller decides here whether the user sees a box.
    l.report = [env](const std::exception &error, bool showBox, const QString &english) {
        env->reportError(&error, showBox, english, u"Upkeep"_s);
    };
    return l;
}

} // namespace UpkeepFormLinks
