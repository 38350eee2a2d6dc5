/*
 * Prints a price list of one item into a PDF and reads the text back to see which fee column the
 * chosen level picked. The template is left out of SetUp on purpose of the case, which first
 * prints without it and then calls installTemplate() and prints again on the same hub.
 */
#include "hub/printing/PrintHubTest.h"

#include "hub/printing/PriceListPrint.h"
#include "platform/report/ReportTable.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFile>

namespace {

using namespace Qt::Literals::StringLiterals;

class PriceListPrintTest : public PrintHubTest<PdfPreview>
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(openPrintFolder({}));   // the template comes with installTemplate()
        output.path = m_dir.filePath(u"list.pdf"_s);
        openHub();
    }
    void installTemplate()
    {
        ASSERT_TRUE(installPrintTemplates(m_dir.path(), {u"Fee4StuffAll.fr3"_s}));
    }
    void print(int level, bool design)
    {
        // The four fees differ, so the text gives the level away: level 3 has to show 4,561,230
        // and must not show the 1,100 of level 1.
        const ReportTable rows({u"id"_s, u"Id_Stuff"_s, u"shakhes"_s, u"name"_s, u"Fee01"_s, u"Fee02"_s, u"Fee03"_s,
                                u"Fee04"_s},
                               {{1, 1, 101, u"Tea"_s, 1100, 1200, 4561230, 1400}});
        PriceListPrint(hub->routine()).PRO_PrintFee4StuffAll2Sale(rows, level, u"Store: Main"_s, {}, {}, !design,
                                                                   design);
    }

};

TEST_P(PriceListPrintTest, PrintsTheChosenLevelAndOpensTheDesignerForAdministratorsOnly)
{
    // The folder holds no template yet, so this print ends in the message and no preview.
    print(1, false);
    EXPECT_EQ(prompts.told, QStringList{u"خطا|فایل چاپ پيدا نشد"_s});
    EXPECT_EQ(output.previews, 0);

    installTemplate();
    print(3, true);   // no administrator: the report is shown instead
    EXPECT_EQ(output.previews, 1);
    EXPECT_EQ(output.designs, 0);
    const QString text = PdfText::text(output.path);
    EXPECT_TRUE(text.contains(u"4,561,230"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"1,100"_s));
    EXPECT_TRUE(text.contains(u"Store: Main"_s));

    // The call below repeats the earlier one exactly; the right alone has changed, so the designer
    // opening now depends on nothing else.
    rights.admin = true;
    print(3, true);
    EXPECT_EQ(output.designs, 1);
}

VARDA_ON_BOTH_ENGINES(PriceListPrintTest);

} // namespace
