#include "TForm1.h"

#include "devices/SimulatorScriptFile.h"
#include "platform/devices/PcPosPrintData.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

const QJsonObject kScript{
    {u"result"_s, QJsonObject{{u"ResponseCode"_s, u"00"_s}, {u"ReqAmount"_s, u"12000"_s},
                              {u"CardNumberMask"_s, u"6037****1234"_s}, {u"CardNumberHash_Sha1"_s, u"AB12"_s},
                              {u"ENC_NationalCode"_s, u"NC9"_s}, {u"TerminalId"_s, u"T-1"_s}}}};

class KPX2207Test : public ::testing::Test
{
protected:
    KPX2207Test() : script(kScript) { form.show(); }

    template <class W = QLineEdit>
    W *child(const char *name)
    {
        W *w = form.findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char *name) { child<QPushButton>(name)->click(); }
    QString text(const char *name) { return child(name)->text(); }
    // The text of the box a click raises; empty when none came.
    QString boxAfter(const char *button)
    {
        QString shown;
        ModalDriver driver([&shown](QDialog *d) {
            if (auto *box = qobject_cast<QMessageBox *>(d))
                shown = box->text();
            d->close();
        });
        click(button);
        return shown;
    }

    SimulatorScriptFile script;
    kpx2207::TForm1 form;
};

// Each echo button: objects, the network link, the set-up, its call and the
// card and result fields.
TEST_F(KPX2207Test, ConnectionAndTerminalRunTheirStepsInOrder)
{
    child<QComboBox>("cmb_Conf_Mediatype")->setCurrentText(u"Network"_s);
    child("edt_Conf_PosIP")->setText(u"10.1.1.9"_s);
    struct Case
    {
        const char *button;
        const char *call;
    };
    for (const Case &c : {Case{"btn_ConnTest", "ConnectionTest"}, Case{"btn_GetTerminal", "TerminalInfo"}}) {
        script.clearJournal();
        click(c.button);
        EXPECT_EQ(script.journal(), (QStringList{u"SetLan 10.1.1.9"_s, u"Initialization_ 0|10|0"_s,
                                                 QString::fromLatin1(c.call)}));
        EXPECT_EQ(text("edt_Pres_rescode"), u"00"_s);
        EXPECT_EQ(text("edt_Pres_Mainamount"), u"12000"_s);
        EXPECT_EQ(text("edt_Pres_hash"), u"AB12"_s);
        EXPECT_EQ(text("edt_Pur_Pan"), u"6037****1234"_s);
        EXPECT_EQ(text("edt_Pur_NationalCode"), u"NC9"_s);
        EXPECT_EQ(text("edt_Pur_Terminal"), u"T-1"_s);
    }
}

// "Send Amount" goes on with the object "Start" made, not set up again;
// before any object it says so.
TEST_F(KPX2207Test, SendAmountUsesTheObjectOfStart)
{
    EXPECT_FALSE(boxAfter("btn_pur_SendAmount").isEmpty());
    EXPECT_TRUE(script.journal().isEmpty());
    child<QComboBox>("cmb_Conf_Mediatype")->setCurrentText(u"COM"_s);
    child<QComboBox>("cmb_Conf_SerialPort")->setCurrentText(u"ttyS7"_s);
    child("edt_Conf_Terminal")->setText(u"T-55"_s);
    click("btn_pur_StartTransaction");
    click("btn_pur_SendAmount");
    EXPECT_EQ(script.journal(),
              (QStringList{u"SetCom ttyS7"_s, u"Initialization_ 0|10|0"_s, u"PosStarterPurchaseInit"_s, u"SetCom ttyS7"_s,
                           u"PosStarterPurchase 12000|0|"_s + PcPosPrintData::defaultAdditionalData()
                               + u"||-1|T-55|0|0|-1|0|-1|-1"_s}));
    EXPECT_EQ(text("edt_Pres_rescode"), u"00"_s);
}

// Another media text links neither way and still sets up and calls; the
// PcStarter purchase clears the card fields and shows only the result.
TEST_F(KPX2207Test, OtherMediaAndThePcStarterPurchase)
{
    child<QComboBox>("cmb_Conf_Mediatype")->setCurrentText(u"USB"_s);
    child("edt_Pur_Pan")->setText(u"stale"_s);
    child("edt_Pur_Amount")->setText(u"150000"_s);
    click("btn_Pur_SendPcStarter");
    const QStringList journal = script.journal();
    ASSERT_EQ(journal.size(), 2);
    EXPECT_EQ(journal.at(0), u"Initialization_ 0|10|0"_s);
    EXPECT_TRUE(journal.at(1).startsWith(u"PcStarterPurchase 150000|0|"_s));
    EXPECT_EQ(text("edt_Pur_Pan"), QString());
    EXPECT_EQ(text("edt_Pres_mask"), u"6037****1234"_s);

    script.clearJournal();
    click("btn_psvr_SendData");
    EXPECT_TRUE(script.journal().last().startsWith(u"PaymentServiceSendData 1;id=1001;amnt=12000;|"_s));
    click("btn_Dispose");
    EXPECT_EQ(script.journal().last(), u"Dispose"_s);
    EXPECT_EQ(text("edt_Pres_rescode"), QString());
}

// A time-out that is no number, or a failing call, shows the error and
// keeps what the fields showed.
TEST_F(KPX2207Test, ErrorsGoToTheBox)
{
    click("btn_ConnTest");
    child("edt_Conf_TimeOut")->setText(u"ten"_s);
    EXPECT_EQ(boxAfter("btn_GetTerminal"), u"'ten' is not a valid integer value"_s);
    EXPECT_EQ(text("edt_Pres_rescode"), QString());   // cleared by the button's first step
    child("edt_Conf_TimeOut")->setText(u"10"_s);
    click("btn_ConnTest");
    script.write(QJsonObject{{u"fail"_s, QJsonObject{{u"TerminalInfo"_s, u"terminal not reachable"_s}}}});
    EXPECT_EQ(boxAfter("btn_pur_StartTransaction"), QString());
    EXPECT_EQ(boxAfter("btn_GetTerminal"), u"terminal not reachable"_s);
}

} // namespace
