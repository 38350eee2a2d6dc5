/*
 * Checks the model between the table and the grid without any widget: footers, ticks, searches,
 * grouping, tree and sorting. The fixture connects a model to a table and loads six accounts,
 * whose amounts are small enough to add by hand. Tests change one side and read the other: an edit
 * through the model must reach the table, and a change in the table must show in the model's rows
 * and sums. Row numbers are always those currently shown, so they shift with each sort, filter or
 * fold.
 */
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DataGridModel.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Six accounts in two groups; ParentID makes a small tree.
DataSet accounts()
{
    // By ParentID, 1 is the parent of 2 and 6, and 3 is the parent of 4, which is the parent of 5;
    // a null parent makes 1 and 3 roots. By Grp, نقد holds 1, 2 and 5 and بانک holds 3, 4 and 6,
    // so groups and branches do not coincide. Mande adds up to 26,720 and Qty to 7.75.
    return DataSet({QStringLiteral("ID"), QStringLiteral("ParentID"), QStringLiteral("NameAcc"),
                    QStringLiteral("Grp"), QStringLiteral("Mande"), QStringLiteral("Qty")},
                   {{qint64(1), QVariant(), QStringLiteral("صندوق"), QStringLiteral("نقد"), qint64(1000), 1.5},
                    {qint64(2), qint64(1), QStringLiteral("صندوق شعبه"), QStringLiteral("نقد"), qint64(2000), 2.0},
                    {qint64(3), QVariant(), QStringLiteral("بانک ملت"), QStringLiteral("بانک"), qint64(-300), 0.25},
                    {qint64(4), qint64(3), QStringLiteral("بانک ملی"), QStringLiteral("بانک"), qint64(4000), 1.0},
                    {qint64(5), qint64(4), QStringLiteral("Cash ab"), QStringLiteral("نقد"), qint64(20), 0.0},
                    {qint64(6), qint64(1), QStringLiteral("AB Bank"), QStringLiteral("بانک"), qint64(20000), 3.0}});
}

// By default a column has no footer and an empty display format, so a test names these only where
// it checks them.
GridColumn column(const char *field, const char *title, GridColumn::Footer footer = GridColumn::Footer::None,
                  const char *format = "")
{
    GridColumn c;
    c.FieldName = QString::fromUtf8(field);
    c.Title = QString::fromUtf8(title);
    c.FooterKind = footer;
    c.DisplayFormat = QString::fromUtf8(format);
    return c;
}

class DataGridModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GridColumn tick = column("Tick", "");
        tick.Checkbox = true;
        // The constants kTick to kQty below are positions in this list, so a change of order here
        // has to be made there too. Grp, the last one, is column 4 and has no constant.
        model.setColumns({tick, column("NameAcc", "حساب|نام", GridColumn::Footer::Count),
                          column("Mande", "حساب|مانده", GridColumn::Footer::Sum, "###,"),
                          column("Qty", "مقدار", GridColumn::Footer::Sum, "##.##"), column("Grp", "گروه")});
        model.setTable(&table);
        table.load(accounts());
    }

    // Collects the names in the order shown. Once rows are grouped the list would also take in the
    // header rows, whose name cell holds a count.
    QStringList shownNames()
    {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.displayText(r, kName);
        return out;
    }

    static constexpr int kTick = 0, kName = 1, kMande = 2, kQty = 3;
    // Declared before the model, so the model is destroyed first and the table it was given
    // outlives it.
    MemoryTable table;
    DataGridModel model;
};

TEST_F(DataGridModelTest, FooterSumsAndCountsFollowEditsFiltersAndDeletes)
{
    EXPECT_EQ(model.footerValue(kMande), QVariant::fromValue<qint64>(26720));
    // The field name is given in lower case although the column is "Mande": the lookup ignores
    // case.
    EXPECT_EQ(model.footerText(QStringLiteral("mande")), QStringLiteral("26,720"));
    EXPECT_EQ(model.footerText(kName), QStringLiteral("6"));
    EXPECT_EQ(model.footerText(kQty), QStringLiteral("7.75"));

    ASSERT_TRUE(model.setData(model.index(0, kMande), QStringLiteral("۱٬۰۰۰٬۰۰۰")));   // typed with Persian digits
    EXPECT_EQ(model.displayText(0, kMande), QStringLiteral("1,000,000"));
    // The total follows the edit: 26,720 - 1,000 + 1,000,000 = 1,025,720.
    EXPECT_EQ(model.footerText(kMande), QStringLiteral("1,025,720"));
    EXPECT_EQ(table.UpdateStatus(), MemoryTable::RowState::Modified);
    // Text that is no number is refused, and the cell and the total stay as they were.
    EXPECT_FALSE(model.setData(model.index(0, kMande), QStringLiteral("زیاد")));
    EXPECT_EQ(model.footerText(kMande), QStringLiteral("1,025,720"));

    ASSERT_TRUE(model.setColumnSearch(QStringLiteral("Grp"), QStringLiteral("بانک")));
    // Only the بانک rows count now: -300 + 4,000 + 20,000 = 23,700.
    EXPECT_EQ(model.footerText(kMande), QStringLiteral("23,700"));
    EXPECT_EQ(model.footerText(kName), QStringLiteral("3"));
    // First goes to the first row that passes the search, the one with -300. Without it the total
    // rises to 24,000.
    table.First();
    table.Delete();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.footerText(kMande), QStringLiteral("24,000"));

    // Rials beyond a double's exact range still add up exactly.
    table.First();
    // This is 2^53 + 1, the first whole number a double cannot hold. A sum kept in doubles would
    // come out one short.
    table.setValue(QStringLiteral("Mande"), QStringLiteral("9007199254740993"));
    table.Post();
    EXPECT_EQ(model.footerValue(kMande).toLongLong(), 9007199254740993LL + 20000);

    // The new row has no Grp and so does not match the search, yet its 5 is counted in the total.
    table.Append();
    table.setValue(QStringLiteral("Mande"), 5);
    table.Post();
    EXPECT_EQ(model.footerValue(kMande).toLongLong(), 9007199254740993LL + 20005);
    table.CancelUpdates();   // back to the rows as read, still searched for بانک
    // The deleted row, the large amount and the added row are all undone at once, which gives the
    // searched total from before.
    EXPECT_EQ(model.footerText(kMande), QStringLiteral("23,700"));
}

// A table that read no rows knows no field types: an amount typed into its
// first line is still a number, as the grid shows and sums it.
TEST(DataGridModelTypingTest, AnAmountTypedIntoATableThatReadNoRowsIsANumber)
{
    // Not the fixture's table: this one has field names but has never held a value.
    MemoryTable lines;
    lines.load(DataSet({QStringLiteral("AccDesc"), QStringLiteral("Fee")}));
    DataGridModel model;
    model.setColumns({column("AccDesc", "نام"), column("Fee", "مبلغ", GridColumn::Footer::Sum, "###,")});
    model.setTable(&lines);
    lines.Append();
    lines.setValue(QStringLiteral("AccDesc"), QStringLiteral("سرمایه"));
    lines.Post();

    struct Typed
    {
        QString text;
        qint64 fee;
    };
    // Covers separators, Persian digits and bare digits. Each round overwrites the same single
    // row, so the footer must equal the figure just typed and not a running total.
    for (const Typed &t : {Typed{QStringLiteral("500,000,000"), 500000000}, Typed{QStringLiteral("۱۲۰٬۰۰۰"), 120000},
                           Typed{QStringLiteral("75"), 75}}) {
        ASSERT_TRUE(model.setData(model.index(0, 1), t.text)) << t.text.toStdString();
        lines.First();
        EXPECT_EQ(MemoryTable::wholeNumberOf(lines.value(QStringLiteral("Fee"))), t.fee) << t.text.toStdString();
        EXPECT_EQ(model.footerValue(1).toLongLong(), t.fee) << t.text.toStdString();
    }
}

TEST_F(DataGridModelTest, FooterSumPastSixtyFourBitsShowsSoInsteadOfAWrappedFigure)
{
    // Two rows of the largest 64-bit number: one alone still fits, and the second pushes the sum
    // past the range.
    const qint64 max = std::numeric_limits<qint64>::max();
    table.load(DataSet({QStringLiteral("NameAcc"), QStringLiteral("Mande"), QStringLiteral("Qty")},
                       {{QStringLiteral("a"), max, 1.0}, {QStringLiteral("b"), max, 1.0}}));
    EXPECT_EQ(model.footerText(kMande), DataGridModel::overflowText());
    model.setTicked(0, true);
    // The ticked sum is worked out on its own: with one row ticked it fits and is shown in full,
    // although the footer over both rows has overflowed.
    EXPECT_EQ(model.tickedFooterText(kMande), QStringLiteral("9,223,372,036,854,775,807"));
    model.setTicked(1, true);
    EXPECT_EQ(model.tickedFooterText(kMande), DataGridModel::overflowText());

    table.Last();
    table.setValue(QStringLiteral("Mande"), -max);
    table.Post();
    // Also shows that overflow does not stick: once the sum fits again the footer goes back to the
    // normal format.
    EXPECT_EQ(model.footerText(kMande), QString());   // max + (-max) is 0, which "###," hides
}

TEST_F(DataGridModelTest, TickedRowsHaveTheirOwnSumsAndFollowTheirRowsThroughSorting)
{
    // Ticks one row the way a checkbox does, through setData with the check state role, and the
    // other directly. Both must count alike.
    model.setData(model.index(1, kTick), Qt::Checked, Qt::CheckStateRole);
    model.setTicked(3, true);
    EXPECT_EQ(model.tickedCount(), 2);
    // Rows 1 and 3 hold 2,000 and 4,000. The footer of the tick column shows how many are ticked
    // instead of a sum.
    EXPECT_EQ(model.tickedFooterText(kMande), QStringLiteral("6,000"));
    EXPECT_EQ(model.footerText(kTick), QStringLiteral("2"));
    EXPECT_EQ(model.tickedRecNos(), (QList<int>{2, 4}));

    model.toggleSort(QStringLiteral("Mande"), false);   // ascending: -300, 20, 1000, 2000, 4000, 20000
    // Record numbers are positions in the current order, not IDs. The ticks stay with 2,000 and
    // 4,000, which are now fourth and fifth.
    EXPECT_EQ(model.tickedRecNos(), (QList<int>{4, 5}));
    EXPECT_EQ(model.data(model.index(3, kTick), Qt::CheckStateRole), QVariant(Qt::Checked));
    EXPECT_EQ(model.tickedFooterText(kMande), QStringLiteral("6,000"));

    model.setColumnSearch(QStringLiteral("NameAcc"), QStringLiteral("صندوق"));   // one ticked row stays visible
    // Of the two ticked rows only the one with 2,000 matches. The other is left out of the sum but
    // keeps its tick, so clearing the search brings the count back to 2.
    EXPECT_EQ(model.tickedFooterText(kMande), QStringLiteral("2,000"));
    model.setColumnSearch(QStringLiteral("NameAcc"), QString());
    EXPECT_EQ(model.tickedCount(), 2);

    table.load(accounts());   // new rows: nothing ticked
    EXPECT_EQ(model.tickedCount(), 0);
}

// The cases run in order against one model, and a search replaces the one before it even on
// another column: "2,000" finds a row that the بانک search just before would have hidden. The
// refused case relies on this order too, since it expects the names found by "-300".
TEST_F(DataGridModelTest, ColumnSearchContainsOnTextAndEqualsOnNumbers)
{
    struct Case
    {
        const char *field;
        const char *text;
        bool accepted;
        QStringList names;
    };
    const QStringList all{QStringLiteral("صندوق"), QStringLiteral("صندوق شعبه"), QStringLiteral("بانک ملت"),
                          QStringLiteral("بانک ملی"), QStringLiteral("Cash ab"), QStringLiteral("AB Bank")};
    const Case cases[] = {
        {"NameAcc", "ab", true, {QStringLiteral("Cash ab"), QStringLiteral("AB Bank")}},   // ignores case
        {"NameAcc", "بانک", true, {QStringLiteral("بانک ملت"), QStringLiteral("بانک ملی")}},
        {"Mande", "2,000", true, {QStringLiteral("صندوق شعبه")}},
        {"Mande", "20", true, {QStringLiteral("Cash ab")}},                 // equality, not contains
        {"Mande", "-300", true, {QStringLiteral("بانک ملت")}},
        {"Mande", "abc", false, {QStringLiteral("بانک ملت")}},              // refused: the last filter stays
        {"Qty", "0.25", true, {QStringLiteral("بانک ملت")}},
        {"NameAcc", "  ", true, all},                                       // empty text removes it
    };
    for (const Case &c : cases) {
        EXPECT_EQ(model.setColumnSearch(QString::fromUtf8(c.field), QString::fromUtf8(c.text)), c.accepted)
            << c.field << " " << c.text;
        EXPECT_EQ(shownNames(), c.names) << c.field << " " << c.text;
        // The search narrows the table itself, so its record count has to agree with the rows
        // shown.
        EXPECT_EQ(table.RecordCount(), c.names.size());
    }

    model.setColumnSearch(QStringLiteral("NameAcc"), QStringLiteral("صندوق"));
    table.load(accounts());   // a reload keeps the search, as the box left it
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("صندوق"), QStringLiteral("صندوق شعبه")}));
}

// Each step starts from the result of the one before. Going from "بانک م" back to "بانک", or from
// the empty text to "a", must bring back rows that an earlier step had removed.
TEST_F(DataGridModelTest, TypingNarrowsAndDeletingWidensAsAFreshSearchWould)
{
    const QStringList all = shownNames();
    const char *typed[] = {"ب", "با", "بان", "بانک م", "بانک", "", "a", "ab", "Ab B", "b", "صندوق", "صندوق ش"};
    for (const char *t : typed) {
        const QString text = QString::fromUtf8(t);
        model.setColumnSearch(QStringLiteral("NameAcc"), text);
        // The expected names are worked out from the full list each time, so no step can inherit a
        // mistake from the one before it.
        QStringList expected;
        for (const QString &name : all)
            if (name.contains(text, Qt::CaseInsensitive))
                expected << name;
        EXPECT_EQ(shownNames(), expected) << t;
    }
}

TEST_F(DataGridModelTest, FilterRowAndQuickFilterNarrowTogether)
{
    // Filter row texts are kept per column and add up with the quick filter. نقد leaves records 1,
    // 2 and 5, and of these only "Cash ab" contains "AB" in either case.
    ASSERT_TRUE(model.setFilterRowText(QStringLiteral("Grp"), QStringLiteral("نقد")));
    model.setQuickFilter(QStringLiteral("AB"));
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Cash ab")}));
    // A refused text on Mande must leave the other filters alone. Clearing Grp afterwards leaves
    // just the quick filter, which finds two rows.
    EXPECT_FALSE(model.setFilterRowText(QStringLiteral("Mande"), QStringLiteral("x")));
    model.setFilterRowText(QStringLiteral("Grp"), QString());
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Cash ab"), QStringLiteral("AB Bank")}));
    model.clearFilters();
    EXPECT_EQ(model.rowCount(), 6);
}

TEST_F(DataGridModelTest, GroupsShowHeadersWithCountsAndSumsAndFold)
{
    model.setGroupField(QStringLiteral("Grp"));
    // Six rows and two headers. بانک comes first, with its header at row 0 and its rows at 1 to 3,
    // so the نقد header is row 4.
    ASSERT_EQ(model.rowCount(), 8);
    EXPECT_TRUE(model.isGroupHeader(0));
    EXPECT_EQ(model.displayText(0, 4), QStringLiteral("بانک (3)"));
    EXPECT_EQ(model.displayText(0, kName), QStringLiteral("3"));        // count columns count the group
    EXPECT_EQ(model.displayText(0, kMande), QStringLiteral("23,700"));   // بانک: -300 + 4000 + 20000
    // Record numbers start at 1, so 0 tells that a header stands for no record.
    EXPECT_EQ(model.recNoAt(0), 0);
    EXPECT_EQ(model.displayText(1, kName), QStringLiteral("بانک ملت"));
    EXPECT_TRUE(model.isGroupHeader(4));
    EXPECT_EQ(model.flags(model.index(4, kMande)) & Qt::ItemIsEditable, Qt::NoItemFlags);

    model.setExpanded(0, false);
    // Folding the first group hides its three rows, 8 - 3 = 5. The second header moves up to row 1
    // and صندوق to row 2, the rows used below.
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.footerText(kMande), QStringLiteral("26,720"));   // the footer still counts every row
    model.setData(model.index(2, kMande), QStringLiteral("0"));      // صندوق: 1000 -> 0
    // The header sum follows the edit: 0 + 2,000 + 20 = 2,020.
    EXPECT_EQ(model.displayText(1, kMande), QStringLiteral("2,020"));
    model.setGroupField(QString());
    EXPECT_EQ(model.rowCount(), 6);
}

TEST_F(DataGridModelTest, TreeShowsChildrenUnderParentsAndSurvivesACycle)
{
    model.setTreeFields(QStringLiteral("ID"), QStringLiteral("ParentID"));
    // Children come directly under their parent, so AB Bank, the last record, moves up to the
    // other child of صندوق.
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("صندوق"), QStringLiteral("صندوق شعبه"),
                                         QStringLiteral("AB Bank"), QStringLiteral("بانک ملت"),
                                         QStringLiteral("بانک ملی"), QStringLiteral("Cash ab")}));
    // Levels count from 0: Cash ab lies under بانک ملی, which lies under بانک ملت. No column was
    // named for the tree, so the markers go to the first one that is not the tick box.
    EXPECT_EQ(model.data(model.index(5, kName), DataGridModel::TreeLevelRole), QVariant(2));   // the first data column
    EXPECT_TRUE(model.data(model.index(0, kName), DataGridModel::HasChildrenRole).toBool());
    EXPECT_FALSE(model.data(model.index(0, kTick), DataGridModel::TreeLevelRole).isValid());

    model.setExpanded(3, false);   // بانک ملت folds its two descendants away
    EXPECT_EQ(model.rowCount(), 4);
    model.expandAll();

    table.Locate(QStringLiteral("ID"), 3);   // 3 -> 5 -> 4 -> 3: a cycle
    table.setValue(QStringLiteral("ParentID"), 5);
    table.Post();
    // Records 3, 4 and 5 now have no root above them. They must still be shown, so the count stays
    // at six, and building the tree must come to an end.
    EXPECT_EQ(model.rowCount(), 6);
}

// A grid of plain rows has no node: folding every node leaves its rows.
TEST_F(DataGridModelTest, FoldingAllOfPlainRowsChangesNothing)
{
    model.collapseAll();
    EXPECT_EQ(model.rowCount(), 6);
    // The same call does fold rows once a tree is set. Taking the tree fields away again has to
    // bring every row back, even right after a fold.
    model.setTreeFields(QStringLiteral("ID"), QStringLiteral("ParentID"));
    model.collapseAll();
    EXPECT_LT(model.rowCount(), 6);
    model.setTreeFields(QString(), QString());
    model.collapseAll();
    EXPECT_EQ(model.rowCount(), 6);
}

// The second argument of toggleSort tells whether to add the column to the present keys (true) or
// to sort by it alone (false).
TEST_F(DataGridModelTest, TitleClicksSortAndCtrlAddsKeys)
{
    model.toggleSort(QStringLiteral("Grp"), false);
    model.toggleSort(QStringLiteral("Mande"), true);
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("بانک ملت"), QStringLiteral("بانک ملی"),
                                         QStringLiteral("AB Bank"), QStringLiteral("Cash ab"),
                                         QStringLiteral("صندوق"), QStringLiteral("صندوق شعبه")}));
    // Keys are numbered from 1, so Mande, added after Grp, is number 2.
    EXPECT_EQ(model.headerData(kMande, Qt::Horizontal, DataGridModel::SortIndexRole), QVariant(2));
    model.toggleSort(QStringLiteral("Mande"), true);   // the same key again flips it
    // Only Mande turns to descending. Grp still puts بانک first, so the largest amount of that
    // group, 20,000, comes on top.
    EXPECT_EQ(model.displayText(0, kName), QStringLiteral("AB Bank"));
    EXPECT_EQ(model.headerData(kMande, Qt::Horizontal, DataGridModel::SortMarkerRole), QVariant(1));
    model.toggleSort(QStringLiteral("Qty"), false);   // a plain click sorts by that column only
    EXPECT_EQ(model.sortKeys().size(), 1);
    // Cash ab has the smallest Qty, 0.0, which shows that the former two keys no longer count.
    EXPECT_EQ(model.displayText(0, kName), QStringLiteral("Cash ab"));
    // The title was given as "حساب|مانده": the part after the last "|" is the column's own title,
    // and the part before it is the group.
    EXPECT_EQ(model.headerData(kMande, Qt::Horizontal, Qt::DisplayRole), QVariant(QStringLiteral("مانده")));
    EXPECT_EQ(model.headerData(kMande, Qt::Horizontal, DataGridModel::TitleGroupRole),
              QVariant(QStringLiteral("حساب")));
}

} // namespace
