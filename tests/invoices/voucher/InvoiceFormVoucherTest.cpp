/*
 * Runs the form's PRO_Save_RowDoc on a prepared purchase and reads the RowDoc rows back from the
 * database. The fixture's purchase() opens the form, creates the voucher header and sets the
 * totals by hand, so the tests do not depend on how an invoice's totals are worked out. Each test
 * then alters the form, an account or a procedure and checks the step's result, with voucherRows()
 * giving the stored rows as comparable text. Edits are played by a second save on the same form
 * and voucher.
 */
#include "../InvoiceFormFixture.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The plain invoice form's voucher step over a real company: the rows it
// writes from the form, a refusal naming the missing role, and the setting
// that keeps an invoice off the voucher. The user's automatic account of a
// unit is 1000 + unit, except the units a test takes away.
class InvoiceFormVoucherTest : public InvoiceFormFixture
{
protected:
    // The rows carry this id in Id_InpUnit, while Id_Main ties them to the voucher.
    static constexpr qint64 kInvoice = 55;

    // Must run before voucherRows(), since it sets the voucher id that the query filters on. The
    // returned form counts as new work until a test clears Ts4_NewWork.
    InvoiceFormBase &purchase()
    {
        // An account of 0 stands for a role with no account. The set is read at each call, through
        // the captured fixture.
        services->accAuto = [this](int unit) -> quint32 { return missingUnits.contains(unit) ? 0 : 1000 + unit; };
        InvoiceFormBase &f = openForm(7);
        voucher = db().insert(u"INSERT INTO MainDoc (DocDate, YearsID) VALUES ('1403/05/01', 1)"_s, {}, u"id"_s);
        f.DetailsThisWorkStuff.IDMain_4Work_OnIt = kInvoice;
        f.DetailsThisWorkStuff.IDMnDoc_4Work_OnIt = quint32(voucher);
        f.DetailsThisWorkStuff.Ts4_NewWork = true;
        named<QLineEdit>("Ed_IDACC")->setText(u"100"_s);
        named<QLineEdit>("Ed_Name")->setText(u"علوی"_s);
        named<QLineEdit>("Ed_IDWokInput")->setText(u"125"_s);
        named<QLineEdit>("Ed_IdCostCentral")->setText(u"3"_s);
        // The outer spaces are deliberate: the save is expected to trim the text both in the field
        // and in the row description.
        named<QLineEdit>("Ed_Explan")->setText(u"  بار اول  "_s);
        // These figures fix the goods amount at 98,900: 98,900 − 500 + 900 + 1,000 − 300 =
        // 100,000. Change one and the expected rows must change with it.
        f.Details4Sale.Fee_FinalForPayment = 100000;
        f.Details4Sale.Fee_AllDiscount = 500;
        f.Details4Sale.Fee4_AllTax = 900;
        f.Details4Sale.Fee_AllPluss = 1000;
        f.Details4Sale.Fee_AllMinus = 300;
        // The two lines add up to the plus total of 1,000 and the minus total of 300 set above;
        // keep them in step, or the form contradicts itself.
        f.additions().load(DataSet({u"Id_Acc"_s, u"RowDesc"_s, u"AllFeePluss"_s, u"AllFeeMinus"_s},
                                   {{qint64(300), u"حمل"_s, qint64(1000), qint64(0)},
                                    {qint64(301), u"کسر"_s, qint64(0), qint64(300)}}));
        return f;
    }

    // "code:account:debit:credit:cost" of the voucher's rows, in order.
    QStringList voucherRows()
    {
        QStringList out;
        // Ordering by id makes the order in which the rows were inserted part of what the tests
        // compare.
        const DataSet set = db().query(u"SELECT InpUnit_Code, Id_Acc, RialBed, RialBes, IdCostCentral, Id_InpUnit "
                                         "FROM RowDoc WHERE Id_Main = :m ORDER BY id"_s,
                                       {{u"m"_s, voucher}});
        for (const QVariantList &r : set.allRows()) {
            EXPECT_EQ(r[5].toLongLong(), kInvoice);
            out << u"%1:%2:%3:%4:%5"_s.arg(r[0].toLongLong()).arg(r[1].toLongLong()).arg(r[2].toLongLong())
                       .arg(r[3].toLongLong()).arg(r[4].toLongLong());
        }
        return out;
    }

    qint64 voucher = 0;
    QSet<int> missingUnits;
};

TEST_P(InvoiceFormVoucherTest, APurchaseWritesItsBalancedVoucherFromTheForm)
{
    InvoiceFormBase &f = purchase();
    ASSERT_TRUE(f.PRO_Save_RowDoc());
    // Debits 98,900 + 900 + 1,000 equal credits 100,000 + 500 + 300, both 100,800. Only the
    // party's row carries cost centre 3. Codes 712 and 713 take their accounts from units 13 and
    // 10, while the addition lines bring their own accounts.
    EXPECT_EQ(voucherRows(), (QStringList{u"7:100:0:100000:3"_s, u"7:1007:98900:0:0"_s, u"712:1013:0:500:0"_s,
                                          u"713:1010:900:0:0"_s, u"715:300:1000:0:0"_s, u"714:301:0:300:0"_s}));
    EXPECT_EQ(named<QLineEdit>("Ed_Explan")->text(), u"بار اول"_s);
    const QString desc =
        db().scalar(u"SELECT RowDesc FROM RowDoc WHERE InpUnit_Code = 7 AND Id_Acc = 1007"_s).toString();
    // Number, explanation and name are each followed by a separator, so the one at the end belongs
    // to the expected text.
    EXPECT_EQ(desc, f.CaptionItem.WorkCaption + u": 125 -بار اول -علوی -"_s);
}

TEST_P(InvoiceFormVoucherTest, AnEditReplacesTheRowsOfTheLastSave)
{
    InvoiceFormBase &f = purchase();
    ASSERT_TRUE(f.PRO_Save_RowDoc());
    f.DetailsThisWorkStuff.Ts4_NewWork = false;
    f.Details4Sale.Fee_FinalForPayment = 40000;
    // Zero totals must produce no rows, which leaves just the party and the goods; leftovers of
    // the first save would show up as extra entries.
    f.Details4Sale.Fee_AllDiscount = f.Details4Sale.Fee4_AllTax = 0;
    f.Details4Sale.Fee_AllPluss = f.Details4Sale.Fee_AllMinus = 0;
    f.additions().load(DataSet({u"Id_Acc"_s, u"RowDesc"_s, u"AllFeePluss"_s, u"AllFeeMinus"_s}, {}));
    ASSERT_TRUE(f.PRO_Save_RowDoc());
    EXPECT_EQ(voucherRows(), (QStringList{u"7:100:0:40000:3"_s, u"7:1007:40000:0:0"_s}));
}

TEST_P(InvoiceFormVoucherTest, AMissingRoleAccountFailsTheStepNamingTheRole)
{
    // Unit 13 supplies the discount account, which this purchase needs because its discount is
    // 500.
    missingUnits = {13};
    InvoiceFormBase &f = purchase();
    EXPECT_FALSE(f.PRO_Save_RowDoc());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(u"«تخفیف خرید»"_s)) << messages.first().toStdString();
    // The refusal must leave nothing behind, not even the rows whose accounts were found.
    EXPECT_TRUE(voucherRows().isEmpty());
}

TEST_P(InvoiceFormVoucherTest, SaveDoc4Work10WritesNoRows)
{
    InvoiceFormBase &f = purchase();
    f.SettingThisWorkStuff.SaveDoc4Work = 10;
    // Skipping the voucher counts as success, so the save around this step can go on.
    EXPECT_TRUE(f.PRO_Save_RowDoc());
    EXPECT_TRUE(voucherRows().isEmpty());
    EXPECT_TRUE(trace.lines.contains(u"SvFn: SaveDoc4Work = 10"_s));
}

// An edit saved with the voucher off leaves the voucher empty: the rows of
// the earlier save do not stay with their old amounts.
TEST_P(InvoiceFormVoucherTest, AnEditWithTheVoucherOffTakesTheEarlierRowsAway)
{
    InvoiceFormBase &f = purchase();
    ASSERT_TRUE(f.PRO_Save_RowDoc());
    ASSERT_FALSE(voucherRows().isEmpty());
    f.DetailsThisWorkStuff.Ts4_NewWork = false;
    f.SettingThisWorkStuff.SaveDoc4Work = 10;
    f.Details4Sale.Fee_FinalForPayment = 40000;
    EXPECT_TRUE(f.PRO_Save_RowDoc());
    EXPECT_TRUE(voucherRows().isEmpty());
    // Only the rows go; the voucher's header stays, still under the id the invoice holds.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MainDoc WHERE id = :m"_s, {{u"m"_s, voucher}}).toInt(), 1);
}

// A database that refuses a row fails the step; the save around it then
// rolls the whole invoice back.
TEST_P(InvoiceFormVoucherTest, ARefusedRowFailsTheStep)
{
    InvoiceFormBase &f = purchase();
    procedures->breaking = u"AC_ConfigRowDoc_Insert"_s;
    EXPECT_FALSE(f.PRO_Save_RowDoc());
    ASSERT_FALSE(errors.isEmpty());
    // The failure is reported under the step's own name and returned as false, not thrown to the
    // caller.
    EXPECT_TRUE(errors.last().startsWith(u"box|PRO_Save_RowDoc"_s)) << errors.last().toStdString();
}

VARDA_ON_BOTH_ENGINES(InvoiceFormVoucherTest);

} // namespace
