#include "hub/HubDatabaseTest.h"

#include "database/vocabulary/InvoiceVoucherRows.h"
#include "invoices/voucher/InvoiceVoucherWriter.h"
#include "platform/data/DataSet.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// An invoice's voucher rows in the company database: written with the
// invoice as their source, rewritten by an edit, and removed by kind and
// posting sub-codes without touching what other documents posted.
class InvoiceVoucherWriterTest : public HubDatabaseTest
{
protected:
    static constexpr qint64 kInvoice = 41;

    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        voucher = db().insert(u"INSERT INTO MainDoc (DocDate, YearsID) VALUES ('1403/02/01', 1)"_s, {}, u"id"_s);
        other = db().insert(u"INSERT INTO MainDoc (DocDate, YearsID) VALUES ('1403/02/02', 1)"_s, {}, u"id"_s);
    }

    static InvoiceVoucherRows::Row row(qint64 acc, qint64 bed, qint64 bes, int code, bool party = false)
    {
        InvoiceVoucherRows::Row r;
        r.account = {acc, 0};
        r.RowDesc = u"فاکتور فروش : 12 -"_s;
        r.RialBed = bed;
        r.RialBes = bes;
        r.InpUnit_Code = code;
        r.counterpartySide = party;
        return r;
    }

    void foreignRow(qint64 main, int code, qint64 source)
    {
        db().exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, RowDesc, RialBed, InpUnit_Code, Id_InpUnit) "
                  "VALUES (:m, 9, 'x', 5, :c, :s)"_s,
                  {{u"m"_s, main}, {u"c"_s, code}, {u"s"_s, source}});
    }

    // "code:account:debit:credit:cost" of every row of a voucher, in order.
    QStringList rowsOf(qint64 main)
    {
        QStringList out;
        const DataSet set = db().query(u"SELECT InpUnit_Code, Id_Acc, RialBed, RialBes, IdCostCentral, Id_InpUnit "
                                         "FROM RowDoc WHERE Id_Main = :m ORDER BY id"_s,
                                       {{u"m"_s, main}});
        for (const QVariantList &r : set.allRows())
            out << u"%1:%2:%3:%4:%5:%6"_s.arg(r[0].toLongLong()).arg(r[1].toLongLong()).arg(r[2].toLongLong())
                       .arg(r[3].toLongLong()).arg(r[4].toLongLong()).arg(r[5].toLongLong());
        return out;
    }

    InvoiceVoucherWriter::Target target(bool isNew) const
    {
        return {voucher, kInvoice, 6, isNew, 3, 4, 2};
    }

    qint64 voucher = 0;
    qint64 other = 0;
};

TEST_P(InvoiceVoucherWriterTest, RowsCarryTheInvoiceAndTheCentresOnlyOnTheCounterpartySide)
{
    InvoiceVoucherWriter writer(env().connection());
    writer.write(target(true), {row(100, 1000, 0, 6, true), row(15, 0, 900, 6), row(16, 0, 100, 613)});
    EXPECT_EQ(rowsOf(voucher), (QStringList{u"6:100:1000:0:3:41"_s, u"6:15:0:900:0:41"_s, u"613:16:0:100:0:41"_s}));
    const DataSet set = db().query(u"SELECT IdProjectCentral, Id_CreateUser, Id_Currency FROM RowDoc "
                                     "WHERE Id_Acc = 100"_s);
    EXPECT_EQ(set.value(u"IdProjectCentral"_s).toInt(), 4);
    EXPECT_EQ(set.value(u"Id_CreateUser"_s).toInt(), 2);
    EXPECT_EQ(set.value(u"Id_Currency"_s).toInt(), 1);
}

TEST_P(InvoiceVoucherWriterTest, AnEditRewritesTheRowsAndLeavesWhatOthersPosted)
{
    InvoiceVoucherWriter writer(env().connection());
    writer.write(target(true), {row(100, 1000, 0, 6, true), row(15, 0, 800, 6), row(16, 0, 100, 612),
                                row(17, 0, 50, 613), row(18, 0, 30, 617)});
    foreignRow(voucher, 6, kInvoice + 1);   // another sale in the same voucher
    foreignRow(voucher, 7, kInvoice);       // a purchase of the same id
    foreignRow(voucher, 711, kInvoice);     // a purchase sub-code
    foreignRow(voucher, 618, kInvoice);     // past base + 7
    foreignRow(other, 612, kInvoice + 1);

    writer.removeEarlier(target(false));
    writer.write(target(false), {row(100, 900, 0, 6, true), row(15, 0, 900, 6)});

    EXPECT_EQ(rowsOf(voucher), (QStringList{u"6:9:5:0:0:42"_s, u"7:9:5:0:0:41"_s, u"711:9:5:0:0:41"_s,
                                            u"618:9:5:0:0:41"_s, u"6:100:900:0:3:41"_s, u"6:15:0:900:0:41"_s}));
    EXPECT_EQ(rowsOf(other), QStringList{u"612:9:5:0:0:42"_s});
}

// A merged voucher holds a settlement's pair for another sale invoice: the
// rows name that invoice as their source and the settlement as their
// document, and a settlement's number may be any invoice's id. An edit of
// the invoice with that id removes its own rows only.
TEST_P(InvoiceVoucherWriterTest, AnEditLeavesASettlementsPairForAnotherInvoiceWhateverItsNumber)
{
    InvoiceVoucherWriter writer(env().connection());
    writer.write(target(true), {row(100, 1000, 0, 6, true), row(15, 0, 1000, 6)});
    InvoiceVoucherWriter::Target settlement = target(true);
    settlement.invoice = kInvoice + 7;   // the sale the settlement made
    settlement.document = kInvoice;      // the settlement, numbered like this invoice
    writer.write(settlement, {row(252, 600, 0, 6), row(15, 0, 600, 6)});

    writer.removeEarlier(target(false));
    writer.write(target(false), {row(100, 900, 0, 6, true), row(15, 0, 900, 6)});

    EXPECT_EQ(rowsOf(voucher), (QStringList{u"6:252:600:0:0:48"_s, u"6:15:0:600:0:48"_s, u"6:100:900:0:3:41"_s,
                                            u"6:15:0:900:0:41"_s}));
}

TEST_P(InvoiceVoucherWriterTest, RemovingNeedsAVoucherOrASource)
{
    foreignRow(voucher, 6, 0);
    foreignRow(voucher, 611, 0);
    EXPECT_EQ(env().connection()
                  .call(u"AA_DelSome_RowDoc"_s, {{u"@Id_Main"_s, 0}, {u"@InpUnit_Code"_s, 6}, {u"@Id_InpUnit"_s, 0}})
                  .Expr1(),
              0);
    EXPECT_EQ(rowsOf(voucher).size(), 2);
    // A named voucher takes every row of the kind and its sub-codes in it.
    EXPECT_EQ(env().connection()
                  .call(u"AA_DelSome_RowDoc"_s,
                        {{u"@Id_Main"_s, voucher}, {u"@InpUnit_Code"_s, 6}, {u"@Id_InpUnit"_s, 0}})
                  .Expr1(),
              2);
}

VARDA_ON_BOTH_ENGINES(InvoiceVoucherWriterTest);

} // namespace
