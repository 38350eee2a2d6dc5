/*
 * Checks the list of bills of material, first its plain rules for footers, missing search values
 * and export names, then the form and the stepping on a database. The fixture saves two bills
 * through the same row and save classes the program uses, the older one first, and keeps their
 * ids. The form must open on the newer bill, and the stepping must move between the two by number
 * and by date.
 */
#include "hub/documents/DocumentEngineTest.h"

#include "goods/production/BillListRules.h"
#include "goods/production/BillOfMaterialRows.h"
#include "goods/production/BillOfMaterialSave.h"
#include "goods/production/TForm_Ed_DefinitionMaterial.h"
#include "hub/documents/DocumentListStepping.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(BillListRules, TickedRowsSumTheirQuantitiesAndCosts)
{
    MemoryTable rows;
    rows.load(DataSet({u"IDMain"_s, u"ValueUnit01"_s, u"SumFee4Row"_s},
                      {{qint64(1), 3.0, qint64(1000)}, {qint64(1), 4.5, qint64(2500)}, {qint64(2), 9.0, qint64(7)}}));
    // Rows 0 and 1 are ticked: 3 + 4.5 gives 7.5 and 1000 + 2500 gives 3,500. Both belong to bill
    // 1 and the count is still 2, so it counts rows and not bills.
    const BillListRules::SelectionFooters f = BillListRules::selectionFooters(rows, {0, 1});
    EXPECT_EQ(f.count, u"2"_s);
    EXPECT_EQ(f.quantity, u"7.5"_s);
    EXPECT_EQ(f.cost, u"3,500"_s);
    // With nothing ticked the count is an empty text, not "0".
    EXPECT_EQ(BillListRules::selectionFooters(rows, {}).count, QString());
}

TEST(BillListRules, EachModeNeedsItsValueAndNamesItsExport)
{
    using M = BillListRules::Mode;
    // A value of blanks only counts as missing.
    EXPECT_EQ(BillListRules::missingValueMessage(M::Id, u" "_s, {}, {}), u"شماره را وارد نمایید"_s);
    EXPECT_EQ(BillListRules::missingValueMessage(M::Product, u"5"_s, QString(), {}), u"کالا را وارد نمایید"_s);
    // A date with just its year filled in still counts as missing.
    EXPECT_EQ(BillListRules::missingValueMessage(M::Date, {}, {}, u"1403//"_s), u"تاريخ را وارد نمایید"_s);
    EXPECT_EQ(BillListRules::missingValueMessage(M::Id, u"5"_s, {}, {}), QString());
    const auto names = BillListRules::exportNames(M::Product, u"5"_s, u"12"_s, u"نان"_s, {});
    // In product mode the sheet name takes the 12, not the 5 given before it.
    EXPECT_EQ(names.sheet, u"MaterialStuff_Shakhes12"_s);
    EXPECT_EQ(names.detail, u"کالا برای ساخت: نان"_s);
}

// Two bills listed and stepped through by id and date.
class BillListTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().YearsID = kYears;
        // The year's average for goods 901 is 1000, the same cost the saved rows carry, so a row
        // costs its quantity times 1000 whichever of the two prices it.
        db().exec(u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, AvgFee) VALUES (901, :y, 1000)"_s,
                  {{u"y"_s, kYears}});
        first = saveBill(u"1403/02/01"_s, 3);
        second = saveBill(u"1403/03/01"_s, 4.5);
    }

    // Saves a bill with one row of goods 901 and returns the id that save writes into the header.
    qint64 saveBill(const QString &date, double quantity)
    {
        MemoryTable rows;
        rows.load(DataSet(BillOfMaterialRows::fieldNames()));
        BillOfMaterialRows r(rows);
        r.appendEmptyRow();
        BillOfMaterialRows::PickedGoods g;
        g.id = 901;
        g.shakhes = 1901;
        g.averageCost = 1000;
        r.takePicked(g);
        rows.setValue(u"ValueUnit01"_s, quantity);
        rows.Post();
        BillOfMaterialHeader h;
        h.date = date;
        h.productId = 900;
        // EXPECT is needed here, since the ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_EQ(BillOfMaterialSave(*ctx).save(h, rows), BillOfMaterialSave::Outcome::Saved);
        return h.idMain;
    }

    qint64 first = 0, second = 0;
};

TEST_P(BillListTest, OpensOnTheNewestBillAndStepsByIdAndDate)
{
    BillListServices s;
    s.env = &env();
    TForm_Ed_DefinitionMaterial form(s);
    form.show();
    EXPECT_EQ(namedChild<QLineEdit>(form, "Ed_WorkID")->text(), QString::number(second));
    ASSERT_EQ(form.rows().RecordCount(), 1);
    form.rows().First();
    EXPECT_EQ(form.rows().value(u"IDMain"_s).toLongLong(), second);
    // The newer bill holds 4.5 units at 1000 each, so its row costs 4500. The footer shows the
    // same sum with digit grouping.
    EXPECT_EQ(form.rows().value(u"SumFee4Row"_s).toLongLong(), 4500);
    EXPECT_EQ(form.grid()->footerText(u"SumFee4Row"_s), u"4,500"_s);
    {
        // F4 searches the listed rows in the current column.
        ModalDriver driver([](QDialog *box) { box->reject(); });
        // The driver must exist before the key is pressed, because a modal dialog holds the click
        // until something closes it.
        form.grid()->setCurrentField(u"IDMain"_s);
        QTest::keyClick(&form, Qt::Key_F4);
        EXPECT_TRUE(driver.shown());
    }

    using St = DocumentListStepping;
    const St steps(env().connection(), 67001, kYears, u"AV_StepMainMaterial4Stuff"_s);
    EXPECT_EQ(steps.step(St::Box::DocumentNumber, St::Direction::Down, QString::number(second)),
              QString::number(first));
    EXPECT_EQ(steps.step(St::Box::DocumentNumber, St::Direction::Down, QString::number(first)),
              QString::number(first)) << "the oldest stays";
    // Up from 0 goes to the newest bill, not to the lowest number above 0.
    EXPECT_EQ(steps.step(St::Box::DocumentNumber, St::Direction::Up, u"0"_s), QString::number(second));
    EXPECT_EQ(steps.step(St::Box::Date, St::Direction::Down, u"1403/03/01"_s), u"1403/02/01"_s);
    EXPECT_EQ(steps.highest(St::Box::Date), u"1403/03/01"_s);
}

VARDA_ON_BOTH_ENGINES(BillListTest);

} // namespace
