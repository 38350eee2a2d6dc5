/*
 * Tests the stored procedures that read and write an invoice's goods rows, serials and addition
 * lines. SetUp inserts the master data first, because the invoice rows need the ids it returns,
 * and then fills two invoices that share the same goods. The reading tests call a procedure with
 * an invoice id and check the joined columns and that the other invoice stays out. The writing
 * tests create fresh headers and compare the stored table contents, so the seeded rows do not
 * disturb them.
 */
#include "hub/HubDatabaseTest.h"

#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcParams.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The three row sets of the invoice form over a small company: one goods
// item in two units with prices, stock and a store, an invoice with two
// rows, two serials and an addition line, and a second invoice whose rows
// must never show up in the first.
class InvoiceRowProcedures : public HubDatabaseTest
{
protected:
    static constexpr int kYears = 3;

    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const qint64 box = db().insert(u"INSERT INTO StuffUnit (name) VALUES ('عدد')"_s, {}, u"id"_s);
        const qint64 carton = db().insert(u"INSERT INTO StuffUnit (name) VALUES ('کارتن')"_s, {}, u"id"_s);
        screw = db().insert(u"INSERT INTO MainStuff (code, shakhes, name) VALUES (1201, 1201, 'پیچ')"_s, {}, u"id"_s);
        db().exec(u"INSERT INTO DetailStuff (Id_Stuff, id_stuffunit_01, id_stuffunit_02, RespectUnit, Barcode) "
                  "VALUES (:s, :u1, :u2, 12, '6260001')"_s,
                  {{u"s"_s, screw}, {u"u1"_s, box}, {u"u2"_s, carton}});
        // The stock figures belong to a period, so this must be the same kYears that rows()
        // passes.
        db().exec(u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, NowStoreUnit01, AvgFee, LastFeeBuy) "
                  "VALUES (:s, :y, 48, 950, 1000)"_s,
                  {{u"s"_s, screw}, {u"y"_s, kYears}});
        db().exec(u"INSERT INTO Fee4Stuff (Id_Stuff, LvFee, Fee) VALUES (:s, 2, 12345678901)"_s, {{u"s"_s, screw}});
        db().exec(u"INSERT INTO Store (KeyNum, name) VALUES (4, 'انبار مرکزی')"_s);
        invoice = header();
        other = header();
        firstRow = row(invoice, screw, box, carton, u"پیچ"_s);
        // No goods item has this id and no unit has id 0, so the row checks that a line without
        // partners in the joined tables still comes back.
        row(invoice, 1000000000, 0, 0, u"نصب"_s);
        // Same goods, units and store as the first invoice, so only the invoice id can keep this
        // row out.
        row(other, screw, box, carton, u"پیچ دیگر"_s);
        for (const char *serial : {"S-1", "S-2"})
            db().exec(u"INSERT INTO RowSubWorkOnStuff (Id_Main, Id_Row, Id_Stuff, Serial) VALUES (:m, :r, :s, :n)"_s,
                      {{u"m"_s, invoice}, {u"r"_s, firstRow}, {u"s"_s, screw}, {u"n"_s, QString::fromLatin1(serial)}});
        const qint64 freight = db().insert(u"INSERT INTO MainAcc (CodeAcc, shakhes, nameacc) VALUES (611, 611, 'کرایه')"_s,
                                           {}, u"id"_s);
        db().exec(u"INSERT INTO Detail01WorkStuff (Id_Main, Id_Acc, RowDesc, PlusCent, PlusFee) "
                  "VALUES (:m, :a, 'حمل', 2.5, 70000)"_s,
                  {{u"m"_s, invoice}, {u"a"_s, freight}});
    }

    qint64 header()
    {
        return db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, YearsID) VALUES (6, :y)"_s, {{u"y"_s, kYears}},
                           u"id"_s);
    }

    // Quantities, store and price are the same in each row, so tests tell rows apart by id, goods
    // and text. 24 of the first unit equal 2 of the second at the RespectUnit of 12.
    qint64 row(qint64 main, qint64 goods, qint64 unit1, qint64 unit2, const QString &desc)
    {
        return db().insert(u"INSERT INTO RowWorkOnStuff (Id_Main, IDStore, Id_Stuff, StuffDesc, ValueUnit01, "
                           "ValueUnit02, Id_Unit01, Id_Unit02, Fee) VALUES (:m, 4, :s, :d, 24, 2, :u1, :u2, 1200)"_s,
                           {{u"m"_s, main}, {u"s"_s, goods}, {u"d"_s, desc}, {u"u1"_s, unit1}, {u"u2"_s, unit2}},
                           u"id"_s);
    }

    DataSet rows(qint64 main)
    {
        return env().connection().call(u"AC_ConfigRowWorkStuff"_s, {{u"@Id_Main"_s, main}, {u"@Id_WokInput"_s, 0},
                                                                    {u"@DecisiveNum"_s, 0}, {u"@YearsID_In"_s, kYears}});
    }

    qint64 screw = 0, invoice = 0, other = 0, firstRow = 0;
};

TEST_P(InvoiceRowProcedures, GoodsRowsCarryTheirGoodsUnitsPricesAndStore)
{
    DataSet set = rows(invoice);
    ASSERT_EQ(set.RecordCount(), 2);
    set.First();
    EXPECT_EQ(set.value(u"id"_s).toLongLong(), firstRow);
    EXPECT_EQ(set.value(u"Shakhes"_s).toInt(), 1201);
    EXPECT_EQ(set.value(u"NameUnit01"_s).toString(), u"عدد"_s);
    EXPECT_EQ(set.value(u"NameUnit02"_s).toString(), u"کارتن"_s);
    // One column comes from the goods' details and the other from the invoice row. They agree here
    // because SetUp gave both the carton.
    EXPECT_EQ(set.value(u"id_stuffunit_02"_s), set.value(u"Id_Unit02"_s));
    EXPECT_DOUBLE_EQ(set.value(u"RespectUnit"_s).toDouble(), 12);
    EXPECT_DOUBLE_EQ(set.value(u"NowStoreUnit01"_s).toDouble(), 48);
    EXPECT_EQ(set.value(u"Fee4Lv2"_s).toLongLong(), 12345678901) << "a price level past 32 bits";
    EXPECT_EQ(set.value(u"Barcode"_s).toString(), u"6260001"_s);
    EXPECT_EQ(set.value(u"StoreName"_s).toString(), u"انبار مرکزی"_s);
    EXPECT_EQ(set.value(u"StoreKeyNum"_s).toInt(), 4);
    EXPECT_EQ(set.value(u"ID4_StuffService"_s).toInt(), 1);
    EXPECT_EQ(set.value(u"Minus4ValueUnit01"_s).toString(), u"-"_s);
    EXPECT_EQ(set.value(u"Pluss4ValueUnit01"_s).toString(), u"+"_s);
    set.Next();
    EXPECT_EQ(set.value(u"Id_Stuff"_s).toLongLong(), 1000000000) << "a service row without goods is kept";
    EXPECT_EQ(set.value(u"StuffDesc"_s).toString(), u"نصب"_s);
    EXPECT_EQ(set.value(u"NameUnit01"_s).toString(), QString());
}

TEST_P(InvoiceRowProcedures, InvoiceZeroAnswersEveryColumnWithoutRows)
{
    // Id 0 matches no header, yet the answer must still describe its columns, which hasField() can
    // check without any row.
    const DataSet none = rows(0);
    EXPECT_EQ(none.RecordCount(), 0);
    for (const char *field : {"FinalFeeRow", "ProfitLosses_LastBuy_Fee", "NameRowUp4_SubRow", "BoothName"})
        EXPECT_TRUE(none.hasField(QLatin1String(field))) << field;
    // The two procedures name their invoice parameter differently, @Id_Main here and @IdMain_In
    // for the additions.
    EXPECT_EQ(env().connection().call(u"AC_ConfigRowSubWorkOnStuff"_s, {{u"@Id_Main"_s, 0}}).RecordCount(), 0);
    EXPECT_EQ(env().connection().call(u"AC_ConfigDetail01WorkStuff"_s, {{u"@IdMain_In"_s, 0}}).RecordCount(), 0);
}

TEST_P(InvoiceRowProcedures, SerialsAndAdditionsBelongToTheirInvoice)
{
    DataSet serials = env().connection().call(u"AC_ConfigRowSubWorkOnStuff"_s, {{u"@Id_Main"_s, invoice}});
    ASSERT_EQ(serials.RecordCount(), 2);
    serials.First();
    EXPECT_EQ(serials.value(u"Serial"_s).toString(), u"S-1"_s);
    EXPECT_EQ(serials.value(u"Id_Row"_s).toLongLong(), firstRow);
    // The other invoice has a goods row but no serials, so a filter by goods instead of by invoice
    // would wrongly return two.
    EXPECT_EQ(env().connection().call(u"AC_ConfigRowSubWorkOnStuff"_s, {{u"@Id_Main"_s, other}}).RecordCount(), 0);

    DataSet lines = env().connection().call(u"AC_ConfigDetail01WorkStuff"_s, {{u"@IdMain_In"_s, invoice}});
    ASSERT_EQ(lines.RecordCount(), 1);
    lines.First();
    EXPECT_EQ(lines.value(u"NameAcc"_s).toString(), u"کرایه"_s);
    EXPECT_EQ(lines.value(u"Shakhes"_s).toInt(), 611);
    // The line stores 2.5 percent beside an amount of 70000, and the total is the amount alone:
    // the percent adds nothing to it.
    EXPECT_EQ(lines.value(u"AllFeePluss"_s).toLongLong(), 70000);
    EXPECT_EQ(lines.value(u"AllFeeMinus"_s).toLongLong(), 0);
    EXPECT_EQ(lines.value(u"NameAcc02"_s).toString(), QString()) << "no counterparty-side account";
    EXPECT_EQ(env().connection().call(u"AC_ConfigDetail01WorkStuff"_s, {{u"@IdMain_In"_s, other}}).RecordCount(), 0);
}

// The same goods rows written one call each and in one bulk write are stored
// alike: prices with their fraction, reals kept, texts with quotes and
// backslashes, empty values as the columns' defaults.
TEST_P(InvoiceRowProcedures, ManyRowsAtOnceAreStoredAsOneByOne)
{
    // The values in given follow the order of these names, so both lists must change together.
    // Id_Main stays first because the loop overwrites index 0 with the invoice id.
    const QStringList fields{u"Id_Main"_s, u"IDStore"_s, u"Id_Stuff"_s, u"StuffDesc"_s, u"ValueUnit01"_s, u"Fee"_s,
                             u"Discount02"_s, u"Tax01"_s, u"RowDesc"_s, u"IDBooth"_s};
    // The first row carries fractions, quotes, a backslash and a tab. The second mixes nulls, a
    // negative price and a number given as text. The third has no goods and a price written with
    // thousands separators.
    const QList<QVariantList> given{
        {0, 4, screw, u"پیچ 'سر' \\ تخت"_s, 2.5, 10000.5, 12.5, 30, u"یک\tدو"_s, 3},
        {0, QVariant(), screw, QVariant(), 1, -2.5, QVariant(), u"7"_s, QString(), QVariant()},
        {0, 9, 0, u"خدمت"_s, 0.125, u"1,250,000"_s, 0, 0, u""_s, 0},
    };
    // Reads an invoice back as one text per row, in insertion order. Id_Main is left out because
    // it differs between the two invoices, while Serial and Toll02, which neither write supplies,
    // show that the defaults agree too.
    const auto stored = [this](qint64 main) {
        QStringList out;
        const DataSet ds = db().query(u"SELECT IDStore, Id_Stuff, StuffDesc, ValueUnit01, Fee, Discount02, Tax01, "
                                        "RowDesc, IDBooth, Serial, Toll02 FROM RowWorkOnStuff WHERE Id_Main = :m "
                                        "ORDER BY id"_s,
                                      {{u"m"_s, main}});
        for (const QVariantList &row : ds.allRows()) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << v.toString();
            out << cells.join(u'|');
        }
        return out;
    };
    const qint64 oneByOne = header();
    const qint64 atOnce = header();
    // This local set hides the fixture's rows() method for the rest of the test.
    DataSet rows(fields);
    // Taken by value, since each row is first pointed at one invoice and then at the other while
    // given stays unchanged.
    for (QVariantList values : given) {
        values[0] = oneByOne;
        ProcParams params;
        // The single insert takes one parameter per column with an @ before the name, while the
        // bulk insert takes the plain column names inside one set.
        for (int i = 0; i < fields.size(); ++i)
            params.set(u"@"_s + fields.at(i), values.at(i));
        env().connection().call(u"AC_ConfigRowWorkStuff_Insert"_s, params);
        values[0] = atOnce;
        rows.appendRow(values);
    }
    const DataSet answer =
        env().connection().call(u"AC_ConfigRowWorkStuff_InsertRows"_s, {{u"@Rows"_s, QVariant::fromValue(rows)}});
    // The bulk call answers with the number of rows written.
    EXPECT_EQ(answer.Expr1(), 3);
    const QStringList expected = stored(oneByOne);
    ASSERT_EQ(expected.size(), 3);
    EXPECT_EQ(stored(atOnce), expected);
    // Equal results alone would also pass if both ways dropped the fraction, so the stored price
    // is checked itself.
    EXPECT_TRUE(expected.at(0).contains(u"|10000.5|"_s)) << expected.at(0).toStdString();
}

// A price past 64 bits refuses the whole write: none of the rows stays.
TEST_P(InvoiceRowProcedures, ARefusedRowLeavesNoneOfTheBulkRows)
{
    // A new header starts with no rows, so the count at the end sees only what this write left
    // behind.
    const qint64 main = header();
    DataSet rows({u"Id_Main"_s, u"Id_Stuff"_s, u"Fee"_s});
    rows.appendRow({main, screw, 1000});
    // 1e19 is above the largest signed 64-bit value, about 9.22e18. The valid row goes first, so a
    // write that kept its rows up to the failure would leave a count of 1.
    rows.appendRow({main, screw, 1e19});
    const ProcParams params{{u"@Rows"_s, QVariant::fromValue(rows)}};
    EXPECT_THROW(env().connection().call(u"AC_ConfigRowWorkStuff_InsertRows"_s, params), DbError);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM RowWorkOnStuff WHERE Id_Main = :m"_s, {{u"m"_s, main}}).toLongLong(),
              0);
}

VARDA_ON_BOTH_ENGINES(InvoiceRowProcedures);

} // namespace
