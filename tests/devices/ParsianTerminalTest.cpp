/*
 * Checks the Parsian client against a scripted terminal, and the reply parsing beneath it on plain
 * texts. A purchase goes from the amount check through the frame to the reply, and reports both a
 * message and a result code, 100 for paid and 666 otherwise. Further tests cover replies that are
 * too short, a tag hidden in another value, silence, refusal and the fields read from a full
 * reply.
 */
#include "devices/FakeTerminal.h"
#include "devices/TaggedReply.h"

#include "devices/terminals/ParsianTerminal.h"
#include "platform/devices/TMyVar.h"
#include "platform/devices/TaggedTextFrame.h"
#include "platform/devices/TerminalLinkError.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// Long enough for a loopback answer, short enough for the silent case to wait out.
constexpr int kShortWait = 300;

TEST(ParsianTerminalTest, SendsTheFrameByteForByteAndCountsOnly00AsPaid)
{
    struct Case
    {
        QByteArray code;
        int result;
        QString message;
    };
    for (const Case &c : {Case{"00", 100, u"تراکنش پارسیان: موفق است"_s},
                          Case{"13", 666, u"خطا در انجام تراکنش پارسیان"_s}}) {
        FakeTerminal terminal;
        terminal.answer({taggedReply(c.code)});
        ParsianTerminal parsian(kShortWait);
        // Starts at 0, neither of the two results, so the value compared below must have been
        // written by the call.
        int code = 0;
        EXPECT_EQ(parsian.PRO_PcPosParsian(code, u"127.0.0.1"_s, terminal.port(), u"150000"_s), c.message);
        EXPECT_EQ(code, c.result);
        // RQ holds 81 characters of fields, and 0086 adds the five of "RQ081"; the closing CR LF
        // is outside both counts.
        EXPECT_EQ(terminal.received, QByteArray("0086RQ081PR006000000AM006150000CU003364R1005Text1R2005Text2"
                                                "T2000T2000SV000SG000AD000PD0011\r\n"));
    }
}

TEST(ParsianTerminalTest, AnInvalidAmountSendsNothing)
{
    // Zero, an empty text, 13 digits and a letter are refused before anything is sent; the 12
    // digits checked after the loop are still valid.
    for (const QString &amount : {u"0"_s, QString(), u"1234567890123"_s, u"12a"_s}) {
        FakeTerminal terminal;
        ParsianTerminal parsian(kShortWait);
        int code = 0;
        EXPECT_EQ(parsian.PRO_PcPosParsian(code, u"127.0.0.1"_s, terminal.port(), amount), u"مبلغ نامعتبر"_s)
            << amount.toStdString();
        EXPECT_EQ(code, 666);
        EXPECT_TRUE(terminal.received.isEmpty());
    }
    EXPECT_TRUE(ParsianTerminal::validAmount(u"123456789012"_s));
}

// A reply of 22 characters gives RS and PD only, one of 21 none; a split
// reply is read whole.
TEST(ParsianTerminalTest, ShortRepliesAreParsedAsThePartSays)
{
    // Port 0 will do, as this link is used for parsing and not for connecting.
    TMyVar link(u"127.0.0.1"_s, 0);
    const QString twentyTwo = u"0018RQ013RS00200PD0011"_s;
    ASSERT_EQ(twentyTwo.size(), 22);
    EXPECT_EQ(link.ParseParsianReply(twentyTwo), (QStringList{u"RS=00"_s, u"PD=1"_s}));

    FakeTerminal terminal;
    // One character less than above: PD has lost its value. RS still says 00, yet the purchase
    // must count as unpaid because a reply this short yields no fields.
    const QByteArray twentyOne = "0017RQ012RS00200PD001";
    // The cut after 8 bytes splits the length of RQ, leaving "0017RQ01" in the first piece.
    terminal.answer({twentyOne.left(8), twentyOne.mid(8)});
    ParsianTerminal parsian(kShortWait);
    int code = 0;
    EXPECT_EQ(parsian.PRO_PcPosParsian(code, u"127.0.0.1"_s, terminal.port(), u"1000"_s),
              u"خطا در انجام تراکنش پارسیان"_s);
    EXPECT_EQ(code, 666);
}

TEST(ParsianTerminalTest, ATagInsideAnEarlierValueIsReadFromThere)
{
    // The first PN stands inside the value of TR. The search stops there, reads the length 003 and
    // takes "yyP", not the 1234 of the later PN field.
    const QString reply = u"0040RQ035RS00200TR008xxPN003yyPN0041234PD0011"_s;
    EXPECT_EQ(TaggedTextFrame::valueOf(reply, u"PN"_s), u"yyP"_s);
    EXPECT_EQ(TaggedTextFrame::responseCode(reply), u"00"_s);
}

TEST(ParsianTerminalTest, SilenceAndRefusalFailWithTheCodeUnpaid)
{
    FakeTerminal silent;
    ParsianTerminal parsian(kShortWait);
    int code = 0;
    EXPECT_THROW(parsian.PRO_PcPosParsian(code, u"127.0.0.1"_s, silent.port(), u"1000"_s), TerminalLinkError);
    // The call threw, yet the code went from 0 to 666, so it is set before the reply is awaited.
    EXPECT_EQ(code, 666);

    quint16 closedPort = 0;
    {
        FakeTerminal gone;
        closedPort = gone.port();
    }
    // Reset so that the 666 below comes from the refused call, which returns a message where
    // silence throws.
    code = 0;
    EXPECT_EQ(parsian.PRO_PcPosParsian(code, u"127.0.0.1"_s, closedPort, u"1000"_s), u"خطا در انجام تراکنش پارسیان"_s);
    EXPECT_EQ(code, 666);
    QStringList memo{u"old"_s};
    parsian.PRO_Ts4PcPosParsian(memo, u"127.0.0.1"_s, closedPort, 10);
    EXPECT_EQ(memo, QStringList{u"خطا: دستگاه پارسیان پیدا نشد"_s});
    // The same silent terminal passes the connection test, which needs no reply.
    parsian.PRO_Ts4PcPosParsian(memo, u"127.0.0.1"_s, silent.port(), 10);
    EXPECT_EQ(memo, QStringList{u"ارتباط درست است"_s});
}

TEST(ParsianTerminalTest, TransactionResultReadsTheParsedReply)
{
    TMyVar link(u"127.0.0.1"_s, 0);
    // The parsed lines must be stored in the link first, because GetTransactionResult takes no
    // reply and reads them from there.
    link.resp_txt = link.ParseParsianReply(QString::fromLatin1(taggedReply("00")));
    QString card, date, time, error, terminal, serial;
    link.GetTransactionResult(card, date, time, error, terminal, serial);
    EXPECT_EQ(card, u"6037991234567890"_s);
    EXPECT_EQ(date, u"1403/10/07"_s);
    EXPECT_EQ(time, u"10:20:30"_s);
    EXPECT_EQ(error, u"00"_s);
    EXPECT_EQ(terminal, u"88776655"_s);
    EXPECT_EQ(serial, u"777"_s);
}

} // namespace
