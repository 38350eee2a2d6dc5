/*
 * Restores a company from a backup and checks both what the run reports and what the database
 * holds afterwards. The backup is written before probe 4 is added, so the probe list tells the two
 * states apart: "1,2,3" means the backup was brought back, "1,2,3,4" means the company was not
 * touched. Each test asks the company for its restore steps, hands them to a run with one path and
 * compares the outcome. Counters on the company show how often the later steps ran.
 */
#include "upkeep/UpkeepCompany.h"

#include "database/engine/BackupArchive.h"
#include "database/engine/EngineBackup.h"
#include "platform/data/DbError.h"
#include "upkeep/CompanyRestoreRun.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Compared letter for letter with the status of the run, so a change of wording there must be made
// here too.
const QString kDetailsFailed = QStringLiteral("خطا در بدست اوردن جزئیات فایل پشتیبان");

class CompanyRestoreRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        backup = company.folder() + QStringLiteral("BackUp/A.bak");
        EngineBackup::write(company.db(), company.db().settings(), backup);
        // Has to come after the write: a probe added earlier would be in the backup, and a restore
        // would look the same as no restore.
        company.addProbe(4);
    }

    // The backup zipped as the backup routine does it, the .bak gone.
    QString zipped(const QString &bak, const QString &archive)
    {
        BackupArchive::create(bak, archive);
        // With the .bak left in place a run could succeed without extracting anything.
        QFile::remove(bak);
        return archive;
    }

    UpkeepCompany company;
    QString backup;
};

TEST_F(CompanyRestoreRunTest, ABakFileIsRestoredAndTheUserReadAgain)
{
    // The two leading spaces check that the run accepts a path with blanks before it.
    const CompanyRestoreRun::Outcome outcome = CompanyRestoreRun(company.restoreSteps(true)).run(QStringLiteral("  ") + backup);
    EXPECT_TRUE(outcome.restored);
    EXPECT_EQ(outcome.status, CompanyRestoreRun::kDone);
    EXPECT_EQ(company.probeIds(), QStringLiteral("1,2,3"));
    EXPECT_EQ(company.reloads, 1);
}

// A.zip first loses a stale A.bak beside it, then gives up its own.
TEST_F(CompanyRestoreRunTest, AnArchiveReplacesAStaleBakBesideItAndIsRestored)
{
    const QString archive = zipped(backup, company.folder() + QStringLiteral("BackUp/A.zip"));
    // Sits at the very path the archive extracts to. Were it restored instead of the zipped
    // backup, the probes could not come back as "1,2,3".
    QFile stale(backup);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();

    const CompanyRestoreRun::Outcome outcome = CompanyRestoreRun(company.restoreSteps(true)).run(archive);
    EXPECT_EQ(outcome.status, CompanyRestoreRun::kDone);
    EXPECT_EQ(company.probeIds(), QStringLiteral("1,2,3"));
    // The extracted backup stays beside the archive.
    EXPECT_TRUE(QFileInfo::exists(backup));
}

// Every refusal shows its text, restores nothing and leaves the company as
// it was.
TEST_F(CompanyRestoreRunTest, RefusalsLeaveTheCompanyAsItWas)
{
    const QString folder = company.folder() + QStringLiteral("BackUp/");
    QFile::copy(backup, folder + QStringLiteral("B.bak"));
    QFile::copy(backup, folder + QStringLiteral("C.bak"));
    // The archive is named Other but holds B.bak. zipped() deletes the loose B.bak, so finding it
    // after the runs proves it came out of the archive.
    const QString otherEntry = zipped(folder + QStringLiteral("B.bak"), folder + QStringLiteral("Other.zip"));
    const QString upperZip = zipped(folder + QStringLiteral("C.bak"), folder + QStringLiteral("C.ZIP"));
    struct Case
    {
        const char *what;
        bool right;
        QString file;
        QString status;
    };
    // The first case uses a good backup, so its refusal can come from the right alone. The cases
    // share one company, which works because none may change it.
    const Case cases[] = {
        {"no restore right", false, backup, CompanyRestoreRun::kNoRight},
        {"an archive of another entry", true, otherEntry, CompanyRestoreRun::kNoBackup},
        {"no such file", true, folder + QStringLiteral("none.bak"), CompanyRestoreRun::kNoBackup},
        {"an archive named .ZIP is not extracted", true, upperZip, kDetailsFailed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const CompanyRestoreRun::Outcome outcome = CompanyRestoreRun(company.restoreSteps(c.right)).run(c.file);
        EXPECT_FALSE(outcome.restored);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(company.probeIds(), QStringLiteral("1,2,3,4"));
    }
    EXPECT_TRUE(company.restored.isEmpty());
    EXPECT_EQ(company.reloads, 0);
    // The entry of the other name was extracted and stays.
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("B.bak")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Other.bak")));
}

TEST_F(CompanyRestoreRunTest, AFailedRestoreSaysSoAndLeavesTheDatabaseOpen)
{
    CompanyRestoreRun::Steps steps = company.restoreSteps(true);
    // Replaces just the restore step; the others stay as the company supplies them.
    steps.restore = [](const QString &) { throw DbError(QStringLiteral("injected")); };
    const CompanyRestoreRun::Outcome outcome = CompanyRestoreRun(steps).run(backup);
    EXPECT_FALSE(outcome.restored);
    EXPECT_EQ(outcome.status, CompanyRestoreRun::kNotDone);
    EXPECT_EQ(company.logged, 1);
    // An assertion that ends the test, so the probes are not read from a closed database.
    ASSERT_TRUE(company.db().isOpen());
    EXPECT_EQ(company.probeIds(), QStringLiteral("1,2,3,4"));
}

} // namespace
