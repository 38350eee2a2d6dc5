/*
 * Drives the separation entry form and its list through their controls against a database,
 * checking the results in the boxes, the tables and the stock figures. The fixture stores an
 * opening stock and a parts definition, then builds the form with callbacks that stand in for the
 * definition picker and the goods tools, and shows it active. Each test first presses Bit_New and
 * takes the definition, because the part rows it works on come from there. The goods tools only
 * record their calls in fixture members, which the key test compares with the expected sequence.
 */
#include "hub/documents/DocumentEngineTest.h"

#include "goods/production/TForm_Ed_SeparationStuff.h"
#include "goods/production/TForm_SeparationStuff.h"
#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentDispatchers.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"
#include "support/NamedChild.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr qint64 kCarcass = 930, kLeg = 931, kWing = 932;

// The separation form and its list driven by their controls: a definition
// picked, the separated quantity typed, saved, edited, listed by each search
// and deleted from the list.
class SeparationFormTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested here before env(), db() or ctx are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().YearsID = kYears;
        db().exec(u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, FirstStoreUnit01, FirstFeeUnit01) "
                  "VALUES (:g, 1, 10, 1000)"_s,
                  {{u"g"_s, kCarcass}});
        // The definition is stored under kind 67021, while the separations made from it are
        // counted and deleted under 67022. The returned id is what pickBill hands to the form.
        definition = db().insert(u"INSERT INTO MainMaterial4Stuff (Id_Stuff, ID_Input, YearsID, DocDate, Ts4StatusDoc) "
                                 "VALUES (:g, 67021, 1, '1403/01/01', 11)"_s,
                                 {{u"g"_s, kCarcass}}, u"Id"_s);
        // Quantities are for one carcass, so a separation of 2.5 gives 0.3 × 2.5 = 0.75 of leg.
        // The prices serve as weights when the carcass's value is shared among the parts.
        db().exec(u"INSERT INTO RowMaterial4Stuff (Id_Main, Id_Stuff, Shakhes, StuffDesc, NameUnit01, ValueUnit01, Fee) "
                  "VALUES (:d, :leg, 1931, 'ران', 'کیلو', 0.3, 300), (:d, :wing, 1932, 'بال', 'کیلو', 1.7, 50)"_s,
                  {{u"d"_s, definition}, {u"leg"_s, kLeg}, {u"wing"_s, kWing}});

        MadeStuffFormServices s;
        s.ctx = ctx.get();
        s.pickBill = [this](QWidget *, const QString &, const QString &) {
            return std::optional(MadeStuffRows::PickedBill{definition, kCarcass, 1930, u"لاشه"_s, u"عدد"_s, 0, 0});
        };
        s.editGoods = [this](bool create, quint32 goods) { goodsTools << std::pair{create, goods}; };
        s.route = [this](int code, const QString &, quint32 goods) { routed << std::pair{code, goods}; };
        form = std::make_unique<TForm_SeparationStuff>(s);
        form->show();
        form->activateWindow();
        // Qt gives keyboard focus only within an active window, and the tests rely on focus moving
        // between boxes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QLineEdit *box(const char *name) { return namedChild<QLineEdit>(*form, name); }

    // The separated quantity typed into its box, which the focus then leaves.
    void typeQuantity(const QString &text)
    {
        // Focus has to enter the box first: setText does not move the focus, so without this line
        // the last setFocus might not count as leaving the quantity box.
        box("Ed_ValueUnit01")->setFocus();
        box("Ed_ValueUnit01")->setText(text);
        box("Ed_Explan")->setFocus();
    }

    QList<double> partQuantities()
    {
        QList<double> out;
        const int field = form->parts().fieldIndex(u"ValueUnit01"_s);
        for (int row = 0; row < form->parts().RecordCount(); ++row)
            out << MemoryTable::realNumberOf(form->parts().valueAt(row, field));
        return out;
    }

    // MAX returns one row even when nothing matches and COALESCE turns its null into 0, so goods
    // without a row for the year read as no stock. The parts start that way, as SetUp adds a row
    // for the carcass only.
    double stock(qint64 goods)
    {
        return db().scalar(u"SELECT COALESCE(MAX(NowStoreUnit01), 0) FROM DetailStuff4Variable "
                           "WHERE Id_Stuff = :g AND YearsID = 1"_s,
                           {{u"g"_s, goods}})
            .toDouble();
    }

    double average(qint64 goods)
    {
        return db().scalar(u"SELECT COALESCE(MAX(AvgFee), 0) FROM DetailStuff4Variable "
                           "WHERE Id_Stuff = :g AND YearsID = 1"_s,
                           {{u"g"_s, goods}})
            .toDouble();
    }

    qint64 definition = 0;
    QList<std::pair<bool, quint32>> goodsTools;
    QList<std::pair<int, quint32>> routed;
    // Declared last, so it is destroyed before the lists its callbacks append to.
    std::unique_ptr<TForm_SeparationStuff> form;
};

TEST_P(SeparationFormTest, PickTypeSaveEditListAndDelete)
{
    namedChild<QPushButton>(*form, "Bit_New")->click();
    ASSERT_TRUE(form->entering());
    box("Ed_Shakh")->setFocus();
    QTest::keyClick(box("Ed_Shakh"), Qt::Key_F3);          // the definition picker
    EXPECT_EQ(box("Ed_Id_MainMaterial4Stuff")->text(), QString::number(definition));
    EXPECT_EQ(box("Ed_IdStuff")->text(), QString::number(kCarcass));
    EXPECT_EQ(box("Ed_ValueUnit01")->text(), u"1"_s);
    ASSERT_EQ(partQuantities().size(), 2);
    EXPECT_NEAR(partQuantities().at(0), 0.3, 1e-12);

    typeQuantity(u"2.5"_s);
    EXPECT_NEAR(partQuantities().at(0), 0.75, 1e-9);
    EXPECT_NEAR(partQuantities().at(1), 4.25, 1e-9);
    box("Ed_Explan")->setText(u"برش صبح"_s);
    ASSERT_TRUE(form->save()) << messages.join(u"\n"_s).toStdString();
    EXPECT_FALSE(form->entering());
    const qint64 id = box("Ed_IDMainWork")->text().toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(count(u"MainMadeStuff"_s, u"ID_Input = 67022"_s), 1);
    EXPECT_EQ(count(u"RowMadeStuff"_s, u"Id_Main = %1 AND ValueUnit01 = 2.5"_s.arg(id)), 1);
    EXPECT_EQ(count(u"RowSubMadeStuff"_s, u"ID_MainMadeStuff = %1"_s.arg(id)), 2);
    EXPECT_EQ(count(u"MainDoc"_s), 0);
    EXPECT_EQ(stock(kCarcass), 7.5);
    EXPECT_EQ(average(kCarcass), 1000);
    EXPECT_EQ(stock(kLeg), 0.75);
    EXPECT_EQ(stock(kWing), 4.25);
    // 2,500 rials shared 0.75 × 300 : 4.25 × 50: 1,286 and 1,214.
    EXPECT_NEAR(average(kLeg), 1286 / 0.75, 1e-3);
    EXPECT_NEAR(average(kWing), 1214 / 4.25, 1e-3);

    // Edited back to one carcass: the parts follow from the stored quantity.
    namedChild<QPushButton>(*form, "Bit_Edit")->click();
    ASSERT_TRUE(form->entering());
    EXPECT_EQ(box("Ed_ValueUnit01")->text(), u"2.5"_s);
    // The parts scale by new over old quantity: 0.75 × 1 / 2.5 = 0.3.
    typeQuantity(u"1"_s);
    EXPECT_NEAR(partQuantities().at(0), 0.3, 1e-9);
    ASSERT_TRUE(form->save()) << messages.join(u"\n"_s).toStdString();
    // Stock is 10 − 1, not 7.5 − 1: saving an edit replaces the first movement instead of adding
    // to it.
    EXPECT_EQ(stock(kCarcass), 9);
    EXPECT_EQ(stock(kLeg), 0.3);
    EXPECT_EQ(stock(kWing), 1.7);
    // 1,000 rials are now shared 0.3 × 300 = 90 to 1.7 × 50 = 85, which gives the wing 1,000 × 85
    // / 175, rounded to 486.
    EXPECT_NEAR(average(kWing), 486 / 1.7, 1e-3);
    const QString paper = db().scalar(u"SELECT PaperNum FROM MainMadeStuff WHERE id = :id"_s, {{u"id"_s, id}})
                              .toString();

    // The list finds the separation's two parts by each search.
    MadeListServices ls;
    ls.env = &env();
    ls.deleteDocument = [this](quint32 doc, const QString &goods) {
        return DocumentDispatchers(*ctx, DocumentDispatchOpeners{})
            .PRO_Del_ComboAllDoc_WithCase(67022, doc, false, 1, false, goods);
    };
    ls.pickStuff = [](QWidget *, MadeListServices::ChosenStuff &chosen) {
        chosen = {kCarcass, 1930, u"لاشه"_s};
        return true;
    };
    TForm_Ed_SeparationStuff list(ls);
    list.show();
    EXPECT_EQ(list.rows().RecordCount(), 2);                          // the newest by id
    namedChild<QLineEdit>(list, "Ed_PaperNum")->setText(paper);
    list.setMode(MadeListRules::Mode::Paper);
    ASSERT_TRUE(list.view());
    EXPECT_EQ(list.rows().RecordCount(), 2);
    namedChild<QLineEdit>(list, "Ed_PaperNum")->setText(u"999"_s);
    ASSERT_TRUE(list.view());
    EXPECT_EQ(list.rows().RecordCount(), 0);
    namedChild<QLineEdit>(list, "MaskDate")->setText(ctx->app.Tarikh_Main);
    list.setMode(MadeListRules::Mode::Date);
    ASSERT_TRUE(list.view());
    EXPECT_EQ(list.rows().RecordCount(), 2);
    namedChild<QLineEdit>(list, "MaskDate")->setText(u"1403/01/02"_s);
    ASSERT_TRUE(list.view());
    EXPECT_EQ(list.rows().RecordCount(), 0);
    // No view() follows: pickStuff has to switch the mode and reload by itself, starting from the
    // empty list left by the date search.
    list.pickStuff();
    EXPECT_EQ(list.mode(), MadeListRules::Mode::Stuff);
    EXPECT_EQ(list.rows().RecordCount(), 2);
    list.rows().First();
    // Each row pairs the separated goods (Up_) with one part (Sub_), so both rows belong to one
    // document and deleting from the first removes both.
    EXPECT_EQ(list.rows().value(u"Up_IdStuff"_s).toLongLong(), kCarcass);
    EXPECT_EQ(list.rows().value(u"Sub_IdStuff"_s).toLongLong(), kLeg);

    // Deleted from the list: the separated goods and every part come back.
    list.deleteCurrent();
    EXPECT_EQ(count(u"MainMadeStuff"_s), 0);
    EXPECT_EQ(list.rows().RecordCount(), 0);
    EXPECT_EQ(stock(kCarcass), 10);
    EXPECT_EQ(stock(kLeg), 0);
    EXPECT_EQ(stock(kWing), 0);
}

// A part without a quantity stops the save with its message.
TEST_P(SeparationFormTest, APartWithoutAQuantityStopsTheSave)
{
    namedChild<QPushButton>(*form, "Bit_New")->click();
    form->pickDefinition();
    form->parts().Last();
    // Only the last part is emptied while the first keeps 0.3, so a single unfilled row is enough
    // to refuse the save.
    form->parts().setValue(u"ValueUnit01"_s, 0.0);
    form->parts().Post();
    EXPECT_FALSE(form->save());
    EXPECT_TRUE(messages.last().endsWith(u"همه ردیف ها باید مقدار داشته باشند"_s)) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(count(u"MainMadeStuff"_s), 0);
}

// Ctrl+F2, Ctrl+Insert and Ctrl+F5 edit, create and open the kardex of the
// separated goods in the header and of the current part in the grid.
TEST_P(SeparationFormTest, GoodsKeysActOnTheSeparatedGoodsAndTheCurrentPart)
{
    namedChild<QPushButton>(*form, "Bit_New")->click();
    box("Ed_Shakh")->setFocus();
    QTest::keyClick(box("Ed_Shakh"), Qt::Key_F3);
    box("Ed_Name")->setFocus();
    QTest::keyClick(box("Ed_Name"), Qt::Key_F2, Qt::ControlModifier);
    QTest::keyClick(box("Ed_Name"), Qt::Key_F5, Qt::ControlModifier);
    auto *grid = namedChild<QWidget>(*form, "DBGrid_RowSubSeparationStuff");
    form->parts().First();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Insert, Qt::ControlModifier);
    // Ctrl+Insert in a header box creates goods, not the box's copy.
    box("Ed_Shakh")->setFocus();
    QTest::keyClick(box("Ed_Shakh"), Qt::Key_Insert, Qt::ControlModifier);
    // In key order: Ctrl+F2 in the name box, Ctrl+Insert on the leg's row, Ctrl+Insert in the code
    // box. Ctrl+F5 goes to route instead, so it is checked separately.
    EXPECT_EQ(goodsTools, (QList<std::pair<bool, quint32>>{
                              {false, quint32(kCarcass)}, {true, quint32(kLeg)}, {true, quint32(kCarcass)}}));
    EXPECT_EQ(routed, (QList<std::pair<int, quint32>>{{6070, quint32(kCarcass)}}));
}

// A part's quantity cell takes digits, "/" and "." only.
TEST_P(SeparationFormTest, APartsQuantityCellTakesNumberKeysOnly)
{
    namedChild<QPushButton>(*form, "Bit_New")->click();
    box("Ed_Shakh")->setFocus();
    QTest::keyClick(box("Ed_Shakh"), Qt::Key_F3);
    auto *grid = namedChild<DBGridEh>(*form, "DBGrid_RowSubSeparationStuff");
    grid->setFocus();
    grid->setCurrentField(u"ValueUnit01"_s);
    // edit(index) is a public slot of QAbstractItemView, hence the cast. It opens the cell editor
    // as a child of the viewport, where the next line looks for it.
    static_cast<QAbstractItemView *>(grid)->edit(grid->currentIndex());
    auto *editor = grid->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, u"1a2.5-/x"_s);
    // From 1a2.5-/x the letters and the minus are dropped and the rest stays in the order typed,
    // with the slash last.
    EXPECT_EQ(editor->text(), u"12.5/"_s);
}

VARDA_ON_BOTH_ENGINES(SeparationFormTest);

} // namespace
