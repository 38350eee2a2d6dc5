/*
 * Prints the grouped cheque list through a real print hub over the test database and reads the
 * resulting PDF back as text. SetUp brings up the database, then the print folder with the one
 * template, the PDF path and the hub. Each case calls print() with rows built in memory and judges
 * the outcome by the output's counters, the PDF's text and the prompts told.
 */
#include "hub/printing/PrintHubTest.h"

#include "hub/printing/GroupChequePrint.h"
#include "platform/report/ReportTable.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFile>

namespace {

using namespace Qt::Literals::StringLiterals;

// The grouped list of received cheques over the installed template.
class GroupChequePrintTest : public PrintHubTest<PdfPreview>
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked about here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(openPrintFolder({u"ReportGroupInpChek.fr3"_s}));
        output.path = m_dir.filePath(u"groups.pdf"_s);
        openHub();
    }

    void print(int kind, const ReportTable &rows, bool design = false)
    {
        GroupChequePrint(hub->routine())
            .PRO_PrintReportGroupInpOutchek(kind, rows, u"Report 1"_s, u"Range 1403/01/01 - 1403/12/30"_s, design);
    }

    static ReportTable lines()
    {
        return ReportTable({u"IdAcc"_s, u"ShakhesAcc"_s, u"NameAcc"_s, u"CodeAcc"_s, u"CommericalType_Str"_s,
                            u"RecCount"_s, u"SumFee"_s, u"MinFee"_s, u"MaxFee"_s, u"MinWorkDate"_s, u"MaxWorkDate"_s},
                           {{5, 1101, u"Ali"_s, 11010, u"C"_s, 2, 4561230, 1230, 4560000, u"1403/02/01"_s,
                             u"1403/03/01"_s},
                            {6, 1102, u"Reza"_s, 11020, u"C"_s, 1, 700, 700, 700, u"1403/04/01"_s, u"1403/04/01"_s}});
    }

};

TEST_P(GroupChequePrintTest, ShowsTheLinesWithTheCaptionRangeAndTotal)
{
    print(4040400, lines());
    ASSERT_EQ(output.previews, 1);
    const QString text = PdfText::text(output.path);
    // The total 4,561,930 stands in no row: it is 4561230 + 700, so finding it shows that the
    // template summed both lines. 1403/05/20 is the day openPrintFolder() put in the application's
    // details.
    for (const QString &expected : {u"Report 1"_s, u"Range 1403/01/01 - 1403/12/30"_s, u"4,561,230"_s, u"4,561,930"_s,
                                    u"Reza"_s, u"1403/05/20"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(prompts.told.isEmpty());
}

// No lines: nothing, not even the designer; a kind without a grouped list
// names no template; the designer is an administrator's.
TEST_P(GroupChequePrintTest, EmptyListsPrintNothingAndTheDesignerIsForAdministrators)
{
    print(3, ReportTable({u"NameAcc"_s}, {}), true);
    EXPECT_EQ(output.previews + output.designs, 0);
    print(6, lines());
    EXPECT_EQ(prompts.told, QStringList{u"خطا|فایل چاپ پيدا نشد"_s});
    // Asked for the designer without the right, the print falls back to a preview. It is the first
    // preview of this case, as the two prints before it showed nothing.
    print(3, lines(), true);
    EXPECT_EQ(output.previews, 1);
    EXPECT_EQ(output.designs, 0);
    rights.admin = true;
    print(3, lines(), true);
    EXPECT_EQ(output.designs, 1);
}

VARDA_ON_BOTH_ENGINES(GroupChequePrintTest);

} // namespace
