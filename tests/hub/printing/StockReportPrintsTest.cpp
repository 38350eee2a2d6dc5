#include "hub/printing/PrintHubTest.h"

#include "hub/printing/StockReportPrints.h"
#include "platform/report/ReportTable.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// A user manager or not, by the one column the stock reports ask about.
struct ManagerRights : RightsSource
{
    bool manager = false;
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &column, quint16) override
    {
        return manager && column == QLatin1String("StrUserManeger");
    }
};

// The kardex and stock prints over the shipped templates, with the rows a
// report form would hand them.
class StockReportPrintsTest : public PrintHubTest<LaidOutOutput, ManagerRights>
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        reportsFail = true;   // no case here may reach the error reporter
        ASSERT_TRUE(openPrintFolder({u"KardexStuff_Count.fr3"_s, u"KardexStuff_Price.fr3"_s, u"KardexStore.fr3"_s,
                                     u"RemainStoreStuff.fr3"_s, u"RemainStor_4Store_1U.fr3"_s,
                                     u"RemainStor_4Store_2U.fr3"_s}));
        TAppDetail &app = pro().DetailsApp;
        app.Date4_StartThisYears = u"1403/01/01"_s;
        db().exec(u"INSERT INTO Employer (Name) VALUES ('Sample Co')"_s);
        openHub();
    }

    // Two movements of tea as the kardex form holds them, running values
    // included.
    static ReportTable kardexRows()
    {
        return ReportTable({u"StoreName"_s, u"WorkName"_s, u"DecisiveNum"_s, u"DocDate"_s, u"NameAcc"_s,
                            u"NameStuff"_s, u"InpUnit01"_s, u"InpFee"_s, u"InpRowFee"_s, u"OutUnit01"_s, u"OutFee"_s,
                            u"OutRowFee"_s, u"RemainUnit01"_s, u"AvgFee"_s, u"RemainRowFee"_s},
                           {{u"Main"_s, u"خرید"_s, 11, u"1403/02/01"_s, u"Ali"_s, u"Tea"_s, 4, 1000, 4000, 0, 0, 0, 4,
                             1000, 4000},
                            {u"Main"_s, u"فروش"_s, 12, u"1403/02/05"_s, u"Reza"_s, u"Tea"_s, 0, 0, 0, 3, 1000, 3000, 1,
                             1000, 1000}});
    }
    static ReportTable stockRows()
    {
        // The columns of the stock report's rows, with the names the
        // stock-taking sheets read; in two units the sheet reads the stock
        // as it is counted: 2 boxes and 1 kg.
        return ReportTable({u"shakhes"_s, u"NameStuff"_s, u"NameUnit01"_s, u"RemainUnit01"_s, u"NameUnit02"_s,
                            u"RemainUnit02"_s, u"AvgFee"_s, u"RemainRowFee"_s, u"name"_s, u"code"_s,
                            u"FirstStoreUnit02"_s, u"ValuesUnit02_InDate"_s, u"NmUnit02"_s, u"FirstStoreUnit01"_s,
                            u"ValuesUnit01_InDate"_s, u"NmUnit01"_s, u"MinStoreUnit01"_s, u"MaxStoreUnit01"_s,
                            u"AvgFee_Float"_s, u"AllFeeRow"_s, u"LastFeeBuy"_s, u"AllLastFeeBuy"_s, u"FeeLv01"_s,
                            u"AllFeeLv01"_s, u"FeeLv02"_s, u"AllFeeLv02"_s, u"Val02"_s, u"Val01"_s},
                           {{1101, u"Tea"_s, u"kg"_s, 7, u"box"_s, 2, 1500, 10500, u"Tea"_s, 31, 1, 2, u"box"_s, 3,
                             7, u"kg"_s, 5, 40, 1500, 10500, 1400, 9800, 2100, 14700, 2300, 16100, 2, 1}});
    }
    void resetOutput()
    {
        output.files.clear();
        output.reports.clear();
        output.previews = output.designs = 0;
        output.printed.clear();
        prompts.told.clear();
    }

    StockReportPrints prints() { return StockReportPrints(hub->routine()); }

};

// The goods kardex's print kind picks its template; any other kind ends
// with the missing-file message. The memos carry the name, range, cost type,
// today and the whole start date of the period.
TEST_P(StockReportPrintsTest, TheGoodsKardexPrintsItsKindWithTheWholePeriodStart)
{
    struct Case
    {
        qint16 kind;
        QString file;   // empty: no template
        QStringList shown;
    };
    const QList<Case> cases{{1, u"KardexStuff_Count.fr3"_s, {u"Ali"_s, u"Reza"_s, u"4"_s, u"3"_s, u"1"_s}},
                            {2, u"KardexStuff_Price.fr3"_s, {u"4,000"_s, u"3,000"_s, u"1,000"_s}},
                            {0, QString(), {}},
                            {3, QString(), {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        resetOutput();
        prints().PRO_PrintKardexStuff(kardexRows(), u"Tea- شاخص:  1101"_s, u"تاریخ:  1403/01/01  تا  1403/12/29"_s,
                                      u"همه عملیات"_s, true, c.kind, false);
        if (c.file.isEmpty()) {
            EXPECT_TRUE(output.files.isEmpty());
            EXPECT_EQ(prompts.told, QStringList{u"خطا|فایل چاپ پيدا نشد"_s});
            continue;
        }
        ASSERT_EQ(output.files, QStringList{c.file});
        EXPECT_EQ(output.previews, 1);
        EXPECT_EQ(output.memo(u"Memo_StuffName"_s), u"گزارش کاردکس کالا:  Tea- شاخص:  1101"_s);
        EXPECT_EQ(output.memo(u"Memo_DateRang"_s), u"تاریخ:  1403/01/01  تا  1403/12/29"_s);
        EXPECT_EQ(output.memo(u"Memo_AVGFee"_s), u"  نمایش بهای میانگین با تاثیر:  همه عملیات"_s);
        EXPECT_EQ(output.memo(u"Memo_CreateDate"_s), u"1403/05/20"_s);
        EXPECT_EQ(output.memo(u"Memo4_YearsPreiod"_s), u"دوره مالی: 1403/01/01"_s);
        const QStringList texts = output.texts();
        for (const QString &expected : c.shown + QStringList{u"Sample Co"_s})
            EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
    }
}

// The store kardex names the store and shows only the period's year.
TEST_P(StockReportPrintsTest, TheStoreKardexShowsTheStoreAndThePeriodsYear)
{
    prints().PRO_PrintStoreKardex(kardexRows(), u"Main- کد:  3"_s, u"تاریخ:  1403/01/01  تا  1403/06/31"_s, true,
                                  false);
    ASSERT_EQ(output.files, QStringList{u"KardexStore.fr3"_s});
    EXPECT_EQ(output.memo(u"Memo_StorefName"_s), u"گزارش گردش انبار:  Main- کد:  3"_s);
    EXPECT_EQ(output.memo(u"Memo_DateRang"_s), u"تاریخ:  1403/01/01  تا  1403/06/31"_s);
    EXPECT_EQ(output.memo(u"Memo4_YearsPreiod"_s), u"دوره مالی: 1403"_s);
    EXPECT_TRUE(output.texts().contains(u"Tea"_s));
}

// The caller's rows are bound as they are: an empty kardex prints empty
// rather than stopping at "پيدا نشد"; without preview one copy goes to the
// current printer.
TEST_P(StockReportPrintsTest, EmptyRowsPrintAndNoPreviewPrintsOnTheCurrentPrinter)
{
    prints().PRO_PrintStoreKardex(ReportTable(kardexRows().columns(), {}), u"Main"_s, QString(), true, false);
    EXPECT_EQ(output.previews, 1);
    EXPECT_TRUE(prompts.told.isEmpty());

    resetOutput();
    prints().PRO_PrintKardexStuff(kardexRows(), u"Tea"_s, QString(), QString(), false, 1, false);
    EXPECT_EQ(output.previews, 0);
    EXPECT_EQ(output.printed, QStringList{u"Canon LBP2900"_s});
    hub->routine().PrinterIndex = 0;
    prints().PRO_PrintRemainStoreStuff(stockRows(), u"1403/01/01"_s, u"1403/05/20"_s, u"انبار:  Main"_s,
                                       u"میانگین"_s, u"همه کالا"_s, false, false);
    EXPECT_EQ(output.printed, (QStringList{u"Canon LBP2900"_s, u"HP LaserJet 400 M401"_s}));
}

// The designer opens for a user manager on the kardex and stock reports;
// everyone else sees the preview. The stock-taking sheet asks for no right.
TEST_P(StockReportPrintsTest, TheDesignerNeedsAUserManagerExceptOnTheStockTakingSheet)
{
    const auto all = [this] {
        prints().PRO_PrintKardexStuff(kardexRows(), u"Tea"_s, QString(), QString(), true, 2, true);
        prints().PRO_PrintStoreKardex(kardexRows(), u"Main"_s, QString(), true, true);
        prints().PRO_PrintRemainStoreStuff(stockRows(), QString(), QString(), QString(), QString(), QString(), true,
                                           true);
        prints().PRO_PrintRemainStor_4Store(1, stockRows(), QString(), QString(), QString(), QString(), true, true);
    };
    all();
    EXPECT_EQ(output.designs, 1);
    EXPECT_EQ(output.previews, 3);
    resetOutput();
    rights.manager = true;
    all();
    EXPECT_EQ(output.designs, 4);
    EXPECT_EQ(output.previews, 0);
}

// Stock on hand fills its title, place, range, cost and stock texts; the
// stock-taking sheet picks its template by the units and ends with the
// missing-file message for another count.
TEST_P(StockReportPrintsTest, StockOnHandAndTheStockTakingSheet)
{
    prints().PRO_PrintRemainStoreStuff(stockRows(), u"1403/01/01"_s, u"1403/05/20"_s, u"انبار:  Main"_s,
                                       u"میانگین"_s, u"کالا با مانده:  مثبت"_s, true, false);
    ASSERT_EQ(output.files, QStringList{u"RemainStoreStuff.fr3"_s});
    EXPECT_EQ(output.memo(u"Memo_Title"_s), u"گزارش موجودی کالاها"_s);
    EXPECT_EQ(output.memo(u"Memo_StoreStuff"_s), u"انبار:  Main"_s);
    EXPECT_EQ(output.memo(u"Memo_DateRange"_s), u"1403/01/01  تا  1403/05/20"_s);
    EXPECT_EQ(output.memo(u"Memo_AVGFee"_s), u"میانگین"_s);
    EXPECT_EQ(output.memo(u"Memo_RemainType"_s), u"کالا با مانده:  مثبت"_s);
    EXPECT_EQ(output.memo(u"Memo_WorkDate"_s), u"1403/05/20"_s);
    // Every column of the report prints: the limits, the last purchase and
    // both sale prices with their values, and the stock in both units.
    for (const char16_t *shown : {u"10,500", u"9,800", u"14,700", u"16,100", u"2,300", u"40", u"31", u"box"})
        EXPECT_TRUE(output.texts().contains(QString::fromUtf16(shown))) << QString::fromUtf16(shown).toStdString();

    const QList<std::pair<quint16, QString>> sheets{
        {1, u"RemainStor_4Store_1U.fr3"_s}, {2, u"RemainStor_4Store_2U.fr3"_s}, {0, QString()}, {3, QString()}};
    for (const auto &[units, file] : sheets) {
        SCOPED_TRACE(units);
        resetOutput();
        prints().PRO_PrintRemainStor_4Store(units, stockRows(), u"1403/01/01"_s, u"1403/05/20"_s, u"انبار:  Main"_s,
                                            u"همه کالا"_s, true, false);
        if (file.isEmpty()) {
            EXPECT_TRUE(output.files.isEmpty());
            EXPECT_EQ(prompts.told, QStringList{u"خطا|فایل چاپ پيدا نشد"_s});
            continue;
        }
        ASSERT_EQ(output.files, QStringList{file});
        EXPECT_EQ(output.memo(u"Memo_Title"_s), u"برگه انبار گردانی"_s);
        EXPECT_EQ(output.memo(u"Memo_StoreStuff"_s), u"انبار:  Main"_s);
        EXPECT_TRUE(output.texts().contains(u"Tea"_s));
        EXPECT_EQ(output.texts().contains(u"box"_s), units == 2);
    }
}

VARDA_ON_BOTH_ENGINES(StockReportPrintsTest);

} // namespace
