/*
 * Tests the tax client without a form, over real HTTPS requests to a local fake service. The
 * fixture points both addresses at that server and replaces the client's clocks with fixed ones,
 * so that stamps, invoice times and tax ids can be foretold. The tests follow the chain of server
 * information, token, packet and inquiry, then break single links of it: a refusal, a bad key,
 * malformed input, an answer lacking members or no answer at all.
 */
#include "FakeTaxServer.h"
#include "TaxTestKeys.h"

#include "platform/security/SecretError.h"
#include "tax/TaxClient.h"
#include "tax/TaxConnectionError.h"
#include "tax/TaxDataError.h"
#include "tax/TaxJsonValue.h"
#include "tax/TaxNormalText.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kInvoiceTemplate = uR"({
  "header": {"taxid": "_taxid_", "indatim": fdate_, "indati2m": now_, "inty": 1, "inno": "inno_", "tprdis": 1000000000},
  "body": [{"sstid": "2330000000001", "sstt": "کالا", "am": 1, "fee": 1000000000, "dis": 0}],
  "payments": [],
  "extension": null
})"_s;

// Starts each test with a client that has a memory id and a key but no token, and with a server
// that has seen no request.
class TaxClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FakeTaxServer::trustTestCa();
        client.baseUrl = server.baseUrl();
        client.productionBaseUrl = server.baseUrl();
        client.TaxUniqueID = u"A1B2C3"_s;
        client.TaxPrivateKeyInp = TaxTestKeys::get().taxpayerPrivatePem;
        // Equals the server's starting timestamp. The server adds one per information request, so
        // its stamps begin at 1700000000001 and cannot be mistaken for the client's clock.
        client.utcNowMs = [] { return qint64(1700000000000); };
        client.localTimeOfDay = [] { return QTime(12, 0); };
    }

    FakeTaxServer server;
    TaxClient client;
};

} // namespace

TEST_F(TaxClientTest, AHeldTokenCostsOneServerInformationRequest)
{
    // Four characters are enough for a token to count as held; the next test shows that three are
    // not. Server information is fetched even so, as its key and timestamp are needed each time.
    client.TaxToken = u"held"_s;
    client.GetToken();
    EXPECT_EQ(server.count(u"GET_SERVER_INFORMATION"_s), 1);
    EXPECT_EQ(server.count(u"GET_TOKEN"_s), 0);
    EXPECT_EQ(client.TaxServerKeyId, u"key-7"_s);
    EXPECT_EQ(client.TaxServerTimestamp, QString::number(server.timestamp));
    EXPECT_EQ(client.TaxServerPublicKey, TaxTestKeys::get().serverPublicBody);
}

TEST_F(TaxClientTest, AMissingTokenIsRequestedSigned)
{
    client.TaxToken = u"abc"_s; // shorter than 4: asked again
    client.GetToken();
    EXPECT_EQ(server.count(u"GET_TOKEN"_s), 1);
    EXPECT_EQ(server.faults(), QStringList());
    EXPECT_EQ(client.TaxToken, server.token);
    EXPECT_EQ(client.TaxTokenBearer, u"Bearer "_s + server.token);
    EXPECT_TRUE(client.responseArea.contains(TaxClient::separatorLine(u"دریافت توکن"_s)));
    EXPECT_TRUE(client.errorArea.contains(TaxClient::separatorLine(u"دریافت اطلاعات سرور"_s)));
}

// Without a token the client asks for server information twice, once for the token and once for
// the inquiry. The inquiry must carry the later stamp, 1700000000002.
TEST_F(TaxClientTest, InquiriesSignWithTheSecondTimestamp)
{
    ASSERT_TRUE(client.inquireByReferenceNumber(u"a00000001-0000-0000-0000"_s));
    EXPECT_EQ(server.count(u"GET_SERVER_INFORMATION"_s), 2);
    EXPECT_EQ(server.faults(), QStringList());
    // A reference into the server's list, valid only until another request is appended. The calls
    // further down send nothing, and it is not used after them.
    const FakeTaxServer::Request &inquiry = server.requests.last();
    EXPECT_EQ(inquiry.headers.value("timestamp"), QByteArray::number(server.timestamp));
    EXPECT_EQ(TaxJsonValue::parse(client.TaxInquiryAnswer).at(u"result.data[0].status"_s).text(), u"SUCCESS"_s);
    EXPECT_TRUE(client.responseArea.first().contains(u"SUCCESS"_s)); // replaced by the answer
    // Short references and memory ids ask nothing.
    const int before = int(server.requests.size());
    // 14 characters are too few for a reference number, and the five of A1B2C too few for a memory
    // id. Both are refused before any request goes out.
    EXPECT_FALSE(client.inquireByReferenceNumber(u"12345678901234"_s));
    client.TaxUniqueID = u"A1B2C"_s;
    EXPECT_FALSE(client.inquireByReferenceNumber(u"a00000001-0000-0000-0000"_s));
    EXPECT_EQ(server.requests.size(), before);
}

// Follows one invoice from template to opened packet. What the server decrypts must equal the
// client's filled invoice text in compact form, so sealing and opening are proven against each
// other.
TEST_F(TaxClientTest, AnInvoiceGoesSignedAndOpensToItsCompactText)
{
    QStringList trace;
    const QString reference = client.sendInvoice({kInvoiceTemplate, u"1402/01/01"_s, u"1"_s}, trace);
    EXPECT_EQ(reference, u"a00000001-0000-0000-0000"_s);
    EXPECT_EQ(server.faults(), QStringList());
    const FakeTaxServer::Request &packet = server.requests.last();
    EXPECT_EQ(QString::fromUtf8(packet.invoice), TaxJsonValue::parse(client.packet.TaxInvoiceText).compact());
    // The invoice time: 2023-03-21 12:00 local less 3:30.
    EXPECT_TRUE(client.packet.TaxInvoiceText.contains(u"\"indatim\": 1679387400000"_s));
    EXPECT_TRUE(client.packet.TaxInvoiceText.contains(u"\"indati2m\": 1700000000000"_s));
    // The serial "1" is padded with zeros to ten digits.
    EXPECT_TRUE(client.packet.TaxInvoiceText.contains(u"\"inno\": \"0000000001\""_s));
    EXPECT_EQ(client.packet.TaxIdText.left(6), u"A1B2C3"_s);
    EXPECT_TRUE(client.packet.TaxInvoiceText.contains(client.packet.TaxIdText));
    EXPECT_EQ(client.packet.TaxNormalText, TaxNormalText::ofInvoice(client.packet.TaxInvoiceText));
    // The data signature verifies over the normal text.
    EXPECT_EQ(packet.headers.value("timestamp"), "1700000000000");
    EXPECT_EQ(trace.mid(0, 2), (QStringList{u"now_: 1700000000000"_s, u"StampTime: 1700000000000"_s}));
    // Nothing secret in the send log.
    const QString log = client.sendLog.join(u'\n');
    EXPECT_FALSE(log.contains(server.token));
    EXPECT_FALSE(log.contains(u"PRIVATE KEY"_s));
    EXPECT_TRUE(log.contains(u"Authorization: \n"_s) || log.contains(u"Authorization: "_s));
}

// The tax id comes out the same for the same memory id, date, time and serial, so a repeated send
// can be recognised. The uid, key and iv are drawn anew, which makes the encrypted data differ
// too.
TEST_F(TaxClientTest, TwoSendsOfOneInvoiceShareTheTaxIdOnly)
{
    QStringList trace;
    client.sendInvoice({kInvoiceTemplate, u"1402/01/01"_s, u"77"_s}, trace);
    // A copy, because the next send overwrites client.packet.
    const TaxInvoicePacket first = client.packet;
    client.sendInvoice({kInvoiceTemplate, u"1402/01/01"_s, u"77"_s}, trace);
    EXPECT_EQ(client.packet.TaxIdText, first.TaxIdText);
    EXPECT_NE(client.packet.TaxPacketUid, first.TaxPacketUid);
    EXPECT_NE(client.packet.TaxSymmetricKey, first.TaxSymmetricKey);
    EXPECT_NE(client.packet.TaxIvText, first.TaxIvText);
    EXPECT_NE(client.packet.TaxEncryptedData, first.TaxEncryptedData);
    // Before 03:30 local the previous day's number.
    client.localTimeOfDay = [] { return QTime(2, 0); };
    client.sendInvoice({kInvoiceTemplate, u"1402/01/01"_s, u"77"_s}, trace);
    EXPECT_NE(client.packet.TaxIdText.mid(6, 5), first.TaxIdText.mid(6, 5));
}

// An empty serial is replaced by a number of at least ten digits, so the send still goes ahead.
TEST_F(TaxClientTest, AnInvoiceWithoutSerialTakesTheSerialOfLastResort)
{
    QStringList trace;
    client.sendInvoice({kInvoiceTemplate, u"1402/01/01"_s, QString()}, trace);
    EXPECT_GE(client.packet.TaxFactorInno.toLongLong(), 1000000000);
}

TEST_F(TaxClientTest, AKeyThatCannotBeWrappedStopsTheSend)
{
    // Puts valid server information in place first, so that the key alone is bad afterwards.
    client.GetServerInformation();
    server.requests.clear();
    // The server's key is garbage: nothing may be enqueued.
    server.failures.insert(u"GET_SERVER_INFORMATION"_s, {400, "{}"});
    client.TaxServerPublicKey = u"bm90IGEga2V5"_s;
    QStringList trace;
    EXPECT_THROW(client.sendInvoice({kInvoiceTemplate, u"1402/01/01"_s, u"5"_s}, trace), SecretError);
    EXPECT_EQ(server.count(u"normal-enqueue"_s), 0);
}

// One header lacks its fields, and one date is written without leading zeros, 1402/1/1 instead of
// 1402/01/01. Both must throw before anything is enqueued, though other requests may have gone
// out.
TEST_F(TaxClientTest, AMalformedInvoiceSendsNoPacket)
{
    QStringList trace;
    EXPECT_THROW(client.sendInvoice({u"{\"header\":{}}"_s, u"1402/01/01"_s, u"5"_s}, trace), TaxDataError);
    EXPECT_THROW(client.sendInvoice({kInvoiceTemplate, u"1402/1/1"_s, u"5"_s}, trace), TaxDataError);
    EXPECT_EQ(server.count(u"normal-enqueue"_s), 0);
}

// A refusal by the service is not an exception: the reference comes back empty and the service's
// message goes to the error area.
TEST_F(TaxClientTest, ARefusedPacketLeavesNoReference)
{
    server.failures.insert(u"normal-enqueue"_s, {400, u"{\"error\":\"صورتحساب نامعتبر است\"}"_s.toUtf8()});
    QStringList trace;
    EXPECT_EQ(client.sendInvoice({kInvoiceTemplate, u"1402/01/01"_s, u"5"_s}, trace), QString());
    EXPECT_TRUE(client.errorArea.join(u'\n').contains(u"صورتحساب نامعتبر است"_s));
    EXPECT_TRUE(client.TaxLastReference.isEmpty());
}

TEST_F(TaxClientTest, ARefusedTokenKeepsTheOldOneAndShowsPersian)
{
    server.failures.insert(u"GET_TOKEN"_s, {403, u"{\"message\":\"کلید نامعتبر\"}"_s.toUtf8()});
    client.GetToken();
    EXPECT_TRUE(client.TaxToken.isEmpty());
    // The body was sent without a space after the colon, so finding one shows that the client lays
    // the JSON out again and keeps the Persian letters readable.
    EXPECT_TRUE(client.errorArea.join(u'\n').contains(u"\"message\": \"کلید نامعتبر\""_s));
}

// Status 200 alone is not enough: the answer has a timestamp but no result, and the client must
// throw.
TEST_F(TaxClientTest, AnAnswerWithoutItsMembersEndsTheAction)
{
    server.failures.insert(u"GET_SERVER_INFORMATION"_s, {200, "{\"timestamp\":1}"});
    EXPECT_THROW(client.GetServerInformation(), TaxDataError);
}

TEST_F(TaxClientTest, AStalledServiceEndsTheActionAtTheReadTimeOut)
{
    // The information request is still answered and only the token request hangs, so the test
    // takes as long as the client's own time limit.
    server.stalls.append(u"GET_TOKEN"_s);
    EXPECT_THROW(client.GetToken(), TaxConnectionError);
    // Nothing is expected to listen on port 1, so the connection is refused. Callers get the same
    // exception type as for a time-out.
    client.baseUrl = u"http://127.0.0.1:1/"_s;
    EXPECT_THROW(client.GetServerInformation(), TaxConnectionError);
}

// The path already begins with the API folder. A base that ends in the same folder must not make
// it appear twice, so both forms give one address.
TEST(TaxClientAddress, BaseAddressesWithOrWithoutTheApiFolder)
{
    EXPECT_EQ(TaxClient::urlOf(u"https://tp.tax.gov.ir/"_s, u"req/api/self-tsp/sync/GET_TOKEN"_s),
              u"https://tp.tax.gov.ir/req/api/self-tsp/sync/GET_TOKEN"_s);
    EXPECT_EQ(TaxClient::urlOf(u"https://tp.tax.gov.ir/req/api/"_s, u"req/api/self-tsp/sync/GET_TOKEN"_s),
              u"https://tp.tax.gov.ir/req/api/self-tsp/sync/GET_TOKEN"_s);
}
