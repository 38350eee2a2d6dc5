/*
 * Drives the caller-identification window from both of its sources, a serial device played by a
 * pseudo-terminal and the shared PhoneRings table, and checks the status label, the memo, the
 * logged rows and the last-caller fields of the program state. SetUp prepares the company, the
 * device and one contact but leaves the window unmade. Each test calls open() itself, so settings
 * written before that call are the ones the window starts with. Bytes then arrive through
 * deviceSends(), which keeps the event loop running, or go straight into the receive handler.
 */
#include "hub/HubDatabaseTest.h"

#include "devices/messaging/TForm_PhoneCallerID.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/PhoneBookEntries.h"
#include "platform/data/MemoryTable.h"
#include "platform/devices/CallerIdPort.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"
#include "support/PseudoTerminalDevice.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

// The caller-identification window over a company with one contact, the
// device on the far end of a pseudo-terminal pair that answers the probe.
class PhoneCallerIDFormTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(device.ok());
        // Both folders lie in the temporary directory, so the port settings the window saves can
        // be read back there and disappear with the fixture.
        env().details().OtherFolder = m_other.path() + u"/"_s;
        env().details().AppOptionFolder = m_other.path() + u"/"_s;
        env().details().Tarikh_Main = u"1403/01/01"_s;
        device.answerWith("@", "@POSwareSystems CID@");
        // The load adopts a saved port number that a listed device names.
        ports << SerialDevice{u"pty Serial2 caller device %1"_s.arg(device.number()), device.path()};
        // The mobile is stored without its leading zero, the form in which the window logs a
        // number, so the incoming 09121234567 finds this contact.
        contact = addContact(u"رضا"_s, u"کریمی"_s, u"9121234567"_s);
    }

    // Returns the result of the save, which the tests compare with the IDPhoneBook column of a
    // logged call.
    qint32 addContact(const QString &first, const QString &last, const QString &mobile)
    {
        const std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(env());
        TPhoneBookWrite w;
        w.IdGroup_In = u"6, "_s;
        w.FName_In = first;
        w.LName_In = last;
        w.Mobile01_In = mobile;
        w.Address01_In = u"اصفهان، میدان نقش جهان"_s;
        return PhoneBookEntries(*ctx).PRO_SaveUpDateInPhoneBook(w);
    }

    // Mode 11 means a serial port and 12 the network, the same values the window writes when one
    // of them is chosen. Call this before open(). A failed ASSERT leaves only this helper, so the
    // calling test would run on.
    void writeSettings(int mode, int port)
    {
        QFile file(QDir(m_other.path()).filePath(CallerIdPort::fileName()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("Ts4PortOrLan=%1\nBaudRate=115200\nComPortNo=%2\nParity=0\nStopBits=0\n"
                                  "StreamProtocol=0\n")
                       .arg(mode)
                       .arg(port)
                       .toLatin1());
    }

    // The port list and the clock are replaced, so the window sees only the pseudo-terminal and
    // each logged call gets the time 10:15:30. The probe wait is set before show(), so a probe
    // started by showing the window already uses it.
    void open()
    {
        CallerIdServices s;
        s.serialPorts = [this] { return ports; };
        s.clockText = [] { return u"10:15:30"_s; };
        form = std::make_unique<TForm_PhoneCallerID>(env(), s);
        form->setProbeWait(300);
        form->show();
    }

    // Widgets are looked up by object name, and status() and list() use the result at once.
    // Renaming a widget in the form therefore crashes these tests instead of failing an
    // expectation.
    QString status() const { return form->findChild<QLabel *>(u"Label_Status"_s)->text(); }
    QTextEdit *memo() const { return form->findChild<QTextEdit *>(u"Memo_CallerID"_s); }
    QComboBox *portBox() const { return form->findChild<QComboBox *>(u"RzComboBox_Port"_s); }
    MemoryTable &list() const { return *form->findChild<DBGridEh *>(u"DBGrid_Rings"_s)->table(); }

    // Gives the logged calls in the order of their IDs, one string per row, such as
    // "9121234567|5|1403/01/01|10:15:30" for a contact with ID 5.
    QStringList rings()
    {
        QStringList out;
        const DataSet rows = db().query(
            u"SELECT PhoneNumber, IDPhoneBook, DateRing, TimeRing FROM PhoneRings ORDER BY ID"_s);
        for (const QVariantList &r : rows.allRows())
            out << u"%1|%2|%3|%4"_s.arg(r.at(0).toString(), r.at(1).toString(), r.at(2).toString(),
                                       r.at(3).toString());
        return out;
    }

    // Waits until the window has handled what the device sent.
    void deviceSends(const QByteArray &bytes)
    {
        device.send(bytes);
        // qWait keeps processing events, which the window needs to be told of incoming bytes; a
        // plain sleep would hold them back.
        QTest::qWait(150);
    }

    QTemporaryDir m_other;
    PseudoTerminalDevice device;
    SerialDeviceList ports;
    qint32 contact = 0;
    // Declared last and so destroyed first, while the port list that its callback reads still
    // exists.
    std::unique_ptr<TForm_PhoneCallerID> form;
};

TEST_P(PhoneCallerIDFormTest, ChoosingTheDevicePortSavesItProbesAndReadsCalls)
{
    open();
    EXPECT_EQ(status(), u"31 -دستگاه شناسایی نشد"_s);
    // Index 0 is the network and the serial devices follow it. The count is asserted because the
    // next lines read both entries.
    ASSERT_EQ(portBox()->count(), 2);
    EXPECT_EQ(portBox()->itemText(0), u"شبکه"_s);
    EXPECT_EQ(portBox()->itemText(1), device.path() + u"- CallerID"_s);

    portBox()->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a choice by the user,
    // so the signal is emitted by hand.
    emit portBox()->activated(1);
    EXPECT_EQ(status(), u"دستگاه شناسایی شد"_s);
    EXPECT_TRUE(device.written().contains('@'));
    QFile saved(QDir(m_other.path()).filePath(CallerIdPort::fileName()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("Ts4PortOrLan=11\n"));

    deviceSends("L1C09121234567");
    EXPECT_EQ(rings(), QStringList{u"9121234567|%1|1403/01/01|10:15:30"_s.arg(contact)});
    const QString shown = memo()->toPlainText();
    EXPECT_TRUE(shown.startsWith(u"شماره (خط 1): 9121234567\nرضا کریمی (ش:0)\nنشانی: اصفهان"_s)) << shown.toStdString();
    EXPECT_EQ(pro().CallerID_PhoneNum, u"9121234567"_s);
    EXPECT_EQ(pro().CallerID_IDPhone, contact);
    EXPECT_EQ(list().RecordCount(), 1);
}

TEST_P(PhoneCallerIDFormTest, FramesAreHandledByTheirRules)
{
    // The temporary context lives until the end of the full expression, so it outlasts the call
    // that works on it.
    PhoneBookEntries(*HubDocumentContext::make(env()))
        .PRO_AddOrDelPhoneNumBlock(u"9350001122"_s, PhoneBookEntries::kAddToBlockedList);
    writeSettings(11, device.number());
    open();
    EXPECT_EQ(status(), u"دستگاه شناسایی شد"_s);

    // memoStart has two special values: "keep" means the memo must stay as it was, and an empty
    // string means it must end up empty. A lower-case frame counts like an upper-case one, and the
    // blocked number is logged too but written in red. A line that is no digit gives an error
    // text, five or seven digits are too few for a call, and a frame without C in third place is
    // ignored.
    const struct
    {
        QByteArray frame;
        QString memoStart;
        int newRings;
        bool red;
    } cases[] = {
        {"l2c09121234567", u"شماره (خط 2): 9121234567"_s, 1, false},
        {"L1C09350001122", u"شماره (خط 1): 9350001122\n (ش:0)"_s, 1, true},
        {"LXC09121234567", u"Char3=> C -'X' is not a valid integer value"_s, 0, false},
        {"L1C12345", QString(), 0, false},
        {"L1C9121234", QString(), 0, false},
        {"L1X09121234567", u"keep"_s, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.frame.toStdString());
        // Rows pile up over the cases, so each case is judged by the difference it makes.
        const qsizetype before = rings().size();
        const QString previous = memo()->toPlainText();
        deviceSends(c.frame);
        EXPECT_EQ(rings().size() - before, c.newRings);
        if (c.memoStart == u"keep"_s)
            EXPECT_EQ(memo()->toPlainText(), previous);
        else if (c.memoStart.isEmpty())
            EXPECT_TRUE(memo()->toPlainText().isEmpty());
        else
            EXPECT_TRUE(memo()->toPlainText().startsWith(c.memoStart)) << memo()->toPlainText().toStdString();
        // The colour is compared only for frames that log a call.
        if (c.newRings)
            EXPECT_EQ(memo()->textColor() == QColor(Qt::red), c.red);
    }
    // The last caller is what the invoice header's "از تلفن" puts in.
    deviceSends("l2c09121234567");
    EXPECT_EQ(env().pro().CallerID_PhoneNum, u"9121234567"_s);
    EXPECT_EQ(env().pro().CallerID_IDAcc, 0);
}

// The handler is called directly because two writes to the device could arrive as one
// notification. The first piece carries only the digits 0912 and the second has no line header, so
// neither counts as a call.
TEST_P(PhoneCallerIDFormTest, AFrameSplitOverTwoNotificationsIsNotJoined)
{
    open();
    form->nrComm4ComInCallerIDAfterReceive("L1C0912");
    form->nrComm4ComInCallerIDAfterReceive("1234567");
    EXPECT_TRUE(rings().isEmpty());
    EXPECT_TRUE(pro().CallerID_PhoneNum.isEmpty());
}

TEST_P(PhoneCallerIDFormTest, NetworkModeShowsANewCallOnceAndWritesNothing)
{
    writeSettings(12, 0);
    open();
    EXPECT_EQ(status(), u"ارتباط شبکه انجام شد"_s);
    EXPECT_FALSE(device.written().contains('@'));
    // With a poll every 50 ms, the waits of 200 ms below leave room for several polls.
    form->setPollInterval(50);
    // The call is logged through the connection and not by the window, so only polling can bring
    // it into the memo.
    env().connection().call(u"ACAv_PhoneRings"_s, {{u"@IDPhoneBook_In"_s, contact},
                                                   {u"@PhoneNumber_In"_s, u"9121234567"_s},
                                                   {u"@DateRing01"_s, u"1403/01/01"_s},
                                                   {u"@IDWork"_s, 442266},
                                                   {u"@TimeRing_In"_s, u"09:00:00"_s}});
    QTest::qWait(200);
    EXPECT_TRUE(memo()->toPlainText().startsWith(u"شماره: 9121234567\n9121234567 رضا کریمی"_s))
        << memo()->toPlainText().toStdString();
    EXPECT_EQ(pro().CallerID_IDPhone, contact);
    // Emptying the memo makes a repeat visible: if a later poll took the same row for a new call,
    // the text would come back.
    memo()->clear();
    QTest::qWait(200);
    EXPECT_TRUE(memo()->toPlainText().isEmpty());
    // The one row is the one logged above; the window adds none of its own in this mode.
    EXPECT_EQ(rings().size(), 1);
}

TEST_P(PhoneCallerIDFormTest, ChoosingTheNetworkSavesItWithoutOpeningAPort)
{
    open();
    emit portBox()->activated(0);
    EXPECT_EQ(status(), u"ارتباط شبکه انجام شد"_s);
    QFile saved(QDir(m_other.path()).filePath(CallerIdPort::fileName()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("Ts4PortOrLan=12\n"));
    // Nothing at all was sent to the listed device, neither when the window opened without
    // settings nor after the choice.
    EXPECT_TRUE(device.written().isEmpty());
    form->close();
    EXPECT_TRUE(pro().CallerID_PhoneNum.isEmpty());
}

VARDA_ON_BOTH_ENGINES(PhoneCallerIDFormTest);

} // namespace
