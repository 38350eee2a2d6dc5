/*
 * Drives the sender from end to end against a local fake SOAP server. Each test first writes the
 * settings file, which points the program at that server, and prepares an answer if a request is
 * expected. It then clicks the button and compares the text shown on the main form with the
 * requests the server recorded.
 */
#include "OpenProgramTest.h"

#include "shared/InstallationSettings.h"
#include "support/FakeSoapServer.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The main form's hidden status button sends the trace list as one SMS to
// the installation's recipient and shows the panel's answer.
class DiagnosticSenderTest : public OpenProgramTest
{
protected:
    // WriteOnly truncates the file, so the [Sms] section becomes its whole content. An empty
    // recipient leaves the key present with no value. The file is flushed and closed when `ini`
    // goes out of scope, before a test clicks.
    void writeSettings(const QByteArray &recipient)
    {
        QFile ini(installation.folder() + InstallationSettings::fileName());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Sms]\r\nServiceURL=" + server.url().toLatin1()
                  + "\r\nDiagnosticLogin=trace\r\nDiagnosticPassword=Pl41n-Diag\r\nDiagnosticSender=30001234\r\n"
                    "DiagnosticRecipient="
                  + recipient + "\r\n");
    }

    // Tests read the result right after this returns, without waiting, so sending and receiving
    // have to finish within the click.
    void clickSender(const QString &trace)
    {
        TForm1 &main = objects->mainForm();
        main.findChild<QPlainTextEdit *>(u"Memo4_TS02"_s)->setPlainText(trace);
        main.findChild<QPushButton *>(u"BitBtn_Gr04"_s)->click();
    }

    QString shown() { return objects->mainForm().findChild<QLineEdit *>(u"Edit4TS"_s)->text(); }

    FakeSoapServer server;
};

TEST_F(DiagnosticSenderTest, TheTraceLeavesAsUtf8ToTheOneRecipientAndTheAnswerIsShown)
{
    writeSettings("9121234567");
    server.answerResponse("<R><a>0</a><b>12345</b></R>");
    clickSender(u"خطای ذخیره SvFn: 3"_s);

    EXPECT_EQ(shown(), u"ارسال با موفقيت انجام شد"_s);
    ASSERT_EQ(server.requests.size(), 1);
    const QByteArray body = server.requests.first().body;
    EXPECT_TRUE(body.contains("<messageContent>" + u"خطای ذخیره SvFn: 3"_s.toUtf8() + "</messageContent>"));
    // The list's closing tag directly after the number shows that no further recipient follows it.
    EXPECT_TRUE(body.contains("<a:string>9121234567</a:string></toNumbers>"));
    EXPECT_TRUE(body.contains("<fromNumber>30001234</fromNumber>"));
    EXPECT_TRUE(body.contains("<isFlash>false</isFlash>"));
    EXPECT_TRUE(body.contains("<password>Pl41n-Diag</password>"));

    // The file is read again after the send: the password that writeSettings put there in plain
    // text must no longer appear in it.
    QFile ini(installation.folder() + InstallationSettings::fileName());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("Pl41n-Diag"));
}

TEST_F(DiagnosticSenderTest, AnInstallationWithoutARecipientSendsNothingAndSaysWhy)
{
    writeSettings("");
    clickSender(u"SvFn: 3"_s);

    EXPECT_EQ(shown(), u"وب سرويس -> گيرنده اي وجود ندارد"_s);
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(DiagnosticSenderTest, ARefusalOfThePanelIsShownAsItsText)
{
    writeSettings("9121234567");
    // The first number decides the text: 0 gave the success message in the test above, while 8 is
    // shown as insufficient credit.
    server.answerResponse("<R><a>8</a><b>0</b></R>");
    clickSender(u"SvFn: 3"_s);

    EXPECT_EQ(shown(), u"اعتبار کافي نيست"_s);
}

} // namespace
