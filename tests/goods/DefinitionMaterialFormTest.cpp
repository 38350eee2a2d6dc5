#include "hub/documents/DocumentEngineTest.h"

#include "database/vocabulary/ProductionCodes.h"
#include "goods/production/TForm_DefinitionMaterial.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/DBGridEh.h"
#include "support/NamedChild.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr qint64 kProduct = 900, kFlour = 901;

BillOfMaterialRows::PickedGoods goods(qint64 id, qint64 cost)
{
    BillOfMaterialRows::PickedGoods g;
    g.id = id;
    g.shakhes = id + 1000;
    g.name = u"کالا "_s + QString::number(id);
    g.unitName = u"کیلو"_s;
    g.averageCost = cost;
    return g;
}

// The bill form driven by its controls: a new bill with a picked product,
// a picked component and a free-text row, saved and shown again.
class DefinitionMaterialFormTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        BillFormServices s;
        s.ctx = ctx.get();
        s.pickGoods = [this](QWidget *, const QString &, qint64, const QString &, bool) {
            return picks.isEmpty() ? std::optional<BillOfMaterialRows::PickedGoods>() : std::optional(picks.takeFirst());
        };
        form = std::make_unique<TForm_DefinitionMaterial>(s);
        form->show();
        grid = namedChild<DBGridEh>(*form, "DBGrid_Work");
    }

    void key(int k)
    {
        QTest::keyClick(grid, Qt::Key(k));
    }

    QList<BillOfMaterialRows::PickedGoods> picks;
    std::unique_ptr<TForm_DefinitionMaterial> form;
    DBGridEh *grid = nullptr;
};

TEST_P(DefinitionMaterialFormTest, NewBillWithPickedAndFreeTextRowsSaves)
{
    EXPECT_FALSE(namedChild<QPushButton>(*form, "Bit_Save")->isEnabled());
    namedChild<QPushButton>(*form, "Bit_New")->click();
    ASSERT_TRUE(form->entering());
    EXPECT_EQ(form->rows().RecordCount(), 1);

    // Saving without a product is refused with its message.
    picks = {goods(kFlour, 2501)};
    grid->setCurrentField(u"Shakhes"_s);
    key(Qt::Key_Return);                                   // no goods: the picker
    form->rows().setValue(u"ValueUnit01"_s, 0.5);
    form->rows().Post();
    key(Qt::Key_Return);                                   // cost, then a new row
    ASSERT_EQ(form->rows().RecordCount(), 2);
    grid->setCurrentField(u"Shakhes"_s);
    key(Qt::Key_F2);                                       // free-text row
    EXPECT_EQ(form->rows().value(u"Id_Stuff"_s).toLongLong(), ProductionCodes::kFreeTextStuff);
    form->rows().setValue(u"StuffDesc"_s, u"دستمزد"_s);
    form->rows().setValue(u"ValueUnit01"_s, 1.0);
    form->rows().setValue(u"Fee"_s, 1);
    form->rows().Post();
    grid->setCurrentField(u"Fee"_s);
    key(Qt::Key_Plus);                                     // 1 → 1000
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_FeeFinal")->text(), u"2,250"_s);
    EXPECT_FALSE(form->save());
    EXPECT_TRUE(messages.last().endsWith(u"کالا برای ساخت را مشخص نمایید"_s));

    picks = {goods(kProduct, 0)};
    form->pickProduct();
    namedChild<QLineEdit>(*form, "Ed_Explan")->setText(u"نان"_s);
    ASSERT_TRUE(form->save()) << messages.join(u"\n"_s).toStdString();
    EXPECT_FALSE(form->entering());
    const qint64 id = namedChild<QLineEdit>(*form, "Ed_IDMainWork")->text().toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(db().scalar(u"SELECT Fee FROM MainMaterial4Stuff WHERE Id = :id"_s, {{u"id"_s, id}}).toLongLong(), 2250);
    EXPECT_EQ(count(u"RowMaterial4Stuff"_s), 2);
    EXPECT_EQ(form->rows().RecordCount(), 2);             // shown again as stored

    // F8 keeps the last row.
    namedChild<QPushButton>(*form, "Bit_Edit")->click();
    ASSERT_TRUE(form->entering());
    key(Qt::Key_F8);
    key(Qt::Key_F8);
    EXPECT_EQ(form->rows().RecordCount(), 1);
}

// The arrow keys keep the user on an unfinished row: Left stays (or opens
// the picker) until the cell before it is filled, Down picks, then asks for
// the quantity, then completes the row; Up from the first row goes back to
// the product.
TEST_P(DefinitionMaterialFormTest, ArrowKeysHoldAnUnfinishedRow)
{
    namedChild<QPushButton>(*form, "Bit_New")->click();
    ASSERT_TRUE(form->entering());
    grid->setFocus();

    // On the empty row every guarded cell holds Left; the goods cells open
    // the picker, which, choosing nothing, returns to the goods code.
    struct Case { QString field, stays; };
    for (const Case &c : {Case{u"Shakhes"_s, u"Shakhes"_s}, Case{u"StuffDesc"_s, u"Shakhes"_s},
                          Case{u"ValueUnit01"_s, u"ValueUnit01"_s}, Case{u"Fee4Row"_s, u"Fee4Row"_s}}) {
        grid->setCurrentField(c.field);
        key(Qt::Key_Left);
        EXPECT_EQ(grid->currentFieldName(), c.stays) << c.field.toStdString();
    }

    picks = {goods(kFlour, 2501)};
    grid->setCurrentField(u"Shakhes"_s);
    key(Qt::Key_Down);                                     // no goods: the picker
    EXPECT_EQ(form->rows().value(u"Id_Stuff"_s).toLongLong(), kFlour);
    grid->setCurrentField(u"Shakhes"_s);
    key(Qt::Key_Left);                                     // goods now: moves on
    EXPECT_NE(grid->currentFieldName(), u"Shakhes"_s);
    grid->setCurrentField(u"StuffDesc"_s);
    key(Qt::Key_Down);                                     // no quantity: asks for it
    EXPECT_EQ(grid->currentFieldName(), u"ValueUnit01"_s);
    EXPECT_EQ(form->rows().RecordCount(), 1);
    QWidget *editor = grid->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);                            // the quantity being edited
    QTest::keyClicks(editor, u"2"_s);
    QTest::keyClick(editor, Qt::Key_Down);                 // complete: a new row
    EXPECT_EQ(form->rows().RecordCount(), 2);
    form->rows().First();
    EXPECT_DOUBLE_EQ(form->rows().value(u"Fee4Row"_s).toDouble(), 5002.0);
    key(Qt::Key_Up);
    EXPECT_EQ(form->focusWidget(), namedChild<QLineEdit>(*form, "Ed_Shakh"));
}

// Each component is picked with Enter and its quantity typed straight into
// the quantity cell: the cell editor taking the focus from the grid is no
// leaving of it, so working the costs out (which walks the rows) does not
// end the edit, and every row keeps what was typed into it.
TEST_P(DefinitionMaterialFormTest, QuantityTypedIntoEachRowAfterItsPickIsKept)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    namedChild<QPushButton>(*form, "Bit_New")->click();
    ASSERT_TRUE(form->entering());
    picks = {goods(kFlour, 2501), goods(kFlour + 1, 1200)};
    for (const QString &typed : {u"2"_s, u"3"_s}) {
        grid->setFocus();
        grid->setCurrentField(u"Shakhes"_s);
        key(Qt::Key_Return);                               // no goods: the picker
        ASSERT_EQ(grid->currentFieldName(), u"ValueUnit01"_s);
        QTest::keyClicks(grid, typed);                     // typing opens the cell
        QWidget *editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && grid->isAncestorOf(editor)) << typed.toStdString();
        QTest::keyClick(editor, Qt::Key_Return);
    }
    ASSERT_EQ(form->rows().RecordCount(), 3);
    QList<double> quantities;
    for (form->rows().First(); !form->rows().Eof(); form->rows().Next())
        quantities << MemoryTable::realNumberOf(form->rows().value(u"ValueUnit01"_s));
    EXPECT_EQ(quantities, (QList<double>{2, 3, 0}));
}

VARDA_ON_BOTH_ENGINES(DefinitionMaterialFormTest);

} // namespace
