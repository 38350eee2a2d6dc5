/*
 * Drives the copy menus between goods documents with the user's part replaced by hooks. The hooks
 * read the fixture's fields when they are called, so a test can change the kinds, the picked
 * document or the limit after a menu is built. Copy-from menus ask for a document and pass its id
 * to a callback; copy-to menus take their source from the list row, check the limit and open the
 * target form. Picks and openings are recorded in picked and opened for the expectations.
 */
#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/GoodsDocumentCopy.h"

#include <QAction>
#include <QMenu>

namespace {

class GoodsDocumentCopyTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        // A skip or fatal failure in the base SetUp only ends that function, so without this test
        // the lines below would go on with a context that may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        GoodsDocumentCopy::Hooks hooks;
        hooks.kindButtons = [this] { return buttons; };
        // The request is logged before the answer is given, so a pick that ends with 0 still shows
        // up in picked.
        hooks.pickDocument = [this](int kind) {
            picked << kind;
            return qint64(pickAnswer);
        };
        hooks.copyLimit = [this](int) { return limit; };
        hooks.editCopyWorkStuff = [this](int id, int kind, quint32 row, quint16 copy, quint16 rowOnly) {
            // Joined in the order id, kind, row, copy, rowOnly; copying document 5 into kind 6
            // could read 5|6|0|11|11.
            opened << QStringLiteral("%1|%2|%3|%4|%5").arg(id).arg(kind).arg(row).arg(copy).arg(rowOnly);
        };
        copy = std::make_unique<GoodsDocumentCopy>(*ctx, hooks);
    }

    // reference names the document this one was copied from, which is how the limit test sets up
    // earlier copies.
    qint64 document(int kind, qint64 reference = 0)
    {
        return db().insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, IdReference, YearsID) VALUES (:k, :r, :y)"),
                           {{QStringLiteral("k"), kind}, {QStringLiteral("r"), reference}, {QStringLiteral("y"), kYears}},
                           QStringLiteral("id"));
    }

    // The list row the copy-to menu takes its source from.
    void listRow(qint64 id, int kind)
    {
        // Replaces the contents of list but not the object, so a menu built earlier with its
        // address sees the new row at the next click.
        list = DataSet({QStringLiteral("IdMain"), QStringLiteral("ID_Input")}, {{id, kind}});
    }

    // The kind is carried in the action's data. Callers trigger the result at once, so the kind
    // asked for must be in the menu.
    QAction *item(QMenu &menu, int kind)
    {
        for (QAction *a : menu.actions())
            if (a->data().toInt() == kind)
                return a;
        return nullptr;
    }

    // The entry of kind 73 ends in false, and the menus are expected to leave it out: four entries
    // give three actions.
    QList<GoodsDocumentCopy::KindButton> buttons{{6, QStringLiteral("فروش"), 1, true},
                                                 {7, QStringLiteral("خرید"), 2, true},
                                                 {73, QStringLiteral("سفارش خرید"), 3, false},
                                                 {601702, QStringLiteral("رسید"), 4, true}};
    int limit = 0;
    int pickAnswer = 0;
    QList<int> picked;
    QStringList opened;
    DataSet list;
    std::unique_ptr<GoodsDocumentCopy> copy;
};

TEST_P(GoodsDocumentCopyTest, MenusListTheShownKinds)
{
    QMenu menu;
    QList<quint32> filled;
    copy->PRO_Itme4PopupMenuCopyFromWorkStuff(QStringLiteral("از عملیات  "), [&filled](quint32 id) { filled << id; },
                                              &menu);
    QStringList captions;
    for (QAction *a : menu.actions())
        captions << a->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("از عملیات  فروش"), QStringLiteral("از عملیات  خرید"),
                                     QStringLiteral("از عملیات  رسید")}));
    // An answer of 0 counts as nothing picked: kind 7 is asked for, but the callback does not run.
    // The next pick answers 88, the only id that reaches filled.
    pickAnswer = 0;
    item(menu, 7)->trigger();
    pickAnswer = 88;
    item(menu, 601702)->trigger();
    EXPECT_EQ(picked, (QList<int>{7, 601702}));
    EXPECT_EQ(filled, QList<quint32>{88});

    // A group of fewer than two controls leaves the menu alone.
    buttons = {buttons.first()};
    copy->PRO_Itme4PopupMenuCopy2WorkStuff(QStringLiteral("به عملیات  "), &list, &menu);
    // The three actions of the copy-from menu are still there: the call neither cleared them nor
    // added its own.
    EXPECT_EQ(menu.actions().size(), 3);
}

TEST_P(GoodsDocumentCopyTest, EachMenuCopiesIntoItsOwnForm)
{
    QMenu first;
    QMenu second;
    QList<quint32> intoFirst;
    QList<quint32> intoSecond;
    copy->PRO_Itme4PopupMenuCopyFromWorkStuff(QStringLiteral("از عملیات  "), [&](quint32 id) { intoFirst << id; },
                                              &first);
    copy->PRO_Itme4PopupMenuCopyFromWorkStuff(QStringLiteral("از عملیات  "), [&](quint32 id) { intoSecond << id; },
                                              &second);
    // The first menu is triggered after the second was built by the same object. If the object
    // kept a single callback, 41 would land in intoSecond.
    pickAnswer = 41;
    item(first, 6)->trigger();
    pickAnswer = 42;
    item(second, 7)->trigger();
    EXPECT_EQ(intoFirst, QList<quint32>{41}) << "the menu built first still copies into its own form";
    EXPECT_EQ(intoSecond, QList<quint32>{42});
}

TEST_P(GoodsDocumentCopyTest, CopyLimitAndRowOnlySwitch)
{
    QMenu menu;
    copy->PRO_Itme4PopupMenuCopy2WorkStuff(QStringLiteral("به عملیات  "), &list, &menu);
    const qint64 sale = document(6);
    // Two copies of the sale in the target kind, so a limit of 2 is already reached and the third
    // is refused with a message before any form opens.
    document(601702, sale);
    document(601702, sale);
    listRow(sale, 6);

    limit = 2;
    item(menu, 601702)->trigger();
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("محدودیت تعداد انتقال|این عملیات به  :  2  عملیات")));

    // No limit: a sale invoice goes row by row (0), a pre-invoice whole (11).
    limit = 0;
    item(menu, 601702)->trigger();
    const qint64 pre = document(62);
    listRow(pre, 62);
    item(menu, 6)->trigger();
    // The first entry also shows that limit 0 lifts the refusal, since the two earlier copies
    // still exist. The entries differ in their last number, which follows the kind of the source
    // document.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("%1|601702|0|11|0").arg(sale), QStringLiteral("%1|6|0|11|11").arg(pre)}));
}

VARDA_ON_BOTH_ENGINES(GoodsDocumentCopyTest);

} // namespace
