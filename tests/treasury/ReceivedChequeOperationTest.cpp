#include "treasury/ChequeFixture.h"

#include "treasury/Workstation.h"

#include "hub/documents/DocumentDispatchers.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>

namespace {

using namespace Qt::Literals::StringLiterals;

class ReceivedChequeOperationTest : public ChequeFixture
{
protected:
    QString kindOf(qint64 header)
    {
        return db().scalar(u"SELECT ID_Input FROM MainChek WHERE id = :id"_s, {{u"id"_s, header}}).toString();
    }
};

// A commercial cheque sent for collection and then collected from it: each
// step moves the cheque, writes one movement row and one voucher pair, the
// debit row first.
TEST_P(ReceivedChequeOperationTest, CollectionThenCollectedFromCollection)
{
    const qint64 c = receive(payerA, u"1001"_s, 5000000);
    const qint64 sent = operate(32, {c}, bank, u"بانک ملت"_s);
    ASSERT_GT(sent, 0) << messages.join(u'\n').toStdString();
    EXPECT_EQ(kindOf(sent), u"32"_s);
    EXPECT_EQ(cheque(c).status, 2);
    EXPECT_EQ(cheque(c).holder, bank);
    EXPECT_EQ(cheque(c).date, u"1403/05/20"_s);
    EXPECT_EQ(movements(sent), QStringList{QString::number(c) + u"|1403/05/20"_s});
    EXPECT_EQ(voucherRows(sent),
              QStringList({row(collection, 5000000, 0, u"چک ش: 1001 ت:1403/06/01-ملت-  علی به:بانک ملت- عملیات"_s),
                           row(notes[1], 0, 5000000,
                               u"جریان وصول چک ش: 1001ت:1403/06/01-ملت-  علی به:بانک ملت- عملیات"_s)}));

    const qint64 collected = operate(234, {c}, bank, u"بانک ملت"_s);
    ASSERT_GT(collected, 0) << messages.join(u'\n').toStdString();
    EXPECT_EQ(kindOf(collected), u"34"_s);
    EXPECT_EQ(cheque(c).status, 4);
    EXPECT_EQ(cheque(c).holder, bank);
    EXPECT_EQ(voucherRows(collected),
              QStringList({row(bank, 5000000, 0, u"وصول چک ش: 1001 ت:1403/06/01-ملت-  علی- عملیات"_s),
                           row(collection, 0, 5000000,
                               u"وصول چک ش: 1001ت:1403/06/01-ملت-  علی به:بانک ملت- عملیات"_s)}));
    // Both operations' vouchers are titled by their kind.
    EXPECT_EQ(db().scalar(u"SELECT InpUnit_Code FROM MainDoc d JOIN MainChek m ON m.ID_Doc = d.id WHERE m.id = :id"_s,
                          {{u"id"_s, collected}})
                  .toInt(),
              34);
}

// A guarantee cheque endorsed to a third party leaves its own notes account;
// bounced afterwards it leaves the third party.
TEST_P(ReceivedChequeOperationTest, EndorsedThenBounced)
{
    const qint64 c = receive(payerA, u"2001"_s, 700000, 3);
    const qint64 endorsed = operate(33, {c}, third, u"فروشنده"_s);
    ASSERT_GT(endorsed, 0) << messages.join(u'\n').toStdString();
    EXPECT_EQ(cheque(c).status, 3);
    EXPECT_EQ(cheque(c).holder, third);
    QStringList rows = voucherRows(endorsed);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(QString::number(third) + u"|700000|0|"_s));
    EXPECT_TRUE(rows[1].startsWith(QString::number(notes[3]) + u"|0|700000|خرج "_s));

    const qint64 back = operate(35, {c}, bounced, u"اسناد برگشتی"_s);
    ASSERT_GT(back, 0) << messages.join(u'\n').toStdString();
    EXPECT_EQ(cheque(c).status, 5);
    EXPECT_EQ(cheque(c).holder, bounced);
    rows = voucherRows(back);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(QString::number(bounced) + u"|700000|0|"_s));
    EXPECT_EQ(rows[1], row(third, 0, 700000, u"برگشت چک ش: 2001ت:1403/06/01-ملت-  علی به:اسناد برگشتی- عملیات"_s));
}

// Returned to the payers with no account in the form: each cheque goes back
// to its own payer; then brought back to the cash box from there.
TEST_P(ReceivedChequeOperationTest, ReturnedToEachPayerThenBackToTheCashBox)
{
    const qint64 a = receive(payerA, u"3001"_s, 100);
    const qint64 b = receive(payerB, u"3002"_s, 200, 2);
    const qint64 returned = operate(36, {a, b});
    ASSERT_GT(returned, 0) << messages.join(u'\n').toStdString();
    EXPECT_EQ(db().scalar(u"SELECT Id_Acc FROM MainChek WHERE id = :id"_s, {{u"id"_s, returned}}).toLongLong(), 0);
    EXPECT_EQ(cheque(a).holder, payerA);
    EXPECT_EQ(cheque(b).holder, payerB);
    EXPECT_EQ(cheque(b).status, 6);
    EXPECT_EQ(voucherRows(returned),
              QStringList({row(payerA, 100, 0, u"برگشت چک ش: 3001 ت:1403/06/01-ملت-  علی- عملیات"_s),
                           row(notes[1], 0, 100, u"برگشت چک ش: 3001ت:1403/06/01-ملت-  علی به:علی- عملیات"_s),
                           row(payerB, 200, 0, u"برگشت چک ش: 3002 ت:1403/06/01-ملت-  رضا- عملیات"_s),
                           row(notes[2], 0, 200, u"برگشت چک ش: 3002ت:1403/06/01-ملت-  رضا به:رضا- عملیات"_s)}));
    EXPECT_EQ(movements(returned).size(), 2);

    const qint64 back = operate(30, {b}, notes[2], u"اسناد دریافتنی غیرتجاری"_s);
    ASSERT_GT(back, 0) << messages.join(u'\n').toStdString();
    EXPECT_EQ(cheque(b).status, 1);
    EXPECT_EQ(cheque(b).holder, notes[2]);
    EXPECT_EQ(voucherRows(back).value(0).section(u'|', 0, 2), QString::number(notes[2]) + u"|200|0"_s);
    EXPECT_EQ(voucherRows(back).value(1).section(u'|', 0, 2), QString::number(payerB) + u"|0|200"_s);
}

// A cheque returned to its payer and brought back stands at status 1 again,
// but its operations' movement rows and vouchers still name it: it is not
// deleted, and the refusal names those operations. The procedure refuses
// too, whoever calls it.
TEST_P(ReceivedChequeOperationTest, AChequeReturnedAndBroughtBackIsNotDeletedAndItsOperationsAreNamed)
{
    const qint64 c = receive(payerA, u"3101"_s, 300);
    const qint64 returned = operate(36, {c});
    ASSERT_GT(returned, 0) << messages.join(u'\n').toStdString();
    const qint64 back = operate(30, {c}, notes[1], u"اسناد دریافتنی تجاری"_s);
    ASSERT_GT(back, 0) << messages.join(u'\n').toStdString();
    ASSERT_EQ(cheque(c).status, 1);
    messages.clear();
    const QStringList before = snapshot();
    const qint64 moves = count(u"RowChekLv02"_s);
    ASSERT_EQ(moves, 2);

    DocumentDispatchers dispatchers(*ctx, DocumentDispatchOpeners{});
    EXPECT_EQ(dispatchers.PRO_Del4AllCheckCashBank(3, int(c), 0, 0), 0);
    ASSERT_EQ(messages.size(), 1);
    const QString told = messages.first();
    for (const QString &named : {u"3101"_s, QString::number(returned), QString::number(back), u"نزد صندوق"_s,
                                 u"چک را نمیشود پاک کرد"_s})
        EXPECT_TRUE(told.contains(named)) << named.toStdString() << " in " << told.toStdString();
    EXPECT_TRUE(questions.isEmpty());

    EXPECT_THROW(env().connection().call(u"AD_Del1ChekLv01"_s, {{u"@ID_RowChekLv01"_s, c},
                                                                {u"@ID_MainChek"_s, 0},
                                                                {u"@Force2Del"_s, 0},
                                                                {u"@Del_WhatPart"_s, 0}}),
                 DbError);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(count(u"RowChekLv02"_s), moves);
}

// Nothing of an operation lands when its second cheque cannot be moved: the
// header, the voucher, the first cheque's move and its rows go with it, and
// the message names the cheque.
TEST_P(ReceivedChequeOperationTest, ASecondChequeThatMovedMeanwhileLeavesNothing)
{
    const qint64 a = receive(payerA, u"4001"_s, 100);
    const qint64 b = receive(payerA, u"4002"_s, 200);
    const QList<ChequeLine> lines = picked({a, b});
    db().exec(u"UPDATE RowChekLv01 SET Id_Status = 3, Id_AccLast = :t WHERE ID = :id"_s, {{u"t"_s, third}, {u"id"_s, b}});
    const QStringList before = snapshot();
    ChequeOperationSave save(*ctx, rolesOf(*ctx));
    EXPECT_FALSE(save.save(header(32, bank, u"بانک"_s), lines));
    EXPECT_TRUE(save.failure().contains(u"4002"_s)) << save.failure().toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(count(u"RowChekLv02"_s), 0);
    EXPECT_EQ(cheque(a).status, 1);
}

// The same cheque picked twice into one operation is refused in plain words
// before anything is written.
TEST_P(ReceivedChequeOperationTest, AChequePickedTwiceIsRefusedAsPickedTwice)
{
    const qint64 a = receive(payerA, u"4101"_s, 100);
    const qint64 b = receive(payerA, u"4102"_s, 200);
    QList<ChequeLine> lines = picked({a, b});
    ASSERT_EQ(lines.size(), 2);
    lines << lines.first();
    const QStringList before = snapshot();
    ChequeOperationSave save(*ctx, rolesOf(*ctx));
    EXPECT_FALSE(save.save(header(32, bank, u"بانک"_s), lines));
    EXPECT_TRUE(save.failure().contains(u"4101"_s)) << save.failure().toStdString();
    EXPECT_TRUE(save.failure().contains(u"دو بار در این عملیات انتخاب شده است"_s)) << save.failure().toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(cheque(a).status, 1);
}

// A cheque whose status does not allow the operation is refused by the save
// too, not only left out by the picker; a role without an account refuses
// rather than posting to account 0.
TEST_P(ReceivedChequeOperationTest, RefusesAStatusTheOperationDoesNotStartFromAndMissingAccounts)
{
    const qint64 a = receive(payerA, u"5001"_s, 100);
    EXPECT_EQ(operate(30, {a}, notes[1]), 0);
    EXPECT_TRUE(lastFailure.contains(u"5001"_s));
    db().exec(u"DELETE FROM AccAuto WHERE Id_Unit = 4"_s);
    EXPECT_EQ(operate(32, {a}, bank), 0);
    EXPECT_TRUE(lastFailure.contains(u"5001"_s));
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input <> 3"_s), 0);
    EXPECT_EQ(count(u"RowDoc"_s), 0);
}

// Two workstations send the same cheque for collection at once: the second
// one finds it moved when the first commits, and only the first operation
// is stored.
TEST_P(ReceivedChequeOperationTest, TwoWorkstationsOnOneChequeOneIsRefused)
{
    if (GetParam() != QLatin1String("postgres"))
        GTEST_SKIP() << "SQLite serialises writers by itself";
    const qint64 c = receive(payerA, u"6001"_s, 100);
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
        firstSaved = ChequeOperationSave(*w.ctx, rolesOf(*w.ctx)).save(header(32, bank, u"بانک"_s), lines);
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
            secondSaved = save.save(header(33, third, u"فروشنده"_s), lines);
            secondFailure = save.failure();
        }));
        second->start();
        release.release();
        second->wait();
        first->wait();
    }
    EXPECT_TRUE(firstSaved);
    EXPECT_FALSE(secondSaved);
    EXPECT_TRUE(secondFailure.contains(u"6001"_s)) << secondFailure.toStdString();
    EXPECT_EQ(cheque(c).status, 2);
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input <> 3"_s), 1);
    EXPECT_EQ(count(u"RowChekLv02"_s), 1);
}

// The cheque-row set takes a list of any length: 400 ids run far past a
// thousand characters.
TEST_P(ReceivedChequeOperationTest, ChequeRowSetTakesLongIdLists)
{
    QList<qint64> ids;
    for (int i = 0; i < 400; ++i)
        ids << receive(payerA, QString::number(100000 + i), 10);
    const QList<ChequeLine> lines = picked(ids);
    EXPECT_GT(ChequeOperationSave::idList(lines).size(), 1000);
    ASSERT_EQ(lines.size(), 400);
    EXPECT_EQ(lines.last().number, u"100399"_s);
    EXPECT_EQ(lines.first().headerName, u"علی"_s);
}

VARDA_ON_BOTH_ENGINES(ReceivedChequeOperationTest);

} // namespace
