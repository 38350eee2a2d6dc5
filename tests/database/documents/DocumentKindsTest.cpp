/*
 * Checks what the lookup by kind number answers for a document: its header writer, its row table,
 * its voucher and stock handling, and the text that browsing filters by. The first test runs a
 * table of expected profiles through one loop. The second asks single questions about stored
 * headers, filters, titles and form flags. Both call DocumentKinds directly, with no fixture and
 * no shared state, so they can run in any order.
 */
#include "database/vocabulary/DocumentKinds.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using P = DocumentKindProfile;

// Rows of the kinds table as the save and the entry forms read them: one
// representative of each family, the kinds inside ranges and the edges of
// the ranges.
TEST(DocumentKindsTest, ProfilesOfTheFamilies)
{
    // One kind with the profile expected of it. Settlement has no field here because the loop
    // derives it from the kind.
    struct Case
    {
        int kind;
        P::HeaderWriter writer;
        const char *rowTable;
        bool postsVoucher;
        int status;
        P::Stock stock;
        P::AfterRows afterRows;
        P::RowTest rowTest;
    };
    using W = P::HeaderWriter;
    using S = P::Stock;
    using A = P::AfterRows;
    using T = P::RowTest;
    // Close numbers need not behave alike: 601701 and 601722 differ only in their row test, while
    // 61 posts no voucher and 73 posts one with status 21. A kind moved to another family must
    // change its row here too.
    const Case cases[] = {
        {0, W::None, "RowDoc", true, 11, S::None, A::None, T::Voucher},
        {3, W::MainChek, "RowChekLv01", true, 11, S::None, A::None, T::Cheque},
        {34, W::MainChek, "RowChekLv02", true, 11, S::None, A::None, T::Cheque},
        {134, W::None, "RowDoc", true, 11, S::None, A::None, T::Cheque},
        {1152, W::MainChek, "RowChekLv01", true, 11, S::None, A::None, T::Cheque},
        {6, W::MainWorkOnStuff, "RowWorkOnStuff", true, 11, S::WithoutAverageCost, A::DetailRows, T::Goods},
        {15, W::MainWorkOnStuff, "RowWorkOnStuff", true, 11, S::WithAverageCost, A::DetailRows, T::Goods},
        {61, W::MainWorkOnStuff, "RowWorkOnStuff", false, 11, S::None, A::DetailRows, T::Goods},
        {73, W::MainWorkOnStuff, "RowWorkOnStuff", true, 21, S::None, A::DetailRows, T::Goods},
        {601701, W::MainWorkOnStuff, "RowWorkOnStuff", true, 11, S::WithAverageCost, A::DetailRows, T::Adjustment},
        {601722, W::MainWorkOnStuff, "RowWorkOnStuff", true, 11, S::WithAverageCost, A::DetailRows, T::Goods},
        {602729, W::MainWorkOnStuff, "RowWorkOnStuff", true, 11, S::None, A::DetailRows, T::Goods},
        {607706, W::MainWorkOnStuff, "RowWorkOnStuff", false, 11, S::WithAverageCost, A::DetailRows, T::Described},
        {601, W::Payment4Sale, "Payment4Sale", true, 11, S::None, A::Settlement, T::Described},
        {701, W::None, "Payment4Sale", true, 11, S::None, A::Settlement, T::Described},
        {67001, W::MainMaterial4Stuff, "RowMaterial4Stuff", false, 11, S::None, A::None, T::Production},
        {67002, W::MainMadeStuff, "RowMadeStuff", true, 11, S::None, A::ProductionByAnalysis, T::Production},
        {67006, W::MainMadeStuff, "RowMadeStuff", true, 11, S::None, A::ProductionByReceipt, T::Production},
        {67022, W::MainMadeStuff, "RowMadeStuff", false, 11, S::None, A::Separation, T::Production},
        {99999, W::None, "RowDoc", true, 11, S::None, A::None, T::Described},
    };
    for (const Case &c : cases) {
        // Names the kind in a failure message, since the checks below read the same for each row.
        // They are EXPECTs, so one wrong kind does not hide the others.
        SCOPED_TRACE(c.kind);
        const P &p = DocumentKinds::profileOf(c.kind);
        EXPECT_EQ(p.headerWriter, c.writer);
        EXPECT_EQ(p.rowTable, QString::fromLatin1(c.rowTable));
        EXPECT_EQ(p.postsVoucher, c.postsVoucher);
        EXPECT_EQ(p.voucherStatus, c.status);
        EXPECT_EQ(p.stock, c.stock);
        EXPECT_EQ(p.afterRows, c.afterRows);
        EXPECT_EQ(p.rowTest, c.rowTest);
        // Of the kinds listed, just 601 and 701 settle; 601701, which begins with the same digits,
        // must not.
        EXPECT_EQ(p.settlement, c.kind == 601 || c.kind == 701);
    }
}

TEST(DocumentKindsTest, WhereTheVoucherIsFoundAndWhatBrowsingWalks)
{
    using H = P::StoredHeader;
    // storedHeader and readBack are separate answers: 601702 and 67022 have no stored header, yet
    // each names a table to read back from.
    EXPECT_EQ(DocumentKinds::profileOf(305101).storedHeader, H::MainChek);
    EXPECT_EQ(DocumentKinds::profileOf(601702).storedHeader, H::None);
    EXPECT_EQ(DocumentKinds::profileOf(601702).readBack, H::MainWorkOnStuff);
    EXPECT_EQ(DocumentKinds::profileOf(67006).storedHeader, H::MainMadeStuff);
    EXPECT_EQ(DocumentKinds::profileOf(67022).storedHeader, H::None);
    EXPECT_EQ(DocumentKinds::profileOf(67022).readBack, H::MainMadeStuff);
    // Kinds 25 and 36 are browsed with their whole ten, 20 to 29 and 30 to 39, while 6 is browsed
    // alone. The text is compared whole, outer blanks and capitals included.
    EXPECT_EQ(DocumentKinds::kindFilterText(25), QStringLiteral(" (ID_Input BetWeen 20 And 29) "));
    EXPECT_EQ(DocumentKinds::kindFilterText(36), QStringLiteral(" (ID_Input BetWeen 30 And 39) "));
    // Production by receipt is browsed under 67002, the kind its headers are stored with, though
    // its voucher title below stays its own.
    EXPECT_EQ(DocumentKinds::kindFilterText(67006), QStringLiteral(" (ID_Input = 67002) "));
    EXPECT_EQ(DocumentKinds::kindFilterText(6), QStringLiteral(" (ID_Input = 6) "));
    EXPECT_EQ(DocumentKinds::voucherTitleOf(67006), QStringLiteral("تولید کالا براساس  رسید ساخت"));
    EXPECT_EQ(DocumentKinds::voucherTitleOf(601725), QStringLiteral("رسید ورود کالا به انبار"));
    // A null QString equals an empty one, so this accepts either as the answer for no table.
    EXPECT_EQ(DocumentKinds::mainTableOf(205202), QString());
    EXPECT_TRUE(DocumentKinds::profileOf(1151).hostedTab);
    EXPECT_FALSE(DocumentKinds::profileOf(62).hostedTab);
    EXPECT_TRUE(DocumentKinds::profileOf(62).asksBeforePrint);
}

} // namespace
