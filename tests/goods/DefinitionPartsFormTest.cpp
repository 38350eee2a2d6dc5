/*
 * Drives the parts definition form through its buttons, edits and grid, then checks the messages
 * it gives and the rows it leaves in the database. The fixture replaces the goods picker with a
 * queue of prepared answers and records each request to open another form, so no second window is
 * needed. enter() fills in a whole definition, and the tests then save it, reopen it or delete it
 * through the document dispatcher. A definition is one MainMaterial4Stuff row with its parts in
 * RowMaterial4Stuff, so both tables are counted to show that nothing is half stored or half
 * deleted.
 */
#include "hub/documents/DocumentEngineTest.h"

#include "goods/production/TForm_DefinitionParts.h"
#include "hub/documents/DocumentDispatchers.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/DBGridEh.h"
#include "support/NamedChild.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr qint64 kCarcass = 910, kLeg = 911, kWing = 912;

BillOfMaterialRows::PickedGoods goods(qint64 id, qint64 cost)
{
    BillOfMaterialRows::PickedGoods g;
    g.id = id;
    // A store other than zero, so that the later check for IDStore = 0 proves the form drops the
    // picked store.
    g.storeKey = 3;
    g.shakhes = id + 1000;
    g.name = u"کالا "_s + QString::number(id);
    g.unitName = u"کیلو"_s;
    g.averageCost = cost;
    return g;
}

// The parts definition form driven by its controls: the goods to be cut, its
// parts, the hub's row check at save, and the delete the hub refuses while a
// separation uses the definition.
class DefinitionPartsFormTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        BillFormServices s;
        s.ctx = ctx.get();
        // Stands in for the picker: it hands out the next prepared goods, or nothing when the
        // queue is empty, as if the user had chosen none. The date is noted because the form
        // decides whether to price by one.
        s.pickGoods = [this](QWidget *, const QString &date, qint64, const QString &, bool) {
            pickDates << date;
            return picks.isEmpty() ? std::optional<BillOfMaterialRows::PickedGoods>() : std::optional(picks.takeFirst());
        };
        // Two separate ways out of the form: route is expected for a part in the grid, showForm
        // for the goods to be cut. Separate lists let a test tell which was taken.
        s.route = [this](int code, const QString &, quint32 id) { routed << QPair<int, qint64>(code, id); };
        ctx->showForm = [this](int code, const QString &, quint32 id) {
            routedOverPeriod << QPair<int, qint64>(code, id);
        };
        form = std::make_unique<TForm_DefinitionParts>(s);
        form->show();
        grid = namedChild<DBGridEh>(*form, "DBGrid_Work");
    }

    // A new definition of the carcass with the parts given (goods, quantity).
    void enter(const QList<QPair<qint64, double>> &parts)
    {
        namedChild<QPushButton>(*form, "Bit_New")->click();
        picks = {goods(kCarcass, 0)};
        form->pickProduct();
        for (const auto &[id, quantity] : parts) {
            // The blank row is always the last one, and pickComponent() fills the current row, so
            // the cursor has to be there first.
            form->rows().Last();
            // The cost is 1000 times the id, giving 911000 for the leg and 912000 for the wing.
            picks = {goods(id, 1000 * id)};
            form->pickComponent();
            form->rows().setValue(u"ValueUnit01"_s, quantity);
            form->rows().Post();
            // Adds the next blank row, with goods 0 and quantity 0. One is left over after the
            // last part, and saving has to ignore it.
            form->rows().Append();
            form->rows().setValue(u"Id_Stuff"_s, 0);
            form->rows().setValue(u"ValueUnit01"_s, 0.0);
            form->rows().Post();
        }
        namedChild<QLineEdit>(*form, "Ed_CostTime")->setText(u"45"_s);
        namedChild<QLineEdit>(*form, "Ed_Explan")->setText(u"برش"_s);
    }

    QList<BillOfMaterialRows::PickedGoods> picks;
    QStringList pickDates;
    QList<QPair<int, qint64>> routed;
    QList<QPair<int, qint64>> routedOverPeriod;
    std::unique_ptr<TForm_DefinitionParts> form;
    DBGridEh *grid = nullptr;
};

TEST_P(DefinitionPartsFormTest, TheRowCheckRefusesRowsWithoutAQuantityAboveZero)
{
    // Rows with quantity 0 count as not entered, so with two of them the form says there is no row
    // to save.
    enter({{kLeg, 0}, {kWing, 0}});
    EXPECT_FALSE(form->save());
    EXPECT_TRUE(messages.last().endsWith(u"هیچ ردیفی برای ذخیره وارد نشده است"_s)) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(count(u"MainMaterial4Stuff"_s), 0);
    EXPECT_TRUE(form->entering());

    // The refused save left the form in entry, so this entry is cancelled before enter() starts
    // another.
    namedChild<QPushButton>(*form, "Bit_Cancel")->click();
    // A negative quantity is an error in the row, not an empty row. It refuses the whole save, so
    // the valid leg is not stored either.
    enter({{kLeg, 2}, {kWing, -1}});
    EXPECT_FALSE(form->save());
    EXPECT_TRUE(messages.last().endsWith(u"داده های این ردیف نادرست است"_s)) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(count(u"MainMaterial4Stuff"_s), 0);
}

TEST_P(DefinitionPartsFormTest, ADefinitionIsStoredUnderItsKindWithoutStores)
{
    enter({{kLeg, 2}, {kWing, 0.5}});
    // Ctrl+F5 on the goods to be cut shows its kardex over the fiscal period
    // up to today; on a part, without dates.
    form->activateWindow();
    // Keyboard focus takes effect only in an active window, and the shortcut depends on which
    // control has it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    namedChild<QLineEdit>(*form, "Ed_Shakh")->setFocus();
    QTest::keyClick(namedChild<QLineEdit>(*form, "Ed_Shakh"), Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(routedOverPeriod, (QList<QPair<int, qint64>>{{6070, kCarcass}}));
    grid->setFocus();
    // enter() leaves the cursor on the blank last row, so it is moved to the leg, the goods
    // expected in the route.
    form->rows().First();
    QTest::keyClick(grid, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(routed, (QList<QPair<int, qint64>>{{6070, kLeg}}));
    ASSERT_TRUE(form->save()) << messages.join(u"\n"_s).toStdString();
    // The part picker prices without a date.
    EXPECT_TRUE(pickDates.last().isEmpty());
    const qint64 id = namedChild<QLineEdit>(*form, "Ed_IDMainWork")->text().toLongLong();
    ASSERT_GT(id, 0);
    const DataSet head = db().query(u"SELECT ID_Input, Id_Stuff, IDStore, CostTime, Fee FROM MainMaterial4Stuff "
                                    "WHERE Id = :id"_s,
                                    {{u"id"_s, id}});
    ASSERT_EQ(head.RecordCount(), 1);
    const QVariantList h = head.allRows().first();
    EXPECT_EQ(h.at(0).toInt(), 67021);
    EXPECT_EQ(h.at(1).toLongLong(), kCarcass);
    EXPECT_EQ(h.at(2).toLongLong(), 0);
    EXPECT_EQ(h.at(3).toInt(), 45);
    // Quantity times cost over the parts: 2 × 911000 for the leg plus 0.5 × 912000 = 456000 for
    // the wing, 2278000 in all.
    EXPECT_EQ(h.at(4).toLongLong(), 2 * 911000 + 456000);
    // This count would also be 0 if no part had been stored; the next one rules that out and shows
    // that the blank row was left behind.
    EXPECT_EQ(count(u"RowMaterial4Stuff"_s, u"IDStore <> 0"_s), 0);
    EXPECT_EQ(count(u"RowMaterial4Stuff"_s), 2);

    // Opened again for editing, the making time comes back.
    namedChild<QPushButton>(*form, "Bit_Edit")->click();
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_CostTime")->text(), u"45"_s);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_IdStuff")->text(), QString::number(kCarcass));
}

TEST_P(DefinitionPartsFormTest, TheHubRefusesToDeleteADefinitionASeparationUses)
{
    enter({{kLeg, 2}});
    ASSERT_TRUE(form->save());
    const qint64 id = namedChild<QLineEdit>(*form, "Ed_IDMainWork")->text().toLongLong();
    // A single row pointing at the definition is enough to count as use, so no full separation
    // document is made.
    db().exec(u"INSERT INTO RowMadeStuff (Id_Main, Id_MainMaterial4Stuff, Id_Stuff, ValueUnit01) "
              "VALUES (1, :def, :stuff, 1)"_s,
              {{u"def"_s, id}, {u"stuff"_s, kCarcass}});
    DocumentDispatchers dispatch(*ctx, DocumentDispatchOpeners{});
    EXPECT_FALSE(dispatch.PRO_Del_ComboAllDoc_WithCase(67021, quint32(id), false, 1, false, QString()));
    EXPECT_TRUE(messages.last().contains(u"امکان پاک شدن ندارد"_s)) << messages.join(u"\n"_s).toStdString();
    // The refusal must come before anything is removed: the head and its part are both still
    // there.
    EXPECT_EQ(count(u"MainMaterial4Stuff"_s), 1);
    EXPECT_EQ(count(u"RowMaterial4Stuff"_s), 1);

    // With the using row gone the same call goes through and takes the parts along with the head.
    db().exec(u"DELETE FROM RowMadeStuff"_s);
    dispatch.PRO_Del_ComboAllDoc_WithCase(67021, quint32(id), false, 1, false, QString());
    EXPECT_EQ(count(u"MainMaterial4Stuff"_s), 0);
    EXPECT_EQ(count(u"RowMaterial4Stuff"_s), 0);
}

VARDA_ON_BOTH_ENGINES(DefinitionPartsFormTest);

} // namespace
