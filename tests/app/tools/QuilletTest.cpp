/*
 * Drives the Quillet form through its buttons against a scripted card terminal. The script file
 * supplies the answers and keeps a journal of the calls the form makes, so each test compares both
 * the order of the calls and what the form then shows. Calls are in the journal as soon as a click
 * returns, while results arrive later through the event loop and are waited for. The script must
 * exist before the form, which already calls the control while loading.
 */
#include "FrmMain.h"

#include "devices/SimulatorScriptFile.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kSetUpLan = u"ConnectionType 0"_s;
const QStringList kTimeOuts{u"RetryTimeOut 5000,4000,5000"_s, u"ResponseTimeout 120000, 5000, 5000"_s};

// The sale gives three fields on purpose: the others must still appear in the result, with nothing
// after their colon.
QJsonObject script()
{
    return QJsonObject{
        {u"serialPorts"_s, u"COM1, COM2"_s},
        {u"cardInfo"_s, QString(64, u'c')},
        {u"sale"_s, QJsonObject{{u"Amount"_s, u"32000"_s}, {u"ResponseCode"_s, u"00"_s}, {u"Rrn"_s, u"77"_s}}},
        {u"logs"_s, QJsonArray{QJsonObject{{u"CardNo"_s, u"6037"_s}, {u"Rrn"_s, u"1"_s}, {u"ResponseCode"_s, u"00"_s},
                                           {u"TraceNumber"_s, u"9"_s}, {u"TransactionDate"_s, u"1403/10/07"_s},
                                           {u"TransactionTime"_s, u"10:20"_s}, {u"TransactionType"_s, u"Sale"_s}}}},
    };
}

class QuilletTest : public ::testing::Test
{
protected:
    QuilletTest() : file(script()), form(std::make_unique<quillet::FrmMain>()) { form->show(); }

    template <class W = QLineEdit>
    W *child(const char *name)
    {
        W *w = form->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char *name) { child<QPushButton>(name)->click(); }
    QString result() { return child<QPlainTextEdit>("txtResult")->toPlainText(); }

    // Members are built in this order and destroyed in reverse, so the script is there for the
    // form's whole life.
    SimulatorScriptFile file;
    std::unique_ptr<quillet::FrmMain> form;
};

TEST_F(QuilletTest, LoadingMakesTheControlAndListsItsPorts)
{
    EXPECT_EQ(file.journal(), (QStringList{u"NewPcPos"_s, u"GetSerialPort"_s}));
    auto *ports = child<QComboBox>("cmbPorts");
    ASSERT_EQ(ports->count(), 2);
    // The script separates the ports with a comma and a space; the item must come without that
    // space.
    EXPECT_EQ(ports->itemText(1), u"COM2"_s);
    EXPECT_EQ(child<QComboBox>("cmbDivisions")->count(), 5);
}

// With "Serial" chosen the sale still sets the address and port after the
// port name; a card text of 64 characters goes with it, 63 or 65 do not.
TEST_F(QuilletTest, TheSaleSetsUpAndPrintsTheResult)
{
    child<QRadioButton>("rbConnectionType_1")->setChecked(true);
    for (int length : {63, 64, 65}) {
        file.clearJournal();
        child("txtCardInfo")->setText(QString(length, u'x'));
        click("btnSale");
        // No port was picked by the test: COM1 is the one the form itself has selected after
        // loading.
        QStringList expected{u"ConnectionType 1"_s, u"ComPortName COM1"_s, u"Ip 192.168.1.100"_s, u"Port 8888"_s};
        expected << kTimeOuts << u"Amount 32000"_s;
        if (length == 64)
            expected << u"SetCardInfo "_s + QString(64, u'x');
        expected << u"AsyncSaleTransaction"_s;
        EXPECT_EQ(file.journal(), expected) << length;
        EXPECT_TRUE(QTest::qWaitFor([&] { return result().startsWith(u"Amount: 32000\nApprovalCode: \n"_s); }, 3000));
        // Each round gives the same text, so without clearing, the next wait would pass on the old
        // result.
        child<QPlainTextEdit>("txtResult")->clear();
    }
    click("btnSale");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !result().isEmpty(); }, 3000));
    // Thirteen parts mean twelve line breaks and none after the last field. Amount is at index 0,
    // ResponseCode at 7, and TransactionTime at 12 is empty because the script has none.
    const QStringList lines = result().split(u"\n"_s);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.at(7), u"ResponseCode: 00"_s);
    EXPECT_EQ(lines.at(8), u"Rrn: 77"_s);
    EXPECT_EQ(lines.at(12), u"TransactionTime: "_s);
}

TEST_F(QuilletTest, CardInformationOnceOrContinuously)
{
    file.clearJournal();
    click("btnCardInfo");
    QStringList expected{kSetUpLan, u"Ip 192.168.1.100"_s, u"Port 8888"_s};
    expected << kTimeOuts << u"AsyncCardInfo"_s;
    EXPECT_EQ(file.journal(), expected);
    EXPECT_TRUE(QTest::qWaitFor([&] { return child("txtCardInfo")->text() == QString(64, u'c'); }, 3000));

    file.clearJournal();
    QTest::mouseClick(child<QCheckBox>("chbCardInfo"), Qt::LeftButton);
    EXPECT_EQ(file.journal().last(), u"StartGettingCardInfo"_s);
    // Ticking the box sets the address twice before the continuous reading starts; unticking it
    // makes the stop call alone, with no set-up.
    EXPECT_EQ(file.journal().count(u"Ip 192.168.1.100"_s), 2);
    file.clearJournal();
    QTest::mouseClick(child<QCheckBox>("chbCardInfo"), Qt::LeftButton);
    EXPECT_EQ(file.journal(), QStringList{u"StopGettingCardInfo"_s});
}

TEST_F(QuilletTest, TheLogListsEachTransaction)
{
    click("btnLogs");
    EXPECT_EQ(file.journal().last(), u"AsyncTransactionReport 5|2"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return result() == u"6037\n1\n00\n9\n1403/10/07\n10:20\nSale\n  ==================  \n"_s; }, 3000));

    QJsonObject empty = script();
    empty.insert(u"logs"_s, QJsonArray());
    // The open form's next request already gets the rewritten script, here a report without
    // transactions.
    file.write(empty);
    // Known text goes in first, so an empty box shows that the empty report cleared it.
    child<QPlainTextEdit>("txtResult")->setPlainText(u"result"_s);
    click("btnLogs");
    EXPECT_TRUE(QTest::qWaitFor([&] { return result() == QString(); }, 3000));
}

TEST_F(QuilletTest, APortThatIsNoNumberIsShownAndNothingStarts)
{
    child("txtPort")->setText(u"88x"_s);
    file.clearJournal();
    QString shown;
    // The driver must exist before the click, because the error box is modal and the click returns
    // once it is closed.
    ModalDriver driver([&shown](QDialog *d) {
        if (auto *box = qobject_cast<QMessageBox *>(d))
            shown = box->text();
        d->close();
    });
    click("btnSale");
    EXPECT_EQ(shown, u"'88x' is not a valid integer value"_s);
    // The journal is not required to be empty, just to lack the sale itself; the result box keeps
    // the text it had from loading.
    EXPECT_FALSE(file.journal().contains(u"AsyncSaleTransaction"_s));
    EXPECT_EQ(result(), u"result"_s);
}

} // namespace
