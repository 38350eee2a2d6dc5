/*
 * Exercises the rules behind group printing, ticked-row sums, default report dates, export folder
 * names, print kinds and barcode label lists on in-memory tables, without opening a form. The
 * print tests pass a callback that reads the table's current row, so they depend on the run moving
 * the cursor before each call. The label tests build on a table that already holds one empty line,
 * which the first add fills.
 */
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "printing/BarcodeLabelList.h"
#include "platform/data/GroupPrintRun.h"
#include "hub/printing/InvoicePrintKinds.h"
#include "printing/ReportRangeDates.h"
#include "platform/widgets/TickedFooterSums.h"
#include "printing/VoucherPdfFolder.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// RialBed is the row number times 3,000,000,000, so even row 1 is past the signed 32-bit range and
// row 6 holds 18,000,000,000.
void fillNumbers(MemoryTable &table, int count)
{
    QVector<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({i, qint64(i) * 3'000'000'000});
    table.load(DataSet({u"DecisiveNum"_s, u"RialBed"_s}, rows));
}

// From the current row to the last; stop pressed while a row prints ends
// the run after it; both flags are back at rest and a new run can start.
TEST(GroupPrintRunTest, FromTheCurrentRowAndStopBetweenRows)
{
    MemoryTable rows;
    fillNumbers(rows, 6);
    GroupPrintRun run;
    QList<int> printed;
    rows.setRecNo(3);
    // Record numbers count from 1, so record 3 carries DecisiveNum 3; the run covers 3 to 6 and
    // returns 4, the number of rows printed.
    EXPECT_EQ(run.runList(rows, false, [&] { printed << rows.value(u"DecisiveNum"_s).toInt(); }), 4);
    EXPECT_EQ(printed, (QList<int>{3, 4, 5, 6}));
    printed.clear();
    // With true the run starts at the first row instead of the current one. The stop comes inside
    // the callback for row 2, after that row was recorded, so row 3 is not reached.
    run.runList(rows, true, [&] {
        printed << rows.value(u"DecisiveNum"_s).toInt();
        if (printed.size() == 2)
            run.stop();
    });
    EXPECT_EQ(printed, (QList<int>{1, 2}));
    EXPECT_FALSE(run.TS4_WorkOnPrint);
    EXPECT_TRUE(run.TS4_ContinuePrint);
    // A run inside a run is refused.
    int inner = -1;
    // The inner call is made while the outer run is still inside its callback. Since inner starts
    // at -1, the 0 expected below can only be the refused call's own result.
    run.runList(rows, true, [&] { inner = run.runList(rows, true, [] {}); });
    EXPECT_EQ(inner, 0);
}

// Ticked rows print in the grid's order and the table returns to its row.
TEST(GroupPrintRunTest, TickedRowsAndTheCursorStays)
{
    MemoryTable rows;
    fillNumbers(rows, 6);
    rows.setRecNo(2);
    GroupPrintRun run;
    QList<int> printed;
    // The list holds record numbers from 1, and its order is kept rather than sorted: records 5,
    // 1, 4 print as 5, 1, 4.
    EXPECT_EQ(run.runRecords(rows, {5, 1, 4}, [&] { printed << rows.value(u"DecisiveNum"_s).toInt(); }), 3);
    EXPECT_EQ(printed, (QList<int>{5, 1, 4}));
    EXPECT_EQ(rows.RecNo(), 2);
}

// Sums beyond 32 bits stay exact; no tick leaves the texts empty.
TEST(TickedFooterSumsTest, SixtyFourBitSumsWithSeparators)
{
    MemoryTable rows;
    fillNumbers(rows, 6);
    const TickedFooterSums::Texts none = TickedFooterSums::of(rows, {}, {u"RialBed"_s});
    EXPECT_TRUE(none.count.isEmpty());
    // One text comes back for each requested column even with no ticks, so callers can index sums
    // by column.
    EXPECT_EQ(none.sums, QStringList{QString()});
    // Ticks are positions from 0, unlike the record numbers of runRecords: 0 and 5 are the first
    // and sixth rows, 3,000,000,000 + 18,000,000,000 = 21,000,000,000. A column the table lacks
    // keeps its place as an empty text.
    const TickedFooterSums::Texts some = TickedFooterSums::of(rows, {0, 5}, {u"RialBed"_s, u"Missing"_s});
    EXPECT_EQ(some.count, u"2"_s);
    EXPECT_EQ(some.sums.at(0), u"21,000,000,000"_s);
    EXPECT_EQ(some.sums.at(1), QString());
}

TEST(ReportRangeDatesTest, OffsetsFromTheLatestDate)
{
    // Writes the offset behind the date instead of calculating, so the results show whether it was
    // called and with how many days.
    const auto before = [](const QString &date, int days) { return date + u"-"_s + QString::number(days); };
    struct Case
    {
        qint16 start, end;
        QString first, second;
    };
    // A negative start gives the period's first date, and a start of 0 still goes through the
    // callback, hence the "-0". The end uses the callback only when positive; 0 and -3 both give
    // the latest date as it is.
    const Case cases[] = {{-1, 0, u"1403/01/01"_s, u"1403/05/10"_s},
                          {0, 0, u"1403/05/10-0"_s, u"1403/05/10"_s},
                          {30, 2, u"1403/05/10-30"_s, u"1403/05/10-2"_s},
                          {-5, -3, u"1403/01/01"_s, u"1403/05/10"_s}};
    for (const Case &c : cases) {
        const auto range = ReportRangeDates::of(c.start, c.end, u"1403/01/01"_s, u"1403/05/10"_s, before);
        EXPECT_EQ(range.first, c.first);
        EXPECT_EQ(range.second, c.second);
    }
}

TEST(VoucherPdfFolderTest, CompanyAndPeriodInTheName)
{
    EXPECT_EQ(VoucherPdfFolder::of(u"/tmp/export"_s, u"12"_s, 3), u"/tmp/export/DB12 -Financial Period 3/"_s);
}

TEST(InvoicePrintKindsTest, RightsAndSellerSide)
{
    const InvoicePrintKinds::Option *order = InvoicePrintKinds::optionOf(73);
    // Fatal on purpose, because the pointer is dereferenced in the lines that follow.
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->rightsColumn, u"StrOrderBuyStuff"_s);
    EXPECT_TRUE(order->titlePart.isEmpty());
    EXPECT_EQ(InvoicePrintKinds::kindFor(*order, true), 73);
    EXPECT_EQ(InvoicePrintKinds::kindFor(*order, false), 0);
    // The two pairs lie 51 and 4 apart, so the seller kind cannot be worked out by a fixed offset.
    EXPECT_EQ(InvoicePrintKinds::sellerKindOf(15), 66);
    EXPECT_EQ(InvoicePrintKinds::sellerKindOf(72), 76);
}

void labelList(MemoryTable &rows)
{
    rows.load(DataSet({u"Id_Stuff"_s, u"shakhes"_s, u"code"_s, u"Name"_s, u"Barcode"_s, u"Col2RowRepeat"_s}));
    BarcodeLabelList::appendEmpty(rows);
}

// The same goods twice is one line of two labels; a line of no labels is
// left out of the id list; the only line deleted leaves an empty one.
TEST(BarcodeLabelListTest, SameGoodsRaisesItsCount)
{
    MemoryTable rows;
    labelList(rows);
    EXPECT_EQ(BarcodeLabelList::add(rows, {12, 1, u"آب"_s, u"111"_s}), BarcodeLabelList::Added::Filled);
    EXPECT_EQ(BarcodeLabelList::add(rows, {12, 1, u"آب"_s, u"111"_s}), BarcodeLabelList::Added::Raised);
    EXPECT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(rows.value(u"Col2RowRepeat"_s).toInt(), 2);
    // A count of 3 makes the id list below repeat 12 three times.
    rows.setValue(u"Col2RowRepeat"_s, 3);
    rows.Post();
    BarcodeLabelList::appendEmpty(rows);
    BarcodeLabelList::add(rows, {7, 2, u"نان"_s, QString()});
    BarcodeLabelList::appendEmpty(rows);
    BarcodeLabelList::add(rows, {9, 3, u"شیر"_s, QString()});
    rows.setValue(u"Col2RowRepeat"_s, 0);
    rows.Post();
    BarcodeLabelList::appendEmpty(rows);
    // Each id appears once per label: 12 three times, 7 once. The line with count 0 and the empty
    // last line add nothing, and the final comma stays.
    EXPECT_EQ(BarcodeLabelList::idList(rows), u"12,12,12,7,"_s);

    MemoryTable one;
    labelList(one);
    BarcodeLabelList::add(one, {5, 1, u"x"_s, QString()});
    BarcodeLabelList::deleteCurrent(one);
    EXPECT_EQ(one.RecordCount(), 1);
    EXPECT_EQ(BarcodeLabelList::goodsOf(one), 0);
    EXPECT_EQ(BarcodeLabelList::idList(one), QString());
}

} // namespace
