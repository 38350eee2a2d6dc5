/*
 * Drives the SMS web service client against a local fake SOAP server and checks both halves of
 * each exchange. For requests it compares the envelope, the action header and the path with exact
 * bytes; for answers it feeds small XML bodies whose children are read by position, not by name.
 * Bad arguments throw before anything is sent, while a failed exchange returns a fallback value
 * and reports through the service's failureNotice, which the fixture collects in notices.
 */
#include "support/FakeSoapServer.h"

#include "platform/devices/SmsPanelCodes.h"
#include "platform/devices/SmsService.h"
#include "platform/devices/TSendSmsWS.h"

#include <QTcpServer>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The bodies are compared byte for byte, so the order of these namespace declarations and the lack
// of white space between elements are part of what is tested.
const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope"
                         " xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""
                         " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                         " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
                         " xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\"><soap:Body>";
const QByteArray kTail = "</soap:Body></soap:Envelope>";
// Starts with a blank because it is appended straight after an element's name.
const QByteArray kArrays = " xmlns:a=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"";

// Every test gets its own server and an empty list of notices.
class SendSmsWSTest : public ::testing::Test
{
protected:
    // Builds a new service on each call, aimed at the fake server. The notice callback captures
    // the fixture, so a service must not outlive the test that made it.
    SmsService service()
    {
        SmsService s;
        s.endpoint = QUrl(server.url());
        s.serviceNamespace = u"http://tempuri.org/"_s;
        s.timeoutMs = 5000;
        s.failureNotice = [this](const QString &text) { notices << text; };
        return s;
    }

    FakeSoapServer server;
    QStringList notices;
};

// One operation of the service: the call that triggers it, and the part of the envelope between
// the operation's opening and closing tags. The surrounding parts are the same for all cases and
// are added in the loop.
struct EnvelopeCase
{
    const char *operation;
    std::function<void(const SmsService &)> call;
    QByteArray parameters;
};

TEST_F(SendSmsWSTest, EachOperationPostsItsEnvelopeByteForByteWithItsAction)
{
    // One answer serves all the operations, since this test looks at the requests and ignores what
    // the calls return.
    server.answerResponse("<R><a>0</a><b>1</b><c/></R>");
    const QList<EnvelopeCase> cases{
        {"SendBatchSms",
         [](const SmsService &s) {
             // The password holds the characters XML reserves, so it must arrive as
             // p&amp;&lt;&gt;. The batch id is an output, and is sent as an empty element.
             qint32 batch = 0;
             TSendSmsWS::SendSms(s, u"user"_s, u"p&<>"_s, {u"0912"_s, u"0935"_s, u"0901"_s}, u"3000"_s, u"hi"_s,
                                 false, batch);
         },
         "<userName>user</userName><password>p&amp;&lt;&gt;</password><fromNumber>3000</fromNumber><toNumbers"
             + kArrays
             + "><a:string>0912</a:string><a:string>0935</a:string><a:string>0901</a:string></toNumbers>"
               "<messageContent>hi</messageContent><isFlash>false</isFlash><batchSmsId/>"},
        {"GetCredit", [](const SmsService &s) { TSendSmsWS::GetCredit(s, u"user"_s, u"pw"_s); },
         "<userName>user</userName><password>pw</password>"},
        {"GetInboxCount", [](const SmsService &s) { TSendSmsWS::GetInboxCount(s, u"user"_s, u"pw"_s, true); },
         "<userName>user</userName><password>pw</password><isRead>true</isRead>"},
        {"GetMessages",
         [](const SmsService &s) { TSendSmsWS::GetMessages(s, u"user"_s, u"pw"_s, 2, {}, 5, 20); },
         "<userName>user</userName><password>pw</password><messageType>2</messageType><fromNumbers" + kArrays
             + "></fromNumbers><index>5</index><count>20</count>"},
        {"GetBatchDelivery",
         [](const SmsService &s) {
             // The two arrays are outputs and go out as empty elements without the array
             // namespace, unlike the empty sender list of GetMessages, which keeps its opening
             // tag, namespace and closing tag.
             ArrayOfString numbers;
             ArrayOfInteger states;
             TSendSmsWS::GetDelivery(s, u"user"_s, u"pw"_s, 77, numbers, states, 0, 100);
         },
         "<userName>user</userName><password>pw</password><batchSmsId>77</batchSmsId><numbers/><deliveryStatus/>"
         "<index>0</index><count>100</count>"},
        {"GetSenderNumbers", [](const SmsService &s) { TSendSmsWS::GetSenderNumbers(s, u"user"_s, u"pw"_s); },
         "<userName>user</userName><password>pw</password>"},
    };
    for (const EnvelopeCase &c : cases) {
        // Requests pile up on the server, so they are cleared for first() to be the one this case
        // sent.
        server.requests.clear();
        c.call(service());
        // Must stop the test, because first() on an empty list is not allowed.
        ASSERT_EQ(server.requests.size(), 1) << c.operation;
        const FakeSoapServer::Request &r = server.requests.first();
        const QByteArray op(c.operation);
        EXPECT_EQ(r.body, kHead + "<" + op + " xmlns=\"http://tempuri.org/\">" + c.parameters + "</" + op + ">" + kTail)
            << c.operation;
        // The action is the namespace, the interface name and the operation, with the double
        // quotes being part of the header's value.
        EXPECT_EQ(r.headers.value("soapaction"), "\"http://tempuri.org/ISendService/" + op + "\"") << c.operation;
        EXPECT_EQ(r.headers.value("content-type"), "text/xml;charset=UTF-8") << c.operation;
        EXPECT_TRUE(r.requestLine.startsWith("POST /SendService.svc ")) << c.operation;
    }
}

TEST_F(SendSmsWSTest, APersianMessageLeavesAsItsUtf8Bytes)
{
    server.answerResponse("<R><a>0</a><b>9</b></R>");
    const QString message = u"سلام & خوش آمديد"_s;
    qint32 batch = 0;
    TSendSmsWS::SendSms(service(), u"user"_s, u"pw"_s, {u"0912"_s}, u"3000"_s,
                        TSendSmsWS::UTF8EncodeToString(message), true, batch);
    ASSERT_EQ(server.requests.size(), 1);
    const QByteArray body = server.requests.first().body;
    // The ampersand is the one character of this message that needs escaping. Finding the plain
    // UTF-8 bytes also shows that UTF8EncodeToString followed by the envelope's own encoding does
    // not encode the text twice.
    const QByteArray expected = "<messageContent>" + message.toUtf8().replace("&", "&amp;") + "</messageContent>";
    EXPECT_TRUE(body.contains(expected));
    EXPECT_TRUE(body.contains("<isFlash>true</isFlash>"));
    EXPECT_EQ(body.count("<a:string>"), 1);
}

// An answer with the result SendSms returns for it, the value left in the batch argument, and
// whether a failure notice is expected.
struct SendAnswerCase
{
    QByteArray response;
    qint32 result;
    qint32 batch;
    bool failure;
};

TEST_F(SendSmsWSTest, SendSmsReadsTheBatchIdBeforeTheStatus)
{
    // An unreadable number on its own is no failure: "none" as the id gives batch -1 with status 8
    // kept, and "x" as the status gives -1 with batch 5 kept. A missing child is one, and raises
    // the notice.
    const QList<SendAnswerCase> cases{
        {"<R><Status>0</Status><Id>12345</Id></R>", 0, 12345, false},
        {"<R><Status>8</Status><Id>none</Id></R>", 8, -1, false},
        {"<R><Status>x</Status><Id>5</Id></R>", -1, 5, false},
        // No second child: the batch id cannot be read, nor then the status.
        {"<R><Status>0</Status></R>", -1, 99, true},
    };
    for (const SendAnswerCase &c : cases) {
        notices.clear();
        server.answerResponse(c.response);
        // Starts at a value that no answer contains, so a batch id left untouched (99) can be told
        // from one that was read and found bad (-1).
        qint32 batch = 99;
        EXPECT_EQ(TSendSmsWS::SendSms(service(), u"u"_s, u"p"_s, {u"1"_s}, u"2"_s, u"m"_s, false, batch), c.result)
            << c.response.constData();
        EXPECT_EQ(batch, c.batch) << c.response.constData();
        EXPECT_EQ(notices, c.failure ? QStringList{u"خطا در ارتباط با سرويس دهنده"_s} : QStringList())
            << c.response.constData();
    }
}

TEST_F(SendSmsWSTest, AnAnswerThatIsNotXmlOrARefusedConnectionIsAFailure)
{
    server.answerRaw("<html>not soap");
    qint32 batch = 0;
    EXPECT_EQ(TSendSmsWS::SendSms(service(), u"u"_s, u"p"_s, {u"1"_s}, u"2"_s, u"m"_s, false, batch), -1);
    EXPECT_EQ(TSendSmsWS::GetCredit(service(), u"u"_s, u"p"_s), 0.0);

    // Listening on port 0 lets the system pick a free port. The number is read before closing, as
    // a closed server no longer has one, and after that nothing listens there and the connection
    // is refused.
    SmsService closed = service();
    QTcpServer unused;
    unused.listen(QHostAddress::LocalHost, 0);
    closed.endpoint.setPort(unused.serverPort());
    unused.close();
    EXPECT_EQ(TSendSmsWS::GetSenderNumbers(closed, u"u"_s, u"p"_s), QString());
    EXPECT_EQ(TSendSmsWS::GetInboxCount(closed, u"u"_s, u"p"_s, false), -1);
    // One notice for each of the four calls: two with the broken answer and two with the refused
    // connection.
    EXPECT_EQ(notices.size(), 4);
}

TEST_F(SendSmsWSTest, CreditCountAndSenderNumbersAreReadFromTheFirstChild)
{
    server.answerResponse("<R><v>1250.5</v></R>");
    EXPECT_EQ(TSendSmsWS::GetCredit(service(), u"u"_s, u"p"_s), 1250.5);
    server.answerResponse("<R><v>17</v></R>");
    EXPECT_EQ(TSendSmsWS::GetInboxCount(service(), u"u"_s, u"p"_s, false), 17);
    server.answerResponse("<R><v>30001,30002</v></R>");
    EXPECT_EQ(TSendSmsWS::GetSenderNumbers(service(), u"u"_s, u"p"_s), u"30001,30002"_s);
    // Here a text that is no number does count as a failure, and it is the source of the single
    // notice; the three calls before it raise none.
    server.answerResponse("<R><v>many</v></R>");
    EXPECT_EQ(TSendSmsWS::GetInboxCount(service(), u"u"_s, u"p"_s, false), -1);
    EXPECT_EQ(notices.size(), 1);
}

TEST_F(SendSmsWSTest, DeliveryFillsBothArraysAndAStateThatIsNoNumberIsMinusEight)
{
    // The first number is a namespaced a:string and the others are plain elements; they read alike
    // because position decides. The state "bad" becomes -8 and keeps its place, so both arrays
    // stay in step.
    server.answerResponse("<R><r>0</r><n><a:string xmlns:a=\"x\">0912</a:string><s>0935</s><s>0901</s></n>"
                          "<d><i>1</i><i>bad</i><i>3</i></d></R>");
    ArrayOfString numbers;
    ArrayOfInteger states;
    EXPECT_EQ(TSendSmsWS::GetDelivery(service(), u"u"_s, u"p"_s, 5, numbers, states, 0, 10), 0);
    EXPECT_EQ(numbers, (ArrayOfString{u"0912"_s, u"0935"_s, u"0901"_s}));
    EXPECT_EQ(states, (ArrayOfInteger{1, -8, 3}));

    // An answer with a status alone is accepted without a notice. The numbers are cleared first so
    // that the check below cannot see those of the previous call.
    server.answerResponse("<R><r>4</r></R>");
    numbers.clear();
    EXPECT_EQ(TSendSmsWS::GetDelivery(service(), u"u"_s, u"p"_s, 5, numbers, states, 0, 10), 4);
    EXPECT_TRUE(numbers.isEmpty());
    EXPECT_TRUE(notices.isEmpty());
}

// Builds one message with its children in the order the client reads them. The short element names
// carry no meaning; moving a child would put its value into another field.
QByteArray messageElement(const QByteArray &state, const QByteArray &description)
{
    return "<m><t>2024-03-20T10:00:00Z</t><c>hello</c><n>3</n><d>" + description
           + "</d><f>false</f><r>TRUE</r><l>fa</l><id>71</id><ty>out</ty><mr>false</mr><ns>1</ns><p>2</p>"
             "<to>0912</to><fr>3000</fr><s>2</s><st>"
           + state + "</st><ta>120.5</ta><ti>title</ti><u>9</u></m>";
}

TEST_F(SendSmsWSTest, MessagesAreReadByPositionWithTheirMappings)
{
    server.answerResponse("<R><list>" + messageElement("waitforsend", "note") + messageElement("Lost", "")
                          + "</list></R>");
    // An empty user and password pass here, where GetCredit and GetDelivery throw for an empty
    // one.
    const ArrayOfMessageInfoRec messages =
        TSendSmsWS::GetMessages(service(), QString(), QString(), 2, {u"3000"_s}, 0, 10);
    ASSERT_EQ(messages.size(), 2);
    const TMessageInfoRec &m = messages.first();
    // The time read is 16200 seconds, or four and a half hours, earlier than the one sent: 10:00
    // UTC becomes 05:30 UTC.
    EXPECT_EQ(m.ActionDateTime, QDateTime::fromString(u"2024-03-20T10:00:00Z"_s, Qt::ISODate).addSecs(-16200));
    EXPECT_EQ(m.Content, u"hello"_s);
    EXPECT_EQ(m.Count, 3);
    EXPECT_EQ(m.Description, u"note"_s);
    EXPECT_FALSE(m.IsFlash);
    EXPECT_TRUE(m.IsRead);
    // Texts are turned into codes: "fa" is language 1, "out" is message type 2 and "waitforsend"
    // is status 10. The flag "TRUE" above is accepted in capitals.
    EXPECT_EQ(m.SmsLang, 1);
    EXPECT_EQ(m.MessageId, 71);
    EXPECT_EQ(m.MessageType, 2);
    EXPECT_EQ(m.NotSent, 1);
    EXPECT_EQ(m.Pages, 2);
    EXPECT_EQ(m.Receiver, u"0912"_s);
    EXPECT_EQ(m.Sender, u"3000"_s);
    EXPECT_EQ(m.Sent, 2);
    EXPECT_EQ(m.SmsStatus, 10);
    EXPECT_EQ(m.Tariff, 120.5);
    EXPECT_EQ(m.Title, u"title"_s);
    EXPECT_EQ(m.UserId, 9);
    // "Lost" is not a known status, and such texts map to -10 instead of failing the whole list.
    EXPECT_EQ(messages.at(1).SmsStatus, -10);
    EXPECT_EQ(messages.at(1).Description, QString());
    EXPECT_TRUE(notices.isEmpty());

    // An empty list is a proper answer: no messages, and no failure notice.
    server.answerResponse("<R><list/></R>");
    EXPECT_TRUE(TSendSmsWS::GetMessages(service(), u"u"_s, u"p"_s, 1, {}, 0, 10).isEmpty());
    EXPECT_TRUE(notices.isEmpty());
}

TEST(SmsAnswerCodes, TextsAreMappedWithoutRegardToCase)
{
    EXPECT_EQ(TSendSmsWS::smsStatusCode(u"PENDING"_s), 1);
    EXPECT_EQ(TSendSmsWS::smsStatusCode(u"canceled"_s), 6);
    // The spelling with one l is known and the one with two is not, so it falls to -10 like an
    // unknown language.
    EXPECT_EQ(TSendSmsWS::smsStatusCode(u"Cancelled"_s), -10);
    EXPECT_EQ(TSendSmsWS::messageTypeCode(u"SCHEDULE"_s), 3);
    EXPECT_EQ(TSendSmsWS::messageTypeCode(u"in"_s), 1);
    EXPECT_EQ(TSendSmsWS::smsLanguageCode(u"En"_s), 2);
    EXPECT_EQ(TSendSmsWS::smsLanguageCode(u"de"_s), -10);
}

// The arguments of one SendSms call and the text of the error they must raise. The recipients come
// after the message here, in the order the checks run, and not in the order of the call's
// parameters.
struct ArgumentCase
{
    QString user;
    QString password;
    QString message;
    ArrayOfString to;
    QString error;
};

TEST_F(SendSmsWSTest, ArgumentChecksComeInOrderAndSendNothing)
{
    // Each case mends the argument the one before it failed on, which fixes the order of the
    // checks: user, password, message, recipients. Text made of blanks counts as empty.
    const QList<ArgumentCase> cases{
        {u"  "_s, QString(), QString(), {}, u"وب سرويس -> نام کاربري خالي است"_s},
        {u"u"_s, u" "_s, QString(), {}, u"وب سرويس -> کلمه عبور خالي است"_s},
        {u"u"_s, u"p"_s, u"   "_s, {}, u"وب سرويس -> متن پيامک خالي است"_s},
        {u"u"_s, u"p"_s, u"m"_s, {}, u"وب سرويس -> گيرنده اي وجود ندارد"_s},
    };
    for (const ArgumentCase &c : cases) {
        qint32 batch = 0;
        try {
            TSendSmsWS::SendSms(service(), c.user, c.password, c.to, u"1"_s, c.message, false, batch);
            // Reached only when the call returned without throwing.
            ADD_FAILURE() << "no error for " << c.error.toStdString();
        } catch (const TSendSmsWS::ArgumentError &e) {
            EXPECT_EQ(e.text(), c.error);
        }
    }
    ArrayOfString numbers;
    ArrayOfInteger states;
    EXPECT_THROW(TSendSmsWS::GetCredit(service(), QString(), u"p"_s), TSendSmsWS::ArgumentError);
    EXPECT_THROW(TSendSmsWS::GetSenderNumbers(service(), u"u"_s, QString()), TSendSmsWS::ArgumentError);
    EXPECT_THROW(TSendSmsWS::GetDelivery(service(), u"u"_s, u""_s, 1, numbers, states, 0, 1),
                 TSendSmsWS::ArgumentError);
    // Nothing reached the server, so the checks run before the connection; they are told by
    // exception and not through the notice.
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(notices.isEmpty());
}

TEST(SmsPanelCodes, StatusTextsAndCost)
{
    EXPECT_EQ(SmsPanelCodes::messageStatusText(0), u"ارسال با موفقيت انجام شد"_s);
    EXPECT_EQ(SmsPanelCodes::messageStatusText(8), u"اعتبار کافي نيست"_s);
    // A code without a text gives an empty string, while -1, the result of a failed call, gives
    // the same text as the failure notice.
    EXPECT_EQ(SmsPanelCodes::messageStatusText(12), QString());
    EXPECT_EQ(SmsPanelCodes::messageStatusText(-1), u"خطا در ارتباط با سرويس دهنده"_s);
    EXPECT_EQ(SmsPanelCodes::sendCost(2, 3), 1500);
}

} // namespace
