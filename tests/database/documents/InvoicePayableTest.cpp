#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"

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

    qint64 header(double discountPercent, qint64 discount, double taxPercent)
    {
        return db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID, Discount02, Discount01, Tax02) "
                           "VALUES (6, '1403/02/02', 1, :dp, :d, :tp)"_s,
                           {{u"dp"_s, discountPercent}, {u"d"_s, discount}, {u"tp"_s, taxPercent}}, u"id"_s);
    }

    void row(qint64 main, qint64 fee, double count, qint64 unitDiscount, double discountPercent, qint64 rowDiscount,
             double taxPercent, double tollPercent, qint64 unitTax)
    {
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Fee, ValueUnit01, Discount01, Discount02, DisCount03, Tax02, "
                  "Toll02, Tax01) VALUES (:m, :f, :c, :ud, :dp, :rd, :tp, :tl, :ut)"_s,
                  {{u"m"_s, main}, {u"f"_s, fee}, {u"c"_s, count}, {u"ud"_s, unitDiscount},
                   {u"dp"_s, discountPercent}, {u"rd"_s, rowDiscount}, {u"tp"_s, taxPercent},
                   {u"tl"_s, tollPercent}, {u"ut"_s, unitTax}});
    }

    void line(qint64 main, qint64 plus, qint64 minus)
    {
        db().exec(u"INSERT INTO Detail01WorkStuff (Id_Main, PlusFee, MinusFee) VALUES (:m, :p, :n)"_s,
                  {{u"m"_s, main}, {u"p"_s, plus}, {u"n"_s, minus}});
    }

    qint64 ofHeaderRead(qint64 id)
    {
        return connection->call(u"AV_MainWorkOnStuff"_s, {{u"@IdMain_In"_s, id}}).value(u"FeePure"_s).toLongLong();
    }

    qint64 ofPicker(qint64 id)
    {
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
    row(full, 1000, 2, 100, 10, 50, 9, 1, 5);
    line(full, 300, 100);
    const qint64 plain = header(0, 0, 0);
    row(plain, 500, 3, 0, 0, 0, 0, 0, 0);
    row(plain, 500, 3, 0, 0, 0, 0, 0, 0);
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

VARDA_ON_BOTH_ENGINES(InvoicePayableTest);

} // namespace
