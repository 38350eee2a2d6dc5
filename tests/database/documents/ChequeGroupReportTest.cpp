/*
 * Checks the grouped cheque report, which gives one line per account and cheque type with the
 * count, sum, smallest and largest amount, and first and last due date. The fixture stores
 * accounts and cheques by plain SQL, a header in MainChek and a line in RowChekLv01, and runs the
 * report through the company connection with a Filter. Expected lines come from hand counts over
 * the small fixture, from a GROUP BY query over the same rows, or from sums kept while a test
 * inserts. Whatever a test adds comes on top of the fixture's seven cheques.
 */
#include "database/CompanyEngineTest.h"
#include "database/procedures/documents/DocumentsProcedures.h"
#include "platform/data/Database.h"
#include "support/QtPrinters.h"

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

// Received cheques of two payers over two fiscal periods, in several
// statuses and types, and one paid cheque; each case below was counted by
// hand from this list.
class ChequeGroupReport : public CompanyEngineTest
{
protected:
    // Accounts come first because the cheques refer to their ids. Received cheques (kind 3) carry
    // the payer on the header; the paid one (kind 2) has the bank there and Ali on the line.
    void SetUp() override
    {
        if (!openCompany(registerDocumentsProcedures))
            return;
        ali = account(1101, u"علی"_s);
        reza = account(1102, u"رضا"_s);
        bank = account(1201, u"بانک ملت"_s);
        //      payer  receipt        due            fee  type status period
        cheque(3, ali, u"1403/01/10"_s, u"1403/02/01"_s, 100, 1, 1, 1);
        cheque(3, ali, u"1403/01/20"_s, u"1403/03/01"_s, 300, 1, 4, 1);
        cheque(3, ali, u"1403/02/05"_s, u"1403/02/15"_s, 50, 2, 1, 1);
        cheque(3, reza, u"1403/01/15"_s, u"1403/04/01"_s, 700, 1, 1, 1);
        cheque(3, reza, u"1403/03/01"_s, u"1403/05/01"_s, 200, 3, 5, 1);
        // The one cheque of period 2, and the earliest due. Filtering by period 1 takes Reza's
        // commercial line from 2 cheques and 1699 to 1 cheque and 700.
        cheque(3, reza, u"1402/12/01"_s, u"1403/01/05"_s, 999, 1, 1, 2);
        // Paid from the bank to Ali.
        cheque(2, bank, u"1403/01/11"_s, u"1403/02/20"_s, 1234, 1, 1, 1, ali);
    }

    // Stores the code in shakhes and ten times the code in CodeAcc, so 1101 gives 1101 and 11010
    // and a report that swaps the two columns is caught. Returns the new row's id, which is what
    // cheques refer to.
    qint64 account(qint64 code, const QString &name)
    {
        return db().insert(u"INSERT INTO MainAcc (shakhes, CodeAcc, nameacc) VALUES (:s, :c, :n)"_s,
                           {{u"s"_s, code}, {u"c"_s, code * 10}, {u"n"_s, name}}, u"id"_s);
    }

    // Writes a document with a single cheque line. header is the account on MainChek and row the
    // account on the line, left at 0 for the fixture's received cheques. received becomes DocDate,
    // due becomes WorkDate, and the period is written to both rows.
    void cheque(int kind, qint64 header, const QString &received, const QString &due, qint64 fee, int type,
                int status, int years, qint64 row = 0)
    {
        // The header goes in first, since the line needs its id for Id_Main.
        const qint64 main =
            db().insert(u"INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) VALUES (:k, :a, :d, :y)"_s,
                        {{u"k"_s, kind}, {u"a"_s, header}, {u"d"_s, received}, {u"y"_s, years}}, u"id"_s);
        db().exec(u"INSERT INTO RowChekLv01 (Id_Main, Id_Acc, WorkDate, ChekNumber, Fee, CommericalType, Id_Status, "
                  "YearsID) VALUES (:m, :r, :w, '1', :f, :t, :s, :y)"_s,
                  {{u"m"_s, main}, {u"r"_s, row}, {u"w"_s, due}, {u"f"_s, fee}, {u"t"_s, type}, {u"s"_s, status},
                   {u"y"_s, years}});
    }

    // The report's parameters, with defaults that ask for every received cheque: zeros and empty
    // dates filter nothing. The methods return a changed copy, so calls chain and one base such as
    // paid serves several cases without being altered. kind has no such method and is set
    // directly.
    struct Filter
    {
        // 10 lies outside the values that filter: 1 to 9 ask for that one status, 111 for every
        // status but 1.
        int status = 10;
        QString receiptFrom, receiptTo, dueFrom, dueTo;
        int type = 0;
        qint64 payer = 0;
        int years = 0;
        int kind = 3;
        qint64 receiver = 0, headerDetail = 0, lineDetail = 0, unitCode = 0, unitId = 0;

        Filter status_(int v) const { Filter f = *this; f.status = v; return f; }
        Filter received(const QString &from, const QString &to) const
        {
            Filter f = *this;
            f.receiptFrom = from;
            f.receiptTo = to;
            return f;
        }
        Filter due(const QString &from, const QString &to) const
        {
            Filter f = *this;
            f.dueFrom = from;
            f.dueTo = to;
            return f;
        }
        Filter type_(int v) const { Filter f = *this; f.type = v; return f; }
        Filter payer_(qint64 v) const { Filter f = *this; f.payer = v; return f; }
        Filter years_(int v) const { Filter f = *this; f.years = v; return f; }
        Filter receiver_(qint64 v) const { Filter f = *this; f.receiver = v; return f; }
        Filter details(qint64 header, qint64 line) const
        {
            Filter f = *this;
            f.headerDetail = header;
            f.lineDetail = line;
            return f;
        }
        // A zero part filters nothing: source(100, 0) asks for unit code 100 with any unit id.
        Filter source(qint64 code, qint64 id) const
        {
            Filter f = *this;
            f.unitCode = code;
            f.unitId = id;
            return f;
        }
    };

    DataSet report(const Filter &f)
    {
        // The Mn_ parameters concern the header and the Row_ ones the cheque line. So payer is the
        // header's account for both kinds; for a paid cheque that is the bank it was paid from.
        return connection->call(u"AV_ViewGroupAllDetailOfChek"_s,
                                            {{u"@Mn_IdAcc"_s, f.payer},
                                             {u"@Row_IdAcc"_s, f.receiver},
                                             {u"@Mn_IdTafsili"_s, f.headerDetail},
                                             {u"@Row_IdTafsili"_s, f.lineDetail},
                                             {u"@DocDate01"_s, f.receiptFrom},
                                             {u"@DocDate02"_s, f.receiptTo},
                                             {u"@WorkDate01"_s, f.dueFrom},
                                             {u"@WorkDate02"_s, f.dueTo},
                                             {u"@IdStatus"_s, f.status},
                                             {u"@IDInput"_s, f.kind},
                                             {u"@InpUnit_Code_In"_s, f.unitCode},
                                             {u"@Id_InpUnit_In"_s, f.unitId},
                                             {u"@YearsID_In"_s, f.years},
                                             {u"@CommericalType_In"_s, f.type}});
    }

    // "name|type|count|sum|min|max|first due|last due" per line.
    QStringList lines(const Filter &f, const QString &side = u"Acc"_s)
    {
        // side completes the name column: NameAcc for received cheques, NameWork for paid ones.
        // Fields are looked up by name, so these lines do not depend on the column order;
        // expectEnginesOwnGrouping checks that.
        const DataSet ds = report(f);
        QStringList out;
        for (const QVariantList &row : ds.allRows()) {
            const auto v = [&ds, &row](const QString &field) { return row.at(ds.fieldIndex(field)).toString(); };
            out << QStringList{v(u"Name"_s + side),   v(u"CommericalType_Str"_s), v(u"RecCount"_s),
                               v(u"SumFee"_s),        v(u"MinFee"_s),             v(u"MaxFee"_s),
                               v(u"MinWorkDate"_s),   v(u"MaxWorkDate"_s)}
                       .join(u'|');
        }
        return out;
    }

    // Cheques of both kinds to many payers and receivers, in every type,
    // status, period and source, on both sides' detail accounts; the payers.
    QList<qint64> manyCheques()
    {
        const QList<qint64> payers{ali,
                                   reza,
                                   bank,
                                   account(1103, u"علی"_s),
                                   account(1104, u""_s),
                                   account(1105, u"Zed"_s),
                                   account(1106, u"𝒜 حساب"_s),
                                   account(1107, u"\uFB8A حساب"_s),
                                   999'999};
        // Remainders spread the values and keep the data the same on each run. Every fifth cheque
        // is paid, 48 of 240, and as 7 shares no factor with the 9 payers, i * 7 visits each of
        // them. For i = 1: received from payers[7] on 1403/02/06, due 1403/12/04, fee 1000 + 2919
        // = 3919, type 2, status 2, period 2, line account Reza.
        for (int i = 0; i < 240; ++i) {
            const qint64 payer = payers.at(i * 7 % payers.size());
            const auto day = [](int month, int day) {
                return u"1403/%1/%2"_s.arg(month, 2, 10, QChar(u'0')).arg(day, 2, 10, QChar(u'0'));
            };
            cheque(i % 5 == 0 ? 2 : 3, payer, day(1 + i % 12, 1 + i * 5 % 29), day(1 + i * 11 % 12, 1 + i * 3 % 30),
                   1000 + i * 7919 % 5000, 1 + i % 3, 1 + i % 6, 1 + i % 2, payers.at(i % payers.size()));
        }
        // cheque() does not write the detail and source columns, so they are derived from the row
        // ids here, for the fixture's rows too. source(101, 3) then means an odd ID with remainder
        // 3 by 5, that is an ID ending in 3.
        db().exec(u"UPDATE MainChek SET IDTafsili = id % 3"_s);
        db().exec(u"UPDATE RowChekLv01 SET IDTafsili = ID % 4, InpUnit_Code = 100 + ID % 2, Id_InpUnit = ID % 5"_s);
        return payers;
    }

    // The groups as the engine's own grouping makes them.
    DataSet engineGrouping(const Filter &f)
    {
        // A received cheque groups by the header's account, a paid one by the line's. The output
        // column names change with it, and the report must use the same names.
        const bool paid = f.kind == 2;
        const QString account = paid ? u"Lv01.Id_Acc"_s : u"Mn.Id_Acc"_s;
        const QString side = paid ? u"Work"_s : u"Acc"_s;
        QString where = u" AND Mn.ID_Input = :kind"_s;
        QVariantMap values{{u"kind"_s, f.kind}};
        // Adds a clause together with its bound value, or neither, so a condition that is off
        // leaves the query unrestricted.
        const auto add = [&where, &values](bool on, const QString &clause, const QString &name, const QVariant &v) {
            if (!on)
                return;
            where += u" AND "_s + clause;
            values.insert(name, v);
        };
        // The default status 10 meets neither this condition nor the next and so filters nothing.
        add(f.status >= 1 && f.status <= 9, u"Lv01.Id_Status = :status"_s, u"status"_s, f.status);
        add(f.status == 111, u"Lv01.Id_Status <> :status"_s, u"status"_s, 1);
        add(f.type > 0, u"Lv01.CommericalType = :type"_s, u"type"_s, f.type);
        add(f.payer > 0, u"Mn.Id_Acc = :payer"_s, u"payer"_s, f.payer);
        add(f.receiver > 0, u"Lv01.Id_Acc = :receiver"_s, u"receiver"_s, f.receiver);
        add(f.headerDetail > 0, u"Mn.IDTafsili = :headerDetail"_s, u"headerDetail"_s, f.headerDetail);
        add(f.lineDetail > 0, u"Lv01.IDTafsili = :lineDetail"_s, u"lineDetail"_s, f.lineDetail);
        add(f.unitCode > 0, u"Lv01.InpUnit_Code = :unitCode"_s, u"unitCode"_s, f.unitCode);
        add(f.unitId > 0, u"Lv01.Id_InpUnit = :unitId"_s, u"unitId"_s, f.unitId);
        add(f.years > 0, u"Mn.YearsID = :years"_s, u"years"_s, f.years);
        // The lower bound alone decides whether a range applies: with an empty from, to has no
        // effect. add binds one value a clause, so the upper bound is put into the map separately.
        add(!f.receiptFrom.isEmpty(), u"Mn.DocDate BETWEEN :r1 AND :r2"_s, u"r1"_s, f.receiptFrom);
        values.insert(u"r2"_s, f.receiptTo);
        add(!f.dueFrom.isEmpty(), u"Lv01.WorkDate BETWEEN :d1 AND :d2"_s, u"d1"_s, f.dueFrom);
        values.insert(u"d2"_s, f.dueTo);
        // Groups are formed by account id before names are joined, so the two accounts named Ali
        // stay apart. The LEFT JOIN with COALESCE keeps the payer without an account row, with an
        // empty name and zero codes. The cast matters on PostgreSQL, where SUM over bigint gives
        // numeric and the types are compared later. Name, account and type together leave no ties,
        // so rows can be compared by position.
        return db().readAll(
            u"SELECT g.IdAcc, COALESCE(a.shakhes, 0) AS Shakhes%2, COALESCE(a.nameacc, '') AS Name%2, "
            "COALESCE(a.CodeAcc, 0) AS Code%2, g.CommericalType, '' AS CommericalType_Str, g.RecCount, g.SumFee, "
            "g.MinFee, g.MaxFee, g.MinWorkDate, g.MaxWorkDate FROM ("
            "SELECT %1 AS IdAcc, Lv01.CommericalType, COUNT(*) AS RecCount, CAST(SUM(Lv01.Fee) AS BIGINT) AS SumFee, "
            "MIN(Lv01.Fee) AS MinFee, MAX(Lv01.Fee) AS MaxFee, MIN(Lv01.WorkDate) AS MinWorkDate, "
            "MAX(Lv01.WorkDate) AS MaxWorkDate FROM RowChekLv01 Lv01 JOIN MainChek Mn ON Mn.id = Lv01.Id_Main "
            "WHERE (1 = 1)%3 GROUP BY %1, Lv01.CommericalType) g LEFT JOIN MainAcc a ON a.id = g.IdAcc "
            "ORDER BY Name%2, g.IdAcc, g.CommericalType"_s.arg(account, side, where),
            values);
    }

    // The report under the filter gives some lines, each the engine's own
    // grouping's, value for value and type for type, in its order.
    void expectEnginesOwnGrouping(const Filter &f, const char *what)
    {
        const DataSet expected = engineGrouping(f);
        const DataSet actual = report(f);
        // ASSERT stops this helper before it indexes past a shorter result; it returns just from
        // here, so the caller goes on to its next case.
        ASSERT_EQ(actual.fieldNames().size(), expected.fieldNames().size()) << what;
        for (int i = 0; i < expected.fieldNames().size(); ++i)
            EXPECT_EQ(actual.fieldNames().at(i), expected.fieldNames().at(i)) << what;
        ASSERT_EQ(actual.allRows().size(), expected.allRows().size()) << what;
        // Two empty results would agree without testing anything, so a filter that matches no
        // cheque fails here.
        EXPECT_GT(expected.allRows().size(), 0) << what;
        // The query leaves the type's name as an empty text. The report's own word is copied into
        // the expected row, so this column always matches here; the hand-counted tests check the
        // words.
        const int typeName = expected.fieldIndex(u"CommericalType_Str"_s);
        for (qsizetype r = 0; r < expected.allRows().size(); ++r) {
            QVariantList want = expected.allRows().at(r);
            want[typeName] = actual.allRows().at(r).at(typeName);
            for (qsizetype col = 0; col < want.size(); ++col) {
                const QVariant &got = actual.allRows().at(r).at(col);
                EXPECT_EQ(got, want.at(col)) << what << " line " << r << " column " << col;
                // QVariant's == converts between number types, so an int 5 equals a 64-bit 5. The
                // type is therefore compared on its own.
                EXPECT_EQ(got.typeId(), want.at(col).typeId()) << what << " line " << r << " column " << col;
            }
        }
    }

    qint64 ali = 0, reza = 0, bank = 0;
};

TEST_P(ChequeGroupReport, LinesFollowStatusRangeTypePayerAndPeriod)
{
    const QString aliCommercial = u"علی|تجاری|"_s;
    const QString aliNonCommercial = u"علی|غیرتجاری|"_s;
    const QString rezaCommercial = u"رضا|تجاری|"_s;
    // Reza's lines precede Ali's because ر (U+0631) sorts before ع (U+0639); within a name the
    // order is by type. Ranges include both ends: due from 1403/02/01 to 1403/03/01 keeps Ali's
    // two commercial cheques, which fall due on exactly those days.
    const struct
    {
        const char *what;
        Filter filter;
        QStringList expected;
    } cases[] = {
        {"every status",
         Filter(),
         {rezaCommercial + u"2|1699|700|999|1403/01/05|1403/04/01"_s, u"رضا|ضمانتی|1|200|200|200|1403/05/01|1403/05/01"_s,
          aliCommercial + u"2|400|100|300|1403/02/01|1403/03/01"_s, aliNonCommercial + u"1|50|50|50|1403/02/15|1403/02/15"_s}},
        {"with the cash box",
         Filter().status_(1),
         {rezaCommercial + u"2|1699|700|999|1403/01/05|1403/04/01"_s,
          aliCommercial + u"1|100|100|100|1403/02/01|1403/02/01"_s, aliNonCommercial + u"1|50|50|50|1403/02/15|1403/02/15"_s}},
        {"collected", Filter().status_(4), {aliCommercial + u"1|300|300|300|1403/03/01|1403/03/01"_s}},
        {"status as of the current period",
         Filter().status_(1).years_(1),
         {rezaCommercial + u"1|700|700|700|1403/04/01|1403/04/01"_s,
          aliCommercial + u"1|100|100|100|1403/02/01|1403/02/01"_s, aliNonCommercial + u"1|50|50|50|1403/02/15|1403/02/15"_s}},
        {"received in Farvardin",
         Filter().received(u"1403/01/01"_s, u"1403/01/31"_s),
         {rezaCommercial + u"1|700|700|700|1403/04/01|1403/04/01"_s,
          aliCommercial + u"2|400|100|300|1403/02/01|1403/03/01"_s}},
        {"due from Ordibehesht to the first of Khordad",
         Filter().due(u"1403/02/01"_s, u"1403/03/01"_s),
         {aliCommercial + u"2|400|100|300|1403/02/01|1403/03/01"_s, aliNonCommercial + u"1|50|50|50|1403/02/15|1403/02/15"_s}},
        {"guarantee cheques", Filter().type_(3), {u"رضا|ضمانتی|1|200|200|200|1403/05/01|1403/05/01"_s}},
        {"one payer",
         Filter().payer_(ali),
         {aliCommercial + u"2|400|100|300|1403/02/01|1403/03/01"_s, aliNonCommercial + u"1|50|50|50|1403/02/15|1403/02/15"_s}},
        {"nothing due", Filter().due(u"1404/01/01"_s, u"1404/12/29"_s), {}},
    };
    // Whole lists are compared, so an extra line or a wrong order fails as well, and the last case
    // must give no line at all.
    for (const auto &c : cases)
        EXPECT_EQ(lines(c.filter), c.expected) << c.what;
}

// Paid cheques group by the receiver, the cheque's own account, under the
// receiver's column names.
TEST_P(ChequeGroupReport, PaidChequesGroupByTheirReceiver)
{
    Filter paid;
    paid.kind = 2;
    // The header's account is the bank, so grouping by the payer would show the bank's name here
    // instead of Ali's.
    EXPECT_EQ(lines(paid, u"Work"_s), QStringList{u"علی|تجاری|1|1234|1234|1234|1403/02/20|1403/02/20"_s});
    const DataSet ds = report(paid);
    EXPECT_EQ(ds.value(u"IdAcc"_s).toLongLong(), ali);
    EXPECT_EQ(ds.value(u"ShakhesWork"_s).toLongLong(), 1101);
    EXPECT_EQ(ds.value(u"CodeWork"_s).toLongLong(), 11010);
}

// The report's lines are exactly what the engine's own grouping gives, value
// for value and type for type, in its order: over payers whose names tie
// (ordered by account), are empty, lie beyond the basic plane or start with
// Latin letters, a payer no account row has, both cheque kinds and two
// periods, and every filter the report takes.
TEST_P(ChequeGroupReport, LinesAreTheEnginesOwnGrouping)
{
    const QList<qint64> payers = manyCheques();
    Filter paid;
    paid.kind = 2;
    // payers.at(3) is the second account named Ali, so that case must not pick up the first one's
    // cheques. payers.at(2) is the bank and payers.at(1) Reza. The paid cases all start from the
    // same base, which the filter methods leave unchanged.
    const struct
    {
        const char *what;
        Filter filter;
    } cases[] = {
        {"every received cheque", Filter()},
        {"every paid cheque", paid},
        {"one status", Filter().status_(4)},
        {"every status but the first", Filter().status_(111)},
        {"one type in one period", Filter().type_(2).years_(2)},
        {"one payer", Filter().payer_(payers.at(3))},
        {"received and due within ranges",
         Filter().received(u"1403/02/01"_s, u"1403/09/15"_s).due(u"1403/03/10"_s, u"1403/10/20"_s)},
        {"received from one source", Filter().source(101, 3)},
        {"received from one kind of source", Filter().source(100, 0)},
        {"paid in one status and period", paid.status_(3).years_(1)},
        {"paid within a range", paid.received(u"1403/03/01"_s, u"1403/10/30"_s)},
        {"paid due within a range in one type", paid.due(u"1403/02/01"_s, u"1403/11/15"_s).type_(2)},
        {"paid from one bank", paid.payer_(payers.at(2))},
        {"paid to one receiver", paid.receiver_(payers.at(1))},
        {"paid from a bank's detail account", paid.details(2, 0)},
        {"paid from and to detail accounts", paid.details(1, 2)},
    };
    for (const auto &c : cases)
        expectEnginesOwnGrouping(c.filter, c.what);
}

// Documents whose ids lie far apart give the same lines.
TEST_P(ChequeGroupReport, LinesAreTheEnginesOwnGroupingWhereverTheDocumentIdsLie)
{
    const QList<qint64> payers = manyCheques();
    // Still within a signed 32-bit integer, whose largest value is 2,147,483,647, but far from the
    // ids of the other 247 documents.
    const qint64 farId = 2'000'000'000;
    db().exec(u"INSERT INTO MainChek (id, ID_Input, Id_Acc, DocDate, YearsID) VALUES (:id, 2, :bank, '1403/05/05', 1)"_s,
              {{u"id"_s, farId}, {u"bank"_s, bank}});
    // This cheque forms a line of its own. The paid cheques Reza gets from manyCheques have i % 9
    // == 1, hence type 2, while this one is type 1; losing it would drop a line from the report.
    // Its header is dated 1403/05/05, so the one-month case includes it too.
    db().exec(u"INSERT INTO RowChekLv01 (Id_Main, Id_Acc, WorkDate, Fee, CommericalType, Id_Status, YearsID) "
              "VALUES (:m, :r, '1403/12/29', 77, 1, 1, 1)"_s,
              {{u"m"_s, farId}, {u"r"_s, payers.at(1)}});
    Filter paid;
    paid.kind = 2;
    expectEnginesOwnGrouping(paid, "every paid cheque");
    expectEnginesOwnGrouping(paid.received(u"1403/05/01"_s, u"1403/05/31"_s), "paid in one month");
}

// Due dates of any text, short or long, in other digits or empty, give a
// group's first and last due date as the engine orders them.
TEST_P(ChequeGroupReport, DueDatesOfAnyTextOrderAsTheEngineOrdersThem)
{
    manyCheques();
    // The texts differ in length, padding and digits, and one is the start of another: 1403/01/0
    // begins 1403/01/05 with its trailing space. By character code the empty text comes first and
    // the longer one in Persian digits last, but a database collation may order them otherwise, so
    // the expected values come from the engine's MIN and MAX.
    const QString dues[] = {u"1403/1/5"_s,  u"1403/01/05 "_s,       u"۱۴۰۳/۰۱/۰۵"_s,      u""_s,
                            u"1403/01/0"_s, u"1403/01/05/more1"_s, u"۱۴۰۳/۰۱/۰۵/۱۲۳۴۵"_s, u"14"_s};
    // The inner loop puts all eight texts into one receiver and type, so each group has to choose
    // among them. The receiver follows i % 2 and the type i % 3, which gives six groups over the
    // eight rounds.
    for (int i = 0; i < 8; ++i) {
        for (const QString &due : dues)
            cheque(2, bank, u"1403/06/01"_s, due, 10 + i, 1 + i % 3, 1, 1, i % 2 == 0 ? ali : reza);
    }
    Filter paid;
    paid.kind = 2;
    expectEnginesOwnGrouping(paid, "every paid cheque");
    // No paid cheque from manyCheques was received on 1403/06/01, so these groups hold nothing but
    // the texts above.
    expectEnginesOwnGrouping(paid.years_(1).received(u"1403/06/01"_s, u"1403/06/01"_s), "paid on one day");
}

// Paid cheques of three receivers in every type, their amounts and due
// dates spread, among received cheques of the same accounts and a paid
// cheque of another period: each receiver and type is one line, its count,
// total, smallest and largest amount and first and last due date those of
// its own cheques, the lines in name and type order.
TEST_P(ChequeGroupReport, PaidChequesSumPerReceiverAndType)
{
    struct Sums
    {
        qint64 count = 0, sum = 0, minFee = 0, maxFee = 0;
        QString firstDue, lastDue;
        // count is raised last because the lines before it read count == 0 as the first cheque.
        // Without that test the starting 0 would remain the smallest fee. Due dates compare as
        // text, which is date order here since months and days are padded to two digits.
        void add(qint64 fee, const QString &due)
        {
            minFee = count == 0 ? fee : qMin(minFee, fee);
            maxFee = count == 0 ? fee : qMax(maxFee, fee);
            firstDue = count == 0 ? due : qMin(firstDue, due);
            lastDue = count == 0 ? due : qMax(lastDue, due);
            sum += fee;
            ++count;
        }
    };
    const struct
    {
        qint64 id;
        QString name;
    } receivers[] = {{ali, u"علی"_s}, {reza, u"رضا"_s}, {bank, u"بانک ملت"_s}};
    const QString types[] = {u"تجاری"_s, u"غیرتجاری"_s, u"ضمانتی"_s};
    // The map's key order is the order expected of the report: by name, here bank, Reza, Ali, then
    // by type.
    std::map<std::pair<QString, int>, Sums> expected;
    expected[{u"علی"_s, 1}].add(1234, u"1403/02/20"_s);   // the fixture's paid cheque
    // The receiver changes with each i and the type with every third, so each of the nine pairs
    // gets four cheques. For i = 4: Reza, type 2, due 1403/05/01, fee 1000 + 148 = 1148. Ali's
    // type 1 line has the fixture's cheque as a fifth: 1000 + 1333 + 1166 + 1499 + 1234 = 6232,
    // due from 1403/01/01 to 1403/10/08.
    for (int i = 0; i < 36; ++i) {
        const QString due = u"1403/%1/%2"_s.arg(1 + i % 12, 2, 10, QChar(u'0')).arg(1 + i * 7 % 28, 2, 10, QChar(u'0'));
        const qint64 fee = 1000 + i * 37 % 500;
        const int type = 1 + i / 3 % 3;
        const auto &to = receivers[i % 3];
        cheque(2, bank, u"1403/01/11"_s, due, fee, type, 1 + i % 5, 1, to.id);
        expected[{to.name, type}].add(fee, due);
        // A received cheque for the same account and type. Its fee is below 1000, so counting it
        // by mistake would change the minimum as well as the count and sum.
        cheque(3, to.id, u"1403/01/12"_s, due, 50 + i, type, 1, 1);
    }
    // Belongs to period 2, which paid.years = 1 must leave out; its fee of 5 would otherwise
    // become Reza's smallest.
    cheque(2, bank, u"1402/12/11"_s, u"1403/01/01"_s, 5, 1, 1, 2, reza);
    QStringList wanted;
    for (const auto &[key, sums] : expected)
        wanted << QStringList{key.first, types[key.second - 1], QString::number(sums.count), QString::number(sums.sum),
                              QString::number(sums.minFee), QString::number(sums.maxFee), sums.firstDue, sums.lastDue}
                      .join(u'|');
    Filter paid;
    paid.kind = 2;
    paid.years = 1;
    EXPECT_EQ(lines(paid, u"Work"_s), wanted);
    // Three receivers times three types: confirms that the loop really filled each pair.
    EXPECT_EQ(wanted.size(), 9);
}

// GoogleTest runs a TEST_P body only for the parameters its suite is instantiated with, so the
// tests above depend on this line.
VARDA_ON_BOTH_ENGINES(ChequeGroupReport);

} // namespace
