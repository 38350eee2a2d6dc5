/*
 * Drives the daily turnover window of a single account and checks its table, its footers and the
 * calls it makes to the outside. The form gets service callbacks that write what it asks for into
 * the fixture's lists, so a test can compare account edits, questions and print titles after the
 * fact. Input goes in through the named edits, as a user would type it, and entering the account
 * id is what starts the report. The expected amounts all follow from the few vouchers of the
 * fixture's account.
 */
#include "reports/financial/TForm_PeriodAcc_InDate.h"

#include "TurnoverFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/QtPrinters.h"

#include <QComboBox>

using namespace Qt::Literals::StringLiterals;

namespace {

// علی's rows of the turnover fixture: 1403/01/10 debit 1,000,000, 02/01
// credit 400,000, 03/01 credit 600,000, 04/01 debit 50,000; the last
// voucher of the period is dated 1403/04/05.
class DailyTurnoverFormTest : public TurnoverFormFixture
{
protected:
    std::unique_ptr<TForm_PeriodAcc_InDate> openDaily()
    {
        DailyTurnoverServices s;
        s.report = services().report;
        // The id arrives as quint32 and is widened here, so that the recorded pair compares
        // directly with the fixture's 64-bit account id.
        s.editAccount = [this](bool create, quint32 id) { accountsEdited << qMakePair(create, qint64(id)); };
        s.fillUsers = [](QComboBox *list) {
            list->addItem(u"همه"_s, 0);
            list->addItem(u"مریم"_s, 7);
        };
        // Answering yes lets print() go on to printGrid; the question itself is kept for the test
        // to compare.
        s.ask = [this](const QString &text, const QString &) {
            asked << text;
            return true;
        };
        s.printGrid = [this](DBGridEh *, const QString &title) {
            titles << title;
            return true;
        };
        auto form = std::make_unique<TForm_PeriodAcc_InDate>(s);
        // The unique_ptr owns the form. With delete-on-close left on, closing it in a test would
        // free it once and the pointer would free it again.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        return form;
    }

    static QString footer(QWidget &form, const QString &field, bool ticked = false)
    {
        DataGridModel *m = namedChild<DBGridEh>(form, "DBGridEh_View")->dataModel();
        return ticked ? m->tickedFooterText(m->columnOf(field)) : m->footerText(field);
    }

    void chooseAli(QWidget &form)
    {
        // The start date has to be in place before the id, because setting the id runs the report.
        // With the opening date 1403/04/05 still there, all four rows, the last dated 04/01, would
        // fall before the range.
        namedChild<QLineEdit>(form, "MaskEdit_01")->setText(u"1403/01/01"_s);
        namedChild<QLineEdit>(form, "Ed_Name")->setText(u"علی"_s);
        namedChild<QLineEdit>(form, "Ed_IDAcc")->setText(QString::number(ali));
    }

    QStringList asked, titles;
};

TEST_P(DailyTurnoverFormTest, ChoosingTheAccountShowsItsDaysWithTheirBalance)
{
    auto form = openDaily();
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskEdit_01")->text(), u"1403/04/05"_s);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskEdit_02")->text(), u"1403/04/05"_s);
    chooseAli(*form);
    ASSERT_EQ(form->reportTable().RecordCount(), 4);
    EXPECT_EQ(footer(*form, u"DocDate"_s), u"4"_s);
    // Debits are 1,000,000 + 50,000 and credits 400,000 + 600,000, which leaves the last row a
    // debit balance of 50,000. The date column's footer counts rows instead of adding.
    EXPECT_EQ(footer(*form, u"SumBed"_s), u"1,050,000"_s);
    EXPECT_EQ(footer(*form, u"SumBes"_s), u"1,000,000"_s);
    form->reportTable().Last();
    EXPECT_EQ(MemoryTable::wholeNumberOf(form->reportTable().value(u"RemainBed"_s)), 50000);

    DBGridEh *grid = namedChild<DBGridEh>(*form, "DBGridEh_View");
    grid->dataModel()->setTicked(0, true);
    grid->dataModel()->setTicked(1, true);
    EXPECT_EQ(footer(*form, u"DocDate"_s, true), u"2"_s);
    EXPECT_EQ(footer(*form, u"SumBes"_s, true), u"400,000"_s);
    // The ticked footer adds the balances of the two days, 1,000,000 + 600,000, although the
    // credits ticked come to just 400,000.
    EXPECT_EQ(footer(*form, u"RemainBed"_s, true), u"1,600,000"_s);
    EXPECT_EQ(footer(*form, u"AccName"_s, true), u"جمع انتخاب ها"_s);
    grid->clearSelectedRows();
    EXPECT_TRUE(footer(*form, u"SumBes"_s, true).isEmpty() || footer(*form, u"SumBes"_s, true) == u"0"_s);

    form->openTurnover();
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed[0].ID_Form4Show, 255);
    EXPECT_EQ(routed[0].IDObject_4Work, ali);
    EXPECT_EQ(routed[0].StartDate_4Work, u"1403/01/01"_s);
    form->editAccount();
    EXPECT_EQ(accountsEdited, (QList<QPair<bool, qint64>>{{false, ali}}));
}

// A user's vouchers only; the print title names the user only then.
TEST_P(DailyTurnoverFormTest, TheUserFilterAndThePrintTitle)
{
    // With V1 alone given to user 7, the id behind the second entry of the user list, the filter
    // leaves one of the four days.
    db().exec(u"UPDATE MainDoc SET Id_CreateUser = 7 WHERE id = :v"_s, {{u"v"_s, v1}});
    auto form = openDaily();
    chooseAli(*form);
    form->print();
    auto *users = namedChild<QComboBox>(*form, "RzCombo_User");
    users->setCurrentIndex(1);
    form->Bit_ShowClick();
    EXPECT_EQ(form->reportTable().RecordCount(), 1);
    form->print();
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(asked.first(), u"گزارش چاپ شود"_s);
    const QString cr(QChar(13));
    const QString head = u"گردش تجمیعی روزانه حساب"_s + cr + u"علی"_s + cr + u" از تاریخ 1403/01/01 تا 1403/04/05"_s;
    const QString tail = cr + QString() + cr + u"تاریخ تهیه گزارش: 1403/06/01"_s;
    EXPECT_EQ(titles[0], head + tail);
    // Both titles share head and tail; the user's line goes in between them.
    EXPECT_EQ(titles[1], head + cr + u"سند های کاربر :  مریم"_s + tail);
}

// A later showing starts again with no account.
TEST_P(DailyTurnoverFormTest, EveryShowingStartsWithoutAnAccount)
{
    auto form = openDaily();
    chooseAli(*form);
    ASSERT_TRUE(form->reportTable().Active());
    form->close();
    form->show();
    EXPECT_TRUE(namedChild<QLineEdit>(*form, "Ed_IDAcc")->text().isEmpty());
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskEdit_01")->text(), u"1403/04/05"_s);
}

VARDA_ON_BOTH_ENGINES(DailyTurnoverFormTest);

} // namespace
