/*
 * Inserts invoices straight into the header, row and line tables and compares the payable that the
 * header read, the picker and the settlement list work out with figures computed by hand. A second
 * fixture covers the amount kept in FeePayable: AU_StorePayable_WorkStuff fills it, a change to a
 * figure clears it and a schema upgrade fills it again. The direct inserts matter, because they
 * leave FeePayable null and let a test look at the summed amount before it stores one.
 */
#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "database/CompanySchema.h"
#include "platform/data/DataSet.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// The payable amount of an invoice as one header's read gives it and as the
// invoice picker lists it: both take the header's own rows and additions
// lines only, whatever other invoices hold.
class InvoicePayableTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
    }

    // Inserts a header and returns its id, which row() and line() then take as main. Discount02
    // holds the percent and Discount01 the amount, so the two must not be swapped.
    qint64 header(double discountPercent, qint64 discount, double taxPercent, int kind = 6)
    {
        return db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID, Discount02, Discount01, Tax02) "
                           "VALUES (:k, '1403/02/02', 1, :dp, :d, :tp)"_s,
                           {{u"k"_s, kind}, {u"dp"_s, discountPercent}, {u"d"_s, discount}, {u"tp"_s, taxPercent}},
                           u"id"_s);
    }

    // A row of goods item 1.
    void row(qint64 main, double fee, double count, qint64 unitDiscount, double discountPercent, qint64 rowDiscount,
             double taxPercent, double tollPercent, qint64 unitTax)
    {
        // Three discounts meet in one row: Discount01 per unit, Discount02 as a percent of the
        // price and DisCount03 once for the whole row. Tax01 is an amount per unit, while the
        // percents Tax02 and Toll02 are added together before they apply, so 9 and 1 give the
        // factor 1.10.
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, Fee, ValueUnit01, Discount01, Discount02, "
                  "DisCount03, Tax02, Toll02, Tax01) VALUES (:m, 1, :f, :c, :ud, :dp, :rd, :tp, :tl, :ut)"_s,
                  {{u"m"_s, main}, {u"f"_s, fee}, {u"c"_s, count}, {u"ud"_s, unitDiscount},
                   {u"dp"_s, discountPercent}, {u"rd"_s, rowDiscount}, {u"tp"_s, taxPercent},
                   {u"tl"_s, tollPercent}, {u"ut"_s, unitTax}});
    }

    // A line on its account, as the invoice forms store one.
    void line(qint64 main, qint64 plus, qint64 minus, double plusPercent = 0, double minusPercent = 0)
    {
        // Amounts count as they stand and percents are worked from the invoice's rows. With the
        // percents left at 0, a line of 300 and 100 adds 300 − 100 = 200.
        db().exec(u"INSERT INTO Detail01WorkStuff (Id_Main, Id_Acc, PlusFee, MinusFee, PlusCent, MinusCent) "
                  "VALUES (:m, 900, :p, :n, :pc, :mc)"_s,
                  {{u"m"_s, main}, {u"p"_s, plus}, {u"n"_s, minus}, {u"pc"_s, plusPercent}, {u"mc"_s, minusPercent}});
    }

    // The amount the pre-invoices of the kind are listed with to be settled.
    qint64 ofSettlementList(qint64 id, int kind)
    {
        const DataSet listed = connection->call(
            u"AV_WorkStuffInPayment"_s, {{u"@IDInput_In"_s, kind}, {u"@StartDate"_s, QString()},
                                         {u"@EndDate"_s, QString()}, {u"@IDWork"_s, 1}, {u"@YearsID_In"_s, 1}});
        for (const QVariantList &r : listed.allRows())
            if (r.at(listed.fieldIndex(u"id"_s)).toLongLong() == id)
                return r.at(listed.fieldIndex(u"FeePure"_s)).toLongLong();
        // The 0 returned below could pass for a real payable, so a missing invoice is first
        // reported as a failure of its own.
        ADD_FAILURE() << "pre-invoice " << id << " is not listed";
        return 0;
    }

    qint64 ofHeaderRead(qint64 id)
    {
        return connection->call(u"AV_MainWorkOnStuff"_s, {{u"@IdMain_In"_s, id}}).value(u"FeePure"_s).toLongLong();
    }

    qint64 ofPicker(qint64 id)
    {
        // The zero and empty arguments leave the other filters open, so the header id within year
        // 1 decides which invoice is answered.
        return connection
            ->call(u"AV_ReportOnlyMainWorkStuff"_s,
                   {{u"@IdMain"_s, id}, {u"@IdAcc_In"_s, 0}, {u"@DocDate01"_s, QString()},
                    {u"@DocDate02"_s, QString()}, {u"@WorkDate01"_s, QString()}, {u"@WorkDate02"_s, QString()},
                    {u"@IDSaller"_s, 0}, {u"@Ts4Print_In"_s, 0}, {u"@IdStatus_In"_s, 0},
                    {u"@IDInput_Str"_s, QString()}, {u"@YearsID_In"_s, 1}})
            .value(u"FeePure"_s)
            .toLongLong();
    }
};

TEST_P(InvoicePayableTest, AHeadersReadAndThePickerGiveTheSameAmountFromItsOwnRowsOnly)
{
    // ((1000 - 100 - 10%) × 2 − 50) × 1.10 + 5 × 2 = 1715; less 10% (171)
    // and 15 is 1529; 9% tax (137) is 1666; the lines add 200.
    const qint64 full = header(10, 15, 9);
    // The row's 10 percent is taken from the full price, not from the price less the unit
    // discount: 1000 − 100 − 100 = 800, and 800 × 2 − 50 = 1550. Taken from 900, the row would
    // come to 1737 and not 1715. The header's fractions are cut too: 171.5 becomes 171 and 137.61
    // becomes 137.
    row(full, 1000, 2, 100, 10, 50, 9, 1, 5);
    line(full, 300, 100);
    const qint64 plain = header(0, 0, 0);
    row(plain, 500, 3, 0, 0, 0, 0, 0, 0);
    row(plain, 500, 3, 0, 0, 0, 0, 0, 0);
    // A deduction without rows takes the payable below zero, 0 − 40 = −40; it is not held at 0.
    const qint64 linesOnly = header(0, 0, 0);
    line(linesOnly, 0, 40);
    const qint64 empty = header(0, 0, 0);
    const struct
    {
        qint64 id;
        qint64 payable;
    } cases[] = {{full, 1866}, {plain, 3000}, {linesOnly, -40}, {empty, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(ofHeaderRead(c.id), c.payable) << c.id;
        EXPECT_EQ(ofPicker(c.id), c.payable) << c.id;
    }
}

// One arithmetic for the payable wherever it is read: each row's total is
// truncated on its own, an addition or deduction line's percent counts, and
// a price keeps its fraction. Every amount below is the invoice form's.
TEST_P(InvoicePayableTest, TheHeaderTheListsAndTheSettlementTakeTheFormsPayable)
{
    // The figures are chosen so that another order of work gives another amount. Two rows of 1,111
    // taxed together would give trunc(2,421.98) = 2,421, a 2 percent deduction after tax would
    // take 21.8 from 1,090 instead of 20, and a price cut to 10,000 would give 30,000.
    const struct
    {
        const char *name;
        double fee;
        double count;
        int rows;
        double taxPercent;
        double plusPercent;
        double minusPercent;
        qint64 payable;
    } cases[] = {
        // Each row 1,111 + trunc(99.99): 1,210; the rows' sum 2,420.
        {"rows at 9 percent tax", 1111, 1, 2, 9, 0, 0, 2420},
        {"a freight line of 10 percent", 600, 1, 1, 0, 10, 0, 660},
        // Deductions are a percent of the rows before tax: 1,000 + 90 − 20.
        {"a deduction percent of the net amount", 1000, 1, 1, 9, 0, 2, 1070},
        {"a price with a fraction", 10000.5, 3, 1, 0, 0, 0, 30001},
    };
    for (const auto &c : cases) {
        const qint64 id = header(0, 0, 0, 62);
        for (int k = 0; k < c.rows; ++k)
            row(id, c.fee, c.count, 0, 0, 0, c.taxPercent, 0, 0);
        if (c.plusPercent > 0 || c.minusPercent > 0)
            line(id, 0, 0, c.plusPercent, c.minusPercent);
        EXPECT_EQ(ofHeaderRead(id), c.payable) << c.name;
        EXPECT_EQ(ofPicker(id), c.payable) << c.name;
        EXPECT_EQ(ofSettlementList(id, 62), c.payable) << c.name;
        // Stored after the three reads, which so far met a null FeePayable and had to sum. If the
        // store left it null, it would read as 0 below, which none of the cases expects.
        connection->call(u"AU_StorePayable_WorkStuff"_s, {{u"@IdMain"_s, id}});
        EXPECT_EQ(db().scalar(u"SELECT FeePayable FROM MainWorkOnStuff WHERE id = :id"_s, {{u"id"_s, id}})
                      .toLongLong(),
                  c.payable)
            << c.name;
    }
}

// An invoice whose payable leaves the 64-bit range (three of 4e18, as one
// row or as three) is refused in the user's words: no engine text.
TEST_P(InvoicePayableTest, APayablePastSixtyFourBitsIsRefusedInPersian)
{
    // One 4e18 fits, since the 64-bit limit is about 9.22e18, but three make 1.2e19. In oneRow the
    // product of price and count passes the limit; in threeRows each row fits and their sum does
    // not.
    constexpr double kHuge = 4e18;
    const qint64 oneRow = header(0, 0, 0);
    row(oneRow, kHuge, 3, 0, 0, 0, 0, 0, 0);
    const qint64 threeRows = header(0, 0, 0);
    for (int k = 0; k < 3; ++k)
        row(threeRows, kHuge, 1, 0, 0, 0, 0, 0, 0);
    for (const qint64 id : {oneRow, threeRows}) {
        SCOPED_TRACE(id);
        try {
            connection->call(u"AU_StorePayable_WorkStuff"_s, {{u"@IdMain"_s, id}});
            ADD_FAILURE() << "a payable past 64 bits was stored";
        } catch (const std::exception &e) {
            const QString said = QString::fromUtf8(e.what());
            EXPECT_TRUE(said.contains(u"مبلغ"_s)) << said.toStdString();
            EXPECT_FALSE(said.contains(u"ERROR"_s)) << said.toStdString();
        }
        // A refused store must leave the column null, not a wrapped or clipped number.
        EXPECT_TRUE(db().scalar(u"SELECT FeePayable FROM MainWorkOnStuff WHERE id = :id"_s, {{u"id"_s, id}}).isNull());
    }
}

// The amount the header keeps: the writers' store gives exactly the summed
// amount for every kind and mix of figures; a change to a row, a line or
// the header's discount and tax clears it, and the lists sum the header
// again until it is stored anew; the schema upgrade fills it for the
// headers saved before.
class StoredPayableTest : public InvoicePayableTest
{
protected:
    // The fields stand in the order in which row() takes them after the header id. The fee is
    // whole here, so fractions come from counts and percents.
    struct Row
    {
        qint64 fee;
        double count;
        qint64 unitDiscount;
        double discountPercent;
        qint64 rowDiscount;
        double taxPercent;
        double tollPercent;
        qint64 unitTax;
    };
    // An invoice as data, without an expected payable: these tests hold the stored amount against
    // the summed one, and the hand-worked figures stand in the tests of the base fixture.
    struct Invoice
    {
        const char *name;
        int kind;
        double discountPercent;
        qint64 discount;
        double taxPercent;
        QList<Row> rows;
        QList<std::pair<qint64, qint64>> lines;   // addition, deduction
    };

    // The header goes in first because rows and lines carry its id. Nothing is stored yet when the
    // id comes back.
    qint64 make(const Invoice &i)
    {
        const qint64 id = header(i.discountPercent, i.discount, i.taxPercent, i.kind);
        for (const Row &r : i.rows)
            row(id, r.fee, r.count, r.unitDiscount, r.discountPercent, r.rowDiscount, r.taxPercent, r.tollPercent,
                r.unitTax);
        for (const auto &[plus, minus] : i.lines)
            line(id, plus, minus);
        return id;
    }

    void store(qint64 id) { connection->call(u"AU_StorePayable_WorkStuff"_s, {{u"@IdMain"_s, id}}); }

    // Returned as a QVariant so that a cleared amount stays distinct from a stored 0.
    QVariant stored(qint64 id)
    {
        return db().scalar(u"SELECT FeePayable FROM MainWorkOnStuff WHERE id = :id"_s, {{u"id"_s, id}});
    }

    // Stored, it is the amount summed from the rows; cleared, the picker
    // still shows the summed amount.
    void expectRight(qint64 id, const std::string &what)
    {
        const QVariant kept = stored(id);
        const qint64 summed = ofHeaderRead(id);
        // Null is accepted here, because this check also runs right after changes that clear the
        // amount; whether it should be null is for the caller to test.
        if (!kept.isNull())
            EXPECT_EQ(kept.toLongLong(), summed) << what;
        EXPECT_EQ(ofPicker(id), summed) << what;
    }

    void expectStoredRight(qint64 id, const std::string &what)
    {
        // ASSERT leaves only this helper: the comparison is skipped for a null amount, and the
        // calling test goes on with its next case.
        ASSERT_FALSE(stored(id).isNull()) << what;
        expectRight(id, what);
    }

    // Entries are also picked by position, so a new one belongs at the end: at(5) must have rows,
    // additions and deductions, and at(1) serves as the untouched neighbour. In the first entry
    // 12500 × 3 is 37,500 and 999 × 1.5 is 1,498.5, cut to 1,498, which makes 38,998.
    const QList<Invoice> invoices{
        {"plain sale", 6, 0, 0, 0, {{12500, 3, 0, 0, 0, 0, 0, 0}, {999, 1.5, 0, 0, 0, 0, 0, 0}}, {}},
        {"row discounts and taxes", 6, 0, 0, 0,
         {{1000, 2, 100, 10, 50, 9, 1, 5}, {333, 0.333, 7, 12.5, 3, 9, 0, 1}}, {}},
        {"invoice discount and tax", 6, 7.5, 1234, 9, {{98765, 1.75, 0, 3, 0, 0, 0, 0}}, {}},
        {"discount above the total dropped", 6, 0, 1000000, 9, {{1000, 1, 0, 0, 0, 0, 0, 0}}, {}},
        {"percentage of 100 dropped", 6, 100, 0, 0, {{1000, 1, 0, 0, 0, 0, 0, 0}}, {}},
        {"additions and deductions", 6, 5, 10, 9, {{45000, 2, 0, 0, 0, 9, 0, 0}}, {{3000, 0}, {0, 1250}, {77, 7}}},
        {"lines only", 6, 0, 0, 0, {}, {{0, 40}}},
        {"no rows", 6, 10, 5, 9, {}, {}},
        {"purchase", 7, 2.5, 300, 9, {{1700000, 12.25, 0, 1.5, 0, 9, 0, 0}}, {{5000, 0}}},
        {"sale return", 15, 3, 0, 9, {{25000, 4, 500, 0, 0, 9, 0, 0}}, {{0, 100}}},
        {"purchase return", 16, 0, 0, 0, {{7100, 0.5, 0, 0, 0, 0, 3, 0}}, {}},
        {"pre-invoice", 62, 1, 1, 1, {{1000001, 3.3333, 1, 1.1, 1, 1.1, 1.1, 1}}, {}},
    };
};

TEST_P(StoredPayableTest, TheStoredAmountIsTheSummedOneForEveryKindOfInvoice)
{
    for (const Invoice &i : invoices) {
        const qint64 id = make(i);
        EXPECT_TRUE(stored(id).isNull()) << i.name << ": nothing stored before the writers store it";
        expectRight(id, i.name);
        store(id);
        expectStoredRight(id, i.name);
    }
}

TEST_P(StoredPayableTest, AChangeClearsTheAmountUntilItIsStoredAgain)
{
    const qint64 id = make(invoices.at(5));
    const qint64 other = make(invoices.at(1));
    const qint64 firstRow = db().scalar(u"SELECT MIN(id) FROM RowWorkOnStuff WHERE Id_Main = :m"_s, {{u"m"_s, id}})
                                .toLongLong();
    // The changes pile up on one invoice, so their order counts. A row is added before the first
    // one is deleted, which leaves a row for the later steps, and the line removal takes the two
    // lines whose MinusFee is 1250 and 7.
    const struct
    {
        const char *name;
        QString sql;
        bool clears;
    } changes[] = {
        {"a row's price", u"UPDATE RowWorkOnStuff SET Fee = Fee + 7 WHERE Id_Main = :m"_s, true},
        {"a row's quantity", u"UPDATE RowWorkOnStuff SET ValueUnit01 = 3.5 WHERE Id_Main = :m"_s, true},
        {"a row's discounts", u"UPDATE RowWorkOnStuff SET Discount01 = 3, Discount02 = 2.5, DisCount03 = 9 "
                              "WHERE Id_Main = :m"_s, true},
        {"a row's taxes", u"UPDATE RowWorkOnStuff SET Tax01 = 4, Tax02 = 10, Toll02 = 1 WHERE Id_Main = :m"_s, true},
        {"a row's description", u"UPDATE RowWorkOnStuff SET StuffDesc = 'x' WHERE Id_Main = :m"_s, false},
        {"a row added", u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, Fee, ValueUnit01) VALUES (:m, 1, 1111, 2)"_s, true},
        {"a row removed", u"DELETE FROM RowWorkOnStuff WHERE Id_Main = :m AND id = "_s + QString::number(firstRow),
         true},
        {"a line's amounts", u"UPDATE Detail01WorkStuff SET PlusFee = PlusFee + 1 WHERE Id_Main = :m"_s, true},
        {"a line removed", u"DELETE FROM Detail01WorkStuff WHERE Id_Main = :m AND MinusFee > 0"_s, true},
        {"the invoice's discounts", u"UPDATE MainWorkOnStuff SET Discount01 = 20, Discount02 = 4 WHERE id = :m"_s,
         true},
        {"the invoice's tax", u"UPDATE MainWorkOnStuff SET Tax02 = 10 WHERE id = :m"_s, true},
        {"the invoice's text", u"UPDATE MainWorkOnStuff SET Explanation = 'y' WHERE id = :m"_s, false},
        {"every row removed", u"DELETE FROM RowWorkOnStuff WHERE Id_Main = :m"_s, true},
    };
    // The amount has to be stored before a change, or a null afterwards would not show that the
    // change cleared it. That is why store(id) also runs inside the loop, ahead of the next
    // change.
    store(id);
    store(other);
    for (const auto &c : changes) {
        db().exec(c.sql, {{u"m"_s, id}});
        EXPECT_EQ(stored(id).isNull(), c.clears) << c.name;
        expectRight(id, c.name);
        store(id);
        expectStoredRight(id, c.name);
        expectStoredRight(other, std::string(c.name) + ": another invoice keeps its amount");
    }
}

// Headers saved before the upgrade kept amounts worked another way: the
// upgrade clears them and stores each again.
TEST_P(StoredPayableTest, TheUpgradeStoresTheAmountOfEveryHeaderAgain)
{
    QList<qint64> ids;
    for (const Invoice &i : invoices) {
        ids << make(i);
        store(ids.last());
    }
    // The planted 1 is not null, so an upgrade that filled only empty amounts would leave it and
    // fail the comparison. Removing version 116 from SchemaVersion makes the upgrade run that step
    // again.
    db().exec(u"UPDATE MainWorkOnStuff SET FeePayable = 1"_s);
    db().exec(u"DELETE FROM SchemaVersion WHERE Version = 116"_s);
    CompanySchema::upgrade(db());
    for (qsizetype k = 0; k < ids.size(); ++k)
        expectStoredRight(ids.at(k), invoices.at(k).name);
}

// Each fixture needs its own instantiation; tests written for the base fixture do not run again
// under the derived one.
VARDA_ON_BOTH_ENGINES(InvoicePayableTest);
VARDA_ON_BOTH_ENGINES(StoredPayableTest);

} // namespace
