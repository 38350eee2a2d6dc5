/*
 * Checks the report of invoices with their payable and paid amounts against a small company whose
 * figures are worked out by hand. Set-up writes straight into the tables: accounts, goods and
 * users, then the invoices, then the settlement lines, which need the invoice ids. Each test calls
 * the stored procedure through one helper that supplies neutral search values, and compares single
 * columns of the result as ordered lists. The ids gathered in set-up are the state the tests
 * share, so a test can name an invoice without knowing what number the database gave it.
 */
#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kYears = 1;
constexpr qint64 kBuyer = 7001;
constexpr qint64 kMarketer = 7002;
constexpr qint64 kClerk = 77;
constexpr qint64 kOther = 78;

// A small company worked by hand, period 1 unless said:
//
//   sale A      1403/02/01  buyer, marketer, clerk   rows 2 × 1,000 + 1 × 500 = 2,500 (worked out)
//               paid cash 1,000, card 500, cheque 300, other 200 = 2,000; plan row 400 (owed, not paid)
//   sale B      1403/02/03  buyer, other user        stored 1,000 (rows would make 900); paid cash 1,200
//   sale E      1403/02/05  other account, clerk     stored 800; nothing paid
//   purchase C  1403/02/02  buyer, clerk             stored 700; paid cash 700, and a line naming
//                                                    A's id under the purchase kind
//   sale D      period 2    buyer                    stored 5,000; paid cash 5,000
class InvoicePaymentsTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        db().exec(u"INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) VALUES (7001, 7001, 7001, 'خریدار'), "
                  "(7002, 7002, 7002, 'بازاریاب'), (7003, 7003, 7003, 'دیگر')"_s);
        db().exec(u"INSERT INTO MainStuff (id, name, shakhes) VALUES (901, 'چای', 41)"_s);
        db().exec(u"INSERT INTO TableK (ID, WorkName, UserName) VALUES (77, 'u77', 'کاربر'), "
                  "(78, 'u78', 'دیگری')"_s);
        saleA = header(6, 1, u"1403/02/01"_s, kBuyer, kMarketer, kClerk);
        row(saleA, 2, 1000);
        row(saleA, 1, 500);
        saleB = header(6, 2, u"1403/02/03"_s, kBuyer, 0, kOther);
        // The row comes to 1 × 900 = 900, but store() then puts 1,000 on the invoice. The two
        // differ on purpose: the expected 1,000 can only come from the stored amount.
        row(saleB, 1, 900);
        store(saleB, 1000);
        // This invoice has no goods rows and no pay() names it, so it must still be listed, with
        // its stored 800 and zeros in the paid columns.
        saleE = header(6, 3, u"1403/02/05"_s, 7003, 0, kClerk);
        store(saleE, 800);
        purchaseC = header(7, 1, u"1403/02/02"_s, kBuyer, 0, kClerk);
        store(purchaseC, 700);
        // Both the period and the date lie outside the defaults of report(), which keeps this
        // invoice out of every search that does not change them.
        saleD = header(6, 4, u"1404/01/10"_s, kBuyer, 0, kClerk, kYears + 1);
        store(saleD, 5000);

        pay(1101, 6, saleA, 1000);
        pay(1151, 6, saleA, 500);
        pay(3, 6, saleA, 300);
        pay(1111, 6, saleA, 200);
        // Counted as a payment, this plan row would raise sale A from 2,000 to 2,400.
        pay(320001, 6, saleA, 400);
        pay(1101, 6, saleB, 1200);
        pay(1102, 7, purchaseC, 700);
        // The id is sale A's but the kind is 7. A match by id alone would bring sale A to 2,050,
        // so the report has to compare the kind as well.
        pay(1102, 7, saleA, 50);
        pay(1101, 6, saleD, 5000);
    }

    // Returns the id of the new invoice, which row(), store() and pay() take. FeePayable is left
    // unset, so the payable amount has to be worked out from the rows until store() writes one.
    qint64 header(int kind, int number, const QString &date, qint64 account, qint64 marketer, qint64 user,
                  int years = kYears)
    {
        return db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, Id_Acc, IDSaller, "
                           "Id_CreateUser, YearsID) VALUES (:k, :n, :d, :a, :s, :u, :y)"_s,
                           {{u"k"_s, kind}, {u"n"_s, number}, {u"d"_s, date}, {u"a"_s, account},
                            {u"s"_s, marketer}, {u"u"_s, user}, {u"y"_s, years}},
                           u"id"_s);
    }

    void row(qint64 main, int quantity, qint64 fee)
    {
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, Fee, ValueUnit01) VALUES (:m, 901, :f, :q)"_s,
                  {{u"m"_s, main}, {u"f"_s, fee}, {u"q"_s, quantity}});
    }

    void store(qint64 main, qint64 payable)
    {
        db().exec(u"UPDATE MainWorkOnStuff SET FeePayable = :p WHERE id = :id"_s, {{u"p"_s, payable}, {u"id"_s, main}});
    }

    // One settlement document of its own kind with one line naming the invoice.
    void pay(int documentKind, int invoiceKind, qint64 invoice, qint64 amount)
    {
        // The document is put in period 1 on a fixed date whatever the invoice's own period and
        // date, so only its kind, amount and invoice differ between calls.
        const qint64 document = db().insert(u"INSERT INTO MainChek (ID_Input, DocDate, YearsID) VALUES (:k, "
                                            "'1403/02/10', :y)"_s,
                                            {{u"k"_s, documentKind}, {u"y"_s, kYears}}, u"id"_s);
        db().exec(u"INSERT INTO RowChekLv01 (Id_Main, Fee, InpUnit_Code, Id_InpUnit) VALUES (:m, :f, :k, :i)"_s,
                  {{u"m"_s, document}, {u"f"_s, amount}, {u"k"_s, invoiceKind}, {u"i"_s, invoice}});
    }

    // Runs the report for one invoice kind over the year 1403 of period 1. Zeros and empty strings
    // stand for no restriction. Entries of search are set after the defaults, so a caller names
    // just the parameters it changes.
    DataSet report(int kind, const QVariantMap &search = {})
    {
        ProcParams params{{u"@IdMain"_s, 0},           {u"@IdAcc_In"_s, 0},         {u"@DocDate01"_s, u"1403/01/01"_s},
                          {u"@DocDate02"_s, u"1403/12/29"_s}, {u"@WorkDate01"_s, QString()}, {u"@WorkDate02"_s, QString()},
                          {u"@IDSaller"_s, 0},         {u"@Ts4Print_In"_s, 0},      {u"@IdStatus_In"_s, 0},
                          {u"@IDInput_In"_s, kind},    {u"@IdCreateUser_In"_s, 0},  {u"@YearsID_In"_s, kYears}};
        for (auto it = search.cbegin(); it != search.cend(); ++it)
            params.set(it.key(), it.value());
        return connection->call(u"AV_ReportPayment4WorkStuff"_s, params);
    }

    static QList<qint64> column(const DataSet &rows, const QString &name)
    {
        QList<qint64> out;
        // value() gives an invalid QVariant for an index out of range, and that converts to 0, so
        // a missing column shows up as zeros rather than as a crash.
        const int at = rows.fieldIndex(name);
        for (const QVariantList &r : rows.allRows())
            out << r.value(at).toLongLong();
        return out;
    }

    qint64 saleA = 0, saleB = 0, saleE = 0, purchaseC = 0, saleD = 0;
};

// The payable amount is the stored one, worked out where none is stored;
// the paid amount is split by the means of the settlement documents, the
// plan's rows and lines of another kind counting nowhere.
TEST_P(InvoicePaymentsTest, EachInvoiceWithItsPayableAndItsPaidSplit)
{
    const DataSet rows = report(6);
    EXPECT_EQ(column(rows, u"IdMain"_s), (QList<qint64>{saleA, saleB, saleE}));
    EXPECT_EQ(column(rows, u"FeePure"_s), (QList<qint64>{2500, 1000, 800}));
    // Sale A adds up to 1,000 + 500 + 300 + 200 = 2,000, the four parts checked below. Sale B
    // keeps its full 1,200 although only 1,000 is payable: the paid sum is not capped.
    EXPECT_EQ(column(rows, u"AllPayment"_s), (QList<qint64>{2000, 1200, 0}));
    EXPECT_EQ(column(rows, u"AllSum4Cash"_s), (QList<qint64>{1000, 1200, 0}));
    EXPECT_EQ(column(rows, u"AllSum4Bank"_s), (QList<qint64>{500, 0, 0}));
    EXPECT_EQ(column(rows, u"AllSum4Check"_s), (QList<qint64>{300, 0, 0}));
    EXPECT_EQ(column(rows, u"AllSum4Other"_s), (QList<qint64>{200, 0, 0}));
    const int name = rows.fieldIndex(u"UNameCreateUser"_s);
    const int kindName = rows.fieldIndex(u"WorkName"_s);
    // at() does not accept an index out of range, so a missing column has to end the test here.
    ASSERT_GE(name, 0);
    EXPECT_EQ(rows.allRows().at(0).at(name).toString(), u"کاربر"_s);
    EXPECT_EQ(rows.allRows().at(1).at(name).toString(), u"دیگری"_s);
    EXPECT_EQ(rows.allRows().at(0).at(kindName).toString(), u"فروش"_s);
    EXPECT_EQ(rows.allRows().at(0).at(rows.fieldIndex(u"NameSaller"_s)).toString(), u"بازاریاب"_s);
}

TEST_P(InvoicePaymentsTest, FiltersNarrowTheInvoices)
{
    struct Case
    {
        int kind;
        QVariantMap search;
        QList<qint64> found;
    };
    // Each case changes one thing against the defaults. The date case runs from 02/02 to 02/04,
    // which drops sale A on 02/01 and sale E on 02/05. The case for the next period also empties
    // both dates, because sale D on 1404/01/10 lies past the default end. No invoice of kind 16 is
    // stored, so that case expects an empty result, not an error.
    const Case cases[] = {
        {6, {{u"@IdCreateUser_In"_s, kOther}}, {saleB}},
        {6, {{u"@IdCreateUser_In"_s, kClerk}}, {saleA, saleE}},
        {6, {{u"@IdAcc_In"_s, 7003}}, {saleE}},
        {6, {{u"@IDSaller"_s, kMarketer}}, {saleA}},
        {6, {{u"@DocDate01"_s, u"1403/02/02"_s}, {u"@DocDate02"_s, u"1403/02/04"_s}}, {saleB}},
        {6, {{u"@IdMain"_s, saleE}}, {saleE}},
        {6, {{u"@YearsID_In"_s, kYears + 1}, {u"@DocDate01"_s, QString()}, {u"@DocDate02"_s, QString()}}, {saleD}},
        {7, {}, {purchaseC}},
        {16, {}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(column(report(c.kind, c.search), u"IdMain"_s), c.found) << c.kind << c.search.keys().join(u',').toStdString();
}

TEST_P(InvoicePaymentsTest, APurchaseCountsOnlyTheLinesOfItsOwnKind)
{
    const DataSet rows = report(7);
    // The payment of 50 written under kind 7 carries sale A's id, so it must not raise this
    // purchase to 750 either.
    EXPECT_EQ(column(rows, u"FeePure"_s), QList<qint64>{700});
    EXPECT_EQ(column(rows, u"AllPayment"_s), QList<qint64>{700});
    EXPECT_EQ(column(rows, u"AllSum4Cash"_s), QList<qint64>{700});
}

VARDA_ON_BOTH_ENGINES(InvoicePaymentsTest);

} // namespace
