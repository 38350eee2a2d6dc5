/*
 * Compares two narrower cheque report procedures with the full one, AV_ViewAllDetailOfChek, on the
 * same data and filters. SetUp fills the company with headers, cheque lines and two operations
 * that move some of the lines, so it has to succeed before a comparison means anything. The test
 * then hands one Filter at a time to expectSameColumns, which reads both procedures through read
 * with identical parameters. Columns are paired by name and rows by position, so a difference in
 * row order shows up as a difference in values.
 */
#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The cheque lists and the installment list read the cheque report's lines
// with only their own columns. Each of those columns must hold, line by
// line, what the same column of the whole view holds, in the same order and
// of the same type, whatever the filters: received and paid cheques and
// installments of two periods, naming accounts, detail accounts and centres
// (one line naming an account no row has), moved by operations.
class ChequeListColumnsTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        // A company that did not open leaves nothing to insert into, so the fixture stops before
        // its first statement.
        if (!openCompany(registerDatabaseProcedures))
            return;
        // Accounts 1 to 3 get rows here, while account 9, used by the headers below, stays without
        // one.
        for (int id : {1, 2, 3})
            db().exec(u"INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc, CostCentral, ProjectCentral) "
                      "VALUES (:id, 100 + :id, 500 + :id, :name, :id % 2 + 11, 12)"_s,
                      {{u"id"_s, id}, {u"name"_s, u"حساب %1"_s.arg(id)}});
        for (int id : {1, 2})
            db().exec(u"INSERT INTO MainTafsili (ID, shakhes, CodeAcc, nameacc) VALUES (:id, 40 + :id, 70 + :id, :name)"_s,
                      {{u"id"_s, id}, {u"name"_s, u"تفصیلی %1"_s.arg(id)}});
        for (int id : {1, 2})
            db().exec(u"INSERT INTO MainWorkCentral (ID, CodeAcc, nameacc) VALUES (:id, 90 + :id, :name)"_s,
                      {{u"id"_s, id}, {u"name"_s, u"مرکز %1"_s.arg(id)}});
        int n = 0;
        for (int kind : {3, 2, 320001})
            for (int years : {1, 2})
                for (int account : {1, 2, 9}) {
                    // The month follows the period and the last digit of the day the account:
                    // period 1 with account 9 gives 1403/02/19, period 2 with account 1 gives
                    // 1403/03/11.
                    const qint64 main = header(kind, years, account, u"1403/0%1/1%2"_s.arg(years + 1).arg(account % 10));
                    for (int i = 0; i < 2; ++i)
                        lines << line(main, ++n, years);
                }
        const qint64 op = header(34, 1, 2, u"1403/05/01"_s);
        const qint64 later = header(35, 2, 3, u"1403/06/01"_s);
        // Steps of three and four leave some lines unmoved, some moved once, and those at indexes
        // 0, 12 and 24 moved by operations of both periods.
        for (int i = 0; i < lines.size(); i += 3)
            move(op, lines.at(i), 1, u"1403/05/01"_s);
        for (int i = 0; i < lines.size(); i += 4)
            move(later, lines.at(i), 2, u"1403/06/01"_s);
    }

    // Serves cheques and operations alike. The detail account is the remainder by 3, so accounts 3
    // and 9 get 0, which has no MainTafsili row.
    qint64 header(int kind, int years, int account, const QString &date)
    {
        return db().insert(u"INSERT INTO MainChek (ID_Input, ID4_UnYr, Id_Acc, IDTafsili, DocDate, PaperNum, AccDesc, "
                           "Explanation, YearsID, ID_Doc) VALUES (:k, 7, :a, :t, :d, 'P-1', 'شرح', 'توضیح سند', :y, :v)"_s,
                           {{u"k"_s, kind}, {u"a"_s, account}, {u"t"_s, account % 3}, {u"d"_s, date},
                            {u"y"_s, years}, {u"v"_s, 300 + account}},
                           u"id"_s);
    }

    qint64 line(qint64 main, int n, int years)
    {
        return db().insert(
            u"INSERT INTO RowChekLv01 (Id_Main, Id_Acc, IDTafsili, WorkDate, AccDesc, ChekNumber, ChekAccNumber, "
            "SayyadNum, Fee, Explanation, CommericalType, Id_Status, Id_AccLast, ID_AccLastTafsili, DateLastWork, "
            "InpUnit_Code, Id_InpUnit, IdCostCentral, IdProjectCentral, YearsID) VALUES (:m, :acc, :t, :due, 'ملت', "
            ":num, '12-34', :sayyad, :fee, 'شرح چک', :type, :status, :last, :t, '1403/04/01', 21, :m, :cost, :project, :y)"_s,
            {{u"m"_s, main}, {u"acc"_s, n % 4}, {u"t"_s, n % 3}, {u"due"_s, u"1403/%1/0%2"_s.arg(10 + n % 3).arg(n % 7 + 1)},
             {u"num"_s, QString::number(1000 + n)}, {u"sayyad"_s, QString::number(9000 + n)}, {u"fee"_s, 1000 * n},
             {u"type"_s, 1 + n % 3}, {u"status"_s, 1 + n % 6}, {u"last"_s, n % 4}, {u"cost"_s, n % 3},
             {u"project"_s, (n + 1) % 3}, {u"y"_s, years}},
            u"ID"_s);
    }

    // Movements go through the procedure, unlike the headers and lines, which are inserted
    // directly.
    void move(qint64 op, qint64 cheque, int years, const QString &date)
    {
        connection->call(u"AC_ConfigChekLv02_Insert"_s, {{u"@Id_Main"_s, op},
                                                          {u"@Id_Source"_s, cheque},
                                                          {u"@DocDate"_s, date},
                                                          {u"@YearsID_In"_s, years}});
    }

    // Filters are written as positional lists, so the order of the members matters. Reaching
    // account means spelling out the four dates before it, with empty strings where a date is not
    // wanted.
    struct Filter
    {
        const char *what;
        int kind;
        int status = 10;
        int years = 1;
        QString doc01 = QString(), doc02 = QString(), work01 = QString(), work02 = QString();
        qint64 account = 0;
    };

    DataSet read(const QString &procedure, const Filter &f)
    {
        // The account filter goes to the header's account; the line's own account is passed as 0.
        return connection->call(procedure, {{u"@Mn_IdAcc"_s, f.account},   {u"@Row_IdAcc"_s, 0},
                                            {u"@Mn_IdTafsili"_s, 0},       {u"@Row_IdTafsili"_s, 0},
                                            {u"@DocDate01"_s, f.doc01},    {u"@DocDate02"_s, f.doc02},
                                            {u"@WorkDate01"_s, f.work01},  {u"@WorkDate02"_s, f.work02},
                                            {u"@IdStatus"_s, f.status},    {u"@IDInput"_s, f.kind},
                                            {u"@InpUnit_Code_In"_s, 0},    {u"@Id_InpUnit_In"_s, 0},
                                            {u"@YearsID_In"_s, f.years},   {u"@CommericalType_In"_s, 0}});
    }

    // Every column of the narrow list against the same column of the whole
    // view; the narrow list reads fewer columns.
    void expectSameColumns(const QString &procedure, const Filter &f)
    {
        SCOPED_TRACE(procedure.toStdString() + ", " + f.what);
        const DataSet whole = read(u"AV_ViewAllDetailOfChek"_s, f);
        const DataSet narrow = read(procedure, f);
        // Without this, a filter that matches nothing would compare two empty lists and pass.
        ASSERT_GT(whole.RecordCount(), 0);
        // The loops below use one row index for both lists, so unequal counts must end the
        // comparison here. The assertion leaves only this helper, and the test goes on with its
        // next filter.
        ASSERT_EQ(narrow.RecordCount(), whole.RecordCount());
        // A procedure returning the whole view would satisfy the other checks, so the narrowing is
        // checked by itself.
        EXPECT_LT(narrow.fieldNames().size(), whole.fieldNames().size());
        for (int column = 0; column < narrow.fieldNames().size(); ++column) {
            const QString name = narrow.fieldNames().at(column);
            const int same = whole.fieldIndex(name);
            ASSERT_GE(same, 0) << name.toStdString();
            // Holds the exact spelling of the name, however fieldIndex matches it.
            EXPECT_EQ(whole.fieldNames().at(same), name);
            for (int row = 0; row < whole.RecordCount(); ++row) {
                const QVariant want = whole.allRows().at(row).at(same);
                const QVariant got = narrow.allRows().at(row).at(column);
                EXPECT_EQ(got, want) << name.toStdString() << ", row " << row;
                // QVariant can find numbers of different types equal, such as an int 1 and a
                // qint64 1, so the type needs its own check.
                EXPECT_EQ(got.metaType(), want.metaType()) << name.toStdString() << ", row " << row;
            }
        }
    }

    QList<qint64> lines;
};

TEST_P(ChequeListColumnsTest, TheNarrowListsHoldTheWholeViewsColumns)
{
    // The labels pair status 10 with every status and 111 with all but the first; the fixture
    // itself inserts only 1 to 6.
    const Filter lists[] = {
        {"received, every status, the period's status", 3},
        {"paid, by payment date", 2, 10, 1, u"1403/02/01"_s, u"1403/03/30"_s},
        {"received, by due date, one status", 3, 2, 1, QString(), QString(), u"1403/10/01"_s, u"1403/11/30"_s},
        {"paid, one account, no period", 2, 10, 0, QString(), QString(), QString(), QString(), 2},
        {"received, every status but the first, second period", 3, 111, 2},
    };
    for (const Filter &f : lists)
        expectSameColumns(u"AV_ViewAllDetailOfChek_Lists"_s, f);
    const Filter installments[] = {
        {"not paid, by due date", 320001, 1, 1, QString(), QString(), u"1403/10/01"_s, u"1403/12/30"_s},
        {"every status, one account", 320001, 10, 1, QString(), QString(), QString(), QString(), 1},
        {"every status, second period", 320001, 10, 2},
        {"every status, by document date", 320001, 10, 1, u"1403/02/01"_s, u"1403/02/30"_s},
    };
    for (const Filter &f : installments)
        expectSameColumns(u"AV_ViewAllDetailOfChek_Installments"_s, f);
}

VARDA_ON_BOTH_ENGINES(ChequeListColumnsTest);

} // namespace
