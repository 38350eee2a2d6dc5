/*
 * Builds small sheets in memory with setCell(row, column, cell) and checks how XlsxHeaderTable
 * splits them into column names and data rows.
 */
#include "platform/files/XlsxHeaderTable.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

XlsxCell text(const QString &value)
{
    XlsxCell c;
    c.kind = XlsxCell::Kind::Text;
    c.text = value;
    return c;
}

XlsxCell number(double value)
{
    XlsxCell c;
    c.kind = XlsxCell::Kind::Number;
    c.number = value;
    return c;
}

} // namespace

// The block starts where the values start; its top row names the columns,
// a nameless column takes its position's name, and empty cells stay empty.
TEST(XlsxHeaderTableTest, FirstRowOfTheUsedBlockNamesTheColumns)
{
    XlsxSheet sheet(QStringLiteral("S"), false);
    sheet.setCell(2, 2, text(QStringLiteral(" شماره ")));
    sheet.setCell(2, 4, text(QStringLiteral("فی")));
    sheet.setCell(3, 2, number(15));
    sheet.setCell(3, 3, text(QStringLiteral("x")));
    sheet.setCell(4, 4, number(2.5));

    // The used block spans rows 2 to 4 and columns 2 to 4. Cell (2, 3) is missing, so its column
    // is named F2 after its place in the block, not its sheet column 3. Sheet row 3 becomes data
    // row 0.
    const XlsxHeaderTable table(sheet);
    EXPECT_EQ(table.columnNames(), (QStringList{QStringLiteral(" شماره "), QStringLiteral("F2"), QStringLiteral("فی")}));
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.rows().at(0).at(0).toDouble(), 15);
    EXPECT_EQ(table.rows().at(0).at(1).toString(), QStringLiteral("x"));
    // Cells (3, 4) and (4, 2) were not set.
    EXPECT_FALSE(table.rows().at(0).at(2).isValid());
    EXPECT_FALSE(table.rows().at(1).at(0).isValid());
    EXPECT_EQ(table.rows().at(1).at(2).toDouble(), 2.5);
}

TEST(XlsxHeaderTableTest, EmptySheetHasNoColumns)
{
    const XlsxHeaderTable table{XlsxSheet(QStringLiteral("S"), false)};
    EXPECT_EQ(table.columnCount(), 0);
    EXPECT_EQ(table.rowCount(), 0);
}
