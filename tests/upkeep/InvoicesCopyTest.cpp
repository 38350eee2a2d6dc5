/*
 * Copies invoices with their vouchers and cheques from a source company into a target company and
 * checks row by row what arrives. A test fills the source through the helpers of co, calls copy(),
 * which hands id lists and a date to CompanyCopyRun, and reads the target back with SQL. Texts
 * shown to the user gather in co and are compared as well. A failed copy has to leave the target
 * unchanged, which is checked by comparing dumps from before and after. The last test calls the
 * procedure directly from two threads.
 */
#include "upkeep/CopyCompanies.h"

#include "database/procedures/upkeep/InvoicesCopy.h"
#include "hub/documents/DocumentServices.h"
#include "platform/data/DataSet.h"
#include "platform/data/EngineTest.h"
#include "support/QtPrinters.h"
#include "support/RefusedWrites.h"
#include "upkeep/CompanyCopyRun.h"
#include "upkeep/CompanyCopyTarget.h"

#include <QMutex>
#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The date given to the copy. The sale in the source is dated 1403/02/01, so a document that kept
// its own date would fail the DocDate checks.
const QString kDate = u"1403/02/10"_s;
// ID_Input of an invoice and InpUnit_Code of the voucher rows that belong to it. Invoice numbers
// run separately for each value. One query further down has the 6 written out, so changing this
// constant means changing that SQL too.
constexpr int kSale = 6;
constexpr int kBuy = 7;
constexpr int kReceivedCheque = 2;

class InvoicesCopyTest : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        VARDA_REQUIRE_ENGINE(GetParam());
        renew();
    }

    // Starts over with a new pair of companies. co has to be made first, because target is built
    // from co->pro() and takes its prompts and source connection from co.
    void renew()
    {
        co = std::make_unique<CopyCompanies>(GetParam());
        target = std::make_unique<CompanyCopyTarget>(co->pro());
        target->prompts = co->prompts();
        target->companyConnection = &co->sourceConnection();
    }

    // The target pointer refers into the present co, so a Services value must not be kept across
    // renew(); copy() builds a new one for each run.
    CompanyCopyRun::Services services()
    {
        CompanyCopyRun::Services s;
        s.target = &co->pro().Connection4_LocalWork;
        s.cleanUp = [this](const QString &) {
            co->pro().Connection4_LocalWork.call(u"AD_DeleteErrorAllRow4BetWeen"_s, {});
            return true;
        };
        s.dayNumber = [](const QString &date) { return DocumentServices::PRO_GetDay_4DayNumDoc(date, QString()); };
        return s;
    }

    // Builds the id list the procedure takes as text: ids 5 and 7 give "5, 7, 0 ", and no ids give
    // "0 ". The closing 0 takes up the comma after the last id and keeps the list from being
    // empty.
    static QString listOf(const QList<qint64> &ids)
    {
        QString list;
        for (qint64 id : ids)
            list += QString::number(id) + u", "_s;
        return list + u"0 "_s;
    }

    // The invoices given, with the vouchers given, into the target.
    bool copy(const QList<qint64> &invoices, const QList<qint64> &vouchers)
    {
        target->test(co->targetId(), kDate);
        CompanyCopyRun::Copy c;
        c.selectedRows = int(invoices.size());
        c.firstFailure = InvoicesCopy::failureText(0);
        c.procedure = u"AU_WorkStuffBetweenComp"_s;
        c.params.set(u"@IDMain4Insert"_s, listOf(invoices));
        c.params.set(u"@IDDoc4Insert"_s, listOf(vouchers));
        // Stays kSale even when purchases are copied. The tests that pass kBuy invoices still
        // expect kBuy in the target, so the kind of a copied invoice has to come from its own row.
        c.params.set(u"@IDInput4Last"_s, kSale);
        c.date = kDate;
        return CompanyCopyRun(*target, services()).run(c);
    }

    DataSet targetRows(const QString &sql) { return co->target().query(sql); }
    int targetCount(const QString &sql) { return co->target().scalar(sql).toInt(); }

    // A sale on its voucher, paid in part by a received cheque of that
    // voucher: the invoice's rows, the cheque's row and a row of no document.
    struct Sale
    {
        qint64 voucher = 0;
        qint64 invoice = 0;
        qint64 cheque = 0;
        qint64 chequeRow = 0;
    };
    // The figures agree with each other: the goods are 2.5 × 40000 + 1 × 3000 = 103000, carriage
    // adds 500, and account 21 is debited 103500. With the cheque of 60000 on both sides, the
    // voucher holds 163500 in debit and in credit.
    Sale sale()
    {
        Sale s;
        s.voucher = co->voucher(u"1403/02/01"_s, u"سند فروش"_s, 3);
        s.invoice = co->invoice(co->source(), kSale, s.voucher, 21, u"1403/02/01"_s);
        co->invoiceRow(co->source(), s.invoice, 501, 2.5, 40000, 120, 9);
        co->invoiceRow(co->source(), s.invoice, 502, 1, 3000);
        co->source().exec(u"INSERT INTO Detail01WorkStuff (Id_Main, Id_Acc, RowDesc, PlusFee) VALUES (:m, 41, 'حمل', 500)"_s,
                          {{u"m"_s, s.invoice}});
        s.cheque = co->chequeHeader(kReceivedCheque, s.voucher, 21);
        s.chequeRow = co->chequeRow(s.cheque, 60000, s.invoice, u"778899"_s);
        // 77 is a marker: the copy is expected to carry Id_RowDoc over as it stands, while Id_Main
        // and Id_InpUnit of the same row change to new ids.
        co->source().exec(u"UPDATE RowChekLv01 SET Id_RowDoc = 77 WHERE ID = :id"_s, {{u"id"_s, s.chequeRow}});
        co->row(s.voucher, 21, 103500, 0, u"فروش شماره 15"_s, kSale, s.invoice);
        co->row(s.voucher, 51, 0, 103000, u"فروش کالا 15"_s, kSale, s.invoice);
        co->row(s.voucher, 41, 0, 500, u"حمل 15"_s, kSale, s.invoice);
        co->row(s.voucher, 31, 60000, 0, u"چک 778899"_s, kReceivedCheque, s.cheque);
        co->row(s.voucher, 21, 0, 60000, u"چک 778899 دریافتی"_s, kReceivedCheque, s.cheque);
        return s;
    }

    std::unique_ptr<CopyCompanies> co;
    std::unique_ptr<CompanyCopyTarget> target;
};

// Follows each id across: the new voucher, invoice and cheque ids are read from the target and
// then expected in the rows that refer to them. The source is dumped before the copy and compared
// at the end, since copying must not alter it.
TEST_P(InvoicesCopyTest, AnInvoiceArrivesWithItsVoucherRowsAndChequeEachPointingAtTheNewIds)
{
    const Sale s = sale();
    const QString source = co->contents(co->source());
    ASSERT_TRUE(copy({s.invoice}, {s.voucher})) << co->messages.join(u'\n').toStdString()
                                               << co->errors.join(u'\n').toStdString();
    EXPECT_EQ(co->messages, QStringList{CompanyCopyRun::kDoneText});

    const DataSet v = targetRows(u"SELECT id, ID4_UnYr, DocDayNum, DocDate, Explanation, GroupNum, DecisiveNum, "
                                 "IdReference, Id_CreateUser, YearsID FROM MainDoc"_s);
    ASSERT_EQ(v.RecordCount(), 1);
    const qint64 voucher = v.FieldByName(u"id"_s).AsLargeInt();
    // The target had no vouchers, so its highest number counts as 0, one number is skipped and the
    // copy gets 2. The invoice's Id_WokInput is 2 for the same reason.
    EXPECT_EQ(v.FieldByName(u"ID4_UnYr"_s).AsInteger(), 2);
    EXPECT_EQ(v.FieldByName(u"DocDayNum"_s).AsInteger(), 1);
    EXPECT_EQ(v.FieldByName(u"DocDate"_s).AsString(), kDate);
    EXPECT_EQ(v.FieldByName(u"Explanation"_s).AsString(), u"سند فروش"_s);
    EXPECT_EQ(v.FieldByName(u"GroupNum"_s).AsInteger(), 3);
    EXPECT_EQ(v.FieldByName(u"DecisiveNum"_s).AsInteger(), 0);
    EXPECT_EQ(v.FieldByName(u"IdReference"_s).AsInteger(), 0);
    EXPECT_EQ(v.FieldByName(u"Id_CreateUser"_s).AsInteger(), CopyCompanies::kTargetUser);
    EXPECT_EQ(v.FieldByName(u"YearsID"_s).AsInteger(), co->targetPeriod());

    const DataSet h = targetRows(u"SELECT id, ID_Input, Id_WokInput, ID4_UnYr, DocDate, ID_Doc, Id_Acc, Tax02, "
                                 "Discount01, Explanation, DecisiveNum, IdReference, YearsID FROM MainWorkOnStuff"_s);
    ASSERT_EQ(h.RecordCount(), 1);
    const qint64 invoice = h.FieldByName(u"id"_s).AsLargeInt();
    EXPECT_EQ(h.FieldByName(u"ID_Input"_s).AsInteger(), kSale);
    EXPECT_EQ(h.FieldByName(u"Id_WokInput"_s).AsInteger(), 2);
    EXPECT_EQ(h.FieldByName(u"ID4_UnYr"_s).AsInteger(), 2);
    EXPECT_EQ(h.FieldByName(u"DocDate"_s).AsString(), kDate);
    EXPECT_EQ(h.FieldByName(u"ID_Doc"_s).AsLargeInt(), voucher);
    EXPECT_EQ(h.FieldByName(u"Id_Acc"_s).AsInteger(), 21);
    EXPECT_DOUBLE_EQ(h.FieldByName(u"Tax02"_s).AsFloat(), 9.0);
    EXPECT_EQ(h.FieldByName(u"Discount01"_s).AsInteger(), 100);
    EXPECT_EQ(h.FieldByName(u"DecisiveNum"_s).AsInteger(), 0);
    EXPECT_EQ(h.FieldByName(u"IdReference"_s).AsInteger(), 0);
    EXPECT_EQ(h.FieldByName(u"YearsID"_s).AsInteger(), co->targetPeriod());

    // The goods rows with their tax columns as in the source, the unit
    // marker gone.
    const QString rowColumns = u"Id_Stuff, ValueUnit01, Fee, Tax01, Tax02, Serial, Id_Unit01"_s;
    // Id_Main comes first here and is absent from the source query, so column c of the source lies
    // at c + 1 in the target. Both sides are ordered by id, which requires the copy to insert the
    // rows in source order.
    const DataSet rows = targetRows(u"SELECT Id_Main, "_s + rowColumns + u" FROM RowWorkOnStuff ORDER BY id"_s);
    const DataSet sourceRows = co->source().query(u"SELECT "_s + rowColumns + u" FROM RowWorkOnStuff ORDER BY id"_s);
    ASSERT_EQ(rows.RecordCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rows.allRows().at(i).at(0).toLongLong(), invoice);
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(rows.allRows().at(i).at(c + 1).toString(), sourceRows.allRows().at(i).at(c).toString())
                << "row " << i << " column " << c;
        EXPECT_EQ(rows.allRows().at(i).at(7).toInt(), 0);
    }
    const DataSet line = targetRows(u"SELECT ID, Id_Main, PlusFee FROM Detail01WorkStuff"_s);
    ASSERT_EQ(line.RecordCount(), 1);
    EXPECT_EQ(line.FieldByName(u"Id_Main"_s).AsLargeInt(), invoice);
    EXPECT_EQ(line.FieldByName(u"PlusFee"_s).AsLargeInt(), 500);

    const DataSet ch = targetRows(u"SELECT id, ID_Input, ID_Doc, PaperNum, DocDate, Ts4Print, Id_EditUser, ID4_UnYr "
                                  "FROM MainChek"_s);
    ASSERT_EQ(ch.RecordCount(), 1);
    const qint64 cheque = ch.FieldByName(u"id"_s).AsLargeInt();
    EXPECT_EQ(ch.FieldByName(u"ID_Doc"_s).AsLargeInt(), voucher);
    EXPECT_EQ(ch.FieldByName(u"PaperNum"_s).AsString(), QString());
    EXPECT_EQ(ch.FieldByName(u"DocDate"_s).AsString(), kDate);
    EXPECT_EQ(ch.FieldByName(u"Ts4Print"_s).AsInteger(), 0);
    EXPECT_EQ(ch.FieldByName(u"Id_EditUser"_s).AsInteger(), 0);
    EXPECT_EQ(ch.FieldByName(u"ID4_UnYr"_s).AsInteger(), 1);
    const DataSet cr = targetRows(u"SELECT ID, Id_Main, Id_InpUnit, Id_RowDoc, Fee, ChekNumber, DateLastWork "
                                  "FROM RowChekLv01"_s);
    ASSERT_EQ(cr.RecordCount(), 1);
    const qint64 chequeRow = cr.FieldByName(u"ID"_s).AsLargeInt();
    EXPECT_EQ(cr.FieldByName(u"Id_Main"_s).AsLargeInt(), cheque);
    EXPECT_EQ(cr.FieldByName(u"Id_InpUnit"_s).AsLargeInt(), invoice);
    EXPECT_EQ(cr.FieldByName(u"Id_RowDoc"_s).AsInteger(), 77);
    EXPECT_EQ(cr.FieldByName(u"Fee"_s).AsLargeInt(), 60000);
    EXPECT_EQ(cr.FieldByName(u"ChekNumber"_s).AsString(), u"778899"_s);
    EXPECT_EQ(cr.FieldByName(u"DateLastWork"_s).AsString(), kDate);

    // Each voucher row names the copy of its document; digits are gone.
    const DataSet vr = targetRows(u"SELECT Id_Main, Id_Acc, RowDesc, RialBed, RialBes, InpUnit_Code, Id_InpUnit, "
                                  "Id_InpUnitMain, Id_CreateUser, ID_EditUser FROM RowDoc ORDER BY id"_s);
    ASSERT_EQ(vr.RecordCount(), 5);
    // The digits go but the spaces round them stay: "چک 778899 دریافتی" becomes "چک  دریافتی" with
    // two spaces, and the first row keeps the space at its end. The last two rows must name the
    // cheque's new id, not the invoice's.
    const QList<QVariantList> expected{
        {voucher, 21, u"فروش شماره "_s, 103500, 0, kSale, invoice, invoice},
        {voucher, 51, u"فروش کالا "_s, 0, 103000, kSale, invoice, invoice},
        {voucher, 41, u"حمل "_s, 0, 500, kSale, invoice, invoice},
        {voucher, 31, u"چک "_s, 60000, 0, kReceivedCheque, cheque, cheque},
        {voucher, 21, u"چک  دریافتی"_s, 0, 60000, kReceivedCheque, cheque, cheque}};
    for (int i = 0; i < 5; ++i) {
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(vr.allRows().at(i).at(c).toString(), expected.at(i).at(c).toString())
                << "row " << i << " column " << c;
        EXPECT_EQ(vr.allRows().at(i).at(8).toInt(), 1);
        EXPECT_EQ(vr.allRows().at(i).at(9).toInt(), 0);
    }
    Q_UNUSED(chequeRow);
    EXPECT_EQ(targetCount(u"SELECT SUM(RialBed) - SUM(RialBes) FROM RowDoc"_s), 0);
    EXPECT_EQ(co->contents(co->source()), source);
}

// Two invoices share one voucher in the source, and the whole copy is turned down rather than one
// of them being copied. TS4CanDoWorking has to be true after a refusal too.
TEST_P(InvoicesCopyTest, TwoInvoicesOfOneVoucherAreRefusedAndTheTargetStaysAsItWas)
{
    const qint64 voucher = co->voucher(kDate, u"سند"_s);
    const qint64 a = co->invoice(co->source(), kSale, voucher, 21, kDate);
    const qint64 b = co->invoice(co->source(), kSale, voucher, 22, kDate);
    co->invoiceRow(co->source(), a, 501, 1, 100);
    co->invoiceRow(co->source(), b, 501, 1, 100);
    const QString before = co->contents(co->target());
    EXPECT_FALSE(copy({a, b}, {voucher}));
    EXPECT_EQ(co->messages, QStringList{u"Err09_ خطا در جابجایی سند ها"_s});
    EXPECT_EQ(co->contents(co->target()), before);
    EXPECT_TRUE(target->TS4CanDoWorking);
}

// A voucher id of 0 stands for none. The list becomes "0, 0 ", no voucher is made, and ID_Doc of
// the copied invoice is 0.
TEST_P(InvoicesCopyTest, AnInvoiceWithoutAVoucherArrivesWithoutOneAndWhole)
{
    const qint64 invoice = co->invoice(co->source(), kBuy, 0, 22, kDate);
    co->invoiceRow(co->source(), invoice, 501, 4, 2500, 0, 9);
    ASSERT_TRUE(copy({invoice}, {0}));
    EXPECT_EQ(targetCount(u"SELECT COUNT(*) FROM MainDoc"_s), 0);
    const DataSet h = targetRows(u"SELECT id, ID_Doc, ID_Input FROM MainWorkOnStuff"_s);
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.FieldByName(u"ID_Doc"_s).AsLargeInt(), 0);
    EXPECT_EQ(h.FieldByName(u"ID_Input"_s).AsInteger(), kBuy);
    EXPECT_EQ(targetCount(u"SELECT COUNT(*) FROM RowWorkOnStuff WHERE Id_Main = "_s
                          + QString::number(h.FieldByName(u"id"_s).AsLargeInt())),
              1);
}

// The target's numbers of each kind go on after its highest, one skipped
// before the first copy; vouchers likewise.
TEST_P(InvoicesCopyTest, NumbersContinueAfterTheTargetsHighestOfTheKindWithOneSkipped)
{
    // Five sales bring the target's highest number to 5. The copied sales then get 7 and 8, while
    // the purchase, the first of its kind, gets 0 + 2 = 2.
    for (int i = 0; i < 5; ++i)
        co->invoice(co->target(), kSale, 0, 21, kDate);
    const qint64 s1 = co->invoice(co->source(), kSale, 0, 21, kDate);
    const qint64 s2 = co->invoice(co->source(), kSale, 0, 21, kDate);
    const qint64 b1 = co->invoice(co->source(), kBuy, 0, 22, kDate);
    ASSERT_TRUE(copy({s1, s2, b1}, {}));
    // The five invoices made in the target hold ids 1 to 5, so this leaves the copies, in the
    // order they were passed.
    const DataSet h = targetRows(u"SELECT ID_Input, Id_WokInput FROM MainWorkOnStuff WHERE id > 5 ORDER BY id"_s);
    ASSERT_EQ(h.RecordCount(), 3);
    const QList<std::pair<int, int>> expected{{kSale, 7}, {kSale, 8}, {kBuy, 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(h.allRows().at(i).at(0).toInt(), expected.at(i).first);
        EXPECT_EQ(h.allRows().at(i).at(1).toInt(), expected.at(i).second);
    }
    // The next copy of the same kind: the highest plus 2 again.
    ASSERT_TRUE(copy({s1}, {}));
    // The highest sale was 8, so this copy gets 10. Copying s1 a second time is allowed and makes
    // another invoice.
    EXPECT_EQ(targetCount(u"SELECT MAX(Id_WokInput) FROM MainWorkOnStuff WHERE ID_Input = 6"_s), 10);
}

// A purchase copied into the target moves the target's stock of its goods,
// as its save there would.
TEST_P(InvoicesCopyTest, ACopiedPurchaseMovesTheTargetsStock)
{
    for (Database *db : {&co->source(), &co->target()})
        db->exec(u"INSERT INTO MainStuff (id, name, shakhes) VALUES (501, 'چای', 41)"_s);
    const qint64 invoice = co->invoice(co->source(), kBuy, 0, 22, kDate);
    co->invoiceRow(co->source(), invoice, 501, 4, 2500);
    ASSERT_TRUE(copy({invoice}, {}));
    const DataSet stock = targetRows(u"SELECT NowStoreUnit01, AvgFee FROM DetailStuff4Variable WHERE Id_Stuff = 501 "
                                     "AND YearsID = "_s + QString::number(co->targetPeriod()));
    ASSERT_EQ(stock.RecordCount(), 1);
    // The one movement is 4 units at 2500, so the stock is 4 and the average price is the purchase
    // price itself.
    EXPECT_DOUBLE_EQ(stock.FieldByName(u"NowStoreUnit01"_s).AsFloat(), 4.0);
    EXPECT_DOUBLE_EQ(stock.FieldByName(u"AvgFee"_s).AsFloat(), 2500.0);
}

// A failure at each step: the step's text, the target exactly as it was.
TEST_P(InvoicesCopyTest, AFailureAtAnyStepLeavesTheTargetAsItWas)
{
    // Each table is paired with the step whose text must appear when writing to it is refused.
    // Tables can share a step: DocNumber and MainDoc both give 1, RowWorkOnStuff and
    // Detail01WorkStuff both give 6.
    const QList<std::pair<QString, int>> cases{
        {u"DocNumber"_s, 1},   {u"MainDoc"_s, 1},     {u"MainWorkOnStuff"_s, 5}, {u"RowWorkOnStuff"_s, 6},
        {u"Detail01WorkStuff"_s, 6}, {u"MainChek"_s, 9}, {u"RowChekLv01"_s, 10}, {u"RowDoc"_s, 2},
        {u"DetailStuff4Variable"_s, 13}};
    for (const auto &[table, step] : cases) {
        SCOPED_TRACE(table.toStdString());
        renew();
        for (Database *db : {&co->source(), &co->target()})
            db->exec(u"INSERT INTO MainStuff (id, name, shakhes) VALUES (501, 'چای', 41)"_s);
        const Sale s = sale();
        // The same copy first goes through, which shows that the later failure comes from the
        // refusal. It also means that the dump taken below holds a full set of copied rows, so a
        // rollback that removed too much would be noticed.
        ASSERT_TRUE(copy({s.invoice}, {s.voucher}));
        refuseWritesTo(co->target(), table);
        const QString before = co->contents(co->target());
        co->messages.clear();
        co->errors.clear();
        EXPECT_FALSE(copy({s.invoice}, {s.voucher}));
        EXPECT_EQ(co->messages, QStringList{InvoicesCopy::failureText(step)});
        EXPECT_EQ(co->errors.size(), 1);
        EXPECT_TRUE(target->TS4CanDoWorking);
        EXPECT_EQ(co->contents(co->target()), before);
    }
}

// Two workstations copy into one target at once: both land, every voucher
// and invoice with a number of its own.
TEST_P(InvoicesCopyTest, TwoCopiesAtOnceBothLandWithDistinctNumbers)
{
    if (GetParam() != u"postgres"_s)
        GTEST_SKIP() << "one writer at a time on an embedded file";
    const Sale s = sale();
    const ConnectionSettings settings = co->target().settings();
    const QString source = CompanyTestServer::catalog(co->sourceId());
    QStringList failures;
    QMutex lock;
    // Both threads run this one lambda on shared locals. Each opens a connection of its own, so
    // the two compete in the database as two workstations would.
    auto work = [&] {
        Database db(settings);
        try {
            db.open();
            for (int i = 0; i < 4; ++i) {
                co->registry().call(db, u"AU_WorkStuffBetweenComp"_s,
                                    {{u"@DB4First"_s, source}, {u"@IDMain4Insert"_s, listOf({s.invoice})},
                                     {u"@IDDoc4Insert"_s, listOf({s.voucher})}, {u"@IDInput4Last"_s, kSale},
                                     {u"@DayNum4Last"_s, 41}, {u"@DocDate4Last"_s, kDate},
                                     {u"@IDCreateUser4Last"_s, CopyCompanies::kTargetUser},
                                     {u"@YearsID4Last"_s, co->targetPeriod()}});
            }
        } catch (const std::exception &e) {
            // An exception that left the thread function would end the program, so it is turned
            // into text; the lock is there because both threads may append.
            QMutexLocker hold(&lock);
            failures << QString::fromUtf8(e.what());
        }
    };
    std::unique_ptr<QThread> a(QThread::create(work));
    std::unique_ptr<QThread> b(QThread::create(work));
    a->start();
    b->start();
    // Both waits must come before failures is read without the lock and before the locals captured
    // by reference go out of scope.
    a->wait();
    b->wait();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    // Two threads with four copies each make 8 vouchers and 8 invoices. Fewer distinct values
    // would mean a repeated number or a lost copy. Each voucher has 5 rows, hence 40.
    EXPECT_EQ(targetCount(u"SELECT COUNT(DISTINCT ID4_UnYr) FROM MainDoc"_s), 8);
    EXPECT_EQ(targetCount(u"SELECT COUNT(DISTINCT Id_WokInput) FROM MainWorkOnStuff"_s), 8);
    EXPECT_EQ(targetCount(u"SELECT COUNT(*) FROM RowDoc"_s), 40);
}

INSTANTIATE_TEST_SUITE_P(Engines, InvoicesCopyTest, ::testing::Values(u"sqlite"_s, u"postgres"_s));

} // namespace
