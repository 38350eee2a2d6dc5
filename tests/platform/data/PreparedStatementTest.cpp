#include "EngineTest.h"

#include "platform/data/PostgresStatement.h"
#include "platform/data/PreparedStatement.h"
#include "platform/data/SqliteStatement.h"

#include <QByteArray>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

class PreparedStatementTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().execDdl(u"CREATE TABLE Walk (n BIGINT, x DOUBLE PRECISION, t VARCHAR(40), b %1)"_s.arg(
            db().dialect().isPostgres() ? u"BYTEA"_s : u"BLOB"_s));
    }
};

// Every kind of value a bulk write binds comes back as it went in, and the
// rows are read back in the statement's order.
TEST_P(PreparedStatementTest, BindsEveryValueKindAndReadsRowsBack)
{
    const qint64 big = std::numeric_limits<qint64>::max();
    db().beginTransaction();
    {
        PreparedStatement insert(db(), u"INSERT INTO Walk (n, x, t, b) VALUES (?, ?, ?, ?)"_s);
        insert.run({big, 2.5, u"کالای یک"_s, QByteArray("\x00\x01z", 3)});
        insert.run({qint64(-7), QVariant(), QVariant(), QVariant()});
        insert.run({1, 0.0, u"x'; DROP TABLE Walk; --"_s, QByteArray()});
    }
    db().commit();

    PreparedStatement read(db(), u"SELECT n, x, t, b FROM Walk WHERE n <> ? ORDER BY n DESC"_s);
    read.run({qint64(0)});
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.value(0).toLongLong(), big);
    EXPECT_DOUBLE_EQ(read.value(1).toDouble(), 2.5);
    EXPECT_EQ(read.value(2).toString(), u"کالای یک"_s);
    EXPECT_EQ(read.value(3).toByteArray(), QByteArray("\x00\x01z", 3));
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.value(0).toLongLong(), 1);
    EXPECT_EQ(read.value(2).toString(), u"x'; DROP TABLE Walk; --"_s);
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.value(0).toLongLong(), -7);
    EXPECT_TRUE(read.value(1).isNull());
    EXPECT_TRUE(read.value(2).isNull());
    EXPECT_FALSE(read.next());

    // The typed reads give the same values without a QVariant; a null is 0
    // or empty.
    read.run({qint64(0)});
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.integer(0), big);
    EXPECT_DOUBLE_EQ(read.real(1), 2.5);
    EXPECT_EQ(QString::fromUtf8(read.utf8(2)), u"کالای یک"_s);
    ASSERT_TRUE(read.next());
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.integer(0), -7);
    EXPECT_EQ(read.real(1), 0.0);
    EXPECT_TRUE(read.utf8(2).isEmpty());
}

// The statement works inside the connection's transaction: a rollback takes
// its rows away with the rest.
TEST_P(PreparedStatementTest, RunsInsideTheConnectionsTransaction)
{
    db().beginTransaction();
    db().exec(u"INSERT INTO Walk (n) VALUES (1)"_s);
    {
        PreparedStatement insert(db(), u"INSERT INTO Walk (n) VALUES (?)"_s);
        for (int n = 2; n <= 5; ++n)
            insert.run({n});
    }
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Walk"_s).toLongLong(), 5);
    db().rollback();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Walk"_s).toLongLong(), 0);
}

TEST_P(PreparedStatementTest, ReportsBadTextAndFailedRunsAsDbError)
{
    EXPECT_THROW(PreparedStatement(db(), u"INSERT INTO Nowhere (n) VALUES (?)"_s), DbError);
    db().execDdl(u"CREATE TABLE Once (n BIGINT PRIMARY KEY)"_s);
    db().beginTransaction();
    PreparedStatement insert(db(), u"INSERT INTO Once (n) VALUES (?)"_s);
    insert.run({1});
    EXPECT_THROW(insert.run({1}), DbError);
    db().rollback();
}

// The statements run on the client library's own handle of the open
// connection, never through the driver's slow binding.
TEST_P(PreparedStatementTest, TakesTheConnectionsOwnHandle)
{
    if (db().dialect().isPostgres()) {
        EXPECT_NE(PostgresStatement::handleOf(db().handle()), nullptr);
        EXPECT_EQ(SqliteStatement::handleOf(db().handle()), nullptr);
    } else {
        EXPECT_NE(SqliteStatement::handleOf(db().handle()), nullptr);
        EXPECT_EQ(PostgresStatement::handleOf(db().handle()), nullptr);
    }
}

TEST(PostgresStatementText, NumbersPlaceholdersOutsideQuotedText)
{
    EXPECT_EQ(PostgresStatement::numberedPlaceholders(
                  u"SELECT ? FROM \"a?\" WHERE t = 'it''s ?' AND n IN (?, ?)"_s),
              u"SELECT $1 FROM \"a?\" WHERE t = 'it''s ?' AND n IN ($2, $3)"_s);
}

} // namespace

VARDA_ON_BOTH_ENGINES(PreparedStatementTest);
