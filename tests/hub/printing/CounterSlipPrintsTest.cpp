#include "hub/printing/WorkStuffPrintFixture.h"

#include "hub/printing/AwardCouponPrint.h"
#include "hub/printing/LabelPrints.h"
#include "hub/records/GoodsRecords.h"
#include "platform/data/MemoryTable.h"

namespace {

// The counter's slips over the fixture's sale invoice, five booths and a
// settlement (9) that paid that invoice (2500) and a second one (700).
class CounterSlipPrintsTest : public WorkStuffPrintFixture<LaidOutOutput>
{
protected:
    void SetUp() override
    {
        WorkStuffPrintFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int booth = 1; booth <= 5; ++booth)
            db().exec(u"INSERT INTO MainBooth (id, BoothCode, BoothName) VALUES (:i, :i, :n)"_s,
                      {{u"i"_s, booth}, {u"n"_s, u"Booth %1"_s.arg(booth)}});
        db().exec(u"INSERT INTO MainWorkOnStuff (id, ID_Input, Id_WokInput, DocDate, Id_Acc, YearsID) "
                  "VALUES (101, 6, 32, '1403/05/11', 5, 1)"_s);
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES (101, 21, 1, 700)"_s);
        db().exec(u"INSERT INTO Payment4Sale (ID_Main, IDMainWorkStuff, WorkDate) VALUES (9, 100, '1403/05/11'), "
                  "(9, 101, '1403/05/11')"_s);
        stuffSettings.PrintFileName4Booth = u"PaymentBooth.fr3"_s;
        stuffSettings.PrinterFileName4Booth = printers.installed.at(0);
        stuffSettings.PrintFileName4Award = u"AwardSale.fr3"_s;
        stuffSettings.PrinterFileName4Award = printers.installed.at(0);
        stuffSettings.Fee4Award = 1000;
    }

    QStringList memoOfEach(const QString &name) const
    {
        QStringList texts;
        for (const PreparedReport &report : output.reports)
            for (const PreparedReport::Item &item : report.pages.value(0))
                if (item.object.name == name)
                    texts << item.object.text;
        return texts;
    }
    // The goods names each printed slip shows.
    QList<QStringList> goodsOfEach() const
    {
        QList<QStringList> all;
        for (const PreparedReport &report : output.reports) {
            QStringList goods;
            for (const PreparedReport::Page &page : report.pages)
                for (const PreparedReport::Item &item : page)
                    if (item.object.text == QLatin1String("Cake") || item.object.text == QLatin1String("Bread"))
                        goods << item.object.text;
            all << goods;
        }
        return all;
    }
};

// Rows in booths 1 and 3 of five: two slips, each with its own booth's rows,
// on the booth printer.
TEST_P(CounterSlipPrintsTest, OneSlipForEachBoothWithRows)
{
    hub->counterSlips().PRO_PrintPayment4Booth(kInvoice, 10, false);
    EXPECT_EQ(output.printed, QStringList(2, printers.installed.at(0)));
    EXPECT_EQ(goodsOfEach(), (QList<QStringList>{{u"Cake"_s}, {u"Bread"_s}}));
    EXPECT_TRUE(reports.isEmpty());
}

// Names of two characters or fewer, or a template that is not there, print
// nothing and say nothing; 11 previews instead of printing.
TEST_P(CounterSlipPrintsTest, BoothSlipsNeedTheirNamesAndTemplate)
{
    struct Case
    {
        QString file, printer;
        quint16 preview;
        int printed, previews;
    };
    const Case cases[] = {{u"PaymentBooth.fr3"_s, u"ab"_s, 10, 0, 0},
                          {u"ab"_s, printers.installed.at(0), 10, 0, 0},
                          {u"Gone.fr3"_s, printers.installed.at(0), 10, 0, 0},
                          {u"PaymentBooth.fr3"_s, printers.installed.at(0), 11, 0, 2}};
    for (const Case &c : cases) {
        output.printed.clear();
        output.previews = 0;
        stuffSettings.PrintFileName4Booth = c.file;
        stuffSettings.PrinterFileName4Booth = c.printer;
        hub->counterSlips().PRO_PrintPayment4Booth(kInvoice, c.preview, false);
        EXPECT_EQ(output.printed.size(), c.printed) << c.file.toStdString();
        EXPECT_EQ(output.previews, c.previews) << c.file.toStdString();
        EXPECT_TRUE(prompts.told.isEmpty());
    }
}

// A touch-group printer name of 4 characters disables the paper; 5 prints.
TEST_P(CounterSlipPrintsTest, TouchGroupPaperNeedsNamesLongerThanFour)
{
    stuffSettings.PrintPaper4TouchGroupStuff = u"Paper4TouchGroupStuff.fr3"_s;
    stuffSettings.PrinterPaper4TouchGroupStuff = u"Abcd"_s;
    hub->counterSlips().PRO_PrintPaper4TouchGroupStuff(kInvoice, 10, false);
    EXPECT_TRUE(output.printed.isEmpty());
    stuffSettings.PrinterPaper4TouchGroupStuff = u"Abcde"_s;
    hub->counterSlips().PRO_PrintPaper4TouchGroupStuff(kInvoice, 10, false);
    EXPECT_EQ(output.printed, QStringList{printers.installed.at(printers.defaultPosition)})
        << "a printer not installed gives the default one";
}

// One payment slip for each invoice the settlement paid, on the default
// printer, each with its own amount.
TEST_P(CounterSlipPrintsTest, OnePaymentSlipForEachInvoicePaid)
{
    hub->counterSlips().PRO_PrintPaymentSaleStuff(9, 0, true);
    EXPECT_EQ(output.printed, QStringList(2, printers.installed.at(printers.defaultPosition)));
    EXPECT_EQ(memoOfEach(u"Memo_FeePure"_s), (QStringList{u"2,500"_s, u"700"_s}));
}

// 3200 paid with an award of 1000: three coupons numbered of three, each
// with the total and the invoices paid; an award above the total prints none.
TEST_P(CounterSlipPrintsTest, CouponsForEachWholeAwardInThePaidTotal)
{
    hub->awardCoupons().PRO_PrintAwardSale(9, false, false);
    EXPECT_EQ(prompts.asked, QStringList{u"چاپ|برگه قرعه کشی چاپ شود|بله|خیر"_s});
    EXPECT_EQ(output.printed.size(), 3);
    EXPECT_EQ(memoOfEach(u"Memo_CoutPage"_s),
              (QStringList{u"برگه قرعه کشی  1  از  3"_s, u"برگه قرعه کشی  2  از  3"_s, u"برگه قرعه کشی  3  از  3"_s}));
    EXPECT_EQ(memoOfEach(u"Memo_SumFeePure"_s), QStringList(3, u"3,200"_s));
    EXPECT_EQ(memoOfEach(u"Memo_CountWork"_s), QStringList(3, u"31, 32, "_s));
    output.printed.clear();
    stuffSettings.Fee4Award = 3201;
    hub->awardCoupons().PRO_PrintAwardSale(9, true, false);
    EXPECT_TRUE(output.printed.isEmpty());
}

// The count is worked in 64 bits and rounds down.
TEST(AwardCouponCountTest, WholeAwardsInTheTotal)
{
    EXPECT_EQ(AwardCouponPrint::couponCount(3200, 1000), 3);
    EXPECT_EQ(AwardCouponPrint::couponCount(999, 1000), 0);
    EXPECT_EQ(AwardCouponPrint::couponCount(5000, 0), 0);
    EXPECT_EQ(AwardCouponPrint::couponCount(9'000'000'000'000LL, 3), 3'000'000'000'000LL);
    EXPECT_EQ(AwardCouponPrint::pageText(2, 5), u"برگه قرعه کشی  2  از  5"_s);
}

// A custom label shows its four texts in both columns; an empty barcode
// table prints nothing and says nothing.
TEST_P(CounterSlipPrintsTest, CustomLabelAndEmptyBarcodeTable)
{
    bool flag = false;
    GoodsRecords goods(env(), flag);
    LabelPrints labels(hub->routine(), goods);
    labels.PRO_PrintLabel_Custome(u"Label4Dentist-2Col-01.fr3"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s, false);
    ASSERT_EQ(output.previews, 1);
    EXPECT_EQ(output.memo(u"Memo_Val13"_s), u"C"_s);
    EXPECT_EQ(output.memo(u"Memo_Val23"_s), u"C"_s);
    MemoryTable empty;
    labels.PRO_PrintBarCode_GroupStuff(QString(), empty, false);
    EXPECT_EQ(output.previews, 1);
    EXPECT_TRUE(prompts.told.isEmpty());
}

VARDA_ON_BOTH_ENGINES(CounterSlipPrintsTest);

} // namespace
