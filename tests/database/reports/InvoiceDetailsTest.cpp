/*
 * Covers the delivery details of sale invoices: the procedure that lists them for a date range and
 * the one that writes them under an edit number. SetUp inserts two sales and a purchase, list()
 * asks for the sales only, and write() sends one set of details in which only the invoice, the
 * edit number and the car vary. The number that list() returns is the one the next write has to
 * present.
 */
#include "database/vouchers/VoucherToolsFixture.h"
#include "platform/data/DbError.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Sale invoices of 1403/06/14 and 06/15 and a purchase of 06/15; علی is the
// counterparty, رضا the driver on file of the first.
class InvoiceDetailsTest : public VoucherToolsFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ali = books->account(u"علی"_s, VoucherBooks::kPermanent, 10101);
        reza = books->account(u"رضا"_s, VoucherBooks::kPermanent, 10102);
        first = invoice(6, u"1403/06/14"_s);
        second = invoice(6, u"1403/06/15"_s);
        // The purchase shares the second sale's date, so only the kind filter can keep it out of
        // the list.
        invoice(7, u"1403/06/15"_s);
        // Only the driver's account is set, not a name, so the list has to take the name from the
        // account.
        db().exec(u"UPDATE MainWorkOnStuff SET ID4DriverCar = :r WHERE id = :id"_s, {{u"r"_s, reza}, {u"id"_s, first}});
    }

    qint64 invoice(int kind, const QString &date)
    {
        // Inserted straight into the table without an edit number; the list must show such an
        // invoice with 0.
        return db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, YearsID, Id_Acc) "
                           "VALUES (:k, 1, :d, :y, :a)"_s,
                           {{u"k"_s, kind}, {u"d"_s, date}, {u"y"_s, years}, {u"a"_s, ali}}, u"id"_s);
    }

    DataSet list()
    {
        // The sales lie exactly on the two bounds, so both ends of the range have to be inclusive.
        return call(u"AvAc_MainWorkStuff_4Details"_s, {{u"@DocDate01"_s, u"1403/06/14"_s},
                                                       {u"@DocDate02"_s, u"1403/06/15"_s},
                                                       {u"@IDInput_Int"_s, 6},
                                                       {u"@YearsID_In"_s, years}});
    }

    // The work date sent here lies outside the range of list(), but the list goes by the document
    // date, so a written invoice stays in it.
    void write(qint64 id, qint64 version, const QString &car)
    {
        call(u"AU_MainWorkStuff_4Details"_s,
             {{u"@Id_In"_s, id}, {u"@EditVersion_In"_s, version}, {u"@WorkDate_In"_s, u"1403/07/01"_s},
              {u"@CarNumber_In"_s, car}, {u"@transferee_In"_s, u"حسن"_s}, {u"@ID4DriverCar_In"_s, reza},
              {u"@NameDriverCar_In"_s, u"رضا"_s}, {u"@ID4Distribution_In"_s, ali},
              {u"@Explanation_In"_s, u"تحویل فوری"_s}});
    }

    qint64 ali = 0, reza = 0, first = 0, second = 0;
};

// The sale invoices of the range with their counterparty and the driver's
// name from its account when the invoice names none.
TEST_P(InvoiceDetailsTest, ListsTheSalesOfTheRange)
{
    DataSet rows = list();
    ASSERT_EQ(rows.RecordCount(), 2);
    rows.First();
    EXPECT_EQ(rows.value(u"Id"_s).toLongLong(), first);
    EXPECT_EQ(rows.value(u"NameAcc"_s).toString(), u"علی"_s);
    EXPECT_EQ(rows.value(u"CodeAcc"_s).toLongLong(), 10101);
    EXPECT_EQ(rows.value(u"NameDriverCar"_s).toString(), u"رضا"_s);
    EXPECT_EQ(rows.value(u"EditVersion"_s).toLongLong(), 0);
}

// A write with the edit number listed lands and takes the next number; a
// second write with the old number is refused and changes nothing.
TEST_P(InvoiceDetailsTest, WritesWhileTheEditNumberHolds)
{
    write(second, 0, u"12ب345"_s);
    // Reads the table itself, not the list. The column name is put into the text because SQL
    // cannot bind an identifier; the id is bound.
    const auto stored = [this](const QString &column) {
        return db().scalar(u"SELECT %1 FROM MainWorkOnStuff WHERE id = :id"_s.arg(column), {{u"id"_s, second}});
    };
    EXPECT_EQ(stored(u"CarNumber"_s).toString(), u"12ب345"_s);
    EXPECT_EQ(stored(u"Transferee"_s).toString(), u"حسن"_s);
    EXPECT_EQ(stored(u"WorkDate"_s).toString(), u"1403/07/01"_s);
    EXPECT_EQ(stored(u"ID4DriverCar"_s).toLongLong(), reza);
    EXPECT_EQ(stored(u"DriverCarName"_s).toString(), u"رضا"_s);
    EXPECT_EQ(stored(u"ID4Distribution"_s).toLongLong(), ali);
    // The second sale has the later date and so comes last. The write sent only the distributor's
    // id; the name is looked up by the list.
    DataSet listed = list();
    listed.Last();
    EXPECT_EQ(listed.value(u"NameDistribution"_s).toString(), u"علی"_s);
    EXPECT_EQ(stored(u"Explanation"_s).toString(), u"تحویل فوری"_s);
    EXPECT_EQ(stored(u"EditVersion"_s).toLongLong(), 1);
    // The first write raised the number to 1, so 0 is now out of date. The checks below show that
    // neither the car nor the number moved.
    EXPECT_THROW(write(second, 0, u"99"_s), DbError);
    EXPECT_EQ(stored(u"CarNumber"_s).toString(), u"12ب345"_s);
    EXPECT_EQ(stored(u"EditVersion"_s).toLongLong(), 1);
    // An id that matches no invoice fails in the same way instead of passing as a write of
    // nothing.
    EXPECT_THROW(write(999999, 0, u"99"_s), DbError);
}

VARDA_ON_BOTH_ENGINES(InvoiceDetailsTest);

} // namespace
