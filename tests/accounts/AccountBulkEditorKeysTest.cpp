/*
 * Sends real key events to the grid of the bulk account editor and checks which command each key
 * runs and how the row set behind the grid reacts. The fixture replaces the hub's openers with
 * lambdas that append a line of text to one shared list, so a test reads that list to learn what
 * was opened and for which id. The report route is set on the form itself, after construction,
 * which lets the first test also try the form without one. The closing macro is what makes these
 * parameterized tests run.
 */
#include "accounts/AccountFormsFixture.h"

#include "accounts/TForm_ConfigDetailsAcc.h"
#include "platform/widgets/DBGridEh.h"
#include "support/QtPrinters.h"

#include <QTest>

namespace {

// The bulk editor over the two cash sub-accounts, with the hub's account
// editor and tree and the router replaced by recorders.
class AccountBulkEditorKeys : public AccountFormsTest
{
protected:
    void SetUp() override
    {
        AccountFormsTest::SetUp();
        // A skip or fatal failure in the base set-up returns from that function alone, so this one
        // has to stop by itself before it touches the hub.
        if (IsSkipped() || HasFailure())
            return;
        hub->services().setEditorOpener([this](bool create, quint32 id) {
            opened << QStringLiteral("editor|%1|%2").arg(create).arg(id);
            return quint32(0);
        });
        hub->services().setTreeOpener([this](quint32 id) { opened << QStringLiteral("tree|%1").arg(id); });
    }
    void routeInto(TForm_ConfigDetailsAcc &form)
    {
        form.setRoute([this](int code, const QString &caption, int id) {
            opened << QStringLiteral("route|%1|%2|%3").arg(code).arg(caption).arg(id);
        });
    }

    QStringList opened;
};

TEST_P(AccountBulkEditorKeys, CtrlKeysRunTheAccountCommandsOnTheCurrentRow)
{
    TForm_ConfigDetailsAcc form(*hub);
    form.chooseParent(cash, QStringLiteral("صندوق"));
    ASSERT_TRUE(form.rows().Locate(QStringLiteral("Id_Acc"), cashShiraz));
    // Without a route the report opens nothing.
    QTest::keyClick(form.DBGrid_Main, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(opened, QStringList());

    routeInto(form);
    const QString shiraz = QString::number(cashShiraz);
    struct Case { Qt::Key key; QString expected; };
    const Case cases[] = {
        {Qt::Key_F2, QStringLiteral("editor|0|") + shiraz},
        {Qt::Key_Insert, QStringLiteral("tree|") + shiraz},
        {Qt::Key_F5, QStringLiteral("route|255|گزارش حساب|") + shiraz},
    };
    for (const Case &c : cases) {
        // Cleared for each key, so that comparing the whole list also catches a key that runs two
        // commands.
        opened.clear();
        QTest::keyClick(form.DBGrid_Main, c.key, Qt::ControlModifier);
        EXPECT_EQ(opened, QStringList{c.expected}) << c.key;
    }
    // Plain Insert adds no row and opens nothing.
    opened.clear();
    QTest::keyClick(form.DBGrid_Main, Qt::Key_Insert);
    EXPECT_EQ(opened, QStringList());
    EXPECT_EQ(form.rows().RecordCount(), 2);
}

TEST_P(AccountBulkEditorKeys, EnterPostsTheRowAndDownMovesToTheNextRow)
{
    TForm_ConfigDetailsAcc form(*hub);
    form.chooseParent(cash, QStringLiteral("صندوق"));
    form.rows().First();
    form.DBGrid_Main->setCurrentIndex(form.DBGrid_Main->model()->index(0, form.DBGrid_Main->columnOf(QStringLiteral("MelliCode"))));
    form.rows().setValue(QStringLiteral("MelliCode"), QStringLiteral("456"));
    // Setting a value must first take the row out of Browse; otherwise the Browse check after
    // Enter would prove nothing.
    ASSERT_NE(form.rows().state(), MemoryTable::State::Browse);
    QTest::keyClick(form.DBGrid_Main, Qt::Key_Return);
    EXPECT_EQ(form.rows().state(), MemoryTable::State::Browse);
    EXPECT_EQ(form.rows().RecNo(), 1);
    EXPECT_NE(form.DBGrid_Main->currentFieldName(), QStringLiteral("MelliCode"));

    form.rows().setValue(QStringLiteral("PostCode"), QStringLiteral("1234567890"));
    QTest::keyClick(form.DBGrid_Main, Qt::Key_Down);
    EXPECT_EQ(form.rows().state(), MemoryTable::State::Browse);
    EXPECT_EQ(form.rows().RecNo(), 2);
    // RecNo counts from 1 and the table has two rows, so this second Down has nowhere to go: it
    // stays on 2 and appends no row.
    QTest::keyClick(form.DBGrid_Main, Qt::Key_Down);
    EXPECT_EQ(form.rows().RecNo(), 2);
    // Both edits are posted to the row set but still wait to be applied to the database.
    EXPECT_TRUE(form.rows().UpdatesPending());
}

VARDA_ON_BOTH_ENGINES(AccountBulkEditorKeys);

} // namespace
