/*
 * Sends keys to the grid and triggers menu actions on the form for a receipt typed without a bill,
 * then reads back its consumed rows, its focus and the calls it made. Nothing real is opened: the
 * goods picker deals from picks, while showForm, route and editGoods only log their arguments in
 * shown, routed and edited. SetUp has already clicked Bit_New, so a test starts in a new receipt
 * with one consumed row.
 */
#include "hub/documents/DocumentEngineTest.h"

#include "goods/production/TForm_MadeStuffNoFormol.h"
#include "platform/widgets/DBGridEh.h"
#include "support/NamedChild.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr qint64 kMade = 700, kFlour = 701;

ConsumedRows::PickedGoods goods(qint64 id, double cost)
{
    ConsumedRows::PickedGoods g;
    g.id = id;
    g.shakhes = id + 1000;
    g.name = u"کالا "_s + QString::number(id);
    g.unitName = u"کیلو"_s;
    g.averageCost = cost;
    g.storeKey = 1;
    return g;
}

// The receipt of a made good without a bill, driven by its keys and menus.
class MadeStuffNoFormolFormTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ctx->showForm = [this](int code, const QString &, quint32 id) { shown << qMakePair(code, id); };
        MadeStuffFormServices s;
        s.ctx = ctx.get();
        s.pickGoods = [this](QWidget *, const QString &, const QString &) {
            return picks.isEmpty() ? std::optional<ConsumedRows::PickedGoods>() : std::optional(picks.takeFirst());
        };
        s.route = [this](int code, const QString &, quint32 id) { routed << qMakePair(code, id); };
        s.editGoods = [this](bool create, quint32 id) { edited << qMakePair(create, id); };
        form = std::make_unique<TForm_MadeStuffNoFormol>(s);
        form->show();
        grid = namedChild<DBGridEh>(*form, "DBGrid_RowSubMadeStuff");
        namedChild<QPushButton>(*form, "Bit_New")->click();
    }

    void key(int k) { QTest::keyClick(grid, Qt::Key(k)); }

    // Triggers the item of a control's menu whose caption starts so.
    static void menu(QWidget *on, const QString &caption)
    {
        // Works on the widget's own action list without opening a menu. The first caption with
        // that prefix wins, and trigger() does nothing on a disabled action, so a caller has to
        // check the effect.
        for (QAction *a : on->actions())
            if (a->text().startsWith(caption)) {
                a->trigger();
                return;
            }
        ADD_FAILURE() << "no menu item " << caption.toStdString();
    }

    QList<ConsumedRows::PickedGoods> picks;
    QList<QPair<int, quint32>> shown, routed;
    QList<QPair<bool, quint32>> edited;
    std::unique_ptr<TForm_MadeStuffNoFormol> form;
    DBGridEh *grid = nullptr;
};

TEST_P(MadeStuffNoFormolFormTest, ArrowKeysHoldAnUnfinishedConsumedRow)
{
    ASSERT_EQ(form->consumed().RecordCount(), 1);
    grid->setFocus();
    struct Case { QString field, stays; };
    // The row is still empty here, and of these fields only NameStuff lets the cursor go, back to
    // Shakhes.
    for (const Case &c : {Case{u"Shakhes"_s, u"Shakhes"_s}, Case{u"NameStuff"_s, u"Shakhes"_s},
                          Case{u"ValueUnit01"_s, u"ValueUnit01"_s}, Case{u"Fee4Row"_s, u"Fee4Row"_s}}) {
        grid->setCurrentField(c.field);
        key(Qt::Key_Left);
        EXPECT_EQ(grid->currentFieldName(), c.stays) << c.field.toStdString();
    }

    picks = {goods(kFlour, 2500.5)};
    grid->setCurrentField(u"Shakhes"_s);
    key(Qt::Key_Down);                                     // no goods: the picker
    EXPECT_EQ(form->consumed().value(u"Id_Stuff"_s).toLongLong(), kFlour);
    key(Qt::Key_Down);                                     // no quantity: asks for it
    EXPECT_EQ(grid->currentFieldName(), u"ValueUnit01"_s);
    // The Down key above must have opened the cell editor; the digits and the next Down go to it
    // and not to the grid.
    QWidget *editor = grid->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, u"2"_s);
    QTest::keyClick(editor, Qt::Key_Down);                 // complete: a new row
    EXPECT_EQ(form->consumed().RecordCount(), 2);
    // The cursor is on the new second row; both the cost check, 2 × 2500.5 = 5001, and the Up key
    // need the first.
    form->consumed().First();
    EXPECT_DOUBLE_EQ(form->consumed().value(u"Fee4Row"_s).toDouble(), 5001.0);
    key(Qt::Key_Up);                                       // from the first row to the made good
    EXPECT_EQ(form->focusWidget(), namedChild<QLineEdit>(*form, "Ed_Shakh"));
}

// The made good's boxes edit it, create from it and show its kardex over the
// period (through the engine's form opener); the grid's rows go through the
// router without dates; nothing is edited or shown without goods.
TEST_P(MadeStuffNoFormolFormTest, GoodsMenusOfTheHeaderAndTheGrid)
{
    auto *name = namedChild<QLineEdit>(*form, "Ed_Name");
    menu(name, u"ویرایش کالا"_s);
    menu(name, u"کاردکس این کالا"_s);
    menu(name, u"ساخت کالا"_s);
    EXPECT_TRUE(shown.isEmpty());
    // Without goods only the create item gets through, with id 0.
    EXPECT_EQ(edited, (QList<QPair<bool, quint32>>{{true, 0}}));

    picks = {goods(kMade, 0)};
    form->pickMade();
    // Drops the create call logged above, so the four edits counted below come from the four boxes
    // alone.
    edited.clear();
    for (const char *box : {"Ed_Shakh", "Ed_Name", "Ed_ValueUnit01", "Ed_NameUnit01"}) {
        auto *edit = namedChild<QLineEdit>(*form, box);
        menu(edit, u"کاردکس این کالا"_s);
        menu(edit, u"ویرایش کالا"_s);
    }
    EXPECT_EQ(shown.size(), 4);
    // value() returns a default pair when the list is too short, so a missing call fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(shown.value(0), qMakePair(int(TForm_MadeStuffNoFormol::kKardexCode), quint32(kMade)));
    EXPECT_EQ(edited.size(), 4);
    EXPECT_EQ(edited.value(3), qMakePair(false, quint32(kMade)));

    picks = {goods(kFlour, 10)};
    form->pickConsumed();
    menu(grid, u"کاردکس این کالا"_s);
    // One entry in all also shows that the four header requests did not pass through route.
    EXPECT_EQ(routed, (QList<QPair<int, quint32>>{{TForm_MadeStuffNoFormol::kKardexCode, quint32(kFlour)}}));
}

VARDA_ON_BOTH_ENGINES(MadeStuffNoFormolFormTest);

} // namespace
