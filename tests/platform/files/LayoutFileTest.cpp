/*
 * Checks how grid layouts and picker search settings are kept in ini files, one file per database
 * name and suffix. GridLayoutFile picks the suffix from a topic number and the section from grid
 * and module name; save writes the columns, and restore lays the stored values over the design
 * layout handed to it. Several grids can share one file, and a damaged section must leave the
 * design as it was. PickerSearchFile creates its file with first values on the first read, and
 * later reads and writes work on that file.
 */
#include "platform/files/GridLayoutFile.h"
#include "platform/files/GridLayoutTopics.h"
#include "platform/files/IniFileError.h"
#include "platform/files/PickerSearchFile.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The database name plus a suffix gives the file name; the grid and module names joined without a
// separator give the section, [DBGrid_WorkTForm_CreateDocNew].
const QString kDatabase = QStringLiteral("DBVarda1");
const QString kGrid = QStringLiteral("DBGrid_Work");
const QString kModule = QStringLiteral("TForm_CreateDocNew");

// Sets the four members the tests vary and leaves the others at the defaults of GridColumn. The
// title repeats the field name.
GridColumn column(const QString &field, int index, int width)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = field;
    c.Index = index;
    c.Width = width;
    return c;
}

// Stands for the layout the form defines itself, the base that restore starts from.
GridLayout designLayout()
{
    GridLayout layout;
    layout.Columns = {column(QStringLiteral("AccCode"), 0, 90), column(QStringLiteral("NameAcc"), 1, 200),
                      column(QStringLiteral("Bed"), 2, 110)};
    return layout;
}

// What a user leaves behind: columns moved, resized, hidden and sorted.
GridLayout userLayout()
{
    GridLayout layout = designLayout();
    layout.RowHeight = 30;
    layout.RowLines = 2;
    // Only Index changes, the order inside Columns does not. On screen the columns become Bed (0),
    // AccCode (1), NameAcc (2), while Columns[2] is still Bed.
    layout.Columns[0].Index = 1;
    layout.Columns[0].SortMarker = 2;
    layout.Columns[0].SortIndex = 1;
    layout.Columns[1].Index = 2;
    layout.Columns[1].Visible = false;
    layout.Columns[1].Width = 140;
    layout.Columns[2].Index = 0;
    layout.Columns[2].Width = 75;
    layout.Columns[2].DropDownRows = 7;
    layout.Columns[2].DropDownWidth = 300;
    layout.Columns[2].RowLine = 1;
    layout.Columns[2].LineHeight = 2;
    return layout;
}

// Compares columns by their place in the list, not by Index, so a restored layout must keep the
// order of the design. Checkbox is not compared.
void expectSameLayout(const GridLayout &actual, const GridLayout &expected)
{
    EXPECT_EQ(actual.RowHeight, expected.RowHeight);
    EXPECT_EQ(actual.RowLines, expected.RowLines);
    // Guards the at(i) calls below, which need both lists to be equally long. On failure it leaves
    // this helper, not the test that called it.
    ASSERT_EQ(actual.Columns.size(), expected.Columns.size());
    for (int i = 0; i < expected.Columns.size(); ++i) {
        const GridColumn &a = actual.Columns.at(i);
        const GridColumn &e = expected.Columns.at(i);
        SCOPED_TRACE(e.FieldName.toStdString());
        EXPECT_EQ(a.FieldName, e.FieldName);
        EXPECT_EQ(a.Index, e.Index);
        EXPECT_EQ(a.Width, e.Width);
        EXPECT_EQ(a.SortMarker, e.SortMarker);
        EXPECT_EQ(a.Visible, e.Visible);
        EXPECT_EQ(a.SortIndex, e.SortIndex);
        EXPECT_EQ(a.DropDownRows, e.DropDownRows);
        EXPECT_EQ(a.DropDownWidth, e.DropDownWidth);
        EXPECT_EQ(a.RowLine, e.RowLine);
        EXPECT_EQ(a.LineHeight, e.LineHeight);
        EXPECT_EQ(a.Title, e.Title);
    }
}

// Splits at CR LF alone, so a line ended by a lone LF stays joined to the next one and fails the
// comparison. A missing file and an empty one both give an empty list.
QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    // A file that ends in a line break yields an empty piece after it: "a" CR LF splits into "a"
    // and "". That piece is no line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class LayoutFileTest : public ::testing::Test
{
protected:
    QString folder() const { return m_dir.path(); }
    QString layoutFile(const QString &suffix) const { return QDir(folder()).filePath(kDatabase + suffix); }

    GridLayoutFile::SaveOutcome save(int topic, const GridLayout &layout, const QString &grid = kGrid)
    {
        return GridLayoutFile::save(topic, folder(), kDatabase, grid, kModule, layout);
    }
    // Passes a fresh designLayout as the base, so whatever differs from it in the result was read
    // from the file.
    GridLayout restore(int topic, QString *error = nullptr, const QString &grid = kGrid)
    {
        return GridLayoutFile::restore(topic, folder(), kDatabase, grid, kModule, designLayout(), error);
    }

    QTemporaryDir m_dir;
};

TEST(GridLayoutTopicsTest, SuffixesOfTopics)
{
    struct Case { int topic; const char *save; const char *restore; };
    // Saving and restoring have separate suffixes because 1155 can restore but not save. The
    // topics do not form one plain range either: 601720 and 602729 share a file, while 601730
    // between them has none.
    const Case cases[] = {
        {1030100, "_OutCheck.ini", "_OutCheck.ini"},
        {1100300, "FirstInpCheck.ini", "FirstInpCheck.ini"},   // no underscore
        {2, "_CheckGrid.ini", "_CheckGrid.ini"},
        {3010001, "_StuffGrid.ini", "_StuffGrid.ini"},
        {601720, "_StoreGrid.ini", "_StoreGrid.ini"},
        {602729, "_StoreGrid.ini", "_StoreGrid.ini"},
        {601730, "", ""},
        {67222, "_DetailsStuff.ini", "_DetailsStuff.ini"},
        {1020900, "_EdCashOrBank.ini", "_EdCashOrBank.ini"},
        {1155, "", "_EdCashOrBank.ini"},                     // restore only
        {8020000, "_IOMainBasic.ini", "_IOMainBasic.ini"},
        {0, "", ""},
        {5, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.topic);
        EXPECT_EQ(GridLayoutTopics::suffixForSave(c.topic), QString::fromLatin1(c.save));
        EXPECT_EQ(GridLayoutTopics::suffixForRestore(c.topic), QString::fromLatin1(c.restore));
    }
}

TEST_F(LayoutFileTest, RoundTripKeepsEveryPartOfTheLayout)
{
    ASSERT_EQ(save(1030100, userLayout()), GridLayoutFile::SaveOutcome::Saved);
    // The nine parts are Index, Width, SortMarker, Visible, SortIndex, DropDownRows,
    // DropDownWidth, RowLine and LineHeight, in that order. Bed=0,75,0,1,0,7,300,1,2 is thus shown
    // first, 75 wide, visible, with 7 drop-down rows. (Default) holds RowHeight and RowLines. The
    // order is the file format, so changing it makes existing files unreadable.
    EXPECT_EQ(fileLines(layoutFile(QStringLiteral("_OutCheck.ini"))),
              (QStringList{QStringLiteral("[DBGrid_WorkTForm_CreateDocNew]"),
                           QStringLiteral("(Default)=30,2"),
                           QStringLiteral("DBGrid_Work.AccCode=1,90,2,1,1,0,0,0,1"),
                           QStringLiteral("DBGrid_Work.NameAcc=2,140,0,0,0,0,0,0,1"),
                           QStringLiteral("DBGrid_Work.Bed=0,75,0,1,0,7,300,1,2")}));
    QString error;
    expectSameLayout(restore(1030100, &error), userLayout());
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

TEST_F(LayoutFileTest, SavingAgainReplacesTheSectionAndKeepsOtherGrids)
{
    // Puts a second grid into the same file first; its section has to survive both later saves.
    save(1030100, userLayout(), QStringLiteral("DBGrid_Other"));
    save(1030100, userLayout());
    GridLayout fewer = designLayout();
    fewer.Columns.removeLast();   // a column the form no longer has
    save(1030100, fewer);

    const QStringList lines = fileLines(layoutFile(QStringLiteral("_OutCheck.ini")));
    EXPECT_EQ(lines.count(QStringLiteral("[DBGrid_WorkTForm_CreateDocNew]")), 1);
    // Merging key by key would leave the old Bed line behind. Its absence shows that the whole
    // section is replaced.
    EXPECT_FALSE(lines.contains(QStringLiteral("DBGrid_Work.Bed=0,75,0,1,0,7,300,1,2")));
    EXPECT_TRUE(lines.contains(QStringLiteral("DBGrid_Work.NameAcc=1,200,0,1,0,0,0,0,1")));
    expectSameLayout(restore(1030100, nullptr, QStringLiteral("DBGrid_Other")), userLayout());
}

TEST_F(LayoutFileTest, SaveAndRestoreTopicsShareFiles)
{
    // Topics 1020900 and 1155 use the same suffix, so what the first saves the second can restore.
    // The reverse fails, as 1155 has no suffix for saving.
    save(1020900, userLayout());
    expectSameLayout(restore(1155), userLayout());
    expectSameLayout(restore(1020900), userLayout());
    EXPECT_EQ(save(1155, designLayout()), GridLayoutFile::SaveOutcome::UnknownTopic);

    save(1100300, userLayout());
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(QStringLiteral("DBVarda1FirstInpCheck.ini"))));
    expectSameLayout(restore(1100300), userLayout());
}

// A tick column shown first is a selection tool with no field; the grid
// behind it is bound and keeps its layout, tick column included.
TEST_F(LayoutFileTest, TickColumnShownFirstDoesNotMakeTheGridUnbound)
{
    // Moves each column one place to the right to make room for the tick column: Bed gets 1,
    // AccCode 2, NameAcc 3, and the tick column takes 0.
    GridLayout ticked = userLayout();
    for (GridColumn &c : ticked.Columns)
        ++c.Index;
    GridColumn tick = column(QString(), 0, 24);
    tick.Checkbox = true;
    ticked.Columns.prepend(tick);
    ASSERT_EQ(save(1030100, ticked), GridLayoutFile::SaveOutcome::Saved);
    GridLayout design = designLayout();
    // The design needs the same tick column at the front and then consecutive indexes, 0 to 3.
    // Columns.at(2) is therefore NameAcc, whose width 140 and hidden state come from the file.
    design.Columns.prepend(tick);
    for (int i = 1; i < design.Columns.size(); ++i)
        design.Columns[i].Index = i;
    const GridLayout restored = GridLayoutFile::restore(1030100, folder(), kDatabase, kGrid, kModule, design);
    EXPECT_EQ(restored.Columns.at(0).Index, 0);
    EXPECT_EQ(restored.Columns.at(2).Width, 140);
    EXPECT_FALSE(restored.Columns.at(2).Visible);

    // Columns[3] is Bed with Index 1, directly behind the tick column. The check has to skip the
    // tick column and judge this one.
    ticked.Columns[3].FieldName = QStringLiteral("ID");   // the first data column shown, two letters
    EXPECT_EQ(save(1020300, ticked), GridLayoutFile::SaveOutcome::UnboundGrid);
}

TEST_F(LayoutFileTest, UnboundGridIsNotSavedButIsRestored)
{
    GridLayout unbound = userLayout();
    // Columns[2] is Bed, which userLayout shows first with Index 0. Its place in the list does not
    // matter to the check.
    unbound.Columns[2].FieldName = QStringLiteral(" ID ");   // shown first, two letters once trimmed
    EXPECT_EQ(save(1030100, unbound), GridLayoutFile::SaveOutcome::UnboundGrid);
    EXPECT_FALSE(QFile::exists(layoutFile(QStringLiteral("_OutCheck.ini"))));

    // Written by hand because save refuses such a grid. Restoring does not apply that check, so a
    // section already in the file is still used.
    writeFile(layoutFile(QStringLiteral("_OutCheck.ini")),
              "[DBGrid_WorkTForm_CreateDocNew]\r\n(Default)=25,1\r\nDBGrid_Work.ID=0,40,0,1,0,0,0,0,1\r\n"
              "DBGrid_Work.AccCode=1,91,0,1,0,0,0,0,1\r\n");
    GridLayout design = designLayout();
    // Differs from the stored line on purpose: a width of 40 after restoring can only come from
    // the file, since the design says 60. The same goes for AccCode, 91 against 90.
    design.Columns.prepend(column(QStringLiteral("ID"), -1, 60));
    const GridLayout restored =
        GridLayoutFile::restore(1030100, folder(), kDatabase, kGrid, kModule, design);
    EXPECT_EQ(restored.RowHeight, 25);
    EXPECT_EQ(restored.Columns.at(0).Width, 40);
    EXPECT_EQ(restored.Columns.at(1).Width, 91);
}

TEST_F(LayoutFileTest, UnknownTopicKeepsNoLayout)
{
    EXPECT_EQ(save(4242, userLayout()), GridLayoutFile::SaveOutcome::UnknownTopic);
    EXPECT_TRUE(QDir(folder()).isEmpty());
    // With an unknown topic the design comes back as it is, whereas a known topic without stored
    // data has its row height and row lines set to 0, as the next test expects.
    expectSameLayout(restore(4242), designLayout());
}

TEST_F(LayoutFileTest, MissingFileOrSectionGivesDesignWithAutomaticRowHeight)
{
    GridLayout expected = designLayout();
    expected.RowHeight = 0;
    expected.RowLines = 0;
    expectSameLayout(restore(1030100), expected);

    // Now the file exists but holds another grid's section only, which must give the same result
    // as no file.
    save(1030100, userLayout(), QStringLiteral("DBGrid_Other"));
    expectSameLayout(restore(1030100), expected);
}

TEST_F(LayoutFileTest, DamagedSectionGivesTheDesignLayout)
{
    // Each entry breaks one rule of the format: exactly nine parts per column, whole numbers that
    // fit an int, no negative width, a known sort marker, visibility 0 or 1, and two parts in
    // (Default).
    const QByteArray damaged[] = {
        "DBGrid_Work.Bed=0,75,0,1,0,7,300,1\r\n",        // eight parts
        "DBGrid_Work.Bed=0,75,0,1,0,7,300,1,2,9\r\n",    // ten parts
        "DBGrid_Work.Bed=0,wide,0,1,0,7,300,1,2\r\n",
        "DBGrid_Work.Bed=0,-5,0,1,0,7,300,1,2\r\n",       // negative width
        "DBGrid_Work.Bed=0,75,7,1,0,7,300,1,2\r\n",       // no such sort marker
        "DBGrid_Work.Bed=0,75,0,3,0,7,300,1,2\r\n",       // visibility is 0 or 1
        "DBGrid_Work.Bed=0,75,0,1,0,7,99999999999,1,2\r\n",
        "(Default)=tall\r\n",
        "(Default)=30\r\n",
    };
    for (const QByteArray &line : damaged) {
        SCOPED_TRACE(line.toStdString());
        // The AccCode line in front is valid and differs from the design (width 50 instead of 90).
        // If restore applied columns as it read them, that width would show; one bad line has to
        // discard the whole section.
        writeFile(layoutFile(QStringLiteral("_OutCheck.ini")),
                  "[DBGrid_WorkTForm_CreateDocNew]\r\nDBGrid_Work.AccCode=2,50,0,1,0,0,0,0,1\r\n" + line);
        QString error;
        expectSameLayout(restore(1030100, &error), designLayout());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST_F(LayoutFileTest, UnreadableBytesNeverBreakTheGrid)
{
    QByteArray garbage;
    // 7919 is odd, so each run of 256 steps yields every byte value once, NUL included, and 4096
    // bytes hold each value 16 times.
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919 + 13) % 256);
    const QByteArray bytes = garbage + "\r\n[DBGrid_WorkTForm_CreateDocNew]\r\nDBGrid_Work.AccCode=\xff\xfe\x00,1\r\n";
    writeFile(layoutFile(QStringLiteral("_OutCheck.ini")), bytes);
    QString error;
    expectSameLayout(restore(1030100, &error), designLayout());

    // A file that is no text is not written over: what it holds stays.
    EXPECT_THROW(save(1030100, userLayout()), IniFileError);
    // Compares the bytes themselves, because a second restore alone would not show whether the
    // refused save had touched the file.
    QFile file(layoutFile(QStringLiteral("_OutCheck.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    expectSameLayout(restore(1030100), designLayout());
}

TEST_F(LayoutFileTest, SaveFailuresAreReported)
{
    // A layout without columns is reported by an exception, not by a SaveOutcome.
    EXPECT_THROW(save(1030100, GridLayout{}), IniFileError);

    // A plain file takes the name of the option folder, so the folder can neither be created nor
    // written into.
    writeFile(QDir(folder()).filePath(QStringLiteral("AppOption")), "a file where the folder should be");
    EXPECT_THROW(GridLayoutFile::save(1030100, QDir(folder()).filePath(QStringLiteral("AppOption")), kDatabase,
                                      kGrid, kModule, userLayout()),
                 IniFileError);
}

TEST_F(LayoutFileTest, OptionFolderIsCreatedOnFirstSave)
{
    const QString options = QDir(folder()).filePath(QStringLiteral("AppOption"));
    // The folder does not exist yet. GridLayoutFile::save has to create it, since IniFile itself
    // throws when the parent folder is missing.
    ASSERT_EQ(GridLayoutFile::save(12, options, kDatabase, kGrid, kModule, userLayout()),
              GridLayoutFile::SaveOutcome::Saved);
    EXPECT_TRUE(QFile::exists(QDir(options).filePath(QStringLiteral("DBVarda1_Stuff.ini"))));
}

// ---- picker search file

class PickerSearchFileTest : public ::testing::Test
{
protected:
    QString path() const { return PickerSearchFile::filePath(m_dir.path(), kDatabase); }
    QTemporaryDir m_dir;
};

TEST_F(PickerSearchFileTest, FirstStartCreatesTheFileWithFirstValues)
{
    PickerSearchSettings s;
    // Reading has a side effect: with no file present, read writes one with the first values and
    // also fills the settings passed in.
    PickerSearchFile::read(path(), s);
    EXPECT_EQ(path(), QDir(m_dir.path()).filePath(QStringLiteral("DBVarda1_ConfigGridView.ini")));
    // The order of sections and keys is part of the check. There are 8 sections and 16 keys, 24
    // lines in all, a number the in-place test below relies on.
    EXPECT_EQ(fileLines(path()),
              (QStringList{QStringLiteral("[GridChek_Lv]"), QStringLiteral("Index32=10000"),
                           QStringLiteral("[GridAccCustom]"), QStringLiteral("Index96=9602"),
                           QStringLiteral("GroupSearch96=31"), QStringLiteral("AISearchAllAccCustom96=21"),
                           QStringLiteral("[GridAcc]"), QStringLiteral("Index99=102"),
                           QStringLiteral("GroupSearch99=31"), QStringLiteral("GrTelAddresSearchAcc99=311"),
                           QStringLiteral("AISearchAllAcc=22"),
                           QStringLiteral("[GridMainWorkCentral]"), QStringLiteral("Index2200101=9602"),
                           QStringLiteral("AISearchMainWorkCentral=21"),
                           QStringLiteral("[GridStuff]"), QStringLiteral("Index98=202"),
                           QStringLiteral("GroupSearch98=21"), QStringLiteral("AISearchAllStuff=22"),
                           QStringLiteral("[GridMainDoc]"), QStringLiteral("Index1000=1001"),
                           QStringLiteral("[MainWorkStuff]"), QStringLiteral("Index6272=627201"),
                           QStringLiteral("[GridMainMaterial]"), QStringLiteral("Index67003=6700301")}));
    EXPECT_EQ(s.ID4SearchItem_AccCustom, 9602);
    EXPECT_EQ(s.ID4_AISearchAllAcc, 22);
    EXPECT_EQ(s.ID4SearchItem_AllStuff, 202);
    EXPECT_EQ(s.ID4SearchItem_MainWorkCentral, 9602);
    EXPECT_EQ(s.ID4_AISearchMainWorkCentral, 21);
    EXPECT_EQ(s.ID4SearchItem_MainMaterial4Stuff, 6700301);
}

TEST_F(PickerSearchFileTest, LaterStartsReadTheFileAndFallBackPerKey)
{
    PickerSearchSettings first;
    PickerSearchFile::read(path(), first);

    PickerSearchSettings second;
    // Values set before the read show which members it touches: 777 survives, while the 22 on the
    // next line is replaced by 21.
    second.ID4SearchItem_MainWorkCentral = 777;
    second.ID4_AISearchMainWorkCentral = 22;
    PickerSearchFile::read(path(), second);
    EXPECT_EQ(second.ID4SearchItem_AllAcc, 102);
    EXPECT_EQ(second.ID4_AISearchAllAcc, 22);
    EXPECT_EQ(second.ID4_AISearchMainWorkCentral, 21);     // read from a key the creation does not write
    EXPECT_EQ(second.ID4SearchItem_MainWorkCentral, 777);  // never read
    EXPECT_EQ(second.ID4SearchItem_AccCustom, 9602);

    // Keys missing or unreadable in an existing file take the fallbacks.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // The three edits are different kinds of damage: a line taken out whole, a value that is no
    // number, and a key removed with its line break left, which leaves a blank line.
    text.replace("Index96=9602\r\n", "");
    text.replace("Index98=202", "Index98=many");
    text.replace("AISearchAllAcc=22", "");
    writeFile(path(), text);
    PickerSearchSettings third;
    PickerSearchFile::read(path(), third);
    // The fallbacks are not the first values: 9601 against 9602, 201 against 202, 21 against 22.
    // This tells a fallback apart from a value read from the file. MainDoc was not touched and
    // keeps its 1001.
    EXPECT_EQ(third.ID4SearchItem_AccCustom, 9601);
    EXPECT_EQ(third.ID4SearchItem_AllStuff, 201);
    EXPECT_EQ(third.ID4_AISearchAllAcc, 21);
    EXPECT_EQ(third.ID4SearchItem_MainDoc, 1001);
}

TEST_F(PickerSearchFileTest, EachPickerWritesItsOwnKeys)
{
    PickerSearchSettings s;
    // Every value differs from the one a first start writes, so a line with a first value in it
    // cannot pass for the picker's own.
    s.ID4SearchItem_GridChek_Lv = 3;
    s.ID4SearchItem_AccCustom = 9603;
    s.ID4GroupSearch_AllAccCustom = 32;
    s.ID4_AISearchAllAccCustom = 22;
    s.ID4SearchItem_AllAcc = 103;
    s.ID4GroupSearch_AllAcc = 32;
    s.ID4_TelAddresSearchAcc = 312;
    s.ID4_AISearchAllAcc = 21;
    s.ID4SearchItem_MainWorkCentral = 9605;
    s.ID4_AISearchMainWorkCentral = 22;
    s.ID4SearchItem_AllStuff = 203;
    s.ID4GroupSearch_AllStuff = 22;
    s.ID4_AISearchAllStuff = 21;
    s.ID4SearchItem_MainDoc = 1002;
    s.ID4SearchItem_MainWorkStuff = 627202;
    s.ID4SearchItem_MainMaterial4Stuff = 6700302;

    struct Case { int picker; QStringList lines; };
    // Pickers 6272 and 6273 write the same key. Picker 2200001 uses key names that also occur in
    // [GridAcc], and only its own section keeps the two apart. Pickers 5 and 0 write nothing.
    const Case cases[] = {
        {32, {QStringLiteral("[GridChek_Lv]"), QStringLiteral("Index32=3")}},
        {96, {QStringLiteral("[GridAccCustom]"), QStringLiteral("Index96=9603"), QStringLiteral("GroupSearch96=32")}},
        {98, {QStringLiteral("[GridStuff]"), QStringLiteral("Index98=203"), QStringLiteral("GroupSearch98=22"),
              QStringLiteral("AISearchAllStuff=21")}},
        {99, {QStringLiteral("[GridAcc]"), QStringLiteral("Index99=103"), QStringLiteral("GroupSearch99=32"),
              QStringLiteral("GrTelAddresSearchAcc99=312"), QStringLiteral("AISearchAllAcc=21")}},
        {1000, {QStringLiteral("[GridMainDoc]"), QStringLiteral("Index1000=1002")}},
        {6272, {QStringLiteral("[MainWorkStuff]"), QStringLiteral("Index6272=627202")}},
        {6273, {QStringLiteral("[MainWorkStuff]"), QStringLiteral("Index6272=627202")}},
        {67003, {QStringLiteral("[GridMainMaterial]"), QStringLiteral("Index67003=6700302")}},
        {2200001, {QStringLiteral("[GridMainWorkCentral]"), QStringLiteral("Index99=9605"),
                   QStringLiteral("AISearchAllAcc=22")}},
        {5, {}},
        {0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picker);
        // Starting without a file makes the lines below come from this one picker. Unlike read,
        // write does not add the first values.
        QFile::remove(path());
        PickerSearchFile::write(c.picker, path(), s);
        EXPECT_EQ(fileLines(path()), c.lines);
    }
}

TEST_F(PickerSearchFileTest, WriterUpdatesAnExistingFileInPlace)
{
    PickerSearchSettings s;
    PickerSearchFile::read(path(), s);
    s.ID4SearchItem_MainWorkStuff = 627205;
    PickerSearchFile::write(6273, path(), s);
    const QStringList lines = fileLines(path());
    // Still the 24 lines of the first start: the writer changed the existing Index6272 line and
    // added neither a key nor a section.
    EXPECT_EQ(lines.size(), 24);
    EXPECT_TRUE(lines.contains(QStringLiteral("Index6272=627205")));

    PickerSearchSettings reread;
    // Reads into new settings, so 627205 must come from the file and not from the object that was
    // written.
    PickerSearchFile::read(path(), reread);
    EXPECT_EQ(reread.ID4SearchItem_MainWorkStuff, 627205);
}

} // namespace
