/*
 * Runs purchases of the Mellat client over a loopback socket against a scripted terminal and
 * checks its text helpers directly. The helper pay() carries out one purchase and gathers what the
 * call returned, set, sent and logged into an Exchange, which the tests then compare. The layer
 * beneath is also called without the client, to see how it turns reply fields into text. The
 * request ends in a brace and no line end, so the scripted terminal must be told that ending
 * before the call, or it would stay silent.
 */
#include "devices/FakeTerminal.h"

#include "devices/terminals/MellatTerminal.h"
#include "platform/devices/MellatMessages.h"
#include "platform/devices/TApplication_Layer.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// Both the client and the layer get this as their wait; the silent exchange has to sit it out, and
// a pause between reply pieces must stay below it.
constexpr int kShortSeconds = 1;
// Compared byte for byte, so the blanks before the first colon and before the closing brace count.
// The amount is the default of pay().
const QByteArray kRequest =
    R"({"ServiceCode" :"1","Amount":"150000","PayerId":"","MerchantMsg":"","MerchantadditionalData":"" })";

// The total amount goes in raw, so the caller decides its JSON type: the default brings its own
// quotes and is a string, while 150000 without them is a number. The return code is always put
// between quotes.
QByteArray reply(const QByteArray &returnCode, const QByteArray &totalAmount = "\"150000\"")
{
    return R"({"ReqID":"7","SerialTransaction":"123456","TraceNumber":"000000000042","TerminalNo":"11223344",)"
           R"("TransactionDate":"1403/10/07","TransactionTime":"10:20","PAN":"6037****1234","AccountNo":null,)"
           R"("ReasonCode":"0","ReturnCode":")"
           + returnCode + R"(","PcID":"9","TotalAmount":)" + totalAmount + R"(,"DiscountAmount":"0"})";
}

struct Exchange
{
    // Starts at the unpaid value, so 666 after a call means that it was not marked paid.
    int code = 666;
    QString message;
    QString returned;
    QByteArray received;
    QStringList logged;
};

// An empty list scripts no reply, which leaves the terminal silent. The terminal lives in the
// caller's thread and can answer only while the call under test lets events run.
Exchange pay(const QList<QByteArray> &pieces, const QString &amount = u"150000"_s, int pauseMs = 0)
{
    FakeTerminal terminal;
    terminal.requestEnd = "}";
    terminal.pauseMs = pauseMs;
    if (!pieces.isEmpty())
        terminal.answer(pieces);
    // Declared before the client because the client's log callback holds a reference to it.
    Exchange run;
    MellatTerminal mellat([&run](const std::exception *, const QString &english) { run.logged << english; },
                          kShortSeconds);
    run.returned = mellat.PRO_PcPosBehPardakhtMellat(run.code, run.message, u"127.0.0.1"_s, terminal.port(), amount,
                                                     u"99"_s, u"merchant"_s, u"extra"_s);
    // Copied out here, as the terminal is gone once the function returns.
    run.received = terminal.received;
    return run;
}

// Only "000" (kept as "100") is paid; "00" is the layer's RET_OK yet not
// paid; the request goes byte for byte without the procedure's own texts.
TEST(MellatTerminalTest, OnlyReturnCode000IsPaid)
{
    const Exchange paid = pay({reply("000")});
    EXPECT_EQ(paid.received, kRequest);
    EXPECT_EQ(paid.returned, u"100"_s);
    EXPECT_EQ(paid.code, 100);
    EXPECT_EQ(paid.message, u"100 -تراکنش ملت: موفق است"_s);

    // With "00" the code stays 666 and the message starts with the raw code; a declined payment is
    // no error, so nothing is logged.
    const Exchange okButUnpaid = pay({reply("00")});
    EXPECT_EQ(okButUnpaid.code, 666);
    EXPECT_EQ(okButUnpaid.message, u"00 -خطا در انجام تراکنش  ملت"_s);
    EXPECT_TRUE(okButUnpaid.logged.isEmpty());
}

// The total amount arrives as a JSON number and AccountNo as null, and they read as "150000" and
// an empty text. The reply has no BIN field, for which the result gives "000000".
TEST(MellatTerminalTest, TheLayerReadsStatusAndNumbersAsText)
{
    for (const QByteArray &code : {QByteArray("00"), QByteArray("FU")}) {
        FakeTerminal terminal;
        terminal.requestEnd = "}";
        terminal.answer({reply(code, "150000")});
        TApplication_Layer layer(u"127.0.0.1"_s, terminal.port(), kShortSeconds);
        QString status;
        const Result_Transaction_Table &r =
            layer.POS_PC_Debits_Goods_And_Service(u"150000"_s, u"123"_s, {}, status, {});
        EXPECT_EQ(status, code == "00" ? u"RET_OK"_s : u"ERR_POS_USER_ABORT"_s);
        EXPECT_EQ(r.Result_TotalAmount(), u"150000"_s);
        EXPECT_EQ(r.Result_AccountNo(), QString());
        EXPECT_EQ(r.Result_BIN(), u"000000"_s);
        EXPECT_EQ(r.Result_TraceNumber(), u"000000000042"_s);
    }
}

TEST(MellatTerminalTest, AReplyInTwoSegmentsIsReadWhole)
{
    // The cut after 40 bytes falls inside the SerialTransaction value, before its closing quote,
    // so the first piece alone is not valid JSON.
    const QByteArray whole = reply("000");
    const Exchange run = pay({whole.left(40), whole.mid(40)}, u"150000"_s, 150);
    EXPECT_EQ(run.code, 100);
    EXPECT_EQ(run.returned, u"100"_s);
}

TEST(MellatTerminalTest, SilenceABadAmountAndABrokenReplyLeave666)
{
    const Exchange silent = pay({});
    EXPECT_EQ(silent.returned, u"0"_s);
    EXPECT_EQ(silent.message, u"0 -خطا در انجام تراکنش  ملت"_s);
    EXPECT_EQ(silent.code, 666);

    // The scripted reply would have been a paid one; a zero amount must stop the call before a
    // byte is sent.
    const Exchange zero = pay({reply("000")}, u"0"_s);
    EXPECT_TRUE(zero.received.isEmpty());
    EXPECT_EQ(zero.message, u"0 -خطا در انجام تراکنش  ملت"_s);
    EXPECT_EQ(zero.code, 666);

    // Well-formed JSON with the paid code but none of the other fields: it must not count as paid,
    // and it is logged.
    const Exchange broken = pay({"{\"ReturnCode\":\"000\"}"});
    EXPECT_EQ(broken.code, 666);
    // Asserted, since taking the first line of an empty list is not allowed.
    ASSERT_EQ(broken.logged.size(), 1);
    EXPECT_TRUE(broken.logged.first().startsWith(u"Err_PcPosBehPardakhtMellat "_s));
}

TEST(MellatTerminalTest, InputChecks)
{
    struct Case
    {
        QString payerId;
        bool passes;
    };
    // An empty identifier passes; otherwise the cases pin both ends of the length, 2 failing and 3
    // passing, 17 passing and 18 failing, and a letter fails at a valid length.
    for (const Case &c : {Case{QString(), true}, Case{u"12"_s, false}, Case{u"123"_s, true},
                          Case{QString(17, u'7'), true}, Case{QString(18, u'7'), false}, Case{u"12a"_s, false}}) {
        // The preset text shows what the check does to the message: an empty identifier clears it,
        // a valid one leaves it alone, a bad one overwrites it.
        QString message = u"before"_s;
        EXPECT_EQ(MellatMessages::MellatCheckPayerId(c.payerId, message), c.passes) << c.payerId.toStdString();
        EXPECT_EQ(message, c.passes ? (c.payerId.isEmpty() ? QString() : u"before"_s)
                                    : u"ERR_PC_INVALID_INPUT_PAYERID"_s);
    }
    // Zero, nothing, 13 digits and a decimal point are all refused with the same text.
    for (const QString &amount : {u"0"_s, QString(), u"1234567890123"_s, u"1.5"_s}) {
        QString message;
        EXPECT_FALSE(MellatMessages::MellatCheckAmount(amount, message)) << amount.toStdString();
        EXPECT_EQ(message, u"ERR_PC_INVALID_AMOUNT"_s);
    }
}

TEST(MellatTerminalTest, CodeTexts)
{
    struct Case
    {
        QString code;
        int flag;
        QString text;
    };
    // The flag changes the text for "FF", Persian with 0 and an error name with 1, while "FT"
    // gives an error name even with 0. The numbers 150 and 0 end in the same text as the unknown
    // "ZZ" and the empty code.
    const Case cases[] = {
        {u"FF"_s, 0, u"دریافت پاسخ تراکنش از مرکز مقدور نمی باشد"_s},
        {u"FF"_s, 1, u"ERR_POS_ResultPONSE_RECEIVED_TOO_LATE"_s},
        {u"FT"_s, 0, u"ERR_POS_INVALID_MULTI_PAYMENT_AMOUNT"_s},
        {u"ZZ"_s, 1, u"ERR_POS_PC_OTHER"_s},
        {QString(), 1, u"ERR_POS_PC_OTHER"_s},
        {u"5"_s, 1, u"ERR_POS_FAILED_TRANSACTION"_s},
        {u"99"_s, 0, u"ERR_POS_FAILED_TRANSACTION"_s},
        {u"117"_s, 1, u"ERR_PC_PORT_OPEN_FAILED"_s},
        {u"200"_s, 0, u"ERR_POS_PC_INVALID_COMMUNICATION_TYPE"_s},
        {u"150"_s, 1, u"ERR_POS_PC_OTHER"_s},
        {u"0"_s, 1, u"ERR_POS_PC_OTHER"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MellatMessages::MellatCodeText(c.code, c.flag), c.text) << c.code.toStdString();
}

} // namespace
