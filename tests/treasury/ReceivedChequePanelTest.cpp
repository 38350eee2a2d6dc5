#include "treasury/ChequePanelFixture.h"

#include "platform/widgets/DBGridEh.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

class ReceivedChequePanelTest : public ChequePanelFixture
{
protected:
    void SetUp() override
    {
        ChequePanelFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        plain = panel<ReceivedChequeOperationPanel>();
    }
    void TearDown() override
    {
        plain.reset();
        ChequePanelFixture::TearDown();
    }

    // Opens the panel over the cheques, chooses the operation and its
    // account and saves; answers the operations stored (0 where one failed).
    QList<qint64> run(ReceivedChequeOperationPanel &p, const QList<qint64> &ids, int operation, qint64 account = 0)
    {
        if (!p.openFor(selection(3, ids)))
            return {};
        p.chooseOperation(operation);
        if (account)
            p.useAccount(quint32(account));
        in<QLineEdit>(&p, "Ed_WorkExplan")->setText(u"گروهی"_s);
        p.save();
        return p.printList();
    }


    std::unique_ptr<ReceivedChequeOperationPanel> plain;
};

// Each operation from each prior status: the debit (the new holder in the
// voucher), the credit (the old holder by the prior status), the holder and
// status the cheque takes and both texts.
TEST_P(ReceivedChequePanelTest, OperationsByPriorStatusTypeAndHolder)
{
    struct Case
    {
        int operation;
        int status;
        qint64 holder;
        int type;
        qint64 account;
        qint64 debit;
        qint64 credit;
        qint64 holderAfter;
        int statusAfter;
        QString debitText;    // after the cheque number
        QString creditText;
    };
    const QString ex = u"- گروهی"_s;
    const QString tail = u"ت:1403/06/01-ملت-  علی"_s;
    const Case cases[] = {
        {32, 1, 0, 1, bank, collection, notes[1], bank, 2, u" ت:1403/06/01-ملت-  علی به:بانک ملت"_s + ex,
         u"جریان وصول |"_s + tail + u" به:بانک ملت"_s + ex},
        {33, 1, 0, 3, third, third, notes[3], third, 3, u" ت:1403/06/01-ملت-  علی"_s + ex,
         u"خرج |"_s + tail + u" به:فروشنده"_s + ex},
        {33, 1, payerB, 1, third, third, payerB, third, 3, {}, {}},
        {134, 1, 0, 2, bank, bank, notes[2], bank, 4, u"وصول | ت:1403/06/01-ملت-  علی"_s + ex,
         u"وصول |"_s + tail + u" به:بانک ملت"_s + ex},
        {134, 2, bank, 1, 0, bank, collection, bank, 4, {}, u"وصول |"_s + tail + u" به:بانک ملت"_s + ex},
        {35, 3, third, 1, 0, bounced, third, bounced, 5, u" ت:1403/06/01-ملت-  علی"_s + ex,
         u"برگشت |"_s + tail + u" به:اسناد برگشتی"_s + ex},
        {36, 5, bounced, 1, 0, payerA, bounced, payerA, 6, u"برگشت | ت:1403/06/01-ملت-  علی"_s + ex,
         u"برگشت |"_s + tail + u" به:علی"_s + ex},
        {36, 2, bank, 1, 0, payerA, collection, payerA, 6, {}, {}},
        {30, 6, payerA, 2, 0, notes[2], payerA, notes[2], 1, {}, u"|"_s + tail + u" به:اسناد دریافتنی غیرتجاری"_s + ex},
        {30, 4, bank, 3, 0, notes[3], bank, notes[3], 1, {}, {}},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString number = QString::number(7100 + n++);
        SCOPED_TRACE(number.toStdString() + " operation " + std::to_string(c.operation));
        const qint64 id = receive(payerA, number, 1000 + n, c.type);
        place(id, c.status, c.holder);
        const QList<qint64> stored = run(*plain, {id}, c.operation, c.account);
        ASSERT_EQ(stored.size(), 1) << messages.join(u'\n').toStdString();
        ASSERT_GT(stored[0], 0) << messages.join(u'\n').toStdString();
        const QStringList rows = voucherRows(stored[0]);
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].section(u'|', 0, 2), u"%1|%2|0"_s.arg(c.debit).arg(1000 + n));
        EXPECT_EQ(rows[1].section(u'|', 0, 2), u"%1|0|%2"_s.arg(c.credit).arg(1000 + n));
        const auto text = [&number](const QString &pattern) {
            // "W|rest": the opening word, the cheque's number, the rest.
            const QString w = pattern.section(u'|', 0, 0);
            const QString rest = pattern.section(u'|', 1);
            return w + u"چک ش: "_s + number + rest;
        };
        if (!c.debitText.isEmpty()) {
            EXPECT_EQ(rows[0].section(u'|', 3), text(c.debitText.contains(u'|') ? c.debitText : u"|"_s + c.debitText));
        }
        if (!c.creditText.isEmpty()) {
            EXPECT_EQ(rows[1].section(u'|', 3), text(c.creditText));
        }
        EXPECT_EQ(cheque(id).holder, c.holderAfter);
        EXPECT_EQ(cheque(id).status, c.statusAfter);
        EXPECT_EQ(cheque(id).date, app.Tarikh_Main);
        EXPECT_EQ(movements(stored[0]), QStringList{QString::number(id) + u"|"_s + app.Tarikh_Main});
    }
}

// Collection over cheques at the cash box and in collection: the long
// caption, then two documents of kind 34, the first naming the chosen
// account, the second none; each cheque ends at the bank that took it.
TEST_P(ReceivedChequePanelTest, CollectionOverBothStatusesWritesTwoDocuments)
{
    const qint64 a = receive(payerA, u"7201"_s, 100);
    const qint64 b = receive(payerA, u"7202"_s, 200);
    const qint64 elsewhere = account(1202, u"بانک صادرات"_s);
    place(b, 2, elsewhere);
    ASSERT_TRUE(plain->openFor(selection(3, {a, b})));
    EXPECT_EQ(in<QRadioButton>(plain.get(), "Radio_WorkCash")->text(),
              u"وصولی چک (درجریان وصول ها به حساب بانک پذیرنده میروند)"_s);
    EXPECT_EQ(plain->operation(), 134);
    EXPECT_TRUE(in<QRadioButton>(plain.get(), "Radio_WorkCash")->isChecked());
    EXPECT_EQ(plain->chosen().RecordCount(), 2);
    // Without the account the cheque at the cash box cannot go anywhere.
    EXPECT_FALSE(plain->save());
    EXPECT_TRUE(messages.join(u'\n').contains(u"حساب را انتخاب کنید"_s));
    plain->useAccount(quint32(bank));
    QSignalSpy saved(plain.get(), &ChequeListOperationPanel::saved);
    ASSERT_TRUE(plain->save());
    const QList<qint64> stored = plain->printList();
    ASSERT_EQ(stored.size(), 2);
    ASSERT_GT(stored[0], 0);
    ASSERT_GT(stored[1], 0);
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 34"_s), 2);
    EXPECT_EQ(headerAccount(stored[0]), bank);
    EXPECT_EQ(headerAccount(stored[1]), 0);
    EXPECT_EQ(movements(stored[0]), QStringList{QString::number(a) + u"|"_s + app.Tarikh_Main});
    EXPECT_EQ(movements(stored[1]), QStringList{QString::number(b) + u"|"_s + app.Tarikh_Main});
    EXPECT_EQ(voucherRows(stored[1]).value(0).section(u'|', 0, 2), QString::number(elsewhere) + u"|200|0"_s);
    for (qint64 s : stored)
        EXPECT_EQ(db().scalar(u"SELECT SUM(d.RialBed) - SUM(d.RialBes) FROM RowDoc d JOIN MainChek m "
                              "ON m.ID_Doc = d.Id_Main WHERE m.id = :id"_s,
                              {{u"id"_s, s}})
                      .toLongLong(),
                  0);
    EXPECT_EQ(cheque(a).holder, bank);
    EXPECT_EQ(cheque(b).holder, elsewhere);
    EXPECT_EQ(cheque(b).status, 4);
    // The sheets print when the question is answered yes, and the list
    // returns to the last cheque copied.
    EXPECT_EQ(printed, stored);
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.at(0).at(0).toLongLong(), b);
    EXPECT_TRUE(plain->isHidden());
}

// Endorsing a mixed selection acts on the cheques at the cash box only;
// bringing back to the cash box cheques that are all there already is
// refused with the status message and writes nothing.
TEST_P(ReceivedChequePanelTest, OperationsActOnTheStatusesTheyAccept)
{
    const qint64 a = receive(payerA, u"7301"_s, 100);
    const qint64 b = receive(payerA, u"7302"_s, 200);
    place(b, 2, bank);
    const QList<qint64> stored = run(*plain, {a, b}, 33, third);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(movements(stored[0]), QStringList{QString::number(a) + u"|"_s + app.Tarikh_Main});
    EXPECT_EQ(cheque(a).status, 3);
    EXPECT_EQ(cheque(b).status, 2);
    EXPECT_EQ(cheque(b).holder, bank);

    const qint64 c = receive(payerA, u"7303"_s, 300);
    const qint64 d = receive(payerA, u"7304"_s, 400);
    const QStringList before = snapshot();
    messages.clear();
    ASSERT_TRUE(plain->openFor(selection(3, {c, d})));
    in<QRadioButton>(plain.get(), "Radio_WorkAvailable")->click();
    EXPECT_FALSE(plain->save());
    EXPECT_EQ(messages, QStringList{u"خطا در نوع عملیات|عملیات  : تغيير به موجود\r\rفقط روی چک با وضعیت\r\rغیر موجود"
                                    u"\r\rانجام میشود"_s});
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(plain->operation(), 30);
    EXPECT_TRUE(plain->isVisible());
}

// The operation buttons: their account captions, the account part open
// only where the user chooses the account, the presets, and a switch that
// empties the chosen account.
TEST_P(ReceivedChequePanelTest, OperationsSetTheirAccountPart)
{
    const qint64 a = receive(payerA, u"7401"_s, 100, 3);
    place(a, 4, bank);
    ASSERT_TRUE(plain->openFor(selection(3, {a})));
    struct Case
    {
        const char *radio;
        const char *caption;
        bool enabled;
        qint64 preset;   // -1: empty
    };
    const Case cases[] = {
        {"Radio_WorkToWork", "بانک پذيرنده", true, -1},
        {"Radio_WorkSale", "دریافت کننده", true, -1},
        {"Radio_WorkReturn", "حساب", false, bounced},
        {"Radio_WorkAccReturn", "پرداخت کننده", false, 0},
        {"Radio_WorkAvailable", "حساب", false, notes[3]},
        {"Radio_WorkCash", "وصولی به حساب", true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.radio);
        plain->useAccount(quint32(third));
        in<QRadioButton>(plain.get(), c.radio)->click();
        EXPECT_EQ(in<QLabel>(plain.get(), "Label_CaptWorkerAcc")->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(in<QWidget>(plain.get(), "Group_WorkAcc")->isEnabled(), c.enabled);
        const QString id = in<QLineEdit>(plain.get(), "Ed_WorkIDAcc")->text();
        EXPECT_EQ(id, c.preset < 0 ? u"0"_s : QString::number(c.preset));
    }
}

// A pass that fails is reported and leaves its cheques as they were; the
// pass before it stays stored and the later ones still run.
TEST_P(ReceivedChequePanelTest, AFailingSecondPassKeepsTheFirst)
{
    const qint64 a = receive(payerA, u"7501"_s, 100);
    const qint64 b = receive(payerA, u"7502"_s, 200);
    place(b, 2, bank);
    int rowSteps = 0;
    passHook = [&rowSteps](int step) {
        if (step == 403 && ++rowSteps == 2)
            throw std::runtime_error("injected failure");
    };
    const QList<qint64> stored = run(*plain, {a, b}, 134, third);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_GT(stored[0], 0);
    EXPECT_EQ(stored[1], 0);
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 34"_s), 1);
    EXPECT_EQ(count(u"RowDoc"_s), 2);
    EXPECT_EQ(count(u"RowChekLv02"_s), 1);
    EXPECT_EQ(cheque(a).status, 4);
    EXPECT_EQ(cheque(b).status, 2);
    EXPECT_EQ(cheque(b).holder, bank);
    EXPECT_FALSE(messages.isEmpty());
    EXPECT_EQ(printed, QList<qint64>{stored[0]});
}

// A cheque another workstation moved after the list was loaded fails its
// pass with a message naming it; nothing of that pass is stored.
TEST_P(ReceivedChequePanelTest, AChequeMovedMeanwhileFailsItsPass)
{
    const qint64 a = receive(payerA, u"7601"_s, 100);
    const qint64 b = receive(payerA, u"7602"_s, 200);
    ASSERT_TRUE(plain->openFor(selection(3, {a, b})));
    plain->chooseOperation(32);
    plain->useAccount(quint32(bank));
    place(b, 3, third);
    const QStringList before = snapshot();
    EXPECT_TRUE(plain->save());
    EXPECT_EQ(plain->printList(), QList<qint64>{0});
    EXPECT_TRUE(messages.join(u'\n').contains(u"7602"_s)) << messages.join(u'\n').toStdString();
    EXPECT_EQ(snapshot(), before);
}

// The panel's own life: no create right, no panel; F8 drops a cheque but
// never the last one; Esc leaves and gives the list back.
TEST_P(ReceivedChequePanelTest, RightsKeysAndLeaving)
{
    const qint64 a = receive(payerA, u"7701"_s, 100);
    const qint64 b = receive(payerA, u"7702"_s, 250);
    panelRights.text = u"11110"_s;
    EXPECT_FALSE(plain->openFor(selection(3, {a, b})));
    EXPECT_TRUE(plain->isHidden());
    panelRights.text = u"11111"_s;
    EXPECT_FALSE(plain->openFor(selection(3, {})));
    ASSERT_TRUE(plain->openFor(selection(3, {a, b})));
    EXPECT_TRUE(in<QLabel>(plain.get(), "Label_AlphaFee")->text().contains(u"2"_s));
    auto *grid = in<DBGridEh>(plain.get(), "DBGrid_WorkCheck");
    ASSERT_NE(grid, nullptr);
    QTest::keyClick(grid, Qt::Key_F8);
    EXPECT_EQ(plain->chosen().RecordCount(), 1);
    QSignalSpy left(plain.get(), &ChequeListOperationPanel::left);
    QTest::keyClick(grid, Qt::Key_F8);
    EXPECT_EQ(plain->chosen().RecordCount(), 1);
    EXPECT_EQ(left.count(), 1);
    ASSERT_TRUE(plain->openFor(selection(3, {a})));
    QTest::keyClick(plain.get(), Qt::Key_Escape);
    EXPECT_EQ(left.count(), 2);
    EXPECT_TRUE(plain->isHidden());
}

// The detail-account variant: a ledger that takes a floating detail
// account refuses the save without one; collection over both statuses
// hands each pass's whole id list to the company's cheque procedure, one
// document per pass, both naming the ledger and its detail account.
TEST_P(ReceivedChequePanelTest, DetailVariantHandsEachPassToTheProcedure)
{
    standIn(u"AA_CreateDocFromMainCheck_Lv02"_s,
            {u"@IdMain_In"_s, u"@IDRowCheck_Lv01"_s, u"@SaveDoc4Work"_s, u"@OnlyAutoAcc2Doc"_s, u"@OnlyWorkAcc2Doc"_s});
    auto detail = panel<ReceivedChequeOperationPanel>(true);
    QList<qint64> ids;
    for (int i = 0; i < 200; ++i)
        ids << receive(payerA, QString::number(80000 + i), 10);
    const qint64 inCollection = receive(payerA, u"7802"_s, 20);
    place(inCollection, 2, bank);
    ASSERT_TRUE(detail->openFor(selection(3, ids + QList<qint64>{inCollection})));
    EXPECT_EQ(in<QLineEdit>(detail.get(), "Ed_WorkAccShakhes"), nullptr);
    EXPECT_EQ(in<QWidget>(detail.get(), "RzCheck_CostCentral"), nullptr);
    // The bounce presets the user's bounced-cheque account of the
    // detail-account settings as the ledger.
    bindAccount(5, bounced, 12);
    detail->chooseOperation(35);
    EXPECT_EQ(in<QLineEdit>(detail.get(), "Ed_WorkedIDAcc4_GroupTafsili")->text(), QString::number(bounced));
    EXPECT_EQ(in<QLineEdit>(detail.get(), "Ed_WorkedNameAcc4_GroupTafsili")->text(), u"اسناد برگشتی"_s);
    detail->chooseOperation(134);
    detail->useLedger(bank, u"بانک ملت"_s, true);
    EXPECT_FALSE(detail->save());
    EXPECT_TRUE(messages.join(u'\n').contains(u"حساب را انتخاب کنید"_s));
    detail->useLedger(bank, u"بانک ملت"_s, true, 55, u"شعبه"_s);
    ASSERT_TRUE(detail->save()) << messages.join(u'\n').toStdString();
    const QList<qint64> stored = detail->printList();
    ASSERT_EQ(stored.size(), 2);
    QString first;
    for (qint64 id : ids)
        first += QString::number(id) + u","_s;
    ASSERT_GT(first.size(), 500);
    EXPECT_EQ(standInCalls,
              QStringList({u"AA_CreateDocFromMainCheck_Lv02|%1|%2|11|10|10"_s.arg(stored[0]).arg(first),
                           u"AA_CreateDocFromMainCheck_Lv02|%1|%2,|11|10|10"_s.arg(stored[1]).arg(inCollection)}));
    for (qint64 s : stored) {
        EXPECT_EQ(headerAccount(s), bank);
        EXPECT_EQ(db().scalar(u"SELECT IDTafsili FROM MainChek WHERE id = :id"_s, {{u"id"_s, s}}).toLongLong(), 55);
        EXPECT_EQ(db().scalar(u"SELECT ID_Input FROM MainChek WHERE id = :id"_s, {{u"id"_s, s}}).toInt(), 34);
    }
}

// A failing procedure fails its pass: its header and voucher go, and the
// message says so.
TEST_P(ReceivedChequePanelTest, DetailVariantFailingProcedureFailsThePass)
{
    auto detail = panel<ReceivedChequeOperationPanel>(true);
    const qint64 a = receive(payerA, u"7901"_s, 100);
    procedures->breaking = u"AA_CreateDocFromMainCheck_Lv02"_s;
    ASSERT_TRUE(detail->openFor(selection(3, {a})));
    detail->chooseOperation(33);
    detail->useLedger(third, u"فروشنده"_s, false);
    const QStringList before = snapshot();
    EXPECT_TRUE(detail->save());
    EXPECT_EQ(detail->printList(), QList<qint64>{0});
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(messages.isEmpty());
}

// Enter walks the panel: operation, date, paper number, explanation, then
// the account where the operation lets the user choose one, else the save.
TEST_P(ReceivedChequePanelTest, EnterWalksThePanel)
{
    const qint64 a = receive(payerA, u"7951"_s, 100);
    plain->show();
    ASSERT_TRUE(plain->openFor(selection(3, {a})));
    const auto enterOn = [this](const char *name) {
        QWidget *w = in<QWidget>(plain.get(), name);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        return plain->focusWidget();
    };
    EXPECT_EQ(enterOn("Radio_WorkCash"), in<QWidget>(plain.get(), "MaskEdit_WorkDate"));
    EXPECT_EQ(enterOn("MaskEdit_WorkDate"), in<QWidget>(plain.get(), "Ed_WorkPaper"));
    EXPECT_EQ(enterOn("Ed_WorkPaper"), in<QWidget>(plain.get(), "Ed_WorkExplan"));
    EXPECT_EQ(enterOn("Ed_WorkExplan"), in<QWidget>(plain.get(), "Ed_WorkAccShakhes"));
    plain->chooseOperation(35);
    EXPECT_EQ(enterOn("Ed_WorkExplan"), in<QWidget>(plain.get(), "Bit_WorkSave"));
}

VARDA_ON_BOTH_ENGINES(ReceivedChequePanelTest);

// The statuses each operation starts from, entered in the list's panel and
// in the operation forms: the panel collects from collection too, bounces
// anything not bounced or returned, and returns to the payer anything not
// returned; the forms keep their own.
TEST(ChequeGroupEntryTest, StatusesTheOperationsStartFrom)
{
    using R = ChequeRules;
    struct Case
    {
        int operation;
        const char *group;   // statuses 1..6
        const char *form;
    };
    const Case cases[] = {
        {134, "110000", "100000"}, {32, "100000", "100000"}, {33, "100000", "100000"},
        {35, "111100", "111111"},  {36, "111110", "100000"}, {30, "011111", "011111"},
        {24, "100000", "100000"},  {25, "100000", "100000"}, {20, "000100", "000100"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.operation);
        QString group, form;
        for (int status = 1; status <= 6; ++status) {
            group += R::allowedFrom(c.operation, status, R::Entry::Group) ? u'1' : u'0';
            form += R::allowedFrom(c.operation, status) ? u'1' : u'0';
        }
        EXPECT_EQ(group, QString::fromLatin1(c.group));
        EXPECT_EQ(form, QString::fromLatin1(c.form));
    }
}

} // namespace
