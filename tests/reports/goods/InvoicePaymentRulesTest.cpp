/*
 * Checks the small rules shared by the invoice payment lists, with no form or database. The
 * remainder is tested first on single amounts, then over a DataSet that gains it as a column. The
 * rest covers which marketer code a kind leads to and how the chosen filters become a print title
 * and a sheet name.
 */
#include "reports/goods/InvoicePaymentTitles.h"
#include "reports/goods/PaymentListKinds.h"
#include "reports/goods/PaymentRemain.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// An overpayment is cut to zero: 1,000 payable with 1,200 paid leaves 0, not -200. The last case
// needs 64-bit amounts.
TEST(PaymentRemainTest, WhatIsLeftIsNeverBelowZero)
{
    struct Case
    {
        qint64 payable, paid, left;
    };
    for (const Case c : {Case{2500, 2000, 500}, Case{1000, 1200, 0}, Case{1000, 1000, 0}, Case{0, 0, 0},
                         Case{700, 0, 700}, Case{0, 50, 0}, Case{9'000'000'000'000LL, 1, 8'999'999'999'999LL}})
        EXPECT_EQ(PaymentRemain::of(c.payable, c.paid), c.left) << c.payable << " " << c.paid;
}

TEST(PaymentRemainTest, EveryRowGetsItsRemainder)
{
    // The input has no RemainPayment field; completed() adds it and fills it from these two.
    DataSet rows({u"FeePure"_s, u"AllPayment"_s});
    rows.appendRow({qint64(2500), qint64(2000)});
    rows.appendRow({qint64(1000), qint64(1200)});
    const DataSet done = PaymentRemain::completed(rows);
    const int at = done.fieldIndex(u"RemainPayment"_s);
    // Stops here if the field is missing, since the index would be -1 in the reads below.
    ASSERT_GE(at, 0);
    EXPECT_EQ(done.allRows().at(0).at(at).toLongLong(), 500);
    EXPECT_EQ(done.allRows().at(1).at(at).toLongLong(), 0);
}

TEST(PaymentListKindsTest, TheMarketerPickerTakesASide)
{
    struct Case
    {
        int admitted, ticked, code;
    };
    // An admitted kind decides by itself; the ticked one counts only when admitted is 0, so {0,
    // 16} gives 76. With both 0 the answer is 66.
    for (const Case c : {Case{6, 6, 66}, Case{15, 15, 66}, Case{7, 7, 76}, Case{16, 16, 76}, Case{0, 16, 76},
                         Case{0, 6, 66}, Case{0, 0, 66}, Case{62, 0, 66}, Case{72, 0, 76}})
        EXPECT_EQ(PaymentListKinds::marketerPickerKind(c.admitted, c.ticked), c.code) << c.admitted << " " << c.ticked;
}

TEST(InvoicePaymentTitlesTest, TheTitleNamesWhatWasChosen)
{
    InvoicePaymentTitles::Filters f;
    f.caption = u"گزارش تسویه فاکتور برای کاربر"_s;
    // The kind phrase arrives ready made, with its own spaces and dash, and goes into the title
    // unchanged.
    f.kindPhrase = u" - برگشت از خرید "_s;
    f.start = u"1403/01/01"_s;
    f.end = u"1403/01/31"_s;
    f.accountName = u"علی"_s;
    f.userName = u"کاربر"_s;
    f.marketerName = u"بازاریاب"_s;
    f.today = u"1403/02/01"_s;
    // The user and the marketer share one line, parted by "--", while the counterparty has its
    // own.
    EXPECT_EQ(InvoicePaymentTitles::printTitle(f),
              u"گزارش تسویه فاکتور برای کاربر از فاکتور  :   - برگشت از خرید \r از تاریخ 1403/01/01 تا 1403/01/31\r"
              "با طرف حساب به نام  :  علی\rکاربر به نام  :  کاربر --      بازاریاب   :  بازاریاب\r"
              "تاریخ گزارش:  1403/02/01"_s);
    EXPECT_EQ(InvoicePaymentTitles::sheetName(u"ReBuy"_s), u"Payment4WorkStuff_ReBuy"_s);
}

} // namespace
