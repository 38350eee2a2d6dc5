/*
 * Checks the Tolmo payment path from its plain rules up to a whole sale. The portion check and the
 * response texts are tested alone; then Owner puts a real form and a terminal object on the
 * simulator, and sales are started, answered, declined, cancelled or refused. A sale runs in the
 * background: the call returns at once, and the answer arrives later through the event loop, by a
 * direct HandleSaleResult call or by the cancel button. The last test covers the shared form's
 * terminal, which hands out an answer one call late.
 */
#include "devices/SimulatorScriptFile.h"

#include "devices/terminals/PosProgressWindow.h"
#include "devices/terminals/TPosTolmoQuillex.h"
#include "devices/terminals/TolmoMelliTerminal.h"
#include "devices/terminals/TolmoPortion.h"
#include "devices/terminals/TolmoResponseText.h"
#include "platform/devices/PcPosComponentLoader.h"
#include "support/QtPrinters.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Qt::Literals::StringLiterals;

TEST(TolmoPortionTest, SumsArePercentagesOrTheAmount)
{
    struct Case
    {
        QString portion;
        int type;
        qint64 amount;
        QString error;   // empty: passes
    };
    const QString percent = u"جمع درصد ها صد نمی شود"_s;
    const QString amounts = u"جمع مبالغ تقسیم شده با جمع مبلغ برابر نیست"_s;
    // For type 4 the items must make 100: 60 + 40 passes and 60 + 30 = 90 is refused. For type 5
    // they must make the amount, so 150000 against 150001 is refused. Type 1 accepts 10 against
    // 150000, and an empty portion passes whatever the amount is.
    const Case cases[] = {
        {u"1:60,2:40"_s, 4, 0, {}},
        {u"1:60,2:30"_s, 4, 0, percent},
        {u"1:33.3333,2:66.6667"_s, 2, 0, {}},
        {u"1:150000"_s, 5, 150000, {}},
        {u"1:150000"_s, 5, 150001, amounts},
        {u"1:100000,2:50000"_s, 3, 150000, {}},
        {QString(), 5, 150000, {}},
        {u"1:10"_s, 1, 150000, {}},
        // Ten items of 14 digits leave the 64-bit range: a wrong sum, not a wrapped one.
        {QStringList(10, u"1:99999999999999"_s).join(u','), 5, 150000, amounts},
        {u"1:9999999999999999"_s, 5, 150000, u"'9999999999999999' is not a valid floating point value"_s},
    };
    for (const Case &c : cases) {
        try {
            TolmoPortion::check(c.portion, c.type, c.amount);
            // Reached only when nothing was thrown, so a case that names an error fails here. A
            // case that should pass but throws fails in the handler, where its text is compared
            // with an empty one.
            EXPECT_TRUE(c.error.isEmpty()) << c.portion.toStdString();
        } catch (const std::exception &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.error) << c.portion.toStdString();
        }
    }
    EXPECT_THROW(TolmoPortion::check(u"1:abc"_s, 5, 1), std::runtime_error);
}

TEST(TolmoResponseTextTest, CodesAreMatchedAsText)
{
    EXPECT_EQ(TolmoResponseText::of(u"00"_s), u"تراکنش موفق"_s);
    EXPECT_EQ(TolmoResponseText::of(u"51"_s), u"موجودی ناکافی"_s);
    EXPECT_EQ(TolmoResponseText::of(u"3"_s), u"پذیرنده نا معتبر"_s);
    // 3 and 03 have texts that differ by a space, and 051 is unknown although 51 is known.
    // Converting the code to a number first would merge them.
    EXPECT_EQ(TolmoResponseText::of(u"03"_s), u"پذیرنده نامعتبر"_s);
    EXPECT_EQ(TolmoResponseText::of(u"99"_s), u"خطای ناشناخته"_s);
    EXPECT_EQ(TolmoResponseText::of(u"051"_s), u"خطای ناشناخته"_s);
    // No code gives no text, which is different from the text for an unknown code.
    EXPECT_EQ(TolmoResponseText::of(QString()), QString());
}

// An owner form with a few controls, and one Tolmo object on the simulator.
struct Owner
{
    explicit Owner(QJsonObject script) : file(std::move(script))
    {
        form.resize(900, 600);
        auto *layout = new QVBoxLayout(&form);
        for (const char *name : {"Bit_Save", "Bit_Pay"}) {
            auto *button = new QPushButton(QString::fromLatin1(name), &form);
            button->setObjectName(QString::fromLatin1(name));
            layout->addWidget(button);
        }
        // This control is disabled before the sale starts. It shows that the end of a sale
        // restores the earlier state instead of enabling everything.
        auto *disabled = new QLineEdit(&form);
        disabled->setObjectName(u"Ed_Off"_s);
        disabled->setEnabled(false);
        layout->addWidget(disabled);
        // Qt reports a child widget as visible only while its ancestors are shown, so the form has
        // to be shown before visibility is tested.
        form.show();
        tolmo = std::make_unique<TPosTolmoQuillex>(
            &form, TPosTolmo::TConnectionType::ctSerialPort, PcPosComponentLoader().createQuillex(),
            [this](const std::exception *e, const QString &) { errors << QString::fromUtf8(e->what()); });
        tolmo->setOnTransactionResultEvent([this](const TTransactionResult &r) { results << r; });
    }

    // Gives null for an unknown name, and the tests use the result unchecked, so names must match
    // those set in the constructor.
    QWidget *control(const char *name) { return form.findChild<QWidget *>(QString::fromLatin1(name)); }

    void sell(qint64 amount)
    {
        tolmo->setIp(u"10.0.0.8"_s);
        tolmo->setRetryTimeOut(5000, 4000, 5000);
        tolmo->setAmount(amount);
        tolmo->SetPortionDevideType(5);
        // One item carries the full amount, for example 1:150000 for 150000, so the type 5 check
        // passes for any amount given here.
        tolmo->setPortion(u"1:"_s + QString::number(amount));
        tolmo->AsyncSaleTransaction();
    }

    // The order of these members matters. The script must be in place before the constructor asks
    // the loader for the control, and as members are destroyed in reverse, the terminal goes
    // before the form it was given.
    SimulatorScriptFile file;
    QWidget form;
    std::unique_ptr<TPosTolmoQuillex> tolmo;
    QList<TTransactionResult> results;
    QStringList errors;
};

// While the terminal works the owner's controls are disabled and the
// progress window counts up to 60 seconds; the answer enables them again.
TEST(TPosTolmoQuillexTest, TheOwnerWaitsBehindTheProgressWindow)
{
    // With a delay of -1 the test delivers the answer itself, so the waiting state can be examined
    // without racing a timer.
    Owner owner(QJsonObject{{u"saleDelayMs"_s, -1}, {u"serialPorts"_s, u"COM3, COM4"_s}});
    EXPECT_EQ(owner.tolmo->GetComPortList(), (QStringList{u"COM3"_s, u"COM4"_s}));
    owner.sell(150000);
    // The pointer is used again after the answer, so the window is expected to be hidden then, not
    // destroyed.
    PosProgressWindow *progress = owner.tolmo->progressWindow();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    // The window is centred across the 900 pixel form, with halves rounded up: a width of 401
    // gives 249.5 and so 250, where integer division would give 249.
    EXPECT_EQ(progress->pos(), QPoint(int(std::lround((900 - progress->width()) / 2.0)), 30));
    EXPECT_EQ(progress->findChild<QLineEdit *>(u"edtAmount"_s)->text(), u"150,000"_s);
    EXPECT_EQ(progress->gaugeMinimum(), 1);
    EXPECT_EQ(progress->gaugeMaximum(), 60);
    // Before the first tick the value is 0, one below the gauge's minimum.
    EXPECT_EQ(progress->gaugeValue(), 0);
    EXPECT_FALSE(owner.control("Bit_Save")->isEnabled());
    EXPECT_FALSE(owner.control("Bit_Pay")->isEnabled());
    EXPECT_TRUE(owner.tolmo->OnProgress());

    QuillexSaleResult answer;
    answer.ResponseCode = u"00"_s;
    answer.Rrn = u"77"_s;
    owner.tolmo->HandleSaleResult(answer);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_TRUE(owner.control("Bit_Save")->isEnabled());
    EXPECT_TRUE(owner.control("Bit_Pay")->isEnabled());
    EXPECT_FALSE(owner.control("Ed_Off")->isEnabled());
    ASSERT_EQ(owner.results.size(), 1);
    EXPECT_EQ(owner.results.first().ResponseCodeText, u"تراکنش موفق"_s);
    EXPECT_EQ(owner.results.first().Rrn, u"77"_s);

    // This is a snapshot: later calls do not show in it, which is why the journal is read again at
    // the end. Only the first and last entries are tied to a place; the settings between them may
    // come in any order.
    const QStringList journal = owner.file.journal();
    EXPECT_EQ(journal.first(), u"NewPcPos"_s);
    EXPECT_TRUE(journal.contains(u"ConnectionType 1"_s));
    EXPECT_TRUE(journal.contains(u"Amount 150000"_s));
    EXPECT_TRUE(journal.contains(u"SetMultiAccountData 1:150000|5"_s));
    EXPECT_EQ(journal.last(), u"AsyncSaleTransaction"_s);
    // The values set on the held retry object never reach the control.
    EXPECT_FALSE(journal.join(u'\n').contains(u"RetryTimeOut"_s));
    owner.tolmo->setRetryTimeOutObject({5000, 4000, 5000});
    EXPECT_EQ(owner.file.journal().last(), u"RetryTimeOut 5000,4000,5000"_s);
}

// "51" reaches the handler with its text and then the error box; "99" is
// unknown; cancelling asks the control to abort.
TEST(TPosTolmoQuillexTest, DeclinedAndCancelledSales)
{
    struct Case
    {
        QString code;
        QString text;
    };
    for (const Case &c : {Case{u"51"_s, u"موجودی ناکافی"_s}, Case{u"99"_s, u"خطای ناشناخته"_s}}) {
        Owner owner(QJsonObject{{u"saleDelayMs"_s, 5}, {u"sale"_s, QJsonObject{{u"ResponseCode"_s, c.code}}}});
        owner.sell(1000);
        // The answer comes through the event loop, which has to run here; 3000 ms is only the
        // upper limit for a 5 ms delay.
        EXPECT_TRUE(QTest::qWaitFor([&] { return owner.results.size() == 1; }, 3000));
        EXPECT_EQ(owner.results.first().ResponseCodeText, c.text);
        EXPECT_EQ(owner.errors, QStringList{c.text});
        EXPECT_TRUE(owner.control("Bit_Save")->isEnabled());
    }
    // No simulated answer competes with the button here, so the single result must come from
    // cancelling. It is expected as soon as the click returns, without waiting.
    Owner owner(QJsonObject{{u"saleDelayMs"_s, -1}});
    owner.sell(1000);
    QTest::mouseClick(owner.tolmo->progressWindow()->findChild<QPushButton *>(u"btnCancel"_s), Qt::LeftButton);
    ASSERT_EQ(owner.results.size(), 1);
    EXPECT_EQ(owner.results.first().ResponseCodeText, u"صرف نظر از تراکنش"_s);
    EXPECT_TRUE(owner.file.journal().contains(u"AbortOperation"_s));
}

TEST(TPosTolmoQuillexTest, AWrongPortionSendsNothing)
{
    Owner owner(QJsonObject{{u"saleDelayMs"_s, -1}});
    owner.tolmo->setAmount(150000);
    owner.tolmo->SetPortionDevideType(4);
    owner.tolmo->setPortion(u"1:60,2:30"_s);
    // Creating the control and setting its values already wrote journal entries. Clearing them
    // leaves only what the sale call itself would send.
    owner.file.clearJournal();
    EXPECT_THROW(owner.tolmo->AsyncSaleTransaction(), std::runtime_error);
    EXPECT_TRUE(owner.file.journal().isEmpty());
    // The window is reached without a null check, so it has to exist even when the sale was
    // refused.
    EXPECT_FALSE(owner.tolmo->progressWindow()->isVisible());
    EXPECT_TRUE(owner.control("Bit_Save")->isEnabled());
}

TEST(TPosTolmoQuillexTest, NoControlNoObject)
{
    // The script hides one interface by name; the factory must still be created, so a missing part
    // does not disable the others.
    SimulatorScriptFile script(QJsonObject{{u"missing"_s, QJsonArray{u"IQuillex"_s}}});
    EXPECT_EQ(PcPosComponentLoader().createQuillex(), nullptr);
    EXPECT_NE(PcPosComponentLoader().createPcPosFactory(), nullptr);
}

// The shared form's own sale answers what the sale before it left in the
// hidden texts, as the sale goes on in the background.
TEST(TolmoMelliTerminalTest, EachCallReportsThePreviousAnswer)
{
    SimulatorScriptFile script(QJsonObject{
        {u"saleDelayMs"_s, 5},
        {u"sale"_s, QJsonObject{{u"ResponseCode"_s, u"00"_s}, {u"OptionalField"_s, u"0012345678"_s},
                                {u"StatusCodeText"_s, u"ok"_s}, {u"StatusCode"_s, 1}}}});
    QWidget form;
    form.show();
    TolmoMelliTerminal melli(
        [](QWidget *owner) {
            return std::make_unique<TPosTolmoQuillex>(owner, TPosTolmo::TConnectionType::ctSerialPort,
                                                      PcPosComponentLoader().createQuillex(), TerminalErrorLog());
        },
        {});
    QWidget *owner = &form;
    QString message;
    // No sale has been answered yet, so the code is empty and the message ends after its label.
    EXPECT_EQ(melli.PRO_PcPosTolmoMelli(owner, message, {}, u"10.0.0.8"_s, 0, u"5000"_s, {}, {}, {}, 10), QString());
    EXPECT_EQ(message, u"کارت ملی: "_s);
    // The first answer must have arrived before the next call, or that call would again report
    // nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return melli.txtResponseCode == u"00"_s; }, 3000));
    EXPECT_EQ(melli.txtStatus, u"1 - ok"_s);
    // The 00 returned here belongs to the first sale; the second one has only just been started.
    EXPECT_EQ(melli.PRO_PcPosTolmoMelli(owner, message, {}, u"10.0.0.8"_s, 0, u"5000"_s, {}, {}, {}, 10), u"00"_s);
    EXPECT_EQ(message, u"کارت ملی: 0012345678 - ok - 00"_s);
    // The caller gives no portion, so the whole amount of 5000 goes out as a single item of type
    // 5.
    EXPECT_TRUE(script.journal().contains(u"SetMultiAccountData 1:5000|5"_s));
}

} // namespace
