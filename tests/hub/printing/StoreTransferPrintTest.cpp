#include "hub/printing/PrintHubTest.h"

#include "hub/printing/StoreTransferPrint.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// The transfer print over the shipped transfer templates, with the user's
// transfer settings naming a template and a printer for some paper sizes.
class StoreTransferPrintTest : public PrintHubTest<LaidOutOutput>
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        reportsFail = true;   // no case here may reach the error reporter
        ASSERT_TRUE(openPrintFolder({u"StoreInpOutStuff_A4.fr3"_s, u"StoreInpOutStuff_A5.fr3"_s}));
        TAppDetail &app = pro().DetailsApp;
        app.YearsID = 1;
        db().exec(u"INSERT INTO Employer (Name) VALUES ('Sample Co')"_s);
        transfer = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, YearsID) "
                               "VALUES (607706, 5, '1403/04/02', 1)"_s,
                               {}, u"id"_s);
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, StuffDesc, ValueUnit01, SellerCent) "
                  "VALUES (:m, 21, 'Green tea', 6, 0), (:m, 21, 'Green tea', 6, 99)"_s,
                  {{u"m"_s, transfer}});
        openHub();
    }

    // The user's transfer settings: the A4 and Legal sizes with a printer.
    void addSettings(const QString &a4Template)
    {
        db().exec(u"INSERT INTO SettingWorkStuff (IdUser, ID_Input, PrintFileNameA4, PrinterFileNameA4, "
                  "PrintFileNameA5, PrintFileNameLegal, PrinterFileNameLegal) VALUES (3, 607706, :a4, "
                  "'HP LaserJet 400 M401', 'StoreInpOutStuff_A5.fr3', 'StoreInpOutStuff_A5.fr3', 'Canon LBP2900')"_s,
                  {{u"a4"_s, a4Template}});
    }
    void print(bool design, bool loadSettings, const QString &file = QString())
    {
        hub->storeTransfer().PRO_PrintStoreInpOut(int(transfer), StoreTransferPrint::kTransferKind, design,
                                                  loadSettings, file);
    }

    qint64 transfer = 0;
};

// Printers for A4 and Legal open two previews, one per template, each with
// the title and today; nothing is printed and A5 (no printer) is skipped.
TEST_P(StoreTransferPrintTest, EachSizeWithAPrinterOpensItsOwnPreview)
{
    addSettings(u"StoreInpOutStuff_A4.fr3"_s);
    print(false, true);
    EXPECT_EQ(output.files, (QStringList{u"StoreInpOutStuff_A4.fr3"_s, u"StoreInpOutStuff_A5.fr3"_s}));
    EXPECT_EQ(output.previews, 2);
    EXPECT_TRUE(output.printed.isEmpty());
    EXPECT_EQ(output.memo(u"Memo_Title"_s), u"جابه جایی بین انبار"_s);
    EXPECT_EQ(output.memo(u"Memo_WorkDate"_s), u"1403/05/20"_s);
    EXPECT_TRUE(output.texts().contains(u"Green tea"_s));
    for (const QString &component : {u"frxDB_AV_Report_Store_InpOutStuff"_s, u"frxDB_AV_Report_StoreNew_InpOutStuff"_s})
        EXPECT_EQ(hub->bindings().rows(component).rowCount(), 1) << component.toStdString();
}

// A missing template stops the sizes after it with the missing-file message;
// without reloading, the settings already held are used.
TEST_P(StoreTransferPrintTest, AMissingTemplateEndsThePassesAndHeldSettingsServeWithoutALoad)
{
    addSettings(u"Missing.fr3"_s);
    print(false, true);
    EXPECT_TRUE(output.files.isEmpty());
    EXPECT_EQ(prompts.told, QStringList{u"خطا|فایل چاپ پيدا نشد"_s});

    prompts.told.clear();
    stuffSettings.PrintFileNameA4 = u"StoreInpOutStuff_A4.fr3"_s;
    stuffSettings.PrinterFileNameLegal.clear();
    print(false, false);
    EXPECT_EQ(output.files, QStringList{u"StoreInpOutStuff_A4.fr3"_s});
    EXPECT_TRUE(prompts.told.isEmpty());
}

// A design request opens the named template in the designer with no right
// asked; a name without a file gets the missing-file message.
TEST_P(StoreTransferPrintTest, TheDesignerOpensTheNamedTemplate)
{
    print(true, true, u"StoreInpOutStuff_A5.fr3"_s);
    EXPECT_EQ(output.designs, 1);
    EXPECT_EQ(output.previews, 0);
    print(true, true, u"Missing.fr3"_s);
    EXPECT_EQ(output.designs, 1);
    EXPECT_EQ(prompts.told, QStringList{u"خطا|فایل چاپ پيدا نشد"_s});
}

VARDA_ON_BOTH_ENGINES(StoreTransferPrintTest);

} // namespace
