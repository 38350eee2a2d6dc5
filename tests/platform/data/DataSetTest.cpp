/*
 * Checks DataSet and Field in memory, with no database: walking, filtering and locating rows, then
 * reading values as whole numbers. The data sets are built by hand, and the number tests wrap
 * single values in a Field.
 */
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/Field.h"
#include "platform/money/AmountOutOfRange.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Three rows, of which only the second has a negative Mande, so a filter on positive amounts hides
// exactly that one.
DataSet sample()
{
    return DataSet({QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Mande")},
                   {{1, QStringLiteral("الف"), 100}, {2, QStringLiteral("ب"), -5}, {3, QStringLiteral("پ"), 7}});
}

TEST(DataSetTest, WalksRowsWithFirstNextEof)
{
    DataSet ds = sample();
    QStringList names;
    for (ds.First(); !ds.Eof(); ds.Next())
        names << ds.FieldByName(QStringLiteral("name")).AsString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("الف"), QStringLiteral("ب"), QStringLiteral("پ")}));
    // Last() stands on the final row, not past it: RecNo counts from 1 and Eof stays false.
    ds.Last();
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_FALSE(ds.Eof());
}

TEST(DataSetTest, FilterHidesRowsAndClearingBringsThemBack)
{
    DataSet ds = sample();
    ds.setFilter([](const DataSet &row) { return row.FieldByName(QStringLiteral("Mande")).AsLargeInt() > 0; });
    EXPECT_EQ(ds.RecordCount(), 2);
    // Locate searches only the visible rows, so ID 2 is found again once the filter is cleared.
    EXPECT_FALSE(ds.Locate(QStringLiteral("ID"), 2));
    ds.clearFilter();
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_TRUE(ds.Locate(QStringLiteral("ID"), 2));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Mande")).AsLargeInt(), -5);
}

TEST(DataSetTest, EmptyAndUnknownFieldsAndExpr1)
{
    DataSet empty({QStringLiteral("Expr1")});
    EXPECT_TRUE(empty.Eof());
    // With no row to read, Expr1() answers 0 while the field itself reads as null.
    EXPECT_EQ(empty.Expr1(), 0);
    EXPECT_TRUE(empty.FieldByName(QStringLiteral("Expr1")).IsNull());
    EXPECT_THROW(sample().FieldByName(QStringLiteral("Nope")), DbError);
    EXPECT_EQ(DataSet::expr1(42).Expr1(), 42);
    EXPECT_THROW(DataSet().Open(), DbError);   // no connection: an error, not a crash
}

} // namespace

namespace {

Field field(const QVariant &v)
{
    return Field(QStringLiteral("Mande"), v);
}

} // namespace

TEST(FieldTest, NumbersReadAsTheyAreAndOutOfRangeIsRefused)
{
    // Values that fit: empty or non-numeric text reads as 0, spaces are ignored, and a fraction is
    // cut off, so "12.9" gives 12.
    const struct
    {
        QVariant value;
        qint64 large;
    } fits[] = {
        {QVariant(), 0},
        {QStringLiteral(" 1500 "), 1500},
        {QStringLiteral("بدون عدد"), 0},
        {QStringLiteral("12.9"), 12},
        {QStringLiteral("-1e3"), -1000},
        {QStringLiteral("9223372036854775807"), std::numeric_limits<qint64>::max()},
        {QStringLiteral("-9223372036854775808"), std::numeric_limits<qint64>::min()},
        {9.2e18, 9200000000000000000LL},
        {QVariant::fromValue<quint64>(42), 42},
    };
    for (const auto &c : fits)
        EXPECT_EQ(field(c.value).AsLargeInt(), c.large) << c.value.toString().toStdString();

    // The first is one above the largest qint64. Such values throw; they are not clamped or
    // wrapped.
    const QVariant tooLarge[] = {
        QStringLiteral("9223372036854775808"), QStringLiteral("1e19"), QStringLiteral("-9.3e18"), 9.3e18, -1e19,
        std::numeric_limits<double>::infinity(), QVariant::fromValue<quint64>(9223372036854775808ULL),
        QStringLiteral("123456789012345678901234567890")};
    for (const QVariant &v : tooLarge)
        EXPECT_THROW(field(v).AsLargeInt(), AmountOutOfRange) << v.toString().toStdString();

    EXPECT_EQ(field(qint64(2147483647)).AsInteger(), 2147483647);
    // Fits 64 bits but not the 32 of AsInteger.
    EXPECT_THROW(field(qint64(3000000000)).AsInteger(), AmountOutOfRange);
    EXPECT_THROW(field(QStringLiteral("-2147483649")).AsInteger(), AmountOutOfRange);
}
