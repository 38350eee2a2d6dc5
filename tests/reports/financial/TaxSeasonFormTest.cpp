/*
 * Checks the seasonal report form, which sums sales per customer over a range of dates. The
 * fixture saves three invoices, and open() imitates the two ways in: with zeros the form starts as
 * from the menu and waits for F5, with an account and a work type it runs at once as from the
 * trial balance. Tests then change the season, the least amount or the account choice and compare
 * the listed sums with the saved fees. Messages to the user are collected in told.
 */
#include "reports/financial/TForm_BasicReportTaxSeason169.h"

#include "TurnoverFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/SavedInvoice.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The turnover company's customers علی and رضا under بدهکاران, with three
// sales of 1403: علی 1,000 in spring and 4,000 in summer, رضا 2,500 in
// spring.
class TaxSeasonFormTest : public TurnoverFormFixture
{
protected:
    void SetUp() override
    {
        TurnoverFormFixture::SetUp();
        // The invoices need the customers and the connection that the base SetUp() provides, so a
        // skipped or failed base must stop here.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Two sales fall in spring, 1,000 and 2,500, and one in summer, 4,000. Spring therefore
        // lists 1000 and 2500, the half year and the whole year 5000 and 2500.
        for (const auto &[date, party, fee] : {std::tuple{u"1403/02/01"_s, ali, 1000.0},
                                               std::tuple{u"1403/05/01"_s, ali, 4000.0},
                                               std::tuple{u"1403/03/01"_s, reza, 2500.0}})
            SavedInvoice{6, date, party, 1, fee}.save(env().connection(), 1);
    }

    std::unique_ptr<TForm_BasicReportTaxSeason169> open(qint64 account = 0, int work = 0)
    {
        TaxSeasonServices s;
        s.report = services().report;
        // Answers for unit 157 alone. If the form asked for another unit, it would get an empty
        // pick and the group's name would be missing.
        s.userAccountOf = [this](int unit) {
            return unit == 157 ? TaxSeasonServices::Pick{debtors, u"بدهکاران"_s} : TaxSeasonServices::Pick{};
        };
        s.accountName = [](qint64) { return u"بدهکاران"_s; };
        s.tell = [this](const QString &text, const QString &, const QString &) { told << text; };
        auto form = std::make_unique<TForm_BasicReportTaxSeason169>(s);
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        // The opener's values are written before show(), so the form finds them when it opens.
        // MaskEdit1 and MaskEdit2 are the opener's dates; the form's own range is in MaskDate01
        // and MaskDate02.
        namedChild<QLineEdit>(*form, "Ed_IDObject")->setText(QString::number(account));
        namedChild<QLineEdit>(*form, "Ed_Ts4SumWorkStuff2Acc")->setText(QString::number(work));
        namedChild<QLineEdit>(*form, "MaskEdit1")->setText(u"1403/01/01"_s);
        namedChild<QLineEdit>(*form, "MaskEdit2")->setText(u"1403/06/31"_s);
        form->show();
        return form;
    }

    // Joins the column with commas in row order, so one comparison covers the values, their number
    // and their order. Amounts come out plain, without thousands separators.
    static QString column(TForm_ReportTaxSeason169 &form, const QString &field)
    {
        QStringList out;
        MemoryTable &rows = form.reportTable();
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            out << rows.valueAt(pos, rows.fieldIndex(field)).toString();
        return out.join(u',');
    }

    QStringList told;
};

// From the menu: sale with the user's sale group, spring of the period;
// F5 lists each customer's spring; the least amount keeps the larger.
TEST_P(TaxSeasonFormTest, FromTheMenuTheSpringOfTheSaleGroup)
{
    auto form = open();
    EXPECT_EQ(form->factorType(), 6u);
    EXPECT_EQ(form->counterpartyUnit(), 157u);
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_SelAcc")->isChecked());
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_NameAcc")->text(), u"بدهکاران"_s);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskDate01")->text(), u"1403/01/01"_s);
    // The opener's end date was 1403/06/31, but from the menu the range is the season's, here up
    // to the end of spring.
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskDate02")->text(), u"1403/03/31"_s);
    EXPECT_FALSE(form->reportTable().Active());
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(column(*form, u"SumFeePure"_s), u"1000,2500"_s);
    // Typed with a separator, as a user would. Of the spring sums 1,000 and 2,500 the second alone
    // reaches 2,000, which leaves رضا.
    namedChild<QLineEdit>(*form, "Ed_FilterFee")->setText(u"2,000"_s);
    form->Bit_F5Click();
    EXPECT_EQ(column(*form, u"NameAcc"_s), u"رضا"_s);
    namedChild<QLineEdit>(*form, "Ed_FilterFee")->setText(u"0"_s);
    auto *season = namedChild<QComboBox>(*form, "RzCombo4_YearsSeason");
    season->setCurrentIndex(4);
    // QComboBox does not emit activated() when the index is set from code, so the signal for a
    // user's choice is sent by hand.
    emit season->activated(4);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskDate02")->text(), u"1403/12/30"_s);
    form->Bit_F5Click();
    // The whole year joins both sales of علی: 1,000 + 4,000 = 5,000.
    EXPECT_EQ(column(*form, u"SumFeePure"_s), u"5000,2500"_s);
    auto *grid = namedChild<DBGridEh>(*form, "DBGrid_Work");
    DataGridModel *model = grid->dataModel();
    model->setTicked(0, true);
    model->setTicked(1, true);
    EXPECT_EQ(model->tickedFooterText(grid->columnOf(u"NameAcc"_s)), u"2"_s);
    EXPECT_EQ(model->tickedFooterText(grid->columnOf(u"SumFeePure"_s)), u"7,500"_s);
    grid->clearSelectedRows();
    // With nothing ticked the count falls to 0, while the sum becomes an empty text and not "0".
    EXPECT_EQ(model->tickedFooterText(grid->columnOf(u"NameAcc"_s)), u"0"_s);
    EXPECT_TRUE(model->tickedFooterText(grid->columnOf(u"SumFeePure"_s)).isEmpty());
}

// From the trial balance for a group: it runs at once over the opener's
// dates, shows "سالانه", and a season chosen keeps those dates.
TEST_P(TaxSeasonFormTest, FromTheTrialBalanceItRunsAtOnceForTheGroup)
{
    auto form = open(debtors, 1);
    ASSERT_TRUE(form->reportTable().Active());
    // The opener's range up to 1403/06/31 takes in all three sales, and no F5 was needed.
    EXPECT_EQ(column(*form, u"SumFeePure"_s), u"5000,2500"_s);
    EXPECT_EQ(namedChild<QComboBox>(*form, "RzCombo4_YearsSeason")->currentText(), u"سالانه"_s);
    auto *season = namedChild<QComboBox>(*form, "RzCombo4_YearsSeason");
    season->setCurrentIndex(0);
    emit season->activated(0);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskDate02")->text(), u"1403/06/31"_s);
}

// "گروه خاص" without a group says so and runs nothing; without the sale
// report right nothing runs and nothing is said.
TEST_P(TaxSeasonFormTest, MissingGroupAndMissingRight)
{
    auto form = open();
    // From the menu the special group is already selected, so clearing its id leaves a choice
    // without an account.
    namedChild<QLineEdit>(*form, "Ed_IdAcc")->clear();
    form->Bit_F5Click();
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(told, QStringList{u"حساب را مشخص نمایید"_s});
    // With all accounts chosen the missing group can no longer stop the run, so what stops the
    // next F5 is the right. The count of messages stays at 1, since that refusal is silent.
    namedChild<QRadioButton>(*form, "Radio_AllAcc")->click();
    rights.text = u"10111"_s;
    form->Bit_F5Click();
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(told.size(), 1);
}

VARDA_ON_BOTH_ENGINES(TaxSeasonFormTest);

} // namespace
