/*
 * Checks the tables that turn an invoice kind into its captions, rights column, account units and
 * role codes, along with the caption object and the settings copy a form works from. The text left
 * by an opener is first normalised to a kind, and the lookups then go by that number alone.
 * Everything here is plain values, with no form or database involved.
 */
#include "invoices/InvoiceKinds.h"
#include "invoices/TCaptionItem.h"
#include "invoices/TSettingThisWorkStuff.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// One row per opener text: the text, the kind it must become, and what each lookup must return for
// that kind. A unit of 0 or an empty caption is an expected result, not a gap in the table.
struct KindCase
{
    QString edit;          // the hidden kind edit as an opener wrote it
    int kind;
    QString workCaption;
    QString rightsColumn;
    QString tabCaption;
    int userBranch;        // plain twin
    int defaultCounterparty;
    int detailCounterparty;
    int marketerPicker;
    InvoiceKinds::RoleCodes roles;
};

// Empty and non-numeric text both fall back to 6. Several store texts fold into one kind: 601702,
// 601720 and 601729 all become 601721, and 602722 becomes 602721. Kinds 62, 63 and 64 share a work
// caption, so the rights column is what tells them apart. Kind 64 has the sale side's counterparty
// units but no user branch and no role codes.
const KindCase kCases[] = {
    {u""_s, 6, u" فاکتور فروش "_s, u"StrSaleStuff"_s, u"فاکتور"_s, 157, 152, 157, 66, {611, 612, 613, 616, 617}},
    {u"abc"_s, 6, u" فاکتور فروش "_s, u"StrSaleStuff"_s, u"فاکتور"_s, 157, 152, 157, 66, {611, 612, 613, 616, 617}},
    {u"6"_s, 6, u" فاکتور فروش "_s, u"StrSaleStuff"_s, u"فاکتور"_s, 157, 152, 157, 66, {611, 612, 613, 616, 617}},
    {u"7"_s, 7, u" فاکتور خرید "_s, u"StrBuyStuff"_s, u"فاکتور"_s, 156, 151, 156, 76, {711, 712, 713, 716, 717}},
    {u"15"_s, 15, u" فاکتور برگشت از فروش "_s, u"StrReSaleStuff"_s, u"فاکتور"_s, 157, 152, 157, 66,
     {621, 622, 623, 626, 627}},
    {u"16"_s, 16, u" فاکتور برگشت از خرید "_s, u"StrReBuyStuff"_s, u"فاکتور"_s, 156, 151, 156, 76,
     {721, 722, 723, 726, 727}},
    {u"62"_s, 62, u" پیش فاکتور فروش "_s, u"StrPreSaleStuff"_s, u"فاکتور"_s, 157, 152, 157, 66,
     {611, 612, 613, 616, 617}},
    {u"63"_s, 63, u" پیش فاکتور فروش "_s, u"StrOrderSaleStuff"_s, u""_s, 157, 152, 157, 66,
     {611, 612, 613, 616, 617}},
    {u"64"_s, 64, u" پیش فاکتور فروش "_s, u"StrWorkDoc"_s, u""_s, 0, 152, 157, 66, {}},
    {u"72"_s, 72, u" پیش فاکتور خرید "_s, u"StrPreBuyStuff"_s, u"فاکتور"_s, 156, 151, 156, 76,
     {711, 712, 713, 716, 717}},
    {u"73"_s, 73, u" پیش فاکتور خرید "_s, u"StrOrderBuyStuff"_s, u""_s, 156, 151, 156, 76,
     {711, 712, 713, 716, 717}},
    {u"601702"_s, 601721, u" رسید ورود انبار "_s, u"StrReceiptStore"_s, u"رسید انبار"_s, 0, 67112, 67113, 0, {}},
    {u"601720"_s, 601721, u" رسید ورود انبار "_s, u"StrReceiptStore"_s, u"رسید انبار"_s, 0, 67112, 67113, 0, {}},
    {u"601729"_s, 601721, u" رسید ورود انبار "_s, u"StrReceiptStore"_s, u"رسید انبار"_s, 0, 67112, 67113, 0, {}},
    {u"602722"_s, 602721, u" حواله خروج انبار "_s, u"StrOrderStore"_s, u"حواله انبار"_s, 0, 67112, 67112, 0, {}},
};

TEST(InvoiceKinds, EachOpenerTextGivesItsKindWithCaptionsRightsAndCodes)
{
    for (const KindCase &c : kCases) {
        SCOPED_TRACE(c.edit.toStdString());
        // From here on only the normalised kind is used. Passing the raw number on, such as
        // 601702, would bypass the folding of the store kinds.
        const int kind = InvoiceKinds::normalize(c.edit);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(InvoiceKinds::workCaption(kind), c.workCaption);
        EXPECT_EQ(InvoiceKinds::rightsColumn(kind), c.rightsColumn);
        EXPECT_EQ(InvoiceKinds::tabCaption(kind), c.tabCaption);
        EXPECT_EQ(InvoiceKinds::userBranchUnit(kind), c.userBranch);
        EXPECT_EQ(InvoiceKinds::defaultCounterpartyUnit(kind), c.defaultCounterparty);
        EXPECT_EQ(InvoiceKinds::detailCounterpartyUnit(kind), c.detailCounterparty);
        EXPECT_EQ(InvoiceKinds::marketerPickerUnit(kind), c.marketerPicker);
        EXPECT_EQ(InvoiceKinds::roleCodes(kind), c.roles);
    }
}

TEST(InvoiceKinds, OnlyTheSixInvoiceKindsHaveATabHostOfTheirOwn)
{
    EXPECT_EQ(InvoiceKinds::hostClass(6), u"TForm_MasterSaleStuff"_s);
    EXPECT_EQ(InvoiceKinds::hostCaption(16), u"برگشت از خرید"_s);
    EXPECT_EQ(InvoiceKinds::hostClass(72), u"TForm_MasterPreBuyStuff"_s);
    // The store kinds give no class here although InvoiceHostTest opens them in hosts of their
    // own. An unknown kind such as 1 gives an empty text as well.
    for (int alone : {63, 73, 601721, 602721, 1})
        EXPECT_TRUE(InvoiceKinds::hostClass(alone).isEmpty()) << alone;
}

TEST(InvoiceKinds, CounterpartyLabelFollowsModeSideAndCustomerWording)
{
    // The last argument chooses the wording on the sale side: 1 and 2 give different words for
    // kinds 6 and 63, and 0 gives the plain account label for 15. The store kinds show an account
    // label even with 1, and the detail mode overrides the kind altogether.
    EXPECT_EQ(InvoiceKinds::counterpartyLabel(6, false, 1), u"خریدار"_s);
    EXPECT_EQ(InvoiceKinds::counterpartyLabel(63, false, 2), u"بیمار"_s);
    EXPECT_EQ(InvoiceKinds::counterpartyLabel(15, false, 0), u"ح/ بدهکار"_s);
    EXPECT_EQ(InvoiceKinds::counterpartyLabel(7, false, 1), u"فروشنده"_s);
    EXPECT_EQ(InvoiceKinds::counterpartyLabel(601721, false, 1), u"ح/ بستانکار"_s);
    EXPECT_EQ(InvoiceKinds::counterpartyLabel(602721, false, 1), u"ح/ بدهکار"_s);
    EXPECT_EQ(InvoiceKinds::counterpartyLabel(7, true, 1), u"تفصیل"_s);
}

TEST(InvoiceKinds, DetailCounterpartyUnitIsTheKindItselfForItsOwnFamilies)
{
    // These four are returned unchanged, unlike the kinds in the table above, where 6 for example
    // leads to 157.
    for (int kind : {66, 76, 600, 800})
        EXPECT_EQ(InvoiceKinds::detailCounterpartyUnit(kind), kind);
    // The automatic marketer follows the side of the trade: a sale return uses 61, a purchase
    // order 71, and a store kind has none.
    EXPECT_EQ(InvoiceKinds::autoMarketerUnit(15), 61);
    EXPECT_EQ(InvoiceKinds::autoMarketerUnit(73), 71);
    EXPECT_EQ(InvoiceKinds::autoMarketerUnit(601721), 0);
}

TEST(InvoiceCaptions, EveryShowRefillsTheTextsAndAnUnknownKindKeepsItsWorkCaption)
{
    TCaptionItem captions;
    captions.PRO_CaptionConfig(73, u"فروشنده"_s);
    EXPECT_EQ(captions.WorkCaption, u" پیش فاکتور خرید "_s);
    EXPECT_EQ(captions.AccCaption, u"فروشنده"_s);
    EXPECT_EQ(captions.SellerCaption, u"همکار/بازاریاب "_s);
    EXPECT_EQ(captions.PaperNumCaption, u"ش. حواله "_s);
    EXPECT_EQ(captions.TaxGet, u" مالیات "_s);
    EXPECT_EQ(captions.CentGet, u" تخفیف "_s);
    // The same object is used again on purpose. Kind 1 has no work caption, so the one from kind
    // 73 remains, while the counterparty's label is replaced.
    captions.PRO_CaptionConfig(1, u"تفصیل"_s);
    EXPECT_EQ(captions.WorkCaption, u" پیش فاکتور خرید "_s);
    EXPECT_EQ(captions.AccCaption, u"تفصیل"_s);
}

TEST(InvoiceFormSettings, TheFormCopyDropsWhatTheFormHasNoUseForAndOnlyTenSkipsTheVoucher)
{
    TSettingWorkStuff hub;
    hub.ShowSeller = 11;
    hub.SendSms = 12;
    hub.DecisiveTypeDoc = 11;
    hub.PrinterFileNameA4 = u"HP"_s;
    hub.PrintFileNameA4 = u"Sale.fr3"_s;
    // The second argument decides whether SendSms survives: true keeps the 12, false turns it into
    // 0.
    const TSettingThisWorkStuff plain = TSettingThisWorkStuff::fromHub(hub, true);
    EXPECT_EQ(plain.ShowSeller, 11);
    EXPECT_EQ(plain.SendSms, 12);
    // The two names differ by two letters only: PrintFileNameA4 is carried over, PrinterFileNameA4
    // is emptied.
    EXPECT_EQ(plain.PrintFileNameA4, u"Sale.fr3"_s);
    EXPECT_EQ(plain.DecisiveTypeDoc, 0);
    EXPECT_TRUE(plain.PrinterFileNameA4.isEmpty());
    EXPECT_EQ(TSettingThisWorkStuff::fromHub(hub, false).SendSms, 0);

    EXPECT_TRUE(plain.postsVoucher());   // no row: 0
    // SaveDoc4Work was still 0 above, and that posts a voucher. A form without a settings row
    // therefore posts one, and 10 is the value that turns it off.
    hub.SaveDoc4Work = 10;
    EXPECT_FALSE(TSettingThisWorkStuff::fromHub(hub, true).postsVoucher());
}

} // namespace
