/*
 * Exercises the invoice list procedure and its variant for detail accounts: filters by kind, date,
 * party and marketer, the computed amounts, and the extra columns the tax list reads. SetUp saves
 * five invoices, then has one cancelled and one refused by the tax system through the same
 * procedures the tests rely on. Each test describes its question in an Ask, list() maps it to the
 * parameters of the chosen procedure, and at() and column() read the answer.
 */
#include "database/vocabulary/AccountCodes.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "database/vouchers/VoucherToolsFixture.h"
#include "platform/data/DbError.h"
#include "support/SavedInvoice.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A small company of invoices worked by hand, in the first period:
//
//   no.  kind        date        party     marketer  goods             payable
//   1    sale 6      1403/02/01  آرش      مینا      2 × 1,000 + 9%     2,180
//   1    purchase 7  1403/02/15  تامین     -         3 × 100              300
//   2    sale 6      1403/03/01  بهار      -         1 × 500              500
//   1    return 15   1403/04/01  آرش      -         1 × 1,000          1,000
//   3    sale 6      1403/08/01  بهار      -         1 × 70                70
//
// The tax list cancelled sale 1 (a cancelling invoice of kind 666 dated
// 1403/03/05) and the tax system refused sale 2.
class InvoiceListTest : public VoucherToolsFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        // The accounts and invoices below need the books and the connection of the base fixture,
        // so nothing is created once it has skipped or failed.
        if (IsSkipped() || HasFailure())
            return;
        arash = books->account(u"آرش"_s, VoucherBooks::kPermanent, 101);
        bahar = books->account(u"بهار"_s, VoucherBooks::kPermanent, 102);
        supplier = books->account(u"تامین"_s, VoucherBooks::kPermanent, 103);
        mina = books->account(u"مینا"_s, VoucherBooks::kPermanent, 104);
        // Only this party gets national details; the tax list test reads them back from the row of
        // its sale.
        call(u"AA_CreateEdit_DetailAcc"_s, {{u"@IdAcc_In"_s, arash},
                                            {u"@AccStatusType_In"_s, 1},
                                            {u"@MelliCode_In"_s, u"0012345678"_s},
                                            {u"@PostCode_In"_s, u"1234567890"_s},
                                            {u"@WorkID"_s, AccountCodes::kDetailWork}});
        // The spaces around the number are deliberate: the tax list is expected to return it
        // without them.
        db().exec(u"INSERT INTO Employer (Name, EconomyID) VALUES ('شرکت', ' 14000000001 ')"_s);
        // The tax is a percentage: 2 × 1,000 = 2,000, 9% of that is 180, payable 2,180. This is
        // also the only invoice with a marketer.
        sale1 = invoice(6, u"1403/02/01"_s, arash, 2, 1000, 9, mina);
        invoice(7, u"1403/02/15"_s, supplier, 3, 100);
        sale2 = invoice(6, u"1403/03/01"_s, bahar, 1, 500);
        invoice(15, u"1403/04/01"_s, arash, 1, 1000);
        invoice(6, u"1403/08/01"_s, bahar, 1, 70);
        // Given the id of the sale, this work code adds a separate invoice of kind 666 and returns
        // its id. The sale itself stays in the list, so the tax list shows both.
        cancelling = call(u"AA_CreateEdit_MainWork_OnStuff"_s, {{u"@ID_In"_s, sale1},
                                                               {u"@DocDate_In"_s, u"1403/03/05"_s},
                                                               {u"@YearsID_In"_s, years},
                                                               {u"@Id_Work"_s, 666666}})
                         .Expr1();
        // No status is passed, only the texts of the refusal; the tax list must nevertheless
        // report the sale with status 2.
        call(u"AU_TaxMovadin2MainWorkStuff"_s, {{u"@IdMain"_s, sale2},
                                                {u"@TaxId_IN"_s, u"A1B2C30000000000000013"_s},
                                                {u"@ReferenceNumber_In"_s, u"ref-2"_s},
                                                {u"@TaxResult_In"_s, u"کد اقتصادی نادرست"_s},
                                                {u"@TaxShortResult_In"_s, u"خطا-1"_s}});
    }

    qint64 invoice(int kind, const QString &date, qint64 party, double quantity, double fee, double tax = 0,
                   qint64 marketer = 0)
    {
        // Filled by position, so the arguments have to follow the order of SavedInvoice's members.
        return SavedInvoice{kind, date, party, quantity, fee, tax, marketer}.save(*connection, years);
    }

    // The tests name only the members they change. Designated initialisers must follow the order
    // of declaration, so moving a member here can stop them compiling. The default range ends on
    // 1403/06/31 and so leaves out the sale of 1403/08/01.
    struct Ask
    {
        QString kinds = u"6,"_s;
        QString parties, marketers;
        QString from = u"1403/01/01"_s, to = u"1403/06/31"_s;
        int period = 0;   // 0: the fixture's
        QString procedure = u"AV_ReportMainWorkStuff"_s;
    };

    DataSet list(const Ask &a)
    {
        // The variant whose name ends in "New" takes detail accounts, and its party and marketer
        // parameters have other names. The choice hangs on the procedure's name alone, so another
        // procedure with that ending would be called with these names too.
        const bool detail = a.procedure.endsWith(u"New"_s);
        return call(a.procedure, {{u"@IdMain"_s, 0},
                                  {detail ? u"@IdTafsili_In"_s : u"@IdAcc_In"_s, a.parties},
                                  {u"@DocDate01"_s, a.from},
                                  {u"@DocDate02"_s, a.to},
                                  {u"@WorkDate01"_s, QString()},
                                  {u"@WorkDate02"_s, QString()},
                                  {detail ? u"@IDTafsiliSaller_In"_s : u"@IDSaller"_s, a.marketers},
                                  {u"@Ts4Print_In"_s, 0},
                                  {u"@IdStatus_In"_s, 0},
                                  {u"@IDInput_Str"_s, a.kinds},
                                  {u"@YearsID_In"_s, a.period ? a.period : years}});
    }

    // Both lookups need a valid index, which is why the tests that call this directly assert the
    // record count first.
    static QVariant at(const DataSet &set, int row, const QString &field)
    {
        return set.allRows().at(row).at(set.fieldIndex(field));
    }

    // Joins one column over all rows, so a single comparison checks values, count and order. An
    // empty set gives an empty string.
    static QString column(const DataSet &set, const QString &field)
    {
        QStringList out;
        for (int i = 0; i < set.RecordCount(); ++i)
            out << at(set, i, field).toString();
        return out.join(u',');
    }

    qint64 arash = 0, bahar = 0, supplier = 0, mina = 0;
    qint64 sale1 = 0, sale2 = 0, cancelling = 0;
};

// The listed kinds in the range, in date order, each with its figures from
// its rows as the invoice arithmetic makes them.
TEST_P(InvoiceListTest, TheListedKindsInTheRangeWithTheirFigures)
{
    const DataSet sales = list({});
    ASSERT_EQ(sales.RecordCount(), 2);
    EXPECT_EQ(column(sales, u"NameAcc"_s), u"آرش,بهار"_s);
    EXPECT_EQ(column(sales, u"FeePure"_s), u"2180,500"_s);
    EXPECT_EQ(at(sales, 0, u"SumFeeTrueRow"_s).toLongLong(), 2000);
    EXPECT_EQ(at(sales, 0, u"SumFeeTax"_s).toLongLong(), 180);
    EXPECT_EQ(at(sales, 0, u"SumFeeDisCount"_s).toLongLong(), 0);
    EXPECT_EQ(at(sales, 0, u"NameSaller"_s).toString(), u"مینا"_s);
    EXPECT_EQ(at(sales, 0, u"WorkName"_s).toString(), u"فروش"_s);
    // The kinds may be listed in any order, with or without spaces after the commas. The rows
    // still come by date: 2,180, 300, 500, 1,000 although 7 is named before 6. No invoice of kind
    // 16 exists here, and that is no error.
    for (const auto &[kinds, expected] : {std::pair{u"7,6,16,15,"_s, u"2180,300,500,1000"_s},
                                          std::pair{u"7,"_s, u"300"_s}, std::pair{u"15, 16, "_s, u"1000"_s}})
        EXPECT_EQ(column(list({.kinds = kinds}), u"FeePure"_s), expected) << kinds.toStdString();
    // Moving the end date past 1403/08/01 brings in the third sale, 70.
    EXPECT_EQ(column(list({.to = u"1403/12/29"_s}), u"FeePure"_s), u"2180,500,70"_s);
}

// A counterparty or marketer list of a multiple selection ("id, id, ")
// narrows the list to them.
TEST_P(InvoiceListTest, ChosenCounterpartiesAndMarketersNarrowTheList)
{
    const QString both = QString::number(arash) + u", "_s + QString::number(bahar) + u", "_s;
    // A single id without a trailing comma is accepted as well. Both of this party's invoices come
    // back, the sale and the return.
    EXPECT_EQ(column(list({.kinds = u"6,15,"_s, .parties = QString::number(arash)}), u"FeePure"_s), u"2180,1000"_s);
    EXPECT_EQ(column(list({.kinds = u"6,15,"_s, .parties = both}), u"FeePure"_s), u"2180,500,1000"_s);
    EXPECT_EQ(column(list({.marketers = QString::number(mina) + u", "_s}), u"FeePure"_s), u"2180"_s);
    // The supplier has only a purchase, while the default kinds ask for sales, so the filters
    // apply together and nothing is left.
    EXPECT_EQ(list({.parties = QString::number(supplier)}).RecordCount(), 0);
}

// A list that is no list of ids fails the call as a database error would.
TEST_P(InvoiceListTest, MalformedListsFailTheCall)
{
    // One text is sent as the kinds and the other as the parties, so each parameter is shown to be
    // checked on its own. Both begin with a proper number, so a valid start is not enough.
    EXPECT_THROW(list({.kinds = u"6) OR (1=1"_s}), DbError);
    EXPECT_THROW(list({.parties = u"1; DROP TABLE MainAcc"_s}), DbError);
}

// The tax list asks with the period id plus 10000 for the sales and the
// cancelling invoices: the cancelled sale carries the cancelling invoice's
// number, the refused one what the tax system said, and every row the
// seller's tax id and the counterparty's national details.
TEST_P(InvoiceListTest, TheTaxListCarriesWhatTheTaxActionsRead)
{
    // The 10,000 is added to the period id, so the same parameter carries both the period and the
    // request for the tax columns. The cancelling invoice, dated 1403/03/05, comes after both
    // sales.
    const DataSet set = list({.kinds = u"6,666, 6661, "_s, .period = years + 10000});
    ASSERT_EQ(set.RecordCount(), 3);
    EXPECT_EQ(column(set, u"ID_Input"_s), u"6,6,666"_s);
    EXPECT_EQ(at(set, 0, u"TaxReferenceStatus"_s).toInt(), 666);
    EXPECT_EQ(at(set, 0, u"StrTaxReferenceStatus"_s).toString(), u"ابطال شده"_s);
    // The procedure assigned this number itself, so it is read from the table. Requiring it to be
    // above 0 keeps the next check from passing on two zeros.
    const qint64 number =
        db().scalar(u"SELECT Id_WokInput FROM MainWorkOnStuff WHERE id = :id"_s, {{u"id"_s, cancelling}}).toLongLong();
    EXPECT_GT(number, 0);
    EXPECT_EQ(at(set, 0, u"CancelId_WokInput"_s).toLongLong(), number);
    EXPECT_EQ(at(set, 0, u"MelliCode"_s).toString(), u"0012345678"_s);
    EXPECT_EQ(at(set, 0, u"PostCode"_s).toString(), u"1234567890"_s);
    EXPECT_EQ(at(set, 0, u"AccStatusType"_s).toInt(), 1);
    EXPECT_EQ(at(set, 0, u"SalerMelliCode"_s).toString(), u"14000000001"_s);
    // The refused sale has status 2, where the cancelled one above has 666.
    EXPECT_EQ(at(set, 1, u"TaxReferenceStatus"_s).toInt(), 2);
    EXPECT_EQ(at(set, 1, u"TaxId"_s).toString(), u"A1B2C30000000000000013"_s);
    EXPECT_EQ(at(set, 1, u"TaxReferenceNumber"_s).toString(), u"ref-2"_s);
    EXPECT_EQ(at(set, 1, u"TaxShortResult"_s).toString(), u"خطا-1"_s);
    EXPECT_EQ(at(set, 1, u"TaxResult"_s).toString(), u"کد اقتصادی نادرست"_s);
    EXPECT_EQ(at(set, 2, u"WorkName"_s).toString(), u"ابطالی"_s);
    // No party was passed when the sale was cancelled; the cancelling invoice shows the sale's
    // own.
    EXPECT_EQ(at(set, 2, u"NameAcc"_s).toString(), u"آرش"_s);
}

// With floating detail accounts the parties are detail accounts: the list
// narrows by them and shows their names and national details.
TEST_P(InvoiceListTest, DetailAccountsStandForThePartiesInTheirMode)
{
    // The procedure returns the new detail account's id, and the assertion below stops the test if
    // none was created.
    const qint64 detail = call(u"AA_CreateEdit_MainTafsili"_s, {{u"@Name4_In"_s, u"دیبا"_s},
                                                                {u"@Code4_In"_s, 5001},
                                                                {u"@Lv4_In"_s, 1},
                                                                {u"@Sub4_In"_s, 1},
                                                                {u"@MelliCode_In"_s, u"0098765432"_s},
                                                                {u"@AccStatusType_In"_s, 2},
                                                                {u"@VisableRow4_In"_s, 1},
                                                                {u"@Work_ID"_s, AnalysisTreeCodes::kCreate}})
                              .Expr1();
    ASSERT_GT(detail, 0);
    // Only this sale is tied to the detail account, and it keeps its ordinary party. The name and
    // national code expected below therefore prove that the detail account is the one being read.
    db().exec(u"UPDATE MainWorkOnStuff SET IDTafsili = :t WHERE id = :id"_s, {{u"t"_s, detail}, {u"id"_s, sale2}});
    const DataSet set = list({.parties = QString::number(detail) + u", "_s, .procedure = u"AV_ReportMainWorkStuffNew"_s});
    ASSERT_EQ(set.RecordCount(), 1);
    EXPECT_EQ(at(set, 0, u"NameAcc"_s).toString(), u"دیبا"_s);
    EXPECT_EQ(at(set, 0, u"MelliCode"_s).toString(), u"0098765432"_s);
    EXPECT_EQ(at(set, 0, u"AccStatusType"_s).toInt(), 2);
    EXPECT_EQ(at(set, 0, u"IdTafsili"_s).toLongLong(), detail);
}

VARDA_ON_BOTH_ENGINES(InvoiceListTest);

} // namespace
