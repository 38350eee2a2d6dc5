/*
 * Pins down the small rules applied when a stored invoice is loaded into its form, calling
 * InvoiceLoadRules directly with no form or database. The first two tests pass plain values
 * through static functions and compare the results. The last one builds the column lists of
 * InvoiceGridColumns, lets setUpColumns change them in place and reads them back by position, so
 * the order of those columns is part of what is tested.
 */
#include "invoices/InvoiceGridColumns.h"
#include "invoices/load/InvoiceLoadRules.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(InvoiceLoadRules, TheSaveRemembersLoadedGoodsOfInvoicesAndStoreDocuments)
{
    const struct
    {
        int kind;
        bool remembers;
    } cases[] = {{6, true},       {7, true},       {15, true},      {16, true},   {601701, true},
                 {607706, true},  {601721, true},  {602721, true},  {601722, true}, {602722, true},
                 {62, false},     {72, false},     {601702, false}, {601720, false}};
    for (const auto &c : cases)
        EXPECT_EQ(InvoiceLoadRules::remembersLoadedGoods(c.kind), c.remembers) << c.kind;
    // A repeated id stays repeated, and the separator also follows the last id, so the text ends
    // in a comma and a space.
    EXPECT_EQ(InvoiceLoadRules::loadedGoodsText({12, 40, 12}), u"12, 40, 12, "_s);
    EXPECT_EQ(InvoiceLoadRules::loadedGoodsText({}), QString());
}

TEST(InvoiceLoadRules, LoadedHeaderTexts)
{
    EXPECT_EQ(InvoiceLoadRules::payableOf(u"1,250,000"_s), 1250000);
    EXPECT_EQ(InvoiceLoadRules::payableOf(u"-3,000"_s), -3000);
    EXPECT_EQ(InvoiceLoadRules::payableOf(QString()), std::nullopt);
    // Grouping commas are dropped but a fraction is not cut off: 12.5 gives no amount instead of
    // 12.
    EXPECT_EQ(InvoiceLoadRules::payableOf(u"12.5"_s), std::nullopt);

    EXPECT_TRUE(InvoiceLoadRules::namesCentre(u"5"_s));
    EXPECT_FALSE(InvoiceLoadRules::namesCentre(u"0"_s));
    EXPECT_FALSE(InvoiceLoadRules::namesCentre(QString()));

    // Codes 10 to 13 map to radio 0 to 3, the code less 10; the neighbours 9 and 14 and the code 0
    // give -1.
    const std::pair<int, int> radios[] = {{9, -1}, {10, 0}, {11, 1}, {12, 2}, {13, 3}, {14, -1}, {0, -1}};
    for (const auto &[orderUse, radio] : radios)
        EXPECT_EQ(InvoiceLoadRules::deliveryRadioOf(orderUse), radio) << orderUse;

    EXPECT_EQ(InvoiceLoadRules::storeIndexOf({4, 9, 9}, 9), 1) << "the first item holding the key";
    EXPECT_EQ(InvoiceLoadRules::storeIndexOf({4, 9}, 77), -1);
}

TEST(InvoiceLoadRules, TheRowGridOfALoadedInvoice)
{
    for (const bool detail : {false, true}) {
        QList<GridColumn> columns = detail ? InvoiceGridColumns::detail() : InvoiceGridColumns::plain();
        // Every column starts read-only with a dummy title, so a later difference can only come
        // from setUpColumns.
        for (GridColumn &c : columns) {
            c.ReadOnly = true;
            c.Title = u"x"_s;
        }
        InvoiceLoadRules::setUpColumns(columns, 0);
        // The detail layout has one more column in front, which shifts each position by one: the
        // title at 22 in the plain list is at 23 here.
        const int front = detail ? 1 : 0;
        EXPECT_EQ(columns.at(front + 22).Title, u"کم"_s);
        EXPECT_EQ(columns.at(front + 23).Title, u"زیاد"_s);
        for (int i = front + 8; i <= front + 13; ++i)
            EXPECT_EQ(columns.at(i).Alignment, Qt::AlignCenter) << columns.at(i).FieldName.toStdString();
        for (int i : {14, 19, 21}) {
            const GridColumn &c = columns.at(front + i);
            EXPECT_EQ(c.Alignment, Qt::AlignLeft | Qt::AlignVCenter) << c.FieldName.toStdString();
            EXPECT_EQ(c.FooterKind, GridColumn::Footer::Sum) << c.FieldName.toStdString();
        }
        for (int i : {2, 3, 4, 17})
            EXPECT_FALSE(columns.at(front + i).ReadOnly) << columns.at(front + i).FieldName.toStdString();
        EXPECT_TRUE(columns.at(front + 8).ReadOnly) << "other columns keep their setting";
        EXPECT_EQ(columns.at(front + 7).DisplayFormat, u"###,"_s);
    }
    const std::pair<int, QString> formats[] = {{0, u"###,"_s}, {1, u"#,##0.0"_s}, {2, u"#,##0.00"_s}};
    for (const auto &[realNumber, format] : formats) {
        QList<GridColumn> columns = InvoiceGridColumns::plain();
        InvoiceLoadRules::setUpColumns(columns, realNumber);
        EXPECT_EQ(columns.at(7).DisplayFormat, format) << realNumber;
        EXPECT_EQ(InvoiceLoadRules::priceFormat(realNumber), format);
    }
}

} // namespace
