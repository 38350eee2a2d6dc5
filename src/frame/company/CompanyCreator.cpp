/*
 * Creates a company in a fixed order: check the request, make or find the database, run the table
 * scripts, seed the first rows and add the company to the saved list. run() holds that order and
 * stops at the first step that returns false. The scripts use Connect4CreateTbSp, while seeding
 * goes through m_con.Connection_Sql. m_createdHere records whether this run made the database;
 * fail() and leave() rely on it to remove an unfinished one and to leave an existing one alone.
 * Messages and progress go out through hooks and prompts.
 */
#include "CompanyCreator.h"

#include "frame/company/CompanyFormFiles.h"
#include "frame/company/CompanyList.h"
#include "frame/company/FirstCompanyUser.h"

#include "database/CompanySchema.h"
#include "database/vocabulary/EmployerColumns.h"
#include "database/vocabulary/YearsGuard.h"
#include "database/engine/CompanyId.h"
#include "shared/ConnectionCheck.h"
#include "shared/DatabaseServices.h"
#include "shared/InstallationSettings.h"
#include "platform/dates/SolarCalendar.h"
#include "shared/TForm_Pro.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1Con.h"
#include "hub/users/TableKUsers.h"
#include "hub/users/UserSettingRows.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/SchemaRunner.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace {

constexpr int kCreateAtCompanyCreation = 85213;

// Month and day as the date checks allow them: 31 days in months 1 to 6,
// 30 in months 7 to 12.
bool isTypedSolarDate(const QString &text)
{
    const SolarCalendar::Date d = SolarCalendar::parse(text.trimmed());
    if (d.isNull() || d.month < 1 || d.month > 12 || d.day < 1)
        return false;
    // Day 31 passes this line in month 6 and fails in month 7.
    return d.day <= (d.month <= 6 ? 31 : 30);
}

// The bar a script of a part of N files advances by, as the progress was
// always counted: 100 / (N / 3), truncated, plus 1.
int partStep(int files)
{
    // For 24 files 24 / 3 is 8, 100 / 8 is 12.5, cut to 12, and the step is 13. With no files the
    // step is 100, which also avoids a division by zero.
    return files > 0 ? int(100.0 / (files / 3.0)) + 1 : 100;
}

} // namespace

CompanyCreator::CompanyCreator(TForm_Pro &pro, TForm_1Con &con, CompanyFormFiles &files,
                               const InstallationSettings &installation)
    : prompts(ServicePrompts::of(pro)), m_pro(pro), m_con(con), m_files(files), m_installation(installation)
{
    // Empty functions stand in until the owner sets its own, because the code calls the hooks
    // without testing them. A replacement must therefore be callable too.
    hooks.result = [](const QString &) {};
    hooks.serverTest = [](const QString &) {};
    hooks.bar = [](int, int) {};
    hooks.trace = [](const QString &) {};
    // Waits in a local event loop, so the window keeps repainting. User input is handled as well,
    // which means other slots can run in the middle of a creation run.
    hooks.wait = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
}

// Destroying the object drops no database; an unfinished one is removed through dropCreated(),
// which leave() reaches.
CompanyCreator::~CompanyCreator() = default;

void CompanyCreator::say(const QString &text)
{
    hooks.result(text);
}

// The text is shown first and stays as the result, then the exception, if there is one, is
// reported, and the database is dropped last. Steps can call this before a database was made,
// since dropCreated() then does nothing.
void CompanyCreator::fail(const QString &text, const std::exception *error)
{
    say(text);
    if (error)
        prompts.reportError(error, false, text, QStringLiteral("CreateCompany"));
    dropCreated();
}

void CompanyCreator::closeConnections()
{
    Connect4CreateTbSp.reset();
    m_con.Connection_Sql.clear();
}

// Acts only on a database this run made; an existing or hosted one never sets m_createdHere.
void CompanyCreator::dropCreated()
{
    if (!m_createdHere || !m_server)
        return;
    // Closed before the drop, because a database server can refuse to drop a database that still
    // has open connections.
    closeConnections();
    DatabaseServices services(m_pro);
    services.prompts = prompts;
    services.dropOn(*m_server, m_database);
    // Cleared so that a later leave() does not try the drop a second time.
    m_createdHere = false;
}

bool CompanyCreator::PRO_Ts4ConnectNewDB(const CompanyCreationRequest &request)
{
    // The old answer is wiped first, so it does not stand beside new input while the check runs.
    hooks.serverTest(QStringLiteral("-"));
    const DatabaseServer server(DatabaseServer::providerOfIndex(request.providerIndex), request.server, request.user,
                                request.password, m_pro.DetailsApp.DataBaseFolder);
    const ConnectionCheck::Result result = ConnectionCheck::check(server, QString());
    hooks.serverTest(ConnectionCheck::text(result));
    return result == ConnectionCheck::Connected;
}

// Changes the request in place: later steps, and the caller after run(), see the trimmed fields
// and the padded id. The tests on the typed values come before the connection attempt, which needs
// the server.
bool CompanyCreator::checkRequest(CompanyCreationRequest &r)
{
    for (QString *field : {&r.name, &r.user, &r.password, &r.server, &r.id})
        *field = field->trimmed();
    // An empty id would pad to "0000": it is refused like any other wrong id.
    const bool idTyped = !r.id.isEmpty();
    r.id = CompanyId::padded(r.id);
    if (r.name.isEmpty() || r.user.isEmpty() || r.password.isEmpty() || r.server.isEmpty() || !idTyped
        || !CompanyId::isValid(r.id)) {
        say(QStringLiteral("همه موارد را به درستی وارد نمایید -511"));
        return false;
    }
    if (!isTypedSolarDate(r.startDate) || !isTypedSolarDate(r.finishDate)) {
        say(QStringLiteral("تاریخ های دوره مالی نادرست است -512"));
        return false;
    }
    // Checked here because the first user is written almost at the end of a run, after the
    // database and its tables. A password of exactly the permitted length passes.
    if (m_installation.FirstUserPassword.size() > FirstCompanyUser::kLoginPasswordLength) {
        say(QStringLiteral("رمز کاربر نخست در فایل تنظیمات نصب بیش از %1 نویسه است و در فرم ورود جا نمی شود -514")
                .arg(FirstCompanyUser::kLoginPasswordLength));
        return false;
    }
    if (!PRO_Ts4ConnectNewDB(r)) {
        say(QStringLiteral("خطا در ارتباط با پایگاه داده به صورت محلی- 513"));
        hooks.serverTest(QStringLiteral("ارتباط نادرست"));
        return false;
    }
    say(QStringLiteral("بررسی فایل ها برای ساخت شرکت - 100"));
    if (CompanySchema::scripts().isEmpty()) {
        say(QStringLiteral("102 - فایل های راه انداز ساخت شرکت موجود نیست"));
        return false;
    }
    return true;
}

// Sets m_server and m_database, which the later steps use, and answers whether there is a database
// to fill.
bool CompanyCreator::prepareDatabase(const CompanyCreationRequest &r)
{
    m_server.emplace(DatabaseServer::providerOfIndex(r.providerIndex), r.server, r.user, r.password,
                     m_pro.DetailsApp.DataBaseFolder);
    m_database = CompanyId::databaseName(m_pro.Detail4Sql.Part01_InitialCatalog, r.id);
    bool exists = false;
    try {
        exists = m_server->databaseExists(m_database);
    } catch (const std::exception &e) {
        fail(QStringLiteral("104 - خطا در ارتباط با مدیریت پایگاه داده"), &e);
        return false;
    }
    // This branch returns without setting m_createdHere, so a later failure leaves the hosted
    // database in place.
    if (r.cloud) {
        // A hosted company database exists before its creation run.
        if (!exists)
            say(QStringLiteral("خطا: 10302 - پایگاه داده ای با این شناسه وجود ندارد"));
        return exists;
    }
    if (exists) {
        say(QStringLiteral("خطا: 10301 - پایگاه داده ای با این شناسه وجود دارد"));
        return false;
    }
    // Files can remain although the server knows no such database. The run refuses the id and does
    // not touch them.
    if (!m_server->leftoverFiles(m_database).isEmpty()) {
        say(QStringLiteral("105 - فایل های پایگاه داده با این شناسه وجود دارد"));
        return false;
    }
    try {
        m_server->createDatabase(m_database);
    } catch (const std::exception &e) {
        fail(QStringLiteral("106 - خطا در ساخت پایگاه داده"), &e);
        return false;
    }
    // Set directly after a successful creation: from here on each fail() drops the database. If
    // createDatabase() throws, the flag is still false and no drop is tried.
    m_createdHere = true;
    m_stage = Stage::DatabaseCreated;
    say(QStringLiteral("105 - پایگاه داده ساخته شده"));
    return true;
}

bool CompanyCreator::connectNewDatabase()
{
    try {
        Connect4CreateTbSp = m_server->openExisting(m_database);
    } catch (const std::exception &e) {
        fail(QStringLiteral("108 - خطا در ارتباط با پایگاه داده ساخته شده"), &e);
        return false;
    }
    say(QStringLiteral("107 - ارتباط با پایگاه داده ساخته شده انجام شد"));
    return true;
}

bool CompanyCreator::runTableScripts()
{
    say(QStringLiteral("201 - آماده سازی برای ساخت جدول ها"));
    hooks.wait(1000);
    QList<SchemaRunner::Script> scripts;
    try {
        scripts = CompanySchema::scripts();
    } catch (const std::exception &e) {
        fail(QStringLiteral("202 - خطا در خواندن فایل های ساخت جدول"), &e);
        return false;
    }
    const int n = int(scripts.size());
    const int t = n / 3;
    // Each entry is the index after the last file of that part. With 24 files t is 8 and the
    // limits are 9, 17 and 24, so the parts hold 9, 8 and 7 files. With a single file the limits
    // are all 1 and the first part runs it.
    const int lastOfPart[3] = {t + 1, 2 * t + 1, n};
    const int step = partStep(n);
    int file = 0;
    for (int part = 0; part < 3; ++part) {
        int percent = 0;
        for (; file < n && file < lastOfPart[part]; ++file) {
            hooks.trace(QStringLiteral("%1 - %2").arg(file + 1).arg(scripts.at(file).name));
            try {
                // Scripts are applied one at a time and in list order, so trace, bar and error
                // belong to a single file. The first failure ends the run, and the later scripts
                // are not tried.
                SchemaRunner(*Connect4CreateTbSp).apply({scripts.at(file)});
            } catch (const std::exception &e) {
                fail(part == 0 ? QStringLiteral("204 - خطا در ساخت جدول ها") : QStringLiteral("206 - خطا در ساخت جدول ها"),
                     &e);
                return false;
            }
            hooks.wait(50);
            // With a step of 13 the bar reads 91 after seven files, and the eighth would give 104,
            // which is capped at 100.
            if (percent < 100)
                hooks.bar(part, percent = qMin(100, percent + step));
        }
        // Fills up what rounding leaves open, such as a part of seven files that stopped at 91,
        // and also fills the bar of a part without files.
        hooks.bar(part, 100);
    }
    // The new company is at this build's release.
    try {
        // Recorded only after the last script succeeded, so a half-built database does not carry
        // the release.
        CompanySchema::recordRelease(*Connect4CreateTbSp);
    } catch (const std::exception &e) {
        fail(QStringLiteral("206 - خطا در ساخت جدول ها"), &e);
        return false;
    }
    return true;
}

// The procedures and views live in the program itself, not in scripts of
// the database; their part of the progress has nothing to run.
void CompanyCreator::runProcedureScripts()
{
    say(QStringLiteral("301 - آماده سازی برای ساخت گزارش ها"));
    hooks.wait(1000);
    // Bars 3 to 5 follow the three that runTableScripts() fills.
    for (int part = 0; part < 3; ++part)
        hooks.bar(3 + part, 100);
}

// Form sizes and grid layouts of an earlier company of the same database
// name must not dress the new one. Option files are named the database name,
// "_" and the topic; the separator keeps company 0001 off the files of 00012.
void CompanyCreator::deleteOldOptionFiles()
{
    const QString folder = m_pro.DetailsApp.AppOptionFolder;
    // The name becomes part of a file pattern. An empty one would give "_*.ini" and could match
    // option files of other databases, so nothing is searched unless the name has the proper form.
    if (folder.isEmpty() || !CompanyId::isDatabaseName(m_database))
        return;
    QDirIterator it(folder, {m_database + QStringLiteral("_*.ini"), m_database + QStringLiteral(".ini")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // A file that cannot be removed is reported, and the run goes on; old layouts are no
        // reason to give up the company.
        if (!QFile::remove(file))
            prompts.reportError(nullptr, false, QStringLiteral("Can Not Delete ") + file,
                                QStringLiteral("CreateCompany"));
    }
}

// A seed row is written when its writer answers a key.
bool CompanyCreator::seed(const QString &procedure, const ProcParams &params, const QString &failure)
{
    try {
        // An answer of 0 or less counts as a failure just as an exception does. Both paths go
        // through fail(), so the database made by this run is dropped.
        if (m_con.Connection_Sql.call(procedure, params).Expr1() > 0)
            return true;
        fail(failure);
    } catch (const std::exception &e) {
        fail(failure, &e);
    }
    return false;
}

bool CompanyCreator::seedProfile(const CompanyCreationRequest &r)
{
    ProcParams p;
    p.add(QStringLiteral("@Id_In"), 0);
    // Each profile column first gets a default, 0 where the width is 0 and empty text otherwise,
    // so the call carries a value for every column. The set() calls below then replace the few
    // that are known, so they have to follow this loop.
    for (const EmployerColumns::Column &column : EmployerColumns::all())
        p.add(EmployerColumns::parameterOf(column), column.width == 0 ? QVariant(0) : QVariant(QString()));
    p.set(QStringLiteral("@Name_In"), r.name);
    p.set(QStringLiteral("@WebSite02_In"), m_installation.ProfileSocialPrefix);
    p.set(QStringLiteral("@TaxURLBase_In"), m_installation.TaxURLBase);
    p.set(QStringLiteral("@TaxURLMainOrSanBox_In"), 1);
    p.set(QStringLiteral("@Ts4NewCodeAcc_In"), 11);
    // The index is stored with an offset of 10: fixed detail accounts give 10, floating ones 11.
    p.set(QStringLiteral("@Ts4UseTafsili_In"), r.tafsiliIndex + 10);
    p.add(QStringLiteral("@IDWork"), kCreateAtCompanyCreation);
    return seed(QStringLiteral("AA_CreateEdit_Employer"), p, QStringLiteral("501 - خطا در ثبت مشخصات شرکت"));
}

bool CompanyCreator::seedFiscalPeriod(const CompanyCreationRequest &r)
{
    // The dates go in as the text of the request, which checkRequest() has already accepted.
    const ProcParams p = {{QStringLiteral("@ID_In"), 1},
                          {QStringLiteral("@YearsID"), YearsGuard::kNextNumber},
                          {QStringLiteral("@YearsID_Old"), 0},
                          {QStringLiteral("@StartD"), r.startDate},
                          {QStringLiteral("@FinishD"), r.finishDate},
                          {QStringLiteral("@UserID"), 1},
                          {QStringLiteral("@StatusYears"), 1},
                          {QStringLiteral("@WorkID"), YearsGuard::kCreate},
                          {QStringLiteral("@ID4Inp"), YearsGuard::kID4Inp}};
    return seed(QStringLiteral("AA_CreateEdit_YearsTb"), p, QStringLiteral("502 - خطا در ساخت دوره مالی"));
}

// Rows the scripts seed (vouchers, goods) take the first day of the period.
void CompanyCreator::dateSeededRows(const QString &startDate)
{
    // A failure here is only reported: it neither stops the run nor drops the database, unlike the
    // steps built on seed().
    try {
        m_con.Connection_Sql.call(QStringLiteral("AU_DateSeededRows"), {{QStringLiteral("@StartDate"), startDate}});
    } catch (const std::exception &e) {
        prompts.reportError(&e, false, QStringLiteral("Can Not Date Seeded Rows"), QStringLiteral("CreateCompany"));
    }
}

bool CompanyCreator::seedFirstUser()
{
    HubEnvironment env(m_con.Connection_Sql, m_con.registry(), m_pro);
    env.setErrorReporter(prompts.reportError);
    const int answer = TableKUsers(env).PRO_CreateEditTableK(
        FirstCompanyUser::entry(m_installation.FirstUserPassword, m_pro.DetailsApp.BackUp2Folder));
    // The answer is used as the user's key, and only 1 is accepted, because seedFiscalPeriod() has
    // already written its row with @UserID 1. The setting rows are prepared after the user exists.
    if (answer == 1) {
        UserSettingRows::prepare(env, answer);
        return true;
    }
    fail(QStringLiteral("503 - خطا در ساخت کاربر"));
    return false;
}

bool CompanyCreator::addToList(const CompanyCreationRequest &r, CompanyList &list, const QString &listPath)
{
    // Kept so that a failed save can put the list in memory back as it was.
    const CompanyList before = list;
    // A current row without a company name is filled in place; otherwise, or when the list is
    // empty, a new row is added.
    if (!list.current(QStringLiteral("CompName")).isEmpty() || list.IsEmpty())
        list.append();
    list.setCurrentRow({r.name, r.id, r.server, r.user, r.password});
    if (m_files.saveList(list, listPath))
        return true;
    list = before;
    fail(QStringLiteral("601 - خطا در بروزرسانی فایل ساختار شرکت ها"));
    return false;
}

// Returns true only when the company is seeded and listed. A caller that gets false finds the
// reason in the last text sent to hooks.result or hooks.serverTest.
bool CompanyCreator::run(CompanyCreationRequest &request, CompanyList &list, const QString &listPath)
{
    m_stage = Stage::Started;
    m_createdHere = false;
    say(QStringLiteral("-"));
    for (int bar = 0; bar < 6; ++bar)
        hooks.bar(bar, 0);
    if (!checkRequest(request) || !prepareDatabase(request))
        return false;
    if (DatabaseServer::providerOfIndex(request.providerIndex).isEmpty()) {
        dropCreated();
        return false;
    }
    if (!connectNewDatabase() || !runTableScripts())
        return false;
    runProcedureScripts();
    deleteOldOptionFiles();
    try {
        // The shared connection moves to the new database only after the tables exist, since each
        // seeding step below calls procedures through it.
        m_con.Connection_Sql.setSettings(m_server->databaseSettings(m_database));
        m_con.Connection_Sql.open();
    } catch (const std::exception &e) {
        fail(QStringLiteral("108 - خطا در ارتباط با پایگاه داده ساخته شده"), &e);
        return false;
    }
    if (!seedProfile(request) || !seedFiscalPeriod(request))
        return false;
    dateSeededRows(request.startDate);
    // The list is written last, so a company does not appear in it before its rows are seeded.
    if (!seedFirstUser() || !addToList(request, list, listPath))
        return false;
    say(QStringLiteral("1000 - شرکت ساخته شده"));
    m_stage = Stage::Complete;
    // Once the flag is cleared, leave() can no longer drop the finished company.
    m_createdHere = false;
    return true;
}

// Closes both connections in any case, also after a success. The database goes only if this run
// made it and did not complete.
void CompanyCreator::leave()
{
    closeConnections();
    if (m_stage != Stage::Complete && m_createdHere && m_server)
        dropCreated();
}
