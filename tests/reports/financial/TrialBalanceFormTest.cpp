/*
 * Drives the trial balance form, which lists the chart of accounts level by level with turnover
 * and closing balance. The fixture puts two customers below their group, so that there is a second
 * level to walk into. A test opens the form with a form code, fills it with F5 and then acts on
 * the table's current row or the ticked rows: descending, climbing, printing, exporting, or
 * opening the account elsewhere. Routed reports, prints and edits are recorded and compared. The
 * same form also serves as the balance status, which lists chosen accounts and has no climbing.
 */
#include "reports/financial/TForm_BasicBalanceAccLv.h"

#include "TurnoverFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/XlsxReadBack.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The turnover company's chart read as a trial balance: بدهکاران (group)
// over علی and رضا at level 2, صندوق and فروش at level 1.
class TrialBalanceFormTest : public TurnoverFormFixture
{
protected:
    void SetUp() override
    {
        TurnoverFormFixture::SetUp();
        // The update below uses the customers' ids from the base SetUp(), so it must not run after
        // a skip or failure there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // SubAcc 1 puts علی and رضا on the second level. The first level then shows three accounts
        // and not five.
        db().exec(u"UPDATE MainAcc SET SubAcc = 1 WHERE id IN (:a, :b)"_s, {{u"a"_s, ali}, {u"b"_s, reza}});
    }

    std::unique_ptr<TForm_BasicBalanceAccLv> open(int formCode = TForm_BalanceAccLv::kTrialBalance)
    {
        TrialBalanceServices s;
        s.report = services().report;
        s.editAccount = [this](bool create, quint32 id) { accountsEdited << qMakePair(create, qint64(id)); };
        s.print = [this](const MemoryTable &rows, const QString &start, const QString &end, const QString &title,
                         int type, bool design) {
            prints << TrialPrint{rows.RecordCount(), start, end, title, type, design};
        };
        auto form = std::make_unique<TForm_BasicBalanceAccLv>(s);
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        // The form code is set before show(), because it decides whether the form opens as trial
        // balance or as balance status.
        namedChild<QLineEdit>(*form, "Ed_IDInput_4Form")->setText(QString::number(formCode));
        form->show();
        return form;
    }

    // Reads by position and does not move the current record. Tests rely on this when they list
    // the names first and then check which row the form stands on.
    static QStringList names(TForm_BalanceAccLv &form)
    {
        QStringList out;
        MemoryTable &rows = form.reportTable();
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            out << rows.valueAt(pos, rows.fieldIndex(u"NameAcc"_s)).toString();
        return out;
    }

    static qint64 amountOf(TForm_BalanceAccLv &form, const QString &name, const QString &field)
    {
        MemoryTable &rows = form.reportTable();
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            if (rows.valueAt(pos, rows.fieldIndex(u"NameAcc"_s)).toString() == name)
                return MemoryTable::wholeNumberOf(rows.valueAt(pos, rows.fieldIndex(field)));
        // A missing account gives -1, which cannot be mistaken for an account whose amount is 0.
        return -1;
    }

    static void goToRow(TForm_BalanceAccLv &form, const QString &name)
    {
        // A failed ASSERT leaves this helper only; the test goes on with the row it was on, and
        // the failure is reported with the name that was sought.
        ASSERT_TRUE(form.reportTable().Locate(u"NameAcc"_s, name)) << name.toStdString();
    }

    static DataGridModel *model(TForm_BalanceAccLv &form)
    {
        return namedChild<DBGridEh>(form, "DBGridEh_View")->dataModel();
    }

    struct TrialPrint
    {
        int rows;
        QString start, end, title;
        int type;
        bool design;
    };
    QList<TrialPrint> prints;
};

// Shown, nothing runs; F5 lists the first level with the period's turnover
// and the closing balance, the debit and credit totals agreeing.
TEST_P(TrialBalanceFormTest, ShowingRunsNothingAndF5ListsTheFirstLevel)
{
    auto form = open();
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskEdit01")->text(), u"1403/01/01"_s);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskEdit02")->text(), u"1403/06/01"_s);
    EXPECT_EQ(namedChild<QComboBox>(*form, "RzCombo_ColShow")->currentText(), u"چهار ستونی"_s);
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_TRUE(form->reportTable().Active());
    EXPECT_EQ(names(*form), (QStringList{u"بدهکاران"_s, u"صندوق"_s, u"فروش"_s}));
    EXPECT_EQ(amountOf(*form, u"بدهکاران"_s, u"PeriodBed"_s), 1120000);
    EXPECT_EQ(amountOf(*form, u"بدهکاران"_s, u"PeriodBes"_s), 1000000);
    // Debit 1,120,000 less credit 1,000,000 leaves 120,000 on the debit side.
    EXPECT_EQ(amountOf(*form, u"بدهکاران"_s, u"RemainAllBed"_s), 120000);
    DataGridModel *m = model(*form);
    // The debit side is 120,000 of بدهکاران plus 1,000,000 of صندوق, the credit side the 1,120,000
    // of فروش alone.
    EXPECT_EQ(m->footerText(u"RemainAllBed"_s), u"1,120,000"_s);
    EXPECT_EQ(m->footerText(u"RemainAllBes"_s), u"1,120,000"_s);
    // Under the code column the footer counts the accounts.
    EXPECT_EQ(m->footerText(u"CodeAcc"_s), u"3"_s);
    auto *grid = namedChild<DBGridEh>(*form, "DBGridEh_View");
    EXPECT_TRUE(grid->isColumnHidden(grid->columnOf(u"OpenedDocBed"_s)));
    EXPECT_FALSE(grid->isColumnHidden(grid->columnOf(u"PeriodBes"_s)));
    // The layout change shows the opening columns at once, and the result stays loaded; no second
    // F5 is needed.
    namedChild<QComboBox>(*form, "RzCombo_ColShow")->setCurrentIndex(3);
    EXPECT_FALSE(grid->isColumnHidden(grid->columnOf(u"OpenedDocBed"_s)));
    EXPECT_TRUE(form->reportTable().Active());
}

// Up to 1403/03/30 علی has turned over and closes at 0, رضا has nothing:
// the turnover filter keeps علی, the balance filter neither, and with both
// ticked the balance condition wins.
TEST_P(TrialBalanceFormTest, TheBalanceFilterWinsOverTheTurnoverFilter)
{
    auto form = open();
    // The earlier end date has to be set before F5. It cuts off the later vouchers, so that علی
    // closes at 0 with turnover on both sides.
    namedChild<QLineEdit>(*form, "MaskEdit02")->setText(u"1403/03/30"_s);
    form->Bit_F5Click();
    goToRow(*form, u"بدهکاران"_s);
    form->descend();
    EXPECT_EQ(names(*form), (QStringList{u"علی"_s, u"رضا"_s}));
    struct Case
    {
        bool worked, remain;
        QStringList expected;
    };
    for (const Case &c : {Case{true, false, {u"علی"_s}}, Case{false, true, {}}, Case{true, true, {}},
                          Case{false, false, {u"علی"_s, u"رضا"_s}}}) {
        namedChild<QCheckBox>(*form, "RzCheck_WorkedAcc")->setChecked(c.worked);
        auto *remain = namedChild<QCheckBox>(*form, "RzCheck_RemainAcc");
        // click() is used because setChecked() does not emit clicked(). One click toggles the box,
        // and a second one brings it back if it missed the wanted state, so a click reaches the
        // form in each case, after the other box has been set.
        remain->click();
        if (remain->isChecked() != c.remain)
            remain->click();
        EXPECT_EQ(names(*form), c.expected) << c.worked << c.remain;
    }
}

// Into the group account, then into a posting account (its turnover),
// then one level up: back to all accounts at the first level on the group.
TEST_P(TrialBalanceFormTest, DescendingAndClimbingWalkTheChart)
{
    auto form = open();
    form->Bit_F5Click();
    goToRow(*form, u"بدهکاران"_s);
    // Enter in the grid does the same as descend(), which the next step calls directly.
    QTest::keyClick(namedChild<DBGridEh>(*form, "DBGridEh_View"), Qt::Key_Return);
    EXPECT_EQ(names(*form), (QStringList{u"علی"_s, u"رضا"_s}));
    // Ids and names are kept as lists in which each entry is followed by a comma and a space, the
    // last one too.
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_IdAccSelect")->text(), QString::number(debtors) + u", "_s);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_NameUpAcc")->text(), u"بدهکاران, "_s);
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_SelectAcc")->isChecked());
    // Indexes count from 0: the rows now come from level 2, and the selected account belongs to
    // level 1.
    EXPECT_EQ(namedChild<QComboBox>(*form, "RzCombo_LvAcc")->currentIndex(), 1);
    EXPECT_EQ(namedChild<QComboBox>(*form, "RzCombo4_LvAcc4SelectAcc")->currentIndex(), 0);
    EXPECT_EQ(form->title(), u"سطح معین از حساب(ها) کل: بدهکاران, "_s);

    goToRow(*form, u"علی"_s);
    // علی has no accounts below it, so descending opens its turnover report for the form's dates
    // instead of another list.
    form->descend();
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed[0].ID_Form4Show, 255);
    EXPECT_EQ(routed[0].IDObject_4Work, ali);
    EXPECT_EQ(routed[0].FormCaption, u"گزارش حساب"_s);
    EXPECT_EQ(routed[0].StartDate_4Work, u"1403/01/01"_s);

    // Esc climbs while there is a level above and leaves the form open. The current row returns to
    // the group that was entered, so the user keeps the place.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_AllAcc")->isChecked());
    EXPECT_EQ(names(*form), (QStringList{u"بدهکاران"_s, u"صندوق"_s, u"فروش"_s}));
    EXPECT_EQ(form->reportTable().value(u"NameAcc"_s).toString(), u"بدهکاران"_s);
    // A row without a parent: nothing happens.
    form->levelUp();
    EXPECT_EQ(form->reportTable().value(u"NameAcc"_s).toString(), u"بدهکاران"_s);
}

// The selected rows at level 2 list their sub-accounts; from a row at that
// level or below the menu does nothing.
TEST_P(TrialBalanceFormTest, SelectedRowsAtADeeperLevelListTheirSubAccounts)
{
    auto form = open();
    form->Bit_F5Click();
    goToRow(*form, u"بدهکاران"_s);
    DataGridModel *m = model(*form);
    // Ticks belong to model rows, while the table counts records, so the record number is
    // translated first.
    m->setTicked(m->rowOfRecNo(form->reportTable().RecNo()), true);
    EXPECT_EQ(m->tickedFooterText(m->columnOf(u"RemainAllBed"_s)), u"120,000"_s);
    // The ticked account is itself on level 1, so asking for that level changes nothing and the
    // three rows remain.
    form->selectedRowsAtLevel(1);
    EXPECT_EQ(names(*form).size(), 3);
    form->selectedRowsAtLevel(2);
    EXPECT_EQ(names(*form), (QStringList{u"علی"_s, u"رضا"_s}));
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_NameSelectAcc")->text(), u"بدهکاران, "_s);
    goToRow(*form, u"علی"_s);
    // علی is already on level 2, so the same call that worked from the group is ignored here.
    form->selectedRowsAtLevel(2);
    EXPECT_EQ(names(*form), (QStringList{u"علی"_s, u"رضا"_s}));
}

// The print takes the rows, the dates, the title and the layout's type;
// the export writes the grid under the level's sheet; the row's account
// opens in the editor and its seasonal report.
TEST_P(TrialBalanceFormTest, PrintExportAndTheRowsAccount)
{
    auto form = open();
    // Without a result there is nothing to print, and the callback is not reached. This is why two
    // prints are expected below and not three.
    form->print(false);
    EXPECT_TRUE(prints.isEmpty());
    form->Bit_F5Click();
    namedChild<QComboBox>(*form, "RzCombo_ColShow")->setCurrentIndex(3);
    QTest::keyClick(form.get(), Qt::Key_F11);
    // The column layout stays the same between the two prints; the later start date alone turns
    // the print type from 5 into 4.
    namedChild<QLineEdit>(*form, "MaskEdit01")->setText(u"1403/02/01"_s);
    form->print(true);
    ASSERT_EQ(prints.size(), 2);
    EXPECT_EQ(prints[0].rows, 3);
    EXPECT_EQ(prints[0].title, u"سطح کل -همه حساب ها"_s);
    EXPECT_EQ(prints[0].type, 5);
    EXPECT_FALSE(prints[0].design);
    EXPECT_EQ(prints[1].type, 4);
    EXPECT_TRUE(prints[1].design);

    // The export ends with a modal box, which would block the test, so its closing is arranged
    // beforehand.
    ModalDriver written([](QDialog *box) { box->reject(); });
    const QString file = form->exportGrid();
    ASSERT_FALSE(file.isEmpty());
    const XlsxReadBack book = XlsxReadBack::of(file);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    // The sheet name carries the level shown, here the first.
    EXPECT_EQ(book.sheets.value(0), u"BalanceAcc_LV1"_s);
    EXPECT_TRUE(book.texts.join(u'|').contains(u"سطح کل -همه حساب ها"_s));
    EXPECT_TRUE(book.numbers.contains(1120000));

    goToRow(*form, u"صندوق"_s);
    // Ctrl+F2 opens the editor for the current row, so the recorded id must equal that row's
    // IdAcc.
    QTest::keyClick(form.get(), Qt::Key_F2, Qt::ControlModifier);
    form->openSeasonalReport();
    ASSERT_EQ(accountsEdited.size(), 1);
    EXPECT_EQ(accountsEdited[0].second, form->reportTable().value(u"IdAcc"_s).toLongLong());
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed[0].ID_Form4Show, 4061300);
    EXPECT_EQ(routed[0].ID4_WorkType, 1);
}

// The balance status hides the level choice; Esc neither climbs nor closes,
// Ctrl+Esc closes; the chosen accounts are listed at their own levels.
TEST_P(TrialBalanceFormTest, TheBalanceStatusListsTheChosenAccounts)
{
    auto form = open(TForm_BalanceAccLv::kBalanceStatus);
    EXPECT_TRUE(form->balanceStatus());
    // isVisibleTo() asks whether the control itself is hidden within the form, whatever the state
    // of the window.
    EXPECT_FALSE(namedChild<QComboBox>(*form, "RzCombo_LvAcc")->isVisibleTo(form.get()));
    EXPECT_FALSE(namedChild<QPushButton>(*form, "Bit_Return")->isVisibleTo(form.get()));
    form->Bit_F5Click();
    // No account has been chosen yet, so F5 gives an empty list and not the whole chart.
    EXPECT_EQ(names(*form), QStringList{});
    namedChild<QRadioButton>(*form, "Radio_SelectAcc")->setChecked(true);
    // Written in the form's own list format, with the separator after the last entry as well.
    namedChild<QLineEdit>(*form, "Ed_IdAccSelect")->setText(u"%1, %2, "_s.arg(debtors).arg(ali));
    namedChild<QLineEdit>(*form, "Ed_NameSelectAcc")->setText(u"بدهکاران, علی, "_s);
    form->Bit_F5Click();
    // A group and an account below it stand side by side, which a trial balance of one level would
    // not show.
    EXPECT_EQ(names(*form), (QStringList{u"بدهکاران"_s, u"علی"_s}));
    EXPECT_EQ(form->title(), u"وضعیت حساب (ها): بدهکاران, علی, "_s);
    goToRow(*form, u"علی"_s);
    // In the trial balance Esc on this row would climb to the group. Here the two rows stay as
    // they are and the form stays open.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(names(*form).size(), 2);
    QTest::keyClick(form.get(), Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

VARDA_ON_BOTH_ENGINES(TrialBalanceFormTest);

} // namespace
