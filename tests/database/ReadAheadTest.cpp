#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "database/procedures/DirectQuery.h"
#include "database/procedures/ReadAhead.h"
#include "platform/data/DbError.h"
#include "platform/data/PreparedStatement.h"

#include <stdexcept>

namespace {

using namespace Qt::Literals::StringLiterals;
using ReadAhead::Read;

// Rows of a whole number, a text (empty on every fifth row, missing on
// every seventh) and a second number.
class ReadAheadTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        db().execDdl(u"CREATE TABLE AheadRows (n BIGINT, t VARCHAR(40), m BIGINT)"_s);
    }

    void fill(int count)
    {
        db().beginTransaction();
        db().exec(u"DELETE FROM AheadRows"_s);
        for (int n = 1; n <= count; ++n)
            db().exec(u"INSERT INTO AheadRows (n, t, m) VALUES (:n, :t, :m)"_s,
                      {{u"n"_s, n},
                       {u"t"_s, n % 7 == 0   ? QVariant(QMetaType::fromType<QString>())
                                : n % 5 == 0 ? QVariant(u""_s)
                                             : QVariant(u"کالای %1"_s.arg(n))},
                       {u"m"_s, -n * 1000003LL}});
        db().commit();
    }

    // Each row as the reader hands it over: its numbers, its text and
    // whether the text is missing.
    static QString seen(const DirectQuery::Row &row)
    {
        const QByteArrayView text = row.utf8(1);
        return u"%1|%2|%3|%4|%5"_s.arg(row.integer(0))
            .arg(QString::fromUtf8(text))
            .arg(text.isNull())
            .arg(row.integer(2))
            .arg(row.value(1).isNull());
    }

    static const inline QString kSql = u"SELECT n, t, m FROM AheadRows WHERE n > :above ORDER BY n DESC"_s;
    static const inline QVariantMap kParams{{u"above"_s, 0}};
    static const inline QList<Read> kColumns{Read::Whole, Read::Text, Read::Whole};
};

// Read ahead, every row comes once, in order, as the plain walk hands it
// over (a missing text apart from an empty one), whatever the count of rows
// against the chunks the worker fills, inside a transaction and outside
// one.
TEST_P(ReadAheadTest, HandsOverEveryRowAsThePlainWalk)
{
    for (const int count : {0, 1, 2047, 2048, 2049, 4500}) {
        fill(count);
        QStringList plain;
        DirectQuery::each(db(), kSql, kParams, [&plain](const DirectQuery::Row &row) { plain << seen(row); });
        ASSERT_EQ(plain.size(), count);
        for (const bool transaction : {false, true}) {
            if (transaction)
                db().beginTransaction();
            QStringList ahead;
            ReadAhead::each(db(), kSql, kParams, kColumns, [&ahead](const DirectQuery::Row &row) { ahead << seen(row); });
            if (transaction)
                db().commit();
            EXPECT_EQ(ahead, plain) << count << ' ' << transaction;
        }
    }
}

// A walk the caller leaves by throwing stops; the connection then answers
// other statements. A statement the engine refuses fails as it does through
// the plain walk.
TEST_P(ReadAheadTest, StopsWhenTheCallerThrowsAndTellsTheEnginesError)
{
    fill(3000);
    for (const bool transaction : {false, true}) {
        if (transaction)
            db().beginTransaction();
        int rows = 0;
        EXPECT_THROW(ReadAhead::each(db(), kSql, kParams, kColumns,
                                     [&rows](const DirectQuery::Row &) {
                                         if (++rows == 2100)
                                             throw std::runtime_error("stop");
                                     }),
                     std::runtime_error);
        EXPECT_EQ(rows, 2100);
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM AheadRows"_s).toInt(), 3000) << transaction;
        if (transaction)
            db().commit();
    }
    EXPECT_THROW(ReadAhead::each(db(), u"SELECT nothing FROM Nowhere WHERE x = :above"_s, kParams, kColumns,
                                 [](const DirectQuery::Row &) {}),
                 DbError);
}

// Read whole ahead, an answer has the columns, rows and values the plain
// read gives, each value of the same type (a null too), the given columns
// set among the statement's own, whatever the count of rows against the
// chunks the worker fills; an answer of no rows still names its columns.
TEST_P(ReadAheadTest, ReadsAWholeAnswerAsThePlainRead)
{
    db().execDdl(u"CREATE TABLE AheadKinds (n BIGINT, i INTEGER, s SMALLINT, x DOUBLE PRECISION, "
                 "d NUMERIC(18, 2), t VARCHAR(40))"_s);
    const QString sql = u"SELECT k.n, k.i, k.s, k.x, k.d, k.t, (k.i % 2 = 0) AS Even, o.n AS Missing, "
                        "o.t AS MissingText FROM AheadKinds k LEFT JOIN AheadKinds o ON o.n = :none "
                        "WHERE k.n > :above ORDER BY k.n"_s;
    const QVariantMap params{{u"none"_s, -1}, {u"above"_s, -10'000'000'000LL}};
    const QList<PreparedStatement::FixedColumn> fixed{{1, u"Blank"_s, QVariant()},
                                                      {3, u"Zero"_s, 0},
                                                      {11, u"Named"_s, u"نام"_s}};
    int filled = 0;
    for (const int count : {0, 1, 2048, 2049, 4500}) {
        db().beginTransaction();
        for (int n = filled + 1; n <= count; ++n)
            db().exec(u"INSERT INTO AheadKinds (n, i, s, x, d, t) VALUES (:n, :i, :s, :x, :d, :t)"_s,
                      {{u"n"_s, n % 3 == 0 ? qint64(n) * 5'000'000'000LL : qint64(-n)},
                       {u"i"_s, n % 11 == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(n * 7)},
                       {u"s"_s, n % 100},
                       {u"x"_s, n % 13 == 0 ? QVariant(QMetaType::fromType<double>()) : QVariant(n / 4.0)},
                       {u"d"_s, u"%1.25"_s.arg(n)},
                       {u"t"_s, n % 7 == 0   ? QVariant(QMetaType::fromType<QString>())
                                : n % 5 == 0 ? QVariant(u""_s)
                                             : QVariant(u"چک %1"_s.arg(n / 3))}});
        db().commit();
        filled = count;
        QVariantList values;
        PreparedStatement plain(db(), PreparedStatement::positional(sql, params, values));
        const DataSet expected = plain.readAll(values, fixed);
        for (const bool transaction : {false, true}) {
            SCOPED_TRACE(u"%1 rows, %2"_s.arg(count).arg(transaction ? u"in a transaction"_s : u"alone"_s).toStdString());
            if (transaction)
                db().beginTransaction();
            const DataSet ahead = ReadAhead::readAll(db(), sql, params, fixed);
            if (transaction)
                db().commit();
            ASSERT_EQ(ahead.fieldNames(), expected.fieldNames());
            ASSERT_EQ(ahead.allRows().size(), count);
            for (qsizetype r = 0; r < count; ++r)
                for (qsizetype c = 0; c < expected.fieldNames().size(); ++c) {
                    const QVariant &a = ahead.allRows().at(r).at(c);
                    const QVariant &b = expected.allRows().at(r).at(c);
                    EXPECT_EQ(a, b) << r << ' ' << c;
                    EXPECT_EQ(a.typeId(), b.typeId()) << r << ' ' << c;
                    EXPECT_EQ(a.isNull(), b.isNull()) << r << ' ' << c;
                }
        }
    }
    EXPECT_THROW(ReadAhead::readAll(db(), u"SELECT nothing FROM Nowhere WHERE x = :above"_s, params, fixed), DbError);
}

// Each row read whole ahead is handed to the caller once, in order, as
// soon as it is made, the statement's values and the given columns in it;
// what the caller writes into it stays in the answer.
TEST_P(ReadAheadTest, HandsEachRowMadeToTheCallerInOrder)
{
    const QList<PreparedStatement::FixedColumn> fixed{{1, u"Mark"_s, QVariant()}};
    for (const int count : {0, 2049}) {
        fill(count);
        qint64 expected = count;
        const DataSet read = ReadAhead::readAll(db(), kSql, kParams, fixed, [&expected](QVariantList &row) {
            ASSERT_EQ(row.size(), 4);
            EXPECT_EQ(row.at(0).toLongLong(), expected--);
            EXPECT_FALSE(row.at(1).isValid());
            row[1] = u"دیده"_s;
        });
        EXPECT_EQ(expected, 0);
        ASSERT_EQ(read.allRows().size(), count);
        for (const QVariantList &row : read.allRows())
            EXPECT_EQ(row.at(1), QVariant(u"دیده"_s));
    }
}

VARDA_ON_BOTH_ENGINES(ReadAheadTest);

} // namespace
