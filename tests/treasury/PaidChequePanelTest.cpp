/*
 * Drives the paid-cheque operation panel against a test database, from picked cheques to stored
 * operations. A run opens the panel on a selection, chooses passed (24), returned by the payee
 * (25) or back from passed (20), saves, and reads back one id per cheque. The checks follow that
 * id to the header, its voucher rows and the cheque's holder and status. Messages, questions and
 * prints collect in fixture members, so a test clears them before it compares a later step
 * exactly.
 */
#include "treasury/ChequePanelFixture.h"

#include <QLineEdit>

namespace {

using namespace Qt::Literals::StringLiterals;

class PaidChequePanelTest : public ChequePanelFixture
{
protected:
    void SetUp() override
    {
        ChequePanelFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before a panel is built.
        if (IsSkipped() || HasFatalFailure())
            return;
        plain = panel<PaidChequeOperationPanel>();
    }
    void TearDown() override
    {
        plain.reset();
        ChequePanelFixture::TearDown();
    }

    // Answers the panel's print list: one entry per cheque in selection order, 0 where its
    // document failed. A panel that refuses to open gives an empty list, so callers check the size
    // before they index.
    QList<qint64> run(PaidChequeOperationPanel &p, const QList<qint64> &ids, int operation,
                      const QString &explanation = QString())
    {
        if (!p.openFor(selection(2, ids)))
            return {};
        p.chooseOperation(operation);
        in<QLineEdit>(&p, "Ed_WorkExplan")->setText(explanation);
        in<QLineEdit>(&p, "Ed_WorkPaper")->setText(u"77"_s);
        p.save();
        return p.printList();
    }

    // Takes the operation's header id and reaches the voucher through ID_Doc. Each row gives cost
    // centre/project in the order written, so "0/0 31/32" is a debit row without either and a
    // credit row with both.
    QString dimensions(qint64 operation)
    {
        const DataSet r = db().query(
            u"SELECT d.IdCostCentral, d.IdProjectCentral FROM RowDoc d JOIN MainChek m ON m.ID_Doc = d.Id_Main "
            "WHERE m.id = :id ORDER BY d.id"_s,
            {{u"id"_s, operation}});
        QStringList out;
        for (const QVariantList &row : r.allRows())
            out << row.at(0).toString() + u"/"_s + row.at(1).toString();
        return out.join(u' ');
    }

    std::unique_ptr<PaidChequeOperationPanel> plain;
};

// Clearing, return from the receiver and back to not cleared, with the
// holder set or not and by commercial type: the header account, the
// voucher pair, its texts and cost centres, the cheque's holder and status.
TEST_P(PaidChequePanelTest, OperationsByHolderAndType)
{
    struct Case
    {
        int operation;
        int status;
        // True makes third the holder, an account the table uses for nothing else, so a debit on
        // it shows that the holder was taken.
        bool holderSet;
        int type;
        qint64 headerAcc;
        qint64 debit;
        qint64 credit;
        qint64 holderAfter;
        int statusAfter;
        // Text patterns with %1 for the cheque number; left empty, the texts of that case are not
        // compared.
        QString debitText;
        QString creditText;
        QString dims;
    };
    const QString due = u" ت:1403/08/01"_s;
    // The debit side is the holder when one is set, otherwise the notes account of the cheque's
    // type: operation 24 on type 3 without a holder debits paidNotes[3], while type 2 held by
    // third debits third. Operation 20 credits the notes account of the type, and only operation
    // 25 carries the cheque's 31/32, on its credit row.
    const Case cases[] = {
        {24, 1, false, 1, bank, paidNotes[1], bank, bank, 4, u"وصول چک ش:%1"_s + due + u" از بانک ملت به حامد"_s,
         u"برداشت چک ش:%1"_s + due + u" به حامد"_s, u"0/0 0/0"_s},
        {24, 1, false, 3, bank, paidNotes[3], bank, bank, 4, {}, {}, u"0/0 0/0"_s},
        {24, 1, true, 2, bank, third, bank, bank, 4, {}, {}, u"0/0 0/0"_s},
        {25, 1, false, 1, payerB, paidNotes[1], payerB, payerB, 5,
         u"برگشت چک ش:%1"_s + due + u" از بانک ملت به حامد"_s,
         u"برگشت چک ش:%1"_s + due + u" از بانک ملت از حامد"_s, u"0/0 31/32"_s},
        {25, 1, true, 2, payerB, third, payerB, payerB, 5, {}, {}, u"0/0 31/32"_s},
        {20, 4, true, 1, bank, third, paidNotes[1], paidNotes[1], 1, u"برگشت چک ش:%1"_s + due + u" به حامد"_s,
         u"برگشت چک ش:%1"_s + due + u" از بانک ملت-حامد"_s, u"0/0 0/0"_s},
        {20, 4, true, 3, bank, third, paidNotes[3], paidNotes[3], 1, {}, {}, u"0/0 0/0"_s},
    };
    int n = 0;
    for (const Case &c : cases) {
        // The increment happens here, so the amounts below use the raised n: the first case is
        // cheque 6100 for 501, the second 6101 for 502.
        const QString number = QString::number(6100 + n++);
        SCOPED_TRACE(number.toStdString() + " operation " + std::to_string(c.operation));
        const qint64 id = pay(bank, payerB, number, 500 + n, c.type, 31, 32);
        if (c.holderSet || c.status != 1)
            place(id, c.status, c.holderSet ? third : 0);
        const QList<qint64> stored = run(*plain, {id}, c.operation);
        ASSERT_EQ(stored.size(), 1) << messages.join(u'\n').toStdString();
        ASSERT_GT(stored[0], 0) << messages.join(u'\n').toStdString();
        EXPECT_EQ(headerAccount(stored[0]), c.headerAcc);
        const QStringList rows = voucherRows(stored[0]);
        ASSERT_EQ(rows.size(), 2);
        // The first three parts are account, debit and credit, giving "account|501|0" and
        // "account|0|501" in the first case; everything from the fourth part on is text.
        EXPECT_EQ(rows[0].section(u'|', 0, 2), u"%1|%2|0"_s.arg(c.debit).arg(500 + n));
        EXPECT_EQ(rows[1].section(u'|', 0, 2), u"%1|0|%2"_s.arg(c.credit).arg(500 + n));
        if (!c.debitText.isEmpty()) {
            EXPECT_EQ(rows[0].section(u'|', 3), c.debitText.arg(number));
            EXPECT_EQ(rows[1].section(u'|', 3), c.creditText.arg(number));
        }
        EXPECT_EQ(dimensions(stored[0]), c.dims);
        EXPECT_EQ(cheque(id).holder, c.holderAfter);
        EXPECT_EQ(cheque(id).status, c.statusAfter);
        EXPECT_EQ(cheque(id).date, app.Tarikh_Main);
    }
}

// Three cheques give three operations, each with its own voucher and
// sheet, all with the run's paper number, date and explanation.
TEST_P(PaidChequePanelTest, OneDocumentPerCheque)
{
    const qint64 a = pay(bank, payerB, u"6201"_s, 100);
    const qint64 b = pay(bank, payerB, u"6202"_s, 200);
    const qint64 c = pay(bank, payerB, u"6203"_s, 300);
    // The explanation is padded on both sides; the row texts checked below end in a dash, one
    // space and the word, which holds only if the padding was cut.
    const QList<qint64> stored = run(*plain, {a, b, c}, 24, u"  پاس  "_s);
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 24 AND PaperNum = '77' AND DocDate = '"_s + app.Tarikh_Main + u"'"_s), 3);
    EXPECT_EQ(count(u"MainDoc"_s, u"InpUnit_Code = 24"_s), 3);
    // Each header names its account (the bank of a clearing).
    const QString bankName = db().scalar(u"SELECT nameacc FROM MainAcc WHERE id = :a"_s, {{u"a"_s, bank}}).toString();
    ASSERT_FALSE(bankName.isEmpty());
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 24 AND AccDesc = '"_s + bankName + u"'"_s), 3);
    const qint64 ids[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(movements(stored[i]), QStringList{QString::number(ids[i]) + u"|"_s + app.Tarikh_Main});
        EXPECT_TRUE(voucherRows(stored[i]).value(0).endsWith(u"- پاس"_s));
    }
    EXPECT_EQ(printed, stored);
    // One question covers the whole run of three, not one per cheque.
    EXPECT_EQ(questions, QStringList{u"برگه عملیات چک چاپ شود"_s});

    // Answered no, nothing prints and the operations stay.
    const qint64 d = pay(bank, payerB, u"6204"_s, 400);
    printed.clear();
    answers.enqueue(mrCancel);
    EXPECT_EQ(run(*plain, {d}, 24).size(), 1);
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(cheque(d).status, 4);
}

// A mixed selection: clearing takes the cheques not cleared, taking back
// the cleared ones; a row without a receiver does not come over, and an
// operation with no cheque in its status says so.
TEST_P(PaidChequePanelTest, MixedSelectionAndRowsWithoutReceiver)
{
    const qint64 open = pay(bank, payerB, u"6301"_s, 100);
    const qint64 cleared = pay(bank, payerB, u"6302"_s, 200);
    place(cleared, 4, bank);
    const qint64 noReceiver = pay(bank, 0, u"6303"_s, 300);
    // Three rows go in and one is offered: the cleared cheque does not fit operation 24, and the
    // third has receiver 0.
    ASSERT_TRUE(plain->openFor(selection(2, {open, cleared, noReceiver})));
    EXPECT_EQ(plain->operation(), 24);
    EXPECT_EQ(plain->chosen().RecordCount(), 1);
    // Choosing another operation filters the same selection again, without reopening the panel.
    plain->chooseOperation(20);
    EXPECT_EQ(plain->chosen().RecordCount(), 1);
    EXPECT_EQ(plain->chosen().value(u"ID"_s).toLongLong(), cleared);
    ASSERT_TRUE(plain->save());
    EXPECT_EQ(cheque(cleared).status, 1);
    EXPECT_EQ(cheque(open).status, 1);
    EXPECT_EQ(cheque(open).holder, 0);

    messages.clear();
    const QStringList before = snapshot();
    ASSERT_TRUE(plain->openFor(selection(2, {open})));
    plain->chooseOperation(20);
    EXPECT_FALSE(plain->save());
    EXPECT_EQ(messages, QStringList{u"خطا|چکی در وضعیت هماهنگ با نوع عملیات وجود ندارد"_s});
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(plain->openFor(selection(2, {noReceiver})));
}

// A document that fails is reported; the run goes on, and the cheques of
// the other documents are stored while the failed one keeps its state.
TEST_P(PaidChequePanelTest, AFailureAtTheSecondKeepsTheOthers)
{
    const qint64 a = pay(bank, payerB, u"6401"_s, 100);
    const qint64 b = pay(bank, payerB, u"6402"_s, 200);
    const qint64 c = pay(bank, payerB, u"6403"_s, 300);
    int rowSteps = 0;
    // Step 403 comes once for each document, so the second count is cheque b. The third document
    // passes the same step at count 3 and goes through.
    passHook = [&rowSteps](int step) {
        if (step == 403 && ++rowSteps == 2)
            throw std::runtime_error("injected failure");
    };
    const QList<qint64> stored = run(*plain, {a, b, c}, 25);
    ASSERT_EQ(stored.size(), 3);
    EXPECT_GT(stored[0], 0);
    EXPECT_EQ(stored[1], 0);
    EXPECT_GT(stored[2], 0);
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 25"_s), 2);
    EXPECT_EQ(count(u"RowDoc"_s), 4);
    EXPECT_EQ(cheque(a).status, 5);
    EXPECT_EQ(cheque(b).status, 1);
    EXPECT_EQ(cheque(b).holder, 0);
    EXPECT_EQ(cheque(c).status, 5);
    EXPECT_EQ(printed, (QList<qint64>{stored[0], stored[2]}));
}

// The detail-account variant: one call of the company's cheque procedure
// per cheque with its own id, and the header's detail account (the bank's
// for clearing).
TEST_P(PaidChequePanelTest, DetailVariantOneProcedureCallPerCheque)
{
    standIn(u"AA_CreateDocFromMainCheck_Lv02"_s,
            {u"@IdMain_In"_s, u"@IDRowCheck_Lv01"_s, u"@SaveDoc4Work"_s, u"@OnlyAutoAcc2Doc"_s, u"@OnlyWorkAcc2Doc"_s});
    auto detail = panel<PaidChequeOperationPanel>(true);
    const qint64 a = pay(bank, payerB, u"6501"_s, 100);
    const qint64 b = pay(bank, payerB, u"6502"_s, 200);
    // Only the document of a gets a detail account, and its operation must carry the same 66 on
    // its own header.
    db().exec(u"UPDATE MainChek SET IDTafsili = 66 WHERE id = (SELECT Id_Main FROM RowChekLv01 WHERE ID = :id)"_s,
              {{u"id"_s, a}});
    const QList<qint64> stored = run(*detail, {a, b}, 24);
    ASSERT_EQ(stored.size(), 2);
    // The cheque id goes over as a list with a closing comma, one id per call; a single call with
    // both ids would fail here.
    EXPECT_EQ(standInCalls,
              QStringList({u"AA_CreateDocFromMainCheck_Lv02|%1|%2,|11|10|10"_s.arg(stored[0]).arg(a),
                           u"AA_CreateDocFromMainCheck_Lv02|%1|%2,|11|10|10"_s.arg(stored[1]).arg(b)}));
    EXPECT_EQ(db().scalar(u"SELECT IDTafsili FROM MainChek WHERE id = :id"_s, {{u"id"_s, stored[0]}}).toLongLong(), 66);
    EXPECT_EQ(headerAccount(stored[1]), bank);
}

VARDA_ON_BOTH_ENGINES(PaidChequePanelTest);

} // namespace
