/*
 * The tests drive the year-closing, final-numbering, merge and unbalanced-list forms through their
 * widgets, looked up by object name, and then call the form's own run or edit method. The
 * fixture's books seed vouchers and read results back from the database, while its prompts record
 * questions and messages and supply the answer. A procedure named in the caller's failing field
 * raises an injected failure, which shows how a form reports an error. Data has to be in place
 * before the form is prepared or its rows are shown.
 */
#include "accounts/TForm_ClosedDoc4Years.h"
#include "accounts/TForm_DecisiveNum4Doc.h"
#include "accounts/TForm_DocManage.h"
#include "accounts/TForm_DocNoBalance.h"
#include "accounts/VoucherToolsFormFixture.h"
#include "database/vocabulary/YearClosingCodes.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

using namespace YearClosingCodes;

namespace {

// The year of the closing tests: capital paid in, a cash sale, rent paid.
class YearClosingForm : public VoucherToolsFormFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFormFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so without
        // this check the code below would go on with a fixture that is not ready.
        if (IsSkipped() || HasFailure())
            return;
        cash = books->account(QStringLiteral("صندوق"), VoucherBooks::kPermanent, 101);
        const qint64 capital = books->account(QStringLiteral("سرمایه"), VoucherBooks::kPermanent, 501);
        retained = books->account(QStringLiteral("سود انباشته"), VoucherBooks::kPermanent, 502);
        const qint64 closing = books->account(QStringLiteral("تراز اختتامیه"), VoucherBooks::kPermanent, 901);
        sales = books->account(QStringLiteral("فروش"), VoucherBooks::kTemporary, 601);
        const qint64 summary = books->account(QStringLiteral("خلاصه سود و زیان"), VoucherBooks::kTemporary, 809);
        // After both entries cash stands at 1,300,000 debit, against 1,000,000 credit on capital
        // and 300,000 credit on sales. The temporary closing has to clear sales, the permanent one
        // cash.
        entry(cash, capital, 1000000);
        entry(cash, sales, 300000);
        // Roles are bound before prepare, which loads them into the form. One account serves both
        // the closing and the opening balance, so four roles need three accounts.
        books->bind(1, kSummaryRole, summary);
        books->bind(1, kRetainedRole, retained);
        books->bind(1, kClosingBalanceRole, closing);
        books->bind(1, kOpeningBalanceRole, closing);
        form = std::make_unique<TForm_ClosedDoc4Years>(services);
        form->setStepPause(0);
        form->prepare();
    }

    // Posts one voucher with two rows of the same amount, so the books stay balanced whatever
    // accounts are passed.
    void entry(qint64 debit, qint64 credit, qint64 amount)
    {
        const qint64 v = books->voucher(years, {QStringLiteral("1403/05/05")});
        books->row(v, debit, amount, 0);
        books->row(v, credit, 0, amount);
    }
    qint64 closings(int mark)
    {
        // Closing vouchers are told apart by the mark in their header, so a count of 1 also shows
        // that no duplicate was posted.
        return books->count(QStringLiteral("SELECT COUNT(*) FROM MainDoc WHERE Ts4Closed = :m"), {{QStringLiteral("m"), mark}});
    }
    QCheckBox *box(const char *name) { return form->findChild<QCheckBox *>(QLatin1String(name)); }
    int progress() { return form->findChild<QProgressBar *>(QStringLiteral("RzProgress01"))->value(); }

    qint64 cash = 0, retained = 0, sales = 0;
    std::unique_ptr<TForm_ClosedDoc4Years> form;
};

TEST_F(YearClosingForm, BothClosingsPostAndEveryTemporaryAccountEndsAtZero)
{
    // The date box already holds the last day of 1403, a leap year whose final month has 30 days.
    EXPECT_EQ(form->findChild<QLineEdit *>(QStringLiteral("MaskEdit_01"))->text(), QStringLiteral("1403/12/30"));
    EXPECT_EQ(form->roles().RecordCount(), 4);
    form->runClosing();
    EXPECT_EQ(closings(kTemporaryMark), 1);
    EXPECT_EQ(closings(kPermanentMark), 1);
    EXPECT_EQ(progress(), 100);
    EXPECT_EQ(books->balance(years, sales), 0);
    EXPECT_EQ(books->balance(years, cash), 0);
    ASSERT_EQ(prompts.told.size(), 1);
    EXPECT_TRUE(prompts.told.first().endsWith(QStringLiteral("ثبت شد")));
    // The same run again posts nothing and says the period was closed.
    prompts.told.clear();
    form->runClosing();
    EXPECT_EQ(closings(kTemporaryMark), 1);
    EXPECT_EQ(closings(kPermanentMark), 1);
    EXPECT_EQ(prompts.told, QStringList{QStringLiteral("سند اختتامیه این دوره مالی پیش از این ثبت شده است")});
}

TEST_F(YearClosingForm, AFailedTemporaryClosingKeepsThePermanentOneFromRunning)
{
    // The failure hits the first of the two closings. The permanent procedure must not even be
    // called, since it would close balances that still lack the year's result.
    caller->failing = QStringLiteral("AA_Create_DocClosed4AccTemporary");
    form->runClosing();
    EXPECT_EQ(closings(kPermanentMark), 0);
    EXPECT_FALSE(caller->called.contains(QStringLiteral("AA_Create_DocClosed4AccPerpetual")));
    EXPECT_EQ(prompts.told, QStringList{QStringLiteral("خطا در ثبت سند اختتامیه حساب های موقت")});
    EXPECT_LT(progress(), 60);
    // The user gets a general message, while the database's own error text goes to the log.
    EXPECT_EQ(logged, QStringList{QStringLiteral("injected failure")});
    // Asked alone, the permanent closing still runs.
    caller->failing.clear();
    // Clearing the box takes the temporary closing out of the run, so its absence no longer blocks
    // the permanent one.
    box("RzCheckBox_DocClosed4AccTemporary")->setChecked(false);
    form->runClosing();
    EXPECT_EQ(closings(kTemporaryMark), 0);
    EXPECT_EQ(closings(kPermanentMark), 1);
}

TEST_F(YearClosingForm, RefusalsBeforeTheQuestionWriteNothing)
{
    // A date outside the fiscal period.
    badDates << QStringLiteral("1404/01/01");
    form->findChild<QLineEdit *>(QStringLiteral("MaskEdit_01"))->setText(QStringLiteral("1404/01/01"));
    form->runClosing();
    // An empty list of questions means the date was checked before the user was asked to confirm.
    EXPECT_TRUE(prompts.asked.isEmpty());
    // An empty description.
    form->findChild<QLineEdit *>(QStringLiteral("MaskEdit_01"))->setText(QStringLiteral("1403/12/29"));
    form->findChild<QLineEdit *>(QStringLiteral("Ed_RowDesc4Perpetual"))->setText(QStringLiteral("  "));
    form->runClosing();
    // The list holds this one message although two runs were refused, so the bad date added
    // nothing to it.
    EXPECT_EQ(prompts.told, QStringList{QStringLiteral("شرح سندها را بنویسید")});
    // A closing role without an account.
    form->findChild<QLineEdit *>(QStringLiteral("Ed_RowDesc4Perpetual"))->setText(QStringLiteral("بستن"));
    // An account id of 0 stands for a role without an account. The form keeps the roles it loaded,
    // so prepare must run again to pick up the change.
    db().exec(QStringLiteral("UPDATE AccAuto SET Id_Acc = 0 WHERE Id_Unit = :r"), {{QStringLiteral("r"), kRetainedRole}});
    form->prepare();
    prompts.told.clear();
    form->runClosing();
    EXPECT_EQ(prompts.told, QStringList{QStringLiteral("حساب اسناد خودکار را مشخص نمایید")});
    EXPECT_TRUE(prompts.asked.isEmpty());
    // Counts cannot be negative, so a sum of 0 proves that both are 0.
    EXPECT_EQ(closings(kTemporaryMark) + closings(kPermanentMark), 0);
}

TEST_F(YearClosingForm, WithBothBoxesClearTheRunConfirmsAndWritesNothing)
{
    box("RzCheckBox_DocClosed4AccTemporary")->setChecked(false);
    box("RzCheckBox_DocClosed4AccPerpetual")->setChecked(false);
    form->runClosing();
    // The question is still asked with nothing selected; progress then stops at 20 and no success
    // message follows.
    EXPECT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(progress(), 20);
    EXPECT_TRUE(prompts.told.isEmpty());
    EXPECT_EQ(closings(kTemporaryMark) + closings(kPermanentMark), 0);
}

class AdminForms : public VoucherToolsFormFixture
{
};

TEST_F(AdminForms, FinalNumberingFromAStartOfZeroCountsFromOne)
{
    // The later voucher is created first, so numbering by id would give it 1. The expected numbers
    // therefore prove that the date decides the order.
    const qint64 late = books->voucher(years, {QStringLiteral("1403/03/01")});
    const qint64 early = books->voucher(years, {QStringLiteral("1403/02/01")});
    TForm_DecisiveNum4Doc form(services);
    form.prepare();
    form.findChild<QRadioButton *>(QStringLiteral("Radio_Doc"))->setChecked(true);
    form.findChild<QLineEdit *>(QStringLiteral("Ed_First"))->setText(QStringLiteral("0"));
    form.findChild<QLineEdit *>(QStringLiteral("Mask_End"))->setText(QStringLiteral("1403/12/29"));
    ASSERT_TRUE(form.runNumbering());
    auto numberOf = [&](qint64 id) {
        return books->count(QStringLiteral("SELECT DecisiveNum FROM MainDoc WHERE id = :i"), {{QStringLiteral("i"), id}});
    };
    EXPECT_EQ(numberOf(early), 1);
    EXPECT_EQ(numberOf(late), 2);
    EXPECT_EQ(prompts.told.first(), QStringLiteral("شماره گذاری انجام شد"));
    // The same form runs again with its procedure failing: it returns false and shows only the
    // error message.
    caller->failing = QStringLiteral("AU_UpDateDecisiveNum");
    prompts.told.clear();
    EXPECT_FALSE(form.runNumbering());
    EXPECT_EQ(prompts.told, QStringList{QStringLiteral("خطا در انجام کار")});
}

TEST_F(AdminForms, MergeAsksTwiceAndReportsInItsLabel)
{
    const qint64 cash = books->account(QStringLiteral("صندوق"), VoucherBooks::kPermanent, 101);
    // Both vouchers share date and source kind 6, which lets the merge by subject join them. One
    // row with 5 on both sides keeps each voucher balanced.
    for (int i = 0; i < 2; ++i)
        books->row(books->voucher(years, {QStringLiteral("1403/02/02"), 6}), cash, 5, 5, {}, 6);
    TForm_DocManage form(services);
    form.prepare();
    // Refusing must leave both vouchers in place. The questions are cleared afterwards so that the
    // count of two covers the accepted run alone.
    prompts.answer = false;
    EXPECT_FALSE(form.runMerge());
    EXPECT_EQ(books->count(QStringLiteral("SELECT COUNT(*) FROM MainDoc")), 2);
    prompts.answer = true;
    prompts.asked.clear();
    EXPECT_TRUE(form.runMerge());
    EXPECT_EQ(prompts.asked.size(), 2);
    EXPECT_TRUE(prompts.asked.last().contains(QStringLiteral("ادغام به تفکیک موضوع سند")));
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("Label_Result"))->text(), QStringLiteral("ادغام انجام شد"));
    EXPECT_EQ(books->count(QStringLiteral("SELECT COUNT(*) FROM MainDoc")), 1);
    caller->failing = QStringLiteral("AA_GroupNum2AllDoc");
    form.runMerge();
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("Label_Result"))->text(), QStringLiteral("خطا- injected failure"));
}

TEST_F(AdminForms, UnbalancedListEditsTheSourceOfAnAutomaticRow)
{
    const qint64 cash = books->account(QStringLiteral("صندوق"), VoucherBooks::kPermanent, 101);
    const qint64 v = books->voucher(years, {QStringLiteral("1403/02/02"), 3});
    // Debit 10 against credit 4 + 4 = 8 leaves the voucher off by 2, which puts it on the list.
    // Its rows carry source kind 3 and source id 55.
    books->row(v, cash, 10, 0, {}, 3, 55);
    books->row(v, cash, 0, 4, {}, 3, 55);
    books->row(v, cash, 0, 4, {}, 3, 55);
    TForm_DocNoBalance form(services);
    form.showRows();
    EXPECT_EQ(form.rows().RecordCount(), 3);
    // One group per voucher, shown collapsed under its heading.
    const DataGridModel *model = form.findChild<DBGridEh *>(QStringLiteral("DBGrid_Main"))->dataModel();
    // The data set has three rows, but the collapsed model counts just the group heading.
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_TRUE(model->hasChildren(0));
    EXPECT_FALSE(model->isExpanded(0));
    form.editCurrent();
    // The edit request carries kind, source id and voucher id, so it leads to the source document
    // 55 and not merely to the voucher.
    EXPECT_EQ(edited, QStringList{QStringLiteral("3/55/%1").arg(v)});
}

// The list opens wide enough to show its five columns side by side, and
// within a small laptop's screen.
TEST_F(AdminForms, TheUnbalancedListOpensWideEnoughForItsColumns)
{
    TForm_DocNoBalance form(services);
    form.show();
    // Pending layout events are delivered and the grid is laid out at once; otherwise the scroll
    // bar could still have a range from before the form took its final size.
    QApplication::sendPostedEvents();
    auto *grid = form.findChild<DBGridEh *>(QStringLiteral("DBGrid_Main"));
    grid->doItemsLayout();
    // A maximum of 0 means there is nothing to scroll to sideways, so the columns fit in the
    // viewport.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << form.width();
    EXPECT_LE(form.frameGeometry().width(), 1366);
    EXPECT_LE(form.frameGeometry().height(), 768);
}

} // namespace
