#include "EngineTest.h"

#include "platform/data/DbError.h"
#include "platform/data/PreparedStatement.h"
#include "platform/data/SqliteRowFunction.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

class SqliteRowFunctionTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().execDdl(u"CREATE TABLE Walk (n BIGINT, t VARCHAR(40))"_s);
        db().exec(u"INSERT INTO Walk (n, t) VALUES (3, 'سه'), (-1, 'منفی'), (NULL, NULL), (8, 'هشت')"_s);
    }

    // The statement's single answer.
    QVariant answer(const QString &sql)
    {
        PreparedStatement statement(db(), sql);
        statement.run();
        return statement.next() ? statement.value(0) : QVariant();
    }

    struct Row
    {
        qint64 n;
        QString t;
        bool operator==(const Row &) const = default;
    };
};

// Called as an aggregate's argument, the function sees the rows the
// statement's filter keeps, each once, their values as stored (a null as 0
// or empty text), and the statement answers its one row. PostgreSQL has no
// such function.
TEST_P(SqliteRowFunctionTest, SeesEachRowTheFilterKeeps)
{
    if (db().dialect().isPostgres()) {
        EXPECT_FALSE(SqliteRowFunction::isAvailable(db()));
        return;
    }
    ASSERT_TRUE(SqliteRowFunction::isAvailable(db()));
    QList<Row> seen;
    const SqliteRowFunction each(db(), u"each_walked"_s, 2, [&seen](const SqliteRowFunction::Values &v) {
        seen.append({v.integer(0), QString::fromUtf8(v.utf8(1))});
    });
    EXPECT_EQ(answer(u"SELECT COUNT(each_walked(n, t)) FROM Walk WHERE n IS NULL OR n > 0"_s).toLongLong(), 0);
    const QList<Row> expected{{3, u"سه"_s}, {0, u""_s}, {8, u"هشت"_s}};
    EXPECT_EQ(seen, expected);
}

// The function is gone with its object, and an error of its own stops the
// statement it runs in.
TEST_P(SqliteRowFunctionTest, LivesWithItsObjectAndStopsOnItsError)
{
    if (db().dialect().isPostgres())
        GTEST_SKIP() << "an SQLite function";
    {
        const SqliteRowFunction failing(db(), u"each_walked"_s, 1, [](const SqliteRowFunction::Values &v) {
            if (v.integer(0) == 8)
                throw std::runtime_error("eight");
        });
        EXPECT_THROW(answer(u"SELECT COUNT(each_walked(n)) FROM Walk"_s), DbError);
    }
    EXPECT_THROW(answer(u"SELECT COUNT(each_walked(n)) FROM Walk"_s), DbError);
}

VARDA_ON_BOTH_ENGINES(SqliteRowFunctionTest);

} // namespace
