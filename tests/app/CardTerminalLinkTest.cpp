/*
 * Sends payments the way the payment dialogs do and checks the result code, the message and the
 * state of the dialog. The link puts the providers behind CardTerminalServices::installed(), so
 * each test builds providers, link and payment in that order. The Mellat terminal is played by a
 * local server with a fixed answer and the component providers by a scripted simulator. A paid
 * sale comes back as 100 and an unpaid one as 666.
 */
#include "app/CardTerminalLink.h"

#include "devices/FakeTerminal.h"
#include "devices/SimulatorScriptFile.h"
#include "devices/terminals/CardTerminalProviders.h"
#include "support/QtPrinters.h"
#include "treasury/settlement/terminal/CardTerminalPayment.h"

#include <QPushButton>

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// The short waits keep a silent or refusing terminal from holding up the tests. The log and the
// error box both write to the caller's list, which therefore has to outlive the providers.
CardTerminalProviders::Setup quickProviders(QStringList &logged)
{
    CardTerminalProviders::Setup s;
    s.mellatResponseSeconds = 1;
    s.parsianReadTimeOutMs = 300;
    s.pardakhtNovin.connectTimeOutMs = 1000;
    s.pardakhtNovin.readTimeOutMs = 300;
    s.log = [&logged](const std::exception *, const QString &english) { logged << english; };
    s.errorBox = s.log;
    return s;
}

// The kind picks the provider: the tests use 1 for Mellat, 2 for Tolmo, 4 for Pardakht Novin and 5
// for Saman Kish.
CardTerminalBinding binding(int kind, quint16 port, const QString &name = u"ترمینال"_s)
{
    CardTerminalBinding b;
    b.IDPosType = kind;
    b.PosIP = u"127.0.0.1"_s;
    b.PosPort = port;
    b.PosTypeName = name;
    return b;
}

// The payment dialogs' dispatch reaches the installed providers: a Mellat
// terminal answering "000" charges the card, one answering "FU" does not.
TEST(CardTerminalLinkTest, TheDialogsReachTheMellatTerminal)
{
    QStringList logged;
    CardTerminalProviders providers(quickProviders(logged));
    CardTerminalLink link(providers);
    for (const auto &[returnCode, paid] : {std::pair{QByteArray("000"), 100}, std::pair{QByteArray("FU"), 666}}) {
        FakeTerminal terminal;
        terminal.requestEnd = "}";
        terminal.answer({R"({"ReqID":"1","SerialTransaction":"1","TraceNumber":"1","TerminalNo":"1",)"
                         R"("TransactionDate":"1","TransactionTime":"1","PAN":"1","AccountNo":"1","ReasonCode":"0",)"
                         R"("ReturnCode":")" + returnCode + R"(","PcID":"1","TotalAmount":"600000","DiscountAmount":"0"})"});
        CardTerminalPayment payment(CardTerminalServices::installed(), {});
        const CardTerminalPayment::Answer a = payment.send(binding(1, terminal.port()), 600000, {});
        EXPECT_TRUE(a.sent);
        EXPECT_EQ(a.PcPosResultIntCode, paid) << returnCode.toStdString();
        // A paid sale's message begins with the result code 100, but a refused one begins with the
        // terminal's own code FU and not with 666.
        EXPECT_EQ(a.message.startsWith(paid == 100 ? u"100 -"_s : u"FU -"_s), true) << a.message.toStdString();
        EXPECT_TRUE(terminal.received.contains("\"Amount\":\"600000\""));
    }
    EXPECT_TRUE(logged.isEmpty());
}

// Saman Kish and Tolmo go through the components of the plugin folder (the
// simulator here); Pardakht Novin refused leaves the card unpaid.
TEST(CardTerminalLinkTest, TheComponentProvidersAndARefusedTerminal)
{
    SimulatorScriptFile script(QJsonObject{{u"result"_s, QJsonObject{{u"ResponseCode"_s, u"00"_s}}},
                                           {u"sale"_s, QJsonObject{{u"ResponseCode"_s, u"00"_s}}}});
    QStringList logged;
    CardTerminalProviders providers(quickProviders(logged));
    CardTerminalLink link(providers);
    CardTerminalPayment payment(CardTerminalServices::installed(), {});
    EXPECT_EQ(payment.send(binding(5, 8888), 1000, {}).PcPosResultIntCode, 100);

    QWidget dialog;
    auto *save = new QPushButton(u"ذخیره"_s, &dialog);
    dialog.show();
    // Handing over the dialog lets the payment disable its save button while a sale is under way
    // and enable it again afterwards.
    payment.open(&dialog);
    QList<TTransactionResult> results;
    const CardTerminalPayment::Answer tolmo =
        payment.send(binding(2, 8888), 1000, [&results](const TTransactionResult &r) { results << r; });
    // Tolmo does not answer within send: the call returns at once with waits set, and the result
    // arrives through the callback.
    EXPECT_TRUE(tolmo.waits);
    EXPECT_FALSE(save->isEnabled());
    // Waiting this way keeps the event loop running, which lets the callback come in; it gives up
    // after 3000 milliseconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return results.size() == 1; }, 3000));
    EXPECT_TRUE(results.first().saleCompleted());
    EXPECT_TRUE(save->isEnabled());
    payment.close();

    quint16 closedPort = 0;
    {
        // The terminal takes a port and gives it up at the end of this block, which leaves a
        // number where nobody is listening.
        FakeTerminal gone;
        closedPort = gone.port();
    }
    const CardTerminalPayment::Answer novin = payment.send(binding(4, closedPort), 1000, {});
    EXPECT_EQ(novin.PcPosResultIntCode, 666);
    EXPECT_TRUE(novin.message.startsWith(u"پرداخت نوین- خطا 02"_s));
}

} // namespace
