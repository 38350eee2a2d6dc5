#include "database/CompanySchema.h"
#include "database/engine/SqliteIntegrityCheck.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A file whose index was made to disagree with its table by rewriting the
// schema behind the engine's back, as a damaged backup may hold it; the
// engine's own single-threaded check is asked beside ours.
class SqliteIntegrityCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        db.open();
        db.execDdl(u"CREATE TABLE Probe (id INTEGER PRIMARY KEY, Code INTEGER, Other INTEGER, Name VARCHAR(20))"_s);
        db.execDdl(u"CREATE TABLE Fewer (id INTEGER PRIMARY KEY, Code INTEGER, Other INTEGER, Name VARCHAR(20))"_s);
        for (int i = 1; i <= 40; ++i)
            db.exec(u"INSERT INTO Probe (id, Code, Other, Name) VALUES (:i, :i, :o, :n)"_s,
                    {{u"i"_s, i}, {u"o"_s, 1000 - i}, {u"n"_s, i % 3 == 0 ? QVariant() : QVariant(u"ردیف %1"_s.arg(i))}});
        db.exec(u"INSERT INTO Fewer SELECT * FROM Probe WHERE id <= 30"_s);
    }

    // The index's entries stay; the schema says they are of another table
    // or of other columns.
    void rewriteIndex(const QString &index, const QString &table, const QString &sql)
    {
        db.execDdl(u"PRAGMA writable_schema = ON"_s);
        db.exec(u"UPDATE sqlite_master SET tbl_name = :t, sql = :s WHERE name = :i"_s,
                {{u"t"_s, table}, {u"s"_s, sql}, {u"i"_s, index}});
        db.execDdl(u"PRAGMA writable_schema = OFF"_s);
        db.close();
        db.open();
    }

    QString enginesVerdict() { return db.scalar(u"PRAGMA integrity_check"_s).toString(); }

    QTemporaryDir folder;
    Database db{ConnectionSettings::sqlite(folder.filePath(u"check.sqlite"_s))};
};

} // namespace

TEST_F(SqliteIntegrityCheckTest, ASoundCompanyFilePasses)
{
    CompanySchema::upgrade(db);
    db.execDdl(u"CREATE INDEX IX_Probe_CodeName ON Probe (Code, Name)"_s);
    db.execDdl(u"CREATE UNIQUE INDEX UX_Probe_Other ON Probe (Other)"_s);
    ASSERT_EQ(enginesVerdict(), u"ok"_s);
    EXPECT_EQ(SqliteIntegrityCheck::verdictOf(db), u"ok"_s);
}

// Each way an index can disagree with its table, on a plain index (checked
// on its own) and beside a unique one (the table left to the engine's
// pragma): entries of other values, fewer rows than entries, and a table
// whose index lost its rows.
TEST_F(SqliteIntegrityCheckTest, AnIndexThatDisagreesWithItsTableIsFound)
{
    const struct
    {
        const char *name;
        const char *index;
        const char *table;
        const char *claimed;
    } cases[] = {
        {"other values", "CREATE INDEX IX_Probe_Code ON Probe (Code, Name)", "Probe",
         "CREATE INDEX IX_Probe_Code ON Probe (Other, Name)"},
        {"more entries than rows", "CREATE INDEX IX_Probe_Code ON Probe (Code, Name)", "Fewer",
         "CREATE INDEX IX_Probe_Code ON Fewer (Code, Name)"},
        {"rows without entries", "CREATE INDEX IX_Probe_Code ON Fewer (Code, Name)", "Probe",
         "CREATE INDEX IX_Probe_Code ON Probe (Code, Name)"},
        {"beside a unique index", "CREATE INDEX IX_Probe_Code ON Fewer (Code)", "Probe",
         "CREATE INDEX IX_Probe_Code ON Probe (Code)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db.execDdl(u"DROP INDEX IF EXISTS IX_Probe_Code"_s);
        db.execDdl(u"DROP INDEX IF EXISTS UX_Probe_Other"_s);
        db.execDdl(QString::fromLatin1(c.index));
        if (QByteArray(c.name).startsWith("beside"))
            db.execDdl(u"CREATE UNIQUE INDEX UX_Probe_Other ON Probe (Other)"_s);
        ASSERT_EQ(SqliteIntegrityCheck::verdictOf(db), u"ok"_s);
        rewriteIndex(u"IX_Probe_Code"_s, QString::fromLatin1(c.table), QString::fromLatin1(c.claimed));
        ASSERT_NE(enginesVerdict(), u"ok"_s);
        const QString verdict = SqliteIntegrityCheck::verdictOf(db);
        EXPECT_NE(verdict, u"ok"_s);
        EXPECT_TRUE(verdict.contains(u"IX_Probe_Code"_s)) << verdict.toStdString();
        // Back to a sound file for the next case.
        db.execDdl(u"DROP INDEX IX_Probe_Code"_s);
    }
}
