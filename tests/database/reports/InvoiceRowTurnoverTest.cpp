/*
 * Checks the report that lists invoice rows with their totals, using four invoices of different
 * kinds written directly into the tables. One helper calls the procedure with neutral search
 * values and lets a test override some of them; another reduces the result to the row totals in
 * the order they arrive. The tests cover which rows a search admits, how lists of ids are read and
 * refused, and which invoice and names a row carries. The ids of the sale and the purchase are
 * kept from set-up for the tests that refer to them.
 */
#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "platform/data/DbError.h"

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kYears = 1;

// Invoices of period 1 worked by hand; a row's total is price × quantity
// less its percent discount:
//
//   sale S        1403/02/01  buyer 7001, marketer 7002   tea 2 × 1,000 = 2,000; sugar 1 × 500 less 10% = 450
//   purchase P    1403/02/02  seller 7003                 tea 3 × 800 = 2,400
//   sale return R 1403/02/03  buyer 7001                  tea 1 × 1,000 = 1,000
//   pre-invoice   1403/02/04  buyer 7001                  tea 1 × 999
class InvoiceRowTurnoverTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        db().exec(u"INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) VALUES (7001, 7001, 7001, 'خریدار'), "
                  "(7002, 7002, 7002, 'بازاریاب'), (7003, 7003, 7003, 'فروشنده')"_s);
        db().exec(u"INSERT INTO MainStuff (id, name, shakhes) VALUES (901, 'چای', 41), (902, 'قند', 42)"_s);
        sale = header(6, u"1403/02/01"_s, 7001, 7002);
        row(sale, 901, 2, 1000, 0);
        // The discount is a percentage of the row: 1 × 500 = 500, less 10% (50), leaves the 450
        // expected in the cases below.
        row(sale, 902, 1, 500, 10);
        purchase = header(7, u"1403/02/02"_s, 7003, 0);
        row(purchase, 901, 3, 800, 0);
        // The ids of this invoice and the next stay local, since the tests find them by kind and
        // total alone.
        const qint64 back = header(15, u"1403/02/03"_s, 7001, 0);
        row(back, 901, 1, 1000, 0);
        const qint64 pre = header(62, u"1403/02/04"_s, 7001, 0);
        row(pre, 901, 1, 999, 0);
    }

    qint64 header(int kind, const QString &date, qint64 account, qint64 marketer)
    {
        return db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, Id_Acc, IDSaller, YearsID) "
                           "VALUES (:k, :d, :a, :s, :y)"_s,
                           {{u"k"_s, kind}, {u"d"_s, date}, {u"a"_s, account}, {u"s"_s, marketer}, {u"y"_s, kYears}},
                           u"id"_s);
    }

    void row(qint64 main, qint64 goods, int quantity, qint64 fee, double percent)
    {
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee, Discount02) "
                  "VALUES (:m, :g, :q, :f, :p)"_s,
                  {{u"m"_s, main}, {u"g"_s, goods}, {u"q"_s, quantity}, {u"f"_s, fee}, {u"p"_s, percent}});
    }

    // Searches period 1 over the year 1403. The kinds default to an empty list, which admits no
    // rows, so a test has to pass @IDInput_Str to find anything; the empty lists of accounts,
    // goods and marketers restrict nothing.
    DataSet rows(const QVariantMap &search)
    {
        ProcParams params{{u"@IdMain"_s, 0},          {u"@Id_Acc"_s, QString()},     {u"@Id_Stuff"_s, QString()},
                          {u"@DocDate01"_s, u"1403/01/01"_s}, {u"@DocDate02"_s, u"1403/12/29"_s},
                          {u"@WorkDate01"_s, QString()}, {u"@WorkDate02"_s, QString()}, {u"@WorkNum"_s, 0},
                          {u"@DocNum"_s, 0},           {u"@PaperNum"_s, QString()}, {u"@RowDesc"_s, QString()},
                          {u"@RowFee"_s, 0},           {u"@IDSaller"_s, QString()}, {u"@IDInput_Str"_s, QString()},
                          {u"@YearsID_In"_s, kYears}};
        // Set after the defaults, so that the caller's value is the one in force.
        for (auto it = search.cbegin(); it != search.cend(); ++it)
            params.set(it.key(), it.value());
        return connection->call(u"AV_ReportWorkStuff4Grouping"_s, params);
    }

    static QList<qint64> totals(const DataSet &found)
    {
        QList<qint64> out;
        // The index is looked up once for all rows, and at() below requires that the column
        // exists.
        const int at = found.fieldIndex(u"FinalFeeRow"_s);
        for (const QVariantList &r : found.allRows())
            out << r.at(at).toLongLong();
        return out;
    }

    qint64 sale = 0, purchase = 0;
};

// The rows of the admitted kinds, each with its total as the invoice
// arithmetic works it out; group picks narrow by counterparty, goods and
// marketer.
TEST_P(InvoiceRowTurnoverTest, RowsOfTheKindsWithTheirTotals)
{
    struct Case
    {
        QVariantMap search;
        QList<qint64> found;
    };
    // The order of the kinds in a list does not matter: "7,6,16," gives the sale's rows of 02/01
    // before the purchase of 02/02. Lists are accepted with a trailing comma, with a comma and
    // space, or with neither. Several picks apply together, so account 7001 with goods 901 and 902
    // leaves out the purchase from 7003. The return counts as a positive 1,000, and 7003 in the
    // marketer list adds nothing because no invoice has it as marketer.
    const Case cases[] = {
        {{{u"@IDInput_Str"_s, u"7,6,16,"_s}}, {2000, 450, 2400}},
        {{{u"@IDInput_Str"_s, u"6,15,"_s}}, {2000, 450, 1000}},
        {{{u"@IDInput_Str"_s, u"62,"_s}}, {999}},
        {{{u"@IDInput_Str"_s, QString()}}, {}},
        {{{u"@IDInput_Str"_s, u"7,6,15,"_s}, {u"@Id_Acc"_s, u"7003, "_s}}, {2400}},
        {{{u"@IDInput_Str"_s, u"7,6,15,"_s}, {u"@Id_Acc"_s, u"7001"_s}, {u"@Id_Stuff"_s, u"901, 902, "_s}},
         {2000, 450, 1000}},
        {{{u"@IDInput_Str"_s, u"7,6,15,"_s}, {u"@Id_Stuff"_s, u"902, "_s}}, {450}},
        {{{u"@IDInput_Str"_s, u"7,6,15,"_s}, {u"@IDSaller"_s, u"7002, 7003, "_s}}, {2000, 450}},
        {{{u"@IDInput_Str"_s, u"7,6,15,"_s}, {u"@DocDate01"_s, u"1403/02/02"_s}}, {2400, 1000}},
        {{{u"@IDInput_Str"_s, u"7,6,"_s}, {u"@IdMain"_s, sale}}, {2000, 450}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(totals(rows(c.search)), c.found) << c.search.value(u"@IDInput_Str"_s).toString().toStdString();
}

TEST_P(InvoiceRowTurnoverTest, AMalformedListFailsTheCall)
{
    // Both lists hold more than ids and commas: the first has words and brackets after a valid id,
    // the second a semicolon as separator. The call must throw, not fall back to the part it can
    // read.
    EXPECT_THROW(rows({{u"@IDInput_Str"_s, u"6,"_s}, {u"@Id_Acc"_s, u"7001) OR (1=1"_s}}), DbError);
    EXPECT_THROW(rows({{u"@IDInput_Str"_s, u"6;7"_s}}), DbError);
}

TEST_P(InvoiceRowTurnoverTest, RowsCarryTheirInvoiceAndNames)
{
    const DataSet found = rows({{u"@IDInput_Str"_s, u"7,"_s}});
    // Kind 7 matches the purchase alone, which has one row. The assertion stops the test before
    // first() is called on an empty list.
    ASSERT_EQ(found.allRows().size(), 1);
    const QVariantList &r = found.allRows().first();
    // IdMain is the id of the invoice, not of the row, so a caller can go from a row back to its
    // document.
    EXPECT_EQ(r.at(found.fieldIndex(u"IdMain"_s)).toLongLong(), purchase);
    EXPECT_EQ(r.at(found.fieldIndex(u"ID_Input"_s)).toInt(), 7);
    EXPECT_EQ(r.at(found.fieldIndex(u"NameAcc"_s)).toString(), u"فروشنده"_s);
    EXPECT_EQ(r.at(found.fieldIndex(u"StuffDesc"_s)).toString(), u"چای"_s);
}

VARDA_ON_BOTH_ENGINES(InvoiceRowTurnoverTest);

} // namespace
