/*
 * Prints one stock row through the stock-taking sheet into a PDF, then checks the text read back
 * from it. The unit count passed to sheet() picks the template, and the checks tell the two
 * layouts apart by which quantities appear.
 */
#include "hub/printing/PrintHubTest.h"

#include "hub/printing/StockReportPrints.h"
#include "platform/report/ReportTable.h"
#include "support/PdfText.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// The stock-taking sheet as the stock-taking report hands it its rows,
// rendered to a PDF and read back.
class StockTakingSheetPdfTest : public PrintHubTest<PdfPreview>
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it must be
        // tested here.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(openPrintFolder({u"RemainStor_4Store_1U.fr3"_s, u"RemainStor_4Store_2U.fr3"_s}));
        output.path = m_dir.filePath(u"sheet.pdf"_s);
        openHub();
    }

    // Tea: 31 kg, counted as 2 boxes of 12 and 7 kg.
    QString sheet(quint16 units)
    {
        // The row carries both forms, 31 in RemainUnit01 and 2 with 7 in Val02 and Val01, so only
        // the template decides which prints.
        const ReportTable rows({u"shakhes"_s, u"NameStuff"_s, u"NameUnit01"_s, u"RemainUnit01"_s, u"NmUnit02"_s,
                                u"Val02"_s, u"Val01"_s},
                               {{1101, u"Tea"_s, u"kg"_s, 31, u"box"_s, 2, 7}});
        StockReportPrints(hub->routine())
            .PRO_PrintRemainStor_4Store(units, rows, QString(), QString(), u"Store: Main"_s, QString(), true, false);
        return PdfText::text(output.path);
    }
};

TEST_P(StockTakingSheetPdfTest, OneUnitListsThePartUnitTwoUnitsTheCountedForm)
{
    const QString one = sheet(1);
    EXPECT_TRUE(one.contains(u"Tea"_s)) << one.toStdString();
    EXPECT_TRUE(one.contains(u"31"_s));
    EXPECT_FALSE(one.contains(u"box"_s));
    EXPECT_TRUE(one.contains(u"Store: Main"_s));
    const QString two = sheet(2);
    EXPECT_TRUE(two.contains(u"box"_s)) << two.toStdString();
    EXPECT_TRUE(two.contains(u"kg"_s));
    // No other value in the row contains "31", so finding it would mean the undivided stock was
    // printed.
    EXPECT_FALSE(two.contains(u"31"_s));
}

VARDA_ON_BOTH_ENGINES(StockTakingSheetPdfTest);

} // namespace
