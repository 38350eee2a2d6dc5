#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/QtPrinters.h"
#include "support/ScratchDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

namespace {

const QString kTable = QStringLiteral("CREATE TABLE Acc (ID INTEGER PRIMARY KEY, NameAcc VARCHAR(50) NOT NULL)");

qint64 rows(Database &db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Acc")).toLongLong();
}

// Two procedures the way the forms call them: a save that writes one row,
// and a save that writes, then lets the test cut the connection, then writes
// again. `between` runs inside the body before its first statement.
ProcedureRegistry registryWith(std::function<void()> &between, std::function<void()> &midway, int &runs)
{
    ProcedureRegistry reg;
    reg.add(QStringLiteral("AA_Save"), {QStringLiteral("@Name")}, [&](ProcedureContext &c) {
        ++runs;
        if (between)
            std::exchange(between, nullptr)();
        c.db().query(QStringLiteral("SELECT COUNT(*) FROM Acc"));
        c.db().exec(QStringLiteral("INSERT INTO Acc (ID, NameAcc) VALUES (:id, :n)"),
                    {{QStringLiteral("id"), rows(c.db()) + 1}, {QStringLiteral("n"), c.text(QStringLiteral("@Name"))}});
        if (midway)
            std::exchange(midway, nullptr)();
        c.db().exec(QStringLiteral("UPDATE Acc SET NameAcc = NameAcc WHERE ID = 1"));
        return DataSet::expr1(rows(c.db()));
    });
    return reg;
}

// The program's connection to a PostgreSQL company database, and a second
// connection that ends the program's server process as an administrator or
// a restarted server would.
class PostgresRecovery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VARDA_REQUIRE_ENGINE(QStringLiteral("postgres"));
        scratch = std::make_unique<ScratchDatabase>(QStringLiteral("postgres"));
        db().execDdl(kTable);
        other = std::make_unique<Database>(db().settings());
        other->open();
    }
    Database &db() { return scratch->db(); }

    qint64 serverProcess() { return db().scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong(); }
    void endServerProcess(qint64 pid)
    {
        other->scalar(QStringLiteral("SELECT pg_terminate_backend(:p)"), {{QStringLiteral("p"), pid}});
    }

    std::unique_ptr<ScratchDatabase> scratch;
    std::unique_ptr<Database> other;
    std::function<void()> between;
    std::function<void()> midway;
    int runs = 0;
};

TEST_F(PostgresRecovery, TheNextActionAfterALostConnectionRunsOnANewOne)
{
    const qint64 before = serverProcess();
    endServerProcess(before);
    // A read of its own runs again on the new connection.
    EXPECT_EQ(rows(db()), 0);
    EXPECT_NE(serverProcess(), before);

    // A save whose transaction finds the connection gone begins on a new one.
    endServerProcess(serverProcess());
    const ProcedureRegistry reg = registryWith(between, midway, runs);
    EXPECT_EQ(reg.call(db(), QStringLiteral("AA_Save"), {{QStringLiteral("@Name"), QStringLiteral("صندوق")}}).Expr1(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT NameAcc FROM Acc")).toString(), QStringLiteral("صندوق"));
}

TEST_F(PostgresRecovery, AnActionCutOffBeforeItWroteRunsOnceMore)
{
    const ProcedureRegistry reg = registryWith(between, midway, runs);
    between = [this] { endServerProcess(serverProcess()); };
    EXPECT_EQ(reg.call(db(), QStringLiteral("AA_Save"), {{QStringLiteral("@Name"), QStringLiteral("بانک")}}).Expr1(), 1);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM Acc")).toLongLong(), 1);
}

TEST_F(PostgresRecovery, ASaveCutOffAfterItWroteIsReportedNotSavedAndNeverSentAgain)
{
    const ProcedureRegistry reg = registryWith(between, midway, runs);
    midway = [this] { endServerProcess(serverProcess()); };
    try {
        reg.call(db(), QStringLiteral("AA_Save"), {{QStringLiteral("@Name"), QStringLiteral("بانک")}});
        FAIL() << "the cut-off save answered";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::NotSaved);
        EXPECT_TRUE(e.message().startsWith(Database::notSavedText())) << e.message().toStdString();
    }
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM Acc")).toLongLong(), 0);
    // Saving again, as the user would, works on a new connection.
    EXPECT_EQ(reg.call(db(), QStringLiteral("AA_Save"), {{QStringLiteral("@Name"), QStringLiteral("بانک")}}).Expr1(), 1);
}

TEST_F(PostgresRecovery, AServerThatCannotBeReachedIsToldInPersian)
{
    // The database goes away with its connections; a new connection cannot
    // be made.
    const ConnectionSettings settings = db().settings();
    Database server(settings.withDatabase(QStringLiteral("postgres")));
    server.open();
    server.execDdl(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(settings.databaseName));
    const ProcedureRegistry reg = registryWith(between, midway, runs);
    for (int action = 0; action < 2; ++action) {
        SCOPED_TRACE(action);
        try {
            reg.call(db(), QStringLiteral("AA_Save"), {{QStringLiteral("@Name"), QStringLiteral("بانک")}});
            FAIL() << "a save answered without a database";
        } catch (const DbError &e) {
            EXPECT_EQ(e.kind(), DbError::Kind::ConnectionLost);
            EXPECT_TRUE(e.message().startsWith(db().unreachableText())) << e.message().toStdString();
        }
    }
    EXPECT_EQ(runs, 0);
}

// A unique key that refuses a row after another workstation took the value
// makes the procedure run again, and its own check answers.
TEST_F(PostgresRecovery, AUniqueKeyRefusalRunsTheProcedureAgainForItsOwnAnswer)
{
    db().execDdl(QStringLiteral("CREATE UNIQUE INDEX ux_acc_name ON Acc (NameAcc)"));
    ProcedureRegistry reg;
    int calls = 0;
    reg.add(QStringLiteral("AA_Named"), {QStringLiteral("@Name")}, [&](ProcedureContext &c) {
        ++calls;
        const QString name = c.text(QStringLiteral("@Name"));
        if (c.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Acc WHERE NameAcc = :n"), {{QStringLiteral("n"), name}})
                .toLongLong() > 0)
            return DataSet::expr1(0);   // the procedure's refusal of a repeat
        if (calls == 1)   // another workstation saves the same name meanwhile
            other->exec(QStringLiteral("INSERT INTO Acc (ID, NameAcc) VALUES (99, :n)"), {{QStringLiteral("n"), name}});
        c.db().exec(QStringLiteral("INSERT INTO Acc (ID, NameAcc) VALUES (1, :n)"), {{QStringLiteral("n"), name}});
        return DataSet::expr1(1);
    });
    EXPECT_EQ(reg.call(db(), QStringLiteral("AA_Named"), {{QStringLiteral("@Name"), QStringLiteral("صندوق")}}).Expr1(), 0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(rows(db()), 1);
}

TEST(SqliteRecovery, AnUnreadableFileIsToldAndTheFileBackInPlaceWorksAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DBVarda0001.sqlite"));
    Database db(ConnectionSettings::sqlite(path));
    db.open();
    db.execDdl(kTable);
    db.exec(QStringLiteral("INSERT INTO Acc (ID, NameAcc) VALUES (1, 'a')"));
    db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QString copy = dir.filePath(QStringLiteral("copy.sqlite"));
    ASSERT_TRUE(QFile::copy(path, copy));

    // The file is overwritten by something that is no database.
    for (const QString &side : {path + QStringLiteral("-wal"), path + QStringLiteral("-shm")})
        QFile::remove(side);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(8192, 'x'));
    }
    int runs = 0;
    std::function<void()> none;
    std::function<void()> none2;
    const ProcedureRegistry reg = registryWith(none, none2, runs);
    for (const auto &action : std::vector<std::function<void()>>{
             [&] { rows(db); },
             [&] { reg.call(db, QStringLiteral("AA_Save"), {{QStringLiteral("@Name"), QStringLiteral("b")}}); }}) {
        try {
            action();
            FAIL() << "an unreadable file answered";
        } catch (const DbError &e) {
            EXPECT_TRUE(e.connectionBroken());
            EXPECT_TRUE(e.message().startsWith(db.unreachableText())) << e.message().toStdString();
        }
    }

    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(copy, path));
    EXPECT_EQ(rows(db), 1);
    EXPECT_EQ(reg.call(db, QStringLiteral("AA_Save"), {{QStringLiteral("@Name"), QStringLiteral("b")}}).Expr1(), 2);
}

} // namespace
