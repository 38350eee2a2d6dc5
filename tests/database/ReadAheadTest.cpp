#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "database/procedures/DirectQuery.h"
#include "database/procedures/ReadAhead.h"
#include "platform/data/DbError.h"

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

VARDA_ON_BOTH_ENGINES(ReadAheadTest);

} // namespace
