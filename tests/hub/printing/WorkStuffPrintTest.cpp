#include "hub/printing/WorkStuffPrintFixture.h"

#include "hub/printing/WorkStuffMemos.h"
#include "shared/TextNumberProcedures.h"
#include "support/PdfText.h"

#include <QDir>

namespace {

class WorkStuffPrintTest : public WorkStuffPrintFixture<LaidOutOutput>
{
};

class WorkStuffPdfPrintTest : public WorkStuffPrintFixture<PdfFilePrinterOutput>
{
protected:
    void SetUp() override
    {
        WorkStuffPrintFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        output.folder = m_dir.path();
    }
};

// Printers for A4 and A6 only: two passes, A4 first on its printer, each
// copy a page of its own size, one log row per copy, the rows and their
// amounts on the page.
TEST_P(WorkStuffPdfPrintTest, PrintsEachSizeWithAPrinterInOrderWithOneLogRowPerCopy)
{
    print(2);
    ASSERT_EQ(output.files.size(), 4);
    EXPECT_TRUE(output.files.at(0).contains(u"HP LaserJet"_s)) << output.files.at(0).toStdString();
    EXPECT_TRUE(output.files.at(1).contains(u"HP LaserJet"_s));
    EXPECT_TRUE(output.files.at(2).contains(u"Canon"_s));
    EXPECT_TRUE(output.files.at(3).contains(u"Canon"_s));
    EXPECT_TRUE(PdfText::info(output.files.at(0)).contains(u"(A4)"_s));
    EXPECT_TRUE(PdfText::info(output.files.at(2)).contains(u"297 x 420 pts"_s)) << "an A6 page";
    const QString a4 = PdfText::text(output.files.at(0));
    EXPECT_TRUE(a4.contains(u"Cake"_s) && a4.contains(u"Bread"_s)) << a4.toStdString();
    EXPECT_TRUE(a4.contains(u"2,500"_s)) << "the amount to pay";
    EXPECT_EQ(logRows(), 4);
    EXPECT_EQ(printCounter(), 4);
    EXPECT_TRUE(prompts.told.isEmpty());
}

// ShowPrint 10 prints straight away; 11 and 0 ask "فاکتور چاپ شود", and a
// "خیر" prints and logs nothing.
TEST_P(WorkStuffPrintTest, AsksUnlessShowPrintIsTen)
{
    struct Case
    {
        qint16 showPrint;
        bool answer;
        bool asked;
        int printed;
    };
    const Case cases[] = {{10, false, false, 2}, {11, true, true, 2}, {0, true, true, 2}, {11, false, true, 0},
                          {0, false, true, 0}};
    for (const Case &c : cases) {
        stuffSettings.ShowPrint = c.showPrint;
        prompts.answer = c.answer;
        prompts.asked.clear();
        output.printed.clear();
        const int before = logRows();
        print();
        EXPECT_EQ(prompts.asked.size(), c.asked ? 1 : 0) << c.showPrint;
        if (c.asked) {
            EXPECT_EQ(prompts.asked.value(0), u"چاپ|فاکتور چاپ شود|بله|خیر"_s);
        }
        EXPECT_EQ(output.printed.size(), c.printed) << c.showPrint << c.answer;
        EXPECT_EQ(logRows() - before, c.printed);
    }
}

// No copies asked and none set prints nothing, but a preview still shows
// once for each size and logs each.
TEST_P(WorkStuffPrintTest, ZeroCopiesPrintNothingButStillPreview)
{
    stuffSettings.PrintCount = 0;
    print(0, 10);
    EXPECT_TRUE(output.printed.isEmpty());
    EXPECT_EQ(logRows(), 0);
    print(0, 11);
    EXPECT_EQ(output.previews, 2);
    EXPECT_EQ(output.files, (QStringList{u"WorkStuff_A4.fr3"_s, u"WorkStuff_A6.fr3"_s}));
    EXPECT_EQ(logRows(), 2);
}

// A credit of 1500 over all dates: its words with "  بس", the plain words
// and "-1500"; the amount to pay in words. Without balances the memos keep
// their template text.
TEST_P(WorkStuffPrintTest, BalanceMemosOfACreditBalance)
{
    stuffSettings.PrinterFileNameA6.clear();
    print(1, 10, 11);
    const QString words = TextNumberProcedures::Pro_ConvertToAlpha(1500);
    EXPECT_EQ(output.memo(u"Memo_AlphaRemainAcc"_s), u" "_s + words + u"  بس"_s);
    EXPECT_EQ(output.memo(u"Memo_RemainAccAll_Alpha"_s), words);
    EXPECT_EQ(output.memo(u"Memo_RemainAcc"_s), u"-1500"_s);
    EXPECT_EQ(output.memo(u"Memo_Fee2Alpha"_s), u" "_s + TextNumberProcedures::Pro_ConvertToAlpha(2500));
    output.reports.clear();
    print(1, 10, 10);
    EXPECT_EQ(output.memo(u"Memo_RemainAcc"_s), QString());
    EXPECT_EQ(output.memo(u"Memo_Fee2Alpha"_s), QString());
}

// The balance before the invoice leaves out the invoice's own voucher.
TEST_P(WorkStuffPrintTest, BalanceBeforeTheDocumentLeavesItsVoucherOut)
{
    addVoucher(42, u"1403/05/10"_s, 2500, 0);
    db().exec(u"UPDATE MainWorkOnStuff SET ID_Doc = 42 WHERE id = 100"_s);
    stuffSettings.PrinterFileNameA6.clear();
    print(1, 10, 11);
    EXPECT_EQ(output.memo(u"Memo_RemainAccThisDate_Alpha"_s), TextNumberProcedures::Pro_ConvertToAlpha(1500));
    EXPECT_EQ(output.memo(u"Memo_RemainAccAll_Alpha"_s), TextNumberProcedures::Pro_ConvertToAlpha(1000));
    EXPECT_EQ(output.memo(u"Memo_AlphaRemainAcc"_s), u" "_s + TextNumberProcedures::Pro_ConvertToAlpha(1000) + u"  بد"_s);
}

// The kind's title and the counterparty label by caption set, from the
// caption rows of the logged-in user.
TEST_P(WorkStuffPrintTest, CaptionsFollowTheCaptionSet)
{
    db().exec(u"INSERT INTO SettingItem (UserID, ItemID, ItemCaption01, ItemCaption02, ItemCaption03) VALUES "
              "(3, 1050100, 'Sale one', 'Sale two', 'Sale three'), (3, 600003, 'No one', 'No two', 'No three')"_s);
    struct Case
    {
        int set;
        QString workType, label, number;
    };
    const Case cases[] = {{0, u"فاکتور فروش"_s, u"خريدار :"_s, u"شماره:"_s},
                          {1, u"Sale one"_s, u"خريدار"_s, u"No one"_s},
                          {2, u"Sale two"_s, u"بیمار :"_s, u"No two"_s},
                          {3, u"Sale three"_s, u"خريدار :"_s, u"No three"_s},
                          {7, u"فاکتور فروش"_s, u"خريدار :"_s, u"شماره:"_s}};
    for (const Case &c : cases) {
        pro().DetailsApp.setBasicSetting(TAppDetail::kCaptionSetSetting, c.set);
        print();
        EXPECT_EQ(output.memo(u"Memo_WorkType"_s), c.workType) << c.set;
        EXPECT_EQ(output.memo(u"Memo_LabelAcc"_s), c.label) << c.set;
        EXPECT_EQ(output.memo(u"Memo_NumCapt"_s), c.number) << c.set;
    }
}

// A failure at any data step: the message, nothing printed, nothing logged.
TEST_P(WorkStuffPrintTest, AFailedDataStepPrintsNothing)
{
    const char *const breakers[] = {
        "DROP TABLE RowWorkOnStuff",                                   // 20 the document
        "ALTER TABLE MainAcc RENAME COLUMN Lv_Acc TO Lv_AccGone",       // 30 the account
        "ALTER TABLE MainDoc RENAME COLUMN Ts4StatusDoc TO Gone",     // 40 the balances
        "DROP TABLE PhoneBook",                                        // 42 the phone book
        "DROP TABLE Detail01WorkStuff",                                // 50 sums and lines
        "DROP TABLE SettingItem",                                      // 70 the captions
        "ALTER TABLE RowDoc RENAME COLUMN Id_InpUnitMain TO Gone",     // 80 the payments
    };
    for (const char *breaker : breakers) {
        db().beginTransaction();
        db().execDdl(QString::fromLatin1(breaker));
        prompts.told.clear();
        print();
        EXPECT_EQ(prompts.told, QStringList{u"خطای ارتباط|خطا در دریافت داده ها برای چاپ"_s}) << breaker;
        EXPECT_TRUE(output.printed.isEmpty()) << breaker;
        db().rollback();
        EXPECT_EQ(logRows(), 0) << breaker;
    }
}

// A missing template ends the passes with "فایل چاپ پيدا نشد"; the sale's
// touch-group paper still prints, on the rows of the invoice.
TEST_P(WorkStuffPrintTest, AMissingTemplateEndsThePassesButTheTouchGroupPaperPrints)
{
    stuffSettings.PrintFileNameA4 = u"Gone.fr3"_s;
    stuffSettings.PrinterPaper4TouchGroupStuff = printers.installed.at(0);
    stuffSettings.PrintPaper4TouchGroupStuff = u"Paper4TouchGroupStuff.fr3"_s;
    print();
    EXPECT_EQ(prompts.told, QStringList{u"خطا|فایل چاپ پيدا نشد"_s});
    ASSERT_EQ(output.files, QStringList{u"Paper4TouchGroupStuff.fr3"_s});
    EXPECT_TRUE(output.texts().contains(u"Cake"_s));
    EXPECT_EQ(logRows(), 0);
}

// A design request opens the named template on no document, without a
// question and without printing or logging.
TEST_P(WorkStuffPrintTest, DesignOpensTheNamedTemplate)
{
    stuffSettings.ShowPrint = 11;
    hub->workStuff().PRO_PrintOneWorkStuff(0, kSale, 10, 11, 1, true, false, u"WorkStuff_A6.fr3"_s);
    EXPECT_EQ(output.designs, 1);
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_TRUE(output.printed.isEmpty());
    EXPECT_EQ(logRows(), 0);
}

// The memo rules alone: the side of a balance, a caption set out of range.
TEST(WorkStuffMemosTest, SidedWordsAndCaptions)
{
    EXPECT_EQ(WorkStuffMemos::sidedWords(-1500), u" "_s + TextNumberProcedures::Pro_ConvertToAlpha(1500) + u"  بس"_s);
    EXPECT_EQ(WorkStuffMemos::sidedWords(7), u" "_s + TextNumberProcedures::Pro_ConvertToAlpha(7) + u"  بد"_s);
    EXPECT_EQ(WorkStuffMemos::sidedWords(0), u" "_s + TextNumberProcedures::Pro_ConvertToAlpha(0));
    const QStringList six{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s};
    EXPECT_TRUE(WorkStuffMemos::caption(six, 0).isNull());
    EXPECT_EQ(WorkStuffMemos::caption(six, 6), u"f"_s);
    EXPECT_TRUE(WorkStuffMemos::caption(six, 7).isNull());
    EXPECT_TRUE(WorkStuffMemos::caption({}, 2).isNull());
}

VARDA_ON_BOTH_ENGINES(WorkStuffPrintTest);
VARDA_ON_BOTH_ENGINES(WorkStuffPdfPrintTest);

} // namespace
