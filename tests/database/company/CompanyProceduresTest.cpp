/*
 * Runs the company database's procedures for the employer profile, the fiscal periods and the list
 * of companies, and checks both what they answer and what they leave stored. The fixture opens a
 * company with those procedures registered; its helpers send named parameters through the company
 * connection, while SQL sent through db() seeds users and counts rows. Each test makes the data it
 * reads, and later calls in a test build on the ids that earlier ones returned.
 */
#include "database/CompanySchema.h"
#include "database/DatabaseProcedures.h"
#include "database/vocabulary/YearsGuard.h"
#include "platform/data/CompanyConnection.h"
#include "database/CompanyEngineTest.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class CompanyProcedures : public CompanyEngineTest
{
protected:
    // Seeds nothing, so a test starts from what openCompany leaves and must create its own rows.
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
    }
    DataSet call(const QString &name, const ProcParams &params) { return connection->call(name, params); }
    // Sends one operation on YearsTb, chosen by workId, and returns the answer's Expr1: the
    // period's id, or 0 when the guard value is refused. The period number is left to the
    // procedure through kNextNumber; two creations in a row get YearsID 1 and 2.
    qint64 period(int workId, int id, const QString &start, const QString &finish, int status = 1,
                  int guard = YearsGuard::kID4Inp)
    {
        return call(QStringLiteral("AA_CreateEdit_YearsTb"),
                    {{QStringLiteral("@ID_In"), id}, {QStringLiteral("@YearsID"), YearsGuard::kNextNumber},
                     {QStringLiteral("@YearsID_Old"), 0}, {QStringLiteral("@StartD"), start},
                     {QStringLiteral("@FinishD"), finish}, {QStringLiteral("@UserID"), 1},
                     {QStringLiteral("@StatusYears"), status}, {QStringLiteral("@WorkID"), workId},
                     {QStringLiteral("@ID4Inp"), guard}})
            .Expr1();
    }

};

TEST_P(CompanyProcedures, TheProfileStaysOneRowWithTextsCutToWidth)
{
    const qint64 id = call(QStringLiteral("AA_CreateEdit_Employer"),
                           {{QStringLiteral("@Name_In"), QStringLiteral("اول")}, {QStringLiteral("@IDWork"), 85213}})
                          .Expr1();
    EXPECT_GT(id, 0);
    // This call names no row and must still land on the first one. Its tax id of 40 nines is
    // longer than the column keeps: 16 come back, and the call does not fail.
    const qint64 again = call(QStringLiteral("AA_CreateEdit_Employer"),
                              {{QStringLiteral("@Name_In"), QStringLiteral("دوم")},
                               {QStringLiteral("@TaxMemID_In"), QString(40, QLatin1Char('9'))},
                               {QStringLiteral("@IDWork"), 85213}})
                             .Expr1();
    EXPECT_EQ(again, id);
    const DataSet row = call(QStringLiteral("AV_Employer"), {{QStringLiteral("@Id_In"), 0}});
    ASSERT_EQ(row.RecordCount(), 1);
    EXPECT_EQ(row.value(QStringLiteral("Name")).toString(), QStringLiteral("دوم"));
    EXPECT_EQ(row.value(QStringLiteral("TaxMemID")).toString().size(), 16);
    // Neither call gave this value, so 0 is what it reads as when left unset.
    EXPECT_EQ(row.value(QStringLiteral("TaxURLMainOrSanBox")).toInt(), 0);
}

TEST_P(CompanyProcedures, PeriodsNeedTheGuardAndListAsAsked)
{
    // With 1234 as the guard the answer is 0, and the count after it shows that the refusal left
    // no row behind.
    EXPECT_EQ(period(YearsGuard::kCreate, 0, QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29"), 1, 1234), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM YearsTb")).toInt(), 0);

    const qint64 first = period(YearsGuard::kCreate, 1, QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29"));
    const qint64 second = period(YearsGuard::kCreate, 0, QStringLiteral("1403/01/01"), QStringLiteral("1403/12/30"));
    // Status 2 on the first period is what separates the two listings below: 24 returns both
    // periods, 241 just the one still at status 1.
    EXPECT_EQ(period(YearsGuard::kSetStatus, int(first), QString(), QString(), 2), first);
    EXPECT_EQ(period(YearsGuard::kChangeRange, int(second), QStringLiteral("1403/01/02"), QStringLiteral("1403/12/29")),
              second);

    const DataSet all = call(QStringLiteral("AV_YearsTb"), {{QStringLiteral("@ID_In"), 0}, {QStringLiteral("@WorkID"), 24}});
    ASSERT_EQ(all.RecordCount(), 2);
    EXPECT_EQ(all.value(QStringLiteral("YearsID")).toInt(), 1);
    EXPECT_EQ(all.value(QStringLiteral("IntWorkAble")).toInt(), 2);
    const DataSet enabled =
        call(QStringLiteral("AV_YearsTb"), {{QStringLiteral("@ID_In"), 0}, {QStringLiteral("@WorkID"), 241}});
    ASSERT_EQ(enabled.RecordCount(), 1);
    EXPECT_EQ(enabled.value(QStringLiteral("YearsID")).toInt(), 2);
    EXPECT_EQ(enabled.value(QStringLiteral("StartD")).toString(), QStringLiteral("1403/01/02"));
}

TEST_P(CompanyProcedures, ANewPeriodIsOpenToEveryUser)
{
    // The loop takes 1 and 2 as the ids of these users, and 3 as an id nobody has. They are in
    // place before the period is created.
    db().exec(QStringLiteral("INSERT INTO TableK (WorkName) VALUES ('a'), ('b')"));
    const qint64 id = period(YearsGuard::kCreate, 0, QStringLiteral("1403/01/01"), QStringLiteral("1403/12/30"));
    for (int user : {1, 2}) {
        const DataSet access = call(QStringLiteral("AV_YearsUser"), {{QStringLiteral("@IDUser_In"), user},
                                                                    {QStringLiteral("@YearsID_In"), id},
                                                                    {QStringLiteral("@WorkID"), 44}});
        EXPECT_EQ(access.RecordCount(), 1) << user;
    }
    const DataSet none = call(QStringLiteral("AV_YearsUser"), {{QStringLiteral("@IDUser_In"), 3},
                                                              {QStringLiteral("@YearsID_In"), id},
                                                              {QStringLiteral("@WorkID"), 44}});
    EXPECT_TRUE(none.IsEmpty());
}

TEST_P(CompanyProcedures, CompanyDatabasesAreListedByTheirId)
{
    QStringList made;
    if (GetParam() == QLatin1String("sqlite")) {
        // On SQLite a company is a file beside the open one, and empty files are enough to be
        // listed. DBVardaX and Other0004 must be left out. 0003 is made before 0001, so the
        // expected order is not that of creation.
        const QDir folder = QFileInfo(db().settings().filePath).dir();
        for (const QString &name : {QStringLiteral("DBVarda0003.sqlite"), QStringLiteral("DBVarda0001.sqlite"),
                                    QStringLiteral("DBVardaX.sqlite"), QStringLiteral("Other0004.sqlite")}) {
            QFile f(folder.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        made = {QStringLiteral("0001"), QStringLiteral("0003")};
    } else {
        for (int i = 0; i < 2; ++i) {
            // Databases belong to the whole server, so the process id keeps parallel runs apart:
            // process 4321 makes 43210 and 43211.
            const QString id = QString::number(QCoreApplication::applicationPid() * 10 + i);
            db().execDdl(QStringLiteral("CREATE DATABASE dbvarda%1").arg(id));
            made << id;
        }
    }
    const DataSet list = call(QStringLiteral("AV_AllDBInSql"),
                              {{QStringLiteral("@NameDB"), QStringLiteral("DBVarda")}, {QStringLiteral("@IdWork"), 85214}});
    QStringList ids;
    DataSet rows = list;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        ids << rows.value(QStringLiteral("CompID")).toString();
        // The name is expected in mixed case on both engines, although the PostgreSQL databases
        // were created as dbvarda.
        EXPECT_EQ(rows.value(QStringLiteral("Name")).toString(), QStringLiteral("DBVarda") + ids.last());
    }
    for (const QString &id : made)
        EXPECT_TRUE(ids.contains(id)) << id.toStdString();
    // The SQLite folder is the test's own, so the whole list and its order are compared. A server
    // may hold other companies, so there the ids made here need only be present; they are dropped
    // because they would outlive the test. The checks above are EXPECTs, so a mismatch still
    // reaches the drop.
    if (GetParam() == QLatin1String("sqlite"))
        EXPECT_EQ(ids, made);
    else
        for (const QString &id : made)
            db().execDdl(QStringLiteral("DROP DATABASE dbvarda%1").arg(id));
}

VARDA_ON_BOTH_ENGINES(CompanyProcedures);

} // namespace
