/*
 * Checks that restoring a company from a backup file either replaces its rows completely or leaves
 * them untouched, with the connection open in both cases. The fixture writes a backup and then
 * changes the live table, so the list of IDs alone tells which of the two states a test is looking
 * at. The tests restore successfully, interrupt a restore through its hook, and offer files that
 * must be refused both by the check and by the restore itself.
 */
#include "database/CompanyEngineTest.h"
#include "database/engine/EngineBackup.h"
#include "database/engine/EngineRestore.h"
#include "platform/data/DbError.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class EngineRestoreTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        // The tests here use plain SQL only, so the procedure registry is left empty.
        if (!openCompany([](ProcedureRegistry &) {}))
            return;
        db().execDdl(QStringLiteral("CREATE TABLE RestoreProbe (ID INTEGER PRIMARY KEY, Name VARCHAR(20))"));
        for (int i = 1; i <= 3; ++i)
            insertRow(i);
        backup = folder.filePath(QStringLiteral("company.bak"));
        EngineBackup::write(db(), db().settings(), backup);
        // What the backup does not hold.
        insertRow(4);
        // The live table now holds 2,3,4 and the backup 1,2,3. A restore must therefore bring row
        // 1 back and also drop row 4; merging the two would give 1,2,3,4 and fail.
        db().exec(QStringLiteral("DELETE FROM RestoreProbe WHERE ID = 1"));
    }

    void insertRow(int id)
    {
        db().exec(QStringLiteral("INSERT INTO RestoreProbe (ID, Name) VALUES (:i, :n)"),
                  {{QStringLiteral("i"), id}, {QStringLiteral("n"), QStringLiteral("ردیف %1").arg(id)}});
    }

    // The order is fixed by the query, so the joined text can be compared as a whole, for example
    // "2,3,4".
    QString ids()
    {
        QStringList out;
        DataSet rows = db().query(QStringLiteral("SELECT ID FROM RestoreProbe ORDER BY ID"));
        for (rows.First(); !rows.Eof(); rows.Next())
            out << rows.FieldByName(QStringLiteral("ID")).AsString();
        return out.join(QLatin1Char(','));
    }

    // Holds the backup files of one test and deletes them when the fixture is destroyed.
    QTemporaryDir folder;
    QString backup;
};

TEST_P(EngineRestoreTest, ARestorePutsBackTheRowsOfTheBackupAndKeepsTheConnectionOpen)
{
    EXPECT_EQ(ids(), QStringLiteral("2,3,4"));
    EngineRestore(db()).restore(backup);
    ASSERT_TRUE(db().isOpen());
    EXPECT_EQ(ids(), QStringLiteral("1,2,3"));
    // The restored company takes writes again.
    insertRow(9);
    EXPECT_EQ(ids(), QStringLiteral("1,2,3,9"));
}

TEST_P(EngineRestoreTest, AFailureJustBeforeTheSwapLeavesTheCompanyAsItWasAndOpen)
{
    EngineRestore restore(db());
    // The hook's exception has to leave restore() as a DbError, after the live company is usable
    // again.
    restore.setBeforeSwap([] { throw DbError(QStringLiteral("injected")); });
    EXPECT_THROW(restore.restore(backup), DbError);
    ASSERT_TRUE(db().isOpen());
    EXPECT_EQ(ids(), QStringLiteral("2,3,4"));
    // Nothing of the attempt stays behind: a second restore goes through.
    EngineRestore(db()).restore(backup);
    EXPECT_EQ(ids(), QStringLiteral("1,2,3"));
}

// A file that is no backup of ours, cut short, or missing is refused by
// the check and by the restore, and the company stays.
TEST_P(EngineRestoreTest, ABrokenOrForeignFileIsRefusedAndChangesNothing)
{
    QFile whole(backup);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString cut = folder.filePath(QStringLiteral("cut.bak"));
    const QString text = folder.filePath(QStringLiteral("text.bak"));
    {
        // Both files live in this inner block so that they are flushed and closed before the loop
        // below reads them.
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.left(bytes.size() / 2));
        QFile t(text);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("not a backup");
    }
    for (const QString &file : {cut, text, folder.filePath(QStringLiteral("missing.bak"))}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_THROW(EngineRestore::inspect(db().settings(), file), DbError);
        EXPECT_THROW(EngineRestore(db()).restore(file), DbError);
        ASSERT_TRUE(db().isOpen());
        // Checked after each file, so a change made by one refused restore is not blamed on the
        // next.
        EXPECT_EQ(ids(), QStringLiteral("2,3,4"));
    }
}

TEST_P(EngineRestoreTest, TheCheckNamesTheBackupsKindAndVersionTable)
{
    const EngineRestore::Details details = EngineRestore::inspect(db().settings(), backup);
    EXPECT_GE(details.dataName.size(), 4);
    EXPECT_TRUE(details.logName.startsWith(QStringLiteral("SchemaVersion"))) << details.logName.toStdString();
    EXPECT_TRUE(EngineRestore::location(db().settings()).endsWith(QLatin1Char('/')));
}

// A backup of a database that is not one of our companies (no version
// table) is refused.
TEST_P(EngineRestoreTest, ABackupWithoutOurVersionTableIsRefused)
{
    // Dropped before the backup is written, so the file is intact and lacks only this table.
    db().execDdl(QStringLiteral("DROP TABLE SchemaVersion"));
    const QString foreign = folder.filePath(QStringLiteral("foreign.bak"));
    EngineBackup::write(db(), db().settings(), foreign);
    EXPECT_THROW(EngineRestore::inspect(db().settings(), foreign), DbError);
    EXPECT_THROW(EngineRestore(db()).restore(foreign), DbError);
    EXPECT_EQ(ids(), QStringLiteral("2,3,4"));
}

VARDA_ON_BOTH_ENGINES(EngineRestoreTest);

} // namespace
