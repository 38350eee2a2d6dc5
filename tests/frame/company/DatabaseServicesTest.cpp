/*
 * Runs the backup, restore, drop and connection services against real databases, then checks the
 * archive extraction and file naming beneath them. For the service tests a fixture makes a fresh
 * company with three rows, fills the state records the services read, and replaces the boxes and
 * the clock, so that file names and answers are fixed in advance. Backups are judged by restoring
 * them and counting rows, not just by their presence. The archive and naming tests at the end need
 * no database and work on temporary folders or plain strings.
 */
#include "CompanyTestServer.h"
#include "RecordingPrompts.h"

#include "database/engine/BackupArchive.h"
#include "database/engine/BackupFileName.h"
#include "shared/DatabaseServices.h"
#include "shared/TForm_Pro.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureContext.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/QtPrinters.h"
#include "platform/data/EngineTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

#include <memory>

namespace {

const QString kDone = QStringLiteral("پشتیبان گیری انجام شد");

// The parameter is the engine name. Members are destroyed in reverse order of declaration, so pro
// and boxes, which the services work with, outlive them.
class DatabaseServicesTest : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        VARDA_REQUIRE_ENGINE(GetParam());
        place = std::make_unique<CompanyTestServer>(GetParam());
        id = place->freshId();
        // The services learn of the server and the backup folder through pro, so it is filled
        // before they are made.
        place->fillState(pro, id);
        place->server().createDatabase(catalog());
        db = place->server().openExisting(catalog());
        db->execDdl(QStringLiteral("CREATE TABLE Sample (ID INTEGER PRIMARY KEY, Name VARCHAR(20))"));
        // The count of three and the numbered names are what later tests compare with: a restored
        // backup must hold 3 rows, and row 2 must be named "ردیف 2".
        for (int i = 1; i <= 3; ++i)
            db->exec(QStringLiteral("INSERT INTO Sample (ID, Name) VALUES (:i, :n)"),
                     {{QStringLiteral("i"), i}, {QStringLiteral("n"), QStringLiteral("ردیف %1").arg(i)}});
        services = std::make_unique<DatabaseServices>(pro);
        services->prompts = boxes.prompts();
        // A fixed clock makes the backup's file name predictable, and puts two backups of one test
        // in the same minute.
        services->clock = [] { return QTime(14, 5); };
    }
    void TearDown() override
    {
        // The connection is closed before the place goes, because the place's destructor drops the
        // databases and PostgreSQL refuses to drop one that still has a connection.
        services.reset();
        db.reset();
        place.reset();
    }

    QString catalog() const { return CompanyTestServer::catalog(id); }
    // Date 1403/07/15 from fillState and the clock's 14:05 give, for id 1234,
    // AtBk_DBVarda1234_030715-1405.bak in the backup folder.
    QString expectedBak() const
    {
        return pro.DetailsApp.BackUp2Folder + QStringLiteral("AtBk_") + catalog() + QStringLiteral("_030715-1405.bak");
    }
    // The rows of a backup, read back by the engine's own tools.
    int restoredRows(const QString &bak)
    {
        // An SQLite backup is a database file itself, so it can be opened and counted where it
        // lies.
        if (GetParam() == QLatin1String("sqlite")) {
            Database copy(ConnectionSettings::sqlite(bak));
            copy.open();
            return copy.scalar(QStringLiteral("SELECT COUNT(*) FROM Sample")).toInt();
        }
        // PostgreSQL needs an empty database to restore into. Its id comes from freshId, so the
        // place drops it with the others and the source company stays untouched.
        const QString target = place->freshId();
        place->server().createDatabase(CompanyTestServer::catalog(target));
        const ConnectionSettings s = place->server().databaseSettings(CompanyTestServer::catalog(target));
        QProcess restore;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // pg_restore reads the password from its environment, so it does not stop to ask for one.
        env.insert(QStringLiteral("PGPASSWORD"), s.password);
        restore.setProcessEnvironment(env);
        restore.start(QStringLiteral("pg_restore"), {QStringLiteral("--no-owner"), QStringLiteral("-h"), s.host,
                                                      QStringLiteral("-p"), QString::number(s.port),
                                                      QStringLiteral("-U"), s.user, QStringLiteral("-d"),
                                                      s.databaseName, bak});
        // The wait has no time limit, since QProcess would otherwise give up after 30 seconds and
        // the exit code would be read too early.
        restore.waitForFinished(-1);
        EXPECT_EQ(restore.exitCode(), 0) << restore.readAllStandardError().toStdString();
        auto copy = place->server().openExisting(CompanyTestServer::catalog(target));
        return copy->scalar(QStringLiteral("SELECT COUNT(*) FROM Sample")).toInt();
    }

    TForm_Pro pro;
    RecordingPrompts boxes;
    std::unique_ptr<CompanyTestServer> place;
    QString id;
    std::unique_ptr<Database> db;
    std::unique_ptr<DatabaseServices> services;
};

TEST_P(DatabaseServicesTest, CompressedBackupIsOneBakInAZipThatRestores)
{
    // With an empty file name the service builds the name itself from the prefix, the catalog, the
    // date and the clock. The true argument asks for compression; the next test passes false there
    // and keeps the bare file.
    EXPECT_EQ(services->PRO_BackUpDB(QString(), QStringLiteral("AtBk"), catalog(), *db, false, true, false), kDone);
    EXPECT_EQ(pro.DetailsApp.AddressAutoCreateBackUp, pro.DetailsApp.BackUp2Folder);
    const QString zip = BackupFileName::zipOf(expectedBak());
    EXPECT_TRUE(QFileInfo::exists(zip));
    EXPECT_FALSE(QFileInfo::exists(expectedBak()));
    // The zip must be the only file left in the folder: neither the plain backup nor any working
    // file may remain beside it.
    EXPECT_EQ(QDir(pro.DetailsApp.BackUp2Folder).entryList(QDir::Files), QStringList{QFileInfo(zip).fileName()});

    // Extraction puts the backup back beside the archive under its own name, which is why
    // expectedBak() finds it again.
    ASSERT_TRUE(services->PRO_CompreesExtract(zip));
    EXPECT_EQ(restoredRows(expectedBak()), 3);
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join(QLatin1Char('\n')).toStdString();
}

TEST_P(DatabaseServicesTest, UncompressedBackupStaysAndAnOldOneIsOverwrittenOnlyOnYes)
{
    // A file name the user gave: an existing file is replaced only on yes.
    const QString given = expectedBak();
    EXPECT_EQ(services->PRO_BackUpDB(given, QStringLiteral("AtBk"), catalog(), *db, false, false, false), kDone);
    ASSERT_TRUE(QFileInfo::exists(given));
    const qint64 size = QFileInfo(given).size();

    db->exec(QStringLiteral("INSERT INTO Sample (ID, Name) VALUES (4, 'four')"));
    // A refusal gives an empty result instead of the done text. Size and row count together show
    // that the old file was not touched: it still holds 3 rows though the table now has 4.
    boxes.answer = mrNo;
    EXPECT_EQ(services->PRO_BackUpDB(given, QStringLiteral("AtBk"), catalog(), *db, false, false, false), QString());
    // One question in all: the first backup found no file in its way and asked nothing.
    EXPECT_EQ(boxes.questions.size(), 1);
    EXPECT_EQ(QFileInfo(given).size(), size);
    EXPECT_EQ(restoredRows(given), 3);

    // Consent arrives as mrOk, and only then does the file take in the fourth row.
    boxes.answer = mrOk;
    EXPECT_EQ(services->PRO_BackUpDB(given, QStringLiteral("AtBk"), catalog(), *db, false, false, false), kDone);
    EXPECT_EQ(restoredRows(given), 4);
}

// Two exits within one minute: the second backup takes a counter and both
// restore whole, the first with what it held then.
TEST_P(DatabaseServicesTest, TwoExitBackupsInOneMinuteAreKeptApart)
{
    services->backUpOnExit(*db);
    db->exec(QStringLiteral("INSERT INTO Sample (ID, Name) VALUES (4, 'four')"));
    services->backUpOnExit(*db);

    const QString first = BackupFileName::zipOf(expectedBak());
    QString secondBak = expectedBak();
    secondBak.replace(QStringLiteral("-1405.bak"), QStringLiteral("-1405_2.bak"));
    const QString second = BackupFileName::zipOf(secondBak);
    // Sorted by name, the plain file comes first because "." stands before "_", so ...-1405.zip
    // precedes ...-1405_2.zip. The plain backups must be gone by now.
    EXPECT_EQ(QDir(pro.DetailsApp.BackUp2Folder).entryList(QDir::Files, QDir::Name),
              (QStringList{QFileInfo(first).fileName(), QFileInfo(second).fileName()}));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes.questions.isEmpty());

    ASSERT_TRUE(services->PRO_CompreesExtract(first));
    EXPECT_EQ(restoredRows(expectedBak()), 3);
    ASSERT_TRUE(services->PRO_CompreesExtract(second));
    EXPECT_EQ(restoredRows(secondBak), 4);
}

// The exit backup tells the user when it was not made, and why: on
// PostgreSQL without pg_dump, on SQLite with a backup folder that cannot be.
TEST_P(DatabaseServicesTest, AnExitBackupThatFailsIsShownWithItsReason)
{
    QString reason;
    if (GetParam() == QLatin1String("postgres")) {
        qputenv("VARDA_PG_DUMP", QByteArray("/no/such/folder/pg_dump"));
        reason = QStringLiteral("pg_dump");
    } else {
        // A plain file stands where a parent folder would be needed, so the backup folder cannot
        // be created, whatever rights the test runs with.
        QFile blocker(place->folder() + QStringLiteral("NotAFolder"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        pro.DetailsApp.BackUp2Folder = blocker.fileName() + QStringLiteral("/BackUp/");
    }
    services->backUpOnExit(*db);
    // The variable belongs to the whole process. It is cleared before the first ASSERT, which
    // could leave the test early and make later backups fail as well.
    qunsetenv("VARDA_PG_DUMP");

    // This has to be an ASSERT, because first() must not be called on an empty list.
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages.first().startsWith(QStringLiteral("پشتیبان گیری انجام نشد\r")))
        << boxes.messages.first().toStdString();
    EXPECT_TRUE(boxes.messages.first().contains(reason));
    EXPECT_EQ(services->lastFailure().isEmpty(), false);
    EXPECT_EQ(boxes.errors, QStringList{QStringLiteral("Can Not Create BackUp Files")});
}

TEST_P(DatabaseServicesTest, DropAnswersTheResultCodes)
{
    // The fixture's own connection would stand in the way of the drop.
    db.reset();
    EXPECT_EQ(services->PRO_Drop1DataBase(catalog()), DatabaseServices::DropDone);
    EXPECT_FALSE(place->server().databaseExists(catalog()));
    EXPECT_EQ(services->PRO_Drop1DataBase(catalog()), DatabaseServices::DropNoSuchDatabase);
    // A name that is no plain catalog name gets its own code, distinct from that of a well-formed
    // name with no database behind it.
    EXPECT_EQ(services->PRO_Drop1DataBase(QStringLiteral("DBVarda1; DROP")), DatabaseServices::DropLookupFailed);

    // Each engine gets a server that cannot be reached: for SQLite a data folder under /proc,
    // where none can be made, and for PostgreSQL a local port with no server expected on it.
    const DatabaseServer nowhere = GetParam() == QLatin1String("sqlite")
        ? DatabaseServer(QString(), QStringLiteral("."), QString(), QString(), QStringLiteral("/proc/no-such/"))
        : DatabaseServer(QString(), QStringLiteral("127.0.0.1:1"), QStringLiteral("x"), QString(), QString(), 2);
    EXPECT_EQ(services->dropOn(nowhere, catalog()), DatabaseServices::DropNoServer);
    EXPECT_EQ(boxes.boxedErrors, 2);
}

TEST_P(DatabaseServicesTest, ConnectionTestOpensOnlyExistingCompanies)
{
    EXPECT_TRUE(services->PRO_TS4Connection2DB(catalog()));
    const QString missing = CompanyTestServer::catalog(place->freshId());
    EXPECT_FALSE(services->PRO_TS4Connection2DB(missing));
    EXPECT_FALSE(place->server().databaseExists(missing));   // a test never makes one
}

// The auxiliary data set runs its procedure in the database the last
// connection test named, and only there.
TEST_P(DatabaseServicesTest, AuxiliaryDataSetRunsWhereTheLastTestPointed)
{
    ProcedureRegistry registry;
    // With @FromId = 2 the condition ID >= 2 leaves rows 2 and 3, hence the record count of 2 and
    // "ردیف 2" as the first name below.
    registry.add(QStringLiteral("AV_SampleNames"), {QStringLiteral("@FromId")}, [](ProcedureContext &c) {
        return c.db().query(QStringLiteral("SELECT Name FROM Sample WHERE ID >= :f ORDER BY ID"),
                            {{QStringLiteral("f"), c.integer(QStringLiteral("@FromId"))}});
    });
    pro.Connection4_LocalWork.setRegistry(&registry);
    DataSet &aux = pro.DataSet_TS_Db;
    aux.setProcedure(QStringLiteral("AV_SampleNames"));
    aux.Parameters().set(QStringLiteral("@FromId"), 2);
    EXPECT_EQ(aux.lockType(), DataSet::LockType::ReadOnly);
    EXPECT_THROW(aux.Open(), DbError);   // pointed nowhere yet

    ASSERT_TRUE(services->PRO_TS4Connection2DB(catalog()));
    aux.Open();
    ASSERT_EQ(aux.RecordCount(), 2);
    EXPECT_EQ(aux.FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("ردیف 2"));
    aux.Close();

    const QString missing = CompanyTestServer::catalog(place->freshId());
    EXPECT_FALSE(services->PRO_TS4Connection2DB(missing));
    // Even a failed test moves the connection to the name it was given. Opening the data set must
    // then fail rather than quietly read the company tested before, and must not create the
    // missing one.
    EXPECT_EQ(pro.Connection4_LocalWork.database(), missing);
    EXPECT_ANY_THROW(aux.Open());
    EXPECT_FALSE(place->server().databaseExists(missing));
}

VARDA_ON_BOTH_ENGINES(DatabaseServicesTest);

// ---------------------------------------------------------------- archives

void writeZip(const QString &path, const QList<QByteArray> &entries)
{
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const QByteArray &name : entries) {
        // libzip does not copy the buffer and reads it only in zip_close, so it must live past the
        // loop body: hence static. The final 0 keeps libzip from freeing it, and the - 1 drops the
        // closing null byte.
        static const char body[] = "data";
        zip_source_t *src = zip_source_buffer(z, body, sizeof body - 1, 0);
        ASSERT_GE(zip_file_add(z, name.constData(), src, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

TEST(BackupArchiveExtract, TakesOnlyOneBareBackupEntry)
{
    // Refused are paths of any kind, another extension, a second entry and a name with nothing
    // before the extension.
    const QList<QList<QByteArray>> refused = {
        {"../evil.bak"}, {"/tmp/abs.bak"}, {"sub/x.bak"}, {"C:\\x.bak"}, {"x.txt"}, {"a.bak", "b.bak"}, {".bak"}};
    for (const QList<QByteArray> &entries : refused) {
        QTemporaryDir dir;
        // The archive lies one folder down so that "../evil.bak", if it were written, would land
        // in dir itself, where the last check of the loop looks.
        const QString zip = dir.filePath(QStringLiteral("in/a.zip"));
        QDir().mkpath(dir.filePath(QStringLiteral("in")));
        writeZip(zip, entries);
        EXPECT_THROW(BackupArchive::extract(zip), BackupArchive::Error) << entries.value(0).toStdString();
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("in"))).entryList(QDir::Files), QStringList{QStringLiteral("a.zip")});
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }
    QTemporaryDir dir;
    writeZip(dir.filePath(QStringLiteral("ok.zip")), {"نسخه.bak"});
    EXPECT_EQ(BackupArchive::extract(dir.filePath(QStringLiteral("ok.zip"))), dir.filePath(QStringLiteral("نسخه.bak")));
}

TEST(BackupArchiveExtract, AnExistingBackupBesideTheArchiveIsNeverReplaced)
{
    QTemporaryDir dir;
    writeZip(dir.filePath(QStringLiteral("ok.zip")), {"x.bak"});
    // With x.bak and x-2.bak both taken, the extracted file must become x-3.bak. The old files
    // hold "old" and the archive "data", so the contents tell which file was written.
    for (const char *name : {"x.bak", "x-2.bak"}) {
        QFile old(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    EXPECT_EQ(BackupArchive::extract(dir.filePath(QStringLiteral("ok.zip"))), dir.filePath(QStringLiteral("x-3.bak")));
    for (const char *name : {"x.bak", "x-2.bak"}) {
        QFile old(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("old")) << name;
    }
    QFile extracted(dir.filePath(QStringLiteral("x-3.bak")));
    ASSERT_TRUE(extracted.open(QIODevice::ReadOnly));
    EXPECT_EQ(extracted.readAll(), QByteArray("data"));
    // No partly written file may be left once the extraction has succeeded.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());
}

TEST(BackupFileNameTest, FollowsThePattern)
{
    EXPECT_EQ(BackupFileName::build(QStringLiteral("/b/"), QStringLiteral("AtBk"), QStringLiteral("DBVarda3"),
                                    QStringLiteral("1403/07/15"), QTime(14, 5)),
              QStringLiteral("/b/AtBk_DBVarda3_030715-1405.bak"));
    // Unreadable input still yields a part of the usual length: 000101 for a date, and 0101 for
    // the invalid time that QTime() stands for.
    EXPECT_EQ(BackupFileName::datePart(QStringLiteral("garbage")), QStringLiteral("000101"));
    EXPECT_EQ(BackupFileName::timePart(QTime()), QStringLiteral("0101"));
    EXPECT_EQ(BackupFileName::zipOf(QStringLiteral("/b/x.bak")), QStringLiteral("/b/x.zip"));
}

} // namespace
