/*
 * Exercises the data layer against a real scratch database: procedures written as lambdas,
 * transactions, savepoints, work queued for the commit, and schema scripts. A call goes from
 * CompanyConnection to a lambda in the registry, which writes through the same db() that the tests
 * then read back to see what was really stored. SetUp applies kScripts first, so the parameterised
 * tests start with an empty Acc table. The parameter-name test needs no database and runs on its
 * own.
 */
#include "EngineTest.h"

#include "platform/data/CommitWork.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcParams.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/data/SchemaRunner.h"
#include "platform/data/SavepointScope.h"
#include "platform/data/TransactionScope.h"
#include "support/QtPrinters.h"

#include <limits>

namespace {

// Two scripts, so a prepared database stands at version 2. CodeAcc comes only from the second,
// which alters the table made by the first, so the order matters.
const QList<SchemaRunner::Script> kScripts = {
    {1, QStringLiteral("0001_acc.sql"),
     QStringLiteral("CREATE TABLE Acc (\n  ID {{IDENTITY}},\n  NameAcc VARCHAR(100) NOT NULL,\n"
                    "  Mande BIGINT NOT NULL DEFAULT 0\n);\n"
                    "-- a comment line\nCREATE INDEX IX_Acc_Name ON Acc (NameAcc);\n")},
    {2, QStringLiteral("0002_acc_code.sql"), QStringLiteral("ALTER TABLE Acc ADD COLUMN CodeAcc VARCHAR(20);\n")},
};

// A registry with the kind of procedures the forms call: a row set, a create
// that answers Expr1, and a write that fails half-way.
ProcedureRegistry makeRegistry()
{
    ProcedureRegistry reg;
    // An @Inp01 of 0 lists every row, because the first half of the WHERE is then true; another
    // value picks the row with that ID. Callers see the key under its alias IdAcc.
    reg.add(QStringLiteral("AV_Acc"), {QStringLiteral("@Inp01")}, [](ProcedureContext &c) {
        return c.db().query(QStringLiteral("SELECT ID AS IdAcc, NameAcc, Mande FROM Acc "
                                           "WHERE (:id = 0 OR ID = :id) ORDER BY ID"),
                            {{QStringLiteral("id"), c.int64(QStringLiteral("@Inp01"))}});
    });
    reg.add(QStringLiteral("AA_CreateEdit_Acc"), {QStringLiteral("@NameAcc"), QStringLiteral("@Mande")},
            [](ProcedureContext &c) {
                // The last argument names the key column, whose new value comes back as id and
                // reaches the caller through Expr1().
                const qint64 id = c.db().insert(
                    QStringLiteral("INSERT INTO Acc (NameAcc, Mande) VALUES (:n, :m)"),
                    {{QStringLiteral("n"), c.text(QStringLiteral("@NameAcc"))},
                     {QStringLiteral("m"), c.int64(QStringLiteral("@Mande"))}},
                    QStringLiteral("ID"));
                return DataSet::expr1(id);
            });
    // The first insert succeeds and the second throws, so the return is not reached and the row
    // 'first' is what the caller has to see undone.
    reg.add(QStringLiteral("AA_TwoRowsThenFail"), {}, [](ProcedureContext &c) -> DataSet {
        c.db().exec(QStringLiteral("INSERT INTO Acc (NameAcc) VALUES ('first')"));
        c.db().exec(QStringLiteral("INSERT INTO Acc (NameAcc) VALUES (NULL)"));   // NOT NULL
        return DataSet::expr1(1);
    });
    return reg;
}

// Fixture that adds the Acc table to the scratch database of the base class.
class DataLayerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // Must come first: it creates the scratch database that db() dereferences.
        EngineTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so without
        // this check the next line would use a database that was not created.
        if (IsSkipped() || HasFailure())
            return;
        // The runner is a temporary, but the versions it applied are remembered in the database,
        // where a later runner finds them.
        SchemaRunner(db()).apply(kScripts);
    }
    // Reads through the Database object that does the writing, so the tests call it after their
    // scopes have closed, when only kept rows should remain.
    qint64 accCount() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM Acc")).toLongLong(); }
};

TEST_P(DataLayerTest, CallsProceduresByNameWithNamedParameters)
{
    const ProcedureRegistry reg = makeRegistry();
    CompanyConnection conn(reg, db());
    const qint64 id = conn.call(QStringLiteral("AA_CreateEdit_Acc"),
                                {{QStringLiteral("@NameAcc"), QStringLiteral("صندوق")},
                                 {QStringLiteral("@Mande"), 1500}}).Expr1();
    // Fatal, because the id is passed to AV_Acc next: an id of 0 would list all rows, here exactly
    // one, and the record count would still look right.
    ASSERT_GT(id, 0);

    // The same registry reached the other way, through a DataSet. The caller, procedure and
    // parameters have to be set before Open(), and conn is declared earlier so that it outlives
    // ds.
    DataSet ds;
    ds.setCaller(&conn);
    ds.setProcedure(QStringLiteral("av_acc"));   // names match case-insensitively
    ds.Parameters().set(QStringLiteral("@inp01"), id);
    ds.Open();
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NameAcc")).AsString(), QStringLiteral("صندوق"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("IDACC")).AsLargeInt(), id);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Mande")).AsLargeInt(), 1500);
}

// Parameter names match without their "@", case or surrounding spaces, and
// nothing else.
TEST(ProcParamsNames, MatchAsTheServerMatchedThem)
{
    // Pairs of spellings and whether they name one parameter. " @INP05 " is trimmed, folded and
    // loses its "@", so it equals "inp05". Only one "@" goes, so "@@Inp05" stays different, and
    // digits are compared as text, so "Inp05" is not "Inp5".
    const struct
    {
        const char *a;
        const char *b;
        bool same;
    } cases[] = {
        {"@Inp05", "@Inp05", true}, {"@Inp05", "inp05", true},   {" @INP05 ", "@inp05", true},
        {"@Inp05", "@Inp5", false}, {"@Inp0", "@Inp05", false},  {"@@Inp05", "@Inp05", false},
        {"", "@", true},            {"@ID", "@IDStore", false},  {"@ی", "ی", true},
    };
    for (const auto &c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(ProcParams::sameName(a, b), c.same) << c.a << " / " << c.b;
        // Ties the two ways of comparing together, so code that looks up by normalized() and code
        // that calls sameName() cannot disagree.
        EXPECT_EQ(ProcParams::sameName(a, b), ProcParams::normalized(a) == ProcParams::normalized(b)) << c.a;
        ProcParams params{{a, 1}};
        EXPECT_EQ(params.contains(b), c.same) << c.a << " / " << c.b;
    }
    ProcParams params{{QStringLiteral("@Fee"), 1}};
    params.set(QStringLiteral("fee"), 2);
    EXPECT_EQ(params.size(), 1) << "the same parameter is replaced, not added";
    EXPECT_EQ(params.value(QStringLiteral("@FEE")).toInt(), 2);
}

TEST_P(DataLayerTest, RefusesUnknownProceduresAndParametersWithoutTouchingData)
{
    const ProcedureRegistry reg = makeRegistry();
    CompanyConnection conn(reg, db());
    EXPECT_THROW(conn.call(QStringLiteral("AV_NoSuchThing"), {}), DbError);
    // A good @NameAcc stands beside the unknown name, so a call that merely ignored @Bogus could
    // leave a row for the count below to find.
    EXPECT_THROW(conn.call(QStringLiteral("AA_CreateEdit_Acc"),
                           {{QStringLiteral("@NameAcc"), QStringLiteral("x")}, {QStringLiteral("@Bogus"), 1}}),
                 DbError);
    EXPECT_EQ(accCount(), 0);
    // EXPECT_THROW does not hand over the exception, so the call is repeated to check that the
    // message names the procedure. That it throws is already established above.
    try {
        conn.call(QStringLiteral("AV_NoSuchThing"), {});
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("AV_NoSuchThing")));
    }
}

TEST_P(DataLayerTest, KeepsRialsExactAtTheLimitsOf64Bits)
{
    const ProcedureRegistry reg = makeRegistry();
    CompanyConnection conn(reg, db());
    // A double would turn 9007199254740993 into 9007199254740992, so a step that passes through
    // floating point shows up as a difference of one.
    const qint64 cases[] = {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(),
                            9007199254740993LL /* 2^53 + 1: lost by a double */, -1, 0};
    for (qint64 amount : cases) {
        // Each amount gets a row of its own and is read back by that row's id, so earlier passes
        // do not interfere.
        const qint64 id = conn.call(QStringLiteral("AA_CreateEdit_Acc"),
                                    {{QStringLiteral("@NameAcc"), QStringLiteral("a")},
                                     {QStringLiteral("@Mande"), amount}}).Expr1();
        DataSet ds = conn.call(QStringLiteral("AV_Acc"), {{QStringLiteral("@Inp01"), id}});
        EXPECT_EQ(ds.FieldByName(QStringLiteral("Mande")).AsLargeInt(), amount);
    }
}

TEST_P(DataLayerTest, AFailingProcedureLeavesNothingBehind)
{
    const ProcedureRegistry reg = makeRegistry();
    CompanyConnection conn(reg, db());
    // No transaction is open here, so call() itself has to take back the row written before the
    // failure.
    EXPECT_THROW(conn.call(QStringLiteral("AA_TwoRowsThenFail"), {}), DbError);
    EXPECT_EQ(accCount(), 0);
    // A transaction left open would silently take in whatever the connection writes next.
    EXPECT_EQ(db().transactionDepth(), 0);
}

TEST_P(DataLayerTest, TransactionScopeRollsBackOnExceptionAndInnerFailureDoomsTheOuter)
{
    // The scope sits inside the try, so unwinding destroys it before the handler runs. The
    // exception is not a DbError: the rollback depends on leaving without commit(), not on the
    // type thrown.
    try {
        TransactionScope tx(db());
        db().exec(QStringLiteral("INSERT INTO Acc (NameAcc) VALUES ('x')"));
        throw std::runtime_error("step failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(accCount(), 0);

    {
        TransactionScope outer(db());
        db().exec(QStringLiteral("INSERT INTO Acc (NameAcc) VALUES ('x')"));
        {
            TransactionScope inner(db());   // left without commit
        }
        // The abandoned inner scope makes the outer commit throw instead of storing half the work,
        // and the row inserted before it is gone as well.
        EXPECT_THROW(outer.commit(), DbError);
    }
    EXPECT_EQ(accCount(), 0);

    {
        TransactionScope outer(db());
        db().exec(QStringLiteral("INSERT INTO Acc (NameAcc) VALUES ('x')"));
        // Declared after outer and so destroyed before it; both have committed by then, and the
        // row stays.
        TransactionScope inner(db());
        inner.commit();
        outer.commit();
    }
    EXPECT_EQ(accCount(), 1);
}

// Work left for the commit runs last, in order, inside the transaction; a
// rollback drops it, and work that fails takes the whole transaction back.
TEST_P(DataLayerTest, CommitWorkRunsLastInsideTheTransaction)
{
    // Records which jobs ran and when, which row counts alone cannot tell: a job that ran and was
    // rolled back would still be listed here.
    QStringList order;
    // Calling insert(name) only builds a job; the job writes when it is called itself. It copies
    // the name but refers to order, which is therefore declared outside the transaction blocks.
    const auto insert = [this, &order](const QString &name) {
        return [this, &order, name]() {
            order << name;
            db().exec(QStringLiteral("INSERT INTO Acc (NameAcc) VALUES (:n)"), {{QStringLiteral("n"), name}});
        };
    };
    {
        TransactionScope tx(db());
        CommitWork::add(db(), insert(QStringLiteral("late 1")));
        CommitWork::add(db(), insert(QStringLiteral("late 2")));
        // The extra parentheses run this job now, so it comes first although two others were
        // queued before it.
        insert(QStringLiteral("early"))();
        TransactionScope inner(db());
        inner.commit();
        EXPECT_EQ(order.size(), 1);   // an inner commit is not the end
        tx.commit();
    }
    EXPECT_EQ(order, QStringList({QStringLiteral("early"), QStringLiteral("late 1"), QStringLiteral("late 2")}));
    EXPECT_EQ(accCount(), 3);

    // With no commit to wait for, the job runs during add(), taking the count from 3 to 4.
    CommitWork::add(db(), insert(QStringLiteral("at once")));   // no transaction
    EXPECT_EQ(accCount(), 4);

    {
        TransactionScope tx(db());
        // The scope ends without commit, so this job must neither run now nor linger until a later
        // commit.
        CommitWork::add(db(), insert(QStringLiteral("dropped")));
    }
    {
        TransactionScope tx(db());
        db().exec(QStringLiteral("INSERT INTO Acc (NameAcc) VALUES ('written first')"));
        // The job throws from inside commit(), so the exception reaches the caller there and the
        // plain insert before it is rolled back too.
        CommitWork::add(db(), []() { throw DbError(QStringLiteral("no number")); });
        EXPECT_THROW(tx.commit(), DbError);
    }
    EXPECT_EQ(db().transactionDepth(), 0);
    EXPECT_EQ(accCount(), 4);
    EXPECT_FALSE(order.contains(QStringLiteral("dropped")));

    // Work added inside a savepoint goes when the savepoint is rolled back.
    {
        TransactionScope tx(db());
        CommitWork::add(db(), insert(QStringLiteral("kept")));
        {
            // Ends before the commit and takes only the job queued within it; "kept", queued
            // earlier, still runs and brings the count from 4 to 5.
            const SavepointScope step(db());   // left without keep()
            CommitWork::add(db(), insert(QStringLiteral("undone")));
        }
        tx.commit();
    }
    EXPECT_TRUE(order.contains(QStringLiteral("kept")));
    EXPECT_FALSE(order.contains(QStringLiteral("undone")));
    EXPECT_EQ(accCount(), 5);
}

// The connection keeps its statements prepared across savepoints: one first
// run inside a savepoint that is rolled back, or inside one whose work
// failed, still runs rightly afterwards, in that transaction and the next.
TEST_P(DataLayerTest, StatementsRunOnAcrossSavepointsRolledBackOrKept)
{
    // The texts stay identical from call to call, with the values bound, so that a prepared
    // statement can be reused.
    const QString insert = QStringLiteral("INSERT INTO Acc (NameAcc, Mande) VALUES (:n, :m)");
    // COALESCE turns the NULL that SUM gives over no rows into 0.
    const QString sumOf = QStringLiteral("SELECT COALESCE(SUM(Mande), 0) FROM Acc WHERE NameAcc = :n");
    const auto add = [&](const QString &name, qint64 amount) {
        db().exec(insert, {{QStringLiteral("n"), name}, {QStringLiteral("m"), amount}});
    };
    const auto sum = [&](const QString &name) {
        return db().scalar(sumOf, {{QStringLiteral("n"), name}}).toLongLong();
    };
    {
        TransactionScope tx(db());
        {
            // Both statements run here for the first time, and the savepoint they ran in is then
            // undone.
            const SavepointScope undone(db());   // left without keep()
            add(QStringLiteral("a"), 5);
            EXPECT_EQ(sum(QStringLiteral("a")), 5);
        }
        {
            // PostgreSQL refuses further statements after an error until a rollback, so the
            // savepoint is what lets the outer transaction go on.
            const SavepointScope failed(db());
            add(QStringLiteral("a"), 7);
            EXPECT_THROW(db().exec(QStringLiteral("INSERT INTO Acc (NameAcc) VALUES (NULL)")), DbError);
        }
        // Neither the 5 nor the 7 survived.
        EXPECT_EQ(sum(QStringLiteral("a")), 0);
        {
            SavepointScope kept(db());
            add(QStringLiteral("a"), 11);
            EXPECT_TRUE(kept.keep());
        }
        add(QStringLiteral("b"), 13);
        tx.commit();
    }
    EXPECT_EQ(sum(QStringLiteral("a")), 11);
    EXPECT_EQ(sum(QStringLiteral("b")), 13);
    {
        TransactionScope tx(db());
        add(QStringLiteral("a"), 17);
        tx.commit();
    }
    // The kept 11 plus 17 from this second transaction; with the row for b that makes three rows.
    EXPECT_EQ(sum(QStringLiteral("a")), 28);
    EXPECT_EQ(accCount(), 3);
}

TEST_P(DataLayerTest, SchemaRunnerAppliesInOrderOnceAndStopsAtABadScript)
{
    SchemaRunner runner(db());
    EXPECT_EQ(runner.currentVersion(), 2);
    // apply() returns how many scripts it ran.
    EXPECT_EQ(runner.apply(kScripts), 0);   // already there
    db().exec(QStringLiteral("INSERT INTO Acc (NameAcc, CodeAcc) VALUES ('x', '1101')"));

    QList<SchemaRunner::Script> more = kScripts;
    more << SchemaRunner::Script{3, QStringLiteral("0003_good.sql"),
                                 QStringLiteral("CREATE TABLE Good3 (ID {{IDENTITY}});")}
         << SchemaRunner::Script{4, QStringLiteral("0004_bad.sql"),
                                 QStringLiteral("CREATE TABLE Bad4 (ID INTEGER);\nCREATE TABLE Bad4 (ID INTEGER);")};
    // Script 4 creates Bad4 and then fails on creating it again. Each script stands or falls
    // alone, so Good3 stays and the version stops at 3.
    EXPECT_THROW(runner.apply(more), DbError);
    EXPECT_EQ(runner.currentVersion(), 3);
    EXPECT_TRUE(db().tableExists(QStringLiteral("Good3")));
    EXPECT_FALSE(db().tableExists(QStringLiteral("Bad4")));   // the whole script rolled back

    // A script numbered below the newest one, added later, still runs once.
    const QList<SchemaRunner::Script> late = {
        {1, QStringLiteral("0001_acc.sql"), QString()},
        {2, QStringLiteral("0002_acc_code.sql"), QString()},
        {3, QStringLiteral("0003_good.sql"), QString()},
        {5, QStringLiteral("0005_top.sql"), QStringLiteral("CREATE TABLE Top5 (ID INTEGER);")},
        {4, QStringLiteral("0004_fixed.sql"), QStringLiteral("CREATE TABLE Fixed4 (ID INTEGER);")}};
    // Runs 5 and 4. Number 4 is still free because its failed script was rolled back and not
    // recorded.
    EXPECT_EQ(runner.apply(late), 2);
    EXPECT_TRUE(db().tableExists(QStringLiteral("Fixed4")));
    EXPECT_EQ(runner.apply(late), 0);

    // A block marked for one engine runs only there; the rest runs on both.
    const QList<SchemaRunner::Script> engines = {
        {6, QStringLiteral("0006_engines.sql"),
         QStringLiteral("{{SQLITE}}\nCREATE TABLE OnSqlite6 (ID INTEGER);\n{{END}}\n"
                        "{{POSTGRES}}\nCREATE TABLE OnPostgres6 (ID INTEGER);\n{{END}}\n"
                        "CREATE TABLE Both6 (ID INTEGER);")}};
    EXPECT_EQ(runner.apply(engines), 1);
    // The expected tables follow the engine in use, so one test body serves both.
    const bool postgres = db().dialect().isPostgres();
    EXPECT_EQ(db().tableExists(QStringLiteral("OnSqlite6")), !postgres);
    EXPECT_EQ(db().tableExists(QStringLiteral("OnPostgres6")), postgres);
    EXPECT_TRUE(db().tableExists(QStringLiteral("Both6")));
}

TEST_P(DataLayerTest, BoundValuesAreNeverSqlText)
{
    // Spliced into the statement, the quote would close the literal and the DROP would follow;
    // bound, it comes back character for character.
    const QString hostile = QStringLiteral("x'); DROP TABLE Acc; --");
    db().exec(QStringLiteral("INSERT INTO Acc (NameAcc) VALUES (:n)"), {{QStringLiteral("n"), hostile}});
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NameAcc FROM Acc")).toString(), hostile);
}

VARDA_ON_BOTH_ENGINES(DataLayerTest);

} // namespace
