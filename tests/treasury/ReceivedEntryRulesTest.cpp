/*
 * Checks the text and validation rules for received cheques as plain function calls with literal
 * values, without a form, fixture or database. One test compares the debit and credit row texts
 * with whole expected strings, the other covers the row checks, the messages by type and the
 * thousands key.
 */
#include "database/vocabulary/ChequeEntryVoucherRows.h"
#include "treasury/cheques/ReceivedEntryRules.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using R = ReceivedEntryRules;

namespace {

// The two rows put the comment and the payer's description in opposite
// order; an empty one leaves out its "- " too.
TEST(ReceivedEntryRulesTest, RowTexts)
{
    struct Case
    {
        const char *desc;
        const char *comment;
        const char *debit;
        const char *credit;
    };
    const Case cases[] = {
        {"شعبه", "قسط", "چک ش: 12- ت: 1403/07/01- ملت- علی- شعبه- قسط", "چک ش: 12- ت: 1403/07/01- ملت- قسط- شعبه"},
        {"", "قسط", "چک ش: 12- ت: 1403/07/01- ملت- علی- قسط", "چک ش: 12- ت: 1403/07/01- ملت- قسط"},
        {"شعبه", "  ", "چک ش: 12- ت: 1403/07/01- ملت- علی- شعبه", "چک ش: 12- ت: 1403/07/01- ملت- شعبه"},
        {"", "", "چک ش: 12- ت: 1403/07/01- ملت- علی", "چک ش: 12- ت: 1403/07/01- ملت"},
    };
    for (const Case &c : cases) {
        // The fields are filled by position and are all strings, so swapping description and
        // comment would still compile and only show as wrong texts.
        const ChequeEntryVoucherRows::Texts p{u"12"_s, u"1403/07/01"_s, u"ملت"_s, u"علی"_s, QString::fromUtf8(c.desc),
                                              QString::fromUtf8(c.comment)};
        EXPECT_EQ(ChequeEntryVoucherRows::receivedDebitText(p), QString::fromUtf8(c.debit));
        EXPECT_EQ(ChequeEntryVoucherRows::receivedCreditText(p), QString::fromUtf8(c.credit));
    }
}

TEST(ReceivedEntryRulesTest, CompleteRowsMessagesAndTheThousandsKey)
{
    EXPECT_TRUE(R::isComplete(1, u"ملت"_s, u"12"_s, 5));
    EXPECT_FALSE(R::isComplete(0, u"ملت"_s, u"12"_s, 5));
    EXPECT_FALSE(R::isComplete(1, u" "_s, u"12"_s, 5));
    EXPECT_FALSE(R::isComplete(1, u"ملت"_s, u"12"_s, 0));
    // Takes no first number, unlike isComplete, but still needs a bank and a nonzero amount.
    EXPECT_TRUE(R::isSaved(u"ملت"_s, u"12"_s, 5));
    EXPECT_FALSE(R::isSaved(u"ملت"_s, u"12"_s, 0));
    EXPECT_FALSE(R::isSaved(QString(), u"12"_s, 5));
    EXPECT_EQ(R::missingNotesAccount(1), u"حساب اسناد دریافتنی در نرم افزار مشخص نشده است"_s);
    EXPECT_EQ(R::missingNotesAccount(2), u"حساب اسناد دریافتنی غیر تجاری در نرم افزار مشخص نشده است"_s);
    EXPECT_EQ(R::missingNotesAccount(3), u"حساب اسناد دریافتنی ضمانتی در نرم افزار مشخص نشده است"_s);
    // Multiplies by 1,000 below 1,000,000,000 and returns that value itself unchanged. 999,999,999
    // becomes 999,999,999,000, which needs a 64-bit result.
    EXPECT_EQ(R::thousandsKey(250), 250000);
    EXPECT_EQ(R::thousandsKey(999999999), 999999999000);
    EXPECT_EQ(R::thousandsKey(1000000000), 1000000000);
}

} // namespace
