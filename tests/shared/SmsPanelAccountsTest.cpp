/*
 * Runs the SMS panel account calls over real HTTP on the loopback. FakeAccountService reads the
 * operation name from the SOAP body, answers with the text a test put into results and keeps the
 * body in bodies, so a test can check what came back, what was sent, or that nothing was sent. The
 * fake has no thread of its own: it answers while the calling code lets the test thread's sockets
 * work.
 */
#include "platform/devices/PezhvakSoapSoap.h"
#include "platform/devices/SoapError.h"
#include "shared/SmsPanelAccounts.h"
#include "shared/TForm_Pro.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The account service on the loopback: answers each operation's result
// text as an ASMX service would, and keeps the operations it was asked.
class FakeAccountService : public QObject
{
public:
    FakeAccountService()
    {
        // Port 0 lets the system pick a free port, which url() reads back, so listening has to
        // come before url().
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    QUrl url() const { return QUrl(u"http://127.0.0.1:%1/Pezhvak.asmx"_s.arg(m_server.serverPort())); }

    // Result text by operation name; an operation without an entry gets an empty result.
    QHash<QByteArray, QByteArray> results;
    QList<QByteArray> bodies;

private:
    void serve(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // A request may arrive in pieces, so bytes gather until the headers and the announced
            // body length are complete. The sockets share one buffer, so requests must not
            // overlap.
            m_buffer += socket->readAll();
            const qsizetype end = m_buffer.indexOf("\r\n\r\n");
            const qsizetype at = m_buffer.toLower().indexOf("content-length:");
            if (end < 0 || at < 0)
                return;
            // 15 is the length of "content-length:", so the slice runs from behind the colon to
            // the end of that header line.
            const qsizetype length = m_buffer.mid(at + 15, m_buffer.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
            if (m_buffer.size() < end + 4 + length)
                return;
            const QByteArray body = m_buffer.mid(end + 4, length);
            m_buffer.clear();
            bodies << body;
            // 12 is the length of "<soap:Body><", so open points at the operation name, which ends
            // at the blank before its xmlns: "<Login xmlns=" gives Login.
            const qsizetype open = body.indexOf("<soap:Body><") + 12;
            const QByteArray operation = body.mid(open, body.indexOf(' ', open) - open);
            const QByteArray answer = "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                      "<soap:Body><" + operation + "Response xmlns=\"http://tempuri.org/\"><" + operation + "Result>"
                                      + results.value(operation) + "</" + operation + "Result></" + operation
                                      + "Response></soap:Body></soap:Envelope>";
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: text/xml\r\nContent-Length: "
                          + QByteArray::number(answer.size()) + "\r\n\r\n" + answer);
            // Pending bytes are still written before the socket closes, so the answer is not cut
            // off.
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QByteArray m_buffer;
};

class SmsPanelAccountsTest : public ::testing::Test
{
protected:
    SmsPanelAccounts accounts()
    {
        return SmsPanelAccounts(pro, PezhvakSoapSoap(service.url(), u"http://tempuri.org/"_s, 5000),
                                {u"level1"_s, u"secret1"_s}, {u"level2"_s, u"secret2"_s});
    }

    TForm_Pro pro;
    FakeAccountService service;
};

TEST_F(SmsPanelAccountsTest, ALoginAnswerOfARefusalIsZeroAndAnyOtherNumberTheId)
{
    // 411 stands next to the refusal codes and is still an id; the blanks around 1234 are dropped
    // and an empty answer counts as 0.
    const QList<std::pair<QByteArray, int>> cases{{"405", 0}, {"400", 0}, {"410", 0}, {" 1234 ", 1234}, {"411", 411},
                                                 {"", 0}};
    for (const auto &[text, id] : cases) {
        service.results["Login"] = text;
        EXPECT_EQ(accounts().Pro_Payam2Login(u" u "_s, u"p"_s), id) << text.constData();
    }
    // The name was passed as " u ", so the bare u in the request shows that it is trimmed before
    // sending.
    EXPECT_TRUE(service.bodies.last().contains("<Login xmlns=\"http://tempuri.org/\"><Username>u</Username>"
                                               "<Password>p</Password></Login>"));
    // Text that is no number raises an error, so it cannot be mistaken for the 0 of a refusal.
    service.results["Login"] = "refused";
    EXPECT_THROW(accounts().Pro_Payam2Login(u"u"_s, u"p"_s), SoapError);
}

TEST_F(SmsPanelAccountsTest, ACallWithAMissingArgumentIsNotMade)
{
    // The answer is ready from the start, so an empty result below means that AddUser was not
    // asked.
    service.results["AddUser"] = " 77 ";
    SmsPanelAccounts a = accounts();
    // An amount of -1 counts as missing, while 0 is a real amount, as the last call shows.
    EXPECT_EQ(a.Pro_Payam2AddUser(u"f"_s, u"l"_s, u"u"_s, u"p"_s, u"0912"_s, u"Tehran"_s, -1), QString());
    EXPECT_EQ(a.Pro_Payam2AddUser(u"f"_s, u"l"_s, u"u"_s, u"p"_s, u"0912"_s, u"  "_s, 0), QString());
    EXPECT_EQ(a.Pro_Payam2GetQuery(0, u"fname"_s), QString());
    EXPECT_EQ(a.Pro_Payam2DeleteUser(u" "_s), QString());
    EXPECT_EQ(a.Pro_Payam2Login(u""_s, u"p"_s), 0);
    EXPECT_TRUE(service.bodies.isEmpty());
    EXPECT_EQ(a.Pro_Payam2AddUser(u"f"_s, u"l"_s, u"u"_s, u"p"_s, u"0912"_s, u"Tehran"_s, 0), u"77"_s);
    EXPECT_TRUE(service.bodies.last().contains("<Location>Tehran</Location><Amount>0</Amount></AddUser>"));
}

TEST_F(SmsPanelAccountsTest, TheLevelAccountFillsTheSharedFields)
{
    service.results["Login"] = "52";
    service.results["GetQuery"] = "x";
    SmsPanelAccounts a = accounts();
    // The old value shows that an unknown level, here 3, clears the field although it returns 0
    // without asking the service.
    a.PhoneNum4SendPayamOrginal = u"old"_s;
    EXPECT_EQ(a.PRO_GetUserPass4PayamOrginal(3), 0);
    EXPECT_TRUE(service.bodies.isEmpty());
    EXPECT_EQ(a.PhoneNum4SendPayamOrginal, QString());
    EXPECT_EQ(a.PRO_GetUserPass4PayamOrginal(2), 52);
    // The login comes first and its answer, 52, is the IDuser of the query after it; fname is
    // asked at index 1 and mobile at index 3.
    ASSERT_EQ(service.bodies.size(), 4);
    EXPECT_TRUE(service.bodies.at(0).contains("<Username>level2</Username><Password>secret2</Password>"));
    EXPECT_TRUE(service.bodies.at(1).contains("<IDuser>52</IDuser><ColName>fname</ColName>"));
    EXPECT_TRUE(service.bodies.at(3).contains("<ColName>mobile</ColName>"));
    EXPECT_EQ(a.User4SendPayamOrginal, u"x"_s);
    EXPECT_EQ(a.PhoneNum4SendPayamOrginal, u"x"_s);
}

} // namespace
