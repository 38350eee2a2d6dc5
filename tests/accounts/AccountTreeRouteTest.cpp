/*
 * Checks what the tree shows when it opens and which report it asks for with Ctrl+F5. The grid's
 * model counts visible rows while the table counts all of them, and the difference tells how far
 * the tree is expanded. Report requests go to a logged route instead of a real form.
 */
#include "accounts/AccountFormsFixture.h"

#include "accounts/TForm_CreateAcc_Tree.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/QtPrinters.h"

#include <QTest>

using namespace AccountCodes;

namespace {

using AccountTreeRoute = AccountFormsTest;

// What the forms asked the router to open.
struct RouteLog
{
    QStringList requests;
    AccountFormRoute route()
    {
        // The route writes into this object, so the log has to be alive whenever the tree calls
        // it.
        return [this](int code, const QString &caption, int id) {
            requests << QStringLiteral("%1|%2|%3").arg(code).arg(caption).arg(id);
        };
    }
};

int topRows(MemoryTable &rows)
{
    // A row without a parent has an IDUp_New below 1. The walk leaves the table at its end, so the
    // former current row is lost.
    int top = 0;
    for (rows.First(); !rows.Eof(); rows.Next())
        top += rows.value(QStringLiteral("IDUp_New")).toLongLong() < 1 ? 1 : 0;
    return top;
}

TEST_P(AccountTreeRoute, TreeOpensCollapsedUnlessHandedAnAccount)
{
    TForm_CreateAcc_Tree tree(*hub);
    tree.open();
    DataGridModel *model = tree.grid()->dataModel();
    const int top = topRows(tree.rows());
    // The loop further down opens groups from the last to the first: children are inserted below
    // their parent, so the row numbers still to come stay valid.
    ASSERT_GT(top, 0);
    EXPECT_EQ(model->rowCount(), top);
    // Opening the groups shows the ledgers closed: the cash sub-accounts stay hidden.
    for (int row = top - 1; row >= 0; --row)
        model->setExpanded(row, true);
    const int withLedgers = model->rowCount();
    EXPECT_GT(withLedgers, top);
    // Here the count grows while the loop runs, so rows that have just appeared are opened as
    // well.
    for (int row = 0; row < model->rowCount(); ++row)
        model->setExpanded(row, true);
    EXPECT_GT(model->rowCount(), withLedgers);

    tree.DetailsWorkAcc.IDAcc_4CreateAcc = quint32(cashShiraz);
    tree.open();
    // As many visible rows as records means that every level is open.
    EXPECT_EQ(model->rowCount(), tree.rows().RecordCount());
    EXPECT_EQ(tree.rows().value(QStringLiteral("IdNew")).toLongLong(), cashShiraz);
}

TEST_P(AccountTreeRoute, CtrlF5AsksForTheReportOfAnAccountRowOnly)
{
    TForm_CreateAcc_Tree tree(*hub);
    tree.open();
    // Without a route (code not registered) the key does nothing.
    ASSERT_TRUE(tree.rows().Locate(QStringLiteral("IdNew"), cash));
    QTest::keyClick(&tree, Qt::Key_F5, Qt::ControlModifier);

    RouteLog log;
    tree.setRoute(log.route());
    QTest::keyClick(&tree, Qt::Key_F5, Qt::ControlModifier);
    ASSERT_TRUE(tree.rows().Locate(QStringLiteral("IdNew"), kGroupRowBase + 1));
    QTest::keyClick(&tree, Qt::Key_F5, Qt::ControlModifier);
    // Three Ctrl+F5 presses leave one request: the first had no route and the third stood on a
    // group row.
    EXPECT_EQ(log.requests, QStringList{QStringLiteral("255|گزارش حساب|%1").arg(cash)});
    // Plain F5 reloads and opens nothing.
    QTest::keyClick(&tree, Qt::Key_F5);
    EXPECT_EQ(log.requests.size(), 1);
}

VARDA_ON_BOTH_ENGINES(AccountTreeRoute);

} // namespace
