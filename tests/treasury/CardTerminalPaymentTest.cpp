#include "treasury/CardTerminalStandIn.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "treasury/settlement/group/GroupPaymentModel.h"
#include "treasury/settlement/group/GroupRowCardPayment.h"
#include "treasury/settlement/terminal/CardTerminalBinding.h"
#include "treasury/settlement/terminal/CardTerminalPayment.h"

#include <gtest/gtest.h>

namespace {

using namespace terminal_test;

// ACAv_PcPos2Acc answering the rows the test sets, or failing.
class BindingRows : public ProcedureCaller
{
public:
    // The failure comes before the name check, as a lost connection would. Each row lists its
    // values in the order of these five columns.
    DataSet call(const QString &name, const ProcParams &) override
    {
        if (fail)
            throw std::runtime_error("connection lost");
        EXPECT_EQ(name, u"ACAv_PcPos2Acc"_s);
        return DataSet({u"Id_Acc"_s, u"IDPosType"_s, u"PosTypeName"_s, u"PosIP"_s, u"PosPort"_s}, rows);
    }
    // Replaces all rows by a single one, the only count a usable binding can have; a test that
    // wants two appends a copy afterwards.
    void bind(int kind, const QString &ip, int port)
    {
        rows = {QVariantList{qint64(7), kind, u"به پرداخت ملت"_s, ip, port}};
    }

    QVector<QVariantList> rows;
    bool fail = false;
};

TEST(CardTerminalBindingTest, OnlyOneRowWithALongEnoughAddressAndAPortFrom100IsUsable)
{
    const QVariantList row{qint64(7), 1, u"ملت"_s, u"192.168.1.5"_s, 8888};
    struct Case
    {
        const char *name;
        QVector<QVariantList> rows;
        bool settlement;   // 10 characters at least
        bool group;        // 9 characters at least
    };
    // Copies the good row and changes only address and port, so a refused case can fail for no
    // other reason.
    const auto with = [&row](const QString &ip, int port) {
        QVariantList r = row;
        r[3] = ip;
        r[4] = port;
        return QVector<QVariantList>{r};
    };
    const QList<Case> cases{
        {"no row", {}, false, false},
        {"two rows", {row, row}, false, false},
        {"8 characters", with(u"10.0.0.1"_s, 8888), false, false},
        {"9 characters", with(u"10.0.0.12"_s, 8888), false, true},
        {"10 characters", with(u"10.0.0.123"_s, 8888), true, true},
        {"port 99", with(u"192.168.1.5"_s, 99), false, false},
        {"port 100", with(u"192.168.1.5"_s, 100), true, true},
    };
    for (const Case &c : cases) {
        BindingRows caller;
        caller.rows = c.rows;
        const CardTerminalBinding b = CardTerminalBinding::read(caller, 7);
        EXPECT_EQ(b.usable(CardTerminalBinding::kSettlementAddressLength), c.settlement) << c.name;
        EXPECT_EQ(b.usable(CardTerminalBinding::kGroupAddressLength), c.group) << c.name;
    }
}

TEST(CardTerminalPaymentTest, EachKindGoesToItsServiceAndAMissingServiceNeverPays)
{
    StandInTerminals terminals;
    QStringList log;
    CardTerminalPayment payment(terminals.services(),
                                [&log](const std::exception *, const QString &english) { log << english; });
    CardTerminalBinding b;
    b.PosIP = u"192.168.1.5"_s;
    b.PosPort = 8888;
    b.PosTypeName = u"سامان"_s;
    struct Case
    {
        int kind;
        QString call;
        QString message;
        QString resultText;
    };
    // Kinds 4 and 5 also pass the type name on. The kind 6 service returns one text and no
    // separate message, so that text is expected both as message and as result text.
    const QList<Case> cases{
        {1, u"Mellat|192.168.1.5|8888|5000"_s, u"100 -تراکنش ملت: موفق است"_s, u"100"_s},
        {4, u"Novin|سامان|192.168.1.5|8888|5000"_s, u"message of Novin"_s, u"result of Novin"_s},
        {5, u"Saman|سامان|192.168.1.5|8888|5000"_s, u"message of Saman"_s, u"result of Saman"_s},
        {6, u"Parsian|192.168.1.5|8888|5000"_s, u"تراکنش پارسیان: موفق است"_s, u"تراکنش پارسیان: موفق است"_s},
    };
    for (const Case &c : cases) {
        terminals.calls.clear();
        b.IDPosType = c.kind;
        const CardTerminalPayment::Answer a = payment.send(b, 5000, {});
        EXPECT_EQ(terminals.calls, QStringList{c.call}) << c.kind;
        EXPECT_TRUE(a.sent);
        EXPECT_EQ(a.PcPosResultIntCode, 100) << c.kind;
        EXPECT_EQ(a.message, c.message);
        EXPECT_EQ(a.resultText, c.resultText);
    }
    // Kind 3 and unknown kinds call nothing.
    for (int kind : {3, 7}) {
        terminals.calls.clear();
        b.IDPosType = kind;
        EXPECT_FALSE(payment.send(b, 5000, {}).sent);
        EXPECT_TRUE(terminals.calls.isEmpty());
    }
    // A kind without a service of its own is refused silently: sent is false and nothing is
    // logged.
    EXPECT_TRUE(log.isEmpty());

    // Without the program's services every kind fails unpaid and is logged.
    CardTerminalPayment bare(CardTerminalServices{}, [&log](const std::exception *, const QString &e) { log << e; });
    for (int kind : {1, 2, 4, 5, 6}) {
        b.IDPosType = kind;
        const CardTerminalPayment::Answer a = bare.send(b, 5000, {});
        // Sent stays true although no service exists; the failure shows only in the code 666 and
        // the message.
        EXPECT_TRUE(a.sent);
        EXPECT_FALSE(a.waits);
        EXPECT_EQ(a.PcPosResultIntCode, 666) << kind;
        EXPECT_EQ(a.message, u"خطا:ابزار ارتباط نصب نشده است"_s);
    }
    EXPECT_EQ(log.size(), 5);
}

TEST(CardTerminalPaymentTest, KindTwoStartsTheSaleOnTheTolmoObjectAndRefusesWhatItCannotTake)
{
    StandInTerminals terminals;
    QStringList log;
    CardTerminalPayment payment(terminals.services(),
                                [&log](const std::exception *, const QString &english) { log << english; });
    // Opening already creates the terminal object. Its entry is cleared below, so the later list
    // holds the steps of the sale alone.
    payment.open(nullptr);
    EXPECT_EQ(terminals.tolmo.calls, QStringList{u"created|1"_s});
    terminals.tolmo.calls.clear();
    CardTerminalBinding b{u"192.168.1.5"_s, 2, 8888, u"تلمو"_s};
    QList<TTransactionResult> answers;
    const CardTerminalPayment::Answer a =
        payment.send(b, 150000, [&answers](const TTransactionResult &r) { answers << r; });
    EXPECT_TRUE(a.sent);
    EXPECT_TRUE(a.waits);
    EXPECT_TRUE(a.message.isEmpty());
    // The comparison covers the order too: address, timeouts, amount and portion must be set
    // before the sale starts. The single portion carries the whole amount, 1:150000.
    EXPECT_EQ(terminals.tolmo.calls,
              QStringList({u"Ip=192.168.1.5"_s, u"RetryTimeOut=5000,4000,5000"_s, u"Amount=150000"_s,
                           u"PortionDevideType=5"_s, u"Portion=1:150000"_s, u"AsyncSaleTransaction"_s}));
    // The sale is still open until this call, which plays the terminal's answer and must reach the
    // caller's handler once.
    terminals.tolmo.handler(StandInTerminals::answer(u"00"_s));
    EXPECT_EQ(answers.size(), 1);

    // Past the 32-bit range nothing reaches the terminal.
    terminals.tolmo.calls.clear();
    // 2147483648 is one more than a signed 32-bit number holds; 2147483647, the largest that fits,
    // still starts a sale below.
    const CardTerminalPayment::Answer big = payment.send(b, 2147483648LL, {});
    EXPECT_FALSE(big.sent);
    EXPECT_EQ(big.message, CardTerminalPayment::tooLargeMessage());
    EXPECT_TRUE(terminals.tolmo.calls.isEmpty());
    EXPECT_TRUE(payment.send(b, 2147483647LL, {}).waits);

    // A start that fails is logged and leaves the payment unpaid.
    terminals.tolmo.failStart = true;
    const CardTerminalPayment::Answer failed = payment.send(b, 100, {});
    EXPECT_FALSE(failed.waits);
    EXPECT_EQ(failed.PcPosResultIntCode, 666);
    EXPECT_EQ(failed.message, u"خطا:ابزار ارتباط نصب نشده است"_s);
    EXPECT_EQ(failed.resultText, u"999"_s);
    EXPECT_EQ(log.size(), 1);
}

// The group list's terminal cell over a purchase whose supplier is owed 300.
class GroupRowCardPaymentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The row has no fee yet and its account is 7, the one the binding row names. The
        // 9-character address passes only under the group list's shorter limit.
        model.kinds = GroupPaymentMode::of(7);
        model.handOver.InpOut_Fee_Final = 1000;
        model.Fee4FinalRemain4Acc = 300;
        GroupPaymentRow r;
        r.Id_Unit = 1152;
        r.Id_Acc = 7;
        r.IDTafsili = 3;
        r.NameAcc = u"بانک ملت"_s;
        r.NameTafsili = u"شعبه مرکزی"_s;
        model.paymentGroup << r;
        caller.bind(1, u"10.0.0.12"_s, 8888);
    }

    // The GroupRowCardPayment lives only for this call, while payment, caller and model stay. A
    // kind 2 answer therefore reaches the row after that object is gone.
    QString pay(GroupRowCardPayment::AnswerHandler onAnswer = {})
    {
        return GroupRowCardPayment(payment, caller, [this](const std::exception *, const QString &e) { log << e; })
            .pay(model, 0, std::move(onAnswer));
    }
    GroupPaymentRow &row() { return model.paymentGroup[0]; }

    // Must stand before payment, whose initializer calls services() on it: the services keep its
    // address, and members are destroyed in reverse order.
    StandInTerminals terminals;
    QStringList log;
    CardTerminalPayment payment{terminals.services(), [this](const std::exception *, const QString &e) { log << e; }};
    BindingRows caller;
    GroupPaymentModel model;
};

TEST_F(GroupRowCardPaymentTest, AnEmptyRowSendsWhatSettlesTheSupplierAndKeepsTheAnswer)
{
    EXPECT_EQ(pay(), u"100 -تراکنش ملت: موفق است"_s);
    EXPECT_EQ(terminals.calls, QStringList{u"Mellat|10.0.0.12|8888|300"_s});
    // The empty fee was filled with the 300 still owed, not the purchase's 1000, and the row keeps
    // the amount sent.
    EXPECT_EQ(row().Fee, 300);
    EXPECT_EQ(row().PcPosResultIntCode, 100);
    EXPECT_EQ(GroupActionCells::coloursOf(row().PcPosResultIntCode)->background, QColor(Qt::green));

    // A declined card leaves the row unpaid, drawn fuchsia.
    terminals.code = 666;
    EXPECT_EQ(pay(), u"51 -خطا در انجام تراکنش  ملت"_s);
    EXPECT_EQ(row().PcPosResultIntCode, 666);
    EXPECT_EQ(GroupActionCells::coloursOf(row().PcPosResultIntCode)->background, QColor(Qt::magenta));
}

TEST_F(GroupRowCardPaymentTest, ATerminalNotSetUpSendsNothingAndLeavesTheRow)
{
    row().Fee = 500;
    // A value no payment produces, so any write to the row would show at the end.
    row().PcPosResultIntCode = 6666;
    caller.bind(1, u"10.0.0.12"_s, 99);
    EXPECT_EQ(pay(), u"مشخصات کارت خوان برای بانک  بانک ملت -شعبه مرکزی  انجام نشده است"_s);
    caller.rows << caller.rows.first();
    EXPECT_EQ(pay(), u"مشخصات کارت خوان برای بانک  بانک ملت -شعبه مرکزی  انجام نشده است"_s);
    // A failed read gives no message, unlike a binding that was read and found unusable; it is
    // only logged.
    caller.fail = true;
    EXPECT_TRUE(pay().isEmpty());
    EXPECT_EQ(log.size(), 1);
    EXPECT_TRUE(terminals.calls.isEmpty());
    EXPECT_EQ(row().PcPosResultIntCode, 6666);
}

TEST_F(GroupRowCardPaymentTest, KindTwoMarksTheRowPaidOnlyWhenTheSaleWentThrough)
{
    caller.bind(2, u"10.0.0.12"_s, 8888);
    row().Fee = 500;
    QStringList shown;
    for (const QString &code : {u"51"_s, u"00"_s}) {
        EXPECT_TRUE(pay([&shown](const TTransactionResult &r) { shown << r.ResponseCode; }).isEmpty());
        // The row counts as unpaid while the sale runs. The answer 51 leaves it at 666, and 00
        // turns it to 100.
        EXPECT_EQ(row().PcPosResultIntCode, 666);
        terminals.tolmo.handler(StandInTerminals::answer(code));
        EXPECT_EQ(row().PcPosResultIntCode, code == u"00"_s ? 100 : 666) << code.toStdString();
    }
    EXPECT_EQ(shown, QStringList({u"51"_s, u"00"_s}));

    // An amount past 32 bits is refused and the row stays as it was.
    row().Fee = 3000000000LL;
    EXPECT_EQ(pay(), CardTerminalPayment::tooLargeMessage());
    // The 100 is left from the sale answered with 00; the refusal comes before the row is marked
    // unpaid.
    EXPECT_EQ(row().PcPosResultIntCode, 100);
}

} // namespace
