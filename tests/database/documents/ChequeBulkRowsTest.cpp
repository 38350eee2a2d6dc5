#include "database/CompanyEngineTest.h"
#include "database/procedures/cheques/ChequesProcedures.h"
#include "database/procedures/documents/DocumentsProcedures.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"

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
    const QList<BulkCase> cases{
        {"voucher rows", u"AC_ConfigRowDoc_Insert"_s, u"AC_ConfigRowDoc_InsertRows"_s, u"RowDoc"_s, u"Id_Main"_s,
         QString(),
         {u"Id_Main"_s, u"Id_Acc"_s, u"RowDesc"_s, u"RialBed"_s, u"RialBes"_s, u"InpUnit_Code"_s, u"Id_InpUnit"_s,
          u"IdCostCentral"_s, u"IdProjectCentral"_s, u"Id_CreateUser"_s},
         {{0, 7, u"چک 12 سررسید 1403/02/01"_s, big, 0, 300301, 41, 3, 4, 9},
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
        EXPECT_TRUE(expected.at(0).contains(QString::number(big))) << expected.at(0).toStdString();
    }
}

// A negative amount refuses the whole bulk write of voucher rows: none of the
// rows stays.
TEST_P(ChequeBulkRows, ANegativeVoucherAmountLeavesNoneOfTheRows)
{
    DataSet rows({u"Id_Main"_s, u"Id_Acc"_s, u"RialBed"_s, u"RialBes"_s});
    rows.appendRow({77, 1, 1000, 0});
    rows.appendRow({77, 2, 0, -1000});
    EXPECT_THROW(connection->call(u"AC_ConfigRowDoc_InsertRows"_s, {{u"@Rows"_s, QVariant::fromValue(rows)}}),
                 DbError);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM RowDoc WHERE Id_Main = 77"_s).toLongLong(), 0);
}

} // namespace

VARDA_ON_BOTH_ENGINES(ChequeBulkRows);
