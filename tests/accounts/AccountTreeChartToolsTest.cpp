/*
 * Exercises the chart tree's menu items for import, code conversion and index change, the clearing
 * of rows on closing, and an activity command cut short by a database error. SetUp adds the
 * company procedures and a form router that turns each request into a line of text in routed, so
 * tests compare strings instead of opening forms. The tree has to be opened before its items are
 * looked at, because their visibility follows the mode and subtree set at that time. The last test
 * builds an environment of its own around a failing connection.
 */
#include "accounts/AccountFormsFixture.h"

#include "database/procedures/company/CompanyProcedures.h"
#include "accounts/AccountTreeCommands.h"
#include "accounts/TForm_ConfigDetailsAcc.h"
#include "accounts/TForm_CreateAcc_Tree.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QMenu>
#include <QLineEdit>

using namespace AccountCodes;

namespace {

// The tree's import, conversion and index items over the small chart, with
// the company record's procedures for the conversion's reload.
class AccountTreeChartTools : public AccountFormsTest
{
protected:
    void SetUp() override
    {
        AccountFormsTest::SetUp();
        // A skip or a failed ASSERT inside the base SetUp returns from that function alone, so it
        // has to be asked about here before registry and db() are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        registerCompanyProcedures(registry);
        // Gives the company procedures a company row to work on.
        db().exec(QStringLiteral("INSERT INTO Employer (Name) VALUES ('نمونه')"));
        // A request becomes its form number, a bar, and the pairs joined by semicolons. Pairs with
        // an empty value are left out, so an expected line must not list them.
        hub->setFormRouter([this](const FormRequest &r) {
            QStringList pairs;
            for (const NamedValues::Pair &p : r.pairs.nonEmpty())
                pairs << p.name + QLatin1Char('=') + p.value;
            routed << QString::number(r.ID_Form4Show) + QLatin1Char('|') + pairs.join(QLatin1Char(';'));
        });
    }
    // Gives null for an unknown object name, and the callers use the result without a check, so a
    // renamed item crashes the test.
    QAction *item(TForm_CreateAcc_Tree &tree, const char *name)
    {
        return tree.findChild<QAction *>(QString::fromLatin1(name));
    }
    // Builds the line the router writes for an import. For id 5 and name X it is
    // 992020000|Ed_IDUp_In=5;Ed_Detail_UpStuff=X.
    QString importOf(qint64 id, const QString &name)
    {
        return QStringLiteral("992020000|Ed_IDUp_In=%1;Ed_Detail_UpStuff=%2").arg(id).arg(name);
    }

    QStringList routed;
};

TEST_P(AccountTreeChartTools, ImportItemsFollowModeSubtreeAndRights)
{
    TForm_CreateAcc_Tree tree(*hub);
    tree.open();
    EXPECT_FALSE(item(tree, "N_ImportHere")->isVisible());
    EXPECT_TRUE(item(tree, "N_ImportUnder")->isVisible());

    // With a parent set and the view-only mode, the two items change places: rows can be imported
    // into the shown subtree but not under a single row.
    tree.Ed_IdUpAcc_In->setText(QString::number(cash));
    tree.Ed_TS4_CreateOrReportAcc->setText(QStringLiteral("-2"));
    tree.open();
    EXPECT_TRUE(item(tree, "N_ImportHere")->isVisible());
    EXPECT_FALSE(item(tree, "N_ImportUnder")->isVisible());

    // The import request carries the row's FullName, so the expected text is taken from the tree
    // itself. If the row is not found the name stays empty and the ASSERT ends the test.
    const QString cashName = tree.rows().Locate(QStringLiteral("IdNew"), cashTehran)
                                 ? tree.rows().value(QStringLiteral("FullName")).toString()
                                 : QString();
    ASSERT_FALSE(cashName.isEmpty());
    tree.Ed_TS4_CreateOrReportAcc->setText(QStringLiteral("0"));
    tree.open();
    ASSERT_TRUE(tree.rows().Locate(QStringLiteral("IdNew"), cashTehran));
    // The two commands aim at different parents: the first at the current row, Tehran, the second
    // at cash, the account whose subtree is shown.
    tree.importUnderCurrent();
    tree.importIntoShownRows();
    EXPECT_EQ(routed, (QStringList{importOf(cashTehran, cashName), importOf(cash, QStringLiteral("صندوق"))}));

    // Without the create right, or under an account with voucher rows, nothing opens.
    routed.clear();
    // The fifth digit is the create right. It is given back before the voucher row is added, so
    // the last refusal can only come from the voucher row.
    rights.text = QStringLiteral("11110");
    tree.importUnderCurrent();
    tree.importIntoShownRows();
    rights.text = QStringLiteral("11111");
    chart->voucherRow(cashTehran, 10, 0);
    tree.importUnderCurrent();
    EXPECT_TRUE(routed.isEmpty());
}

TEST_P(AccountTreeChartTools, ImportUnderARowSkipsGroupRows)
{
    TForm_CreateAcc_Tree tree(*hub);
    tree.open();
    // Group rows are keyed as kGroupRowBase plus the group number, which keeps them apart from
    // account ids.
    ASSERT_TRUE(tree.rows().Locate(QStringLiteral("IdNew"), kGroupRowBase + 1));
    tree.importUnderCurrent();
    EXPECT_TRUE(routed.isEmpty());
}

TEST_P(AccountTreeChartTools, ConversionItemDisappearsOnceTheChartIsConverted)
{
    // Answers the backup step with success, so the conversion is not held up by it.
    hub->services().setBackupHook([](const QString &) { return true; });
    // Code 107 leaves a gap on purpose: the conversion closes it and the account ends up as 102.
    const qint64 bank = chart->ledger(1, 107, QStringLiteral("بانک"));
    TForm_CreateAcc_Tree tree(*hub);
    tree.open();
    ASSERT_TRUE(item(tree, "N_NewCodeAcc")->isVisible());
    item(tree, "N_NewCodeAcc")->trigger();
    EXPECT_FALSE(item(tree, "N_NewCodeAcc")->isVisible());
    EXPECT_EQ(env->details().Employer2_Ts4NewCodeAcc, 11);
    // The tree shows the new codes at once.
    ASSERT_TRUE(tree.rows().Locate(QStringLiteral("IdNew"), bank));
    EXPECT_EQ(tree.rows().value(QStringLiteral("CodeAcc")).toLongLong(), 102);
}

TEST_P(AccountTreeChartTools, IndexItemWaitsForTheEditorAndReloadsAfterAChange)
{
    TForm_CreateAcc_Tree tree(*hub);
    tree.open();
    QAction *index = item(tree, "N_EditShakhes");
    // No opener is set yet, so there is nothing the item could call.
    EXPECT_FALSE(index->isEnabled());

    QList<quint32> edited;
    hub->setIndexEditorOpener([&](const QPoint &, quint32 id, qint64) {
        edited << id;
        // Stands in for the editor: it writes 77 and raises the flag itself, which is the sign for
        // the tree to read its rows again.
        chart->work(kChangeIndex, qint64(id), 0, 1, 0, 77);
        flag = true;
    });
    // The item's state is brought up to date when the menu is about to show. The menu is never
    // popped up here, so the signal is sent by hand.
    emit tree.findChild<QMenu *>()->aboutToShow();
    EXPECT_TRUE(index->isEnabled());
    ASSERT_TRUE(tree.rows().Locate(QStringLiteral("IdNew"), kGroupRowBase + 1));
    index->trigger();   // group rows have no index
    ASSERT_TRUE(tree.rows().Locate(QStringLiteral("IdNew"), cashShiraz));
    index->trigger();
    // Two triggers but one edit, as the group row did not reach the opener.
    EXPECT_EQ(edited, QList<quint32>{quint32(cashShiraz)});
    EXPECT_EQ(tree.rows().value(QStringLiteral("IdNew")).toLongLong(), cashShiraz);
    EXPECT_EQ(tree.rows().value(QStringLiteral("shakhes")).toLongLong(), 77);
}

TEST_P(AccountTreeChartTools, ClosingDropsTheRowsOfTreeAndBulkEditor)
{
    TForm_CreateAcc_Tree tree(*hub);
    tree.show();
    ASSERT_TRUE(tree.rows().Active());
    tree.close();
    EXPECT_FALSE(tree.rows().Active());

    TForm_ConfigDetailsAcc bulk(*hub);
    bulk.show();
    bulk.chooseParent(cash, QStringLiteral("صندوق"));
    ASSERT_GT(bulk.rows().RecordCount(), 0);
    // Ticks are kept in the grid's model and not in the rows, so they are checked separately after
    // closing.
    bulk.DBGrid_Main->dataModel()->tickAll();
    bulk.close();
    EXPECT_EQ(bulk.DBGrid_Main->dataModel()->tickedCount(), 0);
    EXPECT_FALSE(bulk.rows().Active());
    // Opened again, the same parent loads again.
    bulk.show();
    bulk.chooseParent(cash, QStringLiteral("صندوق"));
    EXPECT_GT(bulk.rows().RecordCount(), 0);
}

// A connection that breaks at the n-th change of an account.
struct BreakingCaller : ProcedureCaller
{
    // Held by reference, so the wrapped connection has to outlive this object.
    ProcedureCaller &inner;
    int breakAt;
    int changes = 0;
    BreakingCaller(ProcedureCaller &c, int n) : inner(c), breakAt(n) {}
    DataSet call(const QString &name, const ProcParams &params) override
    {
        // Only account changes are counted; other procedures go straight through. With breakAt 2
        // the first change is passed on and the second throws before it reaches the database.
        if (name == QLatin1String("AA_CreateEdit_Acc") && ++changes == breakAt)
            throw std::runtime_error("connection lost");
        return inner.call(name, params);
    }
};

TEST_P(AccountTreeChartTools, DatabaseErrorEndsAnActivityCommandAtItsRow)
{
    BreakingCaller breaking(*connection, 2);
    // The environment under test uses the breaking connection, while chart keeps the working one
    // and can still read the values afterwards.
    HubEnvironment brokenEnv(breaking, registry, pro);
    QStringList stops;
    // Each entry holds 1 or 0 for the message box, a colon and the English text.
    brokenEnv.setErrorReporter([&](const std::exception *, bool box, const QString &english, const QString &) {
        stops << QStringLiteral("%1:%2").arg(box).arg(english);
    });
    AccountRecord record(brokenEnv, prompts);
    AccountServices services(brokenEnv, rights, record, prompts);
    const int called = AccountTreeCommands(brokenEnv, services).setActivity({{cash, 1}, {cashTehran, 1}, {land, 1}}, kInactive);
    // The failed call is counted too: cash was changed, Tehran broke, and land was not tried,
    // which gives 2.
    EXPECT_EQ(called, 2);
    EXPECT_EQ(chart->value(cash, "VisableRow"), kInactive);
    EXPECT_EQ(chart->value(cashTehran, "VisableRow"), kActive);
    EXPECT_EQ(chart->value(land, "VisableRow"), kActive);
    EXPECT_EQ(stops, QStringList{QStringLiteral("1:Changing an account of the tree failed")});
}

VARDA_ON_BOTH_ENGINES(AccountTreeChartTools);

} // namespace
