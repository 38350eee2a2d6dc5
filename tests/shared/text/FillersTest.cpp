/*
 * Fills combo boxes and check trees from small in-memory data sets and compares the widgets with
 * the rows. RecordingProcedures stands in for the error reporter, so a failure shows up as an
 * entry in reports instead of a dialog. The fillers replace what the widget held and take rows
 * that a filter on the data set would hide. The larger combo filler also answers the key of the
 * first row whose given column holds a given value, or 0.
 */
#include "RecordingProcedures.h"
#include "platform/data/DataSet.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Two rows share Creator 2, so a search for it can tell the first match, key 7, from the last, key
// 9.
DataSet stores()
{
    return DataSet({QStringLiteral("name"), QStringLiteral("KeyNum"), QStringLiteral("Creator")},
                   {{QStringLiteral("انبار اصلی"), 5, 1},
                    {QStringLiteral("انبار دوم"), 7, 2},
                    {QStringLiteral("انبار سوم"), 9, 2}});
}

// Joins text and key as "text=key", so one list comparison covers the texts, the keys and their
// order.
QStringList itemsOf(const QComboBox &combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i) + QLatin1Char('=') + combo.itemData(i).toString();
    return items;
}

TEST(ComboFillerTest, FillsAllRowsAfterTheAllItemAndAnswersTheFirstMatch)
{
    RecordingProcedures pro;
    QComboBox combo;
    // A leftover entry that must be gone after the fill.
    combo.addItem(QStringLiteral("old"));
    DataSet ds = stores();
    // The filter lets only key 5 through, yet three stores are expected below. If the filler
    // obeyed it, the Creator 2 rows would be missing and the answer would be 0.
    ds.setFilter([](const DataSet &row) { return row.value(QStringLiteral("KeyNum")).toInt() == 5; });

    // The true flag puts the entry "همه" with key 0 ahead of the rows. Creator is compared with
    // the text "2", which the row with key 7 is the first to match.
    const int exported = pro.PRO_Add2RzCombo(&combo, ds, QStringLiteral("name"), QStringLiteral("KeyNum"), true,
                                             QStringLiteral("Creator"), QStringLiteral("2"));

    EXPECT_EQ(exported, 7);
    EXPECT_EQ(itemsOf(combo), QStringList({QStringLiteral("همه=0"), QStringLiteral("انبار اصلی=5"),
                                           QStringLiteral("انبار دوم=7"), QStringLiteral("انبار سوم=9")}));
    EXPECT_TRUE(pro.reports.isEmpty());
}

TEST(ComboFillerTest, AnswersZeroWithoutAnExportColumnOrAMatch)
{
    RecordingProcedures pro;
    QComboBox combo;
    DataSet ds = stores();
    // A column name of two characters or fewer asks for no answer.
    EXPECT_EQ(pro.PRO_Add2RzCombo(&combo, ds, QStringLiteral("name"), QStringLiteral("KeyNum"), false,
                                  QStringLiteral("ID"), QStringLiteral("5")), 0);
    EXPECT_EQ(combo.count(), 3);
    // No store has Creator 3, so the search ends without a match.
    EXPECT_EQ(pro.PRO_Add2RzCombo(&combo, ds, QStringLiteral("name"), QStringLiteral("KeyNum"), false,
                                  QStringLiteral("Creator"), QStringLiteral("3")), 0);
}

TEST(ComboFillerTest, ReportsAFailureInABoxAndKeepsTheItemsAddedSoFar)
{
    RecordingProcedures pro;
    QComboBox combo;
    DataSet ds = stores();
    // A row's item is added before its export column is read. The unknown column therefore fails
    // on the first row, after "انبار اصلی" is already in the list, and the later rows are not
    // reached.
    EXPECT_EQ(pro.PRO_Add2RzCombo(&combo, ds, QStringLiteral("name"), QStringLiteral("KeyNum"), true,
                                  QStringLiteral("NoSuchColumn"), QStringLiteral("2")), 0);
    EXPECT_EQ(itemsOf(combo), QStringList({QStringLiteral("همه=0"), QStringLiteral("انبار اصلی=5")}));
    ASSERT_EQ(pro.reports.size(), 1);
    // The exception is caught inside the filler and handed to the reporter, so the caller sees
    // only the answer 0.
    EXPECT_TRUE(pro.reports.at(0).withException);
    EXPECT_TRUE(pro.reports.at(0).showDialog);
}

TEST(ComboFillerTest, ClosedDataSetThatCannotOpenIsReportedNotThrown)
{
    RecordingProcedures pro;
    QComboBox combo;
    DataSet unconnected;   // closed, with no procedure to open through
    EXPECT_NO_THROW(pro.RRO_Add2_RzCombo(&combo, unconnected, QStringLiteral("name"), QStringLiteral("KeyNum"), true));
    // The entry with key 0 goes in before the data set is opened, so it remains when opening
    // fails.
    EXPECT_EQ(itemsOf(combo), QStringList({QStringLiteral("همه=0")}));
    EXPECT_EQ(pro.PRO_Add2RzCombo(&combo, unconnected, QStringLiteral("name"), QStringLiteral("KeyNum"), false,
                                  QString(), QString()), 0);
    // One report from each of the two calls.
    ASSERT_EQ(pro.reports.size(), 2);
    EXPECT_TRUE(pro.reports.at(0).showDialog && pro.reports.at(1).showDialog);
}

TEST(ComboFillerTest, SimpleFillerAddsEveryRow)
{
    RecordingProcedures pro;
    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    DataSet ds = stores();
    pro.RRO_Add2_RzCombo(&combo, ds, QStringLiteral("name"), QStringLiteral("KeyNum"), false);
    EXPECT_EQ(itemsOf(combo), QStringList({QStringLiteral("انبار اصلی=5"), QStringLiteral("انبار دوم=7"),
                                           QStringLiteral("انبار سوم=9")}));
}

TEST(CheckTreeFillerTest, AddsUntickedNodesOrderedBySelectedIndex)
{
    RecordingProcedures pro;
    QTreeWidget tree;
    new QTreeWidgetItem(&tree, QStringList{QStringLiteral("old")});
    // The IDs arrive as 30, 4, 12. Sorted as numbers they give 4, 12, 30; sorted as text they
    // would give 12, 30, 4, so this order shows which comparison is used.
    DataSet ds({QStringLiteral("NameAcc"), QStringLiteral("ID"), QStringLiteral("Img")},
               {{QStringLiteral("بانک"), 30, 1}, {QStringLiteral("صندوق"), 4, 2}, {QStringLiteral("هزینه"), 12, 3}});
    // Rejects every row, and still three nodes must appear.
    ds.setFilter([](const DataSet &) { return false; });

    pro.PRO_AddItems2TRzCheckTree_Lv01(&tree, ds, QStringLiteral("NameAcc"), QStringLiteral("ID"), QStringLiteral("Img"));

    ASSERT_EQ(tree.topLevelItemCount(), 3);
    const QStringList texts = {QStringLiteral("صندوق"), QStringLiteral("هزینه"), QStringLiteral("بانک")};
    const int ids[] = {4, 12, 30};
    // Runs parallel to texts and ids: each image number has to move with its row, so ID 4 keeps 2,
    // 12 keeps 3 and 30 keeps 1.
    const int images[] = {2, 3, 1};
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem *item = tree.topLevelItem(i);
        EXPECT_EQ(item->text(0), texts.at(i));
        EXPECT_EQ(item->data(0, TextNumberProcedures::SelectedIndexRole).toInt(), ids[i]);
        EXPECT_EQ(item->data(0, TextNumberProcedures::ImageIndexRole).toInt(), images[i]);
        EXPECT_TRUE(item->flags() & Qt::ItemIsUserCheckable);
        EXPECT_EQ(item->checkState(0), Qt::Unchecked);
    }
    EXPECT_TRUE(pro.reports.isEmpty());
}

TEST(CheckTreeFillerTest, ClosedDataSetOnlyClearsAndABadColumnIsReported)
{
    RecordingProcedures pro;
    QTreeWidget tree;
    new QTreeWidgetItem(&tree, QStringList{QStringLiteral("old")});
    DataSet closed;
    // Unlike the combo fillers, the tree filler takes a closed data set as nothing to add: the old
    // node goes and no error is reported.
    pro.PRO_AddItems2TRzCheckTree_Lv01(&tree, closed, QStringLiteral("NameAcc"), QStringLiteral("ID"), QString());
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_TRUE(pro.reports.isEmpty());

    // The name column exists but ID does not; no half-filled node may stay in the tree.
    DataSet ds({QStringLiteral("NameAcc")}, {{QStringLiteral("بانک")}});
    pro.PRO_AddItems2TRzCheckTree_Lv01(&tree, ds, QStringLiteral("NameAcc"), QStringLiteral("ID"), QString());
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    ASSERT_EQ(pro.reports.size(), 1);
    EXPECT_TRUE(pro.reports.at(0).showDialog);
}

} // namespace
