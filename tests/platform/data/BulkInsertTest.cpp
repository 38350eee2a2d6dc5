#include "EngineTest.h"

#include "platform/data/BulkInsert.h"

#include <QByteArray>

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kColumns{u"n"_s, u"x"_s, u"t"_s, u"b"_s};

class BulkInsertTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().execDdl(u"CREATE TABLE Bulk (n BIGINT NOT NULL, x DOUBLE PRECISION, t VARCHAR(60), b %1)"_s.arg(
            db().dialect().isPostgres() ? u"BYTEA"_s : u"BLOB"_s));
    }

    qint64 count() { return db().scalar(u"SELECT COUNT(*) FROM Bulk"_s).toLongLong(); }
};

// More rows than one write holds and than one statement carries, each
// value kind, and text and bytes with what a bulk format must escape: every
// row comes back as it went in.
TEST_P(BulkInsertTest, WritesEveryRowAndEveryValueKindAsGiven)
{
    const QList<QVariantList> odd{
        {qint64(-1), 2.5, u"کالای یک\tدو\nسه\r\\N \\ 'x'; DROP TABLE Bulk; --"_s, QByteArray("\x00\\\t\n\xff", 5)},
        {qint64(-2), QVariant(), QVariant(), QVariant()},
        {qint64(-3), 1e-7, u""_s, QByteArray()},
        {qint64(-4), true, u"\\"_s, QByteArray("z")},
    };
    constexpr qint64 kRows = 21000;
    db().beginTransaction();
    BulkInsert bulk(db(), u"Bulk"_s, kColumns);
    for (const QVariantList &row : odd)
        bulk.add(row);
    for (qint64 n = 1; n <= kRows; ++n) {
        bulk.add({n, double(n) / 4, u"row %1"_s.arg(n), QVariant()});
        // Between two rows the connection runs other statements.
        if (n == 7) {
            EXPECT_EQ(db().scalar(u"SELECT 7"_s).toInt(), 7);
        }
    }
    bulk.flush();
    EXPECT_EQ(bulk.held(), 0);
    db().commit();

    EXPECT_EQ(count(), kRows + odd.size());
    EXPECT_EQ(db().scalar(u"SELECT SUM(n) FROM Bulk WHERE n > 0"_s).toLongLong(), kRows * (kRows + 1) / 2);
    EXPECT_EQ(db().scalar(u"SELECT t FROM Bulk WHERE n = 12345"_s).toString(), u"row 12345"_s);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT x FROM Bulk WHERE n = 12345"_s).toDouble(), 12345.0 / 4);
    const DataSet back = db().query(u"SELECT n, x, t, b FROM Bulk WHERE n < 0 ORDER BY n DESC"_s);
    ASSERT_EQ(back.allRows().size(), odd.size());
    for (int i = 0; i < odd.size(); ++i) {
        SCOPED_TRACE(i);
        const QVariantList &row = back.allRows().at(i);
        const QVariantList &sent = odd.at(i);
        EXPECT_EQ(row.at(0).toLongLong(), sent.at(0).toLongLong());
        EXPECT_EQ(row.at(1).isNull(), sent.at(1).isNull());
        EXPECT_DOUBLE_EQ(row.at(1).toDouble(), sent.at(1).toDouble());
        EXPECT_EQ(row.at(2).isNull(), sent.at(2).isNull());
        EXPECT_EQ(row.at(2).toString(), sent.at(2).toString());
        EXPECT_EQ(row.at(3).toByteArray(), sent.at(3).toByteArray());
    }
}

// Whole numbers of every width to the ends of 64 bits and doubles that
// need all their digits come back bit for bit.
TEST_P(BulkInsertTest, NumbersComeBackExactly)
{
    const QList<QVariantList> numbers{
        {std::numeric_limits<qint64>::max(), 0.1},
        {std::numeric_limits<qint64>::min(), -1042.8571428571429},
        {QVariant(int(-2147483647)), 5e-324},
        {QVariant(int(0)), -1e300},
        {qint64(9007199254740993), 1.0 / 3},
    };
    db().beginTransaction();
    BulkInsert bulk(db(), u"Bulk"_s, kColumns);
    for (const QVariantList &row : numbers)
        bulk.add(row + QVariantList{QVariant(), QVariant()});
    bulk.flush();
    db().commit();
    const DataSet back = db().query(u"SELECT n, x FROM Bulk"_s);
    QList<std::pair<qint64, double>> read, sent;
    for (const QVariantList &row : back.allRows())
        read.append({row.at(0).toLongLong(), row.at(1).toDouble()});
    for (const QVariantList &row : numbers)
        sent.append({row.at(0).toLongLong(), row.at(1).toDouble()});
    std::sort(read.begin(), read.end());
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(read, sent);
}

// Rows given value by value, typed, are stored exactly as the same rows
// given as lists: whole numbers to the ends of 64 bits, doubles that need
// all their digits and texts with what a bulk format must escape, in more
// rows than one write holds.
TEST_P(BulkInsertTest, TypedRowsAreStoredAsTheSameRowsGivenAsLists)
{
    struct Case
    {
        qint64 n;
        double x;
        QString t;
    };
    QList<Case> cases{
        {std::numeric_limits<qint64>::max(), 0.1, u"کالای یک\tدو\nسه\r\\N \\ 'x'; --"_s},
        {std::numeric_limits<qint64>::min(), -1042.8571428571429, u""_s},
        {0, 5e-324, u"\\"_s},
        {-7, -1e300, u"1403/09/15"_s},
        {9007199254740993, 1.0 / 3, QString()},
    };
    for (qint64 n = 1; n <= 20500; ++n)
        cases.append({n, double(n) / 7, u"1403/%1"_s.arg(n % 12)});
    db().execDdl(u"CREATE TABLE BulkTyped (n BIGINT NOT NULL, x DOUBLE PRECISION, t VARCHAR(60), b %1)"_s.arg(
        db().dialect().isPostgres() ? u"BYTEA"_s : u"BLOB"_s));
    db().beginTransaction();
    const QStringList columns = kColumns.mid(0, 3);
    BulkInsert lists(db(), u"Bulk"_s, columns);
    BulkInsert typed(db(), u"BulkTyped"_s, columns);
    for (const Case &c : std::as_const(cases)) {
        lists.add({c.n, c.x, c.t});
        typed << c.n << c.x << c.t;
        typed.endRow();
    }
    lists.flush();
    typed.flush();
    db().commit();
    const QString differing = u"SELECT COUNT(*) FROM (SELECT n, x, t, b FROM %1 EXCEPT SELECT n, x, t, b FROM %2) d"_s;
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM BulkTyped"_s).toLongLong(), cases.size());
    EXPECT_EQ(db().scalar(differing.arg(u"Bulk"_s, u"BulkTyped"_s)).toLongLong(), 0);
    EXPECT_EQ(db().scalar(differing.arg(u"BulkTyped"_s, u"Bulk"_s)).toLongLong(), 0);
    EXPECT_EQ(db().scalar(u"SELECT t FROM BulkTyped WHERE n = -7"_s).toString(), u"1403/09/15"_s);
}

// The step given runs before every write of held rows, the one a full hold
// makes too, and before any of those rows is in the table: rows removed
// there go before the rows that take their place.
TEST_P(BulkInsertTest, TheStepBeforeAWriteRunsBeforeEachWriteOfHeldRows)
{
    db().beginTransaction();
    BulkInsert bulk(db(), u"Bulk"_s, kColumns);
    QList<qint64> seen;
    bulk.beforeWrite([&] {
        seen << count();
        db().exec(u"DELETE FROM Bulk WHERE n < 0"_s);
    });
    bulk.add({-1, 0.0, QVariant(), QVariant()});
    bulk.flush();
    db().exec(u"INSERT INTO Bulk (n) VALUES (-2)"_s);
    for (int n = 1; n <= 20500; ++n)
        bulk.add({n, 0.0, QVariant(), QVariant()});
    bulk.flush();
    db().commit();
    EXPECT_EQ(seen, (QList<qint64>{0, 2, 20000}));
    EXPECT_EQ(count(), 20500);
}

// A streamed write holds its copy open from its first write of held rows
// to flush(): the step before a write runs once, as that copy opens, on a
// server and before each write elsewhere; every row is in after flush(),
// which ends the stream, so that statements run between later rows again.
TEST_P(BulkInsertTest, AStreamedWriteTakesEveryRowAndEndsAtFlush)
{
    db().beginTransaction();
    BulkInsert bulk(db(), u"Bulk"_s, kColumns);
    QList<qint64> seen;
    bulk.beforeWrite([&] { seen << count(); });
    bulk.streamUntilFlush();
    for (int n = 1; n <= 45000; ++n)
        bulk.add({n, n / 2.0, u"row %1"_s.arg(n), QVariant()});
    bulk.flush();
    EXPECT_EQ(seen, db().dialect().isPostgres() ? QList<qint64>{0} : (QList<qint64>{0, 20000, 40000}));
    EXPECT_EQ(count(), 45000);
    for (int n = 1; n <= 20500; ++n) {
        bulk.add({-n, 0.0, QVariant(), QVariant()});
        if (n == 20001) {
            EXPECT_EQ(db().scalar(u"SELECT 7"_s).toInt(), 7);
        }
    }
    bulk.flush();
    db().commit();
    EXPECT_EQ(count(), 65500);
    EXPECT_EQ(db().scalar(u"SELECT SUM(n) FROM Bulk WHERE n > 0"_s).toLongLong(), qint64(45000) * 45001 / 2);
    EXPECT_EQ(db().scalar(u"SELECT t FROM Bulk WHERE n = 44999"_s).toString(), u"row 44999"_s);
}

// A streamed write the table refuses, or one left before flush(), writes
// none of its rows, and the connection goes on working after its
// transaction is rolled back.
TEST_P(BulkInsertTest, AStreamedWriteRefusedOrLeftWritesNothing)
{
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        db().beginTransaction();
        {
            BulkInsert bulk(db(), u"Bulk"_s, kColumns);
            bulk.streamUntilFlush();
            for (int n = 1; n <= 30000; ++n)
                bulk.add({refused && n == 25000 ? QVariant() : QVariant(n), 0.0, QVariant(), QVariant()});
            if (refused) {
                EXPECT_THROW(bulk.flush(), DbError);
            }
        }
        db().rollback();
        EXPECT_EQ(count(), 0);
    }
    db().exec(u"INSERT INTO Bulk (n) VALUES (1)"_s);
    EXPECT_EQ(count(), 1);
}

// The rows go with the connection's transaction.
TEST_P(BulkInsertTest, RollsBackWithTheTransaction)
{
    db().beginTransaction();
    BulkInsert bulk(db(), u"Bulk"_s, kColumns);
    for (int n = 1; n <= 600; ++n)
        bulk.add({n, 0.0, QVariant(), QVariant()});
    bulk.flush();
    EXPECT_EQ(count(), 600);
    db().rollback();
    EXPECT_EQ(count(), 0);
}

// A row of the wrong width is refused at once; a row the table refuses
// fails the write as DbError, and the connection goes on working after its
// transaction is rolled back.
TEST_P(BulkInsertTest, RefusedRowsRaiseDbErrorAndLeaveTheConnectionWorking)
{
    BulkInsert bulk(db(), u"Bulk"_s, kColumns);
    EXPECT_THROW(bulk.add({1, 2.0}), DbError);
    bulk << 1 << 2.0;
    EXPECT_THROW(bulk.endRow(), DbError);
    EXPECT_EQ(bulk.held(), 0);

    db().beginTransaction();
    for (int n = 1; n <= 700; ++n)
        bulk.add({n == 650 ? QVariant() : QVariant(n), 0.0, QVariant(), QVariant()});
    EXPECT_THROW(bulk.flush(), DbError);
    db().rollback();
    EXPECT_EQ(count(), 0);
    db().exec(u"INSERT INTO Bulk (n) VALUES (1)"_s);
    EXPECT_EQ(count(), 1);
}

} // namespace

VARDA_ON_BOTH_ENGINES(BulkInsertTest);
