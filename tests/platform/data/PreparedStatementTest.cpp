#include "EngineTest.h"
#include "support/SameValues.h"

#include "platform/data/PostgresStatement.h"
#include "platform/data/PreparedStatement.h"
#include "platform/data/SqliteStatement.h"

#include <QByteArray>
#include <limits>
#include <string>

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

// The rows read whole answer what the driver's generic read answers: the
// same columns and values, nulls kept.
TEST_P(PreparedStatementTest, ReadsTheRowsAsTheGenericQueryDoes)
{
    db().exec(u"INSERT INTO Walk (n, x, t) VALUES (3, 0.25, 'سه'), (1, NULL, ''), (2, -1.5, NULL)"_s);
    const QString sql = u"SELECT n AS Number, x, t, n * 2 AS twice FROM Walk WHERE n >= %1 ORDER BY n"_s;
    PreparedStatement read(db(), sql.arg(u"?"_s));
    const DataSet direct = read.readAll({qint64(1)});
    const DataSet generic = db().query(sql.arg(u":low"_s), {{u"low"_s, 1}});
    ASSERT_EQ(direct.FieldCount(), generic.FieldCount());
    for (int c = 0; c < generic.FieldCount(); ++c)
        EXPECT_EQ(direct.fieldNames().at(c).toLower(), generic.fieldNames().at(c).toLower());
    ASSERT_EQ(direct.allRows().size(), 3);
    ASSERT_EQ(direct.allRows().size(), generic.allRows().size());
    for (qsizetype r = 0; r < generic.allRows().size(); ++r) {
        for (int c = 0; c < generic.FieldCount(); ++c) {
            const QVariant d = direct.allRows().at(r).at(c);
            const QVariant g = generic.allRows().at(r).at(c);
            EXPECT_EQ(d.isNull(), g.isNull()) << r << "," << c;
            EXPECT_EQ(d.toString(), g.toString()) << r << "," << c;
        }
    }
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

// A whole answer read at once holds what the driver's general query path
// would hand the caller: the same columns, and every value, null or not,
// of the same type and content.
TEST_P(PreparedStatementTest, ReadsAWholeAnswerAsTheDriverTypesIt)
{
    db().execDdl(u"CREATE TABLE Kinds (i INTEGER, s SMALLINT, n BIGINT, x DOUBLE PRECISION, d NUMERIC(18, 2), "
                 "t VARCHAR(40))"_s);
    db().exec(u"INSERT INTO Kinds (i, s, n, x, d, t) VALUES (7, 2, -9000000000, 2.5, 12.25, 'سند'), "
              "(-3, -1, 9000000000, -0.5, -1.5, ''), (NULL, NULL, NULL, NULL, NULL, NULL)"_s);
    const QString sql = u"SELECT k.i, k.s, k.n, k.x, k.d, k.t, COALESCE(k.t, '') AS Named, k.n + 1 AS Sum1, "
                        "'' AS Blank, o.n AS Missing FROM Kinds k LEFT JOIN Kinds o ON o.i = :none "
                        "WHERE k.i IS NULL OR k.i <> :skip ORDER BY k.i"_s;
    const QVariantMap values{{u"none"_s, -100}, {u"skip"_s, 0}};
    const DataSet expected = db().query(sql, values);
    db().beginTransaction();
    const DataSet read = PreparedStatement::query(db(), sql, values);
    db().commit();
    ASSERT_EQ(read.fieldNames(), expected.fieldNames());
    ASSERT_EQ(read.allRows().size(), 3);
    expectSameValues(read, expected);
}

// Texts repeated row after row (shared with the row above while reading)
// still read as the driver reads each: empty ones, nulls, a longer text
// after its start and a shorter one after a longer, a number after the same
// digits as text, texts of the length of the one above that differ only in
// their last character or in a character before an equal last one, and
// characters of two, three and four bytes.
TEST_P(PreparedStatementTest, RepeatedTextsReadAsTheDriverReadsThem)
{
    db().exec(u"INSERT INTO Walk (n, t) VALUES (1, 'سند'), (2, 'سند'), (3, ''), (4, ''), (5, 'سندها'), "
              "(6, NULL), (7, 'سند'), (8, 'سند'), (9, NULL), (10, ''), (11, 'چک 120'), (12, 'چک 121'), "
              "(13, 'چک 221'), (14, 'سنگ'), (15, 'سند'), (16, ''), (17, NULL), (18, NULL), (19, ''), (20, '𝄞1'), "
              "(21, '𝄞1'), (22, '𝄞2'), (23, 'abc'), (24, 'ab'), (25, 'abc'), (26, 'é'), (27, 'e')"_s);
    const QString sql = u"SELECT n, t, COALESCE(t, '') AS Named, CASE WHEN n = 2 THEN 7 ELSE '7' END AS Mixed, "
                        "'ثابت' AS Fixed FROM Walk WHERE n > :low ORDER BY n"_s;
    const QVariantMap values{{u"low"_s, 0}};
    const DataSet expected = db().query(sql, values);
    const DataSet read = PreparedStatement::query(db(), sql, values);
    ASSERT_EQ(read.allRows().size(), 27);
    ASSERT_EQ(read.allRows().size(), expected.allRows().size());
    expectSameValues(read, expected);
    // An empty text is an empty text, not a missing one, as the driver reads it.
    for (qsizetype r = 0; r < expected.allRows().size(); ++r)
        EXPECT_EQ(read.allRows().at(r).at(1).toString().isNull(), expected.allRows().at(r).at(1).toString().isNull())
            << "row " << r;
}

TEST(PreparedStatementText, NamedPlaceholdersBecomePositional)
{
    const QVariantMap named{{u"a"_s, 1}, {u"b_2"_s, u"x"_s}, {u":c"_s, 3}};
    const struct
    {
        QString sql;
        QString positional;
        QVariantList values;
    } cases[] = {
        {u"SELECT :a, :b_2, :a"_s, u"SELECT ?, ?, ?"_s, {1, u"x"_s, 1}},
        {u"WHERE t = ':a' AND u = :b_2"_s, u"WHERE t = ':a' AND u = ?"_s, {u"x"_s}},
        {u"SELECT \"c:a\", :a::text"_s, u"SELECT \"c:a\", ?::text"_s, {1}},
        {u"SELECT 'it''s :a', :missing"_s, u"SELECT 'it''s :a', ?"_s, {QVariant()}},
        {u"SELECT 1 WHERE n IN (:a,:a)"_s, u"SELECT 1 WHERE n IN (?,?)"_s, {1, 1}},
        {u"WHERE t LIKE :b_2 ESCAPE '\\' AND n = :c"_s, u"WHERE t LIKE ? ESCAPE '\\' AND n = ?"_s, {u"x"_s, 3}},
    };
    for (const auto &c : cases) {
        QVariantList values;
        EXPECT_EQ(PreparedStatement::positional(c.sql, named, values), c.positional) << c.sql.toStdString();
        EXPECT_EQ(values, c.values) << c.sql.toStdString();
    }
}

TEST(PostgresStatementText, NumbersPlaceholdersOutsideQuotedText)
{
    EXPECT_EQ(PostgresStatement::numberedPlaceholders(
                  u"SELECT ? FROM \"a?\" WHERE t = 'it''s ?' AND n IN (?, ?)"_s),
              u"SELECT $1 FROM \"a?\" WHERE t = 'it''s ?' AND n IN ($2, $3)"_s);
}

// A list read straight from the handle answers what the driver's read does:
// the same columns, rows and values, named values bound wherever they stand
// (twice, or not at all), quoted text and casts left alone.
TEST_P(PreparedStatementTest, ReadAllAnswersAsQueryDoes)
{
    db().exec(u"INSERT INTO Walk (n, x, t) VALUES (1, 0.5, 'یک'), (2, NULL, ':n'), (3, 2.25, NULL)"_s);
    const QString sql = u"SELECT n, x, t, CAST(n AS VARCHAR(10)) AS nt, CAST(:missing AS VARCHAR(10)) AS m FROM Walk "
                        "WHERE (n = :a OR n = :b OR t = ':n') AND n <> :a + 10 ORDER BY n"_s;
    const QVariantMap values{{u"a"_s, 1}, {u"b"_s, qint64(3)}};
    const DataSet driver = db().query(sql, values);
    const DataSet direct = db().readAll(sql, values);
    ASSERT_EQ(direct.fieldNames(), driver.fieldNames());
    ASSERT_EQ(direct.allRows().size(), 3);
    ASSERT_EQ(direct.allRows().size(), driver.allRows().size());
    for (qsizetype r = 0; r < driver.allRows().size(); ++r)
        for (qsizetype c = 0; c < driver.fieldNames().size(); ++c) {
            const QVariant a = direct.allRows().at(r).at(c);
            const QVariant b = driver.allRows().at(r).at(c);
            // The driver's null keeps the column's type; the value is null both ways.
            EXPECT_EQ(a.isNull(), b.isNull()) << r << " " << c;
            if (!b.isNull()) {
                EXPECT_EQ(a.toString(), b.toString()) << r << " " << c;
            }
        }
    EXPECT_EQ(direct.allRows().at(1).at(2).toString(), u":n"_s);
    EXPECT_TRUE(direct.allRows().at(0).at(4).isNull());
}

// Rows taken one by one are the rows run() reads, in order, whatever their
// count; a walk left before its end or ended by the engine's error leaves
// the connection answering other statements.
TEST_P(PreparedStatementTest, TakesRowsOneByOneAsRunReadsThem)
{
    const QString sql = u"SELECT n, t FROM Walk WHERE n > ? ORDER BY n DESC"_s;
    const auto rowsOf = [this, &sql](bool oneByOne) {
        PreparedStatement read(db(), sql);
        if (oneByOne)
            read.runRowByRow({qint64(0)});
        else
            read.run({qint64(0)});
        QStringList rows;
        while (read.next())
            rows << u"%1 %2"_s.arg(read.integer(0)).arg(read.value(1).toString());
        return rows;
    };
    for (const int count : {0, 1, 3}) {
        db().exec(u"DELETE FROM Walk"_s);
        for (int n = 1; n <= count; ++n)
            db().exec(u"INSERT INTO Walk (n, t) VALUES (:n, :t)"_s, {{u"n"_s, n}, {u"t"_s, u"ردیف %1"_s.arg(n)}});
        const QStringList whole = rowsOf(false);
        EXPECT_EQ(whole.size(), count);
        EXPECT_EQ(rowsOf(true), whole) << count;
    }
    {
        PreparedStatement read(db(), sql);
        read.runRowByRow({qint64(0)});
        ASSERT_TRUE(read.next());
        EXPECT_EQ(read.integer(0), 3);
    }
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Walk"_s).toInt(), 3);
    if (db().dialect().isPostgres()) {
        PreparedStatement read(db(), u"SELECT 10 / (n - 2) FROM Walk ORDER BY n"_s);
        read.runRowByRow({});
        EXPECT_THROW(
            {
                while (read.next()) {
                }
            },
            DbError);
    }
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Walk"_s).toInt(), 3);
}

} // namespace

VARDA_ON_BOTH_ENGINES(PreparedStatementTest);

namespace {

// The statements the server holds prepared for this connection.
qint64 preparedOnServer(Database &db)
{
    return db.scalar(u"SELECT COUNT(*) FROM pg_prepared_statements WHERE name LIKE 'varda_statement_%'"_s)
        .toLongLong();
}

// A server keeps a statement prepared for its connection: the next
// statement of the same text (the next save's) runs without being prepared
// again, also inside a transaction that failed and was rolled back; a change
// of the table lets the kept ones go, so a kept read answers the new
// columns; a connection opened again prepares afresh.
TEST_P(PreparedStatementTest, AServerKeepsAStatementForTheNextOfTheSameText)
{
    if (!db().dialect().isPostgres())
        GTEST_SKIP() << "SQLite prepares in the program itself";
    const QString read = u"SELECT * FROM Walk WHERE n = ?"_s;
    const auto runOnce = [this, &read](qint64 n) {
        PreparedStatement statement(db(), read);
        statement.run({n});
        return statement.next() ? statement.columnCount() : -statement.columnCount();
    };
    db().exec(u"INSERT INTO Walk (n) VALUES (1)"_s);
    const qint64 before = preparedOnServer(db());
    EXPECT_EQ(runOnce(1), 4);
    EXPECT_EQ(runOnce(1), 4);
    EXPECT_EQ(preparedOnServer(db()), before + 1);

    db().beginTransaction();
    EXPECT_THROW(PreparedStatement(db(), u"SELECT no_such_column FROM Walk"_s), DbError);
    db().rollback();
    EXPECT_EQ(runOnce(1), 4);
    EXPECT_EQ(preparedOnServer(db()), before + 1);

    db().execDdl(u"ALTER TABLE Walk ADD COLUMN y BIGINT"_s);
    EXPECT_EQ(preparedOnServer(db()), before);
    EXPECT_EQ(runOnce(1), 5);

    db().reconnect();
    EXPECT_EQ(runOnce(1), 5);
    EXPECT_EQ(preparedOnServer(db()), 1);
}

// A statement running while its table changes ends its run and is let go
// after it.
TEST_P(PreparedStatementTest, AStatementRunningAsItsTableChangesIsLetGoAfterIt)
{
    if (!db().dialect().isPostgres())
        GTEST_SKIP() << "SQLite prepares in the program itself";
    db().exec(u"INSERT INTO Walk (n) VALUES (1), (2)"_s);
    {
        PreparedStatement statement(db(), u"SELECT n FROM Walk ORDER BY n"_s);
        statement.run();
        db().execDdl(u"CREATE INDEX Walk_n ON Walk (n)"_s);
        ASSERT_TRUE(statement.next());
        EXPECT_EQ(statement.integer(0), 1);
        EXPECT_EQ(preparedOnServer(db()), 1);
    }
    EXPECT_EQ(preparedOnServer(db()), 0);
}

} // namespace
