/*
 * Checks how SQL master files are cut into pieces and written out as numbered upgrade scripts, and
 * how the menu caption script is filled and saved. The first group of tests passes master text
 * straight to the cutter and compares the pieces. The fixture tests then write masters into a
 * temporary program folder, run the tools there and read the resulting files back, undoing the
 * scrambling with the key the tools were given. The last two tests look at the caption script, one
 * at its bytes on disk and one at its lines.
 */
#include "database/vocabulary/MenuCaptionScript.h"
#include "platform/text/TextScrambler.h"
#include "upkeep/DatabaseUpgradeRun.h"
#include "upkeep/UpgradeScriptCutter.h"
#include "upkeep/UpgradeScriptTools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tools scramble with this key and unscrambled() reads with it, so both must keep using the
// same constant or the round trip fails.
constexpr quint16 kKey = 4711;

// A file that cannot be opened reads as "<missing>", so a comparison with real content fails with
// a telling text and an absent file is not mistaken for an empty one.
QString readFile(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

// Creates the parent folders first, because opening a file for writing does not create them. The
// function returns void because ASSERT_TRUE can be used only in such functions.
void writeFile(const QString &file, const QString &text)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// One master text with the pieces expected from it, in order. The name becomes part of the test's
// name through the lambda at the end of the instantiation, so it must be unique and hold only
// letters, digits and underscores.
struct CutCase
{
    const char *name;
    QString master;
    QStringList pieces;
};

class TablePieces : public ::testing::TestWithParam<CutCase>
{
};

TEST_P(TablePieces, CutAtCreateThenAtAlter)
{
    EXPECT_EQ(UpgradeScriptCutter::tablePieces(GetParam().master), GetParam().pieces);
}

// The first case shows the order of the result: both "CREATE" pieces come before the "ALTER"
// piece, and the "-- head" line ahead of the first statement is dropped. Pieces lose the line
// break before "GO" too, and the "Go" in the second case shows that its letter case does not
// matter.
INSTANTIATE_TEST_SUITE_P(
    Masters, TablePieces,
    ::testing::Values(
        CutCase{"two_tables_one_alter",
                QStringLiteral("-- head\nCREATE TABLE A (ID INT)\nGO\nCREATE TABLE B (ID INT)\nGO\n"
                               "ALTER TABLE A ADD X INT\nGO\n"),
                {QStringLiteral("CREATE TABLE A (ID INT)"), QStringLiteral("CREATE TABLE B (ID INT)"),
                 QStringLiteral("ALTER TABLE A ADD X INT")}},
        // Without any "CREATE" only the "ALTER" pass writes.
        CutCase{"alters_only", QStringLiteral("ALTER TABLE A ADD X INT\nGO\nALTER TABLE B ADD Y INT\nGo\n"),
                {QStringLiteral("ALTER TABLE A ADD X INT"), QStringLiteral("ALTER TABLE B ADD Y INT")}},
        // A piece without "GO" ends with the next statement and keeps no "GO".
        CutCase{"last_without_go", QStringLiteral("CREATE TABLE A (ID INT)"), {QStringLiteral("CREATE TABLE A (ID INT)")}},
        CutCase{"nothing", QStringLiteral("-- nothing here\n"), {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(UpgradeScriptCutter, ObjectPiecesStartAtTheirHeaderAndLoseEveryGo)
{
    const QString master = QStringLiteral("junk\n/**** V1 ****/\nCREATE VIEW V1 AS SELECT 1\nGO\n"
                                          "/**** T1 ****/\nCREATE TRIGGER T1\nGO\n");
    EXPECT_EQ(UpgradeScriptCutter::objectPieces(master),
              (QStringList{QStringLiteral("/**** V1 ****/\nCREATE VIEW V1 AS SELECT 1\n\n"),
                           QStringLiteral("/**** T1 ****/\nCREATE TRIGGER T1\n\n")}));
}

// The object head lies before character 100: a lower-case "create" from
// there on wins; without one the first of any case from the beginning.
TEST(UpgradeScriptCutter, ProcedurePiecesStartAtTheObjectsCreate)
{
    // With 120 blanks in front of it, the lower-case "create" lies beyond character 100 whatever
    // the length of the text before the padding.
    const QString padding(120, QLatin1Char(' '));
    const QString early = QStringLiteral("/****** P1 ******/ CREATE PROCEDURE P1 --note\nAS SELECT 1") + padding
                          + QStringLiteral("create function F9()\nGO\n");
    // This piece has no lower-case "create", so the search falls back to the first one of any
    // case. "Create" is found, and the "SET X ON" batch before it is cut away with the header.
    const QString plain = QStringLiteral("/****** P2 ******/\nSET X ON\nGO\nCreate PROCEDURE P2 AS SELECT 2\nGO\n");
    const QStringList pieces = UpgradeScriptCutter::procedurePieces(early + plain);
    // Stops the test on a wrong count, since at(1) below needs two pieces.
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces.at(0), QStringLiteral("create function F9()\n\n"));
    EXPECT_EQ(pieces.at(1), QStringLiteral("Create PROCEDURE P2 AS SELECT 2\n\n"));
}

class UpgradeScriptToolsTest : public ::testing::Test
{
protected:
    QString path(const QString &relative) const { return dir.path() + QLatin1Char('/') + relative; }
    // Builds the tools on four folders inside the temporary directory; their order is that of the
    // settings the constructor takes. The folder strings carry their own closing slash because
    // path() adds none.
    UpgradeScriptTools tools() const
    {
        return UpgradeScriptTools({path(QStringLiteral("VardaAcc-SP/")), path(QStringLiteral("Pzh/CreateTB4DB/")),
                                   path(QStringLiteral("Pzh/VardaAccPre/")),
                                   path(QStringLiteral("Pzh/VardaAccUpDate-SP/"))},
                                  kKey);
    }
    // Lists files sorted by name and leaves subfolders out, so the "Old" folder does not turn up
    // in the listing of its parent.
    QStringList files(const QString &folder) const
    {
        return QDir(path(folder)).entryList(QDir::Files, QDir::Name);
    }
    QString unscrambled(const QString &file) const
    {
        return TextScrambler().PRO_DecStr(readFile(path(file)), kKey);
    }

    // GoogleTest builds a new fixture for each test, so each one starts with an empty folder,
    // which is removed with the fixture.
    QTemporaryDir dir;
};

// The table master gives 001 and 002, and the object master continues with 003. The reported count
// is the next free number, 4, not the three files written. The new files take the first argument
// as their name, while the masters are found by the second.
TEST_F(UpgradeScriptToolsTest, TableScriptsNumberOnThroughTheObjectMasterAndReportOneMore)
{
    writeFile(path(QStringLiteral("VardaAcc-SP/DBVarda-TB.sql")),
              QStringLiteral("CREATE TABLE A (ID INT)\nGO\nALTER TABLE A ADD X INT\nGO\n"));
    writeFile(path(QStringLiteral("VardaAcc-SP/DBVarda-DT.sql")), QStringLiteral("/**** V ****/\nCREATE VIEW V\nGO\n"));
    writeFile(path(QStringLiteral("Pzh/CreateTB4DB/Old/DBVarda0001-old.sql")), QStringLiteral("old"));
    writeFile(path(QStringLiteral("Pzh/CreateTB4DB/Keep.sql")), QStringLiteral("kept"));

    EXPECT_EQ(tools().tableScripts(QStringLiteral("NewTb"), QStringLiteral("DBVarda")),
              (QStringList{QStringLiteral("Finish Create File"), QStringLiteral("ObjectCount:= 4")}));
    EXPECT_EQ(files(QStringLiteral("Pzh/CreateTB4DB")),
              (QStringList{QStringLiteral("Keep.sql"), QStringLiteral("NewTb001.sql"), QStringLiteral("NewTb002.sql"),
                           QStringLiteral("NewTb003.sql")}));
    // The left-over script in "Old" is gone after the run, while Keep.sql in the folder above has
    // survived it.
    EXPECT_TRUE(files(QStringLiteral("Pzh/CreateTB4DB/Old")).isEmpty());
    EXPECT_EQ(readFile(path(QStringLiteral("Pzh/CreateTB4DB/NewTb002.sql"))), QStringLiteral("ALTER TABLE A ADD X INT"));
    EXPECT_EQ(readFile(path(QStringLiteral("Pzh/CreateTB4DB/NewTb003.sql"))), QStringLiteral("/**** V ****/\nCREATE VIEW V\n\n"));
}

// With no piece written the counts show where each numbering begins: table scripts start at 001
// and report 1, procedure scripts start at 000 and report 0.
TEST_F(UpgradeScriptToolsTest, WithoutTheObjectMasterTheToolSaysSo)
{
    EXPECT_EQ(tools().tableScripts(QStringLiteral("DBVarda"), QStringLiteral("DBVarda")),
              (QStringList{QStringLiteral("DBVardaNot Found"), QStringLiteral("ObjectCount:= 1")}));
    EXPECT_EQ(tools().procedureScripts(QStringLiteral("DBVarda"), QStringLiteral("20270101")),
              (QStringList{QStringLiteral("DBVardaNot Found"), QStringLiteral("ObjectCount:= 0")}));
}

// The procedure scripts come back through the upgrade's own reading: the
// key unscrambles them and their marker carries the schema date.
TEST_F(UpgradeScriptToolsTest, ProcedureScriptsAreScrambledUnderTheDateMarker)
{
    writeFile(path(QStringLiteral("VardaAcc-SP/DBVarda-Pre.sql")), QStringLiteral("--c\nUPDATE T SET A = 1"));
    writeFile(path(QStringLiteral("VardaAcc-SP/DropSpFn.sql")), QStringLiteral("DROP PROCEDURE P1"));
    writeFile(path(QStringLiteral("VardaAcc-SP/DBVarda-SP.sql")),
              QStringLiteral("/****** P1 ******/\nCREATE PROCEDURE P1 AS SELECT 1\nGO\n"
                             "/****** P2 ******/\nCREATE PROCEDURE P2 AS SELECT 2\nGO\n"));
    // Left-overs in both output folders. The exact listings below fail if either one survives the
    // run.
    writeFile(path(QStringLiteral("Pzh/VardaAccUpDate-SP/DBVarda017.sql")), QStringLiteral("stale"));
    writeFile(path(QStringLiteral("Pzh/VardaAccPre/Stale.sql")), QStringLiteral("stale"));

    // The three counted scripts are the drop script as 000 and the two procedures as 001 and 002;
    // the script in the other folder is not counted.
    EXPECT_EQ(tools().procedureScripts(QStringLiteral("DBVarda"), QStringLiteral("20270315")),
              (QStringList{QStringLiteral("Finish Create File"), QStringLiteral("ObjectCount:= 3")}));
    EXPECT_EQ(files(QStringLiteral("Pzh/VardaAccUpDate-SP")),
              (QStringList{QStringLiteral("DBVarda000.sql"), QStringLiteral("DBVarda001.sql"),
                           QStringLiteral("DBVarda002.sql")}));
    EXPECT_EQ(files(QStringLiteral("Pzh/VardaAccPre")), QStringList{QStringLiteral("DBVardaPre.sql")});
    EXPECT_EQ(unscrambled(QStringLiteral("Pzh/VardaAccPre/DBVardaPre.sql")), QStringLiteral("c\nUPDATE T SET A = 1"));
    EXPECT_EQ(unscrambled(QStringLiteral("Pzh/VardaAccUpDate-SP/DBVarda000.sql")),
              QStringLiteral("/*@20270315@*/\nDROP PROCEDURE P1"));
    const QString second = unscrambled(QStringLiteral("Pzh/VardaAccUpDate-SP/DBVarda002.sql"));
    EXPECT_EQ(second, QStringLiteral("/*@20270315@*/\nCREATE PROCEDURE P2 AS SELECT 2\n\n"));
    EXPECT_EQ(DatabaseUpgradeRun::markerDate(second), QStringLiteral("20270315"));
}

TEST_F(UpgradeScriptToolsTest, TheMenuCaptionScriptKeepsItsByteOrderMark)
{
    const QString file = path(QStringLiteral("ExportFile/00000MenuCaption-14021129.sql"));
    // The old content is longer than the new, so a write that did not truncate the file would
    // leave its tail behind and fail the comparison.
    writeFile(file, QStringLiteral("an older script that is longer than the new one"));
    UpgradeScriptTools::writeWithByteOrderMark(file, {QStringLiteral("a"), QStringLiteral("b")});
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The literal is split after the mark because a hex escape takes in all hex digits that
    // follow, and "a" is one. Both lines end in CR LF, the last one included.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF" "a\r\nb\r\n"));
}

// A caption with a quote, "$" and "&" enters as one literal; the item's
// visibility becomes 11 or 10.
TEST(MenuCaptionScript, TheTemplateTakesEachItemInOnePass)
{
    // In the template "#" takes the caption, "$" the visibility and "&" the name. Replacing them
    // one after another would also hit the "$" and "&" inside the first caption; one pass leaves
    // them alone and just doubles its quote. The declaration comes once, ahead of the items.
    const QStringList lines = MenuCaptionScript::lines(
        QStringLiteral("N'#' $ '&'"), {{QStringLiteral("N_Up_1"), QStringLiteral("سود & زیان's $"), true},
                                      {QStringLiteral("N_Up_2"), QStringLiteral("انبار"), false}});
    EXPECT_EQ(lines, (QStringList{QStringLiteral("declare\t@ItemName4UpDate\t\t\tNVarChar(100)"),
                                  QStringLiteral("N'سود & زیان''s $' 11 'N_Up_1'"),
                                  QStringLiteral("N'انبار' 10 'N_Up_2'")}));
}

} // namespace
