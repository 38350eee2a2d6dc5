#include "treasury/ChequeFixture.h"

#include "treasury/Workstation.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>

namespace {

using namespace Qt::Literals::StringLiterals;

// Paid cheques of the bank to the third party, moved by the paid-cheque
// operations: passed (24), returned by the payee (25), back from passed (20).
class PaidChequeOperationTest : public ChequeFixture
{
protected:
    // The cost centre and project of an operation's voucher rows, in order.
    QList<QPair<qint64, qint64>> rowDimensions(qint64 operationHeader)
    {
        const DataSet r = db().query(u"SELECT IdCostCentral, IdProjectCentral FROM RowDoc WHERE Id_InpUnit = :id "
                                     "AND InpUnit_Code IN (20, 24, 25) ORDER BY id"_s,
                                     {{u"id"_s, operationHeader}});
        QList<QPair<qint64, qint64>> out;
        for (const QVariantList &row : r.allRows())
            out << qMakePair(row.at(0).toLongLong(), row.at(1).toLongLong());
        return out;
    }
};

// A commercial cheque with no holder yet is passed: it leaves the paid-notes
// account for the bank; brought back from passed it leaves the bank for the
// paid-notes account again.
TEST_P(PaidChequeOperationTest, PassedThenBackFromPassed)
{
    const qint64 c = pay(bank, third, u"7001"_s, 900000);
    const qint64 passed = operate(24, {c}, bank, u"بانک ملت"_s);
    ASSERT_GT(passed, 0) << messages.join(u'\n').toStdString();
    EXPECT_EQ(cheque(c).status, 4);
    EXPECT_EQ(cheque(c).holder, bank);
    EXPECT_EQ(db().scalar(u"SELECT ID_Input FROM MainChek WHERE id = :id"_s, {{u"id"_s, passed}}).toInt(), 24);
    EXPECT_EQ(movements(passed), QStringList{QString::number(c) + u"|1403/05/20"_s});
    EXPECT_EQ(voucherRows(passed),
              QStringList({row(paidNotes[1], 900000, 0, u"وصول چک ش:7001 ت:1403/08/01 از بانک ملت به حامد- عملیات"_s),
                           row(bank, 0, 900000, u"برداشت چک ش:7001 ت:1403/08/01 به حامد- عملیات"_s)}));

    const qint64 back = operate(20, {c}, bank, u"بانک ملت"_s);
    ASSERT_GT(back, 0) << messages.join(u'\n').toStdString();
    EXPECT_EQ(cheque(c).status, 1);
    EXPECT_EQ(cheque(c).holder, paidNotes[1]);
    EXPECT_EQ(movements(back).size(), 1);
    EXPECT_EQ(voucherRows(back),
              QStringList({row(bank, 900000, 0, u"برگشت چک ش:7001 ت:1403/08/01 به حامد- عملیات"_s),
                           row(paidNotes[1], 0, 900000,
                               u"برگشت چک ش:7001 ت:1403/08/01 از بانک ملت-حامد- عملیات"_s)}));
    EXPECT_EQ(rowDimensions(back), (QList<QPair<qint64, qint64>>{{0, 0}, {0, 0}}));
    // Passed again, it now leaves the paid-notes account it holds.
    const qint64 again = operate(24, {c}, bank, u"بانک ملت"_s);
    ASSERT_GT(again, 0);
    EXPECT_EQ(voucherRows(again).value(0).section(u'|', 0, 1), QString::number(paidNotes[1]) + u"|900000"_s);
}

// Returned by the payee: the credit row names the payee with the cheque's
// cost centre and project, the debit row none; a guarantee cheque leaves the
// guarantee notes account.
TEST_P(PaidChequeOperationTest, ReturnedByThePayeeCarriesTheChequeDimensions)
{
    const qint64 c = pay(bank, third, u"7101"_s, 250, 1, 31, 32);
    const qint64 g = pay(bank, third, u"7102"_s, 40, 3);
    const qint64 returned = operate(25, {c, g}, third, u"فروشنده"_s);
    ASSERT_GT(returned, 0) << messages.join(u'\n').toStdString();
    EXPECT_EQ(cheque(c).status, 5);
    EXPECT_EQ(cheque(c).holder, third);
    EXPECT_EQ(cheque(g).holder, third);
    EXPECT_EQ(voucherRows(returned),
              QStringList({row(paidNotes[1], 250, 0, u"برگشت چک ش:7101 ت:1403/08/01 از بانک ملت به حامد- عملیات"_s),
                           row(third, 0, 250, u"برگشت چک ش:7101 ت:1403/08/01 از بانک ملت از حامد- عملیات"_s),
                           row(paidNotes[3], 40, 0, u"برگشت چک ش:7102 ت:1403/08/01 از بانک ملت به حامد- عملیات"_s),
                           row(third, 0, 40, u"برگشت چک ش:7102 ت:1403/08/01 از بانک ملت از حامد- عملیات"_s)}));
    EXPECT_EQ(rowDimensions(returned), (QList<QPair<qint64, qint64>>{{0, 0}, {31, 32}, {0, 0}, {0, 0}}));
    EXPECT_EQ(movements(returned).size(), 2);
}

// A failure in the middle of an operation (its voucher rows, written once
// the cheques have moved) takes the header, the voucher, the cheques' moves
// and every row with it; a cheque that moved after it was picked refuses the
// operation.
TEST_P(PaidChequeOperationTest, AFailureMidOperationLeavesNothing)
{
    const qint64 a = pay(bank, third, u"7201"_s, 100);
    const qint64 b = pay(bank, third, u"7202"_s, 200);
    const QList<ChequeLine> lines = picked({a, b});
    const QStringList before = snapshot();
    procedures->breaking = u"AC_ConfigRowDoc_InsertRows"_s;
    EXPECT_FALSE(ChequeOperationSave(*ctx, rolesOf(*ctx)).save(header(24, bank), lines));
    EXPECT_EQ(procedures->breaks, 1);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(count(u"RowChekLv02"_s), 0);
    EXPECT_EQ(cheque(a).status, 1);

    procedures->breaking.clear();
    db().exec(u"UPDATE RowChekLv01 SET Id_Status = 4, Id_AccLast = :b WHERE ID = :id"_s, {{u"b"_s, bank}, {u"id"_s, b}});
    ChequeOperationSave save(*ctx, rolesOf(*ctx));
    EXPECT_FALSE(save.save(header(24, bank), lines));
    EXPECT_TRUE(save.failure().contains(u"7202"_s)) << save.failure().toStdString();
    EXPECT_EQ(snapshot().size(), before.size());
    EXPECT_EQ(cheque(a).status, 1);
}

// Two workstations pass the same cheque at once: the second finds it moved
// when the first commits, and only one operation is stored.
TEST_P(PaidChequeOperationTest, TwoWorkstationsPassingOneChequeOneIsRefused)
{
    if (GetParam() != QLatin1String("postgres"))
        GTEST_SKIP() << "SQLite serialises writers by itself";
    const qint64 c = pay(bank, third, u"7301"_s, 100);
    const QList<ChequeLine> lines = picked({c});
    const ConnectionSettings settings = db().settings();
    QSemaphore reached;
    QSemaphore release;
    bool firstSaved = false;
    std::unique_ptr<QThread> first(QThread::create([&]() {
        Workstation w(settings, app);
        w.ctx->stepHook = [&](int step) {
            if (step == 404) {   // the cheque moved, not committed yet
                reached.release();
                release.acquire();
            }
        };
        firstSaved = ChequeOperationSave(*w.ctx, rolesOf(*w.ctx)).save(header(24, bank, u"بانک"_s), lines);
    }));
    first->start();
    bool secondSaved = true;
    QString secondFailure;
    {
        const auto finishFirst = qScopeGuard([&]() {
            release.release();
            first->wait();
        });
        ASSERT_TRUE(reached.tryAcquire(1, 120000));
        std::unique_ptr<QThread> second(QThread::create([&]() {
            Workstation w(settings, app);
            ChequeOperationSave save(*w.ctx, rolesOf(*w.ctx));
            secondSaved = save.save(header(25, third, u"فروشنده"_s), lines);
            secondFailure = save.failure();
        }));
        second->start();
        release.release();
        second->wait();
        first->wait();
    }
    EXPECT_TRUE(firstSaved);
    EXPECT_FALSE(secondSaved);
    EXPECT_TRUE(secondFailure.contains(u"7301"_s)) << secondFailure.toStdString();
    EXPECT_EQ(cheque(c).status, 4);
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input IN (20, 24, 25)"_s), 1);
    EXPECT_EQ(count(u"RowChekLv02"_s), 1);
}

VARDA_ON_BOTH_ENGINES(PaidChequeOperationTest);

} // namespace
