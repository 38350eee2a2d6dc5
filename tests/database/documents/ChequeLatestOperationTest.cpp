#include "database/CompanyEngineTest.h"
#include "database/CompanySchema.h"
#include "database/DatabaseProcedures.h"
#include "database/procedures/cheques/ChequeMovements.h"
#include "platform/data/SchemaRunner.h"
#include "support/ChequeLatestHeaders.h"

#include <algorithm>
#include <functional>

namespace {

using namespace Qt::Literals::StringLiterals;

// The latest operation of each cheque line, and its latest operation of a
// period, as the cheque lists show them: they must be what the movement rows
// say, however the operations came and went. Received and paid cheques of two
// periods, moved by operations of both periods, one of them back-dated (saved
// later with an earlier date), some of them deleted again.
class ChequeLatestOperationTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        // Received cheques of both periods, paid ones, and one never moved.
        r1 = line(3, 1);
        r2 = line(3, 2);
        r3 = line(3, 1);
        r4 = line(3, 2);
        r5 = line(3, 1);
        p1 = line(2, 1);
        p2 = line(2, 2);
    }

    qint64 header(int kind, int years, const QString &date, qint64 voucher = 0)
    {
        return db().insert(u"INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID, ID_Doc) "
                           "VALUES (:k, 1, :d, :y, :v)"_s,
                           {{u"k"_s, kind}, {u"d"_s, date}, {u"y"_s, years}, {u"v"_s, voucher}}, u"id"_s);
    }

    qint64 line(int kind, int years)
    {
        const qint64 main = header(kind, years, u"1403/01/15"_s);
        return db().insert(u"INSERT INTO RowChekLv01 (Id_Main, WorkDate, ChekNumber, Fee, Id_Status, YearsID) "
                           "VALUES (:m, '1403/06/01', :n, 1000, 1, :y)"_s,
                           {{u"m"_s, main}, {u"n"_s, QString::number(main)}, {u"y"_s, years}}, u"ID"_s);
    }

    // An operation of a kind in a period moving the lines, through the
    // procedure its form calls: a row at a time, or all rows in one call.
    qint64 operate(int kind, int years, const QString &date, const QList<qint64> &lines)
    {
        const qint64 op = header(kind, years, date, 700 + kind);
        if (bulk) {
            DataSet rows({u"Id_Main"_s, u"Id_Source"_s, u"DocDate"_s, u"YearsID_In"_s});
            for (qint64 l : lines)
                rows.appendRow({op, l, date, years});
            connection->call(u"AC_ConfigChekLv02_InsertRows"_s, {{u"@Rows"_s, QVariant::fromValue(rows)}});
            return op;
        }
        for (qint64 l : lines)
            connection->call(u"AC_ConfigChekLv02_Insert"_s,
                             {{u"@Id_Main"_s, op}, {u"@Id_Source"_s, l}, {u"@DocDate"_s, date}, {u"@YearsID_In"_s, years}});
        return op;
    }

    bool bulk = false;

    void remove(qint64 op)
    {
        connection->call(u"AD_Del1ChekLv01"_s, {{u"@ID_RowChekLv01"_s, 0}, {u"@ID_MainChek"_s, op},
                                                {u"@Force2Del"_s, 0}, {u"@Del_WhatPart"_s, 0}});
    }

    // "line|latest|its voucher|kind of the latest of the period" of every
    // line of a side and period, as found from the movement rows one line at
    // a time.
    QStringList expected(int side, int years)
    {
        const DataSet rows = db().query(
            u"SELECT Lv01.ID, COALESCE(lo.id, 0), COALESCE(lo.ID_Doc, 0), COALESCE(ly.ID_Input, 0) "
            "FROM RowChekLv01 Lv01 JOIN MainChek Mn ON Mn.id = Lv01.Id_Main "
            "LEFT JOIN MainChek lo ON lo.id = (SELECT MAX(l2.Id_Main) FROM RowChekLv02 l2 WHERE l2.Id_Source = Lv01.ID) "
            "LEFT JOIN MainChek ly ON ly.id = (SELECT MAX(l3.Id_Main) FROM RowChekLv02 l3 "
            "WHERE l3.Id_Source = Lv01.ID AND l3.YearsID = :y) "
            "WHERE Mn.ID_Input = :k AND Mn.YearsID = :y ORDER BY Lv01.ID"_s,
            {{u"k"_s, side}, {u"y"_s, years}});
        QStringList out;
        for (const QVariantList &row : rows.allRows())
            out << u"%1|%2|%3|%4"_s.arg(row.at(0).toLongLong()).arg(row.at(1).toLongLong()).arg(
                row.at(2).toLongLong()).arg(row.at(3).toLongLong());
        return out;
    }

    static QStringList byLine(const DataSet &ds, bool withPeriod)
    {
        QStringList out;
        for (const QVariantList &row : ds.allRows()) {
            const auto v = [&ds, &row](const char *f) { return row.at(ds.fieldIndex(QString::fromLatin1(f))).toLongLong(); };
            out << u"%1|%2|%3|%4"_s.arg(v("ID")).arg(v("IDMainLast")).arg(v("ID4DocLast")).arg(
                withPeriod ? v("KindInYears") : 0);
        }
        std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) {
            return a.section(u'|', 0, 0).toLongLong() < b.section(u'|', 0, 0).toLongLong();
        });
        return out;
    }

    QStringList listed(int side, int years)
    {
        return byLine(connection->call(u"AV_ViewAllDetailOfChek"_s,
                                       {{u"@Mn_IdAcc"_s, 0}, {u"@Row_IdAcc"_s, 0}, {u"@Mn_IdTafsili"_s, 0},
                                        {u"@Row_IdTafsili"_s, 0}, {u"@DocDate01"_s, QString()},
                                        {u"@DocDate02"_s, QString()}, {u"@WorkDate01"_s, QString()},
                                        {u"@WorkDate02"_s, QString()}, {u"@IdStatus"_s, 10}, {u"@IDInput"_s, side},
                                        {u"@InpUnit_Code_In"_s, 0}, {u"@Id_InpUnit_In"_s, 0},
                                        {u"@YearsID_In"_s, years}, {u"@CommericalType_In"_s, 0}}),
                      true);
    }

    // The picker's list of a side, without the period's kind.
    QStringList picked(int side)
    {
        return byLine(connection->call(u"AV_ViewChekLv01"_s,
                                       {{u"@InpOrOut"_s, side}, {u"@Id_Status"_s, 0}, {u"@Id_Main"_s, 0},
                                        {u"@IdAcc_LastWorkChek"_s, 0}, {u"@IdAcc_Bank4OutChek"_s, 0},
                                        {u"@WorkDate01"_s, QString()}, {u"@WorkDate02"_s, QString()},
                                        {u"@DocDate01"_s, QString()}, {u"@DocDate02"_s, QString()},
                                        {u"@Lv01_IdAcc"_s, 0}, {u"@DateLastWork01"_s, QString()},
                                        {u"@DateLastWork02"_s, QString()}, {u"@Id_TafsiliLastWorkChek"_s, 0},
                                        {u"@IdTafsili4OutChek"_s, 0}, {u"@Lv01_IdTafsili"_s, 0}}),
                      false);
    }

    static QStringList withoutPeriod(QStringList lines)
    {
        for (QString &l : lines)
            l = l.section(u'|', 0, 2) + u"|0"_s;
        return lines;
    }

    void expectListsRight(const std::string &when)
    {
        for (int side : {3, 2}) {
            QStringList all;
            for (int years : {1, 2}) {
                const QStringList want = expected(side, years);
                EXPECT_EQ(listed(side, years), want) << when << ", side " << side << ", period " << years;
                all << withoutPeriod(want);
            }
            std::sort(all.begin(), all.end(), [](const QString &a, const QString &b) {
                return a.section(u'|', 0, 0).toLongLong() < b.section(u'|', 0, 0).toLongLong();
            });
            EXPECT_EQ(picked(side), all) << when << ", picker of side " << side;
        }
    }

    // "line|latest operation|its period|its header|kind|voucher" as every
    // line keeps them.
    QStringList stored()
    {
        return ChequeLatestHeaders::rowsOf(db(), u"SELECT ID, LastOpMain, LastOpYears, LastOpHeader, LastOpKind, "
                                                 "LastOpDoc FROM RowChekLv01 ORDER BY ID"_s);
    }

    QStringList keptHeaders() { return ChequeLatestHeaders::kept(db()); }
    QStringList lookedUpHeaders() { return ChequeLatestHeaders::lookedUp(db()); }

    void forgetStored()
    {
        db().exec(u"UPDATE RowChekLv01 SET LastOpMain = 0, LastOpYears = 0, LastOpHeader = 0, LastOpKind = 0, "
                  "LastOpDoc = 0"_s);
    }

    // The statement of an upgrade script that fills what the lines keep.
    QString upgradeFill(int version)
    {
        QStringList fills;
        for (const SchemaRunner::Script &script : CompanySchema::scripts()) {
            if (script.version != version)
                continue;
            for (const QString &statement : SchemaRunner::statements(db().dialect().expandScript(script.text)))
                if (statement.trimmed().startsWith(u"UPDATE RowChekLv01"_s))
                    fills << statement;
        }
        EXPECT_EQ(fills.size(), 1) << "upgrade " << version;
        return fills.value(0);
    }

    // A cheque header saved again through its form's procedure with a kind
    // and a voucher.
    void edit(qint64 header, int kind, qint64 voucher)
    {
        connection->call(u"AA_CreateEdit_MainChek"_s,
                         {{u"@id"_s, header}, {u"@ID_Doc"_s, voucher}, {u"@DocDate"_s, u"1403/06/01"_s},
                          {u"@PaperNum"_s, QString()}, {u"@Id_Acc"_s, 1}, {u"@IDTafsili_In"_s, 0},
                          {u"@AccDesc"_s, QString()}, {u"@Explanation"_s, QString()}, {u"@CommericalType"_s, 1},
                          {u"@Id_WorkUser"_s, 0}, {u"@ID_Input"_s, kind}, {u"@ProfitCent_In"_s, 0},
                          {u"@YearsID_In"_s, 1}, {u"@IdUser"_s, 1}, {u"@Id_Work"_s, 0}});
    }

    struct HeaderEdit
    {
        qint64 header;
        int kind;
        qint64 voucher;
    };

    // Cheque headers saved again together, in one call.
    void editTogether(const QList<HeaderEdit> &edits)
    {
        DataSet rows({u"id"_s, u"ID_Doc"_s, u"DocDate"_s, u"PaperNum"_s, u"Id_Acc"_s, u"IDTafsili_In"_s,
                      u"AccDesc"_s, u"Explanation"_s, u"CommericalType"_s, u"Id_WorkUser"_s, u"ID_Input"_s,
                      u"ProfitCent_In"_s, u"YearsID_In"_s, u"IdUser"_s, u"Id_Work"_s});
        for (const HeaderEdit &e : edits)
            rows.appendRow({e.header, e.voucher, u"1403/06/01"_s, QString(), 1, 0, QString(), QString(), 1, 0,
                            e.kind, 0, 1, 1, 0});
        connection->call(u"AA_CreateEdit_MainChek_Rows"_s, {{u"@Rows"_s, QVariant::fromValue(rows)}});
    }

    // Live vouchers of one day, to be merged into the first.
    void vouchersOfADay(const QList<qint64> &ids)
    {
        for (qint64 id : ids)
            db().exec(u"INSERT INTO MainDoc (id, DocDate, YearsID, Ts4StatusDoc, DocType, Ts4Closed) "
                      "VALUES (:id, '1403/06/01', 1, 11, 1, 0)"_s,
                      {{u"id"_s, id}});
    }

    void mergeVouchersOfADay()
    {
        connection->call(u"AA_GroupNum2AllDoc"_s, {{u"@Ts4AllOrType"_s, 11}, {u"@DocDate_In"_s, u"1403/06/01"_s},
                                                    {u"@WhatDoc_In"_s, 0}, {u"@YearsID_In"_s, 1}});
    }

    // The operations of the fixture, the last three deleted one by one.
    void operateAndDelete(const std::function<void(const std::string &)> &check)
    {
        operate(32, 1, u"1403/05/01"_s, {r1, r2, p1});
        const qint64 b = operate(33, 1, u"1403/06/01"_s, {r1, r4});
        operate(34, 2, u"1404/01/10"_s, {r1, r3, p2});
        // Back-dated: saved after the period's later operations.
        operate(35, 1, u"1403/02/01"_s, {r2, r3, r4});
        const qint64 e = operate(36, 2, u"1404/02/01"_s, {p1, r4});
        const qint64 f = operate(37, 1, u"1403/03/01"_s, {r2});
        check("after the operations");
        remove(e);
        check("the latest of a line deleted");
        remove(b);
        check("an earlier one deleted");
        remove(f);
        check("a back-dated latest deleted");
    }

    qint64 r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0, p1 = 0, p2 = 0;
};

TEST_P(ChequeLatestOperationTest, ListsShowWhatTheMovementRowsSay)
{
    for (bool inBulk : {false, true}) {
        SCOPED_TRACE(inBulk ? "movement rows in bulk" : "a movement row a call");
        bulk = inBulk;
        operateAndDelete([this](const std::string &when) {
            EXPECT_EQ(keptHeaders(), lookedUpHeaders()) << when;
            expectListsRight(when);
        });
    }
}

// What each line keeps is what the upgrades and a recount find from the
// movement rows and the headers alone.
TEST_P(ChequeLatestOperationTest, KeptLatestEqualsTheUpgradeAndARecount)
{
    const QString latest = upgradeFill(103);
    const QString header = upgradeFill(115);
    ASSERT_FALSE(latest.isEmpty() || header.isEmpty());
    operateAndDelete([&, this](const std::string &when) {
        const QStringList kept = stored();
        EXPECT_EQ(keptHeaders(), lookedUpHeaders()) << when;
        forgetStored();
        db().exec(latest);
        db().exec(header);
        EXPECT_EQ(stored(), kept) << when << ": the upgrades";
        forgetStored();
        ChequeMovements::recountAll(db());
        EXPECT_EQ(stored(), kept) << when << ": a recount";
        expectListsRight(when);
    });
}

// What a line keeps of its latest operation's header follows the header as
// its writers edit it, alone or with others, as its voucher is merged into
// another, and as the lines are moved again and their operations deleted.
TEST_P(ChequeLatestOperationTest, KeptHeaderFollowsItsHeader)
{
    const qint64 a = operate(32, 1, u"1403/05/01"_s, {r1, r2, p1});
    const qint64 b = operate(33, 1, u"1403/06/01"_s, {r1, r4});
    const qint64 c = operate(34, 2, u"1404/01/10"_s, {r2, r3, p2});
    vouchersOfADay({901, 902, 903});
    const struct
    {
        const char *what;
        std::function<void()> change;
    } changes[] = {
        {"the latest operation's voucher made again", [&] { edit(b, 33, 901); }},
        {"the latest operation's kind changed", [&] { edit(b, 35, 901); }},
        {"an earlier operation's voucher made again", [&] { edit(a, 32, 902); }},
        {"the header saved again unchanged", [&] { edit(b, 35, 901); }},
        {"headers saved again together", [&] { editTogether({{c, 36, 903}, {a, 31, 901}, {b, 35, 902}}); }},
        {"the vouchers of a day merged",
         [&] {
             mergeVouchersOfADay();
             EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MainChek WHERE ID_Doc = 901"_s).toInt(), 3);
         }},
        {"the lines moved again", [&] { operate(36, 2, u"1404/02/01"_s, {r1, r2, p2}); }},
        {"an earlier operation deleted", [&] { remove(a); }},
        {"the latest operation of some lines deleted", [&] { remove(b); }},
        {"the latest operation of others deleted", [&] { remove(c); }},
    };
    EXPECT_EQ(keptHeaders(), lookedUpHeaders()) << "after the operations";
    for (const auto &step : changes) {
        step.change();
        EXPECT_EQ(keptHeaders(), lookedUpHeaders()) << step.what;
        expectListsRight(step.what);
    }
}

VARDA_ON_BOTH_ENGINES(ChequeLatestOperationTest);

} // namespace
