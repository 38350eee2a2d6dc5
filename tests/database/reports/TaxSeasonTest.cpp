/*
 * Checks the seasonal tax statement against six hand-worked invoices. SetUp creates the
 * counterparties and invoices, season() asks for the statement of 1403/01/01 to 1403/03/31, and
 * the tests read it back cell by cell with at() or as one joined column with column(). The
 * expected sums come from the table below, so a changed invoice needs its table row and every sum
 * it enters changed with it.
 */
#include "database/vocabulary/AccountCodes.h"
#include "database/vouchers/VoucherToolsFixture.h"
#include "support/SavedInvoice.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Sales of the spring of 1403, worked by hand:
//
//   date        customer (group)        goods  quantity × fee + tax   payable
//   1403/01/10  آرش (مشتریان)           1      2 × 1,000 + 9%           2,180
//   1403/02/10  آرش                     2      1 × 5,000                5,000
//   1403/03/01  بهار (مشتریان)          1      1 × 700                    700
//   1403/03/15  تامین (no group)        1      1 × 300                    300
//   1403/04/01  آرش                     1      1 × 9,999   (summer)
//   1403/02/01  purchase from تامین     1      1 × 100     (another kind)
class TaxSeasonTest : public VoucherToolsFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        // A skip or a fatal failure only leaves the function that raised it, so this SetUp has to
        // stop by itself before it uses books.
        if (IsSkipped() || HasFailure())
            return;
        customers = books->account(u"مشتریان"_s, VoucherBooks::kPermanent, 1);
        arash = books->account(u"آرش"_s, VoucherBooks::kPermanent, 101);
        bahar = books->account(u"بهار"_s, VoucherBooks::kPermanent, 102);
        other = books->account(u"تامین"_s, VoucherBooks::kPermanent, 2);
        // The two customers go under the group only now, when all the ids are known. تامین stays
        // outside it, which gives the group filter somebody to leave out.
        db().exec(u"UPDATE MainAcc SET ID_Up = :up, Lv_Acc = 2 WHERE id IN (:a, :b)"_s,
                  {{u"up"_s, customers}, {u"a"_s, arash}, {u"b"_s, bahar}});
        call(u"AA_CreateEdit_DetailAcc"_s, {{u"@IdAcc_In"_s, arash},
                                            {u"@MelliCode_In"_s, u"0012345678"_s},
                                            {u"@EconomyID_In"_s, u"411111111111"_s},
                                            {u"@PostCode_In"_s, u"1234567890"_s},
                                            {u"@WorkID"_s, AccountCodes::kDetailWork}});
        // Only آرش gets a phone book row; the first test relies on بهار having none and still
        // being listed, with an empty Tel01.
        db().exec(u"INSERT INTO PhoneBook (Id_Acc, Tel01, Address01) VALUES (:a, '021-555', 'خیابان یکم')"_s,
                  {{u"a"_s, arash}});
        invoice(6, u"1403/01/10"_s, arash, 1, 2, 1000, 9);
        invoice(6, u"1403/02/10"_s, arash, 2, 1, 5000);
        invoice(6, u"1403/03/01"_s, bahar, 1, 1, 700);
        invoice(6, u"1403/03/15"_s, other, 1, 1, 300);
        // One day after the season ends: a statement that ignored its upper date would show 9,999
        // more for آرش.
        invoice(6, u"1403/04/01"_s, arash, 1, 1, 9999);
        invoice(7, u"1403/02/01"_s, other, 1, 1, 100);
    }

    // Saves an invoice of a single goods row in the fixture's period. The fee is per unit and the
    // tax a percentage, so 2 × 1,000 at 9% is payable at 2,180.
    void invoice(int kind, const QString &date, qint64 party, qint64 goods, double quantity, double fee,
                 double tax = 0)
    {
        SavedInvoice{kind, date, party, quantity, fee, tax, 0, goods}.save(*connection, years);
    }

    // A zero goods or group leaves that filter open, but a zero kind does not: it matches no
    // invoice.
    DataSet season(qint64 goods = 0, qint64 group = 0, int kind = 6)
    {
        return call(u"AV_TaxSeason169"_s, {{u"@IDStuff_In"_s, goods},
                                           {u"@IDAcc_In"_s, group},
                                           {u"@IDInput_In"_s, kind},
                                           {u"@IDSaller_In"_s, 0},
                                           {u"@Date01_In"_s, u"1403/01/01"_s},
                                           {u"@Date02_In"_s, u"1403/03/31"_s},
                                           {u"@Ts4SumWorkStuff2Acc_In"_s, 0},
                                           {u"@YearsID_In"_s, years}});
    }

    // The row must exist, since nothing here checks its range.
    static QVariant at(const DataSet &set, int row, const QString &field)
    {
        return set.allRows().at(row).at(set.fieldIndex(field));
    }

    // Joins the values in row order, so one comparison checks the number of rows and their order
    // as well as the values.
    static QString column(const DataSet &set, const QString &field)
    {
        QStringList out;
        for (int i = 0; i < set.RecordCount(); ++i)
            out << at(set, i, field).toString();
        return out.join(u',');
    }

    qint64 customers = 0, arash = 0, bahar = 0, other = 0;
};

// One row per counterparty with its invoices of the season summed, and its
// national details.
TEST_P(TaxSeasonTest, OneRowPerCounterpartyWithItsSeasonSummed)
{
    const DataSet set = season();
    // Stops the test here on a wrong count, before at() reads rows that may not be there.
    ASSERT_EQ(set.RecordCount(), 3);
    EXPECT_EQ(column(set, u"NameAcc"_s), u"آرش,بهار,تامین"_s);
    // 2,180 + 5,000 = 7,180 for آرش; before tax it is 2,000 + 5,000 = 7,000, and the 180 between
    // them is the tax.
    EXPECT_EQ(column(set, u"SumFeePure"_s), u"7180,700,300"_s);
    EXPECT_EQ(at(set, 0, u"SumFeeTrueRow"_s).toLongLong(), 7000);
    EXPECT_EQ(at(set, 0, u"SumFeeTax"_s).toLongLong(), 180);
    EXPECT_EQ(at(set, 0, u"IDInput_Out"_s).toInt(), 6);
    EXPECT_EQ(at(set, 0, u"MelliCode"_s).toString(), u"0012345678"_s);
    EXPECT_EQ(at(set, 0, u"EconomyID"_s).toString(), u"411111111111"_s);
    EXPECT_EQ(at(set, 0, u"PostCode"_s).toString(), u"1234567890"_s);
    EXPECT_EQ(at(set, 0, u"Tel01"_s).toString(), u"021-555"_s);
    EXPECT_EQ(at(set, 0, u"Address01"_s).toString(), u"خیابان یکم"_s);
    EXPECT_EQ(at(set, 1, u"Tel01"_s).toString(), QString());
    EXPECT_EQ(column(season(0, 0, 7), u"SumFeePure"_s), u"100"_s);
}

// A goods keeps the invoices holding it; a group the counterparties of its
// branch.
TEST_P(TaxSeasonTest, GoodsAndGroupNarrowTheStatement)
{
    // آرش keeps 2,180 here because his 5,000 invoice holds goods 2 only.
    EXPECT_EQ(column(season(1), u"SumFeePure"_s), u"2180,700,300"_s);
    EXPECT_EQ(column(season(2), u"SumFeePure"_s), u"5000"_s);
    EXPECT_EQ(column(season(0, customers), u"NameAcc"_s), u"آرش,بهار"_s);
    EXPECT_EQ(column(season(1, customers), u"SumFeePure"_s), u"2180,700"_s);
    EXPECT_EQ(season(0, 0, 0).RecordCount(), 0);
}

VARDA_ON_BOTH_ENGINES(TaxSeasonTest);

} // namespace
