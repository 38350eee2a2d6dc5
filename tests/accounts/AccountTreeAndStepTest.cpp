/*
 * Drives three ways of reaching accounts: the chart tree, the step form with one row per level,
 * and the picker for a role. The tests put fake openers, prompts and trace hooks in place of the
 * real editor and message boxes, then compare what was recorded. In the tree the order matters:
 * mode and current row are set first, since opening and the key handlers act on them.
 */
#include "accounts/AccountFormsFixture.h"

#include "accounts/TForm_1GridAccCustom.h"
#include "accounts/TForm_CreateAcc_Step.h"
#include "accounts/TForm_CreateAcc_Tree.h"
#include "platform/widgets/DBGridEh.h"
#include "support/QtPrinters.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace AccountCodes;

namespace {

using AccountTreeAndStep = AccountFormsTest;

TEST_P(AccountTreeAndStep, ViewOnlyTreeListsActiveAccountsWithoutEditing)
{
    chart->work(kActivity, cashShiraz, 0, 1, kInactive);
    TForm_CreateAcc_Tree tree(*hub);
    tree.open();
    EXPECT_TRUE(tree.rows().Locate(QStringLiteral("IdNew"), cashShiraz));
    EXPECT_TRUE(tree.rows().Locate(QStringLiteral("IdNew"), kGroupRowBase + 1));

    // The mode is read when the tree opens, so the text is set first and open called again. With
    // -2 the inactive Shiraz drops out, while in the first mode it was listed.
    tree.Ed_TS4_CreateOrReportAcc->setText(QStringLiteral("-2"));
    tree.open();
    EXPECT_FALSE(tree.rows().Locate(QStringLiteral("IdNew"), cashShiraz));
    EXPECT_TRUE(tree.findChild<QPushButton *>(QStringLiteral("Bit_New"))->isHidden());
    QList<quint32> opened;
    hub->services().setEditorOpener([&](bool, quint32 id) {
        opened << id;
        return 0u;
    });
    // Cash is an account row, which F2 could edit in another mode, so the empty list is due to the
    // view-only mode and not to the row.
    tree.rows().Locate(QStringLiteral("IdNew"), cash);
    QTest::keyClick(&tree, Qt::Key_F2);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_P(AccountTreeAndStep, TreeHandsTheEditorTheRightIds)
{
    // The voucher row is what makes Tehran refuse an account beneath it further down.
    chart->voucherRow(cashTehran, 10, 0);
    TForm_CreateAcc_Tree tree(*hub);
    tree.open();
    QList<QPair<bool, quint32>> opened;
    hub->services().setEditorOpener([&](bool create, quint32 id) {
        opened << qMakePair(create, id);
        return 0u;
    });
    ASSERT_TRUE(tree.rows().Locate(QStringLiteral("IdNew"), kGroupRowBase + 2));
    tree.PRO_Show_CreateEdit_1Acc(true, false);   // Insert on a group row does nothing
    tree.PRO_Show_CreateEdit_1Acc(true, true);    // Shift+Insert: a ledger account of group 2
    ASSERT_TRUE(tree.rows().Locate(QStringLiteral("IdNew"), cash));
    tree.PRO_Show_CreateEdit_1Acc(true, false);   // beside a ledger account: its group row
    ASSERT_TRUE(tree.rows().Locate(QStringLiteral("IdNew"), cashTehran));
    tree.PRO_Show_CreateEdit_1Acc(true, true);    // refused by the tree itself
    // Four calls give two openings. The plain insert on group 2 and the one under Tehran add
    // nothing; Shift on group 2 hands over its own id, and cash hands over the id of group 1.
    const QList<QPair<bool, quint32>> expected{{true, quint32(kGroupRowBase + 2)}, {true, quint32(kGroupRowBase + 1)}};
    EXPECT_EQ(opened, expected);
    ASSERT_FALSE(prompts.told.isEmpty());
    EXPECT_TRUE(prompts.told.last().startsWith(QStringLiteral("برای حساب مورد نظر شما به نام:  صندوق تهران مرکز")));
}

TEST_P(AccountTreeAndStep, StepFormReportsMissingRows)
{
    TForm_CreateAcc_Step step(*hub);
    step.show();
    // The level follows the focused row, and the pending focus event has to be delivered before
    // currentLevel is read.
    step.Ed_Code[3]->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(step.currentLevel(), 3);
    // Level 3 is current while the rows above are empty, so creating has no parent to attach to
    // and the prompt asks for it.
    step.PRO_Show_CreateEdit_1Acc(true);
    EXPECT_EQ(prompts.told.last(), QStringLiteral("حساب  :  معین\rسرگروه این حساب را مشخص نمایید"));
    step.deleteAccount(kDelete);
    EXPECT_EQ(prompts.told.last(), QStringLiteral("حسابی انتخاب نشده است"));

    // Filling from an account read through the hub fills the rows above it.
    hub->record().PRO_Get_1AccAndDetails_Of_MainAcc(int(cashTehran), 0, 0, 0, 0, 2, 0);
    // Tehran belongs at index 2: its parent cash lands in row 1, its own code 10101 in row 2, and
    // row 3 below stays empty.
    step.PRO_InsertAcc2Edit(2);
    EXPECT_EQ(step.Ed_Name[1]->text(), QStringLiteral("صندوق"));
    EXPECT_EQ(step.Ed_Code[2]->text(), QStringLiteral("10101"));
    EXPECT_TRUE(step.Ed_Code[3]->text().isEmpty());
}

TEST_P(AccountTreeAndStep, CustomPickerListsTheRoleAccountsAndTracesUp)
{
    chart->autoAccount(cash, 1, 1153);
    TForm_1GridAccCustom picker(*hub);
    QStringList trace;
    // The hook collects the trace in a local list, one entry for each Up key pressed below.
    picker.traceLine = [&](const QString &line) { trace << line; };
    AccountHub::PickRequest request;
    request.role = 1152;
    request.user = 1;
    request.source = 11;
    picker.prepareFor(request);
    picker.show();
    EXPECT_EQ(picker.rows().RecordCount(), 3);
    QTest::keyClick(picker.findChild<QLineEdit *>(QStringLiteral("Ed_Name")), Qt::Key_Up);
    QTest::keyClick(picker.findChild<QLineEdit *>(QStringLiteral("Ed_Name")), Qt::Key_Up);
    EXPECT_EQ(trace, (QStringList{QStringLiteral("GridAccCus: 04"), QStringLiteral("GridAccCus: 04")}));
    // Role and user stay the same, so the fall from three rows to none comes from the source
    // alone.
    request.source = 13;
    picker.prepareFor(request);
    EXPECT_EQ(picker.rows().RecordCount(), 0);
}

VARDA_ON_BOTH_ENGINES(AccountTreeAndStep);

} // namespace
