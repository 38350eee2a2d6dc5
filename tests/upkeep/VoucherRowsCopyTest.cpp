/*
 * Tests copying selected voucher rows from one company into a new voucher of another, on both an
 * embedded and a server database. The fixture builds a pair of companies and a copy target;
 * testTarget() checks the target and looks up its period and user, and copy() then runs the copy
 * with parameters like those a form would give. Results are read directly from the target's
 * tables, and refused or failed copies are judged by comparing the target's whole contents before
 * and after. The concurrency test goes around the run and calls the procedure itself from two
 * threads.
 */
#include "upkeep/CopyCompanies.h"

#include "database/procedures/upkeep/VoucherRowsCopy.h"
#include "hub/documents/DocumentServices.h"
#include "platform/data/DataSet.h"
#include "platform/data/EngineTest.h"
#include "support/QtPrinters.h"
#include "support/RefusedWrites.h"
#include "upkeep/CompanyCopyRun.h"
#include "upkeep/CompanyCopyTarget.h"

#include <QComboBox>
#include <QMutex>
#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Lies inside the target's period, 1403/01/01 to 1403/12/30, so a test of the target with it finds
// that period.
const QString kDate = u"1403/02/10"_s;

// The parameter names the database engine, so the tests run once for each engine in the
// instantiation at the end.
class VoucherRowsCopyTest : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        VARDA_REQUIRE_ENGINE(GetParam());
        co = std::make_unique<CopyCompanies>(GetParam());
        target = std::make_unique<CompanyCopyTarget>(co->pro());
        target->prompts = co->prompts();
        target->companyConnection = &co->sourceConnection();
    }

    // Has to come before copy(): a target that has not been tested is refused with
    // kNotConnectedText.
    void testTarget(const QString &date = kDate) { target->test(co->targetId(), date); }

    CompanyCopyRun::Services services()
    {
        CompanyCopyRun::Services s;
        s.target = &co->pro().Connection4_LocalWork;
        // Notes the database name and then calls the real clean-up procedure on the working
        // connection, so a test can check both that the clean-up ran and what it removed.
        s.cleanUp = [this](const QString &database) {
            cleanedUp << database;
            co->pro().Connection4_LocalWork.call(u"AD_DeleteErrorAllRow4BetWeen"_s, {});
            return true;
        };
        s.dayNumber = [](const QString &date) { return DocumentServices::PRO_GetDay_4DayNumDoc(date, QString()); };
        return s;
    }

    // The rows given, of the voucher of the last of them, into the target.
    bool copy(const QList<qint64> &rows, qint64 lastVoucher, const QString &date = kDate)
    {
        // Builds the request as a form would. Rows 5 and 6 give the list "5, 6, 0 ": the closing 0
        // completes it after the last comma and keeps it valid with no row at all.
        CompanyCopyRun::Copy c;
        c.selectedRows = int(rows.size());
        c.firstFailure = u"Er01_خطا در جابجایی سند ها -- 1 -- "_s;
        c.procedure = u"AU_DocBetweenComp"_s;
        QString list;
        for (qint64 id : rows)
            list += QString::number(id) + u", "_s;
        c.params.set(u"@IDMn4First"_s, lastVoucher);
        c.params.set(u"@IDRowDoc4Insert"_s, list + u"0 "_s);
        c.date = date;
        return CompanyCopyRun(*target, services()).run(c);
    }

    DataSet targetRows(const QString &sql) { return co->target().query(sql); }

    std::unique_ptr<CopyCompanies> co;
    // Declared after co and so destroyed first, since it was built on the state records that co
    // owns.
    std::unique_ptr<CompanyCopyTarget> target;
    QStringList cleanedUp;
};

TEST_P(VoucherRowsCopyTest, TheTestFindsTheTargetsCompanyPeriodAndFirstUser)
{
    testTarget();
    EXPECT_TRUE(target->tested());
    EXPECT_EQ(target->companyName, u"شرکت دوم"_s);
    EXPECT_EQ(target->YearsIDUse2DB, co->targetPeriod());
    EXPECT_EQ(target->periodText, u"دوره %1 -از  1403/01/01  تا  1403/12/30"_s.arg(co->targetPeriod()));
    EXPECT_EQ(target->UserIDUser2DB, CopyCompanies::kTargetUser);
    EXPECT_EQ(target->userName, u"کاربر 7"_s);

    // A date outside every period of the target finds no period.
    testTarget(u"1404/02/10"_s);
    // The connection itself is still good, but without a period the target does not count as
    // tested; tested() asks for more than TS4ConnectDB.
    EXPECT_TRUE(target->TS4ConnectDB);
    EXPECT_EQ(target->YearsIDUse2DB, 0);
    EXPECT_FALSE(target->tested());
}

TEST_P(VoucherRowsCopyTest, ATargetWithTwoCompanyRowsNeverPasses)
{
    // The target already holds its own company row, so this second one makes it ambiguous which
    // company it is, and even the connection flag stays false.
    co->target().exec(u"INSERT INTO Employer (Name) VALUES ('دیگر')"_s);
    testTarget();
    EXPECT_FALSE(target->TS4ConnectDB);
    EXPECT_FALSE(target->tested());
}

TEST_P(VoucherRowsCopyTest, TheCompanyListLeavesOutTheCurrentCompany)
{
    QComboBox combo;
    target->fillCompanies(&combo);
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    EXPECT_TRUE(items.contains(co->targetId())) << items.join(u',').toStdString();
    EXPECT_FALSE(items.contains(co->sourceId()));
    // Filling the list must not leave a company preselected; the user has to choose one.
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_P(VoucherRowsCopyTest, RowsOfSeveralVouchersBecomeOneVoucherWithTheLastHeader)
{
    const qint64 first = co->voucher(kDate, u"سند اول"_s);
    // The second voucher differs from the first in its explanation and its group number 4, so the
    // header checks below show which of the two was taken.
    const qint64 second = co->voucher(kDate, u"سند دوم"_s, 4);
    const qint64 r1 = co->row(first, 11, 5000, 0, u"پرداخت 123 بابت ۴۵ a1b"_s, 6, 90);
    const qint64 r2 = co->row(second, 12, 0, 3000, u"  بابت 2 بار "_s);
    const qint64 r3 = co->row(second, 13, 0, 2000, u"9"_s);
    // Belongs to the voucher whose header is used but is not in the selection. It must stay
    // behind, which leaves three rows in the target against four in the source.
    co->row(second, 14, 1, 0, u"not chosen"_s);
    testTarget();
    ASSERT_TRUE(copy({r1, r2, r3}, second));
    EXPECT_EQ(co->messages, QStringList{CompanyCopyRun::kDoneText});
    EXPECT_EQ(cleanedUp.size(), 1);
    EXPECT_TRUE(target->TS4CanDoWorking);

    const DataSet h = targetRows(u"SELECT id, ID4_UnYr, DecisiveNum, IdReference, DayNum, DocDayNum, DocDate, "
                                 "Explanation, GroupNum, Id_CreateUser, Ts4StatusDoc, YearsID FROM MainDoc"_s);
    ASSERT_EQ(h.RecordCount(), 1);
    // The new voucher's id goes into the expected rows, which proves that rows from both source
    // vouchers hang on this one header.
    const qint64 id = h.FieldByName(u"id"_s).AsLargeInt();
    EXPECT_EQ(h.FieldByName(u"ID4_UnYr"_s).AsInteger(), 2);   // an empty period: 2
    EXPECT_EQ(h.FieldByName(u"DecisiveNum"_s).AsInteger(), 0);
    EXPECT_EQ(h.FieldByName(u"IdReference"_s).AsInteger(), 0);
    // Compared with the same function that services() passes as dayNumber, so the check follows
    // its rule without repeating it.
    EXPECT_EQ(h.FieldByName(u"DayNum"_s).AsInteger(), DocumentServices::PRO_GetDay_4DayNumDoc(kDate, QString()));
    EXPECT_EQ(h.FieldByName(u"DocDayNum"_s).AsInteger(), 1);
    EXPECT_EQ(h.FieldByName(u"DocDate"_s).AsString(), kDate);
    EXPECT_EQ(h.FieldByName(u"Explanation"_s).AsString(), u"سند دوم"_s);
    EXPECT_EQ(h.FieldByName(u"GroupNum"_s).AsInteger(), 4);
    EXPECT_EQ(h.FieldByName(u"Id_CreateUser"_s).AsInteger(), CopyCompanies::kTargetUser);
    EXPECT_EQ(h.FieldByName(u"Ts4StatusDoc"_s).AsInteger(), 11);
    EXPECT_EQ(h.FieldByName(u"YearsID"_s).AsInteger(), co->targetPeriod());

    const DataSet rows = targetRows(u"SELECT Id_Main, Id_Acc, RowDesc, RialBed, RialBes, InpUnit_Code, Id_InpUnit, "
                                    "Id_InpUnitMain, Id_CreateUser, ID_EditUser FROM RowDoc ORDER BY id"_s);
    ASSERT_EQ(rows.RecordCount(), 3);
    // Digits 0 to 9 vanish from the texts while the Persian "۴۵" stays, and "a1b" becomes "ab".
    // Blanks are neither trimmed nor merged, so removing "123" leaves two in a row, and "9"
    // becomes an empty text.
    const QList<QVariantList> expected{
        {id, 11, u"پرداخت  بابت ۴۵ ab"_s, 5000, 0}, {id, 12, u"  بابت  بار "_s, 0, 3000}, {id, 13, u""_s, 0, 2000}};
    for (int i = 0; i < 3; ++i) {
        // Columns are read by position, so this loop depends on the order of the SELECT list; the
        // sort by id makes the rows follow the order r1, r2, r3.
        const QVariantList &r = rows.allRows().at(i);
        // The values are compared as text, so it does not matter which numeric type an engine
        // returns.
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(r.at(c).toString(), expected.at(i).at(c).toString()) << "row " << i << " column " << c;
        for (int c = 5; c < 8; ++c)
            EXPECT_EQ(r.at(c).toInt(), 0) << "row " << i << " column " << c;
        EXPECT_EQ(r.at(8).toInt(), CopyCompanies::kTargetUser);
        EXPECT_EQ(r.at(9).toInt(), 0);
    }
    // The source is never written.
    EXPECT_EQ(co->source().scalar(u"SELECT COUNT(*) FROM RowDoc"_s).toInt(), 4);

    // The next copy on the same day: the highest number plus 2, the next
    // daily number.
    ASSERT_TRUE(copy({r3}, second));
    // Sorting by id downwards puts the new voucher first, and that is the row read here: 2 + 2
    // gives 4, and daily number 1 is followed by 2.
    const DataSet next = targetRows(u"SELECT ID4_UnYr, DocDayNum FROM MainDoc ORDER BY id DESC"_s);
    EXPECT_EQ(next.FieldByName(u"ID4_UnYr"_s).AsInteger(), 4);
    EXPECT_EQ(next.FieldByName(u"DocDayNum"_s).AsInteger(), 2);
}

TEST_P(VoucherRowsCopyTest, NoCopyWithoutATestedTargetARowOrAYes)
{
    const qint64 v = co->voucher(kDate, u"x"_s);
    const qint64 r = co->row(v, 11, 10, 0, u"r"_s);
    const QString before = co->contents(co->target());

    // The target has not been tested yet, so the copy stops here although a row is selected.
    EXPECT_FALSE(copy({r}, v));
    EXPECT_EQ(co->messages, QStringList{CompanyCopyRun::kNotConnectedText});

    testTarget();
    co->messages.clear();
    EXPECT_FALSE(copy({}, 0));
    EXPECT_EQ(co->messages, QStringList{CompanyCopyRun::kNoRowText});

    co->messages.clear();
    // An answer of 0 declines the question. The list of questions is not cleared in this test, so
    // its size of 1 also shows that the two earlier refusals came before anything was asked.
    co->answer = 0;
    EXPECT_FALSE(copy({r}, v));
    EXPECT_EQ(co->questions.size(), 1);
    EXPECT_TRUE(co->messages.isEmpty());
    // None of the three refusals got as far as the clean-up.
    EXPECT_TRUE(cleanedUp.isEmpty());
    EXPECT_EQ(co->contents(co->target()), before);
}

// A failure at each step of the copy: the step's text, the target exactly
// as it was, the form free for the next copy.
TEST_P(VoucherRowsCopyTest, AFailureAtAnyStepLeavesTheTargetAsItWas)
{
    struct Case
    {
        QString refused;
        QString text;
    };
    // Each case names the table that refuses writes and the message expected for it. The number
    // table and the voucher table share one text, because taking a number belongs to writing the
    // header.
    const QList<Case> cases{{u"DocNumber"_s, VoucherRowsCopy::kHeaderFailed},
                            {u"MainDoc"_s, VoucherRowsCopy::kHeaderFailed},
                            {u"RowDoc"_s, VoucherRowsCopy::kRowsFailed}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.refused.toStdString());
        auto fresh = std::make_unique<CopyCompanies>(GetParam());
        // After the swap the previous companies live in fresh until the end of the pass. The old
        // target still points at them and is replaced just below, so they must not be destroyed
        // earlier.
        std::swap(fresh, co);
        target = std::make_unique<CompanyCopyTarget>(co->pro());
        target->prompts = co->prompts();
        const qint64 voucher = co->voucher(kDate, u"x"_s);
        const qint64 row = co->row(voucher, 11, 10, 0, u"r"_s);
        testTarget();
        // The same copy has to succeed once before writes are refused, so the later failure can
        // come only from the refusal. It also means that the snapshot holds a finished copy which
        // the failed one must leave intact.
        ASSERT_TRUE(copy({row}, voucher));
        refuseWritesTo(co->target(), c.refused);
        const QString before = co->contents(co->target());
        co->messages.clear();
        EXPECT_FALSE(copy({row}, voucher));
        EXPECT_EQ(co->messages, QStringList{c.text});
        EXPECT_EQ(co->errors.size(), 1);
        // The run must release this flag after a failure too, or the form would stay blocked for
        // the next copy.
        EXPECT_TRUE(target->TS4CanDoWorking);
        EXPECT_EQ(co->contents(co->target()), before);
    }
}

TEST_P(VoucherRowsCopyTest, AMissingSourceVoucherIsRefusedWithStepThree)
{
    testTarget();
    const QString before = co->contents(co->target());
    // No voucher was made in the source, so number 999 does not exist there. The target is tested,
    // so the refusal comes from the procedure and not from the checks before it.
    EXPECT_FALSE(copy({1}, 999));
    EXPECT_EQ(co->messages, QStringList{VoucherRowsCopy::kNoHeader});
    EXPECT_EQ(co->contents(co->target()), before);
}

TEST_P(VoucherRowsCopyTest, RowsAnInterruptedCopyLeftMarkedAreGoneBeforeTheNextCopy)
{
    // Header and row carry the mark in different columns, DecisiveNum and ID_EditUser. A finished
    // copy has 0 in both, which is how left-overs can be told from completed vouchers.
    co->target().exec(u"INSERT INTO MainDoc (DecisiveNum, YearsID) VALUES (-666, :y)"_s, {{u"y"_s, co->targetPeriod()}});
    co->target().exec(u"INSERT INTO RowDoc (Id_Main, ID_EditUser, RialBed) VALUES (1, -666, 5)"_s);
    const qint64 v = co->voucher(kDate, u"x"_s);
    const qint64 r = co->row(v, 11, 10, 0, u"r"_s);
    testTarget();
    ASSERT_TRUE(copy({r}, v));
    EXPECT_EQ(targetRows(u"SELECT COUNT(*) AS n FROM MainDoc WHERE DecisiveNum = -666"_s).FieldByName(u"n"_s).AsInteger(), 0);
    // One row in total means that the marked row is gone and the new one is there.
    EXPECT_EQ(targetRows(u"SELECT COUNT(*) AS n FROM RowDoc"_s).FieldByName(u"n"_s).AsInteger(), 1);
}

TEST_P(VoucherRowsCopyTest, ACompanyIsNeverCopiedIntoItself)
{
    const qint64 v = co->voucher(kDate, u"x"_s);
    const qint64 r = co->row(v, 11, 10, 0, u"r"_s);
    // The source passes the test as a target, so the refusal that follows is made by the copy
    // itself. The source still has its one voucher afterwards.
    target->test(co->sourceId(), kDate);
    ASSERT_TRUE(target->tested());
    EXPECT_FALSE(copy({r}, v));
    EXPECT_EQ(co->source().scalar(u"SELECT COUNT(*) FROM MainDoc"_s).toInt(), 1);
}

// Two workstations copy into one target at once, each on connections of
// its own: both land, with numbers of their own.
TEST_P(VoucherRowsCopyTest, TwoCopiesAtOnceBothLandWithDistinctNumbers)
{
    if (GetParam() != u"postgres"_s)
        GTEST_SKIP() << "one writer at a time on an embedded file";
    const qint64 v = co->voucher(kDate, u"x"_s);
    const qint64 r = co->row(v, 11, 10, 0, u"r"_s);
    const ConnectionSettings settings = co->target().settings();
    const QString source = CompanyTestServer::catalog(co->sourceId());
    QStringList failures;
    QMutex lock;
    // Runs on both threads and opens its own Database there, so the two share no connection. It
    // calls the procedure directly, without the run's checks, question or clean-up, and therefore
    // supplies the day, user and period itself.
    auto work = [&] {
        Database db(settings);
        try {
            db.open();
            for (int i = 0; i < 5; ++i)
                co->registry().call(db, u"AU_DocBetweenComp"_s,
                                    {{u"@DB4First"_s, source}, {u"@IDMn4First"_s, v},
                                     {u"@IDRowDoc4Insert"_s, QString::number(r) + u", 0 "_s},
                                     {u"@DayNum4Last"_s, 41}, {u"@DocDate4Last"_s, kDate},
                                     {u"@IDCreateUser4Last"_s, CopyCompanies::kTargetUser},
                                     {u"@YearsID4Last"_s, co->targetPeriod()}});
        } catch (const std::exception &e) {
            // Both threads may append to the list, hence the lock. The exception is caught inside
            // the thread because one that escaped would end the whole test program.
            QMutexLocker hold(&lock);
            failures << QString::fromUtf8(e.what());
        }
    };
    std::unique_ptr<QThread> a(QThread::create(work));
    std::unique_ptr<QThread> b(QThread::create(work));
    a->start();
    b->start();
    // Both threads must be finished before failures is read without the lock and before the rows
    // are counted.
    a->wait();
    b->wait();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    // Two threads with five copies each make ten vouchers. Ten distinct values in both number
    // columns show that no number was given out twice, and ten rows that no copy lost its row or
    // doubled it.
    EXPECT_EQ(targetRows(u"SELECT COUNT(*) AS n FROM MainDoc"_s).FieldByName(u"n"_s).AsInteger(), 10);
    EXPECT_EQ(targetRows(u"SELECT COUNT(DISTINCT ID4_UnYr) AS n FROM MainDoc"_s).FieldByName(u"n"_s).AsInteger(), 10);
    EXPECT_EQ(targetRows(u"SELECT COUNT(DISTINCT DocDayNum) AS n FROM MainDoc"_s).FieldByName(u"n"_s).AsInteger(), 10);
    EXPECT_EQ(targetRows(u"SELECT COUNT(*) AS n FROM RowDoc"_s).FieldByName(u"n"_s).AsInteger(), 10);
}

TEST(VoucherRowsCopyText, OnlyTheDigitsZeroToNineGo)
{
    // Blanks around removed digits remain, so "b1 2 3456789c" becomes "b", two blanks and "c". The
    // Persian digits are different characters and stay.
    EXPECT_EQ(VoucherRowsCopy::withoutDigits(u" a0b1 2 3456789c ۱۲ "_s), u" ab  c ۱۲ "_s);
    EXPECT_EQ(VoucherRowsCopy::withoutDigits(QString()), QString());
}

// These names reach the fixture as its parameter; the concurrency test compares with "postgres",
// so a changed name would make it skip.
INSTANTIATE_TEST_SUITE_P(Engines, VoucherRowsCopyTest, ::testing::Values(u"sqlite"_s, u"postgres"_s));

} // namespace
