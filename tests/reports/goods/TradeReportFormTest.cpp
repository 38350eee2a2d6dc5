/*
 * Runs four trade report forms over the hand-worked sales and purchases of TradeFixture and checks
 * which rows and totals they show. Each test opens a form limited to one month, chooses a kind of
 * document by radio button and loads with F5 or through a pick. Pickers, printer and side accounts
 * are stubs that read members of the test class, so a test steers a form by setting those members.
 * The forms differ in what refreshes them, and much of the checking is about when a query runs and
 * when the loaded rows stay.
 */
#include "reports/goods/GoodsReportFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/goods/TForm_ReportAggregation_WorkStuff.h"
#include "reports/goods/TForm_ReportStuff4Acc.h"
#include "reports/goods/TForm_ReportWorkStuff_AccMinMax.h"
#include "reports/goods/TForm_ReportWorkStuff_MinMax.h"
#include "reports/goods/TradeFixture.h"
#include "reports/goods/TradePartyFilter.h"
#include "support/ModalDriver.h"
#include "support/XlsxReadBack.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

class TradeReportFormTest : public GoodsReportFixture
{
protected:
    void SetUp() override
    {
        GoodsReportFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The trade is inserted only once the base has a database open, which is why the fixture
        // is a pointer and not a plain member.
        fixture = std::make_unique<TradeFixture>(db());
    }

    TradeReportServices services()
    {
        TradeReportServices s;
        s.work.report = reportServices();
        s.work.invoiceDays = [] { return std::pair<qint16, qint16>{-1, 0}; };
        s.work.printGrid = [this](DBGridEh *, const QString &title, bool, QWidget *) {
            printed << title;
            return true;
        };
        // The lambda returns the member as it stands when the picker is called, so a test can set
        // a pick after the form is open. An unset optional stands for no pick.
        s.pickGoods = [this](const QString &) { return goodsPick; };
        s.work.pickAccount = [this](QWidget *, int kind, int level, const QString &) {
            // Notes the kind and level the form asked for, as in "7 2" for purchases.
            pickedWith << u"%1 %2"_s.arg(kind).arg(level);
            return accountPick;
        };
        // A unit without an entry yields a default Picked, with which the form falls back to all
        // accounts.
        s.sideAccount = [this](int unit) { return sideAccounts.value(unit); };
        return s;
    }

    template <class Form>
    std::unique_ptr<Form> open()
    {
        auto form = std::make_unique<Form>(services());
        form->show();
        QApplication::setActiveWindow(form.get());
        // The range takes in sales 1 to 3 and the purchase but leaves out sale 4 of 1403/04/10,
        // whose 100 units would swamp the sums. Setting the dates after show() runs no query by
        // itself.
        form->template findChild<QLineEdit *>(u"MaskDate01"_s)->setText(u"1403/03/01"_s);
        form->template findChild<QLineEdit *>(u"MaskDate02"_s)->setText(u"1403/03/31"_s);
        return form;
    }

    static void click(QWidget *form, const char *name)
    {
        form->findChild<QRadioButton *>(QString::fromLatin1(name))->click();
    }

    // A figure field of every row shown, in order, joined with blanks.
    static QString column(TradeReportForm &form, const QString &field)
    {
        QStringList out;
        MemoryTable &rows = form.reportTable();
        // The loop moves the form's current record, so the table is set back to its first row for
        // later steps that act on it.
        for (rows.First(); !rows.Eof(); rows.Next())
            out << rows.value(field).toString();
        rows.First();
        return out.join(u' ');
    }

    std::unique_ptr<TradeFixture> fixture;
    QStringList printed;
    QStringList pickedWith;
    std::optional<TradeReportServices::Picked> goodsPick;
    std::optional<TradeReportServices::Picked> accountPick;
    QHash<int, TradeReportServices::Picked> sideAccounts;
};

// The aggregate opens on purchases without a query; F5 on sales lists every
// goods item, the quantity filter keeps the loaded rows by their part-unit
// quantity, and two ticked rows sum in the second footer row.
TEST_P(TradeReportFormTest, AggregateFiltersItsLoadedRowsAndSumsTheTicked)
{
    auto form = open<TForm_ReportAggregation_WorkStuff>();
    EXPECT_TRUE(form->findChild<QRadioButton *>(u"RzRadio_TBuy"_s)->isChecked());
    EXPECT_FALSE(form->reportTable().Active());
    click(form.get(), "RzRadio_TSale");
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(form->admittedKind(), 6);
    const QString all = column(*form, u"Id_Stuff"_s);
    // The test looks for the three codes as a run inside the list, so goods from elsewhere may
    // stand around them.
    EXPECT_TRUE(all.contains(u"1301 1302 1303"_s)) << all.toStdString();

    // This puts rice into a sale in the database, but the filters below must still see it with
    // quantity zero, since they work on the rows loaded before.
    fixture->row(fixture->sale3, 1303, 4, 10);   // not read again until F5
    click(form.get(), "Radio_Zero");
    EXPECT_TRUE(column(*form, u"Id_Stuff"_s).split(u' ').contains(u"1303"_s));
    EXPECT_FALSE(column(*form, u"Id_Stuff"_s).split(u' ').contains(u"1301"_s));
    click(form.get(), "Radio_UpZero");
    EXPECT_EQ(column(*form, u"Id_Stuff"_s), u"1301 1302"_s);

    DataGridModel *model = form->grid()->dataModel();
    model->setTicked(0, true);
    model->setTicked(1, true);
    const auto ticked = [model, &form](const QString &field) {
        return model->tickedFooterText(form->grid()->columnOf(field));
    };
    EXPECT_EQ(ticked(u"StuffShakhes"_s), u"2"_s);
    // Sugar loaf and sugar, 1301 and 1302, sold 2 + 5 + 1 + 2 = 10 and 5 + 5 = 10 in the month.
    // Their fees are 9,700 and 3,000, which gives 12,700.
    EXPECT_EQ(ticked(u"Unit01_SumValues"_s), u"20"_s);
    EXPECT_EQ(ticked(u"FeeSum"_s), u"12,700"_s);
    model->clearTicks();
    EXPECT_EQ(ticked(u"FeeSum"_s), QString());

    // One yes is enough for F11 to reach the print stub here.
    prompts.answers = {true};
    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed.first().startsWith(u"گزارش تجمیعی  -  فاکتورهای فروش\r\n\r\nاز تاریخ  1403/03/01  تا  1403/03/31"_s))
        << printed.first().toStdString();
}

// "حساب خاص" without an account runs for every counterparty; "کالاي خاص"
// without goods is refused with its message and reads nothing.
TEST_P(TradeReportFormTest, AggregateChecksOnlyTheGoodsChoice)
{
    auto form = open<TForm_ReportAggregation_WorkStuff>();
    click(form.get(), "RzRadio_TSale");
    form->accountFilter()->chosenRadio()->setChecked(true);
    QTest::keyClick(form.get(), Qt::Key_F5);
    // The report has to be open at this point, so that the closed table after the second F5 shows
    // that a refusal also drops the rows loaded earlier.
    ASSERT_TRUE(form->reportTable().Active());
    EXPECT_TRUE(prompts.told.isEmpty());
    form->goodsFilter()->chosenRadio()->setChecked(true);
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(prompts.told, QStringList{u"کالا را مشخص نمایید"_s});
}

// The export reads back with the kind's sheet name and its headings.
TEST_P(TradeReportFormTest, AggregateExports)
{
    auto form = open<TForm_ReportAggregation_WorkStuff>();
    click(form.get(), "RzRadio_TSale");
    QTest::keyClick(form.get(), Qt::Key_F5);
    // The export ends in a modal box, so the driver that closes it is armed first.
    ModalDriver written([](QDialog *box) { box->reject(); });
    const XlsxReadBack book = XlsxReadBack::of(form->exportSheet());
    EXPECT_EQ(book.sheets, QStringList{u"AggreWorkStuff_Sale"_s}) << book.error.toStdString();
    EXPECT_TRUE(book.texts.contains(u"فاکتور : فروش"_s)) << book.texts.join(u'|').toStdString();
    // 9,700 is what goods 1301 brought in the month: 2 × 1,000 + 5 × 900 + 1 × 1,200 + 2 × 1,000.
    EXPECT_TRUE(book.numbers.contains(9700));
}

// The counterparty form opens on sales with the user's sale-side account as
// its group; F5 lists the group's customers with "100" under the shares,
// keeps its count filter, and a refused sale right shows nothing, silently.
TEST_P(TradeReportFormTest, CounterpartiesOpenOnTheSaleSideGroup)
{
    // The entry must exist before the form opens, because the form asks for its side account while
    // opening.
    sideAccounts.insert(157, {8000, u"مشتریان"_s});
    auto form = open<TForm_ReportWorkStuff_AccMinMax>();
    EXPECT_TRUE(form->findChild<QRadioButton *>(u"RzRadio_TSale"_s)->isChecked());
    EXPECT_EQ(form->accountFilter()->idEdit()->text(), u"8000"_s);
    EXPECT_EQ(form->accountFilter()->nameEdit()->text(), u"مشتریان"_s);
    EXPECT_FALSE(form->reportTable().Active());
    QTest::keyClick(form.get(), Qt::Key_F5);
    // 8003 has no invoice and is still listed, as a member of the group; the count filter below is
    // what removes it.
    EXPECT_EQ(column(*form, u"Id_Acc"_s), u"8001 8002 8003"_s);
    EXPECT_EQ(form->grid()->footerText(u"SumFeePure_Cent"_s), u"100"_s);
    // This total uses the payable amounts, 3,500 + 5,800 + 3,500. Sale 2 has 5,800 stored while
    // its rows add up to 5,700, so adding up rows would give 12,700.
    EXPECT_EQ(form->grid()->footerText(u"SumFeePure"_s), u"12,800"_s);

    click(form.get(), "Radio_CountPositive");
    EXPECT_EQ(column(*form, u"Id_Acc"_s), u"8001 8002"_s);
    // The filter radio survives the reload here, unlike in the goods turnover form, where F5 shows
    // all rows again.
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(column(*form, u"Id_Acc"_s), u"8001 8002"_s);

    // No account is entered for the purchase side, so the form goes back to all accounts and
    // empties the id box.
    click(form.get(), "RzRadio_TBuy");
    EXPECT_TRUE(form->accountFilter()->allRadio()->isChecked());
    EXPECT_TRUE(form->accountFilter()->idEdit()->text().isEmpty());

    // From here on the sale right is refused. The form must close its table and reset the share
    // footer to "0" without telling the user anything.
    rights.onlyColumn = u"StrBuyStuff"_s;
    click(form.get(), "RzRadio_TSale");
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(form->grid()->footerText(u"SumFeePure_Cent"_s), u"0"_s);
    EXPECT_TRUE(prompts.told.isEmpty());
}

// The goods form shows every row after F5 whatever its filter radio says,
// and a kind whose side brings another counterparty shows the report again.
TEST_P(TradeReportFormTest, GoodsTurnoverUnfilteredAfterShowAndRefreshedByASideChange)
{
    sideAccounts.insert(157, {8002, u"رضا"_s});
    auto form = open<TForm_ReportWorkStuff_MinMax>();
    EXPECT_TRUE(form->findChild<QRadioButton *>(u"RzRadio_TBuy"_s)->isChecked());
    EXPECT_TRUE(form->accountFilter()->allRadio()->isChecked());
    // Sales bring account 8002 in place of all accounts, and that change loads the report without
    // F5.
    click(form.get(), "RzRadio_TSale");
    ASSERT_TRUE(form->reportTable().Active());
    EXPECT_EQ(form->accountFilter()->idEdit()->text(), u"8002"_s);
    // 8002 has one sale in the month; its two rows of 1301 count as one invoice, and 1302 has
    // none.
    EXPECT_EQ(column(*form, u"FactoreCount"_s).left(3), u"1 0"_s);
    EXPECT_EQ(form->grid()->footerText(u"FeeSumCent"_s), u"100"_s);

    click(form.get(), "Radio_ValuedPositive");
    EXPECT_EQ(column(*form, u"Id_Stuff"_s), u"1301"_s);
    // The share total is blank while the filter hides rows, then F5 brings back all rows although
    // the radio stays where it was.
    EXPECT_EQ(form->grid()->footerText(u"FeeSumCent"_s), QString());
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_TRUE(column(*form, u"Id_Stuff"_s).contains(u"1301 1302 1303"_s));

    // With the table closed, a refresh would show up as an open one. Sale returns use the same
    // side account as sales, so nothing changes and nothing is loaded.
    form->reportTable().Close();
    click(form.get(), "RzRadio_TReSale");
    EXPECT_FALSE(form->reportTable().Active());   // the same side's account: no refresh
}

// A pick in the counterparties-of-goods form shows the report at once; a
// kind ticked afterwards waits for F5; every missing choice tells its own
// message.
TEST_P(TradeReportFormTest, GoodsCounterpartiesRefreshOnAPick)
{
    auto form = open<TForm_ReportStuff4Acc>();
    click(form.get(), "RzRadio_TSale");
    EXPECT_FALSE(form->reportTable().Active());
    goodsPick = TradeReportServices::Picked{1301, u"قند"_s};
    // Typing a letter in the name box calls the picker, so the pick must be set beforehand.
    QTest::keyClick(form->goodsFilter()->nameEdit(), Qt::Key_A);
    ASSERT_TRUE(form->reportTable().Active());
    EXPECT_EQ(column(*form, u"AccName"_s), u"علی رضا"_s);
    // 8001 paid 1,000 both times; 8002 paid 900 and 1,200 within one invoice, so the higher fee is
    // shown.
    EXPECT_EQ(column(*form, u"Fee_Max"_s), u"1000 1200"_s);

    click(form.get(), "RzRadio_TBuy");
    // The names of the sale customers are still there, because the new kind has not been queried
    // yet.
    EXPECT_EQ(column(*form, u"AccName"_s), u"علی رضا"_s);
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(column(*form, u"AccName"_s), u"فروشنده"_s);

    accountPick = TradeReportServices::Picked{8100, u"فروشنده"_s};
    QTest::keyClick(form->accountFilter()->nameEdit(), Qt::Key_A);
    EXPECT_EQ(pickedWith, QStringList{u"7 2"_s});

    // Goods and account stay on "chosen" with their ids emptied, and the marketer is chosen
    // without one. A single F5 must report all three, so the check does not stop at the first gap.
    form->accountFilter()->idEdit()->clear();
    form->marketerFilter()->chosenRadio()->setChecked(true);
    form->goodsFilter()->idEdit()->clear();
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_TRUE(prompts.told.contains(u"کالا را مشخص نمایید"_s));
    EXPECT_TRUE(prompts.told.contains(u"حساب را مشخص نمایید"_s));
    EXPECT_TRUE(prompts.told.contains(u"بازاریاب را مشخص نمایید"_s));

    form->goodsFilter()->chooseAll();
    form->accountFilter()->chooseAll();
    form->marketerFilter()->chooseAll();
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_TRUE(form->reportTable().Active());
    // The one purchase of the month is 1301 from 8100, so the first row is known. Ctrl+F5 routes
    // its goods and Ctrl+F6 its counterparty.
    form->reportTable().First();
    QTest::keyClick(form->grid(), Qt::Key_F5, Qt::ControlModifier);
    ASSERT_FALSE(routed.isEmpty());
    EXPECT_EQ(routed.last().ID_Form4Show, 6070);
    EXPECT_EQ(routed.last().IDObject_4Work, 1301);
    QTest::keyClick(form->grid(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(routed.last().ID_Form4Show, 255);
    EXPECT_EQ(routed.last().IDObject_4Work, 8100);
}

VARDA_ON_BOTH_ENGINES(TradeReportFormTest);

} // namespace
