/*
 * Compares whole strings, spaces and carriage returns included, for the export and print texts
 * built from a kind number, a range and two names, with no form or database involved.
 */
#include "reports/goods/UserInvoicePrintTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

TEST(UserInvoicePrintTextsTest, ExportNamesTheKindAndTheRangeOfItsMode)
{
    // Both ranges carry the same numbers and dates, so the leading flag alone decides which pair
    // the text shows.
    const UserInvoicePrintTexts::Range numbers{true, u"12"_s, u"40"_s, u"1403/01/01"_s, u"1403/02/01"_s};
    const UserInvoicePrintTexts::Range dates{false, u"12"_s, u"40"_s, u"1403/01/01"_s, u"1403/02/01"_s};
    EXPECT_EQ(UserInvoicePrintTexts::exportDetails(numbers), u" از شماره: 12 تا 40"_s);
    EXPECT_EQ(UserInvoicePrintTexts::exportDetails(dates), u" از تاریخ: 1403/01/01 تا 1403/02/01"_s);
    EXPECT_EQ(UserInvoicePrintTexts::sheet(73), u"PrintWorkStuff_OrderBuy"_s);
    EXPECT_EQ(UserInvoicePrintTexts::exportHeading(62), u"پیش فاکتور فروش"_s);
}

// An order kind adds no kind phrase; a counterparty and a user are named.
TEST(UserInvoicePrintTextsTest, TitleNamesTheKindTheCounterpartyAndTheUser)
{
    const UserInvoicePrintTexts::Range dates{false, {}, {}, u"1403/01/01"_s, u"1403/02/01"_s};
    // An empty user leaves no trace: the title ends with the counterparty's name.
    EXPECT_EQ(UserInvoicePrintTexts::title(u"چاپ"_s, 63, dates, u"علی"_s, QString()),
              u"چاپ از فاکتور  :  \r\r از تاریخ 1403/01/01 تا 1403/02/01\r\rبا طرف حساب به نام  :  علی"_s);
    // An empty counterparty is instead replaced by the phrase for all counterparties, and the user
    // follows after a single carriage return.
    EXPECT_EQ(UserInvoicePrintTexts::title(u"چاپ"_s, 16, dates, QString(), u"سارا"_s),
              u"چاپ از فاکتور  :   - برگشت از خرید \r\r از تاریخ 1403/01/01 تا 1403/02/01\r\rبا همه طرف حساب ها"
              "\rکاربر به نام  :  سارا"_s);
}

} // namespace
