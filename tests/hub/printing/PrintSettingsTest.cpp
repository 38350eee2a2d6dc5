/*
 * Checks how print settings are loaded for a user and a kind of document or invoice. Two plain
 * tests cover the rules that need no database: folding related kinds onto one row, and replacing a
 * printer that is no longer installed. The fixture's cases insert rows, load them into a record
 * and compare its fields. Several reuse one record for two loads, since a load has to clear what
 * the previous one left there.
 */
#include "hub/HubDatabaseTest.h"
#include "hub/printing/PrintFakes.h"

#include "hub/printing/PrintSettingsLoader.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

namespace {

TEST(PrintSettingsKinds, StoreReceiptsAndIssuesShareOneRow)
{
    // Kinds 601702 to 601729 fold onto 601720, with 601701 and 601730 just outside as the limits.
    // The 602 group folds differently: 602701 and 602729 go to 602720, while 602702 keeps its own
    // number. Kinds outside both groups come back unchanged.
    const std::pair<int, int> cases[] = {{601702, 601720}, {601720, 601720}, {601725, 601720}, {601729, 601720},
                                         {601730, 601730}, {601701, 601701}, {602701, 602720}, {602729, 602720},
                                         {602702, 602702}, {607706, 607706}, {6, 6},           {1, 1}};
    for (const auto &[kind, folded] : cases)
        EXPECT_EQ(PrintSettingsLoader::foldStuffKind(kind), folded) << kind;
}

TEST(PrintSettingsPrinters, NamesNotInstalledGiveWayToTheDefault)
{
    // The installed names form one text, a name to a line, and a stored name passes when it occurs
    // anywhere in it. That is why the fragment LBP2900 is kept. XY and XYZ mark the length limit:
    // neither occurs in the text, yet only the three-character name gives way to the default.
    const QString installed = QStringLiteral("HP LaserJet 400 M401\nCanon LBP2900");
    const QString fallback = QStringLiteral("Canon LBP2900");
    const struct
    {
        const char *stored;
        const char *kept;
    } cases[] = {
        {"", ""},                                           // none chosen
        {"XY", "XY"},                                       // two characters stay even when missing
        {"Canon LBP2900", "Canon LBP2900"},                 // installed
        {"HP LaserJet", "HP LaserJet"},                     // the beginning of an installed name
        {"LBP2900", "LBP2900"},                             // anywhere in the list's text passes
        {"Epson L3110", "Canon LBP2900"},                   // removed since the settings were saved
        {"XYZ", "Canon LBP2900"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PrintSettingsLoader::installedOrDefault(QString::fromUtf8(c.stored), installed, fallback),
                  QString::fromUtf8(c.kept))
            << c.stored;
}

class PrintSettingsTest : public HubDatabaseTest
{
protected:
    // Each row gets a StartDay4Report of -30, a value an empty record cannot have, so the cases
    // can tell a loaded row from none.
    void addDocRow(int kind, int user, int preview, int copies, const char *a4, const char *report01)
    {
        db().exec(QStringLiteral("INSERT INTO SettingWorkDoc (IdUser, ID_Input, ShowPreview, PrintCount, "
                                 "PrintFileNameA4, PrintReport01, StartDay4Report, EndDay4Report) "
                                 "VALUES (:u, :k, :p, :c, :a, :r, -30, 5)"),
                  {{QStringLiteral("u"), user}, {QStringLiteral("k"), kind}, {QStringLiteral("p"), preview},
                   {QStringLiteral("c"), copies}, {QStringLiteral("a"), QString::fromUtf8(a4)},
                   {QStringLiteral("r"), QString::fromUtf8(report01)}});
    }
    // The touch paper's name is stored with blanks around it, so a load has to trim it before it
    // equals a file name.
    void addStuffRow(int kind, int user, const QString &printerA4, const QString &printerBooth, const char *a5)
    {
        db().exec(QStringLiteral("INSERT INTO SettingWorkStuff (IdUser, ID_Input, PrintCount, PrinterFileNameA4, "
                                 "PrinterFileName4Booth, PrintPaper4TouchGroupStuff, PrintFileNameA5) "
                                 "VALUES (:u, :k, 2, :a, :b, ' Touch.fr3 ', :t)"),
                  {{QStringLiteral("u"), user}, {QStringLiteral("k"), kind}, {QStringLiteral("a"), printerA4},
                   {QStringLiteral("b"), printerBooth}, {QStringLiteral("t"), QString::fromUtf8(a5)}});
    }

    FakePrinters printers;
    // Each call makes a new loader, so two loads in one case share the record passed in and not
    // the loader.
    PrintSettingsLoader loader() { return PrintSettingsLoader(env(), printers); }
};

TEST_P(PrintSettingsTest, DocumentSettingsLoadPerKindAndUser)
{
    // The first two rows share the user and the first and third share the kind. A lookup that
    // ignored either key could therefore return the wrong row.
    addDocRow(1, 5, 11, 2, "Doc_Simple.fr3", "Acc.fr3");
    addDocRow(2, 5, 10, 1, "Cheque.fr3", "");
    addDocRow(1, 6, 10, 3, "Other.fr3", "");
    const struct
    {
        int kind, user;
        int preview, copies;
        const char *a4;
    } cases[] = {{1, 5, 11, 2, "Doc_Simple.fr3"}, {2, 5, 10, 1, "Cheque.fr3"}, {1, 6, 10, 3, "Other.fr3"},
                 {1101, 5, 0, 0, ""}};
    for (const auto &c : cases) {
        TSettingWorkDoc record;
        loader().PRO_GetSettingWorkDoc(c.kind, c.user, record);
        EXPECT_EQ(record.ShowPreview, c.preview) << c.kind << '/' << c.user;
        EXPECT_EQ(record.PrintCount, c.copies);
        EXPECT_EQ(record.PrintFileNameA4, QString::fromUtf8(c.a4));
        // The preview value is non-zero in each case that has a row, so it doubles as the sign
        // that one is expected. Kind 1101 has none, and its record must keep zero even in the two
        // key fields.
        EXPECT_EQ(record.ID_Input, c.preview ? c.kind : 0);
        EXPECT_EQ(record.IdUser, c.preview ? c.user : 0);
        EXPECT_EQ(record.StartDay4Report, c.preview ? -30 : 0);
    }
    EXPECT_TRUE(reports.isEmpty());
}

TEST_P(PrintSettingsTest, AUserWithoutARowNeverSeesTheLastUsersValues)
{
    addDocRow(1, 5, 11, 2, "Doc_Simple.fr3", "Acc.fr3");
    TSettingWorkDoc record;
    loader().PRO_GetSettingWorkDoc(1, 5, record);
    // The record has to be filled first, or its being empty after the load for user 9 would prove
    // nothing.
    ASSERT_EQ(record.PrintReport01, QStringLiteral("Acc.fr3"));
    loader().PRO_GetSettingWorkDoc(1, 9, record);
    EXPECT_EQ(record.Id, 0);
    EXPECT_EQ(record.ShowPreview, 0);
    EXPECT_EQ(record.PrintCount, 0);
    EXPECT_TRUE(record.PrintFileNameA4.isEmpty());
    EXPECT_TRUE(record.PrintReport01.isEmpty());
}

TEST_P(PrintSettingsTest, AFailedReadLeavesNothingOfTheLastLoad)
{
    addDocRow(1, 5, 11, 2, "Doc_Simple.fr3", "Acc.fr3");
    TSettingWorkDoc record;
    loader().PRO_GetSettingWorkDoc(1, 5, record);
    ASSERT_EQ(record.PrintCount, 2);
    // A row that lacks a column in the middle: the fields before it are
    // read, the rest stay empty rather than keep user 5's values.
    ProcedureRegistry broken;
    // This registry answers under the same procedure name, but its result ends after two columns,
    // so the read fails once ID and AutoNewDoc have been taken.
    broken.add(QStringLiteral("AV_SettingWorkDoc"), {QStringLiteral("@IDInput_In"), QStringLiteral("@IdUser_In")},
               [](ProcedureContext &) {
                   return DataSet({QStringLiteral("ID"), QStringLiteral("AutoNewDoc")}, {{77, 11}});
               });
    CompanyConnection connection(broken, db());
    HubEnvironment brokenEnv(connection, broken, pro());
    QList<bool> boxes;
    // Errors of this environment go to the list and not to the fixture's reports, so the case can
    // look at the box flag itself.
    brokenEnv.setErrorReporter([&boxes](const std::exception *, bool box, const QString &, const QString &) {
        boxes << box;
    });
    PrintSettingsLoader(brokenEnv, printers).PRO_GetSettingWorkDoc(1, 6, record);
    EXPECT_EQ(record.Id, 77);
    EXPECT_EQ(record.AutoNewDoc, 11);
    EXPECT_EQ(record.ShowPreview, 0);
    EXPECT_EQ(record.PrintCount, 0);
    EXPECT_TRUE(record.PrintFileNameA4.isEmpty());
    // Comparing the whole list checks two things: one error was reported, not one for each missing
    // column, and its box flag was set.
    EXPECT_EQ(boxes, QList<bool>{true});
}

TEST_P(PrintSettingsTest, InvoiceSettingsFoldTheKindAndCheckThePrinters)
{
    // The row is stored under 601720 and asked for as 601725 below, so it is found only when the
    // kind is folded before the lookup.
    addStuffRow(601720, 5, QStringLiteral(" HP LaserJet "), QStringLiteral("Epson TM-T20"), "Receipt.fr3");
    addStuffRow(6, 5, QStringLiteral("XY"), QStringLiteral(""), "Sale.fr3");
    TSettingWorkStuff record;
    QString printerText;
    loader().PRO_GetSettingWorkStuff(601725, 5, record, printerText);
    EXPECT_EQ(record.ID_Input, 601720);
    EXPECT_EQ(record.PrintCount, 2);
    EXPECT_EQ(record.PrintFileNameA5, QStringLiteral("Receipt.fr3"));
    EXPECT_EQ(record.PrinterFileNameA4, QStringLiteral("HP LaserJet"));        // trimmed, a prefix passes
    EXPECT_EQ(record.PrinterFileName4Booth, QStringLiteral("Canon LBP2900"));  // not installed: the default
    EXPECT_EQ(record.PrintPaper4TouchGroupStuff, QStringLiteral("Touch.fr3"));
    EXPECT_EQ(printerText, QStringLiteral("HP LaserJet 400 M401\nCanon LBP2900"));

    // The same record is loaded again: the booth printer, just set to the default, has to become
    // empty, because an empty choice is kept and not replaced by the default.
    loader().PRO_GetSettingWorkStuff(6, 5, record, printerText);
    EXPECT_EQ(record.ID_Input, 6);
    EXPECT_EQ(record.PrinterFileNameA4, QStringLiteral("XY"));
    EXPECT_TRUE(record.PrinterFileName4Booth.isEmpty());

    loader().PRO_GetSettingWorkStuff(7, 5, record, printerText);   // no row
    EXPECT_EQ(record.ID_Input, 0);
    EXPECT_EQ(record.PrintCount, 0);
    EXPECT_TRUE(record.PrintFileNameA5.isEmpty());
    // A user or kind without a row is an ordinary outcome and leaves no error report.
    EXPECT_TRUE(reports.isEmpty());
}

VARDA_ON_BOTH_ENGINES(PrintSettingsTest);

} // namespace
