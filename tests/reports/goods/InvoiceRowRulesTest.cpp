/*
 * Pins the calculations behind the invoice row report by handing literal inputs to the static
 * functions of InvoiceRowRules and comparing worked results, with no database and no form. The
 * selection totals need rows: fill() loads a MemoryTable, and sumsOf() gets that table together
 * with row positions and the ticked kinds. The remaining tests pass plain values straight in.
 */
#include "reports/goods/InvoiceRowRules.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/money/AmountOutOfRange.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// One row for sumsOf() to read; kind is stored as ID_Input and total as FinalFeeRow.
struct Line
{
    int kind;
    qint64 total;
    double unit01;
    double unit02;
};

void fill(MemoryTable &table, const QList<Line> &lines)
{
    QVector<QVariantList> values;
    for (const Line &l : lines)
        values << QVariantList{l.kind, l.total, l.unit01, l.unit02};
    // Values are matched to fields by position, so this name list and the order of the values
    // above have to change together.
    table.load(DataSet({u"ID_Input"_s, u"FinalFeeRow"_s, u"ValueUnit01"_s, u"ValueUnit02"_s}, values));
}

// The row totals go net only for the opposite pairs of the boxes ticked
// now; a purchase return counts on the sale side. Quantities add plainly.
TEST(InvoiceRowRulesTest, SelectionTotalsGoNetForOppositePairsOnly)
{
    // With 7 and 6 ticked the result is 300 - 100 = 200. Kind 16 lands on the same side as 6, so
    // 30 - 100 gives -70: a net total may be negative. 7 with 15 is no opposite pair and adds up
    // to 400.
    const struct
    {
        QList<int> ticked;
        QList<Line> rows;
        qint64 total;
    } cases[] = {{{7, 6}, {{7, 100, 1, 0}, {6, 300, 2, 0}}, 200},
                 {{6, 15}, {{6, 300, 1, 0}, {15, 100, 1, 0}}, 200},
                 {{7, 16}, {{7, 100, 1, 0}, {16, 30, 1, 0}}, -70},
                 {{7, 15}, {{7, 100, 1, 0}, {15, 300, 1, 0}}, 400},
                 // The mode follows the boxes: the same rows with only the sale ticked.
                 {{6}, {{7, 100, 1, 0}, {6, 300, 2, 0}}, 400}};
    for (const auto &c : cases) {
        MemoryTable table;
        fill(table, c.rows);
        const InvoiceRowRules::Sums sums = InvoiceRowRules::sumsOf(table, {0, 1}, c.ticked);
        EXPECT_EQ(sums.total, c.total);
        EXPECT_EQ(sums.count, 2);
    }
    MemoryTable table;
    fill(table, {{7, 100, 1.5, 0.25}, {6, 300, 2.25, 1}, {62, 50, 1, 1}});
    // Position 7 lies past the three rows and is passed over, which leaves a count of 3.
    const InvoiceRowRules::Sums sums = InvoiceRowRules::sumsOf(table, {0, 1, 2, 7}, {7, 6});
    EXPECT_EQ(sums.count, 3);
    // 300 - 100 + 50: the row of kind 62 is added as it stands and not netted.
    EXPECT_EQ(sums.total, 250);   // a pre-invoice row in mixed mode changes neither side
    EXPECT_DOUBLE_EQ(sums.unit01, 4.75);
    EXPECT_DOUBLE_EQ(sums.unit02, 2.25);
}

TEST(InvoiceRowRulesTest, ASelectionTotalPast64BitsIsRefused)
{
    MemoryTable table;
    // The first row alone fills a qint64, so adding 1 has to throw instead of wrapping to a
    // negative total.
    fill(table, {{6, std::numeric_limits<qint64>::max(), 1, 0}, {6, 1, 1, 0}});
    EXPECT_THROW(InvoiceRowRules::sumsOf(table, {0, 1}, {6}), AmountOutOfRange);
}

TEST(InvoiceRowRulesTest, TheMarketerPickerTakesTheAdmittedSideElseTheFirstTickedElseSales)
{
    EXPECT_EQ(InvoiceRowRules::marketerKindOf(7, {6, 7}), 76);
    EXPECT_EQ(InvoiceRowRules::marketerKindOf(0, {15, 16}), 76);   // the purchase return's box comes first
    // 6 wins although 16 is listed first: the boxes have their own order, 6, then 16, then 15.
    EXPECT_EQ(InvoiceRowRules::marketerKindOf(0, {16, 6}), 66);
    EXPECT_EQ(InvoiceRowRules::marketerKindOf(0, {15}), 66);
    EXPECT_EQ(InvoiceRowRules::marketerKindOf(0, {}), 66);
}

TEST(InvoiceRowRulesTest, ThePriceFormatFollowsRealNumberAndKeepsItOtherwise)
{
    EXPECT_EQ(InvoiceRowRules::priceFormatOf(0, u"x"_s), u"###,"_s);
    EXPECT_EQ(InvoiceRowRules::priceFormatOf(1, u"x"_s), u"#,#0.0"_s);
    EXPECT_EQ(InvoiceRowRules::priceFormatOf(2, u"x"_s), u"#,##0.00"_s);
    // 3 has no format of its own, so the one passed in comes back unchanged.
    EXPECT_EQ(InvoiceRowRules::priceFormatOf(3, u"#,#0.0"_s), u"#,#0.0"_s);
}

// Ids in buffer order up to the first one below 1; the name is the first's.
TEST(InvoiceRowRulesTest, AGroupPickListsItsIdsAndNamesTheFirst)
{
    const InvoiceRowRules::GroupPick pick =
        InvoiceRowRules::groupPickOf({12, 15, 9, 0, 40}, {u"آرد"_s, u"برنج"_s, u"قند"_s, QString(), u"چای"_s});
    // 40 is left out because the list ends at the 0 before it; the separator follows the last id
    // too.
    EXPECT_EQ(pick.ids, u"12, 15, 9, "_s);
    EXPECT_EQ(pick.name, u"گروه: آرد"_s);
    EXPECT_TRUE(InvoiceRowRules::groupPickOf({0, 5}, {}).ids.isEmpty());
    QList<qint64> many;
    for (int i = 1; i <= 1200; ++i)
        many << i;
    // 1200 ids are cut to 1000, counted by the comma that follows an id.
    EXPECT_EQ(InvoiceRowRules::groupPickOf(many, {}).ids.count(u','), 1000);
}

TEST(InvoiceRowRulesTest, ThePrintTitleNamesTheKindsAndFilters)
{
    InvoiceRowRules::TitleParts p;
    p.caption = u"ریزگردش فاکتور ها"_s;
    p.ticked = {6, 7};
    p.from = u"1403/01/01"_s;
    p.to = u"1403/02/01"_s;
    p.goodsName = u"آرد"_s;
    p.today = u"1403/06/15"_s;
    const QChar cr(13);
    // The kinds have a fixed order, 7 before 6 although ticked holds 6 first. The unset
    // counterparty and marketer turn into the two "با همه" lines.
    EXPECT_EQ(InvoiceRowRules::printTitleOf(p),
              u"ریزگردش فاکتور ها از فاکتور  :   - خرید  - فروش "_s + cr + cr + u" از تاریخ 1403/01/01 تا 1403/02/01"_s
                  + cr + u"از کالا به نام   :  آرد"_s + cr + u"با همه طرف حساب ها"_s + cr + u"با همه بازاریاب ها"_s
                  + cr + u"تاریخ گزارش: 1403/06/15"_s);
    // Here the order is 6, 7, 15, unlike the title, and purchase is spelled with the Arabic yeh,
    // so the two texts cannot share one word list.
    EXPECT_EQ(InvoiceRowRules::exportHeadingOf({7, 15, 6}), u"فاکتور:  فروش خريد برگشت. ف"_s);
}

} // namespace
