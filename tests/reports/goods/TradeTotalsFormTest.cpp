#include "reports/goods/GoodsReportFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/goods/MarketerTotalsRules.h"
#include "reports/goods/TForm_ReportSallerSumWorkStuff.h"
#include "reports/goods/TForm_ReportUserWork_4WorkStuff.h"
#include "reports/goods/TradeFixture.h"
#include "support/ModalDriver.h"
#include "support/XlsxReadBack.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// The counterparty and marketer choice: a lone id of one character is
// refused, the same id of a pick of several rows is taken.
TEST(MarketerTotalsRulesTest, PartyChoices)
{
    const struct
    {
        bool all;
        QString ids;
        bool holds;
    } cases[] = {{true, QString(), true}, {false, QString(), false}, {false, u"7"_s, false},
                 {false, u"7, "_s, true}, {false, u"12"_s, true}};
    for (const auto &c : cases)
        EXPECT_EQ(MarketerTotalsRules::partyHolds(c.all, c.ids), c.holds) << c.ids.toStdString();
}

// The number range: whole numbers in order; a reversed range refuses
// silently, a text with its message; reversed dates are told.
TEST(MarketerTotalsRulesTest, Ranges)
{
    EXPECT_TRUE(MarketerTotalsRules::numberRange(u"1"_s, u"3"_s).holds);
    const MarketerTotalsRules::Check reversed = MarketerTotalsRules::numberRange(u"4"_s, u"3"_s);
    EXPECT_FALSE(reversed.holds);
    EXPECT_TRUE(reversed.message.isEmpty());
    EXPECT_EQ(MarketerTotalsRules::numberRange(u"x"_s, u"3"_s).message, u"شماره فاکتور را وارد نمایید"_s);
    EXPECT_EQ(MarketerTotalsRules::dateOrder(u"1403/03/05"_s, u"1403/03/01"_s).message, u"تاريخ فاکتور را وارد نمایید"_s);
    EXPECT_TRUE(MarketerTotalsRules::dateOrder(u"1403/03/01"_s, u"1403/03/01"_s).holds);
}

class TradeTotalsFormTest : public GoodsReportFixture
{
protected:
    void SetUp() override
    {
        GoodsReportFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        fixture = std::make_unique<TradeFixture>(db());
    }

    InvoiceWorkServices services()
    {
        InvoiceWorkServices s;
        s.report = reportServices();
        s.invoiceDays = [] { return std::pair<qint16, qint16>{-1, 0}; };
        s.printGrid = [this](DBGridEh *, const QString &title, bool, QWidget *) {
            printed << title;
            return true;
        };
        return s;
    }

    template <class Form>
    std::unique_ptr<Form> open()
    {
        auto form = std::make_unique<Form>(services());
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    std::unique_ptr<TradeFixture> fixture;
    QStringList printed;
};

// The marketer totals open on sales by date without a query; F5 lists the
// marketer; purchases have none; the counterparty check refuses a lone
// one-character id and takes a multi-row pick; the number range narrows.
TEST_P(TradeTotalsFormTest, MarketerTotalsCheckTheirChoices)
{
    auto form = open<TForm_ReportSallerSumWorkStuff>();
    EXPECT_TRUE(form->findChild<QRadioButton *>(u"Radio_TSale"_s)->isChecked());
    EXPECT_TRUE(form->findChild<QRadioButton *>(u"Radio_SDate"_s)->isChecked());
    EXPECT_FALSE(form->reportTable().Active());
    form->findChild<QLineEdit *>(u"MaskDate_01"_s)->setText(u"1403/03/01"_s);
    form->findChild<QLineEdit *>(u"MaskDate02"_s)->setText(u"1403/03/31"_s);
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_EQ(form->reportTable().RecordCount(), 1);
    EXPECT_EQ(form->reportTable().value(u"SumFeeSallerCent"_s).toLongLong(), 350);
    EXPECT_EQ(form->grid()->footerText(u"WorkName"_s), u"----"_s);

    form->findChild<QRadioButton *>(u"Radio_SelAcc"_s)->setChecked(true);
    form->findChild<QLineEdit *>(u"Ed_IdAcc"_s)->setText(u"8"_s);
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(prompts.told, QStringList{u"طرف حساب و یازاریاب را مشخص نمایید"_s});
    form->findChild<QLineEdit *>(u"Ed_IdAcc"_s)->setText(u"8001, "_s);
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(form->reportTable().RecordCount(), 1);

    form->findChild<QRadioButton *>(u"Radio_SFactorNum"_s)->setChecked(true);
    form->findChild<QLineEdit *>(u"Ed_FactorNum01"_s)->setText(u"2"_s);
    form->findChild<QLineEdit *>(u"Ed_FactorNum02"_s)->setText(u"9"_s);
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(form->reportTable().RecordCount(), 0);

    form->findChild<QRadioButton *>(u"Radio_TBuy"_s)->click();
    EXPECT_EQ(form->factorType(), 7);
    prompts.answers = {true};
    QTest::keyClick(form.get(), Qt::Key_F10);
    EXPECT_TRUE(printed.isEmpty());   // no rows: nothing to print
}

// The users' totals run on F5 (or an accepted to date), print under their
// title and export with the range heading.
TEST_P(TradeTotalsFormTest, UsersTotalsShowPrintAndExport)
{
    auto form = open<TForm_ReportUserWork_4WorkStuff>();
    EXPECT_FALSE(form->reportTable().Active());
    form->findChild<QLineEdit *>(u"MaskDate01"_s)->setText(u"1403/03/01"_s);
    auto *to = form->findChild<QLineEdit *>(u"MaskDate02"_s);
    to->setText(u"1403/03/31"_s);
    QTest::keyClick(to, Qt::Key_Return);
    ASSERT_TRUE(form->reportTable().Active());
    ASSERT_TRUE(form->reportTable().Locate(u"UserName"_s, u"مینا"_s));
    EXPECT_EQ(form->reportTable().value(u"SumFee_PreSale2Sale"_s).toLongLong(), 1000);
    EXPECT_EQ(form->reportTable().value(u"SumFee_PreSale"_s).toLongLong(), 400);

    prompts.answers = {true};
    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed.first().startsWith(u"گزارش کارکرد خرید و فروش کاربران\r\n\r\nاز تاریخ  1403/03/01  تا  1403/03/31"_s));

    ModalDriver written([](QDialog *box) { box->reject(); });
    const XlsxReadBack book = XlsxReadBack::of(form->exportSheet());
    EXPECT_EQ(book.sheets, QStringList{u"UserWorkStuff"_s}) << book.error.toStdString();
    EXPECT_TRUE(book.numbers.contains(9300));
}

VARDA_ON_BOTH_ENGINES(TradeTotalsFormTest);

} // namespace
