/*
 * Presses real keys on the chart tree and checks where the current row lands, which nodes are open
 * and what the prompts say. Helpers translate between grid rows and account ids and drive the
 * search dialog behind F4. The tests open the tree first and locate a starting row, because each
 * key acts on the row the one before it left current.
 */
#include "accounts/AccountFormsFixture.h"

#include "accounts/TForm_CreateAcc_Tree.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace AccountCodes;

namespace {

class AccountTreeKeys : public AccountFormsTest
{
protected:
    // The tree's current row as the id of its account (or group row).
    qint64 currentKey(TForm_CreateAcc_Tree &tree)
    {
        // Goes from the grid's row to the record number and from there to the id, so it tests the
        // row the user sees as current. It also moves the table to that record.
        const int row = tree.grid()->currentIndex().row();
        const int recNo = tree.grid()->dataModel()->recNoAt(row);
        // Record numbers start at 1, so a smaller one means that no row is current; -1 cannot be
        // taken for an id.
        if (recNo < 1)
            return -1;
        tree.rows().setRecNo(recNo);
        return tree.rows().value(QStringLiteral("IdNew")).toLongLong();
    }
    bool isOpen(TForm_CreateAcc_Tree &tree)
    {
        return tree.grid()->dataModel()->isExpanded(tree.grid()->currentIndex().row());
    }
    void search(TForm_CreateAcc_Tree &tree, const QString &text)
    {
        // The dialog opened by F4 blocks keyClick until it is closed, so the driver that fills and
        // confirms it is set up beforehand.
        ModalDriver driver([text](QDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("Ed_Input"))->setText(text);
            dialog->findChild<QPushButton *>(QStringLiteral("Bit_Ok"))->click();
        });
        QTest::keyClick(tree.grid(), Qt::Key_F4);
        // A failed ASSERT leaves this helper only. The callers check the record count right after
        // it and stop there.
        ASSERT_TRUE(driver.shown());
    }
};

// Right to left the tree opens toward the left: Left opens a node and then
// steps into it, Right closes it and then steps up; + and - open and close.
TEST_P(AccountTreeKeys, ArrowsPlusAndMinusOpenAndCloseNodes)
{
    TForm_CreateAcc_Tree tree(*hub);
    tree.open();   // every level closed
    ASSERT_TRUE(tree.rows().Locate(QStringLiteral("IdNew"), kGroupRowBase + 1));
    // Locate moves the table's record; this makes sure that the grid's current row followed before
    // keys are sent.
    ASSERT_EQ(currentKey(tree), kGroupRowBase + 1);
    ASSERT_FALSE(isOpen(tree));

    QWidget *grid = tree.grid();
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(currentKey(tree), kGroupRowBase + 1);
    EXPECT_TRUE(isOpen(tree));
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(currentKey(tree), cash);
    EXPECT_FALSE(isOpen(tree));
    // Shift is added because plus is a shifted key on common keyboards, and the grid has to accept
    // it that way.
    QTest::keyClick(grid, Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_TRUE(isOpen(tree));
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(currentKey(tree), cashTehran);
    QTest::keyClick(grid, Qt::Key_Right);   // a leaf: up to its parent
    EXPECT_EQ(currentKey(tree), cash);
    QTest::keyClick(grid, Qt::Key_Minus);
    EXPECT_FALSE(isOpen(tree));
    // Cash is closed by now, so Right steps up to the group; the next Right finds the group open
    // and closes it.
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(currentKey(tree), kGroupRowBase + 1);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_FALSE(isOpen(tree));
}

TEST_P(AccountTreeKeys, F5AndShowAllRemoveTheSearch)
{
    TForm_CreateAcc_Tree tree(*hub);
    tree.open();
    // The full count is taken before searching, as the measure for both ways of removing the
    // search.
    const int all = tree.rows().RecordCount();
    search(tree, QStringLiteral("شیراز"));
    ASSERT_EQ(tree.rows().RecordCount(), 1);
    QTest::keyClick(&tree, Qt::Key_F5);
    EXPECT_EQ(tree.rows().RecordCount(), all);
    // The record count alone would not show a search text left behind in the model.
    EXPECT_TRUE(tree.grid()->dataModel()->columnSearchText().isEmpty());

    search(tree, QStringLiteral("شیراز"));
    ASSERT_EQ(tree.rows().RecordCount(), 1);
    // The item is found by the start of its text, so anything following those words does not
    // matter.
    QAction *showAll = nullptr;
    for (QAction *a : tree.findChildren<QAction *>())
        if (a->text().startsWith(QStringLiteral("نمایش همه حساب ها")))
            showAll = a;
    ASSERT_NE(showAll, nullptr);
    showAll->trigger();
    EXPECT_EQ(tree.rows().RecordCount(), all);
}

TEST_P(AccountTreeKeys, InsertAndF2ThatCannotActSayWhy)
{
    TForm_CreateAcc_Tree tree(*hub);
    tree.open();
    int opened = 0;
    hub->services().setEditorOpener([&](bool, quint32) {
        ++opened;
        return 0u;
    });
    ASSERT_TRUE(tree.rows().Locate(QStringLiteral("IdNew"), kGroupRowBase + 1));
    QTest::keyClick(&tree, Qt::Key_F2);
    // The number of prompts is checked after each key, so a silent key cannot pass on the strength
    // of the message before it.
    ASSERT_EQ(prompts.told.size(), 1);
    EXPECT_EQ(prompts.told.last(), QStringLiteral("گروه حساب ها ثابت است و ویرایش نمی شود"));
    QTest::keyClick(&tree, Qt::Key_Insert);
    ASSERT_EQ(prompts.told.size(), 2);
    EXPECT_TRUE(prompts.told.last().contains(QStringLiteral("Shift+Insert")));

    tree.Ed_TS4_CreateOrReportAcc->setText(QStringLiteral("-2"));   // view only
    tree.open();
    QTest::keyClick(&tree, Qt::Key_F2);
    ASSERT_EQ(prompts.told.size(), 3);
    EXPECT_TRUE(prompts.told.last().contains(QStringLiteral("فقط برای دیدن")));
    // Covers the three keys together: each gave a message and none reached the editor.
    EXPECT_EQ(opened, 0);
}

VARDA_ON_BOTH_ENGINES(AccountTreeKeys);

} // namespace
