/*
 * Tests changing the price of rows in open pre-invoices, first through OpenDocumentRepricing and
 * the stored procedure, then through the form that drives them. SetUp stores five documents with
 * six rows; a test applies a price to chosen rows and compares the totals held in memory with the
 * stored rows, the document header, the extra lines and the voucher. The form tests reuse these
 * documents and replace rights, prompts, printing and account editing with recorders, so that each
 * refusal or action can be read back. Every case runs against a database, and the amounts are
 * traced to the last unit.
 */
#include "hub/HubDatabaseTest.h"

#include "hub/accounts/AccountPrompts.h"
#include "hub/users/RightsSource.h"
#include "invoices/repricing/OpenDocumentRepricing.h"
#include "invoices/repricing/TForm_UpdateFeePerWorkStuff.h"
#include "invoices/repricing/WorkStuffPriceList.h"
#include "platform/data/DataSet.h"
#include "platform/money/AmountOutOfRange.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/ModalDriver.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

// Rights held per column and right number.
struct TableRights : RightsSource
{
    QSet<QString> held;   // "column:right"
    // The table number is ignored; a right counts as held only if the exact "column:right" text is
    // in the set, and an empty set refuses everything.
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &column, quint16 right) override
    {
        return held.contains(column + u":"_s + QString::number(right)) ? 1 : 0;
    }
};

// Answers every question with the preset answer and keeps the message texts only, so no box opens
// and a test can count what was asked and told.
struct RecordedPrompts : AccountPrompts
{
    bool answer = true;
    QStringList asked;
    QStringList told;
    bool ask(const QString &text, const QString &, const QString &, const QString &, int, bool) override
    {
        asked << text;
        return answer;
    }
    void tell(const QString &text, const QString &, const QString &, int) override { told << text; }
};

// Two open sale pre-invoices of one customer and goods item, a sale invoice
// with the same goods, a purchase pre-invoice and a sale pre-invoice whose
// quantity no price can be multiplied by within 64 bits. The first
// pre-invoice carries a 10 % discount, 9 % tax and an addition of 100.
class OpenDocumentRepricingTest : public HubDatabaseTest
{
protected:
    static constexpr int kYears = 4, kCustomer = 21, kMarketer = 31, kGoods = 7, kOtherGoods = 8;

    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The tests store AccAuto and SettingWorkStuff rows for user 1 and name the same user as a
        // document's creator. These numbers have to stay equal, or the settings would belong to
        // somebody else.
        pro().DetailsApp.UserID = 1;
        pro().DetailsApp.YearsID = kYears;
        // The insertion order matters: fees() reads the prices by ascending id, so the expected
        // lists name them as rowA to rowF. A document or row added in between would shift every
        // list.
        pre1 = document(62, kCustomer, kMarketer, u"1403/02/10"_s, 10, 9);
        rowA = row(pre1, kGoods, 3, 1000);
        rowB = row(pre1, kOtherGoods, 2, 1000);
        db().exec(u"INSERT INTO Detail01WorkStuff (Id_Main, Id_Acc, PlusFee) VALUES (:m, 900, 100)"_s, {{u"m"_s, pre1}});
        pre2 = document(62, 22, 0, u"1403/03/01"_s, 0, 0);
        rowC = row(pre2, kGoods, 1, 500);
        invoice = document(6, kCustomer, kMarketer, u"1403/02/11"_s, 0, 0);
        rowD = row(invoice, kGoods, 1, 700);
        purchase = document(72, kCustomer, 0, u"1403/02/12"_s, 0, 0);
        rowE = row(purchase, kGoods, 1, 800);
        huge = document(62, kCustomer, 0, u"1403/02/13"_s, 0, 0);
        // At price 1 the row's amount, 1e15, still fits into 64 bits. At the 2,000,000,000 used
        // further down it would be 2e24, far above the limit of about 9.2e18.
        rowF = row(huge, kGoods, 1e15, 1);
    }

    // Discount and tax are percents and go into the Discount02 and Tax02 columns. A discount given
    // as an amount has to be set afterwards with an UPDATE on Discount01. A marketer of 0 means
    // none.
    qint64 document(int kind, int account, int marketer, const QString &date, double discount, double tax)
    {
        return db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_Acc, IDSaller, DocDate, YearsID, Discount02, "
                           "Tax02) VALUES (:k, :a, :s, :d, :y, :dc, :t)"_s,
                           {{u"k"_s, kind}, {u"a"_s, account}, {u"s"_s, marketer}, {u"d"_s, date}, {u"y"_s, kYears},
                            {u"dc"_s, discount}, {u"t"_s, tax}},
                           u"id"_s);
    }

    // Sets only goods, quantity and price; row discounts, store and marketer's percent are added
    // by the tests that need them.
    qint64 row(qint64 main, int goods, double qty, qint64 fee)
    {
        return db().insert(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES (:m, :s, :q, :f)"_s,
                           {{u"m"_s, main}, {u"s"_s, goods}, {u"q"_s, qty}, {u"f"_s, fee}}, u"id"_s);
    }

    // Reads the rows of all documents, not just the repriced ones, so a comparison also shows that
    // the other rows were left alone.
    QList<qint64> fees()
    {
        QList<qint64> out;
        DataSet set = db().query(u"SELECT Fee FROM RowWorkOnStuff ORDER BY id"_s);
        for (set.First(); !set.Eof(); set.Next())
            out << set.value(u"Fee"_s).toLongLong();
        return out;
    }

    // Calls the stored procedure directly, past the checks and totals of OpenDocumentRepricing, so
    // that its own choice of rows can be tested.
    qint64 expr1(qint64 fee, const QString &ids, qint64 work)
    {
        DataSet set = env().connection().call(u"AU_UpdateFeeWorkStuff"_s,
                                              {{u"@Fee4UpDate"_s, fee}, {u"@IDInput_Str"_s, ids}, {u"@IDWork"_s, work}});
        set.First();
        return set.value(u"Expr1"_s).toLongLong();
    }

    // Keeps the order in which the list delivers the rows, so the expected lists check the sorting
    // as well.
    QList<qint64> listed(const WorkStuffPriceList::Filter &filter)
    {
        QList<qint64> out;
        DataSet set = WorkStuffPriceList::read(env().connection(), filter);
        for (set.First(); !set.Eof(); set.Next())
            out << set.value(u"id"_s).toLongLong();
        return out;
    }

    // The plain mode's automatic account of each unit for the user: 1000 + unit.
    void bindAccounts(const QList<int> &units)
    {
        for (int unit : units)
            db().exec(u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (1, :n, :a, 11)"_s,
                      {{u"n"_s, unit}, {u"a"_s, 1000 + unit}});
    }

    // Creates a voucher with status 21 and no rows and ties the document to it through ID_Doc.
    // Whatever a test later finds in RowDoc under this voucher was therefore written by the
    // repricing.
    qint64 waitingVoucher(qint64 document)
    {
        const qint64 voucher = db().insert(
            u"INSERT INTO MainDoc (DocDate, YearsID, Ts4StatusDoc) VALUES ('1403/02/10', :y, 21)"_s,
            {{u"y"_s, kYears}}, u"id"_s);
        db().exec(u"UPDATE MainWorkOnStuff SET ID_Doc = :v, Id_CreateUser = 1 WHERE id = :m"_s,
                  {{u"v"_s, voucher}, {u"m"_s, document}});
        return voucher;
    }

    qint64 pre1 = 0, pre2 = 0, invoice = 0, purchase = 0, huge = 0;
    qint64 rowA = 0, rowB = 0, rowC = 0, rowD = 0, rowE = 0, rowF = 0;
};

TEST_P(OpenDocumentRepricingTest, PriceReachesOnlyListedRowsOfPreInvoicesAndOrders)
{
    // Far past 4,000 characters: ids of rows that do not exist come first.
    QList<qint64> many;
    // 900 ids of seven digits make at least 6,300 characters before the real ids begin. A list cut
    // off at 4,000 would lose exactly the ids at its end that should change.
    for (qint64 id = 1000001; id <= 1000900; ++id)
        many << id;
    const QString ids = OpenDocumentRepricing::idList(many + QList<qint64>{rowA, rowC, rowD, rowE});
    ASSERT_GT(ids.size(), 4000);
    // With work 1 the procedure answers 0 and leaves every price as it was; the same ids with
    // 88654 do change rows.
    EXPECT_EQ(expr1(1250, ids, 1), 0);
    EXPECT_EQ(fees(), (QList<qint64>{1000, 1000, 500, 700, 800, 1}));
    // The tail after the ids is not a number and must not be run as a statement: all six prices
    // can still be read afterwards. rowB and rowF keep theirs because they are not in the list.
    EXPECT_EQ(expr1(1250, ids + u"x'; DELETE FROM RowWorkOnStuff; --"_s, 88654), 22);
    // The saved sale invoice keeps its price.
    EXPECT_EQ(fees(), (QList<qint64>{1250, 1000, 1250, 700, 1250, 1}));
}

TEST_P(OpenDocumentRepricingTest, ListNarrowsByKindDatesGoodsAccountAndMarketer)
{
    struct Case
    {
        const char *what;
        WorkStuffPriceList::Filter filter;
        QList<qint64> rows;
    };
    // After the two dates a filter holds goods, account, marketer, kind and fiscal period, where 0
    // for one of the first three means no restriction. The rows come by document date, not by id:
    // rowF of 1403/02/13 stands before rowC of 1403/03/01 although it was inserted later.
    const Case cases[] = {
        {"every sale pre-invoice row", {u"1403/01/01"_s, u"1403/12/29"_s, 0, 0, 0, 62, kYears},
         {rowA, rowB, rowF, rowC}},
        {"purchase pre-invoices", {u"1403/01/01"_s, u"1403/12/29"_s, 0, 0, 0, 72, kYears}, {rowE}},
        {"dates", {u"1403/02/11"_s, u"1403/12/29"_s, 0, 0, 0, 62, kYears}, {rowF, rowC}},
        {"goods", {u"1403/01/01"_s, u"1403/12/29"_s, kOtherGoods, 0, 0, 62, kYears}, {rowB}},
        {"counterparty", {u"1403/01/01"_s, u"1403/12/29"_s, 0, 22, 0, 62, kYears}, {rowC}},
        {"marketer", {u"1403/01/01"_s, u"1403/12/29"_s, 0, 0, kMarketer, 62, kYears}, {rowA, rowB}},
        {"another fiscal period", {u"1403/01/01"_s, u"1403/12/29"_s, 0, 0, 0, 62, kYears + 1}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(listed(c.filter), c.rows) << c.what;
}

TEST_P(OpenDocumentRepricingTest, ChangedDocumentIsWorkedOutToTheRial)
{
    // The cast is unchecked and relies on the test environment's connection being a
    // CompanyConnection.
    OpenDocumentRepricing repricing(*static_cast<CompanyConnection *>(&env().connection()), kYears);
    // pre1 is passed once for each of its rows, yet it is worked out once; the size checked next
    // would otherwise be 2.
    ASSERT_TRUE(repricing.apply(1250, {rowA, rowB}, {pre1, pre1}));
    ASSERT_EQ(repricing.documents().size(), 1);
    const TDetails4ThisWorkSale &t = repricing.documents().first().totals;
    // 5 × 1250 = 6250, less 10 % (625), plus 9 % of 5625 (506.25, truncated),
    // plus the addition of 100.
    EXPECT_EQ(t.Fee_Grid, 6250);
    EXPECT_EQ(t.Fee_AllDiscount, 625);
    EXPECT_EQ(t.Fee4_AllTax, 506);
    EXPECT_EQ(t.Fee_FinalForPayment, 6231);
    EXPECT_EQ(fees(), (QList<qint64>{1250, 1250, 500, 700, 800, 1}));
}

// A price lowered below a row's discounts leaves no discount above its
// row's amount: the arithmetic resets the unit discount, as it resets a
// whole-row discount above the row's price; the row keeps that, and the
// payable, the stored row and a second working-out agree. At 400 a unit,
// 600 off a unit goes; 30 % and 200 off a unit together (320) stay, 40 %
// and 300 (460) lose the 300.
TEST_P(OpenDocumentRepricingTest, APriceBelowTheRowsDiscountsResetsTheUnitDiscount)
{
    struct Case
    {
        double percent;
        qint64 perUnit;
        qint64 perUnitAfter;
        qint64 payable;
    };
    // The payables for two units at 400: without the 600 it is 2 × 400 = 800; with 30 % and 200 it
    // is 2 × (400 − 320) = 160; with 40 % alone it is 2 × (400 − 160) = 480.
    for (const Case &c : {Case{0, 600, 0, 800}, Case{30, 200, 200, 160}, Case{40, 300, 0, 480}}) {
        SCOPED_TRACE(c.perUnit);
        const qint64 pre = document(62, 5001, 0, u"1403/02/10"_s, 0, 0);
        const qint64 r = row(pre, 11, 2, 1000);
        // At the old price of 1000 each of these discounts still fits: 600, 300 + 200 and 400 +
        // 300. Only the new price makes two of them too large.
        db().exec(u"UPDATE RowWorkOnStuff SET Discount01 = :u, Discount02 = :p WHERE id = :r"_s,
                  {{u"u"_s, c.perUnit}, {u"p"_s, c.percent}, {u"r"_s, r}});
        OpenDocumentRepricing repricing(*static_cast<CompanyConnection *>(&env().connection()), kYears);
        ASSERT_TRUE(repricing.apply(400, {r}, {pre}));
        EXPECT_EQ(repricing.documents().first().totals.Fee_FinalForPayment, c.payable);
        EXPECT_EQ(db().scalar(u"SELECT Discount01 FROM RowWorkOnStuff WHERE id = :r"_s, {{u"r"_s, r}}).toLongLong(),
                  c.perUnitAfter);
        EXPECT_EQ(db().scalar(u"SELECT FeePayable FROM MainWorkOnStuff WHERE id = :p"_s, {{u"p"_s, pre}}).toLongLong(),
                  c.payable);
        // Works from what apply() stored. Had the row kept its old discount while only the total
        // was corrected, this second result would differ.
        EXPECT_EQ(repricing.recompute(pre).totals.Fee_FinalForPayment, c.payable);
    }
}

// An invoice discount the new prices cannot carry is dropped on the header
// too, as the form's save drops it: the payable, the stored header and a
// second working-out agree, a later higher price does not bring the discount
// back, and the header keeps its other columns. 2 × 1,000 at 400 a unit
// leaves 800: 1,500 off goes, 500 off stays; a percent above 99 counts as
// none and is stored as none, 25 % stays.
TEST_P(OpenDocumentRepricingTest, AnInvoiceDiscountTheNewPricesCannotCarryIsDroppedOnTheHeader)
{
    struct Case
    {
        qint64 amount;
        double percent;
        qint64 amountAfter;
        double percentAfter;
        qint64 payable;
        qint64 payableAtThousand;
    };
    // At 400 a unit the goods come to 800, at 1000 to 2000. The discount of 500 leaves 300 and
    // then 1500; 25 % leaves 600 and then 1500; the two dropped discounts leave the full amount
    // both times.
    for (const Case &c : {Case{1500, 0, 0, 0, 800, 2000}, Case{500, 0, 500, 0, 300, 1500},
                          Case{0, 120, 0, 0, 800, 2000}, Case{0, 25, 0, 25, 600, 1500}}) {
        SCOPED_TRACE((QString::number(c.amount) + u" "_s + QString::number(c.percent)).toStdString());
        const qint64 pre = document(62, 5001, 0, u"1403/02/10"_s, c.percent, 0);
        // document() takes only the percent, so the discount as an amount is written to the header
        // separately.
        db().exec(u"UPDATE MainWorkOnStuff SET Discount01 = :a WHERE id = :p"_s, {{u"a"_s, c.amount}, {u"p"_s, pre}});
        const qint64 r = row(pre, 11, 2, 1000);
        OpenDocumentRepricing repricing(*static_cast<CompanyConnection *>(&env().connection()), kYears);
        ASSERT_TRUE(repricing.apply(400, {r}, {pre}));
        EXPECT_EQ(repricing.documents().first().totals.Fee_FinalForPayment, c.payable);
        const DataSet head = db().query(
            u"SELECT Discount01, Discount02, FeePayable, Id_Acc, DocDate FROM MainWorkOnStuff WHERE id = :p"_s,
            {{u"p"_s, pre}});
        EXPECT_EQ(head.value(u"Discount01"_s).toLongLong(), c.amountAfter);
        EXPECT_EQ(head.value(u"Discount02"_s).toDouble(), c.percentAfter);
        EXPECT_EQ(head.value(u"FeePayable"_s).toLongLong(), c.payable);
        EXPECT_EQ(head.value(u"Id_Acc"_s).toLongLong(), 5001);
        EXPECT_EQ(head.value(u"DocDate"_s).toString(), u"1403/02/10"_s);
        EXPECT_EQ(repricing.recompute(pre).totals.Fee_FinalForPayment, c.payable);
        // The dropped 1,500 would fit into 2,000 again. A payable of 2,000 rather than 500 proves
        // that the stored header lost it, and not just the first calculation.
        ASSERT_TRUE(repricing.apply(1000, {r}, {pre}));
        EXPECT_EQ(repricing.documents().first().totals.Fee_FinalForPayment, c.payableAtThousand);
    }
}

// A document's waiting voucher (status 21) is written again from its new
// rows, balanced, with the counterparty owing the new amount payable; a
// second change leaves one set of rows, and a document without a voucher
// gets none.
TEST_P(OpenDocumentRepricingTest, WaitingVoucherFollowsTheNewPrices)
{
    const qint64 voucher = waitingVoucher(pre1);
    bindAccounts({62, 61, 12, 9});
    // Sums debit and credit over the voucher rows a document produced. COALESCE turns the NULL
    // that SUM gives for no rows into 0, which pre2 without a voucher relies on.
    const auto sides = [this](qint64 document, const QString &where) {
        return db().query(u"SELECT COUNT(*) AS n, COALESCE(SUM(RialBed), 0) AS bed, COALESCE(SUM(RialBes), 0) AS bes "
                          "FROM RowDoc WHERE Id_InpUnit = :m AND "_s + where,
                          {{u"m"_s, document}});
    };
    OpenDocumentRepricing repricing(*static_cast<CompanyConnection *>(&env().connection()), kYears);
    // The second round runs on the same voucher. If the rows of the first were left in place, the
    // customer would owe both payables together, 6231 + 6476, instead of the second alone.
    for (qint64 fee : {1250, 1300}) {
        ASSERT_TRUE(repricing.apply(fee, {rowA, rowB, rowC}, {pre1, pre2}));
        const qint64 payable = repricing.documents().first().totals.Fee_FinalForPayment;
        const DataSet all = sides(pre1, u"Id_Main = %1"_s.arg(voucher));
        EXPECT_EQ(all.value(u"bed"_s).toLongLong(), all.value(u"bes"_s).toLongLong()) << fee;
        EXPECT_EQ(sides(pre1, u"Id_Acc = %1"_s.arg(kCustomer)).value(u"bed"_s).toLongLong(), payable) << fee;
        EXPECT_EQ(sides(pre2, u"1 = 1"_s).value(u"n"_s).toInt(), 0);
    }
    // 5 × 1300 = 6500, less 10 % (650), plus 9 % of 5850 (526), plus 100.
    EXPECT_EQ(repricing.documents().first().totals.Fee_FinalForPayment, 6476);
}

// The rebuilt voucher is the one the plain form's save posts: the plain
// addition line, the rounding line made again on the new payable and stored,
// the store the rows name by its key, the marketer's share of the gross
// amount where the user shows the marketer column.
TEST_P(OpenDocumentRepricingTest, RebuiltVoucherPostsWhatThePlainFormPosts)
{
    const qint64 voucher = waitingVoucher(pre1);
    // Unit 632 receives account 1632, on which the rounding line is expected below, and unit 61
    // receives 1061 for the marketer's share.
    bindAccounts({62, 61, 12, 9, 632});
    db().exec(u"INSERT INTO Store (KeyNum, name, IDAcc4DisCountSale) VALUES (3, 'فروشگاه', 7777)"_s);
    // The value is the store's KeyNum, not its row id; the discount account 7777 is found only if
    // the lookup goes by that key.
    db().exec(u"UPDATE RowWorkOnStuff SET IDStore = 3 WHERE Id_Main = :m"_s, {{u"m"_s, pre1}});
    // The 50 comes off the whole row, not off each unit: 3 × 1250 = 3750 becomes 3700. The
    // marketer's 10 % is still taken from 3750, which makes 375.
    db().exec(u"UPDATE RowWorkOnStuff SET DisCount03 = 50, SellerCent = 10 WHERE id = :r"_s, {{u"r"_s, rowA}});
    db().exec(u"INSERT INTO SettingWorkStuff (IdUser, ID_Input, ShowSellerRow, Fee4Round, SaveDoc4Work) "
              "VALUES (1, 62, 11, 2, 11)"_s);
    OpenDocumentRepricing repricing(*static_cast<CompanyConnection *>(&env().connection()), kYears);
    ASSERT_TRUE(repricing.apply(1250, {rowA, rowB}, {pre1}));
    // 3,700 + 2,500 less 10 % (620) plus 9 % of 5,580 (502) plus 100 is
    // 6,182, rounded down to hundreds by a deduction of 82.
    EXPECT_EQ(repricing.documents().first().totals.Fee_FinalForPayment, 6100);
    // The count is compared along with the sums, so an amount split over two rows, or a leftover
    // row, is noticed too.
    const auto posted = [&](const QString &where) {
        const DataSet set = db().query(u"SELECT COUNT(*) AS n, COALESCE(SUM(RialBed), 0) AS bed, "
                                         "COALESCE(SUM(RialBes), 0) AS bes FROM RowDoc WHERE Id_Main = :v AND "_s + where,
                                       {{u"v"_s, voucher}});
        return std::make_tuple(set.value(u"n"_s).toInt(), set.value(u"bed"_s).toLongLong(),
                               set.value(u"bes"_s).toLongLong());
    };
    struct Case
    {
        const char *what;
        QString where;
        std::tuple<int, qint64, qint64> rows;   // count, debit, credit
    };
    // The 670 on the store's discount account is the row discount of 50 and the invoice discount
    // of 620 posted as one row.
    const Case cases[] = {
        {"the customer owes the rounded payable", u"Id_Acc = %1"_s.arg(kCustomer), {1, 6100, 0}},
        {"the addition line", u"Id_Acc = 900 AND InpUnit_Code = 615"_s, {1, 0, 100}},
        {"the rounding line", u"Id_Acc = 1632 AND InpUnit_Code = 614"_s, {1, 82, 0}},
        {"the row and invoice discounts on the discount account of the rows' store",
         u"Id_Acc = 7777 AND InpUnit_Code = 612"_s, {1, 670, 0}},
        {"10 % of the gross 3,750 to the marketer", u"Id_Acc = 1061 AND InpUnit_Code = 611"_s, {1, 375, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(posted(c.where), c.rows) << c.what;
    const DataSet lines = db().query(u"SELECT Id_Acc, MinusFee FROM Detail01WorkStuff WHERE Id_Main = :m ORDER BY ID"_s,
                                     {{u"m"_s, pre1}});
    // Ordered by ID, the addition line from SetUp comes first and the rounding line made by the
    // repricing second. The columns are read by position, 0 for the account and 1 for the
    // deduction.
    ASSERT_EQ(lines.RecordCount(), 2);
    EXPECT_EQ(lines.allRows().at(1).at(0).toLongLong(), 1632);
    EXPECT_EQ(lines.allRows().at(1).at(1).toLongLong(), 82);
    // Repriced again, the old rounding line gives way to the new one.
    ASSERT_TRUE(repricing.apply(1300, {rowA, rowB}, {pre1}));
    // Still two lines: the addition of 100 stays, and the earlier rounding line is replaced rather
    // than joined by another.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Detail01WorkStuff WHERE Id_Main = :m"_s, {{u"m"_s, pre1}}).toInt(), 2);
    EXPECT_EQ(std::get<0>(posted(u"Id_Acc = 1632"_s)), 1);
}

// A pre-invoice whose only line is the rounding line an earlier save made
// (545 rounded down to 500) is repriced to 1,234: the old line goes, and
// the new one rounds the new payable alone, so that the stored payable, the
// stored line and the voucher's rows are one set of figures.
TEST_P(OpenDocumentRepricingTest, RoundingLineAloneIsMadeAgainOnTheNewPayableOnly)
{
    const qint64 voucher = waitingVoucher(pre2);
    bindAccounts({62, 12, 9, 632});
    db().exec(u"INSERT INTO SettingWorkStuff (IdUser, ID_Input, Fee4Round, SaveDoc4Work) VALUES (1, 62, 2, 11)"_s);
    // The line sits on account 1632, the one bound to unit 632, as a line from an earlier save
    // would.
    db().exec(u"INSERT INTO Detail01WorkStuff (Id_Main, Id_Acc, MinusFee) VALUES (:m, 1632, 45)"_s, {{u"m"_s, pre2}});
    OpenDocumentRepricing repricing(*static_cast<CompanyConnection *>(&env().connection()), kYears);
    // 1234 is rounded down to 1200 by a deduction of 34. If the old 45 were still taken off first,
    // the base would be 1189 and the result 1100.
    ASSERT_TRUE(repricing.apply(1234, {rowC}, {pre2}));
    EXPECT_EQ(repricing.documents().first().totals.Fee_FinalForPayment, 1200);
    const DataSet lines =
        db().query(u"SELECT Id_Acc, MinusFee FROM Detail01WorkStuff WHERE Id_Main = :m"_s, {{u"m"_s, pre2}});
    ASSERT_EQ(lines.RecordCount(), 1);
    EXPECT_EQ(lines.allRows().first().at(1).toLongLong(), 34);
    EXPECT_EQ(db().scalar(u"SELECT FeePayable FROM MainWorkOnStuff WHERE id = :m"_s, {{u"m"_s, pre2}}).toLongLong(),
              1200);
    const DataSet sides = db().query(u"SELECT SUM(RialBed), SUM(RialBes) FROM RowDoc WHERE Id_Main = :v"_s,
                                     {{u"v"_s, voucher}});
    // Both sides come to the unrounded 1234; on the debit side that is the payable of 1200 and the
    // rounding of 34.
    EXPECT_EQ(sides.allRows().first().at(0).toLongLong(), 1234);
    EXPECT_EQ(sides.allRows().first().at(1).toLongLong(), 1234);
}

// The marketer's share follows the company's mode: of the gross amount in
// the plain mode, of the row total in the detail mode.
TEST_P(OpenDocumentRepricingTest, MarketerShareFollowsTheCompanysMode)
{
    db().exec(u"UPDATE RowWorkOnStuff SET Fee = 1250, DisCount03 = 50, SellerCent = 10 WHERE id = :r"_s, {{u"r"_s, rowA}});
    db().exec(u"UPDATE MainWorkOnStuff SET Id_CreateUser = 1 WHERE id = :m"_s, {{u"m"_s, pre1}});
    db().exec(u"INSERT INTO SettingWorkStuff (IdUser, ID_Input, ShowSellerRow) VALUES (1, 62, 11)"_s);
    // The mode is fixed when the object is built, so each pass creates its own. 10 % of 3 × 1250 =
    // 3750 is 375; after the row discount of 50 the base is 3700 and the share 370.
    for (const auto &[detailMode, share] : {std::pair{false, qint64(375)}, std::pair{true, qint64(370)}}) {
        OpenDocumentRepricing repricing(*static_cast<CompanyConnection *>(&env().connection()), kYears, detailMode);
        EXPECT_EQ(repricing.recompute(pre1).totals.Fee_SallerCent, share) << detailMode;
    }
}

TEST_P(OpenDocumentRepricingTest, DocumentThatCannotTakeThePriceLeavesEveryRowAsItWas)
{
    OpenDocumentRepricing repricing(*static_cast<CompanyConnection *>(&env().connection()), kYears);
    // pre1 alone could take this price, since 3 × 2,000,000,000 fits easily. The failure of the
    // second document has to undo the first as well, and no half-finished result may remain in
    // documents().
    EXPECT_THROW(repricing.apply(2000000000, {rowA, rowF}, {pre1, huge}), AmountOutOfRange);
    EXPECT_EQ(fees(), (QList<qint64>{1000, 1000, 500, 700, 800, 1}));
    EXPECT_TRUE(repricing.documents().isEmpty());
}

// The form over the same documents, the user holding the rights the case
// names.
class UpdateFeeFormTest : public OpenDocumentRepricingTest
{
protected:
    // Builds a new form over the fixture's recorders and replaces the one from an earlier call, so
    // a test can go through several sets of rights. The dates span the year 1403, which takes in
    // every document of SetUp; a test that narrows the list does so afterwards.
    void open(const QSet<QString> &held)
    {
        rights.held = held;
        RepricingFormServices s;
        s.env = &env();
        s.rights = &rights;
        s.prompts = &prompts;
        s.printDocument = [this](qint64 idMain, int kind) { printed << qMakePair(idMain, kind); };
        s.editAccount = [this](qint64 account) { editedAccounts << account; };
        form = std::make_unique<TForm_UpdateFeePerWorkStuff>(std::move(s));
        form->show();
        edit("MaskDate01")->setText(u"1403/01/01"_s);
        edit("MaskDate02")->setText(u"1403/12/29"_s);
    }

    // Finds a control by object name and type and gives null if either does not match. The tests
    // use the result unchecked, so renaming a control in the form means renaming it here.
    QLineEdit *edit(const char *name) { return form->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    template <typename T = QPushButton>
    T *control(const char *name) { return form->findChild<T *>(QString::fromLatin1(name)); }
    DBGridEh *grid() { return control<DBGridEh>("DBGridEh_Main"); }
    // A table that has not been opened counts as an empty list, which lets the tests ask before
    // anything was shown.
    int listedRows() { return grid()->table()->Active() ? grid()->table()->RecordCount() : 0; }

    void setPrice(const QString &text)
    {
        grid()->dataModel()->tickAll();
        edit("Ed_FeeNew")->setText(text);
        control("Bit_UpdateFee")->click();
    }

    // The form holds pointers to rights and prompts, and its callbacks write into the two lists.
    // Members are destroyed in reverse order, so the form has to stay declared last.
    TableRights rights;
    RecordedPrompts prompts;
    QList<QPair<qint64, int>> printed;
    QList<qint64> editedAccounts;
    std::unique_ptr<TForm_UpdateFeePerWorkStuff> form;
};

// Right 4 on this column allows listing sale pre-invoices, right 2 changing their prices.
const QSet<QString> kReportAndEdit{u"StrPreSaleStuff:4"_s, u"StrPreSaleStuff:2"_s};

TEST_P(UpdateFeeFormTest, MissingFilterChoicesAreNamedAndNothingIsListed)
{
    open(kReportAndEdit);
    struct Case
    {
        const char *option;
        QString message;
    };
    const Case cases[] = {{"Rb_StuffOne", u"کالا را مشخص نمایید"_s},
                          {"Rb_AccOne", u"حساب را مشخص نمایید"_s},
                          {"Rb_SallerOne", u"بازاریاب را مشخص نمایید"_s}};
    for (const Case &c : cases) {
        // Messages of the previous case are removed, so the comparison sees only the one this
        // option causes.
        prompts.told.clear();
        control<QRadioButton>(c.option)->setChecked(true);
        control("Bit_Show")->click();
        EXPECT_EQ(prompts.told, QStringList{c.message}) << c.option;
        EXPECT_EQ(listedRows(), 0);
        EXPECT_EQ(form->loadedKind(), 0);
        // Puts the filter back to "all"; otherwise the next case would still lack the previous
        // choice and could be told about that instead. The names are compared as std::string
        // because comparing two char pointers would compare addresses.
        control<QRadioButton>(c.option == std::string("Rb_StuffOne")   ? "Rb_StuffAll"
                              : c.option == std::string("Rb_AccOne") ? "Rb_AccAll"
                                                                     : "Rb_SallerAll")
            ->click();
    }
}

TEST_P(UpdateFeeFormTest, ListingNeedsTheKindsReportRight)
{
    open({u"StrPreSaleStuff:4"_s});
    control("Bit_Show")->click();
    // The four rows of kind 62: rowA, rowB, rowF and rowC.
    EXPECT_EQ(listedRows(), 4);
    EXPECT_EQ(form->loadedKind(), 62);
    // Switching to a kind the user may not list empties the grid and resets the loaded kind,
    // without a message.
    control<QRadioButton>("Rb_OrderSale")->click();
    EXPECT_EQ(listedRows(), 0);
    EXPECT_EQ(form->loadedKind(), 0);
    EXPECT_TRUE(prompts.told.isEmpty());
}

TEST_P(UpdateFeeFormTest, PriceChangeNeedsAPriceTheEditRightAndAYes)
{
    struct Case
    {
        const char *what;
        QSet<QString> held;
        QString price;
        bool answer;
        qint64 feeOfFirstRow;
    };
    // Each case lacks exactly one condition and has the others, so the unchanged price can be put
    // down to that one. As none of them changes a price, the cases can share one database.
    const Case cases[] = {
        {"a price past 2,147,483,647 counts as 0", kReportAndEdit, u"2147483648"_s, true, 1000},
        {"no edit right", {u"StrPreSaleStuff:4"_s}, u"1250"_s, true, 1000},
        {"answered no", kReportAndEdit, u"1250"_s, false, 1000},
    };
    for (const Case &c : cases) {
        open(c.held);
        prompts.answer = c.answer;
        control("Bit_Show")->click();
        // Index 0 in the list is rowA, which is also the first entry of fees().
        grid()->dataModel()->setTicked(0, true);
        edit("Ed_FeeNew")->setText(c.price);
        control("Bit_UpdateFee")->click();
        EXPECT_EQ(fees().first(), c.feeOfFirstRow) << c.what;
    }
}

TEST_P(UpdateFeeFormTest, ChangedRowsAreListedAgainWithTheirNewPriceAndTotal)
{
    open(kReportAndEdit);
    control("Bit_Show")->click();
    grid()->dataModel()->setTicked(0, true);
    grid()->dataModel()->setTicked(1, true);
    edit("Ed_FeeNew")->setText(u"1250"_s);
    control("Bit_UpdateFee")->click();
    ASSERT_EQ(prompts.asked.size(), 1);
    // The question names the number of ticked rows, so the user confirms the extent of the change.
    EXPECT_TRUE(prompts.asked.first().contains(u"  2  ردیف"_s));
    EXPECT_EQ(fees(), (QList<qint64>{1250, 1250, 500, 700, 800, 1}));
    MemoryTable &rows = *grid()->table();
    // setRecNo counts from 1, while setTicked above counts from 0; both mean rowA here. Its total
    // is 3 × 1250 = 3750, without the 10 % discount on the invoice.
    rows.setRecNo(1);
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"Fee"_s)), 1250);
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"FinalFeeRow"_s)), 3750);
    EXPECT_EQ(edit("Ed_FeeNew")->text(), u"1,250"_s);
}

TEST_P(UpdateFeeFormTest, PrintTitleNamesTheKindDatesAndFilters)
{
    open(kReportAndEdit);
    control<QRadioButton>("Rb_StuffOne")->setChecked(true);
    // Id and name are written straight into the fields, with no goods lookup in between. The title
    // takes the name from its field, and the filters left at "all" get their own wording.
    edit("Ed_IdStuff")->setText(QString::number(kOtherGoods));
    edit("Ed_NameStuff")->setText(u"پیچ"_s);
    control("Bit_Show")->click();
    const QStringList lines = form->listTitle().split(u'\r');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[0].endsWith(u" از فاکتور  :   - پیش فاکتور فروش"_s));
    EXPECT_EQ(lines[2], u" از تاریخ 1403/01/01 تا 1403/12/29"_s);
    EXPECT_EQ(lines[3], u"از کالا به نام   :  پیچ"_s);
    EXPECT_EQ(lines[4], u"با همه طرف حساب ها"_s);
    EXPECT_EQ(lines[5], u"با همه بازاریاب ها"_s);
    // Declared before the writer, so the directory is still there when the writer is destroyed.
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(u"list.pdf"_s));
    EXPECT_EQ(form->printListTo(&writer), 1);
}

// The spreadsheet read back by an independent reader.
TEST_P(UpdateFeeFormTest, ExportReadBack)
{
    open(kReportAndEdit);
    control("Bit_Show")->click();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"rows.xlsx"_s);
    // The chooser takes the place of the file dialog and returns the path in the temporary
    // directory.
    form->setExportChooser([&](const QString &, const QString &, const QString &) { return path; });
    // Has to be in place before exportList(): the box opened there is modal, and the call would
    // wait until somebody closed it.
    ModalDriver written([](QDialog *box) { box->reject(); });
    ASSERT_EQ(form->exportList(), path);
    QProcess python;
    // Prints the sheet names and, as one flat list, the filled cells of the first sheet.
    // ensure_ascii is off so that the Persian text arrives as UTF-8. It needs openpyxl; without it
    // the exit code is not 0 and the test shows Python's error text.
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s, u"import json,sys,openpyxl\nwb=openpyxl.load_workbook(sys.argv[1])\n"
                           "ws=wb.worksheets[0]\nprint(json.dumps({'sheets':wb.sheetnames,"
                           "'values':[c.value for r in ws.iter_rows() for c in r if c.value is not None]},"
                           "ensure_ascii=False))"_s,
                  path});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject book = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(book.value(u"sheets"_s).toArray().first().toString(), u"PerRowWorkStuff"_s);
    const QVariantList values = book.value(u"values"_s).toArray().toVariantList();
    EXPECT_TRUE(values.contains(3000)) << QJsonDocument(book).toJson().toStdString();   // 3 × 1000
    bool dates = false;
    // The dates are part of a longer cell text, so each value is searched for them instead of
    // compared whole.
    for (const QVariant &v : values)
        dates = dates || v.toString().contains(u"تاریخ : 1403/01/01 تا 1403/12/29"_s);
    EXPECT_TRUE(dates);
}

// F10, its menu item and a double click print the current row's document;
// the account item edits the row's counterparty; an empty list does neither.
TEST_P(UpdateFeeFormTest, CurrentRowPrintsItsDocumentAndEditsItsAccount)
{
    open(kReportAndEdit);
    // Nothing has been listed yet, so there is no current row and neither action may reach its
    // callback.
    QTest::keyClick(form.get(), Qt::Key_F10);
    control<QMenu>("PopupMenu_Grid")->findChild<QAction *>(u"N_EditAcc"_s)->trigger();
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_TRUE(editedAccounts.isEmpty());

    control("Bit_Show")->click();
    MemoryTable &rows = *grid()->table();
    rows.setRecNo(2);
    // The expected document is read from the grid's own row before anything is triggered, so the
    // test does not depend on which document comes second.
    const QPair<qint64, int> document{MemoryTable::wholeNumberOf(rows.value(u"IdMain"_s)),
                                      int(MemoryTable::wholeNumberOf(rows.value(u"ID_Input"_s)))};
    QTest::keyClick(form.get(), Qt::Key_F10);
    control<QMenu>("PopupMenu_Grid")->findChild<QAction *>(u"N_PrintWork"_s)->trigger();
    // The signal is emitted directly, which spares working out a mouse position over the row. With
    // the key and the menu item it makes three equal entries.
    emit grid()->doubleClicked(grid()->currentIndex());
    EXPECT_EQ(printed, (QList<QPair<qint64, int>>(3, document)));
    EXPECT_EQ(document.second, 62);
    control<QMenu>("PopupMenu_Grid")->findChild<QAction *>(u"N_EditAcc"_s)->trigger();
    EXPECT_EQ(editedAccounts, QList<qint64>{MemoryTable::wholeNumberOf(rows.value(u"Id_Acc"_s))});
    // Rules out that the comparison above matched two zeros.
    EXPECT_GT(editedAccounts.value(0), 0);
}

// TEST_P cases run only when their suite is instantiated. The derived fixture inherits the data
// and helpers but not the base suite's tests, so each suite needs its own line.
VARDA_ON_BOTH_ENGINES(OpenDocumentRepricingTest);
VARDA_ON_BOTH_ENGINES(UpdateFeeFormTest);

} // namespace
