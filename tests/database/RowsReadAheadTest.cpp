/*
 * Reads one statement twice, through RowsReadAhead and through a PreparedStatement, and expects
 * the same field names, row count and values. The fixture makes the table, and the test refills it
 * for each row count before both reads.
 */
#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "database/procedures/RowsReadAhead.h"
#include "platform/data/PreparedStatement.h"
#include "support/SameValues.h"

#include <string>

namespace {

using namespace Qt::Literals::StringLiterals;
using ReadAhead::Read;

// Rows of whole numbers and texts (the same text down several rows, empty
// ones, missing ones, one growing past the one above), read ahead with fixed
// columns among them, against SQLite's own read of the same statement.
class RowsReadAheadTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        db().execDdl(u"CREATE TABLE AheadLines (n BIGINT, t VARCHAR(40), m INTEGER)"_s);
    }

    void fill(int count)
    {
        // Indexed by n % 6, so row 1 gets the second entry, row 2 the empty text, row 3 the
        // missing one and row 4 the longer one; rows 5, 6 and 7 repeat one text.
        const QVariant texts[] = {u"قسط"_s, u"قسط"_s, u""_s, QVariant(QMetaType::fromType<QString>()), u"قسط ها"_s,
                                  u"قسط"_s};
        db().beginTransaction();
        db().exec(u"DELETE FROM AheadLines"_s);
        // n * 1000003 leaves the 32-bit range from row 2148 on, so the largest count also needs
        // 64-bit reads.
        for (int n = 1; n <= count; ++n)
            db().exec(u"INSERT INTO AheadLines (n, t, m) VALUES (:n, :t, :m)"_s,
                      {{u"n"_s, n * 1000003LL}, {u"t"_s, texts[n % 6]}, {u"m"_s, -n}});
        db().commit();
    }
};

TEST_P(RowsReadAheadTest, ReadsTheRowsAsSqliteReadsThem)
{
    if (db().dialect().isPostgres())
        GTEST_SKIP() << "PostgreSQL types its numbers by their columns";
    const QString sql = u"SELECT n, t, m, m + 1 AS Next FROM AheadLines WHERE n > :above ORDER BY n"_s;
    const QList<PreparedStatement::FixedColumn> fixed{{0, u"First"_s, qlonglong(7)}, {3, u"Middle"_s, u""_s}};
    const QList<RowsReadAhead::Column> columns{
        {u"n"_s, Read::Whole}, {u"t"_s, Read::Text}, {u"m"_s, Read::Whole}, {u"Next"_s, Read::Whole}};
    for (const int count : {0, 1, 7, 5000}) {
        SCOPED_TRACE(count);
        fill(count);
        QVariantList bound;
        // positional() fills bound while the statement is being made, so it has to run before
        // readAll() takes those values.
        PreparedStatement own(db(), PreparedStatement::positional(sql, {{u"above"_s, 0}}, bound));
        const DataSet expected = own.readAll(bound, fixed);
        const DataSet read = RowsReadAhead::read(db(), sql, {{u"above"_s, 0}}, columns, fixed);
        EXPECT_EQ(read.fieldNames(), expected.fieldNames());
        ASSERT_EQ(read.allRows().size(), count);
        expectSameValues(read, expected);
    }
}

VARDA_ON_BOTH_ENGINES(RowsReadAheadTest);

} // namespace
