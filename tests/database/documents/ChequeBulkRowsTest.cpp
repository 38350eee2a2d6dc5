#include "database/CompanyEngineTest.h"
#include "database/procedures/cheques/ChequesProcedures.h"
#include "database/procedures/documents/DocumentsProcedures.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <algorithm>
#include <functional>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// The bulk writes of voucher rows and cheque lines store each row exactly
// as their one-row inserts do.
class ChequeBulkRows : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        openCompany([](ProcedureRegistry &r) {
            registerDocumentsProcedures(r);
            registerChequesProcedures(r);
        });
    }

    // The table's rows under the parent, in id order, every column but the
    // id and the parent as text.
    QStringList stored(const QString &table, const QString &parent, qint64 main, const QStringList &columns)
    {
        QStringList out;
        const DataSet ds = db().query(u"SELECT %1 FROM %2 WHERE %3 = :m ORDER BY %4"_s.arg(
                                          columns.join(u", "_s), table, parent,
                                          table == u"RowDoc"_s ? u"id"_s : u"ID"_s),
                                      {{u"m"_s, main}});
        for (const QVariantList &row : ds.allRows()) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << (v.isNull() ? u"<null>"_s : v.toString());
            out << cells.join(u'|');
        }
        return out;
    }
};

struct BulkCase
{
    const char *name;
    QString one;          // the one-row insert
    QString many;         // the bulk insert
    QString table;
    QString parent;       // the column given the parent id
    QString yearsParam;   // a parameter the one-row insert names otherwise
    QStringList fields;   // the first is the parent
    QList<QVariantList> rows;
    QStringList compared;
};

TEST_P(ChequeBulkRows, StoreEachRowAsTheOneRowInsertDoes)
{
    const qint64 big = std::numeric_limits<qint64>::max();
    // Past what a double holds exactly, while the two vouchers of the case
    // (and the ledger) still sum in 64 bits.
    const qint64 bigRow = 4'000'000'000'000'000'001;
    const QList<BulkCase> cases{
        {"voucher rows", u"AC_ConfigRowDoc_Insert"_s, u"AC_ConfigRowDoc_InsertRows"_s, u"RowDoc"_s, u"Id_Main"_s,
         QString(),
         {u"Id_Main"_s, u"Id_Acc"_s, u"RowDesc"_s, u"RialBed"_s, u"RialBes"_s, u"InpUnit_Code"_s, u"Id_InpUnit"_s,
          u"IdCostCentral"_s, u"IdProjectCentral"_s, u"Id_CreateUser"_s},
         {{0, 7, u"چک 12 سررسید 1403/02/01"_s, bigRow, 0, 300301, 41, 3, 4, 9},
          {0, 8, QVariant(), 0, 1500, 300301, 41, QVariant(), 0, 9},
          {0, 9, u""_s, u"2500"_s, 0.0, 200201, 0, 0, 0, 0}},
         {u"Id_Acc"_s, u"IDTafsili"_s, u"RowDesc"_s, u"RialBed"_s, u"RialBes"_s, u"InpUnit_Code"_s,
          u"Id_InpUnit"_s, u"IdCostCentral"_s, u"IdProjectCentral"_s, u"Id_CreateUser"_s, u"ID_EditUser"_s,
          u"IDUser4RowViewSel"_s, u"Date4RowViewSel"_s, u"Time4RowViewSel"_s}},
        {"cheque lines", u"AC_ConfigChekLv01_Insert"_s, u"AC_ConfigChekLv01_InsertRows"_s, u"RowChekLv01"_s,
         u"Id_Main"_s, u"YearsID_In"_s,
         {u"Id_Main"_s, u"WorkDate"_s, u"Id_Acc"_s, u"AccDesc"_s, u"ChekNumber"_s, u"Fee"_s, u"Explanation"_s,
          u"CommericalType"_s, u"Id_Status"_s, u"Id_AccLast"_s, u"ID_AccLastTafsili"_s, u"DateLastWork"_s,
          u"IdCostCentral"_s, u"InpUnit_Code"_s, u"IdCheckBook"_s, u"YearsID_In"_s},
         {{0, u"1403/02/01"_s, 7, u"ملت"_s, u"7000001"_s, big, u"یک"_s, 1, 1, 900, 0, u"1403/01/01"_s, 3,
           300301, 0, 2},
          {0, QVariant(), QVariant(), QVariant(), QVariant(), u"1000"_s, QVariant(), 2, 4, 0, 5, QVariant(),
           QVariant(), 200201, 12, 2}},
         {u"WorkDate"_s, u"Id_Acc"_s, u"IDTafsili"_s, u"AccDesc"_s, u"ChekNumber"_s, u"ChekAccNumber"_s,
          u"SayyadNum"_s, u"Fee"_s, u"Explanation"_s, u"CommericalType"_s, u"Id_Status"_s, u"Id_AccLast"_s,
          u"ID_AccLastTafsili"_s, u"DateLastWork"_s, u"IdCostCentral"_s, u"IdProjectCentral"_s,
          u"InpUnit_Code"_s, u"Id_InpUnit"_s, u"YearsID"_s, u"IdCheckBook"_s}},
        {"movement rows", u"AC_ConfigChekLv02_Insert"_s, u"AC_ConfigChekLv02_InsertRows"_s, u"RowChekLv02"_s,
         u"Id_Main"_s, u"YearsID_In"_s,
         {u"Id_Main"_s, u"Id_Source"_s, u"DocDate"_s, u"YearsID_In"_s},
         {{0, 41, u"1403/12/01"_s, 2}, {0, u"42"_s, QVariant(), QVariant()}},
         {u"Id_Source"_s, u"DocDate"_s, u"YearsID"_s}},
    };
    const auto bigIn = [&](const QString &table, const QStringList &stored) {
        return stored.at(0).contains(QString::number(table == u"RowDoc"_s ? bigRow : big));
    };
    for (const BulkCase &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 oneByOne = 1001;
        const qint64 atOnce = 1002;
        DataSet rows(c.fields);
        for (QVariantList values : c.rows) {
            values[0] = oneByOne;
            ProcParams params;
            for (int i = 0; i < c.fields.size(); ++i)
                params.set(u"@"_s + c.fields.at(i), values.at(i));
            connection->call(c.one, params);
            values[0] = atOnce;
            rows.appendRow(values);
        }
        const DataSet answer = connection->call(c.many, {{u"@Rows"_s, QVariant::fromValue(rows)}});
        EXPECT_EQ(answer.Expr1(), c.rows.size());
        const QStringList expected = stored(c.table, c.parent, oneByOne, c.compared);
        ASSERT_EQ(expected.size(), c.rows.size());
        EXPECT_EQ(stored(c.table, c.parent, atOnce, c.compared), expected);
        if (c.table != u"RowChekLv02"_s)
            EXPECT_TRUE(bigIn(c.table, expected)) << expected.at(0).toStdString();
    }
}

// Cheque headers written in one call take the ids and the numbers within
// their kind that one call a header gives, store the values as it does, and
// leave the next one-header call its next id and number. Edited headers
// are rewritten as one call each rewrites them; one no longer there
// answers 0.
TEST_P(ChequeBulkRows, ChequeHeadersAsOneCallAHeader)
{
    const QStringList fields{u"id"_s,          u"ID_Doc"_s,         u"DocDate"_s,      u"PaperNum"_s,
                             u"Id_Acc"_s,      u"IDTafsili_In"_s,   u"AccDesc"_s,      u"Explanation"_s,
                             u"CommericalType"_s, u"Id_WorkUser"_s, u"ID_Input"_s,    u"ProfitCent_In"_s,
                             u"YearsID_In"_s,  u"IdUser"_s};
    const QList<QVariantList> headers{
        {0, 41, u"1403/01/01"_s, u"7"_s, 12, 3, u"علی"_s, u"مانده اول دوره"_s, 1, 9, 0, 0.0, 1, 9},
        {0, QVariant(), QVariant(), QVariant(), u"13"_s, QVariant(), QVariant(), QVariant(), 2, 9, 0, QVariant(), 1, 9},
        {0, 41, u"1403/01/02"_s, u""_s, 14, 0, u"بانک ملت"_s, u""_s, 1, 9, 0, 2.5, 1, 9}};
    const auto call = [this, &fields](const QVariantList &values, int kind) {
        ProcParams params;
        for (int i = 0; i < fields.size(); ++i)
            params.set(u"@"_s + fields.at(i), fields.at(i) == u"ID_Input"_s ? QVariant(kind) : values.at(i));
        return connection->call(u"AA_CreateEdit_MainChek"_s, params).Expr1();
    };
    const auto bulk = [this, &fields](const QList<QVariantList> &rows, int kind) {
        DataSet table(fields);
        for (QVariantList values : rows) {
            values[fields.indexOf(u"ID_Input"_s)] = kind;
            table.appendRow(values);
        }
        QList<qint64> ids;
        const DataSet answer =
            connection->call(u"AA_CreateEdit_MainChek_Rows"_s, {{u"@Rows"_s, QVariant::fromValue(table)}});
        for (const QVariantList &row : answer.allRows())
            ids << row.at(0).toLongLong();
        return ids;
    };
    const QStringList compared{u"ID_Doc"_s,      u"DocDate"_s,        u"PaperNum"_s,    u"Id_Acc"_s,
                               u"IDTafsili"_s,   u"AccDesc"_s,        u"Explanation"_s, u"CommericalType"_s,
                               u"Id_WorkUser"_s, u"ProfitCent"_s,     u"YearsID"_s,     u"ID4_UnYr"_s,
                               u"Id_CreateUser"_s, u"Id_EditUser"_s,  u"CreateDate"_s,  u"EditDate"_s};
    QList<qint64> oneByOne;
    for (const QVariantList &values : headers)
        oneByOne << call(values, 3);
    const QList<qint64> atOnce = bulk(headers, 2);
    EXPECT_EQ(atOnce, (QList<qint64>{oneByOne.last() + 1, oneByOne.last() + 2, oneByOne.last() + 3}));
    EXPECT_EQ(stored(u"MainChek"_s, u"ID_Input"_s, 2, compared), stored(u"MainChek"_s, u"ID_Input"_s, 3, compared));
    EXPECT_EQ(db().scalar(u"SELECT ID4_UnYr FROM MainChek WHERE id = :id"_s, {{u"id"_s, atOnce.last()}}).toInt(), 3);
    // The next header, one call: the next id and the next number of its kind.
    EXPECT_EQ(call(headers.at(0), 2), atOnce.last() + 1);
    EXPECT_EQ(db().scalar(u"SELECT ID4_UnYr FROM MainChek WHERE id = :id"_s, {{u"id"_s, atOnce.last() + 1}}).toInt(),
              4);

    // Edits: the second header of each kind gets the values of the first;
    // a header no longer there answers 0 and stops nothing else.
    QVariantList edit = headers.at(0);
    edit[0] = oneByOne.at(1);
    EXPECT_EQ(call(edit, 3), oneByOne.at(1));
    edit[0] = atOnce.at(1);
    QVariantList gone = headers.at(2);
    gone[0] = atOnce.last() + 100;
    EXPECT_EQ(bulk({edit, gone}, 2), (QList<qint64>{atOnce.at(1), 0}));
    EXPECT_EQ(stored(u"MainChek"_s, u"ID_Input"_s, 2, compared).mid(0, 3),
              stored(u"MainChek"_s, u"ID_Input"_s, 3, compared));
}

// Cheque lines rewritten in one call are stored as one call a line stores
// them: a line that has left status 1 stays as it is, the holder's detail
// account changes only where the row gives one; a line no longer there
// stops the call.
TEST_P(ChequeBulkRows, ChequeLineUpdatesAsOneCallALine)
{
    const QStringList fields{u"Id_Main"_s,      u"WorkDate"_s,   u"Id_Acc"_s,      u"IDTafsili"_s,
                             u"AccDesc"_s,      u"ChekNumber"_s, u"ChekAccNumber"_s, u"SayyadNum"_s,
                             u"Fee"_s,          u"Explanation"_s, u"CommericalType"_s, u"Id_Status"_s,
                             u"Id_AccLast"_s,   u"ID_AccLastTafsili"_s, u"DateLastWork"_s, u"IdCostCentral"_s,
                             u"IdProjectCentral"_s, u"InpUnit_Code"_s, u"Id_InpUnit"_s, u"YearsID_In"_s, u"ID"_s};
    const auto lines = [this](qint64 main) {
        QList<qint64> ids;
        for (const int status : {1, 1, 2})
            ids << db().insert(u"INSERT INTO RowChekLv01 (Id_Main, Fee, Id_Status, ID_AccLastTafsili, ChekNumber, "
                                 "YearsID) VALUES (:m, 10, :s, 5, 'x', 1)"_s,
                               {{u"m"_s, main}, {u"s"_s, status}},
                               u"ID"_s);
        return ids;
    };
    // The holder's detail account: given, left out, given on a moved line.
    const QList<QVariantList> updates{
        {0, u"1403/02/01"_s, 7, 0, u"ملت"_s, u"11"_s, u"22"_s, u"33"_s, u"1500"_s, u"شرح"_s, 2, 1, 900, 8,
         u"1403/01/01"_s, 3, 4, 300301, 0, 1, 0},
        {0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 20, QVariant(), 1, 1,
         0, QVariant(), QVariant(), 0, 0, 200201, 0, 1, 0},
        {0, u"1403/02/01"_s, 7, 0, u"ملت"_s, u"13"_s, u"22"_s, u"33"_s, 30, u""_s, 1, 1, 900, 8, u"1403/01/01"_s, 0, 0,
         300301, 0, 1, 0}};
    const int tafsili = int(fields.indexOf(u"ID_AccLastTafsili"_s));
    const QList<qint64> oneByOne = lines(1001);
    const QList<qint64> atOnce = lines(1002);
    DataSet table(fields);
    for (int r = 0; r < updates.size(); ++r) {
        QVariantList values = updates.at(r);
        values[0] = 1001;
        values[fields.size() - 1] = oneByOne.at(r);
        ProcParams params;
        for (int i = 0; i < fields.size(); ++i)
            if (i != tafsili || !values.at(i).isNull())
                params.set(u"@"_s + fields.at(i), values.at(i));
        connection->call(u"AC_ConfigChekLv01_Update"_s, params);
        values[0] = 1002;
        values[fields.size() - 1] = atOnce.at(r);
        if (values.at(tafsili).isNull())
            values[tafsili] = QVariant();
        table.appendRow(values);
    }
    EXPECT_EQ(connection->call(u"AC_ConfigChekLv01_UpdateRows"_s, {{u"@Rows"_s, QVariant::fromValue(table)}}).Expr1(),
              2);
    const QStringList compared{u"WorkDate"_s,      u"Id_Acc"_s,        u"IDTafsili"_s,      u"AccDesc"_s,
                               u"ChekNumber"_s,    u"ChekAccNumber"_s, u"SayyadNum"_s,      u"Fee"_s,
                               u"Explanation"_s,   u"CommericalType"_s, u"Id_Status"_s,     u"Id_AccLast"_s,
                               u"ID_AccLastTafsili"_s, u"DateLastWork"_s, u"IdCostCentral"_s, u"IdProjectCentral"_s,
                               u"InpUnit_Code"_s,  u"Id_InpUnit"_s,    u"YearsID"_s};
    const QStringList expected = stored(u"RowChekLv01"_s, u"Id_Main"_s, 1001, compared);
    EXPECT_EQ(stored(u"RowChekLv01"_s, u"Id_Main"_s, 1002, compared), expected);
    EXPECT_TRUE(expected.at(0).contains(u"|8|"_s)) << expected.at(0).toStdString();
    EXPECT_TRUE(expected.at(1).contains(u"|5|"_s)) << expected.at(1).toStdString();
    EXPECT_TRUE(expected.at(2).contains(u"|x|"_s)) << expected.at(2).toStdString();

    DataSet removed(fields);
    QVariantList row = updates.at(0);
    row[fields.size() - 1] = atOnce.last() + 100;
    removed.appendRow(row);
    EXPECT_THROW(connection->call(u"AC_ConfigChekLv01_UpdateRows"_s, {{u"@Rows"_s, QVariant::fromValue(removed)}}),
                 DbError);
}

// Cheque lines moved by an operation in one call: each tested and moved as
// one call a line does it (a line whose status or holder has changed is
// not moved, a cost centre below 0 keeps the line's own), the lines moved
// answered.
TEST_P(ChequeBulkRows, ChequeMovesAsOneCallALine)
{
    const QStringList fields{u"ID"_s,           u"Id_Status"_s,      u"Id_AccLast"_s,     u"ID_AccLastTafsili"_s,
                             u"DateLastWork"_s, u"IdCostCentral"_s,  u"IdProjectCentral"_s, u"Old_Id_Status"_s,
                             u"Old_Id_AccLast"_s};
    const auto lines = [this](qint64 main) {
        QList<qint64> ids;
        for (const int status : {1, 1, 2, 1})
            ids << db().insert(u"INSERT INTO RowChekLv01 (Id_Main, Fee, Id_Status, Id_AccLast, IdCostCentral, "
                                 "IdProjectCentral, YearsID) VALUES (:m, 10, :s, 50, 6, 7, 1)"_s,
                               {{u"m"_s, main}, {u"s"_s, status}},
                               u"ID"_s);
        return ids;
    };
    // Moved keeping its cost centre; a holder that changed; a status that
    // changed; moved with a cost centre and project of its own.
    const QList<QVariantList> moves{{0, 2, 77, 3, u" 1403/12/01 "_s, -1, 0, 1, 50},
                                    {0, 2, 77, 3, u"1403/12/01"_s, 0, 0, 1, 51},
                                    {0, 3, 77, 0, u"1403/12/01"_s, 0, 0, 1, 50},
                                    {0, 6, 78, QVariant(), QVariant(), u"8"_s, 9, 1, 50}};
    const QList<qint64> oneByOne = lines(1001);
    const QList<qint64> atOnce = lines(1002);
    DataSet table(fields);
    QList<qint64> movedOneByOne;
    for (int r = 0; r < moves.size(); ++r) {
        QVariantList values = moves.at(r);
        values[0] = oneByOne.at(r);
        ProcParams params;
        for (int i = 0; i < fields.size(); ++i)
            params.set(u"@"_s + fields.at(i), values.at(i));
        if (connection->call(u"AU_UpDateRowChek_4Operation"_s, params).Expr1() == 1)
            movedOneByOne << r;
        values[0] = atOnce.at(r);
        table.appendRow(values);
    }
    const DataSet answer =
        connection->call(u"AU_UpDateRowChek_4OperationRows"_s, {{u"@Rows"_s, QVariant::fromValue(table)}});
    QList<qint64> movedAtOnce;
    for (const QVariantList &row : answer.allRows())
        movedAtOnce << atOnce.indexOf(row.at(0).toLongLong());
    std::sort(movedAtOnce.begin(), movedAtOnce.end());
    EXPECT_EQ(movedAtOnce, (QList<qint64>{0, 3}));
    EXPECT_EQ(movedAtOnce, movedOneByOne);
    const QStringList compared{u"Id_Status"_s, u"Id_AccLast"_s, u"ID_AccLastTafsili"_s, u"DateLastWork"_s,
                               u"IdCostCentral"_s, u"IdProjectCentral"_s};
    const QStringList expected = stored(u"RowChekLv01"_s, u"Id_Main"_s, 1001, compared);
    EXPECT_EQ(stored(u"RowChekLv01"_s, u"Id_Main"_s, 1002, compared), expected);
    EXPECT_EQ(expected.at(0), u"2|77|3|1403/12/01|6|0"_s);
}

// A negative amount, or rows whose debits (or credits) the voucher could no
// longer sum in 64 bits, refuse the write in words the user reads, before
// any row of it is written: the bulk write, the one-row insert and the
// update of a row alike.
TEST_P(ChequeBulkRows, AVoucherThatIsNegativeOrCannotBeSummedIsRefusedWhole)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    const qint64 stored = db().insert(u"INSERT INTO RowDoc (Id_Main, Id_Acc, RowDesc, RialBed, RialBes) "
                                      "VALUES (78, 1, '', 5, 0)"_s,
                                      {}, u"id"_s);
    struct Case
    {
        const char *name;
        QList<std::pair<qint64, qint64>> rows;   // debit, credit
        QString says;
    };
    const QString negative = u"منفی"_s;
    const QString tooLarge = u"جمع مبالغ سند حسابداری"_s;
    const Case cases[] = {
        {"a negative credit", {{1000, 0}, {0, -1000}}, negative},
        {"debits past 64 bits", {{max, 0}, {1, 0}, {0, 1}}, tooLarge},
        {"credits past 64 bits", {{0, max - 4}, {0, 5}}, tooLarge},
    };
    const auto refusal = [](const std::function<void()> &write) {
        try {
            write();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
        return u"written"_s;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DataSet rows({u"Id_Main"_s, u"Id_Acc"_s, u"RialBed"_s, u"RialBes"_s});
        for (const auto &[bed, bes] : c.rows)
            rows.appendRow({77, 1, bed, bes});
        EXPECT_TRUE(refusal([&] {
                        connection->call(u"AC_ConfigRowDoc_InsertRows"_s, {{u"@Rows"_s, QVariant::fromValue(rows)}});
                    }).contains(c.says));
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM RowDoc WHERE Id_Main = 77"_s).toLongLong(), 0);

        // One row at a time into the voucher that holds the stored row: the
        // row that passes the limit is refused, the ones before it stay.
        QString said;
        for (const auto &[bed, bes] : c.rows) {
            said = refusal([&] {
                connection->call(u"AC_ConfigRowDoc_Insert"_s,
                                 {{u"@Id_Main"_s, 78}, {u"@Id_Acc"_s, 1}, {u"@RialBed"_s, bed}, {u"@RialBes"_s, bes}});
            });
            if (said != u"written"_s)
                break;
        }
        EXPECT_TRUE(said.contains(c.says)) << said.toStdString();
        EXPECT_NO_THROW(db().query(u"SELECT SUM(RialBed), SUM(RialBes) FROM RowDoc WHERE Id_Main = 78"_s));
        db().exec(u"DELETE FROM RowDoc WHERE Id_Main = 78 AND id <> :id"_s, {{u"id"_s, stored}});
    }

    // The stored row changed in place passes the same refusals.
    const auto update = [&](qint64 bed, qint64 bes) {
        return refusal([&] {
            connection->call(u"AC_ConfigRowDoc_Update"_s, {{u"@Id"_s, stored},
                                                           {u"@Id_Main"_s, 78},
                                                           {u"@Id_Acc"_s, 1},
                                                           {u"@RialBed"_s, bed},
                                                           {u"@RialBes"_s, bes}});
        });
    };
    const qint64 large = 4'000'000'000'000'000'000;
    EXPECT_EQ(update(large, 0), u"written"_s);
    EXPECT_TRUE(update(0, -1).contains(negative));
    EXPECT_TRUE(update(max, 0).contains(tooLarge));
    EXPECT_EQ(db().scalar(u"SELECT RialBed FROM RowDoc WHERE id = :id"_s, {{u"id"_s, stored}}).toLongLong(), large);
}

} // namespace

VARDA_ON_BOTH_ENGINES(ChequeBulkRows);
