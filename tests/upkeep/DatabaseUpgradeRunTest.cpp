/*
 * Takes a company database through the whole upgrade: backup, numbered table scripts, then dated
 * and scrambled object scripts in three parts, and finally the recorded release. The view
 * callbacks collect what the run shows, while the services do the database work for real and
 * merely count steps such as ending the program. Tests set the scripts and folders first, run the
 * upgrade, and then compare the collected texts with the state of the database. The table scripts
 * and the collected lists belong to the fixture, so a second run in one test sees what the first
 * left.
 */
#include "upkeep/UpkeepCompany.h"

#include "database/CompanySchema.h"
#include "platform/data/DbError.h"
#include "platform/data/SchemaRunner.h"
#include "shared/DatabaseServices.h"
#include "upkeep/DatabaseUpgradeRun.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Scripts are scrambled with it on delivery and unscrambled with it on reading, so both sides must
// use the same value.
constexpr quint16 kKey = 4711;

const QString kDone = QStringLiteral("بروزرسانی نرم افزار و پایگاه داده انجام شد، درحال بستن برنامه");

// Small table scripts of their own numbers, run through the schema runner.
QList<SchemaRunner::Script> fixtureScripts(const QString &secondBody)
{
    // Just the middle script varies. A broken body there shows at once that the script before it
    // stays applied and the one after it is not reached.
    return {{9001, QStringLiteral("9001_probe_a.sql"), QStringLiteral("CREATE TABLE UpgradeProbeA (ID INTEGER);")},
            {9002, QStringLiteral("9002_probe_b.sql"), secondBody},
            {9003, QStringLiteral("9003_probe_c.sql"), QStringLiteral("CREATE TABLE UpgradeProbeC (ID INTEGER);")}};
}

class DatabaseUpgradeRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app().UpDate4SP = company.folder() + QStringLiteral("Pzh/VardaAccUpDate-SP/");
        app().AppOptionFolder = company.folder() + QStringLiteral("AppOption/");
        // Opening a file for writing does not create its folder, so this has to come first.
        QDir().mkpath(app().AppOptionFolder);
        // An empty option file, there so that its removal by a complete upgrade can be checked.
        QFile ini(app().AppOptionFolder + QStringLiteral("DBVarda0001_Form101.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The date the object scripts are measured against: those marked 20261228 are newer and
        // run, those marked 20200101 are not.
        app().DBDetailsUpDate = QStringLiteral("20200101");
        tableScripts = fixtureScripts(QStringLiteral("CREATE TABLE UpgradeProbeB (ID INTEGER);"));
    }

    TAppDetail &app() { return company.pro().DetailsApp; }

    DatabaseUpgradeRun::View view()
    {
        DatabaseUpgradeRun::View v;
        v.status = [this](const QString &t) { statuses << t; };
        // Stages count from 1 and the array from 0, so stage 4 fills bars[3]. The stage must stay
        // within 1 to 4.
        v.bar = [this](int stage, int percent) { bars[stage - 1] = percent; };
        v.script = [](const QString &) {};
        v.result = [this](const QString &l) { results << l; };
        // Replaces the whole list, whereas errorLine below adds to it; the order of the two calls
        // decides what errors.first() is.
        v.errors = [this](const QStringList &l) { errors = l; };
        v.errorLine = [this](const QString &l) { errors << l; };
        v.started = [] {};
        v.released = [this](const QString &t) { released = t; };
        return v;
    }

    DatabaseUpgradeRun::Services services()
    {
        // Refers to the company's own database, so the callbacks that capture it stay valid after
        // this function returns, for as long as the fixture lives.
        Database &db = company.db();
        DatabaseUpgradeRun::Services s;
        // The result text is kept for the test alone. The run gets nothing back from this step.
        s.backUp = [this] {
            backupResult = DatabaseServices(company.pro())
                               .PRO_BackUpDB(QString(), QStringLiteral("BeforeUpDate"), QStringLiteral("DBVarda0001"),
                                             company.db(), false, true, true);
        };
        // Asks the database anew on each call and keeps the order of tableScripts. With 9001
        // recorded it answers 9002 and 9003. Since the list is read at call time, a test can
        // exchange the scripts between two runs of the same object.
        s.pendingScripts = [this, &db] {
            QList<SchemaRunner::Script> pending;
            const DataSet seen = db.query(QStringLiteral("SELECT Version FROM SchemaVersion"));
            QSet<int> done;
            for (const QVariantList &row : seen.allRows())
                done.insert(row.value(0).toInt());
            for (const SchemaRunner::Script &script : tableScripts)
                if (!done.contains(script.version))
                    pending << script;
            return pending;
        };
        s.applyScript = [&db](const SchemaRunner::Script &script) { CompanySchema::applyScript(db, script); };
        s.finishScripts = [&db](int ran) { CompanySchema::finishUpgrade(db, ran); };
        s.readObjectScript = [this](const QString &file) {
            QFile f(file);
            // An expectation and not an assertion, because a gtest assertion returns without a
            // value and this callback must return text.
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            return company.pro().PRO_DecStr(QString::fromUtf8(f.readAll()), kKey);
        };
        s.runObjectScript = [this, &db](const QString &text) {
            // Notes the status on show as the script starts, which tells the part it ran in. It is
            // noted before running, so a failing script counts too. At least one status must have
            // been shown by then.
            objectRuns << statuses.last();
            CompanySchema::runObjectScript(db, text);
        };
        s.recordRelease = [&db] { CompanySchema::recordRelease(db); };
        // The program and script stamps are fixed, but the database date is read back from
        // DBDetails, so a recorded release replaces the 20200101 from SetUp. With no release there
        // the date becomes empty.
        s.readStamps = [this, &db] {
            app().AppExeUpDate = app().SqlDataUpDate = QStringLiteral("20261228");
            app().DBDetailsUpDate = db.scalar(QStringLiteral("SELECT MAX(LastUpDate) FROM DBDetails")).toString();
        };
        s.followUp = [this] { ++followUps; };
        // No waiting, so the pauses of the run cost the tests no time.
        s.wait = [](int) {};
        s.showDownload = [this] { ++downloads; };
        // Counted, as really ending the program would end the test process.
        s.endProgram = [this] { ++ends; };
        s.log = [this](const std::exception *, const QString &) { ++logged; };
        return s;
    }

    // Object scripts of views over the probe table, scrambled as delivered.
    void deliverObjectScripts(int count, const QString &date)
    {
        QDir().mkpath(app().UpDate4SP);
        for (int i = 0; i < count; ++i) {
            // The marker in the first line carries the date the run checks. The view reads
            // UpgradeProbeA, which table script 9001 creates.
            const QString plain = QStringLiteral("/*@%1@*/\nCREATE VIEW UpgradeView%2 AS SELECT ID FROM UpgradeProbeA;")
                                      .arg(date)
                                      .arg(i);
            // Three digits with leading zeros, so script 1 is DBVarda001.sql and the names sort in
            // number order.
            QFile f(app().UpDate4SP + QStringLiteral("DBVarda%1.sql").arg(i, 3, 10, QLatin1Char('0')));
            // A failure here leaves this helper but not the test that called it.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(company.pro().PRO_EncStr(plain, kKey).toUtf8());
        }
    }

    bool tableExists(const char *name) { return company.db().tableExists(QString::fromLatin1(name)); }
    QString recordedRelease()
    {
        // MAX over no rows is null, which reads as an empty string: the tests take that as "no
        // release recorded".
        return company.db().scalar(QStringLiteral("SELECT MAX(LastUpDate) FROM DBDetails")).toString();
    }

    UpkeepCompany company;
    QList<SchemaRunner::Script> tableScripts;
    QStringList statuses, results, errors, objectRuns;
    QString released, backupResult;
    int bars[4] = {};
    int followUps = 0, downloads = 0, ends = 0, logged = 0;
};

TEST(DatabaseUpgradeParts, ThirdsOfTheObjectScripts)
{
    using Sizes = std::array<int, 3>;
    // The first two parts get a third of the count rounded down and the last takes the rest: 7 / 3
    // is 2, leaving 7 - 4 = 3. Below three scripts the first two parts are empty.
    EXPECT_EQ(DatabaseUpgradeRun::partSizes(7), (Sizes{2, 2, 3}));
    EXPECT_EQ(DatabaseUpgradeRun::partSizes(1), (Sizes{0, 0, 1}));
    EXPECT_EQ(DatabaseUpgradeRun::partSizes(2), (Sizes{0, 0, 2}));
    EXPECT_EQ(DatabaseUpgradeRun::partSizes(9), (Sizes{3, 3, 3}));
    EXPECT_EQ(DatabaseUpgradeRun::markerDate(QStringLiteral("/*@14031105@*/\nSELECT 1")), QStringLiteral("14031105"));
    EXPECT_EQ(DatabaseUpgradeRun::markerDate(QStringLiteral("SELECT 1")), QString());
}

// The table scripts the database has not seen run, each once; seven object
// scripts run two, two and three in the three parts; the option files go;
// the release is recorded and the program ends.
TEST_F(DatabaseUpgradeRunTest, ACompleteUpgradeRunsEveryStageAndEndsTheProgram)
{
    // Records 9001 as already run and creates the table the views read, so two table scripts
    // remain.
    SchemaRunner(company.db()).apply({tableScripts.first()});
    deliverObjectScripts(7, QStringLiteral("20261228"));
    DatabaseUpgradeRun run(app(), view(), services());
    run.run();

    // Compares the first two lines only, since the list may go on after the table scripts.
    EXPECT_EQ(results.mid(0, 2), (QStringList{QStringLiteral("9002_probe_b.sql"), QStringLiteral("9003_probe_c.sql")}));
    EXPECT_TRUE(tableExists("UpgradeProbeB") && tableExists("UpgradeProbeC"));
    ASSERT_EQ(objectRuns.size(), 7);
    // The table scripts are the first stage, so the three parts of the object scripts show the
    // texts of stages two, three and four.
    EXPECT_EQ(objectRuns.count(QStringLiteral("در حال بروز رسانی مرحله دوم ...")), 2);
    EXPECT_EQ(objectRuns.count(QStringLiteral("در حال بروز رسانی مرحله سوم ...")), 2);
    EXPECT_EQ(objectRuns.count(QStringLiteral("در حال بروز رسانی مرحله چهارم ...")), 3);
    for (int bar : bars)
        EXPECT_EQ(bar, 100);
    EXPECT_TRUE(QDir(app().AppOptionFolder).entryList({QStringLiteral("*.ini")}).isEmpty());
    EXPECT_EQ(recordedRelease(), CompanySchema::releaseStamp());
    EXPECT_EQ(statuses.last(), kDone);
    EXPECT_EQ(released, QStringLiteral("(بروز رسانی : 20261228)"));
    EXPECT_EQ(followUps, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(backupResult, DatabaseServices::kDoneText);
}

TEST_F(DatabaseUpgradeRunTest, OneOrTwoObjectScriptsAllRunInTheThirdPart)
{
    for (int count : {1, 2}) {
        SCOPED_TRACE(count);
        QDir(app().UpDate4SP).removeRecursively();
        deliverObjectScripts(count, QStringLiteral("20261228"));
        objectRuns.clear();
        // Both passes use one database. UpgradeView0 is left from the first, and creating it again
        // would fail.
        for (int i = 0; i < count; ++i)
            company.db().execDdl(QStringLiteral("DROP VIEW IF EXISTS UpgradeView%1").arg(i));
        DatabaseUpgradeRun(app(), view(), services()).run();
        EXPECT_EQ(objectRuns, QStringList(count, QStringLiteral("در حال بروز رسانی مرحله چهارم ...")));
        // The finished pass may have moved the date to the recorded release; putting it back keeps
        // the next delivery newer.
        app().DBDetailsUpDate = QStringLiteral("20200101");
    }
}

TEST_F(DatabaseUpgradeRunTest, ObjectScriptsNoNewerThanTheDatabaseStopBeforeAnyRuns)
{
    // The same date as the database's, so an equal date already counts as not newer.
    deliverObjectScripts(3, QStringLiteral("20200101"));
    DatabaseUpgradeRun run(app(), view(), services());
    run.run();
    EXPECT_TRUE(objectRuns.isEmpty());
    EXPECT_TRUE(statuses.last().startsWith(QStringLiteral("** فایل های بروزرسانی درست نیست")));
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(run.state(), DatabaseUpgradeRun::kIdle);
    EXPECT_EQ(recordedRelease(), QString());
    EXPECT_EQ(ends, 0);
}

TEST_F(DatabaseUpgradeRunTest, AFailedBackupBeforeTheUpgradeDoesNotStopIt)
{
    // A plain file where the path needs a folder: nothing can be created beneath it, whatever
    // rights the user has.
    QFile blocker(company.folder() + QStringLiteral("NotAFolder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    app().BackUp2Folder = blocker.fileName() + QStringLiteral("/BackUp/");
    app().AddressAutoCreateBackUp.clear();
    // No object scripts were delivered, and the run is still expected to finish.
    DatabaseUpgradeRun(app(), view(), services()).run();
    EXPECT_EQ(backupResult, DatabaseServices::kNotDoneText);
    EXPECT_EQ(statuses.last(), kDone);
    EXPECT_EQ(ends, 1);
}

// A script that fails leaves the ones before it applied and the release
// unrecorded; the rerun resumes at it and finishes.
TEST_F(DatabaseUpgradeRunTest, AFailingScriptLeavesTheLastGoodOneAndTheRerunFinishes)
{
    // The first statement is good and the second is not. UpgradeProbeB must be absent afterwards,
    // which shows that a script is applied whole or not at all. Had the table stayed, the rerun
    // would fail on creating it again.
    tableScripts = fixtureScripts(QStringLiteral("CREATE TABLE UpgradeProbeB (ID INTEGER);\nCREATE TABLE Broken ("));
    DatabaseUpgradeRun run(app(), view(), services());
    run.run();
    EXPECT_EQ(statuses.last(), QStringLiteral("103 - خطا در اجرای فایل های مرحله اول- از مرحله یک تکرار نمایید"));
    EXPECT_EQ(run.state(), DatabaseUpgradeRun::kIdle);
    EXPECT_TRUE(tableExists("UpgradeProbeA"));
    EXPECT_FALSE(tableExists("UpgradeProbeB"));
    EXPECT_FALSE(tableExists("UpgradeProbeC"));
    EXPECT_EQ(recordedRelease(), QString());
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(errors.first(), QStringLiteral("SqlDataUpDate => ") + app().SqlDataUpDate);
    // A table script runs again only through the upgrade, with its version row.
    EXPECT_EQ(run.lastObjectScript(), QString());

    tableScripts = fixtureScripts(QStringLiteral("CREATE TABLE UpgradeProbeB (ID INTEGER);"));
    // Emptied so that the comparison covers the second run alone; 9001 must not appear in it.
    results.clear();
    run.run();
    EXPECT_EQ(results, (QStringList{QStringLiteral("9002_probe_b.sql"), QStringLiteral("9003_probe_c.sql")}));
    EXPECT_TRUE(tableExists("UpgradeProbeB") && tableExists("UpgradeProbeC"));
    EXPECT_EQ(statuses.last(), kDone);
}

TEST_F(DatabaseUpgradeRunTest, AFailingObjectScriptStopsItsPartAndRecordsNoRelease)
{
    deliverObjectScripts(3, QStringLiteral("20261228"));
    // Overwrites the second of three scripts. Three split into 1, 1 and 1, so it is the one in the
    // second part, which is stage three and gives the 303 text. Its date marker stays new, so the
    // date check lets it through.
    QFile bad(app().UpDate4SP + QStringLiteral("DBVarda001.sql"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(company.pro().PRO_EncStr(QStringLiteral("/*@20261228@*/\nCREATE VIEW Broken AS SELECT FROM;"), kKey).toUtf8());
    // Closed before the run so that the whole text is on disk when it is read.
    bad.close();
    DatabaseUpgradeRun run(app(), view(), services());
    run.run();
    EXPECT_EQ(statuses.last(), QStringLiteral("303 - خطا در اجرای فایل های مرحله سوم-  از مرحله یک تکرار نمایید"));
    EXPECT_EQ(recordedRelease(), QString());
    EXPECT_EQ(ends, 0);
    // The script it stopped at is the one the developers can run again.
    EXPECT_TRUE(run.lastObjectScript().contains(QStringLiteral("CREATE VIEW Broken"))) << run.lastObjectScript().toStdString();
}

// After the upgrade, users whose backup folder is no full path get the
// current user's folder, with automatic and compressed backups on.
TEST_F(DatabaseUpgradeRunTest, TheFollowUpGivesEveryUserTheBackupFolderWhenOneHasNone)
{
    Database &db = company.db();
    db.exec(QStringLiteral("INSERT INTO TableK (WorkName, AdressAutoCreateBackUp) VALUES ('a', '/home/a/')"));
    db.exec(QStringLiteral("INSERT INTO TableK (WorkName, AdressAutoCreateBackUp) VALUES ('b', 'BackUp')"));
    // The apostrophe would break the statement if the procedure pasted the folder into its SQL
    // unescaped.
    const QString folder = QStringLiteral("/home/o'brien/BackUp/");
    company.connection().call(QStringLiteral("AU_TableK_AutoBackUpAfterUpDate"),
                              {{QStringLiteral("@AdressAutoBk"), folder}});
    const DataSet rows = db.query(QStringLiteral(
        "SELECT AdressAutoCreateBackUp, StrAutoCreateBackUp, StrCompressAutoCreateBackUp FROM TableK"));
    ASSERT_FALSE(rows.allRows().isEmpty());
    for (const QVariantList &row : rows.allRows()) {
        // Holds for user a as well, whose full path is replaced because user b has none.
        EXPECT_EQ(row.value(0).toString(), folder);
        EXPECT_EQ(row.value(1).toString(), QStringLiteral("11111"));
        EXPECT_EQ(row.value(2).toString(), QStringLiteral("11111"));
    }
    // Every folder now full: a second run with another folder changes nothing.
    company.connection().call(QStringLiteral("AU_TableK_AutoBackUpAfterUpDate"),
                              {{QStringLiteral("@AdressAutoBk"), QStringLiteral("/elsewhere/")}});
    // "/elsewhere/" sorts before "/home/", so a single changed row would become the minimum.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT MIN(AdressAutoCreateBackUp) FROM TableK")).toString(), folder);
}

} // namespace
