/*
 * Tests the backup and restore form on a real company database, with files written to its backup
 * folder. The dialogs are replaced by a prepared answer, and ending the program by a counter,
 * while backing up and restoring do their real work. A click therefore runs from the chosen path
 * to files on disk, and the tests compare the folder, the status labels and the company's rows.
 */
#include "upkeep/UpkeepCompany.h"

#include "shared/DatabaseServices.h"
#include "upkeep/TForm_Work.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class TForm_WorkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TForm_Work::Services s;
        // Keeps the proposed name for checking and returns the prepared answer; an empty answer is
        // a cancelled dialog.
        s.chooseBackupFile = [this](QWidget *, const QString &proposed) {
            proposedNames << proposed;
            return answer;
        };
        s.chooseRestoreFile = [this](QWidget *, const QString &) { return answer; };
        s.mayBackUp = [] { return true; };
        // Calls the real backup, with the form's compress choice passed through.
        s.backUp = [this](const QString &address, bool compress) {
            return DatabaseServices(company.pro())
                .PRO_BackUpDB(address, QString(), QStringLiteral("DBVarda0001"), company.db(), false, compress, false);
        };
        s.restore = company.restoreSteps(true);
        // Counted instead of carried out, as quitting would end the test run.
        s.endProgram = [this] { ++ends; };
        // The main form is handed over so that the restore can switch it off.
        form = std::make_unique<TForm_Work>(company.pro(), s, &mainForm);
        form->show();
    }

    template<typename T>
    T *child(const char *name)
    {
        T *w = form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char *name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    QString text(const char *name) { return child<QLabel>(name)->text(); }
    // Only files, sorted by name as QDir does by default, so lists can be compared directly.
    QStringList backups() { return QDir(company.folder() + QStringLiteral("BackUp")).entryList(QDir::Files); }

    UpkeepCompany company;
    QWidget mainForm;
    std::unique_ptr<TForm_Work> form;
    QString answer;
    QStringList proposedNames;
    int ends = 0;
};

TEST_F(TForm_WorkTest, ABackupWithoutAFileAsksForOneAndCancellingWritesNothing)
{
    click("BitBtn2");
    ASSERT_EQ(proposedNames.size(), 1);
    // The beginning and the ending are checked; the part after the last dash is left open.
    EXPECT_TRUE(proposedNames.first().startsWith(company.folder() + QStringLiteral("BackUp/MnBk_DBVarda0001_030715-")))
        << proposedNames.first().toStdString();
    EXPECT_TRUE(proposedNames.first().endsWith(QStringLiteral(".bak")));
    // The status label keeps its starting dash, as no backup ran.
    EXPECT_EQ(text("Label11"), QStringLiteral("-"));
    EXPECT_TRUE(backups().isEmpty());
}

TEST_F(TForm_WorkTest, AChosenNameGetsItsBakAndTheCompressBoxDecidesWhatStays)
{
    const QString folder = company.folder() + QStringLiteral("BackUp/");
    struct Case
    {
        const char *chosen;
        bool compress;
        QString edit;
        QStringList files;
    };
    // The ending is compared by exact case: x.BAK does not count as ending in .bak and becomes
    // x.BAK.bak, while y.bak stays. Compressing leaves y.zip and no y.bak; the file of the first
    // case is still there, so the second list has two names.
    const Case cases[] = {
        {"x.BAK", false, folder + QStringLiteral("x.BAK.bak"), {QStringLiteral("x.BAK.bak")}},
        {"y.bak", true, folder + QStringLiteral("y.bak"), {QStringLiteral("x.BAK.bak"), QStringLiteral("y.zip")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        answer = folder + QLatin1String(c.chosen);
        // With the field empty the form asks for a file again; otherwise it would hold the first
        // case's path.
        child<QLineEdit>("Edit1")->clear();
        child<QCheckBox>("RzCheck_CompressBak")->setChecked(c.compress);
        click("BitBtn2");
        // The field shows the .bak path even where only the archive remains on disk.
        EXPECT_EQ(child<QLineEdit>("Edit1")->text(), c.edit);
        EXPECT_EQ(text("Label11"), DatabaseServices::kDoneText);
        EXPECT_EQ(backups(), c.files);
    }
}

// Backing up, changing the company and restoring the archive brings the
// rows back; the form then waits to end the program, the main form off.
TEST_F(TForm_WorkTest, ARestoreOfTheFormsOwnBackupEndsTheProgram)
{
    answer = company.folder() + QStringLiteral("BackUp/round.bak");
    click("BitBtn2");
    // The compress box was not touched, so an archive alone is the form's starting behaviour.
    ASSERT_EQ(backups(), QStringList{QStringLiteral("round.zip")});
    // Added after the backup, so this row must be gone once the old state is back: 1,2,3 without
    // 4.
    company.addProbe(4);

    answer = company.folder() + QStringLiteral("BackUp/round.zip");
    click("BitBtn3");
    EXPECT_EQ(text("Label22"), CompanyRestoreRun::kDone);
    EXPECT_EQ(company.probeIds(), QStringLiteral("1,2,3"));
    // Once, not repeatedly; the counter would show a second call.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(mainForm.isEnabled());
    EXPECT_FALSE(form->isEnabled());
}

} // namespace
