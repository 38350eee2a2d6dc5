/*
 * Runs the SamanKish and AsanPardakht terminals against the simulator and compares what the caller
 * gets back with the journal of calls that the library received. Each test writes its script first
 * and then calls a terminal, because the script is found through an environment variable that
 * lives only as long as the script object. Journals are compared as whole lists, so an extra,
 * missing or reordered call fails the test.
 */
#include "devices/SimulatorScriptFile.h"

#include "devices/terminals/AsanPardakhtTerminal.h"
#include "devices/terminals/SamanKishTerminal.h"
#include "platform/devices/PcPosPrintData.h"
#include "support/QtPrinters.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

QJsonObject answering(const QString &code, const QString &description)
{
    return QJsonObject{{u"result"_s, QJsonObject{{u"ResponseCode"_s, code}, {u"ResponseDescription"_s, description}}}};
}

// 0 and "00" are paid, "51" is not and keeps the library's description;
// the bound port never reaches the library.
TEST(SamanKishTerminalTest, OnlyACodeThatReadsAsZeroIsPaid)
{
    struct Case
    {
        QString code;
        int result;
    };
    for (const Case &c : {Case{u"0"_s, 100}, Case{u"00"_s, 100}, Case{u"51"_s, 666}, Case{u"X"_s, 666}}) {
        // A new script object for each case means a new scratch folder, so the journal starts
        // empty and holds one purchase only.
        SimulatorScriptFile script(answering(c.code, u"شرح"_s));
        QStringList logged;
        SamanKishTerminal saman(PcPosComponentLoader(),
                                [&logged](const std::exception *, const QString &english) { logged << english; });
        int code = 0;
        QString message;
        EXPECT_EQ(saman.PRO_PcPosSamanKish(code, message, u"سامان"_s, u"10.0.0.5"_s, 4444, u"150000"_s, u"1"_s,
                                           u"m"_s, u"a"_s),
                  c.code);
        EXPECT_EQ(code, c.result) << c.code.toStdString();
        EXPECT_EQ(message, u"وضعیت ارتباط سامان -10.0.0.5 : شرح"_s);
        // 51 is a readable refusal and logs nothing, while X cannot be read as a number and is
        // logged once.
        EXPECT_EQ(logged.size(), c.code == u"X" ? 1 : 0);
        EXPECT_EQ(script.journal(),
                  (QStringList{u"SetLan 10.0.0.5"_s, u"Initialization_ 0|10|0"_s,
                               u"PcStarterPurchase 150000|0|"_s + PcPosPrintData::defaultAdditionalData()
                                   + u"|||0|0|-1|0|-1|-1"_s}));
    }
}

TEST(SamanKishTerminalTest, TheTerminalQueryListsEveryField)
{
    QJsonObject script = answering(u"00"_s, u"ok"_s);
    script.insert(u"results"_s, QJsonObject{{u"TerminalInfo"_s, QJsonObject{{u"TerminalId"_s, u"T-9"_s}}}});
    SimulatorScriptFile file(script);
    SamanKishTerminal saman(PcPosComponentLoader(), {});
    // The old line must be gone afterwards: the answer is expected to start at index 0 and to fill
    // exactly 16 lines.
    QStringList memo{u"old"_s};
    saman.PRO_Ts4PcPosSamanKish(memo, u"10.0.0.5"_s, 10, 10);
    ASSERT_EQ(memo.size(), 16);
    EXPECT_EQ(memo.at(0), u"ResponseCode: 00"_s);
    EXPECT_EQ(memo.at(1), u"ResponseDescription: ok"_s);
    EXPECT_EQ(memo.at(2), u"TerminalId: T-9"_s);
    // The label with its colon and space is 21 characters long, so the label alone is compared and
    // not the value after it.
    EXPECT_EQ(memo.at(15).left(21), u"CardNumberHash_Sha2: "_s);
    EXPECT_EQ(file.journal(), (QStringList{u"SetLan 10.0.0.5"_s, u"Initialization_ 0|10|0"_s, u"TerminalInfo"_s}));
}

// No plugin, or one without the library: the purchase says the link is not
// installed and the test raises it; a failing call reaches the caller.
TEST(SamanKishTerminalTest, NotInstalledAndFailingCalls)
{
    SimulatorScriptFile script(QJsonObject{{u"missing"_s, QJsonArray{u"IPcPosFactory"_s}}});
    // The first loader looks in the scratch folder, which holds no plugin; the second finds the
    // simulator, whose script reports the factory as missing. Both must look the same to the
    // caller.
    for (const PcPosComponentLoader &loader : {PcPosComponentLoader(script.folder()), PcPosComponentLoader()}) {
        SamanKishTerminal saman(loader, {});
        int code = 0;
        QString message;
        EXPECT_EQ(saman.PRO_PcPosSamanKish(code, message, u"سامان"_s, u"10.0.0.5"_s, 0, u"1000"_s, {}, {}, {}),
                  u"ابزار ارتباط نصب نشده است"_s);
        EXPECT_EQ(code, 666);
        EXPECT_EQ(message, u"خطا:ابزار ارتباط نصب نشده است"_s);
        QStringList memo;
        EXPECT_THROW(saman.PRO_Ts4PcPosSamanKish(memo, u"10.0.0.5"_s, 10, 10), std::exception);
    }
    // Writing again replaces the whole script, so the factory is no longer missing and just the
    // purchase fails.
    script.write(QJsonObject{{u"fail"_s, QJsonObject{{u"PcStarterPurchase"_s, u"پایانه پاسخ نداد"_s}}}});
    SamanKishTerminal saman(PcPosComponentLoader(), {});
    int code = 0;
    QString message;
    EXPECT_THROW(saman.PRO_PcPosSamanKish(code, message, u"سامان"_s, u"10.0.0.5"_s, 0, u"1000"_s, {}, {}, {}),
                 std::exception);
    // The code is already 666 when the exception leaves the call, so a caller that catches it does
    // not read a paid sale.
    EXPECT_EQ(code, 666);
}

TEST(SamanKishTerminalTest, AsanPardakhtAlwaysUsesPort17000)
{
    SimulatorScriptFile script;
    AsanPardakhtTerminal asan(PcPosComponentLoader(), {});
    // QString() also equals an empty string, so this asks for no text rather than for a null one.
    EXPECT_EQ(asan.PRO_PcPosAsanPardakht(u"10.0.0.7"_s, 1234, 10), QString());
    EXPECT_TRUE(asan.made());
    EXPECT_EQ(script.journal(), QStringList{u"InitLAN 10.0.0.7|17000"_s});
}

} // namespace
