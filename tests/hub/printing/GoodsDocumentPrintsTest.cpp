#include "hub/printing/PrintHubTest.h"

#include "hub/printing/GoodsDocumentPrints.h"
#include "hub/records/TSetting4_Stuff.h"
#include "platform/report/ReportTemplateReader.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// The bill, production and store papers over the shipped templates, on a
// company with a bill, a production made by it, one made without a bill
// and a separation.
class GoodsDocumentPrintsTest : public PrintHubTest<LaidOutOutput>
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        reportsFail = true;   // no case here may reach the error reporter
        ASSERT_TRUE(openPrintFolder({u"MainRow_Material4Stuff.fr3"_s, u"MainRow_Parts4Stuff.fr3"_s,
                                     u"MainRow_MadeStuff.fr3"_s, u"MainRow_MadeStuffNoFormol.fr3"_s,
                                     u"MainRow_SeparationStuff.fr3"_s, u"RowSubRow_MadeStuffPaperStore.fr3"_s,
                                     u"StorePaper4WorkStuff.fr3"_s}));
        TAppDetail &app = pro().DetailsApp;
        app.YearsID = 1;
        app.Date4_StartThisYears = u"1403/01/01"_s;
        db().exec(u"INSERT INTO Employer (Name) VALUES ('Sample Co')"_s);
        db().exec(u"INSERT INTO MainStuff (id, ID_Up, shakhes, name) VALUES (21, 0, 2101, 'Cake'), "
                  "(22, 0, 2201, 'Flour'), (23, 0, 2301, 'Sugar')"_s);
        bill = addBill(67001);
        parts = addBill(67021);
        withBill = addProduction(67002, bill, u"Cake"_s, u"Flour"_s);
        withoutBill = addProduction(67002, GoodsDocumentPrints::kFirstNoBillId + 1, u"Bread"_s, u"Sugar"_s);
        separation = addProduction(67026, parts, u"Cake part"_s, u"Flour"_s);
        openHub();
    }

    // A bill of the kind for the cake with one row of flour.
    qint64 addBill(int kind)
    {
        const qint64 id = db().insert(u"INSERT INTO MainMaterial4Stuff (Id_Stuff, ID_Input, DocDate, YearsID) "
                                      "VALUES (21, :k, '1403/02/01', 1)"_s,
                                      {{u"k"_s, kind}}, u"Id"_s);
        db().exec(u"INSERT INTO RowMaterial4Stuff (Id_Main, Id_Stuff, StuffDesc, ValueUnit01, Fee) "
                  "VALUES (:b, 22, 'Flour', 3, 500)"_s,
                  {{u"b"_s, id}});
        return id;
    }
    // A document of the kind making the goods by the bill, consuming one line.
    qint64 addProduction(int kind, qint64 billId, const QString &made, const QString &consumed)
    {
        const qint64 id = db().insert(u"INSERT INTO MainMadeStuff (ID_Input, DocDate, PaperNum, YearsID) "
                                      "VALUES (:k, '1403/03/01', 77, 1)"_s,
                                      {{u"k"_s, kind}}, u"id"_s);
        const qint64 row = db().insert(u"INSERT INTO RowMadeStuff (Id_Main, Id_MainMaterial4Stuff, Id_Stuff, "
                                       "StuffDesc, ValueUnit01, Fee, Fee4Row) VALUES (:m, :b, 21, :n, 2, 1650, 3300)"_s,
                                       {{u"m"_s, id}, {u"b"_s, billId}, {u"n"_s, made}}, u"id"_s);
        db().exec(u"INSERT INTO RowSubMadeStuff (Id_RowMadeStuff, ID_MainMadeStuff, Id_Stuff, NameStuff, ValueUnit01, "
                  "Fee, Fee4Row) VALUES (:r, :m, 22, :n, 4, 150, 600)"_s,
                  {{u"r"_s, row}, {u"m"_s, id}, {u"n"_s, consumed}});
        return id;
    }

    GoodsDocumentPrints prints() { return GoodsDocumentPrints(hub->routine(), goodsSettings); }
    void resetOutput()
    {
        output.files.clear();
        output.reports.clear();
        output.previews = output.designs = 0;
        prompts.told.clear();
    }

    TSetting4_Stuff goodsSettings;
    qint64 bill = 0, parts = 0, withBill = 0, withoutBill = 0, separation = 0;
};

// A bill prints on the bill template, a parts definition on its own.
TEST_P(GoodsDocumentPrintsTest, TheBillsKindPicksItsTemplate)
{
    const QList<std::pair<qint64, QString>> cases{{bill, u"MainRow_Material4Stuff.fr3"_s},
                                                  {parts, u"MainRow_Parts4Stuff.fr3"_s}};
    for (const auto &[id, file] : cases) {
        SCOPED_TRACE(file.toStdString());
        resetOutput();
        prints().PRO_PrintMainRow_Material4Stuff(int(id), false);
        ASSERT_EQ(output.files, QStringList{file});
        EXPECT_EQ(output.memo(u"Memo_WorkDate"_s), u"1403/05/20"_s);
        EXPECT_TRUE(output.texts().contains(u"Flour"_s));
    }
}

// A production by a bill prints its made goods with the period's year; one
// made without a bill prints through the consumed materials of kind 67006;
// a separation on its own template.
TEST_P(GoodsDocumentPrintsTest, AProductionWithoutABillPrintsItsConsumedMaterials)
{
    struct Case
    {
        qint64 id;
        int kind;
        QString file;
        QString shown;
        QString bound;   // the component the template read
    };
    const QList<Case> cases{
        {withBill, 67002, u"MainRow_MadeStuff.fr3"_s, u"Cake"_s, u"frxDB_MainRow_MadeStuff"_s},
        {withoutBill, 67002, u"MainRow_MadeStuffNoFormol.fr3"_s, u"Sugar"_s, u"frxDB_RowSubRow_MadeStuff"_s},
        {separation, 67026, u"MainRow_SeparationStuff.fr3"_s, u"Cake part"_s, u"frxDB_MainRow_MadeStuff"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        resetOutput();
        prints().PRO_PrintMainRow_MadeStuff(c.kind, int(c.id), false);
        ASSERT_EQ(output.files, QStringList{c.file});
        EXPECT_TRUE(output.texts().contains(c.shown));
        EXPECT_EQ(hub->bindings().rows(c.bound).rowCount(), 1);
    }
    resetOutput();
    prints().PRO_PrintMainRow_MadeStuff(67002, int(withBill), false);
    EXPECT_EQ(output.memo(u"Memo4_YearsPreiod"_s), u"دوره مالی: 1403"_s);
}

// The consumed materials pick their template by kind; another kind names
// no file.
TEST_P(GoodsDocumentPrintsTest, TheConsumedMaterialsKindPicksItsTemplate)
{
    const QList<std::pair<int, QString>> cases{{67002, u"MainRow_MadeStuff.fr3"_s},
                                               {67006, u"MainRow_MadeStuffNoFormol.fr3"_s},
                                               {67026, u"MainRow_SeparationStuff.fr3"_s},
                                               {67001, QString()}};
    for (const auto &[kind, file] : cases) {
        SCOPED_TRACE(kind);
        resetOutput();
        prints().PRO_PrintRowSubRow_MadeStuff(0, int(withoutBill), 0, kind, false);
        EXPECT_EQ(hub->bindings().rows(u"frxDB_RowSubRow_MadeStuff"_s).rowCount(), 1);
        if (file.isEmpty()) {
            EXPECT_TRUE(output.files.isEmpty());
            EXPECT_EQ(prompts.told, QStringList{u"خطا|فایل چاپ پيدا نشد"_s});
        } else {
            EXPECT_EQ(output.files, QStringList{file});
        }
    }
}

// The material-issue paper lists the production's materials; with nothing
// to find, and the store paper without an invoice, nothing happens.
TEST_P(GoodsDocumentPrintsTest, TheIssuePaperListsTheMaterialsAndNothingPrintsWithoutADocument)
{
    prints().PRO_PrintRowSubRowMadeStuff4_PaperStore(0, int(withBill), 0, 0, false);
    ASSERT_EQ(output.files, QStringList{u"RowSubRow_MadeStuffPaperStore.fr3"_s});
    EXPECT_EQ(output.memo(u"Memo4_YearsPreiod"_s), u"دوره مالی: 1403"_s);
    EXPECT_TRUE(output.texts().contains(u"Flour"_s));

    resetOutput();
    prints().PRO_PrintRowSubRowMadeStuff4_PaperStore(0, 0, 0, 67002, true);
    prints().PRO_PrintStorePaper4WorkStuff(0, QString(), QString(), 1, true);
    EXPECT_TRUE(output.files.isEmpty());
    EXPECT_EQ(output.designs, 0);
    EXPECT_TRUE(prompts.told.isEmpty());
}

// The store paper's template reads, though no test company holds its rows.
TEST(GoodsDocumentTemplates, TheStorePaperTemplateReads)
{
    EXPECT_NO_THROW(ReportTemplateReader::readFile(QStringLiteral(VARDA_PRINT_TEMPLATES "/")
                                                   + GoodsDocumentPrints::storePaperTemplate()));
}

VARDA_ON_BOTH_ENGINES(GoodsDocumentPrintsTest);

} // namespace
