/*
 * Checks the Pardakht Novin client against a scripted terminal on the loopback address: the frame
 * it sends, the message and result it draws from the reply code, the parsing of a reply into
 * lines, and its behaviour when the terminal refuses or keeps silent. Settings with short waits
 * and a log collector are handed to the client when it is built. The result code is passed in as
 * 666 and turns to 100 on a paid reply.
 */
#include "devices/FakeTerminal.h"
#include "devices/TaggedReply.h"

#include "devices/terminals/PardakhtNovinTerminal.h"
#include "platform/devices/TerminalLinkError.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

PardakhtNovinSettings shortWaits()
{
    PardakhtNovinSettings s;
    s.connectTimeOutMs = 2000;
    // The silent case waits this long before the call throws.
    s.readTimeOutMs = 300;
    s.billId = u"123456789012345"_s;
    s.paymentId = u"543210987654321"_s;
    return s;
}

struct Logged
{
    QStringList lines;
    // The callback keeps a pointer to this object, which therefore has to outlive the client and
    // stay where it is; the tests declare it first.
    TerminalErrorLog log()
    {
        return [this](const std::exception *, const QString &english) { lines << english; };
    }
};

// The message left by a successful connection. It is also the final message for a code such as 13
// that has no text of its own.
const QString kConnected = u"پرداخت نوین- ارتباط درست با کارت خوان: Novin -127.0.0.1"_s;

// The frame carries the settings' fixed bill and payment identifiers; only
// a code that reads as 0 is paid, a known code names itself, another
// number leaves the connection message.
TEST(PardakhtNovinTerminalTest, SendsTheFrameAndReadsTheCodeTable)
{
    struct Case
    {
        QByteArray code;
        int result;
        QString message;
    };
    // "99" is a number with a text of its own and "13" one without; "X1" is no number and gets the
    // text for a failed link to the centre.
    const Case cases[] = {
        {"00", 100, u"تراکنش موفق"_s},
        {"13", 666, kConnected},
        {"51", 666, u"51- موجودی کافی نمی باشد"_s},
        {"99", 666, u"99- لغو درخواست"_s},
        {"X1", 666, u"X1 -خطا در ارتباط با مرکز"_s},
    };
    for (const Case &c : cases) {
        FakeTerminal terminal;
        terminal.answer({taggedReply(c.code)});
        Logged logged;
        PardakhtNovinTerminal novin(shortWaits(), logged.log());
        int code = 666;
        QString message;
        EXPECT_EQ(novin.PRO_PcPosPardakhtNovin(code, message, u"Novin"_s, u"127.0.0.1"_s, terminal.port(),
                                               u"150000"_s, u"1"_s, u"m"_s, u"a"_s),
                  QString::fromLatin1(c.code));
        EXPECT_EQ(code, c.result) << c.code.toStdString();
        EXPECT_EQ(message, c.message) << c.code.toStdString();
        // The lengths nest: RQ holds 121 characters of fields, and 0126 adds the five of "RQ121"
        // itself; CR LF is not counted. The identifiers from the settings appear behind BI015 and
        // PI015, 015 being their length.
        EXPECT_EQ(terminal.received,
                  QByteArray("0126RQ121PR006000000AM006150000CU003364R1005Text1R2005Text2T2000T2000SV000SG000"
                             "BI015123456789012345PI015543210987654321AD000PD0011\r\n"));
        EXPECT_TRUE(logged.lines.isEmpty());
    }
}

TEST(PardakhtNovinTerminalTest, TheReplyIsParsedIntoLines)
{
    // No log is given, as parsing works on the text alone and contacts no terminal.
    PardakhtNovinTerminal novin(shortWaits(), {});
    const QStringList full = novin.ParsReceiveMsg4PcPosPardakhtNovin(QString::fromLatin1(taggedReply("00")));
    EXPECT_EQ(novin.RS_Code4PcPosPardakhtNovin, u"00"_s);
    EXPECT_EQ(full.size(), 10);
    EXPECT_EQ(full.at(0), u"RS = 00"_s);
    EXPECT_EQ(full.at(6), u"PN = 6037991234567890"_s);
    EXPECT_EQ(full.at(9), u"PD = 1"_s);
    // RS has length 002 and the value " 5": the line keeps the blank, whereas the stored code is
    // trimmed to "5".
    const QStringList shortReply = novin.ParsReceiveMsg4PcPosPardakhtNovin(u"0018RQ013RS002 5PD0011"_s);
    EXPECT_EQ(shortReply, (QStringList{u"RS =  5"_s, u"PD = 1"_s}));
    EXPECT_EQ(novin.RS_Code4PcPosPardakhtNovin, u"5"_s);
    // A text longer than the width is returned whole, not cut to it.
    EXPECT_EQ(PardakhtNovinTerminal::LeftPad4PcPosPardakhtNovin(u"12345"_s, u'0', 3), u"12345"_s);
}

// A refused terminal is reported without a box and ends the call with "50"
// and the code untouched; silence past the read time-out throws.
TEST(PardakhtNovinTerminalTest, RefusalAndSilence)
{
    // Taken from a terminal that has listened and is closed again, so the port is a real one on
    // which nothing answers.
    quint16 closedPort = 0;
    {
        FakeTerminal gone;
        closedPort = gone.port();
    }
    Logged logged;
    PardakhtNovinTerminal novin(shortWaits(), logged.log());
    int code = 666;
    QString message;
    EXPECT_EQ(novin.PRO_PcPosPardakhtNovin(code, message, u"Novin"_s, u"127.0.0.1"_s, closedPort, u"1000"_s, {}, {},
                                           {}),
              u"50"_s);
    EXPECT_EQ(code, 666);
    EXPECT_EQ(message, u"پرداخت نوین- خطا 02- ارتباط با کارت خوان: Novin -127.0.0.1"_s);
    EXPECT_EQ(logged.lines.size(), 1);

    // It accepts the connection but has no reply scripted, so the call gets past connecting and
    // fails while reading.
    FakeTerminal silent;
    EXPECT_THROW(novin.PRO_PcPosPardakhtNovin(code, message, u"Novin"_s, u"127.0.0.1"_s, silent.port(), u"1000"_s,
                                              {}, {}, {}),
                 TerminalLinkError);
    EXPECT_EQ(code, 666);

    // The old line must vanish: the connection test replaces the memo and does not append to it. A
    // silent terminal passes, since connecting is enough.
    QStringList memo{u"old"_s};
    novin.PRO_Ts4PcPosPardakhtNovin(memo, u"127.0.0.1"_s, silent.port(), 10);
    EXPECT_EQ(memo, QStringList{u"پرداخت نوین- ارتباط درست با کارت خوان:  -127.0.0.1"_s});
    novin.PRO_Ts4PcPosPardakhtNovin(memo, u"127.0.0.1"_s, closedPort, 10);
    EXPECT_EQ(memo, QStringList{u"پرداخت نوین- خطا 02- ارتباط با کارت خوان:  -127.0.0.1"_s});
}

} // namespace
