#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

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
    ds.Last();
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_FALSE(ds.Eof());
}

TEST(DataSetTest, FilterHidesRowsAndClearingBringsThemBack)
{
    DataSet ds = sample();
    ds.setFilter([](const DataSet &row) { return row.FieldByName(QStringLiteral("Mande")).AsLargeInt() > 0; });
    EXPECT_EQ(ds.RecordCount(), 2);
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
    EXPECT_EQ(empty.Expr1(), 0);
    EXPECT_TRUE(empty.FieldByName(QStringLiteral("Expr1")).IsNull());
    EXPECT_THROW(sample().FieldByName(QStringLiteral("Nope")), DbError);
    EXPECT_EQ(DataSet::expr1(42).Expr1(), 42);
    EXPECT_THROW(DataSet().Open(), DbError);   // no connection: an error, not a crash
}

} // namespace
