/*
 * Runs the creation of a company from a filled-in request to a seeded database and an entry in the
 * company list, and checks what is left behind when a run is refused or breaks off. The fixture
 * joins the creator to a test server, a database connection and the list files, and catches its
 * messages, results and progress through prompts and hooks. After a run the tests open the new
 * database on their own and read the list again from disk. Most cases run on both engines; those
 * that look at database files run on the embedded one alone.
 */
#include "CompanyTestServer.h"
#include "RecordingPrompts.h"

#include "database/DatabaseProcedures.h"
#include "frame/company/CompanyCreator.h"
#include "frame/company/CompanyFormFiles.h"
#include "database/engine/CompanyId.h"
#include "shared/InstallationSettings.h"
#include "platform/security/SecretBox.h"
#include "shared/TForm_Pro.h"
#include "hub/TForm_1Con.h"
#include "platform/data/EngineTest.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The parameter is the name of the engine, such as "sqlite".
class CompanyCreatorTest : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        VARDA_REQUIRE_ENGINE(GetParam());
        place = std::make_unique<CompanyTestServer>(GetParam());
        place->fillState(pro, QString());
        registerDatabaseProcedures(registry);
        con = std::make_unique<TForm_1Con>(registry);
        box = std::make_unique<SecretBox>(place->folder() + QStringLiteral("Installation.key"));
        files = std::make_unique<CompanyFormFiles>(place->folder(), *box,
                                                   [this](const std::exception *, const QString &e, const QString &) {
                                                       // Errors from the list files are only collected, so
                                                       // a test can print them when a run fails.
                                                       boxes.errors << e;
                                                   });
        creator = std::make_unique<CompanyCreator>(pro, *con, *files, installation);
        creator->prompts = boxes.prompts();
        // The pauses between steps are replaced by nothing, so a run does not wait.
        creator->hooks.wait = [](int) {};
        creator->hooks.result = [this](const QString &text) { results << text; };
        // The bar number is used as an index into bars, so it has to lie between 0 and 5.
        creator->hooks.bar = [this](int bar, int percent) { bars[bar] = percent; };
        // The list starts as it does with no company yet: a single placeholder row, which the
        // first company replaces.
        list.appendPlaceholder(installation.NewRowLogin, installation.NewRowPassword);
        listPath = place->folder() + QStringLiteral("CompSetting.cnf");
    }
    // The order goes from user to used: the creator works on con, and con may still be connected
    // to the server behind place. TearDown also runs after a SetUp that stopped early, when
    // resetting an empty pointer does nothing.
    void TearDown() override
    {
        creator.reset();
        con.reset();
        place.reset();
    }

    // A complete and valid request; tests spoil single fields of it. The blanks around the name
    // are there on purpose, to show that the run trims them.
    CompanyCreationRequest request(const QString &id)
    {
        CompanyCreationRequest r;
        r.name = QStringLiteral("  شرکت نمونه ");
        r.id = id;
        r.server = place->serverText();
        r.user = place->user();
        r.password = place->password();
        r.startDate = QStringLiteral("1403/01/01");
        r.finishDate = QStringLiteral("1403/12/29");
        r.tafsiliIndex = 1;
        r.providerIndex = 2;
        return r;
    }
    // Opens the company's database apart from the creator's connection, so the tests see what was
    // really stored.
    std::unique_ptr<Database> open(const QString &id)
    {
        return place->server().openExisting(CompanyTestServer::catalog(id));
    }

    TForm_Pro pro;
    RecordingPrompts boxes;
    ProcedureRegistry registry;
    InstallationSettings installation;
    std::unique_ptr<CompanyTestServer> place;
    std::unique_ptr<TForm_1Con> con;
    std::unique_ptr<SecretBox> box;
    std::unique_ptr<CompanyFormFiles> files;
    std::unique_ptr<CompanyCreator> creator;
    CompanyList list;
    QString listPath;
    QStringList results;
    // Starts at zero, so a bar that is never reported fails the check for 100.
    int bars[6] = {};
};

TEST_P(CompanyCreatorTest, CreatesASeededCompanyAndListsIt)
{
    const QString id = place->freshId();
    CompanyCreationRequest r = request(id);
    // The request is passed by reference and tidied by the run, which is why r.name is compared
    // without its blanks further down.
    ASSERT_TRUE(creator->run(r, list, listPath)) << results.join(QLatin1Char('\n')).toStdString()
                                                 << boxes.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(results.last(), QStringLiteral("1000 - شرکت ساخته شده"));
    EXPECT_EQ(r.name, QStringLiteral("شرکت نمونه"));
    EXPECT_EQ(creator->Lv4CrDB(), CompanyCreator::Stage::Complete);
    for (int percent : bars)
        EXPECT_EQ(percent, 100);

    auto db = open(id);
    const DataSet employer = db->query(QStringLiteral("SELECT Name, Ts4UseTafsili, Ts4NewCodeAcc FROM Employer"));
    ASSERT_EQ(employer.RecordCount(), 1);
    EXPECT_EQ(employer.value(QStringLiteral("Name")).toString(), QStringLiteral("شرکت نمونه"));
    EXPECT_EQ(employer.value(QStringLiteral("Ts4UseTafsili")).toInt(), 11);
    const DataSet years = db->query(QStringLiteral("SELECT id, YearsID, StartD, FinishD FROM YearsTb"));
    ASSERT_EQ(years.RecordCount(), 1);
    EXPECT_EQ(years.value(QStringLiteral("YearsID")).toInt(), 1);
    EXPECT_EQ(years.value(QStringLiteral("FinishD")).toString(), QStringLiteral("1403/12/29"));
    const DataSet user = db->query(QStringLiteral("SELECT ID, WorkName, WorkPass FROM TableK"));
    ASSERT_EQ(user.RecordCount(), 1);
    EXPECT_EQ(user.value(QStringLiteral("ID")).toInt(), 1);
    EXPECT_EQ(user.value(QStringLiteral("WorkName")).toString(), QStringLiteral("مدیر"));
    // The first user's password must not be stored as it was typed.
    EXPECT_NE(user.value(QStringLiteral("WorkPass")).toString(), installation.FirstUserPassword);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM YearsUser WHERE UserID = 1 AND WorkAble = 1")).toInt(), 1);

    // The placeholder gave way to the company, in memory and in the file.
    ASSERT_EQ(list.RecordCount(), 1);
    EXPECT_EQ(list.text(0, QStringLiteral("CompID")), id);
    // Loading the file again also shows that the login password survives the way to disk and back.
    const auto saved = files->loadList(listPath);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->list.text(0, QStringLiteral("CompUserPass")), place->password());

    // A second company is appended.
    const QString second = place->freshId();
    CompanyCreationRequest r2 = request(second);
    ASSERT_TRUE(creator->run(r2, list, listPath));
    // With the placeholder gone, the second company makes two rows instead of taking the place of
    // the first.
    EXPECT_EQ(list.RecordCount(), 2);
}

// The first user's first invoice of every kind can be dated, name its
// counterparty, count in both units, be posted and settled; the new company
// has no store yet, so none is preset.
TEST_P(CompanyCreatorTest, TheFirstUserStartsWithInvoicesThatAreDatedPostedAndSettled)
{
    const QString id = place->freshId();
    CompanyCreationRequest r = request(id);
    ASSERT_TRUE(creator->run(r, list, listPath)) << results.join(QLatin1Char('\n')).toStdString();
    auto db = open(id);
    // Each of these kinds has a settings row of its own for the user, and exactly one.
    for (const int kind : {6, 7, 15, 16, 62, 72, 63, 73}) {
        SCOPED_TRACE(kind);
        const DataSet row = db->query(QStringLiteral("SELECT ChangeDate, SaveDoc4Work, ShowPayment, EditFeeUnit01, "
                                                     "ShowShakhesNameAcc, ShowUnit02, ShowDefaultStoreKeyNum, "
                                                     "DefaultStoreKeyNum, ShowSeller FROM SettingWorkStuff "
                                                     "WHERE IdUser = 1 AND ID_Input = :kind"),
                                      {{QStringLiteral("kind"), kind}});
        ASSERT_EQ(row.RecordCount(), 1);
        // A setting that is switched on holds 11, not 1.
        for (const char *on : {"ChangeDate", "SaveDoc4Work", "ShowPayment", "EditFeeUnit01", "ShowShakhesNameAcc",
                               "ShowUnit02", "ShowDefaultStoreKeyNum"})
            EXPECT_EQ(row.value(QString::fromLatin1(on)).toInt(), 11) << on;
        // The store field is shown, yet its number is 0 because there is no store to choose.
        EXPECT_EQ(row.value(QStringLiteral("DefaultStoreKeyNum")).toInt(), 0);
        EXPECT_EQ(row.value(QStringLiteral("ShowSeller")).toInt(), 0);
    }
}

TEST_P(CompanyCreatorTest, FailureMidwayLeavesNoDatabaseAndNoListRow)
{
    const QString id = place->freshId();
    listPath = place->folder();   // a folder: the list cannot be written
    CompanyCreationRequest r = request(id);
    EXPECT_FALSE(creator->run(r, list, listPath));
    EXPECT_EQ(results.last(), QStringLiteral("601 - خطا در بروزرسانی فایل ساختار شرکت ها"));
    // The run breaks off at the writing of the list, so what it made before has to be taken back:
    // the database is gone, the placeholder is still the only row and the connection is closed.
    // The failure is told as a result line, not in a message box.
    EXPECT_FALSE(place->server().databaseExists(CompanyTestServer::catalog(id)));
    EXPECT_TRUE(list.holdsOnlyPlaceholder());
    EXPECT_EQ(boxes.boxedErrors, 0);
    EXPECT_FALSE(con->Connection_Sql.Connected());
}

TEST_P(CompanyCreatorTest, AnExistingDatabaseIsNeitherRebuiltNorDropped)
{
    const QString id = place->freshId();
    // The database is made by the test, not by the run. Cleaning up after the failure must tell
    // the two apart and drop only what the run itself created.
    place->server().createDatabase(CompanyTestServer::catalog(id));
    CompanyCreationRequest r = request(id);
    EXPECT_FALSE(creator->run(r, list, listPath));
    EXPECT_EQ(results.last(), QStringLiteral("خطا: 10301 - پایگاه داده ای با این شناسه وجود دارد"));
    EXPECT_TRUE(place->server().databaseExists(CompanyTestServer::catalog(id)));
    EXPECT_TRUE(list.holdsOnlyPlaceholder());
}

VARDA_ON_BOTH_ENGINES(CompanyCreatorTest);

// Adds nothing to the fixture; a separate type is needed so that its tests can be instantiated for
// the embedded engine alone, since they look for files in the data folder.
class EmbeddedCompanyCreatorTest : public CompanyCreatorTest
{
};

TEST_P(EmbeddedCompanyCreatorTest, ShortIdIsPaddedAndLeftoversStopTheRun)
{
    CompanyCreationRequest r = request(QStringLiteral("7"));
    ASSERT_TRUE(creator->run(r, list, listPath));
    // The padded ID is written back into the request, and the same four digits name the file and
    // the list row: "7" becomes "0007" and DBVarda0007.sqlite.
    EXPECT_EQ(r.id, QStringLiteral("0007"));
    EXPECT_TRUE(QFile::exists(place->dataFolder() + QStringLiteral("DBVarda0007.sqlite")));
    EXPECT_EQ(list.text(0, QStringLiteral("CompID")), QStringLiteral("0007"));

    // Only a side file of company 0008 exists, not the database itself. That is enough to stop the
    // run, because SQLite could take an old write-ahead log for part of a new database of the same
    // name.
    QFile leftover(place->dataFolder() + QStringLiteral("DBVarda0008.sqlite-wal"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    CompanyCreationRequest r8 = request(QStringLiteral("8"));
    EXPECT_FALSE(creator->run(r8, list, listPath));
    EXPECT_EQ(results.last(), QStringLiteral("105 - فایل های پایگاه داده با این شناسه وجود دارد"));
    EXPECT_FALSE(QFile::exists(place->dataFolder() + QStringLiteral("DBVarda0008.sqlite")));
}

TEST_P(EmbeddedCompanyCreatorTest, IncompleteInputIsRefusedBeforeAnythingIsMade)
{
    struct Case
    {
        // Breaks one field of an otherwise valid request, so the result can only come from that
        // field.
        std::function<void(CompanyCreationRequest &)> spoil;
        const char *result;
    };
    // Names and IDs made of blanks count as missing, and a line break inside an ID is refused like
    // a letter. The dates fail by the Persian calendar: the seventh month has 30 days, so
    // 1403/07/31 does not exist, and neither does a thirteenth month.
    const Case cases[] = {
        {[](CompanyCreationRequest &r) { r.name = QStringLiteral("   "); }, "همه موارد را به درستی وارد نمایید -511"},
        {[](CompanyCreationRequest &r) { r.id = QStringLiteral("12a"); }, "همه موارد را به درستی وارد نمایید -511"},
        {[](CompanyCreationRequest &r) { r.id.clear(); }, "همه موارد را به درستی وارد نمایید -511"},
        {[](CompanyCreationRequest &r) { r.id = QStringLiteral(" \t  "); }, "همه موارد را به درستی وارد نمایید -511"},
        {[](CompanyCreationRequest &r) { r.id = QStringLiteral("00\n01"); }, "همه موارد را به درستی وارد نمایید -511"},
        {[](CompanyCreationRequest &r) { r.password.clear(); }, "همه موارد را به درستی وارد نمایید -511"},
        {[](CompanyCreationRequest &r) { r.startDate = QStringLiteral("1403/07/31"); },
         "تاریخ های دوره مالی نادرست است -512"},
        {[](CompanyCreationRequest &r) { r.finishDate = QStringLiteral("1403/13/01"); },
         "تاریخ های دوره مالی نادرست است -512"},
    };
    for (const Case &c : cases) {
        // A fresh request for each case keeps the damage of one from reaching the next.
        CompanyCreationRequest r = request(QStringLiteral("0009"));
        c.spoil(r);
        EXPECT_FALSE(creator->run(r, list, listPath));
        EXPECT_EQ(results.last(), QString::fromUtf8(c.result));
    }
    // Checked once after the loop: no case may have left a file in the data folder.
    EXPECT_EQ(QDir(place->dataFolder()).entryList(QDir::Files), QStringList());
}

TEST_P(EmbeddedCompanyCreatorTest, FirstPasswordLongerThanTheLoginFieldIsRefusedBeforeAnythingIsMade)
{
    // Eleven characters are one too many and the ten further down are accepted. The change comes
    // after the creator was made, so the creator has to read the setting when it runs.
    installation.FirstUserPassword = QStringLiteral("12345678901");
    CompanyCreationRequest r = request(QStringLiteral("0009"));
    EXPECT_FALSE(creator->run(r, list, listPath));
    EXPECT_TRUE(results.last().endsWith(QStringLiteral("-514"))) << results.last().toStdString();
    EXPECT_EQ(QDir(place->dataFolder()).entryList(QDir::Files), QStringList());

    installation.FirstUserPassword = QStringLiteral("1234567890");
    // The same request succeeds now, so the refusal left nothing behind that would block a second
    // try.
    EXPECT_TRUE(creator->run(r, list, listPath));
}

TEST_P(EmbeddedCompanyCreatorTest, OnlyTheOptionFilesOfExactlyThisCompanyAreDeleted)
{
    // File names are simply appended to this path, so it has to end with a slash.
    const QString folder = pro.DetailsApp.AppOptionFolder;
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("Grids")));
    // After the ID comes either an underscore or the .ini ending, and files in the subfolder count
    // as well.
    const QStringList ours = {QStringLiteral("DBVarda0001_Form001.ini"), QStringLiteral("DBVarda0001_Acc.ini"),
                              QStringLiteral("DBVarda0001.ini"), QStringLiteral("Grids/DBVarda0001_RowDoc.ini")};
    // Comparing only the start of the name would hit most of these, since DBVarda0001 is also the
    // beginning of DBVarda00012. The last one belongs to the company by name but is no .ini file.
    const QStringList others = {QStringLiteral("DBVarda00012_Form001.ini"), QStringLiteral("DBVarda0001234_Acc.ini"),
                                QStringLiteral("DBVarda00019.ini"), QStringLiteral("Grids/DBVarda00012_RowDoc.ini"),
                                QStringLiteral("DBVarda0001_Form001.txt")};
    for (const QString &name : ours + others) {
        // Opening for writing is enough to create the empty file.
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    CompanyCreationRequest r = request(QStringLiteral("0001"));
    ASSERT_TRUE(creator->run(r, list, listPath));
    for (const QString &name : ours)
        EXPECT_FALSE(QFile::exists(folder + name)) << name.toStdString();
    for (const QString &name : others)
        EXPECT_TRUE(QFile::exists(folder + name)) << name.toStdString();
}

// An ID has one to ten digits: 1234567890 passes and 12345678901 does not. The cases with a line
// break matter because $ in many regular expressions also matches just before a final line break,
// which would let "0001\n" through.
TEST(CompanyIdTest, OnlyDigitsToTheVeryEnd)
{
    for (const char *good : {"0001", "1", "1234567890"})
        EXPECT_TRUE(CompanyId::isValid(QString::fromLatin1(good))) << good;
    for (const char *bad : {"", "0001\n", "\n0001", "00 01", "12345678901", "0001/..", "-1"})
        EXPECT_FALSE(CompanyId::isValid(QString::fromLatin1(bad))) << bad;
    EXPECT_TRUE(CompanyId::isDatabaseName(QStringLiteral("DBVarda0001")));
    // The database name follows the same rule, so a line break after the digits is refused here
    // too.
    EXPECT_FALSE(CompanyId::isDatabaseName(QStringLiteral("DBVarda0001\n")));
}

// The engine name becomes the ending of each test name, where GoogleTest allows only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Embedded, EmbeddedCompanyCreatorTest, ::testing::Values(QStringLiteral("sqlite")),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
