/*
 * Checks the two procedures between an invoice and its tax filing: one lists the invoice rows with
 * their tax codes and amounts, the other stores what came back for the invoice and derives a
 * status from it. SetUp saves one invoice, store() writes to it and stored() reads its five tax
 * columns back. The status test is one sequence, where each store overwrites the columns left by
 * the one before.
 */
#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"

#include "support/QtPrinters.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// A sale invoice of two goods rows, one with a discount and tax, and the
// goods' tax codes and unit codes as the goods editor keeps them.
class TaxProceduresTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        // Without an open company there is no database to fill, so the set-up ends here.
        if (!openCompany(registerDatabaseProcedures))
            return;
        const qint64 unit = db().insert(u"INSERT INTO StuffUnit (name, TaxCode) VALUES ('عدد', 1627)"_s, {}, u"id"_s);
        // The second goods item has double quotes in its name and no tax code; both must come
        // through the report unchanged.
        for (const auto &[id, name, code] : {std::tuple{31, u"چای"_s, u"2330000000017"_s},
                                             std::tuple{32, u"قند \"سفید\""_s, u""_s}}) {
            db().exec(u"INSERT INTO MainStuff (id, shakhes, name) VALUES (:i, :i, :n)"_s, {{u"i"_s, id}, {u"n"_s, name}});
            db().exec(u"INSERT INTO DetailStuff (Id_Stuff, id_stuffunit_01, TaxStuffID) VALUES (:i, :u, :c)"_s,
                      {{u"i"_s, id}, {u"u"_s, unit}, {u"c"_s, code}});
        }
        invoice = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) VALUES (6, '1402/05/01', 1)"_s,
                              {}, u"id"_s);
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, Id_Unit01, ValueUnit01, Fee, Discount02, Tax02) "
                  "VALUES (:m, 31, :u, 2.5, 400000, 10, 9)"_s,
                  {{u"m"_s, invoice}, {u"u"_s, unit}});
        // This row names no unit, discount or tax. Its goods item does have a unit, yet the report
        // is expected to leave the unit code empty.
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, StuffDesc, ValueUnit01, Fee) "
                  "VALUES (:m, 32, '', 1, 1000000000)"_s,
                  {{u"m"_s, invoice}});
    }

    // The tests address these columns by position, with the status at 4. If the invoice row is
    // missing, value(0) gives an empty list.
    QVariantList stored()
    {
        return db().query(u"SELECT TaxID, TaxReferenceNumber, TaxResult, TaxShortResult, TaxReferenceStatus "
                          "FROM MainWorkOnStuff WHERE id = :id"_s,
                          {{u"id"_s, invoice}})
            .allRows()
            .value(0);
    }

    // Every call sends all four texts, so an empty argument is stored as such and does not keep
    // the earlier text.
    void store(const QString &taxId, const QString &reference, const QString &result, const QString &shortResult)
    {
        connection->call(u"AU_TaxMovadin2MainWorkStuff"_s, {{u"@IdMain"_s, invoice},
                                                            {u"@TaxId_IN"_s, taxId},
                                                            {u"@ReferenceNumber_In"_s, reference},
                                                            {u"@TaxResult_In"_s, result},
                                                            {u"@TaxShortResult_In"_s, shortResult}});
    }

    qint64 invoice = 0;
};

TEST_P(TaxProceduresTest, RowsCarryTheirTaxCodesAndTheInvoiceArithmetic)
{
    const DataSet rows = connection->call(u"AV_ReportTaxRowWorkStuff"_s, {{u"@IdMain"_s, invoice}});
    ASSERT_EQ(rows.allRows().size(), 2);
    // 2.5 × 400,000 = 1,000,000; 10% off = 900,000; 9% tax = 81,000.
    EXPECT_EQ(rows.allRows().at(0), (QVariantList{u"چای"_s, u"2330000000017"_s, 2.5, u"1627"_s, 400000.0,
                                                  qint64(1000000), qint64(100000), 9.0, qint64(81000),
                                                  qint64(981000)}));
    EXPECT_EQ(rows.allRows().at(1).mid(0, 4), (QVariantList{u"قند \"سفید\""_s, QString(), 1.0, QString()}));
    // With no discount and no tax the payable amount is the plain 1 × 1,000,000,000.
    EXPECT_EQ(rows.allRows().at(1).at(9), qint64(1000000000));
}

// The status follows the texts: 0 with a tax id alone, 3 once there is a reference number, 2 for
// an error and 1 for a warning.
TEST_P(TaxProceduresTest, StoresSetTheTaxStatus)
{
    store(u"A1B2C30000000000000013"_s, QString(), QString(), QString());
    EXPECT_EQ(stored(), (QVariantList{u"A1B2C30000000000000013"_s, u""_s, u""_s, u""_s, 0}));
    store(u"A1B2C30000000000000013"_s, u"a00000001-0000"_s, QString(), QString());
    EXPECT_EQ(stored().at(4), 3);
    // A result that reports neither an error nor a warning leaves the status at 3.
    store(u"A1B2C30000000000000013"_s, u"a00000001-0000"_s, u"x"_s, u"ارسال-صف پردازش"_s);
    EXPECT_EQ(stored().at(4), 3);
    store(u"A1B2C30000000000000013"_s, u"a00000001-0000"_s, u"خطا شماره: 12"_s, u"خطا: \r\n ,12"_s);
    EXPECT_EQ(stored().at(4), 2);
    // The short text is empty here, so the long one is enough to make it a warning; the status
    // also moves on from the earlier error.
    store(u"A1B2C30000000000000013"_s, u"a00000001-0000"_s, u"هشدار شماره: 7"_s, QString());
    EXPECT_EQ(stored().at(4), 1);
    // A cancelled invoice stays cancelled; long texts are cut to the columns.
    db().exec(u"UPDATE MainWorkOnStuff SET TaxReferenceStatus = 666 WHERE id = :id"_s, {{u"id"_s, invoice}});
    // The texts of 1,500 and 150 characters must be cut to 1,000 and 100, not make the store fail.
    store(u"A1B2C30000000000000013"_s, u"a00000001-0000"_s, QString(1500, u'x'), QString(150, u'y'));
    EXPECT_EQ(stored().at(4), 666);
    EXPECT_EQ(stored().at(2).toString().size(), 1000);
    EXPECT_EQ(stored().at(3).toString().size(), 100);
}

// No invoice has this id. A store that changes no row must raise an error, or the caller would
// take the result for saved.
TEST_P(TaxProceduresTest, AStoreOnAMissingInvoiceFails)
{
    EXPECT_ANY_THROW(connection->call(u"AU_TaxMovadin2MainWorkStuff"_s,
                                      {{u"@IdMain"_s, invoice + 99}, {u"@TaxId_IN"_s, u"x"_s},
                                       {u"@ReferenceNumber_In"_s, QString()}, {u"@TaxResult_In"_s, QString()},
                                       {u"@TaxShortResult_In"_s, QString()}}));
}

VARDA_ON_BOTH_ENGINES(TaxProceduresTest);

} // namespace
